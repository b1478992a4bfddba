// One world per engine: what one engine's run leaves (input, size-change handlers,
// start-up hooks, ids) never reaches the next engine in the same process; and the
// engine's own lookups: disable reasons, services in declared order, type lookup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/assets/Assets.h"
#include "platform/async/Async.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/World.h"

namespace {

using namespace platform::engine;
using orvane_test::EngineTest;
using orvane_test::Recorder;
using ::testing::ElementsAre;

class Watcher : public Behaviour {
 public:
  int* calls = nullptr;
  void Awake() override {
    Screen::SizeChanged().Connect([this](int, int) { ++*calls; });
  }
};

TEST_F(EngineTest, ASecondEngineStartsFromACleanWorld) {
  // First engine: pointer left down, a size handler capturing its component, a hook,
  // ids counted up.
  auto hooks = std::make_shared<std::vector<std::string>>();
  Engine::AddBeforeFirstSceneLoadHook([hooks] { hooks->push_back("first"); });
  Scenes::Register("S", [](Scene&) {});
  engine->Boot("S");
  int sizeCalls = 0;
  auto* w = GameObject::Create("watcher")->AddComponent<Watcher>();
  w->calls = &sizeCalls;
  Input::PointerPress({1, 1});
  Step();
  ASSERT_TRUE(Input::PointerHeld());
  for (int i = 0; i < 5; ++i) GameObject::Create("more");
  uint64_t firstEngineId = GameObject::Create("last")->InstanceId();
  Screen::SetSize(800, 600);
  EXPECT_EQ(sizeCalls, 1);

  StartEngine();  // the first engine and its objects are gone
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Screen::Width(), 1080);
  Screen::SetSize(640, 480);  // the destroyed watcher's handler is not called
  EXPECT_EQ(sizeCalls, 1);

  bool downSeen = false;
  auto* probe = GameObject::Create("probe")->AddComponent<Recorder>();
  probe->onUpdate = [&](Recorder&) { downSeen = downSeen || Input::PointerDown(); };
  EXPECT_LT(probe->InstanceId(), firstEngineId);
  Step();
  Input::PointerPress({2, 2});
  Step();
  EXPECT_TRUE(downSeen);

  Engine::AddBeforeFirstSceneLoadHook([hooks] { hooks->push_back("second"); });
  Scenes::Register("S", [](Scene&) {});
  engine->Boot("S");
  EXPECT_THAT(*hooks, ElementsAre("first", "second"));  // the first engine's hook ran once
}

TEST_F(EngineTest, TheFolderSetBeforeAnEngineCarriesOverAndQuitDoesNot) {
  StopEngine();
  Application::SetPersistentDataPath(dataDir / "set-before");
  Application::Quit();  // the default world's
  StartEngine();
  EXPECT_EQ(Application::PersistentDataPath(), dataDir / "set-before");
  EXPECT_FALSE(Application::IsQuitRequested());
  InputEvent quit;
  quit.type = InputEvent::Type::Quit;
  engine->GetWorld().PushInput(quit);
  EXPECT_FALSE(Application::IsQuitRequested());
  Step();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(EngineTest, DisabledCarriesItsReason) {
  GameObject* parent = GameObject::Create("parent");
  auto* r = AddRecorder(GameObject::Create("child", parent), "r");
  std::vector<std::string> reasons;
  int plain = 0;
  r->Disabled().Connect([&](DisableReason why) { reasons.push_back(DisableReasonName(why)); });
  r->Disabled().Connect([&] { ++plain; });  // a handler may ignore the reason
  r->SetEnabled(false);
  r->SetEnabled(true);
  parent->SetActive(false);
  parent->SetActive(true);
  Destroy(parent);
  Step();
  EXPECT_THAT(reasons, ElementsAre("Behaviour", "Hierarchy", "Destroy"));
  EXPECT_EQ(plain, 3);
}

struct Base : Behaviour {};
struct DerivedA : Base {};
struct DerivedB : Base {};
struct Other : Behaviour {};

TEST_F(EngineTest, TypeLookupFindsTheOldestMatchAcrossDerivedTypes) {
  for (int i = 0; i < 50; ++i) GameObject::Create("noise")->AddComponent<Other>();
  EXPECT_EQ(FindFirstObjectOfType<Base>(), nullptr);
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* b0 = hidden->AddComponent<DerivedB>();
  auto* a1 = GameObject::Create("a1")->AddComponent<DerivedA>();
  auto* b2 = GameObject::Create("b2")->AddComponent<DerivedB>();
  EXPECT_EQ(FindFirstObjectOfType<Base>(), a1);
  EXPECT_EQ(FindFirstObjectOfType<Base>(true), b0);
  EXPECT_EQ(FindFirstObjectOfType<DerivedB>(), b2);
  Destroy(&a1->GetGameObject());
  Step();
  EXPECT_EQ(FindFirstObjectOfType<Base>(), b2);
  DestroyImmediate(hidden);
  EXPECT_EQ(FindFirstObjectOfType<Base>(true), b2);
  Destroy(b2);
  EXPECT_EQ(FindFirstObjectOfType<Base>(), b2);  // still there until the frame ends
  Step();
  EXPECT_EQ(FindFirstObjectOfType<Base>(true), nullptr);
  auto* later = GameObject::Create("later")->AddComponent<DerivedA>();
  EXPECT_EQ(FindFirstObjectOfType<Base>(), later);
}

TEST_F(EngineTest, ALookupNeverCreatesAService) {
  struct Undeclared : EngineService {};
  EXPECT_EQ(engine->TryGetService<Undeclared>(), nullptr);
  EXPECT_THROW(engine->GetService<Undeclared>(), std::logic_error);
  // The declared ones, in their phase's order.
  auto order = engine->ServiceOrder(kFrameUpdate);
  auto pump = std::find(order.begin(), order.end(), "assets.pump");
  auto runtime = std::find(order.begin(), order.end(), "async.runtime");
  ASSERT_NE(pump, order.end());
  ASSERT_NE(runtime, order.end());
  EXPECT_LT(pump, runtime);
}

// The same two requests in the same frame complete in the same order, whichever
// service the engine was asked for first.
TEST_F(EngineTest, TwoEnginesCompleteTheSameRequestsInTheSameOrder) {
  namespace assets = platform::assets;
  std::filesystem::create_directories(dataDir / "master");
  std::ofstream(dataDir / "master" / "T.json") << "{}";
  assets::AssetLoader loader(dataDir);
  auto runOnce = [&](bool assetFirst) {
    StartEngine();
    std::vector<std::string> order;
    auto load = [&] {
      loader.LoadAsync("Assets/AssetBundle/MasterData/T.json", assets::AssetType::Text,
                       [&](assets::AssetPtr) { order.push_back("asset"); });
    };
    auto wait = [&] { platform::async::Runtime::Get().NextFrame([&] { order.push_back("wait"); }); };
    if (assetFirst) {
      load();
      wait();
    } else {
      wait();
      load();
    }
    Step();
    loader.ReleaseAll();
    return order;
  };
  auto first = runOnce(true);
  auto second = runOnce(false);
  EXPECT_THAT(first, ElementsAre("asset", "wait"));
  EXPECT_EQ(first, second);
}

}  // namespace
