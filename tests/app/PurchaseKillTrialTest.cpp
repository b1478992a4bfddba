// calltool buy killed at random points of the purchase road and started again: every
// order the store took is in the end granted exactly once, and the saved gems, the
// ledger and the server's accepted receipts agree.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>

#include <nlohmann/json.hpp>

#include "app/ProgramsFixture.h"
#include "gameserver/AppArea.h"
#include "gameserver/Loopback.h"
#include "gameserver/ShopArea.h"

namespace programs_test {
namespace {

using gameserver::LoopbackServer;

// One purchase is timed undisturbed, then more purchases into the same save folder are killed at
// delays drawn from that time, and a last settle run must leave the books balanced. The server
// belongs to the fixture rather than to the killed child, so its count of accepted receipts
// outlasts every kill and serves as the reference. A second test has the store cancel and expects
// no grant. ORVANE_CRASH_TRIALS sets the number of kills, raised to 1 if it is 0 or not a number.
int Trials() {
  if (const char* env = std::getenv("ORVANE_CRASH_TRIALS")) return std::max(1, std::atoi(env));
  return 8;
}

class PurchaseKillTrialTest : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    server_ = std::make_unique<LoopbackServer>();
    gameserver::AddAccount(server_->Server(), gameserver::Area::Game, "buyer", "buyer-pw");
    fs::create_directories(home_ / "save");
  }
  std::string Command(const std::string& what, const std::string& extra = "") const {
    return Quote(Built("calltool").string()) + " " + extra + " --server " + Quote(server_->Server().RootUrl()) +
           " --set server.ca_file=" + Quote(server_->Server().CaFile().string()) +
           " --set secrets.api_key=" + LoopbackServer::kApiKey + " --set secrets.receipt_key=" +
           LoopbackServer::kReceiptKey + " buy " + what + " --data-dir " + Quote((home_ / "save").string()) +
           " --user buyer --password buyer-pw";
  }
  // Starts the purchase in a child of its own and kills it after `micros`.
  void RunKilled(const std::string& what, long micros) {
    // exec replaces the shell with calltool, so the pid that gets killed is the tool itself and
    // not a shell that would leave it running.
    const std::string line = "cd " + Quote(home_.string()) + " && exec " + Command(what) + " >/dev/null 2>&1";
    const pid_t pid = fork();
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
      // Reached only when execl fails; _exit skips the exit handlers and stream buffers copied
      // from the test process.
      _exit(127);
    }
    ASSERT_GT(pid, 0);
    usleep(static_cast<useconds_t>(micros));
    // SIGKILL cannot be caught, so the tool gets no chance to tidy up. A child that has already
    // ended keeps its pid until waitpid, so a late kill does no harm.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  size_t HeldOrders() const {
    const fs::path file = home_ / "save" / "store_orders.json";
    if (!fs::exists(file)) return 0;
    return nlohmann::json::parse(ReadText(file))["orders"].size();
  }
  std::unique_ptr<LoopbackServer> server_;
};

TEST_F(PurchaseKillTrialTest, KilledAnywhereEachPaidOrderIsGrantedOnce) {
  const auto start = std::chrono::steady_clock::now();
  const Outcome first = Run(Command("ShopGem600"));
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_EQ(first.code, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("granted: 1"), std::string::npos) << first.out;

  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  // If the first purchase took 2 s, the delays run from 0.2 s to 2.2 s, so a kill may also come
  // after the work is done.
  std::uniform_int_distribution<long> delay(cycle.count() / 10, cycle.count() * 11 / 10);
  SCOPED_TRACE("seed " + std::to_string(seed));
  for (int t = 0; t < Trials(); ++t) RunKilled("ShopGem600", delay(rng));

  const Outcome settled = Run(Command("settle"));
  ASSERT_EQ(settled.code, 0) << settled.out << settled.err;
  // The total depends on where the kills fell, so it is compared and not fixed: 3 accepted
  // receipts need 3 ledger lines, 3 grants and 180 paid gems.
  const int accepted = gameserver::AcceptedReceipts(server_->Server());
  EXPECT_EQ(Count(settled.out, "ledger: "), static_cast<size_t>(accepted)) << settled.out;
  EXPECT_EQ(Count(settled.out, " granted\n"), static_cast<size_t>(accepted)) << settled.out;
  EXPECT_EQ(HeldOrders(), 0u);
  // Each ShopGem600 grants 60 paid gems: exactly as many as the server accepted.
  std::smatch m;
  const std::regex gems("gems: (\\d+) paid");
  ASSERT_TRUE(std::regex_search(settled.out, m, gems)) << settled.out;
  EXPECT_EQ(std::stoi(m[1]), 60 * accepted) << settled.out;
  RecordProperty("accepted", accepted);
}

TEST_F(PurchaseKillTrialTest, ARefusedPaymentGrantsNothing) {
  const Outcome o = Run(Command("ShopGem600", "--set sdk.store.outcome=cancel"));
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.out.find("dialog: "), std::string::npos) << o.out;
  EXPECT_EQ(gameserver::AcceptedReceipts(server_->Server()), 0);
  EXPECT_NE(o.out.find("gems: 0 paid"), std::string::npos) << o.out;
}

}  // namespace
}  // namespace programs_test
