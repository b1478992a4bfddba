// The client against peers that do not play fair: an endless body, a body that keeps
// trickling, redirects that would take a credential out in clear or to another host,
// and a certificate it does not trust.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gameserver/Loopback.h"
#include "platform/http/Http.h"
#include "support/TestBed.h"

namespace http = platform::http;
using gameserver::LoopbackServer;
using namespace std::chrono_literals;

namespace {

// A plain HTTP peer on 127.0.0.1 that reads each request head and then answers as its
// mode says, on a thread of its own.
class Peer {
 public:
  // Endless and Trickle keep a 200 body going until the client leaves or the peer is stopped.
  // RedirectToHttp gives one complete 302 that points back to this same peer.
  enum class Mode { Endless, Trickle, RedirectToHttp };

  explicit Peer(Mode mode) : mode_(mode) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 16);
    // The port was left at 0 in the zeroed address, so the system picked a free one. Asking the
    // socket for its name is how the peer learns which.
    socklen_t size = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &size);
    port_ = ntohs(addr.sin_port);
    // The thread starts last because Run uses the listening socket, and Serve builds its redirect
    // from the port.
    thread_ = std::thread([this] { Run(); });
  }
  ~Peer() {
    // The flag comes first so that the thread can leave its loops, and the socket is closed only
    // after the join, since Run polls it until then.
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The list is returned as a copy made under the lock, because the peer's thread may append to it
  // at any time.
  std::vector<std::string> Heads() {
    std::lock_guard lock(mutex_);
    return heads_;
  }

 private:
  bool Writes(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      // One send may take only part of the bytes, hence the running offset. MSG_NOSIGNAL turns a
      // write to a closed connection into an error return; without it, SIGPIPE would by default
      // end the whole test process.
      const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  void Serve(int fd) {
    std::string head;
    char buffer[4096];
    // A request head can arrive in several pieces, so reading goes on until the blank line that
    // ends it. A client that leaves before then is not recorded.
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      head.append(buffer, static_cast<size_t>(n));
    }
    {
      std::lock_guard lock(mutex_);
      // The head is recorded before anything is answered, so a test that has its reply will find
      // the request in Heads.
      heads_.push_back(head);
    }
    switch (mode_) {
      case Mode::Endless: {
        // With neither a Content-Length nor chunked encoding, the body lasts until the connection
        // closes. The client cannot know the size beforehand and has to count what arrives.
        if (!Writes(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n")) return;
        const std::string chunk(64 * 1024, '[');
        while (!stop_ && Writes(fd, chunk)) {
        }
        return;
      }
      case Mode::Trickle: {
        // One byte every 20ms means the connection is never quiet for long, so a limit on idle
        // time would not end the transfer; a deadline for the whole transfer does.
        if (!Writes(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{")) return;
        while (!stop_ && Writes(fd, " ")) std::this_thread::sleep_for(20ms);
        return;
      }
      case Mode::RedirectToHttp:
        Writes(fd, "HTTP/1.1 302 Found\r\nLocation: " + Url("/next") + "\r\nContent-Length: 0\r\n\r\n");
        return;
    }
  }
  void Run() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // The short poll lets the loop look at stop_ about every 20ms, where a blocking accept could
      // hold up the destructor's join.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      // Connections are served one after another on this thread; a second client waits in the
      // listen backlog until the first is done.
      Serve(fd);
      ::close(fd);
    }
  }

  Mode mode_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> heads_;
};

class MisbehavingPeerTest : public orvane_test::TestBed {
 protected:
  MisbehavingPeerTest() : TestBed(false) {}

  http::Reply Exchange(http::Client& client, http::Request r) {
    std::optional<http::Reply> reply;
    // The callback takes the reply as an rvalue, so it can be moved out without copying its body.
    client.Send(std::move(r), [&](http::Reply&& got) { reply = std::move(got); });
    EXPECT_TRUE(client.PumpUntil([&] { return reply.has_value(); }, 30s));
    return reply.value_or(http::Reply{});
  }
};

TEST_F(MisbehavingPeerTest, AnEndlessBodyEndsAtTheCapAsATransportError) {
  Peer peer(Peer::Mode::Endless);
  http::Client client;
  http::Request r;
  r.url = peer.Url("/endless");
  const auto reply = Exchange(client, r);
  EXPECT_TRUE(reply.tooLarge);
  EXPECT_NE(reply.transportError.find("larger than"), std::string::npos) << reply.transportError;
  // What had arrived before the cap was reached is not handed over, so a caller cannot mistake a
  // cut-off body for a whole one.
  EXPECT_TRUE(reply.body.empty());
  EXPECT_NE(reply.FailureReason().find("larger than"), std::string::npos);
  // A larger cap of the caller's own is kept to as well.
  r.maxReplyBytes = 6u << 20;
  // 6u << 20 is 6291456 bytes, or 96 of the peer's 64 KiB chunks. Finding that number in the
  // message shows that the caller's cap was applied and not the default.
  EXPECT_NE(Exchange(client, r).transportError.find(std::to_string(6u << 20)), std::string::npos);
}

TEST_F(MisbehavingPeerTest, TheDeadlineEndsAReplyThatKeepsFlowing) {
  Peer peer(Peer::Mode::Trickle);
  http::Client client;
  http::Request r;
  r.url = peer.Url("/trickle");
  r.timeout = 1s;
  const auto reply = Exchange(client, r);
  EXPECT_TRUE(reply.timedOut) << reply.transportError;
  EXPECT_FALSE(reply.tooLarge);
}

TEST_F(MisbehavingPeerTest, NoRedirectToPlainHttpIsFollowed) {
  Peer peer(Peer::Mode::RedirectToHttp);
  http::Client client;
  // The request goes out once with a credential and once without any header, as the refusal does
  // not depend on there being something to protect.
  for (const http::Headers& headers : {http::Headers{{"ApiKey", "secret-key"}}, http::Headers{}}) {
    http::Request r;
    r.url = peer.Url("/first");
    r.headers = headers;
    const auto reply = Exchange(client, r);
    EXPECT_NE(reply.transportError.find("was not followed"), std::string::npos) << reply.transportError;
    EXPECT_EQ(reply.redirectCount, 0);
  }
  // Only the first requests arrived: nothing went to "/next".
  for (const auto& head : peer.Heads()) EXPECT_EQ(head.find("/next"), std::string::npos) << head;
  // Two rounds with one request each make two heads; a followed redirect would have added a third.
  EXPECT_EQ(peer.Heads().size(), 2u);
}

TEST_F(MisbehavingPeerTest, ACredentialIsNotCarriedToAnotherHost) {
  LoopbackServer server;
  http::Client client{http::ClientOptions{server->CaFile().string()}};
  // The same server under another name is another origin.
  const std::string elsewhere = "https://localhost:" + std::to_string(server->Port()) + "/prod/test/echo";
  gameserver::Fault hop;
  hop.path = "/prod/start";
  hop.status = 302;
  hop.body = "";
  hop.location = elsewhere;
  server->Faults().Add(hop);
  struct Row {
    const char* header;
    bool followed;
  };
  // All four rows send the same value, so the header's name alone decides whether the redirect may
  // be followed.
  for (const Row& row : {Row{"ApiKey", false}, Row{"Auth", false}, Row{"Authorization", false}, Row{"X-Trace", true}}) {
    // The log is emptied for each row, so the count below covers that row's request alone.
    server->Log().Clear();
    http::Request r;
    r.url = server->RootUrl() + "/prod/start";
    r.headers = {{row.header, LoopbackServer::kApiKey}};
    const auto reply = Exchange(client, r);
    EXPECT_EQ(reply.redirectCount, row.followed ? 1 : 0) << row.header;
    EXPECT_EQ(reply.transportError.empty(), row.followed) << row.header << ": " << reply.transportError;
    // A refused redirect stops before the second request is sent; the client does not follow it
    // with the header left out.
    EXPECT_EQ(server->Log().ForPath("/prod/test/echo").size(), row.followed ? 1u : 0u) << row.header;
  }
  // Within its own origin a credential follows the redirect.
  gameserver::Fault same = hop;
  same.path = "/prod/same";
  // A relative location resolves against the address of the request, so host and port stay the
  // same and the key may go along.
  same.location = "/prod/test/echo";
  server->Faults().Add(same);
  http::Request r;
  r.url = server->RootUrl() + "/prod/same";
  r.headers = {{"ApiKey", LoopbackServer::kApiKey}};
  const auto reply = Exchange(client, r);
  EXPECT_EQ(reply.status, 200) << reply.transportError;
  EXPECT_EQ(reply.redirectCount, 1);
}

TEST_F(MisbehavingPeerTest, AnUntrustedCertificateSaysWhyItFailed) {
  LoopbackServer server;
  http::Client client;  // the system authorities only
  http::Request r;
  r.url = server->RootUrl() + "/prod/time";
  const auto reply = Exchange(client, r);
  ASSERT_FALSE(reply.transportError.empty());
  // The verification result is kept apart from the transport error's text, and FailureReason
  // brings it up so that a log tells a certificate problem from a plain connection failure.
  EXPECT_NE(reply.tlsVerifyResult, 0);
  EXPECT_NE(reply.FailureReason().find("TLS verification"), std::string::npos) << reply.FailureReason();
}

}  // namespace
