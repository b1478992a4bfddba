/*
 * Maps the mail structs to and from JSON through one key table per struct. Read and Write of a
 * struct share its table, so a key added or renamed there changes both directions at once. Text
 * picks the language entry to show out of the texts that were read.
 */
#include "store/records/MailboxRecords.h"

#include "core/CurrentLocalize.h"
#include "core/FieldReader.h"
#include "core/LanguagePick.h"

namespace Orvane::Data::Network {
namespace {

using Fields::Key;

// Each entry ties a JSON key to a member. The keys are the wire format, so a member may be renamed
// freely but its string may not.
constexpr auto kMessageTitleBodyText =
    Fields::Keys(Key("title", &MessageTitleBodyText::title), Key("body", &MessageTitleBodyText::body));
// The last key differs from its member's name because default is a reserved word in C++.
constexpr auto kMessageLocalizeText = Fields::Keys(
    Key("jp", &MessageLocalizeText::jp), Key("kr", &MessageLocalizeText::kr), Key("en", &MessageLocalizeText::en),
    Key("tw", &MessageLocalizeText::tw), Key("cn", &MessageLocalizeText::cn), Key("es", &MessageLocalizeText::es),
    Key("fr", &MessageLocalizeText::fr), Key("pt", &MessageLocalizeText::pt), Key("de", &MessageLocalizeText::de),
    Key("it", &MessageLocalizeText::it), Key("vi", &MessageLocalizeText::vi), Key("th", &MessageLocalizeText::th),
    Key("id", &MessageLocalizeText::id), Key("default", &MessageLocalizeText::individual));
constexpr auto kMessageItemData = Fields::Keys(Key("iid", &MessageItemData::iid), Key("n", &MessageItemData::n));
// Entry order matters when writing: ordered_json keeps keys in the order they are inserted, where
// plain json sorts them.
constexpr auto kMessageData =
    Fields::Keys(Key("id", &MessageData::id), Key("expDiff", &MessageData::expDiff), Key("gt", &MessageData::gt),
                 Key("item", &MessageData::item), Key("cr", &MessageData::cr), Key("isAd", &MessageData::isAd),
                 Key("languages", &MessageData::languages));

}  // namespace

const MessageTitleBodyText& MessageLocalizeText::Text() const { return Text(CurrentLocalize()); }

// The lambda decides when an entry counts as empty: both title and body must be blank, so a mail
// with a title alone still keeps its own language.
const MessageTitleBodyText& MessageLocalizeText::Text(LocalizeType language) const {
  return PickLanguage(*this, language, [](const MessageTitleBodyText& text) { return text.IsEmpty(); });
}

void MessageTitleBodyText::Read(const nlohmann::json& j) { kMessageTitleBodyText.Read(j, *this); }
void MessageTitleBodyText::Write(nlohmann::ordered_json& j) const { kMessageTitleBodyText.Write(j, *this); }
void MessageLocalizeText::Read(const nlohmann::json& j) { kMessageLocalizeText.Read(j, *this); }
void MessageLocalizeText::Write(nlohmann::ordered_json& j) const { kMessageLocalizeText.Write(j, *this); }
void MessageItemData::Read(const nlohmann::json& j) { kMessageItemData.Read(j, *this); }
void MessageItemData::Write(nlohmann::ordered_json& j) const { kMessageItemData.Write(j, *this); }
void MessageData::Read(const nlohmann::json& j) { kMessageData.Read(j, *this); }
void MessageData::Write(nlohmann::ordered_json& j) const { kMessageData.Write(j, *this); }

}  // namespace Orvane::Data::Network
