#pragma once
// The form of a master file: {"i": [row, row, ...]}.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/master/MasterJson.h"

namespace Orvane::Data {

template <class T>
class SerializeList {
 public:
  std::vector<T> i;
  const std::vector<T>& List() const { return i; }
  std::vector<T>& List() { return i; }
  void SetList(std::vector<T> list) { i = std::move(list); }
};

// A file without its "i" array is broken, not empty. A row that fails is named by its
// place in the file (from 0) and its key "a" when it has one.
template <class T>
void from_json(const nlohmann::json& j, SerializeList<T>& r) {
  MasterJson::RequireObject(j);
  const auto rows = j.find("i");
  if (rows == j.end()) throw std::invalid_argument("the file has no \"i\" array of rows");
  if (!rows->is_array()) throw std::invalid_argument(std::string("key \"i\" is not an array but ") + rows->type_name());
  std::vector<T> list;
  list.reserve(rows->size());
  for (std::size_t n = 0; n < rows->size(); ++n) {
    const nlohmann::json& row = (*rows)[n];
    try {
      list.push_back(platform::savefile::ReadChecked<T>(row));
    } catch (const std::exception& e) {
      std::string where = "row " + std::to_string(n);
      if (row.is_object() && row.contains("a") && row["a"].is_primitive()) {
        where += " (a = " + row["a"].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ")";
      }
      throw std::invalid_argument(where + ": " + e.what());
    }
  }
  r.i = std::move(list);
}

}  // namespace Orvane::Data
