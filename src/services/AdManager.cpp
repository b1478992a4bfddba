/*
 * Keeps one rewarded video loaded ahead, plays it on request, and handles the offerwall and its
 * currency. SelectAdPlatform waits for consent, makes the provider and starts the first load;
 * Request waits for a running load, plays, and starts the next one. adRequestType_ and adLoadTask_
 * tie the two together: the first says how the load stands, the second wakes those waiting for it.
 * Volumes are muted during a video or the offerwall and put back afterwards.
 */
#include "services/AdManager.h"

#include <fmt/format.h>

#include "core/UserCommonManager.h"
#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/GameObject.h"
#include "services/GdprUtility.h"
#include "services/OfferwallController.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/SoundManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace async = platform::async;
using platform::engine::Log;

namespace {

void OpenDialog(const std::string& body) {
  if (DialogManager* dialogs = AppRootDialog())
    dialogs->OpenDialog1("", body, ScriptLocalization::Common::OK(), nullptr, true, false);
}

// The back key waits while a video plays, as soon as the ads are part of the program.
[[maybe_unused]] const bool kAdVideoCheckFilled = (SetAdVideoPlayingCheck([] {
                                                     AdManager* ads = CurrentAdManager();
                                                     return ads != nullptr && ads->IsPlayingVideo();
                                                   }),
                                                   true);

}  // namespace

// The app root's manager first, else a search among the engine's objects; null without either.
AdManager* CurrentAdManager() {
  if (AdManager* ads = AppRootAd()) return ads;
  if (auto* engine = platform::engine::Engine::Current()) return engine->FindFirstObjectOfType<AdManager>(false);
  return nullptr;
}

std::string AdManager::RewardedAdUnitId() {
  return platform::config::Settings::Instance().GetString("secrets.ad_unit_id");
}

void AdManager::SelectAdPlatform(int32_t platform) {
  async::Run(*this, [this, platform] { return SelectAdPlatformRun(platform); }).Forget();
}

async::Task<void> AdManager::SelectAdPlatformRun(int32_t platform) {
  // No ad loads before the player's consent allows ad requests.
  co_await com::belvo::Ads::GdprUtility::WaitCanRequestAds();
  // The one provider whatever the value.
  rewardedAd_ = std::make_unique<NetworkRewardedAdController>();
  Log::Debug(fmt::format("AdPlatform : {0}", platform));
  // Without the reset, a Loading or Complete left by an earlier provider would make AdRequest
  // return at once.
  adRequestType_ = AdRequestType::None;
  AdRequest();
}

// Starts a load unless one is running or ready; None and Failure both let it through.
void AdManager::AdRequest() {
  if (adRequestType_ == AdRequestType::Loading || adRequestType_ == AdRequestType::Complete) return;
  adRequestType_ = AdRequestType::Loading;
  // Made now, so that a request arriving while the provider starts waits for this load.
  adLoadTask_ = async::CompletionSource<void>();
  async::Run(*this, [this] { return AdRequestRun(); }).Forget();
}

async::Task<void> AdManager::AdRequestRun() {
  // Its own copy, because a later AdRequest replaces adLoadTask_ and this run has to complete the
  // source its waiters hold.
  async::CompletionSource<void> done = adLoadTask_;
  bool loaded = false;
  if (rewardedAd_) {
    while (rewardedAd_ && !rewardedAd_->IsInitialized()) co_await async::DelayFrame(1);
    if (rewardedAd_) loaded = co_await rewardedAd_->Request(RewardedAdUnitId());
  }
  // Without a provider, loaded stays false and the state is Failure. The state is set before the
  // result, as a resumed RequestRun reads it right away.
  adRequestType_ = loaded ? AdRequestType::Complete : AdRequestType::Failure;
  done.TrySetResult();
}

async::Task<bool> AdManager::Request(AdVideo adVideo) {
  return async::Run(*this, [this, adVideo] { return RequestRun(adVideo); });
}

