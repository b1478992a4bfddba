/*
 * Runs an HTTPS server whose GET and POST requests all enter through Serve, which logs them,
 * applies a matching fault and otherwise passes them to Dispatch. Dispatch finds the route by
 * area, method and path, checks its credential, parses a JSON body and runs the handler. The
 * constructor opens the database and registers the routes; Start binds the port and launches the
 * accept loop and a watchdog for slow connections, and Stop takes them down again. Routes and
 * redirect chains are shared between worker threads under mutex_, while login tokens live in the
 * database.
 */
#include "gameserver/GameServer.h"

#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/IdentityArea.h"
#include "gameserver/RankingArea.h"
#include "gameserver/ShopArea.h"
#include "gameserver/UserArea.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <cinttypes>
#include <csignal>
#include <netinet/in.h>
#include <cstdio>
#include <stdexcept>

#include "gameserver/Tls.h"

namespace gameserver {

namespace {

using Clock = std::chrono::steady_clock;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for a negative char, which a byte above 127
           // can be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The first match wins when a name occurs more than once.
std::optional<std::string> Find(const Params& list, std::string_view name, bool ignoreCase) {
  for (const auto& [k, v] : list) {
    if (ignoreCase ? EqualsIgnoreCase(k, name) : k == name) return v;
  }
  return std::nullopt;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Form decoding: "+" is a blank, "%XX" a byte.
std::string FormDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out.push_back(' ');
    } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      // "%2F" gives 2 * 16 + 15 = 47, the byte for "/". The loop's own increment then passes the
      // last digit.
      out.push_back(static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2])));
      i += 2;
    } else {
      // A "%" without two hex digits after it stays as it is, so "5%" and "%zz" come out
      // unchanged.
      out.push_back(s[i]);
    }
  }
  return out;
}

// Splits first and decodes afterwards, so an encoded "&" or "=" stays inside its name or value.
// "a=1&&b=x%3D2&c" gives a = "1", b = "x=2" and c = "": empty pairs are skipped, and order and
// duplicates are kept.
Params ParseQuery(std::string_view query) {
  Params out;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      if (eq == std::string_view::npos) {
        out.emplace_back(FormDecode(pair), "");
      } else {
        out.emplace_back(FormDecode(pair.substr(0, eq)), FormDecode(pair.substr(eq + 1)));
      }
    }
    // Without this exit, npos + 1 would wrap to 0, nothing would be removed and the loop would not
    // end.
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return out;
}

// An empty expected secret matches nothing, so a key left unset closes its paths. The sizes are
// compared first because CRYPTO_memcmp reads the same length from both sides; its time does not
// depend on where the bytes differ.
bool SameSecret(const std::string& given, const std::string& expected) {
  return !expected.empty() && given.size() == expected.size() &&
         CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

// Wall-clock time, not the steady clock used for deadlines: token expiry is stored in the database
// and must still mean the same after a restart.
int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Which server a path from the root belongs to, and the path below its base.
std::pair<Area, std::string> Split(const std::string& path) {
  for (Area a : {Area::Cooperation, Area::Game, Area::Debug}) {
    const std::string_view base = AreaBase(a);
    // The base must end at a "/" or at the path's end. "/prod/test/echo" is Game with
    // "/test/echo", while "/prod-v3/x" does not count as below "/prod", and "/production" falls
    // through to Identity with its whole path.
    if (path.compare(0, base.size(), base) == 0 && (path.size() == base.size() || path[base.size()] == '/')) {
      return {a, path.substr(base.size())};
    }
  }
  return {Area::Identity, path};
}

// Identity paths answer an "error" string, the other areas a numeric "errCode"; callers supply
// both and the area picks one.
Answer AreaError(Area area, int status, int code, const char* oauthError) {
  if (area == Area::Identity) return Json(status, {{"error", oauthError}});
  return Error(status, code);
}

}  // namespace

std::string_view AreaBase(Area area) {
  switch (area) {
    case Area::Game: return "/prod";
    case Area::Cooperation: return "/prod-v3";
    // Identity sits at the root, so Split uses it as the fallback and does not try its empty base,
    // which would match everything.
    case Area::Identity: return "";
    case Area::Debug: return "/debug";
  }
  return "";
}

