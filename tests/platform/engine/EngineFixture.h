#pragma once
// A fresh engine on a manual clock for each test, and a component that records its
// lifecycle calls into a shared journal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace orvane_test {

using Journal = std::vector<std::string>;

class Recorder : public platform::engine::Behaviour {
 public:
  Recorder() = default;
  Recorder(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}
  Journal* journal = nullptr;
  std::string tag;
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onAwake;

  void Note(const std::string& what) {
    if (journal) journal->push_back(tag + "." + what);
  }
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnEndOfFrame() override { Note("EndOfFrame"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<platform::engine::ManualClock>();
    platform::engine::EngineOptions o;
    o.clock = clock;
    o.fixedStepNanos = 20'000'000;
    o.maxFixedStepsPerFrame = 8;
    engine = std::make_unique<platform::engine::Engine>(o);
  }
  void TearDown() override { engine.reset(); }

  // Advances the clock, then runs one frame.
  void Step(double seconds = 1.0 / 60) {
    clock->AdvanceSeconds(seconds);
    engine->Frame();
  }
  void StepNanos(int64_t nanos) {
    clock->AdvanceNanos(nanos);
    engine->Frame();
  }

  Recorder* AddRecorder(platform::engine::GameObject* go, const std::string& tag) {
    return go->AddComponent<Recorder>(&journal, tag);
  }

  // Captures log lines at or above Warning for a test.
  struct LogCapture {
    std::vector<std::pair<platform::engine::LogLevel, std::string>> lines;
    platform::engine::Log::Sink previous;
    LogCapture() {
      previous = platform::engine::Log::SetSink(
          [this](platform::engine::LogLevel l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
    }
    ~LogCapture() { platform::engine::Log::SetSink(previous); }
    bool Contains(const std::string& part) const {
      for (auto& l : lines)
        if (l.second.find(part) != std::string::npos) return true;
      return false;
    }
  };

  std::shared_ptr<platform::engine::ManualClock> clock;
  std::unique_ptr<platform::engine::Engine> engine;
  Journal journal;
};

}  // namespace orvane_test
