// The queue of the resource manager: at most 100 loads at a time, the all-loaded
// action once after the last, typed access to what was loaded.
#include <gtest/gtest.h>

#include "MasterFixture.h"

using namespace Orvane;
using Define::AssetBundle::LoadStatus;
using Define::AssetBundle::ResourceType;

namespace {

class ResourceQueue : public MasterFolder {};

TEST_F(ResourceQueue, RunsAtMostAHundredLoadsAtATimeAndFinishesOnce) {
  // 250 is two full batches of 100 and a partial one, so the limit is met more than once and the
  // remainder is covered too.
  for (int n = 0; n < 250; ++n) Write("T" + std::to_string(n), R"({"i":[]})");
  int finished = 0;
  for (int n = 0; n < 250; ++n) resources_->RegisterMasterData("T" + std::to_string(n), [&](auto asset) {
    EXPECT_TRUE(asset);
    ++finished;
  });
  int all = 0;
  resources_->completedAll = [&] {
    ++all;
    // Checked inside the action itself: by the time it runs, the callback of the last asset must
    // already have counted.
    EXPECT_EQ(finished, 250);
  };
  resources_->StartLoad();
  EXPECT_EQ(resources_->LoadCount(), 250u);
  std::vector<std::size_t> inFlight;
  while (loader_->PendingCount() > 0) {
    // The count is taken before the pump, so the list holds the batch sizes: 100 of 250, 100 of
    // the 150 left, then 50. It also shows that a pump refills the queue without another
    // StartLoad.
    inFlight.push_back(loader_->PendingCount());
    loader_->Pump();
  }
  EXPECT_EQ(inFlight, (std::vector<std::size_t>{100, 100, 50}));
  EXPECT_EQ(all, 1);
  EXPECT_FALSE(resources_->completedAll) << "cleared before it ran";
}

TEST_F(ResourceQueue, AnEmptyQueueFinishesAtOnce) {
  int all = 0;
  resources_->completedAll = [&] { ++all; };
  resources_->StartLoad();
  EXPECT_EQ(all, 1);
  // The action was used up by the first start, so a second start on the empty queue must not run
  // it again.
  resources_->StartLoad();
  EXPECT_EQ(all, 1);
}

TEST_F(ResourceQueue, AMissingFileCompletesWithoutAnAssetAndTheQueueGoesOn) {
  std::vector<bool> got;
  resources_->RegisterMasterData("Missing", [&](auto asset) { got.push_back(asset != nullptr); });
  resources_->RegisterMasterData("WeaponStatus", [&](auto asset) { got.push_back(asset != nullptr); });
  bool all = false;
  resources_->completedAll = [&] { all = true; };
  resources_->StartLoad();
  PumpUntilIdle();
  // The callback runs for the missing file too, with a null asset, and the results arrive in the
  // order of registration.
  EXPECT_EQ(got, (std::vector<bool>{false, true}));
  EXPECT_TRUE(all);
  EXPECT_EQ(resources_->GetTextAsset("Assets/AssetBundle/MasterData/Missing.json"), nullptr);
  EXPECT_EQ(logged_.size(), 1u);
}

TEST_F(ResourceQueue, TypedAccessAndSingleLoads) {
  const std::string key = "Assets/AssetBundle/MasterData/ShopData.json";
  EXPECT_EQ(resources_->GetTextAsset(key), nullptr) << "unknown key";

  ResourceManager::LoadList list;
  auto data = std::make_shared<ResourceLoadData>();
  data->Name = key;
  data->Type = ResourceType::Text;
  std::vector<std::string> order;
  data->Completed = [&](const std::string& k) { order.push_back("completed " + k); };
  list.push_back(data);
  resources_->LoadAssetAsync<platform::assets::TextAsset>(list, data, [&] { order.push_back("complete"); });
  // Starting a load calls nothing back by itself; both callbacks wait for the pump.
  EXPECT_TRUE(order.empty());
  loader_->Pump();
  // The data's own Completed comes first and receives the key, then the callback passed to the
  // call. The finished load has also left the list.
  EXPECT_EQ(order, (std::vector<std::string>{"completed " + key, "complete"}));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(data->Status, LoadStatus::Complete);
  ASSERT_TRUE(resources_->GetTextAsset(key));
  EXPECT_EQ(resources_->GetTextAsset(key)->Text(), R"({"i": []})");
  // An unknown key gives null, but a loaded asset asked for as the wrong type throws.
  EXPECT_THROW(resources_->GetSprite(key), std::runtime_error);

  // A load cleared from its list while running changes nothing when it lands.
  auto cleared = std::make_shared<ResourceLoadData>();
  cleared->Name = "Assets/AssetBundle/MasterData/PassData.json";
  bool called = false;
  cleared->Completed = [&](const std::string&) { called = true; };
  list.push_back(cleared);
  resources_->LoadAssetAsync(list, cleared);
  // The local pointer still keeps the load data alive here, so it is leaving the list that
  // silences the load, not the end of the object.
  list.clear();
  loader_->Pump();
  EXPECT_FALSE(called);
  EXPECT_EQ(resources_->GetTextAsset(cleared->Name), nullptr);
}

}  // namespace
