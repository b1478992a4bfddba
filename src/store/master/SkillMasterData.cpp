/*
 * Decodes a row's skill id on demand: every getter calls SetSkillType first, so callers need no
 * set-up step and the order of getters does not matter.
 */
#include "store/master/SkillMasterData.h"

namespace Orvane::Data {

void SkillMasterData::SetSkillType() const {
  if (isSetSkill) return;
  // From here on the decoded fields stay as they are, even if SkillId() later returns another id.
  isSetSkill = true;
  DecodeSkillId(SkillId(), skillType, statusId, specialMoveType, specialMoveCategory, knowledgeType);
}

Orvane::SkillType SkillMasterData::Skill() const {
  SetSkillType();
  return skillType;
}

int32_t SkillMasterData::StatusId() const {
  SetSkillType();
  return statusId;
}

Orvane::SpecialMoveType SkillMasterData::SkillSpecialMove() const {
  SetSkillType();
  return specialMoveType;
}

Orvane::SpecialMoveCategory SkillMasterData::SkillSpecialMoveCategory() const {
  SetSkillType();
  return specialMoveCategory;
}

Orvane::KnowledgeType SkillMasterData::SkillKnowledge() const {
  SetSkillType();
  return knowledgeType;
}

}  // namespace Orvane::Data
