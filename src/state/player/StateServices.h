#pragma once
// The app services the game state calls: the game clock and the sound manager of the
// app root, the two-button confirmation and the store purchase. Each can be given
// here (the state tools and tests give their own); otherwise the app root's is used.
#include <cstdint>
#include <functional>
#include <string>

namespace Orvane {

class SoundManager;
class NotificationManager;
class RewardPresenter;
enum class RankingClass : int32_t;
namespace Data::Network {
struct RankingLeagueData;
}
namespace Utility {
class TemporaryDataStorage;
class UserCommonManager;
class NumeralEx;
}  // namespace Utility

namespace StateServices {

// The standard two-button dialog: title, body, the left and right button texts; the
// answer is true for the right button and false for the left one or the back key.
using ConfirmDialog = std::function<void(const std::string& title, const std::string& body, const std::string& left,
                                         const std::string& right, std::function<void(bool right)> answer)>;
// Reports a new highest hero level to tracking.
using TrackHeroLevel = std::function<void(int32_t level)>;
// Reports a ranking class reached to tracking.
using TrackRankingClass = std::function<void(RankingClass rankingClass)>;
// Starts the store purchase of a shop group.
using Buy = std::function<void(int32_t shopItemType)>;
// Refreshes the player's ranking-league record; done(success, error code).
using RankingUserUpdate = std::function<void(RankingClass rankingClass, const Utility::NumeralEx& score,
                                             bool isBackground, std::function<void(bool, int32_t)> done)>;

// Asks for the league data of a class.
using RankingLeagueRequest =
    std::function<void(RankingClass rankingClass, bool isBackground,
                       std::function<void(const Data::Network::RankingLeagueData&)> completed,
                       std::function<void(int32_t)> onError)>;

// The in-app web-page queue: pages are added, then opened one after another; done
// runs once the player has closed the last.
struct WebPages {
  std::function<void(const std::string& url, bool isFullWindow)> add;
  std::function<void(std::function<void()> done)> open;
};

void SetUserCommon(Utility::UserCommonManager* userCommon);
void SetSound(SoundManager* sound);
void SetConfirmDialog(ConfirmDialog dialog);
void SetBuy(Buy buy);
void SetRankingUserUpdate(RankingUserUpdate update);
void SetTrackHeroLevel(TrackHeroLevel track);
void SetTrackRankingClass(TrackRankingClass track);
void SetRankingLeagueRequest(RankingLeagueRequest request);
void SetStorage(Utility::TemporaryDataStorage* storage);
void SetNotification(NotificationManager* notification);
void SetWebPages(WebPages pages);
void SetRewardPresenter(RewardPresenter* presenter);

// The given clock, else the app root's; none headless without either.
Utility::UserCommonManager* UserCommon();
// The clock's current game time; 0 without a clock.
int64_t Now();
SoundManager* Sound();
// The given local-notification schedule, else the app root's; none headless.
NotificationManager* Notification();
// The given temporary storage (what the title scene hands on), else the app root's;
// none headless without either.
Utility::TemporaryDataStorage* Storage();
// Opens the confirmation: the given dialog, else the app root's two-button dialog;
// without either the answer is "no" (nothing is bought unconfirmed), with an error log.
void Confirm(const std::string& title, const std::string& body, const std::string& left, const std::string& right,
             std::function<void(bool right)> answer);
// Without a purchase service the purchase fails with an error log.
void StartBuy(int32_t shopItemType);
// To the given tracking, else the app root's; headless without either, nowhere.
void TrackEventHeroLevel(int32_t level);
void TrackEventRankingClass(RankingClass rankingClass);
// To the given service, else the ranking server.
void RequestRankingLeague(RankingClass rankingClass, bool isBackground,
                          std::function<void(const Data::Network::RankingLeagueData&)> completed,
                          std::function<void(int32_t)> onError);
// To the given service, else the ranking area's own refresh of the league record.
void UpdateRankingUser(RankingClass rankingClass, const Utility::NumeralEx& score, bool isBackground,
                       std::function<void(bool, int32_t)> done);
// To the given queue, else the app root's dialog manager; headless without either a
// page is logged and dropped, and opening calls done at once.
void AddWebViewData(const std::string& url, bool isFullWindow);
void OpenWebViewList(std::function<void()> done);
// The given reward presenter; none without one (a tool or a test that shows nothing).
RewardPresenter* Rewards();

}  // namespace StateServices
}  // namespace Orvane
