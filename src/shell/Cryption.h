#pragma once
// Digests of texts, as the save store names its files and tags the cloud copy.
#include <optional>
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
};

}  // namespace Orvane
