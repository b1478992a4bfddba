// Level bars on the manual clock: a total on an entry, the maximum with its extra level,
// an inactive gauge updated at once, a roll crossing levels one a frame with a flash and
// a sound each, a roll below the entry staying in its level, the crossings a roll's
// second leaves owed, and the controller gauge after a level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/player/ItemPointController.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/LevelGauges.h"
#include "ui/widgets/WidgetFixture.h"

namespace {

using Orvane::PointControllerLevelGauge;
using Orvane::PointLevelGauge;
using Orvane::SeDefine;
namespace Common = Orvane::ScriptLocalization::Common;

// Builds the expected label from signed numbers, because a total below the level's entry shows as
// a negative count, as in Points(-100, 300).
std::string Points(int64_t points, int64_t request) {
  return std::to_string(points) + Common::USlash() + std::to_string(request);
}

class Gauges : public widget_test::WidgetFixture {
 protected:
  // The gauge gets one frame between its creation and the first Init, so the tests start from a
  // component that has already been through a frame.
  void SetUp() override {
    WidgetFixture::SetUp();
    gauge = PointLevelGauge::Create("Gauge", canvas);
    Step();
  }
  void Init(int64_t total, std::vector<int64_t> list, bool isMaxAdd = false) {
    // The callback stores the current frame number, which lets a test check both how many
    // level-ups came and whether they shared a frame. Init does not clear the list, so records
    // from an earlier Init in the same test remain.
    gauge->Initialize(total, std::move(list), 0, isMaxAdd, [this] { levelUps.push_back(frame); });
  }
  std::string LevelText() const { return gauge->Parts().levelText->Text(); }
  std::string PointText() const { return gauge->Parts().pointText->Text(); }
  float Fill() const { return gauge->Parts().gauge->FillAmount(); }
  int Flashes() const { return gauge->Parts().gaugeAnimation->PlayCount(); }
  // Frames until the roll ends, noting each frame's number and the sounds it made.
  void Roll() {
    // The bound of 200 frames ends the loop even if the roll never does. The frame number goes up
    // before Step, so level-ups and sounds made during that frame are recorded under the same
    // number.
    for (int i = 0; i < 200 && gauge->IsRolling(); ++i) {
      ++frame;
      Step();
      for (SeDefine se : Sounds())
        if (se == SeDefine::Reinforce2) soundFrames.push_back(frame);
    }
  }
  PointLevelGauge* gauge = nullptr;
  std::vector<int> levelUps, soundFrames;
  int frame = 0;
};

TEST_F(Gauges, ATotalOnAnEntryShowsAnEmptyBarAndTheMaximumItsExtraLevel) {
  // The list holds the total at which each level is entered, and the index is the level. A total
  // of 100 sits on entry 1, so 0 of 300 - 100 = 200 points are shown.
  Init(100, {0, 100, 300, 600});
  EXPECT_EQ(gauge->Level(), 1);
  EXPECT_EQ(LevelText(), "1");
  EXPECT_EQ(Fill(), 0);
  EXPECT_EQ(PointText(), Points(0, 200));
  EXPECT_TRUE(levelUps.empty()) << "the level is current at initialisation";

  // Entry 3 is the last, and the added level makes it 4 once the total passes 600. Without the
  // flag, a total at the last entry stays at level 3.
  Init(700, {0, 100, 300, 600}, true);
  EXPECT_TRUE(gauge->IsMax());
  EXPECT_EQ(gauge->Level(), 4);
  EXPECT_EQ(LevelText(), "4") << "the same number from the first update that reaches it";
  EXPECT_EQ(Fill(), 1);
  EXPECT_EQ(PointText(), Common::MAX());
  Init(600, {0, 100, 300, 600}, false);
  EXPECT_EQ(gauge->Level(), 3);
}

TEST_F(Gauges, AnInactiveGaugeUpdatesAtOnceWithOneLevelUpAndNoFlash) {
  Init(0, {0, 100, 300, 600});
  gauge->GetGameObject().SetActive(false);
  int completes = 0;
  // 350 passes the entries 100 and 300, yet the callback comes once because the update jumps
  // straight to the end state. Level 2 runs from 300 to 600, which leaves 50 of 300.
  gauge->GaugeUpdate(true, 350, [&] { ++completes; });
  EXPECT_EQ(gauge->Level(), 2);
  EXPECT_EQ(levelUps.size(), 1u);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Flashes(), 0);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(PointText(), Points(50, 300));
}

