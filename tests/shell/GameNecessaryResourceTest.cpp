// What the game scene preloads: every icon family, the look each wearer's rigs come
// from, the weapon's battle image, and the release of what was not asked for again.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FakeAssetLoader.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;
namespace DS = Orvane::Data::DataStore;
using Data::CostumeFileMasterData;
using Data::CostumeStatusMasterData;

// Fills small costume and weapon tables, writes save data for what is equipped, owned and evolved,
// and checks which asset keys the game scene queues from them. File and Costume derive their
// strings from one rig name or id, so RigOf can tell the chosen look from the queued keys alone.
// The first two tests only read the queue; the last one completes the loads through the fake
// loader to see what is kept and what is released. The managers belong to the fixture, but the
// save data goes through the shared DataStore and has to be wiped between cases.
CostumeFileMasterData File(CostumeType type, const std::string& rig) {
  CostumeFileMasterData f;
  f.a = type;
  // For "Hero_0" the strings are "Hero_0Folder", "Hero_0", "Hero_0DirFolder", "Hero_0Dir" and
  // "Icon_Hero_0". RigOf puts its keys together from the same pieces, so the two must change
  // together.
  f.b = rig + "Folder";
  f.c = rig;
  f.d = rig + "DirFolder";
  f.e = rig + "Dir";
  f.f = "Icon_" + rig;
  return f;
}

CostumeStatusMasterData Costume(int id, bool evolution, int count, std::vector<CostumeFileMasterData> files) {
  CostumeStatusMasterData c;
  c.a = id;
  c.b = std::move(files);
  c.e = evolution;
  c.f = count;
  c.g = "IconCos_" + std::to_string(id);
  return c;
}

class GameSceneAssets : public orvane_test::TestBed {
 protected:
  // Runs without the engine: loads finish when a test tells the fake loader so, and no frames are
  // needed.
  GameSceneAssets() : TestBed(false) {}
  void SetUp() override {
    TestBed::SetUp();
    // Evolution looks of counts 0, 1 and 2, and one plain costume.
    master.SetCostumeMasterDataList({
        Costume(800100, true, 0, {File(CostumeType::Hero, "Hero_0"), File(CostumeType::Comrade1, "C1_0")}),
        Costume(800200, true, 1, {File(CostumeType::Comrade1, "C1_1"), File(CostumeType::Hero, "Hero_1")}),
        Costume(800300, true, 2, {File(CostumeType::Comrade1, "C1_2")}),
        Costume(800400, false, 0, {File(CostumeType::Hero, "Hero_P"), File(CostumeType::Comrade1, "C1_P")}),
    });
    std::vector<Data::WeaponStatusMasterData> weapons(3);
    int n = 0;
    // The ids are out of order on purpose. The first row (100005) and the smallest id (100003)
    // differ, so a test can tell "first in the table" from "smallest id".
    for (int id : {100005, 100003, 100009}) {
      weapons[static_cast<std::size_t>(n)].a = id;
      weapons[static_cast<std::size_t>(n)].g = "IconWeapon_" + std::to_string(id);
      weapons[static_cast<std::size_t>(n)].k = "BattleWeapon_" + std::to_string(id);
      ++n;
    }
    master.SetWeaponStatusMasterDataList(weapons);
  }

