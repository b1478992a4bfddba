#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "platform/http/Http.h"

namespace platform::http {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl_global_init failed");
  });
}

CURLM* M(void* multi) { return static_cast<CURLM*>(multi); }
CURLSH* S(void* share) { return static_cast<CURLSH*>(share); }

// Connections are kept for reuse up to this many in all, whatever transfers are running.
constexpr long kKeptConnections = 32;

// "scheme://host:port" of a URL, the key of its connections; empty when it does not parse.
std::string OriginOf(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return {};
  std::string origin;
  char* scheme = nullptr;
  char* host = nullptr;
  char* port = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
    origin = std::string(scheme) + "://" + host + ":" + port;
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_url_cleanup(u);
  return origin;
}

}  // namespace

std::optional<std::string> Reply::Header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (EqualsIgnoreCase(k, name)) return v;
  }
  return std::nullopt;
}

std::string Reply::ErrorText() const {
  if (!transportError.empty()) return transportError;
  if (status >= 400) {
    std::string line = (protocol.empty() ? std::string("HTTP/1.1") : protocol) + " " + std::to_string(status);
    if (!reason.empty()) line += " " + reason;
    return line;
  }
  return {};
}

std::string Reply::FailureReason() const {
  std::string out;
  if (!transportError.empty()) {
    out = transportError + " (curl " + std::to_string(curlCode) + ")";
    if (tlsVerifyResult != 0) {
      out += "; TLS verification: " + std::string(X509_verify_cert_error_string(tlsVerifyResult)) + " (" +
             std::to_string(tlsVerifyResult) + ")";
    }
  }
  if (status >= 400 || (!out.empty() && status > 0)) {
    if (!out.empty()) out += "; ";
    out += (protocol.empty() ? std::string("HTTP/1.1") : protocol) + " " + std::to_string(status);
    if (!reason.empty()) out += " " + reason;
  }
  return out;
}

double Progress::Download() const {
  if (done) return 1.0;
  if (downloadTotal <= 0) return 0.0;
  return std::clamp(static_cast<double>(downloaded) / static_cast<double>(downloadTotal), 0.0, 1.0);
}

double Progress::Upload() const {
  if (done) return 1.0;
  if (uploadTotal <= 0) return 0.0;
  return std::clamp(static_cast<double>(uploaded) / static_cast<double>(uploadTotal), 0.0, 1.0);
}