const char* AreaName(Area area) {
  switch (area) {
    case Area::Game: return "game";
    case Area::Cooperation: return "cooperation";
    case Area::Identity: return "identity";
    case Area::Debug: return "debug";
  }
  return "";
}

// Header names are compared without regard to case, parameter names exactly.
std::optional<std::string> Call::Header(std::string_view name) const { return Find(headers, name, true); }
std::optional<std::string> Call::Param(std::string_view name) const { return Find(params, name, false); }

Answer Data(nlohmann::json data) {
  Answer a;
  a.body = nlohmann::json{{"data", std::move(data)}}.dump();
  return a;
}

Answer Error(int status, int code) {
  Answer a;
  a.status = status;
  a.body = nlohmann::json{{"errCode", code}}.dump();
  return a;
}

Answer Json(int status, const nlohmann::json& body) {
  Answer a;
  a.status = status;
  a.body = body.dump();
  return a;
}

// Connections that have not yet brought a whole request, by their TLS object, each with
// its socket and deadline. A watchdog shuts down the socket of one past its deadline, so
// its worker's handshake or read ends at once. An entry leaves when its request is
// served or its TLS object is freed; the socket is closed only after that, so the
// watchdog never touches a reused descriptor.
struct PendingConnections {
  std::chrono::milliseconds deadline{5000};
  std::mutex mutex;
  std::condition_variable wake;
  // Guarded by mutex, as is stop: workers add and remove entries while the watchdog walks them.
  std::map<const SSL*, std::pair<int, Clock::time_point>> open;
  bool stop = false;
  std::thread watchdog;

  ~PendingConnections() { Stop(); }

  static int SslIndex() {
    // The index is made once per process and carries OnFree, which OpenSSL then calls whenever a
    // TLS object is freed.
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &OnFree);
    return index;
  }
  static int ContextIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
  }
  static void OnFree(void* parent, void* ptr, CRYPTO_EX_DATA*, int, long, void*) {
    // The pointer is null for a TLS object whose handshake never began, which has no entry to
    // remove.
    if (auto* self = static_cast<PendingConnections*>(ptr)) {
      std::lock_guard lock(self->mutex);
      self->open.erase(static_cast<const SSL*>(parent));
    }
  }
  // The handshake's start: the connection's clock starts.
  static void OnInfo(const SSL* ssl, int where, int) {
    // OpenSSL reports many events here; only the first handshake start counts. The stored pointer
    // marks a connection as already seen, so a later handshake on it does not restart the clock.
    if (!(where & SSL_CB_HANDSHAKE_START) || SSL_get_ex_data(ssl, SslIndex()) != nullptr) return;
    // A plain callback has no instance, so it finds its own through the context that Attach
    // marked.
    auto* self = static_cast<PendingConnections*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), ContextIndex()));
    if (!self) return;
    SSL_set_ex_data(const_cast<SSL*>(ssl), SslIndex(), self);
    std::lock_guard lock(self->mutex);
    self->open[ssl] = {SSL_get_fd(ssl), Clock::now() + self->deadline};
  }
  // Must run before the server accepts connections, since a connection takes its info callback
  // from the context.
  void Attach(SSL_CTX* ctx) {
    SSL_CTX_set_ex_data(ctx, ContextIndex(), this);
    SSL_CTX_set_info_callback(ctx, &OnInfo);
    watchdog = std::thread([this] { Watch(); });
  }
  // Takes the connection off the watch for good, so a slow handler or a scripted delay is not cut
  // off by the request deadline.
  void Served(const SSL* ssl) {
    std::lock_guard lock(mutex);
    open.erase(ssl);
  }
  void Watch() {
    std::unique_lock lock(mutex);
    while (!stop) {
      // Waiting releases the mutex. The 50 ms step means a connection may outlive its deadline by
      // about that long.
      wake.wait_for(lock, std::chrono::milliseconds(50));
      const auto now = Clock::now();
      for (auto it = open.begin(); it != open.end();) {
        if (it->second.second > now) {
          ++it;
          continue;
        }
        // Shut down but not closed: the descriptor still belongs to the worker, which sees its
        // read end and closes it.
        if (it->second.first >= 0) ::shutdown(it->second.first, SHUT_RDWR);
        it = open.erase(it);
      }
    }
  }
  void Stop() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    // Notified after the lock is released, so the woken watchdog can take it at once. A second
    // Stop finds nothing to join, which lets the destructor call it again.
    wake.notify_all();
    if (watchdog.joinable()) watchdog.join();
  }
};

