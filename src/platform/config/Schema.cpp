#include "platform/config/Schema.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/config/AttributionTokenNames.h"

namespace platform::config {
namespace {

SettingRule Text(std::string key, std::optional<std::string> fallback = std::nullopt) {
  SettingRule s;
  s.key = std::move(key);
  s.defaultValue = std::move(fallback);
  return s;
}

SettingRule Secret(std::string key) {
  SettingRule s = Text(std::move(key));
  s.required = true;
  s.allowEmpty = false;
  return s;
}

// Addresses have no built-in value: they depend on where the servers run.
SettingRule Address(std::string key) {
  SettingRule s;
  s.key = std::move(key);
  s.type = SettingType::Address;
  return s;
}

SettingRule Integer(std::string key, int64_t fallback, int64_t min, int64_t max) {
  SettingRule s;
  s.key = std::move(key);
  s.type = SettingType::Integer;
  s.defaultValue = std::to_string(fallback);
  s.min = static_cast<double>(min);
  s.max = static_cast<double>(max);
  return s;
}

SettingRule Number(std::string key, std::string fallback, double min, double max) {
  SettingRule s;
  s.key = std::move(key);
  s.type = SettingType::Number;
  s.defaultValue = std::move(fallback);
  s.min = min;
  s.max = max;
  return s;
}

std::vector<SettingRule> ProgramRules() {
  std::vector<SettingRule> rules = {
      [] {
        SettingRule s = Text("app.version");
        s.allowEmpty = false;
        return s;
      }(),
      Integer("app.target_frame_rate", 60, 1, 1000),
      Number("app.fixed_step_seconds", "0.02", 0.001, 1.0),
      Integer("app.max_fixed_steps_per_frame", 8, 1, 100),
      Text("app.data_dir", ""),
      Address("server.api_url"),
      Address("server.cooperation_url"),
      Address("server.identity_url"),
      // The debug save server; empty: none.
      Text("server.debug_url", ""),
      Integer("server.timeout_seconds", 30, 1, 600),
      Integer("server.redirect_limit", 5, 0, 50),
      // An extra authority to trust (the loopback server's); empty: the system's only.
      Text("server.ca_file", ""),
      Secret("secrets.save_data_password"),
      Secret("secrets.stamp_word"),
      // The servers' API keys: the loopback server checks them; the client sends them.
      Text("secrets.api_key", ""),
      Text("secrets.cooperation_api_key", ""),
      Text("secrets.debug_api_key", ""),
      // Signs the store stand-in's receipt payloads in place of its development key
      // (empty as shipped). The loopback server never reads it: it keeps its own key.
      Text("secrets.receipt_key", ""),
      // The app's client id at the identity server.
      Text("secrets.oauth2_client_id", ""),
      // The loopback server's sister apps (app ids separated by commas); empty: any app.
      Text("gameserver.sister_apps", ""),
      // Browser tabs: "system" hands them to the desktop's browser; "follow" (tests,
      // headless runs, calltool) fetches the page itself and follows its redirects back
      // into the game's scheme.
      Text("os.browser", "system"),
      // The store stand-in's answer to a purchase when no prompt asks the player:
      // approve, cancel, decline, defer or fail:<reason>.
      Text("sdk.store.outcome", "approve"),
      // The rewarded-video stand-in's answers: load fill | nofill; show earned | closed |
      // failopen; each answer after delay_ms on its worker.
      Text("sdk.ads.load", "fill"),
      Text("sdk.ads.show", "earned"),
      Integer("sdk.ads.delay_ms", 0, 0, 60000),
      // The notification permission stand-in: the answer (granted | refused) after
      // pending_frames frames of a pending request.
      Text("os.notifications.permission", "granted"),
      Integer("os.notifications.pending_frames", 3, 0, 600),
      // The push-messaging stand-in's dependency check: available, or the reason it is
      // not (missing, disabled, invalid, permission, updaterequired, updating, other).
      Text("sdk.push.dependencies", "available"),
      // The rewarded-video unit every load asks for (issued by the ad network).
      Text("secrets.ad_unit_id", ""),
      // The offerwall stand-in's answers: connect success | failure | warning; request
      // ready | failure; show dismissed; balance and spend answer | failure; any of them
      // stall (never answers); earn: the currency a headless showing adds.
      Text("sdk.offerwall.connect", "success"),
      Text("sdk.offerwall.request", "ready"),
      Text("sdk.offerwall.show", "dismissed"),
      Text("sdk.offerwall.balance", "answer"),
      Text("sdk.offerwall.spend", "answer"),
      Integer("sdk.offerwall.earn", 0, 0, 1000000),
      Integer("sdk.offerwall.delay_ms", 0, 0, 60000),
      // The consent stand-in's answers: update success | error; required yes | no (the
      // player's region needs a form); form accept | decline (headless); privacy_options
      // 0 | 1 | 2, empty: 2 where a form is required, else 1.
      Text("sdk.consent.update", "success"),
      Text("sdk.consent.required", "no"),
      Text("sdk.consent.form", "accept"),
      Text("sdk.consent.privacy_options", ""),
      Integer("sdk.consent.delay_ms", 0, 0, 60000),
      // The key of the offerwall service's connect call (issued by the service).
      Text("secrets.offerwall_sdk_key", ""),
  };
  for (const char* page : {"maker_site", "static_content", "help_server", "sctl", "twitter", "social_post", "google_store",
                           "quince_store", "kettlemoor_store", "farshore_store", "dockhound_store", "title701_store"})
    rules.push_back(Address(std::string("urls.") + page));
  for (const char* region : {"jp", "us", "kr", "tw"}) rules.push_back(Address(std::string("urls.apple_store.") + region));
  for (const char* region : {"jp", "en", "kr", "tw"}) rules.push_back(Address(std::string("urls.fernpaw_store.") + region));
  for (const char* store : {"fernpaw_jp", "fernpaw_kr", "fernpaw_en", "fernpaw_tw", "quince", "kettlemoor", "farshore",
                            "dockhound", "title701"})
    rules.push_back(Address(std::string("urls.attribution.") + store));
  // The attribution service's app token and its event tokens (registered values).
  rules.push_back(Text("secrets.attribution.app_token", ""));
#define ORVANE_TOKEN_RULE(name) tokenNames.push_back(#name);
  std::vector<std::string> tokenNames;
  ORVANE_ATTRIBUTION_EVENT_TOKENS(ORVANE_TOKEN_RULE)
#undef ORVANE_TOKEN_RULE
  for (std::string name : tokenNames) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    rules.push_back(Text("secrets.attribution." + name, ""));
  }
  return rules;
}

bool IsAddress(std::string_view v) {
  const size_t sep = v.find("://");
  if (sep == std::string_view::npos || sep == 0 || sep + 3 >= v.size()) return false;
  for (char c : v.substr(0, sep)) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  for (char c : v)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

std::string Bound(double v) { return fmt::format("{}", v); }

}  // namespace

Schema::Schema(std::vector<SettingRule> rules) : rules_(std::move(rules)) {}

const Schema& Schema::Program() {
  static const Schema schema(ProgramRules());
  return schema;
}

const SettingRule* Schema::Find(std::string_view key) const {
  for (const auto& s : rules_)
    if (s.key == key) return &s;
  return nullptr;
}

std::string Schema::Expected(const SettingRule& rule) {
  switch (rule.type) {
    case SettingType::Text:
      return rule.allowEmpty ? "a text" : "a text that is not empty";
    case SettingType::Address:
      return "an address such as http://host:port/path";
    case SettingType::Integer:
      return "a whole number from " + Bound(rule.min) + " to " + Bound(rule.max);
    case SettingType::Number:
      return "a number from " + Bound(rule.min) + " to " + Bound(rule.max);
  }
  return "a value";
}

std::string Schema::Check(const SettingRule& rule, std::string_view value) {
  const std::string expected = "expected " + Expected(rule);
  switch (rule.type) {
    case SettingType::Text:
      return !rule.allowEmpty && value.empty() ? expected : std::string();
    case SettingType::Address:
      return IsAddress(value) ? std::string() : expected;
    case SettingType::Integer: {
      int64_t n = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return expected;
      return static_cast<double>(n) < rule.min || static_cast<double>(n) > rule.max ? expected : std::string();
    }
    case SettingType::Number: {
      double d = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), d);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !std::isfinite(d))
        return expected;
      return d < rule.min || d > rule.max ? expected : std::string();
    }
  }
  return expected;
}

}  // namespace platform::config
