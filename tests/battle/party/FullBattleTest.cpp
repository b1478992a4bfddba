// The whole party, hero, twelve comrades and a guardian, against the game's first
// stage through the battle manager's tick: every wave runs to all-dead, and the same
// seed gives the same record of places, hit points and events, tick by tick.
#include <fstream>
#include <sstream>

#include "battle/party/PartyFixture.h"
#include "platform/random/Random.h"
#include "shell/Director.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace party_test {
namespace {

// Runs a full battle against the packaged enemy and stage tables instead of hand-made rows and
// writes down what happens as text. SetUp builds the side once, and Play then restarts the same
// managers for a run. Two runs with one seed therefore compare the randomness and also show
// whether anything of the first battle leaks into the second.
class FullBattle : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    std::string error;
    // A table that fails to parse ends SetUp here with a fatal failure, and GoogleTest then skips
    // the test body.
    for (auto [kind, file] : {std::pair{Orvane::MasterDataKind::EnemyStatus, "EnemyStatus"},
                              std::pair{Orvane::MasterDataKind::StageStatus, "StageStatus"},
                              std::pair{Orvane::MasterDataKind::StageContents, "StageContent"}})
      ASSERT_TRUE(master.SetMasterData(kind, orvane_test::PackagedTableText(file), &error)) << file << ": " << error;
    Orvane::PlayerDataManager::SetMasterData(&master);
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
    stage.Initialize(reincarnation, treasures);
    enemyRig = Rig(PartySkeleton(), "Enemy");
    // Filled before StartBattle, which hands these rows to the enemy side.
    rows = master.EnemyStatusMasterDataList();
    // Replaces the base fixture's 1000 before the side is initialized, since the test expects the
    // hero alive after the last wave.
    state.hero.hitPoint = Levelled(HeroStatusType::HitPoint, 1e7f);
    for (int t = 1; t <= 12; ++t) AddComrade(static_cast<ComradeType>(t));
    rigs.mainGuardian = &Guardian(600001, Orvane::GuardianAttackType::MediumShoot);
    StartBattle();
    // The guardian's rig waits in the fake source until this call, and the test requires the
    // guardian to be active from the start.
    rigs.CompleteGuardianLoad();
  }

  std::string Play(int32_t seed, int* wavesDone) {
    // Seeded ahead of the restart and the enemy creation, so draws made there would repeat as
    // well.
    platform::random::App().InitState(seed);
    sounds.clear();
    battle->Reflesh();
    // Enemy numbers go into the record, so a second run must count from the same first number.
    enemies->SetCurrentNumber(EnemyUnitManager::FirstNumber);
    std::unique_ptr<Orvane::NormalBattleStageData> run = stage.GetBattleStageData(false);
    enemies->RegisterEnemyRigData(*run, run->GetEnemyIdList(), true);
    enemies->CreateOriginalEnemy(run->GetEnemyIdList());
    std::ostringstream record;
    bool allDead = false;
    *wavesDone = 0;
    // Both handlers capture locals of this call by reference, so they must be removed before Play
    // returns or the next run would call into a dead frame.
    const int64_t dead = enemies->OnAllDeadCallback.Add([&] {
      allDead = true;
      ++*wavesDone;
      record << "all dead\n";
    });
    int hits = 0;
    const uint64_t hit = allies->OnComradeAttackUnit.Connect([&](SoldierUnitBase&) { ++hits; });
    Orvane::EnemyGroupData* wave = nullptr;
    run->GetNow(wave);
    HeroUnit* hero = allies->GetHeroUnit();
    // A stalled battle stops after 38400 ticks instead of hanging the test.
    for (int tick = 0; tick < 64 * 600; ++tick) {
      // With two waves, tick 0 sends the first and the first all-dead sends the second. GetNext
      // then fails and `wave` becomes null, so the second all-dead stays set for the exit check
      // below.
      if (wave != nullptr && (tick == 0 || allDead)) {
        allDead = false;
        battle->SetEnemyGroup(*run, *wave);
        if (!run->GetNext(wave)) wave = nullptr;
      }
      const size_t soundsBefore = sounds.size();
      Frames(1);
      record << hero->Position().x << ' ' << hero->SoldierParameter().HitPointRate() << ' '
             << static_cast<int>(hero->State()) << '|';
      for (ComradeUnit* c : allies->ComradeUnitList()) record << static_cast<int>(c->State());
      record << '|' << allies->GetGuardianUnit()->Position().x << '|';
      for (EnemyUnit* e : enemies->AllEnemyUnitList())
        record << e->Number() << ' ' << e->Position().x << ' ' << e->SoldierParameter().HitPointRate() << ';';
      record << '|' << hits << '|';
      // Takes in just this tick's sounds: with 5 before and 8 after, entries 5 to 7.
      for (size_t i = soundsBefore; i < sounds.size(); ++i) record << static_cast<int>(sounds[i]) << ',';
      record << '\n';
      if (wave == nullptr && allDead && enemies->AllEnemyUnitList().empty()) break;
    }
    enemies->OnAllDeadCallback.Remove(dead);
    allies->OnComradeAttackUnit.Disconnect(hit);
    lastHits = hits;
    return record.str();
  }

  Orvane::Utility::MasterDataManager master;
  Orvane::ReincarnationController reincarnation;
  Orvane::SacredTreasureStatusController treasures;
  Orvane::StageDataController stage;
  int lastHits = 0;
};

TEST_F(FullBattle, TheWholePartyClearsTheStageAndTheSameSeedGivesTheSameRecord) {
  ASSERT_EQ(allies->ComradeUnitList().size(), 12u);
  ASSERT_TRUE(allies->GetGuardianUnit()->IsActiveAndEnabled());
  int waves = 0;
  const std::string first = Play(11, &waves);
  std::unique_ptr<Orvane::NormalBattleStageData> run = stage.GetBattleStageData(false);
  // More than one wave is needed for the hand-over between waves to be tested.
  ASSERT_GT(run->GroupList().size(), 1u);
  EXPECT_EQ(static_cast<size_t>(waves), run->GroupList().size()) << "every wave ends all dead";
  EXPECT_TRUE(enemies->AllEnemyUnitList().empty());
  EXPECT_TRUE(allies->GetHeroUnit()->IsAlive());
  EXPECT_GT(lastHits, 0) << "the followers' shots hit";
  EXPECT_GT(Count(SeDefine::ComradeAttack), 0);
  EXPECT_GT(Saved(*gold), 0);
  int again = 0;
  EXPECT_EQ(Play(11, &again), first);
  EXPECT_EQ(again, waves);
}

}  // namespace
}  // namespace party_test
