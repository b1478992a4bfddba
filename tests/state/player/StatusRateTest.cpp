// The rates pushed from the skill totals and the controllers into the hero's stats, and
// the debounced combat point.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <memory>
#include <utility>

#include "battle/core/AllyUnitManager.h"
#include "core/Timer.h"
#include "platform/engine/Time.h"
#include "state/characters/SkillFixture.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/StatusGroups.h"

namespace state_test {
namespace {

using Orvane::HeroStatusType;
using Orvane::SkillType;
namespace Store = Orvane::Data::DataStore;

// Checks how skill totals, levels and equipment become the hero's rates, and when the combat point
// that follows from them is computed again. A test opens a player state, adds a skill source with
// chosen totals, which makes the root push its rates, and reads the hero's values back as text.
// Comparing raw digits makes a changed factor or a different truncation show up. The debounce
// tests step frames of known length and count the changes of the combat point. The last test
// writes out what the battle reads, saves, reloads and expects the same text.
class StatusRateTest : public StateTest {
 protected:
  // A root with the battle's ally units, as the game scene builds it.
  PlayerDataManager& OpenWithAllies() {
    // The old state is dropped first; otherwise make_unique would build the new one while the old
    // one is still alive.
    player.reset();
    player = std::make_unique<PlayerDataManager>();
    // This is the one difference from Open, which passes null here. The attack rate can take the
    // hero unit's condition only through these allies.
    player->Initialize(&allies, nullptr);
    return *player;
  }
  // One more skill source holding the given totals; the root re-totals at once.
  void GiveSkills(std::initializer_list<std::pair<SkillType, float>> values) {
    // Kept in a member so that the skills stay alive after this call. A second call replaces the
    // owner, so each state here is given its skills once.
    owner = std::make_unique<skill_test::Owner>(1);
    for (const auto& [type, value] : values) owner->Add(static_cast<int32_t>(type), value);
    Orvane::SkillManager& source = player->GetMainSkillManager().NewSkillManager();
    source.SetSkillData(*owner);
    source.SetSkillEquip({1});
    // Comes after the data and the equipped ids are set, because this is the call that brings the
    // new totals to the root and, through its callback, into the rates.
    source.SkillUpdate();
  }
  // Gives the digits and the power of ten without rounding: 227830940e-6 stands for 227.83094.
  // Values that would look alike in a shorter text still differ here.
  static std::string Raw(const NumeralEx& n) { return std::to_string(n.a) + "e" + std::to_string(n.DigitIndex()); }
  Orvane::HeroStatusController& Hero() { return player->GetHeroStatusController(); }
  std::string Rate(HeroStatusType type) { return Hero().GetLevelUpData(type)->ValueRate().ToString(); }
  std::string Value(HeroStatusType type) { return Hero().GetLevelUpData(type)->Value().ToString(); }
  std::string Normal(HeroStatusType type) { return Hero().GetNormalData(type)->Value().ToString(); }
  // Frames of `seconds` each.
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Step(seconds);
  }

