/*
 * Sends the ranking battle requests and turns their replies into records for callbacks. The
 * Api::RankingBattleApi half builds the JSON bodies and returns streams; the
 * RankingBattleRestClient half subscribes to them and decodes the replies.
 * UpdateRankingBattleUserData chains three of these calls in a coroutine: it reads the player's
 * record, reads the league, and sends the score only if the two belong together. It holds the
 * loading cover in manual mode throughout, so each way out has to release it.
 */
#include "net/RankingBattleRestClient.h"

#include "core/AwaitExtensions.h"
#include "core/GameClock.h"
#include "core/ServerNumeralEx.h"
#include "net/Api.h"
#include "net/NetworkDialogs.h"
#include "net/ReplyText.h"
#include "net/RestClient.h"
#include "core/FieldReader.h"

namespace Orvane::Network {

namespace Records = Data::Network;

namespace {

// An empty handler is passed on as empty, not wrapped, so that RestClient can still tell that the
// caller handles no errors and show its own dialog.
std::function<void(int)> ErrorAction(const std::function<void(int32_t)>& onError) {
  if (!onError) return nullptr;
  return [onError](int code) { onError(code); };
}

// The request form of a score: "va" then "di".
Api::Body ScoreBody(const Utility::NumeralEx& score) {
  return static_cast<Data::Network::ServerNumeralEx>(score).GetValue();
}

// The common route for requests in the foreground. If the player gives up in the retry dialog, the
// stream completes without a value, so the completed handlers further down do not run.
Api::Stream Send(const std::string& path, Api::Body body) {
  return Api::ReturnTopOnRetryCancel(Api::ObservableSendRequestWithJWT(RequestType::Post, path, std::move(body), 0));
}

}  // namespace

Api::Stream Api::RankingBattleApi::GetRankingBattleDefaultClass() { return Send("/rb/rc", Body::object()); }

Api::Stream Api::RankingBattleApi::GetRankingLeagueData(RankingClass rankingClass, bool isBackground) {
  Body body{{"rc", static_cast<int32_t>(rankingClass)}};
  // The background request skips Send and with it ReturnTopOnRetryCancel, so this route does not
  // add the return to Splash.
  if (isBackground) return ObservableSendRequestBackgroundWithJWT(RequestType::Post, "/rb/stage", body, 0);
  return Send("/rb/stage", std::move(body));
}

Api::Stream Api::RankingBattleApi::GetRankingData(RankingClass rankingClass, bool isPrev) {
  Body body = Body::object();
  body["rc"] = static_cast<int32_t>(rankingClass);
  body["isPrev"] = isPrev;
  return Send("/rb/ranking", std::move(body));
}

// The time is a parameter and is not read here; RankingBattleRestClient::EntryRankingBattle passes
// the game clock's value at the moment of its call.
Api::Stream Api::RankingBattleApi::EntryRankingBattle(const std::string& name, int32_t level,
                                                      const std::string& combat, const Utility::NumeralEx& score,
                                                      RankingClass rankingClass, int64_t serverTime) {
  Body body = Body::object();
  body["un"] = name;
  body["lv"] = level;
  body["cm"] = combat;
  body["sc"] = ScoreBody(score);
  body["rc"] = static_cast<int32_t>(rankingClass);
  body["time"] = serverTime;
  return Send("/rb/entry", std::move(body));
}

Api::Stream Api::RankingBattleApi::GetRankingBattleOwnData() { return Send("/rb/user", Body::object()); }

Api::Stream Api::RankingBattleApi::UpdateRankingBattleOwnData(RankingClass rankingClass,
                                                              const Utility::NumeralEx& score, bool isReflesh) {
  Body body = Body::object();
  body["rc"] = static_cast<int32_t>(rankingClass);
  // The score goes out as a nested object, in the same form as in EntryRankingBattle, so both
  // paths have to keep using ScoreBody.
  body["sc"] = ScoreBody(score);
  body["rf"] = isReflesh;
  return Send("/rb/user/update", std::move(body));
}

Api::Stream Api::RankingBattleApi::GetRankingBattleMaintenance() { return Send("/rb/maintenance", Body::object()); }

void RankingBattleRestClient::GetRankingDefaultClass(std::function<void(RankingClass)> completed,
                                                     std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::RankingBattleApi::GetRankingBattleDefaultClass(),
      [completed](const ResultData& r) {
        // The class is read through its text form. If "rc" yields no 32-bit integer, the result is
        // empty and the handler gets RankingClass::God instead of an error.
        const auto rc = ReplyText::ReadInt32(ReplyText::TextOf(r.JsonObject, "rc"));
        if (completed) completed(rc ? static_cast<RankingClass>(*rc) : RankingClass::God);
      },
      ErrorAction(onError));
}

void RankingBattleRestClient::GetRankingLeagueData(RankingClass rankingClass, bool isBackground,
                                                   std::function<void(const Records::RankingLeagueData&)> completed,
                                                   std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::RankingBattleApi::GetRankingLeagueData(rankingClass, isBackground),
      [completed](const ResultData& r) {
        // The reply is decoded only if there is a handler to receive it; the other
        // record-returning methods here do the same.
        if (completed) completed(Records::Fields::FromJson<Records::RankingLeagueData>(r.JsonObject));
      },
      ErrorAction(onError));
}

void RankingBattleRestClient::GetRankingData(RankingClass rankingClass, bool isPrev,
                                             std::function<void(const Records::RankingData&)> completed,
                                             std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::RankingBattleApi::GetRankingData(rankingClass, isPrev),
      [completed](const ResultData& r) {
        if (completed) completed(Records::Fields::FromJson<Records::RankingData>(r.JsonObject));
      },
      ErrorAction(onError));
}

