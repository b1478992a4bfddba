// The user area and the debug save server against the loopback server: the cloud copy
// round trip, name cleaning, the transfer sequence, the mailbox, the background and
// retry rules, and the debug client's dialogs.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

#include "gameserver/AppArea.h"
#include "gameserver/UserArea.h"
#include "net/DebugRestClient.h"
#include "net/NetFixture.h"
#include "net/UserRestClient.h"
#include "store/Cryption.h"
#include "store/DataStore.h"
#include "store/groups/AccountGroups.h"

namespace {

namespace fs = std::filesystem;
namespace DS = Orvane::Data::DataStore;
namespace Net = Orvane::Data::Network;
using gameserver::Area;
using gameserver::Fault;
using namespace Orvane::Network;
using nlohmann::json;

class UserAreaTest : public orvane_test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    Api::TimeOut = 1;
  }

  // A new account through the client, logged in.
  Net::UserCreateData CreateAndLogin(const std::string& name = "Player") {
    std::optional<Net::UserCreateData> created;
    UserRestClient::CreateUser(name, [&](const Net::UserCreateData& d) { created = d; }, Fail());
    EXPECT_TRUE(PumpUntil([&] { return created.has_value(); }));
    if (!created) return {};
    DS::User::SaveUserId(created->Id());
    DS::User::SavePassWord(created->Password());
    const auto login = Await(Api::AppApi::Login(Net::LoginInfo(created->Id(), created->Password()), false, false));
    EXPECT_EQ(login.values, 1);
    return *created;
  }
  std::function<void(int32_t)> Fail() {
    return [this](int32_t code) { codes.push_back(code); };
  }
  void Answer(const std::string& path, int status, const std::string& body, int count = 1) {
    Fault f;
    f.path = "/prod" + path;
    f.status = status;
    f.body = body;
    f.count = count;
    Server().Faults().Add(f);
  }
  // The save files as they are on disk.
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dataDir)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  // The bodies the server received on a path.
  std::vector<json> Bodies(const std::string& path) {
    std::vector<json> bodies;
    for (const auto& e : Server().Log().ForPath(path)) bodies.push_back(json::parse(e.body, nullptr, false));
    return bodies;
  }
  // Waits for the answer of `ended`, then a few frames more for anything late.
  bool Settle(const std::function<bool()>& ended) {
    const bool ok = PumpUntil(ended);
    Run(0.1);
    return ok;
  }

  std::vector<int32_t> codes;
};

TEST_F(UserAreaTest, TheCloudCopyComesBackByteForByte) {
  CreateAndLogin();
  DS::User::SaveTransferId(std::string("keep-me"));
  DS::UserSetting::SaveBgmVolume(0.25f);
  DS::Sync();
  bool uploaded = false;
  UserRestClient::UploadSaveData([&] { uploaded = true; }, Fail(), false);
  ASSERT_TRUE(PumpUntil([&] { return uploaded; }));
  const auto before = Files();

  // The local files change; the download and its tag put them back.
  DS::UserSetting::SaveBgmVolume(0.9f);
  DS::User::SaveTransferId(std::nullopt);
  DS::Sync();
  ASSERT_NE(Files(), before);
  std::optional<Net::SaveData> copy;
  UserRestClient::DownloadSaveData([&](const Net::SaveData& d) { copy = d; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return copy.has_value(); }));
  EXPECT_EQ(copy->MD5(), Orvane::Cryption::GetMD5Hash(copy->Data())) << "the tag without its quotes";

  // A copy or tag altered on the way is refused and nothing changes.
  std::string altered = copy->Data();
  altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
  const auto changed = Files();
  EXPECT_FALSE(DS::OverWrite(altered, copy->MD5()));
  EXPECT_FALSE(DS::OverWrite(copy->Data(), Orvane::Cryption::GetMD5Hash(altered)));
  EXPECT_EQ(Files(), changed);

  ASSERT_TRUE(DS::OverWrite(copy->Data(), copy->MD5()));
  auto after = Files();
  std::erase_if(after, [](const auto& f) { return f.first.find('.') != std::string::npos; });  // kept-aside files
  std::map<std::string, std::string> expected = before;
  std::erase_if(expected, [](const auto& f) { return f.first.find('.') != std::string::npos; });
  EXPECT_EQ(after, expected);
  DS::ClearCache();
  EXPECT_EQ(DS::User::LoadTransferId(), std::optional<std::string>("keep-me"));
  EXPECT_TRUE(codes.empty());
}

