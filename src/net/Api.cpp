/*
 * Builds the game's server requests, sends them and decides what becomes of each failure. The
 * public send methods fill a SendContext and hand it to Send, which picks address and credential,
 * prepares the request and wraps its stream. Exchange turns replies into results and failures into
 * typed exceptions; the foreground or background policy then opens the retry dialog, logs in
 * again, drops the error or passes it on. Tokens, time-out and dialog flags are static and shared
 * by all calls, and a login has to store its token before a token request can go out.
 */
#include "net/Api.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

#include "platform/savefile/JsonNumber.h"
#include "platform/savefile/SaveFile.h"

#include "core/Localization.h"
#include "core/StringExtension.h"
#include "core/UserCommonHooks.h"
#include "core/UserCommonManager.h"
#include "net/AppRestClient.h"
#include "net/NetworkDialogs.h"
#include "net/ObservableWebRequest.h"
#include "net/ReplyStream.h"
#include "net/RestException.h"
#include "net/WebRequestExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/config/Settings.h"
#include "platform/engine/ProcessState.h"
#include "shell/AppRootAccess.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Network {

using platform::async::IObservable;
using Stream = Api::Stream;
namespace Terms = ScriptLocalization::ErrorMessageList;

namespace {

// The bool exists only so that its initializer registers this reset at program start. It brings
// the static members of Api back to their start values, so a new static member with session state
// belongs in this list too.
[[maybe_unused]] const bool kResetRegistered = platform::engine::ProcessState::Register("net.api", [] {
  // Zero means that no override is set; CurrentTimeOut then reads the configured value.
  Api::TimeOut = 0;
  Api::RetryLimit = 3;
  Api::jwt.clear();
  Api::cooperationJwt.clear();
  Api::authToken.clear();
  Api::isShowRetry = false;
  Api::isActiveLoadingDialog = false;
});

// The clock asks for the server time through its hook, filled as soon as the game client
// is part of the program (every program with the app root has it, through the root's
// managers).
[[maybe_unused]] const bool kClockHookFilled = [] {
  Utility::UserCommonHooks::Current().getServerTime = [](std::function<void(int64_t)> completed,
                                                         std::function<void(int32_t)> onError) {
    AppRestClient::GetServerTime(std::move(completed), std::move(onError), true);
  };
  return true;
}();

// What one call of a send operation keeps, so that it can be sent again.
struct SendContext {
  // The kind decides the base address, the header and credential, and which failure policy
  // applies. A new kind needs its case in both Credential and Send.
  enum class Kind { ApiKey, BackgroundApiKey, Jwt, BackgroundJwt, AuthToken, Cognito };
  Kind kind = Kind::ApiKey;
  RequestType type = RequestType::Get;
  ApiType apiType = ApiType::GameApi;
  JwtType jwtType = JwtType::GameJwt;
  std::string resourcePath;
  Api::Body body;
  // Held by shared pointer, so the copies of the context that the error handlers and a re-login
  // keep all refer to one text.
  std::shared_ptr<const std::string> writtenBody;  // a POST's body as text, in place of `body`
  int retryCount = 0;
  bool isHideLoading = false;
  bool formBody = false;  // identity server: the body as a form, not as the query

