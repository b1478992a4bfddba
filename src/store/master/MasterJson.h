#pragma once
// Reading master rows: every stored key is optional (an absent or null key keeps the
// field's default) and keys a row does not know are ignored. A value of the wrong
// JSON type is an error that fails the whole table.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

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
    it->get_to(field);
  } catch (const nlohmann::json::exception& e) {
    throw std::invalid_argument(std::string("key \"") + key + "\": " + e.what());
  }
}

}  // namespace Orvane::Data::MasterJson
