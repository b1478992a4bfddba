#pragma once
// The season guardian's animated figure in the pass dialog and the premium pass offer:
// a loading indicator until the guardian's rig has loaded, then a copy of the rig
// playing "Wait". The copy goes with the preview.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform::rig {
class RigDataAsset;
class SkeletonGraphic;
}  // namespace platform::rig

namespace Orvane {

class PassGuardianPreview : public platform::engine::Behaviour {
 public:
  static constexpr const char* WaitAnimationName = "Wait";

  static PassGuardianPreview* Create(platform::engine::GameObject* parent, platform::engine::Vector2 size,
                                     platform::engine::Vector2 at);
  // Loads the rig once; later calls keep the figure.
  void Load(const std::string& rigName);

  platform::rig::SkeletonGraphic* Rig() const { return rig_.Get(); }
  platform::engine::GameObject* LoadingIcon() const { return loadingIcon_.Get(); }
  bool HasRig() const { return copy_ != nullptr; }

 protected:
  void OnDestroy() override;

 private:
  platform::engine::Handle<platform::rig::SkeletonGraphic> rig_;
  platform::engine::Handle<platform::engine::GameObject> loadingIcon_;
  std::shared_ptr<platform::rig::RigDataAsset> copy_;
  bool loading_ = false;
};

}  // namespace Orvane
