#pragma once
// Reading master rows: every stored key is optional (an absent or null key keeps the
// field's default) and keys a row does not know are ignored. A value of the wrong JSON
// type, or a number that does not fit its field (see platform/savefile/JsonNumber.h), is
// an error that fails the whole table; the message names the key (and, from the table's
// reading, the row).
//
// Each record type lists its stored fields once (ORVANE_MASTER_ROW); the list serves
// both the reading of a parsed document (from_json) and the direct reading of a whole
// table (MasterRows.h), which fills the rows without building a document.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

struct RowOps;

// How one field type takes a JSON value, without knowing the type at the call.
struct ValueOps {
  enum class Shape { Scalar, Row, List, FixedList };
  Shape shape = Shape::Scalar;
  // A scalar value, and a text moved in; both with ReadChecked's rules.
  void (*fromJson)(void* target, const nlohmann::json& value) = nullptr;
  void (*fromString)(void* target, std::string& value) = nullptr;
  // A '{' or '[' arrives: the target is reset as a fresh value; throws when the type
  // takes no such value.
  void (*begin)(void* target, bool isObject) = nullptr;
  // Lists: the place of the next element, or null when it is to be skipped.
  void* (*element)(void* target, std::size_t index) = nullptr;
  const ValueOps* elementOps = nullptr;
  std::size_t fixedSize = 0;  // FixedList: the elements a stored list must have at least
  const RowOps* (*row)() = nullptr;
  bool (*equal)(const void* a, const void* b) = nullptr;
};

struct FieldInfo {
  std::string_view name;  // always a literal, so its data ends in a zero
  std::ptrdiff_t offset;
  const ValueOps* ops;
  bool (*negative)(const void* field);  // draw weights only
};

struct RowOps {
  std::vector<FieldInfo> fields;
  const FieldInfo* Find(std::string_view key) const {
    // Stored keys are mostly one letter: the first character sorts out nearly all.
    for (const FieldInfo& f : fields) {
      if (f.name.size() == key.size() && f.name[0] == key[0] && f.name == key) return &f;
    }
    return nullptr;
  }
};

template <class T>
const ValueOps& OpsOf();

namespace detail {

using platform::savefile::IsArray;
using platform::savefile::IsVector;

template <class T>
concept IsRow = requires(const T* p) {
  { RowOpsOf(p) } -> std::same_as<const RowOps&>;
};

// What the document reading would throw for a value of the type it does not take.
template <class T>
[[noreturn]] void Refuse(bool isObject) {
  platform::savefile::ReadChecked<T>(isObject ? nlohmann::json::object() : nlohmann::json::array());
  throw std::invalid_argument("unexpected structured value");
}

template <class T>
ValueOps MakeOps() {
  ValueOps ops;
  ops.fromJson = [](void* t, const nlohmann::json& v) { *static_cast<T*>(t) = platform::savefile::ReadChecked<T>(v); };
  ops.fromString = [](void* t, std::string& v) {
    if constexpr (std::is_same_v<T, std::string>) {
      *static_cast<std::string*>(t) = std::move(v);
    } else {
      *static_cast<T*>(t) = platform::savefile::ReadChecked<T>(nlohmann::json(v));
    }
  };
  if constexpr (IsVector<T>::value) {
    using U = typename T::value_type;
    ops.shape = ValueOps::Shape::List;
    ops.begin = [](void* t, bool isObject) {
      if (isObject) Refuse<T>(true);
      static_cast<T*>(t)->clear();
    };
    ops.element = [](void* t, std::size_t) -> void* { return &static_cast<T*>(t)->emplace_back(); };
    ops.elementOps = &OpsOf<U>();
    ops.equal = [](const void* a, const void* b) {
      const T& x = *static_cast<const T*>(a);
      const T& y = *static_cast<const T*>(b);
      if (x.size() != y.size()) return false;
      for (std::size_t n = 0; n < x.size(); ++n) {
        if (!OpsOf<U>().equal(&x[n], &y[n])) return false;
      }
      return true;
    };
  } else if constexpr (IsArray<T>::value) {
    using U = typename T::value_type;
    ops.shape = ValueOps::Shape::FixedList;
    ops.fixedSize = std::tuple_size_v<T>;
    ops.begin = [](void* t, bool isObject) {
      if (isObject) Refuse<T>(true);
      *static_cast<T*>(t) = T{};
    };
    // Elements beyond the array's size are ignored, as the document reading does.
    ops.element = [](void* t, std::size_t n) -> void* {
      return n < std::tuple_size_v<T> ? &(*static_cast<T*>(t))[n] : nullptr;
    };
    ops.elementOps = &OpsOf<U>();
    ops.equal = [](const void* a, const void* b) {
      const T& x = *static_cast<const T*>(a);
      const T& y = *static_cast<const T*>(b);
      for (std::size_t n = 0; n < x.size(); ++n) {
        if (!OpsOf<U>().equal(&x[n], &y[n])) return false;
      }
      return true;
    };
  } else if constexpr (IsRow<T>) {
    ops.shape = ValueOps::Shape::Row;
    ops.begin = [](void* t, bool isObject) {
      if (!isObject) Refuse<T>(false);
      *static_cast<T*>(t) = T{};
    };
    ops.row = [] { return &RowOpsOf(static_cast<const T*>(nullptr)); };
    ops.equal = [](const void* a, const void* b) {
      for (const FieldInfo& f : RowOpsOf(static_cast<const T*>(nullptr)).fields) {
        if (!f.ops->equal(static_cast<const char*>(a) + f.offset, static_cast<const char*>(b) + f.offset)) return false;
      }
      return true;
    };
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>,
                  "a master field of a type the rows cannot read");
    ops.begin = [](void*, bool isObject) { Refuse<T>(isObject); };
    ops.equal = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
  }
  return ops;
}

}  // namespace detail

