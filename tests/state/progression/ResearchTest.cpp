// The research lab: chances with their boosts and failure bonuses, the research points
// and the lab level with its rates, the opening and the save round trip.
#include <gtest/gtest.h>

#include "state/characters/HeroStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/progression/ProgressionStateFixture.h"
#include "state/progression/ResearchDataController.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"

namespace progression_test {
namespace {

using Orvane::ResearchData;
using Orvane::ResearchDataController;
using Orvane::SpecialMoveStatusData;
using S = Orvane::SpecialStatusType;

// Works on the live lab and its special moves. A move's research level selects the row for its
// chance and the slot for its failure bonus, while the levels of owned moves together give the
// points that raise the lab. Bonuses are kept in percent and chances as fractions, so a bonus of
// 10 adds 0.10.
class ResearchTest : public ProgressionStateTest {
 protected:
  ResearchDataController& Lab() { return player->GetResearchDataController(); }
  SpecialMoveStatusData& Move(std::size_t index) {
    return *player->GetSpecialMoveStatusController().SpecialMoveStatusDataList().at(index);
  }
  // An owned move's research row.
  ResearchData& Owned(std::size_t index) {
    // Each call adds another copy. The tests only need the quantity to be above zero, so calling
    // this twice for one move does no harm.
    Move(index).AddQuantity(1);
    return *Lab().GetResearchData(Move(index).Id());
  }
  // Reports only whether the lab rose; the two output values are not needed by these tests.
  bool LabUp() {
    int64_t last = 0;
    int64_t request = 0;
    return Lab().ResearchPointLevelUp(last, request);
  }
};

TEST_F(ResearchTest, ChanceTakesBothBoostsAndTheSkillAndIsClampedToOne) {
  OpenQuiet();
  ResearchData& r = Owned(0);
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 0.30f);
  Activate(S::ResearchRateUp);
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 0.60f);
  Lab().SetAddSuccessRate(0.05f);
  // The added rate joins the base before the skill doubles it: (0.30 + 0.05) * 2 = 0.70, where
  // adding it afterwards would give 0.65.
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 0.70f);
  for (int i = 0; i < 8; ++i) r.ResearchFailure();  // 80 percent more
  EXPECT_FLOAT_EQ(Move(0).AddSuccessRateList().at(0), 80.0f);
  // The unclamped value would be (0.30 + 0.05 + 0.80) * 2 = 2.30.
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 1.0f);
  Status(S::ResearchRateUp).Delete();
  Lab().SetAddSuccessRate(0.0f);
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 1.0f);  // 110 percent
  // The last chance leaves out one failure's worth, 10 percent at this level, so 110 percent
  // becomes exactly 100.
  EXPECT_FLOAT_EQ(r.GetSuccessLastRate(), 1.0f);

  // The failure boost: 1.4 x the rising value per failure; the last chance takes it back.
  OpenQuiet();
  ResearchData& boosted = Owned(1);
  Activate(S::ResearchFailureRisingSuccessRateUp);
  boosted.ResearchFailure();
  // The rising value at level 0 is 10, so the boosted step is 1.4 * 10 = 14, and the chance
  // becomes 0.30 + 0.14 = 0.44.
  EXPECT_FLOAT_EQ(Move(1).AddSuccessRateList().at(0), 14.0f);
  EXPECT_FLOAT_EQ(boosted.GetSuccessRate(), 0.44f);
  EXPECT_FLOAT_EQ(boosted.GetSuccessLastRate(), 0.30f);
}

TEST_F(ResearchTest, FailureBonusesAreRoundedAndKeptPerResearchLevel) {
  OpenQuiet();
  ResearchData& r = Owned(0);
  int failures = 0;
  int levels = 0;
  Lab().OnAddResearchFailureCount += [&] { ++failures; };
  Lab().OnResearchLevelUp += [&] { ++levels; };
  r.ResearchFailure();
  r.ResearchFailure();
  r.ResearchLevelUp();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(levels, 1);
  // Levelling up leaves the 20 percent in slot 0, and the chance now reads slot 1, which is still
  // empty.
  EXPECT_FLOAT_EQ(Move(0).AddSuccessRateList().at(0), 20.0f);
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 0.40f);  // level 1 starts at its own entry
  Activate(S::ResearchFailureRisingSuccessRateUp);
  r.ResearchFailure();  // 1.4f x 2.5 lands on four decimals: 3.5
  EXPECT_EQ(Move(0).AddSuccessRateList().at(1), 3.5f);
  // The level 1 base of 0.40 plus 3.5 percent; the 20 percent earned at level 0 plays no part.
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 0.435f);
  EXPECT_FLOAT_EQ(Move(0).AddSuccessRateList().at(0), 20.0f);

  // Past the last row, a move reads the level-2 row.
  r.ResearchLevelUp();
  r.ResearchLevelUp();
  EXPECT_EQ(r.Level(), 3);
  // Both calls must return the very same row, so level 3 is held to the last row and does not run
  // off the table.
  EXPECT_EQ(r.GetResearchDetailData(), r.GetResearchDetailData(2));
  EXPECT_FLOAT_EQ(r.GetResearchDetailData()->BaseSuccessValue(), 50.0f);
  EXPECT_FLOAT_EQ(r.GetSuccessRate(), 0.50f);
  // A negative level is held to the first row in the same way.
  EXPECT_EQ(r.GetResearchDetailData(-1), r.GetResearchDetailData(0));
}

