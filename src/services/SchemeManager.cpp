/*
 * Turns a deep link into a host kind and a map of query pairs. A link comes from the launch
 * address in Start or from the platform's signal while the component is enabled, and both go
 * through OnDeepLinkActivated. That parses the address, stores the result and then raises the
 * event, so a listener and a later reader of Queries see the same pairs. A static initialiser also
 * gives the account-link client its way to open pages and read those pairs.
 */
#include "services/SchemeManager.h"
#include "services/CustomOpenURL.h"

#include <cctype>

#include "net/OAuth2RestClient.h"
#include "platform/engine/Log.h"
#include "platform/os/DeepLinks.h"

namespace Orvane::Utility {

namespace {

// The account-link client opens its sign-in page and reads the returning link through
// these, filled as soon as the deep links are part of the program.
[[maybe_unused]] const bool kLinkHooksFilled = [] {
  Network::OAuth2RestClient::Hooks& hooks = Network::OAuth2RestClient::LinkHooks();
  hooks.openBrowser = [](const std::string& url) { CustomOpenURL::OpenURL(url); };
  // The pointer leads into the manager's own map: its content changes with the next link, and it
  // must not be kept longer than the manager.
  hooks.linkQueries = [](const SchemeManager& scheme) -> const SchemeManager::QueryMap* {
    return scheme.Queries() ? &*scheme.Queries() : nullptr;
  };
  return true;
}();

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Escapes of characters that mean something in a query stay as they are.
bool StaysEscaped(unsigned char c) {
  static constexpr std::string_view kReserved = ":/?#[]@!$&'()*+,;=%";
  // Bytes from 0x80 up are not held back, so escaped UTF-8 text is decoded byte by byte.
  return c < 0x20 || c == 0x7f || c == ' ' || kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

// Decodes in one pass. In "%41%26b" the first escape is 4 * 16 + 1 = 65 and becomes "A", the
// second is "&" and stays, giving "A%26b". Splitting at "&" afterwards therefore can't cut a value
// in two, but values may still contain such escapes. A "%" without two hex digits after it is
// copied as it stands.
std::string SafeUnescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        const auto c = static_cast<unsigned char>(hi * 16 + lo);
        if (!StaysEscaped(c)) {
          out.push_back(static_cast<char>(c));
          // Skips the two digits; the loop's own step passes the "%".
          i += 2;
          continue;
        }
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

std::optional<SchemeManager::ParsedLink> SchemeManager::Parse(std::string_view url) {
  // scheme ":" with a letter first, then letters, digits, "+", "-", ".".
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return std::nullopt;
  for (size_t i = 1; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
  std::string_view rest = url.substr(colon + 1);
  if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  ParsedLink link;
  if (rest.substr(0, 2) == "//") {
    std::string_view authority = rest.substr(2);
    const size_t end = authority.find_first_of("/?");
    if (end != std::string_view::npos) authority = authority.substr(0, end);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    // A bracketed IPv6 host contains colons itself, so it is cut at "]" and not at the last colon.
    if (!authority.empty() && authority.front() == '[') {
      const size_t close = authority.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      authority = authority.substr(0, close + 1);
    } else if (const size_t port = authority.rfind(':'); port != std::string_view::npos) {
      authority = authority.substr(0, port);
    }
    // Hosts are case-insensitive; the parser hands them on in lower case.
    for (char c : authority) link.host.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (const size_t q = rest.find('?'); q != std::string_view::npos) link.query = SafeUnescape(rest.substr(q + 1));
  return link;
}

SchemeManager::HostType SchemeManager::GetHost(std::string_view host) {
  return host == "oauth2" ? HostType::OAuth2 : HostType::None;
}

void SchemeManager::OnDeepLinkActivated(const std::string& url) {
  const auto link = Parse(url);
  if (!link) {
    // Never the text itself: it may carry a sign-in code.
    platform::engine::Log::Warning("deep link dropped: not an absolute address");
    return;
  }
  host_ = GetHost(link->host);
  // "a=1&b&c=2=3&d=" gives a with "1" and d with an empty value; b and c are left out. A link
  // without pairs still stores an empty map, which differs from having had no link.
  QueryMap queries;
  // Pieces with exactly one "=" give a pair; either side may be empty.
  for (std::string_view query = link->query; !link->query.empty();) {
    const size_t amp = query.find('&');
    const std::string_view piece = query.substr(0, amp);
    const size_t eq = piece.find('=');
    if (eq != std::string_view::npos && piece.find('=', eq + 1) == std::string_view::npos)
      queries.emplace(std::string(piece.substr(0, eq)), std::string(piece.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  queries_ = std::move(queries);
  onDeepLinkEvent_.Emit(host_, *queries_);
}

void SchemeManager::Start() {
  const std::string& launch = platform::os::LaunchDeepLink();
  if (!launch.empty()) OnDeepLinkActivated(launch);
}

void SchemeManager::OnEnable() {
  subscription_ = platform::os::DeepLinkActivated().Connect([this](const std::string& url) { OnDeepLinkActivated(url); });
}

void SchemeManager::OnDisable() {
  if (subscription_ != 0) platform::os::DeepLinkActivated().Disconnect(subscription_);
  // Zero stands for no subscription, so a second disable disconnects nothing.
  subscription_ = 0;
}

}  // namespace Orvane::Utility
