// The records of the login, the user area and the debug save server, and the wire form
// of a big number: lenient reading, key order, the mail language pick.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/NumeralEx.h"
#include "core/ServerNumeralEx.h"
#include "net/records/DebugRecords.h"
#include "core/FieldReader.h"
#include "net/records/UserRecords.h"

namespace {

using nlohmann::json;
namespace Net = Orvane::Data::Network;
using Orvane::LocalizeType;
using Orvane::Utility::NumeralEx;

// Follows one mail through both directions: flawed JSON is read, written out, then parsed and
// written again. A bad field costs only itself, so flawed keys sit next to intact ones that must
// still arrive.
TEST(UserRecords, MailReadsLenientlyAndWritesInKeyOrder) {
  // Extra, null and wrongly typed keys; an item that is no object; a count beyond 32 bits.
  const auto mail = json::parse(R"({"id": "m-1", "expDiff": "60", "gt": 1700000000, "extra": {"a": 1},
      "item": [{"iid": 300001, "n": 5}, 7, {"iid": 1000000005, "n": 4294967296}],
      "cr": null, "isAd": true, "languages": {"en": {"title": "Hi", "body": 3}}})")
                        .get<Net::MessageData>();
  EXPECT_EQ(mail.Id(), "m-1");
  // expDiff came as the text "60". Text is not converted to a number, so the field keeps its
  // default of 0.
  EXPECT_EQ(mail.DifferenceExpired(), 0);
  EXPECT_EQ(mail.ReceiveDate(), 1700000000);
  // The bare 7 is not skipped but becomes an empty item. Positions therefore match the server's
  // array, and the third entry is still found at index 2.
  ASSERT_EQ(mail.Items().size(), 3u);
  EXPECT_EQ(mail.Items()[0].Quantity(), 5);
  EXPECT_EQ(mail.Items()[1].Id(), 0);
  EXPECT_EQ(mail.Items()[2].Id(), 1000000005);
  // 4294967296 is 2^32, one more than 32 bits can hold. The quantity reads 0 while the id of the
  // same item survives.
  EXPECT_EQ(mail.Items()[2].Quantity(), 0);
  EXPECT_FALSE(mail.IsCollectivelyRecieve());
  EXPECT_TRUE(mail.IsAd());
  EXPECT_EQ(mail.MessageText().English().Title(), "Hi");
  EXPECT_EQ(mail.MessageText().English().Body(), "");
  EXPECT_TRUE(mail.MessageText().Korean().IsEmpty());  // a missing entry reads as an empty one

  const auto written = Net::Fields::ToJson(mail);
  // A plain nlohmann::json sorts its keys and would start with "cr", so this holds only while the
  // written form keeps insertion order.
  EXPECT_EQ(written.begin().key(), "id");
  std::vector<std::string> keys;
  for (const auto& [k, v] : written.items()) keys.push_back(k);
  // The unknown key "extra" is not carried through, while "cr", which came in as null, is written
  // all the same.
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "expDiff", "gt", "item", "cr", "isAd", "languages"}));
  std::vector<std::string> languages;
  for (const auto& [k, v] : written["languages"].items()) languages.push_back(k);
  // Every slot is written although only "en" came in; the absent languages go out as entries of
  // their own.
  EXPECT_EQ(languages, (std::vector<std::string>{"jp", "kr", "en", "tw", "cn", "es", "fr", "pt", "de", "it", "vi",
                                                 "th", "id", "default"}));
  // Read back, the written form gives the same mail.
  EXPECT_EQ(Net::Fields::ToJson(json::parse(written.dump()).get<Net::MessageData>()).dump(), written.dump());

  // Not an object at all: the empty record.
  EXPECT_EQ(json::parse("[1]").get<Net::MessageData>().Id(), "");
}

TEST(UserRecords, MailLanguagePickFallsBackToTheEnglishEntry) {
  const auto text = json::parse(R"({"en": {"title": "Notice", "body": "Body"},
      "jp": {"title": "", "body": "本文"}, "tw": {"title": "", "body": ""},
      "cn": {"title": "通知"}, "es": {"title": "Aviso"}, "default": {"title": "For you"}})")
                        .get<Net::MessageLocalizeText>();
  struct Case {
    LocalizeType language;
    const char* title;
    const char* body;
  };
  // A slot is passed over only when both its title and its body are empty. Japanese keeps its
  // blank title because it has a body, and Simplified Chinese keeps its blank body because it has
  // a title; the texts of two entries are never mixed.
  const Case cases[] = {
      {LocalizeType::Japanese, "", "本文"},        // an empty title alone is no empty entry
      {LocalizeType::Korean, "Notice", "Body"},    // missing entry
      {LocalizeType::TraditionalChinese, "Notice", "Body"},  // both texts empty
      {LocalizeType::SimplifiedChinese, "通知", ""},
      {LocalizeType::English, "Notice", "Body"},
      {LocalizeType::None, "Notice", "Body"},
  };
  for (const auto& c : cases) {
    // All cases share the same two assertions, so the language number is added to a failure
    // message to tell them apart.
    SCOPED_TRACE(static_cast<int>(c.language));
    EXPECT_EQ(text.Text(c.language).Title(), c.title);
    EXPECT_EQ(text.Text(c.language).Body(), c.body);
  }
  // The other slots only through their own properties.
  EXPECT_EQ(text.Spanish().Title(), "Aviso");
  // The "default" entry is reached through Individual(). The language pick does not use it: None
  // gave "Notice" above, not "For you".
  EXPECT_EQ(text.Individual().Title(), "For you");
}