TEST_F(Gauges, ARollOverThreeLevelsFlashesAndSoundsOnThreeFrames) {
  Init(0, {0, 100, 300, 600, 1000});
  int completes = 0;
  // 650 passes 100, 300 and 600. The bar ends in level 3 with 650 - 600 = 50 of 1000 - 600 = 400
  // points, a fill of 0.125.
  gauge->GaugeUpdate(true, 650, [&] { ++completes; });
  ASSERT_TRUE(gauge->IsRolling());
  Roll();
  ASSERT_EQ(levelUps.size(), 3u);
  // Strictly rising frame numbers prove that no two crossings fell in the same frame.
  EXPECT_LT(levelUps[0], levelUps[1]);
  EXPECT_LT(levelUps[1], levelUps[2]);
  EXPECT_EQ(Flashes(), 3);
  EXPECT_EQ(soundFrames.size(), 3u);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(gauge->Level(), 3);
  EXPECT_EQ(PointText(), Points(50, 400));
  EXPECT_NEAR(Fill(), 50.0f / 400, 1e-5);
}

TEST_F(Gauges, ARollBelowTheEntryStaysInTheLevelAndANewUpdateStopsTheOld) {
  Init(350, {0, 100, 300, 600});
  int firstCompletes = 0;
  gauge->GaugeUpdate(true, 500, [&] { ++firstCompletes; });
  Step();
  // The second update replaces the running roll before it reaches 500. Level 2 is entered at 300,
  // so a total of 200 reads 200 - 300 = -100 there, while the immediate update below finds level
  // 1, which covers 100 to 299.
  gauge->GaugeUpdate(true, 200);
  Roll();
  EXPECT_EQ(firstCompletes, 0) << "a stopped roll never completes";
  EXPECT_EQ(gauge->Level(), 2);
  EXPECT_EQ(PointText(), Points(-100, 300));
  EXPECT_TRUE(levelUps.empty());
  // Only an immediate update moves down.
  gauge->GaugeUpdate(false, 200);
  EXPECT_EQ(gauge->Level(), 1);
}

TEST_F(Gauges, CrossingsTheSecondLeavesOwedAreMadeAtOnceUnderOneFlash) {
  // With entries one point apart, level and total are the same number, and a roll to 150 has 150
  // entries to cross, more than it can make at one a frame.
  std::vector<int64_t> levels;
  for (int64_t i = 0; i <= 200; ++i) levels.push_back(i);
  Init(0, levels);
  gauge->GaugeUpdate(true, 150);
  Roll();
  EXPECT_EQ(levelUps.size(), 150u);
  const int duringRoll = static_cast<int>(std::count(levelUps.begin(), levelUps.end() - 1, levelUps.back()));
  EXPECT_LT(duringRoll, 149) << "some crossings were owed at the end";
  // Flashes and sounds come in pairs, so the crossings made together at the end add one of each
  // rather than one per level.
  EXPECT_EQ(Flashes(), static_cast<int>(soundFrames.size()));
  // The end state is the immediate update's.
  auto* immediate = PointLevelGauge::Create("Immediate", canvas);
  // A second gauge given the same list and total, but no roll, serves as the reference. Text and
  // fill are compared exactly, so a roll may not leave a rounding remainder behind.
  immediate->Initialize(0, levels);
  immediate->GaugeUpdate(false, 150);
  EXPECT_EQ(gauge->Level(), immediate->Level());
  EXPECT_EQ(PointText(), immediate->Parts().pointText->Text());
  EXPECT_EQ(Fill(), immediate->Parts().gauge->FillAmount());
  // One flash and one sound for all the owed ones, on the last frame.
  const int lastFrame = levelUps.back();
  EXPECT_EQ(std::count(soundFrames.begin(), soundFrames.end(), lastFrame), 1);
}

