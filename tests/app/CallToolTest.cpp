// calltool as a user runs it: one request through the request layer against a loopback
// server it starts, over verified TLS, its outcome printed.
#include <fstream>

#include "app/ProgramsFixture.h"

namespace programs_test {
namespace {

class CallToolTest : public ProgramsTest {
 protected:
  // Builds one shell command from the quoted program path, an optional --faults file and then the
  // arguments. The arguments go in unquoted so that the shell splits them; one with spaces or
  // quotes of its own, such as a JSON body, has to bring its single quotes along.
  Outcome Call(const std::string& args, const std::string& faults = "") {
    std::string command = Quote(Built("calltool").string());
    if (!faults.empty()) {
      const fs::path file = home_ / "faults.json";
      // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
      // file before the program reads it. Opening it truncates, so a row does not see the faults
      // of an earlier one.
      std::ofstream(file) << faults;
      command += " --faults " + Quote(file.string());
    }
    return Run(command + " " + args);
  }
};

// Exit code 0 does not mean the server agreed: a refused invitation still ends with 0, while a
// failed request ends with 1.
TEST_F(CallToolTest, PrintsWhatEachReplyGives) {
  struct Row {
    const char* args;
    const char* faults;
    int code;
    std::vector<std::string> printed;
  };
  // Faults name the path with its /prod prefix, the command line without it. The echo rows trace
  // how a reply is read: status 200 with a data member prints that member, 200 with {} fails with
  // 50013, 400 fails with the errCode of the body, and 500 shows a dialog and goes back to Splash.
  // In the first row the JSON body becomes a query in its own key order, b before a, with the
  // space written as a plus.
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
      {"shop", "", 0, {"\"id\": \"shop-1\""}},
      {"receipt", "", 0, {"GPA.calltool.1: accepted", "GPA.calltool.1: answered 40025"}},
      {"receipt", R"([{"path": "/prod/users/receipt", "status": 400, "body": "{\"errCode\": 50010}"}])", 1,
       {"receipt: error code 50010", "refused"}},
      {"invite count", "", 0, {"invited: 0"}},
      {"invite NO-SUCH-CODE", "", 0, {"invitation: refused"}},
      {"ranking class", "", 0, {"default class: 12"}},
      {"ranking refresh 3", "", 0, {"refresh: success (code 0)"}},
      {"ranking entry 5", "", 0, {"\"va\": 123456789", "\"rc\": 5", "\"cr\": 1"}},
      {"coop link 802 sister-802", "", 0, {"cooperation login: token held", "\"status\": \"LINKED\"", "\"appId\": 802", "missions: ["}},
      {"coop link 803 sister-803", "", 0, {"\"status\": \"APPLYING\""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args);
    const Outcome o = Call(row.args, row.faults);
    EXPECT_EQ(o.code, row.code) << o.out << o.err;
    for (const std::string& part : row.printed) EXPECT_NE(o.out.find(part), std::string::npos) << part << "\n" << o.out;
  }
}

// The ad flows need no server: the SDK stand-ins answer, keeping their state in the folder.
TEST_F(CallToolTest, RunsTheAdFlowsEndToEnd) {
  struct Row {
    const char* args;
    int code;
    std::vector<std::string> printed;
  };
  // The consent row has a folder to itself, so state left in the shared ads folder does not reach
  // it. Sound levels must read 0.00 during the ad and return to 0.80, 0.60 and 0.40 after it. In
  // the first offerwall row the 250 gems arrive as a mail and the balance at the service reads 0.
  // The unknown video lists no text, so only its exit code is checked.
  const Row rows[] = {
      {"ad SpeedUp --data-dir ads", 0,
       {"during: bgm 0.00, battle se 0.00, other se 0.00", "outcome: reward earned",
        "after: bgm 0.80, battle se 0.60, other se 0.40, time scale 2.00"}},
      {"--set sdk.ads.show=closed ad Message --data-dir ads", 0, {"outcome: no reward", "dialog: "}},
      {"--set sdk.offerwall.earn=250 offerwall --data-dir ads", 0,
       {"connected: yes", "outcome: mail -3 with 250 gems", "balance at the service: 0", "mail on disk: 1",
        "after: bgm 0.80, battle se 0.60, other se 0.40"}},
      {"--set sdk.offerwall.connect=failure offerwall --data-dir ads", 0, {"connected: no", "outcome: nothing paid"}},
      {"--set sdk.consent.required=yes --set sdk.consent.form=decline consent --data-dir fresh", 0,
       {"ads may be requested: no", "second network told: consent false, version v1.0.0",
        "privacy options requirement: 2"}},
      {"ad NoSuchVideo --data-dir ads", 2, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args);
    const Outcome o = Call(row.args);
    EXPECT_EQ(o.code, row.code) << o.out << o.err;
    for (const std::string& part : row.printed) EXPECT_NE(o.out.find(part), std::string::npos) << part << "\n" << o.out;
  }
}