  // Foreground sends may show the cover and the retry dialog; the two background kinds show
  // neither.
  bool Foreground() const { return kind != Kind::BackgroundApiKey && kind != Kind::BackgroundJwt; }
  // Only AuthToken sends look at isHideLoading; on other kinds the flag has no effect.
  // ForegroundPolicy tests the same condition before it hides the cover, so the two have to change
  // together.
  bool ShowsCover() const { return Foreground() && !(kind == Kind::AuthToken && isHideLoading); }
  // Names the sort of credential for log lines and never returns its value.
  const char* Credential() const {
    switch (kind) {
      case Kind::ApiKey:
      case Kind::BackgroundApiKey:
        return apiType == ApiType::CooperationApi ? "cooperation API key" : "API key";
      case Kind::Jwt:
      case Kind::BackgroundJwt:
        return jwtType == JwtType::CooperationJwt ? "cooperation login token" : "login token";
      case Kind::AuthToken:
        return "id token";
      case Kind::Cognito:
        return "no credential";
    }
    return "";
  }
};

// Only a JSON null counts as no body. An empty object is not null, so a call that passes
// Body::object() still hands a body on.
const Api::Body* BodyOrNull(const Api::Body& body) { return body.is_null() ? nullptr : &body; }

// The time-out in whole milliseconds: 30 seconds give 30000, and 2.5 seconds give 2500.
std::chrono::milliseconds Deadline() {
  return std::chrono::milliseconds(static_cast<int64_t>(static_cast<double>(Api::CurrentTimeOut()) * 1000.0));
}

// Creates the request with its verb and redirect limit. The body is used here only for a JSON
// POST; for a GET or an identity server call, Send puts it into the address or uploads it as a
// form.
WebRequestPtr Prepare(RequestType type, std::string url, const Api::Body& body, bool formPost) {
  const int limit = ServerConfig::RedirectLimit();
  if (type == RequestType::Post) {
    auto request = WebRequest::Create(std::move(url), WebRequest::kHttpVerbPOST);
    if (formPost)
      WebRequestExtension::InitUrlencodPost(*request, limit);
    else
      WebRequestExtension::InitJsonPost(*request, BodyOrNull(body), limit);
    return request;
  }
  auto request = WebRequest::Create(std::move(url), WebRequest::kHttpVerbGET);
  WebRequestExtension::InitGet(*request, limit);
  return request;
}

void HideCover() { NetworkDialogs().HideLoadingDialog(); }

// An address as a log line shows it: the query may carry a password.
std::string StripQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// Stages 5 and 6 of one exchange, for a failure of the family.
Stream PassServerError(std::exception_ptr error) {
  // Rethrowing is the way to learn the type held by an exception_ptr. The
  // InternalServerErrorException handler stands before the RestException one, so such an error
  // goes to Splash and does not reach the caller as an error.
  try {
    std::rethrow_exception(error);
  } catch (const InternalServerErrorException&) {
    HideCover();
    return Api::ReturnTop();
  } catch (const RestException&) {
    // Read before the cover is hidden, because AnswerRetry uses the flag to decide whether to show
    // the cover again when the player chooses to resend.
    Api::isActiveLoadingDialog = NetworkDialogs().IsActiveLoadingDialog();
    HideCover();
    return rx::Throw<ResultData>(error);
  } catch (...) {
    return rx::Throw<ResultData>(error);
  }
}

// Reads a transport failure: no network, a passed deadline (as the stream's time-out),
// else the status with the reply's code. The player sees the dialogs as always; the log
// says why.
Stream ClassifyErrorReply(const WebRequestErrorException& failure, bool identityServer) {
  // The failure may carry no request; then nothing is logged and the time-out test is skipped.
  const platform::http::Reply* reply = failure.Request() ? &failure.Request()->Reply() : nullptr;
  if (reply) {
    // A refusal with the server's code is the server's answer; anything else is a fault
    // of the network or the peer.
    const bool fault = !reply->transportError.empty() || reply->status >= 500 || reply->status == 403;
    const std::string line = fmt::format("{} {} failed: {}", failure.Request()->Method(),
                                         StripQuery(failure.Request()->Url()), reply->FailureReason());
    if (fault)
      platform::engine::Log::Warning(line);
    else
      platform::engine::Log::Debug(line);
  }
  // Asked before the time-out test, so a request that ran out of time on a device without network
  // is reported as not reachable. In the foreground both lead to the retry dialog.
  if (!platform::engine::Application::InternetReachable()) return PassServerError(std::make_exception_ptr(NotReachableException()));
  if (reply && reply->timedOut) return rx::Throw<ResultData>(std::make_exception_ptr(platform::async::TimeoutException()));
  std::string code;
  if (identityServer) {
    // Text nested deeper than the limit is not parsed, and a parse that fails yields a discarded
    // value instead of throwing. Neither is an object, so the check below skips them; the parsed
    // document serves the log only.
    const nlohmann::json doc = platform::savefile::NestingDepth(std::string_view(failure.Text())) > platform::savefile::kMaxNestingDepth
                                   ? nlohmann::json()
                                   : nlohmann::json::parse(failure.Text(), nullptr, false);
    if (doc.is_object() && doc.contains("error") && doc["error"].is_string())
      platform::engine::Log::Debug("identity server error: " + doc["error"].get<std::string>());
    code = failure.RawErrorMessage();
  } else {
    try {
      code = std::to_string(ReadErrCode(failure.Text()));
    } catch (...) {
      return rx::Throw<ResultData>(std::current_exception());
    }
  }
  HideCover();
  try {
    // A 401 throws InvalidJWTException, which goes through PassServerError to the policy and can
    // start a re-login. A status without an exception of its own, such as 502, returns false and
    // ends at Splash.
    if (!Api::ThrowException(failure.StatusCode(), code)) return Api::ReturnTop();
  } catch (...) {
    return PassServerError(std::current_exception());
  }
  return Api::ReturnTop();
}

// Joins the transport with the reading of its reply. The Catch stands after the conversion, so it
// handles exceptions thrown while a reply is read as well as transport failures.
Stream Exchange(WebRequestPtr request, bool identityServer) {
  Stream read = rx::SelectOrThrow<ResultData>(ObservableWebRequest::ToObservable(std::move(request)),
                                              [identityServer](const WebRequestPtr& r) {
                                                return identityServer ? WebRequestExtension::GetCognitoResultData(*r)
                                                                      : WebRequestExtension::GetResultData(*r);
                                              });
  return rx::Catch<ResultData>(read, [identityServer](std::exception_ptr error) -> Stream {
    try {
      std::rethrow_exception(error);
    } catch (const ReplyFormatException& bad) {
      platform::engine::Log::Warning(std::string("a reply could not be read: ") + bad.what());
      return PassServerError(error);
    } catch (const KeyNotFoundException&) {
      HideCover();
      // A reply that lacks an expected key becomes a BadResultException with the fixed code 50013
      // and keeps the first error inside. BackgroundPolicy drops this type silently, while the
      // foreground passes it on.
      return PassServerError(std::make_exception_ptr(BadResultException("50013", error)));
    } catch (const WebRequestErrorException& failure) {
      return ClassifyErrorReply(failure, identityServer);
    } catch (...) {
      return PassServerError(error);
    }
  });
}

// Declared ahead because Relogin and ForegroundPolicy send again through it, while Send itself
// applies the policy.
Stream Send(const SendContext& context);

template <typename E>
bool IsA(std::exception_ptr error) {
  // Catching by reference also matches types derived from E, so a test for a base exception covers
  // its whole family.
  try {
    std::rethrow_exception(error);
  } catch (const E&) {
    return true;
  } catch (...) {
    return false;
  }
}

bool IsJwt(const SendContext& c) {
  return c.kind == SendContext::Kind::Jwt || c.kind == SendContext::Kind::BackgroundJwt;
}

// Logs in again for a refused token, then sends the request once more with the count
// raised; the login's own failures end the request.
Stream Relogin(const SendContext& context) {
  // Bounds the chain of refused token and new login. With a limit of 3, sends with counts 0, 1 and
  // 2 may each log in again; a refusal at count 3 leads to Splash, so a request that starts at 0
  // goes out four times at most.
  if (context.retryCount >= Api::RetryLimit) return Api::ReturnTop();
  // Both logins are sent with the API key, not with a token, so a refused login cannot call
  // Relogin in turn.
  Stream login = context.jwtType == JwtType::CooperationJwt
                     ? Api::CooperationApi::Login(Api::CurrentLoginInfo().id, false)
                     : Api::AppApi::Login(Api::CurrentLoginInfo(), true, false);
  SendContext again = context;
  again.retryCount = context.retryCount + 1;
  // The login's result is not needed here: it has stored the new token in the static member, and
  // Send reads that member when it builds the request again.
  return rx::ContinueWith<ResultData, ResultData>(login, [again](const ResultData&) { return Send(again); });
}

// The foreground policy: the retry dialog on a time-out or a lost network, a silent
// re-login on a refused token (token sends), every other failure passed on; the cover is
// hidden at the end unless a re-login took the request over.
Stream ForegroundPolicy(Stream stream, const SendContext& context) {
  // Shared by the two handlers below and made anew for each send. It tells the Finally that the
  // repeated request now owns the cover.
  auto relogging = std::make_shared<bool>(false);
  Stream handled = rx::Catch<ResultData>(std::move(stream), [context, relogging](std::exception_ptr error) -> Stream {
    // Tested by exception type, so the time-out set in Send and the one reported by the transport
    // are treated alike.
    if (IsA<platform::async::TimeoutException>(error) || IsA<NotReachableException>(error))
      return Api::RetryObservable(Send(context), context.retryCount);
    // Only token sends log in again. An InvalidJWTException on an API key send, such as a login,
    // passes on as a plain failure.
    if (IsJwt(context) && IsA<InvalidJWTException>(error)) {
      *relogging = true;
      return Relogin(context);
    }
    if (auto code = ErrorCodeOf(error)) platform::engine::Log::Debug(fmt::format("{} failed with code {}", context.resourcePath, *code));
    else if (IsA<RestException>(error)) platform::engine::Log::Debug(context.resourcePath + " failed: " + MessageOf(error));
    return rx::Throw<ResultData>(error);
  });
  const bool hides = !(context.kind == SendContext::Kind::AuthToken && context.isHideLoading);
  if (!hides) return handled;
  return rx::Finally<ResultData>(std::move(handled), [relogging] {
    // Without this test the first request would hide the cover while the repeated one still needs
    // it.
    if (!*relogging) HideCover();
  });
}

// The background policy: time-outs, lost network, replies without data and (token sends)
// refused tokens end silently; other server errors pass on.
Stream BackgroundPolicy(Stream stream, const SendContext& context) {
  // The context is captured by value, as the handler runs after Send has returned and its
  // reference may be gone.
  return rx::Catch<ResultData>(std::move(stream), [context](std::exception_ptr error) -> Stream {
    if (IsA<platform::async::TimeoutException>(error) || IsA<NotReachableException>(error) ||
        IsA<BadResultException>(error) || (IsJwt(context) && IsA<InvalidJWTException>(error))) {
      platform::engine::Log::Debug(context.resourcePath + " dropped in the background");
      // The subscriber sees completion without a value and without an error, so background callers
      // must not count on getting a result.
      return platform::async::Observable::Empty<ResultData>();
    }
    if (auto code = ErrorCodeOf(error)) platform::engine::Log::Debug(fmt::format("{} failed with code {}", context.resourcePath, *code));
    return rx::Throw<ResultData>(error);
  });
}

// One waiter behind the open retry dialog.
struct RetryWaiter {
  Stream resend;
  platform::async::Observer<ResultData> observer;
  // The resend once chosen; shared with the subscriber's handle, which may end it.
  std::shared_ptr<platform::async::DisposablePtr> running = std::make_shared<platform::async::DisposablePtr>();
  // Set when the subscriber disposes its handle; AnswerRetry then skips the waiter.
  bool left = false;
};

// A static inside the function is built on first use, so it does not depend on the order in which
// the globals of different files are initialized.
std::vector<std::shared_ptr<RetryWaiter>>& RetryWaiters() {
  static std::vector<std::shared_ptr<RetryWaiter>> waiters;
  return waiters;
}

[[maybe_unused]] const bool kRetryResetRegistered =
    platform::engine::ProcessState::Register("net.api.retry", [] { RetryWaiters().clear(); });

// The player's answer, for every request that waits behind the dialog.
void AnswerRetry(int button) {
  // Cleared before any waiter is served, so a resend that fails at once can open a new dialog.
  Api::isShowRetry = false;
  // The list is emptied into a local before the loop. A resend may add a new waiter or a handle
  // may erase one while the loop runs, and neither may touch the vector being walked.
  auto waiters = std::move(RetryWaiters());
  RetryWaiters().clear();
  if (button == 0 && Api::isActiveLoadingDialog) {
    NetworkDialogs().ShowLoadingDialog();
    Api::isActiveLoadingDialog = false;
  }
  for (auto& w : waiters) {
    // Serving one waiter can make its subscriber dispose another that is still in this local list,
    // so the flag is read at each turn.
    if (w->left) continue;
    auto observer = std::move(w->observer);
    if (button == 0) {
      *w->running = w->resend.Subscribe(observer);
    } else {
      // Each waiting request fails with the same exception type, which ReturnTopOnRetryCancel
      // turns into the way back to Splash.
      rx::Deliver(observer, std::make_exception_ptr(RetryCancelException()));
    }
    // Drops the stored stream, which may hold the request and its captured context, once the
    // waiter has been served.
    w->resend = {};
  }
}

// Builds the request and shows the cover at the moment of the call, not on subscription. Callers
// that need this later wrap the call in rx::Defer, as the logins do.
Stream Send(const SendContext& context) {
  // A background send with a count of 5 or more ends without a value before anything is built.
  if (!context.Foreground() && context.retryCount > 4) return platform::async::Observable::Empty<ResultData>();
  std::string base;
  std::string header;
  std::string credential;
  switch (context.kind) {
    case SendContext::Kind::ApiKey:
    case SendContext::Kind::BackgroundApiKey:
      base = ServerConfig::GetInvokeUrl(context.apiType);
      header = "ApiKey";
      credential = ServerConfig::GetApiKey(context.apiType);
      break;
    case SendContext::Kind::Jwt:
    case SendContext::Kind::BackgroundJwt:
      base = ServerConfig::GetInvokeUrl(context.jwtType);
      header = "Auth";
      credential = Api::GetJWT(context.jwtType);
      break;
    case SendContext::Kind::AuthToken:
      base = ServerConfig::InvokeUrl();
      header = "Authorization";
      credential = Api::authToken;
      break;
    case SendContext::Kind::Cognito:
      base = ServerConfig::OAuth2Url();
      break;
  }
  const bool identity = context.kind == SendContext::Kind::Cognito;
  // A GET carries its body in the address, and so does an identity server call of either verb
  // unless it is a form. Other POSTs keep the address plain.
  const bool bodyAsQuery = (identity && !context.formBody) || context.type == RequestType::Get;
  auto request =
      Prepare(context.type, Api::RequestUrl(base, context.resourcePath, context.body, bodyAsQuery), context.body, identity);
  // Replaces what Prepare set up. The methods that fill writtenBody leave `body` null, so the text
  // is the only content.
  if (context.writtenBody && context.type == RequestType::Post) request->SetUploadData(*context.writtenBody);
  if (context.formBody && context.type == RequestType::Post) {
    // The query form without its "?".
    const std::string form = StringExtension::AddQuerieParameter("", BodyOrNull(context.body));
    // The empty case needs its own branch, because substr(1) on an empty string throws
    // std::out_of_range.
    request->SetUploadData(form.empty() ? form : form.substr(1));
  }

  const bool jwtKind = context.kind == SendContext::Kind::Jwt || context.kind == SendContext::Kind::BackgroundJwt;
  // Checked before the cover is shown, so a token request without a token goes straight to the
  // dialog and no cover is left behind.
  if (jwtKind && !Api::ExistJWT(context.jwtType)) {
    platform::engine::Log::Warning(fmt::format("{} {} not sent: no {}", ToString(context.type), context.resourcePath,
                                               context.Credential()));
    return Api::ErrorReturnTop(ScriptLocalization::ErrorMessageList::SessionReload(), std::string("10000"));
  }
  if (!header.empty()) request->SetRequestHeader(header, credential);
  // The transport gets the same deadline as the stream's Timeout below, so the request itself is
  // limited too.
  request->SetTimeout(Deadline());
  request->SetReplyLimit(Api::ReplyLimit(context.resourcePath));
  platform::engine::Log::Debug(
      fmt::format("{} {} ({})", ToString(context.type), context.resourcePath, context.Credential()));

  if (context.ShowsCover()) NetworkDialogs().ShowLoadingDialog();
  Stream stream = identity ? Api::CogniteWebRequestWithErrorHandling(request) : Api::WebRequestWithErrorHandling(request);
  // Placed after the error handling of Exchange, so this TimeoutException goes directly to the
  // policy, which has to be applied last. The scheduler ignores the time scale, so a paused game
  // does not stop the countdown.
  stream = stream.Timeout(Api::CurrentTimeOut(), platform::async::Scheduler::MainThreadIgnoreTimeScale());
  stream = context.Foreground() ? ForegroundPolicy(std::move(stream), context) : BackgroundPolicy(std::move(stream), context);
  return rx::PublishLast(std::move(stream));
}

// Fills the fields that all kinds share; the callers then set apiType, jwtType, writtenBody or the
// flags where their kind needs them.
SendContext Context(SendContext::Kind kind, RequestType type, const std::string& path, Api::Body body,
                    int retryCount) {
  SendContext c;
  c.kind = kind;
  c.type = type;
  c.resourcePath = path;
  c.body = std::move(body);
  c.retryCount = retryCount;
  return c;
}

}  // namespace

