// The packaged missions carry the first-run tutorial: a row of every milestone in the
// chain's order, only missions the battle or the guide can bring to an end before the end
// mission, and rewards that pay for what each step waits on with the battle held.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "maingame/scene/MainGameManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/EnemyGroupData.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/StageDataController.h"
#include "store/master/QuestMasterData.h"
#include "support/GameSceneBed.h"

namespace orvane_tutorial_test {
namespace {

using Orvane::MissionType;
using Orvane::Data::MissionMasterData;

// Checks the packaged table itself through a real account, so the prices, starting items and waves
// come from the same data the game uses. Rows are read from the player's mission controller.
class StartTutorialData : public orvane_test::GameSceneBed {
 protected:
  // A new account's scene, its tutorials recorded done so nothing holds the state.
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
    MakeAccount();
    OpenGameScene();
  }
  const std::vector<MissionMasterData>& Rows() const { return Player().GetMissionDataController().MissionMasterDataList(); }
  // The earliest row of the type in table order, or nullptr. A type may come back later with a
  // higher target, and only its first row is the milestone.
  const MissionMasterData* First(MissionType type) const {
    for (const MissionMasterData& row : Rows())
      if (row.MissionType() == type) return &row;
    return nullptr;
  }
  // The first stage mission that is not a loop and asks for 20 or more; one with a target of 3 is
  // passed over, so short stage missions between the milestones are not taken for the end.
  const MissionMasterData* End() const {
    for (const MissionMasterData& row : Rows())
      if (row.MissionType() == MissionType::StageProgress && row.MissionValue() >= 20.0f && !row.IsLoop()) return &row;
    return nullptr;
  }
};

TEST_F(StartTutorialData, EveryMilestoneHasARowInTheChainsOrder) {
  const MissionType order[] = {MissionType::HeroAttackLevel,  MissionType::HeroHitPointLevel,
                               MissionType::WeaponArmorSummon, MissionType::Comrade1Level,
                               MissionType::SpecialMoveSummon, MissionType::GoldDungeonClearProgress};
  // Starting from 1 keeps the opening mission's number free. Each row must then lie above the one
  // before: attack at 2, hit points at 3 and weapon-and-armour at 5 pass, while two equal numbers
  // would not.
  int32_t previous = 1;
  for (MissionType type : order) {
    const MissionMasterData* row = First(type);
    ASSERT_NE(row, nullptr) << "no mission of type " << static_cast<int>(type);
    EXPECT_GT(row->Id(), previous) << "type " << static_cast<int>(type);
    previous = row->Id();
  }
  // The gold level-up step claims both in a row.
  EXPECT_EQ(First(MissionType::HeroHitPointLevel)->Id(), First(MissionType::HeroAttackLevel)->Id() + 1);
  ASSERT_NE(End(), nullptr);
  EXPECT_GT(End()->Id(), previous);
}

TEST_F(StartTutorialData, TheFirstMissionEndsWithTheFirstWaveAndEveryLaterOneIsFoughtOrGuided) {
  ASSERT_FALSE(Rows().empty());
  const MissionMasterData& first = Rows().front();
  ASSERT_EQ(first.Id(), 1);
  ASSERT_EQ(first.MissionType(), MissionType::EnemyClash) << "the opening step claims it after its first fights";
  auto stage = Player().GetStageDataController().GetBattleStageData(1, false, false);
  Orvane::EnemyGroupData* wave = nullptr;
  ASSERT_TRUE(stage->GetEnemyGroup(0, wave));
  // The target must be met within the first wave, summed over its appearances: three entries of 2
  // enemies allow a target of up to 6. A higher one would need a second wave.
  int32_t enemies = 0;
  for (const auto& appearance : wave->EnemyAppearanceDataList()) enemies += appearance.EnemyCount();
  EXPECT_LE(first.MissionValue(), static_cast<float>(enemies));

  // What the battle brings about by itself, and what the guide points the way to.
  const std::vector<MissionType> led = {
      MissionType::StageProgress,     MissionType::EnemyClash,        MissionType::HeroAttackLevel,
      MissionType::HeroHitPointLevel, MissionType::Comrade1Level,     MissionType::WeaponArmorSummon,
      MissionType::SpecialMoveSummon, MissionType::GoldDungeonClearProgress,
      MissionType::MatatabiDungeonClearProgress, MissionType::BossRushDungeonClearProgress};
  for (const MissionMasterData& row : Rows()) {
    // The guide stops at the end mission, so later rows may be of other types. Breaking here
    // relies on the rows being in ascending order of number.
    if (row.Id() >= End()->Id()) break;
    EXPECT_NE(std::find(led.begin(), led.end(), row.MissionType()), led.end())
        << "mission " << row.Id() << " of type " << static_cast<int>(row.MissionType()) << " is neither fought nor guided";
  }
}

// The new player's purse walked through the missions up to the gold dungeon: each pays
// what its step charges from what the account started with and the rewards before it.
TEST_F(StartTutorialData, TheRewardsPayForTheLevelUpsTheFirstDrawsTheFirstComradeAndTheDungeon) {
  Orvane::PlayerDataManager& player = Player();
  Orvane::ItemStatusController& items = player.GetItemStatusController();
  // Keyed by the item's number because the rewards name their item that way. A reward in an item
  // not listed here starts its own entry from zero.
  std::map<int32_t, double> purse;
  for (Orvane::ItemType item : {Orvane::ItemType::Gold, Orvane::ItemType::Gem, Orvane::ItemType::Matatabi,
                                Orvane::ItemType::GoldDungeonTicket})
    purse[static_cast<int32_t>(item)] = static_cast<double>(items.GetItemStatusData(item)->RealQuantity());
  std::vector<std::string> shortfalls;
  // Notes a shortfall and still takes the full cost, so the debt carries on and one run reports
  // each gap. Holding 30 against a cost of 50 records 20 short and leaves -20; a reward of 100
  // then brings the purse to 80.
  const auto pay = [&](const MissionMasterData& row, Orvane::ItemType item, double cost, const char* what) {
    double& held = purse[static_cast<int32_t>(item)];
    if (held < cost)
      shortfalls.push_back(fmt::format("mission {} ({}): {} short of {}", row.Id(), what, cost - held, cost));
    held -= cost;
  };

  const int32_t last = First(MissionType::GoldDungeonClearProgress)->Id();
  for (const MissionMasterData& row : Rows()) {
    if (row.Id() > last) break;
    const auto target = static_cast<int32_t>(row.MissionValue());
    switch (row.MissionType()) {
      case MissionType::HeroAttackLevel:
      case MissionType::HeroHitPointLevel: {
        // Holds only while each of these two mission types is numbered exactly one above its stat;
        // renumbering either enum would price a different stat without a compile error.
        const auto stat = static_cast<Orvane::HeroStatusType>(static_cast<int32_t>(row.MissionType()) - 1);
        Orvane::HeroLevelUpStatusData* data = player.GetHeroStatusController().GetLevelUpData(stat);
        // The price is read before each LevelUp, so each level is charged at its own rate: going
        // from level 1 to a target of 5 takes four payments. The levels stay on the player, so a
        // later row of the type pays only for the rest.
        while (data->Level() < target) {
          pay(row, Orvane::ItemType::Gold, static_cast<double>(data->Gold()), "hero level");
          data->LevelUp();
        }
        break;
      }
      case MissionType::WeaponArmorSummon:
      case MissionType::SpecialMoveSummon:
        // The draw the tutorial points at.
        pay(row, Orvane::ItemType::Gem, Orvane::NormalGachaData::Gacha33NeedGemCount, "draw");
        break;
      case MissionType::Comrade1Level: {
        Orvane::ComradeStatusData* comrade = player.GetComradeStatusController().GetComrade(1);
        // The unlock comes out of the same gold as the hero levels before it, and is charged once,
        // since Open() leaves nothing to pay for the next comrade row.
        if (!comrade->IsOpen()) {
          pay(row, Orvane::ItemType::Gold, comrade->ReleaseUseGold(), "unlock");
          comrade->Open();
        }
        while (comrade->Level() < target) {
          // Refreshed on each pass because the answer belongs to the current level. The check
          // after it is fatal so that a comrade unable to level up ends the test instead of
          // keeping the loop going.
          comrade->UpdatePossibleLevelUp();
          ASSERT_TRUE(comrade->IsPossibleLevelUp()) << "level " << comrade->Level();
          pay(row, Orvane::ItemType::Matatabi, static_cast<double>(comrade->Matatabi()), "comrade level");
          comrade->LevelUp();
        }
        break;
      }
      case MissionType::GoldDungeonClearProgress:
        pay(row, Orvane::ItemType::GoldDungeonTicket, 1, "dungeon ticket");
        break;
      default: break;
    }
    // Added after the costs, so a mission cannot pay for itself with its own reward. Missions that
    // charge nothing still pay in here for the ones after them.
    purse[row.ItemId()] += row.ItemCount();
  }
  EXPECT_TRUE(shortfalls.empty()) << fmt::format("{}", fmt::join(shortfalls, "; "));
}

}  // namespace
}  // namespace orvane_tutorial_test
