/*
 * Plays the part of an offerwall service: connecting, requesting and showing placements, and
 * paying out and spending a currency balance. Each request picks its answer on the calling thread
 * and posts work to one worker, which raises the matching events. The answer "stall" posts
 * nothing, so neither success nor failure follows. The balance lives in a JSON file guarded by
 * g_fileMutex, and events are raised outside that lock. Connection and currency events are shared
 * by the process, while each placement raises its own.
 */
#include "platform/sdk/Offerwall.h"

#include <cctype>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace platform::sdk {
namespace {

struct Events {
  SdkEvent<> connectSuccess;
  SdkEvent<OfferwallError> connectFailure;
  SdkEvent<OfferwallError> connectWarning;
  SdkEvent<int> balance;
  SdkEvent<OfferwallError> balanceFailure;
  SdkEvent<int> spend;
  SdkEvent<OfferwallError> spendFailure;
};

SdkWorker& TheWorker() {
  static SdkWorker worker;
  return worker;
}
Events& TheEvents() {
  static Events events;
  return events;
}
OfferwallScript g_script;
OfferwallPresenter g_presenter;
// Atomic because the worker sets it while other threads may ask IsConnected.
std::atomic<bool> g_connected = false;
std::mutex g_fileMutex;

const bool g_resetRegistered = engine::ProcessState::Register("sdk.offerwall", [] {
  // Stopping comes first: work still running could otherwise raise an event while its handlers are
  // being cleared, or set g_connected again after its reset. The balance file is kept.
  TheWorker().Stop();
  Events& e = TheEvents();
  e.connectSuccess.Clear();
  e.connectFailure.Clear();
  e.connectWarning.Clear();
  e.balance.Clear();
  e.balanceFailure.Clear();
  e.spend.Clear();
  e.spendFailure.Clear();
  g_script = {};
  g_presenter = nullptr;
  g_connected = false;
});

std::string Answer(const std::optional<std::string>& scripted, const char* key, const char* fallback) {
  if (scripted) return *scripted;
  return config::Settings::Instance().GetString(key, fallback);
}

// A missing setting, text that is no number and a number too large for an int all count as 0,
// meaning no delay or no earnings.
int SettingInt(const std::optional<int>& scripted, const char* key) {
  if (scripted) return *scripted;
  try {
    return std::stoi(config::Settings::Instance().GetString(key, "0"));
  } catch (const std::exception&) {
    return 0;
  }
}

// Answers on the worker; a stalled answer is never posted.
void Later(const std::string& answer, std::function<void()> work) {
  (void)g_resetRegistered;
  if (answer == "stall") return;
  TheWorker().Post(SettingInt(g_script.delayMs, "sdk.offerwall.delay_ms"), std::move(work));
}

// The state file is read and written under one lock: the worker spends while the
// offer page (main thread) may add.
int ReadBalance(const std::filesystem::path& path) {
  // Takes no lock itself, so the caller must hold g_fileMutex. A missing file, unparsable text or
  // an absent entry reads as a balance of 0.
  std::ifstream in(path);
  if (!in) return 0;
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) return 0;
  return j.value("balance", 0);
}
// A change must hold g_fileMutex from ReadBalance through this call. Otherwise, with 50 stored, a
// spend of 20 could read 50, an offer could add 10 and store 60, and the spend would then store
// 30, losing the 10.
void WriteBalance(const std::filesystem::path& path, int balance) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    // The scope closes and flushes the stream before the rename puts the new file in place.
    std::ofstream out(temp, std::ios::trunc);
    out << nlohmann::json{{"balance", balance}}.dump();
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) engine::Log::Error("offerwall stand-in: cannot store the balance: " + ec.message());
}

