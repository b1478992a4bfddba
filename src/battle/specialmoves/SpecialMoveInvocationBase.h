#pragma once
// One running special move: started with an end callback, it runs its kind's attack
// sequence in battle time (a coroutine hosted by the hero), hands out attack objects
// with the move's attack, reports the share still to come and ends through the
// callback. All move data is read through the controller that made it.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/HeroUnit.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "core/GameTypes.h"
#include "core/NumeralEx.h"
#include "platform/async/Sequence.h"
#include "core/types/SpecialMoveCategory.h"

namespace Orvane::MainGame {

class SpecialMoveActionControllerBase;

class SpecialMoveInvocationBase {
 public:
  explicit SpecialMoveInvocationBase(SpecialMoveActionControllerBase& controller) : controller_(&controller) {}
  virtual ~SpecialMoveInvocationBase();
  SpecialMoveInvocationBase(const SpecialMoveInvocationBase&) = delete;
  SpecialMoveInvocationBase& operator=(const SpecialMoveInvocationBase&) = delete;

  void SetUnit(HeroUnit* heroUnit, ISoldierUnitManager* opponentUnitManager);
  void StartAction(std::function<void()> onEndAction);
  void EndAction();
  virtual void Reset();

  // The hero's reach plus the move's assist range; some kinds widen it.
  virtual float AttackRange() const;
  // When true the automatic start does not wait for an enemy in reach.
  virtual bool IsForceAction() const { return false; }
  // Once per battle tick while running.
  virtual void SpecialMoveUpdate() {}

  float AttackAmount() const { return attackAmount_; }
  bool IsAction() const { return isAction_; }
  HeroUnit* GetHeroUnit() const { return heroUnit_; }
  ISoldierUnitManager* OpponentUnitManager() const { return opponentUnitManager_; }
  SpecialMoveActionControllerBase& Controller() const { return *controller_; }

  // Read through the controller.
  SpecialMoveType GetSpecialMoveType() const;
  const std::vector<SpecialMoveCategory>& SpecialMoveCategoryList() const;
  Utility::NumeralEx AttackRate() const;
  Utility::NumeralEx DamageRate() const;
  float AssistAttackRange() const;
  float Common1() const;
  float Common2() const;
  bool IsReinforce1() const;
  bool IsReinforce2() const;
  bool IsReinforce3() const;
  bool IsReinforce4() const;
  float Reinforce4Value() const;
  float ValueAddition() const;
  bool IsTransform() const;
  float TransValueRate() const;
  Utility::NumeralEx Attack() const { return DamageRate() * AttackRate(); }
  // Common1 plus the skill addition, truncated toward zero.
  int Count() const;

  SoldierUnitBase* GetLeaderUnit() const;
  std::span<SoldierUnitBase* const> GetAttackRangeUnitList() const;
  // One hit's attack rate: the move's attack times the hero's reinforcement of its
  // categories.
  Utility::NumeralEx GetAttack() const;
  template <typename T>
  T* GetAttackObject(float damageRate) {
    BattleUtility* utility = BattleUtility::Current();
    if (utility == nullptr || utility->BattleObject() == nullptr || heroUnit_ == nullptr) return nullptr;
    T* object =
        utility->BattleObject()->GetAttackObject<T>(heroUnit_->SoldierParameter(), opponentUnitManager_, 0);
    object->DamageRate(Utility::NumeralEx(damageRate) * GetAttack());
    return object;
  }

  void AddRateList(AttackObjectBase* attackObject);
  void RateUpdate(AttackObjectBase* attackObject, float rate);
  void ClearRateList() { rateList_.clear(); }
  void AddCoolTimeAmount(float addCoolTimeAmount);
  void AddCoolTime(float coolTime);

  // The factory of the kind table; an unknown kind makes a cat punch.
  static std::unique_ptr<SpecialMoveInvocationBase> Create(SpecialMoveActionControllerBase& controller);

 protected:
  // The kind's start.
  virtual void Action() = 0;
  void StartAttackSequence(platform::async::Sequence sequence);
  void StopAttackSequence();
  // A step that throws is logged and ends the move, so that its gauge refills.
  void Failed(const std::string& what);
  void SetAttackAmount(float amount) { attackAmount_ = amount; }

 private:
  SpecialMoveActionControllerBase* controller_;
  HeroUnit* heroUnit_ = nullptr;
  ISoldierUnitManager* opponentUnitManager_ = nullptr;
  platform::async::Sequence Guarded(platform::async::Sequence steps);
  platform::async::SequenceHandle attackSequence_;
  bool hasSequence_ = false;
  // Few objects a use; a flat list keeps its room from use to use.
  std::vector<std::pair<AttackObjectBase*, float>> rateList_;
  std::function<void()> onEndAction_;
  float attackAmount_ = 0;
  bool isAction_ = false;
};

}  // namespace Orvane::MainGame
