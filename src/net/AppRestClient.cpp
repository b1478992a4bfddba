/*
 * Turns the app-level request streams into plain callbacks: an entry point takes a stream from
 * Api::AppApi, hands it to RestClient::Subscribe, and converts the reply's JsonObject before
 * calling the completion. The time request also exists as a coroutine that subscribes directly and
 * reports through RestClient::Report, sharing the conversion and error path of the callback form.
 * No state is kept between calls here; the callbacks live in the lambdas or in the coroutine's
 * frame. A completion may be empty, and is then skipped.
 */
#include "net/AppRestClient.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>

#include "net/Api.h"
#include "net/RestClient.h"
#include "core/FieldReader.h"
#include "net/RestException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Log.h"

namespace Orvane::Network {
namespace {

// The server time of a "/time" reply, when it reads as a number.
std::optional<int64_t> ServerTimeOf(const ResultData& reply) {
  // The key is tested first because operator[] on a const json object requires the key to exist.
  if (!reply.HasPayload() || !reply.JsonObject.contains("time")) return std::nullopt;
  return AppRestClient::ReadInt64(reply.JsonObject["time"]);
}

void ReportServerTime(const ResultData& reply, const std::function<void(int64_t)>& completed,
                      const std::function<void(int)>& onError, bool isBackGround) {
  // A readable time counts as success even with no completion set, so an empty callback never
  // turns into an error.
  if (const auto time = ServerTimeOf(reply)) {
    if (completed) completed(*time);
    return;
  }
  // A time that does not read is a reply without usable data, not 1970.
  if (isBackGround) {
    platform::engine::Log::Debug("/time answered without a usable time; dropped in the background");
    return;
  }
  RestClient::Report(std::make_exception_ptr(BadResultException("50013")), onError);
}

// Wrapping an empty function would give a non-empty one, which throws std::bad_function_call when
// called and hides from RestClient that the caller left errors to the default dialog. Empty
// therefore stays empty.
std::function<void(int)> ErrorAction(const std::function<void(int32_t)>& onError) {
  if (!onError) return nullptr;
  return [onError](int code) { onError(code); };
}

}  // namespace

void AppRestClient::GetServerTime(std::function<void(int64_t)> completed, std::function<void(int32_t)> onError,
                                  bool isBackGround) {
  // Needed twice: for a failed request, and inside the value callback for a reply whose time does
  // not read.
  auto error = ErrorAction(onError);
  RestClient::Subscribe(
      Api::AppApi::GetServerTime(isBackGround),
      [completed = std::move(completed), error, isBackGround](const ResultData& r) {
        ReportServerTime(r, completed, error, isBackGround);
      },
      error);
}

// The callbacks are taken by value so that they sit in the coroutine's frame and outlive the
// caller's arguments while the sequence is suspended.
platform::async::Sequence AppRestClient::GetServerTimeSequence(std::function<void(int64_t)> completed,
                                                               std::function<void(int32_t)> onError) {
  struct Outcome {
    bool ended = false;
    std::optional<ResultData> value;
    std::exception_ptr error;
  };
  // Shared by the three observers and the wait condition, so a late notification still finds it
  // alive. A value alone does not set ended; the wait lasts until completion or an error.
  auto outcome = std::make_shared<Outcome>();
  auto subscription = Api::AppApi::GetServerTime(false).Subscribe(
      [outcome](const ResultData& r) { outcome->value = r; },
      [outcome](std::exception_ptr e) {
        outcome->error = e;
        outcome->ended = true;
      },
      [outcome] { outcome->ended = true; });
  auto ended = platform::async::WaitUntil([outcome] { return outcome->ended; });
  co_await ended;
  const auto error = ErrorAction(onError);
  // An error wins over a value that came before it. A stream that completed with neither calls
  // neither callback, yet the sequence ends, so its end alone does not prove that a time arrived.
  if (outcome->error) {
    RestClient::Report(outcome->error, error);
  } else if (outcome->value) {
    ReportServerTime(*outcome->value, completed, error, false);
  }
}

std::optional<int64_t> AppRestClient::ReadInt64(const nlohmann::json& value) {
  // is_number_integer is also true for unsigned values, hence the second test. A parsed 1700000000
  // is stored as unsigned and takes the next branch; -5 is returned here. A fraction such as 12.5
  // matches no branch and gives nullopt.
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
  if (value.is_number_unsigned()) {
    const uint64_t u = value.get<uint64_t>();
    // 9223372036854775807 still fits; one more would turn negative in the cast, so it gives
    // nullopt.
    if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(u);
    return std::nullopt;
  }
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    // std::stoll throws when no number starts the text or it overflows; both end as nullopt. It
    // also stops quietly at the first foreign character: "1700abc" reads 1700 with used 4 against
    // size 7, and is refused.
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
        // The completion gets a reference to a temporary record that ends with the call, so a
        // receiver must copy what it keeps.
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

// The error action is always set, so the client rule's dialog for a missing handler does not
// apply, and the caller gets failures through the same callback as a status.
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
        // Unlike the server time, an unreadable start is no error: "1700000000" gives 1700000000,
        // while "soon" and a missing key both give 0, which the caller cannot tell apart.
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
          // Copies just the list into a fresh object, with an empty array when the key is missing.
          // Without a payload the completion still runs, with an empty list.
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
