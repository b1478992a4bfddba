// The user client's posts go through the request layer with the login token and reach
// the caller by the client rule.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/NumeralEx.h"
#include "net/NetFixture.h"
#include "net/UserRestClient.h"

namespace {

using gameserver::Area;
using gameserver::Fault;
using namespace Orvane::Network;

class UserRestClientTest : public orvane_test::NetFixture {
 protected:
  // Plants a fixed reply for one path, so it has to run before the call it is meant to answer. The
  // "/prod" prefix is added here; the server's log lists the request under that full path too.
  void Answer(const std::string& path, int status, const std::string& body) {
    Fault f;
    f.path = "/prod" + path;
    f.status = status;
    f.body = body;
    Server().Faults().Add(f);
  }
};

TEST_F(UserRestClientTest, PostsWithTheLoginTokenAndReportsByTheClientRule) {
  // The token is shared state that the client reads for itself, not an argument of the call, so it
  // must be set before the first post.
  Api::jwt = Server().IssueLoginToken(Area::Game, "u1");
  Answer("/users/update", 200, R"({"data": {}})");
  int completed = 0;
  std::vector<int> codes;
  auto onError = [&](int32_t code) { codes.push_back(code); };
  UserRestClient::UserUpdate(10, 3, 1, Orvane::Utility::NumeralEx(5), 7, [&] { ++completed; }, onError, true);
  // The reply arrives only while the fixture pumps, so nothing can be asserted straight after the
  // call.
  ASSERT_TRUE(PumpUntil([&] { return completed == 1; }));
  const auto seen = Server().Log().ForPath("/prod/users/update");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].Header("Auth"), Api::jwt);
  EXPECT_EQ(nlohmann::json::parse(seen[0].body).begin().key(), "data");
  EXPECT_EQ(dialogs->coverShows, 0);  // background

  // An error with an error action: its code; without one: the error dialog and Splash.
  Server().Faults().Clear();
  // The handler must receive 40008 from the reply's body, not the HTTP status 400.
  Answer("/users/update", 400, R"({"errCode": 40008})");
  UserRestClient::UserUpdate(10, 3, 1, Orvane::Utility::NumeralEx(5), 7, nullptr, onError, false);
  ASSERT_TRUE(PumpUntil([&] { return codes.size() == 1; }));
  EXPECT_EQ(codes[0], 40008);
  EXPECT_TRUE(dialogs->opened.empty());
  UserRestClient::UserUpdate(10, 3, 1, Orvane::Utility::NumeralEx(5), 7, nullptr, nullptr, false);
  ASSERT_TRUE(PumpUntil([&] { return dialogs->opened.size() == 1; }));
  EXPECT_NE(dialogs->opened[0].body.find("(Error code : 40008)"), std::string::npos) << dialogs->opened[0].body;
  // Still 1 after two failed calls: the one with an error action neither opened a dialog nor
  // loaded Splash.
  EXPECT_EQ(dialogs->splashLoads, 1);
}

// A missing token is handled before any request is made. Neither callback runs, and the dialog
// opens although an error action was given and the call is a background one.
TEST_F(UserRestClientTest, WithoutALoginTokenNothingIsSent) {
  int calls = 0;
  UserRestClient::UserUpdate(1, 1, 0, Orvane::Utility::NumeralEx(0), 1, [&] { ++calls; }, [&](int32_t) { ++calls; }, true);
  // Lets time pass first, since the zero counts below would prove nothing if checked at once.
  Run(0.2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Server().Log().Size(), 0u);
  ASSERT_EQ(dialogs->opened.size(), 1u);
  EXPECT_EQ(dialogs->splashLoads, 1);
}

}  // namespace
