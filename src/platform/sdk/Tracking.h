#pragma once
// The attribution and analytics services' SDKs, as stand-ins of their shapes. Nothing
// leaves the machine: each event is appended as one JSON object per line to
// "events.jsonl" in the data folder (time in ms, service, name or token, parameters,
// revenue), so `tail -f` or `jq` shows everything the game reports.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::sdk {

// ---- attribution ----

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
  AttributionConfig(std::string appToken, AttributionEnvironment environment, bool allowSuppressLogLevel = false)
      : appToken(std::move(appToken)), environment(environment), allowSuppressLogLevel(allowSuppressLogLevel) {}
  std::string appToken;
  AttributionEnvironment environment;
  bool allowSuppressLogLevel;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  // Deferred deep links are opened by the SDK itself.
  bool launchDeferredDeeplink = true;
  // Link matching through the clipboard.
  bool linkMeEnabled = false;
};

class AttributionEvent {
 public:
  explicit AttributionEvent(std::string eventToken) : token_(std::move(eventToken)) {}
  void SetRevenue(double amount, std::string currency) { revenue_ = Revenue{amount, std::move(currency)}; }
  void AddCallbackParameter(const std::string& key, const std::string& value) { callback_[key] = value; }
  void AddPartnerParameter(const std::string& key, const std::string& value) { partner_[key] = value; }

  struct Revenue {
    double amount;
    std::string currency;
  };
  const std::string& Token() const { return token_; }
  const std::optional<Revenue>& GetRevenue() const { return revenue_; }
  const std::map<std::string, std::string>& CallbackParameters() const { return callback_; }
  const std::map<std::string, std::string>& PartnerParameters() const { return partner_; }

 private:
  std::string token_;
  std::optional<Revenue> revenue_;
  std::map<std::string, std::string> callback_;
  std::map<std::string, std::string> partner_;
};

// The earnings of one ad impression, from a mediation source.
struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

class Attribution {
 public:
  // Starts the SDK; events before the start are dropped, as the service's SDK does.
  static void InitSdk(const AttributionConfig& config);
  static bool IsStarted();
  static std::optional<AttributionConfig> Config();
  static void TrackEvent(const AttributionEvent& event);
  static void TrackAdRevenue(const AdRevenue& adRevenue);
  // Sent with every event from now on.
  static void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
  static void RemoveGlobalCallbackParameter(const std::string& key);
  static void AddGlobalPartnerParameter(const std::string& key, const std::string& value);
  static void RemoveGlobalPartnerParameter(const std::string& key);
  static std::map<std::string, std::string> GlobalCallbackParameters();
  static std::map<std::string, std::string> GlobalPartnerParameters();
};

// ---- analytics ----

struct AnalyticsParameter {
  AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  AnalyticsParameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
  std::string name;
  std::variant<std::string, int64_t> value;
};

class Analytics {
 public:
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& parameterName, int64_t value);
  static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
  static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  static void SetUserId(const std::string& userId);
  static const std::string& UserId();
};

// ---- the local event log ----

class TrackingEventLog {
 public:
  // "events.jsonl" in the data folder.
  static std::filesystem::path Path();
};

}  // namespace platform::sdk
