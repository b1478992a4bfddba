#pragma once
// HTTP client over libcurl's multi interface. Nothing blocks: Send() queues a transfer,
// Pump() moves every transfer on and calls back the finished ones, on the calling
// thread. The game pumps it once per frame (HttpService); tests and tools pump it
// themselves. TLS is always verified; an extra authority (the loopback game server's)
// can be trusted beside the system ones. Loopback addresses never go through a proxy.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

enum class Method { Get, Post };

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  Method method = Method::Get;
  std::string url;
  // Sent as given, in order; curl adds only Host, Accept and Content-Length.
  Headers headers;
  // The bytes of a POST; a POST with an empty body sends none.
  std::string body;
  // Redirects followed at most; one more fails the transfer. Negative counts as 0.
  // Only https redirects are followed; a request that carries a credential header
  // ("ApiKey", "Auth", "Authorization") follows none to another origin.
  int redirectLimit = 5;
  // The whole transfer, however long the reply keeps flowing; 0 waits without limit.
  std::chrono::milliseconds timeout{0};
  // The most reply body bytes kept; a longer reply fails as a transport error. 0: no cap.
  size_t maxReplyBytes = kDefaultReplyLimit;

  static constexpr size_t kDefaultReplyLimit = 4u << 20;
};

struct Reply {
  // HTTP status of the last response; 0 when none arrived.
  long status = 0;
  // Reason phrase and protocol of the last status line ("Not Found", "HTTP/1.1").
  std::string reason;
  std::string protocol;
  // Headers of the last response, in arrival order.
  Headers headers;
  std::string body;
  // The transport failure as curl tells it (its error buffer); empty when the
  // exchange completed, whatever the status.
  std::string transportError;
  int curlCode = 0;
  bool timedOut = false;
  // The body passed maxReplyBytes (the transfer was stopped there).
  bool tooLarge = false;
  // The TLS peer verification result (OpenSSL's code; 0 when verified or not reached).
  long tlsVerifyResult = 0;
  long redirectCount = 0;
  std::string effectiveUrl;

  // First value of a header, by case-insensitive name.
  std::optional<std::string> Header(std::string_view name) const;
  // What a web request reports as its error: the transport error, else for a status
  // of 400 or more the status line ("HTTP/1.1 404 Not Found"); empty otherwise.
  std::string ErrorText() const;
  // Why the exchange failed, for a log line: the transport error with curl's code, the
  // TLS verification result when the peer was not trusted, and the status line; empty
  // when it did not fail.
  std::string FailureReason() const;
};

struct Progress {
  int64_t downloaded = 0;
  int64_t downloadTotal = 0;  // 0 while unknown
  int64_t uploaded = 0;
  int64_t uploadTotal = 0;
  bool done = false;
  // 0 to 1; 1 once done; 0 while the size is unknown.
  double Download() const;
  double Upload() const;
};

using TransferId = uint64_t;

struct ClientOptions {
  // PEM file of an authority trusted beside the system ones (the loopback server's);
  // empty: the system authorities only.
  std::string caFile;
};

class Client {
 public:
  // Takes the reply as its own: the body may be moved out, not copied.
  using Callback = std::function<void(Reply&&)>;

  explicit Client(ClientOptions options = {});
  // Drops every transfer without calling back.
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Queues a transfer; it starts at a later Pump(). `done` runs once from Pump(),
  // unless the transfer is cancelled first. A malformed request still answers, with
  // a transport error, at the next Pump().
  TransferId Send(Request request, Callback done);
  // Called by each Send once the transfer is queued (the engine's pump, to come back).
  void SetOnSend(std::function<void()> hook) { onSend_ = std::move(hook); }
  // No transfer is queued or running: a Pump() has nothing to do.
  bool Idle() const { return transfers_.empty(); }
  // Stops a transfer and drops its callback; false when it is unknown or over.
  bool Cancel(TransferId id);
  void CancelAll();

  bool IsRunning(TransferId id) const;
  std::optional<Progress> ProgressOf(TransferId id) const;
  size_t RunningCount() const;

  // Starts what is queued, moves every transfer on without blocking and calls back the
  // finished ones. Returns how many finished. Connections to an origin are kept and
  // reused (at most kConnectionsPerOrigin at once); a transfer that needs a new one waits
  // while kHandshakesPerPump have been started in this pump, so a burst of requests
  // spreads its handshakes over frames instead of stalling one.
  int Pump();
  static constexpr int kConnectionsPerOrigin = 6;
  static constexpr int kHandshakesPerPump = 1;
  // Blocks until a socket is ready or `max` has passed; for callers without a frame
  // loop (tests, tools) between two Pump() calls.
  void Wait(std::chrono::milliseconds max);
  // Pumps and waits until `until` holds or `timeout` passes; whether it held.
  bool PumpUntil(const std::function<bool()>& until, std::chrono::milliseconds timeout);

  const ClientOptions& Options() const { return options_; }

  // Whether a URL's host is a loopback address (127.0.0.0/8, ::1, localhost).
  static bool IsLoopbackUrl(const std::string& url);

 private:
  struct Transfer;
  // What the pacing knows of an origin: the connections believed open, the transfers on it.
  struct Origin {
    int connections = 0;
    int running = 0;
  };
  std::function<void()> onSend_;
  void Start(Transfer& t);
  void StartQueued();
  // Takes the transfer off its origin's count; connectionKept: its connection stays open.
  void Release(Transfer& t, bool connectionKept);
  void Finish(Transfer& t, int curlCode);

  ClientOptions options_;
  void* multi_ = nullptr;
  void* share_ = nullptr;
  std::deque<TransferId> queued_;
  std::map<std::string, Origin> origins_;
  TransferId nextId_ = 1;
  std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::http
