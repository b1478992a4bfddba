#pragma once
// A development scene, never loaded by the game's own flow (orvane --scene
// ComradeDirections): the first comrade's acquisition, then its evolution direction
// stepping through two counts, each step waiting for a tap, over a copy of the data
// folder's state in a temporary folder, so the player's own save is never written.
#include <filesystem>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace Orvane {
class PlayerDataManager;
class ScopedMasterData;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {
class ComradeEvolutionAnimation;
class GetComradeAnimation;
}  // namespace Orvane::MainGame::UIComradeStatus

namespace Orvane::ComradeDirectionsCheck {

inline constexpr const char* SceneName = "ComradeDirections";
inline constexpr int32_t ComradeId = 1;
// The evolution counts the direction steps through.
inline constexpr int32_t EvolutionCount = 2;

class ComradeDirectionsCheckManager : public platform::engine::Behaviour {
 public:
  void Build();
  // "Acquisition", "Evolution" or "Done": what the scene plays.
  TextEx* StateText() const { return state_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void StartEvolution();

  std::unique_ptr<ScopedMasterData> master_;
  std::filesystem::path savedPath_, copyPath_;
  std::unique_ptr<PlayerDataManager> player_;
  platform::engine::Handle<MainGame::UIComradeStatus::GetComradeAnimation> acquisition_;
  platform::engine::Handle<MainGame::UIComradeStatus::ComradeEvolutionAnimation> evolution_;
  platform::engine::Handle<TextEx> state_;
};

void BuildScene(platform::engine::Scene& scene);

}  // namespace Orvane::ComradeDirectionsCheck