TEST_F(UserAreaTest, NamesAreCleanedAndTheServerHoldsWhatWasTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\"b\\c", "a\\\"b\\\\c"}, {"x\r\ny", "xy"}, {"x\ry\nz", "xyz"}, {"\n", ""}, {"plain", "plain"}};
  for (const auto& [name, sent] : cases) EXPECT_EQ(Api::UserApi::CleanName(name), sent) << name;

  const auto user = CreateAndLogin("a\"b\\c\r\n");
  EXPECT_EQ(Bodies("/prod/users/create").back()["name"], "a\\\"b\\\\c");
  EXPECT_EQ(gameserver::UserState(Server(), user.Id())["name"], "a\"b\\c");
  bool renamed = false;
  UserRestClient::ChangeUserName("Ki\nm\"", [&] { renamed = true; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return renamed; }));
  EXPECT_EQ(Bodies("/prod/users/name/update").back().dump(), R"({"value":"Kim\\\""})");
  EXPECT_EQ(gameserver::UserState(Server(), user.Id())["name"], "Kim\"");
}

TEST_F(UserAreaTest, BodiesGoInTheirOrderWithTheirCredentials) {
  const auto user = CreateAndLogin();
  int done = 0;
  auto count = [&] { ++done; };
  UserRestClient::UpdateFavoriteCharacter(2003, 4, count, Fail(), true);
  UserRestClient::SaveGachaResult("3", {"200101", "200102"}, count, Fail(), true);
  UserRestClient::UserUpdate(120, 80, 2, Orvane::Utility::NumeralEx(123456789, 3), 305, count, Fail(), false);
  ASSERT_TRUE(PumpUntil([&] { return done == 3; }));
  EXPECT_EQ(Bodies("/prod/users/ci/update")[0].dump(), R"({"ce":4,"ci":2003})");  // parsed back: keys sorted
  EXPECT_EQ(Server().Log().ForPath("/prod/users/ci/update")[0].body, R"({"ci":2003,"ce":4})");
  EXPECT_EQ(Server().Log().ForPath("/prod/users/gacha")[0].body, R"({"gid":"3","data":["200101","200102"]})");
  const auto state = gameserver::UserState(Server(), user.Id());
  EXPECT_EQ(state["ci"], 2003);
  EXPECT_EQ(state["gacha"][0]["data"][1], "200102");
  // The summary travels as one JSON text under "data".
  const auto summary = Bodies("/prod/users/update")[0];
  ASSERT_TRUE(summary["data"].is_string());
  EXPECT_EQ(Server().Log().ForPath("/prod/users/update")[0].Header("Auth"), Api::jwt);
  EXPECT_EQ(state["summary"]["Combat"], Orvane::Utility::NumeralEx(123456789, 3).ToString());
  EXPECT_EQ(state["summary"]["StageId"], 305);
  EXPECT_TRUE(codes.empty());
}

TEST_F(UserAreaTest, TheMailboxListsAndReceives) {
  const auto user = CreateAndLogin();
  std::optional<std::vector<Net::MessageData>> box;
  UserRestClient::GetMessageList([&](const std::vector<Net::MessageData>& l) { box = l; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return box.has_value(); }));
  EXPECT_TRUE(box->empty());

  gameserver::AddMail(Server(), user.Id(), {{"id", "m-1"}, {"expDiff", 3600}, {"item", {{{"iid", 300001}, {"n", 50}}}},
                                            {"isAd", true}, {"languages", {{"en", {{"title", "Gift"}}}}}});
  gameserver::AddMail(Server(), user.Id(), {{"id", "m-old"}, {"gt", 1000}, {"expDiff", 10}});  // expired
  box.reset();
  UserRestClient::GetMessageList([&](const std::vector<Net::MessageData>& l) { box = l; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return box.has_value(); }));
  ASSERT_EQ(box->size(), 1u);
  EXPECT_EQ((*box)[0].Id(), "m-1");
  EXPECT_TRUE((*box)[0].IsAd());
  EXPECT_EQ((*box)[0].Items()[0].Quantity(), 50);
  EXPECT_EQ((*box)[0].MessageText().English().Title(), "Gift");

  bool received = false;
  UserRestClient::ReceiveMessage({"m-1"}, [&] { received = true; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return received; }));
  UserRestClient::ReceiveMessage({"m-1"}, nullptr, Fail());  // already taken: the server's code
  ASSERT_TRUE(PumpUntil([&] { return codes.size() == 1; }));
  EXPECT_EQ(codes[0], 40013);
}

