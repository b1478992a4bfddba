#pragma once
// The few steps the feature tutorials are written in, so that a script reads as its list
// of steps: say a text and wait for the tap, show a text and go on, highlight a control
// until a condition holds, point at a channel button until that channel is open, point at
// a tab until it is the current one. Each highlight shows its finger on every channel. A
// control that is missing skips its highlight with a warning naming the script.
#include <string>

#include "platform/async/Sequence.h"
#include "platform/engine/Math.h"
#include "tutorial/TutorialManager.h"
#include "ui/channels/ChannelType.h"

namespace platform::engine {
class GameObject;
}

namespace Orvane {

// Where a highlight puts its finger and how it lifts its control.
struct HighlightMark {
  platform::engine::Vector2 addPosition{};
  float angle = 0;
  bool isActiveSunburst = true;
  bool isUnmask = false;
};

class TutorialSteps {
 public:
  using GameObject = platform::engine::GameObject;
  using Sequence = platform::async::Sequence;
  using Terms = TutorialManager::Terms;

  // The marks of the channel and tab steps.
  static constexpr HighlightMark ChannelMark{{0, 50}, 180, true, false};
  static constexpr HighlightMark TabMark{{0, 0}, 180, true, true};

  TutorialSteps(TutorialManager& manager, const char* script) : manager_(manager), script_(script) {}

  // Waits for the tap after the typing; `close` also closes the narration.
  Sequence Say(std::string text, float positionY, bool close = false);
  // Leaves the text up while the next steps run.
  void Show(std::string text, float positionY);
  // Lifts `control` with the finger on it until `until` holds; `what` names it in the log.
  Sequence Highlight(GameObject* control, Terms until, HighlightMark mark, const char* what);
  // Points at the bar's button of `channel` until `managerObject` is active.
  Sequence Channel(ChannelType channel, const GameObject* managerObject);
  // Points at a tab button until `onTab` holds.
  Sequence Tab(GameObject* tabButton, Terms onTab, const char* what);

  // `until`, polled once a frame, holding the battle only while `enabled` is true: a
  // highlighted button that waits for what it costs lets the battle earn it.
  Terms PausedWhileEnabled(Terms enabled, Terms until) const;

  TutorialManager& Manager() const { return manager_; }
  const char* Script() const { return script_; }

 private:
  TutorialManager& manager_;
  const char* script_;
};

}  // namespace Orvane
