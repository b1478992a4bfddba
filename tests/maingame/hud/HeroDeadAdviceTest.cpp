// The defeat advice over saved game states: the rules' order, the ones that hold
// whatever the contents' unlock state, the dungeon rule, and the last rule's fallback.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "maingame/hud/HeroDeadAdvice.h"
#include "state/player/StateFixture.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/DungeonDataController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/progression/GachaDataController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "state/player/MissionDataController.h"

namespace {

using namespace Orvane;
namespace Advice = Orvane::MainGame::HeroDeadAdvice;

// Each test asks for advice on a real player state loaded from a fresh save, with the unlock
// conditions taken from the master tables.
class HeroDeadAdviceTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    // The unlock conditions are static and outlive a test. Whatever an earlier one derived is
    // dropped before the new tables are set, and both are in place before the state opens.
    ReleaseContentDefine::ResetDerivedConditions();
    ReleaseContentDefine::SetMasterData(master_);
    Open();
  }
  void TearDown() override {
    // The tables are withdrawn before the base class tears down, so the static conditions do not
    // keep pointing at them.
    ReleaseContentDefine::SetMasterData(nullptr);
    ReleaseContentDefine::ResetDerivedConditions();
    StateTest::TearDown();
  }
  // A plain stage for the rules to look at: it has no enemies and no reward list.
  static std::unique_ptr<BattleStageData> Normal() {
    using Utility::NumeralEx;
    return std::make_unique<NormalBattleStageData>(std::vector<EnemyGroupData>{}, "Field_01", "Stage 1", 1,
                                                   NumeralEx(1), NumeralEx(1), NumeralEx(1), NumeralEx(1),
                                                   NumeralEx(1), NumeralEx(1),
                                                   NormalBattleStageData::StageDataType::Normal,
                                                   std::vector<int32_t>{}, 30.0f);
  }
  static std::unique_ptr<BattleStageData> Dungeon(DungeonType type) {
    using Utility::NumeralEx;
    return std::make_unique<DungeonBattleStageData>(type, std::vector<EnemyGroupData>{}, "Field_01", "Dungeon", 1,
                                                    NumeralEx(1), NumeralEx(1), 60.0f, NumeralEx(1), NumeralEx(1));
  }
  // Reads the player member at the moment of the call, so it also works on the state that a
  // Restart has put in place.
  int Rule(const BattleStageData& stage) { return Advice::Rule(*player, stage); }
  void Add(ItemType type, double count) {
    player->GetItemStatusController().AddItem(static_cast<int32_t>(type), Utility::NumeralEx(count), PaymentType::Free);
  }
  // Every content that opens by mission progress.
  void Unlock() { player->MissionData().SetMissionNumber(1000); }
  // The first comrade opened and evolved once: its second knowledge is open and not
  // chosen, and its slots are empty.
  ComradeStatusData& OpenComradeWithSecondKnowledge() {
    ComradeStatusData& comrade = player->GetComradeStatusController().ComradeStatusDataList().front();
    comrade.Open();
    comrade.Evolution(1);
    return comrade;
  }
  // The first weapon equipped and the next, stronger one owned beside it.
  void StrongerWeaponOwned() {
    auto& weapons = player->GetWeaponStatusController();
    // The first weapon has to be owned before it can be equipped. The second is then added but
    // left unequipped, which is what the rule looks for.
    ASSERT_TRUE(weapons.AddItem(100001, 1));
    ASSERT_TRUE(weapons.SetEquipmentId(100001));
    ASSERT_TRUE(weapons.AddItem(100002, 1));
  }
};

