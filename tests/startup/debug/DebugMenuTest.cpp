// The debug menu against the loopback server's debug area: the save slots paged,
// uploaded, downloaded and emptied through the screen; the backups searched, paged
// newest first and put in place of the local save with the local account kept; and
// every failure ending in its dialog with the save as it was.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gameserver/GameServer.h"
#include "net/Api.h"
#include "net/DebugRestClient.h"
#include "net/UserRestClient.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "startup/TitleFixture.h"
#include "startup/debug/ChangeBackUpDataManager.h"
#include "startup/debug/ChangeSaveDataManager.h"
#include "startup/debug/DebugTopManager.h"
#include "store/Cryption.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"

namespace {

namespace DS = Orvane::Data::DataStore;
namespace Net = Orvane::Data::Network;
using Orvane::ChangeBackUpDataManager;
using Orvane::ChangeSaveDataManager;
using Orvane::DebugTopManager;
using Orvane::SaveDataPanel;

// Runs the debug menu's scene under the title fixture and works it through taps, while the
// loopback server's debug area answers. SetUp registers and loads the scene and waits for its
// manager, which the accessors Slots, Backups and Row then look up afresh on each call. Most
// actions follow one pattern: note the request count, tap, answer the dialog, then wait for the
// request and for the screen to settle. AnswerOn replaces a single reply to provoke failures, and
// the saved user name serves as the marker that tells which save is in place.
class DebugMenuTest : public orvane_test::TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    Orvane::Network::Api::TimeOut = 1;
    // The menu's own notes are development log lines.
    platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Debug);
    platform::engine::Scenes::Register(DebugTopManager::SceneName, &DebugTopManager::BuildScene);
    platform::engine::Scenes::LoadSceneAsync(DebugTopManager::SceneName);
    // The scene loads asynchronously, and the accessors below dereference Top without a check, so
    // no test may start before it exists.
    ASSERT_TRUE(RunUntil([&] { return Top() != nullptr; }));
    RunFor(0.3);
  }

  // Returns null until the scene has built its canvas, which is what SetUp waits on.
  static DebugTopManager* Top() {
    platform::engine::GameObject* o = platform::ui::TestDriver::FindObject("DebugTopCanvas");
    return o ? o->GetComponent<DebugTopManager>() : nullptr;
  }
  static ChangeSaveDataManager* Slots() { return Top()->GetChangeSaveDataManager(); }
  static ChangeBackUpDataManager* Backups() { return Top()->GetChangeBackUpDataManager(); }
  // The index is the row on the current page, from 0. On page two, Row(1) is slot 17.
  static SaveDataPanel* Row(int i) { return Slots()->SaveDataPanelList()[static_cast<size_t>(i)].Get(); }

  // The open dialog of the app root with that body, or none.
  Orvane::StandardCommonDialog* Shown(const std::string& body) const {
    // Dialogs that are in the list but not active are passed over. The body must match in full, so
    // a wrong slot number or title in a question counts as not shown.
    for (Orvane::BaseDialog* d : director->Dialog()->DialogList())
      if (auto* s = dynamic_cast<Orvane::StandardCommonDialog*>(d);
          s && s->GetGameObject().ActiveInHierarchy() && s->ContentText() && s->ContentText()->Text() == body)
        return s;
    return nullptr;
  }
  bool WaitShown(const std::string& body) { return RunUntil([&] { return Shown(body) != nullptr; }); }
  // "はい" or "いいえ" of a question, then its close.
  void Answer(const std::string& body, bool yes) {
    ASSERT_TRUE(WaitShown(body)) << body;
    Orvane::StandardCommonDialog* d = Shown(body);
    ASSERT_EQ(d->ButtonCount(), 2);
    // Button 1 is "はい" and button 0 is "いいえ".
    d->GetButton(yes ? 1 : 0)->ClickCallback()();
    // Waits for the close, so that a later question with the same text is not mistaken for this
    // one.
    ASSERT_TRUE(RunUntil([&] { return Shown(body) == nullptr; }));
  }
  // A tap on a one-line dialog.
  void Dismiss(const std::string& body) {
    ASSERT_TRUE(WaitShown(body)) << body;
    Shown(body)->FullScreenButton()->OnClick().Emit();
    ASSERT_TRUE(RunUntil([&] { return Shown(body) == nullptr; }));
  }

  // A tap, and the frames until the button's click has run.
  bool Press(const std::string& path) {
    if (!Tap(path)) return false;
    RunFor(0.5);
    return true;
  }

  // Counts since the start of the test, so callers either compare with an earlier count or expect
  // the running total.
  size_t Requests(const std::string& path) { return Server().Log().ForPath("/debug" + path).size(); }
  // The screen shown and its list fetched.
  void OpenSlots() {
    const size_t lists = Requests("/sd/list");
    ASSERT_TRUE(Press("DebugTopCanvas/changeSaveDataButton"));
    // A new request alone is not enough: the cover drops when the reply is in, and the short run
    // after it lets the rows fill.
    ASSERT_TRUE(RunUntil([&] { return Requests("/sd/list") > lists && !dialogs->coverActive; }));
    RunFor(0.1);
  }
  void OpenBackups() {
    ASSERT_TRUE(Press("DebugTopCanvas/changeBackUpDataButton"));
    ASSERT_TRUE(RunUntil([&] { return Backups()->GetGameObject().ActiveInHierarchy(); }));
  }
  // A search for the id as the screen makes it, and its reply.
  void Search(const std::string& id) {
    // The id must be one the screen accepts. A refused id sends no request, and the wait below
    // would fail.
    Backups()->UserIdInputField()->SetText(id);
    const size_t before = Requests("/bk/list");
    ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/searchButton"));
    ASSERT_TRUE(RunUntil([&] { return Requests("/bk/list") > before && !dialogs->coverActive; }));
    RunFor(0.1);
  }
  void AnswerOn(const std::string& path, int status, const std::string& body) {
    gameserver::Fault f;
    f.path = "/debug" + path;
    f.status = status;
    f.body = body;
    // One use, so the next request on this path gets the server's own reply again.
    f.count = 1;
    Server().Faults().Add(f);
  }
  // An uploaded slot straight through the client.
  void PutSlot(int no, const std::string& title) {
    // The optional tells a reply that has not come yet from one that reports failure.
    std::optional<bool> ok;
    Orvane::Network::DebugRestClient::UploadData(no, title, [&](bool done) { ok = done; });
    ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
    ASSERT_TRUE(*ok);
  }
  std::string RowNumber(int i) { return Row(i)->SaveDataNumberText()->Text(); }
};

