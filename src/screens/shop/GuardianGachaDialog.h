/*
 * Declares a dialog that is used in the order Create, Initialize, OpenDialog, OnLottery: Create
 * takes only the parent, and the player data arrives with Initialize. Interface parts are kept as
 * engine handles, while the guardian and boost data are plain pointers that start as null. One
 * flag, isAnimation_, tells callers whether a reveal is running.
 */
#pragma once
// The guardian lottery: earned draws and rewarded-video draws spent on guardians, drawn
// on the device from the guardian summon's stored seed, recorded and saved before the
// reveal, logged to the server in the background.
#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "screens/shop/PlaceholderDialog.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/Lottery.h"

namespace Orvane {

class AdGachaButton;
class GachaRateDialog;
class CharacterRigGraphic;
class GetDirectionItemIconScroll;
class GuardianGachaButton;
class PointLevelGauge;
class SpecialStatusData;

class GuardianGachaDialog : public PlaceholderDialog {
 public:
  static constexpr int32_t AdMaxCount = 1;

  static GuardianGachaDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  void OpenDialog() override;
  // Ignored while a reveal runs.
  void CloseDialog() override;
  void OnLottery(GachaLotType lotType);
  void StatusUpdate();

  bool IsAnimation() const { return isAnimation_; }
  // The accessors from here to BoostIcon resolve a handle on each call and can return null, so
  // test the result and do not keep it.
  GuardianGachaButton* GachaButton() const { return gachaButton_.Get(); }
  AdGachaButton* AdButton() const { return adGachaButton_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  PointLevelGauge* Gauge() const { return pointLevelGauge_.Get(); }
  GetDirectionItemIconScroll* Scroll() const { return scroll_.Get(); }
  GachaRateDialog* RateDialog() const { return gachaRateDialog_.Get(); }
  platform::engine::GameObject* BoostIcon() const { return gachaLevelBoostIcon_.Get(); }
  // Returns the member vector itself: the reference is good only as long as the dialog lives, and
  // each entry is a handle that still has to be resolved.
  const std::vector<platform::engine::Handle<CharacterRigGraphic>>& HeroRigList() const { return heroRigList_; }

 protected:
  void OnDestroy() override;

 private:
  void SetButtons(bool shown);
  void SetBoost();

  PlayerIconsBinding bound_;
  // Plain pointers, null at first; this class declares nothing that would free them.
  GuardianGachaData* gachaData_ = nullptr;
  SpecialStatusData* gachaLevelBoostData_ = nullptr;
  int64_t boostListener_ = 0;
  Orvane::Lottery lottery_;
  bool isAnimation_ = false;
  platform::engine::Handle<GuardianGachaButton> gachaButton_;
  platform::engine::Handle<AdGachaButton> adGachaButton_;
  platform::engine::Handle<PointLevelGauge> pointLevelGauge_;
  platform::engine::Handle<platform::engine::GameObject> gachaLevelBoostIcon_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<CommonButton> infoButton_;
  platform::engine::Handle<GetDirectionItemIconScroll> scroll_;
  platform::engine::Handle<GachaRateDialog> gachaRateDialog_;
  std::vector<platform::engine::Handle<CharacterRigGraphic>> heroRigList_;
};

}  // namespace Orvane
