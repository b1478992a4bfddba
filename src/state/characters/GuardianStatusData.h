#pragma once
// One guardian: an item the player collects copies of, a source of spirit points and an
// owner of skill lines. Level and limit break give it a guardian attack and two status
// percents; copies past the last limit break are handed back to the caller as a surplus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/SecureValue.h"
#include "core/types/GuardianAttackType.h"
#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemPointController.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {

class GuardianStatusData;

class GuardianSkillData final : public SkillData {
 public:
  GuardianSkillData(const Data::GuardianSkillMasterData& master, const GuardianStatusData& owner);

  Orvane::SkillType GetSkillType() const override { return master_->Skill(); }
  int32_t StatusId() const override { return master_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return master_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return master_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return master_->SkillKnowledge(); }
  // Weighted by the owner's place: full for the main guardian, otherwise random and
  // invocation skills count double and every other kind half.
  float Value() const override;
  // Texts show the value without the weight.
  float TextValue() const override { return SkillValue(); }
  bool IsValidity() const override;
  int32_t SkillRequestId() const override { return master_->SkillRequestId(); }

  float SkillValue() const;
  bool IsMain() const { return isMain_; }
  void SetMain(bool isMain) { isMain_ = isMain; }
  const Data::GuardianSkillMasterData& MasterData() const { return *master_; }

 private:
  const Data::GuardianSkillMasterData* master_;
  const GuardianStatusData* owner_;
  bool isMain_ = false;
};

class GuardianStatusData final : public IItemStatusData, public IItemPointData, public ISkillParent {
 public:
  GuardianStatusData(const Data::GuardianStatusMasterData& master, Data::GuardianStatusSaveData save,
                     std::shared_ptr<platform::assets::SpriteAsset> icon = nullptr);
  // Its skill lines point back at it.
  GuardianStatusData(const GuardianStatusData&) = delete;
  GuardianStatusData& operator=(const GuardianStatusData&) = delete;

  // IItemStatusData, IItemPointData and ISkillParent.
  int32_t Id() const override { return master_->Id(); }
  std::string Name() const override { return master_->Name(); }
  std::string Description() const override { return master_->Name(); }
  RarityType Rarity() const override { return master_->RarityType(); }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return icon_; }
  bool Has() const override { return Quantity() > 0; }
  // The grant would pass the last limit break.
  bool OverCheck(const Utility::IReadOnlyNumeralEx& value) const override;
  int32_t Level() const override { return save_.Level(); }
  int32_t MaxLevel() const override { return master_->MaxLevel(); }
  int32_t GetItemPoint() const override { return master_->GetItemPoint(); }
  int32_t LevelUpItemPoint() const override { return master_->LevelUpItemPoint(); }
  int32_t LevelMaxBonusItemPoint() const override { return master_->LevelMaxBonusItemPoint(); }
  std::vector<const SkillData*> SkillDataList() const override;
  const ContentList& SkillContentList() const override { return skillContentList_; }
  void SetSkillContent(ContentList skillContentList) override { skillContentList_ = std::move(skillContentList); }

  const Data::GuardianStatusMasterData& MasterData() const { return *master_; }
  const Data::GuardianStatusSaveData& SaveData() const { return save_; }
  int32_t Quantity() const { return save_.Quantity(); }
  int32_t MaxQuantity() const { return master_->MaxLimitBreak() + 1; }
  int32_t LimitBreak() const { return Quantity() > 1 ? Quantity() - 1 : 0; }
  int32_t MaxLimitBreak() const { return master_->MaxLimitBreak(); }
  bool IsMaxLimitBreak() const { return LimitBreak() >= MaxLimitBreak(); }
  int32_t OverLimitBreakGetOrb() const { return master_->OverLimitBreakGetOrb(); }
  Orvane::GuardianAttackType GuardianAttackType() const { return master_->GuardianAttackType(); }
  // The orbs the next level costs.
  Utility::NumeralEx Orb() const { return orb_.Value(); }
  // Base values times the skill rates, never below 0.
  float GuardianAttack() const;
  float StatusAttack() const;
  float StatusHp() const;
  float AttackSpeed() const { return master_->AttackSpeed(); }
  const std::vector<int32_t>& OpenSlotLevelList() const { return master_->OpenSlotLevelList(); }
  const std::vector<int32_t>& OpenSlotIndexList() const { return save_.OpenSlotIndexList(); }
  bool IsPossibleOpenSlot() const { return isPossibleOpenSlot_; }
  const std::vector<std::unique_ptr<GuardianSkillData>>& GuardianSkillDataList() const { return skills_; }

  // One level; the caller has paid the orbs. Nothing at the cap.
  void LevelUp();
  // Opens sub slot `index` once the limit break allows it.
  void OpenSlot(int32_t index);
  // Adds copies up to the last limit break; the copies beyond it come back in overCount.
  // A negative count changes nothing.
  void AddQuantity(int64_t count, int64_t& overCount);
  void SetStatusRate(float guardianAttackRate, float statusAttackRate, float statusHpRate);
  void SetMainFlag(bool flag);

  Callbacks<> OnHas;
  Callbacks<> OnLevelUp;
  Callbacks<> OnLimitBreak;
  Callbacks<> OnOpenSlot;
  Callbacks<> OnPossibleOpenSlot;
  Callbacks<> OnUpdateStatusRate;

 private:
  void CalculateOrb();
  void CalculateBaseValues();
  void CheckPossibleOpenSlot();

  const Data::GuardianStatusMasterData* master_;
  Data::GuardianStatusSaveData save_;
  std::shared_ptr<platform::assets::SpriteAsset> icon_;
  Utility::SecureValues::SecureNumeralEx orb_{Utility::NumeralEx(0)};
  std::vector<std::unique_ptr<GuardianSkillData>> skills_;
  float guardianAttack_ = 0;
  float statusAttack_ = 0;
  float statusHp_ = 0;
  float guardianAttackRate_ = 1;
  float statusAttackRate_ = 1;
  float statusHpRate_ = 1;
  bool isPossibleOpenSlot_ = false;
  ContentList skillContentList_;
};

}  // namespace Orvane
