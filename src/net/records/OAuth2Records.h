#pragma once
// The wire records of the identity server and the account links: the game user an
// identity is linked to, each link's state, and the provider flags a player holds.
// Keys are the stored field names, in the listed order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Data::Network {

// Bit flags: a player linked to both providers holds Google | Apple (3), never the
// member GoogleAndApple; every test goes through OAuth2Response::IsFlag.
enum class OAuth2AccountType : int32_t { None = 0, Google = 1, Apple = 2, GoogleAndApple = 4 };

class OAuth2Response {
 public:
  // "Google", "SignInWithApple"; empty for any other value.
  static std::string_view Name(OAuth2AccountType type);
  // Exact comparison with the two names; None otherwise.
  static OAuth2AccountType GetType(std::string_view name);
  static bool IsFlag(OAuth2AccountType type1, OAuth2AccountType type2) {
    return (static_cast<int32_t>(type1) & static_cast<int32_t>(type2)) != 0;
  }
  static OAuth2AccountType Add(OAuth2AccountType type1, OAuth2AccountType type2) {
    return static_cast<OAuth2AccountType>(static_cast<int32_t>(type1) | static_cast<int32_t>(type2));
  }
  static OAuth2AccountType Delete(OAuth2AccountType type1, OAuth2AccountType type2) {
    return static_cast<OAuth2AccountType>(static_cast<int32_t>(type1) & ~static_cast<int32_t>(type2));
  }
};

struct CognitoUserData {
  std::string id;
  int64_t lat = 0;
  std::string name;
  const std::string& Id() const { return id; }
  // Seconds of the game clock.
  int64_t LastLoginTime() const { return lat; }
  const std::string& NickName() const { return name; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct OAuthStatusData {
  std::string status;
  std::string providerName;
  std::string name;
  const std::string& Status() const { return status; }
  const std::string& ProviderName() const { return providerName; }
  const std::string& Name() const { return name; }
  OAuth2AccountType Type() const { return OAuth2Response::GetType(providerName); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct OAuthStatusDataList {
  std::vector<OAuthStatusData> list;
  const std::vector<OAuthStatusData>& List() const { return list; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network
