/*
 * Answers the battle's questions about ally looks by passing them to the costume and guardian
 * controllers, and fetches guardian rigs through a rig cache.
 */
#include "battle/core/StateAllyRigSource.h"

#include "platform/engine/Log.h"
#include "shell/AppRootAccess.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/PlayerDataManager.h"

namespace Orvane::MainGame {

// Only references to the two controllers are kept, so they must outlive this object.
StateAllyRigSource::StateAllyRigSource(PlayerDataManager& playerDataManager, RigDataAssetManager* rigCache)
    : StateAllyRigSource(playerDataManager.GetCostumeStatusController(),
                         playerDataManager.GetGuardianStatusController(), rigCache) {}

IAllyRigSource::AssetPtr StateAllyRigSource::GetUnitRigData(CostumeType costumeType) {
  return costumes_.GetUnitRigData(costumeType);
}

// The controller's own callback list: a subscriber here hears its changes directly.
Callbacks<CostumeType>& StateAllyRigSource::OnChangeUnitRigData() { return costumes_.OnChangeUnitRigData; }

const GuardianStatusData* StateAllyRigSource::MainGuardian() { return guardians_.MainGuardian(); }

void StateAllyRigSource::LoadGuardianRig(const GuardianStatusData& guardian, std::function<void(AssetPtr)> completed) {
  RigDataAssetManager* cache = rigCache_;
  // The app root's cache is asked for at each load and not stored.
  if (cache == nullptr)
    cache = AppRootRigDataAsset();
  if (cache == nullptr) {
    platform::engine::Log::Error("allies: no rig cache for guardian " + std::to_string(guardian.Id()));
    // The callback is dropped uncalled, so a caller must not wait for it.
    return;
  }
  cache->LoadGuardianRig(guardian.MasterData().RigName(), std::move(completed));
}

}  // namespace Orvane::MainGame
