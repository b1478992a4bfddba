#pragma once
// The mailbox rows: one MessageSaveData per mail with its attached items and its texts.
// Nothing here is masked. Mails come from the game server (built from its mail record)
// or are made on the device (offerwall rewards, daily presents), whose texts come from
// the term table instead.
//
// Times: ReceiveDate of every mail is in Unix seconds, the unit of the server's mail
// record, so that the mailbox can order both kinds together. Rows stored earlier with a
// device mail's time in milliseconds are read back in seconds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameTypes.h"
#include "store/records/MailboxRecords.h"
#include "store/records/RecordJson.h"
#include "store/records/SaveEnums.h"

namespace Orvane::Data {

class MessageItemSaveData {
 public:
  static constexpr int32_t PackId = 1000000000;

  MessageItemSaveData(int32_t id, int32_t quantity) : a(id), b(quantity) {}
  explicit MessageItemSaveData(StoredRecordTag) {}

  int32_t Id() const { return a; }
  void SetId(int32_t value) { a = value; }
  int32_t Quantity() const { return b; }
  void SetQuantity(int32_t value) { b = value; }
  // An id above PackId (not equal to it) names a shop pack.
  bool IsPackItem() const { return a > PackId; }
  int32_t PackItemId() const { return static_cast<int32_t>(static_cast<int64_t>(a) - PackId); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  // Stored fields.
  int32_t a = 0;  // item id
  int32_t b = 0;  // amount
};

class MessageTitleSaveText final {
 public:
  explicit MessageTitleSaveText(const ::Orvane::Data::Network::MessageTitleBodyText& text) : a(text.title), b(text.body) {}
  explicit MessageTitleSaveText(StoredRecordTag) {}

  const std::string& Title() const { return a; }
  void SetTitle(std::string value) { a = std::move(value); }
  const std::string& Body() const { return b; }
  void SetBody(std::string value) { b = std::move(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  std::string a;  // title
  std::string b;  // body
};

class MessageLocalizeSaveText {
 public:
  explicit MessageLocalizeSaveText(const ::Orvane::Data::Network::MessageLocalizeText& text);
  explicit MessageLocalizeSaveText(StoredRecordTag);

  const MessageTitleSaveText& Japanese() const { return a; }
  void SetJapanese(MessageTitleSaveText value) { a = std::move(value); }
  const MessageTitleSaveText& Korean() const { return b; }
  void SetKorean(MessageTitleSaveText value) { b = std::move(value); }
  const MessageTitleSaveText& English() const { return c; }
  void SetEnglish(MessageTitleSaveText value) { c = std::move(value); }
  const MessageTitleSaveText& TraditionalChinese() const { return d; }
  void SetTraditionalChinese(MessageTitleSaveText value) { d = std::move(value); }
  const MessageTitleSaveText& SimplifiedChinese() const { return e; }
  void SetSimplifiedChinese(MessageTitleSaveText value) { e = std::move(value); }
  // The server's "default" text, shown for every language when title and body are set.
  const MessageTitleSaveText& Individual() const { return f; }
  void SetIndividual(MessageTitleSaveText value) { f = std::move(value); }
  const MessageTitleSaveText& Spanish() const { return g; }
  void SetSpanish(MessageTitleSaveText value) { g = std::move(value); }
  const MessageTitleSaveText& French() const { return h; }
  void SetFrench(MessageTitleSaveText value) { h = std::move(value); }
  const MessageTitleSaveText& Portuguese() const { return i; }
  void SetPortuguese(MessageTitleSaveText value) { i = std::move(value); }
  const MessageTitleSaveText& German() const { return j; }
  void SetGerman(MessageTitleSaveText value) { j = std::move(value); }
  const MessageTitleSaveText& Italian() const { return k; }
  void SetItalian(MessageTitleSaveText value) { k = std::move(value); }
  const MessageTitleSaveText& Vietnamese() const { return l; }
  void SetVietnamese(MessageTitleSaveText value) { l = std::move(value); }
  const MessageTitleSaveText& Thai() const { return m; }
  void SetThai(MessageTitleSaveText value) { m = std::move(value); }
  const MessageTitleSaveText& Indonesian() const { return n; }
  void SetIndonesian(MessageTitleSaveText value) { n = std::move(value); }

  // The entry of the interface language (the clock component's Localize); English for
  // English, None and any other value.
  const MessageTitleSaveText& NowText() const;
  const MessageTitleSaveText& NowText(LocalizeType localizeType) const;

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  MessageTitleSaveText a, b, c, d, e, f, g, h, i, j, k, l, m, n;
};

class MessageSaveData {
 public:
  // A mail made on the device: no term, taken by receive-all, texts from the term table.
  MessageSaveData(int32_t id, MessageType localType, const std::vector<MessageItemSaveData>& items, bool isAd);
  // A mail of the server's mailbox, its values taken as sent.
  explicit MessageSaveData(const ::Orvane::Data::Network::MessageData& messageData);
  explicit MessageSaveData(StoredRecordTag) {}

  const std::string& Id() const { return a; }
  void SetId(std::string value) { a = std::move(value); }
  // End of the mail's term (its receive time plus its term); -1 for a device mail.
  int64_t TermTime() const { return b; }
  void SetTermTime(int64_t value) { b = value; }
  // Receive time in Unix seconds.
  int64_t ReceiveDate() const { return c; }
  void SetReceiveDate(int64_t value) { c = value; }
  std::vector<MessageItemSaveData>& Items() { return d; }
  const std::vector<MessageItemSaveData>& Items() const { return d; }
  void SetItems(const std::vector<MessageItemSaveData>& items) { d = items; }
  bool IsCollectivelyRecieve() const { return e; }
  void SetIsCollectivelyRecieve(bool value) { e = value; }
  // The server's texts; none for a device mail.
  const std::optional<MessageLocalizeSaveText>& MessageText() const { return f; }
  void SetMessageText(std::optional<MessageLocalizeSaveText> value) { f = std::move(value); }
  Orvane::MessageType MessageType() const { return g; }
  void SetMessageType(Orvane::MessageType value) { g = value; }
  bool IsAd() const { return h; }
  void SetIsAd(bool value) { h = value; }

  // The title and body the mailbox shows, in the interface language.
  std::string TitleText() const;
  std::string BodyText() const;

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  // Stored fields.
  std::string a;                               // id
  int64_t b = 0;                               // term end
  int64_t c = 0;                               // receive time
  std::vector<MessageItemSaveData> d;          // items
  bool e = false;                              // receive-all
  std::optional<MessageLocalizeSaveText> f;    // server texts
  Orvane::MessageType g = Orvane::MessageType::None;
  bool h = false;                              // for a video ad
  bool i = false;                              // stored, never written: always false
};

}  // namespace Orvane::Data
