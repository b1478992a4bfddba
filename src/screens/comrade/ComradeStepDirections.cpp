/*
 * Runs two full-screen comrade sequences, one for evolution steps and one for a comrade joining.
 * Each start method asks for rigs through a replaceable loader, and the loader's answer shows the
 * object and plays an animator state. From there Update watches the animator for the end of each
 * state, animation events set off the effects by name, and taps skip or move on. The ending hides
 * the object and then calls the close callback. Initialize has to come before the start method,
 * since without the costume controller no look is found and no rig is loaded. Both components own
 * their rig copies and release them in OnDisable.
 */
#include "screens/comrade/ComradeStepDirections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/EnumExtension.h"
#include "core/Localization.h"
#include "core/RigGraphicExtension.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "platform/rig/AnimationState.h"
#include "platform/ui/Build.h"
#include "screens/comrade/ComradeEvolutionDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SoundManager.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::UIComradeStatus {

using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::ui::Node;

namespace {

// The current loader is looked up at each request and not when the component is created, so a
// loader installed later is still used.
ComradeEvolutionAnimation::RigLoader DefaultLoader() {
  return [](const std::string& folder, const std::string& file, std::function<void(ComradeEvolutionAnimation::RigPtr)> done) {
    if (auto& load = ComradeLookLoaders::Current().loadRig) load(folder, file, std::move(done));
  };
}

// Without a sound manager the request is dropped, so the sequences can run silently.
void DefaultSe(SeDefine se) {
  if (SoundManager* sound = AppRootSound()) sound->PlayUISe(se);
}

// Plays an animation on a rig graphic from its set-up pose, applied at once.
void PlayRig(platform::rig::SkeletonGraphic* graphic, const char* animation, bool loop) {
  // Callers pass widgets straight from their Handles, so a missing graphic or one without a rig is
  // accepted and leaves everything as it was.
  if (graphic == nullptr || graphic->SkeletonDataAsset() == nullptr) return;
  if (auto* state = graphic->GetAnimationState()) {
    // Clears what is playing and also what is queued, such as the Wait that ComradeAttack adds, so
    // nothing from before follows or mixes into the new animation.
    state->ClearTracks();
    state->SetAnimation(0, animation, loop);
  }
  // An animation only moves what it has keys for, so parts changed by the previous one would keep
  // their old pose without this reset. The zero-length update then applies the first frame before
  // anything is drawn.
  if (auto* skeleton = graphic->GetSkeleton()) skeleton->SetToSetupPose();
  graphic->Update(0);
}

// Rig graphics are kept out of hit testing because taps belong to the button that fills the root.
Node RigNode(Node& root, const char* name, Vector2 size, Vector2 at) {
  Node node = root.Child(name);
  node.Box(size, at);
  node.Object().AddComponent<platform::rig::SkeletonGraphic>()->SetRaycastTarget(false);
  return node;
}

}  // namespace

// ---- ComradeEvolutionAnimation ----

float ComradeEvolutionAnimation::EffectScale(ComradeType type) {
  // Multiplies the flash's size to suit the figure; 1.35 makes the 700 unit effect box cover 945
  // units. Types not listed keep the built size.
  switch (type) {
    case ComradeType::Comrade2: return 1.05f;
    case ComradeType::Comrade3: return 0.8f;
    case ComradeType::Comrade5: return 1.2f;
    case ComradeType::Comrade7: return 1.2f;
    case ComradeType::Comrade8: return 1.35f;
    case ComradeType::Comrade9: return 0.95f;
    case ComradeType::Comrade12: return 0.9f;
    default: return 1.0f;
  }
}