TEST_F(UserAreaTest, TheTransferSequenceAndItsRefusals) {
  const auto user = CreateAndLogin();
  std::string tid;
  UserRestClient::CreateTransferId([&](const std::string& t) { tid = t; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return !tid.empty(); }));
  int steps = 0;
  UserRestClient::VerifyTransferId(tid, [&] { ++steps; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return steps == 1; }));

  // The new device: no token, the id and the transfer id give the password.
  Api::jwt.clear();
  std::string password;
  UserRestClient::MigrateData(user.Id(), tid, [&](const std::string& p) { password = p; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return !password.empty(); }));
  EXPECT_EQ(password, user.Password());
  UserRestClient::MigrateData(user.Id(), "wrong", nullptr, Fail());
  ASSERT_TRUE(PumpUntil([&] { return codes.size() == 1; }));
  EXPECT_EQ(codes.back(), 40012);
  UserRestClient::CompleteMigration(user.Id(), tid, [&] { ++steps; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return steps == 2; }));
  UserRestClient::CancelMigration(user.Id(), tid, [&] { ++steps; }, Fail());  // the id is used up
  ASSERT_TRUE(PumpUntil([&] { return codes.size() == 2; }));
  EXPECT_EQ(codes.back(), 40012);
  EXPECT_EQ(steps, 2);
}

TEST_F(UserAreaTest, AReplyWithoutTheValueItReadsIsOneWithoutUsableData) {
  CreateAndLogin();
  codes.clear();
  struct Row {
    const char* path;
    const char* data;
    std::function<void(std::function<void(int32_t)>)> call;
  };
  int values = 0;
  const Row rows[] = {
      {"/users/migrations/create", R"({})", [&](auto e) { UserRestClient::CreateTransferId([&](auto&) { ++values; }, e); }},
      {"/users/migrations/transfer", R"({"passwd": null})",
       [&](auto e) { UserRestClient::MigrateData("1", "t", [&](auto&) { ++values; }, e); }},
      {"/users/messages/list", R"({"mbox": {}})",
       [&](auto e) { UserRestClient::GetMessageList([&](auto&) { ++values; }, e); }},
      {"/users/savedata/download", R"({"savedata": 5, "etag": "x"})",
       [&](auto e) { UserRestClient::DownloadSaveData([&](auto&) { ++values; }, e); }},
      {"/users/savedata/download", R"({"savedata": "QUJD"})",
       [&](auto e) { UserRestClient::DownloadSaveData([&](auto&) { ++values; }, e); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    Answer(row.path, 200, std::string(R"({"data": )") + row.data + "}");
    const size_t before = codes.size();
    row.call(Fail());
    ASSERT_TRUE(PumpUntil([&] { return codes.size() == before + 1; }));
    EXPECT_EQ(codes.back(), 50013);
  }
  EXPECT_EQ(values, 0);
  // Without an error action: the error dialog and Splash.
  Answer("/users/migrations/create", 200, R"({"data": {}})");
  UserRestClient::CreateTransferId(nullptr, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return !dialogs->opened.empty(); }));
  EXPECT_NE(dialogs->opened[0].body.find("50013"), std::string::npos) << dialogs->opened[0].body;
  EXPECT_EQ(dialogs->splashLoads, 1);

  // The tag loses the quotes at its ends only.
  const std::pair<const char*, const char*> tags[] = {{"\"abc\"", "abc"}, {"abc", "abc"}, {"\"a\"b\"", "a\"b"}, {"\"\"", ""}};
  for (const auto& [tag, stored] : tags) EXPECT_EQ(UserRestClient::StripQuotes(tag), stored) << tag;
}

TEST_F(UserAreaTest, TheUploadBodyWrittenOffTheFrameIsTheJsonValuesTextAndSurvivesAResend) {
  CreateAndLogin();
  DS::User::SaveTransferId(std::string("keep-me"));
  DS::Sync();
  // A refused token: the layer logs in again and sends the same written body once more.
  Answer("/users/savedata/upload", 401, R"({"errCode": 40100})");
  bool uploaded = false;
  UserRestClient::UploadSaveData([&] { uploaded = true; }, Fail(), false);
  ASSERT_TRUE(PumpUntil([&] { return uploaded; }));
  EXPECT_TRUE(codes.empty());
  const auto log = Server().Log().ForPath("/prod/users/savedata/upload");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].body, log[0].body);
  const json sent = json::parse(log[1].body, nullptr, false);
  ASSERT_TRUE(sent.is_object());
  ASSERT_TRUE(sent["savedata"].is_string());
  ASSERT_TRUE(sent["md5"].is_string());
  EXPECT_EQ(sent["md5"], Orvane::Cryption::GetMD5Hash(sent["savedata"].get<std::string>()));
  // Byte for byte what the body as a JSON value would write.
  nlohmann::ordered_json value = nlohmann::ordered_json::object();
  value["savedata"] = sent["savedata"];
  value["md5"] = sent["md5"];
  EXPECT_EQ(log[1].body, value.dump());
  EXPECT_EQ(log[1].Header("Content-Type"), "application/json");
}

