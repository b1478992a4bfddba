#pragma once
// The one field reader and writer of the wire records. Reading is lenient, as the
// game's record reader is: a missing key, a null and a value of another type leave the
// field at its default; a missing or broken nested object reads as an empty record and a
// missing list as an empty one. Numbers out of a field's range also keep the default.
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Data::Network::Fields {

template <typename T>
concept Record = requires(T r, const nlohmann::json& j, nlohmann::ordered_json& out) {
  r.Read(j);
  r.Write(out);
};

inline const nlohmann::json* Find(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

inline void Read(const nlohmann::json& j, const char* key, std::string& out) {
  if (const auto* v = Find(j, key); v && v->is_string()) out = v->get<std::string>();
}

inline void Read(const nlohmann::json& j, const char* key, bool& out) {
  if (const auto* v = Find(j, key); v && v->is_boolean()) out = v->get<bool>();
}

template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
void Read(const nlohmann::json& j, const char* key, T& out) {
  const auto* v = Find(j, key);
  if (!v) return;
  if (v->is_number_unsigned()) {
    const uint64_t u = v->get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<T>::max())) out = static_cast<T>(u);
  } else if (v->is_number_integer()) {
    const int64_t i = v->get<int64_t>();
    if (i >= static_cast<int64_t>(std::numeric_limits<T>::min()) && i <= static_cast<int64_t>(std::numeric_limits<T>::max()))
      out = static_cast<T>(i);
  }
}

template <typename E>
  requires std::is_enum_v<E>
void Read(const nlohmann::json& j, const char* key, E& out) {
  std::underlying_type_t<E> raw = static_cast<std::underlying_type_t<E>>(out);
  Read(j, key, raw);
  out = static_cast<E>(raw);
}

template <Record R>
void Read(const nlohmann::json& j, const char* key, R& out) {
  out = R{};
  if (const auto* v = Find(j, key); v && v->is_object()) out.Read(*v);
}

template <Record R>
void Read(const nlohmann::json& j, const char* key, std::vector<R>& out) {
  out.clear();
  const auto* v = Find(j, key);
  if (!v || !v->is_array()) return;
  for (const auto& element : *v) {
    R r{};
    if (element.is_object()) r.Read(element);
    out.push_back(std::move(r));
  }
}

template <typename T>
void Write(nlohmann::ordered_json& j, const char* key, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    j[key] = static_cast<std::underlying_type_t<T>>(value);
  } else {
    j[key] = value;
  }
}

template <Record R>
void Write(nlohmann::ordered_json& j, const char* key, const R& value) {
  nlohmann::ordered_json inner = nlohmann::ordered_json::object();
  value.Write(inner);
  j[key] = std::move(inner);
}

template <Record R>
void Write(nlohmann::ordered_json& j, const char* key, const std::vector<R>& list) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto& r : list) {
    nlohmann::ordered_json inner = nlohmann::ordered_json::object();
    r.Write(inner);
    array.push_back(std::move(inner));
  }
  j[key] = std::move(array);
}

// One key of a record and the member it fills.
template <typename R, typename M>
struct KeyOf {
  const char* name;
  M R::*member;
};

template <typename R, typename M>
constexpr KeyOf<R, M> Key(const char* name, M R::*member) {
  return {name, member};
}

// A record's keys in wire order; reads and writes the record from that one list, so
// each record names its keys once.
template <typename R, typename... M>
struct Layout {
  std::tuple<KeyOf<R, M>...> keys;

  void Read(const nlohmann::json& j, R& r) const {
    std::apply([&](const auto&... k) { (Fields::Read(j, k.name, r.*(k.member)), ...); }, keys);
  }
  void Write(nlohmann::ordered_json& j, const R& r) const {
    std::apply([&](const auto&... k) { (Fields::Write(j, k.name, r.*(k.member)), ...); }, keys);
  }
};

template <typename R, typename... M>
constexpr Layout<R, M...> Keys(KeyOf<R, M>... keys) {
  return Layout<R, M...>{std::tuple<KeyOf<R, M>...>(keys...)};
}

// A record read from a reply payload.
template <Record R>
R FromJson(const nlohmann::json& payload) {
  R r{};
  if (payload.is_object()) r.Read(payload);
  return r;
}

// A record written as a JSON object in its key order.
template <Record R>
nlohmann::ordered_json ToJson(const R& r) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  r.Write(j);
  return j;
}

}  // namespace Orvane::Data::Network::Fields

namespace Orvane::Data::Network {

// So that json::get reads every record of the namespace leniently.
template <Fields::Record R>
void from_json(const nlohmann::json& j, R& r) {
  r = R{};
  if (j.is_object()) r.Read(j);
}

}  // namespace Orvane::Data::Network
