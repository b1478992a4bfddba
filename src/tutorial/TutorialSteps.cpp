/*
 * Wraps the tutorial manager's dialog and highlight calls as small steps that a script can await.
 * Channel and Tab both pass through Highlight, which logs and skips a null control, so a script
 * carries on when a button is missing.
 */
#include "tutorial/TutorialSteps.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialHud.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using platform::engine::Handle;

TutorialSteps::Sequence TutorialSteps::Say(std::string text, float positionY, bool close) {
  TUTORIAL_AWAIT(manager_.OpenDialogAsync(std::move(text), positionY, close));
}

void TutorialSteps::Show(std::string text, float positionY) { manager_.OpenDialog(std::move(text), positionY, false); }

TutorialSteps::Sequence TutorialSteps::Highlight(GameObject* control, Terms until, HighlightMark mark,
                                                 const char* what) {
  if (control == nullptr) {
    platform::engine::Log::Warning(std::string("tutorial ") + script_ + ": no " + what + "; its highlight is skipped");
    co_return;
  }
  TUTORIAL_AWAIT(manager_.SetFrontAndFingerArrow(control, std::move(until), mark.addPosition, mark.angle,
                                                 mark.isActiveSunburst, mark.isUnmask, ChannelType::None));
}

TutorialSteps::Sequence TutorialSteps::Channel(ChannelType channel, const GameObject* managerObject) {
  ChannelButtonManager* bar = manager_.Hud() != nullptr ? manager_.Hud()->ChannelBar() : nullptr;
  GameObject* button = bar != nullptr ? bar->GetButton(channel) : nullptr;
  // Without a manager object the condition below could never become true, so the button is dropped
  // and Highlight takes its skip path instead of waiting.
  if (managerObject == nullptr) button = nullptr;
  const Handle<GameObject> target(const_cast<GameObject*>(managerObject));
  TUTORIAL_AWAIT(Highlight(
      button,
      [target] {
        const GameObject* o = target.Get();
        return o != nullptr && o->ActiveInHierarchy();
      },
      ChannelMark, "channel button"));
}

TutorialSteps::Sequence TutorialSteps::Tab(GameObject* tabButton, Terms onTab, const char* what) {
  TUTORIAL_AWAIT(Highlight(tabButton, std::move(onTab), TabMark, what));
}

// Builds a condition that also steers the battle: each evaluation first sets the stop flag from
// enabled, then returns until's answer. The pause thus follows enabled for as long as the
// condition is being checked. If the manager is gone, the flag is left alone and until still
// decides.
TutorialSteps::Terms TutorialSteps::PausedWhileEnabled(Terms enabled, Terms until) const {
  const Handle<TutorialManager> manager(&manager_);
  return [manager, enabled = std::move(enabled), until = std::move(until)] {
    TutorialManager* m = manager.Get();
    if (m != nullptr) m->SetIsStopBattle(enabled());
    return until();
  };
}

}  // namespace Orvane