struct GameServer::Impl {
  TlsFiles tls;
  // Before the server: its TLS objects point here until they are freed.
  std::unique_ptr<PendingConnections> pending;
  std::unique_ptr<httplib::SSLServer> server;
};

GameServer::GameServer(Options options) : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
  log_.SetCapacity(options_.logCapacity);
  log_.KeepContents(options_.logContents);
  // The log and the database are set up before the areas register, since each area is handed this
  // server.
  db_ = std::make_unique<Database>(options_.database.empty() ? std::string(":memory:") : options_.database.string());
  // The table keeps a token's digest, not the token. With a database file, rows from an earlier
  // run stay and remain valid until they expire.
  db_->Exec(
      "CREATE TABLE IF NOT EXISTS login_tokens ("
      " digest TEXT PRIMARY KEY, area INTEGER NOT NULL, user_id TEXT NOT NULL, expires_at INTEGER NOT NULL);");
  if (options_.testPaths) RegisterTestPaths();
  RegisterAppArea(*this);
  RegisterUserArea(*this);
  RegisterShopArea(*this);
  RegisterRankingArea(*this);
  RegisterCooperationArea(*this);
  RegisterIdentityArea(*this);
}

GameServer::~GameServer() { Stop(); }

// Does nothing while the server runs. Failures throw with running_ still false, so a later Start
// can try again.
void GameServer::Start() {
  if (running_) return;
  if (!options_.faultFile.empty()) {
    std::string error;
    // The script is read on each start, and a malformed one stops the start before a port is
    // bound.
    if (!faults_.LoadFile(options_.faultFile, &error)) throw std::runtime_error(error);
  }
  impl_->tls = EnsureTlsFiles(options_.tlsDir);
  // A client that leaves mid-reply must not kill the process through a write.
  std::signal(SIGPIPE, SIG_IGN);
  auto server = std::make_unique<httplib::SSLServer>(impl_->tls.serverCert.c_str(), impl_->tls.serverKey.c_str());
  if (!server->is_valid()) throw std::runtime_error("cannot load the server certificate from " + options_.tlsDir.string());
  const int threads = std::max(1, options_.threads);
  // httplib takes ownership of the queue returned here.
  server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  // One request per connection unless told: an idle kept-alive connection holds a worker.
  server->set_keep_alive_max_count(static_cast<size_t>(std::max(1, options_.requestsPerConnection)));
  server->set_read_timeout(10, 0);
  server->set_write_timeout(10, 0);
  server->set_payload_max_length(options_.payloadLimit);
  // The port is this server's alone: no SO_REUSEPORT, so a second server on a taken
  // port fails to bind instead of sharing its requests.
  server->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  auto pending = std::make_unique<PendingConnections>();
  pending->deadline = options_.requestDeadline;
  // The callbacks go onto the TLS context before the port is bound, so the first connection is
  // already watched.
  pending->Attach(server->ssl_context());
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
  // One pattern catches all paths, so unknown ones also reach the log, the fault script and the
  // area's own 404 answer.
  server->Get(".*", handler);
  server->Post(".*", handler);
  if (options_.port == 0) {
    // Port 0 lets the system choose; the result is kept in port_, from which RootUrl builds its
    // address.
    port_ = server->bind_to_any_port(options_.host);
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + options_.host);
  } else {
    if (!server->bind_to_port(options_.host, options_.port)) {
      throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port) + ": port " +
                               std::to_string(options_.port) + " is taken or not allowed");
    }
    port_ = options_.port;
  }
  // Both objects move into impl_ before the thread starts, because that thread reads
  // impl_->server.
  impl_->pending = std::move(pending);
  impl_->server = std::move(server);
  stopping_ = false;
  // Set when the accept loop returns, so the wait below ends early if listening fails. It is
  // shared because the thread outlives this call.
  auto listenEnded = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::thread([this, listenEnded] {
    impl_->server->listen_after_bind();
    *listenEnded = true;
  });
  // A stop before the accept loop runs would be missed by it, so Start returns once
  // the loop runs.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!impl_->server->is_running() && !*listenEnded && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!impl_->server->is_running()) {
    // The server goes before the watchdog's object, as freeing a TLS object calls OnFree on it.
    impl_->server->stop();
    thread_.join();
    impl_->server.reset();
    impl_->pending->Stop();
    impl_->pending.reset();
    throw std::runtime_error("the server did not start listening");
  }
  running_ = true;
}

