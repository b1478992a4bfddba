#pragma once
// The shop screens' text helpers: a term filled with its values (a term that is no
// valid pattern shows as it stands), colour and size tags, and a store price.
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/engine/Math.h"

namespace Orvane::ShopText {

template <typename... Args>
std::string Format(const std::string& term, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(term), args...);
  } catch (const fmt::format_error&) {
    return term;
  }
}

inline std::string Colored(const std::string& text, platform::engine::Color color) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::fmax(0.0f, std::fmin(1.0f, v)) * 255)); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a), text);
}

inline std::string Sized(const std::string& text, int size) { return fmt::format("<size={}>{}</size>", size, text); }

inline std::string SizedPercent(const std::string& text, int percent) {
  return fmt::format("<size={}%>{}</size>", percent, text);
}

// Without a store connection a price reads "-"; its button still reaches the store road.
inline constexpr const char* NoPrice = "-";

}  // namespace Orvane::ShopText
