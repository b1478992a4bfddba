/*
 * Compares a fixed table of expected animator controllers with the JSON files under a data
 * directory. Each table row names a controller, the states it must have and the events its clips
 * must call. Problems are collected rather than thrown, so one run reports them across the whole
 * table, and an empty result means that every need was met.
 */
#include "store/master/HeroScreensAnimatorCheck.h"

#include <fmt/format.h>

#include "platform/ui/Animator.h"

namespace Orvane::Data::HeroScreensAnimators {

const std::vector<ControllerNeed>& Controllers() {
  static const std::vector<ControllerNeed> controllers = {
      {SlotOpenController, {"Stay", "Animation"}, {SlotOpenSoundEvent}},
      {LimitBreakController, {"Start", "End"}, {}},
      {ReleaseController, {"Start", "End"}, {PlayWaitAnimationEvent}},
      {SacredBoxController, {SacredBoxWaitState, SacredBoxOpenState}, {SacredBoxStartOpenEvent}},
      {CollectionBookController, {"Open", "Close"}, {}},
      {CollectionPanelController, {"LevelUp", "Stay"}, {}},
      {SpotlightController, {"Start", "End"}, {}},
      {SacredTreasureIconController, {"Stay", "Animation"}, {}},
  };
  return controllers;
}

std::vector<std::string> Check(const std::filesystem::path& dataDir) {
  std::vector<std::string> problems;
  for (const ControllerNeed& need : Controllers()) {
    std::string error;
    // The path is built from the need's name, so renaming a controller constant also changes the
    // file looked for.
    auto controller = platform::ui::AnimatorController::LoadFile(
        dataDir / "ui" / "animators" / (std::string(need.name) + ".json"), &error);
    if (!controller) {
      problems.push_back(fmt::format("hero screens: the animator controller {} does not load: {}", need.name, error));
      // Without a controller there is nothing to search, so its states and events add no further
      // lines.
      continue;
    }
    // States are looked up in layer 0 only.
    for (const std::string& state : need.states)
      if (!controller->FindState(0, state))
        problems.push_back(fmt::format("hero screens: the animator controller {} has no state \"{}\"", need.name, state));
    for (const std::string& event : need.events) {
      // Starts afresh for each event; one call in one clip is enough.
      bool found = false;
      for (const auto& clip : controller->AnimationClips())
        for (const auto& e : clip.events) found = found || e.functionName == event;
      if (!found)
        problems.push_back(fmt::format("hero screens: the animator controller {} calls no \"{}\"", need.name, event));
    }
  }
  return problems;
}

}  // namespace Orvane::Data::HeroScreensAnimators
