// The main mission over the real controllers: the chain, the loop past it, progress by
// type through the events each type is bound to, completion and persistence.
#include <functional>

#include "store/master/ReleaseContentDefine.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/player/MissionDataController.h"
#include "state/player/QuestDataController.h"
#include "state/player/StateFixture.h"
#include "state/progression/BastetBenefitsController.h"
#include "state/progression/CanningController.h"
#include "store/groups/ProgressGroups.h"

namespace state_test {
namespace {

using Orvane::DungeonType;
using Orvane::GachaType;
using Orvane::HeroStatusType;
using Orvane::MissionDataController;
using Orvane::MissionType;
using M = MissionType;

// Each test writes its own mission rows into the shared master table with Missions() and then
// calls Open(), so that the player starts on those rows. Events are fired at the real controllers,
// and the mission controller is read through Mi().
class Mission : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
  }
  void TearDown() override {
    // The shared tables go back to the packaged rows.
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "MissionData.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::MissionData, text.str()));
    // Has to follow the restore, so that conditions worked out for a later test come from the
    // packaged rows and not from this test's.
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
    StateTest::TearDown();
  }
  // Takes the row objects without the surrounding list. An empty string gives a valid table with
  // no rows.
  void Missions(const std::string& rows) {
    ASSERT_TRUE(master_->SetMasterData(Orvane::MasterDataKind::MissionData, R"({"i":[)" + rows + "]}"));
  }
  MissionDataController& Mi() { return player->GetMissionDataController(); }
  // GetMissionData comes last: it picks the row for the new number and, for a type that shows a
  // level, replaces the 0 with the current state.
  void Goto(int32_t number) {
    Mi().SetMissionNumber(number);
    Mi().SetMissionValue(0);
    Mi().GetMissionData();
  }
  Orvane::DungeonData& Dungeon(DungeonType type) {
    return *player->GetDungeonDataController().GetStatusData(type);
  }
  Orvane::GachaData& Gacha(GachaType type) { return *player->GetGachaDataController().GetGachaData(type); }
};

