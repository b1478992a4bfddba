// The rig cache over the asset queue, and runtime copies of rigs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAssetLoader.h"
#include "support/TestBed.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"

namespace {

using Orvane::RigDataAssetInstance;
using Orvane::RigDataAssetManager;
using Orvane::ResourceManager;
using platform::assets::Texture;

// Tests a cache of rigs that loads through the asset queue, and independent copies made from a
// loaded rig. A request goes from RigDataAssetManager to the ResourceManager and its loader; on
// arrival the rig enters a list with a use flag, and later requests are answered from that list.
// Asking for a rig sets its flag, and Organize drops the unflagged entries and clears the flags of
// the rest. Copies stand in a static list of their own until they are destroyed. The key built
// here must match the one the manager forms from folder and file.
std::string UnitKey(const std::string& folder, const std::string& file) {
  return "Assets/AssetBundle/BattleUnitRig/" + folder + "/" + file + "_RigData.asset";
}

class RigCache : public orvane_test::TestBed {
 protected:
  RigCache() : TestBed(false) {}

  // Caches battle-unit rigs "E0" ... through the queue.
  void CacheUnits(int count) {
    for (int i = 0; i < count; ++i) rigs.RegisterEnemyRig({"E" + std::to_string(i), "E" + std::to_string(i)}, nullptr);
    resources.StartLoad();
    loader.CompleteAll();
  }
  std::vector<bool> Flags() const {
    std::vector<bool> out;
    for (const auto& e : rigs.BattleUnitRigDataList()) out.push_back(e.IsUse);
    return out;
  }

