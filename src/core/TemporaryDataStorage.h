#pragma once
// In-memory hand-over of data between scenes (server replies fetched by the title
// scene, read by the game scene's controllers). Owned by the app root; never saved.
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/TempKey.h"

namespace Orvane::Utility {

namespace detail {
template <typename T> struct IsNullable : std::is_pointer<T> {};
template <typename T> struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <typename T> struct IsNullable<std::unique_ptr<T>> : std::true_type {};
template <typename T> struct IsNullable<std::weak_ptr<T>> : std::true_type {};
template <typename T> struct IsNullable<std::optional<T>> : std::true_type {};
template <> struct IsNullable<std::nullptr_t> : std::true_type {};
}  // namespace detail

class TemporaryDataStorage {
 public:
  // Stores value under the key, replacing what was there. An empty std::any (or
  // nullptr) is "no value": the key exists but holds nothing.
  void Add(TempKey keyName, std::any value);
  void Add(TempKey keyName, std::nullptr_t) { Add(keyName, std::any{}); }

  // The stored value as T, or defaultValue when the key is absent. A stored "no value"
  // reads as an empty T for pointer-like and optional types. A value stored with
  // another type (or "no value" read as a plain value type) throws std::bad_any_cast.
  template <typename T>
  T Get(TempKey keyName, T defaultValue) const {
    const std::any* stored = Find(keyName);
    if (stored == nullptr) return defaultValue;
    if (!stored->has_value()) {
      if constexpr (detail::IsNullable<T>::value) {
        return T{};
      } else {
        throw std::bad_any_cast();
      }
    }
    return std::any_cast<T>(*stored);
  }

  bool Remove(TempKey keyName);
  bool Exists(TempKey keyName) const;
  void Clear();

 private:
  const std::any* Find(TempKey keyName) const;

  std::map<std::string, std::any, std::less<>> data_;
};

}  // namespace Orvane::Utility
