#pragma once
// The offerwall: connects to the offerwall service once at app start, requests and
// shows its page, and reads and spends the currency the player earned there. Each
// SDK answer arrives off the main thread and continues here on the main thread; each
// wait ends after AnswerTimeoutSeconds of real time in its failure answer, so a
// service that never answers cannot hold the loading cover up.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace platform::sdk {
class OfferwallPlacement;
}

namespace com::belvo::Utility {

class OfferwallController : public platform::engine::Behaviour {
 public:
  // (success, the balance after the request); (false, 0) on failure.
  using CurrencyAnswer = std::pair<bool, int32_t>;

  // The key of the connect call (the build setting secrets.offerwall_sdk_key).
  static std::string SdkKey();
  static constexpr const char* OfferwallPlacementName = "offerwall_unit";
  static constexpr double AnswerTimeoutSeconds = 30;

  ~OfferwallController() override;

  platform::async::Task<bool> Connect();
  // Makes the placement and listens to its events (after a successful connect).
  void InitPlasements();
  // The page's content is ready to show.
  platform::async::Task<bool> RequestOfferwall();
  // The page was shown and closed.
  platform::async::Task<bool> ShowOfferwall();
  platform::async::Task<CurrencyAnswer> GetCurrencyBalance();
  platform::async::Task<CurrencyAnswer> SpendCurrency(int32_t amount);

  bool IsConnected() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  platform::async::Task<bool> RunConnect();
  platform::async::Task<bool> RunRequest();
  platform::async::Task<bool> RunShow();
  platform::async::Task<CurrencyAnswer> RunCurrency(bool spend, int32_t amount);
  static void Unsubscribe(std::vector<std::function<void()>>& offs);

  std::optional<platform::async::CompletionSource<bool>> connectTaskSource_;
  std::optional<platform::async::CompletionSource<bool>> placementTaskSource_;
  std::optional<platform::async::CompletionSource<CurrencyAnswer>> currencyTaskSource_;
  std::shared_ptr<platform::sdk::OfferwallPlacement> placement_;

  // SDK handlers post back here only while this controller lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // What undoes each subscription to the SDK's events.
  std::vector<std::function<void()>> connectOffs_;
  std::vector<std::function<void()>> currencyOffs_;
  std::vector<std::function<void()>> placementOffs_;
};

}  // namespace com::belvo::Utility