ComradeEvolutionAnimation* ComradeEvolutionAnimation::Create(GameObject* parent) {
  Node root = Node::Under(parent, "ComradeEvolutionAnimation");
  root.Fill().AddImage({}, {0, 0, 0, 0.85f}).AddButton();
  auto* d = root.Object().AddComponent<ComradeEvolutionAnimation>();
  d->button_ = root.Object().GetComponent<platform::ui::Button>();
  // Capturing the raw pointer works because the button and this component sit on the same object
  // and end together.
  d->button_.Get()->OnClick().Connect([d] { d->OnTap(); });
  root.AddAnimator(ControllerName);
  d->animator_ = root.Object().GetComponent<platform::ui::Animator>();
  Node sunburst = root.Child("Sunburst");
  sunburst.Box({900, 900}, {0, 60}).AddImage("ui/comrade/sunburst", {1, 0.95f, 0.6f, 0.6f});
  d->sunburst_ = sunburst.Object().GetComponent<platform::ui::Image>();
  d->sunburst_.Get()->SetRaycastTarget(false);
  Node shadow = root.Child("Shadow");
  shadow.Box({260, 60}, {0, -180}).AddImage({}, {0, 0, 0, 0.4f});
  d->shadow_ = shadow.Object().GetComponent<platform::ui::Image>();
  d->shadow_.Get()->SetRaycastTarget(false);
  d->comradeAnimation_ = RigNode(root, "ComradeAnimation", {500, 500}, {0, AnimationDefaultPosition})
                             .Object().GetComponent<platform::rig::SkeletonGraphic>();
  Node effect = RigNode(root, "EffectAnimation", {700, 700}, {0, 0});
  effect.AddRig(EffectRig);
  d->effectAnimation_ = effect.Object().GetComponent<platform::rig::SkeletonGraphic>();
  // The flash stays hidden until SetEvolutionEffect shows it, and Prepare hides it again before
  // each step.
  d->effectAnimation_.Get()->GetGameObject().SetActive(false);
  root.Child("EvolutionText").Box({700, 80}, {0, 420}).With<TextEx>().Into(d->evolutionText_);
  d->evolutionText_.Get()->SetText("EVOLUTION");
  d->evolutionText_.Get()->SetFontSize(56);
  root.Child("EvolutionCountText").Box({200, 80}, {0, 340}).With<TextEx>().Into(d->evolutionCountText_);
  d->evolutionCountText_.Get()->SetFontSize(48);
  // The built position is remembered because the shake is always offset from it; offsetting from
  // the current position would let the text drift.
  if (auto* rect = d->evolutionText_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    d->textRest_ = rect->AnchoredPosition();
  d->loadRig_ = DefaultLoader();
  d->playSe_ = DefaultSe;
  root.Object().SetActive(false);
  return d;
}

void ComradeEvolutionAnimation::Initialize(CostumeStatusController& costumeStatusController, bool isReincarnation) {
  costumeStatusController_ = &costumeStatusController;
  isReincarnation_ = isReincarnation;
}

// Plays one step for each evolution count after lastEvolutionCount up to the comrade's present
// one. With a last count of 2 and a comrade at 4, firstCount_ is 3, the steps are 3 and 4, and the
// next tap starts the ending. The comrade must already hold its new count and must stay alive
// until the sequence closes, because only its address is kept.
void ComradeEvolutionAnimation::StartComradeAnimation(int32_t lastEvolutionCount, ComradeStatusData& comrade,
                                                      std::function<void()> onEnd, std::function<void()> onClose) {
  evolutionComradeData_ = &comrade;
  count_ = lastEvolutionCount;
  firstCount_ = lastEvolutionCount + 1;
  onEnd_ = std::move(onEnd);
  onClose_ = std::move(onClose);
  NextStep();
}

void ComradeEvolutionAnimation::NextStep() {
  // The comrade's count is read again at every step. If nothing is left to show, even on the first
  // call, control falls through to the ending.
  if (evolutionComradeData_ != nullptr && count_ + 1 <= evolutionComradeData_->EvolutionCount()) {
    ++count_;
    Prepare(count_);
    return;
  }
  // onEnd_ runs before the ending animation, while onClose_ waits until that animation is over and
  // the object is hidden.
  if (onEnd_) onEnd_();
  animationType_ = AnimationType::End;
  GetGameObject().SetActive(true);
  stage_ = Stage::Ending;
  if (platform::ui::Animator* a = animator_.Get()) {
    a->Play(AnimationNameEnd, 0, 0);
    // The zero-length update makes the new state current at once. Played treats any other current
    // state as finished, so without it the next Update could take the ending as already over.
    a->Update(0);
  }
}

// Clears what the former step left behind and requests two looks: for count 3 these are evolution
// looks 2 and 3. The Loading stage blocks taps until Ready runs.
void ComradeEvolutionAnimation::Prepare(int32_t count) {
  animationType_ = AnimationType::Start;
  stage_ = Stage::Loading;
  UnbindFlash();
  if (platform::rig::SkeletonGraphic* flash = effectAnimation_.Get()) flash->GetGameObject().SetActive(false);
  StopVibration();
  if (TextEx* text = evolutionCountText_.Get()) text->SetText(std::to_string(count));
  if (platform::rig::SkeletonGraphic* figure = comradeAnimation_.Get())
    if (auto* rect = figure->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, AnimationDefaultPosition});
  const CostumeType type = EnumExtension::GetCostumeType(evolutionComradeData_->Type());
  SingleCostumeStatusData* last =
      costumeStatusController_ != nullptr ? costumeStatusController_->GetEvolutionData(count - 1, type) : nullptr;
  SingleCostumeStatusData* now =
      costumeStatusController_ != nullptr ? costumeStatusController_->GetEvolutionData(count, type) : nullptr;
  // Both looks are awaited; an answer for an earlier step is dropped.
  const uint64_t token = ++loadToken_;
  // The outer optional tells "not answered yet" from "answered without a rig", which is a filled
  // optional holding null. A plain pointer could not tell the two apart, and a missing rig would
  // hold up the step.
  auto results = std::make_shared<std::pair<std::optional<RigPtr>, std::optional<RigPtr>>>();
  // The loader may answer after this component is gone, so the callback goes through a Handle and
  // stops when it yields null.
  const platform::engine::Handle<ComradeEvolutionAnimation> self(this);
  auto arrive = [self, token, results, count](bool isNow, RigPtr rig) {
    ComradeEvolutionAnimation* d = self.Get();
    if (d == nullptr || token != d->loadToken_) return;
    (isNow ? results->second : results->first) = std::move(rig);
    // The answers may come in either order or during the request itself; the one that completes
    // the pair calls Ready.
    if (results->first && results->second) d->Ready(count, *results->first, *results->second);
  };
  // A look that cannot be found counts as an answer with no rig, so the step still goes ahead.
  if (last != nullptr && loadRig_) loadRig_(last->RigFolderName(), last->RigFileName(), [arrive](RigPtr r) { arrive(false, r); });
  else arrive(false, nullptr);
  if (now != nullptr && loadRig_) loadRig_(now->RigFolderName(), now->RigFileName(), [arrive](RigPtr r) { arrive(true, r); });
  else arrive(true, nullptr);
}

