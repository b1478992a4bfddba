// The data set the game ships with: every table parses, every reference resolves,
// and the rows the game starts from are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <set>
#include <sstream>

#include "store/master/ReleaseContentDefine.h"
#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "platform/l10n/Localizer.h"
#include "shell/ResourceManager.h"
#include "store/master/MasterDataCheck.h"
#include "store/master/MasterDataManager.h"
#include "support/PackagedMaster.h"

using namespace Orvane;
using Orvane::Utility::MasterDataManager;

namespace {

// Loads the packaged tables once for the whole suite and holds them against the rules the game
// relies on. The tests share that one manager through static pointers and only read from it, so
// their order does not matter. The test that needs faulty rows fills a manager of its own, swaps
// tables in it and looks for the resulting problem texts. The unlock test lends the shared manager
// to ReleaseContentDefine and has to take it back before the suite deletes it.
class DefaultMasterData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    loader_ = new platform::assets::AssetLoader(platform::config::PackagedDataDir());
    resources_ = new ResourceManager(*loader_);
    master_ = new MasterDataManager();
    // A table that fails to load is reported with ADD_FAILURE, which does not stop the run; the
    // success callback stays empty because the first test asks IsLoadMasterData instead.
    master_->LoadMasterData(
        *resources_, [] {},
        [](const auto& errors) {
          for (const auto& e : errors) ADD_FAILURE() << e.tableName << ": " << e.message;
        });
    // Loading only progresses while the loader is pumped. The limit of ten rounds keeps a load
    // that never drains from hanging the suite; the first test then fails on IsLoadMasterData.
    for (int i = 0; i < 10 && loader_->PendingCount() > 0; ++i) loader_->Pump();
  }
  static void TearDownTestSuite() {
    // Deleted in reverse order of creation, because the resource manager was built on a reference
    // to the loader.
    delete master_;
    delete resources_;
    delete loader_;
  }
  static platform::assets::AssetLoader* loader_;
  static ResourceManager* resources_;
  static MasterDataManager* master_;
};

platform::assets::AssetLoader* DefaultMasterData::loader_ = nullptr;
ResourceManager* DefaultMasterData::resources_ = nullptr;
MasterDataManager* DefaultMasterData::master_ = nullptr;

TEST_F(DefaultMasterData, EveryTableLoadsAndEveryReferenceResolves) {
  ASSERT_TRUE(master_->IsLoadMasterData());
  for (const auto& [kind, name] : Define::MasterData::MasterDataList()) {
    EXPECT_GT(master_->RowCount(kind), 0u) << name << " has no rows";
  }
  for (const auto& problem : Data::CheckMasterData(*master_)) ADD_FAILURE() << problem;
}

