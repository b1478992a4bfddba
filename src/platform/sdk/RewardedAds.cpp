/*
 * Plays the ad network by choosing an answer on the calling thread and posting the callbacks to
 * one worker thread, which runs them in order after the delay. The script wins over the settings,
 * and a presenter, when set, decides whether a showing was watched to the end. Showings that open
 * are counted in a small JSON file, which the totals are read back from under the same mutex.
 */
#include "platform/sdk/RewardedAds.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/sdk/SdkWorker.h"

namespace platform::sdk {
namespace {

SdkWorker& TheWorker() {
  static SdkWorker worker;
  return worker;
}
RewardedAdScript g_script;
RewardedAdPresenter g_presenter;
int g_loads = 0;
std::mutex g_totalsMutex;

std::filesystem::path TotalsPath() { return engine::Application::PersistentDataPath() / "sdk" / "rewarded_ads.json"; }

// A missing file or text that does not parse to an object counts as zero totals; the false
// argument makes the parser return a discarded value instead of throwing.
RewardedAdTotals ReadTotals(const std::filesystem::path& path) {
  RewardedAdTotals totals;
  std::ifstream in(path);
  if (!in) return totals;
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) return totals;
  totals.impressions = j.value("impressions", 0);
  totals.rewards = j.value("rewards", 0);
  return totals;
}

// Counted on the worker, once per impression and per reward.
void Count(const std::filesystem::path& path, bool rewarded) {
  // Held over the whole read, increment and write, so no count is lost and RewardedAdsTotals does
  // not read halfway through.
  std::lock_guard lock(g_totalsMutex);
  RewardedAdTotals totals = ReadTotals(path);
  ++totals.impressions;
  if (rewarded) ++totals.rewards;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    // The inner scope closes the stream, and so flushes it, before the rename puts the new file in
    // place of the old one.
    std::ofstream out(temp, std::ios::trunc);
    out << nlohmann::json{{"impressions", totals.impressions}, {"rewards", totals.rewards}}.dump();
  }
  std::filesystem::rename(temp, path, ec);
}

const bool g_resetRegistered = engine::ProcessState::Register("sdk.rewarded_ads", [] {
  // Stopped first: it joins the thread, so no callback is still running while the script,
  // presenter and load number are cleared.
  TheWorker().Stop();
  g_script = {};
  g_presenter = nullptr;
  g_loads = 0;
});

std::string Answer(const std::optional<std::string>& scripted, const char* key, const char* fallback) {
  if (scripted) return *scripted;
  return config::Settings::Instance().GetString(key, fallback);
}

void Later(std::function<void()> work) {
  (void)g_resetRegistered;
  int delay = g_script.delayMs.value_or(-1);
  // A negative scripted delay also lands here and gives way to the setting.
  if (delay < 0) {
    try {
      // Leading digits are enough, so "250ms" gives 250; text without a number, or one too large
      // for int, throws and gives 0.
      delay = std::stoi(config::Settings::Instance().GetString("sdk.ads.delay_ms", "0"));
    } catch (const std::exception&) {
      delay = 0;
    }
  }
  TheWorker().Post(delay, std::move(work));
}

}  // namespace

void MobileAds::SetIosAppPauseOnBackground(bool) {}

void MobileAds::Initialize(std::function<void(InitializationStatus)> onInitialized) {
  Later([cb = std::move(onInitialized)] { cb(InitializationStatus{{{"stand-in", true}}}); });
}

void MobileAds::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
  engine::Log::Info("ad inspector: the stand-in has nothing to inspect");
  Later([cb = std::move(onClosed)] { cb(std::nullopt); });
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
  // Fixed at the call, so changing the script afterwards does not alter a load already in flight.
  const std::string answer = Answer(g_script.load, "sdk.ads.load", "fill");
  const int number = ++g_loads;
  Later([answer, number, adUnitId, cb = std::move(callback)] {
    if (answer != "fill") {
      cb(nullptr, AdError{3, "No fill for " + adUnitId});
      return;
    }
    auto ad = std::make_shared<RewardedAd>();
    ad->response_.responseId = "stand-in-" + std::to_string(number);
    ad->response_.loadedAdapterResponseInfo.adSourceName = "Stand-in Network";
    cb(ad, std::nullopt);
  });
}

void RewardedAd::Show(std::function<void(Reward)> onUserEarnedReward) {
  shown_ = true;
  const std::string answer = Answer(g_script.show, "sdk.ads.show", "earned");
  // Keeps the ad alive until its last callback has run, even if the caller lets go of it. The ad
  // must be owned by a shared_ptr, or this throws.
  auto self = shared_from_this();
  const auto path = TotalsPath();
  if (g_presenter && answer != "failopen") {
    // Posted before the presenter is called, so the opening events come ahead of the closing ones
    // even if the presenter calls done at once.
    Later([self] {
      if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
      if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
    });
    g_presenter([self, path, reward = std::move(onUserEarnedReward)](bool watchedToEnd) {
      Later([self, path, reward, watchedToEnd] {
        // Counted before the callbacks, so a reward handler that reads the totals finds this
        // showing included.
        Count(path, watchedToEnd);
        // The value is in millionths of the currency: 12,500 is 0.0125 USD.
        if (self->OnAdPaid) self->OnAdPaid(AdValue{12'500, "USD"});
        if (watchedToEnd && reward) reward(Reward{"coins", 1});
        if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
      });
    });
    return;
  }
  Later([self, answer, path, reward = std::move(onUserEarnedReward)] {
    if (answer == "failopen") {
      if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(AdError{1, "the ad could not open"});
      return;
    }
    if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened();
    if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded();
    Count(path, answer == "earned");
    if (self->OnAdPaid) self->OnAdPaid(AdValue{12'500, "USD"});
    if (answer == "earned" && reward) reward(Reward{"coins", 1});
    if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
  });
}

RewardedAdScript& RewardedAdsScript() { return g_script; }
void RewardedAdsFlush() { TheWorker().Flush(); }
void SetRewardedAdPresenter(RewardedAdPresenter presenter) { g_presenter = std::move(presenter); }

RewardedAdTotals RewardedAdsTotals() {
  std::lock_guard lock(g_totalsMutex);
  return ReadTotals(TotalsPath());
}

}  // namespace platform::sdk
