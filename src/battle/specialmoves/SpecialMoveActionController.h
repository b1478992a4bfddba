/*
 * Declares the controllers that turn a ready move into running invocations and the rates those
 * invocations read back. Initialize hands over the battle's managers and has to come before
 * anything that needs them; after that Update, IsPossibleAction, StartAction and EndAction carry a
 * move through its life. The gauge kinds share a middle class that reuses one invocation, while
 * the comrade kind counts pending firings instead. RandomSpecialMoveActionController is not a
 * controller of the same family: it owns a set of candidate controllers and points at the current
 * one.
 */
#pragma once
// The sources of special moves in a battle: an equipped move charging its gauge, a
// skill firing a move on its own cool time, a skill firing a move every so many
// comrade hits, and a skill firing a random owned move of a rarity on an interval.
// Each decides when its move fires, owns the running moves and computes their rates.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/specialmoves/SpecialMoveInvocationBase.h"
#include "battle/specialmoves/SpecialMoveSources.h"
#include "core/GameTypes.h"
#include "core/NumeralEx.h"
#include "core/Reference.h"
#include "platform/engine/Object.h"
#include "core/types/SpecialMoveCategory.h"

namespace Orvane {
class ISpecialMoveStatusData;
class MainSkillManager;
class SkillContent;
class SpecialMoveStatusData;
}  // namespace Orvane

namespace Orvane::MainGame {

class AllyUnitManager;
class EquipSpecialMoveActionController;
class SpecialMoveSummonUnitManager;

using EquipControllerList = std::vector<std::unique_ptr<EquipSpecialMoveActionController>>;

// Invocations keep a pointer back to the controller that made them, so a controller must stay at
// one address for its whole life. That is why copying is deleted, which also rules out implicit
// moves, and why the lists of controllers hold unique_ptr.
class SpecialMoveActionControllerBase {
 public:
  virtual ~SpecialMoveActionControllerBase();
  SpecialMoveActionControllerBase() = default;
  SpecialMoveActionControllerBase(const SpecialMoveActionControllerBase&) = delete;
  SpecialMoveActionControllerBase& operator=(const SpecialMoveActionControllerBase&) = delete;

  virtual SpecialMoveType GetSpecialMoveType() const = 0;
  virtual RarityType GetRarityType() const;
  virtual const std::vector<SpecialMoveCategory>& SpecialMoveCategoryList() const;
  virtual Utility::NumeralEx AttackRate() const;
  virtual float AssistAttackRange() const;
  virtual float Common1() const;
  virtual float Common2() const;
  // The first three steps follow the research level cumulatively: level 2 gives IsReinforce1 and
  // IsReinforce2 but not IsReinforce3. The fourth is a stored flag with its own value and does not
  // depend on the level here.
  virtual bool IsReinforce1() const { return ResearchLevel() > 0; }
  virtual bool IsReinforce2() const { return ResearchLevel() > 1; }
  virtual bool IsReinforce3() const { return ResearchLevel() > 2; }
  bool IsReinforce4() const { return isReinforce4_; }
  float Reinforce4Value() const { return reinforce4Value_; }
  virtual bool IsAuto() const { return true; }
  virtual bool IsPossibleAction() const = 0;

  // The manager pointers are private to the base and null until set, so an override has to call
  // this version for the getters below to return anything.
  virtual void Initialize(const SpecialMoveSources& sources, SpecialMoveSummonUnitManager* summonUnitManager,
                          AllyUnitManager* allyUnitManager, ISoldierUnitManager* opponentUnitManager,
                          const EquipControllerList* equipControllers);
  virtual void Update();
  virtual bool StartAction() = 0;
  // The base version only signals the listeners; a kind with its own state to settle overrides it.
  virtual void EndAction() { OnEndAction.Invoke(); }
  virtual void StatusUpdate();
  virtual void Reset();
  virtual void Clear() { Reset(); }
  // Both overloads answer false unless overridden, so a controller matches just the kind of data
  // it was built from. The overrides compare addresses, not contents: an equal copy of the data
  // does not match.
  virtual bool EqualData(const SpecialMoveStatusData* data) const {
    (void)data;
    return false;
  }
  virtual bool EqualData(const SkillContent* content) const {
    (void)content;
    return false;
  }

  // Makes and keeps a new invocation of this move's kind.
  SpecialMoveInvocationBase* GetInvocation();
  // The result is a view that owns nothing. Use it at once rather than keeping it, since the list
  // behind it may change as units come and go.
  std::span<SoldierUnitBase* const> GetAttackRangeUnitList(float attackRange) const;