void ComradeEvolutionAnimation::Ready(int32_t count, RigPtr lastRig, RigPtr nowRig) {
  // The former new copy becomes the old one; the old one is replaced when it is another rig.
  if (lastRigData_) RigDataAssetInstance::Destroy(lastRigData_);
  // Ownership moves here, which is why nowRigData_ can be overwritten next without being
  // destroyed. After step 3 its new look 3 becomes the old look of step 4.
  lastRigData_ = nowRigData_;
  nowRigData_ = nowRig ? RigDataAssetInstance::Instantiate(nowRig) : nullptr;
  // On the first step there is no earlier copy, so the old look is instantiated from the loaded
  // rig. Later the moved copy is kept if its name matches; if no old rig was loaded, it stays as
  // it is.
  if (lastRig && (!lastRigData_ || lastRigData_->Name() != lastRig->Name())) {
    if (lastRigData_) RigDataAssetInstance::Destroy(lastRigData_);
    lastRigData_ = RigDataAssetInstance::Instantiate(lastRig);
  }
  seTimer_ = SeDelay;
  GetGameObject().SetActive(true);
  // The step opens on the old look; the new one waits in nowRigData_ until the flash's event or a
  // skipping tap brings it in.
  SetComradeRigData(lastRigData_);
  // Only the first step fades in. With a last count of 2, step 3 uses the fade-in and step 4 the
  // white fade.
  opening_ = count == firstCount_ ? AnimationNameFadeIn : AnimationNameWhiteFade;
  stage_ = Stage::Opening;
  if (platform::ui::Animator* a = animator_.Get()) {
    a->Play(opening_, 0, 0);
    a->Update(0);
  }
}

