/*
 * Picks the clock that game time is read from, with a given one taking precedence over the root's.
 * The given pointer is only borrowed: it must outlive its use or be replaced with null.
 */
#include "core/GameClock.h"

#include "core/AppHooks.h"
#include "core/UserCommonManager.h"
#include "platform/engine/ProcessState.h"

namespace Orvane::Utility {

namespace {

UserCommonManager*& Given() {
  static UserCommonManager* given = nullptr;
  return given;
}

// Exists for its initializer, which registers the reset.
[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("core.game_clock", [] { Given() = nullptr; });

}  // namespace

void SetGivenGameClock(UserCommonManager* clock) { Given() = clock; }

UserCommonManager* GameClock() { return Given() ? Given() : AppHooks::RootClock(); }

int64_t GameNow() {
  UserCommonManager* clock = GameClock();
  return clock ? clock->NowTimeValue() : 0;
}

}  // namespace Orvane::Utility