TEST_F(Mission, TheChainWithGapsThenTheLoopScaledByRepetition) {
  // Chain 1, 5, 8, 9; loop rows 20 (gold dungeon clears, 10 + 2.5 a pass) and 21.
  Missions(R"({"a":1,"b":11,"c":1,"d":300001,"e":50},{"a":5,"b":11,"c":1},{"a":8,"b":11,"c":1},
              {"a":9,"b":11,"c":1},{"a":20,"b":11,"c":10,"f":true,"g":2.5},
              {"a":21,"b":1,"c":30,"d":300002,"e":7,"f":true,"g":5})");
  Open();
  EXPECT_EQ(Mi().MissionNumber(), 1);
  EXPECT_EQ(Mi().NowMissionData().Id(), 1);
  EXPECT_EQ(Mi().ItemId(), 300001);
  EXPECT_EQ(Mi().ItemCount(), 50);
  struct Case {
    int32_t number, rowId;
    float target;
  };
  // The chain ends at 9, so the loop starts at number 10 and alternates between rows 20 and 21.
  // Number 16 is row 20 on its fourth pass: 10 + 3 * 2.5 = 17.5. Number 13 is row 21 on its
  // second: 30 + 5 = 35.
  const Case cases[] = {
      {5, 5, 1},        {9, 9, 1},        {10, 20, 10},     {11, 21, 30},
      {12, 20, 12.5f},  {13, 21, 35},     {16, 20, 17.5f},  {2'000'000'010, 20, 10 + 2.5f * 1e9f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    Goto(c.number);
    EXPECT_TRUE(Mi().HasMission());
    EXPECT_EQ(Mi().NowMissionData().Id(), c.rowId);
    EXPECT_FLOAT_EQ(Mi().RequestMissionValue(), c.target);
  }

  // Advancing follows the chain's ids, then counts on past it.
  const std::pair<int32_t, int32_t> steps[] = {{1, 5}, {5, 8}, {8, 9}, {9, 10}, {10, 11}};
  int cleared = 0;
  Mi().OnClearMission.Add([&cleared] { ++cleared; });
  // Goto resets the value to 0, so the first NextMission is refused. Ten clears are enough for
  // each start in the list, since the chain rows ask for 1 and number 10 asks for 10.
  for (const auto& [from, to] : steps) {
    Goto(from);
    Mi().NextMission();
    EXPECT_EQ(Mi().MissionNumber(), from) << "not complete: nothing happens";
    for (int i = 0; i < 10; ++i) Dungeon(DungeonType::GoldDungeon).DungeonJump(1);
    Mi().NextMission();
    EXPECT_EQ(Mi().MissionNumber(), to);
  }
  // One event for each completed step; the five refused calls raised none.
  EXPECT_EQ(cleared, 5);

  // A fractional target completes at the next whole value.
  Goto(16);
  // The target is 17.5, so 17 clears fall short and the 18th completes the mission.
  for (int i = 0; i < 17; ++i) Dungeon(DungeonType::GoldDungeon).DungeonJump(1);
  EXPECT_EQ(Mi().MissionValue(), 17);
  EXPECT_FALSE(Mi().IsComplete());
  Dungeon(DungeonType::GoldDungeon).DungeonJump(1);
  EXPECT_TRUE(Mi().IsComplete());
}

TEST_F(Mission, ANumberWithoutARowIsAMissionThatNeverCompletes) {
  struct Case {
    const char* what;
    const char* rows;
    int32_t number;
  };
  const Case cases[] = {
      {"inside the chain, between its ids", R"({"a":1,"b":1,"c":1},{"a":5,"b":1,"c":1},{"a":9,"b":35,"f":true})", 3},
      {"past the chain without loop rows", R"({"a":1,"b":1,"c":1},{"a":5,"b":1,"c":1})", 6},
      {"no rows at all", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Missions(c.rows);
    // The number is stored before Open, so the player loads already standing on a number that has
    // no row.
    Orvane::Data::DataStore::Quest::SaveMissionNumber(c.number);
    Open();
    EXPECT_FALSE(Mi().HasMission());
    EXPECT_EQ(Mi().MissionType(), M::None);
    EXPECT_EQ(Mi().ItemId(), 0);
    EXPECT_EQ(Mi().ItemCount(), 0);
    EXPECT_FALSE(Mi().IsComplete());
    // The mission is never complete, so NextMission leaves the number where it is.
    Mi().NextMission();
    EXPECT_EQ(Mi().MissionNumber(), c.number);
  }
}

TEST_F(Mission, CountingStartsAtZeroAndLevelTypesShowTheStateAtOnce) {
  // Two counting missions of the same type, then the highest stage, then the login count. The
  // order lets each change of mission show how its first value is set.
  Missions(R"({"a":1,"b":12,"c":2},{"a":2,"b":12,"c":3},{"a":3,"b":1,"c":3},{"a":4,"b":35,"c":1})");
  Open();
  // Raised while a dungeon mission is current. It leaves that count alone and shows only when the
  // stage mission begins.
  player->StageData().SetMaxStageId(5);
  Dungeon(DungeonType::MatatabiDungeon).DungeonJump(3);
  Dungeon(DungeonType::MatatabiDungeon).DungeonJump(4);
  EXPECT_EQ(Mi().MissionValue(), 2);
  Mi().NextMission();
  EXPECT_EQ(Mi().MissionNumber(), 2);
  EXPECT_EQ(Mi().MissionValue(), 0) << "the same type counts again from 0";
  Dungeon(DungeonType::MatatabiDungeon).DungeonJump(5);
  EXPECT_EQ(Mi().MissionValue(), 1);
  for (int i = 0; i < 2; ++i) Dungeon(DungeonType::MatatabiDungeon).DungeonJump(5);
  Mi().NextMission();
  EXPECT_EQ(Mi().MissionNumber(), 3);
  EXPECT_EQ(Mi().MissionValue(), 5) << "the highest stage, read when the mission became current";
  EXPECT_TRUE(Mi().IsComplete());

  // The login count is read when the mission becomes current and follows no event.
  Mi().NextMission();
  const int32_t logins = player->GetUserStatusManager().LoginCount();
  EXPECT_EQ(Mi().MissionValue(), logins);
  // No count or state would give -7, so a value that was read again would be noticed. The listener
  // is attached after this write and hears only what follows.
  Mi().SetMissionValue(-7);
  int updates = 0;
  Mi().OnValueChenge.Add([&updates] { ++updates; });
  player->StageData().NextStage();
  Gacha(GachaType::WeaponArmor).Lottery(1);
  Dungeon(DungeonType::GoldDungeon).DungeonJump(1);
  EXPECT_EQ(Mi().MissionValue(), -7);
  EXPECT_EQ(updates, 0);
}

TEST_F(Mission, ComradeLevelCountsComradesAtTheTarget) {
  Missions(R"({"a":1,"b":26,"c":2},{"a":2,"b":26,"c":1})");
  Open();
  Orvane::ComradeStatusController& comrades = player->GetComradeStatusController();
  EXPECT_EQ(Mi().MissionValue(), 0);
  Orvane::ComradeStatusData* first = comrades.GetComrade(1);
  first->Open();
  // Opening alone is not the whole preparation: the level-up state is refreshed before LevelUp,
  // and the level is checked so that the count below rests on a real level 2.
  first->UpdatePossibleLevelUp();
  first->LevelUp();
  ASSERT_EQ(first->Level(), 2);
  // The row's value is the level to reach, not the number of comrades, so one comrade at level 2
  // counts as 1.
  EXPECT_EQ(Mi().MissionValue(), 1);
  EXPECT_FALSE(Mi().IsComplete()) << "ten comrades are asked for";
  // A target of level 1 is met by every comrade of the list, open or not.
  Goto(2);
  EXPECT_EQ(Mi().MissionValue(), static_cast<int32_t>(comrades.ComradeStatusDataList().size()));
  EXPECT_TRUE(Mi().IsComplete());
}

TEST_F(Mission, NumberAndValueSurviveSaveRestartAndReincarnation) {
  Missions(R"({"a":1,"b":13,"c":9},{"a":4,"b":13,"c":9})");
  Open();
  Dungeon(DungeonType::TreasureDungeon).DungeonJump(1);
  // Fills the target directly, so NextMission moves on to row 4. The two clears after it are the
  // value that has to survive.
  Mi().SetMissionValue(9);
  Mi().NextMission();
  Dungeon(DungeonType::TreasureDungeon).DungeonJump(1);
  Dungeon(DungeonType::TreasureDungeon).DungeonJump(2);
  // Restart reads back what was stored, so the progress is saved first, without an upload.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(Mi().MissionNumber(), 4);
  EXPECT_EQ(Mi().MissionValue(), 2);
  // Writes the reincarnation count straight into the store, so the next start loads as a
  // reincarnated player. Mission number and value must not be reset by that.
  Orvane::Data::DataStore::Reincarnation::SaveReincarnationCount(1);
  Orvane::Data::DataStore::Sync();
  Restart();
  EXPECT_EQ(player->GetReincarnationController().ReincarnationCount(), 1);
  EXPECT_EQ(Mi().MissionNumber(), 4);
  EXPECT_EQ(Mi().MissionValue(), 2);
}

TEST_F(Mission, EveryTypeFollowsItsOwnEvent) {
  // Only a row to open with. The loop below puts a row of its own in place for each type.
  Missions(R"({"a":1,"b":0,"c":1000000000})");
  Open();
  PlayerDataManager& p = *player;
  Orvane::HiddenTreasureStatusController& hidden = p.GetHiddenTreasureStatusController();
  int updates = 0;
  Mi().OnValueChenge.Add([&updates] { ++updates; });
  auto hero = [&p](int type) { return p.GetHeroStatusController().GetLevelUpData(static_cast<HeroStatusType>(type)); };
  auto comrade = [&p](int type) { return p.GetComradeStatusController().GetComrade(type); };
  auto dungeon = [this](int type) -> Orvane::DungeonData& { return Dungeon(static_cast<DungeonType>(type)); };
  auto gacha = [this](int type) -> Orvane::GachaData& { return Gacha(static_cast<GachaType>(type)); };
  // Adds up the levels gained above the first. An owned item at level 1 adds 0, as does one that
  // isn't owned.
  auto gained = [](const Orvane::LevelUpItemStatusController& c) {
    int32_t sum = 0;
    for (const auto* item : c.LevelUpItemStatusDataList()) sum += item->Has() ? item->Level() - 1 : 0;
    return sum;
  };
  // truth is called after the event and asks the controllers themselves, so the mission's value is
  // compared with the real state and not with a fixed number.
  struct Case {
    int type;
    std::function<void()> event;
    std::function<int32_t()> truth;  // the value after the event
  };
  std::vector<Case> cases;
  cases.push_back({1, [&] { p.StageData().NextStage(); }, [&] { return p.StageData().MaxStageId(); }});
  // The closures run only after this loop has ended, so they copy t; a reference to it would
  // dangle. Types 2 to 9 map to hero statuses 1 to 8.
  for (int t = 2; t <= 9; ++t)
    cases.push_back({t, [=] { hero(t - 1)->LevelUp(); }, [=] { return hero(t - 1)->Level(); }});
  // This type is raised by calling ValueUpdate directly, with an amount and the list of types it
  // is meant for.
  cases.push_back({10, [&] { Mi().ValueUpdate(1, {M::EnemyClash}); }, [&] { return 1; }});
  // These types count clears, so a jump with 2 gives 1. Types 46 to 49 use the same dungeons, but
  // their value is the number passed to the jump.
  for (int t = 11; t <= 15; ++t) cases.push_back({t, [=] { dungeon(t - 10).DungeonJump(2); }, [] { return 1; }});
  for (int t = 16; t <= 25; ++t)
    cases.push_back({t, [=] {
                       auto* c = comrade(t - 15);
                       c->Open();
                       c->UpdatePossibleLevelUp();
                       c->LevelUp();
                     },
                     [=] { return comrade(t - 15)->Level(); }});
  // Comrade 3 was already opened by the case for type 18. No comrade reaches the row's level of
  // 1e9, so the value stays 0 although an update is raised.
  cases.push_back({26, [=] { comrade(3)->LevelUp(); }, [] { return 0; }});
  // Here the events are invoked by hand and no level rises. The cases show that each type is bound
  // to its own controller, and the value is that controller's current level.
  const std::pair<int, Orvane::LevelUpItemStatusController*> points[] = {
      {27, &p.GetWeaponStatusController()}, {28, &p.GetArmorStatusController()},
      {29, &p.GetSpecialMoveStatusController()}, {30, &p.GetTacticsStatusController()}};
  // c is a structured binding, which a lambda can't capture by name before C++20, hence the
  // explicit copy.
  for (const auto& [t, c] : points)
    cases.push_back({t, [c = c] { c->OnItemPointLevelUp.Invoke(); }, [c = c] { return c->ItemPointLevel(); }});
  cases.push_back({31, [&] { hidden.OnCollectorLevelUp.Invoke(); }, [&] { return hidden.CollectorLevel(); }});
  for (int t = 32; t <= 34; ++t)
    cases.push_back({t, [=] { gacha(t - 31).Lottery(3); }, [=] { return gacha(t - 31).TotalCount(); }});
  // Type 35 is left out of the list because the login count follows no event.
  cases.push_back({36, [&] { p.GetBastetBenefitsController().OnChangeCount.Invoke(); }, [] { return 0; }});
  cases.push_back({37, [&] { p.GetKizunaBoostController().OnLevelUpCallback.Invoke(); },
                   [&] { return p.GetKizunaBoostController().TotalLevel(); }});
  // Opens the treasure that the next case levels up, so these two have to stay in this order.
  cases.push_back({38, [&] { hidden.HiddenTreasureStatusDataList()[0]->Open(); }, [] { return 1; }});
  cases.push_back({39, [&] { hidden.HiddenTreasureStatusDataList()[0]->LevelUp(); },
                   [&] { return hidden.HiddenTreasureStatusDataList()[0]->Level() - 1; }});
  cases.push_back({40, [&] { p.GetCanningController().OnChangeActiveStatus.Invoke(); }, [] { return 0; }});
  // Type 41 adds up all three gachas, so the draws made for types 32 to 34 are part of its value.
  cases.push_back({41, [=] { gacha(2).Lottery(2); },
                   [=] { return gacha(1).TotalCount() + gacha(2).TotalCount() + gacha(3).TotalCount(); }});
  cases.push_back({42, [&] { p.GetQuestDataController().OnDailyChangePossibleGetReward.Invoke(); }, [] { return 0; }});
  // Only the armour event is fired, but the value covers weapons and armour together.
  cases.push_back({43, [&] { p.GetArmorStatusController().OnLevelUp.Invoke(1); },
                   [&] { return gained(p.GetWeaponStatusController()) + gained(p.GetArmorStatusController()); }});
  cases.push_back({44, [&] { p.GetSpecialMoveStatusController().OnLevelUp.Invoke(1); },
                   [&] { return gained(p.GetSpecialMoveStatusController()); }});
  cases.push_back({45, [&] { p.GetTacticsStatusController().OnLevelUp.Invoke(1); },
                   [&] { return gained(p.GetTacticsStatusController()); }});
  for (int t = 46; t <= 49; ++t)
    cases.push_back({t, [=] { dungeon(t - 45).DungeonJump(t); }, [=] { return t; }});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Orvane::Data::MissionMasterData row;
    row.SetMissionType(static_cast<M>(c.type));
    // A target of 1e9 is out of reach for every case, so no mission completes in the middle of the
    // checks.
    row.SetMissionValue(1e9f);
    Mi().SetNowMissionData(row);
    Mi().SetMissionValue(0);
    // Brings the value to its starting point for the new row. The update count is noted after it,
    // so an update raised here isn't taken for the event's.
    Mi().ValueUpdate(0);
    const int32_t before = Mi().MissionValue();
    const int raised = updates;
    c.event();
    EXPECT_EQ(updates, raised + 1) << "one update for the event";
    EXPECT_EQ(Mi().MissionValue(), c.truth());
    // Lists the types whose event really moves their value. The others only have their event
    // invoked, or stay at 0, so before and after may be equal.
    if (c.type <= 25 || (c.type >= 32 && c.type <= 34) || c.type == 38 || c.type == 39 || c.type == 41 ||
        c.type >= 46) {
      EXPECT_NE(Mi().MissionValue(), before) << "the event moved the value";
    }
    // An event of another kind leaves it alone.
    const int32_t after = Mi().MissionValue();
    const int quiet = updates;
    // Skipped for the types that count gacha draws, as the extra draw would rightly move them.
    if (c.type != 41 && (c.type < 32 || c.type > 34)) p.GetGachaDataController().GetGachaData(GachaType::Guardian)->Lottery(1);
    // Comes from the same controller as the event of type 40, which must react to the change of
    // active status and not to this one.
    if (c.type != 1) p.GetCanningController().OnAttackRateChange.Invoke();
    EXPECT_EQ(updates, quiet);
    EXPECT_EQ(Mi().MissionValue(), after);
  }
}

}  // namespace
}  // namespace state_test
