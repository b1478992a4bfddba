// The root's three orders, against one table: creation, initialisation step and save
// step of every controller.
#include <algorithm>
#include <string>
#include <vector>

#include "state/player/StateOrderLog.h"
#include "state/player/StateFixture.h"

namespace state_test {
namespace {

using Phase = Orvane::StateOrderLog::Step;

// A single table of controllers gives the expected creation, initialisation and save orders, which
// are compared with what the root really did. The fixture installs a sink that collects each
// logged name under its phase, and a test then calls Open and SaveData to fill those lists.
// NamesBy turns one column of the table into a list of names to compare. A second test checks the
// values that a freshly opened state answers with.
struct Row {
  const char* name;
  // Runs from 2 to 34 without gaps or repeats; step 1 belongs to MainSkillManager, which has no
  // row. A new controller needs its own number here, with the later ones moved up.
  int initStep;
  int saveStep;  // 0: it keeps nothing in the save store
};

// In creation order.
const Row kRows[] = {
    {"WeaponStatusController", 5, 1},
    {"ArmorStatusController", 6, 2},
    {"SpecialMoveStatusController", 8, 4},
    {"TacticsStatusController", 9, 5},
    {"GuardianStatusController", 10, 6},
    {"SacredTreasureStatusController", 11, 7},
    {"CostumeStatusController", 14, 8},
    {"HeroStatusController", 3, 9},
    {"ComradeStatusController", 13, 10},
    {"KizunaBoostController", 15, 11},
    {"TrainingDataController", 16, 12},
    {"ResearchDataController", 17, 13},
    {"ItemStatusController", 7, 3},
    {"HiddenTreasureStatusController", 18, 14},
    {"GachaDataController", 12, 15},
    {"AdventureDataController", 21, 16},
    {"MissionDataController", 26, 17},
    {"QuestDataController", 27, 18},
    {"CollectionDataController", 28, 19},
    {"StageDataController", 19, 20},
    {"DungeonDataController", 20, 21},
    {"OfflineRewardController", 22, 22},
    {"CanningController", 23, 23},
    {"BastetBenefitsController", 24, 24},
    {"RankingBattleDataController", 25, 25},
    {"ShopDataController", 29, 29},
    {"PassController", 30, 30},
    {"UserStatusManager", 2, 26},
    {"ReincarnationController", 4, 27},
    {"MessageDataManager", 31, 28},
    {"TutorialDataController", 32, 31},
    {"StageCharacteristicsController", 33, 0},
    {"CooperationDataController", 34, 32},
};

class RootOrder : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Installed before any Open, which is why this fixture leaves opening to the tests: a sink set
    // afterwards would miss the creation and initialisation entries. The name arrives as a view
    // and is stored as a string of its own.
    Orvane::StateOrderLog::SetSink([this](Phase step, std::string_view name) { log[step].emplace_back(name); });
  }
  std::map<Phase, std::vector<std::string>> log;
};

// Rows whose key is 0 or less are left out, and the rest are sorted by key. By saveStep the list
// starts Weapon, Armor, Item, although Item is the thirteenth row.
template <class Key>
std::vector<std::string> NamesBy(Key key) {
  std::vector<const Row*> rows;
  for (const Row& r : kRows)
    if (key(r) > 0) rows.push_back(&r);
  // The stable sort keeps rows with equal keys in table order, which the constant key for the
  // creation order relies on.
  std::stable_sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) { return key(*a) < key(*b); });
  std::vector<std::string> names;
  for (const Row* r : rows) names.emplace_back(r->name);
  return names;
}

TEST_F(RootOrder, ControllersAreCreatedInitialisedAndSavedInTheirOrders) {
  // Stops the test if a row was added or dropped without updating the counts, before the longer
  // list comparisons fail.
  ASSERT_EQ(std::size(kRows), 33u);
  PlayerDataManager& root = Open();

  std::vector<std::string> created = NamesBy([](const Row&) { return 1; });
  // Created last but initialised first, so it is appended here and put at the front of the
  // initialisation list below.
  created.emplace_back("MainSkillManager");
  EXPECT_EQ(log[Phase::Create], created);

  // The skill totals come first, in step 1.
  std::vector<std::string> initialised = NamesBy([](const Row& r) { return r.initStep; });
  initialised.insert(initialised.begin(), "MainSkillManager");
  EXPECT_EQ(log[Phase::Initialize], initialised);

  // Opening must not save anything. This has to be checked before SaveData, because the log keeps
  // growing within a test.
  EXPECT_TRUE(log[Phase::Save].empty());
  root.SaveData(PlayerDataManager::SaveDataUpload::Not);
  const std::vector<std::string> saved = NamesBy([](const Row& r) { return r.saveStep; });
  // One fewer than the rows: StageCharacteristicsController has save step 0 and drops out.
  // MainSkillManager is not expected among the saved names either.
  EXPECT_EQ(saved.size(), 32u);
  EXPECT_EQ(log[Phase::Save], saved);
}

TEST_F(RootOrder, EveryControllerIsItsOwnTypeBehindItsProperty) {
  PlayerDataManager& root = Open();
  // An empty state answers as a new player: no comrade open, no main guardian,
  // rates 1, research level 0, hero level 1.
  EXPECT_EQ(root.GetComradeStatusController().OpenComradeCount(), 0);
  EXPECT_EQ(root.GetGuardianStatusController().MainGuardian(), nullptr);
  EXPECT_EQ(root.GetHeroStatusController().HeroLevel(), 1);
  EXPECT_EQ(root.GetResearchDataController().ResearchLevel(), 0);
  EXPECT_EQ(root.GetCanningController().GetAttackRate(), 1.0f);
  EXPECT_EQ(root.GetBastetBenefitsController().AttackRate(), 1.0f);
  EXPECT_TRUE(root.GetStageCharacteristicsController().GetDamageRate().Equals(int32_t{1}));
  EXPECT_EQ(root.GetOfflineRewardController().GoldRate(), 1.0f);
  // The extra offline items are the skill totals' count: none.
  EXPECT_EQ(root.GetOfflineRewardController().AddItemCount(), 0);
  // The current stage starts at 1 while the highest is still 0, so the two must not be taken for
  // the same value.
  EXPECT_EQ(root.GetStageDataController().StageId(), 1);
  EXPECT_EQ(root.GetStageDataController().MaxStageId(), 0);
  EXPECT_EQ(root.GetReincarnationController().ReincarnationCount(), 0);
  EXPECT_EQ(root.GetMissionDataController().MissionNumber(), 1);
  // Ten controllers get a skill source of their own.
  EXPECT_EQ(root.GetMainSkillManager().SkillManagerCount(), 10u);
  EXPECT_NE(root.GetItemStatusController().GetItemStatusData(Orvane::ItemType::GuardianOrb), nullptr);
}

}  // namespace
}  // namespace state_test
