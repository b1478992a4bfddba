#pragma once
// The game clock the clients and the state read: one given here (the state tools and
// tests give their own), else the app root's.
#include <cstdint>

namespace Orvane::Utility {

class UserCommonManager;

void SetGivenGameClock(UserCommonManager* clock);
// The given clock, else the app root's; none headless without either.
UserCommonManager* GameClock();
// The clock's current game time; 0 without a clock.
int64_t GameNow();

}  // namespace Orvane::Utility