void GameServer::Stop() {
  if (!running_) return;
  // Raised before the server stops so that workers sleeping in WaitDelay return early; otherwise
  // the join would wait out their delays.
  stopping_ = true;
  impl_->server->stop();
  if (thread_.joinable()) thread_.join();
  impl_->server.reset();
  if (impl_->pending) impl_->pending->Stop();
  impl_->pending.reset();
  running_ = false;
}

std::string GameServer::RootUrl() const { return "https://" + options_.host + ":" + std::to_string(port_); }
std::string GameServer::Url(Area area) const { return RootUrl() + std::string(AreaBase(area)); }
std::filesystem::path GameServer::CaFile() const { return options_.tlsDir / "ca.pem"; }

void GameServer::Route(Area area, std::string method, std::string path, Credential credential, Handler handler) {
  std::lock_guard lock(mutex_);
  // Registering the same area, method and path again replaces the earlier route.
  routes_[{area, std::move(method), std::move(path)}] = RouteEntry{credential, std::move(handler)};
}

// The caller gets the sole copy of the token; it cannot be read back from the stored digest.
std::string GameServer::IssueLoginToken(Area area, std::string_view userId) {
  const std::string token = RandomHex(32);
  db_->Query("INSERT INTO login_tokens (digest, area, user_id, expires_at) VALUES (?1, ?2, ?3, ?4)",
             {Sha256Hex(token), static_cast<int64_t>(area), std::string(userId),
              UnixNow() + static_cast<int64_t>(options_.tokenLifetime.count())});
  return token;
}

std::optional<std::string> GameServer::VerifyLoginToken(Area area, std::string_view token) {
  if (token.empty()) return std::nullopt;
  // The area is part of the lookup, so a token issued for one area is unknown in another.
  const auto rows = db_->Query("SELECT user_id, expires_at FROM login_tokens WHERE digest = ?1 AND area = ?2",
                               {Sha256Hex(token), static_cast<int64_t>(area)});
  // The expiry second itself is already too late: with expires_at 4600 a token passes at 4599 and
  // is refused at 4600.
  if (rows.empty() || Database::Int(rows[0][1]) <= UnixNow()) return std::nullopt;
  return Database::Text(rows[0][0]);
}

// True when the delay has passed or the server is stopping, false when the client hung up first.
bool GameServer::WaitDelay(int fd, std::chrono::milliseconds delay) {
  const auto end = Clock::now() + delay;
  for (;;) {
    const auto now = Clock::now();
    if (now >= end || stopping_) return true;
    // Short slices let a stop be noticed within about 20 ms. The added 1 rounds up: 50 ms left
    // gives 20, and 4.3 ms left gives 5, never a zero wait that would spin.
    const auto slice = std::min<int64_t>(20, std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count() + 1);
    pollfd p{fd, POLLRDHUP, 0};
    const int ready = fd >= 0 ? ::poll(&p, 1, static_cast<int>(slice)) : 0;
    if (ready > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) return false;
    // No socket to watch, or bytes to read that are not a hang-up: wait out the slice.
    if (fd < 0 || ready > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slice));
  }
}