// A point source whose answers are plain fields. The gauge keeps the pointer, so a test changes
// the fields and calls GaugeUpdate to show the new state; the object must outlive the gauge's use
// of it.
struct FakePoints : Orvane::IPointController {
  int32_t Level() const override { return level; }
  int64_t TotalPoint() const override { return total; }
  bool IsMaxLevel() const override { return max; }
  void RequestLevelUpTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) override {
    lastRequestPoint = last;
    requestPoint = next;
  }
  int32_t level = 1;
  // The bar shows total - last out of next - last: here 50 of 100, and later 130 - 100 = 30 of 250
  // - 100 = 150.
  int64_t total = 50, last = 0, next = 100;
  bool max = false;
};

TEST_F(Gauges, TheControllerGaugeShowsTheNewLevelAtOnceAndCountsUpFromBelowZero) {
  FakePoints points;
  auto* bar = PointControllerLevelGauge::Create("ItemGauge", canvas);
  bar->Initialize(&points);
  EXPECT_EQ(bar->Parts().levelText->Text(), "1");
  EXPECT_EQ(bar->Parts().pointText->Text(), Points(50, 100));
  const int flashes = bar->Parts().gaugeAnimation->PlayCount();
  points.level = 2;
  points.total = 130;
  points.last = 100;
  points.next = 250;
  bar->GaugeUpdate(true);
  EXPECT_EQ(bar->Parts().levelText->Text(), "2");
  EXPECT_EQ(bar->Parts().gaugeAnimation->PlayCount(), flashes + 1);
  // rfind with position 0 can match only at the start, so this holds just when the text begins
  // with a minus. The old total of 50 lies below the new level's entry at 100, and the count
  // climbs from there.
  EXPECT_EQ(bar->Parts().pointText->Text().rfind("-", 0), 0u) << bar->Parts().pointText->Text();
  Run(1.2);
  EXPECT_EQ(bar->Parts().pointText->Text(), Points(30, 150));
  EXPECT_NEAR(bar->Parts().gauge->FillAmount(), 30.0f / 150, 1e-5);
  // Still one flash more than before: the count that follows the level-up adds none of its own.
  EXPECT_EQ(bar->Parts().gaugeAnimation->PlayCount(), flashes + 1);
  points.max = true;
  bar->GaugeUpdate(false);
  EXPECT_EQ(bar->Parts().levelText->Text(), Common::MAX());
  EXPECT_FALSE(bar->Parts().pointText->GetGameObject().ActiveSelf());
  EXPECT_EQ(bar->Parts().gauge->FillAmount(), 1);
}

// The curve is quadratic on both halves: 2 x 0.25² = 0.125 and 1 - 2 x 0.25² = 0.875. These values
// are exact in binary, so plain equality works. The controller's version does not clamp, and at
// 1.5 it has fallen back to 1 - 2 x 0.5² = 0.5.
TEST(GaugeEasing, EasesInAndOut) {
  EXPECT_EQ(PointLevelGauge::ValueRate(-1), 0);
  EXPECT_EQ(PointLevelGauge::ValueRate(0.5f), 0.5f);
  EXPECT_EQ(PointLevelGauge::ValueRate(0.25f), 0.125f);
  EXPECT_EQ(PointLevelGauge::ValueRate(0.75f), 0.875f);
  EXPECT_EQ(PointLevelGauge::ValueRate(2), 1);
  EXPECT_EQ(PointControllerLevelGauge::ValueRate(1.5f), 0.5f) << "unbounded";
}

}  // namespace
