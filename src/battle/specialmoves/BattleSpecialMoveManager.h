#pragma once
// The battle's owner of every special-move source: one controller per equipped move,
// per skill that fires a move by itself and per random-move skill. The lists follow
// the equipment and the skill totals by identity of their data, so a move that stays
// equipped keeps its controller, gauge and running move.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/specialmoves/SpecialMoveActionController.h"
#include "battle/specialmoves/SpecialMoveSources.h"
#include "core/Reference.h"
#include "platform/engine/Component.h"
#include "state/player/Callbacks.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

class AllyUnitManager;
class EnemyUnitManager;
class SpecialMoveSummonUnitManager;

class BattleSpecialMoveManager : public platform::engine::Behaviour {
 public:
  // Set in the scene.
  SpecialMoveSummonUnitManager* specialMoveSummonUnitManager = nullptr;

  ~BattleSpecialMoveManager() override;

  void Initialize(PlayerDataManager& playerDataManager, AllyUnitManager* allyUnitManager,
                  ISoldierUnitManager* enemyUnitManager);
  // The same over state views filled by the caller (tests and tools).
  void Initialize(const SpecialMoveSources& sources, AllyUnitManager* allyUnitManager,
                  ISoldierUnitManager* enemyUnitManager);
  // One battle tick: equip, skill, then random controllers.
  void ObjectUpdate();
  // At every battle (re)start: running moves ended, gauges full.
  void Reflesh();
  void SetEquipOperator();
  void SetSkillOperator();
  void StatusUpdate();
  bool IsEquipAction(const SpecialMoveStatusData* specialMoveStatusData) const;

  const EquipControllerList& EquipSpecialMoveActionControllerList() const { return equipList_; }
  const std::vector<std::unique_ptr<SpecialMoveActionControllerBase>>& SkillSpecialMoveActionControllerList() const {
    return skillList_;
  }
  const std::vector<std::unique_ptr<RandomSpecialMoveActionController>>& RandomSpecialMoveActionControllerList()
      const {
    return randomList_;
  }
  SpecialMoveStatusController* GetSpecialMoveStatusController() const { return sources_.specialMoves; }
  MainSkillManager* GetMainSkillManager() const { return sources_.skills; }

  Callbacks<> OnChangeEquipSpecialMoveOperator;

  // Firings of each kind from every source since the manager was made (reports).
  const std::map<SpecialMoveType, int64_t>& ActionCounts() const { return actionCounts_; }

 private:
  template <typename T>
  T* GetActionController(T* controller) {
    controller->Initialize(sources_, specialMoveSummonUnitManager, allyUnitManager_, enemyUnitManager_, &equipList_);
    controller->StatusUpdate();
    const SpecialMoveType type = controller->GetSpecialMoveType();
    controller->OnStartAction.Add([this, type] { ++actionCounts_[type]; });
    return controller;
  }
  void Unsubscribe();

  SpecialMoveSources sources_;
  AllyUnitManager* allyUnitManager_ = nullptr;
  ISoldierUnitManager* enemyUnitManager_ = nullptr;
  Reference<bool> isAuto_;
  EquipControllerList equipList_;
  std::vector<std::unique_ptr<SpecialMoveActionControllerBase>> skillList_;
  std::vector<std::unique_ptr<RandomSpecialMoveActionController>> randomList_;
  std::map<SpecialMoveType, int64_t> actionCounts_;
  int64_t equipSubscription_ = 0;
  int64_t skillSubscription_ = 0;
  int64_t statusSubscription_ = 0;
};

}  // namespace Orvane::MainGame
