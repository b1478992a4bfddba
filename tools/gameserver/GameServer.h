#pragma once
// The loopback game server: one HTTPS server on 127.0.0.1 that speaks for the game API
// server (base "/prod"), the cooperation server ("/prod-v3"), the identity server (no
// base; its paths begin "/oauth2/") and the debug save server ("/debug"). It writes the
// reply envelope, checks the credential each path needs, keeps its state in SQLite, logs
// the latest requests for tests (a bounded ring) and plays a fault script. Tests run it in-process on a free
// port; each server area registers its own paths with Route().
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "gameserver/Database.h"
#include "gameserver/FaultScript.h"
#include "gameserver/RequestLog.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace gameserver {

enum class Area { Game, Cooperation, Identity, Debug };

// "/prod", "/prod-v3", "", "/debug".
std::string_view AreaBase(Area area);
const char* AreaName(Area area);

// What a path asks of the caller.
enum class Credential {
  None,
  ApiKey,      // "ApiKey": the area's key
  LoginToken,  // "Auth": a live login token of the area (the key alone never passes)
  IdToken,     // "Authorization": a live id token of the identity server
};

// Error codes the server itself answers with (under "errCode").
inline constexpr int kCodeBadRequest = 40000;  // a JSON body that does not parse
inline constexpr int kCodeBadToken = 40100;    // login or id token missing, unknown or expired
inline constexpr int kCodeBadApiKey = 40300;   // API key missing or wrong
inline constexpr int kCodeNoSuchPath = 40400;
inline constexpr int kCodeServerError = 50000;  // a handler failed

using Params = std::vector<std::pair<std::string, std::string>>;

// One request as a path handler sees it.
struct Call {
  Area area = Area::Game;
  std::string method;
  std::string path;   // below the area's base ("/test/echo"; identity: "/oauth2/...")
  std::string query;  // raw, without "?"
  Params params;      // the query decoded, in order
  Params headers;
  std::string body;
  nlohmann::json json;  // a JSON body parsed ("Content-Type" application/json); else null
  std::string userId;   // the token's user, for token paths

  std::optional<std::string> Header(std::string_view name) const;
  std::optional<std::string> Param(std::string_view name) const;
};

// One reply.
struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  Params headers;
};

// {"data": data} with 200.
Answer Data(nlohmann::json data);
// {"errCode": code} with the status.
Answer Error(int status, int code);
// A JSON body as it stands (the identity server has no envelope).
Answer Json(int status, const nlohmann::json& body);

using Handler = std::function<Answer(Call&)>;

struct Options {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: a free port
  // Where the authority and the server certificate are made at first start.
  std::filesystem::path tlsDir;
  // The SQLite file; empty keeps the state in memory.
  std::filesystem::path database;
  std::string apiKey;
  std::string cooperationApiKey;
  std::string debugApiKey;
  // The store's key that signs receipt payloads (the server's own, or in development
  // mode the stand-in's development key); empty: every receipt is refused.
  std::string receiptKey;
  // The sister apps whose accounts may link with this game's players on the cooperation
  // server; empty: every app but this game's.
  std::vector<int32_t> sisterApps;
  std::chrono::seconds tokenLifetime{24 * 3600};
  // Added to this machine's clock for the time the server tells ("/time", login days).
  std::chrono::seconds clockOffset{0};
  // Workers: enough that a handful of slow peers cannot hold them all.
  int threads = 128;
  // From the connection's TLS handshake to a whole request (head and body): a peer
  // slower than this is cut off.
  std::chrono::milliseconds requestDeadline{5000};
  // Request bodies above this are refused (413) before they are read; above the
  // largest body the game sends (a save upload).
  size_t payloadLimit = 48u << 20;
  // The request log's capacity, and whether it keeps bodies and credential headers
  // (tests ask for them; the server program never does).
  size_t logCapacity = 2000;
  bool logContents = false;
  // Requests one connection may carry; above 1 clients reuse their connections, and each
  // kept connection holds a worker while it idles.
  int requestsPerConnection = 1;
  // Fault script file read at start; empty: none.
  std::filesystem::path faultFile;
  // One line per answered request (method, path, status, time; never headers or
  // bodies, which carry keys and tokens).
  std::function<void(std::string_view)> accessLog;
  // The generic test paths ("/test/echo", "/test/user", "/test/id" and the identity
  // server's "/oauth2/test/echo").
  bool testPaths = true;
};

class GameServer {
 public:
  explicit GameServer(Options options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Makes the TLS material when missing, binds and starts serving; throws
  // std::runtime_error with the reason when it cannot.
  void Start();
  void Stop();
  bool IsRunning() const { return running_; }

  int Port() const { return port_; }
  // "https://127.0.0.1:PORT" and the area's base.
  std::string Url(Area area) const;
  std::string RootUrl() const;
  // The authority's certificate, for the client's "server.ca_file".
  std::filesystem::path CaFile() const;

  // A path of an area; the last registration of a method and path wins.
  void Route(Area area, std::string method, std::string path, Credential credential, Handler handler);

  // Login tokens: Game and Cooperation tokens go in "Auth", Identity tokens (id tokens)
  // in "Authorization". Only a digest of each is stored.
  std::string IssueLoginToken(Area area, std::string_view userId);
  std::optional<std::string> VerifyLoginToken(Area area, std::string_view token);

  const Options& GetOptions() const { return options_; }
  FaultScript& Faults() { return faults_; }
  RequestLog& Log() { return log_; }
  Database& Db() { return *db_; }

 private:
  struct Impl;
  struct RouteEntry {
    Credential credential;
    Handler handler;
  };
  struct Chain {
    Fault rest;
    std::string path;
    std::string query;
  };

  void RegisterTestPaths();
  void Serve(const httplib::Request& request, httplib::Response& response);
  Answer Dispatch(Call& call);
  // Waits out a fault's delay; false when the client left first.
  bool WaitDelay(int fd, std::chrono::milliseconds delay);

  Options options_;
  std::unique_ptr<Database> db_;
  FaultScript faults_;
  RequestLog log_;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> stopping_{false};
  int port_ = 0;

  std::mutex mutex_;  // routes_ and chains_
  std::map<std::tuple<Area, std::string, std::string>, RouteEntry> routes_;
  std::map<uint64_t, Chain> chains_;
  uint64_t nextChain_ = 1;
};

}  // namespace gameserver
