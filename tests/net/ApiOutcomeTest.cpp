// Every outcome of one exchange, against the loopback server's fault script: the value,
// the exception and the code a caller reads, or the network dialog and Splash.
#include <gtest/gtest.h>

#include "net/NetFixture.h"
#include "platform/engine/Application.h"

namespace {

using gameserver::Fault;
using Orvane::Network::Api;
using Orvane::Network::RequestType;
using namespace Orvane::Network;
using orvane_test::Outcome;

// The ends a row can expect; Check picks its assertions by them. Value and ValueWithoutPayload
// both deliver one value and differ only in HasPayload. Error reaches the subscriber as an
// exception, while NetworkDialog ends the stream with neither value nor error, the dialog having
// taken over.
enum class End { Value, ValueWithoutPayload, Error, NetworkDialog };

// Check reads exception and code only for End::Error, so rows with another end leave both at their
// defaults.
struct Row {
  const char* name;
  Fault fault;
  End end;
  const char* exception = "";  // the kind of error
  int code = 0;                // the code a caller reads
};

// The path stays unset here; each loop fills it in before adding the fault, so one row can serve
// any endpoint. A plain Fault{} row leaves the server's ordinary echo reply in place.
Fault Answer(int status, std::string body, std::string contentType = "application/json") {
  Fault f;
  f.status = status;
  f.body = std::move(body);
  f.contentType = std::move(contentType);
  return f;
}
Fault Redirects(int n) {
  Fault f;
  f.redirects = n;
  return f;
}
Fault Dropped() {
  Fault f;
  f.drop = true;
  return f;
}

// The first matching type names the error. An exception outside the list gives "other" and no
// exception gives "", so a mismatch in a row prints what really arrived.
std::string KindOf(const Outcome& out) {
  if (out.Is<BadRequestException>()) return "BadRequest";
  if (out.Is<InvalidJWTException>()) return "InvalidJWT";
  if (out.Is<NotFoundException>()) return "NotFound";
  if (out.Is<InternalServerErrorException>()) return "InternalServerError";
  if (out.Is<BadResultException>()) return "BadResult";
  if (out.Is<NotReachableException>()) return "NotReachable";
  if (out.Is<RestException>()) return "Rest";
  if (out.Is<ReplyFormatException>()) return "NotAnObject";
  if (out.Is<platform::async::TimeoutException>()) return "Timeout";
  return out.error ? "other" : "";
}

class ApiOutcomeTest : public orvane_test::NetFixture {
 protected:
  // The dialog and Splash counts are compared as absolute numbers, so the caller must reset them
  // before each exchange. A failed ASSERT returns from Check alone, and the loop goes on to the
  // next row.
  void Check(const Row& row, const Outcome& out) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(out.ended);
    switch (row.end) {
      case End::Value:
        // Must be an ASSERT: without a value, out.value below would have nothing to point to.
        ASSERT_EQ(out.values, 1) << KindOf(out);
        EXPECT_TRUE(out.value->HasPayload());
        EXPECT_EQ(out.value->ResponseCode, 200);
        EXPECT_FALSE(out.error);
        break;
      case End::ValueWithoutPayload:
        ASSERT_EQ(out.values, 1) << KindOf(out);
        EXPECT_FALSE(out.value->HasPayload());
        break;
      case End::Error:
        EXPECT_EQ(out.values, 0);
        EXPECT_EQ(KindOf(out), row.exception);
        EXPECT_EQ(out.Code(), row.code);
        // An error belongs to the caller alone and must not also send the player to Splash.
        EXPECT_EQ(dialogs->splashLoads, 0);
        break;
      case End::NetworkDialog:
        EXPECT_TRUE(out.CompletedEmpty()) << KindOf(out);
        ASSERT_EQ(dialogs->opened.size(), 1u);
        EXPECT_EQ(dialogs->opened[0].title, "Network Error");
        EXPECT_EQ(dialogs->splashLoads, 1);
        break;
    }
    // Every end leaves the cover down.
    EXPECT_FALSE(dialogs->coverActive);
  }
};

// Codes 50013 and 50014 stand in none of the reply bodies, so they come from the client: the first
// for a 200 object without "data", the second for a 2xx status other than 200, even one with data.
// For "404 with errCode", the reply's 40400 passes through and KindOf gives "NotFound".
TEST_F(ApiOutcomeTest, GameServerOutcomeTable) {
  const Row rows[] = {
      {"200 with data", Fault{}, End::Value},
      {"200 with data null", Answer(200, R"({"data": null})"), End::ValueWithoutPayload},
      {"200 with data a list", Answer(200, R"({"data": [1, 2]})"), End::ValueWithoutPayload},
      {"200 without data", Answer(200, "{}"), End::Error, "BadResult", 50013},
      {"200 with HTML", Answer(200, "<html><body>busy</body></html>", "text/html"), End::Error, "NotAnObject", 0},
      {"200 with a list", Answer(200, "[1]"), End::Error, "NotAnObject", 0},
      {"204 without a body", Answer(204, ""), End::Error, "Rest", 50014},
      {"202 with data", Answer(202, R"({"data": {}})"), End::Error, "Rest", 50014},
      {"400 with errCode", Answer(400, R"({"errCode": 40001})"), End::Error, "BadRequest", 40001},
      {"400 with errCode as text", Answer(400, R"({"errCode": "40009"})"), End::Error, "BadRequest", 40009},
      {"400 without errCode", Answer(400, "{}"), End::Error, "BadRequest", 0},
      {"400 without a body", Answer(400, ""), End::Error, "BadRequest", 0},
      {"400 with HTML", Answer(400, "<html></html>", "text/html"), End::Error, "NotAnObject", 0},
      {"401 with errCode", Answer(401, R"({"errCode": 40100})"), End::Error, "InvalidJWT", 40100},
      {"404 with errCode", Answer(404, R"({"errCode": 40400})"), End::Error, "NotFound", 40400},
      {"403 whatever errCode says", Answer(403, R"({"errCode": 40012})"), End::NetworkDialog},
      {"500 with errCode", Answer(500, R"({"errCode": 50000})"), End::NetworkDialog},
      {"502 without a body", Answer(502, ""), End::NetworkDialog},
      {"503 with errCode", Answer(503, R"({"errCode": 1})"), End::NetworkDialog},
      {"5 redirects, the limit", Redirects(5), End::Value},
      {"6 redirects, past the limit", Redirects(6), End::NetworkDialog},
      {"connection dropped", Dropped(), End::NetworkDialog},
  };
  for (const Row& row : rows) {
    // Without this the previous row's fault would still be registered for the same path.
    Server().Faults().Clear();
    Fault f = row.fault;
    // The server sees the full path, with the /prod prefix that the call below leaves out.
    f.path = "/prod/test/echo";
    Server().Faults().Add(f);
    dialogs->opened.clear();
    dialogs->splashLoads = 0;
    Check(row, Await(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0)));
  }
}