void GameServer::Serve(const httplib::Request& req, httplib::Response& res) {
  const auto started = Clock::now();
  // The request has been read in full, so the watchdog must let go before the handler or a delay
  // begins.
  if (req.ssl && impl_->pending) impl_->pending->Served(req.ssl);
  const size_t q = req.target.find('?');
  std::string path = req.path;
  // Taken from the raw target, still encoded, because ParseQuery must split before it decodes.
  std::string query = q == std::string::npos ? std::string() : req.target.substr(q + 1);

  LoggedRequest entry;
  entry.method = req.method;
  entry.path = path;
  entry.query = query;
  if (log_.KeepsContents()) entry.body = req.body;
  entry.remotePort = req.remote_port;
  for (const auto& [k, v] : req.headers) entry.headers.emplace_back(k, v);
  Params headers = entry.headers;
  // Logged before it is handled, so a request still in progress is already visible; finish
  // completes the entry under seq.
  const uint64_t seq = log_.Begin(entry);
  const int fd = req.ssl ? SSL_get_fd(req.ssl) : -1;

  auto finish = [&](int status, bool dropped, bool aborted) {
    log_.Finish(seq, status, dropped, aborted);
    if (options_.accessLog) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
      const char* what = dropped ? "dropped" : aborted ? "aborted by the client" : nullptr;
      options_.accessLog(req.method + " " + path + " " + (what ? std::string(what) : std::to_string(status)) + " " +
                         std::to_string(ms) + "ms");
    }
  };
  // Here remaining is the number of further 307 answers after this one. A fault with 2 redirects
  // sends the client to hop 1, then to hop 0, which gives the final answer: two 307s in all.
  auto redirect = [&](uint64_t chain, int remaining) {
    res.status = 307;
    res.set_header("Location", "/_hop/" + std::to_string(chain) + "/" + std::to_string(remaining));
    finish(307, false, false);
  };

  // A hop of a redirect chain: the next hop, or at the end the rest of its fault and
  // the path it stands for.
  std::optional<Fault> fault;
  if (path.rfind("/_hop/", 0) == 0) {
    uint64_t chainId = 0;
    int remaining = -1;
    // A hop whose numbers do not parse, or are negative in the second place, is answered 404, as
    // is an unknown chain.
    if (std::sscanf(path.c_str(), "/_hop/%" SCNu64 "/%d", &chainId, &remaining) != 2 || remaining < 0) {
      res.status = 404;
      finish(404, false, false);
      return;
    }
    std::unique_lock lock(mutex_);
    auto it = chains_.find(chainId);
    if (it == chains_.end()) {
      lock.unlock();
      res.status = 404;
      finish(404, false, false);
      return;
    }
    if (remaining > 0) {
      lock.unlock();
      redirect(chainId, remaining - 1);
      return;
    }
    // The end of the chain takes on the original path and query and is then forgotten, so asking
    // for hop 0 again gives 404.
    fault = it->second.rest;
    path = it->second.path;
    query = it->second.query;
    chains_.erase(it);
  } else {
    // Hops do not come through here, so a whole chain spends one use of its rule.
    fault = faults_.Take(req.method, path);
    if (fault && fault->redirects > 0) {
      Fault rest = *fault;
      // With redirects cleared, the stored fault applies its delay, drop or answer at the last hop
      // without starting another chain.
      rest.redirects = 0;
      std::unique_lock lock(mutex_);
      const uint64_t chainId = nextChain_++;
      chains_[chainId] = Chain{rest, path, query};
      lock.unlock();
      redirect(chainId, fault->redirects - 1);
      return;
    }
  }

  if (fault && fault->delay.count() > 0 && !WaitDelay(fd, fault->delay)) {
    // The client is gone, so this status is only for httplib; the log records an abort with status
    // 0.
    res.status = 500;
    finish(0, false, true);
    return;
  }
  if (fault && fault->drop) {
    // Logged first, so the log holds the drop by the time the client sees it.
    finish(0, true, false);
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
    res.status = 500;
    return;
  }

  Answer answer;
  // A fault that only delays or redirects falls through to the real handler.
  if (fault && fault->Answers()) {
    answer.status = fault->status.value_or(200);
    answer.body = fault->body.value_or("");
    answer.contentType = fault->contentType;
    if (!fault->location.empty()) answer.headers.emplace_back("Location", fault->location);
  } else {
    Call call;
    auto [area, below] = Split(path);
    call.area = area;
    call.method = req.method;
    call.path = std::move(below);
    call.query = query;
    call.params = ParseQuery(query);
    call.headers = std::move(headers);
    call.body = req.body;
    answer = Dispatch(call);
  }
  res.status = answer.status;
  for (const auto& [k, v] : answer.headers) res.set_header(k, v);
  res.set_content(answer.body, answer.contentType.c_str());
  // Recorded before httplib writes the answer, so the log is complete by the time the client reads
  // it.
  finish(answer.status, false, false);
}

