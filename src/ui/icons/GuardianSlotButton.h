/*
 * Declares a slot widget that owns little state of its own: the index reported on a click and a
 * flag for a running opening. The usual order is Create, or SetParts on an existing object, then
 * Initialize for the click and SetData for the look. StartOpenAnimation comes last and ends by
 * painting the slot as open, so the caller need not call SetData for that.
 */
#pragma once
// One skill slot of a guardian, opened by limit breaks: locked or open, the limit-break
// count it needs, a badge when it can be opened now, and an opening animation with its
// sound and effect.
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"

namespace platform::rig {
class SkeletonGraphic;
}

namespace Orvane {

class CommonButton;
class NoticeIcon;
class TextEx;

class GuardianSlotButton : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  // The engine's grey times (218, 226, 242) / 255.
  static constexpr platform::engine::Color InactiveSlotColor{0.5f * 218 / 255, 0.5f * 226 / 255, 0.5f * 242 / 255, 1};
  // Used both to play the animator state and to recognise it while waiting. If it does not match
  // the controller's state, the wait ends at its first check.
  static constexpr const char* AnimationName = "Animation";
  static constexpr const char* OpenEffectAnimation = "animation2";
  static constexpr const char* ControllerName = "GuardianSlotOpen";
  static constexpr const char* OpenEffectRig = "Assets/AssetBundle/UIEffect/GuardianSlotOpen/GuardianSlotOpen_RigData.asset";

  static GuardianSlotButton* Create(const std::string& name, platform::engine::GameObject* parent);

  // Needs the button from SetParts; without one the callback is discarded.
  void Initialize(std::function<void(int)> onClick);
  void SetData(bool isLock, int index, int limitBreakCount, int nowCount);
  // Also resets the index to 0. As nowCount is 0, a locked slot shows as not openable for any
  // limitBreakCount of 1 or more.
  void SetData(bool isLock, int limitBreakCount) { SetData(isLock, 0, limitBreakCount, 0); }
  // Does not check whether the slot is locked or openable; that is up to the caller.
  void StartOpenAnimation();
  void OpenSlotSe();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  // Raw pointers used only for the handover to SetParts, which turns them into handles. A member
  // may stay null, and the step that needs it is then skipped.
  struct Parts {
    CommonButton* button = nullptr;
    std::vector<platform::engine::GameObject*> lockObjectList;
    TextEx* limitBreakCountText = nullptr;
    std::vector<platform::engine::GameObject*> unlockObjectList;
    NoticeIcon* noticeIcon = nullptr;
    platform::ui::Animator* animator = nullptr;
    platform::engine::GameObject* animationEffectParent = nullptr;
    platform::rig::SkeletonGraphic* openEffect = nullptr;
    platform::engine::GameObject* buttonParent = nullptr;
  };
  void SetParts(const Parts& parts);

  int Index() const { return index_; }
  bool IsAnimation() const { return isAnimation_; }
  CommonButton* Button() const { return button_.Get(); }
  NoticeIcon* GetNoticeIcon() const { return noticeIcon_.Get(); }
  TextEx* LimitBreakCountText() const { return limitBreakCountText_.Get(); }
  const std::vector<platform::engine::Handle<platform::engine::GameObject>>& LockObjectList() const { return lockObjectList_; }
  const std::vector<platform::engine::Handle<platform::engine::GameObject>>& UnlockObjectList() const {
    return unlockObjectList_;
  }
  platform::rig::SkeletonGraphic* OpenEffect() const { return openEffect_.Get(); }

 protected:
  void OnEnable() override;

 private:
  void EndOpening();
  platform::async::Sequence Opening();

  // Handles instead of pointers, so a widget destroyed before the slot reads as null.
  platform::engine::Handle<CommonButton> button_;
  std::vector<platform::engine::Handle<platform::engine::GameObject>> lockObjectList_, unlockObjectList_;
  platform::engine::Handle<TextEx> limitBreakCountText_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::engine::GameObject> animationEffectParent_, buttonParent_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> openEffect_;
  int index_ = 0;
  // True from StartOpenAnimation until EndOpening or the next OnEnable; SetData does nothing in
  // that time.
  bool isAnimation_ = false;
};

}  // namespace Orvane
