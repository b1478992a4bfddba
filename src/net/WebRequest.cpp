/*
 * Carries one HTTP request from its preparation through the transfer to the stored reply. The
 * setters fill the fields, SendWebRequest hands them to the platform client, and the client's
 * callback stores the reply that the readers answer from. transfer_ is the state they share: it is
 * nonzero while a transfer runs and back to 0 at its end or abort, after which Abort does nothing.
 */
#include "net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/http/HttpService.h"

namespace Orvane::Network {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, and a plain char above 127
           // may be negative, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(method)));
}

WebRequest::~WebRequest() { Abort(); }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  for (auto& [n, v] : headers_) {
    if (SameName(n, name)) {
      v = value;
      return;
    }
  }
  headers_.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(const std::string& name) const {
  for (const auto& [n, v] : headers_)
    if (SameName(n, name)) return v;
  return std::nullopt;
}

void WebRequest::SendWebRequest(std::function<void()> done) {
  if (sent_) return;
  sent_ = true;
  platform::http::Request request;
  request.method = method_ == kHttpVerbPOST ? platform::http::Method::Post : platform::http::Method::Get;
  request.url = url_;
  request.headers = headers_;
  // exchange leaves upload_ empty; moving the string out alone would leave the optional holding a
  // moved-from string.
  if (upload_) request.body = std::move(*std::exchange(upload_, std::nullopt));
  request.redirectLimit = redirectLimit_;
  request.timeout = timeout_;
  request.maxReplyBytes = replyLimit_;
  engine_ = &platform::engine::Engine::Require();
  client_ = &platform::http::HttpService::Get();
  // The callback holds the request only weakly: a released request is aborted.
  std::weak_ptr<WebRequest> weak = weak_from_this();
  transfer_ = client_->Send(std::move(request), [weak, done = std::move(done)](platform::http::Reply&& reply) {
    // self keeps the request alive until done returns, even if done drops the last outside
    // reference. The reply is stored before done runs, so done can read it.
    auto self = weak.lock();
    if (!self) return;
    self->transfer_ = 0;
    self->done_ = true;
    self->error_ = reply.ErrorText();
    self->reply_ = std::move(reply);
    if (done) done();
  });
}

void WebRequest::Abort() {
  if (transfer_ == 0 || client_ == nullptr) return;
  // The engine may be gone with its client; only a live engine's client is asked.
  if (platform::engine::Engine::Current() == engine_) client_->Cancel(transfer_);
  transfer_ = 0;
}

std::map<std::string, std::string> WebRequest::GetResponseHeaders() const {
  std::map<std::string, std::string> out;
  // emplace keeps the first of two equal names, and the map tells names apart by case.
  for (const auto& [n, v] : reply_.headers) out.emplace(n, v);
  return out;
}

double WebRequest::DownloadProgress() const {
  if (done_) return 1.0;
  // Reached before sending and after an abort, so both read as no progress.
  if (transfer_ == 0 || client_ == nullptr) return 0.0;
  const auto p = client_->ProgressOf(transfer_);
  return p ? p->Download() : 0.0;
}

double WebRequest::UploadProgress() const {
  if (done_) return 1.0;
  if (transfer_ == 0 || client_ == nullptr) return 0.0;
  const auto p = client_->ProgressOf(transfer_);
  return p ? p->Upload() : 0.0;
}

}  // namespace Orvane::Network
