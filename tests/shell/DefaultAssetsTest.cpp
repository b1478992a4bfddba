// The packaged data: every costume's rigs are there and readable, and the game scene's
// preload of a new player finds every rig.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Assets.h"
#include "platform/config/Settings.h"
#include "platform/engine/Scene.h"
#include "platform/rig/RigDataAsset.h"
#include "shell/Director.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"

namespace {

using namespace Orvane;

// Starts the director and loads the master tables before each test, since the first test walks the
// costume rows and the second preloads through the director's resource manager.
class DefaultAssets : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // Splash gets an empty builder, so a scene of that name exists without any content of its own.
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    director = Director::I();
    ASSERT_NE(director, nullptr);
    bool loaded = false;
    // The tables arrive through a callback, so frames are stepped until it fires, 200 at most. A
    // load that never finishes fails here instead of leaving a test with empty lists.
    director->MasterData()->LoadMasterData(*director->Resource(), [&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }, 200));
  }
  Director* director = nullptr;
};

TEST_F(DefaultAssets, EveryCostumeFileRowHasBothRigsReadable) {
  // This loader is separate from the resource manager and knows only the rig reader, so each file
  // is read from the packaged data at once, without waiting for frames.
  platform::assets::AssetLoader loader(platform::config::PackagedDataDir());
  loader.AddReader(platform::rig::RigDataAsset::FileSuffix, &platform::rig::RigDataAsset::Read);
  int rigs = 0;
  for (const auto& costume : director->MasterData()->CostumeMasterDataList()) {
    for (const auto& file : costume.CostumeFileDataList()) {
      for (const auto& key :
           {Define::AssetBundle::Format(Define::AssetBundle::BattleUnitRigPath, file.RigFolderName(), file.RigFileName()),
            Define::AssetBundle::Format(Define::AssetBundle::CharacterDirectionRigPath, file.DirectionRigFolderName(),
                                        file.DirectionRigFileName())}) {
        // The cast gives null both when nothing was loaded and when the asset is of another type,
        // so one assertion covers both.
        auto rig = std::dynamic_pointer_cast<platform::rig::RigDataAsset>(
            loader.LoadNow(key, platform::assets::AssetType::Any));
        ASSERT_TRUE(rig) << key << " (python3 tools/gen_rigdata.py writes it)";
        auto skeleton = rig->GetSkeletonData();
        ASSERT_TRUE(skeleton) << key;
        EXPECT_FALSE(skeleton->slots.empty()) << key;
        // This has to be an assertion, because the next line indexes the first atlas.
        ASSERT_EQ(rig->AtlasAssets().size(), 1u) << key;
        EXPECT_TRUE(rig->AtlasAssets()[0]->IsInitialized()) << key;
        ++rigs;
      }
    }
  }
  // With an empty costume list the loops would check nothing and still pass, so at least one rig
  // must have been counted.
  EXPECT_GT(rigs, 0);
}

TEST_F(DefaultAssets, TheGameScenePreloadOfANewPlayerFindsEveryRig) {
  ResourceManager& resources = *director->Resource();
  resources.GameNecessaryResourceRegister();
  bool complete = false;
  // The completion callback is set before the load starts, so it cannot be missed.
  resources.SetCompleteAll([&] { complete = true; });
  resources.StartLoad();
  ASSERT_TRUE(StepUntil([&] { return complete; }, 200));
  int rigs = 0;
  for (const auto& key : resources.LoadedKeys()) {
    // The preload also loads other keys, and only those with a rig folder in their path are looked
    // up as rigs and counted.
    if (key.find("Rig/") == std::string::npos) continue;
    EXPECT_TRUE(resources.GetRigData(key)) << key;
    ++rigs;
  }
  // Thirteen wearers with two rigs each give 26 keys, and the manager's two lists then hold 13
  // entries each.
  EXPECT_EQ(rigs, 26) << "a battle-unit and a direction rig for each of the thirteen wearers";
  EXPECT_EQ(director->RigDataAsset()->BattleUnitRigDataList().size(), 13u);
  EXPECT_EQ(director->RigDataAsset()->CharacterDirectionRigDataList().size(), 13u);
  EXPECT_FALSE(resources.IsLoaded("Assets/AssetBundle/MasterData/CostumeStatus.json"))
      << "the master tables went back";
}

}  // namespace