  Orvane::MainGame::AllyUnitManager allies;
  Orvane::MainGame::HeroUnit heroUnit;
  std::unique_ptr<skill_test::Owner> owner;
};

TEST_F(StatusRateTest, WithNoSkillsEveryRateIsExactlyOne) {
  PlayerDataManager& p = Open();
  Orvane::MainSkillManager& s = p.GetMainSkillManager();
  for (SkillType type : {SkillType::AttackUp, SkillType::HitPointUp, SkillType::Defence, SkillType::EnemySpeedDown,
                         SkillType::AllSpecialMoveCoolTime, SkillType::GuardianAttackUp}) {
    // Both forms are compared exactly, without a tolerance: a total of zero has to give one itself
    // and not a value close to it.
    EXPECT_TRUE(s.GetMultiplRate(type).Equals(int32_t{1})) << static_cast<int>(type);
    EXPECT_EQ(s.GetRate(type), 1.0f) << static_cast<int>(type);
  }
  // Only the starting weapon's 1.1 and the starting armour's 1.5 and heart rate 1.1.
  const NumeralEx weapon(p.GetWeaponStatusController().EquipmentWeaponData()->AttackRate());
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::Attack)->ValueRate()), Raw(weapon));
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::GuardianAttack)->ValueRate()), Raw(weapon));
  // Both hit-point rates take the armour and the heart rate: 1.5 x 1.1 = 1.65.
  EXPECT_EQ(Rate(HeroStatusType::HitPoint), "1.65");
  EXPECT_EQ(Rate(HeroStatusType::HitPointRecovery), "1.65");
  EXPECT_EQ(Rate(HeroStatusType::AttackSpeed), "1");
  // The four critical stats rest at zero without skills, unlike the multipliers in the next list,
  // which rest at one.
  for (HeroStatusType type : {HeroStatusType::CriticalRate, HeroStatusType::CriticalAttack,
                              HeroStatusType::SuperCriticalRate, HeroStatusType::SuperCriticalAttack})
    EXPECT_EQ(Rate(type), "0") << static_cast<int>(type);
  for (HeroStatusType type : {HeroStatusType::NormalAttack, HeroStatusType::BossDamage, HeroStatusType::SpecialMoveDamage,
                              HeroStatusType::SpecialMoveCoolTime, HeroStatusType::DropGold, HeroStatusType::DropMatatabi,
                              HeroStatusType::Defence, HeroStatusType::EnemyMoveSpeed})
    EXPECT_EQ(Normal(type), "1") << static_cast<int>(type);
  // Speed and range hold a finished quantity and not a factor, so with no skills they show their
  // base numbers.
  EXPECT_EQ(Normal(HeroStatusType::MoveSpeed), "60");
  EXPECT_EQ(Normal(HeroStatusType::AttackRange), "25");
}

// Every input of the attack and hit-point rates and of the combat point that a built
// controller gives differs from 1 here; the expected values come from a decimal model
// that truncates to nine digits after every step and keeps floats in single precision.
class StatusRateFixture : public StatusRateTest {
 protected:
  PlayerDataManager& Build() {
    // The levels are written to the store before the root is opened, so that it loads them as a
    // saved game would.
    Store::Weapon::SaveAssaultLevel(2);
    Store::Armor::SaveHeartLevel(1);
    Store::SpecialMove::SaveSmashLevel(3);
    Store::Tactics::SaveStrategyLevel(4);
    Store::LevelUpStatus::SaveBrillianceAttackLevel(2);
    PlayerDataManager& p = OpenWithAllies();
    Orvane::WeaponStatusController& weapons = p.GetWeaponStatusController();
    // The copies added here pay for the level-up below, which brings the weapon to the level 4
    // that the model uses both as the equipped level and as the weapon total.
    EXPECT_TRUE(weapons.AddItem(100001, 12));
    std::optional<Orvane::LevelUpItemStatusController::LevelUpData> levelUp;
    std::optional<Orvane::LevelUpItemStatusController::ExchangeData> exchange;
    EXPECT_TRUE(weapons.LevelUp(*weapons.GetDataLevelUpData(100001), levelUp, exchange));
    EXPECT_TRUE(p.GetArmorStatusController().AddItem(200001, 1));
    EXPECT_TRUE(p.GetSpecialMoveStatusController().AddItem(400001, 1));
    // Given last, so that the push caused by the new totals already sees the levels and items set
    // above. The values are percentages: 25 adds a quarter, and -20 takes a fifth away.
    GiveSkills({{SkillType::AttackUp, 25},
                {SkillType::AssultLevelAttackUp, 10},
                {SkillType::HeartLevelAttackUp, 20},
                {SkillType::SmashLevelAttackUp, 5},
                {SkillType::StrategyLevelAttackUp, 2.5f},
                {SkillType::WeaponArmorGachaAttackUp, 3},
                {SkillType::SpecialMoveGachaAttackUp, 4},
                {SkillType::WeaponTotalLevelAttackUp, 7},
                {SkillType::ArmorTotalLevelAttackUp, 1},
                {SkillType::SpecialMoveTotalLevelAttackUp, 2},
                {SkillType::WeaponTotalAttackAttackUp, 30},
                {SkillType::WeaponAttackAffectAttack, 40},
                {SkillType::ArmorStatusAffectAttack, 15},
                {SkillType::ArmorLowRarityAttackUp, 5},
                {SkillType::GuardianAttackAffectAttack, 12},
                {static_cast<SkillType>(401001), 150},  // the starting weapon's own attack
                {SkillType::ComradeAttackUp, 20},
                {SkillType::NormalAttackAndComradeDamageUp, 10},
                {SkillType::GuardianAttackAffectComradeAttack, 8},
                {SkillType::GuardianAttackUp, 50},
                {SkillType::HitPointUp, 30},
                {SkillType::HitPointRecoveryUp, 40},
                {SkillType::CriticalRateUp, 50},
                {SkillType::CriticalAttackUp, 25},
                {SkillType::SuperCriticalRateUp, 10},
                {SkillType::SuperCriticalAttackUp, 20},
                {SkillType::AttackSpeedUp, 50},
                {SkillType::NormalAttackDamageUp, 60},
                {SkillType::BossDamageUp, 20},
                {SkillType::AllSpecialMoveDamageUp, 30},
                {SkillType::AllSpecialMoveCoolTime, -20},
                {SkillType::GuardianAttackAffectSpecialMoveDamage, 5}});
    return p;
  }
};

