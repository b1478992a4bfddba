// Feature unlock conditions: the mission-derived ones follow the first mission
// that asks for a feature.
#include <gtest/gtest.h>

#include "store/master/ReleaseContentDefine.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"

using namespace Orvane;

namespace {

// ReleaseContentDefine keeps its derived conditions and the master data pointer in static state
// that outlives a test. The fixture therefore resets the conditions on both sides of each test and
// takes the pointer back before master_ is destroyed.
class ReleaseContent : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseContentDefine::ResetDerivedConditions();
    ReleaseContentDefine::SetMasterData(&master_);
  }
  void TearDown() override {
    ReleaseContentDefine::ResetDerivedConditions();
    ReleaseContentDefine::SetMasterData(nullptr);
  }
  // Takes the rows as bare JSON objects separated by commas and wraps them into the {"i":[...]}
  // document that the master data expects. A second call replaces the rows, but not the conditions
  // already derived from them.
  void Missions(const std::string& rows) {
    ASSERT_TRUE(master_.SetMasterData(MasterDataKind::MissionData, R"({"i":[)" + rows + "]}"));
  }
  Utility::MasterDataManager master_;
  PlayerDataManager player_;
};

// The threshold is the lowest id of the kind minus one. Kind 32 has ids 9 and 5, so weapon and
// armor get 5 - 1 = 4, and kind 34 with id 3 gives 2. The row with kind 1 belongs to none of the
// checked features.
TEST_F(ReleaseContent, FirstMissionOfEachKindGivesItsThreshold) {
  // Rows are stored sorted by id, so the first of a kind is the lowest id.
  Missions(R"({"a":9,"b":32},{"a":5,"b":32},{"a":7,"b":33},{"a":3,"b":34},{"a":12,"b":16},
              {"a":20,"b":46},{"a":21,"b":47},{"a":30,"b":49},{"a":2,"b":1})");
  struct Case {
    const ReleaseCondition& condition;
    float threshold;
  };
  const Case cases[] = {
      {ReleaseContentDefine::WeaponContent(), 4},          {ReleaseContentDefine::ArmorContent(), 4},
      {ReleaseContentDefine::SpecialMoveContent(), 6},     {ReleaseContentDefine::TacticsContent(), 2},
      {ReleaseContentDefine::ComradeContent(), 11},        {ReleaseContentDefine::DungeonContent(), 19},
      {ReleaseContentDefine::MatatabiDungeonContent(), 20}, {ReleaseContentDefine::BossRushDungeonContent(), 29},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.condition.Type, ReleaseRequestType::MissionProgress);
    EXPECT_FLOAT_EQ(c.condition.Value, c.threshold);
  }

  // Closed at mission 4, open at mission 5.
  player_.MissionData().SetMissionNumber(4);
  // The mission number has to exceed the value: 4 against 4 stays closed, 5 against 4 opens.
  EXPECT_FALSE(player_.IsRelease(ReleaseContentDefine::WeaponContent()));
  player_.MissionData().SetMissionNumber(5);
  EXPECT_TRUE(player_.IsRelease(ReleaseContentDefine::WeaponContent()));
}

// Addresses are compared, not values, because the gacha dictionary holds pointers to the
// conditions. The reset between the halves lets each of the two accessors be the one that creates
// the shared object.
TEST_F(ReleaseContent, WeaponAndArmorShareOneObjectInEitherOrderAndKeepIt) {
  Missions(R"({"a":5,"b":32})");
  const auto* armorFirst = &ReleaseContentDefine::ArmorContent();
  EXPECT_EQ(armorFirst, &ReleaseContentDefine::WeaponContent());
  ReleaseContentDefine::ResetDerivedConditions();
  const auto* weaponFirst = &ReleaseContentDefine::WeaponContent();
  EXPECT_EQ(weaponFirst, &ReleaseContentDefine::ArmorContent());
  EXPECT_EQ(ReleaseContentDefine::GachaContentList().at(GachaType::WeaponArmor), weaponFirst);

  // A later change of the mission rows does not reach a kept condition.
  Missions(R"({"a":40,"b":32})");
  // Derived again, the new row would give 39. The value stays 4 because nothing has reset the
  // conditions since they were first asked for.
  EXPECT_FLOAT_EQ(ReleaseContentDefine::WeaponContent().Value, 4);
}

TEST_F(ReleaseContent, DictionariesShareTheFixedConditions) {
  Missions(R"({"a":13,"b":46})");
  const auto& dungeons = ReleaseContentDefine::DungeonContentList();
  EXPECT_EQ(dungeons.at(DungeonType::TreasureDungeon), &ReleaseContentDefine::HiddenTreasureContent);
  EXPECT_EQ(dungeons.at(DungeonType::GoldDungeon), &ReleaseContentDefine::DungeonContent());
  EXPECT_EQ(dungeons.at(DungeonType::ChallengeDungeon)->Type, ReleaseRequestType::HeroLevel);
  EXPECT_FLOAT_EQ(dungeons.at(DungeonType::ChallengeDungeon)->Value, 140);
  EXPECT_TRUE(player_.IsRelease(*dungeons.at(DungeonType::PreviousLifeDungeon)));
  EXPECT_EQ(ReleaseContentDefine::GachaContentList().at(GachaType::Guardian), &ReleaseContentDefine::GuardianContent);
  EXPECT_EQ(ReleaseContentDefine::OfflineReward, 15);
  EXPECT_EQ(ReleaseContentDefine::Message, 15);
  EXPECT_EQ(ReleaseContentDefine::OptionNotice, 15);
  EXPECT_EQ(ReleaseContentDefine::DeliveryItem, 9);
  EXPECT_EQ(ReleaseContentDefine::SpeedUp, 9);
}

// No mission of the kind can mean two things. Without master data the condition is closed even at
// mission 100000, and with rows loaded but none of the kind it is open. No reset stands between
// the halves, so the closed answer must not be kept.
TEST_F(ReleaseContent, AKindNoMissionAsksForIsOpenButUnloadedMissionsKeepItClosed) {
  ReleaseContentDefine::SetMasterData(nullptr);
  const auto& early = ReleaseContentDefine::TacticsContent();
  player_.MissionData().SetMissionNumber(100000);
  EXPECT_FALSE(player_.IsRelease(early)) << "not known before the master data loaded";

  ReleaseContentDefine::SetMasterData(&master_);
  Missions(R"({"a":1,"b":1})");
  EXPECT_TRUE(player_.IsRelease(ReleaseContentDefine::TacticsContent())) << "not held back by the chain";
  player_.MissionData().SetMissionNumber(1);
  EXPECT_TRUE(player_.IsRelease(ReleaseContentDefine::TacticsContent()));
}

}  // namespace
