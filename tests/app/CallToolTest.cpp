// calltool as a user runs it: one request through the request layer against a loopback
// server it starts, over verified TLS, its outcome printed.
#include <fstream>

#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

class CallToolTest : public ProgramsTest {
 protected:
  Outcome Call(const std::string& args, const std::string& faults = "") {
    std::string command = Quote(Built("calltool").string());
    if (!faults.empty()) {
      const fs::path file = home_ / "faults.json";
      std::ofstream(file) << faults;
      command += " --faults " + Quote(file.string());
    }
    return Run(command + " " + args);
  }
};

TEST_F(CallToolTest, PrintsWhatEachReplyGives) {
  struct Row {
    const char* args;
    const char* faults;
    int code;
    std::vector<std::string> printed;
  };
  const Row rows[] = {
      {"send GET /test/echo '{\"b\": \"x y\", \"a\": 1}'", "", 0,
       {"ResponseCode 200, ErrorCode 0", "\"query\": \"b=x+y&a=1\""}},
      {"send POST /test/user --jwt", "", 0, {"\"userId\": \"calltool\""}},
      {"send GET /test/echo", R"([{"path": "/prod/test/echo", "status": 400, "body": "{\"errCode\": 40001}"}])", 1,
       {"BadRequestException: 40001 (code 40001)"}},
      {"send GET /test/echo", R"([{"path": "/prod/test/echo", "status": 200, "body": "{\"data\": {\"gift\": 5}}"}])", 0,
       {"\"gift\": 5"}},
      {"send GET /test/echo", R"([{"path": "/prod/test/echo", "status": 200, "body": "{}"}])", 1,
       {"BadResultException: 50013 (code 50013)"}},
      {"send GET /test/echo", R"([{"path": "/prod/test/echo", "status": 500, "body": "{}"}])", 1,
       {"dialog: Network Error: Returning to the title screen", "back to Splash", "completed without a value"}},
      // A refused token logs in again, which fails here: no account is saved in the data folder.
      {"send GET /test/user --jwt --token unknown", "", 1, {"BadRequestException: 40001 (code 40001)"}},
      {"send GET /test/user --jwt --token unknown --background", "", 1, {"completed without a value"}},
      {"app login", "", 0, {"\"token\": \"(hidden)\"", "\"lcnt\": 1"}},
      {"app time", "", 0, {"\"time\": "}},
      {"app notices", "", 0, {"\"list\": []"}},
      {"link google", "", 0,
       {"sign-in page opened", "deep link: oauth2", "id token held", "link: Google LINKED google-tester@example.org"}},
      {"link apple", "", 0, {"link: SignInWithApple LINKED signinwithapple-tester@example.org"}},
      // The identity server refuses the code: nothing is linked.
      {"link google", R"([{"path": "/oauth2/token", "status": 400, "body": "{\"error\": \"invalid_grant\"}"}])", 1, {"deep link: oauth2"}},
      {"app login --password wrong", R"([{"path": "/prod/users/login", "status": 400, "body": "{\"errCode\": 40001}"}])", 1,
       {"BadRequestException: 40001 (code 40001)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args);
    const Outcome o = Call(row.args, row.faults);
    EXPECT_EQ(o.code, row.code) << o.out << o.err;
    for (const std::string& part : row.printed) EXPECT_NE(o.out.find(part), std::string::npos) << part << "\n" << o.out;
  }
}

TEST_F(CallToolTest, ABadCommandLineIsAUsageError) {
  for (const char* args : {"send PUT /x", "send GET x", "send GET /x '[1]'", "send GET /x --jwt --api-key", "send"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Call(args).code, 2);
  }
}

}  // namespace
}  // namespace programs_test