// True when the reward is due. The skip right answers true without touching the provider;
// otherwise a failed load gets one fresh try, and then the video decides.
async::Task<bool> AdManager::RequestRun(AdVideo adVideo) {
  Utility::UserCommonManager* user = AppRootUserCommon();
  if (user && user->IsAdSkip()) {
    onCompletedAdVideo_.Emit();
    co_return true;
  }
  DialogManager* dialogs = AppRootDialog();
  // Set before the load wait, so that IsPlayingVideo covers the waiting too; both ways out below
  // clear it.
  isPlayingVideo_ = true;
  if (dialogs) dialogs->ShowLoadingDialogManual();
  // Without a provider (no app data yet) nothing can load: the not-ready dialog.
  if (rewardedAd_ && (adRequestType_ == AdRequestType::None || adRequestType_ == AdRequestType::Failure)) AdRequest();
  if (adRequestType_ == AdRequestType::Loading) co_await adLoadTask_;
  if (dialogs) dialogs->HideLoadingDialogManual();
  if (adRequestType_ != AdRequestType::Complete || !rewardedAd_) {
    isPlayingVideo_ = false;
    OpenDialog(ScriptLocalization::ErrorMessageList::NotReadyVideo());
    co_return false;
  }

  SoundManager* sound = AppRootSound();
  const float bgm = sound ? sound->BgmVolume() : 0;
  const float battleSe = sound ? sound->BattleSeVolume() : 0;
  const float otherSe = sound ? sound->OtherSeVolume() : 0;
  // Read before the video and written back after it, so a change of time scale during playback
  // does not last.
  const float timeScale = platform::engine::Time::TimeScale();
  if (sound) {
    sound->SetBgmVolume(0);
    sound->SetBattleSeVolume(0);
    sound->SetUISeVolume(0);
  }

  const RewardedAdStatus status = co_await rewardedAd_->Show();
  Log::Debug(RewardedAdStatusName(status));
  switch (status) {
    case RewardedAdStatus::NotEarned:
      OpenDialog(ScriptLocalization::ErrorMessageList::VideoHaventSeenTheLast());
      break;
    case RewardedAdStatus::Earned:
      onCompletedAdVideo_.Emit();
      if (TrackingManager* tracking = AppRootTracking()) tracking->TrackEventAdVideo(adVideo);
      break;
    case RewardedAdStatus::NotReady:
    case RewardedAdStatus::Failed:
      OpenDialog(ScriptLocalization::ErrorMessageList::NotReadyVideo());
      break;
    case RewardedAdStatus::FailedFullScreen:
      OpenDialog(ScriptLocalization::ErrorMessageList::FailedFullScreen());
      break;
  }
  // The shown ad is used up. None lets AdRequest past its guard, and the next load starts without
  // being waited for here.
  adRequestType_ = AdRequestType::None;
  AdRequest();

  isPlayingVideo_ = false;
  if (sound) {
    sound->SetBgmVolume(bgm);
    sound->SetBattleSeVolume(battleSe);
    sound->SetUISeVolume(otherSe);
  }
  platform::engine::Time::SetTimeScale(timeScale);
  co_return status == RewardedAdStatus::Earned;
}

void AdManager::OpenDebugger() {
  if (rewardedAd_) rewardedAd_->OpenDebugger();
}

com::belvo::Utility::OfferwallController& AdManager::Offerwall() {
  // Made on first use, on this manager's own game object, and reused from then on.
  if (!offerwallController_)
    offerwallController_ = GetGameObject().GetOrAddComponent<com::belvo::Utility::OfferwallController>();
  return *offerwallController_;
}

void AdManager::Initialize() { Offerwall().Connect().Forget(); }

async::Task<void> AdManager::RequestOfferwall() {
  return async::Run(*this, [this] { return RequestOfferwallRun(); });
}

// Both steps, preparing and showing, end in the same error dialog when they fail, and the sound
// comes back in either case.
async::Task<void> AdManager::RequestOfferwallRun() {
  SoundManager* sound = AppRootSound();
  DialogManager* dialogs = AppRootDialog();
  const float bgm = sound ? sound->BgmVolume() : 0;
  const float battleSe = sound ? sound->BattleSeVolume() : 0;
  const float otherSe = sound ? sound->OtherSeVolume() : 0;
  if (sound) {
    sound->SetBgmVolume(0);
    sound->SetBattleSeVolume(0);
    sound->SetUISeVolume(0);
  }
  if (dialogs) dialogs->ShowLoadingDialogManual();
  const bool ready = co_await Offerwall().RequestOfferwall();
  if (dialogs) dialogs->HideLoadingDialogManual();
  auto openError = [dialogs] {
    if (dialogs)
      dialogs->OpenDialog0(ScriptLocalization::ErrorMessageList::Error(),
                           ScriptLocalization::ErrorMessageList::ContentsReadyError(), nullptr, true, false);
  };
  if (ready) {
    if (!co_await Offerwall().ShowOfferwall()) {
      openError();
      Log::Debug("オファーウォール表示エラー");
    }
  } else {
    openError();
    Log::Debug("オファーウォールリクエストエラー");
  }
  if (sound) {
    sound->SetBgmVolume(bgm);
    sound->SetBattleSeVolume(battleSe);
    sound->SetUISeVolume(otherSe);
  }
}

async::Task<int32_t> AdManager::PayOfferwallReward() {
  return async::Run(*this, [this] { return PayOfferwallRewardRun(); });
}

// Returns the amount the caller may grant, 0 for none. The currency is spent before the amount is
// returned, so one balance is not paid out twice: 120 held and spent gives 120, while a failed
// spend gives 0.
async::Task<int32_t> AdManager::PayOfferwallRewardRun() {
  const auto [gotBalance, balance] = co_await Offerwall().GetCurrencyBalance();
  if (!gotBalance) {
    Log::Debug("仮想通貨受け取り失敗");
    co_return 0;
  }
  if (balance < 1) co_return 0;
  const auto [spent, left] = co_await Offerwall().SpendCurrency(balance);
  (void)left;
  if (!spent) {
    Log::Debug("仮想通貨受け取り失敗");
    co_return 0;
  }
  Log::Debug(fmt::format("仮想通貨受け取り : balance{0}", balance));
  co_return balance;
}

}  // namespace Orvane