 public:
  // Public because the case lambdas call it through a GameSceneAssets reference, and a test's
  // derived class cannot reach protected members that way. It appends a row and keeps the earlier
  // ones, so calling it twice for one wearer would leave two rows.
  void Equip(CostumeType type, int id) {
    auto list = DS::Costume::LoadEquipmentList();
    Data::CostumeEquipSaveData e;
    e.SetCostumeType(type);
    e.SetCostumeId(id);
    list.push_back(e);
    DS::Costume::SaveEquipmentList(list);
  }
  // `has` lists the wearers who own the costume. Equipping and owning are saved apart, which lets
  // a case equip something that its wearer does not own.
  void Own(int id, std::vector<CostumeType> has) {
    auto list = DS::Costume::LoadCostumeStatusData();
    Data::CostumeStatusSaveData c;
    c.SetId(id);
    c.SetHasList(std::move(has));
    list.push_back(c);
    DS::Costume::SaveCostumeStatusData(list);
  }
  // Adds the comrade's row. A case that never calls this has no row at all, which is different
  // from a row with count 0 and has its own entry in the table.
  void Evolve(ComradeType type, int count) {
    auto list = DS::Comrade::LoadComradeStatusData();
    Data::ComradeStatusSaveData c;
    c.SetType(type);
    c.SetEvolutionCount(count);
    list.push_back(c);
    DS::Comrade::SaveComradeStatusData(list);
  }
 protected:
  bool Queued(const std::string& key) const {
    const auto keys = resources.QueuedKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  // The battle-unit rig registered for the first look among `candidates`; "" for none.
  std::string RigOf(const std::vector<std::string>& candidates) const {
    // The search goes on after a hit, so a second look queued for the same wearer is caught. For
    // each hit the direction rig and the character icon of the same look must be queued as well: a
    // battle rig of Hero_1 with the icon of Hero_0 would fail.
    std::string found;
    for (const auto& rig : candidates) {
      if (Queued("Assets/AssetBundle/BattleUnitRig/" + rig + "Folder/" + rig + "_RigData.asset")) {
        EXPECT_TRUE(found.empty()) << "two looks for one wearer: " << found << ", " << rig;
        EXPECT_TRUE(Queued("Assets/AssetBundle/CharacterDirectionRig/" + rig + "DirFolder/" + rig + "Dir_RigData.asset"));
        EXPECT_TRUE(Queued("Assets/AssetBundle/IconCharacter/Icon_" + rig + ".png"));
        found = rig;
      }
    }
    return found;
  }

  // The order of these members matters: `resources` refers to `loader` and `rigs` points to
  // `resources`. Members are built from top to bottom and destroyed in reverse, so each one
  // outlives what uses it.
  FakeAssetLoader loader;
  ResourceManager resources{loader};
  RigDataAssetManager rigs{&resources};
  Utility::MasterDataManager master;
};

TEST_F(GameSceneAssets, EachWearersLookFollowsWhatIsEquippedOwnedAndEvolved) {
  // Every look in the tables is listed, so an unexpected choice shows up by name. Costume 800200
  // names the comrade before the hero, so a lookup that went by position and not by wearer would
  // pick the wrong rig.
  const std::vector<std::string> heroLooks{"Hero_0", "Hero_1", "Hero_P"};
  const std::vector<std::string> comradeLooks{"C1_0", "C1_1", "C1_2", "C1_P"};
  struct Case {
    const char* name;
    std::function<void(GameSceneAssets&)> arrange;
    std::string hero;
    std::string comrade;
  };
  // Evolution looks for the comrade go by count: 800300 needs 2, so at count 1 the comrade falls
  // back to C1_1, and with no row to C1_0. At count 2 the equipped lower look 800200 is kept as
  // C1_1. A plain costume needs an ownership entry for the wearer or for All, and 800401 finds the
  // row 800400. The hero's evolution look goes by ownership. An id with no row gives the default
  // look.
  const std::vector<Case> cases = {
      {"nothing equipped", [](auto&) {}, "Hero_0", "C1_0"},
      {"nothing equipped, comrade evolved once", [](auto& t) { t.Evolve(ComradeType::Comrade1, 1); }, "Hero_0", "C1_1"},
      {"plain costume owned by the wearer",
       [](auto& t) {
         t.Equip(CostumeType::Hero, 800400);
         t.Own(800400, {CostumeType::Hero});
       },
       "Hero_P", "C1_0"},
      {"plain costume owned by all, id within its hundred",
       [](auto& t) {
         t.Equip(CostumeType::Comrade1, 800401);
         t.Own(800400, {CostumeType::All});
       },
       "Hero_0", "C1_P"},
      {"plain costume owned by another wearer",
       [](auto& t) {
         t.Equip(CostumeType::Hero, 800400);
         t.Own(800400, {CostumeType::Comrade1});
       },
       "Hero_0", "C1_0"},
      {"plain costume not owned", [](auto& t) { t.Equip(CostumeType::Hero, 800400); }, "Hero_0", "C1_0"},
      {"evolution look above the comrade's count",
       [](auto& t) {
         t.Equip(CostumeType::Comrade1, 800300);
         t.Evolve(ComradeType::Comrade1, 1);
       },
       "Hero_0", "C1_1"},
      {"evolution look at the comrade's count",
       [](auto& t) {
         t.Equip(CostumeType::Comrade1, 800300);
         t.Evolve(ComradeType::Comrade1, 2);
       },
       "Hero_0", "C1_2"},
      {"evolution look below the comrade's count",
       [](auto& t) {
         t.Equip(CostumeType::Comrade1, 800200);
         t.Evolve(ComradeType::Comrade1, 2);
       },
       "Hero_0", "C1_1"},
      {"evolution look without a comrade row", [](auto& t) { t.Equip(CostumeType::Comrade1, 800300); }, "Hero_0",
       "C1_0"},
      {"the hero's evolution look needs ownership",
       [](auto& t) {
         t.Equip(CostumeType::Hero, 800200);
         t.Own(800200, {CostumeType::Hero});
       },
       "Hero_1", "C1_0"},
      {"an equipped id without a master row", [](auto& t) { t.Equip(CostumeType::Hero, 809900); }, "Hero_0", "C1_0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Save data and queue both outlive a case. They are cleared before `arrange`, which appends
    // its rows to whatever is saved.
    DS::DeleteAllFiles();
    resources.ClearLoadList();
    c.arrange(*this);
    // The saved state is read during this call, so `arrange` has to be finished by now.
    resources.GameNecessaryResourceRegister(master, rigs);
    EXPECT_EQ(RigOf(heroLooks), c.hero);
    EXPECT_EQ(RigOf(comradeLooks), c.comrade);
  }
}

TEST_F(GameSceneAssets, IconsExceptionIconsSkillIconsAndTheWeaponsBattleImageAreRegistered) {
  // 100009 is neither the first row nor the smallest id, so its image at the end of the queue can
  // only come from the saved choice.
  DS::Weapon::SaveEquipmentId(100009);
  resources.GameNecessaryResourceRegister(master, rigs);
  const auto keys = resources.QueuedKeys();
  // front() and back() are undefined on an empty list, so the test stops here if nothing was
  // queued.
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "Assets/AssetBundle/IconWeapon/IconWeapon_100005.png") << "weapon icons first";
  EXPECT_TRUE(Queued("Assets/AssetBundle/IconCos/IconCos_800300.png"));
  EXPECT_TRUE(Queued("Assets/AssetBundle/ExceptionItemIcon/IconItem_0022.png"));
  EXPECT_TRUE(Queued("Assets/AssetBundle/ExceptionItemIcon/Icon_Rank_01.png"));
  EXPECT_TRUE(Queued("Assets/AssetBundle/IconSkill/IconSkill_000001.png"));
  EXPECT_TRUE(Queued("Assets/AssetBundle/IconSkill/IconSkill_302006.png"));
  EXPECT_EQ(keys.back(), "Assets/AssetBundle/BattleWeapon/BattleWeapon_100009.png");

  // A saved weapon that no row has: the one with the smallest id.
  resources.ClearLoadList();
  DS::Weapon::SaveEquipmentId(100077);
  resources.GameNecessaryResourceRegister(master, rigs);
  EXPECT_EQ(resources.QueuedKeys().back(), "Assets/AssetBundle/BattleWeapon/BattleWeapon_100003.png");
}

TEST_F(GameSceneAssets, WhatIsNotRegisteredAgainIsReleasedAndTheRestAnswersFromTheTable) {
  // An earlier battle's enemy rig and a master table, and the icons of an earlier game scene.
  rigs.RegisterEnemyRig({"Enemy", "Enemy"}, nullptr);
  resources.RegisterMasterData("ShopData", nullptr);
  resources.GameNecessaryResourceRegister(master, rigs);
  // StartLoad only hands the requests to the fake loader; nothing counts as loaded until
  // CompleteAll delivers the assets.
  resources.StartLoad();
  loader.CompleteAll();
  const std::string enemy = "Assets/AssetBundle/BattleUnitRig/Enemy/Enemy_RigData.asset";
  const std::string table = "Assets/AssetBundle/MasterData/ShopData.json";
  const std::string heroRig = "Assets/AssetBundle/BattleUnitRig/Hero_0Folder/Hero_0_RigData.asset";
  ASSERT_TRUE(resources.IsLoaded(enemy) && resources.IsLoaded(table) && resources.IsLoaded(heroRig));
  // A copy of the counts per key, compared at the end to show that the second round asked the
  // loader for nothing.
  const auto loads = loader.loads;

  // The release happens in this call, before any new load starts: the enemy rig and the table are
  // not named again and go, while the hero's rig is named again and stays.
  resources.GameNecessaryResourceRegister(master, rigs);
  EXPECT_FALSE(resources.IsLoaded(enemy));
  EXPECT_FALSE(resources.IsLoaded(table));
  EXPECT_TRUE(resources.IsLoaded(heroRig)) << "registered again: stays";
  EXPECT_TRUE(rigs.BattleUnitRigDataList().empty()) << "the cache was emptied, not released";
  bool all = false;
  // Set before StartLoad, because with every asset already in the table the callback comes during
  // that call. No CompleteAll follows, so `all` could not become true through the loader.
  resources.SetCompleteAll([&] { all = true; });
  resources.StartLoad();
  EXPECT_TRUE(all) << "every entry answered from the table";
  EXPECT_EQ(loader.loads, loads) << "nothing loaded twice";
  // The rig cache, empty after registration, is filled again by the answers from the table: Hero_0
  // and C1_0. The enemy rig from the first round does not come back.
  EXPECT_EQ(rigs.BattleUnitRigDataList().size(), 2u) << "the hero and the one comrade with a look";
}

}  // namespace
