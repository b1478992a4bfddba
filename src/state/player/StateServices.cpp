/*
 * Routes the player state's calls for sound, dialogs, purchases, rankings, web pages and tracking.
 * A replacement stored through a setter is tried first, then in most cases the app root's manager
 * or the ranking REST client. The record is read again at each call, so a replacement takes effect
 * from the next call on. With no receiver at all, tracking is dropped silently, while a purchase,
 * a web page or a confirmation logs an error.
 */
#include "state/player/StateServices.h"

#include <fmt/format.h>

#include "core/GameClock.h"
#include "core/TemporaryDataStorage.h"
#include "core/UserCommonManager.h"
#include "net/RankingBattleRestClient.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "services/NotificationManager.h"
#include "services/PurchaseManager.h"
#include "services/TrackingManager.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "core/types/RankingClass.h"
#include "shell/SoundManager.h"

namespace Orvane::StateServices {

namespace {

// The pointers are borrowed: nothing here deletes them, so whoever sets one must keep the object
// alive until it is replaced or the record is reset. A null pointer or empty function means no
// replacement.
struct Given {
  SoundManager* sound = nullptr;
  NotificationManager* notification = nullptr;
  Utility::TemporaryDataStorage* storage = nullptr;
  ConfirmDialog dialog;
  Buy buy;
  RankingUserUpdate rankingUserUpdate;
  TrackHeroLevel trackHeroLevel;
  TrackRankingClass trackRankingClass;
  RankingLeagueRequest rankingLeagueRequest;
  WebPages webPages;
  RewardPresenter* rewardPresenter = nullptr;
};

Given& Current() {
  static Given given;
  return given;
}

// Assigning a fresh Given drops all replacements at once, including whatever the stored functions
// captured.
[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("state.services", [] { Current() = Given{}; });

}  // namespace

// The clock is held by the core game clock and not in Given, so the reset above does not clear it.
void SetUserCommon(Utility::UserCommonManager* userCommon) { Utility::SetGivenGameClock(userCommon); }
void SetSound(SoundManager* sound) { Current().sound = sound; }
void SetStorage(Utility::TemporaryDataStorage* storage) { Current().storage = storage; }
void SetNotification(NotificationManager* notification) { Current().notification = notification; }
void SetConfirmDialog(ConfirmDialog dialog) { Current().dialog = std::move(dialog); }
void SetBuy(Buy buy) { Current().buy = std::move(buy); }
void SetRankingUserUpdate(RankingUserUpdate update) { Current().rankingUserUpdate = std::move(update); }
void SetTrackHeroLevel(TrackHeroLevel track) { Current().trackHeroLevel = std::move(track); }
void SetTrackRankingClass(TrackRankingClass track) { Current().trackRankingClass = std::move(track); }

void SetRankingLeagueRequest(RankingLeagueRequest request) { Current().rankingLeagueRequest = std::move(request); }

void RequestRankingLeague(RankingClass rankingClass, bool isBackground,
                          std::function<void(const Data::Network::RankingLeagueData&)> completed,
                          std::function<void(int32_t)> onError) {
  if (const RankingLeagueRequest& request = Current().rankingLeagueRequest) {
    request(rankingClass, isBackground, std::move(completed), std::move(onError));
    // The return is needed: both callbacks have been moved from by now, so the REST call below
    // would receive spent ones.
    return;
  }
  Network::RankingBattleRestClient::GetRankingLeagueData(rankingClass, isBackground, std::move(completed),
                                                        std::move(onError));
}

void TrackEventRankingClass(RankingClass rankingClass) {
  if (const TrackRankingClass& track = Current().trackRankingClass) {
    track(rankingClass);
    return;
  }
  if (TrackingManager* tracking = AppRootTracking()) tracking->TrackEventRankingClass(rankingClass);
}

void SetWebPages(WebPages pages) { Current().webPages = std::move(pages); }
void SetRewardPresenter(RewardPresenter* presenter) { Current().rewardPresenter = presenter; }
// Has no fallback, so callers get null until a presenter is set.
RewardPresenter* Rewards() { return Current().rewardPresenter; }

void AddWebViewData(const std::string& url, bool isFullWindow) {
  if (const auto& add = Current().webPages.add) {
    add(url, isFullWindow);
    return;
  }
  if (DialogManager* dialogs = AppRootDialog()) {
    dialogs->AddWebViewData(url, isFullWindow);
    return;
  }
  // The page is not kept for later; only the log shows that it was asked for.
  platform::engine::Log::Error("no web view for " + url);
}

void OpenWebViewList(std::function<void()> done) {
  if (const auto& open = Current().webPages.open) {
    open(std::move(done));
    return;
  }
  if (DialogManager* dialogs = AppRootDialog()) {
    dialogs->OpenWebViewList(std::move(done));
    return;
  }
  // With nothing to show the pages, done still runs, at once, so a caller waiting on it can go on.
  if (done) done();
}

void TrackEventHeroLevel(int32_t level) {
  if (const TrackHeroLevel& track = Current().trackHeroLevel) {
    track(level);
    return;
  }
  if (TrackingManager* tracking = AppRootTracking()) tracking->TrackEventHeroLevel(level);
}

// UserCommon and Now both read the core game clock, so they follow a clock given through
// SetUserCommon.
Utility::UserCommonManager* UserCommon() { return Utility::GameClock(); }

int64_t Now() { return Utility::GameNow(); }

SoundManager* Sound() {
  if (Current().sound) return Current().sound;
  return AppRootSound();
}

NotificationManager* Notification() {
  if (Current().notification) return Current().notification;
  return AppRootNotification();
}

Utility::TemporaryDataStorage* Storage() {
  if (Current().storage) return Current().storage;
  return AppRootStorage();
}

// The answer is true for the right button; depending on who shows the dialog it may come after
// this call has returned, so what it captures must live that long.
void Confirm(const std::string& title, const std::string& body, const std::string& left, const std::string& right,
             std::function<void(bool right)> answer) {
  if (const ConfirmDialog& dialog = Current().dialog) {
    dialog(title, body, left, right, std::move(answer));
    return;
  }
  if (DialogManager* dialogs = AppRootDialog()) {
    dialogs->OpenDialog2(title, body, left, right, true, true, std::move(answer));
    return;
  }
  platform::engine::Log::Error("no dialog to confirm with: " + body);
  // Nobody could be asked, so the answer counts as not right and the caller is not left waiting.
  if (answer) answer(false);
}

void StartBuy(int32_t shopItemType) {
  if (const Buy& buy = Current().buy) {
    buy(shopItemType);
    return;
  }
  if (PurchaseManager* purchase = AppRootPurchase()) {
    // A replacement gets the plain number; only the purchase manager needs it as the enum, and the
    // cast does not check that the value names a known type.
    purchase->Buy(static_cast<ShopItemType>(shopItemType));
    return;
  }
  platform::engine::Log::Error(fmt::format("no store to buy shop group {} from", shopItemType));
}

void UpdateRankingUser(RankingClass rankingClass, const Utility::NumeralEx& score, bool isBackground,
                       std::function<void(bool, int32_t)> done) {
  if (const RankingUserUpdate& update = Current().rankingUserUpdate) {
    update(rankingClass, score, isBackground, std::move(done));
    return;
  }
  // The task's outcome is turned into one call of done, which is moved into the continuation
  // because this function returns before a pending request ends.
  Network::RankingBattleRestClient::UpdateRankingBattleUserData(rankingClass, score, isBackground)
      .ContinueWith([done = std::move(done)](const platform::async::Task<std::pair<bool, int32_t>>& task) {
        if (!done) return;
        // Result is read only after success, since a failed or cancelled task has no pair to give.
        // Such a task reports false with code 0, so a 0 code alone does not mean success; a
        // completed request passes on its own pair, for instance false with its error code.
        if (!task.IsCompletedSuccessfully()) {
          done(false, 0);
          return;
        }
        const auto [success, errorCode] = task.Result();
        done(success, errorCode);
      });
}

}  // namespace Orvane::StateServices
