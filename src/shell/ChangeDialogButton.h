#pragma once
// The tab button of the channel screens. A tab whose content is still locked either
// shows a lock (a tap on it tells the unlock condition) or stays hidden, and opens by
// itself once the condition is met. Selected tabs take the select gradient.
#include <functional>
#include <string>

#include "store/master/ReleaseContentDefine.h"
#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/NoticeDialog.h"
#include "core/types/ReleaseRequestType.h"
#include "shell/NoticeIcon.h"
#include "shell/ReleaseCheck.h"

namespace Orvane {

class ChangeDialogButton : public CommonButton {
 public:
  static constexpr platform::engine::Color SelectColor1{243 / 255.0f, 100 / 255.0f, 251 / 255.0f, 1};
  static constexpr platform::engine::Color SelectColor2{243 / 255.0f, 144 / 255.0f, 251 / 255.0f, 1};
  static constexpr platform::engine::Color DefaultColor{197 / 255.0f, 101 / 255.0f, 209 / 255.0f, 1};
  static constexpr const char* FadeInColorAnimationName = "FadeInColor";
  static constexpr const char* TrgColorAnimationName = "trgColor";
  static constexpr const char* MoveAnimationName = "Move";
  static constexpr const char* StayAnimationName = "Stay";

  // The tab template: the button with its gradient and colour animator, the label's
  // animator, a badge and the lock button; the notice is the screen's.
  static ChangeDialogButton* Create(const std::string& name, platform::engine::GameObject* parent,
                                    NoticeDialog* noticeDialog);

  void Initialize();
  // Locked (or hidden) until the player's progress releases the content.
  void Initialize(IReleaseCheck& releaseCheck, const ReleaseCondition& condition, bool isLock = true) {
    Initialize(releaseCheck, condition.Type, condition.Value, isLock);
  }
  void Initialize(IReleaseCheck& releaseCheck, ReleaseRequestType releaseRequestType, float value,
                  bool isLock = true);

  void SetLock(bool isLock);
  void SetActive(bool isActive);
  void SetSelect(bool value);
  void FadeOutColor();
  void SetColorChange(Action onColorChange) { onColorChange_ = std::move(onColorChange); }

  bool IsEnable() const override;
  bool IsActive() const { return isActive_; }
  bool IsLock() const { return isLock_; }
  bool IsSelect() const { return isSelect_; }
  void OnClick() override;

  GradationController* Gradation() const { return gradation_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  platform::ui::Button* LockButton() const { return lockButton_.Get(); }
  platform::ui::Animator* TextAnimator() const { return textAnimator_.Get(); }
  // The parts, for tabs laid out elsewhere; the badge may be absent.
  void SetParts(GradationController* gradation, NoticeIcon* noticeIcon, platform::ui::Button* lockButton,
                NoticeDialog* noticeDialog, platform::ui::Animator* textAnimator);

 protected:
  void OnEnable() override;

 private:
  void UpdateBadge();
  void UpdateTextAnimation();
  bool ColorAnimatorRuns() const;

  platform::engine::Handle<GradationController> gradation_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<platform::ui::Button> lockButton_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<platform::ui::Animator> textAnimator_;
  bool isSelect_ = false;
  bool isActive_ = true;
  bool isLock_ = false;
  Action onColorChange_;
};

}  // namespace Orvane
