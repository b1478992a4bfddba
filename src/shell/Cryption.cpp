/*
 * Turns a text into its MD5 digest through the platform codec, whichever form the text arrives in.
 */
#include "shell/Cryption.h"

#include <stdexcept>

#include "platform/codec/Codec.h"

namespace Orvane {

std::string Cryption::GetMD5Hash(std::string_view target) { return platform::codec::Md5Hex(target); }

std::string Cryption::GetMD5Hash(const std::string& target) { return platform::codec::Md5Hex(std::string_view(target)); }

std::string Cryption::GetMD5Hash(const char* target) {
  // Building a string_view from a null pointer is undefined behaviour, so the check has to come
  // first.
  if (target == nullptr) throw std::invalid_argument("GetMD5Hash: no text given");
  return platform::codec::Md5Hex(std::string_view(target));
}

std::string Cryption::GetMD5Hash(const std::optional<std::string>& target) {
  if (!target) throw std::invalid_argument("GetMD5Hash: no text given");
  return platform::codec::Md5Hex(std::string_view(*target));
}

}  // namespace Orvane