// Checks only the form, exactly 60 letters or digits. The cast is needed because isalnum is
// undefined for negative values and plain char may be signed.
bool ValidKey(const std::string& key) {
  if (key.size() != 60) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

void OfferwallPlacement::Request() {
  const std::string answer = Answer(g_script.request, "sdk.offerwall.request", "ready");
  // Keeps the placement alive until the posted work has run, even if the caller drops it. This
  // needs an object owned by a shared_ptr, as CreatePlacement returns; otherwise shared_from_this
  // throws.
  auto self = shared_from_this();
  Later(answer, [self, answer] {
    if (answer != "ready") {
      self->OnRequestFailure.Raise(OfferwallError{204, "no offers for " + self->name_});
      return;
    }
    self->OnRequestSuccess.Raise();
    // Set before OnContentReady is raised, so that its handlers already find the placement ready.
    self->ready_ = true;
    self->OnContentReady.Raise();
  });
}

void OfferwallPlacement::Show() {
  const std::string answer = Answer(g_script.show, "sdk.offerwall.show", "dismissed");
  auto self = shared_from_this();
  // Cleared at once, even when the answer stalls, so another showing needs a new Request to become
  // ready.
  ready_ = false;
  // With a presenter, dismissal waits until the page calls back. The earn value is not applied on
  // this path; CompleteOffer adds to the balance instead. A stalled answer skips the page and ends
  // in Later, which drops it.
  if (g_presenter && answer != "stall") {
    Later(answer, [self] { self->OnContentShown.Raise(); });
    g_presenter([self, answer] { Later(answer, [self] { self->OnContentDismissed.Raise(); }); });
    return;
  }
  const int earn = SettingInt(g_script.earn, "sdk.offerwall.earn");
  const std::filesystem::path path = Offerwall::StatePath();
  Later(answer, [self, earn, path] {
    self->OnContentShown.Raise();
    if (earn > 0) {
      // The lock ends before OnContentDismissed, so a handler can call StoredBalance without
      // deadlock and sees the earnings: 100 stored and 25 earned reads as 125.
      std::lock_guard lock(g_fileMutex);
      WriteBalance(path, ReadBalance(path) + earn);
    }
    self->OnContentDismissed.Raise();
  });
}

void Offerwall::Connect(const std::string& sdkKey) {
  const std::string answer = Answer(g_script.connect, "sdk.offerwall.connect", "success");
  Later(answer, [answer, valid = ValidKey(sdkKey)] {
    Events& e = TheEvents();
    // A malformed key fails even when the answer is "success". Both causes share code 101 and
    // differ only in the message.
    if (answer == "failure" || !valid) {
      e.connectFailure.Raise(OfferwallError{101, valid ? "the service refused the connection" : "invalid SDK key"});
      return;
    }
    // A warning does not end the attempt: the connection still succeeds, and its handlers run
    // after the warning's.
    if (answer == "warning") e.connectWarning.Raise(OfferwallError{301, "test mode: offers pay nothing real"});
    // Set before the event, so that a success handler already sees IsConnected return true.
    g_connected = true;
    e.connectSuccess.Raise();
  });
}

bool Offerwall::IsConnected() { return g_connected; }

std::shared_ptr<OfferwallPlacement> Offerwall::CreatePlacement(const std::string& name) {
  return std::make_shared<OfferwallPlacement>(name);
}

void Offerwall::GetCurrencyBalance() {
  const std::string answer = Answer(g_script.balance, "sdk.offerwall.balance", "answer");
  Later(answer, [answer, path = StatePath()] {
    if (answer != "answer") {
      TheEvents().balanceFailure.Raise(OfferwallError{500, "balance not available"});
      return;
    }
    int balance = 0;
    {
      // Only the read is locked; the copied number is raised afterwards, so a handler may use the
      // balance functions itself.
      std::lock_guard lock(g_fileMutex);
      balance = ReadBalance(path);
    }
    TheEvents().balance.Raise(balance);
  });
}

void Offerwall::SpendCurrency(int amount) {
  const std::string answer = Answer(g_script.spend, "sdk.offerwall.spend", "answer");
  Later(answer, [answer, amount, path = StatePath()] {
    // Stays empty when the spend is refused, whether by the chosen answer or by the balance check,
    // so both end in the same failure event.
    std::optional<int> left;
    if (answer == "answer") {
      std::lock_guard lock(g_fileMutex);
      const int balance = ReadBalance(path);
      // With 50 stored, spending 20 leaves 30 and spending 60 is refused. A negative amount is
      // refused because subtracting it would raise the balance; 0 passes and leaves 50.
      if (amount >= 0 && amount <= balance) {
        left = balance - amount;
        WriteBalance(path, *left);
      }
    }
    if (!left) {
      TheEvents().spendFailure.Raise(OfferwallError{500, "spend refused"});
      return;
    }
    TheEvents().spend.Raise(*left);
  });
}

SdkEvent<>& Offerwall::OnConnectSuccess() { return TheEvents().connectSuccess; }
SdkEvent<OfferwallError>& Offerwall::OnConnectFailure() { return TheEvents().connectFailure; }
SdkEvent<OfferwallError>& Offerwall::OnConnectWarning() { return TheEvents().connectWarning; }
SdkEvent<int>& Offerwall::OnBalance() { return TheEvents().balance; }
SdkEvent<OfferwallError>& Offerwall::OnBalanceFailure() { return TheEvents().balanceFailure; }
SdkEvent<int>& Offerwall::OnSpend() { return TheEvents().spend; }
SdkEvent<OfferwallError>& Offerwall::OnSpendFailure() { return TheEvents().spendFailure; }

// Reads the file directly on the calling thread, so a spend still queued on the worker is not yet
// counted.
int Offerwall::StoredBalance() {
  std::lock_guard lock(g_fileMutex);
  return ReadBalance(StatePath());
}

// Adds at once on the calling thread and raises no event; the new total reaches OnBalance handlers
// with the next successful GetCurrencyBalance. Zero and negative amounts are ignored.
void Offerwall::CompleteOffer(int amount) {
  if (amount <= 0) return;
  std::lock_guard lock(g_fileMutex);
  const auto path = StatePath();
  WriteBalance(path, ReadBalance(path) + amount);
}

std::filesystem::path Offerwall::StatePath() {
  return engine::Application::PersistentDataPath() / "sdk" / "offerwall.json";
}

// Changes made through this reference affect later calls; work already posted keeps the answer it
// was given.
OfferwallScript& OfferwallStandInScript() { return g_script; }
void OfferwallFlush() { TheWorker().Flush(); }
void SetOfferwallPresenter(OfferwallPresenter presenter) { g_presenter = std::move(presenter); }

}  // namespace platform::sdk