TEST_F(StatusRateFixture, RatesAndTheCombatPointTakeEveryFactorInOrderAndKind) {
  PlayerDataManager& p = Build();
  // Inputs the model was given: equipped weapon level 4 (attack 175, rate 2.75), assault
  // level 2, heart level 1, smash level 3, strategy level 4, brilliance 2.25, every
  // summon pool at level 1, weapon total level 4, common armour of 50 hit points.
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::Attack)->ValueRate()), "227830940e-6");
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::GuardianAttack)->ValueRate()), "811989487e-6");
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::HitPoint)->ValueRate()), "216839991e-8");
  // The recovery rate is the hit-point rate times the recovery skill's own factor: 2.16839991 x
  // 1.4 gives 3.0357598 once 1.4 is taken in single precision.
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::HitPointRecovery)->ValueRate()), "303575980e-8");
  // Two skills multiply here: 60 gives 1.6 and 10 gives 1.1, together 1.76. The trailing 5 comes
  // from the single-precision forms of both factors.
  EXPECT_EQ(Raw(Hero().GetNormalData(HeroStatusType::NormalAttack)->Value()), "176000005e-8");
  EXPECT_EQ(Raw(Hero().GetNormalData(HeroStatusType::BossDamage)->Value()), "120000004e-8");
  EXPECT_EQ(Raw(Hero().GetNormalData(HeroStatusType::SpecialMoveDamage)->Value()), "194999992e-8");
  // A total of -20 gives 0.8. The nearest float is about 0.8000000119, and cutting it to nine
  // digits leaves 800000011.
  EXPECT_EQ(Raw(Hero().GetNormalData(HeroStatusType::SpecialMoveCoolTime)->Value()), "800000011e-9");
  // Called directly, so the new value is there at once and no frames have to be stepped through
  // the delay.
  p.CalculationCombatPoint();
  // The hero's critical terms take one off the critical attack values.
  EXPECT_EQ(Raw(p.CombatPoint().Value()), "207620000e-4");
  EXPECT_EQ(Raw(p.HeartPoint().Value()), "216000000e-6");

  // The hero unit's condition counts once the battle made it.
  heroUnit.SetUnitConditionAttackRate(1.5f);
  p.UpdateAttackRate();
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::Attack)->ValueRate()), "227830940e-6");
  allies.SetHeroUnit(&heroUnit);
  p.UpdateAttackRate();
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::Attack)->ValueRate()), "341746410e-6");
}

