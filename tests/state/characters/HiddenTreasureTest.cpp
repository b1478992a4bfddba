/*
 * Checks hidden treasures at two levels. The value tests build status objects from a hand-made
 * master row with simple numbers, so costs, skill values, collector points and reward events can
 * be worked out by hand. The fixture tests open a player through StateTest and work on its
 * treasure controller: release costs, equipment, the collector level and a restart. There, opening
 * or levelling a treasure changes what the controller reports, and state carries over from step to
 * step, so the order of calls within a test decides the numbers that follow.
 */
#include <string>
#include <vector>

#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/SkillManager.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"

namespace state_test {
namespace {

using Orvane::HiddenTreasureStatusController;
using Orvane::HiddenTreasureStatusData;
namespace Store = Orvane::Data::DataStore::HiddenTreasure;

// Makes a big number comparable with plain literals. The costs checked against literals here are
// small whole numbers, which a double holds exactly.
double D(const NumeralEx& n) { return static_cast<double>(n); }
// Costs are whole numbers: compared as the player sees them.
std::string S(const NumeralEx& n) { return n.ToNormalString(); }

// One master row with a single skill, turned into treasures at a chosen level. The values not
// passed to the constructor are shared by the value tests, so the expected points and skill values
// below rest on them.
struct Row {
  Orvane::Data::HiddenTreasureStatusMasterData master;
  Row(int32_t base, float rising, float breakRising) {
    master.a = 1;
    master.d = base;
    master.e = rising;
    master.f = 1;
    master.g = 2;   // collector points a level
    master.j = 10;  // for owning it
    master.k = 1;   // a level beyond each limit
    master.l = breakRising;
    Orvane::Data::HiddenTreasureSkillMasterData skill;
    skill.a = 1;
    skill.b = 1;
    skill.c = 0.5f;
    skill.d = 2;
    master.b = {skill};
  }
  // Builds the treasure as if loaded at this level and number of breaks, not by playing up to it.
  // The two can differ in cost, because rounding depends on the order of the steps.
  HiddenTreasureStatusData At(int32_t level, int32_t limitBreak = 0, bool open = true) const {
    Orvane::Data::HiddenTreasureStatusSaveData save;
    save.SetId(1);
    save.SetLevel(level);
    save.SetLimitBreak(limitBreak);
    save.SetIsOpen(open);
    return HiddenTreasureStatusData(master, save, nullptr);
  }
};

// A step multiplies the cost already rounded: 10, 15, 22.5 up to 23, then 23 x 1.5 = 34.5 up to
// 35. Rounding only at the end would give 10 x 1.5^3 = 33.75, so 34 at level 4.
TEST(HiddenTreasureValues, LevelCostsGrowByTheRowFactorRoundedUpAndSumToATarget) {
  const Row row(10, 1.5f, 1.1f);
  const double costs[] = {10, 15, 23, 35};
  for (int32_t level = 1; level <= 4; ++level) EXPECT_EQ(D(row.At(level).Fragment()), costs[level - 1]) << level;
  const HiddenTreasureStatusData t = row.At(1);
  // Indexed by target level, starting from level 1: target 4 pays for leaving levels 1, 2 and 3,
  // so 10 + 15 + 23 = 48. A target at or below the current level costs 0.
  const double totals[] = {0, 0, 10, 25, 48};
  for (int32_t target = 0; target <= 4; ++target)
    EXPECT_EQ(D(t.GetUseHiddenTreasureFlagment(target, 0)), totals[target]) << target;
  // 1.1 as the big number takes it is 1.10000002: 10 becomes 12.
  EXPECT_EQ(D(Row(10, 1.1f, 1.1f).At(2).Fragment()), 12);
}

// A break is priced as a multiple of the level cost at the maximum: 20 times at the first limit of
// 100, 40 times at 120, the limit after one break.
TEST(HiddenTreasureValues, LimitBreakCostsAtTheFirstLimitAndAfterOneBreak) {
  const Row row(10, 1.01f, 1.5f);
  const HiddenTreasureStatusData at100 = row.At(100);
  ASSERT_TRUE(at100.IsMaxLevel());
  EXPECT_EQ(D(at100.LimitBreakFragment()), 20 * D(at100.Fragment()));
  const HiddenTreasureStatusData at120 = row.At(120, 1);
  EXPECT_EQ(at120.MaxLevel(), 120);
  ASSERT_TRUE(at120.IsMaxLevel());
  EXPECT_EQ(D(at120.LimitBreakFragment()), 40 * D(at120.Fragment()));
  // Loaded, the 119 level steps come first and the break step last.
  NumeralEx expected = row.At(120, 0).Fragment();
  // Level 120 without a break lies above its limit of 100 but still gives the cost after 119 level
  // steps, so the break step can be applied by hand here.
  expected.Multipl(NumeralEx(1.5f));
  expected.Ceiling();
  EXPECT_EQ(D(at120.Fragment()), D(expected));
  // In play the break came after the 99th step; the loaded cost is the one kept.
  HiddenTreasureStatusData played = row.At(100);
  // The break has to come first: it lifts the maximum from 100 to 120, which the 20 level-ups then
  // reach.
  played.LimitBreakUp();
  for (int n = 0; n < 20; ++n) played.LevelUp();
  EXPECT_EQ(played.Level(), 120);
  EXPECT_NE(D(played.Fragment()), D(at120.Fragment()));
}

// The skill starts at 1, gains 0.5 a level up to 100 and 2 a level after it: level 100 is 1 + 99 x
// 0.5 = 50.5, level 101 is 52.5, and level 150 is 50.5 + 50 x 2 = 150.5.
TEST(HiddenTreasureValues, SkillValuesGrowFasterPastTheFirstLimitAndCountOnlyWhenOwned) {
  const Row row(10, 1.5f, 1.1f);
  const struct {
    int32_t level;
    float value;
  } cases[] = {{1, 1}, {100, 50.5f}, {101, 52.5f}, {150, 150.5f}};
  for (const auto& c : cases) {
    HiddenTreasureStatusData t = row.At(c.level, 3);
    EXPECT_FLOAT_EQ(t.HiddenTreasureSkillDataList()[0]->Value(), c.value) << c.level;
    EXPECT_TRUE(t.HiddenTreasureSkillDataList()[0]->IsValidity());
  }
  // Added levels count for the skill but not for the treasure's own level. 99 + 2 crosses the
  // first limit, so the value is that of level 101.
  HiddenTreasureStatusData raised = row.At(99, 3);
  raised.SetAddLevel(2);
  EXPECT_EQ(raised.Level(), 99);
  EXPECT_FLOAT_EQ(raised.HiddenTreasureSkillDataList()[0]->Value(), 52.5f);
  EXPECT_FALSE(row.At(5, 0, false).HiddenTreasureSkillDataList()[0]->IsValidity());
}

// Owning gives 10 points and a level gives 2 up to level 100. The gain rises by 1 past 100 and
// again after every 20 levels: 10 + 99 x 2 = 208, then 20 x 3 makes 268 at 120, and 80 + 100 + 120
// + 140 more make 708 at 200.
TEST(HiddenTreasureValues, CollectorPointsAroundEachLimitAndTheRates) {
  const Row row(10, 1.5f, 1.1f);
  const struct {
    int32_t level;
    int32_t points;
  } cases[] = {{1, 10}, {100, 208}, {101, 211}, {120, 268}, {121, 272}, {200, 708}};
  for (const auto& c : cases)
    EXPECT_EQ(Orvane::CollectorPointController::GetPoint(row.At(c.level, 5), c.level), c.points) << c.level;
  // With no breaks the points are the same 208 as with five: they follow the level, not the
  // breaks.
  EXPECT_EQ(Orvane::CollectorPointController::GetPoint(row.At(100), 100), 208);
  EXPECT_FLOAT_EQ(HiddenTreasureStatusController::AttackRateOf(0), 1);
  EXPECT_FLOAT_EQ(HiddenTreasureStatusController::HitPointRateOf(0), 1);
  EXPECT_FLOAT_EQ(HiddenTreasureStatusController::AttackRateOf(1), 1.112f);
  EXPECT_FLOAT_EQ(HiddenTreasureStatusController::HitPointRateOf(1), 1.1065f);
}

TEST(HiddenTreasureValues, RewardLevelsAddUncappedWithTheirEventsAndTheNextStepIsPaidOnlyWhenItFits) {
  const Row row(10, 1.5f, 1.1f);
  HiddenTreasureStatusData t = row.At(1, 0, false);
  std::string events;
  t.OnOpenCallback += [&] { events += "open "; };
  t.OnLevelUpCallback += [&] { events += "level "; };
  t.OnLimitBreakCallback += [&] { events += "break "; };
  // The unowned treasure is opened first. The 119 levels then arrive in one go with a single level
  // event, although the limit is still 100 until the break that follows.
  t.ReincarnationLevelUp(119, 1);
  EXPECT_EQ(events, "open level break ");
  EXPECT_TRUE(t.Has());
  EXPECT_EQ(t.Level(), 120);
  EXPECT_EQ(t.LimitBreak(), 1);
  HiddenTreasureStatusData low = row.At(3);
  const std::vector<HiddenTreasureStatusData*> list{&t, &low};
  auto fragments = [](double n) { return Orvane::Utility::NumeralExBox(NumeralEx(n)); };
  // The cheaper next step decides: level 3 costs 23.
  EXPECT_FALSE(HiddenTreasureStatusController::IsPossibleLevelUp(list, fragments(22)));
  EXPECT_TRUE(HiddenTreasureStatusController::IsPossibleLevelUp(list, fragments(23)));
  // At five breaks a treasure at its maximum has no next step.
  HiddenTreasureStatusData top = row.At(200, 5);
  // The maximum at five breaks is 100 + 5 x 20 = 200, so even a huge balance has nothing to pay
  // for.
  EXPECT_FALSE(HiddenTreasureStatusController::IsPossibleLevelUp({&top}, fragments(1e300)));
}

class HiddenTreasureTest : public StateTest {};

// The packaged rows: twelve treasures, two a group, cost 10 growing by 1.2.
TEST_F(HiddenTreasureTest, ReleaseCostsDoubleAndTheDiscountFollowsItsStatus) {
  PlayerDataManager& p = Open();
  HiddenTreasureStatusController& treasures = p.GetHiddenTreasureStatusController();
  Orvane::SpecialStatusData* discount =
      p.GetUserStatusManager().GetData(Orvane::SpecialStatusType::HiddenTreasureFragmentDiscount);
  ASSERT_NE(discount, nullptr);
  int rateEvents = 0;
  treasures.OnChangeHiddenTreasureFragmentRate += [&] { ++rateEvents; };
  int opened = 0;
  treasures.OnOpen += [&] { ++opened; };
  std::vector<std::string> costs;
  // The cost is read before the treasure is opened, because an opening doubles the price of the
  // next one: 500 for the first, 8000 for the fifth.
  for (int32_t id = 1; id <= 5; ++id) {
    costs.push_back(S(treasures.ReleaseUseFragmentCount()));
    treasures.GetData(id)->Open();
  }
  EXPECT_EQ(costs, (std::vector<std::string>{"500", "1000", "2000", "4000", "8000"}));
  EXPECT_EQ(opened, 5);
  // 10 x 1.20000005 rounds up to 13.
  treasures.GetData(1)->LevelUp();
  EXPECT_EQ(S(treasures.GetData(1)->Fragment()), "13");
  // Adding to the status makes the discount active, which the controller reports once. With five
  // owned, the next release costs 500 x 2^5 = 16000, and 0.8 of that is 12800.
  discount->AddCount(3600);
  EXPECT_EQ(rateEvents, 1);
  EXPECT_EQ(S(treasures.ReleaseUseFragmentCount()), "12800");
  EXPECT_EQ(S(treasures.GetData(1)->Fragment()), "10");  // 13 x 0.8 rounded down
  std::vector<std::string> discounted;
  // The argument is the position of the release counted from 1, whatever is owned now: count 5
  // gives 500 x 2^4 x 0.8 = 6400.
  for (int32_t count = 1; count <= 5; ++count) discounted.push_back(S(treasures.GetReleaseUseFragmentCount(count)));
  EXPECT_EQ(discounted, (std::vector<std::string>{"400", "800", "1600", "3200", "6400"}));
  // Without the status the full costs return. The level cost is 13 again, so rounding the
  // discounted one down to 10 lost nothing.
  discount->Delete();
  EXPECT_EQ(rateEvents, 2);
  EXPECT_EQ(S(treasures.ReleaseUseFragmentCount()), "16000");
  EXPECT_EQ(S(treasures.GetData(1)->Fragment()), "13");
}

// Treasures 4 (group 2, skill 4) and 8 (group 4, skill 7) carry no request.
TEST_F(HiddenTreasureTest, OneTreasureAGroupIsEquippedAndCountedInTheTotals) {
  PlayerDataManager& p = Open();
  // The root would push the skill totals' extra levels (none) over the list set here.
  p.GetMainSkillManager().OnSkillUpdateCallback.Clear();
  HiddenTreasureStatusController& treasures = p.GetHiddenTreasureStatusController();
  Orvane::SkillManager& skills = *treasures.GetSkillManager();
  EXPECT_FALSE(treasures.SetEquipId(4));  // not owned
  EXPECT_FALSE(treasures.SetEquipId(99));
  for (int32_t id : {3, 4, 8}) treasures.GetData(id)->Open();
  int changes = 0;
  treasures.OnChangeEquipment += [&] { ++changes; };
  ASSERT_TRUE(treasures.SetEquipId(4));
  // Equipping brings the treasure's skill into the totals; at level 1 its value is 1.
  EXPECT_FLOAT_EQ(skills.GetValue(4), 1);
  ASSERT_TRUE(treasures.SetEquipId(8));
  ASSERT_TRUE(treasures.SetEquipId(3));  // group 2 again: replaces treasure 4
  // The list is in order of equipping: treasure 4 drops out and treasure 3 joins at the end,
  // behind 8. The skill of treasure 4 leaves the totals with it.
  EXPECT_EQ(treasures.EquipDataList(),
            (std::vector<HiddenTreasureStatusData*>{treasures.GetData(8), treasures.GetData(3)}));
  EXPECT_FALSE(skills.IsContains(4));
  EXPECT_TRUE(skills.IsContains(7));
  // Equipping an equipped treasure succeeds without a change event, so the count stays at the
  // three real changes.
  EXPECT_TRUE(treasures.SetEquipId(3));  // already equipped
  EXPECT_EQ(changes, 3);
  treasures.RemoveEquipId(4);  // not equipped
  EXPECT_EQ(changes, 3);
  treasures.RemoveEquipId(8);
  EXPECT_EQ(changes, 4);
  EXPECT_FALSE(skills.IsContains(7));

  // The same extra-level list twice re-totals once.
  ASSERT_TRUE(treasures.SetEquipId(4));
  // Subscribed after the equipping above, so only re-totals caused by the extra levels are
  // counted.
  int totals = 0;
  skills.OnSkillUpdateCallback += [&] { ++totals; };
  // One entry a group, beginning with group 1: the 3 reaches treatment of group 2 and so treasure
  // 4, while treasure 8 in group 4 gets 0.
  const std::vector<int32_t> extra{0, 3, 0, 0, 0, 0};
  treasures.SetHiddenTreasureAddLevel(extra);
  treasures.SetHiddenTreasureAddLevel(extra);
  EXPECT_EQ(totals, 1);
  EXPECT_EQ(treasures.GetData(4)->AddLevel(), 3);
  EXPECT_EQ(treasures.GetData(8)->AddLevel(), 0);
  EXPECT_FLOAT_EQ(skills.GetValue(4), 1 + 0.5f * 3);
}

TEST_F(HiddenTreasureTest, TheCollectorLevelRisesOnItsPointsAndEverythingSurvivesRestart) {
  // Written before the player opens, because the equipped ids are read at loading. Treasure 4
  // stays in the list even with no saved status, while 77 is dropped with a log line.
  Store::SaveEquipmentId({4, 77});
  Store::SaveHiddenTreasureStatusData({});
  Orvane::Data::DataStore::Sync();
  ClearLog();
  PlayerDataManager& p = Open();
  EXPECT_TRUE(Logged("saved equipped hidden treasure 77 is no treasure"));
  HiddenTreasureStatusController& treasures = p.GetHiddenTreasureStatusController();
  ASSERT_EQ(treasures.EquipDataList().size(), 1u);
  int64_t last = 0, request = 0;
  EXPECT_FALSE(treasures.CollectorLevelUp(last, request));
  EXPECT_EQ(treasures.CollectorTotalPoint(), 0);
  // Twelve owned at level 5: 12 x (10 + 4 x 5) = 360 points, past the first 300.
  for (const auto& t : treasures.HiddenTreasureStatusDataList()) {
    t->Open();
    for (int n = 0; n < 4; ++n) t->LevelUp();
  }
  EXPECT_EQ(treasures.CollectorTotalPoint(), 360);
  // Only reads the target of the current collector level; the level itself rises in
  // CollectorLevelUp.
  treasures.RequestLevelUpCollectorTotalPoint(last, request);
  EXPECT_EQ(request, 300);
  ASSERT_TRUE(treasures.IsPossibleCollectorLevelUp());
  int levelUps = 0;
  treasures.OnCollectorLevelUp += [&] { ++levelUps; };
  ASSERT_TRUE(treasures.CollectorLevelUp(last, request));
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(treasures.CollectorLevel(), 1);
  EXPECT_FLOAT_EQ(treasures.HiddenTreasureAttackRate(), 1.112f);
  // The 360 points do not reach the target after 300, so a second call is refused.
  EXPECT_FALSE(treasures.CollectorLevelUp(last, request));
  ASSERT_TRUE(treasures.SetEquipId(8));
  // Level 6 adds 5 points to the 360, which gives the 365 expected after the restart, and lifts
  // skill 7 to 1 + 5 x 0.5 = 3.5.
  treasures.GetData(8)->LevelUp();
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);

  PlayerDataManager& again = Restart();
  HiddenTreasureStatusController& loaded = again.GetHiddenTreasureStatusController();
  EXPECT_EQ(loaded.CollectorLevel(), 1);
  EXPECT_EQ(loaded.CollectorTotalPoint(), 365);
  EXPECT_EQ(loaded.GetData(8)->Level(), 6);
  // Treasure 4 from the prepared save and 8 from this session are both stored; the unknown 77 is
  // gone.
  EXPECT_EQ(Store::LoadEquipmentId(), (std::vector<int32_t>{4, 8}));
  EXPECT_EQ(loaded.EquipDataList().size(), 2u);
  EXPECT_EQ(S(loaded.ReleaseUseFragmentCount()), "2048000");  // 500 x 2^12
  EXPECT_FLOAT_EQ(loaded.GetSkillManager()->GetValue(7), 1 + 0.5f * 5);
}

}  // namespace
}  // namespace state_test
