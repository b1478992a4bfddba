// Six equipped moves on automatic use against walking enemies: every kind fires, the
// gauges refill in battle time, a refresh fills them all, and the same seed repeats the
// same battle exactly.
#include <map>
#include <sstream>

#include "battle/specialmoves/SpecialMoveFixture.h"
#include "platform/random/Random.h"

namespace special_test {
namespace {

class AutoBattle : public SpecialMoveTest {
 protected:
  void SetUp() override {
    SpecialMoveTest::SetUp();
    // Five built kinds, and one still to come that punches meanwhile.
    Start({{400001, 1, 3, 1.5f, 10}, {400002, 1, 2, 2, 10}, {400007, 2, 3, 1, 10},
           {400003, 1, 2, 2.5f, 10}, {400004, 2, 2, 3, 10}, {400005, 2, 2, 3.5f, 10}});
    int slot = 0;
    for (int id : {400001, 400002, 400007, 400003, 400004, 400005}) Equip(id, slot++);
    for (auto& c : specials->EquipSpecialMoveActionControllerList()) {
      const int id = c->GetSpecialMoveStatusData().Id();
      c->OnStartAction += [this, id] { ++fired[id]; };
    }
    Prepare({1});
  }

  // The record of a run of `ticks` from a refresh with this seed.
  std::string Play(int32_t seed, int ticks) {
    battle->Reflesh();
    // A camera shake of the last run's final blows draws on the generator until it ends.
    Frames(16);
    platform::random::App().InitState(seed);
    fired.clear();
    std::ostringstream record;
    for (int t = 0; t < ticks; ++t) {
      if (t % 64 == 0) Summon(1, Hero().Position().x + 20);
      Frames(1);
      for (const auto& c : specials->EquipSpecialMoveActionControllerList())
        record << c->CoolTimeGaugeAmount() << ' ' << c->IsAction() << ' ';
      for (EnemyUnit* e : enemies->AllEnemyUnitList()) record << e->SoldierParameter().HitPointRate() << ' ';
      record << '\n';
    }
    return record.str();
  }

  std::map<int, int> fired;
};

TEST_F(AutoBattle, EveryEquippedMoveFiresAndTheSameSeedRepeatsTheBattle) {
  const std::string first = Play(7, 64 * 12);
  for (int id : {400001, 400002, 400007, 400003, 400004, 400005}) EXPECT_GE(fired[id], 2) << id;
  const std::map<int, int> counts = fired;
  EXPECT_EQ(Play(7, 64 * 12), first);
  EXPECT_EQ(fired, counts);
}

TEST_F(AutoBattle, GaugesRefillInBattleTimeAndARefreshFillsThemAll) {
  moves.SetAuto(false);
  battle->Reflesh();
  for (auto& c : specials->EquipSpecialMoveActionControllerList()) ASSERT_TRUE(c->StartAction());
  for (int i = 0; i < 64 * 4; ++i) Frames(1);
  for (auto& c : specials->EquipSpecialMoveActionControllerList()) {
    EXPECT_FALSE(c->IsAction());
    EXPECT_GT(c->CoolTimeGaugeAmount(), 0);
  }
  // Outside a battle the gauges stand still.
  const float before = specials->EquipSpecialMoveActionControllerList()[0]->CoolTimeGaugeAmount();
  isBattle = false;
  Frames(20);
  EXPECT_EQ(specials->EquipSpecialMoveActionControllerList()[0]->CoolTimeGaugeAmount(), before);
  isBattle = true;
  battle->Reflesh();
  for (auto& c : specials->EquipSpecialMoveActionControllerList()) EXPECT_EQ(c->CoolTimeGaugeAmount(), 1);
}

}  // namespace
}  // namespace special_test
