/*
 * Start and OnEnable go through CheckBone, which binds only on a name mismatch, while a rebuild
 * calls Bind directly, even if the name still matches.
 */
#include "core/BoneAnchorInitialize.h"

namespace Orvane {

void BoneAnchorInitialize::Start() {
  if (auto* graphic = GetSkeletonGraphic()) {
    subscribed_ = graphic;
    rebuildConnection_ = graphic->OnRebuild().Connect([this](platform::rig::SkeletonGraphic&) { Bind(); });
  }
  CheckBone();
}

void BoneAnchorInitialize::OnEnable() {
  // The first enable comes before Start, which checks then.
  if (HasStarted()) CheckBone();
}

void BoneAnchorInitialize::OnDestroy() {
  // The callback captures this, so the connection must not outlive the component.
  if (auto* graphic = subscribed_.Get()) graphic->OnRebuild().Disconnect(rebuildConnection_);
  subscribed_.Reset();
}

void BoneAnchorInitialize::CheckBone() {
  const platform::rig::Bone* bone = GetBone();
  if (bone == nullptr || bone->Name() != enabledBoneName) Bind();
}

void BoneAnchorInitialize::Bind() {
  auto* graphic = GetSkeletonGraphic();
  auto* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
  // Without a skeleton or the named bone the current binding stays; a later rebuild or enable
  // tries again.
  if (skeleton == nullptr || skeleton->FindBone(enabledBoneName) == nullptr) return;
  SetBone(enabledBoneName);
  Initialize();
}

}  // namespace Orvane
