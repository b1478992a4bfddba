#pragma once
// State that is truly process-wide (settings, the localizer, the asset loader, the log's
// level and sink, preferences, pooled completion sources, and the game's own statics)
// registers its reset here, once, next to where it lives. ResetProcessState() runs every
// reset: tests call it in set-up and tear-down so no test sees what an earlier one left.
// Everything that belongs to one engine's run lives in its World instead.
#include <functional>
#include <string>
#include <vector>

namespace platform::engine {

class ProcessState {
 public:
  // Registers (or, under the same name, replaces) a reset. Returns true, so a source
  // file can register from a namespace-scope initializer.
  static bool Register(std::string name, std::function<void()> reset);
  // The names registered, in registration order.
  static std::vector<std::string> Names();
};

// Runs every registered reset in registration order, then resets the default world,
// the log (level Debug, stderr sink) and the preference store. Not while an engine runs.
void ResetProcessState();

}  // namespace platform::engine