// A positive TimeOut overrides the setting; zero or less falls back to server.timeout_seconds, or
// to 30 when that is not set.
float Api::CurrentTimeOut() {
  if (TimeOut > 0) return TimeOut;
  return static_cast<float>(platform::config::Settings::Instance().GetInt("server.timeout_seconds", 30));
}

// Only the exact save download path gets the save limit. A path with a suffix or a query of its
// own would get the default.
size_t Api::ReplyLimit(const std::string& resourcePath) {
  return resourcePath == "/users/savedata/download" ? kSaveReplyLimit : platform::http::Request::kDefaultReplyLimit;
}

const std::string& Api::GetJWT(JwtType jwtType) { return jwtType == JwtType::CooperationJwt ? cooperationJwt : jwt; }

// A token counts as present when its text is not empty; whether the server still accepts it shows
// only in the reply.
bool Api::ExistJWT(JwtType jwtType) { return !GetJWT(jwtType).empty(); }

// Plain joining: no slash is added between base and path, so exactly one of them has to supply it.
std::string Api::RequestUrl(const std::string& base, const std::string& resourcePath, const Body& body,
                            bool bodyAsQuery) {
  std::string url = base + resourcePath;
  if (bodyAsQuery) url = StringExtension::AddQuerieParameter(url, BodyOrNull(body));
  return url;
}

