#pragma once
// Mapping between comrades and the costume slots they wear.
#include "core/types/ComradeType.h"
#include "core/types/CostumeType.h"

namespace Orvane::EnumExtension {

// Same number: None (0) becomes Hero (0), ComradeN stays ComradeN.
CostumeType GetCostumeType(ComradeType comradeType);
// Same number, except All, which is no comrade; Hero (0) gives None (0).
ComradeType GetComradeType(CostumeType costumeType);

}  // namespace Orvane::EnumExtension
