// statetool show DIR: prints the state a game scene builds from the save files of DIR
// (the folder is copied first and never changes).
// statetool run DIR SCRIPT: applies the steps of SCRIPT to the save files of DIR under
// a manual clock, one step a line ('#' starts a comment):
//   account                 create the player on the game server as the title's first start
//                           does, through the same code (needs the server settings)
//   add ID COUNT [paid]     grant an inventory item (free unless "paid")
//   grant ID COUNT [real|game]  grant any item through the item-grant router: saved and
//                           shown amounts, the saved one only, or the shown one only
//   use ID COUNT            spend an item
//   hero-levelup TYPE N     buy up to N levels of a hero stat as the hero screen does
//   set-setting NAME VALUE  change a setting or flag of the user status (the names are
//                           the setters' properties: UserName, IsShakeScreen, BgmVolume...)
//   levelup ID              level up a weapon, armour, special move or tactic, exchanging
//                           its surplus
//   alllevelup KIND         level up every item of a kind (weapon, armor, special-move,
//                           tactics)
//   equip ID                equip a weapon or armour
//   itempoint-levelup KIND  raise the assault, heart, smash or strategy level by one
//   equip-sm ID SLOT        put a special move into a slot (-1: the lowest empty one)
//   unequip-sm ID           take a special move out of its slot
//   swap-sm A B             trade the special moves of two slots
//   equip-tactic ID SLOT    put a tactic into a slot (-1: the lowest empty one)
//   collection-levelup ID   raise a collection by one level
//   treasure-open ID        release a hidden treasure, paying the release cost in fragments
//   treasure-levelup ID     level a hidden treasure up, paying its cost in fragments
//   treasure-limitbreak ID  break a hidden treasure's limit at its maximum level, paying
//                           its break cost in fragments
//   treasure-equip ID       equip a hidden treasure (one a group)
//   collector-levelup       raise the collector level by one
//   set-reincarnation N     write the saved reincarnation count, read at the next restart
//   set-main-mission N      move the main mission chain to mission N, its progress at 0
//   box-drop STAGE          print and add the sacred boxes a first clear of the stage gives
//   box-open                open every sacred box
//   mission-next            claim a complete main mission: grant its reward (free), then
//                           advance to the next mission
//   quest-claim ID          claim a daily, repeat or beginner quest (looked for in that
//                           order) and grant its reward (free), as the quest screen does;
//                           then an active pass quest, adding its season points
//   quest-claim ID pass     claim an active pass quest only
//   ad                      a rewarded video played to its end
//   set-season ID TOKEN END [NEXT]  hand a season record (id, token, end in game-clock
//                           seconds) and the next season's start to the next restart
//   rankup                  one pass rank up, when both point totals reach it
//   pass-claim RANK [premium]  take a pass rank's free (or premium) reward, as the pass
//                           screen does
//   pass-quests             the day's pass quests drawn again, as the first login does
//   purchase TYPE           a store purchase of shop group TYPE (its number) the server
//                           confirmed: its row granted as paid, as the shop screen does
//   buy TYPE [yes|no]...    the purchase gate of shop group TYPE: each cap question takes
//                           the next answer (none left: no); a purchase it starts is printed
//   tutorial-complete TYPE  mark a tutorial complete (TYPE is its number)
//   tutorial-complete all   mark every tutorial that takes the screen complete
//   tutorial-reset TYPE     mark a tutorial not complete, to be played again
//   clear-stage             win the current stage's boss wave and move on
//   draw POOL N             make N draws at summon pool POOL (1 weapon and armour,
//                           2 special moves, 3 tactics, 4 guardians)
//   draw-seed POOL SEED     set the seed of summon pool POOL's next draw
//   comrade-open N          open comrade N, paying its opening gold
//   comrade-levelup N COUNT buy up to COUNT levels of comrade N with matatabi
//   comrade-evolve N K      win comrade N's battle for evolution K
//   knowledge N INDEX       put knowledge INDEX of comrade N into a free slot
//   bond-levelup ID         buy one level of bond node ID with bond points
//   wear ID TYPE            wear costume ID for costume type TYPE (0 hero, 1-12 the
//                           comrades, 99 every unit the set dresses)
//   reset-costumes          every unit back to its default look
//   fashion-levelup         raise the fashion level by one
//   costume-open            write the saved costume open flag, read at the next restart
//   set-mission TYPE TOKEN END REWARD  hand a costume mission (type, period token, end
//                           time in game-clock seconds, reward set) to the next restart
//   kill N                  N enemies leave the battle
//   mission-reward          take the costume mission's reward set, when it can be claimed
//   guardian-levelup ID     level guardian ID up, paying its orbs as the guardian screen does
//   guardian-slot ID INDEX  open sub slot INDEX of guardian ID
//   place ID KEY            place guardian ID at position KEY (0 main; another number:
//                           the lowest free position)
//   unplace ID              take guardian ID out of its position
//   swap-guardian A B       trade the guardians of positions A and B
//   spirit-levelup          raise the spirit level by one
//   offline                 print each offline claim possible now, what it pays and the
//                           seed it would store, and the ad-view level with its factors
//   offline-claim free|ad   take an offline claim: grant what it pays, store its next seed
//   mark first-login|weekly|reincarnation  write a login's mark of a new day or week,
//                           or apply the title's reincarnation reset now
//   reincarnate             start a reincarnation, for the next title visit to apply
//   mail-receive ID|all     receive mailbox message ID (or every message receive-all
//                           takes) as the mailbox screen does: packs through the shop's
//                           grant (a pack of many: its further copies through the
//                           router), the other items through the router, then removed;
//                           the shown amounts follow
//   deliver-mail FILE       append the server mails of FILE (a JSON array of mail
//                           records) to the saved mailbox as the title scene does, read
//                           at the next start or restart (the running mailbox is saved
//                           first)
//   offerwall REWARD        a visit to a scripted offerwall service where the player
//                           earns REWARD: the service's balance is taken and credited as
//                           a gem mail, as the free-gem buttons do
//   set-notices FILE        hand the server notices of FILE (a JSON array of notice
//                           records) to the next start
//   start                   start a game scene (as restart) and run its start-up checks:
//                           login bonus, reincarnation gift, daily gems, forced notices,
//                           each dialog and notice page closed at once
//   advance SECONDS         move the clock on
//   training-start ID       start training ID, paying its protein
//   training-finish ID      level training ID up if its time is over (else print the rest)
//   can-start TYPE          start can boost TYPE (1 attack, 2 cool time, 3 gold and matatabi)
//   can TYPE                print can boost TYPE: level, uses and the time left
//   expedition-start ID A B send comrades A and B on expedition ID
//   expedition-finish ID    bring expedition ID's load home once it can be taken, granting it
//   expedition-total N      raise the expedition total to N, as collections do
//   dungeon-clear KIND      the selected level of dungeon KIND won (no reward)
//   dungeon-skip KIND N     skip the selected, cleared level of dungeon KIND with N tickets
//   lab-open                open the research lab, as its release does
//   league-shop             draw the league shop's lineup again and print it
//   league                  print the saved league record
//   league-class-update     fetch the league and the own record, then move the class once a
//                           term ended (server)
//   coop-login              the title's cooperation login; its lists reach a restarted state,
//                           which reports this game's cleared missions (server)
//   coop-report             report the cleared missions not reported yet (server)
//   coop-link APP USER      apply for a link with USER of sister app APP (server)
//   coop-claim APP          claim app APP's claimable missions, granting their rewards (server)
//   coop-missions           print the links and the missions
//   research ID             one research attempt on special move ID, paying its materials
//   frames N                run N frames of 1/60 s (a waiting combat point is recomputed)
//   save [not|normal|force] save, then upload by the mode (normal by default)
//   restart                 drop the state and read the save files again
//   show                    print the state
// Uploads go to an offline transport that prints what it was sent. The (server) steps need
// --server URL, the root address of the game servers.
// statetool skill-texts [LANGUAGE]: prints the name and text of a line made from every
// skill-carrying master row at its base value, then what any row lacks in any language.
#include <cstdio>
#include <fstream>
#include <functional>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "StepHelp.h"
#include "app/CommandLine.h"
#include "core/Define.h"
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "core/TemporaryDataStorage.h"
#include "net/UserRestClient.h"
#include "platform/config/Settings.h"
#include "screens/comrade/CostumeMissionStep.h"
#include "platform/sdk/Offerwall.h"
#include "services/AdManager.h"
#include "services/OfferwallController.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "tutorial/TutorialManager.h"
#include "state/player/MessageReceive.h"
#include "state/player/StateServices.h"
#include "maingame/scene/StateSession.h"
#include "TimedSteps.h"
#include "ServerSteps.h"
#include "state/progression/OfflineRewardValue.h"
#include "SkillTexts.h"
#include "StartChecks.h"
#include "startup/TitleSceneWrites.h"
#include "startup/title/ReincarnationReset.h"
#include "startup/title/LoginChain.h"
#include "platform/http/HttpService.h"
#include "store/groups/AccountGroups.h"
#include "store/master/MasterDataManager.h"
#include "store/groups/StatusGroups.h"

