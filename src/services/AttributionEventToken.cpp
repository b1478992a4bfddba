/*
 * Expands one name list twice, into a getter for each token and into a chain of comparisons, so
 * both cover the same names.
 */
#include "services/AttributionEventToken.h"

#include <algorithm>
#include <cctype>

#include "platform/config/Settings.h"

namespace Orvane::AttributionEventToken {
namespace {
std::string Setting(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return platform::config::Settings::Instance().GetString("secrets.attribution." + name);
}
}  // namespace

#define ORVANE_TOKEN_DEFINE(name) \
  std::string name() { return Setting(#name); }
ORVANE_ATTRIBUTION_EVENT_TOKENS(ORVANE_TOKEN_DEFINE)
#undef ORVANE_TOKEN_DEFINE

std::string ByName(const std::string& name) {
// The match is case-sensitive, and the setting is read only for the name that matches.
#define ORVANE_TOKEN_MATCH(n) \
  if (name == #n) return n();
  ORVANE_ATTRIBUTION_EVENT_TOKENS(ORVANE_TOKEN_MATCH)
#undef ORVANE_TOKEN_MATCH
  return {};
}

}  // namespace Orvane::AttributionEventToken
