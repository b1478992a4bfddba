#pragma once
// An engine on a manual clock per test, with a host component to run sequences on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Async.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace orvane_test {

class Host : public platform::engine::Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  void Update() override {
    if (journal) journal->push_back("Update");
  }
  void LateUpdate() override {
    if (journal) journal->push_back("LateUpdate");
  }
  void FixedUpdate() override {
    if (journal) journal->push_back("FixedUpdate");
  }
};

class AsyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<platform::engine::ManualClock>();
    platform::engine::EngineOptions o;
    o.clock = clock;
    engine = std::make_unique<platform::engine::Engine>(o);
    hostObject = platform::engine::GameObject::Create("host");
    host = hostObject->AddComponent<Host>();
    host->journal = &journal;
  }
  void TearDown() override { engine.reset(); }

  void Step(double seconds = 1.0 / 60) {
    clock->AdvanceSeconds(seconds);
    engine->Frame();
  }
  // Frames of 1/60 s until the given seconds have passed on the clock.
  void Run(double seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) Step();
  }

  std::shared_ptr<platform::engine::ManualClock> clock;
  std::unique_ptr<platform::engine::Engine> engine;
  platform::engine::GameObject* hostObject = nullptr;
  Host* host = nullptr;
  std::vector<std::string> journal;
};

}  // namespace orvane_test