// One saved state a row, built on a fresh save; each row's stages with the rule they give.
TEST_F(HeroDeadAdviceTest, TheFirstRuleThatHoldsGivesTheLine) {
  auto normal = Normal();
  auto gold = Dungeon(DungeonType::GoldDungeon);
  auto previous = Dungeon(DungeonType::PreviousLifeDungeon);
  // A state, the steps that create it, and the rule number expected in each of the three stages.
  struct Row {
    const char* state;
    std::function<void()> make;
    int onNormal, inGoldDungeon, inPreviousLifeDungeon;
  };
  // The lowest-numbered rule that holds wins. Rule 17 always holds in the gold dungeon, so it
  // hides 19, 20, 22, 23, 24 and 27 there, while 1, 12, 15 and 16 still come before it. The
  // previous-life dungeon does not have that rule and gives the same numbers as a normal stage.
  const std::vector<Row> rows = {
      {"nothing helps: the last rule, and the dungeon rule outside the previous-life dungeon", [] {}, 27, 17, 27},
      {"mackerel for the brilliance attack, every content locked", [&] { Add(ItemType::BoiledMackerel, 10); }, 23,
       17, 23},
      {"protein for a training, every content locked", [&] { Add(ItemType::Protein, 1e9); }, 15, 15, 15},
      {"an unopened sacred box, every content locked", [&] {
         player->GetSacredTreasureStatusController().AddSacredBox({1});
         // The mackerel alone would give 23, as in the second row, so getting 22 shows that the
         // unopened box is considered first.
         Add(ItemType::BoiledMackerel, 10);
       }, 22, 17, 22},
      {"an equipped hidden treasure and fragments for its step, every content locked", [&] {
         HiddenTreasureStatusController& treasures = player->GetHiddenTreasureStatusController();
         // The treasure has to be opened before it can be equipped, and the fragments are then
         // there for its next step.
         treasures.GetData(4)->Open();
         ASSERT_TRUE(treasures.SetEquipId(4));
         Add(ItemType::HiddenTreasureFragment, 1e9);
       }, 12, 12, 12},
      {"a guardian summon left, every content locked", [&] {
         // The controller hands out the general gacha type. The cast reaches the guardian one,
         // which can take a ticket.
         auto* gacha = dynamic_cast<GuardianGachaData*>(player->GetGachaDataController().GetGachaData(GachaType::Guardian));
         ASSERT_NE(gacha, nullptr);
         gacha->AddTicket();
       }, 19, 17, 19},
      {"a main guardian placed and orbs for its level, every content locked", [&] {
         ASSERT_TRUE(player->AddItem(600001, Utility::IntegerEx(1), PaymentType::Free));
         // The guardian just added goes into slot 0, the main one, and the orbs then make its
         // level affordable.
         ASSERT_TRUE(player->GetGuardianStatusController().AddEquipmentId(600001, 0));
         Add(ItemType::GuardianOrb, 1e12);
       }, 20, 17, 20},
      {"an open comrade with a knowledge to choose and a free slot, every content locked", [&] {
         ComradeStatusData& comrade = OpenComradeWithSecondKnowledge();
         // Confirms that a knowledge slot is still free, since rule 16 needs both a free slot and
         // something to put in it.
         ASSERT_FALSE(comrade.IsMaxSelectKnowledge());
       }, 16, 16, 16},
      {"the same comrade with that knowledge slotted, every content locked", [&] {
         ComradeStatusData& comrade = OpenComradeWithSecondKnowledge();
         // Filling the slot removes the reason for rule 16. Nothing else in this state helps, so
         // the answers are those of the first row.
         ASSERT_TRUE(comrade.AddKnowledgeIndex(1));
         ASSERT_TRUE(comrade.IsMaxSelectKnowledge());
       }, 27, 17, 27},
      {"every content open and gems for 33 lots", [&] {
         // These gems lead to a rule only because the contents are unlocked. Most of the rows
         // above hold with everything locked.
         Unlock();
         Add(ItemType::Gem, 300);
       }, 24, 17, 24},
      {"a stronger unequipped weapon beside everything else", [&] {
         Unlock();
         StrongerWeaponOwned();
         // Gems, mackerel and protein would give 24, 23 and 15 by themselves. They are added to
         // show that the weapon rule comes before all of them, in the gold dungeon too.
         Add(ItemType::Gem, 300);
         Add(ItemType::BoiledMackerel, 10);
         Add(ItemType::Protein, 1e9);
       }, 1, 1, 1},
      {"the same weapon while weapons are locked", [&] {
         // The weapon is still the stronger one, but without Unlock() its rule is skipped and the
         // mackerel's 23 is the first that holds.
         StrongerWeaponOwned();
         Add(ItemType::BoiledMackerel, 10);
       }, 23, 17, 23},
  };
  bool first = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    // SetUp has already opened a fresh state for the first row. Each later one restarts so that
    // items added by the row before are gone; leftover protein, for instance, would give 15 in
    // rows that expect a higher number.
    if (!first) Restart();
    first = false;
    // The step runs here, not when the table is built, so it changes the state that the Restart
    // just loaded.
    row.make();
    EXPECT_EQ(Rule(*normal), row.onNormal);
    EXPECT_EQ(Rule(*gold), row.inGoldDungeon);
    EXPECT_EQ(Rule(*previous), row.inPreviousLifeDungeon);
  }
}

TEST_F(HeroDeadAdviceTest, TheLineIsTheRulesTerm) {
  auto normal = Normal();
  // On an untouched save these are rules 27 and 17, as in the first row of the table above.
  EXPECT_EQ(Advice::GetText(*player, *normal), ScriptLocalization::DeadMessage::StatusLevelUp());
  auto gold = Dungeon(DungeonType::GoldDungeon);
  EXPECT_EQ(Advice::GetText(*player, *gold), ScriptLocalization::DeadMessage::AdjustDungeonLevel());
  EXPECT_EQ(Advice::Term(1), ScriptLocalization::DeadMessage::StrongerWeapon());
  // Rules 11 and 12 share one line of text, as do 14 and 15. The text alone cannot tell them
  // apart, which is why the table test compares rule numbers.
  EXPECT_EQ(Advice::Term(11), Advice::Term(12));
  EXPECT_EQ(Advice::Term(14), Advice::Term(15));
}

}  // namespace
