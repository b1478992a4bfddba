#pragma once
// Deep links that reach the app through its URL scheme: each link's host kind and its
// query pairs are kept until the next one and announced with one event. The sign-in
// flows wait on it for the identity server's "oauth2" link.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace Orvane::Utility {

class SchemeManager : public platform::engine::Behaviour {
 public:
  enum class HostType : int32_t { None = 0, OAuth2 = 1 };
  using QueryMap = std::map<std::string, std::string>;

  HostType Host() const { return host_; }
  // The last link's pairs; none before the first link.
  const std::optional<QueryMap>& Queries() const { return queries_; }

  // Raised once per link. A handler added twice runs twice; removing an id that is not
  // present does nothing.
  platform::engine::Signal<HostType, const QueryMap&>& OnDeepLinkEvent() { return onDeepLinkEvent_; }

  // Handles one link. A text that is not an absolute URI is logged and dropped; a
  // repeated key keeps its first value.
  void OnDeepLinkActivated(const std::string& url);
  static HostType GetHost(std::string_view host);
  // The query of an absolute URI ("scheme:[//host]...?query#frag") without "?", with
  // percent-escapes decoded except those of characters reserved in a query; nullopt
  // when the text is no absolute URI.
  struct ParsedLink {
    std::string host;
    std::string query;
  };
  static std::optional<ParsedLink> Parse(std::string_view url);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  HostType host_ = HostType::None;
  std::optional<QueryMap> queries_;
  platform::engine::Signal<HostType, const QueryMap&> onDeepLinkEvent_;
  uint64_t subscription_ = 0;
};

}  // namespace Orvane::Utility

namespace Orvane {
using Utility::SchemeManager;
}  // namespace Orvane
