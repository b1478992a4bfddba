/*
 * Turns pointer events into clicks, long presses and rapid repeats, and moves an on/off switch
 * between its ends. Pressing a button raises isDown_, which the press sequence checks frame by
 * frame; the release goes through OnClick, and the click sequence then follows the animator's
 * states until the callback may run. The input cover and the back key belong to shared managers,
 * so flags record what an object has taken and guard the release. The scroll variant shares the
 * same press state and drops the press once a drag passes its threshold.
 */
#include "shell/CommonButton.h"

#include <algorithm>
#include <cmath>

#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/OverlayManager.h"

namespace Orvane {

using platform::async::Sequence;
using platform::engine::GameObject;
using platform::engine::Time;

namespace {

// Kept between calls so the buttons share one controller. The reset hook below drops this
// reference, and the next ButtonController call reads the file again.
std::shared_ptr<const platform::ui::AnimatorController> buttonController;
const bool kResetRegistered =
    platform::engine::ProcessState::Register("shell.button_controller", [] { buttonController.reset(); });

}  // namespace

// ---- CommonButton ----

std::shared_ptr<const platform::ui::AnimatorController> CommonButton::ButtonController() {
  (void)kResetRegistered;
  // A failed load leaves the pointer null, so the next call tries the file again and logs again on
  // failure. Callers must expect a null result.
  if (!buttonController) {
    std::string error;
    const auto file = platform::config::PackagedDataDir() / "ui" / "animators" / "CommonButton.json";
    buttonController = platform::ui::AnimatorController::LoadFile(file, &error);
    if (!buttonController) platform::engine::Log::Error("the button animator does not load: " + error);
  }
  return buttonController;
}

GameObject* CommonButton::BuildTemplate(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* image = go->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta({300, 100});
  auto* animator = go->AddComponent<platform::ui::Animator>();
  // The click plays out in real time, so a paused game never keeps the screen covered.
  animator->SetUpdateMode(platform::ui::Animator::UpdateMode::UnscaledTime);
  animator->SetController(ButtonController());
  GameObject* label = GameObject::Create("Text", go);
  auto* text = label->AddComponent<TextEx>();
  // The label lies over the image; without this it could catch the touch meant for the image on
  // the button's own object.
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  text->SetColor({0.15f, 0.12f, 0.1f, 1});
  text->SetAutoSizeType(AutoSizeType::WidthHeight);
  text->SetMaxSize(44);
  auto& rect = text->LabelRect();
  // Anchors at opposite corners with a zero size delta stretch the label over its parent, 300 by
  // 100 here, and it follows later size changes.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  return go;
}

void CommonButton::Wire() {
  GameObject& go = GetGameObject();
  buttonAnimator_ = go.GetComponent<platform::ui::Animator>();
  buttonBackImage_ = go.GetComponent<platform::ui::Image>();
  // The first direct child with a TextEx becomes the label; deeper objects are not searched.
  for (size_t i = 0; i < go.ChildCount(); ++i)
    if (auto* t = go.GetChild(i)->GetComponent<TextEx>()) {
      buttonText_ = t;
      break;
    }
}

// A pressTime of zero or less turns the long press off, because OnPointerDown then starts no press
// sequence.
void CommonButton::SetPress(float pressTime, Action pressCallback, bool isRapidEnabled, Action rapidEndCallback) {
  pressTime_ = pressTime;
  pressCallback_ = std::move(pressCallback);
  isRapidEnabled_ = isRapidEnabled;
  rapidEndCallback_ = std::move(rapidEndCallback);
}

void CommonButton::SetText(const std::string& text) {
  if (TextEx* t = buttonText_.Get()) t->SetText(text);
}
void CommonButton::SetRichText(const std::string& text) {
  if (TextEx* t = buttonText_.Get()) t->SetRichText(text);
}
void CommonButton::SetTextColor(platform::engine::Color color) {
  if (TextEx* t = buttonText_.Get()) t->SetColor(color);
}
void CommonButton::SetMaterial(const std::string& material) {
  if (platform::ui::Image* i = buttonBackImage_.Get()) i->SetMaterial(material);
}
void CommonButton::SetColor(platform::engine::Color color) {
  if (platform::ui::Image* i = buttonBackImage_.Get()) i->SetColor(color);
}
void CommonButton::SetSprite(const std::string& sprite) {
  if (platform::ui::Image* i = buttonBackImage_.Get()) i->SetSprite(sprite);
}

void CommonButton::SetAnimatorBool(const char* name, bool value) {
  if (platform::ui::Animator* a = buttonAnimator_.Get()) a->SetBool(name, value);
}

// A missing animator gives false for any state, so a wait on this must test for the missing
// animator itself or it would not end.
bool CommonButton::AnimatorIn(const char* state) const {
  const platform::ui::Animator* a = buttonAnimator_.Get();
  return a != nullptr && a->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Each flag is cleared even when its manager is gone, so a second call does nothing.
void CommonButton::ReleaseHolds() {
  if (holdsBackKey_) {
    if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->ResetDisabled(this);
    holdsBackKey_ = false;
  }
  if (holdsCover_) {
    if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
    holdsCover_ = false;
  }
}

void CommonButton::HoldBackKey() {
  if (!isAnimationBackKeyActive_ || holdsBackKey_) return;
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDisabled(this);
  holdsBackKey_ = true;
}

void CommonButton::HoldCover() {
  if (!isCover_ || holdsCover_) return;
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCover(this);
  holdsCover_ = true;
}

void CommonButton::OnPointerDown(platform::ui::PointerEventData&) {
  // A refused press leaves isDown_ false, which sends the matching release to the beep in
  // OnPointerUp.
  if (!IsEnable()) return;
  isDown_ = true;
  SetAnimatorBool(IsDownAnimationName, true);
  SetAnimatorBool(IsRapidAnimationName, false);
  if (isAnimationBackKeyActive_) {
    if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDisabled(this);
    holdsBackKey_ = true;
  }
  // isRapid_ outlives the repeat so that the release can still see it; it has to be cleared here
  // or the next tap would be taken for the end of a repeat.
  isRapid_ = false;
  if (pressTime_ > 0 && isPressEnabled_ && IsActiveAndEnabled())
    pressSequence_ = platform::async::StartCoroutine(*this, OnPressSequence());
}

// A normal release runs the up callback at once, while the click callback waits for the animation.
// The back key stays held for that animation; after a rapid repeat no click sequence follows, so
// it is released here. A press that was cancelled has isDown_ false and brings no click.
void CommonButton::OnPointerUp(platform::ui::PointerEventData&) {
  if (isDown_) {
    isDown_ = false;
    OnClick();
    if (!isRapid_) {
      if (upCallback_) upCallback_();
    } else if (isAnimationBackKeyActive_ && holdsBackKey_) {
      if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->ResetDisabled(this);
      holdsBackKey_ = false;
    }
    return;
  }
  if (!IsEnable() && isSe_) PlayUISound(SeDefine::CommonButtonBeep);
}

// Clearing isDown_ is also the signal that ends a running press sequence at its next check. The
// cover is left alone, as OnClick takes it and not the press.
void CommonButton::CancelPress() {
  isDown_ = false;
  SetAnimatorBool(IsDownAnimationName, false);
  if (isAnimationBackKeyActive_ && holdsBackKey_) {
    if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->ResetDisabled(this);
    holdsBackKey_ = false;
  }
}

void CommonButton::OnPointerExit(platform::ui::PointerEventData&) {
  if (isDown_) CancelPress();
}

// The argument is ignored: gaining focus cancels a press just as losing it does.
void CommonButton::OnApplicationFocus(bool) {
  if (isDown_) CancelPress();
}

void CommonButton::OnApplicationPause(bool) {
  if (isDown_) CancelPress();
}

void CommonButton::OnDisable() {
  // Whatever the button holds goes with it; an interrupted click runs no callback.
  isDown_ = false;
  pressSequence_ = {};
  clickSequence_ = {};
  // The stopped click sequence no longer reaches its own release, and without this the cover and
  // the back key would stay blocked for the whole screen.
  ReleaseHolds();
}

void CommonButton::OnClick() {
  if (isSe_) PlayUISound(se_);
  // Letting go after a repeat plays the sound but takes no cover and starts no click, since the
  // press callback has already done the work.
  if (isRapid_) {
    SetAnimatorBool(IsRapidAnimationName, false);
    return;
  }
  if (isCover_) {
    if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCover(this);
    holdsCover_ = true;
  }
  if (platform::ui::Animator* a = buttonAnimator_.Get()) a->SetTrigger(TrgClickAnimationName);
  if (IsActiveAndEnabled()) clickSequence_ = platform::async::StartCoroutine(*this, OnClickSequence());
}

Sequence CommonButton::OnClickSequence() {
  if (buttonAnimator_.Get() != nullptr) {
    // The trigger need not change the state at once. Waiting for the click state first keeps the
    // second wait from passing on a rest state that precedes the animation. Both waits also end if
    // the animator disappears.
    auto inClick = platform::async::WaitUntil([this] { return buttonAnimator_.Get() == nullptr || AnimatorIn(ClickAnimationState); });
    co_await inClick;
    SetAnimatorBool(IsDownAnimationName, false);
    auto atRest = platform::async::WaitUntil([this] { return buttonAnimator_.Get() == nullptr || AnimatorIn(StayAnimationState); });
    co_await atRest;
  }
  // The handle and the holds are cleared before the callback, so the callback finds input free
  // again and may itself disable this button.
  clickSequence_ = {};
  ReleaseHolds();
  if (clickCallback_) clickCallback_();
}

// Counts scaled frame time up to pressTime_: with 0.125 s frames and a pressTime_ of 0.3 the
// callback fires on the third frame, at 0.375 s. From there the press either ends or turns into a
// repeat.
Sequence CommonButton::OnPressSequence() {
  float timer = 0;
  for (;;) {
    co_await platform::async::NextFrame();
    if (!isDown_) co_return;
    timer += Time::DeltaTime();
    if (timer >= pressTime_) break;
  }
  if (isSe_) PlayUISound(se_);
  if (pressCallback_) pressCallback_();
  if (!isRapidEnabled_) {
    // Ending the press here makes the later release find isDown_ false, so a long press is not
    // followed by a click.
    CancelPress();
    co_return;
  }
  co_await platform::async::NextFrame();
  if (isDown_) {
    isRapid_ = true;
    SetAnimatorBool(IsRapidAnimationName, true);
    SetAnimatorBool(IsDownAnimationName, false);
    timer = 0;
    while (isDown_ && IsEnable()) {
      co_await platform::async::NextFrame();
      // The finger may have lifted or the button been disabled during the awaited frame; without
      // this second check one more repeat would fire.
      if (!isDown_ || !IsEnable()) break;
      timer += Time::DeltaTime();
      if (timer >= RapidTime) {
        // The timer restarts from zero and carries no remainder, so repeats fall on frames: at
        // 1/64 s a frame, every third one, and at most one per frame however long it is.
        timer = 0;
        if (isSe_) PlayUISound(se_);
        if (pressCallback_) pressCallback_();
      }
    }
  }
  SetAnimatorBool(IsRapidAnimationName, false);
  if (isDown_) CancelPress();  // disabled under the finger
  if (rapidEndCallback_) rapidEndCallback_();
}

// ---- CommonScrollButton ----

void CommonScrollButton::OnPointerUp(platform::ui::PointerEventData& e) {
  // After a drag has cancelled the press, the release is swallowed, so a disabled button does not
  // beep at the end of a scroll.
  if (isDown_ || !isScroll_) {
    CommonButton::OnPointerUp(e);
  }
}

void CommonScrollButton::OnInitializePotentialDrag(platform::ui::PointerEventData& e) {
  if (!HandsOn()) return;
  // The distance is counted afresh for each gesture.
  totalDelay_ = 0;
  scroll_.Get()->OnInitializePotentialDrag(e);
}

void CommonScrollButton::OnBeginDrag(platform::ui::PointerEventData& e) {
  if (!HandsOn()) return;
  // Adds the length of the movement, so a delta of (3, 4) counts 5: enough for a delay_ of 5, not
  // for 6. Below the threshold the press stays alive.
  totalDelay_ += std::hypot(e.delta.x, e.delta.y);
  if (delay_ > totalDelay_) return;
  if (isDown_) CancelPress();
  isScroll_ = true;
  isBreak_ = false;
  scroll_.Get()->OnBeginDrag(e);
}

void CommonScrollButton::OnDrag(platform::ui::PointerEventData& e) {
  // After a focus change, pause or disable the remaining moves are dropped until a new drag
  // begins; the end of the drag is still passed on.
  if (!HandsOn() || isBreak_) return;
  scroll_.Get()->OnDrag(e);
}

void CommonScrollButton::OnEndDrag(platform::ui::PointerEventData& e) {
  if (!HandsOn()) return;
  scroll_.Get()->OnEndDrag(e);
  isScroll_ = false;
}

void CommonScrollButton::OnApplicationFocus(bool hasFocus) {
  CommonButton::OnApplicationFocus(hasFocus);
  isBreak_ = true;
}

void CommonScrollButton::OnApplicationPause(bool paused) {
  CommonButton::OnApplicationPause(paused);
  isBreak_ = true;
}

void CommonScrollButton::OnDisable() {
  CommonButton::OnDisable();
  if (isDown_) CancelPress();
  isBreak_ = true;
}

// ---- SliderButton ----

SliderButton* SliderButton::Create(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({160, 60});
  auto* sliderImage = GameObject::Create("Slider", go)->AddComponent<platform::ui::Image>();
  sliderImage->SetRaycastTarget(false);
  auto* slider = sliderImage->GetGameObject().AddComponent<platform::ui::Slider>();
  auto* buttonImage = GameObject::Create("Button", go)->AddComponent<platform::ui::Image>();
  // The image is fully transparent but still receives taps. It is created after the slider, whose
  // image takes none, so a touch reaches the button.
  buttonImage->SetColor({0, 0, 0, 0});
  for (auto* rect : {&sliderImage->GetRectTransform(), &buttonImage->GetRectTransform()}) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
  auto* button = buttonImage->GetGameObject().AddComponent<platform::ui::Button>();
  auto* self = go->AddComponent<SliderButton>();
  self->SetParts(button, slider);
  return self;
}

void SliderButton::Start() {
  if (platform::ui::Slider* s = slider_.Get()) {
    s->SetMinValue(0);
    s->SetMaxValue(1);
    s->SetWholeNumbers(false);
  }
  if (platform::ui::Button* b = button_.Get()) tapListener_ = b->OnClick().Connect([this] { OnTap(); });
}

void SliderButton::OnTap() {
  // A normal button reports its current state unchanged and does not slide.
  if (isNormalButton_) {
    if (onClickButton_) onClickButton_(isOn_);
    return;
  }
  isOn_ = !isOn_;
  SlideTo(isOn_);
}

void SliderButton::SetOn(bool isOn) {
  isOn_ = isOn;
  if (platform::ui::Slider* s = slider_.Get()) s->SetValueWithoutNotify(isOn ? 1.0f : 0.0f);
}

void SliderButton::SetOnSlider(bool isOn) {
  isOn_ = isOn;
  SlideTo(isOn);
}

// A slider already at the wanted end brings no slide and no callback. An inactive object cannot
// run a sequence, so it jumps to the end, also without a callback.
void SliderButton::SlideTo(bool on) {
  platform::ui::Slider* s = slider_.Get();
  if (s == nullptr) return;
  const bool shows = s->Value() >= 1.0f;
  if (shows == on || !IsActiveAndEnabled()) {
    if (shows != on) SetOn(on);
    return;
  }
  if (platform::ui::Button* b = button_.Get()) b->SetInteractable(false);
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCover(this);
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDisabled(this);
  holding_ = true;
  slide_ = platform::async::StartCoroutine(*this, Slide(on ? 0.0f : 1.0f, on ? 1.0f : 0.0f));
}

Sequence SliderButton::Slide(float start, float end) {
  float elapsed = 0;
  while (elapsed < AnimationTime) {
    co_await platform::async::NextFrame();
    elapsed += Time::UnscaledDeltaTime();
    // Eases out: at 0.05 s of 0.1 t is -0.5 and the fraction is 0.75, so most of the way is
    // covered early.
    const float t = elapsed / AnimationTime - 1.0f;
    if (platform::ui::Slider* s = slider_.Get())
      s->SetValueWithoutNotify(start + (end - start) * std::clamp(1.0f - t * t, 0.0f, 1.0f));
  }
  // A long last frame overshoots the curve: at 0.2 s t is 1 and the fraction falls back to 0. This
  // line makes the slider land on its end regardless.
  if (platform::ui::Slider* s = slider_.Get()) s->SetValueWithoutNotify(end);
  slide_ = {};
  // Released before the callback, which therefore finds the switch tappable and input free.
  Release();
  if (onClickButton_) onClickButton_(isOn_);
}

void SliderButton::Release() {
  if (platform::ui::Button* b = button_.Get()) b->SetInteractable(true);
  if (!holding_) return;
  holding_ = false;
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->ResetDisabled(this);
}

void SliderButton::OnDisable() {
  // A switch switched off mid-slide lands at its end and leaves nothing held.
  if (slide_.IsRunning() || holding_) SetOn(isOn_);
  slide_ = {};
  Release();
}

}  // namespace Orvane
