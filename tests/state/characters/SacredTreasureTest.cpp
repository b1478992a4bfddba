/*
 * Checks the treasures a hero holds, first as single values built from a hand-made master row,
 * then through the controller of an opened player. Boxes named by GetSacredBoxDrop are not yet
 * owned: AddSacredBox puts boxes in the waiting list and OpenSacredBox turns that list into
 * copies. The fixture swaps three master tables and stores a fixed seed before the player is
 * opened, so expected ids can be written out, and puts the tables back afterwards. Tests reach the
 * controller through Sacred(), which also fixes the extra drop rate.
 */
#include <set>
#include <string>
#include <vector>

#include "platform/random/Random.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/characters/SkillManager.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"

namespace state_test {
namespace {

using Orvane::RarityType;
using Orvane::SacredTreasureStatusController;
using Orvane::SacredTreasureStatusData;
namespace Store = Orvane::Data::DataStore::SacredTreasure;

// One treasure with one skill, whose expected value is 2 + 0.5 * (level - 1): 3.5 at level 4 and 4
// at level 5. The constructor argument caps the level and also the number of copies.
struct Treasure {
  Orvane::Data::SacredTreasureStatusMasterData master;
  explicit Treasure(int32_t maxLevel) {
    master.a = 700001;
    master.d = maxLevel;
    Orvane::Data::SacredTreasureSkillMasterData skill;
    skill.a = 1;
    skill.b = 2;
    skill.c = 0.5f;
    master.c = {skill};
  }
  SacredTreasureStatusData At(int32_t level, int32_t quantity) const {
    Orvane::Data::SacredTreasureStatusSaveData save;
    save.SetId(700001);
    save.SetLevel(level);
    save.SetQuantity(quantity);
    return SacredTreasureStatusData(master, save, nullptr);
  }
};

TEST(SacredTreasureValues, CopiesCapTheLevelAndTheFirstCopyOpensIt) {
  const Treasure row(5);
  SacredTreasureStatusData fresh = row.At(0, 0);
  std::string events;
  fresh.OnLevelUp += [&] { events += "level "; };
  fresh.OnChangeQuantity += [&] { events += "quantity "; };
  fresh.OnHas += [&] { events += "has "; };
  // An unowned treasure already answers the value of level 1, so only IsValidity tells that the
  // skill does not count yet.
  EXPECT_FALSE(fresh.SacredTreasureSkillDataList()[0]->IsValidity());
  EXPECT_FLOAT_EQ(fresh.SacredTreasureSkillDataList()[0]->Value(), 2);
  fresh.AddQuantity(-3);
  fresh.AddQuantity(0);
  EXPECT_EQ(events, "");
  EXPECT_EQ(fresh.Quantity(), 0);
  fresh.AddQuantity(1);
  // The string checks order and number of events at once: the first copy raises the level from 0
  // to 1 before the quantity and ownership events, and none fires twice.
  EXPECT_EQ(events, "level quantity has ");
  EXPECT_EQ(fresh.Level(), 1);

  // 4 + 3 copies would be 7, but a maximum level of 5 keeps at most 5.
  SacredTreasureStatusData four = row.At(1, 4);
  four.AddQuantity(3);
  EXPECT_EQ(four.Quantity(), 5);
  four.AddQuantity(int64_t{1} << 40);  // no overflow past the cap
  EXPECT_EQ(four.Quantity(), 5);
  four.MaxLevelUp();
  EXPECT_EQ(four.Level(), 5);
  EXPECT_TRUE(four.SacredTreasureSkillDataList()[0]->IsValidity());
  EXPECT_FLOAT_EQ(four.SacredTreasureSkillDataList()[0]->Value(), 2 + 0.5f * 4);

  // A level needs as many copies as its number: two copies at level 2 cannot pay for level 3, and
  // four copies carry MaxLevelUp to 4, not to the maximum of 5.
  SacredTreasureStatusData two = row.At(2, 2);
  two.LevelUp();
  EXPECT_EQ(two.Level(), 2);
  SacredTreasureStatusData many = row.At(1, 4);
  many.MaxLevelUp();
  EXPECT_EQ(many.Level(), 4);
  EXPECT_FLOAT_EQ(many.SacredTreasureSkillDataList()[0]->Value(), 3.5f);
}

// The packaged treasures: 700001 (Common, at most 10) to 700005 (Legend), one a rarity.
// The drop rows are replaced by one that gives only Common and guarantees a Rare one;
// every box draw succeeds at an extra rate of 1.
class SacredTreasureTest : public StateTest {
 protected:
  // The old tables must be read before they are replaced, since TearDown has nothing else to
  // restore them from. The seed and the reincarnation count are saved before any test opens the
  // player.
  void SetUp() override {
    StateTest::SetUp();
    drops_ = master_->SacredBoxDropMasterDataList();
    adjusts_ = master_->SacredBoxAdjustMasterDataList();
    rows_ = master_->ReincarnationMasterDataList();
    Orvane::Data::SacredBoxDropMasterData drop;
    drop.a = 10;
    drop.b = 1;
    drop.i = RarityType::Rare;
    master_->SetSacredBoxDropMasterDataList({drop});
    Orvane::Data::SacredBoxAdjustMasterData adjust;
    adjust.a = 1;
    adjust.b = 1;
    master_->SetSacredBoxAdjustMasterDataList({adjust});
    master_->SetReincarnationMasterDataList({Orvane::Data::ReincarnationMasterData(1, 0, 1050, 0, 0, 0)});
    Orvane::Data::DataStore::Reincarnation::SaveReincarnationCount(1);
    Store::SaveBoxDropSeed(12345);
    Orvane::Data::DataStore::Sync();
  }
  // The tables go back before the base class tears down, while master_ is still there to take
  // them.
  void TearDown() override {
    master_->SetSacredBoxDropMasterDataList(drops_);
    master_->SetSacredBoxAdjustMasterDataList(adjusts_);
    master_->SetReincarnationMasterDataList(rows_);
    StateTest::TearDown();
  }
  SacredTreasureStatusController& Sacred() {
    PlayerDataManager& p = Open();
    // The root would push the skill totals' drop rate (none) over the one set here.
    p.GetMainSkillManager().OnSkillUpdateCallback.Clear();
    SacredTreasureStatusController& sacred = p.GetSacredTreasureStatusController();
    sacred.SetSacredBoxDropAddRate(1);
    return sacred;
  }

