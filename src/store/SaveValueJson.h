#pragma once
// JSON forms of the value types the save files hold beside plain numbers, texts and
// records. Both number types keep their fields as they stand: a NumeralEx as
// {"a": mantissa, "b": exponent}, an IntegerEx as {"a": value}; nothing is normalised
// on writing or reading, and a field that does not fit its type is refused (see
// platform/savefile/JsonNumber.h). An optional is null when empty.
#include <nlohmann/json.hpp>

#include "platform/savefile/JsonNumber.h"
#include "platform/savefile/JsonOptional.h"

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

namespace Orvane::Utility {

inline void to_json(nlohmann::json& j, const NumeralEx& value) {
  j = nlohmann::json{{"a", value.a}, {"b", value.b}};
}

inline void from_json(const nlohmann::json& j, NumeralEx& value) {
  value.a = platform::savefile::ReadChecked<int64_t>(j.at("a"));
  value.b = platform::savefile::ReadChecked<int16_t>(j.at("b"));
}

inline void to_json(nlohmann::json& j, const IntegerEx& value) { j = nlohmann::json{{"a", value.a}}; }

inline void from_json(const nlohmann::json& j, IntegerEx& value) {
  value.a = platform::savefile::ReadChecked<int64_t>(j.at("a"));
}

}  // namespace Orvane::Utility
