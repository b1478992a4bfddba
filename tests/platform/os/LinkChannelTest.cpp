// Links of a second launch: a sender that trickles its bytes cannot hold the main
// thread, and the links of well-behaved senders still arrive.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/DeepLinks.h"
#include "platform/os/LinkChannel.h"
#include "support/TestBed.h"

namespace {

using namespace std::chrono_literals;

class LinkChannelTest : public orvane_test::TestBed {};

int Connect(const std::filesystem::path& socket) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  return fd;
}

TEST_F(LinkChannelTest, ATricklingSenderIsDroppedWithoutHoldingThePoll) {
  platform::os::LinkChannel channel(dataDir);
  std::string error;
  ASSERT_TRUE(channel.Listen(&error)) << error;
  std::vector<std::string> delivered;
  const auto id = platform::os::DeepLinkActivated().Connect([&](const std::string& url) { delivered.push_back(url); });

  // A byte every 50 ms for two seconds: each read would get one within any per-read
  // time-out.
  std::atomic<bool> sentWhole{false};
  const int slow = Connect(channel.SocketPath());
  std::thread sender([&] {
    const std::string link = "mellowfinch://oauth2?code=" + std::string(40, 'x');
    for (char c : link) {
      if (::send(slow, &c, 1, MSG_NOSIGNAL) != 1) return;
      std::this_thread::sleep_for(50ms);
    }
    sentWhole = true;
  });
  channel.Poll();
  // The poll came back while the sender was still at it, and took nothing of it.
  EXPECT_FALSE(sentWhole);
  EXPECT_TRUE(delivered.empty());
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Warning, "did not finish in time"));
  sender.join();
  ::close(slow);

  EXPECT_TRUE(channel.HandOver("mellowfinch://oauth2?code=c1"));
  channel.Poll();
  EXPECT_EQ(delivered, (std::vector<std::string>{"mellowfinch://oauth2?code=c1"}));
  platform::os::DeepLinkActivated().Disconnect(id);
}

}  // namespace
