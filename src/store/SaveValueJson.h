#pragma once
// JSON forms of the value types the save files hold beside plain numbers, texts and
// records. Both number types keep their fields as they stand: a NumeralEx as
// {"a": mantissa, "b": exponent}, an IntegerEx as {"a": value}; nothing is normalised
// on writing or reading. An optional is null when empty.
#include <nlohmann/json.hpp>

#include "platform/savefile/JsonOptional.h"

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

namespace Orvane::Utility {

inline void to_json(nlohmann::json& j, const NumeralEx& value) {
  j = nlohmann::json{{"a", value.a}, {"b", value.b}};
}

inline void from_json(const nlohmann::json& j, NumeralEx& value) {
  value.a = j.at("a").get<int64_t>();
  value.b = j.at("b").get<int16_t>();
}

inline void to_json(nlohmann::json& j, const IntegerEx& value) { j = nlohmann::json{{"a", value.a}}; }

inline void from_json(const nlohmann::json& j, IntegerEx& value) { value.a = j.at("a").get<int64_t>(); }

}  // namespace Orvane::Utility
