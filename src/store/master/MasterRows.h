#pragma once
// A whole master table read into its rows. simdjson parses the text into a compact index
// and each value goes straight from it into its field, so no document of nodes is built
// and freed per load. The rules are those of the document reading (SerializeList.h,
// MasterJson.h); when the direct reading refuses a text, the table is read again as a
// document, which then fails with the message that names the row and key, or reads it
// the way the document rules do (a key given twice in a row: the last one counts).
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "store/master/MasterJson.h"
#include "store/master/SerializeList.h"

namespace Orvane::Data::MasterJson {

namespace detail {

// Fills rows from simdjson's parse of the text: a compact index of the values, not a
// document of nodes, so the only allocations are the rows' own. Anything the walk is not
// sure to read exactly as the document reading would (a key given twice, a negative
// zero, text that is not UTF-8, any refusal) is refused; the caller then reads the
// table as a document.
class DirectWalk {
 public:
  struct Refused {};

  void Value(void* target, const ValueOps& ops, simdjson::dom::element e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
      case T::OBJECT:
      case T::ARRAY: {
        const bool isObject = e.type() == T::OBJECT;
        ops.begin(target, isObject);  // throws where the type takes no such value
        if (ops.shape == ValueOps::Shape::Row) {
          Row(target, *ops.row(), simdjson::dom::object(e));
        } else {
          std::size_t n = 0;
          for (simdjson::dom::element x : simdjson::dom::array(e)) {
            if (void* place = ops.element(target, n)) Value(place, *ops.elementOps, x);
            ++n;
          }
          if (ops.shape == ValueOps::Shape::FixedList && n < ops.fixedSize) throw Refused{};
        }
        return;
      }
      case T::STRING: {
        const std::string_view v = std::string_view(e);
        if (!simdjson::validate_utf8(v.data(), v.size())) throw Refused{};
        std::string text(v);
        ops.fromString(target, text);
        return;
      }
      case T::INT64:
        ops.fromJson(target, nlohmann::json(std::int64_t(e)));
        return;
      case T::UINT64:
        ops.fromJson(target, nlohmann::json(std::uint64_t(e)));
        return;
      case T::DOUBLE: {
        const double v = double(e);
        if (v == 0 && std::signbit(v)) throw Refused{};  // "-0" is an integer to the document reading
        ops.fromJson(target, nlohmann::json(v));
        return;
      }
      case T::BOOL:
        ops.fromJson(target, nlohmann::json(bool(e)));
        return;
      case T::NULL_VALUE:
        ops.fromJson(target, nlohmann::json(nullptr));
        return;
    }
    throw Refused{};
  }

  void Row(void* row, const RowOps& ops, simdjson::dom::object object) {
    if (ops.fields.size() > 64) throw Refused{};
    std::uint64_t seen = 0;
    for (simdjson::dom::key_value_pair kv : object) {
      const FieldInfo* field = kv.key.empty() ? nullptr : ops.Find(kv.key);
      if (field == nullptr) continue;
      const auto bit = std::uint64_t{1} << static_cast<std::size_t>(field - ops.fields.data());
      if ((seen & bit) != 0) throw Refused{};
      seen |= bit;
      if (kv.value.is_null()) continue;  // keeps the field's default
      Value(static_cast<char*>(row) + field->offset, *field->ops, kv.value);
    }
    for (const FieldInfo& field : ops.fields) {
      if (field.negative && field.negative(static_cast<char*>(row) + field.offset)) throw Refused{};
    }
  }
};

}  // namespace detail

// The rows read from simdjson's parse of the text; false when the walk refuses it.
template <class T>
bool ReadTableDirect(std::string_view text, std::vector<T>& rows) {
  try {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return false;
    simdjson::dom::object top;
    if (root.get_object().get(top) != simdjson::SUCCESS) return false;
    std::optional<simdjson::dom::element> list;
    for (simdjson::dom::key_value_pair kv : top) {
      if (kv.key != "i") continue;
      if (list) return false;  // "i" twice
      list = kv.value;
    }
    if (!list || !list->is_array()) return false;
    detail::DirectWalk walk;
    walk.Value(&rows, OpsOf<std::vector<T>>(), *list);
    return true;
  } catch (...) {
    return false;
  }
}

// The table's rows by the document reading: parse, then convert row by row.
template <class T>
std::vector<T> ReadTableDocument(std::string_view text) {
  auto json = nlohmann::json::parse(text);
  return std::move(json.get<SerializeList<T>>().i);
}

// Read directly where it can be; a refused text is read as a document, which then gives
// the error of the table or its rows.
template <class T>
std::vector<T> ReadTable(std::string_view text) {
  std::vector<T> rows;
  if (ReadTableDirect(text, rows)) return rows;
  return ReadTableDocument<T>(text);
}

}  // namespace Orvane::Data::MasterJson
