#pragma once
// A costume worn by its character's battle-unit rig on a screen: a loading figure while
// the rig comes, then a fresh runtime copy of it (the previous one destroyed) playing
// "Wait", with its shadow. A load that lands after a newer one was asked for, or after
// the caller's own check says the shown costume changed, is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class SingleCostumeStatusData;

class CostumePreview : public platform::engine::Behaviour {
 public:
  using RigPtr = std::shared_ptr<platform::rig::RigDataAsset>;
  static constexpr const char* AnimationWait = "Wait";

  // A preview of `size` under parent: figure, loading figure and shadow.
  static CostumePreview* Create(const std::string& name, platform::engine::GameObject* parent,
                                platform::engine::Vector2 size, platform::engine::Vector2 at = {});

  // Loads the costume's rig; `stillWanted` is asked when it lands (none: always).
  // `tint` colours the figure (black for a silhouette).
  void Load(const SingleCostumeStatusData& costume, platform::engine::Color tint,
            std::function<bool()> stillWanted = {}, std::function<void()> arrived = {});
  // Hides figure, loading figure and shadow; a pending load is dropped.
  void Clear();
  void PlayLoop(const std::string& animation);

  platform::rig::SkeletonGraphic* Figure() const { return figure_.Get(); }
  platform::engine::GameObject* Loading() const { return loading_.Get(); }
  platform::ui::Image* Shadow() const { return shadow_.Get(); }
  bool IsLoading() const;
  bool IsShown() const;
  // The costume whose rig is on the figure, 0 for none.
  int32_t ShownId() const { return shownId_; }
  const RigPtr& RuntimeRig() const { return runtime_; }
  platform::engine::Color Tint() const { return tint_; }

 protected:
  void OnDestroy() override;

 private:
  void Show(const RigPtr& rig, int32_t id, platform::engine::Color tint);

  uint64_t request_ = 0;
  int32_t shownId_ = 0;
  platform::engine::Color tint_{1, 1, 1, 1};
  RigPtr runtime_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> figure_;
  platform::engine::Handle<platform::engine::GameObject> loading_;
  platform::engine::Handle<platform::ui::Image> shadow_;
};

}  // namespace Orvane