void ComradeEvolutionAnimation::SetComradeRigData(const RigPtr& rig) {
  platform::rig::SkeletonGraphic* figure = comradeAnimation_.Get();
  if (figure == nullptr || !rig) return;
  // The new look can be requested twice, by the event and by a tap. Returning here when this very
  // copy is already shown keeps its Wait animation from starting over.
  if (figure->SkeletonDataAsset() != nullptr && figureRigName_ == rig->Name() && figure->SkeletonDataAsset() == rig) return;
  figureRigName_ = rig->Name();
  figure->SetSkeletonDataAsset(rig);
  // The graphic has to be rebuilt for the new asset before PlayRig, which works on the graphic's
  // animation state and skeleton.
  figure->Initialize(true);
  PlayRig(figure, "Wait", true);
  if (platform::ui::Image* shadow = shadow_.Get()) RigGraphicExtension::SetShadow(*figure, *shadow);
}

// Reports whether a state has run through once, with a normalized time of 1 as its end. A missing
// animator or controller also counts as played, so the sequence moves on instead of waiting
// forever.
bool ComradeEvolutionAnimation::Played(const char* state) const {
  const platform::ui::Animator* a = animator_.Get();
  if (a == nullptr || a->RuntimeAnimatorController() == nullptr) return true;
  const platform::ui::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  return !info.IsName(state) || info.normalizedTime >= 1;
}

std::string ComradeEvolutionAnimation::PlayingState() const {
  switch (stage_) {
    case Stage::Opening: return opening_;
    case Stage::Starting:
    // Staying plays no state of its own; the animator rests at the end of Start, so that name is
    // reported. Idle and Loading give an empty string.
    case Stage::Staying: return AnimationNameStart;
    case Stage::Ending: return AnimationNameEnd;
    default: return {};
  }
}

void ComradeEvolutionAnimation::Update() {
  const float dt = platform::engine::Time::DeltaTime();
  // A negative timer means no sound is pending. With 0.01 left and a frame of 0.016 it drops to
  // -0.006, the sound plays, and this check then keeps it from playing again.
  if (seTimer_ >= 0) {
    seTimer_ -= dt;
    if (seTimer_ < 0) PlaySe(SeDefine::ComradeEvolution);
  }
  // vibration_ counts the seconds since the shake began, and -1 means the text is at rest.
  if (vibration_ >= 0) {
    vibration_ += dt;
    if (auto* rect = evolutionText_.Get() != nullptr ? evolutionText_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>() : nullptr) {
      if (vibration_ >= VibrationTime) {
        rect->SetAnchoredPosition(textRest_);
        vibration_ = -1;
      } else {
        const float angle = static_cast<float>(platform::random::App().Range(0, 360)) * std::numbers::pi_v<float> / 180;
        // The reach shrinks in a straight line: a quarter of the way through VibrationTime the
        // text still jumps by three quarters of VibrationDistance. The direction is drawn anew
        // each frame.
        const float distance = (1 - vibration_ / VibrationTime) * VibrationDistance;
        rect->SetAnchoredPosition({textRest_.x + std::cos(angle) * distance, textRest_.y + std::sin(angle) * distance});
      }
    }
  }
  switch (stage_) {
    case Stage::Opening:
      if (Played(opening_.c_str())) {
        // The sunburst lit by the former step's change stays on through the opening and goes out
        // before Start plays.
        if (platform::ui::Image* sun = sunburst_.Get()) sun->GetGameObject().SetActive(false);
        stage_ = Stage::Starting;
        if (platform::ui::Animator* a = animator_.Get()) {
          a->Play(AnimationNameStart, 0, 0);
          a->Update(0);
        }
      }
      break;
    case Stage::Starting:
      if (Played(AnimationNameStart)) {
        stage_ = Stage::Staying;
        // Reaching Stay is what lets a tap lead to the next step; Update never leaves this stage
        // by itself.
        animationType_ = AnimationType::Stay;
      }
      break;
    case Stage::Ending:
      if (Played(AnimationNameEnd)) {
        stage_ = Stage::Idle;
        animationType_ = AnimationType::None;
        GetGameObject().SetActive(false);
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts a new sequence can store its own onClose_ without it being wiped. Hiding first
        // likewise keeps such a restart from being hidden again.
        std::function<void()> close = std::move(onClose_);
        onClose_ = nullptr;
        if (close) close();
      }
      break;
    default: break;
  }
}

