#pragma once
// A printable summary of the game clock: the game day, week and two-week period of a
// Unix time, the boundaries ahead of it, and the texts of "Common/OK" in every language.
#include <cstdint>
#include <string>

namespace Orvane::Utility {

std::string ClockReport(int64_t unixTime);

}  // namespace Orvane::Utility
