#include "platform/rig/SkeletonAnimation.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform::rig {

void SkeletonAnimation::Initialize(bool overwrite, bool quiet) {
  if (valid_ && !overwrite) return;
  ClearState();
  std::shared_ptr<const RigData> data = asset_ ? asset_->GetSkeletonData(quiet) : nullptr;
  if (!data) {
    if (!quiet) engine::Log::Warning("rig component without skeleton data");
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(data);
  valid_ = true;
}

void SkeletonAnimation::ClearState() {
  if (updating_ > 0 && state_) retired_.push_back(std::move(state_));
  state_.reset();
  skeleton_.reset();
  valid_ = false;
}

void SkeletonAnimation::Update(float deltaTime) {
  if (!valid_) return;
  AnimationState* state = state_.get();
  ++updating_;
  state->Update(deltaTime);
  --updating_;
  // A handler may have swapped or dropped the rig during the update.
  const bool same = valid_ && state_.get() == state;
  if (updating_ == 0) retired_.clear();
  if (same) state_->Apply(*skeleton_);
}

void SkeletonAnimation::Update() {
  switch (updateMode_) {
    case UpdateMode::Scaled:
      Update(engine::Time::DeltaTime());
      break;
    case UpdateMode::Unscaled:
      Update(engine::Time::UnscaledDeltaTime());
      break;
    case UpdateMode::Owner:
      break;
  }
}

void SkeletonAnimation::LateUpdate() {
  if (valid_) ++meshBuilds_;
}

}  // namespace platform::rig
