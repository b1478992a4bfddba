#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvane {
class StateSession;
}

namespace statetool {

// How a step that reaches the game servers ended: the tool's exit code (0 when it ran)
// and, otherwise, why.
struct ServerStepOutcome {
  int code = 0;
  std::string why;
};

// The league's class update and the cross-app missions, through the game's controllers
// against the servers `--server` points at (`online`). None when the step is not one of
// them; a refusal the screen would show is printed and counts as run.
std::optional<ServerStepOutcome> RunServerStep(Orvane::StateSession& session, const std::vector<std::string>& words,
                                               bool online);

// Points the game's server settings at the root address `server` (its paths as the
// loopback server serves them); before the session's engine starts.
void UseServer(std::string server);
// Lets the session's league requests reach the server instead of its offline answers.
void LeagueOnline();

}  // namespace statetool
