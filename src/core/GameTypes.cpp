/*
 * Tells whether a number cast to one of the game's enums is a real enumerator, by listing the
 * valid ranges. GetSkillType relies on these checks before it accepts a decoded id, so a new
 * enumerator must be added here as well.
 */
#include "core/GameTypes.h"

namespace Orvane {

namespace {

// Both ends are included.
constexpr bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace

bool IsDefined(SkillType value) {
  const int32_t v = static_cast<int32_t>(value);
  // From 101000 to 107000 only whole thousands count: 103000 is defined, 103005 is not.
  return InRange(v, 0, 36) || InRange(v, 1001, 1007) || InRange(v, 1101, 1107) || InRange(v, 2001, 2014) ||
         InRange(v, 3001, 3002) || InRange(v, 4001, 4004) || InRange(v, 4101, 4104) || InRange(v, 5001, 5006) ||
         InRange(v, 6001, 6006) || InRange(v, 6101, 6106) || InRange(v, 6201, 6206) || InRange(v, 7001, 7002) ||
         InRange(v, 8001, 8004) || v == 8101 || InRange(v, 9001, 9006) || (InRange(v, 101000, 107000) && v % 1000 == 0) ||
         v == 201000 || v == 202000 || v == 203000 || v == 301000 || v == 302000 || v == 401000 || v == 501000 ||
         v == 502000 || v == 503000;
}

bool IsDefined(SpecialMoveType value) { return InRange(static_cast<int32_t>(value), 400000, 400023); }
bool IsDefined(SpecialMoveCategory value) { return InRange(static_cast<int32_t>(value), 0, 5); }
bool IsDefined(KnowledgeType value) { return InRange(static_cast<int32_t>(value), 0, 6); }
bool IsDefined(LocalizeType value) { return InRange(static_cast<int32_t>(value), 0, 5); }
bool IsDefined(RarityType value) { return InRange(static_cast<int32_t>(value), 0, 7); }

bool IsDefined(ItemKind value) {
  const int32_t v = static_cast<int32_t>(value);
  // Accepts kinds, not item ids: 300000 passes, 300002 does not.
  return v == -1 || v == -2 || (InRange(v, 0, 900000) && v % 100000 == 0);
}

}  // namespace Orvane
