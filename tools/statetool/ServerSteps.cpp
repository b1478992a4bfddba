// The steps that talk to the game servers, played the way the screens and the title
// will: each calls the controller and waits for its replies under real time.
#include "ServerSteps.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cstdio>
#include <functional>

#include "app/CommandLine.h"
#include "core/TempKey.h"
#include "core/UserCommonManager.h"
#include "core/TemporaryDataStorage.h"
#include "maingame/scene/StateSession.h"
#include "net/Api.h"
#include "net/AppRestClient.h"
#include "net/CooperationRestClient.h"
#include "platform/config/Settings.h"
#include "platform/http/HttpService.h"
#include "startup/title/LoginChain.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/progression/CooperationDataController.h"
#include "state/progression/CooperationReportLines.h"
#include "state/progression/RankingBattleDataController.h"

namespace statetool {
namespace {

using Orvane::CommandLine::kExitFailure;
using Orvane::CommandLine::kExitUsage;
using Orvane::StateSession;
using Controller = Orvane::CooperationDataController;

// Runs frames until `done` holds; the request layer's own time-out ends a reply first.
bool Pump(StateSession& session, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done() && std::chrono::steady_clock::now() < limit) {
    session.Frames(1);
    platform::http::HttpService::Get().Wait(std::chrono::milliseconds(5));
  }
  return done();
}

ServerStepOutcome Failed(const std::string& what, const std::optional<int32_t>& code) {
  if (code) return {kExitFailure, fmt::format("{} failed (code {})", what, *code)};
  return {kExitFailure, fmt::format("{}: the game server did not answer", what)};
}

std::optional<int32_t> Int(const std::string& text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const char* DirectionName(Orvane::RankingClassChangeDirectionType direction) {
  switch (direction) {
    case Orvane::RankingClassChangeDirectionType::None: return "none";
    case Orvane::RankingClassChangeDirectionType::RankStay: return "stay";
    case Orvane::RankingClassChangeDirectionType::RankUp: return "up";
    case Orvane::RankingClassChangeDirectionType::RankDown: return "down";
  }
  return "?";
}

// The league as the league screen opens it (league, then the own record), then the
// class update a finished term asks for.
ServerStepOutcome LeagueClassUpdate(StateSession& session) {
  Orvane::RankingBattleDataController& league = session.Player().GetRankingBattleDataController();
  std::optional<int32_t> error;
  auto onError = [&error](int32_t code) { error = code; };
  bool got = false;
  // A run that made no account logs in as the title does; the league's calls need the token.
  if (Orvane::Network::Api::jwt.empty()) {
    Orvane::Network::AppRestClient::Login([&got] { got = true; }, onError);
    if (!Pump(session, [&] { return got || error; }) || error) return Failed("the game login", error);
    got = false;
  }
  league.GetRankingLeagueData(false, [&got] { got = true; }, onError);
  if (!Pump(session, [&] { return got || error; }) || error) return Failed("the league", error);
  got = false;
  league.GetRankingBattleOwnData([&got] { got = true; }, onError);
  if (!Pump(session, [&] { return got || error; }) || error) return Failed("the own league record", error);
  const Orvane::RankingClass before = league.NowRankingClass();
  std::optional<bool> moved;
  league.ClassUpdate([&moved](bool m) { moved = m; }, onError);
  if (!Pump(session, [&] { return moved || error; }) || error) return Failed("the class update", error);
  if (!*moved) {
    std::printf("league class %d: no term ended since the last update\n", static_cast<int>(before));
    return {};
  }
  std::printf("league class %d -> %d (%s), last term: class %d, place %d, score %s\n", static_cast<int>(before),
              static_cast<int>(league.NowRankingClass()), DirectionName(league.ClassChangeDirection()),
              static_cast<int>(league.LastRankingClass()), league.LastClassOrder(),
              league.LastScore().ToNormalString().c_str());
  return {};
}

// The league record as saved; needs no server.
void PrintLeague(Orvane::PlayerDataManager& player) {
  const Orvane::RankingBattleDataController& league = player.GetRankingBattleDataController();
  std::printf("league: class %d, highest %d, entry %s; last term: %s class %d, place %d, score %s; change %s\n",
              static_cast<int>(league.NowRankingClass()), static_cast<int>(league.HighestRankingClass()),
              league.IsEntry() ? "yes" : "no", league.IsLastEntry() ? "entered" : "sat out",
              static_cast<int>(league.LastRankingClass()), league.LastClassOrder(),
              league.LastScore().ToNormalString().c_str(), DirectionName(league.ClassChangeDirection()));
}

void PrintCooperation(const Controller& coop) { std::fputs(Orvane::CooperationReportLines(coop).c_str(), stdout); }

// This game's missions that are cleared and not yet reported.
std::vector<Orvane::CooperationMissionType> Pending(const Controller& coop) {
  std::vector<Orvane::CooperationMissionType> pending;
  for (const auto type : {Orvane::CooperationMissionType::Install}) {
    const auto& done = coop.ClearMissionTypeList();
    if (Controller::IsMissionClear(type) && std::find(done.begin(), done.end(), type) == done.end())
      pending.push_back(type);
  }
  return pending;
}

// The title's cooperation login (the account made on a first visit), its two lists handed
// to the game scene, which then reports this game's cleared missions.
ServerStepOutcome CoopLogin(StateSession& session) {
  auto login = Orvane::Startup::LoginCooperation();
  if (!Pump(session, [&] { return login.IsCompleted(); })) return Failed("the cooperation login", std::nullopt);
  if (!login.Result()->IsSuccess()) return Failed("the cooperation login", login.Result()->ErrorCode());
  // Without the title's director the lists are fetched again for the scene, as the
  // login fetched them.
  std::optional<int32_t> error;
  auto onError = [&error](int32_t code) { error = code; };
  std::optional<Controller::AppList> apps;
  std::optional<Controller::MissionList> missions;
  Orvane::Network::CooperationRestClient::GetAppList(false, [&apps](const Controller::AppList& l) { apps = l; }, onError);
  Orvane::Network::CooperationRestClient::GetAchievementList(
      false, [&missions](const Controller::MissionList& l) { missions = l; }, onError);
  if (!Pump(session, [&] { return (apps && missions) || error; }) || error) return Failed("the cooperation lists", error);
  session.Storage().Add(Orvane::TempKey::CooperationAppDataList, *apps);
  session.Storage().Add(Orvane::TempKey::CooperationAchievementList, *missions);
  // The restart reads the saves; what the script changed so far is kept.
  session.Player().SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
  session.Restart();
  Controller& coop = session.Player().GetCooperationDataController();
  // The scene's own report of the pending missions; a refused one stays pending.
  Pump(session, [&] { return Pending(coop).empty(); });
  PrintCooperation(coop);
  return {};
}

ServerStepOutcome CoopReport(StateSession& session) {
  Controller& coop = session.Player().GetCooperationDataController();
  const auto pending = Pending(coop);
  if (!pending.empty()) {
    coop.MissionClear(pending);
    if (!Pump(session, [&] { return Pending(coop).empty(); })) return Failed("the mission report", std::nullopt);
  }
  PrintCooperation(coop);
  return {};
}

// Waits for the controller's next mission list after `call`.
bool AfterListUpdate(StateSession& session, Controller& coop, const std::function<bool()>& call) {
  bool updated = false;
  const uint64_t id = coop.OnUpdateAchievementList.Connect([&updated] { updated = true; });
  const bool ok = call() && Pump(session, [&] { return updated; });
  coop.OnUpdateAchievementList.Disconnect(id);
  return ok;
}

ServerStepOutcome CoopLink(StateSession& session, int32_t appId, const std::string& user) {
  Controller& coop = session.Player().GetCooperationDataController();
  std::optional<int32_t> error;
  bool linked = false;
  const bool ok = AfterListUpdate(session, coop, [&] {
    coop.AppApply(appId, user, [&linked] { linked = true; }, [&error](int32_t code) { error = code; });
    return Pump(session, [&] { return linked || error; }) && !error;
  });
  if (!ok) return Failed(fmt::format("the link with {} of app {}", user, appId), error);
  PrintCooperation(coop);
  return {};
}

// The mission dialog's claim: every mission of the app that may be claimed, then its
// rewards granted for the missions the server marked received.
ServerStepOutcome CoopClaim(StateSession& session, int32_t appId) {
  Controller& coop = session.Player().GetCooperationDataController();
  Controller::MissionDataList asked;
  for (const auto& entry : coop.AchievementList())
    if (entry.AppId() == appId)
      for (const auto& m : entry.MissionList())
        if (m.IsPossibleReceaveReward()) asked.push_back(m);
  if (asked.empty()) {
    std::printf("app %d: nothing to claim\n", appId);
    return {};
  }
  std::optional<Controller::MissionDataList> claimed;
  AfterListUpdate(session, coop, [&] {
    coop.ReceaveReward(appId, asked, [&claimed](const Controller::MissionDataList& list) { claimed = list; });
    return Pump(session, [&] { return claimed.has_value(); });
  });
  if (!claimed) return Failed(fmt::format("the claim at app {}", appId), std::nullopt);
  const auto granted = Orvane::GrantCooperationReward(session.Player(), appId, *claimed);
  std::printf("app %d: %zu of %zu missions claimed\n", appId, claimed->size(), asked.size());
  for (const auto& item : granted)
    std::printf("  granted %d: %s\n", item.Id(), item.Count()->ToNormalString().c_str());
  return {};
}

}  // namespace

void UseServer(std::string server) {
  while (!server.empty() && server.back() == '/') server.pop_back();
  auto& settings = platform::config::Settings::Instance();
  settings.Set("server.api_url", server + "/prod");
  settings.Set("server.cooperation_url", server + "/prod-v3");
  settings.Set("server.identity_url", server);
  settings.Set("server.debug_url", server + "/debug");
}

void LeagueOnline() {
  Orvane::StateServices::SetRankingUserUpdate(nullptr);
  Orvane::StateServices::SetRankingLeagueRequest(nullptr);
}

std::optional<ServerStepOutcome> RunServerStep(StateSession& session, const std::vector<std::string>& words,
                                               bool online) {
  const std::string& step = words[0];
  if (step == "league" || step == "coop-missions") {
    if (words.size() != 1) return ServerStepOutcome{kExitUsage, "usage: " + step};
    if (step == "league")
      PrintLeague(session.Player());
    else
      PrintCooperation(session.Player().GetCooperationDataController());
    return ServerStepOutcome{};
  }
  const bool known = step == "league-class-update" || step == "coop-login" || step == "coop-report" ||
                     step == "coop-link" || step == "coop-claim";
  if (!known) return std::nullopt;
  if (!online) return ServerStepOutcome{kExitUsage, step + " needs the game server: run with --server URL"};
  // The requests name the player by the clock's user id, which the title reads at its start.
  session.GameClock().UpdateUserId();
  if (step == "coop-link") {
    const auto app = words.size() == 3 ? Int(words[1]) : std::nullopt;
    if (!app) return ServerStepOutcome{kExitUsage, "usage: coop-link APP USER"};
    return CoopLink(session, *app, words[2]);
  }
  if (step == "coop-claim") {
    const auto app = words.size() == 2 ? Int(words[1]) : std::nullopt;
    if (!app) return ServerStepOutcome{kExitUsage, "usage: coop-claim APP"};
    return CoopClaim(session, *app);
  }
  if (words.size() != 1) return ServerStepOutcome{kExitUsage, "usage: " + step};
  if (step == "league-class-update") return LeagueClassUpdate(session);
  if (step == "coop-login") return CoopLogin(session);
  return CoopReport(session);
}

}  // namespace statetool
