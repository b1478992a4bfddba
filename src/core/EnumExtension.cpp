/*
 * Casts between two enums that share their numbering, with All caught before its cast. Neither
 * direction checks that the number is defined.
 */
#include "core/EnumExtension.h"

#include <cstdint>

namespace Orvane::EnumExtension {

CostumeType GetCostumeType(ComradeType comradeType) {
  return static_cast<CostumeType>(static_cast<int32_t>(comradeType));
}

ComradeType GetComradeType(CostumeType costumeType) {
  if (costumeType == CostumeType::All) return ComradeType::None;
  return static_cast<ComradeType>(static_cast<int32_t>(costumeType));
}

}  // namespace Orvane::EnumExtension