TEST_F(DefaultMasterData, TheCheckFindsDanglingReferences) {
  MasterDataManager broken;
  ASSERT_TRUE(orvane_test::LoadPackagedMaster(broken));
  // The packaged set must start without problems, so that each one found further down comes from
  // the tables replaced here.
  ASSERT_TRUE(Data::CheckMasterData(broken).empty());
  // Field b is the mission type and d the item. Type 33 first appears at mission 4 and type 16 at
  // mission 5, which is the wrong order; item 300999 does not exist, and no row has type 46.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::MissionData, R"({"i":[{"a":1,"b":1,"d":300999,"e":1},)"
                                   R"({"a":2,"b":3,"d":800299},{"a":3,"b":32,"d":800203},{"a":4,"b":33,"d":300001},)"
                                   R"({"a":5,"b":16,"d":300001}]})"));
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::DungeonContents,
                                   R"({"i":[{"a":1,"b":[{"a":[{"a":9999,"b":1}]}],"c":{"a":[]}}]})"));
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::SpecialStatus,
                                   R"({"i":[{"a":900001},{"a":900101,"d":true,"e":900002}]})"));
  // Tactics 500001 carries the unknown request 77 and the skill id 37. The b values run from 1 to
  // 6, so a weight on rarity 7 finds no tactics while one on rarity 6 still does.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::TacticsStatus,
                                   R"({"i":[{"a":500001,"b":1,"g":[{"a":1,"b":77}],"h":[{"a":1,"b":37}]},)"
                                   R"({"a":500002,"b":2},{"a":500003,"b":3},{"a":500004,"b":4},{"a":500005,"b":5},)"
                                   R"({"a":500006,"b":6}]})"));
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::ReincarnationData, R"({"i":[{"a":0,"b":100},{"a":1,"b":150}]})"));
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::ChallengeDungeonRewardRate, R"({"i":[{"a":1,"b":1,"h":0.5}]})"));
  // Season 1 has a rank -1 row and the guardian 600001 as a reward. Season 2 has neither, so the
  // check must name it twice and leave season 1 alone.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::PassData,
                                   R"({"i":[{"a":1,"b":1,"c":300001,"e":600001},{"a":1,"b":-1,"c":300001,"e":300001},)"
                                   R"({"a":2,"b":1,"c":300001,"e":300001}]})"));
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::PassQuestData,
                                   R"({"i":[{"a":1},{"a":2},{"a":3},{"a":4},{"a":5,"e":true}]})"));
  // Row 1 sells from 0 to 0, a window without any length; row 2 runs from 100 to 200 and must
  // pass.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::ShopData,
                                   R"({"i":[{"a":1,"e":[{"a":300001,"b":1}],"p":0,"q":0},)"
                                   R"({"a":2,"e":[{"a":300001,"b":1}],"p":100,"q":200}]})"));
  // Rows 1 and 3 leave a gap at rarity 2, which special move 400004 needs and 400001 does not.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::ResearchData, R"({"i":[{"a":1},{"a":3}]})"));
  {
    // The packaged enemies and one without hit points.
    std::ifstream in(platform::config::PackagedDataDir() / "master" / "EnemyStatus.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string rows = text.str();
    // The new row goes in right after the first bracket and ends in a comma, so it becomes the
    // first row of the list. The packaged rows stay behind it, which lets the test also show that
    // enemy 1001 is not reported.
    rows.insert(rows.find('[') + 1, R"({"a":777,"b":1,"c":0.0,"d":1.0,"g":"BattleEnemy_1001","k":"BattleEnemy_1001"},)");
    ASSERT_TRUE(broken.SetMasterData(MasterDataKind::EnemyStatus, rows));
  }
  // Only level 2 gives rarity 7 a weight, through h, so level 1 must stay unmentioned.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::GuardianGachaEmissionRate,
                                   R"({"i":[{"a":1,"d":5,"e":1},{"a":2,"d":5,"h":0.5}]})"));
  // Comrade 1 has two evolution rows in h, so it reaches counts 0, 1 and 2 and needs three attack
  // rates, but b holds two. Comrade 2 has no evolution row, so its single rate is enough; its
  // single row in r is one short.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::ComradeStatus,
                                   R"({"i":[{"a":1,"b":[1,2],"h":[{"a":50,"b":101},{"a":100,"b":102}],"i":1,"j":2,)"
                                   R"("r":[{"a":50},{"a":100}]},{"a":2,"b":[1],"i":1,"j":2,"r":[{"a":50}]}]})"));
  // Node 1 has no prerequisite. Nodes 2 and 3 wait for node 1 and can open, but node 3 is endless
  // (d is -1), so node 4 behind it never does. Nodes 5 and 6 name each other.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::KizunaBoosts,
                                   R"({"i":[{"a":1,"b":1,"d":5},{"a":2,"b":1,"d":5,"i":[1]},{"a":3,"b":1,"d":-1,"i":[1]},)"
                                   R"({"a":4,"b":1,"d":5,"i":[3]},{"a":5,"b":1,"d":5,"i":[6]},{"a":6,"b":1,"d":5,"i":[5]}]})"));
  // Comrade 1 evolves twice, comrade 2 never; the first evolution set of a count is the one looked up.
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::Costume,
                                   R"({"i":[{"a":800300,"b":[{"a":0},{"a":1},{"a":2}],"e":true,"f":0},)"
                                   R"({"a":800001,"b":[{"a":0},{"a":1}],"e":true,"f":0},)"
                                   R"({"a":800100,"b":[{"a":99}]},{"a":800200,"b":[{"a":1}],"e":true,"f":1}]})"));
  // The check runs once, after all the replacements, so a problem may come from two tables
  // together. Expectations search for a piece of text anywhere in a problem, so each piece must be
  // specific enough not to match another row's message.
  const auto problems = Data::CheckMasterData(broken);
  auto mentions = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("MissionData 1: item 300999"));
  EXPECT_TRUE(mentions("MissionData: the first mission of type 33 (4) comes before the first of type 16 (5)"));
  EXPECT_TRUE(mentions("MissionData: no mission of type 46"));
  EXPECT_FALSE(mentions("type 32 (3)"));
  EXPECT_TRUE(mentions("DungeonContents 1: enemy 9999"));
  EXPECT_TRUE(mentions("skill request 77"));
  EXPECT_TRUE(mentions("SpecialStatus 900101: limited special status 900002"));
  // The bond board above has no node that fires the glittering stars.
  EXPECT_TRUE(mentions("SpecialMoveStatus 400023: no skill fires this move"));
  EXPECT_TRUE(mentions("skill id 37 does not decode"));
  EXPECT_TRUE(mentions("ReincarnationData: no row -1"));
  EXPECT_TRUE(mentions("ReincarnationData 1: previous-life stage id 0 leaves no stage"));
  EXPECT_TRUE(mentions("ChallengeDungeonRewardRate: no row -1"));
  EXPECT_TRUE(mentions("EnemyStatus 777: MaxHitPoint must be above 0"));
  EXPECT_FALSE(mentions("EnemyStatus 1001: MaxHitPoint"));
  EXPECT_TRUE(mentions("PassData: season 2 has no rank -1 row"));
  EXPECT_TRUE(mentions("PassData: season 2 has no guardian reward"));
  EXPECT_FALSE(mentions("PassData: season 1"));
  EXPECT_TRUE(mentions("PassQuestData: 4 free and 1 premium quests"));
  EXPECT_TRUE(mentions("GuardianGachaEmissionRate level 2: rarity 7 has a weight but no guardian of that rarity"));
  EXPECT_FALSE(mentions("GuardianGachaEmissionRate level 1"));
  EXPECT_TRUE(mentions("ShopData 1: the sale window is empty"));
  EXPECT_FALSE(mentions("ShopData 2"));
  EXPECT_TRUE(mentions("SpecialMoveStatus 400004: no ResearchData row for its rarity 2"));
  EXPECT_FALSE(mentions("SpecialMoveStatus 400001"));
  EXPECT_TRUE(mentions("KizunaBoost 4: the node can never open")) << "its prerequisite is endless";
  EXPECT_TRUE(mentions("KizunaBoost 5: the node can never open")) << "5 and 6 wait on each other";
  EXPECT_TRUE(mentions("KizunaBoost 6: the node can never open"));
  // The colon ends the id, so the text cannot match a longer number that starts with 3.
  EXPECT_FALSE(mentions("KizunaBoost 3:"));
  EXPECT_TRUE(mentions("ComradeStatus 1: 2 attack rates for evolution counts 0 to 2"));
  EXPECT_TRUE(mentions("ComradeStatus 2: no evolution row"));
  EXPECT_TRUE(mentions("ComradeStatus 2: fewer than two level-limit rows"));
  EXPECT_FALSE(mentions("ComradeStatus 2: 1 attack rates"));
  EXPECT_TRUE(mentions("DungeonLevel")) << "levels now point at contents that are gone";
  EXPECT_TRUE(mentions("CostumeStatus 800001: a set id must be a multiple of 100"));
  EXPECT_FALSE(mentions("CostumeStatus 800300: a set id"));
  EXPECT_TRUE(mentions("CostumeStatus 800100: a file row of type 99"));
  // Costume rows are sorted by id on loading, so 800001 comes before 800300 although the text
  // lists it later. It is therefore the set used for count 0, and it covers types 0 and 1 but not
  // comrade 2.
  EXPECT_TRUE(mentions("CostumeStatus 800001: the evolution set of count 0 does not dress type 2"));
  EXPECT_FALSE(mentions("CostumeStatus 800300: the evolution set"));
  // Comrade 1 is the only one to evolve, and set 800200 with f at 1 dresses it, so count 1 is
  // complete. Count 2 has no set, and no comrade reaches count 3.
  EXPECT_FALSE(mentions("evolution set of count 1"));
  EXPECT_TRUE(mentions("CostumeStatus: no evolution set of count 2"));
  EXPECT_FALSE(mentions("item 800299")) << "the whole set 800200";
  EXPECT_TRUE(mentions("MissionData 3: item 800203 does not exist")) << "set 800200 does not dress comrade 3";
  EXPECT_FALSE(mentions("CostumeStatus: no evolution set of count 3"));
  // The emission table is still the packaged one; it is the shortened tactics list that leaves its
  // rarity 7 weight without a target.
  EXPECT_TRUE(mentions("GachaEmissionRate level 3: rarity 7 has a weight but no tactics of that rarity"));
  EXPECT_FALSE(mentions("GachaEmissionRate level 2: rarity 7 has a weight but no tactics"));
  EXPECT_FALSE(mentions("rarity 6 has a weight but no tactics"));
  // The weapons are still the packaged ones here, so the same rarity 7 weight is a problem for
  // tactics alone.
  EXPECT_TRUE(mentions("ChallengeDungeonRewardRate level 1: rarity 7 has a weight but no tactics of that rarity"));
  EXPECT_FALSE(mentions("ChallengeDungeonRewardRate level 1: rarity 7 has a weight but no weapon"));

  // The packaged costumes go back in first, so that the made-up sets add no missing texts of their
  // own to the list compared below.
  std::ifstream costumes(platform::config::PackagedDataDir() / "master" / "CostumeStatus.json");
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::Costume, std::string(std::istreambuf_iterator<char>(costumes), {})));
  ASSERT_TRUE(broken.SetMasterData(MasterDataKind::WeaponStatus, R"({"i":[{"a":100001},{"a":100999}]})"));
  // The whole list is compared: weapon 100001 has its text, 100999 has none, and one further
  // missing term would fail the test.
  EXPECT_EQ(Data::MissingMasterTexts(broken, "English"), std::vector<std::string>{"Weapon/Weapon_100999"});
}

