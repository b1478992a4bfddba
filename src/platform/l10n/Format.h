#pragma once
// Composite formatting of translated patterns: "{0}", "{1}" ... filled in order,
// "{{" and "}}" for literal braces, an optional alignment ("{0,5}", "{0,-5}") and an
// optional format item for numbers ("{0:N0}" groups thousands, "{0:D2}" pads, "{0:F1}"
// fixes decimals). Decimals round half away from zero ("{0:N0}" of 2.5 is "3"), and a
// plain "{0}" of a very large or small number prints "1E+21" / "1E-05". A pattern that
// is malformed or names a value that was not passed raises FormatError.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform::l10n {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value to fill in: a text, an integer or a floating-point number.
class FormatArg {
 public:
  FormatArg(const char* s) : value_(std::string(s)) {}
  FormatArg(std::string s) : value_(std::move(s)) {}
  FormatArg(std::string_view s) : value_(std::string(s)) {}
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  FormatArg(T v) : value_(static_cast<double>(v)) {}
  FormatArg(bool b) : value_(std::string(b ? "True" : "False")) {}

  // The value written with the format item `formatString` (may be empty).
  std::string Render(std::string_view formatString) const;

 private:
  std::variant<std::string, int64_t, double> value_;
};

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view pattern, Args&&... args) {
  return FormatArgs(pattern, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// The distinct value indexes a pattern refers to, sorted; FormatError when malformed.
std::vector<int> PlaceholderIndexes(std::string_view pattern);

}  // namespace platform::l10n
