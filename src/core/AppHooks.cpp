#include "core/AppHooks.h"

namespace Orvane {

namespace {
// Not reset between tests: the app root's hooks look the root up on every call.
AppHooks& Hooks() {
  static AppHooks hooks;
  return hooks;
}
}  // namespace

void AppHooks::Set(AppHooks hooks) { Hooks() = std::move(hooks); }
const AppHooks& AppHooks::Current() { return Hooks(); }

Utility::UserCommonManager* AppHooks::RootClock() { return Hooks().clock ? Hooks().clock() : nullptr; }
Utility::SceneManager* AppHooks::RootScene() { return Hooks().scene ? Hooks().scene() : nullptr; }
const Utility::MasterDataManager* AppHooks::RootMasterData() {
  return Hooks().masterData ? Hooks().masterData() : nullptr;
}

bool AppHooks::SaveDataBreakOpen() { return Hooks().isSaveDataBreakOpen && Hooks().isSaveDataBreakOpen(); }

}  // namespace Orvane