struct Client::Transfer {
  TransferId id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  Request request;
  Reply reply;
  Progress progress;
  Callback done;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  long lineStatus = 0;   // status of the response whose headers are arriving
  std::string refusedRedirect;  // the origin of a redirect not followed
  std::string origin;
  bool counted = false;  // among its origin's running transfers
  bool opens = false;    // started as the one to open a new connection
  bool added = false;    // in the multi handle
  bool finished = false;  // outcome known, callback not yet run

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const size_t cap = t->request.maxReplyBytes;
    if (cap != 0 && t->reply.body.size() + n > cap) {
      // Anything but n stops the transfer; the body so far is dropped with it.
      t->reply.tooLarge = true;
      return 0;
    }
    t->reply.body.append(data, n);
    return n;
  }

  // A redirect of the current response (at `current`) to `location`: only https, and
  // none to another origin than the request's when it carries a credential (curl would
  // send the header on). The target's origin when it is refused; empty when allowed.
  std::optional<std::string> RefusedRedirect(const char* current, std::string_view location) const {
    CURLU* origin = curl_url();
    CURLU* to = curl_url();
    std::optional<std::string> refused = std::string("an unreadable address");
    char* parts[6] = {};
    const std::string target(location);
    if (origin && to && curl_url_set(origin, CURLUPART_URL, request.url.c_str(), 0) == CURLUE_OK &&
        curl_url_set(to, CURLUPART_URL, current, 0) == CURLUE_OK &&
        curl_url_set(to, CURLUPART_URL, target.c_str(), 0) == CURLUE_OK &&
        curl_url_get(origin, CURLUPART_SCHEME, &parts[0], 0) == CURLUE_OK &&
        curl_url_get(origin, CURLUPART_HOST, &parts[1], 0) == CURLUE_OK &&
        curl_url_get(origin, CURLUPART_PORT, &parts[2], CURLU_DEFAULT_PORT) == CURLUE_OK &&
        curl_url_get(to, CURLUPART_SCHEME, &parts[3], 0) == CURLUE_OK &&
        curl_url_get(to, CURLUPART_HOST, &parts[4], 0) == CURLUE_OK &&
        curl_url_get(to, CURLUPART_PORT, &parts[5], CURLU_DEFAULT_PORT) == CURLUE_OK) {
      const bool https = EqualsIgnoreCase(parts[3], "https");
      const bool sameOrigin = EqualsIgnoreCase(parts[0], parts[3]) && EqualsIgnoreCase(parts[1], parts[4]) &&
                              std::string_view(parts[2]) == std::string_view(parts[5]);
      bool credential = false;
      for (const auto& [name, value] : request.headers) {
        if (EqualsIgnoreCase(name, "ApiKey") || EqualsIgnoreCase(name, "Auth") || EqualsIgnoreCase(name, "Authorization"))
          credential = true;
      }
      if (https && (sameOrigin || !credential))
        refused.reset();
      else
        refused = std::string(parts[3]) + "://" + parts[4] + ":" + parts[5];
    }
    for (char* p : parts) curl_free(p);
    curl_url_cleanup(origin);
    curl_url_cleanup(to);
    return refused;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.rfind("HTTP/", 0) == 0) {
      // A new response (after a redirect or a 100 Continue): only the last one counts.
      t->reply.headers.clear();
      t->reply.reason.clear();
      const size_t sp = line.find(' ');
      t->reply.protocol = std::string(line.substr(0, sp));
      t->lineStatus = 0;
      if (sp != std::string_view::npos) {
        std::string_view rest = line.substr(sp + 1);
        for (char c : rest.substr(0, rest.find(' '))) {
          if (c < '0' || c > '9') break;
          t->lineStatus = t->lineStatus * 10 + (c - '0');
        }
        const size_t sp2 = rest.find(' ');
        if (sp2 != std::string_view::npos) t->reply.reason = std::string(Trim(rest.substr(sp2 + 1)));
      }
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      const std::string_view name = Trim(line.substr(0, colon));
      const std::string_view value = Trim(line.substr(colon + 1));
      long followed = 0;
      curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_COUNT, &followed);
      // Only a redirect curl will follow is checked; past the limit it is a reply.
      if (t->lineStatus >= 300 && t->lineStatus < 400 && EqualsIgnoreCase(name, "Location") &&
          followed < std::max(0, t->request.redirectLimit)) {
        char* current = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &current);
        if (auto refused = t->RefusedRedirect(current ? current : t->request.url.c_str(), value)) {
          // Anything but the line's size stops the transfer before curl follows it.
          t->refusedRedirect = *refused;
          return 0;
        }
      }
      t->reply.headers.emplace_back(std::string(name), std::string(value));
    }
    return size * count;
  }

  static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* t = static_cast<Transfer*>(user);
    t->progress.downloadTotal = dlTotal;
    t->progress.downloaded = dlNow;
    t->progress.uploadTotal = ulTotal;
    t->progress.uploaded = ulNow;
    return 0;
  }
};

