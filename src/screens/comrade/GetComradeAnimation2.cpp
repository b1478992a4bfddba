/*
 * Builds the reveal's UI tree once, hidden, then drives it with coroutines over one small state:
 * None while idle or closing, Start while the reveal plays, Wait once it can be closed.
 * StartComradeAnimation sets everything up and polls the rigs frame by frame; it and Skip both
 * finish through EndReveal, and a later tap runs StartEndAnimation, which hides the tree again. A
 * generation counter tells a waiting reveal that it has been skipped or replaced. Initialize has
 * to come before a reveal, or the figure gets no rig.
 */
#include "screens/comrade/GetComradeAnimation2.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "core/Localization.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"

namespace Orvane {

using platform::engine::GameObject;

// Children are drawn in the order they are made, so the tap area lies at the back and the fade
// image, made last, can cover everything. Decorations have their raycasts switched off so that
// taps reach the full-size button behind them.
GetComradeAnimation2* GetComradeAnimation2::Create(GameObject* parent) {
  platform::ui::Node root = platform::ui::Node::Under(parent, "GetComradeAnimation");
  root.Fill();
  auto* direction = root.Object().AddComponent<GetComradeAnimation2>();
  platform::ui::Node tap = root.Child("Button").Fill().AddImage({}, {0.05f, 0.03f, 0.08f, 0.92f});
  tap.AddButton([direction] { direction->OnTap(); });
  direction->button_ = tap.Object().GetComponent<platform::ui::Button>();
  platform::ui::Node visuals = root.Child("AnimationParent").Fill();
  direction->animationParent_ = &visuals.Object();
  platform::ui::Node figure = visuals.Child("ComradeAnimation").Box({600, 700}, {0, 150});
  figure.Object().AddComponent<platform::rig::SkeletonGraphic>()->SetRaycastTarget(false);
  direction->comradeAnimation_ = figure.Object().GetComponent<platform::rig::SkeletonGraphic>();
  platform::ui::Node frame = visuals.Child("NameFrame").Box({800, 200}, {0, -380}).AddRig(NameFrameRig);
  direction->nameFrameAnimation_ = frame.Object().GetComponent<platform::rig::SkeletonGraphic>();
  const auto label = [](GameObject& parent, const char* name, platform::engine::Vector2 at, float size) {
    auto* text = GameObject::Create(name, &parent)->AddComponent<TextEx>();
    text->LabelRect().SetSizeDelta({900, 90});
    text->LabelRect().SetAnchoredPosition(at);
    text->GetTextLabelEx().SetRaycastTarget(false);
    text->SetFontSize(size);
    return text;
  };
  direction->lineText_ = label(visuals.Object(), "LineText", {0, -260}, 36);
  direction->nameText_ = label(visuals.Object(), "NameText", {0, -380}, 52);
  platform::ui::Node outer = root.Child("OuterFrame").Box({1000, 1500}).AddImage({}, {1, 1, 1, 0.08f});
  outer.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  direction->outerFrameImage_ = &outer.Object();
  platform::ui::Node skip = root.Child("SkipGroup").Box({220, 90}, {-130, -80}, {1, 1}).AddCanvasGroup(0);
  direction->skipGroup_ = skip.Object().GetComponent<platform::ui::CanvasGroup>();
  CommonButton* skipButton = CommonButton::Create("SkipButton", &skip.Object());
  if (platform::ui::Image* back = skipButton->ButtonBackImage()) back->GetRectTransform().SetSizeDelta({200, 80});
  skipButton->SetText("Skip");
  skipButton->SetClick([direction] { direction->Skip(); });
  direction->skipButton_ = skipButton;
  platform::ui::Node fade = root.Child("FadeImage").Fill().AddImage({}, {0, 0, 0, 0});
  direction->fadeImage_ = fade.Object().GetComponent<platform::ui::Image>();
  direction->fadeImage_->SetRaycastTarget(false);
  root.Active(false);
  return direction;
}

void GetComradeAnimation2::Initialize(CostumeStatusController& costumeStatusController, bool) {
  costumeStatusController_ = &costumeStatusController;
  if (platform::ui::CanvasGroup* group = skipGroup_.Get()) group->SetAlpha(0);
  if (CommonButton* skip = skipButton_.Get()) skip->SetIsEnable(false);
}

std::pair<std::string, std::string> GetComradeAnimation2::FrameAnimations(AnimationType type, int32_t evolutionCount) {
  // A count below 1 plays the acquisition pair, one above 4 the fourth evolution's.
  if (type == AnimationType::GetComrade || evolutionCount < 1) return {"Animation", "Wait"};
  // Evolution 1 gives "Animation2" and "Wait2", since the unnumbered pair belongs to the
  // acquisition; evolutions 4 and 9 both give "Animation5" and "Wait5".
  const int32_t n = std::min(evolutionCount, 4) + 1;
  return {"Animation" + std::to_string(n), "Wait" + std::to_string(n)};
}

void GetComradeAnimation2::Play(platform::rig::SkeletonGraphic* graphic, const std::string& animation, bool loop) {
  if (graphic == nullptr) return;
  // A graphic built while hidden makes its skeleton on first use.
  if (!graphic->Valid()) graphic->Initialize(false);
  platform::rig::AnimationState* state = graphic->GetAnimationState();
  if (state == nullptr) return;
  // The setup pose clears the tracks here, so it comes first.
  graphic->SetToSetupPose();
  state->SetAnimation(0, animation, loop);
  // Applying the track now poses the skeleton on the animation's first frame, so the bare setup
  // pose isn't left showing until the next update.
  if (platform::rig::Skeleton* skeleton = graphic->GetSkeleton()) state->Apply(*skeleton);
}

// A missing graphic, state or track counts as done, so a figure without a rig can't hold up the
// reveal's wait loops.
bool GetComradeAnimation2::TrackDone(platform::rig::SkeletonGraphic* graphic) {
  platform::rig::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
  platform::rig::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
  return entry == nullptr || entry->TrackTime() >= entry->AnimationEnd();
}

// The sound is remembered before it plays because Skip has to stop whichever one started last.
void GetComradeAnimation2::PlaySe(SeDefine se) {
  soundData_ = se;
  if (playSe_) playSe_(se);
  else PlayUISound(se);
}

void GetComradeAnimation2::FadeBgm(float volume, float time) {
  if (fadeBgm_) fadeBgm_(volume, time);
  else if (SoundManager* sound = AppRootSound()) sound->FadeVolumeBgm(volume, time);
}

// The comrade is read only before the first co_await, so the reference isn't used once the frame
// waits begin. Both callbacks are stored in members, since EndReveal and StartEndAnimation run
// them later, outside this coroutine.
platform::async::Sequence GetComradeAnimation2::StartComradeAnimation(ComradeStatusData& comrade, AnimationType type,
                                                                      std::function<void()> onEndCallback,
                                                                      std::function<void()> onCloseCallback) {
  // Taking a new number also retires an earlier reveal that is still waiting: on its next frame it
  // finds a different generation and returns without touching the new one's state.
  const uint64_t generation = ++revealGeneration_;
  FadeBgm(BgmFadeRate, BgmFadeOutTime);
  currentAnimType_ = type;
  onEndCallback_ = std::move(onEndCallback);
  onCloseCallback_ = std::move(onCloseCallback);
  currentAnimState_ = AnimationState::Start;
  GetGameObject().SetActive(true);
  GetGameObject().SetAsLastSibling();
  // The previous closing fade switched these two objects off, so each reveal switches them on
  // again.
  if (GameObject* parent = animationParent_.Get()) parent->SetActive(true);
  if (GameObject* outer = outerFrameImage_.Get()) outer->SetActive(true);
  PlaySe(SeDefine::GetComradeV2);
  platform::rig::SkeletonGraphic* figure = comradeAnimation_.Get();
  if (figure != nullptr && costumeStatusController_ != nullptr) {
    // Without its rig (not loaded yet) the figure stays empty and the frame paces the reveal.
    figure->SetSkeletonDataAsset(costumeStatusController_->GetDirectionRigData(EnumExtension::GetCostumeType(comrade.Type())));
    // Play initializes only a graphic that isn't valid yet, so a figure still holding the last
    // comrade's skeleton needs this forced rebuild to take the new rig.
    figure->Initialize(true);
    Play(figure, ComradeAnimStart, false);
  }
  if (platform::ui::Image* fade = fadeImage_.Get()) {
    fade->SetColor({0, 0, 0, 0});
    fade->SetRaycastTarget(false);
  }
  const int32_t id = static_cast<int32_t>(comrade.Type());
  if (TextEx* line = lineText_.Get()) {
    // An evolution has its own line for each count: at count 3 the key is "ComradeLine_RankUp_3".
    // The comrade's id goes along with the key to the lookup.
    const std::string key = type == AnimationType::Evolution
                                ? "ComradeLine_RankUp_" + std::to_string(comrade.EvolutionCount())
                                : std::string("ComradeLine");
    line->SetText(Localization::GetText(LocalizeSheet::Comrade, key, id));
    // Skip hides the line object, so it is activated again here.
    line->GetGameObject().SetActive(true);
  }
  if (TextEx* name = nameText_.Get()) {
    const bool shown = type == AnimationType::GetComrade;
    name->GetGameObject().SetActive(shown);
    if (shown) {
      name->SetText(Localization::GetText(LocalizeSheet::Comrade, "Comrade", id));
      name->SetAlpha(1);
    }
  }
  auto [frameStart, frameWait] = FrameAnimations(type, comrade.EvolutionCount());
  // Kept in a member because EndReveal needs it even when Skip calls it and this coroutine's
  // locals are out of reach.
  currentFrameAnimWait_ = frameWait;
  Play(nameFrameAnimation_.Get(), frameStart, false);
  // Runs beside the waits below; the handle lets Skip cancel a frame sound that hasn't started
  // yet.
  frameSeSequence_ = platform::async::StartCoroutine(*this, PlayNameFrameSE());

  // Both rigs started together, so waiting for one and then the other lasts as long as the longer:
  // a 2 s figure with a 3 s frame ends at 3 s. The generation is checked after each resume, before
  // anything else is touched.
  while (!TrackDone(comradeAnimation_.Get())) {
    co_await platform::async::NextFrame();
    if (generation != revealGeneration_) co_return;
  }
  while (!TrackDone(nameFrameAnimation_.Get())) {
    co_await platform::async::NextFrame();
    if (generation != revealGeneration_) co_return;
  }
  if (generation != revealGeneration_ || currentAnimState_ != AnimationState::Start) co_return;
  // If the skip button is still up at the natural end it fades away, because from here on a tap
  // means close.
  if (currentSkipAnimState_ == SkipAnimationState::FadeOut) StartSkipFade(false);
  EndReveal();
}

// The state becomes Wait before the callback runs, so the callback already sees a finished reveal.
void GetComradeAnimation2::EndReveal() {
  currentAnimState_ = AnimationState::Wait;
  Play(comradeAnimation_.Get(), ComradeAnimWait, true);
  Play(nameFrameAnimation_.Get(), currentFrameAnimWait_, true);
  FadeBgm(1.0f, BgmFadeInTime);
  if (onEndCallback_) {
    // The call goes through a copy because the callback may start another reveal, which would
    // overwrite the member while it is running.
    auto end = onEndCallback_;
    end();
  }
}

platform::async::Sequence GetComradeAnimation2::PlayNameFrameSE() {
  co_await platform::async::WaitForSeconds(NameFrameSeDelay);
  // A reveal that ends within the 0.5 s delay drops the frame sound.
  if (currentAnimState_ == AnimationState::Start) PlaySe(SeDefine::GetComradeV2_Frame);
}

void GetComradeAnimation2::OnTap() {
  switch (currentAnimState_) {
    case AnimationState::Start:
      // Only FadeOut means the button is shown or on its way in; None and FadeIn both lead to
      // showing it.
      StartSkipFade(currentSkipAnimState_ != SkipAnimationState::FadeOut);
      break;
    case AnimationState::Wait:
      platform::async::StartCoroutine(*this, StartEndAnimation());
      break;
    case AnimationState::None:
      break;
  }
}

void GetComradeAnimation2::StopSkipFade() { platform::async::StopCoroutine(skipUISequence_); }

// The running fade is stopped first, or two coroutines would pull the alpha in opposite
// directions. Each fade continues from the current alpha, so tapping halfway reverses it without a
// jump.
void GetComradeAnimation2::StartSkipFade(bool show) {
  StopSkipFade();
  skipUISequence_ = platform::async::StartCoroutine(*this, show ? FadeOutSkip() : FadeInSkip());
}

// FadeOut here raises the alpha and brings the button in; FadeInSkip takes it away. The button can
// be clicked from the first step, before it is fully opaque.
platform::async::Sequence GetComradeAnimation2::FadeOutSkip() {
  currentSkipAnimState_ = SkipAnimationState::FadeOut;
  if (CommonButton* skip = skipButton_.Get()) skip->SetIsEnable(true);
  while (platform::ui::CanvasGroup* group = skipGroup_.Get()) {
    // With a 0.2 s fade, a frame of 0.05 s adds 0.25, so an invisible button is opaque after four
    // steps.
    const float alpha = std::min(1.0f, group->Alpha() + platform::engine::Time::DeltaTime() / SkipButtonFadeTime);
    group->SetAlpha(alpha);
    if (alpha >= 1) break;
    co_await platform::async::NextFrame();
  }
}

platform::async::Sequence GetComradeAnimation2::FadeInSkip() {
  currentSkipAnimState_ = SkipAnimationState::FadeIn;
  // Disabled before the fade begins, so a button that is disappearing can't be clicked.
  if (CommonButton* skip = skipButton_.Get()) skip->SetIsEnable(false);
  while (platform::ui::CanvasGroup* group = skipGroup_.Get()) {
    const float alpha = std::max(0.0f, group->Alpha() - platform::engine::Time::DeltaTime() / SkipButtonFadeTime);
    group->SetAlpha(alpha);
    if (alpha <= 0) break;
    co_await platform::async::NextFrame();
  }
}

// Does at once what the reveal coroutine would do at its end. Raising the generation makes that
// coroutine return on its next frame, so EndReveal and its callback don't run twice.
void GetComradeAnimation2::Skip() {
  if (currentAnimState_ != AnimationState::Start) return;
  ++revealGeneration_;
  platform::async::StopCoroutine(frameSeSequence_);
  if (TextEx* line = lineText_.Get()) line->GetGameObject().SetActive(false);
  if (currentAnimType_ == AnimationType::GetComrade)
    if (TextEx* name = nameText_.Get()) name->SetAlpha(1);
  // The frame sound once it has started, else the opening one.
  if (stopSe_) stopSe_(soundData_);
  else if (SoundManager* sound = AppRootSound()) sound->StopUISe(soundData_);
  // A fade left running would go on writing the alpha after it is set to 0 here.
  StopSkipFade();
  if (platform::ui::CanvasGroup* group = skipGroup_.Get()) group->SetAlpha(0);
  if (CommonButton* skip = skipButton_.Get()) skip->SetIsEnable(false);
  // StartComradeAnimation doesn't reset this state; leaving FadeOut here would make the next
  // reveal's first tap hide the button instead of showing it.
  currentSkipAnimState_ = SkipAnimationState::FadeIn;
  EndReveal();
}

platform::async::Sequence GetComradeAnimation2::StartEndAnimation() {
  if (onCloseCallback_) {
    auto close = onCloseCallback_;
    close();
  }
  // With the state at None, OnTap and Skip do nothing for the rest of the closing.
  currentAnimState_ = AnimationState::None;
  platform::ui::Image* fade = fadeImage_.Get();
  // The fade image takes the raycasts while it covers the screen, so taps don't reach the objects
  // beneath it.
  if (fade != nullptr) fade->SetRaycastTarget(true);
  float t = 0;
  while (t < 1) {
    t = std::min(1.0f, t + platform::engine::Time::DeltaTime() / ImageFadeOutTime);
    if (platform::ui::Image* f = fadeImage_.Get()) f->SetColor({0, 0, 0, t});
    if (t >= 1) break;
    co_await platform::async::NextFrame();
  }
  // The visuals are switched off only once the cover is fully black, so their disappearance isn't
  // seen.
  if (GameObject* parent = animationParent_.Get()) parent->SetActive(false);
  if (GameObject* outer = outerFrameImage_.Get()) outer->SetActive(false);
  co_await platform::async::WaitForSeconds(ImageFadeWaitTime);
  t = 1;
  while (t > 0) {
    t = std::max(0.0f, t - platform::engine::Time::DeltaTime() / ImageFadeInTime);
    if (platform::ui::Image* f = fadeImage_.Get()) f->SetColor({0, 0, 0, t});
    if (t <= 0) break;
    co_await platform::async::NextFrame();
  }
  if (platform::ui::Image* f = fadeImage_.Get()) f->SetRaycastTarget(false);
  // Comes last: IsShown reports true until the whole fade has finished.
  GetGameObject().SetActive(false);
}

}  // namespace Orvane
