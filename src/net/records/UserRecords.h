#pragma once
// The wire records of the login and the user area: the login credentials, a new
// account's id and password, the cloud copy of the save, and the mailbox (its records sit
// with the save records, which keep them). Keys are the stored field names, in the listed order.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FieldReader.h"

#include "core/GameTypes.h"
#include "core/LoginInfo.h"
#include "store/records/MailboxRecords.h"

namespace Orvane::Data::Network {

struct UserCreateData {
  std::string id;
  std::string passwd;
  const std::string& Id() const { return id; }
  const std::string& Password() const { return passwd; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

// The cloud copy of the save and its tag; filled by the user client from the download
// reply, not by the field reader.
struct SaveData {
  SaveData() = default;
  SaveData(std::string data, std::string tag) : saveData(std::move(data)), etag(std::move(tag)) {}
  std::string saveData;  // Base64 of the save archive
  std::string etag;      // MD5 hex of the copy, without the surrounding quotes
  const std::string& Data() const { return saveData; }
  const std::string& MD5() const { return etag; }
};

}  // namespace Orvane::Data::Network
