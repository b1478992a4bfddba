// The power-saving ui script, run in-process from the real title into the game scene
// against the loopback server: the menu opens the overlay over the running battle with
// all sound muted, and the hold on its button closes it and brings the sound back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiScript.h"
#include "screens/menu/MenuDialog.h"
#include "shell/Director.h"
#include "shell/ResourceCheckManager.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "startup/title/GameLoadingManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

class MenuScript : public orvane_test::GameSceneBed {};

TEST_F(MenuScript, ThePowerSavingScriptOpensTheOverlayOverTheBattleAndItsHoldClosesIt) {
  MakeAccount();
  platform::engine::Scenes::Register("GameLoading", &Startup::BuildTitleScene);
  platform::engine::Scenes::Register("ResourceCheck", &ResourceCheck::BuildScene);
  director->Scene()->LoadScene(SceneName::GameLoading);

  platform::ui::UiScript script;
  std::string error;
  const fs::path file = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "menu-power-saving.txt";
  ASSERT_TRUE(platform::ui::UiScript::Load(file.string(), script, &error)) << error;

  // What the overlay showed, seen from inside the script's last wait before the hold.
  bool sawOverlay = false, sawMuted = false, sawBattle = false;
  std::string stageName;
  platform::ui::TestDriver driver([&] {
    Frame(1.0 / 60);
    if (parts.hud == nullptr || parts.hud->GetMenuDialog() == nullptr) return;
    MainGame::EnergyConservationController* saving = parts.hud->GetMenuDialog()->EnergyConservation();
    if (saving == nullptr || !saving->IsEnergyConservation()) return;
    sawOverlay = true;
    SoundManager* sound = director->Sound();
    sawMuted = sound != nullptr && sound->BgmVolume() == 0 && sound->BattleSeVolume() == 0 && sound->OtherSeVolume() == 0;
    sawBattle = sawBattle || Manager().GetBattleType() == MainGame::MainGameManager::BattleType::Battle;
    stageName = saving->StageNameText()->Text();
  });
  const platform::ui::UiScript::Outcome outcome = script.Run(driver, {});
  ASSERT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.reason;

  EXPECT_TRUE(sawOverlay);
  EXPECT_TRUE(sawMuted) << "all sound muted while it shows";
  EXPECT_TRUE(sawBattle) << "the battle runs on under it";
  EXPECT_FALSE(stageName.empty());
  MainGame::EnergyConservationController* saving = parts.hud->GetMenuDialog()->EnergyConservation();
  EXPECT_FALSE(saving->IsEnergyConservation()) << "the hold closed it";
  const UserStatusManager& user = Player().GetUserStatusManager();
  SoundManager* sound = director->Sound();
  ASSERT_NE(sound, nullptr);
  EXPECT_FLOAT_EQ(sound->BgmVolume(), user.BgmVolume()) << "the player's music comes back";
  EXPECT_GT(sound->BgmVolume(), 0.0f);
}

}  // namespace
