#pragma once
// Steps the quest and pass roads share on the game scene: the dialogs a new account's
// first scene queues (offline reward, login bonus) are put away as they come up, and the
// power saving is ended and its idle timer starts again, so a script's taps reach the HUD.
#include <functional>

#include "maingame/hud/UIManager.h"
#include "platform/ui/Build.h"
#include "screens/menu/EnergyConservationController.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/LoginBonusDialog.h"
#include "shell/Dialogs.h"

namespace quest_scene_steps {

inline bool PutAwayQueuedDialogs(Orvane::MainGame::UIManager& hud, const std::function<void(double)>& runFor) {
  platform::ui::Node layer = platform::ui::Node(hud.GetGameObject()).Find("DialogLayer");
  if (!layer) return false;
  Orvane::LoginBonusDialog* bonus = hud.GetLoginBonusDialog();
  bool bonusSeen = bonus == nullptr;
  for (int second = 0; second < 40 && !bonusSeen; ++second) {
    runFor(1);
    for (size_t i = 0; i < layer.Object().ChildCount(); ++i) {
      platform::engine::GameObject* child = layer.Object().GetChild(i);
      if (!child->ActiveSelf()) continue;
      if (auto* queued = child->GetComponent<Orvane::BaseDialog>()) {
        bonusSeen = bonusSeen || queued == bonus;
        queued->CloseDialog();
      }
    }
  }
  runFor(1);
  if (Orvane::MenuDialog* menu = hud.GetMenuDialog())
    if (Orvane::MainGame::EnergyConservationController* saving = menu->EnergyConservation()) {
      // A long jump on the clock may have started it already.
      if (saving->IsEnergyConservation()) saving->Close();
      saving->ResetAutoEnergyConservationTimer();
    }
  return true;
}

// The open channel lies over the right column's lower buttons (the mission and guardian
// buttons); a road that taps them puts the channels away first.
inline void PutAwayChannels(Orvane::MainGame::UIManager& hud) {
  if (platform::ui::Node channels = platform::ui::Node(hud.GetGameObject()).Find("Channels"))
    channels.Object().SetActive(false);
}

}  // namespace quest_scene_steps
