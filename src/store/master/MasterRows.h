#pragma once
// A whole master table read into its rows. The text is parsed as a stream of events and
// each value goes straight into its field, so no document is built and freed per load.
// The rules are those of the document reading (SerializeList.h, MasterJson.h); when the
// stream fails, the table is read again as a document, which then fails with the
// message that names the row and key, or reads it the way the document rules do (a key
// given twice in a row: the last one counts).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/master/MasterJson.h"
#include "store/master/SerializeList.h"

namespace Orvane::Data::MasterJson {

namespace detail {

// Fills a list of rows from the events of {"i": [row, ...]}. Any event the rules refuse
// throws or returns false; the caller then falls back to the document reading.
class TableEvents {
 public:
  using json = nlohmann::json;

  TableEvents(void* rows, const ValueOps& rowsOps) : rows_(rows), rowsOps_(&rowsOps) { frames_.reserve(16); }

  bool Complete() const { return done_; }

  bool null() {
    if (skipping_ > 0) return true;
    Place p = Next();
    if (p.skip) return true;
    if (p.keepDefault) return true;  // a row's null keeps the field's default
    if (p.top) return false;
    p.ops->fromJson(p.target, json(nullptr));
    return true;
  }
  bool boolean(bool v) { return Scalar(json(v)); }
  bool number_integer(json::number_integer_t v) { return Scalar(json(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Scalar(json(v)); }
  bool number_float(json::number_float_t v, const json::string_t&) { return Scalar(json(v)); }
  bool string(json::string_t& v) {
    if (skipping_ > 0) return true;
    Place p = Next();
    if (p.skip) return true;
    if (p.top) return false;
    p.ops->fromString(p.target, v);
    return true;
  }
  bool binary(json::binary_t&) { return false; }

  bool start_object(std::size_t) { return Start(true); }
  bool start_array(std::size_t) { return Start(false); }
  bool end_object() { return End(); }
  bool end_array() { return End(); }

  bool key(json::string_t& k) {
    if (skipping_ > 0) return true;
    Frame& f = frames_.back();
    f.skipNext = false;
    if (f.kind == Kind::Document) {
      if (k != "i") {
        f.skipNext = true;
        return true;
      }
      if (seenRows_) return false;  // "i" twice
      seenRows_ = true;
      f.field = nullptr;
      return true;
    }
    const RowOps& row = *f.ops->row();
    const FieldInfo* field = row.Find(k);
    if (field == nullptr) {
      f.skipNext = true;
      return true;
    }
    const auto bit = std::uint64_t{1} << (static_cast<std::size_t>(field - row.fields.data()) % 64);
    if (row.fields.size() > 64 || (f.seen & bit) != 0) return false;  // a key twice
    f.seen |= bit;
    f.field = field;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  enum class Kind { Document, Row, List };
  struct Frame {
    Kind kind;
    void* target;
    const ValueOps* ops;
    std::size_t count = 0;
    std::uint64_t seen = 0;
    const FieldInfo* field = nullptr;
    bool skipNext = false;
  };
  struct Place {
    void* target = nullptr;
    const ValueOps* ops = nullptr;
    bool skip = false;
    bool keepDefault = false;
    bool top = false;  // the document itself
  };

  // Where the value that begins now goes.
  Place Next() {
    Place p;
    if (frames_.empty()) {
      p.top = true;
      return p;
    }
    Frame& f = frames_.back();
    switch (f.kind) {
      case Kind::Document:
        if (f.skipNext) {
          f.skipNext = false;
          p.skip = true;
        } else {
          p.target = rows_;
          p.ops = rowsOps_;
        }
        return p;
      case Kind::Row:
        if (f.skipNext) {
          f.skipNext = false;
          p.skip = true;
          return p;
        }
        p.target = static_cast<char*>(f.target) + f.field->offset;
        p.ops = f.field->ops;
        p.keepDefault = true;
        return p;
      case Kind::List:
        p.target = f.ops->element(f.target, f.count++);
        p.ops = f.ops->elementOps;
        p.skip = p.target == nullptr;
        return p;
    }
    return p;
  }

  bool Scalar(const json& v) {
    if (skipping_ > 0) return true;
    Place p = Next();
    if (p.skip) return true;
    if (p.top) return false;
    p.ops->fromJson(p.target, v);
    return true;
  }

  bool Start(bool isObject) {
    if (skipping_ > 0) {
      ++skipping_;
      return true;
    }
    Place p = Next();
    if (p.skip) {
      skipping_ = 1;
      return true;
    }
    if (p.top) {
      if (!isObject || done_) return false;
      frames_.push_back({Kind::Document, nullptr, nullptr});
      return true;
    }
    // The rows' own list (or a null "i") must be an array.
    if (p.target == rows_ && isObject) return false;
    p.ops->begin(p.target, isObject);
    frames_.push_back({p.ops->shape == ValueOps::Shape::Row ? Kind::Row : Kind::List, p.target, p.ops});
    return true;
  }

  bool End() {
    if (skipping_ > 0) {
      --skipping_;
      return true;
    }
    Frame f = frames_.back();
    frames_.pop_back();
    if (f.kind == Kind::Document) {
      if (!seenRows_) return false;
      done_ = true;
      return true;
    }
    if (f.kind == Kind::List && f.ops->shape == ValueOps::Shape::FixedList && f.count < f.ops->fixedSize) {
      return false;
    }
    if (f.kind == Kind::Row) {
      for (const FieldInfo& field : f.ops->row()->fields) {
        if (field.negative && field.negative(static_cast<char*>(f.target) + field.offset)) return false;
      }
    }
    return true;
  }

  void* rows_;
  const ValueOps* rowsOps_;
  std::vector<Frame> frames_;
  std::size_t skipping_ = 0;  // depth inside a value that is skipped whole
  bool seenRows_ = false;
  bool done_ = false;
};

}  // namespace detail

// The table's rows by the document reading: parse, then convert row by row.
template <class T>
std::vector<T> ReadTableDocument(std::string_view text) {
  auto json = nlohmann::json::parse(text);
  return std::move(json.get<SerializeList<T>>().i);
}

// The same rows read from the stream of the text; false when the stream is refused.
template <class T>
bool ReadTableStream(std::string_view text, std::vector<T>& rows) {
  try {
    detail::TableEvents events(&rows, OpsOf<std::vector<T>>());
    return nlohmann::json::sax_parse(text, &events) && events.Complete();
  } catch (const std::exception&) {
    return false;
  }
}

// Streamed where it can be; a refused stream is read as a document, which then gives the
// error of the table or its rows.
template <class T>
std::vector<T> ReadTable(std::string_view text) {
  std::vector<T> rows;
  if (ReadTableStream(text, rows)) return rows;
  return ReadTableDocument<T>(text);
}

}  // namespace Orvane::Data::MasterJson