// A tap during a step skips it only for a reincarnation and only once loading is done. In Stay it
// moves on, and during the ending it does nothing.
void ComradeEvolutionAnimation::OnTap() {
  if (animationType_ == AnimationType::Start) {
    if (!isReincarnation_ || stage_ == Stage::Loading) return;
    seTimer_ = -1;
    if (platform::ui::Animator* a = animator_.Get()) {
      // A start time of 1 jumps to the end of the state. What the skipped part would have done is
      // settled by hand below: the shake and flash are stopped and the new look is put in place.
      a->Play(AnimationNameStart, 0, 1);
      a->Update(0);
    }
    stage_ = Stage::Staying;
    animationType_ = AnimationType::Stay;
    StopVibration();
    UnbindFlash();
    if (platform::rig::SkeletonGraphic* flash = effectAnimation_.Get()) flash->GetGameObject().SetActive(false);
    SetComradeRigData(nowRigData_);
    return;
  }
  if (animationType_ == AnimationType::Stay) NextStep();
}

void ComradeEvolutionAnimation::SetEvolutionEffect() {
  platform::rig::SkeletonGraphic* flash = effectAnimation_.Get();
  if (flash == nullptr) return;
  const float scale = evolutionComradeData_ != nullptr ? EffectScale(evolutionComradeData_->Type()) : 1.0f;
  flash->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
  flash->GetGameObject().SetActive(true);
  // Drops the listener of an earlier flash first, so one event cannot change the look through two
  // connections.
  UnbindFlash();
  PlayRig(flash, EffectAnimationName, false);
  const platform::rig::RigData* data = flash->GetRigData();
  const platform::rig::AnimationData* clip = data != nullptr ? data->FindAnimation(EffectAnimationName) : nullptr;
  // The clip's own event list is searched beforehand, because waiting for an event that the clip
  // lacks would leave the old look standing.
  const bool hasEvent = clip != nullptr && std::any_of(clip->events.begin(), clip->events.end(), [](const auto& e) {
    return e.name == EffectEventName;
  });
  platform::rig::AnimationState* state = flash->GetAnimationState();
  if (!hasEvent || state == nullptr) {
    // A flash that cannot call the change: the new look shows at once.
    OnEvolutionEvent();
    return;
  }
  // The generation is stored with the listener id, so UnbindFlash can tell whether the graphic
  // still has the state that the id came from.
  flashGeneration_ = flash->Generation();
  flashListener_ = state->Event().Connect([this](platform::rig::TrackEntry&, const platform::rig::EventData& e) {
    if (e.name == EffectEventName) OnEvolutionEvent();
  });
}

void ComradeEvolutionAnimation::OnEvolutionEvent() {
  SetComradeRigData(nowRigData_);
  if (platform::ui::Image* sun = sunburst_.Get()) sun->GetGameObject().SetActive(true);
}

// Can be called at any time, since a listener id of 0 means nothing is connected. If the graphic's
// generation has changed, the id belongs to an earlier state and is only forgotten, not
// disconnected from the present one.
void ComradeEvolutionAnimation::UnbindFlash() {
  platform::rig::SkeletonGraphic* flash = effectAnimation_.Get();
  platform::rig::AnimationState* state = flash != nullptr ? flash->GetAnimationState() : nullptr;
  if (state != nullptr && flashListener_ != 0 && flash->Generation() == flashGeneration_) state->Event().Disconnect(flashListener_);
  flashListener_ = 0;
}

// Only starts the clock; Update does the moving, and a second call during a shake begins it again
// at full reach.
void ComradeEvolutionAnimation::EvolutionTextVibration() { vibration_ = 0; }

void ComradeEvolutionAnimation::StopVibration() {
  vibration_ = -1;
  if (TextEx* text = evolutionText_.Get())
    if (auto* rect = text->GetGameObject().GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition(textRest_);
}

// The names are matched as text against the events in the animation clips, so both sides must
// change together. False tells the caller that the event was not handled here.
bool ComradeEvolutionAnimation::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName == "SetEvolutionEffect") SetEvolutionEffect();
  else if (functionName == "EvolutionTextVibration") EvolutionTextVibration();
  else return false;
  return true;
}