  const Utility::NumeralEx& DamageRate() const { return damageRate_; }
  float ValueAddition() const { return valueAddition_; }
  bool IsTransform() const { return isTransform_; }
  float TransValueRate() const { return transValueRate_; }
  const SpecialMoveSources& Sources() const { return sources_; }
  AllyUnitManager* GetAllyUnitManager() const { return allyUnitManager_; }
  ISoldierUnitManager* OpponentUnitManager() const { return opponentUnitManager_; }
  SpecialMoveSummonUnitManager* SummonUnitManager() const { return summonUnitManager_.Get(); }
  const EquipControllerList* EquipControllers() const { return equipControllers_; }
  const std::vector<std::unique_ptr<SpecialMoveInvocationBase>>& InvocationList() const { return invocations_; }
  // The move's data; none for a skill that names a move the state lacks.
  virtual const ISpecialMoveStatusData* StatusData() const = 0;

  Callbacks<> OnStartAction;
  Callbacks<> OnEndAction;

 protected:
  int32_t ResearchLevel() const;
  std::vector<std::unique_ptr<SpecialMoveInvocationBase>>& Invocations() { return invocations_; }
  // Factors pile up on the stored rate: from 1, calls with 1.5 and then 2 leave 3. Applying the
  // same factor twice counts it twice.
  void MultiplyDamageRate(const Utility::NumeralEx& rate) { damageRate_ = damageRate_ * rate; }
  int32_t slot_ = -1;

 private:
  SpecialMoveSources sources_;
  // The scene may tear the summoned units down before the moves.
  platform::engine::Handle<SpecialMoveSummonUnitManager> summonUnitManager_;
  // Borrowed, as are the two pointers after it: the controller deletes none of them, and their
  // owners have to outlive its use of them.
  AllyUnitManager* allyUnitManager_ = nullptr;
  ISoldierUnitManager* opponentUnitManager_ = nullptr;
  const EquipControllerList* equipControllers_ = nullptr;
  // Owns the invocations. Those still here when the base is destroyed outlive the subclass's
  // fields, so an invocation's destructor must not ask its controller for the type or the rates.
  std::vector<std::unique_ptr<SpecialMoveInvocationBase>> invocations_;
  Utility::NumeralEx damageRate_{1};
  float valueAddition_ = 0;
  bool isTransform_ = false;
  float transValueRate_ = 0;
  bool isReinforce4_ = false;
  float reinforce4Value_ = 0;
};

// A move with a cool-time gauge and one invocation made once and reused.
class SpecialMoveCoolTimeActionControllerBase : public SpecialMoveActionControllerBase {
 public:
  virtual float CoolTime() const = 0;
  float CoolTimeGaugeAmount() const { return gauge_; }
  // Null until the first invocation has been made. Callers have to allow for that, as IsAction
  // does.
  SpecialMoveInvocationBase* Invocation() const {
    return InvocationList().empty() ? nullptr : InvocationList().front().get();
  }
  bool IsAction() const { return Invocation() != nullptr && Invocation()->IsAction(); }
  // A gauge of 1 is full. The test is >= because refills may carry it past 1, so 1.3 is ready too;
  // a full gauge still waits while the previous run is in progress.
  bool IsPossibleAction() const override { return gauge_ >= 1 && !IsAction(); }

  void Initialize(const SpecialMoveSources& sources, SpecialMoveSummonUnitManager* summonUnitManager,
                  AllyUnitManager* allyUnitManager, ISoldierUnitManager* opponentUnitManager,
                  const EquipControllerList* equipControllers) override;
  void Update() override;
  bool StartAction() override;
  void EndAction() override;
  void Reset() override;

 protected:
  // Filled share of the cool time, with 0 for empty and 1 for ready.
  float gauge_ = 0;
};

// The status data is held by pointer although the constructor takes a reference, so the data has
// to outlive the controller. GetSpecialMoveStatusData hands it out as mutable even from a const
// controller, and a change made through it is seen by everyone sharing that data.
class EquipSpecialMoveActionController final : public SpecialMoveCoolTimeActionControllerBase {
 public:
  EquipSpecialMoveActionController(SpecialMoveStatusData& statusData, Reference<bool> isAuto);

  SpecialMoveType GetSpecialMoveType() const override;
  // Asked of the reference on each call; no copy of the answer is cached here.
  bool IsAuto() const override { return isAuto_.Value(); }
  float CoolTime() const override;
  void StatusUpdate() override;
  bool EqualData(const SpecialMoveStatusData* data) const override { return data == statusData_; }
  const ISpecialMoveStatusData* StatusData() const override;
  SpecialMoveStatusData& GetSpecialMoveStatusData() const { return *statusData_; }

  // Starts at 1 when the move fires and drops as the rates of its attack objects rise; 0 once the
  // move has ended or when no invocation exists.
  float AttackAmount() const { return Invocation() != nullptr ? Invocation()->AttackAmount() : 0; }
  // Refills used by kinds that speed up the other moves; never capped at 1.
  void AddCoolTimeAmount(float addCoolTimeAmount);
  void AddCoolTime(float coolTime);
  float CoolTimeRate() const { return coolTimeRate_; }

 private:
  SpecialMoveStatusData* statusData_;
  Reference<bool> isAuto_;
  float coolTimeRate_ = 1;
};

// Shares ownership of the skill content, so the content stays valid while the controller lives,
// but only borrows the move's data.
class SkillSpecialMoveActionController final : public SpecialMoveCoolTimeActionControllerBase {
 public:
  SkillSpecialMoveActionController(std::shared_ptr<const SkillContent> content, const ISpecialMoveStatusData* statusData);