TEST(UserRecords, AccountRecordsAndTheCloudCopy) {
  const auto created = json::parse(R"({"id": "100000002", "passwd": "p@ss", "token": "x"})").get<Net::UserCreateData>();
  EXPECT_EQ(created.Id(), "100000002");
  EXPECT_EQ(created.Password(), "p@ss");
  EXPECT_EQ(Net::Fields::ToJson(Net::LoginInfo("100000002", "p@ss")).dump(), R"({"id":"100000002","passwd":"p@ss"})");
  // The number 5 is not turned into the text "5"; a wrongly typed id reads as empty, just as a
  // null would.
  EXPECT_EQ(json::parse(R"({"id": 5, "passwd": null})").get<Net::LoginInfo>().Id(), "");
  // The payload comes first and the digest second. Both are given as plain text, so swapped
  // arguments would compile and only the two checks below would show it.
  const Net::SaveData copy("QUJD", "902fbdd2b1df0c4f70b4a5d23525e932");
  EXPECT_EQ(copy.Data(), "QUJD");
  EXPECT_EQ(copy.MD5(), "902fbdd2b1df0c4f70b4a5d23525e932");
}

TEST(DebugRecords, SlotsAndBackups) {
  const Net::DebugSaveData empty;
  EXPECT_EQ(empty.Date(), "");
  EXPECT_EQ(empty.Title(), "");
  const auto slot =
      json::parse(R"({"id": 3, "cdate": "2026-12-01 10:00", "md5": "abc", "title": "boss rush", "size": 9})")
          .get<Net::DebugSaveData>();
  EXPECT_EQ(slot.Id(), 3);
  EXPECT_EQ(slot.Date(), "2026-12-01 10:00");
  EXPECT_EQ(slot.MD5(), "abc");
  EXPECT_EQ(slot.Title(), "boss rush");

  auto backup = json::parse(R"({"key": "12.bin", "md5": "def", "savedata": "QUJD", "SortKey": 99})")
                    .get<Net::DebugBackUpData>();
  EXPECT_EQ(backup.KeyName(), "12.bin");
  EXPECT_EQ(backup.SaveData(), "QUJD");
  EXPECT_EQ(backup.SortKey(), 0) << "not on the wire";
  // Sort key and date are set on the client only. Both hold values when the record is written
  // below, yet just the three wire keys appear.
  backup.SetSortKey(12);
  backup.SetDate("1 Dec");
  EXPECT_EQ(Net::Fields::ToJson(backup).dump(), R"({"key":"12.bin","md5":"def","savedata":"QUJD"})");
}

TEST(ServerNumeralEx, ConvertsBothWaysUnchangedAndGivesTheBodyForm) {
  const Net::ServerNumeralEx wire(123456789, 3);
  const auto number = static_cast<NumeralEx>(wire);
  EXPECT_EQ(number.Value(), 123456789);
  EXPECT_EQ(number.DigitIndex(), 3);
  EXPECT_EQ(static_cast<Net::ServerNumeralEx>(number), wire);
  EXPECT_EQ(wire.GetValue().dump(), R"({"va":123456789,"di":3})");
  // The lowest 64-bit value and the lowest 16-bit digit index must reach the body exactly, without
  // passing through a floating-point number.
  EXPECT_EQ(Net::ServerNumeralEx(INT64_MIN, -32768).GetValue().dump(), R"({"va":-9223372036854775808,"di":-32768})");

  // Inside a reply record the reading is lenient: a bad field keeps 0, a missing object
  // reads as 0 and 0.
  struct Holder {
    Net::ServerNumeralEx sc;
    void Read(const json& j) { Net::Fields::Read(j, "sc", sc); }
    void Write(nlohmann::ordered_json& j) const { Net::Fields::Write(j, "sc", sc); }
  };
  // The two fields fail separately. 5.5 is no integer, so va stays 0 while di still reads 2. 40000
  // is above 32767, the signed 16-bit maximum, so di stays 0 instead of wrapping to -25536.
  const std::pair<const char*, Net::ServerNumeralEx> cases[] = {
      {R"({"sc": {"va": 5, "di": 2}})", {5, 2}},   {R"({"sc": {"va": 5.5, "di": 2}})", {0, 2}},
      {R"({"sc": {"va": 5, "di": 40000}})", {5, 0}}, {R"({"sc": null})", {0, 0}},
      {R"({})", {0, 0}},                             {R"({"sc": {"va": "5"}})", {0, 0}}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Net::Fields::FromJson<Holder>(json::parse(text)).sc, expected) << text;
}

}  // namespace
