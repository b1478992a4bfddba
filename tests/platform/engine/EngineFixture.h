#pragma once
// The test bed's engine, and a component that records its lifecycle calls into a
// shared journal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/TestBed.h"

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
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

class EngineTest : public TestBed {
 protected:
  Recorder* AddRecorder(platform::engine::GameObject* go, const std::string& tag) {
    return go->AddComponent<Recorder>(&journal, tag);
  }

  // Log lines written while it lives.
  struct LogCapture {
    explicit LogCapture(EngineTest& bed) : bed_(bed), start_(bed.logLines.size()) {}
    bool Contains(const std::string& part) const {
      for (size_t i = start_; i < bed_.logLines.size(); ++i)
        if (bed_.logLines[i].text.find(part) != std::string::npos) return true;
      return false;
    }
    EngineTest& bed_;
    size_t start_;
  };

  Journal journal;
};

}  // namespace orvane_test