TEST_F(DefaultMasterData, EveryRowHasItsTextsInEveryLanguage) {
  for (const auto& language : platform::l10n::ShippedLanguages()) {
    for (const auto& term : Data::MissingMasterTexts(*master_, language)) ADD_FAILURE() << language << ": " << term;
  }
}

TEST_F(DefaultMasterData, EachFeatureHasSomethingToShow) {
  EXPECT_EQ(master_->ComradeStatusMasterDataList().size(), 12u);
  // A set drops repeated ids. With 23 distinct ids, the lowest 400001 and the highest 400023, the
  // numbers must run without a gap.
  std::set<int> kinds;
  for (const auto& r : master_->SpecialMoveStatusMasterDataList()) kinds.insert(r.Id());
  EXPECT_EQ(kinds.size(), 23u);
  EXPECT_EQ(*kinds.begin(), 400001);
  EXPECT_EQ(*kinds.rbegin(), 400023);
  EXPECT_EQ(master_->RankingBattleMasterDataList().size(), 24u);
  EXPECT_EQ(master_->DungeonStatusMasterDataList().size(), 6u);
  EXPECT_GE(master_->WeaponStatusMasterDataList().size(), 3u);
  EXPECT_GE(master_->ArmorStatusMasterDataList().size(), 3u);
  EXPECT_GE(master_->TacticsStatusMasterDataList().size(), 3u);
  EXPECT_GE(master_->GuardianStatusMasterDataList().size(), 3u);
}