Client::Client(ClientOptions options) : options_(std::move(options)) {
  GlobalInit();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("curl_multi_init failed");
  curl_multi_setopt(M(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(kConnectionsPerOrigin));
  curl_multi_setopt(M(multi_), CURLMOPT_MAXCONNECTS, kKeptConnections);
  // TLS sessions are resumed across transfers, so a new connection to a known server
  // skips most of its handshake. Everything runs on the pumping thread: no locks.
  share_ = curl_share_init();
  if (share_) curl_share_setopt(S(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

Client::~Client() {
  CancelAll();
  curl_multi_cleanup(M(multi_));
  if (share_) curl_share_cleanup(S(share_));
}

bool Client::IsLoopbackUrl(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return false;
  bool loopback = false;
  char* host = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
    std::string h(host);
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    in_addr v4{};
    in6_addr v6{};
    if (h == "localhost" || (h.size() > 10 && h.compare(h.size() - 10, 10, ".localhost") == 0)) {
      loopback = true;
    } else if (inet_pton(AF_INET, h.c_str(), &v4) == 1) {
      loopback = (ntohl(v4.s_addr) >> 24) == 127;
    } else if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) {
      loopback = IN6_IS_ADDR_LOOPBACK(&v6);
    }
  }
  curl_free(host);
  curl_url_cleanup(u);
  return loopback;
}

TransferId Client::Send(Request request, Callback done) {
  auto owned = std::make_unique<Transfer>();
  Transfer& t = *owned;
  t.id = nextId_++;
  t.request = std::move(request);
  t.done = std::move(done);
  t.origin = OriginOf(t.request.url);
  transfers_.emplace(t.id, std::move(owned));
  queued_.push_back(t.id);
  if (onSend_) onSend_();
  return t.id;
}

void Client::StartQueued() {
  // Nothing queued, nothing made: the steady frame allocates nothing here.
  if (queued_.empty()) return;
  int handshakes = 0;
  std::deque<TransferId> waiting;
  std::vector<std::string_view> held;  // origins with a transfer left waiting: the later ones wait behind it
  for (TransferId id : queued_) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    Transfer& t = *it->second;
    if (t.origin.empty()) {  // not a URL: it fails at once, without a connection
      Start(t);
      continue;
    }
    if (std::find(held.begin(), held.end(), t.origin) != held.end()) {
      waiting.push_back(id);
      continue;
    }
    Origin& o = origins_[t.origin];
    // An idle kept connection, or the origin's limit reached (curl queues it for the
    // next free one): no handshake.
    const bool reuses = o.running < o.connections || o.connections >= kConnectionsPerOrigin;
    if (!reuses && handshakes >= kHandshakesPerPump) {
      held.push_back(t.origin);
      waiting.push_back(id);
      continue;
    }
    if (!reuses) {
      ++handshakes;
      ++o.connections;
      t.opens = true;
    }
    ++o.running;
    t.counted = true;
    Start(t);
  }
  queued_.swap(waiting);
}

void Client::Start(Transfer& t) {
  t.easy = curl_easy_init();
  if (!t.easy) {
    std::strncpy(t.errorBuffer, "could not create a transfer", CURL_ERROR_SIZE - 1);
    Finish(t, CURLE_OUT_OF_MEMORY);
    return;
  }
  CURL* e = t.easy;
  const Request& r = t.request;
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  if (share_) curl_easy_setopt(e, CURLOPT_SHARE, S(share_));
  // An HTTP/2 server takes the transfer on its open connection rather than a new one.
  curl_easy_setopt(e, CURLOPT_PIPEWAIT, 1L);
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Credentials never go out in clear: a redirect is followed to https only.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, r.redirectLimit)));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(0, r.timeout.count())));
  // Verification is never switched off; the extra authority joins the system ones.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) {
    curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    if (const curl_version_info_data* vi = curl_version_info(CURLVERSION_NOW); vi && vi->capath) {
      curl_easy_setopt(e, CURLOPT_CAPATH, vi->capath);
    }
  }
  if (IsLoopbackUrl(r.url)) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");

  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);

  bool hasContentType = false;
  for (const auto& [name, value] : r.headers) {
    if (EqualsIgnoreCase(name, "Content-Type")) hasContentType = true;
    // "Name;" is how curl sends a header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    t.headerList = curl_slist_append(t.headerList, line.c_str());
  }
  if (r.method == Method::Post) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    // The transfer owns its request until after the handle is cleaned up: no copy.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    // Only the caller's headers: no form type of curl's own, no 100-continue round trip.
    if (!hasContentType) t.headerList = curl_slist_append(t.headerList, "Content-Type:");
    t.headerList = curl_slist_append(t.headerList, "Expect:");
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

  if (curl_multi_add_handle(M(multi_), e) != CURLM_OK) {
    std::strncpy(t.errorBuffer, "could not start the transfer", CURL_ERROR_SIZE - 1);
    Finish(t, CURLE_FAILED_INIT);
    return;
  }
  t.added = true;
}

void Client::Release(Transfer& t, bool connectionKept) {
  if (!t.counted) return;
  t.counted = false;
  auto it = origins_.find(t.origin);
  if (it == origins_.end()) return;
  Origin& o = it->second;
  --o.running;
  if (!connectionKept) --o.connections;
  o.connections = std::max(o.connections, 0);
  if (o.running <= 0 && o.connections == 0) origins_.erase(it);
}