TEST_F(DebugMenuTest, PageTwoShowsSlotsSixteenToThirtyAndAMissingSlotIsEmpty) {
  // Slot 17 falls on page two in row 17 - 16 = 1, and slot 3 on page one in row 3 - 1 = 2.
  PutSlot(17, "boss rush");
  PutSlot(3, "early");
  OpenSlots();
  // The current index is the number of the page's first slot, not a page number: 1 on page one and
  // 16 on page two.
  EXPECT_EQ(Slots()->CurrentIndex(), 1);
  // The button of the page being shown is disabled, and the two swap when the page changes.
  EXPECT_FALSE(Slots()->PageButtonList()[0]->IsEnable());
  EXPECT_EQ(RowNumber(2), "セーブデータ 3");
  EXPECT_FALSE(Row(2)->IsInitData());

  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/pageButton1"));
  ASSERT_TRUE(RunUntil([&] { return RowNumber(0) == "セーブデータ 16"; }));
  EXPECT_EQ(Slots()->CurrentIndex(), 16);
  // The page is fetched from the server by its first slot, not cut out of a list already held.
  EXPECT_EQ(nlohmann::json::parse(Server().Log().ForPath("/debug/sd/list").back().body)["startIdx"], 16);
  EXPECT_TRUE(Slots()->PageButtonList()[0]->IsEnable());
  EXPECT_FALSE(Slots()->PageButtonList()[1]->IsEnable());
  for (int i = 0; i < ChangeSaveDataManager::MaxListCount; ++i)
    EXPECT_EQ(RowNumber(i), "セーブデータ " + std::to_string(16 + i));
  // Nothing was put in slot 16, yet it keeps a numbered row with an empty name and the empty
  // colour.
  EXPECT_TRUE(Row(0)->IsInitData());
  EXPECT_EQ(Row(0)->SaveDataNumberText()->Color(), SaveDataPanel::EmptyColor);
  EXPECT_EQ(Row(0)->SaveName(), "");
  EXPECT_FALSE(Row(1)->IsInitData());
  EXPECT_EQ(Row(1)->SaveName(), "boss rush");
  EXPECT_EQ(Row(1)->SaveDataNumberText()->Color(), SaveDataPanel::UsedColor);
  EXPECT_FALSE(Row(1)->SaveDataDateText()->Text().empty());

  // Back, and shown again: the page stays and the list is fetched again.
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/backButton"));
  ASSERT_TRUE(RunUntil([&] { return !Slots()->GetGameObject().ActiveInHierarchy(); }));
  const size_t lists = Requests("/sd/list");
  OpenSlots();
  // Exactly one fetch for the new showing, and it is for page two, since the page was kept while
  // the screen was hidden.
  EXPECT_EQ(Requests("/sd/list"), lists + 1);
  EXPECT_EQ(RowNumber(0), "セーブデータ 16");
}