TEST_F(UserAreaTest, BackgroundCallsAndTheRetryDialog) {
  CreateAndLogin();
  // A background upload that times out calls nothing.
  Fault slow;
  slow.path = "/prod/users/savedata/upload";
  slow.delay = std::chrono::milliseconds(1500);
  slow.count = 1;
  Server().Faults().Add(slow);
  int calls = 0;
  UserRestClient::UploadSaveData([&] { ++calls; }, [&](int32_t) { ++calls; }, true);
  for (int i = 0; i < 40; ++i) {
    Step(0.05);
    platform::http::HttpService::Get().Wait(std::chrono::milliseconds(20));
  }
  Run(0.5);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(dialogs->opened.empty());

  // A 400 to a background call without an error action: the error dialog and Splash.
  Answer("/users/savedata/upload", 400, R"({"errCode": 40014})");
  UserRestClient::UploadSaveData(nullptr, nullptr, true);
  ASSERT_TRUE(PumpUntil([&] { return !dialogs->opened.empty(); }));
  EXPECT_NE(dialogs->opened[0].body.find("40014"), std::string::npos);
  EXPECT_EQ(dialogs->splashLoads, 1);

  // Declining the retry dialog: the summary's error action hears 0 ...
  Fault dropped;
  dropped.drop = true;
  dropped.count = 1;
  dropped.path = "/prod/users/update";
  Server().Faults().Add(dropped);
  platform::engine::Application::SetInternetReachable(false);
  UserRestClient::UserUpdate(1, 1, 0, Orvane::Utility::NumeralEx(0), 1, nullptr, Fail(), false);
  ASSERT_TRUE(PumpUntil([&] { return dialogs->pendingRetry != nullptr; }));
  std::exchange(dialogs->pendingRetry, nullptr)(1);
  ASSERT_TRUE(Settle([&] { return codes.size() == 1; }));
  EXPECT_EQ(codes[0], 0);

  // ... any other foreground call goes through the network dialog back to Splash.
  dropped.path = "/prod/users/messages/list";
  Server().Faults().Add(dropped);
  const size_t opened = dialogs->opened.size();
  UserRestClient::GetMessageList([&](auto&) { ++calls; }, Fail());
  ASSERT_TRUE(PumpUntil([&] { return dialogs->pendingRetry != nullptr; }));
  std::exchange(dialogs->pendingRetry, nullptr)(1);
  ASSERT_TRUE(Settle([&] { return dialogs->opened.size() == opened + 2; }));
  EXPECT_EQ(dialogs->opened.back().buttons, 0);
  EXPECT_EQ(dialogs->splashLoads, 2);
  EXPECT_EQ(codes.size(), 1u);
  EXPECT_EQ(calls, 0);
}