  SpecialMoveType GetSpecialMoveType() const override;
  float CoolTime() const override;
  void StatusUpdate() override;
  bool EqualData(const SkillContent* content) const override { return content == content_.get(); }
  const ISpecialMoveStatusData* StatusData() const override { return statusData_; }

 private:
  std::shared_ptr<const SkillContent> content_;
  // May be null, in which case StatusData returns null as well; check it before reading type or
  // rates from it.
  const ISpecialMoveStatusData* statusData_;
  float coolTimeRate_ = 1;
};

// Unlike the gauge kinds, readiness here ignores whether a move is running, so a new firing can
// begin while earlier invocations are still in progress.
class ComradeAttackSpecialMoveActionController final : public SpecialMoveActionControllerBase {
 public:
  ComradeAttackSpecialMoveActionController(std::shared_ptr<const SkillContent> content, const ISpecialMoveStatusData* statusData);
  ~ComradeAttackSpecialMoveActionController() override;

  SpecialMoveType GetSpecialMoveType() const override;
  bool IsPossibleAction() const override { return invocationCount_ > 0; }
  void Initialize(const SpecialMoveSources& sources, SpecialMoveSummonUnitManager* summonUnitManager,
                  AllyUnitManager* allyUnitManager, ISoldierUnitManager* opponentUnitManager,
                  const EquipControllerList* equipControllers) override;
  void Update() override;
  bool StartAction() override;
  void EndAction() override;
  void StatusUpdate() override;
  void Reset() override;
  void Clear() override;
  bool EqualData(const SkillContent* content) const override { return content == content_.get(); }
  const ISpecialMoveStatusData* StatusData() const override { return statusData_; }

  // One unit hit by a comrade or the guardian.
  void ComradeAttackUnit();
  float Count() const { return count_; }
  int32_t InvocationCount() const { return invocationCount_; }

 private:
  void Unsubscribe();
  // Declared before the ended invocations, so it is destroyed after them.
  std::shared_ptr<const SkillContent> content_;
  // Ended invocations wait here until no sequence of theirs can still be on the stack.
  std::vector<std::unique_ptr<SpecialMoveInvocationBase>> ended_;
  const ISpecialMoveStatusData* statusData_;
  float count_ = 0;
  // Firings earned but not yet started; the move is possible while this is above 0.
  int32_t invocationCount_ = 0;
  uint64_t subscription_ = 0;
  // The ally side may be torn down first; its signal is then gone with it.
  std::shared_ptr<platform::engine::ObjectLife> allyLife_;
};

// Has no timing of its own: IsPossibleAction is always true, and the interval is kept by the
// RandomSpecialMoveActionController that owns it.
class SkillRandomSpecialMoveActionController final : public SpecialMoveActionControllerBase {
 public:
  explicit SkillRandomSpecialMoveActionController(SpecialMoveStatusData& statusData) : statusData_(&statusData) {}

  SpecialMoveType GetSpecialMoveType() const override;
  bool IsPossibleAction() const override { return true; }
  bool Has() const;
  void Update() override;
  bool StartAction() override;
  void StatusUpdate() override;
  bool EqualData(const SpecialMoveStatusData* data) const override { return data == statusData_; }
  const ISpecialMoveStatusData* StatusData() const override;

 private:
  SpecialMoveStatusData* statusData_;
};

class RandomSpecialMoveActionController {
 public:
  RandomSpecialMoveActionController(const MainSkillManager& mainSkillManager, std::shared_ptr<const SkillContent> content,
                                    std::vector<std::unique_ptr<SkillRandomSpecialMoveActionController>> candidates);

  void SpecialMoveUpdate();
  void StatusUpdate();
  void Reset();
  void Clear();
  bool EqualData(const SkillContent* content) const { return content == content_.get(); }

  float CoolTime() const;
  float Timer() const { return timer_; }
  // Null until a candidate has been picked. The result belongs to the candidate list, so callers
  // must not delete it.
  SkillRandomSpecialMoveActionController* ActionController() const { return actionController_; }
  const std::vector<std::unique_ptr<SkillRandomSpecialMoveActionController>>& SpecialMoveActionList() const {
    return candidates_;
  }

 private:
  const MainSkillManager* mainSkillManager_;
  std::shared_ptr<const SkillContent> content_;
  // Sole owner of the candidates. The next two fields hold plain pointers to the same objects, so
  // a candidate must not be removed while either still refers to it.
  std::vector<std::unique_ptr<SkillRandomSpecialMoveActionController>> candidates_;
  std::vector<SkillRandomSpecialMoveActionController*> owned_;
  SkillRandomSpecialMoveActionController* actionController_ = nullptr;
  float coolTimeRate_ = 1;
  float timer_ = 0;
};

}  // namespace Orvane::MainGame
