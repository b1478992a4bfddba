#pragma once
// The tutorial bed for the feature tutorials: the first-run chain is recorded done before
// the scripts start, so it neither takes the turn nor holds the battle.
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/ui/TestDriver.h"
#include "platform/ui/UiScript.h"
#include "tutorial/TutorialBed.h"

namespace orvane_tutorial_test {

class FeatureTutorialBed : public TutorialBed {
 protected:
  using Before = std::function<void(Orvane::PlayerDataManager&)>;

  void StartScene(const Before& before = {}) { TutorialBed::StartScene(FirstRunDone(before)); }
  void OpenScene(const Before& before = {}) { TutorialBed::OpenScene(FirstRunDone(before)); }

  // A ui-script of tools/ui-scripts from its "in the game scene" line on: the part a
  // finger plays in the scene this bed opens.
  static std::string InScene(const std::string& name) {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/tools/ui-scripts/" + name);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t at = text.find("# in the game scene");
    return at == std::string::npos ? std::string() : text.substr(at);
  }
  // Runs that part through the test driver's hit test, a frame of 1/60 s a step.
  void PlayRoad(const std::string& name) {
    platform::ui::UiScript script;
    std::string error;
    ASSERT_TRUE(platform::ui::UiScript::Parse(InScene(name), script, &error)) << error;
    ASSERT_FALSE(script.Steps().empty()) << name;
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    platform::ui::UiScript::Hooks hooks;
    // A `dump` line prints the tree, to find a control's path.
    hooks.print = [](const std::string& text) { std::cout << text << "\n"; };
    const platform::ui::UiScript::Outcome outcome = script.Run(driver, hooks);
    ASSERT_TRUE(outcome.ok) << name << " line " << outcome.line << ": " << outcome.reason;
  }

 private:
  static Before FirstRunDone(const Before& before) {
    return [before](Orvane::PlayerDataManager& p) {
      p.GetTutorialDataController().SetTutorialComplete(TutorialType::StartTutorial);
      if (before) before(p);
    };
  }
};

}  // namespace orvane_tutorial_test
