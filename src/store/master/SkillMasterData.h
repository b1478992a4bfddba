#pragma once
// Base of every master row that grants one skill: the row names a skill id, and the
// id decodes once into the skill type and what it applies to.
#include <cstdint>

#include "core/types/KnowledgeType.h"
#include "core/types/SpecialMoveCategory.h"
#include "store/master/SkillTypes.h"

namespace Orvane::Data {

class SkillMasterData {
 public:
  virtual ~SkillMasterData() = default;
  virtual int32_t SkillId() const = 0;

  Orvane::SkillType Skill() const;
  int32_t StatusId() const;
  Orvane::SpecialMoveType SkillSpecialMove() const;
  Orvane::SpecialMoveCategory SkillSpecialMoveCategory() const;
  Orvane::KnowledgeType SkillKnowledge() const;

  // Decodes SkillId() on the first call only.
  void SetSkillType() const;

 private:
  mutable bool isSetSkill = false;
  mutable Orvane::SkillType skillType{};
  mutable int32_t statusId = 0;
  mutable Orvane::SpecialMoveType specialMoveType{};
  mutable Orvane::SpecialMoveCategory specialMoveCategory{};
  mutable Orvane::KnowledgeType knowledgeType{};
};

}  // namespace Orvane::Data
