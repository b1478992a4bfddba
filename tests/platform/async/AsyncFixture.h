/*
 * Gives async tests a live component to run sequences on and a journal that shows the order of its
 * frame callbacks. Host appends a callback's name each time one runs, and does nothing while its
 * journal pointer is null.
 */
#pragma once
// The test bed with a host component to run sequences on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Async.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/TestBed.h"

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

class AsyncTest : public TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    hostObject = platform::engine::GameObject::Create("host");
    host = hostObject->AddComponent<Host>();
    // The host writes into the fixture's own list, so it must not be updated after the fixture is
    // gone.
    host->journal = &journal;
  }

  platform::engine::GameObject* hostObject = nullptr;
  Host* host = nullptr;
  std::vector<std::string> journal;
};

}  // namespace orvane_test
