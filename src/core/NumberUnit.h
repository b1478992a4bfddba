#pragma once
// Display text of every number: below 1000 the number with up to two decimals, from 1000
// three significant digits (cut) and a letter unit per factor 1000 (A, B, ... Z, AA ...).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/INumeralEx.h"
#include "core/NumeralEx.h"

namespace Orvane::NumberUnit {

inline constexpr int MaxDigit = 512;
inline constexpr char Plus = '+';
inline constexpr char Minus = '-';
inline constexpr char Dot = '.';
inline constexpr char Percent = '%';
inline constexpr std::string_view Error = "ERROR";

std::string ToReadableString(const Utility::NumeralEx& number, bool isSign = false, bool isPercent = false);
std::string ToReadableString(double number, bool isSign = false, bool isPercent = false);
std::string ToReadableString(float number, bool isSign = false, bool isPercent = false);
std::string ToReadableString(int32_t number, bool isSign = false, bool isPercent = false);
std::string ToReadableString(int64_t number, bool isSign = false, bool isPercent = false);
// A NumeralEx is used unchanged, an IntegerEx widened to double and split; absent is 0.
std::string ToReadableString(const Utility::IReadOnlyNumeralEx* number, bool isSign = false, bool isPercent = false);
std::string ToReadableString(const Utility::IReadOnlyNumeralEx& number, bool isSign = false, bool isPercent = false);

namespace NumberUnitController {
// The unit name of an index (0 is the empty name); an index outside the table gives Error.
std::string_view GetUnitSpan(int index);
// The empty name, then the names of 1 to count in bijective base 26.
std::vector<std::string> CreateUnits(int count);
}  // namespace NumberUnitController

}  // namespace Orvane::NumberUnit
