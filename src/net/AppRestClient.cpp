#include "net/AppRestClient.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace Orvane::Network {
namespace {

AppRestClient::Transport& TransportSlot() {
  static AppRestClient::Transport transport;
  return transport;
}

std::function<void(int32_t)>& StandardErrorSlot() {
  static std::function<void(int32_t)> handler;
  return handler;
}

[[maybe_unused]] const bool kResetRegistered = platform::engine::ProcessState::Register("net.rest_client", [] {
  TransportSlot() = nullptr;
  StandardErrorSlot() = nullptr;
});

void StandardError(int32_t errorCode) {
  if (auto& handler = StandardErrorSlot()) {
    handler(errorCode);
    return;
  }
  platform::engine::Log::Error("network error " + std::to_string(errorCode));
}

}  // namespace

void AppRestClient::SetTransport(Transport transport) { TransportSlot() = std::move(transport); }

AppRestClient::Transport AppRestClient::LocalClockTransport() {
  return [](const std::string& path, bool /*isBackGround*/, Deliver deliver) {
    if (path != "/time") {
      deliver(Reply::Failure(Reply::Kind::NetworkUnreachable));
      return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    deliver(Reply::Success("{\"time\": " + std::to_string(seconds) + "}"));
  };
}

void AppRestClient::SetStandardErrorHandler(std::function<void(int32_t)> handler) {
  StandardErrorSlot() = std::move(handler);
}

int64_t AppRestClient::ParseServerTime(const std::string& body) {
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return 0;
  const auto it = doc.find("time");
  if (it == doc.end()) return 0;
  if (it->is_number_unsigned()) {
    const uint64_t u = it->get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? 0 : static_cast<int64_t>(u);
  }
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number_float()) {
    const double d = it->get<double>();
    if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return 0;
    return static_cast<int64_t>(d);
  }
  if (it->is_string()) {
    // The server may send the number as text.
    const std::string& s = it->get_ref<const std::string&>();
    try {
      size_t used = 0;
      const long long v = std::stoll(s, &used);
      return used == s.size() ? static_cast<int64_t>(v) : 0;
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

void AppRestClient::GetServerTime(std::function<void(int64_t)> completed, std::function<void(int32_t)> onError,
                                  bool isBackGround) {
  Deliver deliver = [completed = std::move(completed), onError = std::move(onError), isBackGround](const Reply& reply) {
    switch (reply.kind) {
      case Reply::Kind::Success:
        if (completed) completed(ParseServerTime(reply.body));
        return;
      case Reply::Kind::ServerError:
        if (onError)
          onError(reply.errorCode);
        else
          StandardError(reply.errorCode);
        return;
      default: {
        const int32_t code = reply.kind == Reply::Kind::TimeOut       ? TimeOutErrorCode
                             : reply.kind == Reply::Kind::BadResult   ? BadResultErrorCode
                                                                       : NetworkErrorCode;
        if (onError) {
          onError(code);
        } else if (!isBackGround) {
          StandardError(code);
        }
        return;
      }
    }
  };
  if (const auto& transport = TransportSlot()) {
    transport("/time", isBackGround, std::move(deliver));
  } else {
    deliver(Reply::Failure(Reply::Kind::NetworkUnreachable));
  }
}

}  // namespace Orvane::Network
