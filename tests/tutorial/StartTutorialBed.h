#pragma once
// The tutorial bed for the first-run chain: the scene opened at a chosen mission and stage,
// the step the entry chose read from its log line, and the controls the tutorial lifts or
// points at, found as a finger would find them.
#include <string>

#include "platform/engine/Log.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TestDriver.h"
#include "state/player/MissionDataController.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/StageDataController.h"
#include "tutorial/TutorialBed.h"

namespace orvane_tutorial_test {

class StartTutorialBed : public TutorialBed {
 protected:
  void SetUp() override {
    TutorialBed::SetUp();
    // The feature tutorials would take their turns once the chain's end step gives it up.
    leftToPlay = {TutorialType::StartTutorial};
    level_ = platform::engine::Log::MinimumLevel();
    // The entry tells its choice at the info level.
    platform::engine::Log::SetMinimumLevel(platform::engine::LogLevel::Info);
  }
  void TearDown() override {
    TutorialBed::TearDown();
    platform::engine::Log::SetMinimumLevel(level_);
  }

  // The current mission made `number`, its progress counted afresh.
  static void GoToMission(Orvane::PlayerDataManager& p, int32_t number) {
    Orvane::MissionDataController& mission = p.GetMissionDataController();
    mission.SetMissionNumber(number);
    mission.SetMissionValue(0);
    mission.GetMissionData();
  }
  // The stage `stageId` reached, by clearing the ones before it.
  static void GoToStage(Orvane::PlayerDataManager& p, int32_t stageId) {
    Orvane::StageDataController& stage = p.GetStageDataController();
    while (stage.StageId() < stageId) stage.NextStage();
  }
  static void Draw(Orvane::PlayerDataManager& p, Orvane::GachaType pool) {
    p.GetGachaDataController().GetGachaData(pool)->Lottery(1);
  }
  Orvane::MissionDataController& Missions() const { return Player().GetMissionDataController(); }
  // The current mission's target reached, as its own event would.
  void CompleteMission() {
    Orvane::MissionDataController& mission = Missions();
    mission.SetMissionValue(static_cast<int32_t>(mission.RequestMissionValue()) + 1);
    mission.OnValueChenge.Invoke();
  }

  // The step the entry started ("" when it started none).
  std::string EntryStep() const {
    const std::string prefix = "tutorial StartStartTutorial: mission ";
    std::string step;
    for (const auto& line : logLines) {
      const size_t at = line.text.find(prefix);
      if (at == std::string::npos) continue;
      const size_t colon = line.text.rfind(": ");
      step = line.text.substr(colon + 2);
    }
    return step;
  }
  int EntryLines() const {
    int n = 0;
    for (const auto& line : logLines) n += line.text.find("tutorial StartStartTutorial: mission ") != std::string::npos;
    return n;
  }

  // What the lifted finger points at, while it shows.
  GameObject* LiftedTarget() const {
    platform::ui::PositionConstraint* c = Tutorials().FingerArrowConstraint();
    if (!Tutorials().FingerArrow()->GetGameObject().ActiveInHierarchy() || c->SourceCount() == 0) return nullptr;
    return c->GetSource(0).source.Get();
  }
  // What the moving finger points at; nullptr while it slides or is hidden.
  GameObject* MoveTarget() const {
    platform::ui::PositionConstraint* c = Tutorials().MoveFingerConstraint();
    if (!MoveFingerShown() || c->SourceCount() == 0) return nullptr;
    return c->GetSource(0).source.Get();
  }
  bool MoveFingerShown() const { return Tutorials().MoveFingerAnimator()->GetGameObject().ActiveSelf(); }
  // The parent the moving finger was put under.
  GameObject* MoveParent() const { return Tutorials().MoveFingerAnimator()->GetGameObject().Parent(); }

  // A finger's tap on the object; false (with the reason) when it cannot reach it.
  ::testing::AssertionResult TapObject(const GameObject* object) {
    if (object == nullptr) return ::testing::AssertionFailure() << "nothing to tap";
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    // A finger waits for what covers the control a moment (a reward's flight) to go.
    RunUntil([&] { return driver.WhyUnreachable(PathOf(object)).empty(); });
    const platform::ui::TestDriver::Result tapped = driver.Tap(PathOf(object));
    if (!tapped) return ::testing::AssertionFailure() << PathOf(object) << ": " << tapped.reason;
    return ::testing::AssertionSuccess();
  }

  // The complete mission claimed with the mission button, as a player taps it (again when
  // a tap went to the button's press animation).
  ::testing::AssertionResult Claim() {
    GameObject* button = Hud().Control("missionButton");
    const int32_t number = Missions().MissionNumber();
    for (int attempt = 0; attempt < 3 && Missions().MissionNumber() == number; ++attempt) {
      ::testing::AssertionResult tapped = TapObject(button);
      if (!tapped) return tapped;
      RunFor(0.2);
    }
    if (Missions().MissionNumber() == number) return ::testing::AssertionFailure() << "mission " << number << " not claimed";
    return ::testing::AssertionSuccess();
  }

  // The object's path from its root, as the test driver finds it.
  static std::string PathOf(const GameObject* object) {
    std::string path;
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) path = o->Name() + (path.empty() ? "" : "/") + path;
    return path;
  }

 private:
  platform::engine::LogLevel level_ = platform::engine::LogLevel::Warning;
};

}  // namespace orvane_tutorial_test