// Recomputations of the combat point, seen as changes of its value.
class CombatPointDebounce : public StatusRateTest {
 protected:
  void SetUp() override {
    StatusRateTest::SetUp();
    Open();
    // The value already held at subscription is skipped, so the count starts at zero and the tests
    // can compare it with whole numbers of recomputations.
    watch = player->CombatPoint().SkipLatestValueOnSubscribe().Subscribe([this](const NumeralEx&) { ++recomputed; });
  }
  // The subscription captures this fixture and is disposed before the state goes. The time scale
  // is static and would carry over into the next test, so it is put back to one here as well.
  void TearDown() override {
    watch->Dispose();
    platform::engine::Time::SetTimeScale(1);
    StatusRateTest::TearDown();
  }
  // A bought attack level: the value changes and the root is told.
  void LevelUpAttack() { Hero().GetLevelUpData(HeroStatusType::Attack)->LevelUp(); }

  int recomputed = 0;
  platform::async::DisposablePtr watch;
};

TEST_F(CombatPointDebounce, CallsInsideTheDelayRecomputeOnceAQuarterSecondAfterTheLast) {
  const NumeralEx before = player->CombatPoint().Value();
  // Each change comes 0.1 s after the one before, within the quarter second, and starts the wait
  // anew. A full second passes this way without a single recomputation.
  for (int i = 0; i < 10; ++i) {
    LevelUpAttack();
    Step(0.1);
  }
  EXPECT_EQ(recomputed, 0);
  EXPECT_TRUE(player->CombatPoint().Value() == before);
  Step(0.1);  // 0.2 s after the last change
  EXPECT_EQ(recomputed, 0);
  EXPECT_TRUE(player->IsCombatPointPending());
  // The third frame after the last change brings the wait to 0.3 s, past the 0.25 s delay, so the
  // one recomputation for all ten changes happens here.
  Step(0.1);
  EXPECT_EQ(recomputed, 1);
  EXPECT_FALSE(player->IsCombatPointPending());
  EXPECT_TRUE(player->CombatPoint().Value() > before);
  // Three more seconds show that the ten calls left no further waits behind.
  Frames(30, 0.1);
  EXPECT_EQ(recomputed, 1);
}

TEST_F(CombatPointDebounce, ATimeScaleOfZeroHoldsTheWait) {
  platform::engine::Time::SetTimeScale(0);
  LevelUpAttack();
  // The wait counts scaled time: twenty frames of 0.1 s add nothing at scale zero, and the
  // recomputation stays pending instead of being lost.
  Frames(20, 0.1);
  EXPECT_EQ(recomputed, 0);
  EXPECT_TRUE(player->IsCombatPointPending());
  platform::engine::Time::SetTimeScale(1);
  // Only the time after the scale returns to one counts, and 0.3 s of it is enough to pass the
  // delay.
  Frames(3, 0.1);
  EXPECT_EQ(recomputed, 1);
}

TEST_F(CombatPointDebounce, ASceneChangeDropsAWaitingRecomputationAndALaterChangeWaitsAgain) {
  LevelUpAttack();
  Step(0.1);
  // Clearing the timers drops the wait, and the pending state has to fall with it. The later part
  // relies on this: a new change must start a wait of its own and not count on the dropped one.
  Orvane::Utility::Timer::Clear();
  EXPECT_FALSE(player->IsCombatPointPending());
  Frames(10, 0.1);
  EXPECT_EQ(recomputed, 0);
  LevelUpAttack();
  EXPECT_TRUE(player->IsCombatPointPending());
  Frames(3, 0.1);
  EXPECT_EQ(recomputed, 1);
}

TEST_F(CombatPointDebounce, ASkillTotalChangePushesTheRatesThenSchedulesTheCombatPoint) {
  const NumeralEx before = player->CombatPoint().Value();
  GiveSkills({{SkillType::AttackUp, 100}});
  // The rate is pushed at once; the combat point follows after the delay.
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::Attack)->ValueRate()), Raw(NumeralEx(1.1f) * NumeralEx(2.0)));
  EXPECT_TRUE(player->IsCombatPointPending());
  EXPECT_TRUE(player->CombatPoint().Value() == before);
  Frames(3, 0.1);
  EXPECT_EQ(recomputed, 1);
}