// The overloads without an ApiType or JwtType choose the game server and delegate, so a change to
// the sending belongs in the longer overload.
Stream Api::ObservableSendRequestWithApiKey(RequestType type, const std::string& resourcePath, Body body,
                                            int retryCount) {
  return ObservableSendRequestWithApiKey(type, ApiType::GameApi, resourcePath, std::move(body), retryCount);
}

Stream Api::ObservableSendRequestWithApiKey(RequestType type, ApiType apiType, const std::string& resourcePath,
                                            Body body, int retryCount) {
  auto c = Context(SendContext::Kind::ApiKey, type, resourcePath, std::move(body), retryCount);
  c.apiType = apiType;
  return Send(c);
}

Stream Api::ObservableSendRequestBackgroundWithApiKey(RequestType type, const std::string& resourcePath, Body body,
                                                      int retryCount) {
  return ObservableSendRequestBackgroundWithApiKey(type, ApiType::GameApi, resourcePath, std::move(body), retryCount);
}

Stream Api::ObservableSendRequestBackgroundWithApiKey(RequestType type, ApiType apiType,
                                                      const std::string& resourcePath, Body body, int retryCount) {
  auto c = Context(SendContext::Kind::BackgroundApiKey, type, resourcePath, std::move(body), retryCount);
  c.apiType = apiType;
  return Send(c);
}

