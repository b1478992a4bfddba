#pragma once
// The skill-id decoding the skill rows use, kept behind one function.
#include <cstdint>

#include "state/characters/KnowledgeType.h"
#include "state/characters/SpecialMoveCategory.h"

#if __has_include("core/Define.h")
#include "core/Define.h"
#define ORVANE_MASTER_HAS_DEFINE 1
#else
namespace Orvane {
enum class SkillType : int32_t { None = 0 };
enum class SpecialMoveType : int32_t { None = 400000 };
}  // namespace Orvane
#endif

namespace Orvane::Data {

void DecodeSkillId(int32_t id, Orvane::SkillType& skillType, int32_t& statusId,
                   Orvane::SpecialMoveType& specialMoveType, Orvane::SpecialMoveCategory& specialMoveCategory,
                   Orvane::KnowledgeType& knowledgeType);

}  // namespace Orvane::Data