TEST_F(ResearchTest, PointsFromOwnedMovesRaiseTheLabTenAPointUpToItsMaximum) {
  PlayerDataManager& p = OpenQuiet();
  // At lab level 0 both rates are 1, so multiplying by them changes nothing.
  EXPECT_EQ(Lab().ResearchRateAttackRate(), 1.0f);
  EXPECT_EQ(Lab().ResearchRateHitPointRate(), 1.0f);
  EXPECT_FALSE(LabUp());

  ResearchData& a = Owned(0);
  a.ResearchLevelUp();
  EXPECT_EQ(Lab().ResearchTotalPoint(), 10);
  EXPECT_TRUE(Lab().IsPossibleResearchLevelUp());
  // The value is read before the lab rises, to be compared with the one after it.
  const auto attackBefore = NumeralEx(p.GetHeroStatusController().GetLevelUpData(Orvane::HeroStatusType::Attack)->Value());
  int ups = 0;
  Lab().OnResearchPointLevelUp += [&] { ++ups; };
  EXPECT_TRUE(LabUp());
  // Ten points pay for one lab level only. The refused second call must not raise the event
  // either, so the count below stays at 1.
  EXPECT_FALSE(LabUp());
  EXPECT_EQ(Lab().ResearchLevel(), 1);
  EXPECT_EQ(ups, 1);
  EXPECT_FLOAT_EQ(Lab().ResearchRateAttackRate(), 1.106f);
  EXPECT_FLOAT_EQ(Lab().ResearchRateHitPointRate(), 1.105f);
  // The hero's attack took the new rate at once.
  EXPECT_GT(NumeralEx(p.GetHeroStatusController().GetLevelUpData(Orvane::HeroStatusType::Attack)->Value()),
            attackBefore);

  // A move not owned gives nothing, whatever its research level.
  Move(1).ResearchLevelUp();
  EXPECT_EQ(Lab().ResearchTotalPoint(), 10);

  // Every move researched to the end: the lab rises to its maximum and stops.
  const auto& moves = p.GetSpecialMoveStatusController().SpecialMoveStatusDataList();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    // Called only to make the move owned, since unowned moves add no points; the returned row is
    // ignored.
    Owned(i);
    while (Move(i).ResearchLevel() < 3) Move(i).ResearchLevelUp();
  }
  // Three research levels at 10 points each give 30 per move.
  const int64_t maxPoint = 30 * static_cast<int64_t>(moves.size());
  EXPECT_EQ(Lab().GetResearchPointController().MaxPoint(), maxPoint);
  EXPECT_EQ(Lab().ResearchTotalPoint(), maxPoint);
  while (LabUp()) {
  }
  // Shows that the loop ended at the top level and not for lack of points.
  EXPECT_TRUE(Lab().GetResearchPointController().IsMaxLevel());
  // These two bounds allow a single level. With n moves the maximum is 30 * n points, so the level
  // must be 3 * n + 1: for two moves that is 7, as 70 > 60 and 60 <= 60.
  EXPECT_GT(10 * static_cast<int64_t>(Lab().ResearchLevel()), maxPoint);
  EXPECT_LE(10 * static_cast<int64_t>(Lab().ResearchLevel() - 1), maxPoint);
}

TEST_F(ResearchTest, TheLabOpensOnceOnTheFirstMaterialAndNeverCloses) {
  OpenQuiet();
  EXPECT_FALSE(Lab().IsOpenLab());
  int opened = 0;
  Lab().OnOpenLag += [&] { ++opened; };
  Orvane::ItemStatusData* sand = player->GetItemStatusController().GetItemStatusData(300019);
  ASSERT_NE(sand, nullptr);
  sand->Add(2, Orvane::PaymentType::Free);
  EXPECT_TRUE(Lab().IsOpenLab());
  sand->Add(2, Orvane::PaymentType::Free);
  // Uses up all four held. Neither an empty stock nor a different material afterwards may close
  // the lab or announce it again.
  sand->Use(4);
  player->GetItemStatusController().GetItemStatusData(300014)->Add(1, Orvane::PaymentType::Free);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(player->IsRelease(Orvane::ReleaseRequestType::OpenLag, 0));
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(Lab().IsOpenLab());

  // A material already held opens the lab at start-up.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // The flag is cleared after the save, so that the save cannot write it back as open. Item 300019
  // is used up, which leaves the one held 300014 to open the lab on the restart.
  Orvane::Data::DataStore::SpecialMove::SaveOpenLabFlag(false);
  Orvane::Data::DataStore::Sync();
  Restart();
  EXPECT_TRUE(Lab().IsOpenLab());
}

TEST_F(ResearchTest, SaveAndReloadKeepResearchLevelsBonusesAndTheLabLevel) {
  OpenQuiet();
  ResearchData& r = Owned(0);
  r.ResearchFailure();
  r.ResearchLevelUp();
  ASSERT_TRUE(LabUp());
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  Restart();
  EXPECT_EQ(Lab().ResearchLevel(), 1);
  EXPECT_FLOAT_EQ(Lab().ResearchRateAttackRate(), 1.106f);
  // The row is fetched again from the restarted player instead of reusing the reference taken
  // before the restart.
  ResearchData& back = *Lab().GetResearchData(Move(0).Id());
  EXPECT_EQ(back.Level(), 1);
  // The bonus earned at level 0 is saved even though the move has since moved on to level 1.
  EXPECT_FLOAT_EQ(Move(0).AddSuccessRateList().at(0), 10.0f);
  // Raising the lab does not spend points: the total is still the 10 that allowed the rise.
  EXPECT_EQ(Lab().ResearchTotalPoint(), 10);
}

}  // namespace
}  // namespace progression_test