void ComradeEvolutionAnimation::PlaySe(SeDefine se) {
  if (playSe_) playSe_(se);
}

void ComradeEvolutionAnimation::OnDisable() {
  UnbindFlash();
  // The copies are the component's own; a hidden direction keeps none.
  if (platform::rig::SkeletonGraphic* figure = comradeAnimation_.Get()) figure->SetSkeletonDataAsset(nullptr);
  figureRigName_.clear();
  if (lastRigData_) RigDataAssetInstance::Destroy(lastRigData_);
  if (nowRigData_) RigDataAssetInstance::Destroy(nowRigData_);
  lastRigData_.reset();
  nowRigData_.reset();
}

// ---- GetComradeAnimation ----

GetComradeAnimation* GetComradeAnimation::Create(GameObject* parent) {
  Node root = Node::Under(parent, "GetComradeAnimation");
  root.Fill().AddImage({}, {0, 0, 0, 0.85f}).AddButton();
  auto* d = root.Object().AddComponent<GetComradeAnimation>();
  d->button_ = root.Object().GetComponent<platform::ui::Button>();
  d->button_.Get()->OnClick().Connect([d] { d->OnTap(); });
  root.AddAnimator(ControllerName);
  d->animator_ = root.Object().GetComponent<platform::ui::Animator>();
  d->lightAnimation_ = RigNode(root, "LightAnimation", {800, 800}, {0, 40}).Object().GetComponent<platform::rig::SkeletonGraphic>();
  Node shadow = root.Child("Shadow");
  shadow.Box({240, 56}, {0, -120}).AddImage({}, {0, 0, 0, 0.4f});
  d->shadowImage_ = shadow.Object().GetComponent<platform::ui::Image>();
  d->shadowImage_.Get()->SetRaycastTarget(false);
  d->comradeAnimation_ = RigNode(root, "ComradeAnimation", {500, 500}, {0, AnimationDefaultPosition})
                             .Object().GetComponent<platform::rig::SkeletonGraphic>();
  Node brilliant = root.Child("Brilliant");
  brilliant.Box({80, 80}, {0, 0}).AddImage("ui/comrade/sparkle", {1, 1, 0.7f, 1}).AddAnimator(BrilliantControllerName);
  brilliant.Child("Star").Box({60, 60}).AddImage("ui/comrade/sparkle_star");
  d->brilliantAnimation_ = brilliant.Object().GetComponent<platform::ui::Animator>();
  root.Child("ComradeNameText").Box({800, 80}, {0, 420}).With<TextEx>().Into(d->comradeNameText_);
  d->comradeNameText_.Get()->SetFontSize(52);
  root.Child("JoinedTheGroupText").Box({800, 60}, {0, 350}).With<TextEx>().Into(d->joinedTheGroupText_);
  d->loadRig_ = DefaultLoader();
  d->playSe_ = DefaultSe;
  // Stays hidden until the loader's answer arrives, so no empty frame shows while the rig loads.
  root.Object().SetActive(false);
  return d;
}

void GetComradeAnimation::Initialize(CostumeStatusController& costumeStatusController, bool isReincarnation) {
  costumeStatusController_ = &costumeStatusController;
  isReincarnation_ = isReincarnation;
  // The template comes from localization at run time, so it needs fmt::runtime to get past the
  // compile-time format check. Its argument is empty because the name has a text of its own.
  if (TextEx* text = joinedTheGroupText_.Get())
    text->SetText(fmt::format(fmt::runtime(ScriptLocalization::Common::JoinedTheGroup()), ""));
}

