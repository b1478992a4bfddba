// The share-and-settings ui script, run in-process from the real title into the game
// scene against the loopback server: the share opens the post page and grants its gems
// once, and the sound dialog opens from the settings screen and decides.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "maingame/hud/UIManager.h"
#include "platform/engine/Scene.h"
#include "platform/os/SystemOpener.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiScript.h"
#include "screens/menu/MenuDialog.h"
#include "shell/Director.h"
#include "shell/ResourceCheckManager.h"
#include "startup/title/GameLoadingManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

// Plays a written ui script against the real scenes and watches from the driver's frame callback,
// which runs one frame and then looks at the dialogs. The scene builders and the recording opener
// must be in place before the title is loaded, because the script then runs through to its end
// without a stop.
class MenuShareScript : public orvane_test::GameSceneBed {
 protected:
  void TearDown() override {
    // The recorder refers to a vector local to the test body, which is already gone here, so it
    // must not stay installed.
    platform::os::SetOpener(nullptr);
    GameSceneBed::TearDown();
  }
};

TEST_F(MenuShareScript, TheShareGrantsOnceAndTheSoundDialogDecidesFromTheSettings) {
  MakeAccount();
  platform::engine::Scenes::Register("GameLoading", &Startup::BuildTitleScene);
  platform::engine::Scenes::Register("ResourceCheck", &ResourceCheck::BuildScene);
  std::vector<std::string> opened;
  platform::os::SetOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  director->Scene()->LoadScene(SceneName::GameLoading);

  platform::ui::UiScript script;
  std::string error;
  const fs::path file = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "menu-share-settings.txt";
  ASSERT_TRUE(platform::ui::UiScript::Load(file.string(), script, &error)) << error;
  // Remembers that the dialog was open at some frame; by the end of the script it is closed again,
  // so a check afterwards would miss it.
  bool sawSound = false;
  platform::ui::TestDriver driver([&] {
    Frame(1.0 / 60);
    // The hud does not exist while the title and the resource check run.
    if (parts.hud == nullptr || parts.hud->GetMenuDialog() == nullptr) return;
    if (auto* option = parts.hud->GetMenuDialog()->GetOptionDialog())
      sawSound = sawSound || option->GetChangeSoundDialog()->IsOpen();
  });
  const platform::ui::UiScript::Outcome outcome = script.Run(driver, {});
  ASSERT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.reason;

  // Stops before the index below if no page was opened.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], MainGame::Menu::MenuDialog::PostAddress(MainGame::Menu::MenuDialog::ShareText()));
  EXPECT_EQ(Player().GetUserStatusManager().SnsGameShareStatus(), SnsGameShareStatus::GetReward);
  EXPECT_TRUE(sawSound);
  EXPECT_FALSE(parts.hud->GetMenuDialog()->GetOptionDialog()->GetChangeSoundDialog()->IsOpen());
}

}  // namespace
