// The cooperation ui script, run in-process from the real title into the game scene
// against the loopback server: it applies to a sister-app user, accepts the application
// a sister app's account sent through the server's own paths, claims the mission that
// account cleared and takes the invitation steps the
// server counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "gameserver/AppArea.h"
#include "gameserver/CooperationArea.h"
#include "gameserver/Database.h"
#include "gameserver/GameServer.h"
#include "maingame/hud/UIManager.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiScript.h"
#include "screens/menu/MenuDialog.h"
#include "shell/Director.h"
#include "shell/ResourceCheckManager.h"
#include "startup/title/GameLoadingManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/groups/ProgressGroups.h"
#include "screens/menu/SisterAppCalls.h"
#include "support/GameSceneBed.h"

namespace {

using namespace Orvane;
using nlohmann::json;
namespace fs = std::filesystem;

// The fixture adds nothing to the scene bed. Its one test seeds the loopback server and its
// database, loads the title scene, and lets a UI script play the game frame by frame. It then
// checks the outcome in the server's links and tables, in the sister account's own list and in the
// player's state. The seeding has to come first, because the script works on whatever the server
// already holds.
class CoopScript : public orvane_test::GameSceneBed {};

TEST_F(CoopScript, TheRoadAppliesAcceptsClaimsAndTakesTheInvitationSteps) {
  const std::string player = MakeAccount();
  // Past the cooperation's unlock.
  Data::DataStore::Reincarnation::SaveReincarnationCount(1);
  // The app ids tie the test together: the player's links are read under 801, the Quince account
  // lives in 201, and the seeded user 777888999 belongs to 301.
  gameserver::SetSeed(Server(), "cooperation",
                      {{"maintenance", false},
                       {"maintDesc", {{"en", ""}}},
                       {"appList", json::array({{{"appId", 801}, {"enabled", true}, {"maintenance", false}},
                                                {{"appId", 201}, {"enabled", true}, {"maintenance", false}},
                                                {{"appId", 301}, {"enabled", true}, {"maintenance", false}}})}});
  gameserver::SetSeed(Server(), "coopUsers", json::array({{{"appId", 301}, {"userId", "777888999"}, {"name", "Moor"}}}));
  // App, type, id and deadline are the same values that quince.Clear sends below, so change both
  // places together.
  gameserver::SetSeed(Server(), "coopMissions",
                      json::array({{{"appId", 201}, {"type", 12}, {"id", 3}, {"deadline", 4102444800}}}));
  // The Quince user is an account of that app, driven as calltool's --app drives one.
  orvane_test::SisterAppCalls quince(Server(), 201, "222333444");
  ASSERT_TRUE(quince.Create("Kin"));
  ASSERT_TRUE(quince.Link(801, player));
  ASSERT_TRUE(quince.Clear(12, 3, 4102444800));
  // Two different invitees make two rows for this player, which is where the reward count of 2 at
  // the end comes from.
  for (int i = 0; i < 2; ++i)
    Server().Db().Query("INSERT INTO invitations (invitee, inviter) VALUES (?1, ?2)", {"friend-" + std::to_string(i), player});

  platform::engine::Scenes::Register("GameLoading", &Startup::BuildTitleScene);
  platform::engine::Scenes::Register("ResourceCheck", &ResourceCheck::BuildScene);
  director->Scene()->LoadScene(SceneName::GameLoading);
  platform::ui::UiScript script;
  std::string error;
  const fs::path file = fs::path(ORVANE_SOURCE_DIR) / "tools" / "ui-scripts" / "coop-road.txt";
  ASSERT_TRUE(platform::ui::UiScript::Load(file.string(), script, &error)) << error;
  // The driver has no clock of its own here; it advances the game through this callback, one
  // sixtieth of a second a frame.
  platform::ui::TestDriver driver([&] { Frame(1.0 / 60); });
  const platform::ui::UiScript::Outcome outcome = script.Run(driver, {});
  ASSERT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.reason;

  const json links = gameserver::CooperationLinks(Server(), 801, player);
  // A user without a link gives an empty string, so a missing link fails the comparison with a
  // readable value.
  auto status = [&](const char* user) {
    for (const auto& l : links)
      if (l.value("userId", "") == user) return l.value("status", "");
    return std::string();
  };
  EXPECT_EQ(status("222333444"), "LINKED");
  bool linkedBack = false;
  // The link is checked from the other side too, matching both app and user id; with no such entry
  // linkedBack stays false.
  for (const auto& l : quince.Links())
    if (l.value("appId", 0) == 801 && l.value("userId", "") == player) linkedBack = l.value("status", "") == "LINKED";
  EXPECT_TRUE(linkedBack) << "the Quince account sees the player linked";
  // Nothing in the test answers for this user, so the application remains open.
  EXPECT_EQ(status("777888999"), "APPLYING");
  EXPECT_FALSE(Server()
                   .Db()
                   .Query("SELECT 1 FROM coop_received WHERE user_id = ?1 AND app_id = 201 AND id = 3", {player})
                   .empty())
      << "the cleared mission was claimed";
  EXPECT_EQ(Player().GetUserStatusManager().FriendInvitationRewardCount(), 2);
}

}  // namespace