// With the network flagged unreachable, the 400 reply that gives BadRequest 40001 in the table
// above gives NotReachable instead, and no dialog opens for any of the three faults.
TEST_F(ApiOutcomeTest, NoNetworkFailsAsNotReachableWhateverTheReply) {
  platform::engine::Application::SetInternetReachable(false);
  for (Fault f : {Dropped(), Answer(500, "{}"), Answer(400, R"({"errCode": 40001})")}) {
    Server().Faults().Clear();
    f.path = "/prod/test/echo";
    Server().Faults().Add(f);
    const Outcome out = Await(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0));
    EXPECT_EQ(KindOf(out), "NotReachable");
    EXPECT_EQ(out.Code(), 0);  // its message is not a number
  }
  EXPECT_TRUE(dialogs->opened.empty());
  // A reply that is not an error still comes through: the layer looks only at failures.
  Server().Faults().Clear();
  EXPECT_EQ(Await(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0)).values, 1);
}

// The limit is bracketed: nothing has ended after 29.9 stepped seconds, and the exchange has timed
// out at 30.1. The reply is held for only 3 s, so Step has to move the client's clock without
// really waiting that long.
TEST_F(ApiOutcomeTest, NoReplyWithinTheTimeOutEndsTheExchangeAndAbortsIt) {
  Fault slow;
  slow.path = "/prod/test/echo";
  slow.delay = std::chrono::milliseconds(3000);
  Server().Faults().Add(slow);
  Outcome out;
  auto sub = Watch(Api::ObservableSendRequestWithApiKey(RequestType::Get, "/test/echo", nullptr, 0), out);
  // The request must have reached the server before time is stepped, or there would be no log
  // entry to be marked as aborted.
  ASSERT_TRUE(PumpUntil([&] { return Server().Log().Size() == 1; }));
  Step(29.9);
  EXPECT_FALSE(out.ended);
  Step(0.2);
  ASSERT_TRUE(out.ended);
  EXPECT_EQ(KindOf(out), "Timeout");
  EXPECT_FALSE(dialogs->coverActive);
  // The server notices the abort in its own time, so the log is waited on rather than read at
  // once.
  EXPECT_TRUE(Server().Log().WaitUntil([](const auto& e) { return e.size() == 1 && e[0].aborted; },
                                       std::chrono::seconds(5)));
}

// Here errors are told by status alone: the 401 row's errCode 40100 is read as 0, and an HTML 400
// is still BadRequest, where the game server's table expects NotAnObject.
TEST_F(ApiOutcomeTest, IdentityServerOutcomes) {
  const Row rows[] = {
      {"200: the whole reply", Fault{}, End::Value},
      {"200 with HTML", Answer(200, "<html></html>", "text/html"), End::Error, "NotAnObject", 0},
      {"204", Answer(204, ""), End::Error, "Rest", 50014},
      // The exception carries the client's error text, which reads as code 0.
      {"400 with an error", Answer(400, R"({"error": "invalid_grant"})"), End::Error, "BadRequest", 0},
      {"400 with HTML", Answer(400, "<html></html>", "text/html"), End::Error, "BadRequest", 0},
      {"401", Answer(401, R"({"errCode": 40100})"), End::Error, "InvalidJWT", 0},
      {"403", Answer(403, "{}"), End::NetworkDialog},
      {"500", Answer(500, "{}"), End::NetworkDialog},
      {"connection dropped", Dropped(), End::NetworkDialog},
  };
  for (const Row& row : rows) {
    Server().Faults().Clear();
    Fault f = row.fault;
    f.path = "/oauth2/test/echo";
    Server().Faults().Add(f);
    dialogs->opened.clear();
    dialogs->splashLoads = 0;
    const Outcome out = Await(Api::ObservableSendRequestToCognito(RequestType::Post, "/oauth2/test/echo", nullptr, 0));
    Check(row, out);
    if (row.end == End::Value) {
      // "path" sits at the top level of JsonObject, which shows that no "data" envelope was taken
      // off.
      EXPECT_EQ(out.value->JsonObject["path"], "/oauth2/test/echo");
    }
    // Selects both 400 rows. The std::string makes this a comparison of text; two const char
    // pointers would compare addresses.
    if (std::string(row.exception) == "BadRequest") {
      EXPECT_EQ(Orvane::Network::MessageOf(out.error), "HTTP/1.1 400 Bad Request");
    }
  }
}

}  // namespace
