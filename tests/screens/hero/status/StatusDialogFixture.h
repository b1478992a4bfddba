#pragma once
// The item status dialogs over a game state: the manager on a screen canvas, wired to
// the state as the HUD wires it, with the dialog queue's open and close reports counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/status/GuardianStatusDialog.h"
#include "screens/hero/status/ItemStatusDialog.h"
#include "screens/hero/status/TacticsStatusDialog.h"
#include "screens/hero/status/WeaponArmorStatusDialog.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/StateFixture.h"

namespace status_test {

using Orvane::ItemStatusDialogManager;
using Orvane::MainGame::UI::GuardianStatusDialog;
using Orvane::MainGame::UI::ItemStatusDialog;
using Orvane::MainGame::UI::TacticsStatusDialog;
using Orvane::MainGame::UI::WeaponArmorStatusDialog;

class StatusDialogTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    screen = platform::ui::Node::Screen("Hud");
  }

  // The state and the manager as the HUD initialises them.
  Orvane::PlayerDataManager& Make() {
    Orvane::PlayerDataManager& p = Open();
    manager = platform::engine::GameObject::Create("ItemStatusDialogManager", &screen.Object())
                  ->AddComponent<ItemStatusDialogManager>();
    manager->Initialize(p);
    manager->SetTaskDialogOpenAction([this] { ++opens; });
    manager->SetTaskDialogCloseAction([this] { ++closes; });
    return p;
  }

  // Owned with the copies given, at the level given.
  static void Own(Orvane::LevelUpItemStatusData& data, int level = 1) {
    if (!data.Has()) data.AddQuantity(1);
    data.SaveData().SetLevel(level);
  }

  // The open and close animations take well under a second.
  void Settle() { Run(1.0); }

  // The instances of T that are open now, in drawing order.
  template <typename T>
  std::vector<T*> Active() const {
    std::vector<T*> list;
    for (const auto& handle : manager->DialogList())
      if (T* d = dynamic_cast<T*>(handle.Get()); d != nullptr && d->GetGameObject().ActiveSelf()) list.push_back(d);
    std::sort(list.begin(), list.end(),
              [](T* a, T* b) { return a->GetGameObject().SiblingIndex() < b->GetGameObject().SiblingIndex(); });
    return list;
  }

  void CloseAll() {
    for (const auto& handle : manager->DialogList())
      if (Orvane::BaseDialog* d = handle.Get(); d != nullptr && d->GetGameObject().ActiveSelf()) d->CloseDialog();
    Settle();
  }

  platform::ui::Node screen;
  ItemStatusDialogManager* manager = nullptr;
  int opens = 0;
  int closes = 0;
};

}  // namespace status_test