namespace {

namespace fs = std::filesystem;
using Orvane::PlayerDataManager;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<int32_t> ParseId(const std::string& text) {
  try {
    std::size_t used = 0;
    const long long v = std::stoll(text, &used);
    if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<double> ParseNumber(const std::string& text) {
  try {
    std::size_t used = 0;
    const double v = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// An amount in the item's own number kind; whole amounts of a capped item stay exact.
std::unique_ptr<Orvane::Utility::INumeralEx> Amount(int32_t id, const std::string& text) {
  if (!Orvane::Define::IsInfinity(id))
    if (auto whole = ParseId(text)) return std::make_unique<Orvane::Utility::IntegerEx>(*whole);
  auto number = ParseNumber(text);
  if (!number) return nullptr;
  if (Orvane::Define::IsInfinity(id)) return std::make_unique<Orvane::Utility::NumeralExBox>(Orvane::Utility::NumeralEx(*number));
  return std::make_unique<Orvane::Utility::IntegerEx>(*number);
}

// The amount of a grant: a whole count stays a whole count, others are numbers.
std::optional<Orvane::AddItemData> GrantRequest(int32_t id, const std::string& text) {
  try {
    std::size_t used = 0;
    const long long whole = std::stoll(text, &used);
    if (used == text.size()) return Orvane::AddItemData(id, static_cast<int64_t>(whole));
  } catch (...) {
  }
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  return Orvane::AddItemData(id, *number);
}

std::optional<bool> ParseFlag(const std::string& text) {
  if (text == "true" || text == "on" || text == "1") return true;
  if (text == "false" || text == "off" || text == "0") return false;
  return std::nullopt;
}

// Applies one setter of the user status; the error text when the name or value is bad.
std::string SetSetting(Orvane::UserStatusManager& user, const std::string& name, const std::string& value) {
  auto flag = [&](auto setter) -> std::string {
    const auto v = ParseFlag(value);
    if (!v) return "not a flag: " + value;
    setter(*v);
    return {};
  };
  auto number = [&](auto setter) -> std::string {
    const auto v = ParseNumber(value);
    if (!v) return "not a number: " + value;
    setter(*v);
    return {};
  };
  auto whole = [&](auto setter) -> std::string {
    const auto v = ParseId(value);
    if (!v) return "not a whole number: " + value;
    setter(*v);
    return {};
  };
  if (name == "UserName") {
    user.SetUserName(value);
    return {};
  }
  if (name == "FavoriteCharacterId") return whole([&](int32_t v) { user.SetFavoriteCharacterId(v); });
  if (name == "IsSpeedUp") return flag([&](bool v) { user.SetSpeedUp(v); });
  if (name == "IsShakeScreen") return flag([&](bool v) { user.SetShakeScreenFlag(v); });
  if (name == "IsHighSpeedLevelUp") return flag([&](bool v) { user.SetHighSpeedLevelUpFlag(v); });
  if (name == "IsAutoEnergyConservation") return flag([&](bool v) { user.SetAutoEnergyConservationFlag(v); });
  if (name == "IsGemProvidedDaily") return flag([&](bool v) { user.SetGemProvidedDailyFlag(v); });
  if (name == "IsPossibleXFollowReward") return flag([&](bool v) { user.SetPossibleXFollowRewardFlag(v); });
  if (name == "BgmVolume")
    return number([&](double v) { user.SetSoundVolume(static_cast<float>(v), user.BattleSeVolume(), user.UISeVolume()); });
  if (name == "BattleSeVolume")
    return number([&](double v) { user.SetSoundVolume(user.BgmVolume(), static_cast<float>(v), user.UISeVolume()); });
  if (name == "UISeVolume")
    return number([&](double v) { user.SetSoundVolume(user.BgmVolume(), user.BattleSeVolume(), static_cast<float>(v)); });
  if (name == "SelectBgm") return whole([&](int32_t v) { user.SetSelectBgm(v); });
  if (name == "FriendInvitationRewardCount") return whole([&](int32_t v) { user.SetFriendInvitationRewardCount(v); });
  if (name == "SnsGameShareStatus") {
    for (const auto& [text, status] : {std::pair{"Notice", Orvane::SnsGameShareStatus::Notice},
                                       std::pair{"NoneShare", Orvane::SnsGameShareStatus::NoneShare},
                                       std::pair{"GetReward", Orvane::SnsGameShareStatus::GetReward}})
      if (value == text) {
        user.SetSnsGameShareStatus(status);
        return {};
      }
    return "not a share status (Notice, NoneShare, GetReward): " + value;
  }
  if (name == "AccountLinkRewardStatus") {
    for (const auto& [text, status] : {std::pair{"None", Orvane::AccountLinkRewardStatus::None},
                                       std::pair{"Link", Orvane::AccountLinkRewardStatus::Link},
                                       std::pair{"RewardReceave", Orvane::AccountLinkRewardStatus::RewardReceave}})
      if (value == text) {
        user.SaveAccountLinkRewardStatus(status);
        return {};
      }
    return "not a link status (None, Link, RewardReceave): " + value;
  }
  return "unknown setting: " + name;
}

// The kinds the level-up steps name.
std::optional<Orvane::ItemKind> KindOfName(const std::string& name) {
  if (name == "weapon") return Orvane::ItemKind::Weapon;
  if (name == "armor") return Orvane::ItemKind::Armor;
  if (name == "special-move") return Orvane::ItemKind::SpecialMove;
  if (name == "tactics") return Orvane::ItemKind::Tactics;
  return std::nullopt;
}

Orvane::LevelUpItemStatusController* LevelUpKind(PlayerDataManager& player, Orvane::ItemKind kind) {
  switch (kind) {
    case Orvane::ItemKind::Weapon: return &player.GetWeaponStatusController();
    case Orvane::ItemKind::Armor: return &player.GetArmorStatusController();
    case Orvane::ItemKind::SpecialMove: return &player.GetSpecialMoveStatusController();
    case Orvane::ItemKind::Tactics: return &player.GetTacticsStatusController();
    default: return nullptr;
  }
}

int RunScript(const fs::path& dataDir, const fs::path& folder, const fs::path& script,
              const Orvane::CommandLine::Program& program, bool online) {
  std::ifstream in(script);
  if (!in) {
    program.Report("cannot read " + script.string());
    return Orvane::CommandLine::kExitUsage;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  Orvane::StateSession session;
  if (online) statetool::LeagueOnline();
  // The uploads a step made, as the offline transport received them.
  auto printUploads = [&session] {
    for (const auto& request : session.TakeUploads()) {
      if (request.body.contains("data"))
        std::printf("upload %s %s\n", request.path.c_str(), request.body["data"].get<std::string>().c_str());
      else
        std::printf("upload %s\n", request.path.c_str());
    }
  };
  std::string error;
  if (!session.LoadMasterData(dataDir, error)) {
    program.Report(error);
    return Orvane::CommandLine::kExitFailure;
  }
  session.Open(folder);
  printUploads();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const auto words = Words(lines[n]);
    if (words.empty()) continue;
    const std::string& step = words[0];
    auto bad = [&](const std::string& why) {
      program.Report(fmt::format("{}:{}: {}", script.string(), n + 1, why));
      return Orvane::CommandLine::kExitUsage;
    };
    std::printf("> %s\n", lines[n].c_str());
    PlayerDataManager& player = session.Player();
    if (step == "account") {
      if (words.size() != 1) return bad("usage: account");
      if (Orvane::Data::DataStore::User::LoadCreateComplete()) return bad("the folder has an account already");
      const Orvane::Utility::MasterDataManager* master = PlayerDataManager::MasterData();
      if (master == nullptr) return bad("no master tables");
      Orvane::Startup::LoginHooks hooks;
      hooks.now = [&session] { return session.GameClock().NowTimeValue(); };
      auto task = Orvane::Startup::CreateAccount(*master, hooks);
      // Real time for the server's replies; the request layer's time-out ends them first.
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) {
        session.Frames(1);
        platform::http::HttpService::Get().Wait(std::chrono::milliseconds(5));
      }
      if (!task.IsCompleted()) return bad("the game server did not answer");
      const auto [created, code] = task.Result();
      if (!created) {
        program.Report(fmt::format("{}:{}: the account was not made (code {})", script.string(), n + 1, code));
        return Orvane::CommandLine::kExitFailure;
      }
      std::printf("user %s created\n", Orvane::Data::DataStore::User::LoadUserId().value_or("").c_str());
      // The state is read again with the new account's files.
      session.Restart();
    } else if (step == "add" || step == "use") {
      const bool isAdd = step == "add";
      const bool paid = isAdd && words.size() == 4 && words[3] == "paid";
      if (words.size() != 3 && !paid) return bad(isAdd ? "usage: add ID COUNT [paid]" : "usage: use ID COUNT");
      const auto id = ParseId(words[1]);
      if (!id) return bad("not an item id: " + words[1]);
      const auto amount = Amount(*id, words[2]);
      if (!amount) return bad("not an amount: " + words[2]);
      Orvane::ItemStatusController& items = player.GetItemStatusController();
      if (isAdd) {
        const bool granted = items.AddItem(*id, *amount, paid ? Orvane::PaymentType::Paid : Orvane::PaymentType::Free)
                                 .has_value();
        if (!granted) std::printf("no item %d\n", *id);
      } else if (Orvane::ItemStatusData* item = items.GetItemStatusData(*id); item == nullptr) {
        std::printf("no item %d\n", *id);
      } else {
        std::printf("%s\n", item->Use(*amount) ? "spent" : "refused");
      }
    } else if (step == "grant") {
      const bool hasMode = words.size() == 4;
      if ((words.size() != 3 && !hasMode) || (hasMode && words[3] != "real" && words[3] != "game"))
        return bad("usage: grant ID COUNT [real|game]");
      const auto id = ParseId(words[1]);
      if (!id) return bad("not an item id: " + words[1]);
      auto request = GrantRequest(*id, words[2]);
      if (!request) return bad("not an amount: " + words[2]);
      const std::vector<Orvane::AddItemData> list{std::move(*request)};
      std::vector<Orvane::AddedItemData> results;
      if (!hasMode)
        results = player.AddItem(list, Orvane::PaymentType::Free);
      else if (words[3] == "real")
        results = player.AddItemReal(list, Orvane::PaymentType::Free);
      else
        player.AddItemGame(list);
      for (const auto& r : results) {
        std::printf("granted %d: %s (before %s)\n", r.Id(), r.Count()->ToNormalString().c_str(),
                    r.LastCount().ToNormalString().c_str());
        for (const auto& option : r.AddedItemDataOptionList()) {
          if (const auto* lb = dynamic_cast<const Orvane::LimitBreakItemData*>(option.get()))
            std::printf("  limit break %d (was %d)%s\n", lb->NowLimitBreak, lb->LastLimitBreak,
                        lb->IsMaxLimitBreak ? ", the last" : "");
          if (const auto* change = dynamic_cast<const Orvane::ChangeItemData*>(option.get()))
            std::printf("  paid out as %s of item %d\n", change->ChangeItemCount().ToNormalString().c_str(),
                        change->ChangeData().Id());
        }
      }
      if ((!hasMode || words[3] == "real") && results.empty()) std::printf("nothing granted\n");
    } else if (step == "hero-levelup") {
      if (words.size() != 3) return bad("usage: hero-levelup TYPE N");
      const auto count = ParseId(words[2]);
      if (!count || *count < 0) return bad("not a count: " + words[2]);
      Orvane::HeroLevelUpStatusData* stat = nullptr;
      for (Orvane::HeroLevelUpStatusData* s : player.GetHeroStatusController().LevelUpStatusOrder())
        if (words[1] == Orvane::HeroStatusName(s->StatusType()) || words[1] == std::to_string(static_cast<int>(s->StatusType())))
          stat = s;
      if (stat == nullptr) return bad("not a hero stat: " + words[1]);
      if (!stat->IsOpen()) {
        // The hero screen offers no level of a locked stat.
        std::printf("%s is locked\n", Orvane::HeroStatusName(stat->StatusType()));
      } else {
        Orvane::ItemStatusData* gold = player.GetItemStatusController().GoldStatusData();
        // The hero screen's loop: stop when the shown cost passes the gold held.
        int32_t bought = 0;
        for (; gold != nullptr && bought < *count && !stat->IsLevelMax(); ++bought) {
          const Orvane::Utility::NumeralEx cost = stat->Gold();
          if (cost > gold->RealQuantity()) break;
          if (!gold->Use(Orvane::Utility::NumeralExBox(cost))) break;
          stat->LevelUpGoldCalculationOnly();
        }
        stat->LevelStatusUpdate(bought);
        std::printf("bought %d levels of %s\n", bought, Orvane::HeroStatusName(stat->StatusType()));
      }
    } else if (step == "comrade-open" || step == "comrade-levelup" || step == "comrade-evolve" || step == "knowledge") {
      const bool two = step != "comrade-open";
      const auto id = words.size() == (two ? 3u : 2u) ? ParseId(words[1]) : std::nullopt;
      const auto arg = two && id ? ParseId(words[2]) : std::optional<int32_t>(0);
      if (!id || !arg) return bad("usage: " + step + (two ? " N VALUE" : " N"));
      Orvane::ComradeStatusData* comrade = player.GetComradeStatusController().GetComrade(*id);
      if (comrade == nullptr) return bad("no comrade " + words[1]);
      if (step == "comrade-open") {
        Orvane::ItemStatusData* gold = player.GetItemStatusController().GoldStatusData();
        const Orvane::Utility::NumeralEx cost(comrade->ReleaseUseGold());
        // The comrade screen opens only an unlocked comrade whose gold is held.
        if (comrade->IsOpen() || comrade->IsLock() || gold == nullptr || cost > gold->RealQuantity() ||
            !gold->Use(Orvane::Utility::NumeralExBox(cost)))
          std::printf("comrade %d not opened\n", *id);
        else
          comrade->Open();
      } else if (step == "comrade-levelup") {
        Orvane::ItemStatusData* matatabi = player.GetItemStatusController().MatatabiStatusData();
        int32_t bought = 0;
        for (; comrade->IsOpen() && matatabi != nullptr && bought < *arg && comrade->IsPossibleLevelUp(); ++bought) {
          const Orvane::Utility::NumeralEx cost = comrade->Matatabi();
          if (cost > matatabi->RealQuantity() || !matatabi->Use(Orvane::Utility::NumeralExBox(cost))) break;
          comrade->LevelUp();
        }
        std::printf("bought %d levels of comrade %d\n", bought, *id);
      } else if (step == "comrade-evolve") {
        if (player.GetComradeStatusController().GetEvolutionQuestBattleStageData(comrade->Type(), *arg) == nullptr)
          std::printf("comrade %d has no evolution battle %d\n", *id, *arg);
        else
          comrade->Evolution(*arg);
      } else if (!comrade->AddKnowledgeIndex(*arg)) {
        std::printf("knowledge %d of comrade %d refused\n", *arg, *id);
      }
    } else if (step == "bond-levelup") {
      const auto id = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!id) return bad("usage: bond-levelup ID");
      Orvane::KizunaBoostController& bonds = player.GetKizunaBoostController();
      Orvane::KizunaBoostData* node = bonds.Get(*id);
      if (node == nullptr) return bad("no bond node " + words[1]);
      // The board offers only an active node below its maximum with the points held.
      if (!node->IsActive() || node->IsMaxLevel() || bonds.KizunaPoint() < node->ConsumPoint())
        std::printf("bond node %d refused\n", *id);
      else
        node->LevelUp();
    } else if (step == "guardian-levelup" || step == "guardian-slot" || step == "place" || step == "unplace" ||
               step == "swap-guardian") {
      const bool two = step == "guardian-slot" || step == "place" || step == "swap-guardian";
      const auto first = words.size() == (two ? 3u : 2u) ? ParseId(words[1]) : std::nullopt;
      const auto second = two && first ? ParseId(words[2]) : std::optional<int32_t>(0);
      if (!first || !second) return bad("usage: " + step + (two ? " A B" : " ID"));
      Orvane::GuardianStatusController& guardians = player.GetGuardianStatusController();
      if (step == "swap-guardian") {
        guardians.SwapIndexId(*first, *second);
      } else {
        Orvane::GuardianStatusData* guardian = guardians.GetData(*first);
        if (guardian == nullptr) return bad("no guardian " + words[1]);
        if (step == "guardian-levelup") {
          Orvane::ItemStatusData* orb =
              player.GetItemStatusController().GetItemStatusData(static_cast<int32_t>(Orvane::ItemType::GuardianOrb));
          const Orvane::Utility::NumeralEx cost = guardian->Orb();
          // The guardian screen levels an owned guardian below its cap once the orbs are held.
          if (!guardian->Has() || guardian->IsMaxLevel() || orb == nullptr || cost > orb->RealQuantity() ||
              !orb->Use(Orvane::Utility::NumeralExBox(cost)))
            std::printf("guardian %d not levelled\n", *first);
          else
            guardian->LevelUp();
        } else if (step == "guardian-slot") {
          guardian->OpenSlot(*second);
        } else if (step == "place") {
          if (!guardians.AddEquipmentId(*first, *second)) std::printf("guardian %d not placed\n", *first);
        } else {
          guardians.RemoveEquipmentId(*first);
        }
      }
    } else if (step == "spirit-levelup") {
      if (words.size() != 1) return bad("usage: spirit-levelup");
      Orvane::GuardianStatusController& guardians = player.GetGuardianStatusController();
      int64_t last = 0;
      int64_t request = 0;
      const bool raised = guardians.SpiritPointLevelUp(last, request);
      guardians.RequestLevelUpItemTotalPoint(last, request);
      std::printf("%s: spirit level %d, points %lld of %lld\n", raised ? "raised" : "refused", guardians.SpiritLevel(),
                  static_cast<long long>(guardians.GetItemPointController().TotalPoint()),
                  static_cast<long long>(request));
    } else if (step == "levelup" || step == "equip") {
      const auto id = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!id) return bad("usage: " + step + " ID");
      const auto kind = Orvane::Define::GetItemKind(*id);
      Orvane::LevelUpItemStatusController* controller = nullptr;
      Orvane::IWeaponArmorStatusController* equipment = nullptr;
      if (kind == Orvane::ItemKind::Weapon) {
        controller = &player.GetWeaponStatusController();
        equipment = &player.GetWeaponStatusController();
      } else if (kind == Orvane::ItemKind::Armor) {
        controller = &player.GetArmorStatusController();
        equipment = &player.GetArmorStatusController();
      } else if (step == "levelup") {
        controller = LevelUpKind(player, kind);
      }
      Orvane::LevelUpItemStatusData* item = controller ? controller->GetDataLevelUpData(*id) : nullptr;
      if (item == nullptr) {
        std::printf(step == "equip" ? "no weapon or armour %d\n" : "no level-up item %d\n", *id);
      } else if (step == "equip") {
        std::printf("%s\n", equipment->SetEquipmentId(*id) ? "equipped" : "refused");
      } else {
        std::optional<Orvane::LevelUpItemStatusController::LevelUpData> levelUp;
        std::optional<Orvane::LevelUpItemStatusController::ExchangeData> exchange;
        if (!controller->LevelUp(*item, levelUp, exchange)) std::printf("nothing to level or exchange\n");
        if (levelUp) std::printf("%d level %d to %d\n", levelUp->Id, levelUp->StartLevel, levelUp->EndLevel);
        if (exchange)
          std::printf("%d exchanged %d into %d\n", exchange->SourceId, exchange->Count, exchange->ExchangeId);
      }
    } else if (step == "alllevelup" || step == "itempoint-levelup") {
      const auto kind = words.size() == 2 ? KindOfName(words[1]) : std::nullopt;
      if (!kind) return bad("usage: " + step + " weapon|armor|special-move|tactics");
      Orvane::LevelUpItemStatusController& controller = *LevelUpKind(player, *kind);
      int64_t last = 0;
      int64_t request = 0;
      if (step == "itempoint-levelup") {
        const bool raised = controller.ItemPointLevelUp(last, request);
        controller.RequestLevelUpItemTotalPoint(last, request);  // the next level's need, also when refused
        std::printf("%s: level %d, points %lld of %lld", raised ? "raised" : "refused", controller.ItemPointLevel(),
                    static_cast<long long>(controller.ItemTotalPoint()), static_cast<long long>(request));
        if (*kind == Orvane::ItemKind::SpecialMove)
          std::printf(", slots %d", player.GetSpecialMoveStatusController().PossibleEquipCount());
        else if (*kind == Orvane::ItemKind::Tactics)
          std::printf(", slots %d", player.GetTacticsStatusController().PossibleEquipCount());
        std::printf("\n");
      } else {
        std::vector<Orvane::LevelUpItemStatusController::LevelUpData> levels;
        std::vector<Orvane::LevelUpItemStatusController::ExchangeData> exchanges;
        controller.AllLevelUp(levels, exchanges, last, request);
        for (const auto& l : levels) std::printf("%d level %d to %d\n", l.Id, l.StartLevel, l.EndLevel);
        for (const auto& e : exchanges) std::printf("%d exchanged %d into %d\n", e.SourceId, e.Count, e.ExchangeId);
        if (levels.empty() && exchanges.empty()) std::printf("nothing to level or exchange\n");
      }
    } else if (step == "equip-sm" || step == "equip-tactic") {
      const auto id = words.size() == 3 ? ParseId(words[1]) : std::nullopt;
      const auto slot = words.size() == 3 ? ParseId(words[2]) : std::nullopt;
      if (!id || !slot) return bad("usage: " + step + " ID SLOT");
      const bool isMove = step == "equip-sm";
      const bool equipped = isMove ? player.GetSpecialMoveStatusController().AddEquipmentId(*id, *slot)
                                   : player.GetTacticsStatusController().AddEquipmentId(*id, *slot);
      if (!equipped)
        std::printf("refused\n");
      else
        std::printf("equipped in slot %d\n", isMove ? player.GetSpecialMoveStatusController().GetEquipIndex(*id)
                                                    : player.GetTacticsStatusController().GetEquipIndex(*id));
    } else if (step == "unequip-sm") {
      const auto id = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!id) return bad("usage: unequip-sm ID");
      Orvane::SpecialMoveStatusController& moves = player.GetSpecialMoveStatusController();
      const bool wasEquipped = moves.GetEquipIndex(*id) >= 0;
      moves.RemoveEquipmentId(*id);
      std::printf("%s\n", wasEquipped && moves.GetEquipIndex(*id) < 0 ? "unequipped" : "not equipped");
    } else if (step == "swap-sm") {
      const auto a = words.size() == 3 ? ParseId(words[1]) : std::nullopt;
      const auto b = words.size() == 3 ? ParseId(words[2]) : std::nullopt;
      if (!a || !b || *a < 0 || *b < 0) return bad("usage: swap-sm SLOT SLOT");
      player.GetSpecialMoveStatusController().SwapIndexId(*a, *b);
      std::printf("swapped\n");
    } else if (step == "collection-levelup") {
      const auto id = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!id) return bad("usage: collection-levelup ID");
      Orvane::CollectionData* collection = player.GetCollectionDataController().GetCollectionData(*id);
      if (collection == nullptr) {
        std::printf("no collection %d\n", *id);
      } else {
        const int32_t before = collection->Level();
        collection->LevelUp();
        if (collection->Level() == before)
          std::printf("refused: level %d\n", before);
        else
          std::printf("level %d to %d\n", before, collection->Level());
      }
    } else if (step == "treasure-open" || step == "treasure-levelup" || step == "treasure-limitbreak" ||
               step == "treasure-equip") {
      const auto id = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!id) return bad("usage: " + step + " ID");
      Orvane::HiddenTreasureStatusController& hidden = player.GetHiddenTreasureStatusController();
      Orvane::HiddenTreasureStatusData* treasure = hidden.GetData(*id);
      Orvane::ItemStatusData* fragments =
          player.GetItemStatusController().GetItemStatusData(Orvane::ItemType::HiddenTreasureFragment);
      // As the hero screen does: the step must be open to the treasure, then the cost is paid.
      auto pay = [&](const Orvane::Utility::NumeralEx& cost) {
        if (fragments == nullptr || !fragments->Use(Orvane::Utility::NumeralExBox(cost))) {
          std::printf("not enough fragments: %s needed\n", cost.ToNormalString().c_str());
          return false;
        }
        return true;
      };
      if (treasure == nullptr) {
        std::printf("no hidden treasure %d\n", *id);
      } else if (step == "treasure-equip") {
        std::printf("%s\n", hidden.SetEquipId(*id) ? "equipped" : "refused");
      } else if (step == "treasure-open") {
        if (treasure->Has()) {
          std::printf("already owned\n");
        } else if (pay(hidden.ReleaseUseFragmentCount())) {
          treasure->Open();
          std::printf("released\n");
        }
      } else if (!treasure->Has()) {
        std::printf("not owned\n");
      } else if (step == "treasure-levelup") {
        if (treasure->IsMaxLevel()) {
          std::printf("at its maximum level %d\n", treasure->MaxLevel());
        } else if (pay(treasure->Fragment())) {
          treasure->LevelUp();
          std::printf("level %d\n", treasure->Level());
        }
      } else if (!treasure->IsMaxLevel() ||
                 treasure->LimitBreak() >= Orvane::HiddenTreasureStatusData::MaxLimitBreakCount) {
        std::printf("no limit break possible\n");
      } else if (pay(treasure->LimitBreakFragment())) {
        treasure->LimitBreakUp();
        std::printf("limit break %d, maximum level %d\n", treasure->LimitBreak(), treasure->MaxLevel());
      }
    } else if (step == "collector-levelup") {
      if (words.size() != 1) return bad("usage: collector-levelup");
      Orvane::HiddenTreasureStatusController& hidden = player.GetHiddenTreasureStatusController();
      int64_t last = 0;
      int64_t request = 0;
      hidden.RequestLevelUpCollectorTotalPoint(last, request);
      const bool raised = hidden.CollectorLevelUp(last, request);
      if (!raised) hidden.RequestLevelUpCollectorTotalPoint(last, request);
      std::printf("%s: level %d, points %lld of %lld\n", raised ? "raised" : "refused", hidden.CollectorLevel(),
                  static_cast<long long>(hidden.CollectorTotalPoint()), static_cast<long long>(request));
    } else if (step == "set-reincarnation") {
      const auto count = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!count || *count < 0) return bad("usage: set-reincarnation N");
      Orvane::Data::DataStore::Reincarnation::SaveReincarnationCount(*count);
      Orvane::Data::DataStore::Sync();
      std::printf("reincarnations: %d from the next restart\n", *count);
    } else if (step == "set-main-mission") {
      const auto number = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!number || *number < 1) return bad("usage: set-main-mission N");
      Orvane::MissionDataController& missions = player.GetMissionDataController();
      missions.SetMissionNumber(*number);
      missions.SetMissionValue(0);
      missions.GetMissionData();
      std::printf("main mission %d%s\n", missions.MissionNumber(), missions.HasMission() ? "" : " (none in the table)");
    } else if (step == "box-drop") {
      const auto stage = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!stage) return bad("usage: box-drop STAGE");
      Orvane::SacredTreasureStatusController& sacred = player.GetSacredTreasureStatusController();
      const std::vector<int32_t> boxes =
          sacred.GetSacredBoxDrop(*stage, player.GetReincarnationController().ReincarnationCount());
      std::string ids;
      for (int32_t id : boxes) ids += " " + std::to_string(id);
      std::printf("boxes:%s\n", ids.empty() ? " none" : ids.c_str());
      if (!boxes.empty()) sacred.AddSacredBox(boxes);
    } else if (step == "box-open") {
      if (words.size() != 1) return bad("usage: box-open");
      Orvane::SacredTreasureStatusController& sacred = player.GetSacredTreasureStatusController();
      const size_t count = sacred.SacredTreasureBoxList().size();
      std::string ids;
      for (int32_t id : sacred.OpenSacredBox()) ids += " " + std::to_string(id);
      std::printf("opened %zu boxes, new:%s\n", count, ids.empty() ? " none" : ids.c_str());
    } else if (step == "mission-next") {
      if (words.size() != 1) return bad("usage: mission-next");
      Orvane::MissionDataController& mission = player.GetMissionDataController();
      if (!mission.IsComplete()) {
        std::printf("mission %d is not complete\n", mission.MissionNumber());
      } else {
        // As the mission button does: the reward first, then the next mission.
        const int32_t number = mission.MissionNumber();
        const std::vector<Orvane::AddItemData> reward{
            Orvane::AddItemData(mission.ItemId(), static_cast<int64_t>(mission.ItemCount()))};
        if (player.AddItem(reward, Orvane::PaymentType::Free).empty())
          std::printf("reward %d not granted\n", mission.ItemId());
        mission.NextMission();
        std::printf("mission %d cleared, now %d\n", number, mission.MissionNumber());
      }
    } else if (step == "quest-claim") {
      // "pass" looks among the pass quests only: their ids repeat the daily quests' ones.
      const bool passOnly = words.size() == 3 && words[2] == "pass";
      const auto id = words.size() == 2 || passOnly ? ParseId(words[1]) : std::nullopt;
      if (!id) return bad("usage: quest-claim ID [pass]");
      Orvane::QuestDataController& quests = player.GetQuestDataController();
      Orvane::IQuestData* quest = nullptr;
      auto find = [&quest, &id](const auto& list) {
        for (auto* q : list)
          if (quest == nullptr && q->Id() == *id) quest = q;
      };
      if (!passOnly) {
        find(quests.DailyQuestDataList());
        find(quests.RepeatQuestDataList());
        find(quests.BeginnerQuestDataList());
      }
      Orvane::PassQuestData* passQuest = nullptr;
      for (Orvane::PassQuestData* q : player.GetPassController().PassQuestDataList())
        if (quest == nullptr && passQuest == nullptr && q->Id() == *id && q->IsActive()) passQuest = q;
      if (passQuest != nullptr) {
        // The pass quest screen: the claim, then its season points.
        if (!passQuest->GetReward()) {
          std::printf("quest %d is not claimable\n", *id);
        } else {
          player.GetPassController().AddPoint(static_cast<int32_t>(passQuest->ItemCount().Value()));
          std::printf("pass quest %d claimed: %s season points\n", *id, passQuest->ItemCount().ToNormalString().c_str());
        }
      } else if (quest == nullptr) {
        std::printf("no quest %d\n", *id);
      } else if (!quest->GetReward()) {
        std::printf("quest %d is not claimable\n", *id);
      } else {
        // As the quest screen does: the claim first, then the reward.
        const std::vector<Orvane::AddItemData> reward{
            Orvane::AddItemData(quest->ItemId(), static_cast<int64_t>(quest->ItemCount().Value()))};
        if (player.AddItem(reward, Orvane::PaymentType::Free).empty())
          std::printf("reward %d not granted\n", quest->ItemId());
        std::printf("quest %d claimed: reward %d x %s\n", *id, quest->ItemId(), quest->ItemCount().ToNormalString().c_str());
      }
    } else if (step == "set-season") {
      std::optional<long long> end, next;
      auto wide = [](const std::string& text) -> std::optional<long long> {
        try {
          std::size_t used = 0;
          const long long v = std::stoll(text, &used);
          if (used == text.size()) return v;
        } catch (const std::exception&) {
        }
        return std::nullopt;
      };
      const auto id = words.size() >= 4 && words.size() <= 5 ? ParseId(words[1]) : std::nullopt;
      if (id) end = wide(words[3]);
      if (id && words.size() == 5) next = wide(words[4]);
      if (!id || !end || (words.size() == 5 && !next)) return bad("usage: set-season ID TOKEN END [NEXT]");
      Orvane::Data::Network::PassHeldData held;
      held.id = *id;
      held.token = words[2];
      held.endTime = *end;
      session.Storage().Add(Orvane::TempKey::PassData, held);
      session.Storage().Add(Orvane::TempKey::NextPassTime, static_cast<int64_t>(next.value_or(0)));
    } else if (step == "rankup") {
      if (words.size() != 1) return bad("usage: rankup");
      Orvane::PassController& pass = player.GetPassController();
      const int32_t before = pass.Rank();
      pass.RankUp();
      std::printf(pass.Rank() > before ? "rank %d\n" : "rank %d: no rank-up\n", pass.Rank());
    } else if (step == "pass-claim") {
      const auto rank = words.size() >= 2 && words.size() <= 3 ? ParseId(words[1]) : std::nullopt;
      if (!rank || (words.size() == 3 && words[2] != "premium")) return bad("usage: pass-claim RANK [premium]");
      const bool premium = words.size() == 3;
      Orvane::PassController& pass = player.GetPassController();
      // The rank's own row, else the row repeated above the authored ranks.
      const Orvane::Data::PassMasterData* row = nullptr;
      const Orvane::Data::PassMasterData* repeated = nullptr;
      for (const auto& r : pass.PassMasterDataList()) {
        if (r.Rank() == *rank && row == nullptr) row = &r;
        if (r.Rank() == -1 && repeated == nullptr) repeated = &r;
      }
      if (row == nullptr) row = repeated;
      const Orvane::SpecialStatusData* premiumPass =
          player.GetUserStatusManager().GetData(Orvane::SpecialStatusType::PremiumPass);
      if (pass.IsEnd() || row == nullptr || *rank < 1 || *rank > pass.Rank() || pass.IsReceaveReward(*rank, premium) ||
          (premium && (premiumPass == nullptr || !premiumPass->IsActive()))) {
        std::printf("pass reward %d%s cannot be taken\n", *rank, premium ? " premium" : "");
      } else {
        // As the pass reward screen: the row's item as a free grant, then the claim.
        const int32_t item = premium ? row->PassItemId() : row->NormalItemId();
        const int32_t count = premium ? row->PassItemCount() : row->NormalItemCount();
        const std::vector<Orvane::AddItemData> reward{Orvane::AddItemData(item, static_cast<int64_t>(count))};
        if (player.AddItem(reward, Orvane::PaymentType::Free).empty())
          std::printf("reward %d not granted\n", item);
        pass.ReceaveReward(*rank, premium);
        std::printf("pass reward %d%s taken: %d x %d\n", *rank, premium ? " premium" : "", item, count);
      }
    } else if (step == "pass-quests") {
      if (words.size() != 1) return bad("usage: pass-quests");
      player.GetPassController().QuestReset();
    } else if (step == "purchase") {
      const auto type = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!type) return bad("usage: purchase TYPE");
      const auto granted =
          player.GetShopDataController().Purchase(player, static_cast<Orvane::ShopItemType>(*type), true);
      if (!granted) {
        std::printf("shop group %d: nothing granted\n", *type);
      } else {
        std::string list;
        for (const Orvane::AddItemData& item : *granted)
          list += fmt::format("{}{} x {}", list.empty() ? "" : ", ", item.Id(),
                              item.Count() ? item.Count()->ToNormalString() : std::string("0"));
        std::printf("shop group %d granted: %s\n", *type, list.c_str());
      }
    } else if (step == "buy") {
      const auto type = words.size() >= 2 ? ParseId(words[1]) : std::nullopt;
      bool answersOk = true;
      for (std::size_t i = 2; i < words.size(); ++i) answersOk = answersOk && (words[i] == "yes" || words[i] == "no");
      if (!type || !answersOk) return bad("usage: buy TYPE [yes|no]...");
      const int32_t group = type.value_or(0);
      auto answers = std::make_shared<std::vector<bool>>();
      for (std::size_t i = words.size(); i > 2; --i) answers->push_back(words[i - 1] == "yes");
      Orvane::StateServices::SetConfirmDialog([answers](const std::string&, const std::string& body, const std::string&,
                                                        const std::string&, std::function<void(bool)> answer) {
        const bool yes = !answers->empty() && answers->back();
        if (!answers->empty()) answers->pop_back();
        std::printf("asked: %s -> %s\n", body.c_str(), yes ? "yes" : "no");
        answer(yes);
      });
      bool started = false;
      Orvane::StateServices::SetBuy([&started](int32_t shopItemType) {
        started = true;
        std::printf("store purchase of shop group %d started\n", shopItemType);
      });
      player.OnPurchase(static_cast<Orvane::ShopItemType>(group));
      Orvane::StateServices::SetConfirmDialog(nullptr);
      Orvane::StateServices::SetBuy(nullptr);
      if (!started) std::printf("shop group %d: nothing bought\n", group);
    } else if (step == "ad") {
      if (words.size() != 1) return bad("usage: ad");
      session.CompleteAdVideo();
    } else if (step == "tutorial-complete" && words.size() == 2 && words[1] == "all") {
      // Every tutorial that would take the screen, so a road of another screen runs free.
      Orvane::TutorialDataController& tutorial = player.GetTutorialDataController();
      for (Orvane::TutorialType type : Orvane::TutorialManager::PlayingTypes()) tutorial.SetTutorialComplete(type);
    } else if (step == "tutorial-complete" || step == "tutorial-reset") {
      const auto type = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!type || *type < 0) return bad("usage: " + step + " TYPE");
      Orvane::TutorialDataController& tutorial = player.GetTutorialDataController();
      if (step == "tutorial-complete")
        tutorial.SetTutorialComplete(static_cast<Orvane::TutorialType>(*type));
      else
        tutorial.SetTutorialReset(static_cast<Orvane::TutorialType>(*type));
    } else if (step == "clear-stage") {
      if (words.size() != 1) return bad("usage: clear-stage");
      Orvane::StageDataController& stage = player.GetStageDataController();
      stage.NextStage();
      std::printf("stage %d, highest %d\n", stage.StageId(), stage.MaxStageId());
    } else if (step == "draw") {
      const auto pool = words.size() == 3 ? ParseId(words[1]) : std::nullopt;
      const auto count = words.size() == 3 ? ParseId(words[2]) : std::nullopt;
      if (!pool || !count || *count < 1) return bad("usage: draw POOL N");
      Orvane::GachaData* gacha = player.GetGachaDataController().GetGachaData(static_cast<Orvane::GachaType>(*pool));
      if (gacha == nullptr) return bad("not a summon pool: " + words[1]);
      gacha->Lottery(*count);
      std::printf("pool %d: %d draws in all\n", *pool, gacha->TotalCount());
    } else if (step == "draw-seed") {
      const auto pool = words.size() == 3 ? ParseId(words[1]) : std::nullopt;
      const auto seed = words.size() == 3 ? ParseId(words[2]) : std::nullopt;
      if (!pool || !seed) return bad("usage: draw-seed POOL SEED");
      Orvane::GachaDataController& pools = player.GetGachaDataController();
      Orvane::GachaData* gacha = pools.GetGachaData(static_cast<Orvane::GachaType>(*pool));
      if (gacha == nullptr) return bad("not a summon pool: " + words[1]);
      // A known seed makes the pool's next draw the one a script was written for.
      gacha->SaveData()->SetSeed(*seed);
      pools.Dirty();
    } else if (step == "set-setting") {
      if (words.size() != 3) return bad("usage: set-setting NAME VALUE");
      const std::string why = SetSetting(player.GetUserStatusManager(), words[1], words[2]);
      if (!why.empty()) return bad(why);
    } else if (step == "advance") {
      const auto seconds = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
      if (!seconds || *seconds < 0) return bad("usage: advance SECONDS");
      session.Advance(*seconds);
    } else if (step == "wear") {
      const auto id = words.size() == 3 ? ParseId(words[1]) : std::nullopt;
      const auto type = words.size() == 3 ? ParseId(words[2]) : std::nullopt;
      const bool known = type && ((*type >= 0 && *type <= 12) || *type == 99);
      if (!id || !known) return bad("usage: wear ID TYPE (0-12 or 99)");
      Orvane::CostumeStatusController& costumes = player.GetCostumeStatusController();
      const auto costumeType = static_cast<Orvane::CostumeType>(*type);
      const Orvane::CostumeStatusData* entry = costumes.GetData(*id, costumeType);
      if (entry == nullptr || !entry->Has()) std::printf("costume %d for %d not owned\n", *id, *type);
      costumes.EquipCostume(*id, costumeType);
    } else if (step == "reset-costumes") {
      if (words.size() != 1) return bad("usage: reset-costumes");
      player.GetCostumeStatusController().ResetCostume();
    } else if (step == "fashion-levelup") {
      if (words.size() != 1) return bad("usage: fashion-levelup");
      Orvane::CostumeStatusController& costumes = player.GetCostumeStatusController();
      int64_t last = 0;
      int64_t request = 0;
      const bool raised = costumes.FashionController().LevelUp(last, request);
      costumes.FashionController().RequestLevelUpTotalPoint(last, request);
      std::printf("%s: fashion level %d, points %lld of %lld\n", raised ? "raised" : "refused", costumes.FashionLevel(),
                  static_cast<long long>(costumes.FashionTotalPoint()), static_cast<long long>(request));
    } else if (step == "costume-open") {
      if (words.size() != 1) return bad("usage: costume-open");
      // Nothing in the game opens costumes yet; the flag is read at initialisation only.
      Orvane::Data::DataStore::Costume::SaveOpenFlag(true);
      Orvane::Data::DataStore::Sync();
      std::printf("costumes open from the next restart\n");
    } else if (step == "set-mission") {
      // The same words and record as a debug build's UI script step.
      const std::string why = Orvane::MainGame::UI::HandCostumeMission({words.begin() + 1, words.end()}, &session.Storage());
      if (!why.empty()) return bad(why);
    } else if (step == "kill") {
      const auto count = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!count || *count < 0) return bad("usage: kill N");
      session.RemoveEnemies(*count);
    } else if (step == "mission-reward") {
      if (words.size() != 1) return bad("usage: mission-reward");
      Orvane::CostumeStatusController& costumes = player.GetCostumeStatusController();
      // The boutique's claim: the flag first, then the whole reward set as a free grant.
      if (!costumes.IsPossibleGetMissionReward()) {
        std::printf("no mission reward to take\n");
      } else {
        costumes.RecieveMissionReward();
        const int32_t set = costumes.MissionRewardId() / 100 * 100 + static_cast<int32_t>(Orvane::CostumeType::All);
        const auto added = player.AddItem(set, Orvane::Utility::IntegerEx(1), Orvane::PaymentType::Free);
        std::printf(added ? "took mission reward %d\n" : "mission reward %d names no costume\n", set);
      }
    } else if (step == "offline") {
      if (words.size() != 1) return bad("usage: offline");
      for (const std::string& line : Orvane::OfflineRewardReportLines(player)) std::printf("%s\n", line.c_str());
    } else if (step == "offline-claim") {
      if (words.size() != 2 || (words[1] != "free" && words[1] != "ad")) return bad("usage: offline-claim free|ad");
      Orvane::OfflineRewardValue paid;
      if (!Orvane::ReceiveOfflineReward(player, words[1] == "ad", &paid))
        std::printf("the %s claim is not possible yet\n", words[1].c_str());
      else
        std::printf("claimed %d minutes: gold %s, matatabi %s, %d items, next seed %d\n", paid.rewardMinute,
                    paid.gold.ToNormalString().c_str(), paid.matatabi.ToNormalString().c_str(), paid.itemCount,
                    paid.nextSeed);
    } else if (step == "frames") {
      const auto count = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!count || *count < 0) return bad("usage: frames N");
      session.Frames(*count);
    } else if (step == "save") {
      PlayerDataManager::SaveDataUpload mode = PlayerDataManager::SaveDataUpload::Normal;
      if (words.size() > 2) return bad("usage: save [not|normal|force]");
      if (words.size() == 2) {
        if (words[1] == "not")
          mode = PlayerDataManager::SaveDataUpload::Not;
        else if (words[1] == "force")
          mode = PlayerDataManager::SaveDataUpload::Force;
        else if (words[1] != "normal")
          return bad("usage: save [not|normal|force]");
      }
      player.SaveData(mode);
    } else if (step == "mark") {
      if (words.size() != 2) return bad("usage: mark first-login|weekly|reincarnation");
      if (words[1] == "first-login")
        Orvane::Data::DataStore::Login::SaveNormalFirstLogin(true);
      else if (words[1] == "weekly")
        Orvane::Data::DataStore::Login::SaveResetWeekly(true);
      else if (words[1] == "reincarnation") {
        // The title's own reset over the state as the game scene leaves it; the state is
        // then read again from the reset files.
        player.SaveData(PlayerDataManager::SaveDataUpload::Not);
        Orvane::Data::DataStore::Sync();
        Orvane::Data::DataStore::Reincarnation::SaveReincarnationReset(true);
        const Orvane::Utility::MasterDataManager* master = PlayerDataManager::MasterData();
        if (master == nullptr) return bad("no master tables");
        const auto reset = Orvane::Startup::ApplyReincarnationReset(*master, session.GameClock().NowTimeValue());
        std::printf("reincarnation %d applied\n", reset.reincarnationCount);
        session.Restart();
        printUploads();
        continue;
      } else {
        return bad("usage: mark first-login|weekly|reincarnation");
      }
      Orvane::Data::DataStore::Sync();
    } else if (step == "reincarnate") {
      if (words.size() != 1) return bad("usage: reincarnate");
      // As the reincarnation dialog starts it: the state is saved, the flag reaches the
      // disk, and the next title visit applies the reset.
      player.SaveData(PlayerDataManager::SaveDataUpload::Not);
      Orvane::Data::DataStore::Sync();
      player.GetReincarnationController().StartReincarnation(true);
      std::printf("reincarnation %d starts at the next title visit\n",
                  player.GetReincarnationController().ReincarnationCount() + 1);
    } else if (step == "mail-receive") {
      if (words.size() != 2) return bad("usage: mail-receive ID|all");
      Orvane::MessageDataManager& box = player.GetMessageDataManager();
      std::vector<std::shared_ptr<Orvane::MessageData>> taken;
      for (const auto& m : box.MessageDataList()) {
        if (words[1] == "all" ? box.IsAllReceaveTarget(*m) : m->MessageSaveData().Id() == words[1]) {
          taken.push_back(m);
          if (words[1] != "all") break;
        }
      }
      if (taken.empty()) {
        std::printf("no message to receive\n");
      } else {
        const Orvane::MessageReceipt receipt = Orvane::ReceiveMessages(player, taken);
        // The screen's icons fly to the counters: the shown amounts follow.
        player.AddItemGame(receipt.items);
        std::string shown;
        for (const auto& a : receipt.items)
          shown += fmt::format(" {} x{}", a.Id(), a.Count() ? a.Count()->ToNormalString() : "?");
        std::printf("received %zu messages:%s\n", taken.size() - receipt.kept.size(), shown.c_str());
        for (const auto& m : receipt.kept)
          std::printf("kept %s: a pack of it cannot be granted now\n", m->MessageSaveData().Id().c_str());
      }
    } else if (step == "deliver-mail") {
      if (words.size() != 2) return bad("usage: deliver-mail FILE");
      std::ifstream in(words[1]);
      if (!in) return bad("cannot read " + words[1]);
      std::vector<Orvane::Data::Network::MessageData> mails;
      try {
        const nlohmann::json list = nlohmann::json::parse(in);
        if (!list.is_array()) return bad(words[1] + ": not a JSON array of mails");
        for (const nlohmann::json& item : list) mails.emplace_back().Read(item);
      } catch (const nlohmann::json::exception& e) {
        return bad(words[1] + ": " + e.what());
      }
      // Unsaved changes of the running mailbox would otherwise overwrite the delivery.
      player.GetMessageDataManager().SaveMessageData();
      Orvane::Startup::AppendServerMessages(mails);
      std::printf("%zu mails for the next start\n", mails.size());
    } else if (step == "offerwall") {
      const auto reward = words.size() == 2 ? ParseId(words[1]) : std::nullopt;
      if (!reward || *reward < 0) return bad("usage: offerwall REWARD");
      namespace sdk = platform::sdk;
      // The stand-in answers from its worker; each frame follows its answers.
      auto until = [&session](const std::function<bool()>& done) {
        for (int frame = 0; frame < 3600 && !done(); ++frame) {
          sdk::OfferwallFlush();
          session.Frames(1);
        }
        return done();
      };
      Orvane::AdManager& ads = session.Ads();
      if (!ads.Offerwall().IsConnected()) {
        ads.Initialize();
        if (!until([&ads] { return ads.Offerwall().IsConnected(); })) std::printf("offerwall: not connected\n");
      }
      // The scripted visit: the offer page closes at once, having earned REWARD.
      sdk::OfferwallStandInScript().earn = *reward;
      Orvane::MessageDataManager& box = player.GetMessageDataManager();
      const std::size_t before = box.MessageDataList().size();
      box.ShowOfferwall(ads);
      if (!until([&box] { return !box.IsShowingOfferwall(); })) {
        std::printf("offerwall: no answer\n");
      } else if (box.MessageDataList().size() > before) {
        const auto& mail = box.MessageDataList().back()->MessageSaveData();
        std::printf("offerwall paid %d gems: mail %s\n", mail.Items().empty() ? 0 : mail.Items()[0].Quantity(),
                    mail.Id().c_str());
      } else {
        std::printf("offerwall paid nothing\n");
      }
      std::printf("balance at the service: %d\n", sdk::Offerwall::StoredBalance());
    } else if (step == "set-notices") {
      if (words.size() != 2) return bad("usage: set-notices FILE");
      std::ifstream in(words[1]);
      if (!in) return bad("cannot read " + words[1]);
      std::vector<Orvane::Data::Network::NoticeData> notices;
      try {
        const nlohmann::json list = nlohmann::json::parse(in);
        if (!list.is_array()) return bad(words[1] + ": not a JSON array of notices");
        for (const nlohmann::json& item : list) {
          Orvane::Data::Network::NoticeData notice;
          notice.Read(item);
          notices.push_back(notice);
        }
      } catch (const nlohmann::json::exception& e) {
        return bad(words[1] + ": " + e.what());
      }
      session.Storage().Add(Orvane::TempKey::NoticeInfoList, notices);
      std::printf("%zu notices for the next start\n", notices.size());
    } else if (step == "start") {
      if (words.size() != 1) return bad("usage: start");
      session.Restart();
      for (const std::string& line : statetool::RunStartChecks(session)) std::printf("%s\n", line.c_str());
    } else if (const auto timed = statetool::RunTimedStep(player, words)) {
      if (!timed->empty()) return bad(*timed);
    } else if (const auto served = statetool::RunServerStep(session, words, online)) {
      if (served->code == Orvane::CommandLine::kExitUsage) return bad(served->why);
      if (served->code != 0) {
        program.Report(fmt::format("{}:{}: {}", script.string(), n + 1, served->why));
        return served->code;
      }
    } else if (step == "restart") {
      if (words.size() != 1) return bad("usage: restart");
      session.Restart();
    } else if (step == "show") {
      if (words.size() != 1) return bad("usage: show");
      std::fputs(session.Report().c_str(), stdout);
    } else {
      return bad("unknown step: " + step);
    }
    printUploads();
  }
  return Orvane::CommandLine::kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  Orvane::CommandLine::Program program("statetool", "Prints and changes the game state of a folder of save files.");
  CLI::App& app = program.App();
  app.require_subcommand(1);
  std::string command;
  fs::path folder;
  fs::path script;
  CLI::App* show = app.add_subcommand("show", "print the state the save files of DIR give (DIR is left unchanged)");
  show->add_option("DIR", folder, "the folder of the save files")->required()->check(CLI::ExistingDirectory);
  show->callback([&command] { command = "show"; });
  CLI::App* run = app.add_subcommand("run", "apply the steps of SCRIPT to the save files of DIR");
  run->add_option("DIR", folder, "the folder of the save files")->required()->check(CLI::ExistingDirectory);
  run->add_option("SCRIPT", script, "the steps, one a line")->required()->check(CLI::ExistingFile);
  std::string server;
  run->add_option("--server", server,
                  "root address of the game servers, for the steps that need them (trust its certificate with "
                  "--set server.ca_file=PATH)");
  run->footer(statetool::StepLanguageHelp());
  run->callback([&command] { command = "run"; });
  std::string language = "English";
  CLI::App* texts = app.add_subcommand("skill-texts", "print the name and text of every skill-carrying master row");
  texts->add_option("LANGUAGE", language, "a language name (Japanese, English, Korean, \"Chinese (Taiwan)\", Chinese) "
                                          "or code (jp, en, kr, tw, cn); English by default");
  texts->callback([&command] { command = "skill-texts"; });
  if (auto exit = program.Parse(argc, argv)) return *exit;
  if (auto exit = program.Configure({.needsSecrets = true})) return *exit;

  const fs::path dataDir = platform::config::PackagedDataDir();
  if (command == "show") {
    std::string report;
    std::string error;
    if (!Orvane::ReportStateOfFolder(dataDir, folder, report, error)) {
      program.Report(error);
      return Orvane::CommandLine::kExitFailure;
    }
    std::fputs(report.c_str(), stdout);
    return Orvane::CommandLine::kExitOk;
  }
  if (command == "skill-texts") {
    const std::map<std::string, std::string> codes = {
        {"jp", "Japanese"}, {"en", "English"}, {"kr", "Korean"}, {"tw", "Chinese (Taiwan)"}, {"cn", "Chinese"}};
    if (const auto it = codes.find(language); it != codes.end()) language = it->second;
    Orvane::StateSession session;
    std::string error;
    if (!session.LoadMasterData(dataDir, error)) {
      program.Report(error);
      return Orvane::CommandLine::kExitFailure;
    }
    std::string report;
    if (!statetool::SkillTextsReport(*Orvane::PlayerDataManager::MasterData(), language, report)) {
      program.Report("not a language: " + language);
      return Orvane::CommandLine::kExitUsage;
    }
    std::fputs(report.c_str(), stdout);
    return Orvane::CommandLine::kExitOk;
  }
  if (!server.empty()) statetool::UseServer(server);
  return RunScript(dataDir, folder, script, program, !server.empty());
}
