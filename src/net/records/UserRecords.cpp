/*
 * Binds the two credential records to their JSON keys through one table each. Read and Write share
 * that table, so a key cannot differ between the directions.
 */
#include "net/records/UserRecords.h"

#include "core/FieldReader.h"

namespace Orvane::Data::Network {
namespace {

using Fields::Key;

// Each wire key is paired with a member pointer, so renaming a member leaves the wire text alone.
constexpr auto kLoginInfo = Fields::Keys(Key("id", &LoginInfo::id), Key("passwd", &LoginInfo::passwd));
constexpr auto kUserCreateData = Fields::Keys(Key("id", &UserCreateData::id), Key("passwd", &UserCreateData::passwd));

}  // namespace

void LoginInfo::Read(const nlohmann::json& j) { kLoginInfo.Read(j, *this); }
void LoginInfo::Write(nlohmann::ordered_json& j) const { kLoginInfo.Write(j, *this); }
void UserCreateData::Read(const nlohmann::json& j) { kUserCreateData.Read(j, *this); }
void UserCreateData::Write(nlohmann::ordered_json& j) const { kUserCreateData.Write(j, *this); }

}  // namespace Orvane::Data::Network
