#pragma once
// The mailbox records of the game server's reply and the login credentials record.
// Field names are the wire keys. Reading is lenient: an absent or null key keeps the
// field's default, so a mail missing a language entry reads with empty texts.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Network {

struct MessageTitleBodyText {
  std::string title;
  std::string body;

  // Both title and body are empty.
  bool IsEmpty() const { return title.empty() && body.empty(); }
};

struct MessageLocalizeText {
  MessageTitleBodyText jp;
  MessageTitleBodyText kr;
  MessageTitleBodyText en;
  MessageTitleBodyText tw;
  MessageTitleBodyText cn;
  MessageTitleBodyText es;
  MessageTitleBodyText fr;
  MessageTitleBodyText pt;
  MessageTitleBodyText de;
  MessageTitleBodyText it;
  MessageTitleBodyText vi;
  MessageTitleBodyText th;
  MessageTitleBodyText id;
  // "default" on the wire: the text for every language.
  MessageTitleBodyText individual;
};

struct MessageItemData {
  int32_t iid = 0;  // item id; above 1,000,000,000 a shop pack
  int32_t n = 0;    // amount
};

struct MessageData {
  std::string id;
  int64_t expDiff = 0;  // the mail's term, counted from gt
  int64_t gt = 0;       // the time the mail was given
  std::vector<MessageItemData> item;
  bool cr = false;    // may be taken by receive-all
  bool isAd = false;  // the present is given for a video ad
  MessageLocalizeText languages;
};

struct LoginInfo {
  LoginInfo() = default;
  LoginInfo(std::string userId, std::string userPassword)
      : id(std::move(userId)), passwd(std::move(userPassword)) {}
  std::string id;
  std::string passwd;
};

void to_json(nlohmann::json& j, const MessageTitleBodyText& v);
void from_json(const nlohmann::json& j, MessageTitleBodyText& v);
void to_json(nlohmann::json& j, const MessageLocalizeText& v);
void from_json(const nlohmann::json& j, MessageLocalizeText& v);
void to_json(nlohmann::json& j, const MessageItemData& v);
void from_json(const nlohmann::json& j, MessageItemData& v);
void to_json(nlohmann::json& j, const MessageData& v);
void from_json(const nlohmann::json& j, MessageData& v);
void to_json(nlohmann::json& j, const LoginInfo& v);
void from_json(const nlohmann::json& j, LoginInfo& v);

}  // namespace Orvane::Network
