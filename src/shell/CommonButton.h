#pragma once
// The button of every screen and dialog. It drives its animator (pressed look, click
// animation, rapid-repeat look), plays the click sound, holds the input cover and the
// back key while its click animation runs, and calls the click callback only once the
// animation is back at rest. A long press fires after pressTime seconds of game time
// and may repeat every RapidTime while held. CommonScrollButton hands a drag that
// begins on it to its scroll view and cancels the press; SliderButton is an on/off
// switch that slides between its ends in real time.
#include <functional>
#include <memory>
#include <string>

#include "core/SoundDefine.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/TextEx.h"

namespace Orvane {

class CommonButton : public platform::engine::Behaviour,
                     public platform::ui::IPointerDownHandler,
                     public platform::ui::IPointerUpHandler,
                     public platform::ui::IPointerExitHandler {
 public:
  static constexpr float DefaultPressTime = 0.3f;
  static constexpr float RapidTime = 0.04f;
  static constexpr const char* IsRapidAnimationName = "isRapid";
  static constexpr const char* IsDownAnimationName = "isDown";
  static constexpr const char* TrgClickAnimationName = "trgClick";
  static constexpr const char* ClickAnimationState = "Base Layer.Click";
  static constexpr const char* StayAnimationState = "Base Layer.Stay";

  // The button template's animator controller (data/ui/animators/CommonButton.json),
  // read once per process.
  static std::shared_ptr<const platform::ui::AnimatorController> ButtonController();
  // The template: an image that takes taps, a label, the animator, the button.
  template <typename T = CommonButton>
  static T* Create(const std::string& name, platform::engine::GameObject* parent) {
    platform::engine::GameObject* go = BuildTemplate(name, parent);
    T* button = go->AddComponent<T>();
    button->Wire();
    return button;
  }

  using Action = std::function<void()>;
  // Virtual: a button with a flow of its own (the ad button) refuses them.
  virtual void SetClick(Action action) { clickCallback_ = std::move(action); }
  virtual void SetUp(Action action) { upCallback_ = std::move(action); }
  void SetPress(float pressTime, Action pressCallback, bool isRapidEnabled, Action rapidEndCallback = nullptr);
  void SetPress(Action pressCallback, bool isRapidEnabled, Action rapidEndCallback = nullptr) {
    SetPress(DefaultPressTime, std::move(pressCallback), isRapidEnabled, std::move(rapidEndCallback));
  }
  void SetSE(SeDefine se) { se_ = se; }

  virtual bool IsEnable() const { return isEnable_; }
  virtual void SetIsEnable(bool enable) { isEnable_ = enable; }
  bool IsSe() const { return isSe_; }
  void SetIsSe(bool v) { isSe_ = v; }
  bool IsCover() const { return isCover_; }
  void SetIsCover(bool v) { isCover_ = v; }
  bool IsRapidEnabled() const { return isRapidEnabled_; }
  void SetIsRapidEnabled(bool v) { isRapidEnabled_ = v; }
  bool IsAnimationBackKeyActive() const { return isAnimationBackKeyActive_; }
  void SetIsAnimationBackKeyActive(bool v) { isAnimationBackKeyActive_ = v; }
  bool IsPressEnabled() const { return pressTime_ > 0 && isPressEnabled_; }
  void SetIsPressEnabled(bool v) { isPressEnabled_ = v; }
  bool IsDown() const { return isDown_; }
  bool IsRapid() const { return isRapid_; }
  const Action& UpCallback() const { return upCallback_; }
  const Action& ClickCallback() const { return clickCallback_; }
  const Action& PressCallback() const { return pressCallback_; }
  const Action& RapidEndCallback() const { return rapidEndCallback_; }

  platform::ui::Animator* ButtonAnimator() const { return buttonAnimator_.Get(); }
  void SetButtonAnimator(platform::ui::Animator* a) { buttonAnimator_ = a; }
  TextEx* ButtonText() const { return buttonText_.Get(); }
  void SetButtonText(TextEx* t) { buttonText_ = t; }
  platform::ui::Image* ButtonBackImage() const { return buttonBackImage_.Get(); }
  void SetButtonBackImage(platform::ui::Image* i) { buttonBackImage_ = i; }

  // Looks; the label setters do nothing on a button without a label.
  virtual void SetText(const std::string& text);
  virtual void SetRichText(const std::string& text);
  virtual void SetTextColor(platform::engine::Color color);
  virtual void SetMaterial(const std::string& material);
  void SetColor(platform::engine::Color color);
  void SetSprite(const std::string& sprite);

  void OnPointerDown(platform::ui::PointerEventData& e) override;
  void OnPointerUp(platform::ui::PointerEventData& e) override;
  void OnPointerExit(platform::ui::PointerEventData& e) override;
  virtual void OnClick();

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;
  virtual platform::async::Sequence OnPressSequence();
  virtual platform::async::Sequence OnClickSequence();
  // A press ends without a click: the look goes back and the back key is released.
  void CancelPress();
  void ReleaseHolds();
  // The holds a button with a sequence of its own takes (each only when the button uses it).
  void HoldBackKey();
  void HoldCover();
  void SetAnimatorBool(const char* name, bool value);
  bool AnimatorIn(const char* state) const;

  bool isDown_ = false;
  bool isRapid_ = false;
  bool isSe_ = true;

 private:
  static platform::engine::GameObject* BuildTemplate(const std::string& name, platform::engine::GameObject* parent);
  void Wire();

  platform::engine::Handle<platform::ui::Animator> buttonAnimator_;
  platform::engine::Handle<TextEx> buttonText_;
  platform::engine::Handle<platform::ui::Image> buttonBackImage_;
  SeDefine se_ = SeDefine::CommonButtonOk;
  bool isEnable_ = true;
  bool isPressEnabled_ = true;
  float pressTime_ = 0;
  Action upCallback_, clickCallback_, pressCallback_, rapidEndCallback_;
  bool isRapidEnabled_ = false;
  bool isCover_ = true;
  bool isAnimationBackKeyActive_ = true;
  // The holds this button has taken, so a disable releases exactly those.
  bool holdsBackKey_ = false;
  bool holdsCover_ = false;
  platform::async::SequenceHandle pressSequence_;
  platform::async::SequenceHandle clickSequence_;
};

class CommonScrollButton : public CommonButton,
                           public platform::ui::IInitializePotentialDragHandler,
                           public platform::ui::IBeginDragHandler,
                           public platform::ui::IDragHandler,
                           public platform::ui::IEndDragHandler {
 public:
  platform::ui::ScrollRect* Scroll() const { return scroll_.Get(); }
  void SetScroll(platform::ui::ScrollRect* scroll) { scroll_ = scroll; }
  bool IsScrollEnable() const { return isScrollEnable_ && !(isRapid_ && IsEnable()); }
  void SetIsScrollEnable(bool v) { isScrollEnable_ = v; }
  void SetDelay(float delay) { delay_ = delay; }
  bool IsScroll() const { return isScroll_; }

  void OnPointerUp(platform::ui::PointerEventData& e) override;
  void OnInitializePotentialDrag(platform::ui::PointerEventData& e) override;
  void OnBeginDrag(platform::ui::PointerEventData& e) override;
  void OnDrag(platform::ui::PointerEventData& e) override;
  void OnEndDrag(platform::ui::PointerEventData& e) override;

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnDisable() override;

 private:
  bool HandsOn() const { return scroll_.Get() != nullptr && IsScrollEnable(); }
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  bool isScroll_ = false;
  bool isBreak_ = false;
  bool isScrollEnable_ = true;
  float delay_ = 0;
  float totalDelay_ = 0;
};

class SliderButton : public platform::engine::Behaviour {
 public:
  static constexpr float AnimationTime = 0.1f;

