/*
 * Tests special moves through the player's SpecialMoveStatusController: equipping into a row of
 * slots, the slot count that follows the smash level, categories, research rates, and what a save
 * and restart keep. A test that needs a starting state writes it to the Store first, then calls
 * Start, grants moves with Own, and reads the outcome from the controller, from event counters or
 * from the saved slot list. The last test needs no player and builds move data straight from
 * hand-made rows.
 */
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"

namespace state_test {
namespace {

using Orvane::SpecialMoveCategory;
using Orvane::SpecialMoveStatusController;
using Orvane::SpecialMoveStatusData;
namespace Store = Orvane::Data::DataStore::SpecialMove;

class SpecialMoveTest : public StateTest {
 protected:
  // Dereferences player_, so Start must have run before the first call.
  SpecialMoveStatusController& Moves() { return player_->GetSpecialMoveStatusController(); }
  // Values written to the Store have to be in place before this call, since opening the player is
  // what loads them.
  PlayerDataManager& Start() {
    player_ = &Open();
    return *player_;
  }
  // ASSERT_TRUE leaves only this helper, not the calling test, so a failed grant is reported with
  // its id and the test goes on.
  void Own(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) ASSERT_TRUE(Moves().AddItem(id, 1)) << id;
  }
  // Goes through a real save, so it also clears the dirty mark; some tests call it just for that
  // and ignore the list.
  std::vector<int32_t> SavedSlots() {
    player_->SaveData(PlayerDataManager::SaveDataUpload::Not);
    return Store::LoadEquipmentIdList();
  }
  // Restart belongs to the base fixture and does not update this pointer, so after a restart the
  // tests work on the manager that Restart returns.
  PlayerDataManager* player_ = nullptr;
};

TEST_F(SpecialMoveTest, EquippingFillsTheLowestEmptySlotAndMovesAnEquippedMoveWithOneEvent) {
  Store::SaveSmashLevel(12);  // three open slots
  Start();
  ASSERT_EQ(Moves().PossibleEquipCount(), 3);
  Own({400001, 400002, 400003, 400004});
  int changes = 0;
  Moves().OnChangeEquipment += [&] { ++changes; };
  ASSERT_TRUE(Moves().AddEquipmentId(400001, 1));
  ASSERT_TRUE(Moves().AddEquipmentId(400002, -1));  // lowest empty: 0
  EXPECT_EQ(Moves().GetEquipIndex(400002), 0);
  // The move leaves slot 1 and enters slot 2 as one change, which makes the third event after the
  // two equips above.
  ASSERT_TRUE(Moves().AddEquipmentId(400001, 2));   // moved: slot 1 empties
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Moves().GetEquipIndex(400001), 2);
  EXPECT_EQ(Moves().EquipmentSpecialMoveDataDictionary().count(1), 0u);
  ASSERT_TRUE(Moves().AddEquipmentId(400003, 7));   // not a slot: lowest empty, 1
  EXPECT_EQ(Moves().GetEquipIndex(400003), 1);
  // A full row refuses with no event, only the dirty mark.
  SavedSlots();
  // The save cleared the mark, so the dirty state seen after the refusal below can come only from
  // the refused call.
  ASSERT_FALSE(Moves().IsDirty());
  EXPECT_FALSE(Moves().AddEquipmentId(400004, -1));
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(Moves().IsDirty());
  EXPECT_EQ(Moves().EquipmentSpecialMoveDataList().size(), 3u);
  // A valid slot replaces what it held.
  ASSERT_TRUE(Moves().AddEquipmentId(400004, 0));
  EXPECT_EQ(Moves().GetEquipIndex(400002), -1);
  // Swapping with an empty slot moves the move; the empty one stays empty.
  Moves().RemoveEquipmentId(400003);
  Moves().SwapIndexId(0, 1);
  EXPECT_EQ(Moves().GetEquipIndex(400004), 1);
  EXPECT_EQ(Moves().EquipmentSpecialMoveDataDictionary().count(0), 0u);
}