TEST_F(DebugMenuTest, ASlotIsUploadedDownloadedIntoTheSaveAndEmptied) {
  const std::string account = MakeAccount();
  // This name goes into the slot with the upload. After the local name changes, the download is
  // proved by its return.
  DS::UserSetting::SaveUserName("Uploaded");
  OpenSlots();

  // No title, no upload.
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/upButton"));
  Dismiss("セーブ名が設定されていません。");
  // The missing title is caught on the device, before the question and before a request.
  EXPECT_EQ(Requests("/sd/upload"), 0u);

  Row(0)->SaveDataNameText()->SetText("a");
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/upButton"));
  Answer("セーブデータ 1\n「a」をUPしますか？", true);
  Dismiss("アップロード完了");
  EXPECT_TRUE(Logged("セーブデータのアップロード完了"));
  // The row may still be refreshing when the dialog closes, so its change is waited for.
  ASSERT_TRUE(RunUntil([&] { return !Row(0)->IsInitData(); }));
  EXPECT_EQ(Row(0)->SaveDataNumberText()->Color(), SaveDataPanel::UsedColor);
  EXPECT_EQ(Row(0)->SaveName(), "a");

  // The local save moves on; the download brings the uploaded one back.
  DS::UserSetting::SaveUserName("Changed");
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/dlButton"));
  Answer("セーブデータ 1 をDLしますか？", true);
  Dismiss("データ切り替え完了");
  // Reads "Uploaded" and not "Changed", so the slot's copy has replaced the local save.
  EXPECT_EQ(DS::UserSetting::LoadUserName(), "Uploaded");
  EXPECT_EQ(DS::User::LoadUserId().value_or(""), account);

  // "いいえ" sends nothing.
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/deleteButton"));
  Answer("セーブデータ 1 を削除しますか？", false);
  // A delete is sent through the upload path, so this is where it would show. The one request
  // counted is the earlier upload of "a".
  EXPECT_EQ(Requests("/sd/upload"), 1u);

  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/deleteButton"));
  Answer("セーブデータ 1 を削除しますか？", true);
  Dismiss("セーブデータ削除完了");
  ASSERT_TRUE(RunUntil([&] { return Row(0)->IsInitData(); }));
  EXPECT_EQ(Row(0)->SaveDataNumberText()->Color(), SaveDataPanel::EmptyColor);
  EXPECT_EQ(Row(0)->SaveName(), "");

  // An empty slot refuses both, without a request.
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/dlButton"));
  Dismiss("データがないのでダウンロードできません。");
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/deleteButton"));
  Dismiss("削除するデータがありません。");
  // One download and two uploads in all: the upload of "a" and the confirmed delete. The two
  // refused taps added nothing.
  EXPECT_EQ(Requests("/sd/download"), 1u);
  EXPECT_EQ(Requests("/sd/upload"), 2u);
}