void Client::Finish(Transfer& t, int curlCode) {
  if (t.added) {
    // Whether the transfer left a connection in the cache: a failed one and one the
    // server closes do not, and one meant to open a connection may have found a free one.
    long opened = 0;
    curl_easy_getinfo(t.easy, CURLINFO_NUM_CONNECTS, &opened);
    std::string connection = t.reply.Header("Connection").value_or("");
    std::transform(connection.begin(), connection.end(), connection.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool closed = connection.find("close") != std::string::npos || t.reply.protocol == "HTTP/1.0";
    const bool kept = curlCode == CURLE_OK && !closed && (opened > 0 || !t.opens);
    Release(t, kept);
    curl_multi_remove_handle(M(multi_), t.easy);
    t.added = false;
  } else {
    Release(t, !t.opens);
  }
  Reply& reply = t.reply;
  reply.curlCode = curlCode;
  if (t.easy) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    reply.status = status;
    long redirects = 0;
    curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_COUNT, &redirects);
    reply.redirectCount = redirects;
    char* url = nullptr;
    if (curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url) reply.effectiveUrl = url;
  }
  if (curlCode != CURLE_OK) {
    reply.transportError = t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    reply.timedOut = curlCode == CURLE_OPERATION_TIMEDOUT;
    if (reply.tooLarge) {
      reply.transportError = "the reply is larger than " + std::to_string(t.request.maxReplyBytes) + " bytes";
      reply.body.clear();
      reply.body.shrink_to_fit();
    } else if (!t.refusedRedirect.empty()) {
      reply.transportError = "a redirect to " + t.refusedRedirect + " was not followed (only https, and no credential to another origin)";
    }
    if (t.easy) {
      long verify = 0;
      if (curl_easy_getinfo(t.easy, CURLINFO_SSL_VERIFYRESULT, &verify) == CURLE_OK) reply.tlsVerifyResult = verify;
    }
  }
  t.progress.done = true;
  t.finished = true;
}

bool Client::Cancel(TransferId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return false;
  Transfer& t = *it->second;
  const bool wasRunning = !t.finished;
  // A connection cut mid-transfer is closed; an idle one stays.
  Release(t, !t.opens);
  if (t.added) curl_multi_remove_handle(M(multi_), t.easy);
  transfers_.erase(it);
  std::erase(queued_, id);
  return wasRunning;
}

void Client::CancelAll() {
  for (auto& [id, t] : transfers_) {
    if (t->added) curl_multi_remove_handle(M(multi_), t->easy);
  }
  // A transfer's callback may own what cancels transfers as it goes (a request
  // aborting itself): the map is emptied before any of them is destroyed.
  std::map<TransferId, std::unique_ptr<Transfer>> cut;
  cut.swap(transfers_);
  queued_.clear();
  cut.clear();
  // Cut transfers closed their connections; the kept ones are counted again as needed.
  origins_.clear();
}

bool Client::IsRunning(TransferId id) const {
  auto it = transfers_.find(id);
  return it != transfers_.end() && !it->second->finished;
}

std::optional<Progress> Client::ProgressOf(TransferId id) const {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return std::nullopt;
  return it->second->progress;
}

size_t Client::RunningCount() const {
  size_t n = 0;
  for (const auto& [id, t] : transfers_) n += t->finished ? 0 : 1;
  return n;
}

int Client::Pump() {
  StartQueued();
  // No transfer: curl has nothing to move (an idle kept connection is checked when a
  // transfer next takes it).
  if (transfers_.empty()) return 0;
  int running = 0;
  curl_multi_perform(M(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(M(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (t) Finish(*t, msg->data.result);
  }
  // Callbacks run after curl is left, so they may send and cancel freely; one that
  // cancels a transfer finished in the same pump keeps it from calling back.
  std::vector<TransferId> ready;
  for (const auto& [id, t] : transfers_) {
    if (t->finished) ready.push_back(id);
  }
  int called = 0;
  for (TransferId id : ready) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    ++called;
    if (t->done) t->done(std::move(t->reply));
  }
  return called;
}

void Client::Wait(std::chrono::milliseconds max) {
  curl_multi_poll(M(multi_), nullptr, 0, static_cast<int>(std::max<int64_t>(0, max.count())), nullptr);
}

bool Client::PumpUntil(const std::function<bool()>& until, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Pump();
    if (until()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    Wait(std::min(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now), std::chrono::milliseconds(20)));
  }
}

}  // namespace platform::http
