#pragma once
// The gacha tab: the weapon-and-armour, special-move and tactics summons in their
// panels, the summon reconstruction's gauge after the first reincarnation, the rate
// table, and the tab's badge for a rewarded-video draw that is ready.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {

class GachaPanel;
class GachaRateDialog;
class ItemLotteryManager;
class NoticeIcon;
class PlayerDataManager;
class PointLevelGauge;
class SpecialStatusData;
class CommonButton;
class AdAllSkipButton;

class UIGachaContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  static UIGachaContent* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemLotteryManager* itemLotteryManager,
                  std::function<void()> gotoAdSkip);
  // The badge of the tab's button, lit while a rewarded-video draw is ready.
  void SetTabBadge(NoticeIcon* badge);
  void Open(int value = -1) override;
  void Close() override;
  // The ad-skip offer's road to the special tab.
  void GotoAdSkip() {
    if (gotoAdSkip_) gotoAdSkip_();
  }

  GachaPanel* WeaponArmorGachaPanel() const { return panels_[0].Get(); }
  GachaPanel* SpecialMoveGachaPanel() const { return panels_[1].Get(); }
  GachaPanel* TacticsGachaPanel() const { return panels_[2].Get(); }
  GachaRateDialog* GetGachaRateDialog() const { return gachaRateDialog_.Get(); }
  AdAllSkipButton* AdSkipButton() const { return adSkipButton_.Get(); }
  PointLevelGauge* ReconstructionGauge() const { return reconstructionGauge_.Get(); }
  platform::engine::GameObject* ReconstructionObject() const { return reconstructionObject_.Get(); }
  bool IsBadge() const { return isBadge_; }
  bool IsAdWatching() const { return adDisposable_ != nullptr; }

  // Ends the previous watch, lights the badge when a ready pool is off cool-down, or
  // watches the clock for the first one to come off it.
  void SetAdGachaDisposable();
  void UpdateReconstructionGauge(bool isAnimation);

 protected:
  void OnDestroy() override;

 private:
  void SetBadge(bool lit);
  bool AnyReady(bool& waiting) const;
  void SetReconstructionColor();
  void SetReconstructionBoost();
  void StopAdWatch();

  PlayerDataManager* playerDataManager_ = nullptr;
  ItemLotteryManager* itemLotteryManager_ = nullptr;
  std::function<void()> gotoAdSkip_;
  SpecialStatusData* gachaLevelBoostData_ = nullptr;
  platform::engine::Handle<GachaPanel> panels_[3];
  platform::engine::Handle<GachaRateDialog> gachaRateDialog_;
  platform::engine::Handle<PointLevelGauge> reconstructionGauge_;
  platform::engine::Handle<platform::engine::GameObject> reconstructionObject_;
  platform::engine::Handle<platform::engine::GameObject> gaugeMaxObject_;
  platform::engine::Handle<platform::engine::GameObject> reconstructionBoostIcon_;
  platform::engine::Handle<AdAllSkipButton> adSkipButton_;
  platform::engine::Handle<NoticeIcon> tabBadge_;
  platform::async::DisposablePtr adDisposable_;
  std::vector<std::function<void()>> releases_;
  bool isActiveReconstructionGauge_ = false;
  bool isBadge_ = false;
};

}  // namespace Orvane