Stream Api::ObservableSendRequestWithJWT(RequestType type, const std::string& resourcePath, Body body,
                                         int retryCount) {
  return ObservableSendRequestWithJWT(type, JwtType::GameJwt, resourcePath, std::move(body), retryCount);
}

Stream Api::ObservableSendRequestWithJWT(RequestType type, JwtType jwtType, const std::string& resourcePath, Body body,
                                         int retryCount) {
  auto c = Context(SendContext::Kind::Jwt, type, resourcePath, std::move(body), retryCount);
  c.jwtType = jwtType;
  return Send(c);
}

Stream Api::ObservableSendRequestBackgroundWithJWT(RequestType type, const std::string& resourcePath, Body body,
                                                   int retryCount) {
  return ObservableSendRequestBackgroundWithJWT(type, JwtType::GameJwt, resourcePath, std::move(body), retryCount);
}

Stream Api::ObservableSendRequestBackgroundWithJWT(RequestType type, JwtType jwtType, const std::string& resourcePath,
                                                   Body body, int retryCount) {
  auto c = Context(SendContext::Kind::BackgroundJwt, type, resourcePath, std::move(body), retryCount);
  c.jwtType = jwtType;
  return Send(c);
}

// For a body that is already text. It is moved into the context and uploaded as it stands, without
// passing through a JSON value.
Stream Api::ObservablePostWithJWT(const std::string& resourcePath, WrittenBody body, int retryCount) {
  auto c = Context(SendContext::Kind::Jwt, RequestType::Post, resourcePath, nullptr, retryCount);
  c.writtenBody = std::move(body.text);
  return Send(c);
}

