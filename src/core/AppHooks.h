#pragma once
// What the core's managers ask of the app root, which sits floors above them: the root's
// clock, scene manager and master data, clearing the back key and the dialogs before a
// scene change, and recording the scene for the exit summary. The app root fills these
// (shell/Director.cpp); an empty hook does nothing and finds nothing, as without a root.
#include <functional>
#include <string>

namespace Orvane::Utility {
class UserCommonManager;
class SceneManager;
class MasterDataManager;
}  // namespace Orvane::Utility

namespace Orvane {

struct AppHooks {
  std::function<Utility::UserCommonManager*()> clock;
  std::function<Utility::SceneManager*()> scene;
  std::function<const Utility::MasterDataManager*()> masterData;
  // Empties the back-key stack, hides the loading cover and removes every dialog.
  std::function<void()> clearBackKeyAndDialogs;
  // A scene change begins (isBefore) or has ended: written to the process-state summary.
  std::function<void(const std::string& sceneKey, bool isBefore)> recordSceneChange;
  // True while the save-data-break dialog stands: no scene change may lead away from it.
  std::function<bool()> isSaveDataBreakOpen;

  static void Set(AppHooks hooks);
  static const AppHooks& Current();

  // The hooks' answers; nullptr when a hook is empty or finds nothing.
  static Utility::UserCommonManager* RootClock();
  static Utility::SceneManager* RootScene();
  static const Utility::MasterDataManager* RootMasterData();
  static bool SaveDataBreakOpen();
};

}  // namespace Orvane
