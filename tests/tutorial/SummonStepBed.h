#pragma once
// The tutorial bed put at one milestone mission of the first-run chain: the step there is
// started when the scene's own entry has not taken the chain, the texts the narration
// shows are recorded, warnings are kept, and a helper taps whatever the finger points at
// through the UI test driver, so a tap reaches only what a finger could.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TestDriver.h"
#include "shell/TextEx.h"
#include "state/player/MissionDataController.h"
#include "state/progression/StageDataController.h"
#include "store/master/QuestMasterData.h"
#include "tutorial/TutorialBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace orvane_tutorial_test {

using BattleType = Orvane::MainGame::MainGameManager::BattleType;

class SummonStepBed : public TutorialBed {
 protected:
  using Setup = std::function<void(Orvane::PlayerDataManager&)>;

  void SetUp() override {
    TutorialBed::SetUp();
    previousLevel_ = platform::engine::Log::MinimumLevel();
    platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Warning);
    previousSink_ = platform::engine::Log::SetSink([this](platform::engine::LogLevel level, std::string_view line) {
      if (level == platform::engine::LogLevel::Warning) warnings.emplace_back(line);
      if (previousSink_ && level >= previousLevel_) previousSink_(level, line);
    });
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& w : warnings) std::cerr << "  warning: " << w << "\n";
    if (HasFailure())
      for (const std::string& t : tapped) std::cerr << "  tapped: " << t << "\n";
    platform::engine::Log::SetSink(previousSink_);
    platform::engine::Log::SetMinimumLevel(previousLevel_);
    TutorialBed::TearDown();
  }

  // The first mission of the type, as the chain looks it up.
  static int32_t Milestone(const Orvane::PlayerDataManager& player, Orvane::MissionType type) {
    for (const auto& row :
         const_cast<Orvane::PlayerDataManager&>(player).GetMissionDataController().MissionMasterDataList())
      if (row.MissionType() == type) return row.Id();
    ADD_FAILURE() << "no mission of type " << static_cast<int>(type);
    return 0;
  }

  // A fresh account at the milestone of `type` past the first stage; `setup` adds the
  // rest; the step runs by the scene's entry or, while it is not there, by hand.
  void Begin(Orvane::MissionType type, void (TutorialManager::*step)(), const Setup& setup = {}) {
    StartScene([&](Orvane::PlayerDataManager& p) {
      Orvane::MissionDataController& missions = p.GetMissionDataController();
      milestone = Milestone(p, type);
      missions.SetMissionNumber(milestone);
      missions.SetMissionValue(0);
      missions.GetMissionData();
      // What opens with the missions behind opens now, as after their claims.
      missions.OnClearMission.Invoke();
      p.GetStageDataController().NextStage();
      if (setup) setup(p);
    });
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
    if (!Progress().IsTutorial()) (Tutorials().*step)();
  }

  Orvane::MissionDataController& Missions() const { return Player().GetMissionDataController(); }
  Orvane::ChannelButtonManager& Bar() const { return *Hud().ChannelBar(); }
  GameObject* BarButton(Orvane::ChannelType type) const { return Bar().GetButton(type); }

  // The narration as it stands after its typing, "" while none stands.
  std::string Narration() const {
    if (!DialogStands() || Tutorials().IsSpeak()) return "";
    return Tutorials().TutorialText()->Text();
  }
  // Frames until done(), recording each text that stood.
  bool Until(const std::function<bool()>& done) {
    return RunUntil([&] {
      Note();
      return done();
    });
  }
  // Frames for the game seconds, recording the texts and calling each() after every one.
  void Watch(double seconds, const std::function<void()>& each) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      Frame(1.0 / 60);
      Note();
      each();
    }
  }
  void Note() {
    const std::string text = Narration();
    if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
  }
  bool Seen(const std::string& text) const { return std::find(seen.begin(), seen.end(), text) != seen.end(); }
  // Waits for the text to stand and taps it away.
  void Read(const std::string& text) {
    ASSERT_TRUE(Until([&] { return Narration() == text; }))
        << "waited for \"" << text << "\", stands \"" << Narration() << "\"";
    TapNarration();
  }

  // The control the finger is on, nullptr while no finger shows.
  GameObject* FingerTarget() const {
    if (!Tutorials().FingerArrow()->GetGameObject().ActiveSelf()) return nullptr;
    platform::ui::PositionConstraint* c = Tutorials().FingerArrowConstraint();
    return c->SourceCount() > 0 ? c->GetSource(0).source.Get() : nullptr;
  }
  static std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
  }
  // Waits for the finger on `target` and taps it as a finger would.
  void TapFinger(GameObject* target, const char* what) {
    ASSERT_NE(target, nullptr) << what;
    ASSERT_TRUE(Until([&] { return FingerTarget() == target; })) << "no finger on " << what;
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    const std::string path = PathOf(*target);
    // A channel that is still opening holds the app's cover for a moment.
    ASSERT_TRUE(Until([&] { return driver.WhyUnreachable(path).empty(); }))
        << what << ": " << driver.WhyUnreachable(path);
    const auto tapped = driver.Tap(path);
    ASSERT_TRUE(tapped.ok) << what << ": " << tapped.reason;
    Note();
  }
  // Taps whatever the finger points at and every awaited text, until done().
  bool PlayUntil(const std::function<bool()>& done, int maxTaps = 40) {
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    for (int taps = 0; taps < maxTaps; ++taps) {
      // A player reads each text to its end before acting.
      if (!Until([&] {
            return done() || (!Tutorials().IsSpeak() &&
                              (FingerTarget() != nullptr || (Tutorials().IsDialogBackblack() && !Narration().empty())));
          }))
        return false;
      if (done()) return true;
      if (GameObject* target = FingerTarget()) {
        const std::string path = PathOf(*target);
        if (!Until([&] { return FingerTarget() != target || driver.WhyUnreachable(path).empty(); })) {
          ADD_FAILURE() << path << ": " << driver.WhyUnreachable(path);
          return false;
        }
        if (FingerTarget() != target) continue;
        tapped.push_back(path);
        if (!driver.Tap(path).ok) return false;
        // A finger waits for the screen to answer before it taps again.
        for (int frame = 0; frame < 30 && FingerTarget() == target && !done(); ++frame) {
          Frame(1.0 / 60);
          Note();
        }
      } else {
        TapNarration();
      }
      Frame(1.0 / 60);
    }
    return done();
  }
  bool Warned(const std::string& part) const {
    return std::any_of(warnings.begin(), warnings.end(),
                       [&](const std::string& w) { return w.find(part) != std::string::npos; });
  }

  int32_t milestone = 0;
  std::vector<std::string> seen;
  std::vector<std::string> warnings;
  // What PlayUntil tapped, in order.
  std::vector<std::string> tapped;

 private:
  platform::engine::Log::Sink previousSink_;
  platform::engine::LogLevel previousLevel_ = platform::engine::LogLevel::Warning;
};

}  // namespace orvane_tutorial_test
