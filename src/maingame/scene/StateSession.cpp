/*
 * Runs a player's saved state without a server or a running battle and prints it as text. The
 * constructor builds an engine on a manual clock and registers offline services through static
 * setters; the destructor takes them back, so two live sessions would overwrite each other's
 * registrations. The calls go in order: load the master data, open a save folder, optionally fire
 * events or advance time, then ask for the report. The report is joined from helpers that read the
 * player data and return finished lines. The function at the end runs that whole sequence on a
 * temporary copy of a folder.
 */
#include "maingame/scene/StateSession.h"

#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <system_error>

#include "battle/core/EnemyUnit.h"
#include "battle/core/EnemyUnitManager.h"
#include "core/TemporaryDataStorage.h"
#include "maingame/scene/MenuSettingsReport.h"
#include "maingame/scene/RankingReport.h"
#include "maingame/scene/ResearchReport.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "services/AdManager.h"
#include "state/player/StateServices.h"
#include "core/types/RankingClass.h"
#include "state/progression/CooperationReportLines.h"
#include "state/progression/DungeonReportLines.h"
#include "state/progression/ProgressionReportLines.h"
#include "state/progression/TrainingDataController.h"
#include "store/DataStore.h"
#include "store/groups/StatusGroups.h"
#include "tutorial/TutorialReport.h"

