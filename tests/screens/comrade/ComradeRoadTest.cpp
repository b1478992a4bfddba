// The bond board and guardian roads through the UI test driver, as a finger would go
// (tools/ui-scripts/bond-board.txt and guardian-tab.txt), then a new game from the save
// files finds the same board scale, node levels and guardian placement.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/rig/RigBuilder.h"
#include "platform/ui/UiScript.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/KizunaBoostController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "ui/channels/ChannelFixture.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

class ComradeRoadTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
  }
  void TearDown() override {
    Drop();
    ChannelFixture::TearDown();
  }
  void Drop() {
    if (manager != nullptr) platform::engine::DestroyImmediate(&manager->GetGameObject());
    manager = nullptr;
  }
  void Build(UIComradeStatusManager::DialogType tab) {
    manager = platform::engine::GameObject::Create("ComradeStatus", canvas)->AddComponent<UIComradeStatusManager>();
    manager->Initialize(player.get(), nullptr, [](ComradeStatusData&, int32_t) {}, [](ShopItemType) {});
    manager->KizunaBoostContent()->SetSePlayer([](SeDefine) {});
    manager->GuardianContent()->SetSePlayer([](SeDefine) {});
    manager->Open(-1, -1);
    manager->LocalForceChangeContent(tab, -1);
    Step();
  }
  void Run(const char* name) {
    platform::ui::UiScript script;
    std::string error;
    ASSERT_TRUE(platform::ui::UiScript::Load((fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / name).string(),
                                             script, &error))
        << error;
    const platform::ui::UiScript::Outcome outcome = script.Run(driver, {});
    ASSERT_TRUE(outcome.ok) << name << " line " << outcome.line << ": " << outcome.reason;
  }
  GuardianStatusData* At(int key) {
    const auto& placement = player->GetGuardianStatusController().SettingGuardianStatusDataDictionary();
    const auto it = placement.find(key);
    return it != placement.end() ? it->second : nullptr;
  }
  UIComradeStatusManager* manager = nullptr;
};

TEST_F(ComradeRoadTest, TheBoardAndTheGuardiansThroughTheScriptsAndBackFromTheSave) {
  ComradeStatusData& comrade = *player->GetComradeStatusController().GetComrade(1);
  comrade.Open();
  KizunaBoostController& boosts = player->GetKizunaBoostController();
  ASSERT_GE(boosts.KizunaPoint(), 3) << "enough for a tap and a few held steps on node 1";
  Build(UIComradeStatusManager::DialogType::KizunaBoost);
  Run("bond-board.txt");
  const int level = boosts.Get(1)->Level();
  EXPECT_GE(level, 2) << "a tap and at least one held step";
  EXPECT_FLOAT_EQ(boosts.ScrollScale(), 0.9f);

  GuardianStatusController& guardians = player->GetGuardianStatusController();
  guardians.AddItem(600001, 2);
  guardians.AddItem(600002, 1);
  guardians.GetData(600001)->OpenSlot(0);
  ItemStatusData& orbs = *player->GetItemStatusController().GetItemStatusData(ItemType::GuardianOrb);
  orbs.Add(static_cast<double>(guardians.GetData(600001)->Orb()) + 1, PaymentType::Free);
  manager->LocalForceChangeContent(UIComradeStatusManager::DialogType::Guardian, -1);
  Step();
  Run("guardian-tab.txt");
  EXPECT_EQ(At(0), guardians.GetData(600002)) << "swapped onto the main slot";
  EXPECT_EQ(At(1), guardians.GetData(600001));
  EXPECT_EQ(guardians.GetData(600001)->Level(), 2);

  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Drop();
  Restart();
  EXPECT_FLOAT_EQ(player->GetKizunaBoostController().ScrollScale(), 0.9f);
  EXPECT_EQ(player->GetKizunaBoostController().Get(1)->Level(), level);
  EXPECT_EQ(At(0), player->GetGuardianStatusController().GetData(600002));
  EXPECT_EQ(At(1), player->GetGuardianStatusController().GetData(600001));
  EXPECT_EQ(player->GetGuardianStatusController().GetData(600001)->Level(), 2);
  Build(UIComradeStatusManager::DialogType::KizunaBoost);
  EXPECT_FLOAT_EQ(manager->KizunaBoostContent()->ContentScale(), 0.9f);
}

}  // namespace
