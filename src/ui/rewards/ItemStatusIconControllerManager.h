#pragma once
// The presentation of item grants: for each entry of a grant, icons fly from where the
// reward is shown to the HUD counter or button that stands for the item, and the
// item's shown amount rises by each icon's share as it lands (at once, whole, where no
// icon target serves the id). The saved amounts are never touched here, except by
// AddItemGameAndReal, which raises them before anything flies.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "state/player/AddItemData.h"
#include "ui/rewards/MoveUIIconController.h"

namespace Orvane {

class PlayerDataManager;

class ItemStatusIconControllerManager : public platform::engine::Behaviour, public MoveUIIconControllerManager<int> {
 public:
  static constexpr int MaxIconCount = 8;
  static constexpr float IconDelay = 0.075f;
  static constexpr float EntryWait = 0.05f;
  using DirectionList = std::vector<std::pair<int32_t, Utility::NumeralEx>>;

  // The state whose shown amounts the icons raise (it must outlive the manager), and
  // the controller (target) of every id that may fly; several ids may share one.
  void Initialize(std::map<int, MoveUIIconController*> settingMoveUIIconControllerList,
                  PlayerDataManager* playerDataManager);
  // No targets: every amount rises at once.
  void Initialize(PlayerDataManager* playerDataManager) { Initialize({}, playerDataManager); }

  // The target of every id the table does not name (none by default: they rise at once).
  void SetOtherController(MoveUIIconController* controller) { otherController_ = controller; }
  // Also for the controllers registered later.
  void SetSe(SeDefine se) override;
  // Registers an id of the table on first use, with the item's own picture.
  bool TryGetController(int id, MoveUIIconController*& controller) override;

  void AddItemGame(const std::vector<AddItemData>& addItemDataList, platform::engine::Vector2 position, bool isPlaySe);
  void AddItemGame(const AddItemData& data, platform::engine::Vector2 position);
  void AddItemGame(int32_t id, const Utility::INumeralEx& count, platform::engine::Vector2 position);
  void AddItemGameAndReal(const std::vector<AddItemData>& addItemDataList, platform::engine::Vector2 position);
  void AddItemGameAndReal(int32_t id, const Utility::INumeralEx& count, platform::engine::Vector2 position);
  // Icons only: nothing rises.
  void AddItemDirection(const DirectionList& addItemDataList, platform::engine::Vector2 position);

  // The icons of at most 8 for an amount: one a unit below that.
  static int IconCount(const Utility::IReadOnlyNumeralEx* count);
  static int IconCount(const Utility::NumeralEx& count);
  // Grant sequences still running.
  size_t RunningCount() const { return running_; }

 private:
  platform::async::Sequence GrantFlight(std::vector<AddItemData> list, platform::engine::Vector2 position, bool isPlaySe);
  platform::async::Sequence DirectionFlight(DirectionList list, platform::engine::Vector2 position);
  void FlyEntry(const AddItemData& data, platform::engine::Vector2 position, bool isPlaySe);
  void FlyDirection(int32_t id, const Utility::NumeralEx& count, platform::engine::Vector2 position);
  bool Runs() const;

  std::map<int, MoveUIIconController*> settingMoveUIIconControllerList_;
  MoveUIIconController* otherController_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  size_t running_ = 0;
};

}  // namespace Orvane
