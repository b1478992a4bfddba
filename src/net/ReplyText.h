#pragma once
// How the area clients read reply values that may come as numbers or as texts: the
// value turned into text, then read whole as a decimal number.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Orvane::Network::ReplyText {

// A text as it stands, null and a missing value as the empty text, anything else in its
// JSON form (12, true).
inline std::string TextOf(const nlohmann::json* value) {
  if (!value || value->is_null()) return {};
  if (value->is_string()) return value->get<std::string>();
  return value->dump();
}

inline std::string TextOf(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return TextOf(it == object.end() ? nullptr : &*it);
}

inline std::optional<int32_t> ReadInt32(const std::string& text) {
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

}  // namespace Orvane::Network::ReplyText
