#pragma once
// A data-driven state machine animation component: named states on layers, each
// playing one clip of a known length, moved between by transitions on bool, trigger,
// int and float parameters or at an exit time; clips carry events at times that call a
// named method with an int on the object's receivers. Play() takes effect at the next
// update, as in the engines this stands in for; Update(0) applies it at once.
// Controllers are JSON files (data/ui/animators/).
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform::ui {

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  int intParameter = 0;
};

// What a curve drives on its target object.
enum class CurveProperty {
  Active,            // on above 0.5
  AnchoredX,
  AnchoredY,
  ScaleX,
  ScaleY,
  RotationZ,         // degrees
  Color,             // the graphic's colour (four values a key)
  Alpha,             // the graphic's alpha alone
  CanvasGroupAlpha,
  FillAmount,        // an image's
  NamedFloat,        // a component's float property of that name
  NamedColor,        // a component's colour property of that name (four values a key)
};

struct Keyframe {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
};

// Keys over a clip's time on one property of the animator's object ("" path) or of a
// descendant by "A/B" path. Linear keys blend; constant keys hold until the next.
struct AnimationCurve {
  std::string path;
  CurveProperty property = CurveProperty::AnchoredX;
  std::string name;  // NamedFloat and NamedColor
  bool constant = false;
  std::vector<Keyframe> keys;  // by time
  int Width() const { return property == CurveProperty::Color || property == CurveProperty::NamedColor ? 4 : 1; }
  // The value at time t (values before the first key and after the last hold).
  void Evaluate(float t, float out[4]) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<AnimationCurve> curves;
};

// A component whose own values a curve may drive by name (a reveal tint, say).
struct IAnimatedProperties {
  virtual ~IAnimatedProperties() = default;
  // True when it has the property.
  virtual bool SetAnimatedFloat(const std::string& /*name*/, float /*value*/) { return false; }
  virtual bool SetAnimatedColor(const std::string& /*name*/, engine::Color /*value*/) { return false; }
};

// What receives a clip's events: a component on the animator's object.
struct IAnimationEventReceiver {
  virtual ~IAnimationEventReceiver() = default;
  // True when the receiver has a method of that name.
  virtual bool OnAnimationEvent(const std::string& functionName, int intParameter) = 0;
};

// Clips and the states of each layer. The first state of a layer is its default.
class AnimatorController {
 public:
  struct State {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    // Resolved by the controller as it is built, so a frame compares numbers, not names.
    int index = -1;      // in its layer
    int clipIndex = -1;  // -1: no clip of that name
    // No events, no curves and no exit-time transition out: while no condition of a
    // transition holds, a step of it only moves its time on.
    bool quiet = false;
  };
  enum class ParameterType { Float, Int, Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  struct Condition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // -1: undeclared, never holds
  };
  // From a state (empty: from any state) to another, when every condition holds and,
  // with an exit time, once the state's normalized time reaches it.
  struct Transition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<Condition> conditions;
    int fromIndex = -1;  // -1: from any state, or no such state
    int toIndex = -1;
  };

  // A controller from its JSON text or file; nullptr and the reason when malformed.
  static std::shared_ptr<AnimatorController> FromJson(const std::string& text, std::string* error);
  static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file, std::string* error);

  // A name is one parameter: declaring it again replaces it.
  void AddParameter(Parameter parameter);
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  void AddTransition(int layer, Transition transition);
  const std::vector<Transition>& Transitions(int layer) const;
  // "Base Layer" for the first layer unless named.
  void SetLayerName(int layer, std::string name);
  std::string LayerName(int layer) const;

  void AddClip(AnimationClip clip);
  // Adds a state to a layer (layers are created as needed).
  void AddState(int layer, std::string stateName, std::string clipName, float speed = 1.0f);
  // A clip and a state of the same name on the layer.
  void AddClipState(const std::string& name, float length, bool loop, int layer = 0);

  const std::vector<AnimationClip>& AnimationClips() const { return clips_; }
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // By short name or full name ("Base Layer.Stay").
  const State* FindState(int layer, const std::string& stateName) const;
  const State* DefaultState(int layer) const;
  const AnimationClip* FindClip(const std::string& clipName) const;
  const AnimationClip* Clip(const State& state) const {
    return state.clipIndex < 0 ? nullptr : &clips_[static_cast<size_t>(state.clipIndex)];
  }
  const State* StateAt(int layer, int index) const {
    if (layer < 0 || layer >= LayerCount() || index < 0) return nullptr;
    const auto& states = layers_[static_cast<size_t>(layer)];
    return static_cast<size_t>(index) < states.size() ? &states[static_cast<size_t>(index)] : nullptr;
  }
  int ParameterIndex(const std::string& name) const;
  // Every clip's curves numbered one after another: an animator keeps one target for
  // each by that number.
  size_t CurveCount() const { return curveCount_; }
  size_t CurveNumber(int clipIndex, size_t curve) const {
    return clipCurveStart_[static_cast<size_t>(clipIndex)] + curve;
  }
  // Moves on with every addition, so an animator knows what it read is still so.
  uint64_t Revision() const { return revision_; }

 private:
  // Recomputes the resolved indices after any addition (controllers are small and
  // built once).
  void Resolve();
  std::vector<AnimationClip> clips_;
  std::vector<std::vector<State>> layers_;
  std::vector<std::vector<Transition>> transitions_;
  std::vector<std::string> layerNames_;
  std::vector<Parameter> parameters_;
  std::vector<size_t> clipCurveStart_;
  size_t curveCount_ = 0;
  uint64_t revision_ = 0;
};

