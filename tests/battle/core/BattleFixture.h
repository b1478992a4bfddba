#pragma once
// A battle scene on the manual clock: the access point with its clock, the main
// scene's manager with its accumulator, and rigs built from text. Frames and fixed
// steps are both 1/64 s, so every time step is exact in float.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/core/BattleUtility.h"
#include "state/player/SpeedUpStatus.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/RigDataAsset.h"
#include "support/TestBed.h"

namespace orvane_test {

inline constexpr double kStep = 1.0 / 64;

class BattleTest : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    platform::engine::EngineOptions options;
    options.fixedStepNanos = 15'625'000;
    options.headless = headless;
    StartEngine(options);
    auto* go = platform::engine::GameObject::Create("BattleUtility");
    utility = go->AddComponent<Orvane::MainGame::BattleUtility>();
    utility->Initialize(status, Orvane::MainGame::Reference<bool>([this] { return isBattle; }));
    auto* mgo = platform::engine::GameObject::Create("MainGameManager");
    manager = mgo->AddComponent<Orvane::MainGame::MainGameManager>();
    manager->SetUserStatus(&status);
    manager->SetBattleType(Orvane::MainGame::MainGameManager::BattleType::Battle);
  }
  void TearDown() override {
    if (manager) manager->SetUserStatus(nullptr);
    TestBed::TearDown();
  }
  Orvane::MainGame::BattleTimeManager& Clock() { return utility->Time(); }
  // Speed-up on at `rate` (the boon gives 2, else 1.5, plus the skill bonus).
  void SpeedUp(bool powerUp, float skill) { status.Set(true, powerUp, skill); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step(kStep);
  }

  static std::shared_ptr<platform::rig::RigDataAsset> Rig(const std::string& skeletonJson,
                                                          const std::string& name = "TestRig") {
    std::string error;
    auto asset = platform::rig::RigDataAsset::Read(
        name, "{\"name\": \"" + name + "\", \"skeleton\": " + skeletonJson + "}", &error);
    EXPECT_TRUE(asset) << error;
    return std::dynamic_pointer_cast<platform::rig::RigDataAsset>(asset);
  }
  // Bones Main and Center, a Collision box, a Weapon slot, a looping "Roop" of 1 s with
  // events at 0.25 and 0.75, an "Attack" of 0.5 s that hides the weapon, and "Death".
  static std::string UnitSkeleton() {
    return R"({"bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": 20}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"},
                {"name": "Weapon", "bone": "Center", "attachment": "Sword"}],
      "attachments": [{"name": "Collision", "type": "boundingbox",
                       "vertices": [[-10, 0], [10, 0], [10, 40], [-10, 40]]},
                      {"name": "Sword"}],
      "animations": [{"name": "Roop", "duration": 1,
                      "events": [{"name": "b", "time": 0.75}, {"name": "a", "time": 0.25}]},
                     {"name": "Attack", "duration": 0.5, "events": [{"name": "Attack", "time": 0.25}],
                      "attachments": [{"slot": "Weapon", "time": 0, "attachment": ""}]},
                     {"name": "Death", "duration": 0.25}]})";
  }

  Orvane::MainGame::SpeedUpStatus status;
  bool isBattle = true;
  // Set before SetUp: the engine runs as the headless simulation does.
  bool headless = false;
  Orvane::MainGame::BattleUtility* utility = nullptr;
  Orvane::MainGame::MainGameManager* manager = nullptr;
};

}  // namespace orvane_test