TEST_F(UserAreaTest, DebugSlotsAndBackups) {
  const auto user = CreateAndLogin();
  EXPECT_EQ(DebugRestClient::GetEnvironmentName(true), "dev");
  EXPECT_EQ(DebugRestClient::GetEnvironmentName(false), "prod");
  std::vector<bool> results;
  DebugRestClient::UploadData(3, "boss rush", [&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(PumpUntil([&] { return results.size() == 1; }));
  std::optional<std::optional<std::vector<Net::DebugSaveData>>> slots;
  DebugRestClient::UpdateDataList(0, [&](const auto& l) { slots = l; });
  ASSERT_TRUE(PumpUntil([&] { return slots.has_value(); }));
  ASSERT_TRUE(*slots);
  ASSERT_EQ((*slots)->size(), 1u);
  EXPECT_EQ((**slots)[0].Title(), "boss rush");
  std::optional<std::optional<std::string>> copy;
  DebugRestClient::DownloadData(3, [&](const auto& c) { copy = c; });
  ASSERT_TRUE(PumpUntil([&] { return copy.has_value(); }));
  ASSERT_TRUE(*copy);
  EXPECT_EQ(Orvane::Cryption::GetMD5Hash(**copy), (**slots)[0].MD5());
  DebugRestClient::DeleteData(3, [&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(PumpUntil([&] { return results.size() == 2; }));
  EXPECT_EQ(Server().Log().ForPath("/debug/sd/upload").back().body,
            R"({"no":3,"title":"","savedata":"","md5":"d41d8cd98f00b204e9800998ecf8427e"})");

  // The user's uploads are the backups.
  bool uploaded = false;
  UserRestClient::UploadSaveData([&] { uploaded = true; }, Fail(), false);
  ASSERT_TRUE(PumpUntil([&] { return uploaded; }));
  std::optional<std::optional<std::vector<Net::DebugBackUpData>>> backups;
  DebugRestClient::SearchBackUpData(user.Id(), true, [&](const auto& l) { backups = l; });
  ASSERT_TRUE(PumpUntil([&] { return backups.has_value(); }));
  ASSERT_TRUE(*backups);
  ASSERT_EQ((*backups)->size(), 1u);
  const std::string key = (**backups)[0].KeyName();
  EXPECT_TRUE(key.ends_with(".bin")) << key;
  std::optional<std::optional<Net::DebugBackUpData>> one;
  DebugRestClient::DownloadBackUpData(user.Id(), key, false, [&](const auto& b) { one = b; });
  ASSERT_TRUE(PumpUntil([&] { return one.has_value(); }));
  ASSERT_TRUE(*one);
  EXPECT_EQ((**one).MD5(), Orvane::Cryption::GetMD5Hash((**one).SaveData()));
  EXPECT_TRUE(dialogs->opened.empty());
}

TEST_F(UserAreaTest, DebugFailuresEndInTheirDialogsAndNull) {
  auto debugFault = [&](const std::string& path, const std::string& body) {
    Fault f;
    f.path = "/debug" + path;
    f.status = 200;
    f.body = body;
    f.count = 1;
    Server().Faults().Add(f);
  };
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void(std::function<void(bool)>)> call;  // reports whether the result was null
    const char* title;
    const char* body;
  };
  const Case cases[] = {
      {"an errCode beside data", [&] { debugFault("/bk/list", R"({"errCode": 1, "data": [{"key": "1.bin"}]})"); },
       [](auto report) {
         DebugRestClient::SearchBackUpData("u", true, [report](const auto& l) { report(!l.has_value()); });
       },
       "エラー", "バックアップデータが見つかりません。"},
      {"an errCode in a backup download", [&] { debugFault("/bk/download", R"({"errCode": 0, "data": {"key": "1.bin"}})"); },
       [](auto report) {
         DebugRestClient::DownloadBackUpData("u", "1.bin", false, [report](const auto& b) { report(!b.has_value()); });
       },
       "エラー", "バックアップデータが見つかりません。"},
      {"a slot whose md5 does not match", [&] { debugFault("/sd/download", R"({"data": {"savedata": "QUJD", "md5": "0"}})"); },
       [](auto report) { DebugRestClient::DownloadData(1, [report](const auto& c) { report(!c.has_value()); }); },
       "通信エラー", "ダウンロード失敗"},
      {"no debug server",
       [] { platform::config::Settings::Instance().Set("server.debug_url", ""); },
       [](auto report) { DebugRestClient::UpdateDataList(0, [report](const auto& l) { report(!l.has_value()); }); },
       "通信エラー", "取得失敗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs->opened.clear();
    c.arrange();
    std::optional<bool> null;
    c.call([&](bool isNull) { null = isNull; });
    ASSERT_TRUE(PumpUntil([&] { return null.has_value(); }));
    EXPECT_TRUE(*null);
    ASSERT_EQ(dialogs->opened.size(), 1u);
    EXPECT_EQ(dialogs->opened[0].title, c.title);
    EXPECT_EQ(dialogs->opened[0].body, c.body);
  }
}

TEST_F(UserAreaTest, DebugRepliesThatAreNoObjectAreNotDeliveredButAnUploadIgnoresItsBody) {
  for (const char* path : {"/debug/sd/upload", "/debug/sd/list"}) {
    Fault f;
    f.path = path;
    f.status = 200;
    f.body = "<html></html>";
    f.count = 1;
    Server().Faults().Add(f);
  }
  std::optional<bool> uploaded;
  DebugRestClient::UploadData(1, "t", [&](bool ok) { uploaded = ok; });
  ASSERT_TRUE(PumpUntil([&] { return uploaded.has_value(); }));
  EXPECT_TRUE(*uploaded);
  int listed = 0;
  DebugRestClient::UpdateDataList(0, [&](const auto&) { ++listed; });
  ASSERT_TRUE(PumpUntil([&] { return Server().Log().ForPath("/debug/sd/list").size() == 1; }));
  Run(0.5);
  EXPECT_EQ(listed, 0);
  EXPECT_TRUE(dialogs->opened.empty());
}

}  // namespace
