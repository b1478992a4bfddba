/*
 * Fills numbered placeholders in a text pattern with typed values. Parse is the single scanner: it
 * hands literal pieces and parsed items to two callbacks in pattern order. FormatArgs renders and
 * pads each item through them, while PlaceholderIndexes only collects the numbers, so both accept
 * the same syntax. FormatArg::Render chooses by the stored type first and the format letter
 * second. Malformed patterns and unsupported format items surface as FormatError, and nothing is
 * kept between calls.
 */
#include "platform/l10n/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform::l10n {
namespace {

// Inserts ',' between groups of three digits of the integer part of `digits`
// (which may start with '-').
std::string GroupThousands(const std::string& digits) {
  const size_t sign = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  size_t intEnd = digits.find('.');
  if (intEnd == std::string::npos) intEnd = digits.size();
  std::string out = digits.substr(0, sign);
  const std::string intPart = digits.substr(sign, intEnd - sign);
  for (size_t i = 0; i < intPart.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: "1234567" gets
    // one before the 2 (six left) and one before the 5 (three left). The i > 0 test keeps "123"
    // from starting with a comma.
    if (i > 0 && (intPart.size() - i) % 3 == 0) out += ',';
    out += intPart[i];
  }
  out += digits.substr(intEnd);
  return out;
}

// The precision digits after a format letter; `fallback` when there are none.
int Precision(std::string_view formatString, int fallback) {
  // A lone letter such as "N" takes the fallback, whereas "N0" really asks for zero decimals.
  if (formatString.size() <= 1) return fallback;
  int p = 0;
  for (char c : formatString.substr(1)) {
    if (c < '0' || c > '9') throw FormatError("invalid format item '" + std::string(formatString) + "'");
    p = p * 10 + (c - '0');
    // Checking after each digit also keeps p far from overflowing, however long the digit run is.
    if (p > 99) throw FormatError("precision too large in '" + std::string(formatString) + "'");
  }
  return p;
}

// `d` with `precision` decimals, the last rounded half away from zero as the patterns
// expect (2.5 -> "3", 1234.5 -> "1235", 0.125 -> "0.13"), from its exact decimal value.
std::string FixedHalfAwayFromZero(double d, int precision) {
  if (!std::isfinite(d)) return fmt::format("{}", d);
  const double a = std::fabs(d);
  // A double is M * 2^-k: its exact decimal expansion has k fractional digits, so
  // printing that many (or one past the precision) involves no rounding at all.
  int exponent = 0;
  const double fraction = std::frexp(a, &exponent);
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  // The mantissa is a 53-bit integer, and its trailing zero bits need no decimals. For 2.5, frexp
  // gives 0.625 and exponent 2, so the mantissa is 5 * 2^50 and the count is 53 - 2 - 50 = 1
  // digit.
  const int exactDigits = mantissa == 0 ? 0 : std::max(0, 53 - exponent - std::countr_zero(mantissa));
  // At least one digit past the precision is printed, so the rounding digit read below exists even
  // for whole numbers. As the expansion is exact, that digit alone decides: 5 or more is at least
  // half.
  std::string digits = fmt::format("{:.{}f}", a, std::max(precision + 1, exactDigits));
  const size_t point = digits.find('.');
  const bool up = digits[point + 1 + static_cast<size_t>(precision)] >= '5';
  digits.resize(precision > 0 ? point + 1 + static_cast<size_t>(precision) : point);
  if (up) {
    // Carries the round-up leftwards, stepping over the point. 9.96 with one decimal is cut to
    // "9.9", turns to "9.0", then "0.0", and the carry out of the first digit inserts a 1: "10.0".
    size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '.') continue;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == 0) digits.insert(0, 1, '1');
    }
  }
  // A negative value that rounds to nothing loses its sign: -0.004 with two decimals gives "0.00".
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  return (d < 0 && !zero ? "-" : "") + digits;
}

