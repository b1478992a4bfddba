/*
 * Runs the browser sign-in and hands the account-link replies to callbacks. Authorize stores a new
 * state and verifier before it opens the page; when the deep link returns, GetToken takes that
 * pair, compares the link's state and only then exchanges the code. The remaining methods share
 * one pattern: they subscribe to an Api::OAuth2Api stream, convert its reply and call the handler
 * if there is one. The pending pair is process-wide, so one sign-in can be open at a time.
 */
#include "net/OAuth2RestClient.h"

#include "core/Define.h"
#include "core/StringExtension.h"

#include <span>
#include <vector>
#include "net/OAuth2Api.h"
#include "net/RestClient.h"
#include "core/FieldReader.h"
#include "platform/codec/Codec.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "shell/AppRootAccess.h"

namespace Orvane::Network {

namespace {

using Data::Network::OAuth2AccountType;
using Data::Network::OAuth2Response;

// The state travels in the address and has to come back in the link. The verifier stays here until
// the exchange; the address carries just its hash.
struct SignIn {
  std::string state;
  std::string verifier;
};

// The scheme manager is a plain pointer that is not owned here, so whoever sets it must keep it
// alive or set it back to null.
struct ClientState {
  std::optional<SignIn> pending;
  Utility::SchemeManager* scheme = nullptr;
};
ClientState& Current() {
  static ClientState s;
  return s;
}
// A process reset drops both the pending sign-in and a scheme manager that was set. Current()
// builds its state on first use, so the callback does not depend on the order in which static
// objects are initialised.
const bool kResetRegistered = platform::engine::ProcessState::Register("net.oauth2_client", [] { Current() = {}; });

Utility::SchemeManager* Scheme() {
  (void)kResetRegistered;
  if (Current().scheme) return Current().scheme;
  return AppRootScheme();
}

// base64url without padding.
std::string Base64Url(std::string text) {
  // Plain base64 uses characters that have their own meaning in a query. For example, "ab+/cQ=="
  // becomes "ab-_cQ".
  for (char& c : text) {
    if (c == '+') c = '-';
    else if (c == '/') c = '_';
  }
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

// The challenge encodes the raw digest, not its hex text, so each pair of hex digits is first
// turned back into a byte ("ff" gives 255). The 64 digits give 32 bytes, which are 44 base64
// characters, or 43 once the padding is gone.
std::string S256(const std::string& verifier) {
  const std::string hex = platform::codec::Sha256Hex(verifier);
  std::vector<std::uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return Base64Url(platform::codec::Base64Encode(std::span<const std::uint8_t>(bytes)));
}

// An empty handler has to stay empty: wrapped in a lambda it would look like a real one, and
// RestClient would not fall back to its error dialog.
std::function<void(int)> ErrorAction(const OAuth2RestClient::OnError& onError) {
  if (!onError) return nullptr;
  return [onError](int code) { onError(code); };
}

template <typename R>
R Record(const ResultData& reply) {
  return Data::Network::Fields::FromJson<R>(reply.JsonObject);
}

// For operations whose reply body is of no interest; an empty onComplete is allowed.
std::function<void(const ResultData&)> Done(std::function<void()> onComplete) {
  return [onComplete = std::move(onComplete)](const ResultData&) {
    if (onComplete) onComplete();
  };
}

}  // namespace

std::string OAuth2RestClient::AuthorizeUrl(OAuth2AccountType type) {
  // 43 to 128 unreserved characters; letters and digits from the secure source.
  SignIn signIn{Define::CreatePassword(32), Define::CreatePassword(64)};
  StringExtension::QueryParameters query = {
      {"identity_provider", std::string(OAuth2Response::Name(type))},
      {"response_type", "CODE"},
      {"scope", "email openid"},
      {"client_id", ServerConfig::OAuth2ClientId()},
      {"redirect_uri", Api::OAuth2Api::RedirectUri},
      {"state", signIn.state},
      {"code_challenge", S256(signIn.verifier)},
      {"code_challenge_method", "S256"},
  };
  // Moved only after the query has copied the state and hashed the verifier. This replaces an
  // earlier pending sign-in, so a link that answers the earlier page no longer matches.
  Current().pending = std::move(signIn);
  return ServerConfig::OAuth2Url() + StringExtension::AddQuerieParameter("/oauth2/authorize", &query);
}

void OAuth2RestClient::Authorize(OAuth2AccountType type) {
  // The sign-in is already pending when the browser opens, so even a quick return finds it.
  std::string url = AuthorizeUrl(type);
  if (const auto& open = LinkHooks().openBrowser) open(url);
}

OAuth2RestClient::Hooks& OAuth2RestClient::LinkHooks() {
  // Kept apart from the client's state: a process reset forgets the sign-in, not the services.
  static Hooks hooks;
  return hooks;
}

bool OAuth2RestClient::IsSignInPending() { return Current().pending.has_value(); }

void OAuth2RestClient::SetSchemeManager(Utility::SchemeManager* scheme) { Current().scheme = scheme; }

void OAuth2RestClient::GetToken(const std::string& code, std::function<void()> onComplete, OnError onError) {
  // Moving from an optional leaves it engaged with moved-from strings, so the reset on the next
  // line is what makes IsSignInPending false.
  std::optional<SignIn> pending = std::move(Current().pending);
  Current().pending.reset();  // used once, whatever follows
  const Utility::SchemeManager* scheme = Scheme();
  const auto& linkQueries = LinkHooks().linkQueries;
  const std::map<std::string, std::string>* queries = scheme && linkQueries ? linkQueries(*scheme) : nullptr;
  // Stays false when no sign-in is pending, when there is no scheme manager, hook or link to read,
  // and when the link has no "state" pair; all of these end in the same refusal.
  bool stateMatches = false;
  if (pending && queries) {
    const auto it = queries->find("state");
    stateMatches = it != queries->end() && it->second == pending->state;
  }
  if (!stateMatches) {
    platform::engine::Log::Warning(pending ? "sign-in code refused: the link's state is not the sign-in's"
                                           : "sign-in code refused: no sign-in is pending");
    // This path does not go through RestClient::Subscribe, so without onError the log entry is the
    // only sign of the refusal.
    if (onError) onError(0);
    return;
  }
  // A match implies that pending holds a value, so it can be dereferenced here. The server can
  // hash this verifier and compare it with the challenge from the address.
  RestClient::Subscribe(Api::OAuth2Api::GetToken(code, pending->verifier), Done(std::move(onComplete)),
                        ErrorAction(onError));
}

void OAuth2RestClient::UserLickAccount(std::function<void(const Data::Network::OAuthStatusData&)> onComplete,
                                       OnError onError) {
  RestClient::Subscribe(
      Api::OAuth2Api::UserLickAccount(),
      [onComplete](const ResultData& r) {
        if (onComplete) onComplete(Record<Data::Network::OAuthStatusData>(r));
      },
      ErrorAction(onError));
}

void OAuth2RestClient::GetStatus(std::function<void(const Data::Network::OAuthStatusDataList&)> onComplete,
                                 OnError onError) {
  RestClient::Subscribe(
      Api::OAuth2Api::GetStatus(),
      [onComplete](const ResultData& r) {
        if (onComplete) onComplete(Record<Data::Network::OAuthStatusDataList>(r));
      },
      ErrorAction(onError));
}

void OAuth2RestClient::UnlinkByName(const std::string& name, std::function<void()> onComplete, OnError onError) {
  RestClient::Subscribe(Api::OAuth2Api::UnlinkByName(name), Done(std::move(onComplete)), ErrorAction(onError));
}

void OAuth2RestClient::UnlinkById(const std::string& id, std::function<void()> onComplete, OnError onError) {
  RestClient::Subscribe(Api::OAuth2Api::UnlinkById(id), Done(std::move(onComplete)), ErrorAction(onError));
}

void OAuth2RestClient::CogniteUserDelete(std::function<void()> onComplete, OnError onError) {
  RestClient::Subscribe(Api::OAuth2Api::CogniteUserDelete(), Done(std::move(onComplete)), ErrorAction(onError));
}

void OAuth2RestClient::GetUserData(std::function<void(const Data::Network::CognitoUserData&)> onComplete,
                                   OnError onError) {
  RestClient::Subscribe(
      Api::OAuth2Api::GetUserData(),
      [onComplete](const ResultData& r) {
        if (onComplete) onComplete(Record<Data::Network::CognitoUserData>(r));
      },
      ErrorAction(onError));
}

void OAuth2RestClient::CreateTransferId(const std::string& id, std::function<void(const std::string&)> onComplete,
                                        OnError onError) {
  RestClient::Subscribe(
      Api::OAuth2Api::CreateTransferId(id),
      [onComplete](const ResultData& r) {
        // Starts empty, so a reply from which Read takes nothing hands onComplete an empty string.
        std::string tid;
        Data::Network::Fields::Read(r.JsonObject, "tid", tid);
        if (onComplete) onComplete(tid);
      },
      ErrorAction(onError));
}

}  // namespace Orvane::Network
