/*
 * Exercises collections, whose level follows the lowest level among their member weapons, armour
 * or special moves. The first two tests go through the player data: items are added or levelled in
 * the status controllers, and collection 1 then shows whether it can level. The other two build a
 * CollectionData by hand from a master row, a save row and the four status controllers, so its
 * members can be chosen freely. LevelUp is a request that may do nothing, so the tests read Level
 * after calling it.
 */
#include "state/characters/ArmorStatusController.h"
#include "state/characters/CollectionDataController.h"
#include "state/characters/SkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/StateFixture.h"

namespace state_test {
namespace {

using Orvane::CollectionData;
using Orvane::CollectionDataController;

class CollectionTest : public StateTest {};

// Collection 1: weapons 100001 and 100002, armour 200001 and 200002; value 1 + 0.5 per level.
TEST_F(CollectionTest, AnUnheldMemberBlocksAndTheLastOneRaisesTheEventOnTheCollectionThenTheController) {
  PlayerDataManager& p = Open();
  CollectionDataController& collections = p.GetCollectionDataController();
  CollectionData& first = *collections.GetCollectionData(1);
  EXPECT_EQ(first.Level(), 0);
  EXPECT_TRUE(first.IsValidity());
  // Level 0 is a case of its own: the value is 0, not the 0.5 that 1 + 0.5 * (level - 1) would
  // give.
  EXPECT_FLOAT_EQ(first.Value(), 0);
  p.GetWeaponStatusController().AddItem(100001, 1);
  p.GetWeaponStatusController().AddItem(100002, 1);
  p.GetArmorStatusController().AddItem(200001, 1);
  first.LevelUp();
  EXPECT_EQ(first.Level(), 0);  // 200002 not held
  int onCollection = 0, onController = 0;
  // Subscribed when three of the four members are held, so the counts below come from the last
  // AddItem alone.
  first.OnPossibleLevelUp += [&] { ++onCollection; };
  // The controller hears it through the collection, already able to level.
  collections.OnPossibleLevelUp += [&] {
    EXPECT_TRUE(first.IsPossibleLevelUp());
    ++onController;
  };
  p.GetArmorStatusController().AddItem(200002, 1);
  EXPECT_EQ(onCollection, 1);
  EXPECT_EQ(onController, 1);
  EXPECT_TRUE(first.IsPossibleLevelUp());
  first.LevelUp();
  EXPECT_EQ(first.Level(), 1);
  EXPECT_FLOAT_EQ(first.Value(), 1);
  // Members at level 1: no further level.
  EXPECT_FALSE(first.IsPossibleLevelUp());
  first.LevelUp();
  EXPECT_EQ(first.Level(), 1);
  EXPECT_TRUE(collections.IsDirty());
  EXPECT_FLOAT_EQ(collections.GetSkillManager()->GetValue(1), 1);

  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  PlayerDataManager& again = Restart();
  EXPECT_EQ(again.GetCollectionDataController().GetCollectionData(1)->Level(), 1);
}

TEST_F(CollectionTest, ItFollowsTheLowestMemberOneLevelPerCall) {
  PlayerDataManager& p = Open();
  // Sixty of each gives AllLevelUp items to spend, so the members rise above level 1.
  for (int32_t id : {100001, 100002}) p.GetWeaponStatusController().AddItem(id, 60);
  for (int32_t id : {200001, 200002}) p.GetArmorStatusController().AddItem(id, 60);
  std::vector<Orvane::LevelUpItemStatusController::LevelUpData> levels;
  std::vector<Orvane::LevelUpItemStatusController::ExchangeData> exchanges;
  p.GetWeaponStatusController().AllLevelUp(levels, exchanges);
  p.GetArmorStatusController().AllLevelUp(levels, exchanges);
  CollectionData& first = *p.GetCollectionDataController().GetCollectionData(1);
  int32_t lowest = 1 << 30;
  for (const auto* m : first.LevelUpItemStatusDataList()) lowest = std::min(lowest, m->Level());
  // With a lowest level of 3 or more, a LevelUp that jumped straight to the lowest member would
  // fail the loop below.
  ASSERT_GT(lowest, 2);
  for (int32_t expected = 1; expected <= lowest; ++expected) {
    first.LevelUp();
    EXPECT_EQ(first.Level(), expected);
    // The target value is that of the lowest member's level and stays the same on each pass, while
    // Level climbs towards it.
    EXPECT_FLOAT_EQ(first.GetLevelUpValue(), 1 + 0.5f * static_cast<float>(lowest - 1));
  }
  first.LevelUp();
  EXPECT_EQ(first.Level(), lowest);
}

TEST_F(CollectionTest, ItStopsAtTheLowestMemberMaximumAndStaysThere) {
  PlayerDataManager& p = Open();
  Orvane::SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
  // 400001 stops at level 60, 400004 at 70.
  ASSERT_TRUE(moves.AddItem(400001, 2000));
  ASSERT_TRUE(moves.AddItem(400004, 2000));
  std::vector<Orvane::LevelUpItemStatusController::LevelUpData> levels;
  std::vector<Orvane::LevelUpItemStatusController::ExchangeData> exchanges;
  moves.AllLevelUp(levels, exchanges);
  ASSERT_EQ(moves.GetItem(400001)->Level(), 60);
  ASSERT_EQ(moves.GetItem(400004)->Level(), 70);
  Orvane::Data::CollectionMasterData row;
  row.a = 98;
  row.b = Orvane::CollectionType::SpecialMove;
  row.c = 1;
  row.d = 1;
  row.e = 0.5f;
  // The member with the higher maximum comes first, so taking the first one's limit would give 70
  // instead of 60.
  row.f = {400004, 400001};
  Orvane::Data::CollectionSaveData save;
  save.SetId(98);
  CollectionData pair(row, save, p.GetWeaponStatusController(), p.GetArmorStatusController(), moves,
                      p.GetTacticsStatusController());
  // Eighty calls are more than either maximum, so the surplus ones must leave the level alone.
  for (int n = 0; n < 80; ++n) pair.LevelUp();
  EXPECT_EQ(pair.Level(), 60);
  EXPECT_TRUE(pair.IsMaxLevel());
  EXPECT_FALSE(pair.IsPossibleLevelUp());
  EXPECT_FLOAT_EQ(pair.Value(), 1 + 0.5f * 59);
  // Held higher later, the maximum still holds it.
  int events = 0;
  pair.OnPossibleLevelUp += [&] { ++events; };
  ASSERT_TRUE(moves.AddItem(400004, 10));
  pair.LevelUp();
  EXPECT_EQ(pair.Level(), 60);
  EXPECT_EQ(events, 0);
}

TEST_F(CollectionTest, AMemberIdThatNamesNoItemIsLoggedOnceAndBlocksForGood) {
  PlayerDataManager& p = Open();
  // The one real member is held, so nothing but the two unknown ids can block the collection.
  p.GetWeaponStatusController().AddItem(100001, 1);
  Orvane::Data::CollectionMasterData row;
  row.a = 99;
  row.c = 1;
  row.d = 1;
  row.f = {100001, 999, 100999};
  Orvane::Data::CollectionSaveData save;
  save.SetId(99);
  // Cleared just before construction, so the line checked next must come from the constructor and
  // not from opening the player data.
  ClearLog();
  CollectionData broken(row, save, p.GetWeaponStatusController(), p.GetArmorStatusController(),
                        p.GetSpecialMoveStatusController(), p.GetTacticsStatusController());
  EXPECT_TRUE(Logged("can never level up"));
  EXPECT_EQ(broken.LevelUpItemStatusDataList().size(), 1u);
  broken.LevelUp();
  EXPECT_EQ(broken.Level(), 0);
  EXPECT_FALSE(broken.IsPossibleLevelUp());
}

}  // namespace
}  // namespace state_test
