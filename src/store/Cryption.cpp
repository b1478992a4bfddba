/*
 * Turns text or raw bytes into hexadecimal digests: each overload reduces its argument to a view
 * or span and hands it to the codec functions. MD5 text is passed on as the codec gives it, while
 * SHA-256 text goes through Upper first.
 */
#include "store/Cryption.h"

#include <cctype>
#include <stdexcept>

#include "platform/codec/Codec.h"

namespace Orvane {

std::string Cryption::GetMD5Hash(std::string_view target) { return platform::codec::Md5Hex(target); }

std::string Cryption::GetMD5Hash(const std::string& target) { return platform::codec::Md5Hex(std::string_view(target)); }

std::string Cryption::GetMD5Hash(const char* target) {
  // Checked first because building a string_view from a null pointer is undefined behaviour.
  if (target == nullptr) throw std::invalid_argument("GetMD5Hash: no text given");
  return platform::codec::Md5Hex(std::string_view(target));
}

std::string Cryption::GetMD5Hash(const std::optional<std::string>& target) {
  if (!target) throw std::invalid_argument("GetMD5Hash: no text given");
  return platform::codec::Md5Hex(std::string_view(*target));
}

std::string Cryption::GetMD5Hash(std::span<const std::uint8_t> bytes) { return platform::codec::Md5Hex(bytes); }

namespace {
std::string Upper(std::string hex) {
  // The cast to unsigned char keeps toupper defined for negative chars; digits pass unchanged, so
  // "3af" becomes "3AF".
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}
}  // namespace

std::string Cryption::GetSHA256Hash(std::string_view target) { return Upper(platform::codec::Sha256Hex(target)); }
std::string Cryption::GetSHA256Hash(const std::string& target) { return GetSHA256Hash(std::string_view(target)); }
std::string Cryption::GetSHA256Hash(std::span<const std::uint8_t> bytes) { return Upper(platform::codec::Sha256Hex(bytes)); }

}  // namespace Orvane
