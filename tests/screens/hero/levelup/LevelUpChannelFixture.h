#pragma once
// The level-up channel over a fresh game state: the channel built on a screen of its own
// with the HUD's short notice, and helpers that set the state the rows read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/RigBuilder.h"
#include "platform/ui/Build.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "shell/NoticeDialog.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateFixture.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"

namespace levelup_test {

using namespace Orvane;
using Utility::NumeralEx;
using RowType = HeroStatusPanelManager::HeroStatusPanelType;

class LevelUpChannelTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
  }

  HeroStatusPanelManager& MakeChannel(PlayerDataManager& p) {
    platform::ui::Node screen = platform::ui::Node::Screen("Hud");
    notice = NoticeDialog::Create(&screen.Object());
    auto* go = platform::engine::GameObject::Create("LevelUpStatus", &screen.Object());
    channel = go->AddComponent<HeroStatusPanelManager>();
    channel->SetNoticeDialog(notice);
    channel->Initialize(&p, nullptr);
    return *channel;
  }

  static ItemStatusData& Gold(PlayerDataManager& p) { return *p.GetItemStatusController().GoldStatusData(); }
  static ItemStatusData& Mackerel(PlayerDataManager& p) {
    return *p.GetItemStatusController().GetItemStatusData(ItemType::BoiledMackerel);
  }
  static HeroLevelUpStatusData& Stat(PlayerDataManager& p, HeroStatusType type) {
    return *p.GetHeroStatusController().GetLevelUpData(type);
  }
  // The shown and the saved gold set to exactly `amount`.
  static void SetGold(PlayerDataManager& p, const NumeralEx& amount) {
    ItemStatusData& gold = Gold(p);
    gold.Use(gold.RealQuantity());
    gold.Add(amount, PaymentType::Free);
  }
  // The next `levels` costs of a stat, read from the stat itself and put back.
  static std::vector<NumeralEx> Costs(HeroLevelUpStatusData& stat, int levels) {
    const int32_t level = stat.Level();
    std::vector<NumeralEx> costs;
    for (int i = 0; i < levels; ++i) {
      costs.push_back(stat.Gold());
      stat.LevelUpGoldCalculationOnly();
    }
    // Locking and opening again forgets the cost cache, which only runs forward.
    const bool open = stat.IsOpen();
    stat.SetLevel(level);
    stat.Lock();
    if (open) stat.Open();
    EXPECT_EQ(stat.Gold(), costs.front()) << "the cost is put back";
    return costs;
  }
  static NumeralEx Sum(const std::vector<NumeralEx>& costs) {
    NumeralEx sum(0);
    for (const NumeralEx& c : costs) sum = sum + c;
    return sum;
  }

  // The first `count` level-up speeds beyond 1 made available, the last of them chosen.
  static void UnlockSpeeds(PlayerDataManager& p, int count) {
    int n = 0;
    for (const auto& [type, speed] : HeroStatusController::LevelUpSpeedStatusList()) {
      if (n++ >= count) break;
      if (auto* status = dynamic_cast<NormalSpecialStatusData*>(p.GetUserStatusManager().GetData(type)))
        status->SetInfinity(true);
    }
  }
  static void SetSpeed(PlayerDataManager& p, int speed) {
    UnlockSpeeds(p, 4);
    p.GetHeroStatusController().SetLevelUpSpeed(speed);
    ASSERT_EQ(p.GetHeroStatusController().LevelUpSpeed(), speed);
  }

  // The recycled cell bound to a stat, when one is.
  LevelUpStatusPanel* Cell(HeroStatusType type) const {
    return channel->GetTermItem([type](LevelUpStatusPanel* panel) {
      return panel->StatusData() != nullptr && panel->StatusData()->StatusType() == type;
    });
  }
  static void CompleteStartTutorial(PlayerDataManager& p) {
    p.GetTutorialDataController().SetTutorialComplete(TutorialType::StartTutorial);
  }

  HeroStatusPanelManager* channel = nullptr;
  NoticeDialog* notice = nullptr;
};

}  // namespace levelup_test
