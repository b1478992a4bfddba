// Sacred treasure boxes on the field: only a normal run's boss wave lays them out, a
// little short of where hero and boss meet, each drawn by its rarity at its own depth;
// at the clear they give their screen places by rarity and the field empties.
#include <map>

#include "battle/core/SacredTreasureBoxObjectManager.h"
#include "battle/core/Sorting.h"
#include "battle/party/PartyFixture.h"

namespace party_test {
namespace {

using Orvane::RarityType;

// Checks where sacred boxes are laid and how they are cleared, with the two sides present but no
// battle manager ticking. Each test summons a boss, hands the box manager a run and a wave
// directly, and reads the result at once, so hero and boss still stand where they were created.
class SacredBoxTest : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    StartSide();
    boxes = platform::engine::GameObject::Create("Boxes")->AddComponent<SacredTreasureBoxObjectManager>();
    // Rarity is looked up in the map at call time, so a test may replace the map after SetUp; an
    // id missing from it throws.
    boxes->Initialize([this](int32_t id) { return rarities.at(id); }, allies, enemies, camera);
    Prepare({1, 6});
  }
  // The run has no enemy groups, because the tests pass the wave separately and vary just the box
  // ids.
  std::unique_ptr<Orvane::NormalBattleStageData> Run(std::vector<int32_t> boxIds) {
    return std::make_unique<Orvane::NormalBattleStageData>(
        std::vector<Orvane::EnemyGroupData>{}, "Field", "Stage", 1, NumeralEx(1), NumeralEx(1), NumeralEx(1),
        NumeralEx(1), NumeralEx(1), NumeralEx(0), Orvane::NormalBattleStageData::StageDataType::Normal,
        std::move(boxIds), 25.0f);
  }
  std::map<int32_t, RarityType> rarities{{1, RarityType::Rare}, {2, RarityType::Epic}, {3, RarityType::God}};
  SacredTreasureBoxObjectManager* boxes = nullptr;
};

TEST_F(SacredBoxTest, ABossWaveLaysOutItsBoxesShortOfTheMeetingPoint) {
  EnemyUnit& boss = *enemies->SummonEnemy(6, EnemyGrade::Boss, EnemyType::Normal, 135, 40, NumeralEx(1), NumeralEx(1));
  const auto run = Run({1, 2, 3});
  // Differs from the boss wave below in its last argument alone, so that flag decides the outcome.
  const Orvane::EnemyGroupData normalWave({}, EnemyType::Normal, false);
  boxes->SetSacredTreasureBox(*run, normalWave);
  EXPECT_TRUE(boxes->SacredTreasureBoxObjectList().empty()) << "not a boss wave";

  const Orvane::EnemyGroupData bossWave({}, EnemyType::Normal, true);
  boxes->SetSacredTreasureBox(*run, bossWave);
  const auto& list = boxes->SacredTreasureBoxObjectList();
  ASSERT_EQ(list.size(), 3u);
  HeroUnit* hero = allies->GetHeroUnit();
  const float gap = boss.Position().x - hero->Position().x;
  const float reach = std::max(hero->SoldierParameter().AttackRange(), boss.SoldierParameter().AttackRange());
  // Hero and boss close the gap until the longer attack range reaches. With a gap of 100, a reach
  // of 20 and a hero speed of 60, they need 80 / (60 + 20) = 1 s. The boss walks 20 back to 115,
  // and 15 less gives x0 = 100, so boxes may lie from 80 to 99.
  const float x0 = 135 + (gap - reach) / (hero->SoldierParameter().MoveSpeed() + 20) * (-1 * 20) - 15;
  const char* sprites[] = {"SacredBoxNormal", "SacredBoxEpic", "SacredBoxUltimate"};
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    const Vector3 p = list[i]->Position();
    EXPECT_GE(p.x, x0 - 20 - 1e-3f);
    EXPECT_LE(p.x, x0 - 1 + 1e-3f);
    EXPECT_GE(p.z, 6.66f - 1e-4f);
    EXPECT_LE(p.z, 40 - 0.1f + 1e-4f);
    EXPECT_EQ(list[i]->boxRenderer->Sprite(), sprites[i]);
    EXPECT_EQ(list[i]->boxRenderer->SortingOrder(), Sorting::Order(p.z));
  }
}

TEST_F(SacredBoxTest, TheClearGroupsScreenPlacesByRarityAndEmptiesTheField) {
  enemies->SummonEnemy(6, EnemyGrade::Boss, EnemyType::Normal, 135, 40, NumeralEx(1), NumeralEx(1));
  // Two Epic boxes with a Common one between them show both the grouping and the order kept inside
  // a group.
  rarities = {{1, RarityType::Epic}, {2, RarityType::Common}, {3, RarityType::Epic}};
  const auto run = Run({1, 2, 3});
  boxes->SetSacredTreasureBox(*run, Orvane::EnemyGroupData({}, EnemyType::Normal, true));
  // A copy, since the clear empties the manager's own list and the boxes are examined afterwards.
  const auto placed = boxes->SacredTreasureBoxObjectList();
  // Read before the clear, while the boxes are still on the field.
  const float firstX = placed[0]->WorldPosition().x, thirdX = placed[2]->WorldPosition().x;
  const auto byRarity = boxes->DisappearSacredBox();
  ASSERT_EQ(byRarity.size(), 2u);
  ASSERT_EQ(byRarity.at(RarityType::Epic).size(), 2u);
  EXPECT_EQ(byRarity.at(RarityType::Common).size(), 1u);
  EXPECT_FLOAT_EQ(byRarity.at(RarityType::Epic)[0].x, firstX) << "in placement order";
  EXPECT_FLOAT_EQ(byRarity.at(RarityType::Epic)[1].x, thirdX);
  EXPECT_TRUE(boxes->SacredTreasureBoxObjectList().empty());
  for (SacredTreasureBoxObject* box : placed) EXPECT_FALSE(box->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace party_test
