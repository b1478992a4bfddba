#pragma once
// The skill-id decoding the skill rows use, kept behind one function.
#include <cstdint>

#include "core/types/KnowledgeType.h"
#include "core/types/SpecialMoveCategory.h"

#include "core/Define.h"

namespace Orvane::Data {

void DecodeSkillId(int32_t id, Orvane::SkillType& skillType, int32_t& statusId,
                   Orvane::SpecialMoveType& specialMoveType, Orvane::SpecialMoveCategory& specialMoveCategory,
                   Orvane::KnowledgeType& knowledgeType);

}  // namespace Orvane::Data
