#pragma once
// The tutorial bed for the feature tutorials: the first-run chain is recorded done before
// the scripts start, so it neither takes the turn nor holds the battle.
#include <functional>
#include <string>

#include "tutorial/TutorialBed.h"

namespace orvane_tutorial_test {

class FeatureTutorialBed : public TutorialBed {
 protected:
  using Before = std::function<void(Orvane::PlayerDataManager&)>;

  void StartScene(const Before& before = {}) { TutorialBed::StartScene(FirstRunDone(before)); }
  void OpenScene(const Before& before = {}) { TutorialBed::OpenScene(FirstRunDone(before)); }

 private:
  static Before FirstRunDone(const Before& before) {
    return [before](Orvane::PlayerDataManager& p) {
      p.GetTutorialDataController().SetTutorialComplete(TutorialType::StartTutorial);
      if (before) before(p);
    };
  }
};

}  // namespace orvane_tutorial_test