// A guardian's sub-slot opens at a limit break: one past the guardian's cap would stay
// shut for every player.
TEST_F(DefaultMasterData, EveryGuardianSubSlotOpensWithinTheLimitBreakCap) {
  for (const auto& g : master_->GuardianStatusMasterDataList()) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(g.OpenSlotLevelList().empty()) << g.Id();
    for (int32_t level : g.OpenSlotLevelList()) EXPECT_LE(level, g.MaxLimitBreak()) << g.Id();
  }
}

TEST_F(DefaultMasterData, EveryFileIsOneRowALine) {
  for (const auto& [kind, name] : Define::MasterData::MasterDataList()) {
    std::ifstream in(platform::config::PackagedDataDir() / "master" / (name + ".json"));
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    // Two lines are allowed beyond the rows, so a table of three rows must have five lines. A file
    // that cannot be opened counts zero lines and fails here too.
    EXPECT_EQ(lines, master_->RowCount(kind) + 2) << name;
  }
}

TEST_F(DefaultMasterData, UnlockConditionsFollowTheMissionChain) {
  ReleaseContentDefine::SetMasterData(master_);
  // The conditions are derived from the master data, so any derived earlier must be dropped once
  // the manager is set.
  ReleaseContentDefine::ResetDerivedConditions();
  for (const auto* c : {&ReleaseContentDefine::WeaponContent(), &ReleaseContentDefine::SpecialMoveContent(),
                        &ReleaseContentDefine::TacticsContent(), &ReleaseContentDefine::ComradeContent(),
                        &ReleaseContentDefine::DungeonContent(), &ReleaseContentDefine::MatatabiDungeonContent(),
                        &ReleaseContentDefine::BossRushDungeonContent()}) {
    EXPECT_EQ(c->Type, ReleaseRequestType::MissionProgress) << "each feature has a mission that asks for it";
  }
  // The derived conditions and the pointer are both cleared, since TearDownTestSuite deletes the
  // manager and later tests in the same process would otherwise still reach it. The checks above
  // use EXPECT rather than ASSERT, so a failure does not skip this step.
  ReleaseContentDefine::ResetDerivedConditions();
  ReleaseContentDefine::SetMasterData(nullptr);
}

}  // namespace
