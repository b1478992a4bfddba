// The wind, roar, saucer, sludge, yarn, breath and meteor kinds equipped together on
// automatic use against walking enemies: each fires, refreshes mid-move leave nothing
// behind, and the same seed repeats the battle exactly.
#include <map>
#include <sstream>
#include <vector>

#include "battle/specialmoves/SpecialMoveFixture.h"
#include "platform/random/Random.h"

namespace special_test {
namespace {

class LineupBattle : public SpecialMoveTest, public ::testing::WithParamInterface<std::vector<int>> {
 protected:
  void SetUp() override {
    SpecialMoveTest::SetUp();
    std::vector<MoveRow> rows;
    float cool = 1.5f;
    for (int id : GetParam()) rows.push_back({id, 1, 2, cool += 0.5f, 40});
    Start(rows);
    int slot = 0;
    for (int id : GetParam()) Equip(id, slot++);
    for (auto& c : specials->EquipSpecialMoveActionControllerList()) {
      const int id = c->GetSpecialMoveStatusData().Id();
      c->OnStartAction += [this, id] { ++fired[id]; };
    }
    Prepare({1});
  }

  std::string Play(int32_t seed, int ticks) {
    platform::random::App().InitState(seed);
    battle->Reflesh();
    fired.clear();
    std::ostringstream record;
    for (int t = 0; t < ticks; ++t) {
      if (t % 48 == 0) Summon(1, Hero().Position().x + 30);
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

TEST_P(LineupBattle, EveryMoveFiresARefreshClearsTheFieldAndTheSameSeedRepeats) {
  // A screen effect's very first showing starts its animation a frame late (its
  // component starts then); show each once so both recorded runs start alike.
  Play(11, 64 * 4);
  const std::string first = Play(11, 64 * 14);
  for (int id : GetParam()) EXPECT_GE(fired[id], 1) << id;
  const std::map<int, int> counts = fired;
  // A refresh mid-move takes every summoned unit and screen effect back.
  battle->Reflesh();
  EXPECT_TRUE(summons->SpecialMoveSummonUnitList().empty());
  EXPECT_FALSE(summons->HotWindEffect()->IsActive());
  EXPECT_FALSE(summons->LionEffect()->IsActive());
  EXPECT_EQ(Play(11, 64 * 14), first);
  EXPECT_EQ(fired, counts);
}
INSTANTIATE_TEST_SUITE_P(Kinds, LineupBattle,
                         ::testing::Values(std::vector<int>{400009, 400010, 400011, 400012, 400013, 400014},
                                           std::vector<int>{400017, 400010, 400011, 400012, 400013, 400009},
                                           std::vector<int>{400017}));

}  // namespace
}  // namespace special_test