void GetComradeAnimation::StartComradeAnimationAsync(ComradeStatusData& comrade, std::function<void()> onCloseCallback) {
  onCloseCallback_ = std::move(onCloseCallback);
  SingleCostumeStatusData* look =
      costumeStatusController_ != nullptr
          ? costumeStatusController_->GetEvolutionData(comrade.EvolutionCount(), EnumExtension::GetCostumeType(comrade.Type()))
          : nullptr;
  // A newer start raises the token, so a late answer for an earlier comrade is ignored and cannot
  // replace the current one.
  const uint64_t token = ++loadToken_;
  const platform::engine::Handle<GetComradeAnimation> self(this);
  // The id is copied for the callback, so the comrade itself is not needed once loading has begun.
  const int32_t id = static_cast<int32_t>(comrade.Type());
  auto begin = [self, token, id](RigPtr rig) {
    GetComradeAnimation* d = self.Get();
    if (d == nullptr || token != d->loadToken_) return;
    if (d->rigCopy_) RigDataAssetInstance::Destroy(d->rigCopy_);
    d->rigCopy_ = rig ? RigDataAssetInstance::Instantiate(rig) : nullptr;
    // Without a rig only the figure is left out; the name, the animator and the sound still run,
    // so the sequence can be closed as usual.
    if (platform::rig::SkeletonGraphic* figure = d->comradeAnimation_.Get(); figure != nullptr && d->rigCopy_) {
      figure->SetSkeletonDataAsset(d->rigCopy_);
      figure->Initialize(true);
      PlayRig(figure, "Wait", true);
      if (platform::ui::Image* shadow = d->shadowImage_.Get()) RigGraphicExtension::SetShadow(*figure, *shadow);
      if (auto* rect = figure->GetGameObject().GetComponent<platform::ui::RectTransform>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, AnimationDefaultPosition});
    }
    d->GetGameObject().SetActive(true);
    d->animationType_ = AnimationType::Start;
    d->isEnding_ = false;
    if (platform::rig::SkeletonGraphic* light = d->lightAnimation_.Get()) light->GetGameObject().SetActive(false);
    // The sparkle is hidden and its flag cleared together, because StartBrilliant does nothing
    // while the flag is set.
    if (platform::ui::Animator* b = d->brilliantAnimation_.Get()) b->GetGameObject().SetActive(false);
    d->isBrilliant_ = false;
    if (TextEx* name = d->comradeNameText_.Get()) name->SetText(Localization::GetText(LocalizeSheet::Comrade, "Comrade", id));
    if (platform::ui::Animator* a = d->animator_.Get()) {
      a->Play(AnimationNameStart, 0, 0);
      a->Update(0);
    }
    if (d->playSe_) d->playSe_(SeDefine::GetComrade);
  };
  // When no look is found, begin runs straight away within this call instead of after a load.
  if (look != nullptr && loadRig_) loadRig_(look->RigFolderName(), look->RigFileName(), begin);
  else begin(nullptr);
}

// Follows the same rule as in the evolution sequence: no animator, no controller or another
// current state all count as finished.
bool GetComradeAnimation::Played(const char* state) const {
  const platform::ui::Animator* a = animator_.Get();
  if (a == nullptr || a->RuntimeAnimatorController() == nullptr) return true;
  const platform::ui::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  return !info.IsName(state) || info.normalizedTime >= 1;
}

void GetComradeAnimation::Update() {
  // Start turns into Stay by itself when its state has played; leaving Stay takes a tap.
  if (animationType_ == AnimationType::Start && Played(AnimationNameStart)) animationType_ = AnimationType::Stay;
  if (animationType_ == AnimationType::End && Played(AnimationNameEnd)) {
    animationType_ = AnimationType::None;
    GetGameObject().SetActive(false);
    // Taken out and cleared before the call so that the callback may start another comrade. The
    // return after it keeps the rest of this frame's work from touching that new run.
    std::function<void()> close = std::move(onCloseCallback_);
    onCloseCallback_ = nullptr;
    if (close) close();
    return;
  }
  if (isBrilliant_ && (animationType_ == AnimationType::Start || animationType_ == AnimationType::Stay))
    if (platform::ui::Animator* b = brilliantAnimation_.Get()) {
      const platform::ui::AnimatorStateInfo info = b->GetCurrentAnimatorStateInfo(0);
      // Each finished pass of the sparkle is replayed at a new random spot, which gives a loop
      // that wanders around the centre. It is no longer renewed once the ending begins.
      if (!info.IsName(BrilliantState) || info.normalizedTime >= 1) {
        b->Play(BrilliantState, 0, 0);
        b->Update(0);
        PlaceBrilliant();
        GameObject& sparkle = b->GetGameObject();
        if (sparkle.ChildCount() > 0)
          if (GameObject* child = sparkle.GetChild(0); child != nullptr && child->ChildCount() > 0)
            child->GetChild(0)->GetTransform().SetLocalEulerAngles(
                {0, 0, static_cast<float>(platform::random::App().Range(0, 360))});
      }
    }
}