TEST_F(SpecialMoveTest, RefusedMovesChangeNothing) {
  Start();
  Own({400001});
  // Granting 400001 made the controller dirty; saving here lets the IsDirty check at the end speak
  // for the refused calls alone.
  SavedSlots();
  int changes = 0;
  Moves().OnChangeEquipment += [&] { ++changes; };
  for (int32_t id : {400002 /* unowned */, 400023 /* skill-fired */, 123 /* none */}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Moves().AddEquipmentId(id, 0));
    Moves().RemoveEquipmentId(id);
  }
  Moves().RemoveEquipmentId(400001);  // owned, not equipped
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(Moves().IsDirty());
  EXPECT_TRUE(Moves().EquipmentSpecialMoveDataList().empty());
  // The skill-fired move is found, never owned, and never granted.
  auto* skill = Moves().GetSpecialMoveStatusData(400023);
  ASSERT_NE(skill, nullptr);
  EXPECT_FALSE(skill->Has());
  EXPECT_EQ(skill->ResearchLevel(), 0);
  EXPECT_FALSE(Moves().AddItem(400023, 1));
  EXPECT_EQ(Moves().GetDataIndex(400023), -1);
}

TEST_F(SpecialMoveTest, ASlotOpensAtItsSmashLevelAsNeverSetAndTheMarkersSurviveRestart) {
  Store::SaveSmashLevel(11);
  Start();
  ASSERT_EQ(Moves().PossibleEquipCount(), 2);
  // The rate is 1 + 1.175^level / 10, so level 1 gives 1.1175. Level 0 is a case of its own: it
  // gives exactly 1, not the 1.1 the formula would yield.
  EXPECT_NEAR(static_cast<double>(SpecialMoveStatusController::SmashRateOf(1)), 1.1175, 1e-6);
  EXPECT_DOUBLE_EQ(static_cast<double>(SpecialMoveStatusController::SmashRateOf(0)), 1);
  // Enough item points for one more smash level.
  for (const auto& m : Moves().SpecialMoveStatusDataList()) Moves().AddItem(m->Id(), 100000);
  std::vector<Orvane::LevelUpItemStatusController::LevelUpData> levels;
  std::vector<Orvane::LevelUpItemStatusController::ExchangeData> exchanges;
  // Levelling the moves has to come before ItemPointLevelUp, which draws on the points gained
  // here.
  Moves().AllLevelUp(levels, exchanges);
  int opened = 0;
  Moves().OnPossibleEquipCount += [&] { ++opened; };
  int64_t last = 0, request = 0;
  ASSERT_TRUE(Moves().ItemPointLevelUp(last, request));
  EXPECT_EQ(Moves().ItemPointLevel(), 12);
  EXPECT_EQ(Moves().PossibleEquipCount(), 3);
  EXPECT_EQ(opened, 1);
  // Only the slot that opened during play is marked. Slots 0 and 1 were open when the player
  // loaded and are not listed, though nothing has been equipped in them yet.
  EXPECT_EQ(Moves().NeverSetIndexList(), std::set<int32_t>{2});
  EXPECT_NEAR(static_cast<double>(Moves().SmashRate()), 1 + std::pow(1.175f, 12) / 10, 1e-5);
  // Slot 0 holds a move, slot 1 emptied by unequipping, slot 2 never set.
  ASSERT_TRUE(Moves().AddEquipmentId(400003, 0));
  ASSERT_TRUE(Moves().AddEquipmentId(400001, 1));
  Moves().RemoveEquipmentId(400001);
  // The saved list tells two kinds of empty slot apart: 0 is a slot that was emptied, -1 one that
  // was never set. Both must survive, or the never-set marker would be lost on restart.
  EXPECT_EQ(SavedSlots(), (std::vector<int32_t>{400003, 0, -1}));

  PlayerDataManager& again = Restart();
  SpecialMoveStatusController& moves = again.GetSpecialMoveStatusController();
  EXPECT_EQ(moves.PossibleEquipCount(), 3);
  EXPECT_EQ(moves.GetEquipIndex(400003), 0);
  EXPECT_EQ(moves.NeverSetIndexList(), std::set<int32_t>{2});
  EXPECT_EQ(moves.ItemPointLevel(), 12);
}

