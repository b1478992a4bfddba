#pragma once
// Reading master rows: every stored key is optional (an absent or null key keeps the
// field's default) and keys a row does not know are ignored. A value of the wrong JSON
// type, or a number that does not fit its field (see platform/savefile/JsonNumber.h), is
// an error that fails the whole table; the message names the key (and, from the table's
// reading, the row).
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/savefile/JsonNumber.h"

namespace Orvane::Data::MasterJson {

inline void RequireObject(const nlohmann::json& row) {
  if (!row.is_object()) {
    throw std::invalid_argument(std::string("master row is not an object but ") + row.type_name());
  }
}

template <class T>
void Read(const nlohmann::json& row, const char* key, T& field) {
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return;
  try {
    field = platform::savefile::ReadChecked<T>(*it);
  } catch (const nlohmann::json::exception& e) {
    throw std::invalid_argument(std::string("key \"") + key + "\": " + e.what());
  } catch (const std::invalid_argument& e) {
    // A nested row's own key.
    throw std::invalid_argument(std::string("key \"") + key + "\": " + e.what());
  }
}

// A relative draw weight: a negative one would turn a draw table upside down.
template <class T>
void ReadWeight(const nlohmann::json& row, const char* key, T& field) {
  Read(row, key, field);
  if (field < T{}) {
    throw std::invalid_argument(std::string("key \"") + key + "\": a weight must not be negative, not " +
                                row.at(key).dump());
  }
}

}  // namespace Orvane::Data::MasterJson
