/*
 * Turns the offerwall SDK's event callbacks into awaitable results. A run stores a fresh
 * completion source in a member, calls the SDK and waits on a copy of that source, while the
 * subscribed handlers complete the member from the main thread. Connect comes first, because
 * requests, display and currency calls fail at once until the placement exists. A request must
 * then have brought content before the page can be shown. Request and display share one source and
 * so do balance and spend, so calls that share one must not overlap.
 */
#include "services/OfferwallController.h"

#include <fmt/format.h>

#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Offerwall.h"

namespace com::belvo::Utility {

namespace async = platform::async;
namespace sdk = platform::sdk;
using platform::engine::Log;
using platform::engine::MainThreadDispatcher;

namespace {

// Awaits the SDK's answer; past the time-out the source takes the failure answer, so
// a late answer finds it completed and changes nothing.
template <typename T>
async::Task<T> Answered(async::CompletionSource<T> source, T failure, std::string what) {
  // The limit is a point in real time: a wait begun at 100.0 s ends at 130.0 s. Completion is
  // tested before the clock, so an answer posted at 129.9 s still counts when the next frame runs
  // at 130.1 s.
  const double end = platform::engine::Time::RealtimeSinceStartup() + OfferwallController::AnswerTimeoutSeconds;
  while (!source.IsCompleted()) {
    if (platform::engine::Time::RealtimeSinceStartup() >= end) {
      Log::Error(fmt::format("offerwall: no answer to the {0} within {1} s", what,
                             OfferwallController::AnswerTimeoutSeconds));
      source.TrySetResult(failure);
      break;
    }
    // The wait polls once a frame, so it needs running frames to reach its time-out.
    co_await async::NextFrame();
  }
  co_return co_await source;
}

// Subscribes fn (run on the main thread while the controller lives) to an SDK event.
template <typename... Args, typename F>
std::function<void()> Listen(sdk::SdkEvent<Args...>& event, std::weak_ptr<bool> alive, F fn) {
  // The handler holds only a weak reference to the flag, so a subscription never keeps it alive.
  // The test sits inside the posted call because the controller may go between the SDK's event and
  // the main thread's turn. The arguments are copied into the post, since the event call has
  // returned by then.
  const int id = event.Add([alive, fn](Args... args) {
    MainThreadDispatcher::Post([alive, fn, args...] {
      if (auto a = alive.lock(); a && *a) fn(args...);
    });
  });
  // The event is captured by reference, so it must still exist when the returned function runs.
  // For placement events this means unsubscribing before the placement is let go.
  return [&event, id] { event.Remove(id); };
}

}  // namespace

std::string OfferwallController::SdkKey() {
  return platform::config::Settings::Instance().GetString("secrets.offerwall_sdk_key");
}

OfferwallController::~OfferwallController() {
  // The body runs before the members are destroyed, so placement_ still holds the events that
  // placementOffs_ refers to.
  Unsubscribe(connectOffs_);
  Unsubscribe(currencyOffs_);
  Unsubscribe(placementOffs_);
}

void OfferwallController::Unsubscribe(std::vector<std::function<void()>>& offs) {
  for (auto& off : offs) off();
  // Clearing makes a second call harmless, and an empty list is also how Awake and OnEnable tell
  // that they have not subscribed yet.
  offs.clear();
}

// At creation rather than at the first frame: the app's first scene connects at once.
void OfferwallController::Awake() {
  // A repeated call must not subscribe again, or each connect event would be handled twice.
  if (!connectOffs_.empty()) return;
  connectOffs_.push_back(Listen(sdk::Offerwall::OnConnectSuccess(), alive_, [this] {
    Log::Debug("offerwall: connect success");
    if (connectTaskSource_) connectTaskSource_->TrySetResult(true);
  }));
  connectOffs_.push_back(Listen(sdk::Offerwall::OnConnectFailure(), alive_, [this](sdk::OfferwallError error) {
    Log::Debug("offerwall: connect failure " + error.ToString());
    if (connectTaskSource_) connectTaskSource_->TrySetResult(false);
  }));
  // A warning leaves the source alone, so the connect wait goes on until success, failure or the
  // time-out.
  connectOffs_.push_back(Listen(sdk::Offerwall::OnConnectWarning(), alive_, [](sdk::OfferwallError warning) {
    Log::Debug("offerwall: connect warning " + warning.ToString());
  }));
}

void OfferwallController::OnEnable() {
  // Currency events are heard only between OnEnable and OnDisable. A request made while disabled
  // gets no answer through these handlers and ends in the time-out's (false, 0).
  if (!currencyOffs_.empty()) return;
  auto answer = [this](bool success, int32_t balance) {
    // A failure carries 0 whatever balance was passed: (true, 120) stays (true, 120), while a
    // failed call becomes (false, 0). With no request waiting, the answer is only logged.
    if (currencyTaskSource_) currencyTaskSource_->TrySetResult(CurrencyAnswer{success, success ? balance : 0});
  };
  currencyOffs_.push_back(Listen(sdk::Offerwall::OnBalance(), alive_, [answer](int balance) {
    Log::Debug(fmt::format("offerwall: balance {0}", balance));
    answer(true, balance);
  }));
  currencyOffs_.push_back(Listen(sdk::Offerwall::OnBalanceFailure(), alive_, [answer](sdk::OfferwallError error) {
    Log::Debug("offerwall: balance failure " + error.ToString());
    answer(false, 0);
  }));
  currencyOffs_.push_back(Listen(sdk::Offerwall::OnSpend(), alive_, [answer](int balance) {
    Log::Debug(fmt::format("offerwall: spent, balance {0}", balance));
    answer(true, balance);
  }));
  currencyOffs_.push_back(Listen(sdk::Offerwall::OnSpendFailure(), alive_, [answer](sdk::OfferwallError error) {
    Log::Debug("offerwall: spend failure " + error.ToString());
    answer(false, 0);
  }));
}

void OfferwallController::OnDisable() { Unsubscribe(currencyOffs_); }

// The object can outlive OnDestroy for a while, so the flag is lowered here and already posted
// handlers do nothing from now on.
void OfferwallController::OnDestroy() { *alive_ = false; }

// The service's flag turns on with its answer, on the worker; the controller can request
// only once it has made its placement from that answer, on the main thread.
bool OfferwallController::IsConnected() const { return sdk::Offerwall::IsConnected() && placement_ != nullptr; }

async::Task<bool> OfferwallController::Connect() {
  // The lambda is a plain function that returns the member coroutine's task, so the running
  // coroutine depends on the controller and not on the lambda's captures. The other public calls
  // follow the same pattern.
  return async::Run(*this, [this] { return RunConnect(); });
}

async::Task<bool> OfferwallController::RunConnect() {
  if (IsConnected()) co_return true;
  // The SDK can be connected while no placement has been made here. Then only the placement is
  // missing, and no second connect call is sent.
  if (sdk::Offerwall::IsConnected() && !connectTaskSource_) {
    InitPlasements();
    co_return true;
  }
  // The source is in place before the SDK call so that the handlers find it. The local copy shares
  // its result and stays usable after the member is reset.
  connectTaskSource_ = async::CompletionSource<bool>();
  auto source = *connectTaskSource_;
  sdk::Offerwall::Connect(SdkKey());
  const bool connected = co_await Answered(source, false, "connect");
  connectTaskSource_.reset();
  if (!connected) co_return false;
  // The placement is made before true is returned, so a caller that sees success can request
  // content right away.
  InitPlasements();
  co_return true;
}

void OfferwallController::InitPlasements() {
  // The old placement's handlers go first, because the assignment below may release the placement
  // whose events they refer to.
  Unsubscribe(placementOffs_);
  placement_ = sdk::Offerwall::CreatePlacement(OfferwallPlacementName);
  sdk::OfferwallPlacement& p = *placement_;
  // One function ends both kinds of wait: ready content or a failed request answers RunRequest,
  // and a dismissed page answers RunShow.
  auto complete = [this](bool value) {
    if (placementTaskSource_) placementTaskSource_->TrySetResult(value);
  };
  // Success of the request alone does not end the wait. Only ready content does, so a request that
  // succeeds without bringing content ends as false at the time-out.
  placementOffs_.push_back(Listen(p.OnRequestSuccess, alive_, [] { Log::Debug("offerwall: request success"); }));
  placementOffs_.push_back(Listen(p.OnRequestFailure, alive_, [complete](sdk::OfferwallError error) {
    Log::Debug("offerwall: request failure " + error.ToString());
    complete(false);
  }));
  placementOffs_.push_back(Listen(p.OnContentReady, alive_, [complete] {
    Log::Debug("offerwall: content ready");
    complete(true);
  }));
  // Being shown is only logged; the display's result waits for the page to be dismissed.
  placementOffs_.push_back(Listen(p.OnContentShown, alive_, [] { Log::Debug("offerwall: content shown"); }));
  placementOffs_.push_back(Listen(p.OnContentDismissed, alive_, [complete] {
    Log::Debug("offerwall: content dismissed");
    complete(true);
  }));
}

async::Task<bool> OfferwallController::RequestOfferwall() {
  return async::Run(*this, [this] { return RunRequest(); });
}

async::Task<bool> OfferwallController::RunRequest() {
  if (!IsConnected() || !placement_) co_return false;
  // Content that is already loaded answers at once, without another request to the service.
  if (placement_->IsContentReady()) co_return true;
  placementTaskSource_ = async::CompletionSource<bool>();
  auto source = *placementTaskSource_;
  placement_->Request();
  const bool ready = co_await Answered(source, false, "content request");
  placementTaskSource_.reset();
  co_return ready;
}

async::Task<bool> OfferwallController::ShowOfferwall() {
  return async::Run(*this, [this] { return RunShow(); });
}

async::Task<bool> OfferwallController::RunShow() {
  // Showing never loads content by itself: without a successful RequestOfferwall before it, the
  // result is false at once.
  if (!IsConnected() || !placement_ || !placement_->IsContentReady()) co_return false;
  placementTaskSource_ = async::CompletionSource<bool>();
  auto source = *placementTaskSource_;
  placement_->Show();
  const bool shown = co_await Answered(source, false, "display");
  placementTaskSource_.reset();
  co_return shown;
}

async::Task<OfferwallController::CurrencyAnswer> OfferwallController::GetCurrencyBalance() {
  return async::Run(*this, [this] { return RunCurrency(false, 0); });
}

async::Task<OfferwallController::CurrencyAnswer> OfferwallController::SpendCurrency(int32_t amount) {
  return async::Run(*this, [this, amount] { return RunCurrency(true, amount); });
}

async::Task<OfferwallController::CurrencyAnswer> OfferwallController::RunCurrency(bool spend, int32_t amount) {
  // Without a connection nothing is sent, and the caller gets the same (false, 0) as for a failed
  // request.
  if (!IsConnected()) co_return CurrencyAnswer{false, 0};
  currencyTaskSource_ = async::CompletionSource<CurrencyAnswer>();
  auto source = *currencyTaskSource_;
  // Both calls end in the same kind of answer, the balance afterwards, so they share the source
  // and the wait. The amount is passed on unchecked here and is unused for a balance query.
  if (spend)
    sdk::Offerwall::SpendCurrency(amount);
  else
    sdk::Offerwall::GetCurrencyBalance();
  const CurrencyAnswer answer = co_await Answered(source, CurrencyAnswer{false, 0}, spend ? "spend" : "balance");
  currencyTaskSource_.reset();
  co_return answer;
}

}  // namespace com::belvo::Utility