TEST_F(SpecialMoveTest, SlotsBeyondTheOpenCountAndUnknownIdsAreDroppedAtTheNextSave) {
  Store::SaveEquipmentIdList({400023, -1, 400002, 999});  // skill-fired, never set, beyond, none
  Start();
  Own({400002});
  EXPECT_EQ(Moves().GetEquipIndex(400023), -1);
  EXPECT_EQ(Moves().GetEquipIndex(400002), 2);  // loaded beyond the one open slot
  Moves().SetAuto(false);
  // With no smash level stored one slot is open, so the row is cut to a single entry. That slot
  // held the rejected 400023 and is written as 0, emptied, not as -1.
  EXPECT_EQ(SavedSlots(), (std::vector<int32_t>{0}));
  EXPECT_FALSE(Store::LoadAutoFlag());
}

TEST_F(SpecialMoveTest, CategoriesCountEquippedMovesWithGrantsAndResearch) {
  Store::SaveSmashLevel(6);
  PlayerDataManager& p = Start();
  // The root would push the skill totals' grants (none) over the lists set here.
  p.GetMainSkillManager().OnSkillUpdateCallback.Clear();
  Own({400003, 400008});
  ASSERT_TRUE(Moves().AddEquipmentId(400003, 0));  // Fire, Sky
  ASSERT_TRUE(Moves().AddEquipmentId(400008, 1));  // Fire
  using C = SpecialMoveCategory;
  EXPECT_EQ(Moves().CategoryCountList().at(C::Fire), 2);
  EXPECT_EQ(Moves().CategoryCountList().at(C::Magic), 0);
  int events = 0;
  Moves().OnChangeSpecialMoveCategory += [&] { ++events; };
  Moves().SetSpecialMoveCategoryGrantList({C::Sky, C::Magic});
  // The same list a second time must raise no event, which is why the count below stays at 1.
  Moves().SetSpecialMoveCategoryGrantList({C::Sky, C::Magic});
  EXPECT_EQ(events, 1);
  const auto* fireSky = Moves().GetItem(400003);
  // Grants follow the master's categories and duplicates are dropped: Fire, Sky plus the granted
  // Sky, Magic gives Fire, Sky, Magic.
  EXPECT_EQ(fireSky->CategoryList(), (std::vector<C>{C::Fire, C::Sky, C::Magic}));
  // Sky comes from 400003 itself and from the grant on 400008, so each equipped move counts once
  // and the total is 2, not 3.
  EXPECT_EQ(Moves().CategoryCountList().at(C::Sky), 2);
  EXPECT_EQ(Moves().CategoryCountList().at(C::Magic), 2);
  // The skill-fired move keeps its own categories only.
  EXPECT_EQ(Moves().GetSpecialMoveStatusData(400023)->CategoryList(),
            p.MasterData()->SpecialMoveStatusMasterDataList().back().CategoryList());

  // Move 400008 gains Fire above research level 2 only, after the master's categories.
  Moves().SetSpecialMoveCategoryGrantList({C::Magic});
  SpecialMoveStatusData* bird = Moves().GetItem(400008);
  int research = 0;
  Moves().OnResearchLevelUp += [&] { ++research; };
  // A new grant list replaces the former one, so Magic is gone from the expected categories below.
  Moves().SetSpecialMoveCategoryGrantList({C::Wisdom});
  bird->ResearchLevelUp();
  bird->ResearchLevelUp();
  EXPECT_EQ(bird->CategoryList(), (std::vector<C>{C::Fire, C::Wisdom}));
  // The list holds one entry for each research level from 0 up to the current one: three at level
  // 2.
  EXPECT_EQ(bird->AddSuccessRateList().size(), 3u);
  bird->ResearchLevelUp();
  // The level-ups were made on the move itself, yet the controller's event counted all three.
  EXPECT_EQ(research, 3);
  EXPECT_EQ(bird->ResearchLevel(), 3);
}

