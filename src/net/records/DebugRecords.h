#pragma once
// The wire records of the debug save server: a save slot and a backup of the cloud copy.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/FieldReader.h"

namespace Orvane::Data::Network {

struct DebugSaveData {
  int32_t id = 0;
  std::string cdate;
  std::string md5;
  std::string title;
  int32_t Id() const { return id; }
  const std::string& Date() const { return cdate; }
  const std::string& MD5() const { return md5; }
  const std::string& Title() const { return title; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct DebugBackUpData {
  std::string key;  // a number followed by ".bin"
  std::string md5;
  std::string savedata;
  // Not on the wire: set by the debug menu for its list.
  int64_t sortKey = 0;
  std::string date;

  const std::string& KeyName() const { return key; }
  const std::string& MD5() const { return md5; }
  const std::string& SaveData() const { return savedata; }
  int64_t SortKey() const { return sortKey; }
  void SetSortKey(int64_t v) { sortKey = v; }
  const std::string& Date() const { return date; }
  void SetDate(std::string v) { date = std::move(v); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network
