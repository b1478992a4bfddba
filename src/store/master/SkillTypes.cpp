/*
 * Forwards skill id decoding to Define::GetSkillType, which writes its results into the caller's
 * five output references.
 */
#include "store/master/SkillTypes.h"

namespace Orvane::Data {

void DecodeSkillId(int32_t id, Orvane::SkillType& skillType, int32_t& statusId,
                   Orvane::SpecialMoveType& specialMoveType, Orvane::SpecialMoveCategory& specialMoveCategory,
                   Orvane::KnowledgeType& knowledgeType) {
  Orvane::Define::GetSkillType(id, skillType, statusId, specialMoveType, specialMoveCategory, knowledgeType);
}

}  // namespace Orvane::Data
