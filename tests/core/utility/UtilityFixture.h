/*
 * Provides the fixture that the engine-driven utility tests build on: after the test bed's own
 * set-up it registers a builder for each scene, so that scene changes have something to load and
 * leave a trace that can be found by name.
 */
#pragma once
// The test bed with the game's five scenes registered (each builder makes one marker
// object named after its scene).
#include <gtest/gtest.h>

#include "platform/config/Settings.h"
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/SceneName.h"
#include "core/Timer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "store/DataStore.h"
#include "support/TestBed.h"

namespace orvane_test {

class UtilityTest : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    for (Orvane::SceneName name : {Orvane::SceneName::Splash, Orvane::SceneName::Prologue,
                                   Orvane::SceneName::ResourceCheck, Orvane::SceneName::GameScene,
                                   Orvane::SceneName::GameLoading}) {
      const std::string text(Orvane::SceneNameText(name));
      // The name is captured by value because the builder runs at a later load, when the loop's
      // string is gone. Splash, for example, yields an object called "SplashRoot".
      platform::engine::Scenes::Register(text, [text](platform::engine::Scene&) {
        platform::engine::GameObject::Create(text + "Root");
      });
    }
  }
};

}  // namespace orvane_test