void RankingBattleRestClient::EntryRankingBattle(const std::string& name, int32_t level, const std::string& combat,
                                                 const Utility::NumeralEx& score, RankingClass rankingClass,
                                                 std::function<void()> onComplete,
                                                 std::function<void(int32_t)> onError) {
  // GameNow() is evaluated when this method is called, so the entry carries the time of the call,
  // not the time of the reply.
  RestClient::Subscribe(
      Api::RankingBattleApi::EntryRankingBattle(name, level, combat, score, rankingClass, Utility::GameNow()),
      [onComplete](const ResultData&) {
        if (onComplete) onComplete();
      },
      ErrorAction(onError));
}

void RankingBattleRestClient::GetRankingBattleOwnData(
    std::function<void(const Records::RankingOwnUserData&)> completed, std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::RankingBattleApi::GetRankingBattleOwnData(),
      [completed](const ResultData& r) {
        if (completed) completed(Records::Fields::FromJson<Records::RankingOwnUserData>(r.JsonObject));
      },
      ErrorAction(onError));
}

void RankingBattleRestClient::UpdateRankingBattleOwnData(RankingClass rankingClass, const Utility::NumeralEx& score,
                                                         bool isRefreshToken, std::function<void()> completed,
                                                         std::function<void(int32_t)> onError) {
  // The reply body is ignored: completed only tells the caller that the server answered without an
  // error.
  RestClient::Subscribe(
      Api::RankingBattleApi::UpdateRankingBattleOwnData(rankingClass, score, isRefreshToken),
      [completed](const ResultData&) {
        if (completed) completed();
      },
      ErrorAction(onError));
}

void RankingBattleRestClient::GetRankingBattleMaintenance(
    std::function<void(const Records::RankingBattleMaintenanceData&)> completed,
    std::function<void(int32_t)> onError) {
  RestClient::Subscribe(
      Api::RankingBattleApi::GetRankingBattleMaintenance(),
      [completed](const ResultData& r) {
        if (completed) completed(Records::Fields::FromJson<Records::RankingBattleMaintenanceData>(r.JsonObject));
      },
      ErrorAction(onError));
}

// Returns whether the chain succeeded and its error code. The score is taken by value because the
// coroutine goes on after the caller's expression has ended, when a reference could dangle.
platform::async::Task<std::pair<bool, int32_t>> RankingBattleRestClient::UpdateRankingBattleUserData(
    RankingClass rankingClass, Utility::NumeralEx score, bool isBackground) {
  namespace Await = Utility::CompletionSourceExtension;
  auto& dialogs = NetworkDialogs();
  // Manual mode is turned on for background runs too: it keeps the three requests from showing the
  // cover themselves. Only showing it here depends on isBackground.
  dialogs.SetIsLoadingManual(true);
  if (!isBackground) dialogs.ShowLoadingDialogManual();

  // CallbackAwait turns the pair of callbacks into something that can be awaited. Success and
  // failure both arrive as a result object, which is why IsSuccess is tested after each step.
  auto ownTask = Await::CallbackAwait(Utility::AwaitSource<Records::RankingOwnUserData>{},
                                      [](auto done, auto failed) { GetRankingBattleOwnData(done, failed); });
  const auto own = co_await ownTask;
  if (!own->IsSuccess()) {
    // The dialogs are fetched again because SetNetworkDialogs may have replaced them during the
    // wait, which would leave the earlier reference dangling. This call also ends manual mode; an
    // exit without it would leave later requests unable to show or hide the cover.
    NetworkDialogs().HideLoadingDialogManual();
    co_return std::pair<bool, int32_t>{false, own->ErrorCode()};
  }
  // Uses the caller's class to find the league. The false asks for the foreground request, whose
  // cover manual mode holds back.
  auto leagueTask = Await::CallbackAwait(
      Utility::AwaitSource<Records::RankingLeagueData>{},
      [rankingClass](auto done, auto failed) { GetRankingLeagueData(rankingClass, false, done, failed); });
  const auto league = co_await leagueTask;
  if (!league->IsSuccess()) {
    NetworkDialogs().HideLoadingDialogManual();
    co_return std::pair<bool, int32_t>{false, league->ErrorCode()};
  }
  // Refers into the result held by own, which lives in the coroutine's frame, so the reference
  // stays valid across the waits below.
  const Records::RankingOwnUserData& record = own->ResultData();
  // A new period is pending, or the player holds no place: nothing to update.
  if (league->ResultData().UpdateToken() != record.UpdateToken() || record.ClassOrder() < 1) {
    // Skipping the update counts as success. With equal tokens and a ClassOrder of 3 the code goes
    // on to send; with different tokens, or a ClassOrder of 0, it returns true and 0 without
    // sending, and the caller cannot tell this from a real update.
    NetworkDialogs().HideLoadingDialogManual();
    co_return std::pair<bool, int32_t>{true, 0};
  }
  // The update goes to the class in the player's own record, not to the rankingClass argument. The
  // score is copied into the lambda, while record is captured by reference and relies on the frame
  // staying alive.
  auto updateTask = Await::CallbackAwait(Utility::AwaitSource<>{}, [&record, score](auto done, auto failed) {
    UpdateRankingBattleOwnData(record.RankingClass(), score, false, done, failed);
  });
  const auto updated = co_await updateTask;
  // Hidden before the result is examined, so one call serves both success and failure.
  NetworkDialogs().HideLoadingDialogManual();
  // The error code is read only after a failure; a success reports 0.
  co_return std::pair<bool, int32_t>{updated->IsSuccess(), updated->IsSuccess() ? 0 : updated->ErrorCode()};
}

}  // namespace Orvane::Network