TEST_F(SpecialMoveTest, ResearchRatesRoundToFourDecimalsAndSurviveRestart) {
  Start();
  Own({400008});
  SpecialMoveStatusData* bird = Moves().GetItem(400008);
  int failures = 0;
  bird->OnAddResearchFailureCount += [&] { ++failures; };
  struct Case {
    float add;
    float expected;
  };
  // Each case adds to the running entry of research level 0.
  for (const Case c : {Case{0.1f, 0.1f}, Case{0.0123456f, 0.1123f}, Case{0.00005f, 0.1124f}, Case{-0.2f, -0.0876f}}) {
    bird->AddAddSuccessRate(c.add);
    EXPECT_FLOAT_EQ(bird->AddSuccessRateList()[0], c.expected) << c.add;
  }
  EXPECT_EQ(failures, 4);
  bird->ResearchLevelUp();
  bird->ResearchLevelUp();
  bird->ResearchLevelUp();
  // At research level 3 the addition goes to entry 3. Entries 1 and 2 were passed without one and
  // stay 0, as the list read back after the restart shows.
  bird->AddAddSuccessRate(0.25f);
  Own({400001});
  EXPECT_TRUE(Moves().IsDirty());
  player_->SaveData(PlayerDataManager::SaveDataUpload::Not);

  PlayerDataManager& again = Restart();
  const SpecialMoveStatusData* loaded = again.GetSpecialMoveStatusController().GetItem(400008);
  EXPECT_EQ(loaded->ResearchLevel(), 3);
  EXPECT_EQ(loaded->AddSuccessRateList(), (std::vector<float>{-0.0876f, 0, 0, 0.25f}));
  EXPECT_NE(std::find(loaded->CategoryList().begin(), loaded->CategoryList().end(), SpecialMoveCategory::Fire),
            loaded->CategoryList().end());
}

TEST(SpecialMoveValues, RatesRiseWithLevelAndTheSkillFiredMoveKeepsItsBase) {
  Orvane::Data::SpecialMoveStatusMasterData row;
  row.a = 400001;
  row.ma = 2.0f;
  row.mb = 0.5f;
  row.ca = 100;
  row.cb = 10;
  row.da = 1;
  row.db = 0.25f;
  row.n = 4;
  row.f = 10;
  Orvane::Data::SpecialMoveStatusSaveData save;
  save.SetId(400001);
  save.SetLevel(3);
  save.SetQuantity(1);
  SpecialMoveStatusData item(row, save, nullptr);
  // Values grow by their step for each level above the first. At level 3 that is two steps: 2 +
  // 0.5 * 2 = 3, 100 + 10 * 2 = 120 and 1 + 0.25 * 2 = 1.5.
  EXPECT_FLOAT_EQ(item.AttackRate(), 3.0f);
  EXPECT_FLOAT_EQ(item.Common1(), 120);
  EXPECT_FLOAT_EQ(item.Common2(), 1.5f);
  EXPECT_FLOAT_EQ(item.AssistAttackRange(), 4);
  // Takes no save data, so there is no level to add steps for and the base values 2 and 100 come
  // back.
  Orvane::SkillSpecialMoveStatusData skill(row, nullptr);
  EXPECT_FLOAT_EQ(skill.AttackRate(), 2.0f);
  EXPECT_FLOAT_EQ(skill.Common1(), 100);
  EXPECT_TRUE(skill.OverCheck(Orvane::Utility::NumeralEx(1)));

  // Move 400008 gains Fire above research level 2 only, before the granted ones.
  using C = SpecialMoveCategory;
  row.a = 400008;
  // With Sky as the only master category, the Fire gained by research becomes visible; in the
  // game's data 400008 already has Fire.
  row.l = {C::Sky};
  save.SetId(400008);
  save.SetResearchLevel(2);
  SpecialMoveStatusData bird(row, save, nullptr);
  // Sky is both a master category and a grant and appears once, in its master place.
  bird.SetSpecialMoveCategoryGrantList({C::Fire, C::Magic, C::Sky});
  EXPECT_EQ(bird.CategoryList(), (std::vector<C>{C::Sky, C::Fire, C::Magic}));
  bird.SetSpecialMoveCategoryGrantList({});
  EXPECT_EQ(bird.CategoryList(), (std::vector<C>{C::Sky}));
  bird.ResearchLevelUp();
  EXPECT_EQ(bird.CategoryList(), (std::vector<C>{C::Sky, C::Fire}));
  EXPECT_EQ(bird.AddSuccessRateList().size(), 4u);
  // Another move at the same research level gains nothing.
  row.a = 400001;
  save.SetId(400001);
  // Level 5 is well above the threshold, so the missing Fire shows that the gain depends on the id
  // and not on the level alone.
  save.SetResearchLevel(5);
  SpecialMoveStatusData other(row, save, nullptr);
  EXPECT_EQ(other.CategoryList(), (std::vector<C>{C::Sky}));
}

}  // namespace
}  // namespace state_test