Stream Api::ObservablePostBackgroundWithJWT(const std::string& resourcePath, WrittenBody body, int retryCount) {
  auto c = Context(SendContext::Kind::BackgroundJwt, RequestType::Post, resourcePath, nullptr, retryCount);
  c.writtenBody = std::move(body.text);
  return Send(c);
}

// With isHideLoading the request neither shows nor hides the cover, yet the retry dialog can still
// open, since the send stays in the foreground.
Stream Api::ObservableSendRequestWithAuthToken(RequestType type, const std::string& resourcePath, Body body,
                                               int retryCount, bool isHideLoading) {
  auto c = Context(SendContext::Kind::AuthToken, type, resourcePath, std::move(body), retryCount);
  c.isHideLoading = isHideLoading;
  return Send(c);
}

Stream Api::ObservableSendRequestToCognito(RequestType type, const std::string& resourcePath, Body body,
                                           int retryCount) {
  return Send(Context(SendContext::Kind::Cognito, type, resourcePath, std::move(body), retryCount));
}

// Differs from ObservableSendRequestToCognito in that the values travel in the request body and
// not in the address.
Stream Api::ObservableSendFormToCognito(const std::string& resourcePath, Body body, int retryCount) {
  auto c = Context(SendContext::Kind::Cognito, RequestType::Post, resourcePath, std::move(body), retryCount);
  c.formBody = true;
  return Send(c);
}

// Goes around Send: no policy, no retry and no reading of the reply, so the caller gets the
// finished request or the raw error. The cover goes up at the call and comes down when the stream
// ends, so the result has to be subscribed to.
IObservable<WebRequestPtr> Api::ObservableSendRequestDebug(const std::string& resourcePath, Body body) {
  auto request = WebRequest::Create(ServerConfig::InvokeDebugUrl() + resourcePath, WebRequest::kHttpVerbPOST);
  WebRequestExtension::InitJsonPost(*request, BodyOrNull(body), ServerConfig::RedirectLimit());
  request->SetRequestHeader("ApiKey", ServerConfig::DebugApiKey());
  request->SetTimeout(Deadline());
  // The debug server moves whole save copies.
  request->SetReplyLimit(kSaveReplyLimit);
  platform::engine::Log::Debug(fmt::format("POST {} (debug API key)", resourcePath));
  NetworkDialogs().ShowLoadingDialog();
  return rx::Finally<WebRequestPtr>(ObservableWebRequest::ToObservable(request), [] { HideCover(); });
}

Stream Api::WebRequestWithErrorHandling(WebRequestPtr request) { return Exchange(std::move(request), false); }

Stream Api::CogniteWebRequestWithErrorHandling(WebRequestPtr request) { return Exchange(std::move(request), true); }

// Maps a status to the exception that the policies look for. A 403 takes the fixed code 40300 in
// place of the server's, and like a 500 it ends at Splash; 400, 401 and 404 carry the given code
// on.
bool Api::ThrowException(long responseCode, const std::string& errorCode) {
  switch (responseCode) {
    case 400:
      throw BadRequestException(errorCode);
    case 401:
      throw InvalidJWTException(errorCode);
    case 403:
      throw InternalServerErrorException("40300");
    case 404:
      throw NotFoundException(errorCode);
    case 500:
      throw InternalServerErrorException(errorCode);
    default:
      return false;
  }
}

