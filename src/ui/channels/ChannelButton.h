#pragma once
// One button of the channel bar. Locked until its content unlocks (a tap on the lock
// tells the condition); a press on an unselected button plays the select animation,
// whose select point changes the channel; a press on the selected one sends the
// channel back to LevelUpStatus at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/NoticeIcon.h"
#include "store/master/ReleaseContentDefine.h"
#include "ui/channels/ChannelType.h"

namespace Orvane {

class PlayerDataManager;

class ChannelButton : public CommonButton, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* UpAnimationName = "ChannelButtonUp";
  static constexpr const char* ChannelButtonUpStayAnimationState = "Base Layer.ChannelButtonUpStay";
  static constexpr const char* ChannelButtonDownAnimationState = "Base Layer.ChannelButtonDown";
  static constexpr const char* TrgDownAnimationName = "trgDown";
  static constexpr const char* AnimatorClickEvent = "OnAnimatorClick";
  static constexpr platform::engine::Color LockColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr platform::engine::Color UnlockColor{1, 1, 1, 1};
  // The width of the bottom frame's picture (the placeholder's).
  static constexpr float BottomSpriteWidth = 200;

  // The animator controller of the bar's buttons (data/ui/animators/ChannelButton.json).
  static std::shared_ptr<const platform::ui::AnimatorController> ChannelController();
  // The button with its icon, frames, lock, badge and arrow; the toast is the HUD's.
  static ChannelButton* Create(const std::string& name, platform::engine::GameObject* parent, ChannelType type,
                               NoticeDialog* noticeDialog);

  // The unlock conditions of a channel (any one unlocks) and those its toast names.
  static std::vector<ReleaseCondition> Conditions(ChannelType type);
  static std::vector<ReleaseCondition> TextConditions(ChannelType type);

  void Initialize(PlayerDataManager& playerDataManager);
  void SetLock(bool isLock);
  void ButtonDown();
  void ForceButtonDown();
  void ForceClickStatus();
  // The select point of the click animation (its event calls it).
  void OnAnimatorClick();

  bool IsEnable() const override;
  void OnClick() override;
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  ChannelType GetChannelType() const { return channelType_; }
  void SetChannelType(ChannelType type) { channelType_ = type; }
  bool IsLock() const { return isLock_; }
  bool IsSelect() const { return isSelect_; }
  const std::string& LockText() const { return lockText_; }
  platform::ui::Button* LockButton() const { return lockButton_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  platform::ui::Image* TopImage() const { return topImage_.Get(); }
  platform::ui::Image* BottomImage() const { return bottomImage_.Get(); }
  platform::engine::GameObject* ArrowIcon() const { return arrowIcon_.Get(); }

 protected:
  void Start() override;
  platform::async::Sequence OnClickSequence() override;

 private:
  void ShowSprites(bool on);
  platform::async::Sequence FitBottom();
  platform::async::Sequence OnDownSequence();

  ChannelType channelType_ = ChannelType::None;
  platform::engine::Handle<platform::ui::Image> image_;
  platform::engine::Handle<platform::engine::GameObject> lockIcon_;
  platform::engine::Handle<platform::ui::Button> lockButton_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<platform::ui::Image> topImage_;
  std::string offTopSprite_ = "Channel/TopOff";
  std::string onTopSprite_ = "Channel/TopOn";
  platform::engine::Handle<platform::ui::Image> bottomImage_;
  std::string offBottomSprite_ = "Channel/BottomOff";
  std::string onBottomSprite_ = "Channel/BottomOn";
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<platform::engine::GameObject> arrowIcon_;
  bool isSelect_ = false;
  bool isLock_ = false;
  std::string lockText_;
  platform::async::SequenceHandle downSequence_;
};

}  // namespace Orvane