template <class T>
const ValueOps& OpsOf() {
  static const ValueOps ops = detail::MakeOps<T>();
  return ops;
}

// Collects a record's field list from its listing function, run once on a prototype.
template <class Row>
class FieldList {
 public:
  explicit FieldList(Row& prototype) : base_(reinterpret_cast<char*>(&prototype)) {}
  template <class T>
  void Field(const char* name, T& field) {
    ops_.fields.push_back({name, reinterpret_cast<char*>(&field) - base_, &OpsOf<T>(), nullptr});
  }
  template <class T>
  void Weight(const char* name, T& field) {
    ops_.fields.push_back({name, reinterpret_cast<char*>(&field) - base_, &OpsOf<T>(),
                           [](const void* f) { return *static_cast<const T*>(f) < T{}; }});
  }
  RowOps Take() { return std::move(ops_); }

 private:
  char* base_;
  RowOps ops_;
};

template <class Row>
RowOps MakeRowOps(void (*list)(FieldList<Row>&, Row&)) {
  Row prototype{};
  FieldList<Row> fields(prototype);
  list(fields, prototype);
  return fields.Take();
}

// A parsed row into its record, field by field in the listing's order.
inline void ReadRow(const nlohmann::json& j, void* row, const RowOps& ops) {
  RequireObject(j);
  for (const FieldInfo& f : ops.fields) {
    void* field = static_cast<char*>(row) + f.offset;
    auto it = j.find(f.name.data());
    if (it != j.end() && !it->is_null()) {
      try {
        f.ops->fromJson(field, *it);
      } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("key \"") + f.name.data() + "\": " + e.what());
      } catch (const std::invalid_argument& e) {
        // A nested row's own key.
        throw std::invalid_argument(std::string("key \"") + f.name.data() + "\": " + e.what());
      }
    }
    if (f.negative && f.negative(field)) {
      throw std::invalid_argument(std::string("key \"") + f.name.data() + "\": a weight must not be negative, not " +
                                  j.at(f.name.data()).dump());
    }
  }
}

}  // namespace Orvane::Data::MasterJson

// Defines a record's field list, its from_json and its RowOpsOf; followed by the body
// listing the fields with ORVANE_MASTER_READ and ORVANE_MASTER_READ_WEIGHT.
#define ORVANE_MASTER_ROW(Type)                                                                         \
  static void Type##Fields(::Orvane::Data::MasterJson::FieldList<Type>& v, Type& r);                    \
  const ::Orvane::Data::MasterJson::RowOps& RowOpsOf(const Type*) {                                     \
    static const ::Orvane::Data::MasterJson::RowOps ops = ::Orvane::Data::MasterJson::MakeRowOps<Type>( \
        &Type##Fields);                                                                                 \
    return ops;                                                                                         \
  }                                                                                                     \
  void from_json(const nlohmann::json& j, Type& r) { ::Orvane::Data::MasterJson::ReadRow(j, &r, RowOpsOf(&r)); } \
  static void Type##Fields(::Orvane::Data::MasterJson::FieldList<Type>& v, Type& r)
