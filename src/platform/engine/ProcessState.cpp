/*
 * Keeps a list of named reset functions and, between engines, runs them and then puts the
 * settings, default world, preferences and log back to their starting state.
 */
#include "platform/engine/ProcessState.h"

#include <stdexcept>
#include <utility>

#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"

namespace platform::engine {
namespace {

struct Entry {
  std::string name;
  std::function<void()> reset;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool ProcessState::Register(std::string name, std::function<void()> reset) {
  // A name registered again replaces its function but keeps its place in the order.
  for (auto& e : Entries())
    if (e.name == name) {
      e.reset = std::move(reset);
      return true;
    }
  Entries().push_back({std::move(name), std::move(reset)});
  return true;
}

std::vector<std::string> ProcessState::Names() {
  std::vector<std::string> out;
  for (auto& e : Entries()) out.push_back(e.name);
  return out;
}

void ResetProcessState() {
  if (Engine::Current()) throw std::logic_error("ResetProcessState while an engine runs");
  // Iterating the live list would break if a push_back reallocated it; entries added during the
  // run are not called this time.
  auto entries = Entries();  // a reset may register more
  for (auto& e : entries)
    if (e.reset) e.reset();
  config::Settings::Instance() = config::Settings();
  World::ResetDefault();
  Preferences::Reload();
  // Also clears the mark that the user chose the level.
  Log::SetMinimumLevel(LogLevel::Debug);
  Log::SetSink(nullptr);
}

}  // namespace platform::engine
