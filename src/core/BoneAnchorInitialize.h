#pragma once
// A bone follower that binds itself to the bone named in enabledBoneName: when it
// starts, whenever it is enabled with another or no bone, and after every rebuild of
// the rig graphic.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/rig/Skeleton.h"

namespace Orvane {

class BoneAnchorInitialize : public platform::rig::BoneFollowerGraphic {
 public:
  std::string enabledBoneName;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CheckBone();
  void Bind();

  platform::engine::Handle<platform::rig::SkeletonGraphic> subscribed_;
  uint64_t rebuildConnection_ = 0;
};

}  // namespace Orvane