 private:
  std::vector<Orvane::Data::SacredBoxDropMasterData> drops_;
  std::vector<Orvane::Data::SacredBoxAdjustMasterData> adjusts_;
  std::vector<Orvane::Data::ReincarnationMasterData> rows_;
};

TEST_F(SacredTreasureTest, StagesThatGiveNoBoxesLeaveTheGeneratorAsItWas) {
  SacredTreasureStatusController& sacred = Sacred();
  EXPECT_EQ(sacred.SacredTreasureDropMaxStageId(), 1000);
  const platform::random::State before = platform::random::App().GetState();
  // Three ways to get nothing: 15 is no multiple of 10, stage 30 is asked for with a count of 0,
  // and 1010 lies past the last stage of 1000.
  for (const auto& [stage, count] : {std::pair{15, 1}, {30, 0}, {1010, 1}})
    EXPECT_TRUE(sacred.GetSacredBoxDrop(stage, count).empty()) << stage;
  EXPECT_EQ(platform::random::App().GetState(), before);
  EXPECT_EQ(sacred.GetSacredBoxDrop(30, 1), (std::vector<int32_t>{700001}));
}

// The guaranteed Rare box comes first, followed by two drawn Common ones. Once 700003 is waiting,
// a third Common box takes its place, so the list still holds three.
TEST_F(SacredTreasureTest, AHundredthStageGuaranteesAnUnseenRarityOrOneBoxMore) {
  SacredTreasureStatusController& sacred = Sacred();
  EXPECT_EQ(sacred.GetSacredBoxDrop(100, 1), (std::vector<int32_t>{700003, 700001, 700001}));
  // Waiting in a box counts as seen: one drawn box more instead.
  sacred.AddSacredBox({700003});
  EXPECT_EQ(sacred.GetSacredBoxDrop(100, 1), (std::vector<int32_t>{700001, 700001, 700001}));
}

TEST_F(SacredTreasureTest, ATreasureWhoseCopiesWouldPassItsMaximumIsNoCandidate) {
  SacredTreasureStatusController& sacred = Sacred();
  ASSERT_TRUE(sacred.AddItem(700001, 8));
  sacred.AddSacredBox({700001});
  // 8 held and 1 waiting of at most 10: one more fits, then no second.
  EXPECT_EQ(sacred.GetSacredBoxDrop(100, 1), (std::vector<int32_t>{700003, 700001}));
  sacred.AddItem(700001, -5);  // a negative count changes nothing
  // 9 held and 1 waiting make the maximum of 10, so the only rarity the drop row gives has no
  // candidate left and stage 30 yields nothing.
  sacred.AddItem(700001, 1);
  EXPECT_EQ(sacred.GetData(700001)->Quantity(), 9);
  EXPECT_TRUE(sacred.GetSacredBoxDrop(30, 1).empty());
}

TEST_F(SacredTreasureTest, TheSameCallGivesTheSameBoxesAndLeavesLaterDrawsAlone) {
  SacredTreasureStatusController& sacred = Sacred();
  Orvane::Data::SacredBoxDropMasterData drop;
  drop.a = 10;
  drop.b = drop.c = drop.d = drop.e = drop.f = 1;
  // The table is replaced after the controller was opened, so the draw has to use the current rows
  // and not a list taken at opening.
  master_->SetSacredBoxDropMasterDataList({drop});
  platform::random::App().InitState(99);
  const platform::random::State before = platform::random::App().GetState();
  const std::vector<int32_t> first = sacred.GetSacredBoxDrop(230, 1);
  const float after = platform::random::App().Value();
  // Going back to the state from before the call and drawing again must give the same number;
  // otherwise the box draw would have moved the shared generator.
  platform::random::App().SetState(before);
  EXPECT_FLOAT_EQ(platform::random::App().Value(), after);
  EXPECT_EQ(sacred.GetSacredBoxDrop(230, 1), first);
  EXPECT_EQ(first.size(), 1u);
  // Other stages reseed by their own digits.
  std::set<std::vector<int32_t>> seen;
  for (int32_t stage = 10; stage <= 1000; stage += 10) seen.insert(sacred.GetSacredBoxDrop(stage, 1));
  EXPECT_GT(seen.size(), 3u);
}

TEST_F(SacredTreasureTest, OpeningBoxesNamesTheNewlyOwnedOnceAndEverythingSurvivesRestart) {
  SacredTreasureStatusController& sacred = Sacred();
  // Owning 700002 beforehand keeps it out of the result of OpenSacredBox, although its box still
  // adds a second copy. 700001 is named once for its two boxes.
  ASSERT_TRUE(sacred.AddItem(700002, 1));
  int added = 0;
  sacred.OnAddSacredBox += [&] { ++added; };
  sacred.AddSacredBox({700001, 700001, 700002});
  EXPECT_EQ(added, 1);
  EXPECT_EQ(sacred.OpenSacredBox(), (std::vector<int32_t>{700001}));
  EXPECT_EQ(sacred.GetData(700001)->Quantity(), 2);
  EXPECT_EQ(sacred.GetData(700002)->Quantity(), 2);
  EXPECT_TRUE(sacred.SacredTreasureBoxList().empty());
  // Every open treasure counts: skills 1 and 2 at level 1.
  EXPECT_FLOAT_EQ(sacred.GetSkillManager()->GetValue(1), 1);
  EXPECT_FLOAT_EQ(sacred.GetSkillManager()->GetValue(2), 2);
  // Two copies allow level 2, and the total of skill 1 goes from 1 to 1.5 without the test asking
  // for a recalculation.
  sacred.GetData(700001)->LevelUp();
  EXPECT_FLOAT_EQ(sacred.GetSkillManager()->GetValue(1), 1.5f);
  sacred.AddSacredBox({700004});
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);

  SacredTreasureStatusController& again = Restart().GetSacredTreasureStatusController();
  EXPECT_EQ(again.GetData(700001)->Level(), 2);
  EXPECT_EQ(again.GetData(700002)->Quantity(), 2);
  EXPECT_EQ(again.SacredTreasureBoxList(), (std::vector<int32_t>{700004}));
  EXPECT_EQ(again.SacredBoxDropSeed(), 12345);
  EXPECT_EQ(Store::LoadBoxDropSeed(), 12345);
  // Through the router too.
  EXPECT_EQ(player->GetItemStatusData(700003)->Has(), false);
  const std::vector<Orvane::AddItemData> grant{Orvane::AddItemData(700003, int64_t{2})};
  EXPECT_EQ(player->AddItem(grant, Orvane::PaymentType::Free).size(), 1u);
  EXPECT_EQ(again.GetData(700003)->Quantity(), 2);
}

}  // namespace
}  // namespace state_test
