#pragma once
// The mailbox's wire records: a mail, its items and its texts in each language. The saved
// mailbox keeps them as they came, so they sit below both the client and the save.
// Keys are the stored field names, in the listed order.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameTypes.h"

namespace Orvane::Data::Network {

struct MessageTitleBodyText {
  std::string title;
  std::string body;
  const std::string& Title() const { return title; }
  const std::string& Body() const { return body; }
  bool IsEmpty() const { return title.empty() && body.empty(); }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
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

  const MessageTitleBodyText& Japanese() const { return jp; }
  const MessageTitleBodyText& Korean() const { return kr; }
  const MessageTitleBodyText& English() const { return en; }
  const MessageTitleBodyText& TraditionalChinese() const { return tw; }
  const MessageTitleBodyText& SimplifiedChinese() const { return cn; }
  const MessageTitleBodyText& Spanish() const { return es; }
  const MessageTitleBodyText& French() const { return fr; }
  const MessageTitleBodyText& Portuguese() const { return pt; }
  const MessageTitleBodyText& German() const { return de; }
  const MessageTitleBodyText& Italian() const { return it; }
  const MessageTitleBodyText& Vietnamese() const { return vi; }
  const MessageTitleBodyText& Thai() const { return th; }
  const MessageTitleBodyText& Indonesian() const { return id; }
  const MessageTitleBodyText& Individual() const { return individual; }
  // The entry of the player's language; the English one when that entry is empty.
  const MessageTitleBodyText& Text() const;
  const MessageTitleBodyText& Text(LocalizeType language) const;
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct MessageItemData {
  int32_t iid = 0;  // item id; above 1,000,000,000 a shop pack
  int32_t n = 0;    // amount
  int32_t Id() const { return iid; }
  int32_t Quantity() const { return n; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

struct MessageData {
  std::string id;
  int64_t expDiff = 0;  // the mail's term, counted from gt
  int64_t gt = 0;       // the time the mail was given
  std::vector<MessageItemData> item;
  bool cr = false;    // may be taken by receive-all
  bool isAd = false;  // the present is given for a video ad
  MessageLocalizeText languages;

  const std::string& Id() const { return id; }
  int64_t DifferenceExpired() const { return expDiff; }
  int64_t ReceiveDate() const { return gt; }
  const std::vector<MessageItemData>& Items() const { return item; }
  bool IsCollectivelyRecieve() const { return cr; }
  bool IsAd() const { return isAd; }
  const MessageLocalizeText& MessageText() const { return languages; }
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;
};

}  // namespace Orvane::Data::Network
