/*
 * Plays layered state machines over animation clips and writes the clips' curves to UI objects. A
 * controller holds parameters, clips, states and transitions, whose names Resolve turns into
 * indices. A full animator step takes up a pending Play, moves the layers through their
 * transitions while firing events, applies the curves and checks whether anything is left to do.
 * An animator at rest only adds up time and may leave the update pass; CatchUpTime makes up the
 * missed steps later. Code that changes what those steps read must therefore call Wake or
 * CatchUpTime first.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphics.h"

namespace platform::ui {

// Per engine: the animators out of their pass, and for each clock the frames since the
// oldest of them began on which its delta changed (the pass number from which on the
// new delta holds), so each can make up its steps only when something reads it. A change
// to a controller wakes them all before it is made (their steps read its states).
class Animator::Dozing final : public engine::EngineService {
 public:
  struct Change {
    uint64_t fromPass;
    float delta;
  };
  // More changes than this (a clock that keeps changing) wake that clock's animators.
  static constexpr size_t kMaxChanges = 64;

  // Clears the back pointers, so an animator that outlives the service does not reach into a list
  // that is gone.
  ~Dozing() override {
    for (Animator* a : list_) a->dozeList_ = nullptr;
  }
  void OnFrameStart() override {
    engine::Engine& e = engine::Engine::Require();
    const engine::Engine::TimeState& t = e.Times();
    // Whole nanoseconds decide whether a delta changed, but an entry stores the float that Update
    // would have been given, so a made-up step computes with the same number.
    const int64_t nanos[2] = {t.deltaNanos, t.unscaledDeltaNanos};
    // The usual frame: both clocks keep their deltas, and no change is noted.
    if (nanos[0] == last_[0] && nanos[1] == last_[1]) {
      steady_[0] = steady_[1] = true;
      return;
    }
    // This frame's update pass is the next one.
    const uint64_t pass = e.PassesBegun(engine::kUpdateHook) + 1;
    for (int k = 0; k < 2; ++k) {
      steady_[k] = nanos[k] == last_[k];
      last_[k] = nanos[k];
      if (steady_[k]) continue;
      // Nobody sleeps on this clock, so no missed step needs the old entries. An animator that
      // dozes later counts from its own pass.
      if (dozers_[k] == 0) {
        changes_[k].clear();
        continue;
      }
      // With the list full, the sleepers are woken instead of adding an entry: Wake makes up their
      // missed steps from the entries kept so far, and from then on they step for themselves.
      if (changes_[k].size() >= kMaxChanges) {
        WakeClock(k);
        continue;
      }
      changes_[k].push_back({pass, k == 0 ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime()});
    }
  }
  // Whether this frame's delta of the mode's clock is the last frame's.
  bool Steady(UpdateMode mode) const { return steady_[Clock(mode)]; }
  const std::vector<Change>& Changes(UpdateMode mode) const { return changes_[Clock(mode)]; }
  // The animator keeps its own place in the list, so Remove needs no search.
  void Add(Animator* a) {
    a->dozeList_ = this;
    a->dozeIndex_ = list_.size();
    list_.push_back(a);
    ++dozers_[Clock(a->updateMode_)];
  }
  // Fills the gap with the last animator and tells that one its new place; this also works when
  // the one leaving is the last. The count goes down for the clock of its present update mode, so
  // the mode must not change while it dozes.
  void Remove(Animator* a) {
    const size_t i = a->dozeIndex_;
    list_[i] = list_.back();
    list_[i]->dozeIndex_ = i;
    list_.pop_back();
    a->dozeList_ = nullptr;
    --dozers_[Clock(a->updateMode_)];
  }
  // Ends because each Wake takes its animator out of the list.
  void WakeAll() {
    while (!list_.empty()) list_.back()->Wake();
  }

 private:
  static int Clock(UpdateMode mode) { return mode == UpdateMode::UnscaledTime ? 1 : 0; }
  // With sleepers on the scaled, unscaled and scaled clock, waking the scaled ones removes the
  // third, passes over the second, then removes the first, whose place the second takes. Whatever
  // moves into a gap has been looked at already.
  void WakeClock(int k) {
    // From the back: a woken animator leaves its place to the last one.
    for (size_t i = list_.size(); i-- > 0;)
      if (i < list_.size() && Clock(list_[i]->updateMode_) == k) list_[i]->Wake();
    changes_[k].clear();
  }

  std::vector<Animator*> list_;
  // The arrays of two are indexed by Clock: 0 for scaled time, 1 for unscaled.
  size_t dozers_[2] = {0, 0};
  std::vector<Change> changes_[2];
  // Unlike any delta of zero or more, so the first frame counts as a change on both clocks.
  int64_t last_[2] = {-1, -1};
  bool steady_[2] = {false, false};
};

namespace {
// The constant exists for its initialiser, which declares the service while the program starts.
[[maybe_unused]] const bool kDozingDeclared =
    engine::DeclareService<Animator::Dozing>("ui.animator_dozing", 100, engine::kFrameStart);

// The pass an animator of this update mode is called in.
unsigned PassOf(Animator::UpdateMode mode) {
  return mode == Animator::UpdateMode::AnimatePhysics ? engine::kFixedUpdateHook : engine::kUpdateHook;
}

// Before a controller changes: a dozing animator's missed steps read its states.
void WakeDozing() {
  // Without an engine or the service there is no list of sleepers, so nothing has to be woken.
  if (engine::Engine* e = engine::Engine::Current())
    if (Animator::Dozing* dozing = e->TryGetService<Animator::Dozing>()) dozing->WakeAll();
}
}  // namespace

// Writes Width() values and leaves the rest of out alone. Before the first key and after the last
// the nearest key's value holds; without keys the result is 0. The keys must be in time order.
void AnimationCurve::Evaluate(float t, float out[4]) const {
  const int w = Width();
  if (keys.empty()) {
    for (int i = 0; i < w; ++i) out[i] = 0;
    return;
  }
  // Index of the first key later than t. Of several keys at the same time the last one wins from
  // that time on, which is how a curve can jump.
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= t) ++next;
  const Keyframe& a = keys[next == 0 ? 0 : next - 1];
  // A constant curve holds the value of the key at or before t until the next key is reached.
  if (next == 0 || next == keys.size() || constant) {
    const Keyframe& k = next == 0 ? keys.front() : a;
    for (int i = 0; i < w; ++i) out[i] = k.value[i];
    return;
  }
  const Keyframe& b = keys[next];
  const float span = b.time - a.time;
  // Between the keys (0, 10) and (2, 30), t = 0.5 gives f = 0.25 and the value 15.
  const float f = span > 0 ? (t - a.time) / span : 1.0f;
  for (int i = 0; i < w; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
}

namespace {
// "anchoredPosition.y", "float:revealTint" and the like.
bool ParseCurveProperty(const std::string& text, AnimationCurve& c) {
  static const std::pair<const char*, CurveProperty> kNames[] = {
      {"active", CurveProperty::Active},         {"anchoredPosition.x", CurveProperty::AnchoredX},
      {"anchoredPosition.y", CurveProperty::AnchoredY}, {"scale.x", CurveProperty::ScaleX},
      {"scale.y", CurveProperty::ScaleY},        {"rotation.z", CurveProperty::RotationZ},
      {"color", CurveProperty::Color},           {"alpha", CurveProperty::Alpha},
      {"canvasGroup.alpha", CurveProperty::CanvasGroupAlpha}, {"fillAmount", CurveProperty::FillAmount}};
  // Whole names are tried before the two prefixes, so "color" is the graphic's own colour and
  // "color:glow" a named property. On false the curve is left unchanged.
  for (auto& [n, p] : kNames)
    if (text == n) {
      c.property = p;
      return true;
    }
  // "float:" is six characters long; without a name after it the property is refused.
  if (text.rfind("float:", 0) == 0 && text.size() > 6) {
    c.property = CurveProperty::NamedFloat;
    c.name = text.substr(6);
    return true;
  }
  if (text.rfind("color:", 0) == 0 && text.size() > 6) {
    c.property = CurveProperty::NamedColor;
    c.name = text.substr(6);
    return true;
  }
  return false;
}

// Whether a transition leaves the state once its normalized time reaches its exit time.
bool LeavesByExitTime(const std::vector<AnimatorController::Transition>& transitions, int stateIndex) {
  // Conditions are not looked at, so a state counts even while they fail. Transitions from any
  // state are left out, as they are where AdvanceLayer looks for exit times.
  for (const auto& t : transitions)
    if (t.hasExitTime && !t.from.empty() && t.fromIndex == stateIndex) return true;
  return false;
}
}  // namespace

// The adding methods share one order: wake the sleepers while the controller is still as they knew
// it, change it, then resolve the names again.
void AnimatorController::AddClip(AnimationClip clip) {
  WakeDozing();
  clips_.push_back(std::move(clip));
  Resolve();
}

void AnimatorController::AddState(int layer, std::string stateName, std::string clipName, float speed) {
  WakeDozing();
  if (layer < 0) return;
  // Layers that are skipped come into being empty: adding to layer 2 first leaves layers 0 and 1
  // without states, and DefaultState gives null for them.
  if (static_cast<int>(layers_.size()) <= layer) layers_.resize(static_cast<size_t>(layer) + 1);
  layers_[static_cast<size_t>(layer)].push_back({std::move(stateName), std::move(clipName), speed});
  Resolve();
}

int AnimatorController::ParameterIndex(const std::string& name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Works everything out afresh, so parts can be added in any order: a transition to a state that is
// not there yet holds -1 until the call that adds the state. The steps build on each other, from
// states to transitions to the quiet flags.
void AnimatorController::Resolve() {
  // Animators at rest compare this number, so a new one makes their next update a full step.
  ++revision_;
  clipCurveStart_.clear();
  curveCount_ = 0;
  for (const AnimationClip& clip : clips_) {
    // Numbers the curves across all clips: clips with 2, 0 and 3 curves start at 0, 2 and 2, and
    // the count is 5. Clips are only appended, so the numbers animators already use for their
    // targets stay valid.
    clipCurveStart_.push_back(curveCount_);
    curveCount_ += clip.curves.size();
  }
  for (size_t li = 0; li < layers_.size(); ++li) {
    auto& states = layers_[li];
    for (size_t i = 0; i < states.size(); ++i) {
      states[i].index = static_cast<int>(i);
      const AnimationClip* clip = FindClip(states[i].clip);
      states[i].clipIndex = clip ? static_cast<int>(clip - clips_.data()) : -1;
    }
  }
  for (size_t li = 0; li < transitions_.size(); ++li) {
    const int layer = static_cast<int>(li);
    for (auto& t : transitions_[li]) {
      const State* from = t.from.empty() ? nullptr : FindState(layer, t.from);
      const State* to = FindState(layer, t.to);
      // -1 stands both for "from any state" and for a name that was not found. Ready and
      // LeavesByExitTime tell them apart by whether the text of from is empty.
      t.fromIndex = from ? from->index : -1;
      t.toIndex = to ? to->index : -1;
      for (auto& c : t.conditions) c.parameterIndex = ParameterIndex(c.parameter);
    }
  }
  for (size_t li = 0; li < layers_.size(); ++li) {
    for (State& state : layers_[li]) {
      const AnimationClip* clip = state.clipIndex < 0 ? nullptr : &clips_[static_cast<size_t>(state.clipIndex)];
      // In a quiet state only the time moves on: there is nothing to fire or write and no exit
      // time to reach. Conditions can still lead out of it, which is why CheckRest asks Ready as
      // well.
      state.quiet = (clip == nullptr || (clip->events.empty() && clip->curves.empty())) &&
                    !LeavesByExitTime(Transitions(static_cast<int>(li)), state.index);
    }
  }
}

void AnimatorController::AddClipState(const std::string& name, float length, bool loop, int layer) {
  AddClip({name, length, loop, {}, {}});
  AddState(layer, name, name);
}

const AnimatorController::State* AnimatorController::FindState(int layer, const std::string& stateName) const {
  if (layer < 0 || layer >= LayerCount()) return nullptr;
  // Accepts the bare name or the one with its layer: "Idle" and "Base Layer.Idle" find the same
  // state in an unnamed layer 0. The first match in the order of adding wins.
  const std::string prefix = LayerName(layer) + ".";
  const bool full = stateName.size() > prefix.size() && stateName.compare(0, prefix.size(), prefix) == 0;
  for (const auto& s : layers_[static_cast<size_t>(layer)])
    if (s.name == stateName || (full && s.name == stateName.substr(prefix.size()))) return &s;
  return nullptr;
}

void AnimatorController::AddParameter(Parameter parameter) {
  WakeDozing();
  // A parameter of the same name is replaced in place, so its index stays. Animators that already
  // hold a value for it keep that value and do not take the new default.
  if (const int i = ParameterIndex(parameter.name); i >= 0)
    parameters_[static_cast<size_t>(i)] = std::move(parameter);
  else
    parameters_.push_back(std::move(parameter));
  Resolve();
}

void AnimatorController::AddTransition(int layer, Transition transition) {
  WakeDozing();
  if (layer < 0) return;
  if (static_cast<int>(transitions_.size()) <= layer) transitions_.resize(static_cast<size_t>(layer) + 1);
  transitions_[static_cast<size_t>(layer)].push_back(std::move(transition));
  Resolve();
}

const std::vector<AnimatorController::Transition>& AnimatorController::Transitions(int layer) const {
  // The result is a reference, so a layer without transitions needs a list that outlives the call.
  static const std::vector<Transition> kNone;
  if (layer < 0 || layer >= static_cast<int>(transitions_.size())) return kNone;
  return transitions_[static_cast<size_t>(layer)];
}

void AnimatorController::SetLayerName(int layer, std::string name) {
  if (layer < 0) return;
  if (static_cast<int>(layerNames_.size()) <= layer) layerNames_.resize(static_cast<size_t>(layer) + 1);
  layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

std::string AnimatorController::LayerName(int layer) const {
  if (layer >= 0 && layer < static_cast<int>(layerNames_.size()) && !layerNames_[static_cast<size_t>(layer)].empty())
    return layerNames_[static_cast<size_t>(layer)];
  // Names for layers that were given none: "Base Layer" for 0, "Layer 1" for 1.
  return layer == 0 ? "Base Layer" : "Layer " + std::to_string(layer);
}

// Reads parameters, then clips, then each layer's states and transitions, because the later parts
// are checked against the earlier ones. The controller is handed out only when everything was
// accepted; otherwise the result is null with a reason.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AnimatorController> {
    if (error) *error = why;
    return nullptr;
  };
  using nlohmann::json;
  try {
    const json doc = json::parse(text);
    if (!doc.is_object()) return fail("an animator controller is a JSON object");
    auto c = std::make_shared<AnimatorController>();
    for (const json& p : doc.value("parameters", json::array())) {
      Parameter param;
      param.name = p.at("name").get<std::string>();
      const std::string type = p.value("type", "Bool");
      if (type == "Bool") param.type = ParameterType::Bool, param.defaultBool = p.value("default", false);
      else if (type == "Trigger") param.type = ParameterType::Trigger;
      else if (type == "Int") param.type = ParameterType::Int, param.defaultInt = p.value("default", 0);
      else if (type == "Float") param.type = ParameterType::Float, param.defaultFloat = p.value("default", 0.0f);
      else return fail("parameter " + param.name + ": unknown type " + type);
      c->AddParameter(std::move(param));
    }
    for (const json& j : doc.value("clips", json::array())) {
      AnimationClip clip;
      clip.name = j.at("name").get<std::string>();
      clip.length = j.at("length").get<float>();
      clip.loop = j.value("loop", false);
      // Written as a negated comparison so that a length that is not a number is refused too.
      if (!(clip.length >= 0)) return fail("clip " + clip.name + ": a negative length");
      for (const json& e : j.value("events", json::array()))
        clip.events.push_back({e.at("time").get<float>(), e.at("function").get<std::string>(), e.value("int", 0)});
      for (const json& k : j.value("curves", json::array())) {
        AnimationCurve curve;
        curve.path = k.value("path", "");
        const std::string property = k.at("property").get<std::string>();
        if (!ParseCurveProperty(property, curve)) return fail("clip " + clip.name + ": unknown curve property " + property);
        curve.constant = k.value("constant", false);
        for (const json& key : k.at("keys")) {
          // [time, value] or [time, r, g, b, a]
          if (!key.is_array() || static_cast<int>(key.size()) != 1 + curve.Width())
            return fail("clip " + clip.name + ": a key of " + property + " needs a time and " +
                        std::to_string(curve.Width()) + " value(s)");
          Keyframe f;
          f.time = key[0].get<float>();
          for (int i = 0; i < curve.Width(); ++i) f.value[i] = key[static_cast<size_t>(i) + 1].get<float>();
          // Evaluate relies on this order. Equal times are let through and make the curve jump.
          if (!curve.keys.empty() && f.time < curve.keys.back().time)
            return fail("clip " + clip.name + ": the keys of " + property + " go back in time");
          curve.keys.push_back(f);
        }
        clip.curves.push_back(std::move(curve));
      }
      c->AddClip(std::move(clip));
    }
    const json layers = doc.value("layers", json::array());
    for (size_t li = 0; li < layers.size(); ++li) {
      const json& l = layers[li];
      const int layer = static_cast<int>(li);
      // Set before the states and transitions are read, since a transition may name its states
      // with the layer's name in front.
      c->SetLayerName(layer, l.value("name", c->LayerName(layer)));
      for (const json& st : l.at("states")) {
        const std::string name = st.at("name").get<std::string>();
        // A state without a clip entry plays the clip that bears its own name.
        const std::string clip = st.value("clip", name);
        if (!c->FindClip(clip)) return fail("state " + name + ": no clip " + clip);
        c->AddState(layer, name, clip, st.value("speed", 1.0f));
      }
      for (const json& t : l.value("transitions", json::array())) {
        Transition tr;
        tr.from = t.value("from", "");
        // "Any" and a missing entry both become the empty name, which marks a transition from any
        // state.
        if (tr.from == "Any") tr.from.clear();
        tr.to = t.at("to").get<std::string>();
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = t.value("exitTime", 1.0f);
        // Checked here because AddTransition would accept an unknown name and merely leave its
        // index at -1.
        if (!c->FindState(layer, tr.to) || (!tr.from.empty() && !c->FindState(layer, tr.from)))
          return fail("transition " + tr.from + " -> " + tr.to + ": no such state");
        for (const json& k : t.value("conditions", json::array())) {
          Condition cond;
          cond.parameter = k.at("parameter").get<std::string>();
          const std::string mode = k.value("mode", "If");
          static const std::pair<const char*, Condition::Mode> kModes[] = {
              {"If", Condition::Mode::If},         {"IfNot", Condition::Mode::IfNot},   {"Greater", Condition::Mode::Greater},
              {"Less", Condition::Mode::Less},     {"Equals", Condition::Mode::Equals}, {"NotEqual", Condition::Mode::NotEqual}};
          bool known = false;
          for (auto& [n, m] : kModes)
            if (mode == n) cond.mode = m, known = true;
          if (!known) return fail("condition on " + cond.parameter + ": unknown mode " + mode);
          cond.threshold = k.value("threshold", 0.0f);
          bool declared = false;
          // An undeclared parameter would make the condition fail for good in Holds, so the file
          // is refused instead.
          for (const auto& p : c->Parameters()) declared = declared || p.name == cond.parameter;
          if (!declared) return fail("condition on an undeclared parameter " + cond.parameter);
          tr.conditions.push_back(std::move(cond));
        }
        c->AddTransition(layer, std::move(tr));
      }
    }
    return c;
  } catch (const std::exception& ex) {
    // Missing entries, wrong types and broken JSON arrive here as exceptions and become an
    // ordinary error text.
    return fail(std::string("malformed animator controller: ") + ex.what());
  }
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  auto c = FromJson(text.str(), &why);
  // The reason is collected separately so that the file's name can go in front of it, and so that
  // the caller may pass a null error.
  if (!c && error) *error = file.string() + ": " + why;
  return c;
}

const AnimatorController::State* AnimatorController::DefaultState(int layer) const {
  if (layer < 0 || layer >= LayerCount() || layers_[static_cast<size_t>(layer)].empty()) return nullptr;
  return &layers_[static_cast<size_t>(layer)].front();
}

const AnimationClip* AnimatorController::FindClip(const std::string& clipName) const {
  for (const auto& c : clips_)
    if (c.name == clipName) return &c;
  return nullptr;
}

Animator::Animator() { SetFrameHooks(engine::kUpdateHook); }

// The missed steps are not made up, since nobody can read the time any more; the list just must
// not keep the pointer.
Animator::~Animator() {
  if (dozeList_ != nullptr) dozeList_->Remove(this);
}

void Animator::SetUpdateMode(UpdateMode mode) {
  // Must come before the new mode is stored: catching up and leaving the list both go by the clock
  // it dozed on.
  Wake();
  updateMode_ = mode;
  SetFrameHooks(PassOf(mode));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // First, because the missed steps read states of the controller that is about to be let go.
  // Everything kept per controller is then dropped: targets, layers and parameter values.
  Wake();
  resting_ = false;
  controller_ = std::move(controller);
  curveTargets_.clear();
  layers_.clear();
  params_.clear();
  if (controller_) {
    for (const auto& p : controller_->Parameters()) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // Every curve's entry now, so the first play after a show allocates nothing; each
    // target is looked up when its curve first plays.
    curveTargets_.resize(controller_->CurveCount());
  }
  // The layers were cleared above, so with a controller this starts each one in its default state.
  EnsureLayers();
}

namespace {
// Parameters the controller was given after this animator took it start at their defaults.
template <typename Values>
void CatchUp(Values& params, const AnimatorController& controller) {
  // Only appends, in the controller's order, so an index means the same parameter here and there
  // and values already set stay.
  const auto& all = controller.Parameters();
  for (size_t i = params.size(); i < all.size(); ++i)
    params.push_back({all[i].defaultFloat, all[i].defaultInt, all[i].defaultBool});
}
}  // namespace

Animator::Value* Animator::Param(const std::string& name, AnimatorController::ParameterType type) {
  // Done before the look-up so that the pointer leads into params_. Otherwise a write could land
  // in the passing value that the const version returns for a parameter not stored yet.
  if (controller_) CatchUp(params_, *controller_);
  return const_cast<Value*>(static_cast<const Animator*>(this)->Param(name, type));
}

const Animator::Value* Animator::Param(const std::string& name, AnimatorController::ParameterType type) const {
  if (controller_)
    if (const int i = controller_->ParameterIndex(name);
        i >= 0 && controller_->Parameters()[static_cast<size_t>(i)].type == type) {
      if (static_cast<size_t>(i) < params_.size()) return &params_[static_cast<size_t>(i)];
      // Given to the controller since this animator last caught up (the next write or
      // update stores it): its default, read at once by the caller.
      static thread_local Value fresh;
      const auto& p = controller_->Parameters()[static_cast<size_t>(i)];
      fresh = {p.defaultFloat, p.defaultInt, p.defaultBool};
      return &fresh;
    }
  // Reached for an unknown name, for a parameter of another type and without a controller. Asking
  // GetBool for a trigger, for example, gives this warning and false.
  engine::Log::Warning("Animator: no parameter '" + name + "' of that type");
  return nullptr;
}

using PT = AnimatorController::ParameterType;
void Animator::SetBool(const std::string& name, bool value) {
  Wake();
  // Ends the rest, so that the next update looks at the transitions again. The other setters do
  // the same for the same reason.
  resting_ = false;
  if (Value* v = Param(name, PT::Bool)) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
  // No catching up is needed here: the steps missed while dozing change times, not parameters.
  const Value* v = Param(name, PT::Bool);
  return v && v->b;
}
void Animator::SetInteger(const std::string& name, int value) {
  Wake();
  resting_ = false;
  if (Value* v = Param(name, PT::Int)) v->i = value;
}
int Animator::GetInteger(const std::string& name) const {
  const Value* v = Param(name, PT::Int);
  return v ? v->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  Wake();
  resting_ = false;
  if (Value* v = Param(name, PT::Float)) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Value* v = Param(name, PT::Float);
  return v ? v->f : 0;
}
// A trigger is stored as a bool that stays true until a transition with a condition on it is taken
// or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& name) {
  Wake();
  resting_ = false;
  if (Value* v = Param(name, PT::Trigger)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  Wake();
  resting_ = false;
  if (Value* v = Param(name, PT::Trigger)) v->b = false;
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
  using M = AnimatorController::Condition::Mode;
  for (const auto& c : t.conditions) {
    // A parameter the controller does not have fails the whole transition, even under IfNot.
    if (c.parameterIndex < 0) return false;
    const auto i = static_cast<size_t>(c.parameterIndex);
    const auto& p = controller_->Parameters()[i];
    // A parameter not caught up with yet counts with its default, as in Param.
    const Value v = i < params_.size() ? params_[i] : Value{p.defaultFloat, p.defaultInt, p.defaultBool};
    const PT type = p.type;
    // If and IfNot read the bool; the four comparisons use this number, so an int is compared with
    // the threshold as a float.
    const float x = type == PT::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case M::If: ok = v.b; break;
      case M::IfNot: ok = !v.b; break;
      case M::Greater: ok = x > c.threshold; break;
      case M::Less: ok = x < c.threshold; break;
      case M::Equals: ok = x == c.threshold; break;
      case M::NotEqual: ok = x != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Consume(const AnimatorController::Transition& t) {
  // Clears the triggers among the conditions, so one SetTrigger carries through one transition.
  // Update has called CatchUp before, so the indices lie within params_.
  for (const auto& c : t.conditions)
    if (c.parameterIndex >= 0 && controller_->Parameters()[static_cast<size_t>(c.parameterIndex)].type == PT::Trigger)
      params_[static_cast<size_t>(c.parameterIndex)].b = false;
}

// The first transition to take now, or null. With exitReady false those with an exit time are
// passed over, which is how the calls here use it: AdvanceLayer finds exit times itself.
const AnimatorController::Transition* Animator::Ready(int layer, const AnimatorController::State* state,
                                                      bool exitReady) const {
  if (!controller_ || !state) return nullptr;
  const auto& all = controller_->Transitions(layer);
  // Two rounds: transitions from any state come before the state's own, whatever their order in
  // the list. Within a round the first one that holds wins.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& t : all) {
      if ((pass == 0) != t.from.empty()) continue;
      if (pass == 1 && t.fromIndex != state->index) continue;
      if (pass == 0 && t.toIndex == state->index) continue;  // any-state never re-enters itself
      if (t.hasExitTime && !exitReady) continue;
      // With neither a condition nor an exit time, a transition would fire at once on each look,
      // so it is never taken.
      if (t.conditions.empty() && !t.hasExitTime) continue;
      if (Holds(t)) return &t;
    }
  return nullptr;
}

void Animator::Enter(LayerState& l, int layer, const AnimatorController::Transition& t) {
  Consume(t);
  l.state = controller_->StateAt(layer, t.toIndex);
  l.time = 0;
  // Marks that the state's starting moment has not been played, so an event at time 0 fires with
  // the first step.
  l.fresh = true;
}

// Fires the events after from and up to to, with from itself only when includeFrom is set. An
// event at 0.5 thus fires in the step from 0.4 to 0.5 and not again in the step from 0.5 to 0.6.
void Animator::FireEvents(const AnimatorController::State* state, float from, float to, bool includeFrom) {
  if (!state || !controller_) return;
  const AnimationClip* clip = controller_->Clip(*state);
  if (!clip || clip->events.empty() || to < from) return;
  // Gathered at the first event that fires: most steps pass none, and allocate nothing.
  std::vector<IAnimationEventReceiver*> receivers;
  bool gathered = false;
  auto fire = [&](const AnimationEvent& e, float at) {
    if (!gathered) {
      gathered = true;
      for (engine::Component* c : GetGameObject().GetComponents<engine::Component>())
        if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c); r && c->IsActiveAndEnabled()) receivers.push_back(r);
    }
    // What the curves show at the event's time, so a receiver sees its moment.
    if (!clip->curves.empty()) ApplyCurves(state, at);
    bool taken = false;
    // The call stands left of the || so that each receiver is asked, even after one has taken the
    // event.
    for (auto* r : receivers) taken = r->OnAnimationEvent(e.functionName, e.intParameter) || taken;
    if (!taken) engine::Log::Warning("Animator: nothing receives the event '" + e.functionName + "'");
  };
  const float len = clip->length;
  auto within = [&](float t) { return (includeFrom ? t >= from : t > from) && t <= to; };
  if (!clip->loop || len <= 0) {
    for (const auto& e : clip->events)
      if (within(e.time)) fire(e, e.time);
    return;
  }
  // A looping clip passes each event once per loop, however long the step.
  const long first = static_cast<long>(std::floor(from / len)), last = static_cast<long>(std::floor(to / len));
  const auto earlier = [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; };
  if (std::is_sorted(clip->events.begin(), clip->events.end(), earlier)) {
    // Kept in time order already (the usual case): no list to sort on each step.
    for (long k = first; k <= last; ++k)
      for (const AnimationEvent& e : clip->events)
        if (within(static_cast<float>(k) * len + e.time)) fire(e, e.time);
    return;
  }
  std::vector<const AnimationEvent*> byTime;
  for (const auto& e : clip->events) byTime.push_back(&e);
  // Stable, so events at the same time fire in the order the clip lists them.
  std::stable_sort(byTime.begin(), byTime.end(), [](auto* a, auto* b) { return a->time < b->time; });
  for (long k = first; k <= last; ++k)
    for (const AnimationEvent* e : byTime)
      if (within(static_cast<float>(k) * len + e->time)) fire(*e, e->time);
}

// Advances one layer by delta seconds of its state's time, following exit-time
// transitions inside the step, so one large step plays what small ones would.
void Animator::AdvanceLayer(LayerState& l, int layer, float delta) {
  // Each round takes one transition or ends the step. The limit stops a ring of transitions that
  // hold without using up time, which would otherwise never end.
  for (int guard = 0; guard < 64 && l.state != nullptr; ++guard) {
    // Transitions by condition come first, before any time passes. The loop then asks again for
    // the state just entered.
    if (const auto* t = Ready(layer, l.state, false)) {
      Enter(l, layer, *t);
      continue;
    }
    const float len = ClipLength(l.state);
    // The step in the state's own time: 0.1 seconds at animator speed 2 and state speed 1 move it
    // by 0.2.
    const float step = delta * speed_ * l.state->speed;
    // The nearest exit time ahead within this step.
    const AnimatorController::Transition* next = nullptr;
    float at = 0;
    for (const auto& t : controller_->Transitions(layer)) {
      if (!t.hasExitTime || t.from.empty() || t.fromIndex != l.state->index || !Holds(t)) continue;
      const float exit = t.exitTime * len;
      if (l.time >= exit || l.time + step >= exit) {
        // An exit time already behind, for instance because its condition came true late, is taken
        // where the state stands now. Of several the earliest wins, and on a tie the one listed
        // first.
        const float when = std::max(l.time, exit);
        if (!next || when < at) next = &t, at = when;
      }
    }
    if (next) {
      const float used = at - l.time;
      FireEvents(l.state, l.time, at, l.fresh);
      // A state left at its exit time leaves its pose there, not at the last frame's.
      if (const AnimationClip* clip = controller_->Clip(*l.state); clip && !clip->curves.empty())
        ApplyCurves(l.state, at);
      const float rate = speed_ * l.state->speed;
      // Turns the state time used back into seconds. At rate 2, with 0.3 seconds to go, a state at
      // 0.9 that exits at 1.0 uses 0.1 of its time, or 0.05 seconds, and the next state plays the
      // other 0.25. At a rate of zero or less nothing is carried over.
      delta = rate > 0 ? std::max(0.0f, delta - used / rate) : 0;
      Enter(l, layer, *next);
      if (delta <= 0) {
        // The step is used up, but a condition that already holds still moves the new state on,
        // once, without waiting for the next update.
        if (const auto* t = Ready(layer, l.state, false)) Enter(l, layer, *t);
        return;
      }
      continue;
    }
    // At zero or negative speed the time stands still, and fresh stays set, so the events at the
    // start are not lost.
    if (step > 0) {
      FireEvents(l.state, l.time, l.time + step, l.fresh);
      l.time += step;
      l.fresh = false;
    }
    return;
  }
}

void Animator::EnsureLayers() {
  if (!controller_) return;
  // A different number of layers restarts all of them in their default states and drops a pending
  // Play; with the same number nothing is touched.
  if (static_cast<int>(layers_.size()) == controller_->LayerCount()) return;
  layers_.assign(static_cast<size_t>(controller_->LayerCount()), LayerState{});
  for (int i = 0; i < controller_->LayerCount(); ++i) layers_[static_cast<size_t>(i)].state = controller_->DefaultState(i);
}

float Animator::ClipLength(const AnimatorController::State* state) const {
  if (state == nullptr || !controller_) return 0;
  const AnimationClip* clip = controller_->Clip(*state);
  return clip ? clip->length : 0;
}

// Only notes the wish; the next full step in Update carries it out. A second call for the layer
// before then replaces the first.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  Wake();
  resting_ = false;
  EnsureLayers();
  const AnimatorController::State* state = nullptr;
  if (controller_) {
    // A negative layer searches the layers in order and takes the first that has the state.
    // FindState refuses a layer out of range, so the index used below is valid.
    if (layer < 0) {
      for (int i = 0; i < controller_->LayerCount() && state == nullptr; ++i) {
        state = controller_->FindState(i, stateName);
        if (state != nullptr) layer = i;
      }
    } else {
      state = controller_->FindState(layer, stateName);
    }
  }
  if (state == nullptr) {
    engine::Log::Warning("Animator.Play: no state '" + stateName + "'");
    return;
  }
  LayerState& l = layers_[static_cast<size_t>(layer)];
  l.hasPending = true;
  l.pending = state;
  l.pendingNormalizedTime = normalizedTime;
}

void Animator::RestSteps(float deltaTime, uint64_t count) {
  // What `count` full steps in Update do in a resting state (see CheckRest), one after
  // another, so the sums round as theirs do.
  if (count == 0) return;
  const float delta = deltaTime > 0 ? deltaTime : 0;
  for (LayerState& l : layers_) {
    // CheckRest lets an animator rest only when each layer has a state, so the pointer needs no
    // check.
    const float step = delta * speed_ * l.state->speed;
    if (step > 0) {
      float time = l.time;
      // Added step by step on purpose: ten additions of 0.1f give 1.0000001, while one
      // multiplication by 10 gives 1.0, and the time would then depend on whether the animator had
      // dozed.
      for (uint64_t i = 0; i < count; ++i) time += step;
      l.time = time;
      l.fresh = false;
    }
  }
}

void Animator::Update(float deltaTime) {
  Wake();
  // resting_ is only set while there is a controller, and SetController clears it, so the
  // controller can be read here. A changed revision falls through to a full step.
  if (resting_ && controller_->Revision() == restRevision_) {
    RestSteps(deltaTime, 1);
    return;
  }
  EnsureLayers();
  if (controller_) CatchUp(params_, *controller_);  // before a transition consumes a trigger
  for (LayerState& l : layers_) {
    if (l.hasPending) {
      const bool sameState = l.pending == l.state;
      l.state = l.pending;
      // The start is a fraction of the clip: 0.5 in a clip of 2 seconds begins at 1. A value that
      // is not finite means "no start given": another state begins at 0, while the same state goes
      // on from its present time.
      if (std::isfinite(l.pendingNormalizedTime)) {
        l.time = l.pendingNormalizedTime * ClipLength(l.state);
      } else if (!sameState) {
        l.time = 0;
      }
      l.hasPending = false;
      l.pending = nullptr;
      l.fresh = true;
    }
    // A negative delta, or one that is not a number, counts as 0.
    AdvanceLayer(l, static_cast<int>(&l - layers_.data()), deltaTime > 0 ? deltaTime : 0);
  }
  // After all layers have moved, and in layer order, so where two layers write the same property
  // the higher one wins.
  ApplyAllCurves();
  CheckRest();
}

namespace {

// Headless nothing is drawn: a state whose curves only change how things look (scale,
// turn, colour, alpha) rests as a quiet one does. Animators move only UI pieces (the
// battle and its effects move by rigs), and no rule of the game reads their looks back;
// where an object is, whether it is on and what fills it are still written. A clip that
// plays once fires each event as its time passes it, so once its time is past the last
// one (and the step that got there no longer counts its start) none fires again.
bool RestsUnseen(const AnimatorController& controller, int layer, const AnimatorController::State& state, float time,
                 bool fresh) {
  const AnimationClip* clip = controller.Clip(state);
  // A state without a clip is quiet already, unless an exit time leads out of it, and then it may
  // not rest either.
  if (clip == nullptr) return false;
  if (!clip->events.empty()) {
    if (clip->loop || fresh) return false;
    // Negated so that an event whose time is not a number also keeps the state from resting.
    for (const AnimationEvent& e : clip->events)
      if (!(e.time <= time)) return false;
  }
  for (const AnimationCurve& curve : clip->curves) {
    switch (curve.property) {
      case CurveProperty::ScaleX:
      case CurveProperty::ScaleY:
      case CurveProperty::RotationZ:
      case CurveProperty::Color:
      case CurveProperty::Alpha:
      case CurveProperty::CanvasGroupAlpha:
        break;
      default:
        return false;
    }
  }
  return !LeavesByExitTime(controller.Transitions(layer), state.index);
}

}  // namespace

// Decides whether later steps would do nothing but add time. One look is enough: the setters, Play
// and SetController clear the flag, and a change to the controller shows in its revision.
void Animator::CheckRest() {
  resting_ = false;
  if (!controller_ || static_cast<int>(layers_.size()) != controller_->LayerCount()) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    const LayerState& l = layers_[i];
    // A Play can be pending here already if an event receiver asked for it during this step.
    if (l.hasPending || l.state == nullptr) return;
    if (!l.state->quiet &&
        !(engine::IsHeadless() && RestsUnseen(*controller_, static_cast<int>(i), *l.state, l.time, l.fresh)))
      return;
    // A transition that holds now would be taken by the next step, so that step must be a full
    // one.
    if (Ready(static_cast<int>(i), l.state, false) != nullptr) return;
  }
  resting_ = true;
  restRevision_ = controller_->Revision();
}

void Animator::ApplyAllCurves() {
  for (const LayerState& l : layers_) {
    if (!l.state) continue;
    const AnimationClip* clip = controller_->Clip(*l.state);
    if (!clip || clip->curves.empty()) continue;
    float t = l.time;
    // The time of a looping state keeps growing and is wrapped only for the pose: 5 seconds into a
    // clip of 2 shows the pose at 1. A clip that does not loop holds its last keys, as Evaluate
    // does past the end.
    if (clip->loop && clip->length > 0) t = std::fmod(t, clip->length);
    ApplyCurves(l.state, t);
  }
}

// Finds the object a curve writes to and keeps it under the curve's number; an empty path means
// the animator's own object.
engine::GameObject* Animator::CurveTarget(const AnimationCurve& curve, size_t number) {
  // A controller given clips after it was set has more curves than entries.
  if (number >= curveTargets_.size()) curveTargets_.resize(controller_->CurveCount());
  CurveTargetEntry* entry = &curveTargets_[number];
  if (engine::GameObject* go = entry->target.Get()) return go;
  // A path that led nowhere is not searched or warned about again until SetController starts the
  // entries afresh. An object created at that path later is thus not picked up before then.
  if (entry->missing) return nullptr;
  engine::GameObject* go = curve.path.empty() ? &GetGameObject() : GetGameObject().FindChild(curve.path);
  if (!go) {
    entry->missing = true;
    engine::Log::Warning("Animator on '" + GetGameObject().Name() + "': no object at the curve path '" + curve.path + "'");
    return nullptr;
  }
  entry->target = go;
  return go;
}

void Animator::ApplyCurves(const AnimatorController::State* state, float time) {
  const AnimationClip* clip = state && controller_ ? controller_->Clip(*state) : nullptr;
  if (!clip) return;
  for (size_t i = 0; i < clip->curves.size(); ++i) {
    const AnimationCurve& curve = clip->curves[i];
    engine::GameObject* go = CurveTarget(curve, controller_->CurveNumber(state->clipIndex, i));
    if (!go) continue;
    float v[4];
    curve.Evaluate(time, v);
    auto& t = go->GetTransform();
    switch (curve.property) {
      case CurveProperty::Active:
        // A curve cannot switch the animator's own object; only other targets are turned on and
        // off, with 0.5 as the border.
        if (go != &GetGameObject()) go->SetActive(v[0] > 0.5f);
        break;
      case CurveProperty::AnchoredX:
      case CurveProperty::AnchoredY:
        if (auto* rt = go->GetComponent<RectTransform>()) {
          // Each curve carries one axis, so the other is read back and written unchanged. Scale
          // and rotation work the same way.
          Vector2 p = rt->AnchoredPosition();
          (curve.property == CurveProperty::AnchoredX ? p.x : p.y) = v[0];
          rt->SetAnchoredPosition(p);
        }
        break;
      case CurveProperty::ScaleX:
      case CurveProperty::ScaleY: {
        engine::Vector3 s = t.LocalScale();
        (curve.property == CurveProperty::ScaleX ? s.x : s.y) = v[0];
        t.SetLocalScale(s);
        break;
      }
      case CurveProperty::RotationZ: {
        engine::Vector3 e = t.LocalEulerAngles();
        e.z = v[0];
        t.SetLocalEulerAngles(e);
        break;
      }
      case CurveProperty::Color:
        // A target without the component the curve needs is passed over without a warning.
        if (auto* g = go->GetComponent<Graphic>()) g->SetColor({v[0], v[1], v[2], v[3]});
        break;
      case CurveProperty::Alpha:
        if (auto* g = go->GetComponent<Graphic>()) {
          engine::Color c = g->GetColor();
          c.a = v[0];
          g->SetColor(c);
        }
        break;
      case CurveProperty::CanvasGroupAlpha:
        if (auto* g = go->GetComponent<CanvasGroup>()) g->SetAlpha(v[0]);
        break;
      case CurveProperty::FillAmount:
        if (auto* image = go->GetComponent<Image>()) image->SetFillAmount(v[0]);
        break;
      case CurveProperty::NamedFloat:
      case CurveProperty::NamedColor: {
        // Tells whether the component knows the name and took the value.
        auto set = [&](IAnimatedProperties* p) {
          return curve.property == CurveProperty::NamedFloat ? p->SetAnimatedFloat(curve.name, v[0])
                                                             : p->SetAnimatedColor(curve.name, {v[0], v[1], v[2], v[3]});
        };
        // The first component that has the property takes it. The object's kept look-up
        // names the first with properties at all (usually the only one), so no cast runs
        // while it takes the value; only when it declines are the later ones asked.
        IAnimatedProperties* first = go->GetComponent<IAnimatedProperties>();
        if (first == nullptr || set(first)) break;
        bool past = false;
        for (engine::Component* c : go->GetComponents<engine::Component>())
          if (auto* p = dynamic_cast<IAnimatedProperties*>(c)) {
            // The first component was asked above, so the walk skips up to and including it and
            // offers the value only to those after it.
            if (!past) {
              past = p == first;
              continue;
            }
            if (set(p)) break;
          }
        break;
      }
    }
  }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  // Brings the time up to date without waking, so code that polls the state each frame does not
  // keep the animator out of its doze.
  CatchUpTime();
  AnimatorStateInfo info;
  // Without a controller there are no layers, so the info comes back with its defaults. A Play not
  // yet taken up by an update does not show either.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
  const LayerState& l = layers_[static_cast<size_t>(layer)];
  if (l.state == nullptr) return info;
  info.name = l.state->name;
  info.layerName = controller_->LayerName(layer);
  info.length = ClipLength(l.state);
  const AnimationClip* clip = controller_->Clip(*l.state);
  info.loop = clip && clip->loop;
  // A clip without length is over as soon as it starts.
  info.normalizedTime = info.length > 0 ? l.time / info.length : 1.0f;
  return info;
}

void Animator::Update() {
  // In this mode FixedUpdate does the stepping. Since Doze is called only further down, an
  // animator of this mode never dozes.
  if (updateMode_ == UpdateMode::AnimatePhysics) return;
  const float delta = updateMode_ == UpdateMode::Normal ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime();
  // Taken before the step, so the step that brings an animator to rest does not send it to sleep;
  // at the earliest the one after it does.
  const bool rested = resting_ && controller_->Revision() == restRevision_;
  Update(delta);
  if (rested && resting_) Doze(delta);
}

void Animator::Doze(float deltaTime) {
  engine::Engine* e = engine::Engine::Current();
  Dozing* list = e != nullptr ? e->TryGetService<Dozing>() : nullptr;
  // A delta that changes every frame (a window's clock) would wake it at once.
  if (list == nullptr || !list->Steady(updateMode_)) return;
  // The step just made is already in the layers' times, so missed passes count from here.
  dozePass_ = e->PassesReached(*this, engine::kUpdateHook);
  dozeDelta_ = deltaTime;
  list->Add(this);
  // Asks for OnStopRunning, which wakes the animator when it stops running. Otherwise the passes
  // that go by while it is off would later be made up as if it had played.
  NoticeStopRunning(true);
  SetFrameHooks(0);
}

// Brings the times of a dozing animator up to the present and leaves it dozing. dozePass_ moves
// along, so a second call makes up only what has passed since.
void Animator::CatchUpTime() const {
  if (dozeList_ == nullptr) return;
  auto* self = const_cast<Animator*>(this);
  const uint64_t reached = engine::Engine::Require().PassesReached(*this, engine::kUpdateHook);
  // The passes since the last made-up one, in runs of one delta.
  const std::vector<Dozing::Change>& changes = dozeList_->Changes(updateMode_);
  auto next = std::upper_bound(changes.begin(), changes.end(), dozePass_,
                               [](uint64_t pass, const Dozing::Change& c) { return pass < c.fromPass; });
  // With passes made up to 10 at a delta of 0.02, a change to 0.03 from pass 14 and 16 reached,
  // the first run takes passes 11 to 13 at 0.02 and the second 14 to 16 at 0.03.
  while (dozePass_ < reached) {
    // The change applies to the very next pass, so the delta switches before any step is made.
    // Should two changes name the same pass, the later one wins.
    if (next != changes.end() && next->fromPass == dozePass_ + 1) {
      self->dozeDelta_ = next->delta;
      ++next;
      continue;
    }
    const uint64_t until = next != changes.end() ? std::min(reached, next->fromPass - 1) : reached;
    self->RestSteps(dozeDelta_, until - dozePass_);
    self->dozePass_ = until;
  }
}

// Does nothing unless the animator dozes, so callers need not ask. The time is made up before
// leaving the list, because CatchUpTime reads the list's changes. resting_ stays as it is; a
// caller that changes what the animator does clears it too.
void Animator::Wake() {
  if (dozeList_ == nullptr) return;
  CatchUpTime();
  dozeList_->Remove(this);
  NoticeStopRunning(false);
  SetFrameHooks(PassOf(updateMode_));
}

void Animator::OnStopRunning() { Wake(); }

void Animator::SetSpeed(float speed) {
  // The missed steps went at the old speed.
  CatchUpTime();
  // No need to wake: speed only scales how fast the time of a resting state grows, and the steps
  // still to be made up read the new value.
  speed_ = speed;
}

void Animator::FixedUpdate() {
  // The counterpart of the check in Update: each update mode is stepped by exactly one of the two.
  if (updateMode_ == UpdateMode::AnimatePhysics) Update(engine::Time::FixedDeltaTime());
}

}  // namespace platform::ui
