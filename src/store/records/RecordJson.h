#pragma once
// The stored form of the save records. Every record is written as a JSON object of its
// stored fields by their single-letter names (with `seed` for masked records), exactly
// as they stand in memory: masked fields stay masked.
//
// Reading never runs a record's constructor logic: the record is made through its
// StoredRecordTag constructor (no seed drawn, no clock read, no defaults) and then
// filled from the stored fields. A field that is absent, null, of the wrong type or out of
// its range (see platform/savefile/JsonNumber.h) keeps its zero value (a masked field then
// reads as 0), so one damaged field never costs the rest of a list. A stored value that is no object at all does not read as a record.
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/savefile/JsonNumber.h"
#include "store/SaveValueJson.h"

namespace Orvane::Data {

// Selects a record's constructor for storage: the fields are filled next.
struct StoredRecordTag {
  explicit constexpr StoredRecordTag() = default;
};
inline constexpr StoredRecordTag kStoredRecord{};

// A save record: made from storage through its tag constructor and written and read by
// its own WriteStored / ReadStored.
template <typename T>
concept StoredRecord = std::is_constructible_v<T, StoredRecordTag> &&
                       requires(const T& record, T& target, nlohmann::json& out, const nlohmann::json& in) {
                         record.WriteStored(out);
                         target.ReadStored(in);
                       };

namespace record_json {

void ReportField(const char* field, const std::string& what);

// Reads in[field] into out when it is present, not null and converts; otherwise out
// stays as it is (a wrong type or a number that does not fit is reported).
template <typename T>
void Read(const nlohmann::json& in, const char* field, T& out) {
  if (!in.is_object()) return;
  const auto it = in.find(field);
  if (it == in.end() || it->is_null()) return;
  try {
    out = platform::savefile::ReadChecked<T>(*it);
  } catch (const nlohmann::json::exception& e) {
    ReportField(field, e.what());
  }
}

}  // namespace record_json
}  // namespace Orvane::Data

namespace nlohmann {
template <typename T>
struct adl_serializer<T, std::enable_if_t<Orvane::Data::StoredRecord<T>>> {
  static T from_json(const json& j) {
    // Not a record at all: the load falls back to its default, as for any wrong type.
    if (!j.is_object()) throw json::type_error::create(302, "a stored record must be an object", &j);
    T record{Orvane::Data::kStoredRecord};
    record.ReadStored(j);
    return record;
  }
  static void to_json(json& j, const T& record) {
    j = json::object();
    record.WriteStored(j);
  }
};
}  // namespace nlohmann