TEST_F(StatusRateTest, ReachingTheCanBoostStageRunsTheAttackRateExactlyOnceMore) {
  PlayerDataManager& p = Open();
  int attackPushes = 0;
  // The callback is added after Open, so the pushes made while the state was built are not
  // counted.
  Hero().GetLevelUpData(HeroStatusType::Attack)->OnChangeValueCallback += [&] { ++attackPushes; };
  for (int32_t stage : {10, 11, 12}) {
    // The highest stage is set before the clear is announced, so the handler finds the new number.
    // Stage 10 pushes nothing, 11 pushes once and 12 adds no further push, which leaves the count
    // at one.
    p.StageData().SetMaxStageId(stage);
    p.StageData().OnStageClear.Invoke();
    EXPECT_EQ(attackPushes, stage == 10 ? 0 : 1) << stage;
  }
}

TEST_F(StatusRateTest, APlayerPastTheCanBoostStageRegistersNoOneShot) {
  Open();
  player->StageData().SetMaxStageId(30);
  // Restart clears the cache and reads from disk, so the stage must be saved first. The new root
  // then starts at stage 30, already past the threshold.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  PlayerDataManager& p = Restart();
  int attackPushes = 0;
  Hero().GetLevelUpData(HeroStatusType::Attack)->OnChangeValueCallback += [&] { ++attackPushes; };
  p.StageData().SetMaxStageId(31);
  p.StageData().OnStageClear.Invoke();
  // Clearing stage 31 pushes nothing, because the root registered no handler when it was built
  // with a stage past the threshold.
  EXPECT_EQ(attackPushes, 0);
}