void GetComradeAnimation::PlaceBrilliant() {
  platform::ui::Animator* b = brilliantAnimation_.Get();
  if (b == nullptr) return;
  auto& random = platform::random::App();
  // Picks a direction in whole degrees and a distance from 75 up to about 150, so the sparkle
  // lands in a ring and leaves the middle free. An angle of 90 with a distance of 100 gives
  // roughly (0, 100).
  const float angle = static_cast<float>(random.Range(0, 360)) * std::numbers::pi_v<float> / 180;
  const float distance = static_cast<float>(random.Range(75, 150));
  if (auto* rect = b->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({std::cos(angle) * distance, std::sin(angle) * distance});
}

void GetComradeAnimation::StartBrilliant() {
  platform::ui::Animator* b = brilliantAnimation_.Get();
  // Both the attack event and a skipping tap call this, so the flag keeps the second call from
  // restarting a sparkle already under way.
  if (b == nullptr || isBrilliant_) return;
  isBrilliant_ = true;
  b->GetGameObject().SetActive(true);
  b->Play(BrilliantState, 0, 0);
  PlaceBrilliant();
}

void GetComradeAnimation::LightUp() {
  platform::rig::SkeletonGraphic* light = lightAnimation_.Get();
  if (light == nullptr) return;
  light->GetGameObject().SetActive(true);
  PlayRig(light, LightAnimationNameStart, false);
}

// Loops until ComradeAttack or a skipping tap puts another animation on the figure.
void GetComradeAnimation::ComradeRun() { PlayRig(comradeAnimation_.Get(), "Run", true); }

void GetComradeAnimation::ComradeAttack() {
  StartBrilliant();
  platform::rig::SkeletonGraphic* figure = comradeAnimation_.Get();
  if (figure == nullptr || figure->SkeletonDataAsset() == nullptr) return;
  PlayRig(figure, "Attack", false);
  // Wait is queued behind the single Attack, so the figure returns to idling. It must come after
  // PlayRig, whose track clearing would otherwise remove it.
  if (auto* state = figure->GetAnimationState()) state->AddAnimation(0, "Wait", true, 0);
}

void GetComradeAnimation::OnTap() {
  if (animationType_ == AnimationType::Start) {
    // Only a reincarnation may cut the entrance short; otherwise the tap is ignored until Stay.
    if (!isReincarnation_) return;
    if (platform::ui::Animator* a = animator_.Get()) {
      a->Play(AnimationNameStart, 0, 1);
      a->Update(0);
    }
    animationType_ = AnimationType::Stay;
    LightUp();
    // The jump can leave the figure in the middle of Run or Attack, or before either, so it is set
    // to its idle loop directly.
    PlayRig(comradeAnimation_.Get(), "Wait", true);
    StartBrilliant();
    return;
  }
  if (animationType_ == AnimationType::Stay) EndAnimation();
}

// Reached only by a tap in Stay, so the ending starts once; Update then waits for the end state
// before it hides the object.
void GetComradeAnimation::EndAnimation() {
  animationType_ = AnimationType::End;
  PlayRig(lightAnimation_.Get(), LightAnimationNameEnd, false);
  if (platform::ui::Animator* a = animator_.Get()) {
    a->Play(AnimationNameEnd, 0, 0);
    a->Update(0);
  }
}

bool GetComradeAnimation::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName == "LightUp") LightUp();
  else if (functionName == "ComradeRun") ComradeRun();
  else if (functionName == "ComradeAttack") ComradeAttack();
  else return false;
  return true;
}

void GetComradeAnimation::OnDisable() {
  // Taken off the figure before the copy is destroyed, for the figure must not keep an asset that
  // is gone.
  if (platform::rig::SkeletonGraphic* figure = comradeAnimation_.Get()) figure->SetSkeletonDataAsset(nullptr);
  if (rigCopy_) RigDataAssetInstance::Destroy(rigCopy_);
  rigCopy_.reset();
  // Lets the next showing start its sparkle again.
  isBrilliant_ = false;
}

}  // namespace Orvane::MainGame::UIComradeStatus