Stream Api::RetryObservable(Stream retryObservable, int retryCount) {
  // Tested at the call, not on subscription: at the limit the Splash dialog opens right away and
  // no waiter is added.
  if (retryCount >= RetryLimit) return ReturnTop();
  return IObservable<ResultData>([retryObservable](platform::async::Observer<ResultData> o) -> platform::async::DisposablePtr {
    auto waiter = std::make_shared<RetryWaiter>();
    waiter->resend = retryObservable;
    waiter->observer = std::move(o);
    // Each subscriber gets its own waiter, but only the first opens the dialog. If three requests
    // lose the network together, one dialog opens and its answer serves all three.
    RetryWaiters().push_back(waiter);
    if (!isShowRetry) {
      isShowRetry = true;
      NetworkDialogs().OpenDialog2(Terms::CheckNetworkStatus(), Terms::TryAgain(), ScriptLocalization::Common::No(),
                                   ScriptLocalization::Common::Yes(), [](int button) { AnswerRetry(button); });
    }
    // Only the list of waiters owns a waiter: the handle must not keep its chain alive.
    std::weak_ptr<RetryWaiter> weak = waiter;
    auto running = waiter->running;
    return platform::async::Disposable::Create([weak, running] {
      if (auto w = weak.lock()) {
        // Marks the waiter first, for the case that AnswerRetry holds it in its local list, where
        // the erase below finds nothing.
        w->left = true;
        w->observer = {};
        w->resend = {};
        std::erase(RetryWaiters(), w);
      }
      // The slot is emptied before Dispose runs, so a second or nested call finds null and does
      // nothing.
      if (*running) std::exchange(*running, nullptr)->Dispose();
    });
  });
}

// Prefers the user data held by the app root; without it the stored id and password are used, and
// a missing one becomes an empty string.
Data::Network::LoginInfo Api::CurrentLoginInfo() {
  if (auto* user = AppRootUserCommon()) return user->GetLoginInfo();
  return Data::Network::LoginInfo(Data::DataStore::User::LoadUserId().value_or(std::string()),
                   Data::DataStore::User::LoadPassWord().value_or(std::string()));
}

namespace {

// Accepts a JSON integer within int32 range, null as 0, or a text that is a number from end to
// end: "12" gives 12, while "12x", an empty text, a fraction or a boolean fail.
bool ReadInt(const nlohmann::json& v, int32_t& out) {
  if (v.is_number_integer()) {
    try {
      out = platform::savefile::ReadChecked<int32_t>(v);
    } catch (const nlohmann::json::exception&) {
      return false;
    }
    return true;
  }
  if (v.is_null()) {
    out = 0;
    return true;
  }
  if (v.is_string()) {
    const std::string& t = v.get_ref<const std::string&>();
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
  }
  return false;
}

// A login payload's token: a text becomes the token; null clears it and fails.
void TakeToken(const ResultData& reply, std::string& token) {
  // A reply without the key fails before the token is touched, so the old one stays. A value that
  // is not text clears it, and later token sends then stop at the check in Send.
  if (!reply.HasPayload() || !reply.JsonObject.contains("token")) throw InvalidJWTException("50016");
  const auto& value = reply.JsonObject["token"];
  if (!value.is_string()) {
    token.clear();
    throw InvalidJWTException("50016");
  }
  token = value.get<std::string>();
}

}  // namespace

// The body is fixed at the call, but Defer delays the send until subscription, so the cover and
// the request appear only when someone listens.
Stream Api::AppApi::Login(const Data::Network::LoginInfo& info, bool isLoginUpdate, bool isBackGround) {
  Body body = Body::object();
  body["id"] = info.id;
  body["passwd"] = info.passwd;
  return rx::Defer<ResultData>([body, isLoginUpdate, isBackGround]() {
    Stream sent = isBackGround ? ObservableSendRequestBackgroundWithApiKey(RequestType::Post, "/users/login", body, 0)
                               : ObservableSendRequestWithApiKey(RequestType::Post, "/users/login", body, 0);
    return rx::SelectOrThrow<ResultData>(sent, [isLoginUpdate](const ResultData& reply) {
      // The token is stored before the other fields are checked, so a reply that fails on lcnt or
      // rw still leaves the new token in place.
      TakeToken(reply, jwt);
      int32_t count = 0;
      const auto& data = reply.JsonObject;
      if (!data.contains("lcnt") || !ReadInt(data["lcnt"], count)) throw InvalidJWTException("50016");
      if (!data.contains("rw") || !data["rw"].is_boolean()) throw InvalidJWTException("50016");
      const bool weekly = data["rw"].get<bool>();
      // The checks above apply to every login, but the count and the weekly flag are written to
      // the store only when the caller asks for it.
      if (isLoginUpdate) {
        Data::DataStore::Login::SaveLoginCount(count);
        Data::DataStore::Login::EnableResetWeekly(weekly);
      }
      return reply;
    });
  });
}

// The background form needs no cancel handling, because its policy never opens the retry dialog;
// it may complete without a value instead.
Stream Api::AppApi::GetServerTime(bool isBackGround) {
  return isBackGround ? ObservableSendRequestBackgroundWithApiKey(RequestType::Get, "/time", nullptr, 0)
                      : ReturnTopOnRetryCancel(ObservableSendRequestWithApiKey(RequestType::Get, "/time", nullptr, 0));
}

