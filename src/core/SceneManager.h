#pragma once
// The one way the game changes scenes. Every change runs the same clean-up before the
// load (time scale 1, back-key handlers, loading cover, dialogs, timers) and the same
// completion after it (unused assets released, sound volumes applied again, the
// process-state summary naming the new scene).
#include <functional>
#include <memory>

#include "core/SceneName.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace Orvane::Utility {

class SceneManager : public platform::engine::Behaviour {
 public:
  // Ignored entirely (onSceneChange never runs) while a change is running. Otherwise
  // starts the change as a frame sequence of this component and returns at once;
  // onSceneChange runs after the completion step.
  void LoadScene(SceneName sceneName, std::function<void()> onSceneChange = nullptr);
  // The same change without the running-change test, for callers that show the load's
  // progress; the completion step runs when the load finishes, while the app root exists.
  std::shared_ptr<platform::engine::AsyncOperation> AsyncLoadScene(SceneName sceneName);
  // Unloads without any clean-up.
  std::shared_ptr<platform::engine::AsyncOperation> UnloadSceneAsync(SceneName sceneName);
  bool CheckScene(SceneName sceneName) const;

  bool IsSceneChange() const { return isSceneChange_; }

 private:
  platform::async::Sequence ChangeSequence(SceneName sceneName, std::function<void()> onSceneChange);
  void BeginChange(SceneName sceneName);
  void SceneChangeProcess();
  // False (and an error logged) when the scene could not be loaded.
  bool SceneChangeCompleteProcess(SceneName sceneName, const platform::engine::AsyncOperation& op);

  bool isSceneChange_ = false;
};

}  // namespace Orvane::Utility
