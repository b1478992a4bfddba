#pragma once
// One HTTP request of the request layer: prepared (method, address, headers, body,
// redirect limit, whether the reply is kept), sent through the engine's HTTP client and
// read back when it finished. A request that is released or aborted before the end
// calls nothing back.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/Http.h"

namespace Orvane::Network {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static constexpr const char* kHttpVerbGET = "GET";
  static constexpr const char* kHttpVerbPOST = "POST";

  static std::shared_ptr<WebRequest> Create(std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }

  // Replaces a header of the same name (names compare without case).
  void SetRequestHeader(const std::string& name, const std::string& value);
  std::optional<std::string> GetRequestHeader(const std::string& name) const;
  const platform::http::Headers& RequestHeaders() const { return headers_; }
  // The bytes sent; none leaves the request without a body. They go to the client when
  // the request is sent (a request is sent once), so none are kept after.
  void SetUploadData(std::optional<std::string> bytes) { upload_ = std::move(bytes); }
  const std::optional<std::string>& UploadData() const { return upload_; }
  // Whether the reply body is kept in memory (a request without it reads no body).
  void SetDownloadBuffer(bool keep) { keepBody_ = keep; }
  bool HasDownloadBuffer() const { return keepBody_; }
  void SetRedirectLimit(int limit) { redirectLimit_ = limit; }
  int RedirectLimit() const { return redirectLimit_; }
  // The whole transfer's deadline (0: none), and the most reply bytes kept (a longer
  // reply ends as a transport error).
  void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  std::chrono::milliseconds Timeout() const { return timeout_; }
  void SetReplyLimit(size_t bytes) { replyLimit_ = bytes; }
  size_t ReplyLimit() const { return replyLimit_; }

  // Starts the transfer; `done` runs from the client's pump once it finished, unless it
  // is aborted first. A request is sent once.
  void SendWebRequest(std::function<void()> done);
  void Abort();
  bool IsSent() const { return sent_; }
  bool IsDone() const { return done_; }

  // After the end: the HTTP status (0 without a reply), the error text (the transport's,
  // or for a status of 400 and above the status line; empty otherwise), the headers and
  // the body.
  long ResponseCode() const { return reply_.status; }
  const std::string& Error() const { return error_; }
  const platform::http::Reply& Reply() const { return reply_; }
  std::map<std::string, std::string> GetResponseHeaders() const;
  // The body as text; empty without a download buffer.
  std::string Text() const { return keepBody_ ? reply_.body : std::string(); }
  const std::string& Bytes() const { return keepBody_ ? reply_.body : empty_; }

  // 0 to 1.
  double DownloadProgress() const;
  double UploadProgress() const;

 private:
  WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

  std::string url_;
  std::string method_;
  platform::http::Headers headers_;
  std::optional<std::string> upload_;
  bool keepBody_ = false;
  int redirectLimit_ = 32;
  std::chrono::milliseconds timeout_{0};
  size_t replyLimit_ = platform::http::Request::kDefaultReplyLimit;

  const void* engine_ = nullptr;
  platform::http::Client* client_ = nullptr;
  platform::http::TransferId transfer_ = 0;
  bool sent_ = false;
  bool done_ = false;
  platform::http::Reply reply_;
  std::string error_;
  std::string empty_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace Orvane::Network
