/*
 * Tests tactics: equipping them into slots that open with the strategy level, and how the skill
 * lines of an equipped tactic reach the skill totals. Some tests run a whole player, write the
 * strategy level to the Store before Open, and follow a line's value from the tactic into the
 * controller's SkillManager or the main one. Others build TacticsStatusData from hand-made rows,
 * to check when a line opens, where its value stops and how line texts are joined. The restart
 * tests read the saved slots back through a second manager.
 */
#include <algorithm>
#include <set>

#include "state/characters/SkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"

namespace state_test {
namespace {

using Orvane::TacticsStatusController;
namespace Store = Orvane::Data::DataStore::Tactics;

class TacticsTest : public StateTest {};

TEST_F(TacticsTest, EquippingOverAnotherTacticRaisesTwoEventsAndTheTotalsFollowTheSlots) {
  // One level short of the second slot, so the row has a single slot and the next equip has to
  // displace the first tactic.
  Store::SaveStrategyLevel(9);
  PlayerDataManager& p = Open();
  TacticsStatusController& tactics = p.GetTacticsStatusController();
  Orvane::SkillManager& skills = *tactics.GetSkillManager();
  ASSERT_EQ(tactics.PossibleEquipCount(), 1);
  ASSERT_TRUE(tactics.AddItem(500001, 1));
  ASSERT_TRUE(tactics.AddItem(500002, 1));
  EXPECT_FALSE(tactics.AddEquipmentId(500003, 0));  // not owned
  // The first lines of the two tactics are skills 1 and 2.
  ASSERT_TRUE(tactics.AddEquipmentId(500001, 0));
  const float first = tactics.GetTacticsStatusData(500001)->TacticsSkillDataList()[0]->Value();
  // The total equals the line's own value, so nothing else may add to skill 1 in this setup.
  EXPECT_FLOAT_EQ(skills.GetValue(1), first);
  int changes = 0;
  tactics.OnChangeEquipment += [&] { ++changes; };
  ASSERT_TRUE(tactics.AddEquipmentId(500002, 0));
  // Displacing 500001 and placing 500002 raise one event each, while moving a special move to
  // another slot raises one in all.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(tactics.GetEquipIndex(500001), -1);
  // The skill is gone from the totals, not left behind with a value of 0.
  EXPECT_FALSE(skills.IsContains(1));
  EXPECT_FLOAT_EQ(skills.GetValue(2), tactics.GetTacticsStatusData(500002)->TacticsSkillDataList()[0]->Value());
  // A full row refuses without an event.
  EXPECT_FALSE(tactics.AddEquipmentId(500001, -1));
  EXPECT_EQ(changes, 2);
  // Unequipped, nothing counts.
  tactics.RemoveEquipmentId(500002);
  EXPECT_FALSE(skills.IsContains(2));
}

TEST_F(TacticsTest, LinesOpenAtTheirLevelAndStopAtTheirRowsMaximum) {
  Orvane::Data::TacticsStatusMasterData row;
  row.a = 500001;
  row.c = 200;
  Orvane::Data::TacticsSkillRequestMasterData open1, open2;
  open1.a = 1;
  open2.a = 10;
  row.g = {open1, open2};
  Orvane::Data::TacticsSkillMasterData line0, line2, line9;
  line0.a = 0;
  line0.b = 1;
  line0.c = 1;
  line0.d = 1;
  line0.e = 3;  // value stops at level 3
  line2.a = 2;
  line2.b = 1;
  line2.c = 2;
  line2.d = 0.5f;
  line2.e = 100;
  line9.a = 5;  // no opening row: never opens
  line9.b = 1;
  line9.c = 1;
  line9.e = 100;
  row.h = {line0, line2, line9};
  Orvane::Data::TacticsStatusSaveData save;
  save.SetId(500001);
  save.SetLevel(5);
  save.SetQuantity(1000);
  // Empties the log so that the message checked below must come from building this tactic.
  ClearLog();
  Orvane::TacticsStatusData tactic(row, save, nullptr);
  EXPECT_TRUE(Logged("never opens"));
  const auto& lines = tactic.TacticsSkillDataList();
  EXPECT_TRUE(lines[0]->IsValidity());
  // At level 5 the value would be 1 + 1 * 4 = 5 without its limit; it stops at 1 + 1 * 2 = 3.
  EXPECT_FLOAT_EQ(lines[0]->Value(), 3);  // held at level 3
  // This line waits for level 10 and the tactic is at 5.
  EXPECT_FALSE(lines[1]->IsValidity());
  EXPECT_EQ(tactic.GetTacticsRequestOpenLevel(2), 10);
  EXPECT_FALSE(lines[2]->IsValidity());
  save.SetLevel(10);
  // Built anew from the changed save data; the level 5 tactic above is not expected to follow the
  // change.
  Orvane::TacticsStatusData higher(row, save, nullptr);
  EXPECT_TRUE(higher.TacticsSkillDataList()[1]->IsValidity());
  // Steps count from level 1, not from the level at which the line opened: nine steps at level 10
  // make 6.5.
  EXPECT_FLOAT_EQ(higher.TacticsSkillDataList()[1]->Value(), 2 + 0.5f * 9);
  EXPECT_TRUE(higher.TacticsSkillDataList()[0]->IsValidity());
  // A line whose opening row is missing stays closed at higher levels too; it is logged and not
  // treated as open from the start.
  EXPECT_FALSE(higher.TacticsSkillDataList()[2]->IsValidity());
  // Not owned: nothing is valid.
  save.SetQuantity(0);
  Orvane::TacticsStatusData unowned(row, save, nullptr);
  EXPECT_FALSE(unowned.TacticsSkillDataList()[0]->IsValidity());
}

TEST_F(TacticsTest, TwoLinesOfOneNumberJoinWithOneBreakTheSecondAsSkillOnly) {
  Orvane::Data::TacticsStatusMasterData row;
  row.a = 500001;
  row.c = 200;
  Orvane::Data::TacticsSkillRequestMasterData open1;
  open1.a = 10;
  row.g = {open1};
  Orvane::Data::TacticsSkillMasterData attack, none, hp;
  attack.a = 1;
  attack.b = 1;
  attack.c = 2;
  attack.d = 1;
  attack.e = 100;
  none.a = 1;  // no skill: adds only its break
  hp.a = 1;
  hp.b = 2;
  hp.c = 3;
  hp.d = 1;
  hp.e = 100;
  row.h = {attack, hp};
  Orvane::Data::TacticsStatusSaveData save;
  save.SetId(500001);
  save.SetLevel(4);
  save.SetQuantity(1);
  Orvane::TacticsStatusData closed(row, save, nullptr);
  const auto& lines = closed.TacticsSkillDataList();
  // Not open yet: both show the value at the opening level 10.
  EXPECT_EQ(closed.GetSkillText(1), lines[0]->GetOpenValueNoneRequestSkillText(false, true) + "\n" +
                                        lines[1]->GetOpenValueNoneRequestSkillText(true, true));
  // The preview uses the opening level, 2 + 1 * 9 = 11; the tactic's present level 4 would give 5.
  EXPECT_NE(closed.GetSkillText(1).find("+11"), std::string::npos) << closed.GetSkillText(1);  // 2 + 9
  // A number that no line carries gives an empty text, not an error.
  EXPECT_EQ(closed.GetSkillText(2), "");
  save.SetLevel(10);
  Orvane::TacticsStatusData open(row, save, nullptr);
  const std::string text = open.GetSkillText(1);
  EXPECT_EQ(text, open.TacticsSkillDataList()[0]->GetNoneRequestSkillText(false, true) + "\n" +
                      open.TacticsSkillDataList()[1]->GetNoneRequestSkillText(true, true));
  // One break in all also shows that neither line's own text contains one.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  // A row of its own: the data above keeps pointing into the first row's lines.
  Orvane::Data::TacticsStatusMasterData rowWithNone = row;
  rowWithNone.h = {attack, none, hp};
  Orvane::TacticsStatusData withNone(rowWithNone, save, nullptr);
  // The line without a skill adds no words, but its break remains, so two breaks stand between the
  // others.
  EXPECT_EQ(withNone.GetSkillText(1), open.TacticsSkillDataList()[0]->GetNoneRequestSkillText(false, true) + "\n\n" +
                                          open.TacticsSkillDataList()[1]->GetNoneRequestSkillText(true, true));
}

TEST_F(TacticsTest, TheStrategyLevelOpensASlotOnceAndItsLinesReachTheMainTotals) {
  Store::SaveStrategyLevel(9);
  PlayerDataManager& p = Open();
  TacticsStatusController& tactics = p.GetTacticsStatusController();
  ASSERT_EQ(tactics.PossibleEquipCount(), 1);
  // Seven tactics with 5000 copies each bring enough points, once levelled, for the two strategy
  // levels taken below.
  for (int32_t id = 500001; id <= 500007; ++id) ASSERT_TRUE(tactics.AddItem(id, 5000));
  std::vector<Orvane::LevelUpItemStatusController::LevelUpData> levels;
  std::vector<Orvane::LevelUpItemStatusController::ExchangeData> exchanges;
  tactics.AllLevelUp(levels, exchanges);
  int opened = 0;
  tactics.OnPossibleEquipCount += [&] { ++opened; };
  int64_t last = 0, request = 0;
  ASSERT_TRUE(tactics.ItemPointLevelUp(last, request));
  EXPECT_EQ(tactics.ItemPointLevel(), 10);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(tactics.PossibleEquipCount(), 2);
  // Slot 1 opened during play and is marked never set; slot 0, open since loading, is not,
  // although it is still empty.
  EXPECT_EQ(tactics.NeverSetIndexList(), std::set<int32_t>{1});
  // Tactics share the special moves' curve: level 10 gives 1 + 1.175^10 / 10, about 1.50. The
  // comparison is exact, so both must use the same arithmetic.
  EXPECT_EQ(tactics.TacticsRate(), Orvane::SpecialMoveStatusController::SmashRateOf(10));
  ASSERT_TRUE(tactics.ItemPointLevelUp(last, request));  // 11: no new slot
  EXPECT_EQ(opened, 1);
  // Equipped, 500002's first line (skill 2) counts in the game's totals.
  ASSERT_TRUE(tactics.AddEquipmentId(500002, -1));
  EXPECT_EQ(tactics.GetEquipIndex(500002), 0);
  const float line = tactics.GetTacticsStatusData(500002)->TacticsSkillDataList()[0]->Value();
  EXPECT_FLOAT_EQ(p.GetMainSkillManager().GetValue(2), line);
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  // The untouched new slot is written as -1, which lets the restarted player list it as never set
  // again.
  EXPECT_EQ(Store::LoadEquipmentIdList(), (std::vector<int32_t>{500002, -1}));
  PlayerDataManager& again = Restart();
  EXPECT_EQ(again.GetTacticsStatusController().NeverSetIndexList(), std::set<int32_t>{1});
  // The main total is checked right after the restart, with no equip call, so loading has to carry
  // the slots' lines into it.
  EXPECT_FLOAT_EQ(again.GetMainSkillManager().GetValue(2), line);
}

TEST_F(TacticsTest, SlotsAndNeverSetMarkersSurviveRestart) {
  Store::SaveStrategyLevel(10);
  PlayerDataManager& p = Open();
  TacticsStatusController& tactics = p.GetTacticsStatusController();
  ASSERT_EQ(tactics.PossibleEquipCount(), 2);
  ASSERT_TRUE(tactics.AddItem(500001, 1));
  ASSERT_TRUE(tactics.AddEquipmentId(500001, 0));
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  // Here both slots were already open when the player loaded, so the empty one is saved as 0, not
  // as -1.
  EXPECT_EQ(Store::LoadEquipmentIdList(), (std::vector<int32_t>{500001, 0}));
  PlayerDataManager& again = Restart();
  EXPECT_EQ(again.GetTacticsStatusController().GetEquipIndex(500001), 0);
  // Being back in its slot is not enough; the tactic's first line must count in the controller's
  // totals again.
  EXPECT_GT(again.GetTacticsStatusController().GetSkillManager()->GetValue(1), 0);
}

}  // namespace
}  // namespace state_test
