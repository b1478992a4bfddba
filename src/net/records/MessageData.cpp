/*
 * Converts message and login data to and from nlohmann::json through to_json and from_json, which
 * the library finds by argument-dependent lookup, so they stay in the namespace of their types.
 * Writing puts out the listed fields whatever their values; reading is lenient and keeps a field's
 * old value where the JSON has nothing fitting. Plain json sorts its keys, so the order listed
 * here does not reach the output.
 */
#include "net/records/MessageData.h"

namespace Orvane::Network {
namespace {

// Reads j[key] into out when it is present and of a fitting type; otherwise keeps out.
template <typename T>
void ReadIf(const nlohmann::json& j, const char* key, T& out) {
  if (!j.is_object()) return;
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  // bool has its own branch ahead of the integral one because is_integral holds for bool too,
  // while JSON true is not a number.
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->template get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) out = it->template get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    // A number written as 3.0 is a float to the library, so it leaves out unchanged.
    if (it->is_number_integer()) out = it->template get<T>();
  } else {
    // A nested value is built anew and replaces out whole; what out held before is not merged in.
    if (it->is_object() || it->is_array()) out = it->template get<T>();
  }
}

}  // namespace

void to_json(nlohmann::json& j, const MessageTitleBodyText& v) {
  j = nlohmann::json{{"title", v.title}, {"body", v.body}};
}
void from_json(const nlohmann::json& j, MessageTitleBodyText& v) {
  ReadIf(j, "title", v.title);
  ReadIf(j, "body", v.body);
}

void to_json(nlohmann::json& j, const MessageLocalizeText& v) {
  j = nlohmann::json{{"jp", v.jp}, {"kr", v.kr}, {"en", v.en}, {"tw", v.tw},
                     {"cn", v.cn}, {"es", v.es}, {"fr", v.fr}, {"pt", v.pt},
                     {"de", v.de}, {"it", v.it}, {"vi", v.vi}, {"th", v.th},
                     {"id", v.id}, {"default", v.individual}};
}
void from_json(const nlohmann::json& j, MessageLocalizeText& v) {
  ReadIf(j, "jp", v.jp);
  ReadIf(j, "kr", v.kr);
  ReadIf(j, "en", v.en);
  ReadIf(j, "tw", v.tw);
  ReadIf(j, "cn", v.cn);
  ReadIf(j, "es", v.es);
  ReadIf(j, "fr", v.fr);
  ReadIf(j, "pt", v.pt);
  ReadIf(j, "de", v.de);
  ReadIf(j, "it", v.it);
  ReadIf(j, "vi", v.vi);
  ReadIf(j, "th", v.th);
  ReadIf(j, "id", v.id);
  // default is a C++ keyword and cannot name a member, so this key maps to individual.
  ReadIf(j, "default", v.individual);
}

void to_json(nlohmann::json& j, const MessageItemData& v) {
  j = nlohmann::json{{"iid", v.iid}, {"n", v.n}};
}
void from_json(const nlohmann::json& j, MessageItemData& v) {
  ReadIf(j, "iid", v.iid);
  ReadIf(j, "n", v.n);
}

void to_json(nlohmann::json& j, const MessageData& v) {
  j = nlohmann::json{{"id", v.id},     {"expDiff", v.expDiff}, {"gt", v.gt},
                     {"item", v.item}, {"cr", v.cr},           {"isAd", v.isAd},
                     {"languages", v.languages}};
}
void from_json(const nlohmann::json& j, MessageData& v) {
  ReadIf(j, "id", v.id);
  ReadIf(j, "expDiff", v.expDiff);
  ReadIf(j, "gt", v.gt);
  if (j.is_object()) {
    const auto it = j.find("item");
    if (it != j.end() && it->is_array()) {
      // The list is replaced, not extended. An entry that is not an object still adds an item:
      // [{"iid":5,"n":2},7] gives two, the second with default values.
      v.item.clear();
      for (const auto& e : *it) v.item.push_back(e.get<MessageItemData>());
    }
  }
  ReadIf(j, "cr", v.cr);
  ReadIf(j, "isAd", v.isAd);
  ReadIf(j, "languages", v.languages);
}

void to_json(nlohmann::json& j, const LoginInfo& v) {
  j = nlohmann::json{{"id", v.id}, {"passwd", v.passwd}};
}
void from_json(const nlohmann::json& j, LoginInfo& v) {
  ReadIf(j, "id", v.id);
  ReadIf(j, "passwd", v.passwd);
}

}  // namespace Orvane::Network
