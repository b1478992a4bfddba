#include "store/master/SkillTypes.h"

namespace Orvane::Data {

void DecodeSkillId(int32_t id, Orvane::SkillType& skillType, int32_t& statusId,
                   Orvane::SpecialMoveType& specialMoveType, Orvane::SpecialMoveCategory& specialMoveCategory,
                   Orvane::KnowledgeType& knowledgeType) {
#ifdef ORVANE_MASTER_HAS_DEFINE
  Orvane::Define::GetSkillType(id, skillType, statusId, specialMoveType, specialMoveCategory, knowledgeType);
#else
  (void)id;
  skillType = Orvane::SkillType::None;
  statusId = 100000;
  specialMoveType = Orvane::SpecialMoveType::None;
  specialMoveCategory = Orvane::SpecialMoveCategory::None;
  knowledgeType = Orvane::KnowledgeType::None;
#endif
}

}  // namespace Orvane::Data
