/*
 * Turns a script file or a test's own steps into a run of the UI test driver. Both routes meet in
 * PlaySteps, which parses the text, runs it and builds the failure message.
 */
#include "support/ScriptRoad.h"

#include <fstream>
#include <sstream>

#include "platform/ui/Tree.h"
#include "platform/ui/UiScript.h"
#include "support/BuildPaths.h"

namespace orvane_test {

std::string ScriptText(const std::string& name, const std::string& from, const std::string& to) {
  std::ifstream in(std::string(SourceDir()) + "/tools/ui-scripts/" + name);
  std::ostringstream kept;
  bool on = from.empty();
  bool off = false;
  bool any = false;
  for (std::string line; std::getline(in, line);) {
    on = on || line.rfind(from, 0) == 0;
    off = off || (on && !to.empty() && line.rfind(to, 0) == 0);
    any = any || on;
    kept << (on && !off ? line : "#") << '\n';
  }
  return any ? kept.str() : std::string();
}

::testing::AssertionResult PlayScript(const std::string& name, const ScriptPlay& play) {
  return PlayScript(name, play, {});
}

::testing::AssertionResult PlayScript(const std::string& name, const ScriptPlay& play, const ScriptPart& part) {
  return PlaySteps(name, ScriptText(name, play.from, part.to), play, part.extras);
}

::testing::AssertionResult PlaySteps(const std::string& name, const std::string& text, const ScriptPlay& play,
                                     const platform::ui::UiScript::Extras& extras) {
  platform::ui::UiScript script;
  std::string error;
  if (!platform::ui::UiScript::Parse(text, script, &error, extras))
    return ::testing::AssertionFailure() << name << ": " << error;
  // A missing file or an unmatched start marker gives empty text, which ends here instead of
  // passing as a run with nothing to do.
  if (script.Steps().empty())
    return ::testing::AssertionFailure() << name << ": no steps" << (play.from.empty() ? "" : " from \"" + play.from + "\"");
  platform::ui::TestDriver driver(play.frame);
  platform::ui::UiScript::Hooks hooks;
  std::string printed;
  // Output is gathered rather than printed, so it appears only in a failure.
  hooks.print = [&printed](const std::string& out) { printed += out + "\n"; };
  // The window's screenshots are for the eye; headless there is nothing to take.
  hooks.screenshot = [](const std::string&, std::string*) { return true; };
  const platform::ui::UiScript::Outcome outcome = script.Run(driver, hooks);
  if (outcome.ok) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << name << " line " << outcome.line << ": " << outcome.reason << "\n" << printed;
  if (!play.treeFilter.empty()) {
    // The tree is dumped after the run, so it shows the UI as the failing step left it.
    std::istringstream tree(platform::ui::DumpTree());
    for (std::string line; std::getline(tree, line);)
      if (line.find(play.treeFilter) != std::string::npos) failure << line << "\n";
  }
  return failure;
}

}  // namespace orvane_test
