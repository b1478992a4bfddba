// The ad-view benefits: one row per completed video at the row counts, factors of 1
// until the can boosts' stage is cleared, the clamped level lookup, the count held at
// its maximum, and the hero's rates following the level.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "services/AdManager.h"
#include "state/player/StateFixture.h"
#include "state/progression/BastetBenefitsController.h"
#include "store/groups/StatusGroups.h"

namespace {

using Orvane::PlayerDataManager;
using Orvane::Utility::NumeralEx;

using Orvane::BastetBenefitsController;
using Orvane::HeroStatusType;

// The ads object has to exist before Views is called. The tests make views by emitting its signal
// and never report one to the controller directly.
class BastetBenefits : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'800'000'000);
    ads = platform::engine::GameObject::Create("Ads")->AddComponent<Orvane::AdManager>();
  }
  BastetBenefitsController& Benefits() { return player->GetBastetBenefitsController(); }
  void Views(int n) {
    // An n of 0 or less emits nothing, so the difference passed in the row loop may come out as 0.
    for (int i = 0; i < n; ++i) ads->OnCompletedAdVideo().Emit();
  }
  Orvane::AdManager* ads = nullptr;
};

TEST_F(BastetBenefits, EachRowIsReachedAtItsCountOneRowPerView) {
  Open();
  int rowChanges = 0, counts = 0;
  Benefits().OnChangeBuffRate.Add([&] { ++rowChanges; });
  Benefits().OnChangeCount.Add([&] { ++counts; });
  const auto& rows = BastetBenefitsController::BenefitsDataList;
  for (std::size_t level = 1; level < rows.size(); ++level) {
    // Stops one view short of the row, which pins the step to the exact count: at Count - 1 the
    // level is still the previous one, and one more view moves it. This relies on the counts
    // rising from row to row.
    Views(rows[level].Count - 1 - Benefits().AdCount());
    EXPECT_EQ(Benefits().Level(), static_cast<int32_t>(level) - 1) << level;
    Views(1);
    EXPECT_EQ(Benefits().Level(), static_cast<int32_t>(level)) << level;
    EXPECT_EQ(rowChanges, static_cast<int>(level)) << level;
  }
  EXPECT_EQ(counts, rows.back().Count);
  // Views past the last row still count, 1050 + 500 = 1550, but raise no further row change.
  Views(500);
  EXPECT_EQ(Benefits().Level(), 15);
  EXPECT_EQ(rowChanges, 15);

  // The count is saved; the level comes back from it.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_EQ(Benefits().AdCount(), 1550);
  EXPECT_EQ(Benefits().Level(), 15);
}

TEST_F(BastetBenefits, TheFactorsAreOneUntilTheCanBoostStageIsCleared) {
  Open();
  Views(1050);
  // The bonus is added to the top row's factors, 2.0 + 0.5 for hit points and 3.0 + 0.5 for
  // attack. Before stage 11 the bonus is held back too: the factor is then exactly 1, not 1.5.
  Benefits().SetBuffRate(0.5f);
  for (int32_t stage : {0, 10}) {
    player->StageData().SetMaxStageId(stage);
    EXPECT_EQ(Benefits().HpRate(), 1.0f) << stage;
    EXPECT_EQ(Benefits().AttackRate(), 1.0f) << stage;
  }
  player->StageData().SetMaxStageId(11);
  EXPECT_EQ(Benefits().HpRate(), 2.5f);
  EXPECT_EQ(Benefits().AttackRate(), 3.5f);
}

TEST_F(BastetBenefits, GetBuffValueClampsTheLevelToTheTableAndAddsTheBonus) {
  Open();
  Benefits().SetBuffRate(0.25f);
  struct Case {
    int32_t level;
    float attack;
    float hp;
  };
  // Level 1 holds 1.1 and 1.05, to which 0.25 is added. Level -1 reads row 0 and level 99 reads
  // row 15, so a level outside the table gets an end row.
  for (const Case c : {Case{-1, 1.25f, 1.25f}, Case{0, 1.25f, 1.25f}, Case{1, 1.35f, 1.3f}, Case{11, 2.45f, 1.85f},
                       Case{15, 3.25f, 2.25f}, Case{99, 3.25f, 2.25f}}) {
    float attack = 0, hp = 0;
    Benefits().GetBuffValue(c.level, attack, hp);
    EXPECT_FLOAT_EQ(attack, c.attack) << c.level;
    EXPECT_FLOAT_EQ(hp, c.hp) << c.level;
  }
}

TEST_F(BastetBenefits, TheCountStaysAtItsMaximumWhileEachViewIsStillTold) {
  // Written to the store before Open, because the count is loaded there and the level is worked
  // out from it.
  Orvane::Data::DataStore::Other::SaveAdCount(BastetBenefitsController::MaxCount - 1);
  Open();
  EXPECT_EQ(Benefits().Level(), 15);
  int counts = 0;
  Benefits().OnChangeCount.Add([&] { ++counts; });
  // The first view reaches the maximum and the other two leave it there, yet listeners hear all
  // three.
  Views(3);
  EXPECT_EQ(Benefits().AdCount(), BastetBenefitsController::MaxCount);
  EXPECT_EQ(counts, 3);
}

TEST_F(BastetBenefits, TheHerosRatesFollowTheLevelOnceTheStageIsCleared) {
  Open();
  player->GetMainSkillManager().OnSkillUpdateCallback.Clear();
  auto rate = [&](HeroStatusType type) { return player->GetHeroStatusController().GetLevelUpData(type)->ValueRate(); };
  Views(9);
  // Taken at nine views, one short of the first row, so both rates stand at a factor of 1 and can
  // serve as the base for the products below.
  const NumeralEx attack0 = rate(HeroStatusType::Attack);
  const NumeralEx hp0 = rate(HeroStatusType::HitPoint);
  // Before the stage the tenth view changes nothing for the hero.
  player->StageData().SetMaxStageId(10);
  Views(1);
  EXPECT_EQ(rate(HeroStatusType::Attack).ToString(), attack0.ToString());
  EXPECT_EQ(rate(HeroStatusType::HitPoint).ToString(), hp0.ToString());
  // Past it, the next row change recomputes both.
  player->StageData().SetMaxStageId(11);
  // 10 + 20 = 30 views reach row 2, whose factors are 1.2 and 1.1. They replace the earlier factor
  // of 1, so the products are taken from the rates at nine views.
  Views(20);
  EXPECT_EQ(Benefits().Level(), 2);
  EXPECT_EQ(rate(HeroStatusType::Attack).ToString(), (attack0 * NumeralEx(1.2f)).ToString());
  EXPECT_EQ(rate(HeroStatusType::HitPoint).ToString(), (hp0 * NumeralEx(1.1f)).ToString());
}

}  // namespace
