/*
 * Prepares text for server requests: escaping for JSON strings, cutting by character count, form
 * encoding and query strings. The JSON overloads turn each member into a key and text pair and
 * pass the pairs to the plain overload, so joining and encoding happen in one place. Nothing is
 * kept between calls.
 */
#include "core/StringExtension.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Orvane::StringExtension {

namespace {

// Builds the result in one pass and never rescans inserted text, so doubling backslashes comes to
// an end. from must not be empty, or pos would stop advancing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (;;) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text, pos, std::string::npos);
  text = std::move(out);
}

// Length in bytes of the UTF-8 sequence starting with lead; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

template <typename Json>
std::string JsonText(const Json& value) {
  if (value.is_string()) return value.template get<std::string>();
  if (value.is_boolean()) return value.template get<bool>() ? "True" : "False";
  if (value.is_null()) return {};
  // Must stand before the signed test, which is also true for unsigned numbers; values above the
  // int64_t range would otherwise come out wrong.
  if (value.is_number_unsigned()) return fmt::format("{}", value.template get<uint64_t>());
  if (value.is_number_integer()) return fmt::format("{}", value.template get<int64_t>());
  if (value.is_number_float()) return fmt::format("{}", value.template get<double>());
  // Arrays and nested objects become compact JSON text, which the caller then form-encodes as one
  // value.
  return value.dump();
}

template <typename Json>
std::string AddJson(const std::string& path, const Json* body) {
  if (body == nullptr) return path;
  if (!body->is_object()) throw std::invalid_argument("AddQuerieParameter: the body is not an object");
  QueryParameters pairs;
  pairs.reserve(body->size());
  // nlohmann::json yields its keys sorted, ordered_json in insertion order, and the pairs keep
  // that order.
  for (auto it = body->begin(); it != body->end(); ++it) pairs.emplace_back(it.key(), JsonText(it.value()));
  return AddQuerieParameter(path, &pairs);
}

}  // namespace

// CR LF goes first so that it gives one replacement, not two. Backslashes are doubled before
// quotes are escaped, or the backslash added to a quote would be doubled too. replaceString is
// already in the text by then, so it is escaped as well.
std::string ConvertJsonString(std::string_view str, std::string_view replaceString) {
  std::string text(str);
  ReplaceAll(text, "\r\n", replaceString);
  ReplaceAll(text, "\r", replaceString);
  ReplaceAll(text, "\n", replaceString);
  ReplaceAll(text, "\\", "\\\\");
  ReplaceAll(text, "\"", "\\\"");
  return text;
}

// With count 2, "abcde" gives "ab", "cd" and "e".
std::vector<std::string> SubstringAtCount(std::string_view str, int count) {
  std::vector<std::string> pieces;
  if (str.empty() || count <= 0) return pieces;
  std::size_t start = 0;
  while (start < str.size()) {
    std::size_t end = start;
    for (int n = 0; n < count && end < str.size(); ++n) {
      end += SequenceLength(static_cast<unsigned char>(str[end]));
    }
    // A sequence cut short at the end of the text can claim more bytes than remain.
    if (end > str.size()) end = str.size();
    pieces.emplace_back(str.substr(start, end - start));
    start = end;
  }
  return pieces;
}

std::string UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Bytes above 0x7F must be unsigned for the shift to index kHex: "é" is C3 A9 and becomes
    // "%c3%a9".
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' || b == '_' ||
        b == '.' || b == '!' || b == '*' || b == '(' || b == ')') {
      out.push_back(c);
    } else if (b == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0x0F]);
    }
  }
  return out;
}

// The "?" is added without looking at path, so path should not already hold a query. Path "a" with
// pairs x=1 and y="b c" gives "a?x=1&y=b+c".
std::string AddQuerieParameter(const std::string& path, const QueryParameters* body) {
  if (body == nullptr) return path;
  std::string out = path;
  out.push_back('?');
  bool first = true;
  for (const auto& [key, value] : *body) {
    if (!first) out.push_back('&');
    first = false;
    out.append(key);
    out.push_back('=');
    out.append(UrlEncode(value));
  }
  return out;
}

std::string AddQuerieParameter(const std::string& path, const nlohmann::ordered_json* body) {
  return AddJson(path, body);
}

std::string AddQuerieParameter(const std::string& path, const nlohmann::json* body) { return AddJson(path, body); }

}  // namespace Orvane::StringExtension
