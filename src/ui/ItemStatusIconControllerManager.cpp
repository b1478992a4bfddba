/*
 * Queues granted items and passes them to the player state in one batch on the next Update.
 */
#include "ui/ItemStatusIconControllerManager.h"

#include "state/player/PlayerDataManager.h"

namespace Orvane {

void ItemStatusIconControllerManager::AddItemGame(const std::vector<AddItemData>& addItemDataList,
                                                  platform::engine::Vector2 /*screenPosition*/, bool /*isPlaySe*/) {
  for (const AddItemData& data : addItemDataList) flying_.push_back(data);
}

void ItemStatusIconControllerManager::AddItemGame(const AddItemData& data, platform::engine::Vector2 screenPosition) {
  AddItemGame(std::vector<AddItemData>{data}, screenPosition, true);
}

void ItemStatusIconControllerManager::Update() {
  if (flying_.empty() || playerDataManager_ == nullptr) return;
  // The swap empties the queue before the call, so items queued during it wait for the following
  // Update.
  std::vector<AddItemData> landed;
  landed.swap(flying_);
  playerDataManager_->AddItemGame(landed);
}

}  // namespace Orvane