namespace Orvane {

namespace fs = std::filesystem;

namespace {

}  // namespace

// Maps a hero status to the fixed word the report prints. A value without a case prints "?", so a
// new enumerator needs a line here before it can be told apart in the report.
const char* HeroStatusName(HeroStatusType type) {
  switch (type) {
    case HeroStatusType::Attack: return "Attack";
    case HeroStatusType::HitPoint: return "HitPoint";
    case HeroStatusType::HitPointRecovery: return "HitPointRecovery";
    case HeroStatusType::AttackSpeed: return "AttackSpeed";
    case HeroStatusType::CriticalRate: return "CriticalRate";
    case HeroStatusType::CriticalAttack: return "CriticalAttack";
    case HeroStatusType::SuperCriticalRate: return "SuperCriticalRate";
    case HeroStatusType::SuperCriticalAttack: return "SuperCriticalAttack";
    case HeroStatusType::GuardianAttack: return "GuardianAttack";
    case HeroStatusType::NormalAttack: return "NormalAttack";
    case HeroStatusType::MoveSpeed: return "MoveSpeed";
    case HeroStatusType::AttackRange: return "AttackRange";
    case HeroStatusType::BossDamage: return "BossDamage";
    case HeroStatusType::SpecialMoveDamage: return "SpecialMoveDamage";
    case HeroStatusType::SpecialMoveCoolTime: return "SpecialMoveCoolTime";
    case HeroStatusType::DropGold: return "DropGold";
    case HeroStatusType::DropMatatabi: return "DropMatatabi";
    case HeroStatusType::Defence: return "Defence";
    case HeroStatusType::EnemyMoveSpeed: return "EnemyMoveSpeed";
    default: return "?";
  }
}

namespace {

// Owned sets and pieces, the worn piece of each unit, the fashion level and the mission.
std::string CostumeLines(const CostumeStatusController& costumes) {
  // The three lists are filled first and printed afterwards, because sets and pieces come mixed in
  // one controller list.
  std::string sets, pieces, worn;
  for (const CostumeStatusData* entry : costumes.CostumeStatusDataList()) {
    if (!entry->Has()) continue;
    // An entry of type All counts as a whole set; an entry of any other type is a single piece.
    // The reference lets the next line append to the chosen list.
    std::string& list = entry->GetCostumeType() == CostumeType::All ? sets : pieces;
    list += (list.empty() ? "" : " ") + std::to_string(entry->Id());
  }
  // Walks the costume types by number from Hero to Comrade12, so the enumerators between them must
  // stay contiguous and in this order. A unit type added after Comrade12 would not be printed
  // until the bound is moved.
  for (int32_t type = static_cast<int32_t>(CostumeType::Hero); type <= static_cast<int32_t>(CostumeType::Comrade12);
       ++type) {
    // Null means that the unit wears nothing. Type 3 wearing piece 41 prints as "3:41", and as
    // "3:-" when it wears none.
    const SingleCostumeStatusData* piece = costumes.GetEquipData(static_cast<CostumeType>(type));
    worn += fmt::format("{}{}:{}", worn.empty() ? "" : " ", type, piece != nullptr ? std::to_string(piece->Id()) : "-");
  }
  std::string out = fmt::format("costume sets owned: [{}]\n", sets);
  out += fmt::format("costume pieces owned: [{}]\n", pieces);
  out += fmt::format("costumes worn: {}\n", worn);
  out += fmt::format("fashion: level {}, points {}, rate {}\n", costumes.FashionLevel(), costumes.FashionTotalPoint(),
                     costumes.FashionAttackRate());
  // The mission line is printed even when no mission is held; the "(not held)" mark then tells
  // that the numbers belong to no running mission.
  out += fmt::format("costume mission: type {}{}, today {} of {}, total {} of {}{}{}\n",
                     static_cast<int32_t>(costumes.GetCostumeMissionType()), costumes.IsHeldMission() ? "" : " (not held)",
                     costumes.MissionTodayProgress(), costumes.MissionOneDayMaxProgress(),
                     costumes.MissionTotalProgress(), costumes.MissionTargetValue(),
                     costumes.IsPossibleGetMissionReward() ? ", claimable" : "",
                     costumes.IsRecieveMission() ? ", received" : "");
  return out;
}

// The switch has no default, which lets a compiler warn when an enumerator is added without a
// name. A number outside the enum, for example from a saved value, falls through to "?".
const char* ShareName(SnsGameShareStatus status) {
  switch (status) {
    case SnsGameShareStatus::Notice: return "Notice";
    case SnsGameShareStatus::NoneShare: return "NoneShare";
    case SnsGameShareStatus::GetReward: return "GetReward";
  }
  return "?";
}

// Built like ShareName: the names follow the enumerators letter by letter, and a value outside
// them gives "?".
const char* LinkName(AccountLinkRewardStatus status) {
  switch (status) {
    case AccountLinkRewardStatus::None: return "None";
    case AccountLinkRewardStatus::Link: return "Link";
    case AccountLinkRewardStatus::RewardReceave: return "RewardReceave";
  }
  return "?";
}

}  // namespace

// The order matters here. The clock exists before the engine that takes it, and the engine exists
// before the first game object is created. The services are registered before Restart can build a
// player that uses them.
StateSession::StateSession(int64_t startTime) : clock_(std::make_shared<platform::engine::ManualClock>()) {
  platform::engine::EngineOptions options;
  options.clock = clock_;
  engine_ = std::make_unique<platform::engine::Engine>(options);
  // The game clock, synchronised once: it then moves with the manual clock.
  gameClock_ = platform::engine::GameObject::Create("UserCommon")->AddComponent<Utility::UserCommonManager>();
  // A negative start time means the current system time. Zero is a real start time and is used as
  // given, so a caller can get repeatable reports by passing a fixed value.
  gameClock_->Synchronize(startTime >= 0 ? startTime : static_cast<int64_t>(std::time(nullptr)));
  StateServices::SetUserCommon(gameClock_);
  storage_ = std::make_unique<Utility::TemporaryDataStorage>();
  // StateServices receives a plain pointer while the session keeps ownership, so the destructor
  // has to clear it before the storage goes.
  StateServices::SetStorage(storage_.get());
  // The battle's enemy side, idle: its events are what the state counts.
  auto* battle = platform::engine::GameObject::Create("Enemies");
  enemies_ = battle->AddComponent<MainGame::EnemyUnitManager>();
  // One unit made once and passed with each removal event that RemoveEnemies fires, so no battle
  // has to spawn anything.
  removedEnemy_ = platform::engine::GameObject::Create("Enemy", battle)->AddComponent<MainGame::EnemyUnit>();
  // The rewarded-video service the quests count views from.
  ads_ = platform::engine::GameObject::Create("Ads")->AddComponent<AdManager>();
  Network::UserRestClient::SetTransport(
      [this](const Network::UserRestClient::Request& request, Network::UserRestClient::Deliver deliver) {
        // The request is stored before the answer is delivered, so a callback that looks at the
        // uploads already finds it there. The answer comes at once, within the sender's own call,
        // and reports success with code 0.
        uploads_.push_back(request);
        deliver(true, 0);
      });
  // Offline too: the league record has no server here.
  StateServices::SetRankingUserUpdate(
      [](RankingClass, const Utility::NumeralEx&, bool, std::function<void(bool, int32_t)> done) {
        // The callback may be empty, and calling an empty std::function throws. When present it is
        // answered at once with success and code 0.
        if (done) done(true, 0);
      });
  // The league is not asked for: offline it never answers.
  StateServices::SetRankingLeagueRequest(
      [](RankingClass, bool, std::function<void(const Data::Network::RankingLeagueData&)>,
         std::function<void(int32_t)>) {});
}

// Undoes the constructor's registrations. The members are destroyed only after this body, so the
// storage and the master data are still alive while their pointers are being cleared.
StateSession::~StateSession() {
  // The player goes first, while the services and the master data it was built on are still
  // registered.
  player_.reset();
  StateServices::SetUserCommon(nullptr);
  StateServices::SetStorage(nullptr);
  // The transport lambda captured this session, so leaving it registered would let a later upload
  // write into a destroyed object.
  Network::UserRestClient::SetTransport(nullptr);
  StateServices::SetRankingUserUpdate(nullptr);
  StateServices::SetRankingLeagueRequest(nullptr);
  PlayerDataManager::SetMasterData(nullptr);
  ReleaseContentDefine::SetMasterData(nullptr);
  // The conditions are reached through static calls and would outlive the session, so those
  // derived from this session's rows are dropped with the rows.
  ReleaseContentDefine::ResetDerivedConditions();
}

// Hands over the uploads recorded since the last call. The swap leaves the stored list empty, so a
// request is returned once; with nothing recorded the result is an empty vector.
std::vector<Network::UserRestClient::Request> StateSession::TakeUploads() {
  std::vector<Network::UserRestClient::Request> taken;
  taken.swap(uploads_);
  return taken;
}

// Loads the tables and registers them for the player data and the release conditions. On failure
// it returns false with the reasons in error and registers nothing. It has to succeed before Open,
// since the player is built on these tables.
bool StateSession::LoadMasterData(const fs::path& dataDir, std::string& error) {
  platform::assets::AssetLoader loader(dataDir);
  ResourceManager resources(loader);
  // The session owns the tables; the two classes below get plain pointers to them. They therefore
  // have to live as long as a player uses them.
  master_ = std::make_unique<Utility::MasterDataManager>();
  std::string failures;
  // Loading finishes during the pumping below, which is why the error callback writes into a local
  // that stays in scope until the end of this function.
  master_->LoadMasterData(
      resources, [] {},
      [&failures](const std::vector<Utility::MasterDataLoadError>& errors) {
        for (const auto& e : errors) failures += fmt::format("{}: {}\n", e.tableName, e.message);
      });
  // Each pump lets pending loads progress. The limit of 1000 rounds makes a load that never
  // finishes end in the error branch instead of hanging the caller.
  for (int frame = 0; frame < 1000 && loader.PendingCount() > 0; ++frame) loader.Pump();
  // Success is decided by the manager's own flag and not by the collected texts. If it failed
  // without reporting a table, the general message is used, so error is not left empty.
  if (!master_->IsLoadMasterData()) {
    error = failures.empty() ? std::string("the master data did not load") : failures;
    while (!error.empty() && error.back() == '\n') error.pop_back();
    master_.reset();
    return false;
  }
  PlayerDataManager::SetMasterData(master_.get());
  // The mission-gated contents read the same rows.
  ReleaseContentDefine::ResetDerivedConditions();
  // The derived conditions are reset before the new rows are set, so none that was worked out from
  // earlier rows is kept.
  ReleaseContentDefine::SetMasterData(master_.get());
  return true;
}

// Both path settings have to be in place before Restart, because the new player reads its save
// files from that folder. The folder is used directly, so anything the player saves goes into it.
void StateSession::Open(const fs::path& saveFolder) {
  platform::engine::Application::SetPersistentDataPath(saveFolder);
  Data::DataStore::SetPersistentDataPath(saveFolder);
  Restart();
}

// Acts like closing and starting the game again on the same save folder. The engine, clock,
// recorded uploads and enemy manager stay as they are, so time goes on across a restart.
void StateSession::Restart() {
  // The old player is gone before the cache is cleared, so nothing it does while being destroyed
  // can leave values there for the new one. With the cache empty, the new player has to read the
  // stored files.
  player_.reset();
  Data::DataStore::ClearCache();
  player_ = std::make_unique<PlayerDataManager>();
  player_->Initialize(nullptr, enemies_);
}

// Fires the removal event count times with the same unit, for the listeners that count defeated
// enemies. Nothing is taken out of the battle, and a count of zero or less does nothing.
void StateSession::RemoveEnemies(int count) {
  for (int i = 0; i < count; ++i) enemies_->OnRemoveUnit().Invoke(*removedEnemy_);
}

// Emits the event of a fully watched video without showing one, so whatever listens to it reacts
// as after a real view.
void StateSession::CompleteAdVideo() { ads_->OnCompletedAdVideo().Emit(); }

// Moves the clock first and then runs a single frame, so that frame already sees the new time.
// Advance(3600) is one frame with an hour's step; code that has to run many times in between needs
// Frames.
void StateSession::Advance(double seconds) {
  clock_->AdvanceSeconds(seconds);
  engine_->Frame();
}

void StateSession::Frames(int count) {
  // Splits the time into steps of one frame. If the rate were 60, Frames(120) would run 120 frames
  // and move the clock by about two seconds. The 1.0 keeps the division in floating point.
  for (int i = 0; i < count; ++i) Advance(1.0 / kFrameRate);
}

namespace {

// Each owned item's level and copies: towards the next level, or at the maximum the
// surplus towards the next exchange.
std::string OwnedItems(const LevelUpItemStatusController& kind, std::string_view label) {
  // The lines are collected before the header, because the header carries the count, which is
  // known only after the loop.
  std::string out;
  int count = 0;
  for (const LevelUpItemStatusData* item : kind.LevelUpItemStatusDataList()) {
    if (!item->Has()) continue;
    ++count;
    // TotalQuantity is printed as the copies, while Quantity is the part that counts towards the
    // next step. What it is measured against changes at the maximum level, from the level-up
    // request to the exchange amount.
    if (item->IsMaxLevel())
      out += fmt::format("  {} level {} (max) copies {}, {} of {} to the next exchange\n", item->Id(), item->Level(),
                         item->TotalQuantity(), item->Quantity(), item->ExchangeQuantity());
    else
      out += fmt::format("  {} level {} copies {}, {} of {} to the next level\n", item->Id(), item->Level(),
                         item->TotalQuantity(), item->Quantity(), item->LevelUpRequestCount());
  }
  // With nothing owned this still returns the header with a count of 0, so the section stays
  // visible in the report.
  return fmt::format("{} owned: {}\n", label, count) + out;
}

// Prints what is worn first, then the owned lists with their shared level. Weapons and armour go
// through the same OwnedItems helper, as both controllers are kinds of
// LevelUpItemStatusController.
std::string EquipmentReport(PlayerDataManager& p) {
  std::string out;
  const WeaponStatusController& weapons = p.GetWeaponStatusController();
  const ArmorStatusController& armors = p.GetArmorStatusController();
  // The pointer is null when no weapon is equipped, so it is tested before its fields are read;
  // the armour below follows the same rule.
  if (const WeaponStatusData* w = weapons.EquipmentWeaponData())
    out += fmt::format("weapon equipped: {} level {} attack {} rate {}\n", w->Id(), w->Level(), w->Attack(),
                       w->AttackRate());
  else
    out += "weapon equipped: none\n";
  if (const ArmorStatusData* a = armors.EquipmentArmorData())
    out += fmt::format("armour equipped: {} level {} hit points {} rate {}\n", a->Id(), a->Level(), a->HitPoint(),
                       a->HitPointRate());
  else
    out += "armour equipped: none\n";
  out += OwnedItems(weapons, "weapons");
  out += fmt::format("assault level {} points {} rate {}\n", weapons.ItemPointLevel(), weapons.ItemTotalPoint(),
                     static_cast<double>(weapons.AssultRate()));
  out += OwnedItems(armors, "armours");
  out += fmt::format("heart level {} points {} rate {}\n", armors.ItemPointLevel(), armors.ItemTotalPoint(),
                     static_cast<double>(armors.HeartRate()));
  return out;
}

// Joins ids with spaces: 3, 0, 7 gives "3 0 7", so a zero keeps its place in the list. An empty
// list gives "none". The treasure report uses it for the unopened boxes too.
std::string SlotList(const std::vector<int32_t>& ids) {
  std::string out;
  for (int32_t id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
  return out.empty() ? "none" : out;
}

// Names a category for the line of counts. None has a case as well, though the report below leaves
// that category out.
const char* CategoryName(SpecialMoveCategory category) {
  switch (category) {
    case SpecialMoveCategory::None: return "None";
    case SpecialMoveCategory::CatPad: return "CatPad";
    case SpecialMoveCategory::Wisdom: return "Wisdom";
    case SpecialMoveCategory::Fire: return "Fire";
    case SpecialMoveCategory::Sky: return "Sky";
    case SpecialMoveCategory::Magic: return "Magic";
  }
  return "?";
}

// Special moves, tactics and collections: the slots as the next save writes them, the
// levels of the two kinds with their rates, each owned tactic's texts by skill number.
std::string MovesTacticsReport(PlayerDataManager& p) {
  std::string out;
  const SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
  out += fmt::format("special-move slots: {} ({} open), auto {}\n", SlotList(moves.SavedEquipmentIdList()),
                     moves.PossibleEquipCount(), moves.IsAuto() ? "on" : "off");
  std::string categories;
  // Moves without a category are counted under None, which is skipped so that the line lists real
  // categories. The separator depends on the text so far, so skipping the first entry leaves no
  // leading comma.
  for (const auto& [category, count] : moves.CategoryCountList())
    if (category != SpecialMoveCategory::None)
      categories += fmt::format("{}{} {}", categories.empty() ? "" : ", ", CategoryName(category), count);
  out += fmt::format("categories: {}\n", categories);
  out += OwnedItems(moves, "special moves");
  out += fmt::format("smash level {} points {} rate {}\n", moves.ItemPointLevel(), moves.ItemTotalPoint(),
                     static_cast<double>(moves.SmashRate()));
  const TacticsStatusController& tactics = p.GetTacticsStatusController();
  out += fmt::format("tactic slots: {} ({} open)\n", SlotList(tactics.SavedEquipmentIdList()),
                     tactics.PossibleEquipCount());
  out += OwnedItems(tactics, "tactics");
  // A second pass over the owned tactics, because OwnedItems knows only the fields shared by all
  // kinds and cannot print skill texts.
  for (const auto& t : tactics.TacticsStatusDataList()) {
    if (!t->Has()) continue;
    // Skill numbers start at 0 and end one below TacticsSkillCount. A number without text is
    // skipped, while a closed skill with text is still printed and marked as closed.
    for (int32_t number = 0; number < TacticsStatusData::TacticsSkillCount; ++number) {
      const std::string text = t->GetSkillText(number);
      if (text.empty()) continue;
      // Lines of one number, kept on one report line.
      std::string oneLine;
      // A text of "A", a line break and "B" becomes "A / B". Without this, its second line would
      // look like a new entry of the report.
      for (char ch : text) oneLine += ch == '\n' ? std::string(" / ") : std::string(1, ch);
      out += fmt::format("  {} skill {} {}: {}\n", t->Id(), number, t->IsValidity(number) ? "open" : "closed", oneLine);
    }
  }
  out += fmt::format("strategy level {} points {} rate {}\n", tactics.ItemPointLevel(), tactics.ItemTotalPoint(),
                     static_cast<double>(tactics.TacticsRate()));
  const CollectionDataController& collections = p.GetCollectionDataController();
  out += fmt::format("collections: {}\n", collections.CollectionDataList().size());
  // Collections are listed without an ownership test, so the number of lines matches the count
  // above. The "(max)" mark is tested first and hides "(can level up)".
  for (const auto& c : collections.CollectionDataList())
    out += fmt::format("  {} level {} value {}{}\n", c->Id(), c->Level(), c->Value(),
                       c->IsMaxLevel() ? " (max)" : c->IsPossibleLevelUp() ? " (can level up)" : "");
  return out;
}

// The hidden treasures owned with their costs as shown, and the collector level.
std::string TreasuresReport(PlayerDataManager& p) {
  // Covers the hidden and the sacred treasures. Both parts collect their lines first, since the
  // number owned is printed above them.
  const HiddenTreasureStatusController& hidden = p.GetHiddenTreasureStatusController();
  std::string lines;
  int owned = 0;
  for (const auto& t : hidden.HiddenTreasureStatusDataList()) {
    if (!t->Has()) continue;
    ++owned;
    const auto& equipped = hidden.EquipDataList();
    // The equipped list holds pointers to the same objects as the main list, so the search
    // compares addresses and not ids.
    const bool isEquipped = std::find(equipped.begin(), equipped.end(), t.get()) != equipped.end();
    // The break cost is shown only at the current maximum level. Below it the line carries just
    // the ordinary cost, and the field stays empty.
    lines += fmt::format("  {} group {} level {} of {} limit break {} cost {}{}{}\n", t->Id(), t->Group(), t->Level(),
                         t->MaxLevel(), t->LimitBreak(), t->Fragment().ToNormalString(),
                         t->IsMaxLevel() ? ", break cost " + t->LimitBreakFragment().ToNormalString() : std::string(),
                         isEquipped ? " equipped" : "");
  }
  std::string out = fmt::format("hidden treasures owned: {}, next release costs {}\n", owned,
                                hidden.ReleaseUseFragmentCount().ToNormalString());
  out += lines;
  out += fmt::format("collector level {} points {} rates attack {} hit points {}\n", hidden.CollectorLevel(),
                     hidden.CollectorTotalPoint(), hidden.HiddenTreasureAttackRate(), hidden.HiddenTreasureHitPointRate());
  const SacredTreasureStatusController& sacred = p.GetSacredTreasureStatusController();
  std::string held;
  int count = 0;
  for (const auto& t : sacred.SacredTreasureStatusDataList()) {
    if (!t->Has()) continue;
    ++count;
    held += fmt::format("  {} level {} copies {} of {}\n", t->Id(), t->Level(), t->Quantity(), t->MaxLevel());
  }
  out += fmt::format("sacred treasures owned: {}, unopened boxes: {}\n", count, SlotList(sacred.SacredTreasureBoxList()));
  out += held;
  return out;
}

// Each daily, repeat and beginner quest, then the beginner period.
std::string QuestLines(const QuestDataController& quests) {
  std::string out;
  // Shared by the three quest kinds through their common interface. Claimable is tested first, so
  // a quest that can be claimed now prints as such whatever its received flag says; a quest that
  // is neither adds nothing.
  auto state = [](const IQuestData& q) {
    return q.IsPossibleGetReward() ? ", claimable" : (q.IsReceive() ? ", claimed" : "");
  };
  for (const DailyQuestData* q : quests.DailyQuestDataList())
    out += fmt::format("daily quest {}: type {}, value {} of {}, {}{}\n", q->Id(), static_cast<int32_t>(q->MissionType()),
                       q->Value(), q->QuestValue(), q->IsRelease() ? "released" : "not released", state(*q));
  // Repeat quests also print their claim count, because the progress value alone does not tell how
  // often the reward was taken.
  for (const RepeatQuestData* q : quests.RepeatQuestDataList())
    out += fmt::format("repeat quest {}: type {}, value {} of {}, {}{}, claims {}\n", q->Id(),
                       static_cast<int32_t>(q->MissionType()), q->Value(), q->QuestValue(),
                       q->IsRelease() ? "released" : "not released", state(*q), q->Count());
  // Beginner quests show their day where the other two kinds show whether they are released.
  for (const BeginnerQuestData* q : quests.BeginnerQuestDataList())
    out += fmt::format("beginner quest {} (day {}): type {}, value {} of {}{}\n", q->Id(), q->Day(),
                       static_cast<int32_t>(q->MissionType()), q->Value(), q->QuestValue(), state(*q));
  out += fmt::format("beginner quests: end {}, {}{}\n", quests.BeginnerQuestEndTime(),
                     quests.IsBeginnerQuestEnd() ? "ended" : "running",
                     quests.IsBeginnerQuestComplete() ? ", programme complete" : "");
  return out;
}

// The season, its points, rank and claims, then the day's pass quests.
std::string PassLines(const PassController& pass) {
  std::string claims, quests;
  // A claim is written as rank and track, so the free reward of rank 5 is "5:free" and the paid
  // one "5:premium". The two are separate entries, and both can appear for one rank.
  for (const auto& c : pass.PassReceaveSaveDataList())
    claims += fmt::format("{}{}:{}", claims.empty() ? "" : " ", c.Rank(), c.IsPass() ? "premium" : "free");
  for (const PassQuestData* q : pass.PassQuestDataList()) {
    // Inactive pass quests are left out, so the list can be empty and then prints as "[]".
    if (!q->IsActive()) continue;
    quests += fmt::format("{}{}{} {} of {}{}", quests.empty() ? "" : ", ", q->Id(), q->IsPremiumPass() ? " (premium)" : "",
                          q->Value(), q->QuestValue(),
                          q->IsPossibleGetReward() ? " claimable" : (q->IsReceive() ? " claimed" : ""));
  }
  // The missing season is tested before the end, so without a season the line says "no season"
  // rather than "ended" or "running". Saved and shown points are printed side by side, which makes
  // a difference between them visible.
  std::string out = fmt::format(
      "pass: season {} token {} end {}, {}; points saved {} shown {}; rank {} of {}; claims [{}]\n", pass.Id(),
      pass.Token().empty() ? "-" : pass.Token(), pass.EndTime(),
      !pass.HasSeason() ? "no season" : (pass.IsEnd() ? "ended" : "running"), pass.RealTotalPoint(),
      pass.GameTotalPoint(), pass.Rank(), pass.MaxRank(), claims);
  out += fmt::format("pass quests active: [{}]\n", quests);
  return out;
}

// Each group's row on sale, its buy count and whether it can be bought, then the
// day's free-gem flags.
std::string ShopLines(PlayerDataManager& p) {
  const ShopDataController& shop = p.GetShopDataController();
  UserStatusManager& statuses = p.GetUserStatusManager();
  std::string groups;
  for (const auto& e : shop.ShopDataList()) {
    // A group with nothing on sale prints "none" and is left at once, before the code below asks
    // for its master row.
    if (e->IsNoneData()) {
      groups += fmt::format("{}{}: none", groups.empty() ? "" : ", ", e->Group());
      continue;
    }
    // Whether a row can be bought depends on two flag items, one that allows it and one that
    // forbids it. Their current data comes from the user statuses and not from the shop, hence the
    // second manager.
    const bool buyable = e->IsPossibleBuy(statuses.GetData(e->PossibleBuyFlagItemId()),
                                          statuses.GetData(e->ImpossibleBuyFlagItemId()));
    // A sale count below 1 prints no limit. Two purchases show as "bought 2 of 5" with a sale
    // count of 5, and as "bought 2" with a sale count of 0.
    groups += fmt::format("{}{}: row {} bought {}{} {}", groups.empty() ? "" : ", ", e->Group(),
                          e->ShopMasterData()->Id(), e->BuyCount(),
                          e->SaleCount() < 1 ? std::string() : fmt::format(" of {}", e->SaleCount()),
                          buyable ? "buyable" : "not buyable");
  }
  std::string out = fmt::format("shop: [{}]\n", groups);
  out += fmt::format("free gems to receive: shop {}, special {}, limited {}\n",
                     shop.IsFreeGemReceave(FreeGemKind::Shop) ? "yes" : "no",
                     shop.IsFreeGemReceave(FreeGemKind::Special) ? "yes" : "no",
                     shop.IsFreeGemReceave(FreeGemKind::Limited) ? "yes" : "no");
  return out;
}

// The mailbox in list order: each message's id, its video need and what it grants.
std::string MailboxLines(PlayerDataManager& p) {
  std::string mails;
  for (const auto& m : p.GetMessageDataManager().MessageDataList()) {
    std::string items;
    // One message can grant several items. An item without a count object prints "?" as its
    // amount, and a message without items prints "no items".
    for (const AddItemData& a : m->GetItemList())
      items += fmt::format("{}{} x{}", items.empty() ? "" : " ", a.Id(), a.Count() ? a.Count()->ToNormalString() : "?");
    mails += fmt::format("{}{}{}: {}", mails.empty() ? "" : ", ", m->MessageSaveData().Id(), m->IsAd() ? " (ad)" : "",
                         items.empty() ? "no items" : items);
  }
  return fmt::format("mailbox: [{}]\n", mails);
}

// Joins the current mission, the contents it opens, the quests, pass, shop and mailbox, and
// finally the tutorial progress.
std::string MissionTutorialReport(PlayerDataManager& p) {
  const MissionDataController& m = p.GetMissionDataController();
  std::string out = fmt::format("mission: {} type {} value {} of {} reward {} x {} {}\n", m.MissionNumber(),
                                static_cast<int32_t>(m.MissionType()), m.MissionValue(),
                                static_cast<double>(m.RequestMissionValue()), m.ItemId(), m.ItemCount(),
                                m.IsComplete() ? "complete" : "open");
  // The table keeps pointers to the release conditions for the length of this call only. They are
  // fetched anew each time, because LoadMasterData and the destructor reset the derived
  // conditions.
  const std::pair<const char*, const ReleaseCondition*> gated[] = {
      {"weapons", &ReleaseContentDefine::WeaponContent()},
      {"special moves", &ReleaseContentDefine::SpecialMoveContent()},
      {"tactics", &ReleaseContentDefine::TacticsContent()},
      {"comrades", &ReleaseContentDefine::ComradeContent()},
      {"dungeons", &ReleaseContentDefine::DungeonContent()},
  };
  std::string contents;
  // The number after "after" is the value the condition requires; open or closed is the player's
  // present answer to that same condition.
  for (const auto& [name, condition] : gated)
    contents += fmt::format("{}{} after {} {}", contents.empty() ? "" : ", ", name, condition->Value,
                            p.IsRelease(*condition) ? "open" : "closed");
  out += fmt::format("mission contents: {}\n", contents);
  out += QuestLines(p.GetQuestDataController());
  out += PassLines(p.GetPassController());
  out += ShopLines(p);
  out += MailboxLines(p);
  const TutorialDataController& t = p.GetTutorialDataController();
  std::string ever;
  for (TutorialType type : t.AlreadyTutorialTypeList())
    ever += (ever.empty() ? "" : " ") + std::to_string(static_cast<int32_t>(type));
  // Three progress sets are read, each by asking for one tutorial type that belongs to it. They
  // print in hexadecimal so that single bits can be read off: 0x5 has bits 0 and 2 set. The list
  // of types ever completed is kept apart from them.
  out += fmt::format("tutorial sets: main {:#x}, kept {:#x}, replayed {:#x}; ever completed [{}]; playing {}; {}\n",
                     static_cast<uint64_t>(t.GetTutorialProgress(TutorialType::StartTutorial)),
                     static_cast<uint64_t>(t.GetTutorialProgress(TutorialType::TrackingCheck)),
                     static_cast<uint64_t>(t.GetTutorialProgress(TutorialType::Reincarnation)), ever,
                     static_cast<int32_t>(t.NowTutorialType()), t.IsPlayTutorial() ? "tutorials on" : "tutorials off");
  return out;
}

// Each trained skill's level, the running trainings with their ends on the game clock,
// the day's shortenings and the tree's saved zoom.
std::string TrainingReport(PlayerDataManager& p) {
  // The skills come from two lists: one holds the levels reached, the other the trainings still
  // tracked with an end time. A skill can therefore appear in both parts.
  const TrainingDataController& t = p.GetTrainingDataController();
  std::string out = fmt::format("training: {}, shortenings today {}/{}, zoom {:.1f}\n",
                                t.IsOpenTraining() ? "open" : "locked", t.TrainingShortCount(), t.MaxShortingCount(),
                                t.ScrollScale());
  // Skills at level 0 are left out. An infinite skill prints "inf" as its limit, so its MaxLevel
  // is not asked for.
  for (const TrainingData& d : t.TrainingDataList())
    if (d.Level() > 0)
      out += fmt::format("  {} level {}/{}\n", d.Id(), d.Level(), d.IsInfinite() ? std::string("inf") : std::to_string(d.MaxLevel()));
  // The added time is taken off the stored end, so the line shows the shortened end: an end of
  // 5000 with 600 added prints 4400. An ended training stays listed with its mark for as long as
  // it is in the list.
  for (const auto& running : t.TrainingTimeDataList())
    out += fmt::format("  running {} ends {}{}\n", running->Id(), running->EndTime() - running->AddTime(),
                       running->IsEndTraining() ? " (ended)" : "");
  return out;
}

}  // namespace

// Builds the whole text from the player's present state. Open must have run first, because the
// player is dereferenced without a test. Time passed with Advance or Frames shows in the remaining
// times, so two reports of one session can differ.
std::string StateSession::Report() {
  PlayerDataManager& p = *player_;
  std::string out;
  const StageDataController& stage = p.GetStageDataController();
  out += fmt::format("stage: {}\n", stage.StageId());
  out += fmt::format("highest stage: {}\n", stage.MaxStageId());
  out += fmt::format("reincarnations: {}\n", p.GetReincarnationController().ReincarnationCount());
  // The previous life is printed only after a reincarnation, so a player without one gets no such
  // line rather than a row of empty lists.
  if (p.GetReincarnationController().IsReincarnation()) {
    const Data::PreviousLifeSaveData& life = p.GetReincarnationController().PreviousLifeSaveData();
    // A generic lambda, because the lists hold different element types that share only Id and
    // Value. Two entries come out as "3:10 4:2".
    auto entries = [](const auto& list) {
      std::string text;
      for (const auto& e : list) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", e.Id(), e.Value());
      return text;
    };
    // The items need a loop of their own: their value is reached through a pointer and has to be
    // turned into text by ToNormalString.
    std::string items;
    for (const auto& e : life.ItemDataList())
      items += fmt::format("{}{}:{}", items.empty() ? "" : " ", e.Id(), e.Value()->ToNormalString());
    out += fmt::format("previous life{}: weapons [{}] armour [{}] moves [{}] tactics [{}] treasures [{}] "
                       "trainings [{}] items [{}]\n",
                       p.GetReincarnationController().IsClearPreviousLifeDungeon() ? " (claimed)" : "",
                       entries(life.WeaponDataList()), entries(life.ArmorDataList()),
                       entries(life.SpecialMoveDataList()), entries(life.TacticsDataList()),
                       entries(life.HiddenTreasureDataList()), entries(life.TrainingDataList()), items);
  }
  ItemStatusController& items = p.GetItemStatusController();
  if (const GemItemStatusData* gem = items.GemStatusData())
    out += fmt::format("gems: paid {}, free {}\n", gem->PaidQuantity().ToNormalString(),
                       gem->FreeQuantity().ToNormalString());
  std::string held;
  int count = 0;
  for (const auto& item : items.ItemStatusDataList()) {
    const Utility::NumeralEx saved = item->RealQuantity();
    // An item is skipped only when both amounts are zero. One with 0 saved and 5 shown stays in
    // the list, so amounts not yet saved can be seen.
    if (saved.Equals(int32_t{0}) && item->Quantity().Equals(int32_t{0})) continue;
    ++count;
    held += fmt::format("  {} saved {} shown {}\n", item->Id(), saved.ToNormalString(),
                        item->Quantity().ToNormalString());
  }
  out += fmt::format("items held: {}\n", count);
  out += held;

  UserStatusManager& user = p.GetUserStatusManager();
  std::string statuses;
  int active = 0;
  // Every status ever granted: the active ones with their time, the others ended.
  for (const NormalSpecialStatusData* status : user.SpecialStatusDataList()) {
    // The order of the tests decides the text. Unlimited comes first, as it has no remaining time
    // to print; a status that is neither unlimited nor active counts as ended only if a limit time
    // was ever set. A remaining time of -90 then prints as "ended 90 s ago".
    if (status->IsUnlimited())
      statuses += fmt::format("  {} unlimited\n", status->Id());
    else if (status->IsActive())
      statuses += fmt::format("  {} remaining {} s\n", status->Id(), status->RemainingTime());
    else if (status->SpecialStatusSaveData().LimitTime() > 0)
      statuses += fmt::format("  {} ended {} s ago\n", status->Id(), -status->RemainingTime());
    // Counted outside the chain above, so an unlimited status that is active is included in the
    // number too.
    if (status->IsActive()) ++active;
  }
  out += fmt::format("special statuses active: {}\n", active);
  out += statuses;
  auto onOff = [](bool v) { return v ? "on" : "off"; };
  const HeroStatusController& hero = p.GetHeroStatusController();
  out += fmt::format("hero level: {}, gauge {}\n", hero.HeroLevel(), hero.HeroLevelNextRate());
  out += fmt::format("highest hero level: {}\n", hero.MaxHeroLevel());
  // Follows the controller's own order for these statuses; the normal statuses further down come
  // from a separate list and have no cost or lock.
  for (const HeroLevelUpStatusData* stat : hero.LevelUpStatusOrder())
    out += fmt::format("  {} level {} value {} cost {} {}\n", HeroStatusName(stat->StatusType()), stat->Level(),
                       stat->Value().ToString(), stat->Gold().ToNormalString(), stat->IsOpen() ? "open" : "locked");
  out += fmt::format("brilliance: level {}, rate {}\n", hero.BrillianceAttackLevel(),
                     hero.BrillianceAttackRate().ToString());
  std::string speeds;
  for (int32_t speed : hero.LevelUpSpeedList()) speeds += (speeds.empty() ? "" : " ") + std::to_string(speed);
  out += fmt::format("level-up speed: {} of {}\n", hero.LevelUpSpeed(), speeds);
  for (const auto& [type, stat] : hero.HeroNormalStatusDataList())
    out += fmt::format("  {} value {}\n", HeroStatusName(type), stat->Value().ToString());
  for (const ComradeStatusData& c : p.GetComradeStatusController().ComradeStatusDataList()) {
    // This is the comrade's current level row, and inside the loop it hides the stage controller
    // of the same name. It can be null, in which case the level limit prints as 0.
    const auto* stage = c.NowLevelData();
    std::string slots;
    for (int32_t i : c.EquipKnowledgeIndexList()) slots += (slots.empty() ? "" : " ") + std::to_string(i);
    // Open is tested before locked, so "closed" means a comrade that is neither open nor locked.
    out += fmt::format("  comrade {} {} level {} limit {} evolution {} attack {} speed {} matatabi {} knowledge [{}]{}\n",
                       c.Id(), c.IsOpen() ? "open" : (c.IsLock() ? "locked" : "closed"), c.Level(),
                       stage != nullptr ? stage->LevelLimit() : 0, c.EvolutionCount(), c.Attack().ToString(),
                       c.UIAttackSpeed(), c.Matatabi().ToNormalString(), slots, c.IsKnowledgeNoticeFlag() ? " notice" : "");
  }
  const KizunaBoostController& bonds = p.GetKizunaBoostController();
  out += fmt::format("bond points: {} of {}, total level {}, board scale {}\n", bonds.KizunaPoint(),
                     bonds.TotalKizunaPoint(), bonds.TotalLevel(), bonds.ScrollScale());
  out += CostumeLines(p.GetCostumeStatusController());
  const GuardianStatusController& guardians = p.GetGuardianStatusController();
  for (const auto& g : guardians.GuardianStatusDataList()) {
    // Guardians that are not owned print nothing here, while the placement line further down is
    // printed even when it is empty.
    if (!g->Has()) continue;
    std::string slots;
    for (int32_t i : g->OpenSlotIndexList()) slots += (slots.empty() ? "" : " ") + std::to_string(i);
    out += fmt::format("  guardian {} level {} copies {} limit break {} of {} next level orbs {} slots [{}]{} attack {} status "
                       "attack {} status hit point {}\n",
                       g->Id(), g->Level(), g->Quantity(), g->LimitBreak(), g->MaxLimitBreak(), g->Orb().ToNormalString(),
                       slots, g->IsPossibleOpenSlot() ? " openable" : "", g->GuardianAttack(), g->StatusAttack(),
                       g->StatusHp());
  }
  // Prints position and guardian id in rising order of position, as std::map sorts its keys. The
  // entries are dereferenced without a test, so the maps must hold no null guardian.
  auto placement = [](const std::map<int32_t, GuardianStatusData*>& m) {
    std::string text;
    for (const auto& [key, g] : m) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", key, g->Id());
    return text;
  };
  // The chosen placement and the effective one are printed together, so a guardian that is set but
  // has no effect at the moment can be spotted.
  out += fmt::format("guardian placement: [{}], effective [{}], open positions {}\n",
                     placement(guardians.SettingGuardianStatusDataDictionary()),
                     placement(guardians.EquipmentGuardianStatusDataList()), guardians.PossibleEquipCount());
  out += fmt::format("spirit level: {}, attack rate {}, hit point rate {}\n", guardians.SpiritLevel(),
                     guardians.SpiritAttackRate().ToString(), guardians.SpiritHitPointRate().ToString());
  out += fmt::format("guardian attack: {}, speed {}, status attack rate {}, status hit point rate {}\n",
                     guardians.GuardianAttack().ToString(), guardians.GuardianAttackSpeed(),
                     guardians.StatusAttackRate().ToString(), guardians.StatusHpRate().ToString());
  out += fmt::format("combat point: {}\n", p.CombatPoint().Value().ToNormalString());
  out += fmt::format("heart point: {}\n", p.HeartPoint().Value().ToNormalString());
  out += fmt::format("user name: {}\n", user.UserName());
  out += fmt::format("favourite character: {}\n", user.FavoriteCharacterId());
  out += fmt::format("settings: shake {}, fast level-up {}, power saving {}, music track {}\n",
                     onOff(user.IsShakeScreen()), onOff(user.IsHighSpeedLevelUp()),
                     onOff(user.IsAutoEnergyConservation()), user.SelectBgm());
  out += fmt::format("volumes: music {}, battle {}, interface {}\n", user.BgmVolume(), user.BattleSeVolume(),
                     user.UISeVolume());
  out += fmt::format("speed-up: {}, ends {}\n", onOff(user.IsSpeedUp()), user.SpeedUpEndTime());
  out += fmt::format("login bonus: count {}, receivable {}, complete {}\n", user.LoginBonusCount(),
                     onOff(user.IsPossibleReceaveLoginBonus()), onOff(user.IsCompleteLoginBonus()));
  {
    // The marks the next start acts on, and the notices already shown.
    std::string seen;
    for (int64_t id : user.AlreadyNoticeInfoIdList()) seen += (seen.empty() ? "" : " ") + std::to_string(id);
    // The first three marks are read straight from the data store and not from the player, as they
    // are saved for the next start. The gift and the notices come from the user status manager.
    out += fmt::format("next start: first login {}, reincarnation first login {}, weekly reset {}, "
                       "reincarnation gift {}; notices remembered [{}]\n",
                       onOff(Data::DataStore::Login::LoadNormalFirstLogin()),
                       onOff(Data::DataStore::Login::LoadReincarnationFirstLogin()),
                       onOff(Data::DataStore::Login::LoadResetWeekly()), onOff(user.CanReceaveBoiledMackerel()), seen);
  }
  out += fmt::format("flags: follow reward {}, share {}, account link {}, daily gems {}, invitation id {}, "
                     "invitation rewards {}\n",
                     onOff(user.IsPossibleXFollowReward()), ShareName(user.SnsGameShareStatus()),
                     LinkName(user.AccountLinkRewardStatus()), onOff(user.IsGemProvidedDaily()),
                     onOff(user.IsFriendInvitationIdInput()), user.FriendInvitationRewardCount());
  const MainSkillManager& skills = p.GetMainSkillManager();
  // The id list is taken once, so the count and the lines below it describe the same set of
  // skills.
  const std::vector<int32_t> keys = skills.SkillIdList();
  out += fmt::format("skills held: {}\n", keys.size());
  for (int32_t key : keys)
    out += fmt::format("  {} value {} rate {} multiplied rate {}\n", key, skills.GetValue(key), skills.GetRate(key),
                       static_cast<double>(skills.GetMultiplRate(key)));
  // From here on each helper returns complete lines with their own line ends, so the sections are
  // simply appended. Their order is the order of the report.
  out += EquipmentReport(p);
  out += MovesTacticsReport(p);
  out += TreasuresReport(p);
  out += GachaReportLines(p.GetGachaDataController(), true);
  out += MissionTutorialReport(p);
  out += TutorialReportLines(p);
  out += TrainingReport(p);
  out += ResearchReport(p);
  out += DungeonReportLines(p);
  out += AdventureReportLines(p);
  out += RankingReport(p);
  out += MainGame::MenuSettingsReport(p);
  out += InvitationReportLine(p);
  out += CooperationReportLines(p.GetCooperationDataController());
  return out;
}

// Prints the state of a save folder without touching it, since all work is done on a copy. An
// empty path is allowed and reports a player without saves. The result is true only if the report
// was filled; otherwise error holds the reason.
bool ReportStateOfFolder(const fs::path& dataDir, const fs::path& saveFolder, std::string& report,
                         std::string& error) {
  std::error_code ec;
  // The error code overload keeps a missing or unreadable path from throwing; it comes back as
  // "not a folder". For an empty path the test is not run, which leaves the error code clear for
  // the check after the copy.
  if (!saveFolder.empty() && !fs::is_directory(saveFolder, ec)) {
    error = saveFolder.string() + " is not a folder";
    return false;
  }
  std::string pattern = (fs::temp_directory_path() / "orvane-state-XXXXXX").string();
  // mkdtemp replaces the six X in place and creates the folder, so it needs a writable string. The
  // path for the copy can be taken only afterwards, when pattern holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make a temporary folder";
    return false;
  }
  const fs::path copy = pattern;
  bool ok = true;
  if (!saveFolder.empty()) fs::copy(saveFolder, copy, fs::copy_options::recursive, ec);
  // Catches a failed copy. The function does not return here, so that the temporary folder,
  // perhaps half filled, is still removed at the end.
  if (ec) {
    error = fmt::format("cannot copy {}: {}", saveFolder.string(), ec.message());
    ok = false;
  }
  if (ok) {
    // The session lives only inside this block. It is destroyed before the folder is removed, so
    // anything still written during its destruction finds the folder in place.
    StateSession session;
    if (!session.LoadMasterData(dataDir, error)) {
      ok = false;
    } else {
      session.Open(copy);
      // A damaged file would read as a new player's: name it and its damage instead.
      std::string damaged;
      // Reads every kind of save file and gathers all failures instead of stopping at the first,
      // so one run names each damaged file.
      for (Data::DataStore::SaveFileKind kind : Data::DataStore::kAllSaveFileKinds) {
        try {
          (void)Data::DataStore::ReadStoredValues(kind);
        } catch (const std::exception& e) {
          // Names the caller's folder and not the temporary copy, which no longer exists when the
          // message is read.
          damaged += fmt::format("{}{} ({} in {}): {}", damaged.empty() ? "" : "\n", Data::DataStore::FileName(kind),
                                 Data::DataStore::GetSaveFileName(kind), saveFolder.string(), e.what());
        }
      }
      if (damaged.empty()) {
        // The report is written only when every file could be read; with any damage the caller's
        // string keeps its former content.
        report = session.Report();
      } else {
        error = "damaged save files, state not printed:\n" + damaged;
        ok = false;
      }
    }
  }
  // The result is already decided at this point, so a failure to remove the folder is ignored and
  // does not turn a good report into an error.
  fs::remove_all(copy, ec);
  return ok;
}

}  // namespace Orvane