Answer GameServer::Dispatch(Call& call) {
  RouteEntry route;
  {
    std::lock_guard lock(mutex_);
    auto it = routes_.find({call.area, call.method, call.path});
    // The method is part of the key, so a known path asked with the wrong method is also a 404.
    if (it == routes_.end()) return AreaError(call.area, 404, kCodeNoSuchPath, "not_found");
    // Copied so that the handler runs without mutex_, and a slow one does not block other
    // requests.
    route = it->second;
  }
  switch (route.credential) {
    case Credential::None: break;
    case Credential::ApiKey: {
      // Game and Identity share the general key; Cooperation and Debug have their own.
      const std::string& key = call.area == Area::Cooperation ? options_.cooperationApiKey
                               : call.area == Area::Debug     ? options_.debugApiKey
                                                              : options_.apiKey;
      if (!SameSecret(call.Header("ApiKey").value_or(""), key)) {
        return AreaError(call.area, 403, kCodeBadApiKey, "unauthorized_client");
      }
      break;
    }
    case Credential::LoginToken:
    case Credential::IdToken: {
      const bool id = route.credential == Credential::IdToken;
      const auto token = call.Header(id ? "Authorization" : "Auth");
      // An id token is looked up in the Identity area whichever area the route is in, a login
      // token in the route's own. The whole header value is taken as the token, with no scheme
      // prefix removed.
      const auto user = token ? VerifyLoginToken(id ? Area::Identity : call.area, *token) : std::nullopt;
      if (!user) return AreaError(call.area, 401, kCodeBadToken, "invalid_token");
      call.userId = *user;
      break;
    }
  }
  const auto type = call.Header("Content-Type").value_or("");
  // Only the start of the type is compared, so "application/json; charset=utf-8" counts too.
  // Credentials come first: a bad key gets 403 even when the body is malformed.
  if (!call.body.empty() && type.rfind("application/json", 0) == 0) {
    call.json = nlohmann::json::parse(call.body, nullptr, false);
    if (call.json.is_discarded()) return AreaError(call.area, 400, kCodeBadRequest, "invalid_request");
  }
  try {
    return route.handler(call);
  } catch (const std::exception& e) {
    // The exception's text goes to the access log alone; the client gets just the server error
    // code.
    if (options_.accessLog) options_.accessLog(std::string("handler failed: ") + e.what());
    return AreaError(call.area, 500, kCodeServerError, "server_error");
  }
}

void GameServer::RegisterTestPaths() {
  auto echo = [](Call& c) {
    nlohmann::json params = nlohmann::json::array();
    // Pairs in an array, not an object, keep repeated names and their order visible to the test.
    for (const auto& [k, v] : c.params) params.push_back({k, v});
    nlohmann::json out = {{"method", c.method}, {"path", c.path},   {"query", c.query},
                          {"params", params},   {"body", c.body},   {"contentType", c.Header("Content-Type").value_or("")}};
    return c.area == Area::Identity ? Json(200, out) : Data(out);
  };
  auto user = [](Call& c) { return Data({{"userId", c.userId}}); };
  for (const char* method : {"GET", "POST"}) {
    for (Area a : {Area::Game, Area::Cooperation, Area::Debug}) Route(a, method, "/test/echo", Credential::ApiKey, echo);
    Route(Area::Identity, method, "/oauth2/test/echo", Credential::None, echo);
    for (Area a : {Area::Game, Area::Cooperation}) Route(a, method, "/test/user", Credential::LoginToken, user);
    // A Game path that takes an Identity token, which exercises the lookup across areas in
    // Dispatch.
    Route(Area::Game, method, "/test/id", Credential::IdToken, user);
  }
}

}  // namespace gameserver