// The shortest text that reads back as `d`, in fixed notation for decimal exponents
// -4 to 14 and otherwise as "1.5E+21", "1E-05": an upper-case E and at least two
// exponent digits, as the patterns expect.
std::string GeneralText(double d) {
  // Infinities and NaN have no exponent part, so they must leave before the search for 'e' below.
  if (!std::isfinite(d)) return fmt::format("{}", d);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific);
  const std::string text(buffer, result.ptr);
  const size_t e = text.find('e');
  // atoi reads the sign as well: "1.5e+21" gives 21, which is past the fixed range and becomes
  // "1.5E+21". The std::string copy supplies the terminator that to_chars does not write.
  const int exponent = std::atoi(text.c_str() + e + 1);
  if (exponent < -4 || exponent >= 15) {
    const std::string magnitude = std::to_string(std::abs(exponent));
    return text.substr(0, e) + "E" + (exponent < 0 ? "-" : "+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
  }
  return fmt::format("{}", d);
}

}  // namespace

std::string FormatArg::Render(std::string_view formatString) const {
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;  // texts ignore format items
  const char letter = formatString.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(formatString[0])));
  if (const auto* i = std::get_if<int64_t>(&value_)) {
    switch (letter) {
      case '\0':
        return fmt::format("{}", *i);
      case 'D': {
        const int p = Precision(formatString, 0);
        // Negating after the cast to unsigned is well defined even for the smallest int64_t, whose
        // magnitude does not fit in int64_t.
        std::string digits = fmt::format("{}", *i < 0 ? -static_cast<uint64_t>(*i) : static_cast<uint64_t>(*i));
        // Precision here is a minimum digit count that leaves out the sign: -42 with "D5" gives
        // "-00042".
        if (static_cast<int>(digits.size()) < p) digits.insert(0, p - digits.size(), '0');
        return (*i < 0 ? "-" : "") + digits;
      }
      case 'N': {
        const int p = Precision(formatString, 2);
        // An integer has no fraction to round, so its decimals are appended as zeros: 1234567 with
        // "N" gives "1,234,567.00".
        return GroupThousands(fmt::format("{}", *i) + (p > 0 ? "." + std::string(p, '0') : ""));
      }
      case 'F':
        return fmt::format("{}", *i) + (Precision(formatString, 2) > 0 ? "." + std::string(Precision(formatString, 2), '0') : "");
      default:
        throw FormatError("unsupported format item '" + std::string(formatString) + "'");
    }
  }
  const double d = std::get<double>(value_);
  switch (letter) {
    case '\0':
      return GeneralText(d);
    case 'N':
      return GroupThousands(FixedHalfAwayFromZero(d, Precision(formatString, 2)));
    case 'F':
      return FixedHalfAwayFromZero(d, Precision(formatString, 2));
    // 'D' ends up here too: it is accepted for integers only.
    default:
      throw FormatError("unsupported format item '" + std::string(formatString) + "' for a number with decimals");
  }
}

