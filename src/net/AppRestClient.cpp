#include "net/AppRestClient.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <limits>

#include "net/Api.h"
#include "net/RestClient.h"
#include "net/records/FieldReader.h"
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

int64_t AppRestClient::ParseServerTime(const std::string& body) { return TryParseServerTime(body).value_or(0); }

std::optional<int64_t> AppRestClient::TryParseServerTime(const std::string& body) {
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto it = doc.find("time");
  if (it == doc.end()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const uint64_t u = it->get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::nullopt : std::optional<int64_t>(static_cast<int64_t>(u));
  }
  if (it->is_number_integer()) return it->get<int64_t>();
  if (it->is_number_float()) {
    const double d = it->get<double>();
    if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  if (it->is_string()) {
    // The server may send the number as text.
    const std::string& s = it->get_ref<const std::string&>();
    try {
      size_t used = 0;
      const long long v = std::stoll(s, &used);
      if (used == s.size()) return static_cast<int64_t>(v);
      return std::nullopt;
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void AppRestClient::GetServerTime(std::function<void(int64_t)> completed, std::function<void(int32_t)> onError,
                                  bool isBackGround) {
  Deliver deliver = [completed = std::move(completed), onError = std::move(onError), isBackGround](const Reply& reply) {
    switch (reply.kind) {
      case Reply::Kind::Success: {
        // A "time" that does not read as a number is a reply without usable data: the
        // clock keeps its last synchronisation instead of going back to 1970.
        const auto time = TryParseServerTime(reply.body);
        if (time) {
          if (completed) completed(*time);
          return;
        }
        if (onError) {
          onError(BadResultErrorCode);
        } else if (!isBackGround) {
          StandardError(BadResultErrorCode);
        }
        return;
      }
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

std::optional<int64_t> AppRestClient::ReadInt64(const nlohmann::json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(u);
    return std::nullopt;
  }
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    try {
      size_t used = 0;
      const long long v = std::stoll(s, &used);
      if (used == s.size()) return static_cast<int64_t>(v);
    } catch (...) {
    }
  }
  return std::nullopt;
}

void AppRestClient::Login(std::function<void()> completed, std::function<void(int32_t)> onError) {
  Login(true, false, std::move(completed), std::move(onError));
}

void AppRestClient::Login(bool isLoginUpdate, bool isBackGround, std::function<void()> completed,
                          std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::AppApi::Login(Api::CurrentLoginInfo(), isLoginUpdate, isBackGround),
      [completed](const ResultData&) {
        if (completed) completed();
      },
      onError ? std::function<void(int)>([onError](int c) { onError(c); }) : nullptr);
}

namespace {

std::function<void(int)> ErrorAction(const std::function<void(int32_t)>& onError) {
  if (!onError) return nullptr;
  return [onError](int code) { onError(code); };
}

template <typename R>
R Record(const ResultData& reply) {
  return Data::Network::Fields::FromJson<R>(reply.JsonObject);
}

}  // namespace

void AppRestClient::GetAppData(std::function<void(const Data::Network::AppData&)> completed,
                               std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::AppApi::GetAppData(),
      [completed](const ResultData& r) {
        if (completed) completed(Record<Data::Network::AppData>(r));
      },
      ErrorAction(onError));
}

void AppRestClient::StartUserSaveDataDeleting(std::function<void()> complete, std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::AppApi::StartUserSaveDataDeleting(),
      [complete](const ResultData&) {
        if (complete) complete();
      },
      ErrorAction(onError));
}

void AppRestClient::GetUserSaveDataDeletingStatus(std::function<void(Data::Network::DeletingStatus)> complete) {
  RestClient::Subscribe(
      Api::AppApi::GetUserSaveDataDeletingStatus(),
      [complete](const ResultData& r) {
        std::string status;
        Data::Network::Fields::Read(r.JsonObject, "status", status);
        if (complete) complete(Data::Network::DeletingStatusOf(status));
      },
      [complete](int) {
        if (complete) complete(Data::Network::DeletingStatus::Error);
      });
}

void AppRestClient::GetPassHeldData(std::function<void(const Data::Network::PassHeldData&)> complete,
                                    std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::AppApi::GetPassHeldData(),
      [complete](const ResultData& r) {
        if (complete) complete(Record<Data::Network::PassHeldData>(r));
      },
      ErrorAction(onError));
}

void AppRestClient::GetNextPassHeldData(std::function<void(int64_t)> complete, std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::AppApi::GetNextPassHeldData(),
      [complete](const ResultData& r) {
        int64_t start = 0;
        if (r.HasPayload() && r.JsonObject.contains("startTime"))
          start = ReadInt64(r.JsonObject["startTime"]).value_or(0);
        if (complete) complete(start);
      },
      ErrorAction(onError));
}

void AppRestClient::GetNoticeInfo(std::function<void(const std::vector<Data::Network::NoticeData>&)> completed,
                                  std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::AppApi::GetNoticeInfo(),
      [completed](const ResultData& r) {
        std::vector<Data::Network::NoticeData> list;
        if (r.HasPayload()) {
          nlohmann::json wrapper = {{"list", r.JsonObject.value("list", nlohmann::json::array())}};
          Data::Network::Fields::Read(wrapper, "list", list);
        }
        if (completed) completed(list);
      },
      ErrorAction(onError));
}

void AppRestClient::GetCostumeMissionHeldData(
    std::function<void(const Data::Network::CostumeMissionHeldData&)> complete, std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::AppApi::GetCostumeMissionHeldData(),
      [complete](const ResultData& r) {
        if (complete) complete(Record<Data::Network::CostumeMissionHeldData>(r));
      },
      ErrorAction(onError));
}

}  // namespace Orvane::Network
