// The waves of the game's first stage against the dummy player side: every wave runs
// to all-dead and the field empties; the same seed gives the same record, tick by tick.
#include <fstream>
#include <sstream>

#include "battle/enemies/EnemyFixture.h"
#include "platform/random/Random.h"
#include "shell/Director.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

namespace enemy_test {
namespace {

// A rig the size of the game's enemies at scale 1: a body 3.33 field units wide.
std::string SmallSkeleton() {
  // The box is 0.2 wide, the same as a 20-unit box at the fixture's scale of 0.01, so it needs no
  // further shrinking.
  return R"({"bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": 0.2},
                {"name": "Shoot", "parent": "Main", "x": 0.12, "y": 0.3}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"}],
      "attachments": [{"name": "Collision", "type": "boundingbox",
                       "vertices": [[-0.1, 0], [0.1, 0], [0.1, 0.4], [-0.1, 0.4]]}],
      "animations": [{"name": "Run", "duration": 1},
                     {"name": "Attack", "duration": 1, "events": [{"name": "Attack", "time": 0.5}]},
                     {"name": "Death", "duration": 0.5}]})";
}

class DefaultStage : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    std::string error;
    for (auto [kind, file] : {std::pair{Orvane::MasterDataKind::EnemyStatus, "EnemyStatus"},
                              std::pair{Orvane::MasterDataKind::StageStatus, "StageStatus"},
                              std::pair{Orvane::MasterDataKind::StageContents, "StageContent"}})
      ASSERT_TRUE(master.SetMasterData(kind, orvane_test::PackagedTableText(file), &error)) << file << ": " << error;
    Orvane::PlayerDataManager::SetMasterData(&master);
    Orvane::Director::OnBeforeSceneLoadRuntimeMethod();
    stage.Initialize(reincarnation, treasures);
    // The rig loader reads enemyRig when it is called, so loads from here on get the small rig.
    // The second Initialize then swaps the fixture rows for the packaged ones.
    enemyRig = Rig(SmallSkeleton(), "Enemy");
    enemies->Initialize(&side, master.EnemyStatusMasterDataList(), &enemyMoveSpeed,
                        {gold.get(), matatabi.get(), &dropGoldRate, &dropMatatabiRate}, nullptr, camera);
  }

  // Plays the stage's waves with a hero that fells the nearest enemy in reach twice a
  // second; the record of every tick: enemy numbers, places and hit points, and events.
  std::string Play(int32_t seed, int* wavesDone) {
    platform::random::App().InitState(seed);
    enemies->Reflesh();
    // Enemy numbers go into the record, so the count must restart; otherwise a second play would
    // differ by its numbers alone.
    enemies->SetCurrentNumber(EnemyUnitManager::FirstNumber);
    std::unique_ptr<Orvane::NormalBattleStageData> run = stage.GetBattleStageData(false);
    enemies->RegisterEnemyRigData(*run, run->GetEnemyIdList(), true);
    enemies->CreateOriginalEnemy(run->GetEnemyIdList());
    std::ostringstream record;
    bool allDead = false;
    *wavesDone = 0;
    // The callback holds references to this call's locals, and enemies outlives the call, so it is
    // removed before returning.
    const int64_t dead = enemies->OnAllDeadCallback.Add([&] {
      allDead = true;
      ++*wavesDone;
      record << "all dead\n";
    });
    Orvane::EnemyGroupData* wave = nullptr;
    run->GetNow(wave);
    int cooldown = 0;
    // A cap of 38400 ticks, ten minutes at 64 a second, so a wave that never ends fails the wave
    // count instead of hanging the test.
    for (int tick = 0; tick < 64 * 600; ++tick) {
      // wave points to the next wave to start, and null means the last has begun. With two waves,
      // tick 0 starts the first, its all-dead starts the second and sets null, and the next
      // all-dead lets the loop end.
      if (wave != nullptr && (tick == 0 || allDead)) {
        allDead = false;
        enemies->StartSummonEnemy(*run, *wave, side.hero->Position().x);
        if (!run->GetNext(wave)) wave = nullptr;
      }
      // The count starts at 0, so the first try comes at once; after a blow the next comes 32
      // ticks later. With nobody in reach it stays at or below zero and tries again each tick.
      if (--cooldown <= 0) {
        if (SoldierUnitBase* target = enemies->GetLeaderUnit(*side.hero, 60)) {
          AttackParameter blow(NumeralEx(1e9), AttackType::Normal);
          AttackRelay relay(blow);
          target->ReceaveAttack(relay);
          cooldown = 32;
        }
      }
      Frames(1);
      // Written after the frame, at the stream's default six significant digits, so smaller
      // differences do not show.
      for (EnemyUnit* e : enemies->AllEnemyUnitList())
        record << e->Number() << ' ' << e->Position().x << ' ' << e->Position().z << ' '
               << e->SoldierParameter().HitPointRate() << ';';
      record << '\n';
      // allDead stays set once no wave is left, so the loop can run on until the list itself is
      // empty.
      if (wave == nullptr && allDead && enemies->AllEnemyUnitList().empty()) break;
    }
    enemies->OnAllDeadCallback.Remove(dead);
    return record.str();
  }

  Orvane::Utility::MasterDataManager master;
  Orvane::ReincarnationController reincarnation;
  Orvane::SacredTreasureStatusController treasures;
  Orvane::StageDataController stage;
};

TEST_F(DefaultStage, TheWavesRunToAllDeadAndTheSameSeedGivesTheSameRecord) {
  int waves = 0;
  const std::string first = Play(11, &waves);
  std::unique_ptr<Orvane::NormalBattleStageData> run = stage.GetBattleStageData(false);
  ASSERT_GT(run->GroupList().size(), 1u);
  EXPECT_EQ(static_cast<size_t>(waves), run->GroupList().size()) << "every wave ends all dead";
  EXPECT_TRUE(enemies->AllEnemyUnitList().empty());
  EXPECT_GT(Saved(*gold), 0) << "the defeated paid their gold";
  EXPECT_EQ(Saved(*gold), Shown(*gold)) << "without icons the shown amount follows at once";
  int again = 0;
  EXPECT_EQ(Play(11, &again), first);
  EXPECT_EQ(again, waves);
  int other = 0;
  // Another seed must change the record; otherwise the equality above would say nothing about the
  // random numbers.
  EXPECT_NE(Play(12, &other), first);
}

}  // namespace
}  // namespace enemy_test