TEST_F(DebugMenuTest, TwentyThreeBackupsMakeThreePagesNewestFirst) {
  OpenBackups();
  // An id of eight characters starts no search.
  Backups()->UserIdInputField()->SetText("12345678");
  // Taps directly and not through Search, which would wait for a request that must not come.
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/searchButton"));
  RunFor(0.3);
  EXPECT_EQ(Requests("/bk/list"), 0u);
  EXPECT_TRUE(Logged("ユーザーIDのフォーマットが正しくありません。"));
  EXPECT_FALSE(Backups()->ResetButton()->IsEnable());

  // 21 stamps yyMMddhhmmss, a 14-digit key (largest of all) and one that is no number.
  nlohmann::json list = nlohmann::json::array();
  std::vector<std::string> stamps;
  for (int i = 0; i < 21; ++i) {
    // Twelve digits and the closing null. All the fields stay at two digits: the day runs from 01
    // to 21, the minute from 00 to 20 and the second from 59 down to 39.
    char stamp[13];
    // For i = 0 this gives 241201100059 and for i = 20 it gives 241221102039, so a higher i is a
    // newer backup.
    std::snprintf(stamp, sizeof stamp, "2412%02d10%02d%02d", 1 + i, i, 59 - i);
    stamps.push_back(stamp);
  }
  std::vector<std::string> keys = stamps;
  keys.push_back("20241201103000");
  keys.push_back("latest");
  std::rotate(keys.begin(), keys.begin() + 7, keys.end());  // not in order
  // Sent in rotated order, starting at stamps[7], so the newest-first order checked below has to
  // come from the screen's own sorting.
  for (const std::string& k : keys) list.push_back({{"key", k + ".bin"}, {"md5", ""}, {"savedata", ""}});
  AnswerOn("/bk/list", 200, nlohmann::json{{"data", list}}.dump());
  Search("123456789");
  EXPECT_EQ(nlohmann::json::parse(Server().Log().ForPath("/debug/bk/list").back().body)["env"], "prod");

  const auto& pages = Backups()->DebugBackUpDataList();
  // 21 stamps and two odd keys make 23 entries, split into 10, 10 and 3.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].size(), 10u);
  EXPECT_EQ(pages[1].size(), 10u);
  EXPECT_EQ(pages[2].size(), 3u);
  // Keys are ordered as numbers, so fourteen digits beat any twelve. Its date stays blank because
  // its length does not fit the date pattern.
  EXPECT_EQ(pages[0][0].key, "20241201103000.bin");
  EXPECT_EQ(pages[0][0].Date(), "");
  EXPECT_EQ(pages[0][1].key, stamps[20] + ".bin");
  EXPECT_EQ(pages[2][2].key, "latest.bin");
  // A key that is no number sorts as 0 and so comes last.
  EXPECT_EQ(pages[2][2].SortKey(), 0);
  EXPECT_EQ(pages[2][2].Date(), "");
  // The fourteen-digit key is first, the stamps follow from 20 down to 0 and "latest" closes the
  // list, which puts stamps[0] second to last.
  EXPECT_EQ(pages[2][1].key, stamps[0] + ".bin");
  EXPECT_EQ(pages[2][1].Date(), "24年12月01日 10:00:59");
  EXPECT_TRUE(Backups()->ResetButton()->IsEnable());

  auto row = [&](int i) { return Backups()->BackUpDataPanelList()[static_cast<size_t>(i)].Get(); };
  EXPECT_FALSE(Backups()->LeftButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Backups()->RightButton()->GetGameObject().ActiveSelf());
  // Unlike the save slots, backups are numbered from 0 across the pages: row 1 of the first page
  // is 1, and row 0 of the third page is 2 x 10 + 0 = 20.
  EXPECT_EQ(row(1)->TitleText()->Text(), "セーブデータ 1");
  EXPECT_EQ(row(1)->FileDataText()->Text(), stamps[20] + ".bin");
  EXPECT_EQ(row(1)->DateText()->Text(), "24年12月21日 10:20:39");
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/rightButton"));
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/rightButton"));
  EXPECT_EQ(Backups()->PageCount(), 2);
  EXPECT_TRUE(Backups()->LeftButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Backups()->RightButton()->GetGameObject().ActiveSelf());
  EXPECT_EQ(row(0)->TitleText()->Text(), "セーブデータ 20");
  // The last page has three entries, so rows 0 to 2 are shown and row 3 is hidden.
  EXPECT_TRUE(row(2)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(row(3)->GetGameObject().ActiveSelf());

  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/resetButton"));
  // Reset drops the fetched list as well as the rows, returns to page 0 and disables its own
  // button until the next search succeeds.
  EXPECT_TRUE(Backups()->DebugBackUpDataList().empty());
  EXPECT_EQ(Backups()->PageCount(), 0);
  EXPECT_FALSE(row(0)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Backups()->RightButton()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Backups()->ResetButton()->IsEnable());
}

TEST_F(DebugMenuTest, BackUpDatesComeFromTwelveDigitKeysOnly) {
  // The ".bin" ending may be there or not. Fourteen digits, ten digits, letters and an empty key
  // all give an empty date.
  struct Case {
    const char* key;
    const char* date;
  } cases[] = {
      {"241231235959.bin", "24年12月31日 23:59:59"}, {"241231235959", "24年12月31日 23:59:59"},
      {"20241231235959.bin", ""},                    {"abc.bin", ""},
      {"2412312359.bin", ""},                        {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeBackUpDataManager::ConvertBackUpDateText(c.key), c.date) << c.key;
}

TEST_F(DebugMenuTest, AnotherUsersBackupReplacesTheSaveAndTheAccountStays) {
  // The other user's cloud copy, uploaded as the game does.
  const std::string other = MakeAccount();
  // Marks the other user's save, so its arrival on this device can be recognised later.
  DS::UserSetting::SaveUserName("Other");
  bool uploaded = false;
  Orvane::Network::UserRestClient::UploadSaveData([&] { uploaded = true; }, nullptr, false);
  ASSERT_TRUE(RunUntil([&] { return uploaded; }));

  // This device's own account.
  DS::DeleteAllFiles();
  // The files are gone by now, but cached values of the other user could still be read, so the
  // cache goes before the new account is made.
  DS::ClearCache();
  const std::string own = MakeAccount();
  ASSERT_NE(own, other);
  // The password and the cooperation data below belong to this device's account, so they are noted
  // or set here to be compared after the replacement.
  const std::string ownPassword = DS::User::LoadPassWord().value_or("");
  DS::UserSetting::SaveUserName("Own");
  DS::Cooperation::SavePassword("cooperation-own");
  DS::Cooperation::SaveClearMissionListList({Orvane::CooperationMissionType::Install});
  DS::Sync();

  OpenBackups();
  // One press switches the search from "prod" to "dev", as the request's env shows below.
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/dropDown"));
  EXPECT_TRUE(Backups()->IsDevelop());
  Search(other);
  EXPECT_EQ(nlohmann::json::parse(Server().Log().ForPath("/debug/bk/list").back().body)["env"], "dev");
  // The upload above is the single backup this user has, so row 0 is the one to download.
  ASSERT_EQ(Backups()->DebugBackUpDataList().size(), 1u);
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/BackUpDataPanel0/dlButton"));
  Dismiss("差し替え完了");

  // The game data now comes from the other user, while the ids, password and cooperation data
  // checked next must still be this account's.
  EXPECT_EQ(DS::UserSetting::LoadUserName(), "Other");
  EXPECT_EQ(DS::User::LoadUserId().value_or(""), own);
  EXPECT_EQ(DS::UserIdBackUp::LoadUserId().value_or(""), own);
  EXPECT_EQ(DS::User::LoadPassWord().value_or(""), ownPassword);
  EXPECT_EQ(DS::Cooperation::LoadPassword(), "cooperation-own");
  EXPECT_EQ(DS::Cooperation::LoadClearMissionList(),
            std::vector<Orvane::CooperationMissionType>{Orvane::CooperationMissionType::Install});
  // The authentication id has to fit the account that was kept, not the one the backup came from.
  EXPECT_TRUE(DS::CheckAuthenticationId());
  // As a new process reads them.
  DS::ClearCache();
  // With the cache cleared these values come from disk, so the kept account was written and not
  // just held in memory.
  EXPECT_EQ(DS::User::LoadUserId().value_or(""), own);
  EXPECT_TRUE(DS::CheckAuthenticationId());
}

TEST_F(DebugMenuTest, ABackupWhoseMd5DoesNotMatchLeavesTheSave) {
  const std::string own = MakeAccount();
  DS::UserSetting::SaveUserName("Own");
  DS::Sync();
  // A valid copy of the save while the name is "Own". With sound contents, the md5 of "0" in the
  // reply is the reason left for turning it down.
  const std::string copy = DS::GenerateCompressSaveData();
  OpenBackups();
  AnswerOn("/bk/list", 200, R"({"data": [{"key": "241201100000.bin", "md5": "", "savedata": ""}]})");
  Search("123456789");
  AnswerOn("/bk/download", 200,
           nlohmann::json{{"data", {{"key", "241201100000.bin"}, {"md5", "0"}, {"savedata", copy}}}}.dump());
  // Changed after the copy was made. Had the backup been taken, the name would be back to "Own".
  DS::UserSetting::SaveUserName("Later");
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/BackUpDataPanel0/dlButton"));
  // This failure is reported in the log, so the test waits for the line there and then checks that
  // no success dialog came.
  ASSERT_TRUE(RunUntil([&] { return Logged("セーブデータの上書きに失敗しました。"); }));
  RunFor(0.3);
  EXPECT_EQ(DS::UserSetting::LoadUserName(), "Later");
  EXPECT_EQ(Shown("差し替え完了"), nullptr);
}

TEST_F(DebugMenuTest, EachServerFailureShowsItsDialogAndChangesNothing) {
  MakeAccount();
  // Slot 1 is filled and slot 2 left empty, so the loop can check that a failure neither empties a
  // used slot nor fills an empty one.
  PutSlot(1, "kept");
  DS::UserSetting::SaveUserName("Own");
  OpenSlots();
  ASSERT_FALSE(Row(0)->IsInitData());
  dialogs->opened.clear();

  struct Case {
    const char* what;
    // The path the failing reply is placed on. The upload and the delete cases share one.
    const char* path;
    std::function<void()> act;
    const char* title;
    const char* body;
  };
  const Case cases[] = {
      {"the list", "/sd/list", [&] { ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/refreshButton")); }, "通信エラー", "取得失敗"},
      {"an upload", "/sd/upload",
       [&] {
         // Row 1 is the empty slot 2. The typed title gets the upload past the missing-title
         // check, so the failure comes from the server.
         Row(1)->SaveDataNameText()->SetText("new");
         ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel1/upButton"));
         Answer("セーブデータ 2\n「new」をUPしますか？", true);
       },
       "通信エラー", "アップロード失敗"},
      {"a download", "/sd/download",
       [&] {
         ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/dlButton"));
         Answer("セーブデータ 1 をDLしますか？", true);
       },
       "通信エラー", "ダウンロード失敗"},
      {"a delete", "/sd/upload",
       [&] {
         ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/SaveDataPanel0/deleteButton"));
         Answer("セーブデータ 1 を削除しますか？", true);
       },
       "通信エラー", "データ削除失敗"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs->opened.clear();
    const size_t before = Requests(c.path);
    // Placed just before the action, since it serves a single request and an earlier one on the
    // same path would use it up.
    AnswerOn(c.path, 500, R"({"errCode": 50000})");
    c.act();
    ASSERT_TRUE(RunUntil([&] { return !dialogs->opened.empty(); }));
    EXPECT_GT(Requests(c.path), before);
    // The error has to be the first entry, even where the action asked a question beforehand, so
    // that question must not appear in this record.
    EXPECT_EQ(dialogs->opened[0].title, c.title);
    EXPECT_EQ(dialogs->opened[0].body, c.body);
    RunFor(0.3);
    // Checked after a short further run, so a late refresh of the rows would show up too.
    EXPECT_FALSE(Row(0)->IsInitData());
    EXPECT_EQ(Row(0)->SaveName(), "kept");
    EXPECT_TRUE(Row(1)->IsInitData());
    EXPECT_EQ(DS::UserSetting::LoadUserName(), "Own");
    for (const char* done : {"アップロード完了", "データ切り替え完了", "セーブデータ削除完了"}) EXPECT_EQ(Shown(done), nullptr);
  }

  // The backup search: an answer with an error code, and a failed request.
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeSaveData/backButton"));
  OpenBackups();
  // The first character picks the case: JSON goes out with status 200 and an error code inside,
  // the other body with status 500. The first leads to the "not found" text, the second to the
  // general failure text.
  for (const char* body : {R"({"errCode": 40416})", "<html>"}) {
    dialogs->opened.clear();
    AnswerOn("/bk/list", body[0] == '{' ? 200 : 500, body);
    Search("123456789");
    ASSERT_EQ(dialogs->opened.size(), 1u) << body;
    EXPECT_EQ(dialogs->opened[0].body, body[0] == '{' ? "バックアップデータが見つかりません。" : "取得失敗");
    EXPECT_TRUE(Backups()->DebugBackUpDataList().empty());
    EXPECT_FALSE(Backups()->ResetButton()->IsEnable());
  }
  // A backup download that fails.
  AnswerOn("/bk/list", 200, R"({"data": [{"key": "241201100000.bin", "md5": "", "savedata": ""}]})");
  // A successful search comes first, because row 0 must hold a backup before its download can be
  // tapped.
  Search("123456789");
  dialogs->opened.clear();
  AnswerOn("/bk/download", 500, R"({"errCode": 50000})");
  ASSERT_TRUE(Press("DebugTopCanvas/ChangeBackUpData/BackUpDataPanel0/dlButton"));
  ASSERT_TRUE(RunUntil([&] { return !dialogs->opened.empty(); }));
  EXPECT_EQ(dialogs->opened[0].body, "取得失敗");
  RunFor(0.3);
  EXPECT_EQ(DS::UserSetting::LoadUserName(), "Own");
  EXPECT_EQ(Shown("差し替え完了"), nullptr);
}

TEST_F(DebugMenuTest, TheTopMenuWipesTheSaveAndGoesOnToTheTitle) {
  MakeAccount();
  // Makes sure there is a file to lose, so that its absence further down is the wipe's doing.
  ASSERT_TRUE(DS::IsExistFile(DS::SaveFileKind::UserData));
  ASSERT_TRUE(Press("DebugTopCanvas/deleteButton"));
  Answer("データを削除してもよろしいですか？", false);
  // Answering "いいえ" leaves the file, so the tap on the delete button alone removes nothing.
  EXPECT_TRUE(DS::IsExistFile(DS::SaveFileKind::UserData));
  ASSERT_TRUE(Press("DebugTopCanvas/deleteButton"));
  Answer("データを削除してもよろしいですか？", true);
  EXPECT_FALSE(DS::IsExistFile(DS::SaveFileKind::UserData));
  // The id is gone from what the store returns as well as from disk, so the title would start as
  // on a fresh folder.
  EXPECT_FALSE(DS::User::LoadUserId().has_value());
  EXPECT_TRUE(Logged("データ削除"));

  ASSERT_TRUE(Press("DebugTopCanvas/gotoLoadingButton"));
  ASSERT_TRUE(RunUntil([&] { return Loads("GameLoading") == 1; }));
}

}  // namespace
