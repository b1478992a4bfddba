/*
 * Turns attribution and analytics calls into JSON lines appended to one local log file. The calls
 * build an ordered JSON object from their arguments and the process-wide state above them, then
 * hand it to Append, which stamps the time and writes the line. Attribution events need a prior
 * InitSdk and are otherwise dropped with a warning; analytics events have no such gate. Global
 * parameters and the user id persist between calls and are merged in when an event is logged, so a
 * later change does not touch lines already written.
 */
#include "platform/sdk/Tracking.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace platform::sdk {
namespace {

// Doubles as the started flag: a value means InitSdk has run.
std::optional<AttributionConfig> g_config;
std::map<std::string, std::string> g_globalCallback;
std::map<std::string, std::string> g_globalPartner;
std::string g_userId;
bool g_warnedWrite = false;

// The initializer registers a function that puts the globals above back to their start values; a
// new global needs its own line in it.
const bool g_trackingReset = engine::ProcessState::Register("sdk.tracking", [] {
  g_config.reset();
  g_globalCallback.clear();
  g_globalPartner.clear();
  g_userId.clear();
  g_warnedWrite = false;
});

using Json = nlohmann::ordered_json;

// Writes one event. The file is opened and closed per call, so a line is on its way to disk before
// the caller goes on.
void Append(Json line) {
  (void)g_trackingReset;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  Json out = {{"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
  // Copied after the time, so "time" comes first and the caller's fields keep their order.
  for (auto it = line.begin(); it != line.end(); ++it) out[it.key()] = *it;
  const auto path = TrackingEventLog::Path();
  std::ofstream file(path, std::ios::app | std::ios::binary);
  // Replaces bad UTF-8 rather than failing: the line is for people to read.
  file << out.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  file.flush();
  // A failed open and a failed write both end here. One warning is logged until the state is
  // reset, so a full disk does not flood the log.
  if (!file && !g_warnedWrite) {
    g_warnedWrite = true;
    engine::Log::Warning("tracking: cannot write " + path.string());
  }
}

bool Started(const char* what) {
  if (g_config) return true;
  engine::Log::Warning(std::string("attribution: ") + what + " before the SDK started; dropped");
  return false;
}

// In the order given, as the service receives them.
Json Parameters(const std::vector<AnalyticsParameter>& parameters) {
  // Starts as an object so that an empty list gives {} and not null. A repeated name keeps its
  // first place but takes the last value.
  Json out = Json::object();
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
  return out;
}

void Analytic(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Json line = {{"service", "analytics"}, {"name", name}};
  if (!parameters.empty()) line["parameters"] = Parameters(parameters);
  if (!g_userId.empty()) line["user_id"] = g_userId;
  Append(std::move(line));
}

}  // namespace

void Attribution::InitSdk(const AttributionConfig& config) { g_config = config; }
bool Attribution::IsStarted() { return g_config.has_value(); }
std::optional<AttributionConfig> Attribution::Config() { return g_config; }

void Attribution::TrackEvent(const AttributionEvent& event) {
  if (!Started("an event")) return;
  // Works on a copy, so the event's own values win without changing the globals: global level=1
  // with an event's level=2 is logged as 2, and the next event starts from 1 again.
  std::map<std::string, std::string> callback = g_globalCallback;
  for (const auto& [k, v] : event.CallbackParameters()) callback[k] = v;
  std::map<std::string, std::string> partner = g_globalPartner;
  for (const auto& [k, v] : event.PartnerParameters()) partner[k] = v;
  Json line = {{"service", "attribution"}, {"token", event.Token()}, {"parameters", callback}};
  if (!partner.empty()) line["partner_parameters"] = partner;
  if (const auto& revenue = event.GetRevenue())
    line["revenue"] = {{"amount", revenue->amount}, {"currency", revenue->currency}};
  Append(std::move(line));
}

void Attribution::TrackAdRevenue(const AdRevenue& ad) {
  if (!Started("an ad revenue")) return;
  Append({{"service", "attribution"},
          {"name", "ad_revenue"},
          {"source", ad.source},
          {"revenue", {{"amount", ad.revenue}, {"currency", ad.currency}}},
          {"network", ad.network},
          {"unit", ad.unit},
          {"placement", ad.placement},
          {"parameters", g_globalCallback}});
}

// Accepted before InitSdk too; the value waits for the first event that is let through.
void Attribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  g_globalCallback[key] = value;
}
void Attribution::RemoveGlobalCallbackParameter(const std::string& key) { g_globalCallback.erase(key); }
void Attribution::AddGlobalPartnerParameter(const std::string& key, const std::string& value) {
  g_globalPartner[key] = value;
}
void Attribution::RemoveGlobalPartnerParameter(const std::string& key) { g_globalPartner.erase(key); }
std::map<std::string, std::string> Attribution::GlobalCallbackParameters() { return g_globalCallback; }
std::map<std::string, std::string> Attribution::GlobalPartnerParameters() { return g_globalPartner; }

void Analytics::LogEvent(const std::string& name) { Analytic(name, {}); }
void Analytics::LogEvent(const std::string& name, const std::string& parameterName, int64_t value) {
  Analytic(name, {AnalyticsParameter(parameterName, value)});
}
void Analytics::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
  Analytic(name, {AnalyticsParameter(parameterName, value)});
}
void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Analytic(name, parameters);
}
// An empty id takes the "user_id" field off the lines that follow.
void Analytics::SetUserId(const std::string& userId) { g_userId = userId; }
const std::string& Analytics::UserId() { return g_userId; }

std::filesystem::path TrackingEventLog::Path() { return engine::Application::PersistentDataPath() / "events.jsonl"; }

}  // namespace platform::sdk
