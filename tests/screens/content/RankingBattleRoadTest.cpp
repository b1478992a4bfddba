// The ranking road script in-process against the loopback server, from the real title:
// the side button of a player at the league's hero level opens the dialog, whose start spends a ticket and
// runs the ranking battle; the state report then carries the league's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "maingame/scene/RankingReport.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiScript.h"
#include "screens/content/RankingBattleDialog.h"
#include "shell/Director.h"
#include "shell/ResourceCheckManager.h"
#include "startup/title/GameLoadingManager.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/StageType.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

// The fixture adds nothing to the shared bed. The whole road is one test because each stage needs
// what the one before it left: the account and the scene builders, then the title, then a tap
// script whose frames also prepare the player, and last the checks on payment, entry, stage and
// report.
class RankingBattleRoad : public orvane_test::GameSceneBed {};

TEST_F(RankingBattleRoad, TheRoadScriptOpensTheDialogAndItsStartRunsTheRankingBattle) {
  MakeAccount();
  platform::engine::Scenes::Register("GameLoading", &Startup::BuildTitleScene);
  platform::engine::Scenes::Register("ResourceCheck", &ResourceCheck::BuildScene);
  director->Scene()->LoadScene(SceneName::GameLoading);
  // Doubles as the done flag of prepare: it stays null until the player has been made ready.
  ItemStatusData* ticket = nullptr;
  // Once the game scene stands: the stat levels that bring the hero to the league's
  // level, and one ticket.
  auto prepare = [&] {
    // This runs after each frame of the script. Without the ticket test it would put the spent
    // ticket back to 1 and the final count could not be 0.
    if (ticket != nullptr || parts.hud == nullptr || parts.manager == nullptr) return;
    HeroStatusController& hero = Player().GetHeroStatusController();
    // The stats are raised in turn, so with four of them i = 5 raises index 1. The bound ends the
    // loop if the release never comes, and the IsRelease check after the script then fails.
    for (int i = 0; i < 20000 && !Player().IsRelease(ReleaseContentDefine::RankingBattleContent); ++i) {
      hero.LevelUpStatusOrder()[static_cast<size_t>(i) % hero.LevelUpStatusOrder().size()]->LevelUp();
      hero.LevelUpdate();
    }
    ticket = Player().GetItemStatusController().GetItemStatusData(ItemType::RankingBattleTicket);
    ticket->Set(1);
  };
  platform::ui::UiScript script;
  std::string error;
  const fs::path file = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "ranking-road.txt";
  ASSERT_TRUE(platform::ui::UiScript::Load(file.string(), script, &error)) << error;
  bool sawList = false;
  // The frame goes first, so a hud built in it is already seen by prepare and by the look at the
  // dialog below.
  platform::ui::TestDriver driver([&] {
    Frame(1.0 / 60);
    prepare();
    if (parts.hud == nullptr) return;
    auto* dialog = parts.hud->GetGameObject().GetComponentInChildren<MainGame::RankingBattle::RankingBattleDialog>(true);
    // Kept once true, because the dialog closes when the battle starts and a look after the script
    // would come too late.
    sawList = sawList || (dialog != nullptr && dialog->IsOpen() && dialog->StartButton()->IsEnable());
  });
  const platform::ui::UiScript::Outcome outcome = script.Run(driver, {});
  ASSERT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.reason;
  EXPECT_TRUE(sawList);
  EXPECT_TRUE(Player().GetRankingBattleDataController().IsEntry());
  // Still null if the game scene never stood, so this must come before the quantity is read.
  ASSERT_NE(ticket, nullptr);
  EXPECT_TRUE(Player().IsRelease(ReleaseContentDefine::RankingBattleContent));
  EXPECT_EQ(static_cast<int64_t>(Utility::NumeralEx(ticket->RealQuantity())), 0);
  ASSERT_NE(Manager().GetBattleStageData(), nullptr);
  EXPECT_EQ(Manager().GetBattleStageData()->Type(), StageType::Ranking);
  const std::string report = RankingReport(Player());
  EXPECT_NE(report.find("entered this term yes"), std::string::npos) << report;
  EXPECT_NE(report.find("ranking shop lineup: ["), std::string::npos) << report;
}

}  // namespace
