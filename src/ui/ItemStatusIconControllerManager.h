#pragma once
// Flying reward icons: granted items fly from a screen position to their counters,
// and each raises its item's shown amount when it lands. Until the counters and
// their icon pools exist the icons land on the next frame.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "state/player/AddItemData.h"

namespace Orvane {

class PlayerDataManager;

class ItemStatusIconControllerManager : public platform::engine::Behaviour {
 public:
  // The state whose shown amounts the icons raise; it must outlive the manager.
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }

  void AddItemGame(const std::vector<AddItemData>& addItemDataList, platform::engine::Vector2 screenPosition,
                   bool isPlaySe);
  void AddItemGame(const AddItemData& data, platform::engine::Vector2 screenPosition);

  // Requests still in the air.
  std::size_t FlyingCount() const { return flying_.size(); }

 protected:
  void Update() override;

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::vector<AddItemData> flying_;
};

}  // namespace Orvane
