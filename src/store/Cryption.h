#pragma once
// Digests of texts and bytes: MD5 (lower-case hex) names the save files and tags the
// cloud copy; SHA-256 (upper-case hex) is offered beside it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Orvane {

class Cryption {
 public:
  // MD5 of the UTF-8 bytes of the text as 32 lower-case hexadecimal characters.
  static std::string GetMD5Hash(std::string_view target);
  static std::string GetMD5Hash(const std::string& target);
  // An absent text is an error (std::invalid_argument).
  static std::string GetMD5Hash(const char* target);
  static std::string GetMD5Hash(const std::optional<std::string>& target);
  static std::string GetMD5Hash(std::span<const std::uint8_t> bytes);
  // SHA-256 of the same bytes as 64 upper-case hexadecimal characters.
  static std::string GetSHA256Hash(std::string_view target);
  static std::string GetSHA256Hash(const std::string& target);
  static std::string GetSHA256Hash(std::span<const std::uint8_t> bytes);
};

}  // namespace Orvane
