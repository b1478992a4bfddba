#pragma once
// The bottom channel bar of the main screen: which channel is current, and one event
// for every change. A press toggles (the open channel's button returns to
// LevelUpStatus); a forced change never does. Hiding the bar closes the channel and
// showing it again restores it.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "shell/CommonButton.h"
#include "ui/channels/ChannelButton.h"
#include "ui/channels/ChannelType.h"

namespace Orvane {

class PlayerDataManager;
class NoticeDialog;

class ChannelButtonManager : public platform::engine::Behaviour {
 public:
  // The bar's buttons in their order, left to right.
  // The bar's height at the screen's foot; the channel screens stand above it.
  static constexpr float BarHeight = 180;
  static constexpr ChannelType BarChannels[] = {ChannelType::HeroStatus, ChannelType::Dungeon,
                                                ChannelType::ComradeStatus, ChannelType::Shop, ChannelType::Other};

  // The bar across the bottom of a 1080-wide screen, with the sub-status button above
  // its left end.
  static ChannelButtonManager* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);

  // Sets up every button and ends on LevelUpStatus (before anyone listens).
  void Initialize(PlayerDataManager& playerDataManager);
  // The press path: the current channel toggles back to LevelUpStatus.
  void ChangeChannel(ChannelType channelType);
  // The programmatic path: makes the channel current and raises the event.
  void ForceChangeChannel(ChannelType channelType, int value1 = -1, int value2 = -1);
  void ForceBackChangeChannel() { ForceChangeChannel(lastType_, -1, -1); }
  void SetActiveChannelButton(bool isActive);
  // The button's object (the sub-status button for HeroSubStatus), or none.
  platform::engine::GameObject* GetButton(ChannelType channelType) const;

  ChannelType CurrentChannelType() const { return channelType_; }
  ChannelType LastType() const { return lastType_; }
  bool IsActive() const { return isActive_; }
  platform::engine::Signal<ChannelType, int, int>& OnChangeChannel() { return onChangeChannel_; }

  void SetButtons(std::vector<ChannelButton*> channelButtonList, CommonButton* heroSubStatusButton);
  ChannelButton* Button(ChannelType channelType) const;
  CommonButton* HeroSubStatusButton() const { return heroSubStatusButton_.Get(); }

 private:
  std::vector<platform::engine::Handle<ChannelButton>> channelButtonList_;
  platform::engine::Handle<CommonButton> heroSubStatusButton_;
  bool isActive_ = true;
  ChannelType lastType_ = ChannelType::LevelUpStatus;
  ChannelType channelType_ = ChannelType::LevelUpStatus;
  platform::engine::Signal<ChannelType, int, int> onChangeChannel_;
};

}  // namespace Orvane