  // The switch: a toolkit button over a slider, both children of the object.
  static SliderButton* Create(const std::string& name, platform::engine::GameObject* parent);

  void SetClick(std::function<void(bool)> action) { onClickButton_ = std::move(action); }
  // The state, with the slider at its end at once and no callback.
  void SetOn(bool isOn);
  // The state, sliding to it; the callback runs at the end.
  void SetOnSlider(bool isOn);
  bool IsOn() const { return isOn_; }
  bool IsNormalButton() const { return isNormalButton_; }
  void SetIsNormalButton(bool v) { isNormalButton_ = v; }
  bool IsSliding() const { return slide_.IsRunning(); }
  platform::ui::Button* GetButton() const { return button_.Get(); }
  platform::ui::Slider* GetSlider() const { return slider_.Get(); }
  void SetParts(platform::ui::Button* button, platform::ui::Slider* slider) {
    button_ = button;
    slider_ = slider;
  }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnTap();
  void SlideTo(bool on);
  platform::async::Sequence Slide(float start, float end);
  void Release();

  platform::engine::Handle<platform::ui::Button> button_;
  platform::engine::Handle<platform::ui::Slider> slider_;
  bool isOn_ = false;
  std::function<void(bool)> onClickButton_;
  bool isNormalButton_ = false;
  bool holding_ = false;
  uint64_t tapListener_ = 0;
  platform::async::SequenceHandle slide_;
};

}  // namespace Orvane
