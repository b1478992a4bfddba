#pragma once
// The player's side's looks from the game state: unit rigs of the worn costumes, the
// main guardian of the guardian placement and its rig from the rig cache.
#include "battle/core/AllyUnitManager.h"

namespace Orvane {
class CostumeStatusController;
class GuardianStatusController;
class PlayerDataManager;
class RigDataAssetManager;
}  // namespace Orvane

namespace Orvane::MainGame {

class StateAllyRigSource final : public IAllyRigSource {
 public:
  // Without a rig cache, the app root's at each load.
  StateAllyRigSource(CostumeStatusController& costumes, GuardianStatusController& guardians,
                     RigDataAssetManager* rigCache = nullptr)
      : costumes_(costumes), guardians_(guardians), rigCache_(rigCache) {}
  explicit StateAllyRigSource(PlayerDataManager& playerDataManager, RigDataAssetManager* rigCache = nullptr);

  AssetPtr GetUnitRigData(CostumeType costumeType) override;
  Callbacks<CostumeType>& OnChangeUnitRigData() override;
  const GuardianStatusData* MainGuardian() override;
  void LoadGuardianRig(const GuardianStatusData& guardian, std::function<void(AssetPtr)> completed) override;

 private:
  CostumeStatusController& costumes_;
  GuardianStatusController& guardians_;
  RigDataAssetManager* rigCache_;
};

}  // namespace Orvane::MainGame
