#pragma once
// Plays a script of tools/ui-scripts through the UI test driver, so a test takes the road
// a finger takes in the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/UiScript.h"

namespace orvane_test {

// The marker that starts the part of a script a test already standing in the game scene
// plays (the lines before it take the window from the title there).
inline constexpr const char* kInGameScene = "# in the game scene";

struct ScriptPlay {
  // Played from the first line that starts with this on; the lines before count as
  // comments, so a failure names the file's own line.
  std::string from;
  // Run once a driver frame; the frame advances the game by 1/60 s.
  std::function<void()> frame;
  // On a failure, the lines of the UI tree that hold this are shown beside the reason.
  std::string treeFilter;
};

// Where a part of a script ends and what the program adds to its language.
struct ScriptPart {
  // Played up to, and without, the first line after `from` that starts with this (to the
  // end when empty); the lines left out count as comments.
  std::string to;
  // Steps the program adds (the debug build's set-mission).
  platform::ui::UiScript::Extras extras;
};

// The script's text, all of it or from `from` on and up to `to` (the lines left out as
// comments); empty when the file is missing or no line starts with `from`.
std::string ScriptText(const std::string& name, const std::string& from = {}, const std::string& to = {});

// Parses and runs the script; fails on a script with no steps, or with the line, the
// reason, what its `dump` lines printed and the filtered tree. Headless, its screenshot
// lines are passed over.
::testing::AssertionResult PlayScript(const std::string& name, const ScriptPlay& play);
::testing::AssertionResult PlayScript(const std::string& name, const ScriptPlay& play, const ScriptPart& part);
// The same for steps a test writes itself (`play.from` unused); `label` names them.
::testing::AssertionResult PlaySteps(const std::string& label, const std::string& steps, const ScriptPlay& play,
                                     const platform::ui::UiScript::Extras& extras = {});

}  // namespace orvane_test
