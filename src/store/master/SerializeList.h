#pragma once
// The form of a master file: {"i": [row, row, ...]}.
#include <stdexcept>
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

// A file without its "i" array is broken, not empty.
template <class T>
void from_json(const nlohmann::json& j, SerializeList<T>& r) {
  MasterJson::RequireObject(j);
  if (!j.contains("i")) throw std::invalid_argument("the file has no \"i\" array of rows");
  MasterJson::Read(j, "i", r.i);
}

}  // namespace Orvane::Data
