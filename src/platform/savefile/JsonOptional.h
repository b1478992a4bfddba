#pragma once
// std::optional in JSON: an empty optional is null, and null reads back as empty. Stored
// texts use it, since an absent text and an empty one mean different things.
#include <nlohmann/json.hpp>

#include <optional>

#ifndef ORVANE_JSON_OPTIONAL_DEFINED
#define ORVANE_JSON_OPTIONAL_DEFINED
namespace nlohmann {
template <typename T>
struct adl_serializer<std::optional<T>> {
  static void to_json(json& j, const std::optional<T>& value) {
    if (value) {
      j = *value;
    } else {
      j = nullptr;
    }
  }
  static void from_json(const json& j, std::optional<T>& value) {
    if (j.is_null()) {
      value.reset();
    } else {
      value = j.get<T>();
    }
  }
};
}  // namespace nlohmann
#endif
