#pragma once
// What the topic groups share: the fallback of a key function for a number that is no
// member of its key enum.
#include <cstdint>
#include <string>

namespace Orvane::Data::DataStore::detail {

// Logs the message and gives the number's decimal text, which then serves as the key.
std::string FallbackKey(const char* message, int32_t value);

// The message of the groups' own key functions.
inline constexpr const char* kUnsetKeyMessage = "キー名が設定されていません";
// The message of the two shared status key functions.
inline constexpr const char* kUnsetFileNameMessage = "ファイル名未設定";

}  // namespace Orvane::Data::DataStore::detail