TEST_F(CallToolTest, ABadCommandLineIsAUsageError) {
  // Each line breaks one rule, for example a path without its leading slash, a body that is an
  // array, or --jwt together with --api-key. Code 2 keeps these apart from a well-formed request
  // that fails, which gives 1.
  for (const char* args : {"send PUT /x", "send GET x", "send GET /x '[1]'", "send GET /x --jwt --api-key", "send", "ranking bogus",
                           "coop link 802"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(Call(args).code, 2);
  }
}

}  // namespace
}  // namespace programs_test

namespace programs_test {
namespace {

// Against one running server: an account made and its save uploaded from one data
// folder, moved to a fresh one and downloaded there, byte for byte.
TEST_F(CallToolTest, AUserUploadComesBackInAFreshDataFolder) {
  const fs::path script = home_ / "roundtrip.sh";
  // Port 0 lets the system pick a free port, so the script waits up to 100 times 0.1 seconds for
  // the listening line and cuts the address and the authority file out of it. If the line never
  // comes, the second grep fails and set -e ends the script. In the trap, || true keeps the killed
  // server's status from counting as a failure. The raw string needs its SH delimiter because the
  // script itself contains a closing parenthesis followed by a quote.
  std::ofstream(script) << "set -eu\n"
                        << "server=" << Quote(Built("gameserver").string()) << "\n"
                        << "call=" << Quote(Built("calltool").string()) << "\n"
                        << "save=" << Quote(Built("savetool").string()) << "\n"
                        // A normal run has no debug key: this server and its caller share one.
                        << R"SH("$server" --tls-dir tls --port 0 --quiet --set secrets.debug_api_key=test-debug-key >server.log 2>&1 &
pid=$!
trap 'kill $pid; wait $pid || true' EXIT
for i in $(seq 100); do grep -q '^gameserver: listening on ' server.log && break; sleep 0.1; done
line=$(grep -m1 '^gameserver: listening on ' server.log)
url=$(sed -E 's/^gameserver: listening on ([^ ]+) .*/\1/' <<<"$line")
ca=$(sed -E 's/.*\(authority (.*)\)$/\1/' <<<"$line")
c() { "$call" --server "$url" --set "server.ca_file=$ca" --set secrets.debug_api_key=test-debug-key "$@"; }
c user create --data-dir one --name 'Ann "A"'
c user upload --data-dir one
id=$("$save" dump one | sed -nE 's/.*"Id": "([0-9]+)".*/\1/p' | head -1)
tid=$(c user transfer --data-dir one | sed -nE 's/^transfer id (.*)$/\1/p')
c user transfer --data-dir two --user "$id" --transfer-id "$tid"
c user download --data-dir two
for f in one/*; do cmp "$f" "two/$(basename "$f")"; done
c debug backups --data-dir two
c debug list --data-dir two
)SH";
  // The cmp loop stops the script at the first differing or absent file, so code 0 also means that
  // the files of folder one match their copies in two.
  const Outcome o = Run("bash " + Quote(script.string()));
  EXPECT_EQ(o.code, 0) << o.out << o.err;
  for (const char* part : {"created; its id and password are stored", "save uploaded", "moved; its password is stored",
                           "save restored into the data folder", "1 backup(s)", "0 slot(s)"})
    EXPECT_NE(o.out.find(part), std::string::npos) << part << "\n" << o.out << o.err;
}

TEST_F(CallToolTest, AUserCallWithoutAnAccountSaysHowToMakeOne) {
  const Outcome o = Run(Quote(Built("calltool").string()) + " user mail --data-dir empty");
  // The command line is valid and only the account is lacking, so this is 1 and not the usage
  // error's 2.
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.out.find("no account: run \"user create\""), std::string::npos) << o.out;
}

}  // namespace
}  // namespace programs_test

namespace programs_test {
namespace {

// Against one running server: a sister app's account made, linked to a seeded player
// and clearing a mission, as the player's side sees it; an app the server does not
// serve is refused.
TEST_F(CallToolTest, ASisterAppAccountLinksAndClearsAsItsApp) {
  std::ofstream(home_ / "seed.json") << R"({"accounts": [{"id": "100200300", "passwd": "pw"},
    {"id": "100200300", "passwd": "pw", "area": "cooperation"}]})";
  const fs::path script = home_ / "sister.sh";
  // Runs without set -e, since the last two steps are expected to fail. The function c prints each
  // call's exit code after its output, so a failure shows up inside its own step. $sister and
  // $player stay unquoted because the shell must split them into separate options.
  std::ofstream(script) << "set -u\n"
                        << "server=" << Quote(Built("gameserver").string()) << "\n"
                        << "call=" << Quote(Built("calltool").string()) << "\n"
                        << R"SH("$server" --tls-dir tls --port 0 --quiet --seed seed.json --set gameserver.sister_apps=201,301 >server.log 2>&1 &
pid=$!
trap 'kill $pid; wait $pid || true' EXIT
for i in $(seq 100); do grep -q '^gameserver: listening on ' server.log && break; sleep 0.1; done
line=$(grep -m1 '^gameserver: listening on ' server.log)
url=$(sed -E 's/^gameserver: listening on ([^ ]+) .*/\1/' <<<"$line")
ca=$(sed -E 's/.*\(authority (.*)\)$/\1/' <<<"$line")
c() { "$call" --server "$url" --set "server.ca_file=$ca" coop "$@"; echo "exit $?"; }
sister="--app 201 --user 222333444 --password spw"
player="--user 100200300 --password pw"
echo "== create"; c $sister create Kin
echo "== link"; c $sister link 801 100200300
echo "== awaiting"; c $player list
echo "== accept"; c $player accept 201 222333444
echo "== clear"; c $sister clear 12 3 4102444800
echo "== reward"; c $player reward 201
echo "== unknown"; c --app 999 --user 555666777 --password x create Nobody
echo "== own"; c --app 801 $player list
)SH";
  const Outcome o = Run("bash " + Quote(script.string()));
  // Each c ends with an echo, so this code says that the script ran through, not that the calls
  // succeeded; the exit lines in the rows tell that.
  EXPECT_EQ(o.code, 0) << o.out << o.err;
  // Each step's part of the output, in order.
  auto step = [&](const std::string& name) {
    // The marker before the name keeps "own" from matching the heading of "unknown". A missing
    // heading gives an empty string, so the row's texts fail instead of matching in another step.
    const size_t at = o.out.find("== " + name + "\n");
    if (at == std::string::npos) return std::string();
    const size_t end = o.out.find("\n== ", at + 1);
    return o.out.substr(at, end == std::string::npos ? std::string::npos : end - at);
  };
  struct Row {
    const char* step;
    std::vector<std::string> printed;
  };
  // The link goes from APPLYING, as the sister app sees it, through AWAITING in the player's list
  // to LINKED once accepted, and the mission is cleared after that. Each side names the other's
  // app: 801 for the sister, 201 for the player. App 999 is not in the server's list 201,301 and
  // is refused with 40310.
  const Row rows[] = {
      {"create", {"created: 222333444 of app 201", "cooperation login: token held", "exit 0"}},
      {"link", {"\"appId\": 801", "\"status\": \"APPLYING\"", "exit 0"}},
      {"awaiting", {"\"appId\": 201", "\"userId\": \"222333444\"", "\"status\": \"AWAITING\"", "exit 0"}},
      {"accept", {"\"status\": \"LINKED\"", "exit 0"}},
      {"clear", {"\"appId\": 201", "\"type\": 12", "exit 0"}},
      {"reward", {"received: [", "\"id\": 3", "exit 0"}},
      {"unknown", {"create: error code 40310", "exit 1"}},
      {"own", {"exit 2"}},
  };
  for (const Row& row : rows) {
    const std::string part = step(row.step);
    for (const std::string& text : row.printed) EXPECT_NE(part.find(text), std::string::npos) << text << "\n" << part;
  }
}

}  // namespace
}  // namespace programs_test
