#pragma once
// One checked reading of numbers from JSON, for save values, stored records, stored
// number forms and master rows. nlohmann's own conversions cast whatever number they
// find (a float beyond an integer's range is undefined behaviour, a wide integer is cut,
// true reads as 1); here every number must fit its field:
//   - integer fields (and enumerations, by their underlying type) take JSON integers in
//     their range only: no fractions, no floats, no booleans;
//   - float fields take finite numbers within the field's range;
//   - booleans take true and false only.
// Lists, arrays and optionals are read element by element with the same rules; any other
// type goes through its own from_json (which uses these reads for its fields).
// A refusal throws nlohmann::json::type_error (wrong kind of value) or
// nlohmann::json::out_of_range (a number that does not fit).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/savefile/TypeTraits.h"

namespace platform::savefile {

namespace json_number_detail {

using platform::savefile::IsArray;
using platform::savefile::IsOptional;
using platform::savefile::IsVector;

template <typename T>
const char* FieldKind() {
  if constexpr (std::is_same_v<T, bool>) {
    return "a truth value";
  } else if constexpr (std::is_floating_point_v<T>) {
    return sizeof(T) == 4 ? "a 32-bit float" : "a 64-bit float";
  } else {
    switch (sizeof(T) * 8) {
      case 8: return std::is_signed_v<T> ? "an 8-bit integer" : "an unsigned 8-bit integer";
      case 16: return std::is_signed_v<T> ? "a 16-bit integer" : "an unsigned 16-bit integer";
      case 32: return std::is_signed_v<T> ? "a 32-bit integer" : "an unsigned 32-bit integer";
      default: return std::is_signed_v<T> ? "a 64-bit integer" : "an unsigned 64-bit integer";
    }
  }
}

// The value as the message shows it: short, and never a whole nested structure.
inline std::string Shown(const nlohmann::json& j) {
  if (!j.is_primitive()) return j.type_name();
  std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

[[noreturn]] inline void WrongType(const nlohmann::json& j, const char* expected) {
  throw nlohmann::json::type_error::create(302, std::string(expected) + " is needed, not " + Shown(j), &j);
}

[[noreturn]] inline void OutOfRange(const nlohmann::json& j, const char* field) {
  throw nlohmann::json::out_of_range::create(406, Shown(j) + " is out of the range of " + field, &j);
}

}  // namespace json_number_detail

template <typename T>
T ReadChecked(const nlohmann::json& j) {
  namespace d = json_number_detail;
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) d::WrongType(j, "true or false");
    return j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ReadChecked<std::underlying_type_t<T>>(j));
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) d::WrongType(j, "a whole JSON number");
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (!std::in_range<T>(v)) d::OutOfRange(j, d::FieldKind<T>());
      return static_cast<T>(v);
    }
    const auto v = j.get<std::int64_t>();
    if (!std::in_range<T>(v)) d::OutOfRange(j, d::FieldKind<T>());
    return static_cast<T>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) d::WrongType(j, "a JSON number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
      d::OutOfRange(j, d::FieldKind<T>());
    }
    return static_cast<T>(v);
  } else if constexpr (d::IsOptional<T>::value) {
    if (j.is_null()) return T{};
    return T{ReadChecked<typename T::value_type>(j)};
  } else if constexpr (d::IsVector<T>::value) {
    if (!j.is_array()) d::WrongType(j, "an array");
    T out;
    out.reserve(j.size());
    for (const auto& element : j) out.push_back(ReadChecked<typename T::value_type>(element));
    return out;
  } else if constexpr (d::IsArray<T>::value) {
    if (!j.is_array()) d::WrongType(j, "an array");
    T out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = ReadChecked<typename T::value_type>(j.at(i));
    return out;
  } else {
    return j.get<T>();
  }
}

}  // namespace platform::savefile
