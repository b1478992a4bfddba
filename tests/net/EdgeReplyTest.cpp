// The request layer against replies that would break it: nested past any real reply,
// larger than the cap, codes no integer holds, a server that answers too late, and the
// reasons a failure leaves in the log while the player sees the usual dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "net/NetFixture.h"
#include "terms/ScriptLocalization.h"

namespace {

using gameserver::Fault;
using Orvane::Network::Api;
using Orvane::Network::RequestType;
using orvane_test::Outcome;
using platform::engine::LogLevel;

class EdgeReplyTest : public orvane_test::NetFixture {
 protected:
  void Answer(const std::string& path, int status, std::string body) {
    Fault f;
    f.path = path;
    f.status = status;
    f.body = std::move(body);
    Server().Faults().Add(f);
  }
  Api::Stream Echo() { return Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0); }
};

TEST_F(EdgeReplyTest, DeepOrOversizedRepliesEndTheRequestWithAnError) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  struct Row {
    const char* what;
    int status;
    std::string body;
    bool dialog;  // the network dialog back to the title, else an error to the caller
  };
  const Row rows[] = {
      {"a deep reply", 200, deep, false},
      {"a deep payload", 200, R"({"data": )" + deep + "}", false},
      {"a deep error reply", 400, R"({"errCode": )" + deep + "}", false},
      {"a reply past the cap", 200, R"({"data": {"x": ")" + std::string(5u << 20, 'x') + R"("}})", true},
  };
  for (const Row& row : rows) {
    Server().Faults().Clear();
    Answer("/prod/test/echo", row.status, row.body);
    dialogs->opened.clear();
    const Outcome out = Await(Echo());
    EXPECT_TRUE(out.ended) << row.what;
    EXPECT_EQ(out.values, 0) << row.what;
    if (row.dialog) {
      EXPECT_EQ(dialogs->opened.size(), 1u) << row.what;
    } else {
      EXPECT_TRUE(out.error) << row.what;
    }
  }
  EXPECT_TRUE(LoggedAt(LogLevel::Warning, "larger than"));
  EXPECT_TRUE(LoggedAt(LogLevel::Warning, "nests deeper"));
}

TEST_F(EdgeReplyTest, ErrorCodesAreReadAsCheckedIntegers) {
  struct Row {
    const char* errCode;
    int code;
  };
  const Row rows[] = {{"40025", 40025}, {"\"40025\"", 40025}, {"4e15", 0},        {"1.5", 0},
                      {"2147483648", 0}, {"-2147483649", 0},  {"true", 0},        {"null", 0}};
  for (const Row& row : rows) {
    Server().Faults().Clear();
    Answer("/prod/test/echo", 400, std::string(R"({"errCode": )") + row.errCode + "}");
    const Outcome out = Await(Echo());
    ASSERT_TRUE(out.Is<Orvane::Network::BadRequestException>()) << row.errCode;
    EXPECT_EQ(out.Code(), row.code) << row.errCode;
  }
}

TEST_F(EdgeReplyTest, TheTimeOutSettingIsAlsoTheTransfersDeadline) {
  platform::config::Settings::Instance().Set("server.timeout_seconds", "2");
  EXPECT_EQ(Api::CurrentTimeOut(), 2.0f);
  Fault slow;
  slow.path = "/prod/time";
  slow.delay = std::chrono::milliseconds(5000);
  Server().Faults().Add(slow);
  Outcome out;
  auto sub = Watch(Api::AppApi::GetServerTime(false), out);
  // No game time passes: only the transfer's own deadline can end it, and it is reported
  // as a time-out (the retry dialog), not as a reply.
  ASSERT_TRUE(PumpUntil([&] { return !dialogs->opened.empty(); }));
  EXPECT_EQ(dialogs->opened[0].buttons, 2);
  EXPECT_EQ(out.values, 0);
  EXPECT_TRUE(LoggedAt(LogLevel::Warning, "/prod/time failed: "));
  EXPECT_TRUE(LoggedAt(LogLevel::Warning, "(curl 28)"));
  // curl's own account of the deadline it was given: about 2,000 ms (it may count 1,999).
  long reported = -1;
  for (const auto& line : logLines)
    if (const auto at = line.text.find("timed out after "); at != std::string::npos)
      reported = std::strtol(line.text.c_str() + at + 16, nullptr, 10);
  EXPECT_GE(reported, 1900);
  EXPECT_LT(reported, 5000);  // the reply itself waits 5 s
  dialogs->pendingRetry(1);
  EXPECT_TRUE(PumpUntil([&] { return out.ended; }));
}

TEST_F(EdgeReplyTest, EachNetworkFailureLogsItsReasonAndShowsTheUsualDialog) {
  struct Row {
    const char* what;
    std::function<void()> arrange;
    const char* reason;
  };
  const Row rows[] = {
      {"an untrusted certificate",
       [this] {
         PointSettingsAtServer(false);
         StartEngine();
         platform::engine::Application::SetInternetReachable(true);
       },
       "TLS verification"},
      {"a refused connection",
       [] {
         // A port that was just free and nothing listens on.
         gameserver::LoopbackServer gone;
         const std::string url = gone->Url(gameserver::Area::Game);
         gone->Stop();
         platform::config::Settings::Instance().Set("server.api_url", url);
       },
       "(curl 7)"},
      {"an error status", [this] { Answer("/prod/test/echo", 502, "<html></html>"); }, "HTTP/1.1 502"},
      {"a reply that is not JSON", [this] { Answer("/prod/test/echo", 200, "<html></html>"); }, "could not be read"},
  };
  for (const Row& row : rows) {
    PointSettingsAtServer(true);
    StartEngine();
    platform::engine::Application::SetInternetReachable(true);
    Server().Faults().Clear();
    row.arrange();
    ClearLog();
    dialogs->opened.clear();
    const Outcome out = Await(Echo());
    EXPECT_TRUE(out.ended) << row.what;
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, row.reason)) << row.what;
    // The player's dialog carries none of it.
    for (const auto& d : dialogs->opened) EXPECT_EQ(d.body.find(row.reason), std::string::npos) << row.what;
  }
}

}  // namespace
