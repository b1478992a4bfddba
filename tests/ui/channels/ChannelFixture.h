#pragma once
// A HUD canvas over a real game state, for the channel bar and the channel screens:
// the overlay and back key of the app root, a toast, and a finger.
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/TestDriver.h"
#include "shell/BackKeyManager.h"
#include "shell/NoticeDialog.h"
#include "shell/OverlayManager.h"
#include "state/player/StateFixture.h"
#include "store/master/ReleaseContentDefine.h"

namespace channel_test {

class ChannelFixture : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Orvane::ReleaseContentDefine::SetMasterData(master_);
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
    StartClock(1'767'225'600);
    Open();
    auto* app = platform::engine::GameObject::Create("App");
    app->AddComponent<Orvane::OverlayManager>();
    app->AddComponent<Orvane::BackKeyManager>();
    canvas = platform::engine::GameObject::Create("Canvas");
    canvas->AddComponent<platform::ui::RectTransform>();
    canvas->AddComponent<platform::ui::Canvas>();
    notice = Orvane::NoticeDialog::Create(canvas);
  }
  void TearDown() override {
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
    Orvane::ReleaseContentDefine::SetMasterData(nullptr);
    StateTest::TearDown();
  }
  // Missions cleared up to n, as the mission chain announces them.
  void ClearMissionsTo(int n) {
    player->MissionData().SetMissionNumber(n);
    player->MissionData().OnClearMission.Invoke();
  }
  platform::ui::TestDriver driver{[this] { Step(); }};
  platform::engine::GameObject* canvas = nullptr;
  Orvane::NoticeDialog* notice = nullptr;
};

}  // namespace channel_test
