#pragma once
// A development scene for the lists and icons: a tabbed screen on the channel tab base
// with fixture data, one tab each for a 100,000-item counted grid, a centring carousel,
// equipment slots filled from a level-up list, and a reward reveal with its skip. The
// game's own flow never loads it.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace Orvane {
class SpecialMoveStatusData;
class LevelUpItemStatusData;
class ScopedMasterData;
}  // namespace Orvane

namespace Orvane::ListCheck {

inline constexpr const char* SceneName = "ListCheck";
inline constexpr int GridItemCount = 100000;

class ListCheckManager : public platform::engine::Behaviour {
 public:
  void Build();
  const LevelUpItemStatusData* Carried() const { return carried_; }

 protected:
  void OnDestroy() override;

 private:
  void BuildGrid(platform::engine::GameObject& tab);
  void BuildCarousel(platform::engine::GameObject& tab);
  void BuildSlots(platform::engine::GameObject& tab);
  void BuildReveal(platform::engine::GameObject& tab);

  std::unique_ptr<ScopedMasterData> master_;
  std::vector<std::unique_ptr<SpecialMoveStatusData>> moves_;
  const LevelUpItemStatusData* carried_ = nullptr;
};

void BuildScene(platform::engine::Scene& scene);

}  // namespace Orvane::ListCheck