namespace {

// Alignment counts characters, not UTF-8 bytes.
size_t CodePoints(const std::string& s) {
  // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so counting the others gives one per
  // code point: a two-byte "é" counts once.
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// One parsed placeholder. formatString is a view into the pattern, so it is valid only as long as
// the pattern's text is.
struct Item {
  int index = 0;
  int alignment = 0;
  std::string_view formatString;
};

// Walks `pattern`, calling text(literal) and item(Item) in order.
template <typename OnText, typename OnItem>
void Parse(std::string_view pattern, OnText&& text, OnItem&& item) {
  size_t i = 0;
  const size_t n = pattern.size();
  // Always throws, so the code after each call can rely on the condition it checked. The position
  // reported is where the scan stands at that moment.
  auto fail = [&](const char* what) {
    throw FormatError(std::string(what) + " at position " + std::to_string(i) + " of \"" + std::string(pattern) + "\"");
  };
  while (i < n) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < n && pattern[i + 1] == '}') {
        text(std::string_view("}"));
        i += 2;
        continue;
      }
      fail("unmatched '}'");
    }
    if (c != '{') {
      // Takes the whole run up to the next brace as one literal piece. The character at i is no
      // brace here, so the run is never empty and the loop advances.
      const size_t next = pattern.find_first_of("{}", i);
      const size_t end = next == std::string_view::npos ? n : next;
      text(pattern.substr(i, end - i));
      i = end;
      continue;
    }
    if (i + 1 < n && pattern[i + 1] == '{') {
      text(std::string_view("{"));
      i += 2;
      continue;
    }
    // From here the item is read in fixed order: index, optional alignment, optional format.
    // "{0,-8:N2}" yields index 0, alignment -8 and format "N2".
    ++i;  // past '{'
    Item it;
    size_t digits = 0;
    while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
      it.index = it.index * 10 + (pattern[i] - '0');
      // The cap is tested per digit, before another multiplication could overflow the int.
      if (it.index > 1000000) fail("index too large");
      ++i;
      ++digits;
    }
    if (digits == 0) fail("expected a value index");
    while (i < n && pattern[i] == ' ') ++i;
    if (i < n && pattern[i] == ',') {
      ++i;
      while (i < n && pattern[i] == ' ') ++i;
      bool negative = false;
      if (i < n && pattern[i] == '-') {
        negative = true;
        ++i;
      }
      size_t alignDigits = 0;
      while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
        it.alignment = it.alignment * 10 + (pattern[i] - '0');
        if (it.alignment > 1000000) fail("alignment too large");
        ++i;
        ++alignDigits;
      }
      if (alignDigits == 0) fail("expected an alignment");
      if (negative) it.alignment = -it.alignment;
      while (i < n && pattern[i] == ' ') ++i;
    }
    if (i < n && pattern[i] == ':') {
      ++i;
      const size_t close = pattern.find('}', i);
      if (close == std::string_view::npos) fail("unterminated format item");
      // Only an opening brace before the closing one is refused; a later one belongs to the next
      // item or literal.
      const size_t open = pattern.find('{', i);
      if (open != std::string_view::npos && open < close) fail("'{' inside a format item");
      it.formatString = pattern.substr(i, close - i);
      i = close;
    }
    if (i >= n || pattern[i] != '}') fail("expected '}'");
    ++i;
    item(it);
  }
}

}  // namespace

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  Parse(
      pattern, [&](std::string_view t) { out += t; },
      [&](const Item& it) {
        // Only a missing value is an error. Values the pattern never mentions are ignored, and one
        // value may be used several times.
        if (it.index >= static_cast<int>(args.size())) {
          throw FormatError("\"" + std::string(pattern) + "\" needs value {" + std::to_string(it.index) + "} but " +
                            std::to_string(args.size()) + " were given");
        }
        std::string v = args[static_cast<size_t>(it.index)].Render(it.formatString);
        const size_t width = static_cast<size_t>(std::abs(it.alignment));
        const size_t length = CodePoints(v);
        if (length < width) {
          // Positive alignment pads on the left, negative on the right: "42" becomes "   42" for 5
          // and "42   " for -5. A text already as wide as asked is kept whole, never cut.
          if (it.alignment > 0) {
            out.append(width - length, ' ');
            out += v;
          } else {
            out += v;
            out.append(width - length, ' ');
          }
        } else {
          out += v;
        }
      });
  return out;
}

// Gives each index once, in ascending order: "{1} {0} {1}" yields 0 and 1. A malformed pattern
// throws just as it does in FormatArgs.
std::vector<int> PlaceholderIndexes(std::string_view pattern) {
  std::vector<int> indexes;
  Parse(
      pattern, [](std::string_view) {}, [&](const Item& it) { indexes.push_back(it.index); });
  // std::unique drops only neighbouring duplicates, so the sort has to come first.
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  return indexes;
}

}  // namespace platform::l10n