struct AnimatorStateInfo {
  std::string name;          // empty when the layer plays nothing
  std::string layerName;
  float normalizedTime = 0;  // elapsed / length; passes 1 at the end and keeps counting
  float length = 0;
  bool loop = false;
  // The short name or the full one ("Base Layer.Stay").
  bool IsName(const std::string& stateName) const {
    return !name.empty() && (name == stateName || layerName + "." + name == stateName);
  }
  std::string FullName() const { return layerName + "." + name; }
};

class Animator : public engine::Behaviour {
 public:
  // Which clock drives the automatic update: scaled frame time, the fixed step, or
  // unscaled frame time.
  enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };

  // Called by the pass of its update mode only.
  Animator();
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);

  // ---- parameters: unknown names are logged and ignored ----
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  const AnimatorController* RuntimeAnimatorController() const { return controller_.get(); }
  UpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode);
  float Speed() const { return speed_; }
  void SetSpeed(float speed);

  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
  // Plays a state from a normalized time (kNoTime: from the start, or on from where it
  // is when it already plays). layer -1 picks the first layer that has the state.
  // Unknown states are logged and ignored.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
  // Applies a pending Play, then advances every layer by deltaTime seconds.
  void Update(float deltaTime);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // Out of its pass while it rests (see Doze).
  bool Dozes() const { return dozeList_ != nullptr; }
  // The engine's list of dozing animators, an engine service (Animator.cpp).
  class Dozing;

 protected:
  void Update() override;
  void FixedUpdate() override;
  void OnStopRunning() override;

 private:
  friend class Dozing;
  struct LayerState {
    const AnimatorController::State* state = nullptr;
    float time = 0;
    bool hasPending = false;
    const AnimatorController::State* pending = nullptr;
    float pendingNormalizedTime = kNoTime;
    bool fresh = true;  // entered and not yet advanced: events at 0 still to fire
  };
  void EnsureLayers();
  float ClipLength(const AnimatorController::State* state) const;
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  Value* Param(const std::string& name, AnimatorController::ParameterType type);
  const Value* Param(const std::string& name, AnimatorController::ParameterType type) const;
  bool Holds(const AnimatorController::Transition& t) const;
  void Consume(const AnimatorController::Transition& t);
  // The first transition out of the state (any-state ones first) whose conditions hold;
  // with exitReady false only those without an exit time.
  const AnimatorController::Transition* Ready(int layer, const AnimatorController::State* state, bool exitReady) const;
  void Enter(LayerState& l, int layer, const AnimatorController::Transition& t);
  void AdvanceLayer(LayerState& l, int layer, float delta);
  void FireEvents(const AnimatorController::State* state, float from, float to, bool includeFrom);
  // Sets what the state's curves hold at that time of its clip.
  void ApplyCurves(const AnimatorController::State* state, float time);
  void ApplyAllCurves();
  // After a full update: whether every layer rests in a quiet state that no transition
  // leaves with the parameters as they are, so the next steps only move its time on.
  void CheckRest();
  // Updates of a resting animator: each layer's time moves on by its step.
  void RestSteps(float deltaTime, uint64_t count);
  // After a second resting update in a row in its pass, while the pass's delta stays
  // the same from frame to frame: leaves the pass. Each pass that would have called it
  // is one rest step of that pass's delta, made up when anything reads or changes it (or
  // it stops running), so what is read is what the calls would have left.
  void Doze(float deltaTime);
  // Makes up the missed steps; it stays out of the pass.
  void CatchUpTime() const;
  // Makes up the missed steps and comes back to its pass.
  void Wake();
  engine::GameObject* CurveTarget(const AnimationCurve& curve, size_t number);
  struct CurveTargetEntry {
    engine::Handle<engine::GameObject> target;
    bool missing = false;
  };
  std::vector<CurveTargetEntry> curveTargets_;  // by the controller's curve number
  std::vector<Value> params_;  // by the controller's parameter index

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  UpdateMode updateMode_ = UpdateMode::Normal;
  float speed_ = 1.0f;
  // Set by CheckRest, cleared by anything that could end the rest (parameters, Play, a
  // new controller); valid while the controller's revision is restRevision_.
  bool resting_ = false;
  uint64_t restRevision_ = 0;
  // Out of its pass (Doze): the list it is in, its place there, the passes it had
  // reached by its last call and the delta of that call.
  Dozing* dozeList_ = nullptr;
  size_t dozeIndex_ = 0;
  uint64_t dozePass_ = 0;
  float dozeDelta_ = 0;
};

}  // namespace platform::ui
