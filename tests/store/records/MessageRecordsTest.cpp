// The mailbox rows: mails from the server and from the device, their items, the texts
// the mailbox shows, and their times.
#include "net/records/UserRecords.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/SaveFixture.h"
#include "terms/ScriptLocalization.h"

namespace savetest {
namespace {

using namespace Orvane;
using namespace Orvane::Data;
using Json = nlohmann::json;
namespace Terms = Orvane::ScriptLocalization::Message;

// A mail in the form the server sends it, shared by the tests below. Three details matter to them:
// there is no Thai entry, the default entry has a title but an empty body, and the two Chinese
// entries share a title and differ only in the body.
Data::Network::MessageData ServerMail() {
  return Json::parse(R"({
    "id": "m-77", "expDiff": 604800, "gt": 1700000000,
    "item": [{"iid": 300001, "n": 100}, {"iid": 1000000005, "n": 2}],
    "cr": true, "isAd": false,
    "languages": {
      "jp": {"title": "お知らせ", "body": "本文"},
      "en": {"title": "Notice", "body": "Body"},
      "kr": {"title": "공지", "body": "본문"},
      "tw": {"title": "通知", "body": "內文"},
      "cn": {"title": "通知", "body": "正文"},
      "default": {"title": "For you", "body": ""}
    }})")
      .get<Data::Network::MessageData>();
}

class MessageRecordsTest : public SaveFixture {};

TEST_F(MessageRecordsTest, AServerMailTakesItsValuesAsSent) {
  const MessageSaveData mail(ServerMail());
  EXPECT_EQ(mail.Id(), "m-77");
  EXPECT_EQ(mail.ReceiveDate(), 1'700'000'000);
  // The term is the receive time plus expDiff: 1,700,000,000 + 604,800 seconds, which is seven
  // days later.
  EXPECT_EQ(mail.TermTime(), 1'700'604'800);
  EXPECT_TRUE(mail.IsCollectivelyRecieve());
  EXPECT_FALSE(mail.IsAd());
  EXPECT_EQ(mail.MessageType(), MessageType::None);
  ASSERT_EQ(mail.Items().size(), 2u);
  EXPECT_EQ(mail.Items()[0].Id(), 300001);
  EXPECT_EQ(mail.Items()[0].Quantity(), 100);
  EXPECT_TRUE(mail.Items()[1].IsPackItem());
  // The pack id is what lies above the threshold: 1,000,000,005 - 1,000,000,000 = 5.
  EXPECT_EQ(mail.Items()[1].PackItemId(), 5);
  ASSERT_TRUE(mail.MessageText().has_value());
  // Missing language entries read as empty texts.
  EXPECT_EQ(mail.MessageText()->Thai().Title(), "");
  EXPECT_EQ(mail.MessageText()->Individual().Title(), "For you");
}

TEST_F(MessageRecordsTest, ADeviceMailHasNoTermNoServerTextAndItsTimeInTheServersUnit) {
  // The last argument is the device time in milliseconds since the epoch; the mail made below must
  // store it in whole seconds.
  FixDeviceClock(0, 0, 0, 1'700'000'123'456LL);
  const std::vector<MessageItemSaveData> items{MessageItemSaveData(300001, 300)};
  const MessageSaveData mail(-2, MessageType::Local, items, true);
  // The device passes a number as the id, but it is kept as text, so both kinds of mail have the
  // same type of id.
  EXPECT_EQ(mail.Id(), "-2");
  // -1 stands for no term at all, so code that compares terms with the current time has to treat
  // it apart.
  EXPECT_EQ(mail.TermTime(), -1);
  EXPECT_TRUE(mail.IsCollectivelyRecieve());
  EXPECT_FALSE(mail.MessageText().has_value());
  EXPECT_TRUE(mail.IsAd());
  // Seconds, like a server mail's receive time, so both sort together.
  EXPECT_EQ(mail.ReceiveDate(), 1'700'000'123);
  // The device mail is 123 seconds younger than the server mail, well within the day allowed here.
  // A time left in milliseconds would be about a thousand times larger and fail.
  EXPECT_LT(mail.ReceiveDate(), MessageSaveData(ServerMail()).ReceiveDate() + 86'400);
}

TEST_F(MessageRecordsTest, PackIdsBeginAboveTheThreshold) {
  // The threshold itself is not a pack id; the first pack is one above it. The subtraction is done
  // for ordinary items as well, so 300001 gives -999,699,999, and the pack id means something only
  // when IsPackItem is true.
  const struct {
    int32_t id;
    bool pack;
    int32_t packId;
  } cases[] = {{1'000'000'001, true, 1}, {1'000'000'000, false, 0}, {300001, false, 300001 - 1'000'000'000}};
  for (const auto& c : cases) {
    const MessageItemSaveData item(c.id, 1);
    EXPECT_EQ(item.IsPackItem(), c.pack) << c.id;
    EXPECT_EQ(item.PackItemId(), c.packId) << c.id;
  }
}

TEST_F(MessageRecordsTest, SettingItemsStoresACopy) {
  MessageSaveData mail(-1, MessageType::Local, {}, false);
  std::vector<MessageItemSaveData> items{MessageItemSaveData(300001, 10)};
  mail.SetItems(items);
  // Both changes are made to the caller's vector after the call, one to an element and one to the
  // length, and neither may reach the mail.
  items[0].SetQuantity(99);
  items.emplace_back(300002, 1);
  ASSERT_EQ(mail.Items().size(), 1u);
  EXPECT_EQ(mail.Items()[0].Quantity(), 10);
}

TEST_F(MessageRecordsTest, NowTextIsTheLanguagesEntryAndEnglishForAnyOther) {
  const MessageSaveData mail(ServerMail());
  const MessageLocalizeSaveText& text = *mail.MessageText();
  // The last two rows are the fallback: None and a value outside the enum both read the English
  // entry.
  const struct {
    LocalizeType language;
    const char* title;
  } cases[] = {{LocalizeType::Japanese, "お知らせ"}, {LocalizeType::Korean, "공지"},
               {LocalizeType::TraditionalChinese, "通知"}, {LocalizeType::SimplifiedChinese, "通知"},
               {LocalizeType::English, "Notice"}, {LocalizeType::None, "Notice"},
               {static_cast<LocalizeType>(42), "Notice"}};
  for (const auto& c : cases) EXPECT_EQ(text.NowText(c.language).Title(), c.title) << static_cast<int>(c.language);
  // The titles of the two Chinese entries are equal, so only the bodies show that they are not
  // swapped.
  EXPECT_EQ(text.NowText(LocalizeType::TraditionalChinese).Body(), "內文");
  EXPECT_EQ(text.NowText(LocalizeType::SimplifiedChinese).Body(), "正文");
  // Without an app root the interface language is None: English.
  EXPECT_EQ(text.NowText().Title(), "Notice");
}

TEST_F(MessageRecordsTest, AServerMailShowsBothIndividualTextsOrBothLanguageTexts) {
  MessageSaveData mail(ServerMail());
  // The individual entry has a title but no body: the language's texts show.
  EXPECT_EQ(mail.TitleText(), "Notice");
  // Title and body are chosen together. If each fell back by itself, the mail would show the title
  // "For you" above the body of the English entry.
  EXPECT_EQ(mail.BodyText(), "Body");
  // This is a copy; the mail shows the new individual text only once it is handed back with
  // SetMessageText.
  auto text = *mail.MessageText();
  Data::Network::MessageTitleBodyText individual{"Only you", "A gift"};
  text.SetIndividual(MessageTitleSaveText(individual));
  mail.SetMessageText(text);
  EXPECT_EQ(mail.TitleText(), "Only you");
  EXPECT_EQ(mail.BodyText(), "A gift");
  // A server-kind mail without texts shows empty texts rather than failing.
  mail.SetMessageText(std::nullopt);
  // An absent text must be checked before it is read, since this kind of mail has no device terms
  // to show instead.
  EXPECT_EQ(mail.TitleText(), "");
}

TEST_F(MessageRecordsTest, DeviceMailsShowTheirTermsAndTheOfferwallBodyCountsTheItems) {
  // If the two titles were equal, the checks below could not tell an ordinary present from an ad
  // one.
  ASSERT_NE(Terms::LocalPresentMessageTitle(), Terms::LocalPresentAdMessageTitle());
  const MessageSaveData present(-1, MessageType::Local, {MessageItemSaveData(300001, 300)}, false);
  EXPECT_EQ(present.TitleText(), Terms::LocalPresentMessageTitle());
  EXPECT_EQ(present.BodyText(), Terms::LocalPresentMessageBody());
  // The kind is Local as before, but with the ad flag set the title and the body both come from
  // the ad terms.
  const MessageSaveData adPresent(-2, MessageType::Local, {MessageItemSaveData(300001, 1000)}, true);
  EXPECT_EQ(adPresent.TitleText(), Terms::LocalPresentAdMessageTitle());
  EXPECT_EQ(adPresent.BodyText(), Terms::LocalPresentAdMessageBody());

  const MessageSaveData offerwall(-3, MessageType::Offerwall,
                                  {MessageItemSaveData(300001, 100), MessageItemSaveData(300001, 50)}, false);
  EXPECT_EQ(offerwall.TitleText(), Terms::OfferwallMessageTitle());
  // The body shows the sum over the item rows, 100 + 50 = 150, and the placeholder must be gone
  // once it is filled in.
  EXPECT_NE(offerwall.BodyText().find("150"), std::string::npos) << offerwall.BodyText();
  EXPECT_EQ(offerwall.BodyText().find("{0}"), std::string::npos);
  const MessageSaveData empty(-3, MessageType::Offerwall, {}, false);
  // A mail without items sums to 0 and still shows a number.
  EXPECT_NE(empty.BodyText().find('0'), std::string::npos);
}

TEST_F(MessageRecordsTest, TheMailboxRoundTripsThroughItsFileAndOldMillisecondTimesReadAsSeconds) {
  // The 999 milliseconds show that the time is cut and not rounded: the mail reads 1,700,000,500,
  // not 501.
  FixDeviceClock(0, 0, 0, 1'700'000'500'999LL);
  MessageSaveData device(-1, MessageType::Local, {MessageItemSaveData(300001, 300)}, false);
  // The old row is a copy of the device mail in which only the stored time is changed, so the two
  // must read alike.
  Json legacy = device;
  legacy["c"] = 1'700'000'500'999LL;  // a device mail written with milliseconds
  DS::SaveData(K::Message, "MessageList", Json::array({Json(MessageSaveData(ServerMail())), Json(device), legacy}));
  DS::Message::Sync();
  // Dropping the cache after the sync makes the load below read the file; otherwise it could be
  // answered from memory and prove nothing about the stored form.
  DS::ClearCache();

  const auto mails = DS::Message::LoadMessageList();
  ASSERT_EQ(mails.size(), 3u);
  EXPECT_EQ(mails[0].Id(), "m-77");
  EXPECT_EQ(mails[0].ReceiveDate(), 1'700'000'000);
  EXPECT_EQ(mails[0].MessageText()->Korean().Body(), "본문");
  EXPECT_EQ(mails[0].Items().at(1).Id(), 1'000'000'005);
  EXPECT_EQ(mails[1].ReceiveDate(), 1'700'000'500);
  // The stored value has three digits more than a time in seconds; reading it brings it to the
  // same second as the row before.
  EXPECT_EQ(mails[2].ReceiveDate(), 1'700'000'500);
  EXPECT_EQ(mails[2].MessageType(), MessageType::Local);
  EXPECT_FALSE(mails[1].MessageText().has_value());
  EXPECT_FALSE(mails[1].i);
  // The key is present and holds null: at() would throw if it had been left out.
  EXPECT_EQ(Stored(K::Message).at("MessageList").at(1).at("f"), nullptr);
}

}  // namespace
}  // namespace savetest