  // The order of these three matters: each is built from the one before it and destroyed ahead of
  // it.
  FakeAssetLoader loader;
  ResourceManager resources{loader};
  RigDataAssetManager rigs{&resources};
};

TEST_F(RigCache, RegistrationsOfOnePairLoadItOnceAndACachedPairAnswersAtOnce) {
  std::vector<RigDataAssetManager::AssetPtr> got;
  rigs.RegisterBattleUnitRig("Hero", "Hero_001", [&](auto asset) { got.push_back(asset); });
  // Asked for twice before any load has started: both callbacks get the same asset from one load,
  // and the cache holds one entry.
  rigs.RegisterBattleUnitRig("Hero", "Hero_001", [&](auto asset) { got.push_back(asset); });
  resources.StartLoad();
  loader.CompleteAll();
  ASSERT_EQ(got.size(), 2u);
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(got[0], got[1]);
  EXPECT_EQ(loader.loads[UnitKey("Hero", "Hero_001")], 1);
  ASSERT_EQ(rigs.BattleUnitRigDataList().size(), 1u);

  rigs.RegisterBattleUnitRig("Hero", "Hero_001", [&](auto asset) { got.push_back(asset); });
  EXPECT_EQ(got.size(), 3u) << "called back at once";
  EXPECT_EQ(resources.RemainingCount(), 0u) << "nothing registered with the queue";
  EXPECT_EQ(rigs.GetBattleUnitRig("Hero", "Hero_001"), got[0]);

  // A guardian's and an enemy's rig are the pair of one name twice.
  rigs.LoadGuardianRig("Guard1", nullptr);
  loader.CompleteAll();
  EXPECT_EQ(loader.loads[UnitKey("Guard1", "Guard1")], 1);
  // The rig was loaded as a guardian's and is found as an enemy's, so both share the battle-unit
  // list.
  EXPECT_TRUE(rigs.GetEnemyRig("Guard1"));
}

TEST_F(RigCache, AnArrivalWithoutAnAssetIsNotCached) {
  loader.empty.insert(UnitKey("Gone", "Gone"));
  bool none = false;
  rigs.LoadEnemyRig({"Gone", "Gone"}, [&](auto asset) { none = asset == nullptr; });
  loader.CompleteAll();
  // The caller is still told, with null, although no entry is made.
  EXPECT_TRUE(none);
  EXPECT_TRUE(rigs.BattleUnitRigDataList().empty());
}

TEST_F(RigCache, OrganizePrunesBattleUnitsOnlyAboveTheThresholdAndDirectionRigsAlways) {
  CacheUnits(10);
  rigs.Organize();
  EXPECT_EQ(rigs.BattleUnitRigDataList().size(), 10u);
  EXPECT_EQ(Flags(), std::vector<bool>(10, true)) << "ten or fewer: no flag cleared";

  CacheUnits(11);  // E10 arrives; E0 ... E9 answer from the cache
  // Eleven entries are above the threshold, so pruning runs, but every flag is still set from the
  // requests. Nothing is dropped and all flags are cleared.
  rigs.Organize();
  EXPECT_EQ(rigs.BattleUnitRigDataList().size(), 11u);
  EXPECT_EQ(Flags(), std::vector<bool>(11, false));

  // Asking sets the flag again for 8 of the 11, which leaves E1, E6 and E9 to be dropped next.
  for (int i : {0, 2, 3, 4, 5, 7, 8, 10}) rigs.GetEnemyRig("E" + std::to_string(i));
  // Emptied so that the comparison below sees only what this prune hands back.
  loader.handedBack.clear();
  rigs.Organize();
  EXPECT_EQ(loader.handedBack, (std::vector<std::string>{UnitKey("E1", "E1"), UnitKey("E6", "E6"), UnitKey("E9", "E9")}));
  EXPECT_EQ(rigs.BattleUnitRigDataList().size(), 8u);
  EXPECT_EQ(Flags(), std::vector<bool>(8, false));
  EXPECT_FALSE(resources.IsLoaded(UnitKey("E1", "E1")));

  rigs.LoadCharacterDirectionRig("HeroDirection", "HeroDirection_001", nullptr);
  loader.CompleteAll();
  rigs.Organize();
  // The first prune only clears the flag set by the load; the second finds it clear and drops the
  // rig, though the list is far below ten.
  EXPECT_EQ(rigs.CharacterDirectionRigDataList().size(), 1u) << "asked for since the last prune";
  rigs.Organize();
  EXPECT_TRUE(rigs.CharacterDirectionRigDataList().empty());
}

TEST_F(RigCache, ACopyKeepsDrawingAfterItsSourceIsReleasedAndAllDestroyLeavesNoTexture) {
  // Counts are compared with this starting value, so textures that already exist do not matter.
  const std::size_t textures = Texture::LiveCount();
  RigDataAssetManager::AssetPtr source;
  rigs.LoadBattleUnitRig("Hero", "Hero_001", [&](auto asset) { source = asset; });
  loader.CompleteAll();
  ASSERT_TRUE(source);
  auto copy = RigDataAssetInstance::Instantiate(source);
  auto other = RigDataAssetInstance::Instantiate(source);
  ASSERT_TRUE(copy && other);
  EXPECT_EQ(RigDataAssetInstance::RigDataAssetList().size(), 2u);
  // One texture each for the source and its two copies.
  EXPECT_EQ(Texture::LiveCount(), textures + 3);

  // Nothing is shared: texts, atlases, materials and textures are the copy's own.
  const auto& page = copy->AtlasAssets().at(0);
  const auto& sourcePage = source->AtlasAssets().at(0);
  EXPECT_NE(page, sourcePage);
  EXPECT_NE(page->AtlasFile(), sourcePage->AtlasFile());
  EXPECT_NE(page->Materials().at(0), sourcePage->Materials().at(0));
  EXPECT_NE(page->Materials().at(0)->MainTexture(), sourcePage->Materials().at(0)->MainTexture());
  EXPECT_NE(copy->SkeletonJson(), source->SkeletonJson());
  EXPECT_EQ(page->Materials().at(0)->Name(), "Mat");
  EXPECT_EQ(page->Materials().at(0)->MainTexture()->Name(), "Tex");
  EXPECT_TRUE(page->IsInitialized());
  EXPECT_FLOAT_EQ(copy->Scale(), 0.5f);
  EXPECT_EQ(copy->fromAnimation, std::vector<std::string>{"Idle"});
  EXPECT_FLOAT_EQ(copy->defaultMix, 0.1f);
  EXPECT_TRUE(copy->HasSkeletonData()) << "read at once";

  rigs.ReleaseBattleUnitRig("Hero", "Hero_001");
  // Releasing destroys the contents even though this test still holds a pointer to the source, so
  // holding a pointer does not keep a rig usable.
  EXPECT_TRUE(source->IsDestroyed());
  EXPECT_TRUE(rigs.BattleUnitRigDataList().empty());
  // Of the three textures only the source's is gone.
  EXPECT_EQ(Texture::LiveCount(), textures + 2);
  ASSERT_TRUE(copy->GetSkeletonData());
  EXPECT_NE(copy->GetSkeletonData()->bones.size(), 0u);
  // The copy's pixels are still readable after the release, which a shared texture would not
  // allow.
  EXPECT_EQ(page->Materials().at(0)->MainTexture()->Pixels().size(), 16u);
  EXPECT_EQ(page->Materials().at(0)->MainTexture()->Pixels()[0], 0xFF0000FFu);

  RigDataAssetInstance::Destroy(copy);
  // The pointer stays valid after Destroy and only reports the destroyed state; the other copy is
  // untouched.
  EXPECT_TRUE(copy->IsDestroyed());
  EXPECT_FALSE(other->IsDestroyed());
  EXPECT_TRUE(other->GetSkeletonData());
  EXPECT_EQ(RigDataAssetInstance::RigDataAssetList().size(), 1u);

  RigDataAssetInstance::AllDestroy();
  EXPECT_TRUE(RigDataAssetInstance::RigDataAssetList().empty());
  EXPECT_EQ(Texture::LiveCount(), textures);
  // Destroying with an empty list, destroying null and copying null are all accepted, and the last
  // gives null.
  RigDataAssetInstance::AllDestroy();
  RigDataAssetInstance::Destroy(nullptr);
  EXPECT_EQ(RigDataAssetInstance::Instantiate(nullptr), nullptr);
}

}  // namespace
