#pragma once
// The offerwall service's SDK, as a stand-in of its shape: connect with the app's key,
// one placement per name (request its content, show it), and the player's currency at
// the service (balance, spend). The service keeps the balance on its side: here in a
// state file of the data folder (sdk/offerwall.json), so it outlives the app.
// Headless runs answer from the settings sdk.offerwall.* or a test's script; every
// answer comes from the stand-in's worker thread, on a later frame. "stall" as an
// outcome never answers (a service that hangs).
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/SdkWorker.h"

namespace platform::sdk {

struct OfferwallError {
  int code = 0;
  std::string message;
  std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
};

class OfferwallPlacement : public std::enable_shared_from_this<OfferwallPlacement> {
 public:
  explicit OfferwallPlacement(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  // Asks for content: request success then content ready, or request failure.
  void Request();
  // Shows the content: content shown, then content dismissed when the page is closed.
  // Content is used up by a showing.
  void Show();
  bool IsContentReady() const { return ready_; }

  SdkEvent<> OnRequestSuccess;
  SdkEvent<OfferwallError> OnRequestFailure;
  SdkEvent<> OnContentReady;
  SdkEvent<> OnContentShown;
  SdkEvent<> OnContentDismissed;

 private:
  std::string name_;
  std::atomic<bool> ready_ = false;
};

class Offerwall {
 public:
  // Connect success, failure (a wrong key, a refusal) or a warning followed by success.
  static void Connect(const std::string& sdkKey);
  static bool IsConnected();
  static std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name);
  // Answers the balance held at the service, or a balance failure.
  static void GetCurrencyBalance();
  // Takes amount from the balance and answers what is left, or a spend failure (also
  // when the balance is short).
  static void SpendCurrency(int amount);

  static SdkEvent<>& OnConnectSuccess();
  static SdkEvent<OfferwallError>& OnConnectFailure();
  static SdkEvent<OfferwallError>& OnConnectWarning();
  static SdkEvent<int>& OnBalance();
  static SdkEvent<OfferwallError>& OnBalanceFailure();
  static SdkEvent<int>& OnSpend();
  static SdkEvent<OfferwallError>& OnSpendFailure();

  // The service's side, for the offer page, tools and tests: the stored balance, and
  // currency earned by completing an offer.
  static int StoredBalance();
  static void CompleteOffer(int amount);
  static std::filesystem::path StatePath();
};

// A test's answers in place of the settings; empty fields fall back to them.
struct OfferwallScript {
  std::optional<std::string> connect;  // success | failure | warning | stall
  std::optional<std::string> request;  // ready | failure | stall
  std::optional<std::string> show;     // dismissed | stall
  std::optional<std::string> balance;  // answer | failure | stall
  std::optional<std::string> spend;    // answer | failure | stall
  std::optional<int> earn;             // currency a headless showing earns
  std::optional<int> delayMs;
};
OfferwallScript& OfferwallStandInScript();
// Waits until the worker has answered everything asked so far (tests).
void OfferwallFlush();

// Where a showing goes in a window: the offer page, which calls done() when closed.
// Unset (headless): the showing earns sdk.offerwall.earn and closes at once.
using OfferwallPresenter = std::function<void(std::function<void()> done)>;
void SetOfferwallPresenter(OfferwallPresenter presenter);

}  // namespace platform::sdk