// Each pusher run alone, with the skill totals set but not yet pushed, changes the rate
// of its own target and nothing else of the hero.
TEST_F(StatusRateTest, EachPusherWritesOnlyItsTarget) {
  using H = HeroStatusType;
  // One pusher with the full list of stats it may change. The list is checked both ways: a stat in
  // it has to change, and a stat outside it has to keep its digits.
  struct Case {
    const char* name;
    void (PlayerDataManager::*pusher)();
    std::vector<H> targets;
  };
  const std::vector<Case> cases = {
      {"AttackSpeed", &PlayerDataManager::UpdateAttackSpeedRate, {H::AttackSpeed}},
      {"CriticalRate", &PlayerDataManager::UpdateCriticalRate, {H::CriticalRate}},
      {"CriticalAttack", &PlayerDataManager::UpdateCriticalAttack, {H::CriticalAttack}},
      {"SuperCriticalRate", &PlayerDataManager::UpdateSuperCriticalRate, {H::SuperCriticalRate}},
      {"SuperCriticalAttack", &PlayerDataManager::UpdateSuperCriticalAttack, {H::SuperCriticalAttack}},
      {"BossDamage", &PlayerDataManager::UpdateBossDamageRate, {H::BossDamage}},
      {"SpecialMoveDamage", &PlayerDataManager::UpdateSpecialMoveDamageRate, {H::SpecialMoveDamage}},
      {"SpecialMoveCoolTime", &PlayerDataManager::UpdateSpecialMoveCoolTimeRate, {H::SpecialMoveCoolTime}},
      {"NormalAttack", &PlayerDataManager::UpdateNormalAttackRate, {H::NormalAttack}},
      {"MoveSpeed", &PlayerDataManager::UpdateMoveSpeedRate, {H::MoveSpeed}},
      {"AttackRange", &PlayerDataManager::UpdateAttackRangeRate, {H::AttackRange}},
      {"DropGold", &PlayerDataManager::UpdateDropGoldRate, {H::DropGold}},
      {"DropMatatabi", &PlayerDataManager::UpdateDropMatatabiRate, {H::DropMatatabi}},
      {"Defence", &PlayerDataManager::UpdateDefenceRate, {H::Defence}},
      {"EnemyMoveSpeed", &PlayerDataManager::UpdateEnemyMoveSpeed, {H::EnemyMoveSpeed}},
      {"HitPoint", &PlayerDataManager::UpdateHitPointRate, {H::HitPoint, H::HitPointRecovery}},
      {"Attack", &PlayerDataManager::UpdateAttackRate, {H::Attack, H::GuardianAttack}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh state, since rates pushed by an earlier pusher would otherwise still
    // be in the hero.
    PlayerDataManager& p = Open();
    // With the callback left in place, GiveSkills would push every rate before the first snapshot,
    // and no pusher run afterwards would show a change.
    p.GetMainSkillManager().OnSkillUpdateCallback.Clear();
    // Every pusher in the table needs a total that moves its target. A stat left at zero would
    // keep its digits and fail its own case.
    GiveSkills({{SkillType::AttackUp, 10},          {SkillType::HitPointUp, 10},
                {SkillType::HitPointRecoveryUp, 10}, {SkillType::AttackSpeedUp, 10},
                {SkillType::CriticalRateUp, 10},    {SkillType::CriticalAttackUp, 10},
                {SkillType::SuperCriticalRateUp, 10}, {SkillType::SuperCriticalAttackUp, 10},
                {SkillType::BossDamageUp, 10},      {SkillType::AllSpecialMoveDamageUp, 10},
                {SkillType::AllSpecialMoveCoolTime, -10}, {SkillType::NormalAttackDamageUp, 10},
                {SkillType::MoveSpeedUp, 10},       {SkillType::AttackRangeUp, 10},
                {SkillType::DropGoldUp, 10},        {SkillType::DropMatatabiUp, 10},
                {SkillType::Defence, 10},           {SkillType::EnemySpeedDown, -10}});
    std::map<H, std::string> before;
    auto snapshot = [&] {
      std::map<H, std::string> values;
      // Level-up stats are compared by their rate and the normal ones by their value, which is
      // where the pushers' results are read throughout these tests.
      for (const auto& [type, stat] : Hero().LevelUpStatusDataList()) values[type] = Raw(stat->ValueRate());
      for (const auto& [type, stat] : Hero().HeroNormalStatusDataList()) values[type] = Raw(stat->Value());
      return values;
    };
    before = snapshot();
    (p.*c.pusher)();
    const auto after = snapshot();
    for (const auto& [type, value] : after) {
      const bool target = std::find(c.targets.begin(), c.targets.end(), type) != c.targets.end();
      // Compares two truths: whether the stat changed and whether it is a target. A missing change
      // fails as surely as an unwanted one.
      EXPECT_EQ(value != before.at(type), target) << static_cast<int>(type);
    }
  }
}

TEST_F(StatusRateTest, TheSkillSettingsAndTheOtherPushersReachTheirControllers) {
  PlayerDataManager& p = Open();
  GiveSkills({{SkillType::OfflineGoldUp, 20},
              {SkillType::OfflineItemUp, 2.9f},
              {SkillType::TrainingTimeShorting, -50},
              {SkillType::HeroUseGoldRate, -10},
              {SkillType::SacredBoxDropRate, 30},
              {SkillType::DungeonAndBossBattleAddTime, 15},
              {SkillType::RankingBattleAddTime, 7},
              {SkillType::HiddenTreasureGroup3AddLevel, 2.5f},
              {SkillType::AdventureGetItemRate, 50}});
  // The totals are percentages, but they arrive in two forms. Most become a factor around one, as
  // 20 gives 1.2 and -50 gives 0.5, while the sacred box rate is a plain addition, so 30 gives
  // 0.3.
  EXPECT_FLOAT_EQ(p.GetOfflineRewardController().GoldRate(), 1.2f);
  EXPECT_EQ(p.GetOfflineRewardController().AddItemCount(), 2);  // truncated
  EXPECT_FLOAT_EQ(p.GetTrainingDataController().TrainingTimeRate(), 0.5f);
  EXPECT_FLOAT_EQ(p.GetHeroStatusController().GetLevelUpData(HeroStatusType::Attack)->GoldRate(), 0.9f);
  EXPECT_FLOAT_EQ(p.GetSacredTreasureStatusController().SacredBoxDropAddRate(), 0.3f);
  EXPECT_FLOAT_EQ(p.GetAdventureDataController().GetItemSkillRate(), 1.5f);
  // A total of 2.5 is truncated to 2 added levels, and only the third of the six entries takes it.
  EXPECT_EQ(p.GetHiddenTreasureStatusController().HiddenTreasureAddLevel(), (std::vector<int32_t>{0, 0, 2, 0, 0, 0}));
  // The extra battle times are set, not added: a second push keeps them.
  p.UpdateBossBattleRate();
  // The first push came with GiveSkills. Were the times added up, this second one would give 30
  // and 14 instead of 15 and 7. The one boss battle total is expected in the stage and the dungeon
  // controller alike.
  p.UpdateRankingBattleRate();
  EXPECT_FLOAT_EQ(p.GetStageDataController().ExtraBossBattleTime(), 15.0f);
  EXPECT_FLOAT_EQ(p.GetDungeonDataController().ExtraDungeonBattleTime(), 15.0f);
  EXPECT_FLOAT_EQ(p.GetRankingBattleDataController().ExtraRankingBattleTime(), 7.0f);
}

// What the battle reads of the hero and the equipment, written out in full.
std::string BattleView(PlayerDataManager& p) {
  // Collected as one text, so a single comparison covers everything and a failure shows the lines
  // that differ. Lists are written in the order the controllers give them, so a reload that
  // reorders them fails too.
  std::string out;
  auto raw = [](const NumeralEx& n) { return std::to_string(n.a) + "e" + std::to_string(n.DigitIndex()); };
  const Orvane::HeroStatusController& hero = p.GetHeroStatusController();
  out += "hero level " + std::to_string(hero.HeroLevel()) + "\n";
  // The pointers from these lookups are used unchecked, so every number in this range and in the
  // one from 100 to 109 must be a stat the controller holds.
  for (int t = 1; t <= 8; ++t) {
    const auto* stat = hero.GetLevelUpData(static_cast<HeroStatusType>(t));
    // The raw form carries all digits, while std::to_string prints a float with six decimals, so
    // smaller differences are seen only in the first of the two.
    out += std::to_string(t) + " " + raw(stat->Value()) + " " + std::to_string(stat->FloatValue()) + "\n";
  }
  for (int t = 100; t <= 109; ++t) {
    const auto* stat = hero.GetNormalData(static_cast<HeroStatusType>(t));
    out += std::to_string(t) + " " + raw(stat->Value()) + " " + std::to_string(stat->FloatValue()) + "\n";
  }
  // All four controllers share one base class, so their items can be written by the same loop with
  // id, rarity, count and level.
  const Orvane::LevelUpItemStatusController* kinds[] = {&p.GetWeaponStatusController(), &p.GetArmorStatusController(),
                                                        &p.GetSpecialMoveStatusController(),
                                                        &p.GetTacticsStatusController()};
  for (const auto* kind : kinds)
    for (const auto* item : kind->LevelUpItemStatusDataList())
      out += std::to_string(item->Id()) + " rarity " + std::to_string(static_cast<int>(item->Rarity())) + " has " +
             std::to_string(item->Has()) + " level " + std::to_string(item->Level()) + "\n";
  const Orvane::SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
  out += "auto " + std::to_string(moves.IsAuto()) + "\n";
  for (const auto& move : moves.SpecialMoveStatusDataList()) {
    // The slot is asked for each move, equipped or not, so a move that loses or changes its slot
    // in the reload alters this line.
    out += std::to_string(move->Id()) + " slot " + std::to_string(moves.GetEquipIndex(move->Id())) + " research " +
           std::to_string(move->ResearchLevel()) + " rate " + std::to_string(move->AttackRate()) + " range " +
           std::to_string(move->AssistAttackRange()) + " c1 " + std::to_string(move->Common1()) + " c2 " +
           std::to_string(move->Common2()) + " cool " + std::to_string(move->CoolTime()) + " categories";
    for (auto c : move->CategoryList()) out += " " + std::to_string(static_cast<int>(c));
    out += " success";
    for (float r : move->AddSuccessRateList()) out += " " + std::to_string(r);
    out += "\n";
  }
  for (const auto* equipped : moves.EquipmentSpecialMoveDataList()) out += "equipped " + std::to_string(equipped->Id()) + "\n";
  for (const auto& [category, count] : moves.CategoryCountList())
    out += "category " + std::to_string(static_cast<int>(category)) + " x" + std::to_string(count) + "\n";
  // Records only whether this move can be found, not any of its values.
  out += "skill-fired " + std::to_string(moves.GetSpecialMoveStatusData(400023) != nullptr) + "\n";
  // The combat point is computed after a delay, so a caller that has just changed something must
  // let the wait end before taking this text.
  out += "combat " + raw(p.CombatPoint().Value()) + " heart " + raw(p.HeartPoint().Value()) + "\n";
  return out;
}

TEST_F(StatusRateTest, AReloadedStateAnswersEverythingTheBattleReadsAsBefore) {
  Store::SpecialMove::SaveSmashLevel(6);
  PlayerDataManager& p = Open();
  Orvane::HeroLevelUpStatusData* attack = Hero().GetLevelUpData(HeroStatusType::Attack);
  // Bought levels have to survive the save as well, so the attack is raised far from its starting
  // value before the text is taken.
  for (int i = 0; i < 30; ++i) attack->LevelUp();
  std::optional<Orvane::LevelUpItemStatusController::LevelUpData> levelUp;
  std::optional<Orvane::LevelUpItemStatusController::ExchangeData> exchange;
  Orvane::WeaponStatusController& weapons = p.GetWeaponStatusController();
  ASSERT_TRUE(weapons.AddItem(100002, 30));
  ASSERT_TRUE(weapons.LevelUp(*weapons.GetDataLevelUpData(100002), levelUp, exchange));
  // Another weapon than the starting one is equipped, so a reload that fell back to the starting
  // equipment would show in the attack values.
  ASSERT_TRUE(weapons.SetEquipmentId(100002));
  Orvane::ArmorStatusController& armors = p.GetArmorStatusController();
  ASSERT_TRUE(armors.AddItem(200001, 10));
  ASSERT_TRUE(armors.LevelUp(*armors.GetDataLevelUpData(200001), levelUp, exchange));
  Orvane::SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
  ASSERT_TRUE(moves.AddItem(400003, 8));
  ASSERT_TRUE(moves.AddItem(400008, 1));
  ASSERT_TRUE(moves.LevelUp(*moves.GetItem(400003), levelUp, exchange));
  ASSERT_TRUE(moves.AddEquipmentId(400003, 0));
  ASSERT_TRUE(moves.AddEquipmentId(400008, 1));
  // The second move gets a research level and an added success rate while the first got a card
  // level, so the two lines differ in more than their ids. A float holds 0.125 exactly, so saving
  // it need not round.
  moves.GetItem(400008)->ResearchLevelUp();
  moves.GetItem(400008)->AddAddSuccessRate(0.125f);
  moves.SetAuto(false);
  ASSERT_TRUE(p.GetTacticsStatusController().AddItem(p.GetTacticsStatusController().LevelUpItemStatusDataList()[0]->Id(), 1));
  Step(0.5);  // the combat point's wait
  const std::string before = BattleView(p);
  // The state is written out before the restart, because Restart drops both the player and the
  // store's cache and reads the files again.
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  PlayerDataManager& reloaded = Restart();
  // No frame is stepped after the restart, so the reloaded state must have its combat point
  // computed by the time it is opened and not leave it to the delay.
  EXPECT_EQ(BattleView(reloaded), before);
  // The finished values carry the equipment: the weapon's rate is in the attack.
  EXPECT_EQ(Raw(Hero().GetLevelUpData(HeroStatusType::Attack)->ValueRate()),
            Raw(NumeralEx(reloaded.GetWeaponStatusController().EquipmentWeaponData()->AttackRate()) *
                reloaded.GetWeaponStatusController().AssultRate() * reloaded.GetSpecialMoveStatusController().SmashRate()));
}

}  // namespace
}  // namespace state_test
