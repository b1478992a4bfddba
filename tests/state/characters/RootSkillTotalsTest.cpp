#include "state/player/StateFixture.h"

namespace state_test {
namespace {

using RootSkillTotals = StateTest;

TEST_F(RootSkillTotals, TheRootRegistersTenSourcesAndStartsTheTotalsOnceAllAreIn) {
  PlayerDataManager& p = Open();
  Orvane::MainSkillManager& main = p.GetMainSkillManager();
  EXPECT_TRUE(main.IsStartCalculation());
  ASSERT_EQ(main.SkillManagerCount(), 10u);
  // Trainings and the stage characteristics (sources 6 and 10) are their own single
  // owners; the ranking battle (source 8) joins once the league opens for the hero.
  for (std::size_t i : {5u, 9u}) EXPECT_EQ(main.SkillManagerList()[i]->EquipList(), (std::vector<int32_t>{0})) << i;
  EXPECT_TRUE(main.SkillManagerList()[7]->EquipList().empty());
  // Only the collections hold lines yet, valid at level 0 with value 0: every query
  // answers its neutral value.
  for (int32_t id : main.SkillIdList()) EXPECT_FLOAT_EQ(main.GetValue(id), 0) << id;
  EXPECT_DOUBLE_EQ(static_cast<double>(main.GetMultiplRate(Orvane::SkillType::AttackUp)), 1);
  // Watched changes of the controllers reach the totals without failing.
  int notified = 0;
  main.OnSkillUpdateCallback += [&] { ++notified; };
  p.GetHeroStatusController().OnHeroLevelUpCallback.Invoke();
  p.GetSpecialMoveStatusController().OnChangeEquipment.Invoke();
  EXPECT_EQ(notified, 0);  // no counted content watches them
  main.SkillUpdate();
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace state_test
