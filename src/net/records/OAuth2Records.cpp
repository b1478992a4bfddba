/*
 * Turns the identity records to and from JSON and maps single provider flags to their wire names
 * and back. Each record's Read and Write must name the same keys, or a written record no longer
 * reads back.
 */
#include "net/records/OAuth2Records.h"

#include "core/FieldReader.h"

namespace Orvane::Data::Network {

// A combined value such as Google | Apple (3) matches no case and gives the empty view, so a flag
// set has to be split before it is named.
std::string_view OAuth2Response::Name(OAuth2AccountType type) {
  switch (type) {
    case OAuth2AccountType::Google: return "Google";
    case OAuth2AccountType::Apple: return "SignInWithApple";
    default: return {};
  }
}

// Compares against Name, so both directions share one spelling. Case counts: "google" gives None.
OAuth2AccountType OAuth2Response::GetType(std::string_view name) {
  if (name == Name(OAuth2AccountType::Google)) return OAuth2AccountType::Google;
  if (name == Name(OAuth2AccountType::Apple)) return OAuth2AccountType::Apple;
  return OAuth2AccountType::None;
}

void CognitoUserData::Read(const nlohmann::json& j) {
  Fields::Read(j, "id", id);
  Fields::Read(j, "lat", lat);
  Fields::Read(j, "name", name);
}

void CognitoUserData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "id", id);
  Fields::Write(j, "lat", lat);
  Fields::Write(j, "name", name);
}

void OAuthStatusData::Read(const nlohmann::json& j) {
  Fields::Read(j, "status", status);
  Fields::Read(j, "providerName", providerName);
  Fields::Read(j, "name", name);
}

void OAuthStatusData::Write(nlohmann::ordered_json& j) const {
  Fields::Write(j, "status", status);
  Fields::Write(j, "providerName", providerName);
  Fields::Write(j, "name", name);
}

void OAuthStatusDataList::Read(const nlohmann::json& j) { Fields::Read(j, "list", list); }

void OAuthStatusDataList::Write(nlohmann::ordered_json& j) const { Fields::Write(j, "list", list); }

}  // namespace Orvane::Data::Network
