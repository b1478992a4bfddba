/*
 * Builds mail rows, stores them under one-letter keys and chooses the title and body to show. A
 * row starts from a server mail record or from values given on the device. The type in g steers
 * the rest: Offerwall and Local mails take their wording from the term table, while other types
 * use the texts held in f. Reading a row back also brings old device times to seconds.
 */
#include "store/records/MessageRecords.h"

#include "core/CurrentLocalize.h"
#include "platform/l10n/Format.h"
#include "store/records/DeviceClock.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Data {
namespace {

// Device mails written before times were kept in seconds carry milliseconds; no time in
// seconds reaches this value before the year 5000.
constexpr int64_t kMillisecondTimeFloor = 100'000'000'000LL;

namespace Terms = Orvane::ScriptLocalization::Message;

}  // namespace

// ---- MessageItemSaveData ------------------------------------------------------------

void MessageItemSaveData::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;
}

void MessageItemSaveData::ReadStored(const nlohmann::json& in) {
  record_json::Read(in, "a", a);
  record_json::Read(in, "b", b);
}

// ---- MessageTitleSaveText -----------------------------------------------------------

void MessageTitleSaveText::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;
}

void MessageTitleSaveText::ReadStored(const nlohmann::json& in) {
  record_json::Read(in, "a", a);
  record_json::Read(in, "b", b);
}

// ---- MessageLocalizeSaveText --------------------------------------------------------

MessageLocalizeSaveText::MessageLocalizeSaveText(const Network::MessageLocalizeText& text)
    : a(text.jp),
      b(text.kr),
      c(text.en),
      d(text.tw),
      e(text.cn),
      f(text.individual),
      g(text.es),
      h(text.fr),
      i(text.pt),
      j(text.de),
      k(text.it),
      l(text.vi),
      m(text.th),
      n(text.id) {}

// MessageTitleSaveText has no default constructor, so each of the fourteen entries must be given
// the tag explicitly.
MessageLocalizeSaveText::MessageLocalizeSaveText(StoredRecordTag tag)
    : a(tag), b(tag), c(tag), d(tag), e(tag), f(tag), g(tag), h(tag), i(tag), j(tag), k(tag), l(tag), m(tag), n(tag) {}

const MessageTitleSaveText& MessageLocalizeSaveText::NowText() const { return NowText(Orvane::CurrentLocalize()); }

const MessageTitleSaveText& MessageLocalizeSaveText::NowText(LocalizeType localizeType) const {
  switch (localizeType) {
    case LocalizeType::Japanese: return a;
    case LocalizeType::Korean: return b;
    case LocalizeType::TraditionalChinese: return d;
    case LocalizeType::SimplifiedChinese: return e;
    default: return c;
  }
}

void MessageLocalizeSaveText::WriteStored(nlohmann::json& out) const {
  // Position in this array decides the key: the name starts at "a" and moves one letter per entry,
  // so the third is stored as "c". The order must match the list in ReadStored, and inserting an
  // entry in the middle would shift the keys of rows already saved.
  const MessageTitleSaveText* fields[] = {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m, &n};
  char name[2] = {'a', '\0'};
  for (const MessageTitleSaveText* field : fields) {
    out[name] = *field;
    ++name[0];
  }
}

void MessageLocalizeSaveText::ReadStored(const nlohmann::json& in) {
  MessageTitleSaveText* fields[] = {&a, &b, &c, &d, &e, &f, &g, &h, &i, &j, &k, &l, &m, &n};
  char name[2] = {'a', '\0'};
  for (MessageTitleSaveText* field : fields) {
    if (in.is_object()) {
      const auto it = in.find(name);
      // An entry that is absent or not an object is skipped, and its field keeps the value it had.
      if (it != in.end() && it->is_object()) field->ReadStored(*it);
    }
    // Advances even when the entry was skipped, otherwise each later field would read its
    // neighbour's text.
    ++name[0];
  }
}

// ---- MessageSaveData ----------------------------------------------------------------

MessageSaveData::MessageSaveData(int32_t id, Orvane::MessageType localType,
                                 const std::vector<MessageItemSaveData>& items, bool isAd)
    : a(std::to_string(id)),
      b(-1),
      c(DeviceClock::UnixSeconds()),
      d(items),
      e(true),
      g(localType),
      h(isAd) {}

// The term end is the receive time plus the term: gt 1700000000 with expDiff 604800 gives
// 1700604800. Adding as unsigned makes an oversized sum wrap instead of being undefined signed
// overflow. The type is set to None, which sends TitleText and BodyText to the texts in f.
MessageSaveData::MessageSaveData(const Network::MessageData& messageData)
    : a(messageData.id),
      b(static_cast<int64_t>(static_cast<uint64_t>(messageData.expDiff) + static_cast<uint64_t>(messageData.gt))),
      c(messageData.gt),
      e(messageData.cr),
      f(MessageLocalizeSaveText(messageData.languages)),
      g(Orvane::MessageType::None),
      h(messageData.isAd) {
  d.reserve(messageData.item.size());
  for (const Network::MessageItemData& item : messageData.item) d.emplace_back(item.iid, item.n);
}

std::string MessageSaveData::TitleText() const {
  switch (g) {
    case Orvane::MessageType::Offerwall: return Terms::OfferwallMessageTitle();
    case Orvane::MessageType::Local:
      return h ? Terms::LocalPresentAdMessageTitle() : Terms::LocalPresentMessageTitle();
    default: break;
  }
  // Guards the dereferences below; a mail without server texts shows an empty title.
  if (!f) return {};
  const MessageTitleSaveText& individual = f->Individual();
  // The common text wins only when both its parts are filled. With a title but no body, title and
  // body both come from the language entry, so the two never mix sources. BodyText must keep the
  // same test.
  if (!individual.Title().empty() && !individual.Body().empty()) return individual.Title();
  return f->NowText().Title();
}

std::string MessageSaveData::BodyText() const {
  switch (g) {
    case Orvane::MessageType::Offerwall: {
      // The body names one sum over all items, whatever their ids: amounts 30 and 20 are shown as
      // 50. The unsigned addition lets an overflowing sum wrap with defined behaviour.
      int32_t total = 0;
      for (const MessageItemSaveData& item : d) {
        total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(item.Quantity()));
      }
      return platform::l10n::Format(Terms::OfferwallMessageBody(), total);
    }
    case Orvane::MessageType::Local:
      return h ? Terms::LocalPresentAdMessageBody() : Terms::LocalPresentMessageBody();
    default: break;
  }
  if (!f) return {};
  const MessageTitleSaveText& individual = f->Individual();
  if (!individual.Title().empty() && !individual.Body().empty()) return individual.Body();
  return f->NowText().Body();
}

void MessageSaveData::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
  out["e"] = e;
  out["f"] = f;  // null for a device mail
  out["g"] = g;
  out["h"] = h;
  out["i"] = i;
}

void MessageSaveData::ReadStored(const nlohmann::json& in) {
  record_json::Read(in, "a", a);
  record_json::Read(in, "b", b);
  record_json::Read(in, "c", c);
  record_json::Read(in, "d", d);
  record_json::Read(in, "e", e);
  record_json::Read(in, "f", f);
  record_json::Read(in, "g", g);
  record_json::Read(in, "h", h);
  record_json::Read(in, "i", i);
  // Runs after g and c are read, as it needs both. A device time of 1700000000000 becomes
  // 1700000000, which lies below the floor, so saving and loading again does not divide it twice.
  // Rows of type None keep their time as stored.
  if (g != Orvane::MessageType::None && c >= kMillisecondTimeFloor) c /= 1000;
}

}  // namespace Orvane::Data
