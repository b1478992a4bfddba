#pragma once
// What the tabs whose items level up by duplicate copies share (weapons and armour,
// special moves, tactics): the item grid, the button that levels every item at once,
// and the item-point level with its gauge and its level-up button (tap or hold).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/ReinforceLevelUpItemIconScroll.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane::MainGame::UIHeroStatus {

class UILevelUpItemContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  using LevelUpData = Orvane::LevelUpItemStatusController::LevelUpData;
  using ExchangeData = Orvane::LevelUpItemStatusController::ExchangeData;

  struct Parts {
    ReinforceLevelUpItemIconScroll* reinforceIconScroll = nullptr;
    SelectStatusButton* allLevelUpButton = nullptr;
    SelectStatusButton* itemPointLevelUpButton = nullptr;
    PointControllerLevelGauge* itemPointLevelGauge = nullptr;
  };
  void SetLevelUpParts(const Parts& parts);

  ReinforceLevelUpItemIconScroll* ReinforceIconScroll() const { return reinforceIconScroll_.Get(); }
  SelectStatusButton* AllLevelUpButton() const { return allLevelUpButton_.Get(); }
  SelectStatusButton* ItemPointLevelUpButton() const { return itemPointLevelUpButton_.Get(); }
  PointControllerLevelGauge* ItemPointLevelGauge() const { return itemPointLevelGauge_.Get(); }

  // The controller of the items shown.
  virtual Orvane::LevelUpItemStatusController* GetLevelUpItemStatusController() const = 0;

  // Once the tab's controllers are set: binds the buttons and the gauge.
  void Initialize();
  // One item-point level more when the points reach it; the tab refreshes from the
  // controller's event.
  void ItemPointLevelUp();
  void SetAllLevelUpButton();
  virtual void SetGauge(bool isAnimation);
  // After one item levelled from its status dialog (either may be none).
  void LevelUp(const LevelUpData* levelUpData, const ExchangeData* exchangeData);
  // After every item levelled at once.
  void AllLevelUp(const std::vector<LevelUpData>& levelUpDataList, const std::vector<ExchangeData>& exchangeDataList);
  virtual void OnClickAllLevelUpButton();

 private:
  platform::engine::Handle<ReinforceLevelUpItemIconScroll> reinforceIconScroll_;
  platform::engine::Handle<SelectStatusButton> allLevelUpButton_;
  platform::engine::Handle<SelectStatusButton> itemPointLevelUpButton_;
  platform::engine::Handle<PointControllerLevelGauge> itemPointLevelGauge_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