Stream Api::AppApi::GetAppData() {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithApiKey(RequestType::Get, "/appdata", nullptr, 0));
}

Stream Api::AppApi::StartUserSaveDataDeleting() {
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithJWT(RequestType::Post, "/account/delete", Body{{"did", DataDeleteDid}}, 0));
}

// Sent with the API key and not with a token, so the user id has to travel in the body.
Stream Api::AppApi::GetUserSaveDataDeletingStatus() {
  Body body = Body::object();
  body["uid"] = CurrentLoginInfo().id;
  body["did"] = DataDeleteDid;
  return ReturnTopOnRetryCancel(ObservableSendRequestWithApiKey(RequestType::Post, "/account/state", body, 0));
}

// Posts an empty object, which counts as a body, where the GET calls above pass null.
Stream Api::AppApi::GetPassHeldData() {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/pass/season", Body::object(), 0));
}

Stream Api::AppApi::GetNextPassHeldData() {
  return ReturnTopOnRetryCancel(
      ObservableSendRequestWithJWT(RequestType::Post, "/pass/season/next", Body::object(), 0));
}

Stream Api::AppApi::GetNoticeInfo() {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/webview", Body::object(), 0));
}

Stream Api::AppApi::GetCostumeMissionHeldData() {
  return ReturnTopOnRetryCancel(ObservableSendRequestWithJWT(RequestType::Post, "/costume/event", Body::object(), 0));
}

// The password is read from the store at the call, not at subscription. The reply has to hold only
// a token, which goes to cooperationJwt and leaves the game's own token alone.
Stream Api::CooperationApi::Login(const std::string& userId, bool isBackground) {
  Body body = Body::object();
  body["appId"] = AppId;
  body["userId"] = userId;
  body["passwd"] = Data::DataStore::Cooperation::LoadPassword();
  return rx::Defer<ResultData>([body, isBackground]() {
    Stream sent = isBackground ? ObservableSendRequestBackgroundWithApiKey(RequestType::Post, "/login", body, 0)
                               : ObservableSendRequestWithApiKey(RequestType::Post, "/login", body, 0);
    return rx::SelectOrThrow<ResultData>(sent, [](const ResultData& reply) {
      TakeToken(reply, cooperationJwt);
      return reply;
    });
  });
}

// Changes only the player's refusal to retry; other errors reach the caller as they are. Calls not
// wrapped in this, such as the logins, deliver the RetryCancelException itself.
Stream Api::ReturnTopOnRetryCancel(Stream stream) {
  return rx::Catch<ResultData>(std::move(stream), [](std::exception_ptr error) -> Stream {
    if (IsA<RetryCancelException>(error)) return ReturnTop();
    return rx::Throw<ResultData>(error);
  });
}

namespace {

// The dialog whose closing leads back to Splash; the stream completes at once without a
// value.
Stream DialogToSplash(const std::string& body) {
  // The dialog opens when this function is called, even if nobody subscribes to the stream, so
  // ReturnTop and ErrorReturnTop belong only on paths that are really taken.
  auto& dialogs = NetworkDialogs();
  dialogs.HideLoadingDialogManual();
  dialogs.OpenDialog0(Terms::CheckNetworkStatus(), body, [] { NetworkDialogs().FadeAndLoadSplash(); });
  return platform::async::Observable::Empty<ResultData>();
}

}  // namespace

Stream Api::ReturnTop() { return DialogToSplash(Terms::Reload1()); }

// Null or empty input gives the unknown error text without a code line. "50016" looks up text
// 50016 and appends that number; "abc" counts as code 0 and still gets a code line.
std::string Api::ErrorBodyText(const std::optional<std::string>& errorCodeStr) {
  int code = 0;
  if (errorCodeStr) {
    const std::string& s = *errorCodeStr;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), code);
    // from_chars stores the leading digits even when other characters follow, so "12x" would leave
    // 12 here without the reset.
    if (ec != std::errc() || end != s.data() + s.size()) code = 0;
  }
  const bool hasCode = errorCodeStr && !errorCodeStr->empty();
  std::string text = Localization::GetText(LocalizeSheet::ErrorMessageList, code);
  if (text.empty() || !hasCode) text = Terms::UnknownError();
  std::string body = text + "\n" + Terms::Reload1();
  if (hasCode) body += fmt::format("\n({} : {})", Terms::ErrorCode(), code);
  return body;
}

Stream Api::ErrorReturnTop(std::optional<std::string> bodyText, std::optional<std::string> errorCodeStr) {
  // A given body text is shown as it is and the error code is then not used; the code matters only
  // when the text is absent.
  return DialogToSplash(bodyText ? *bodyText : ErrorBodyText(errorCodeStr));
}

}  // namespace Orvane::Network
