#include "platform/rig/Skeleton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/rig/RigDataAsset.h"

namespace platform::rig {

Vector2 Bone::WorldPosition() const {
  Vector2 p = local_;
  for (const Bone* b = parent_; b != nullptr; b = b->parent_) p = p + b->local_;
  return p;
}

Skeleton::Skeleton(std::shared_ptr<const RigData> data) : data_(std::move(data)) {
  for (const auto& a : data_->attachments) {
    if (a.type == AttachmentType::BoundingBox)
      attachments_.push_back(std::make_unique<BoundingBoxAttachment>(a));
    else
      attachments_.push_back(std::make_unique<Attachment>(a));
  }
  for (const auto& b : data_->bones) {
    auto bone = std::make_unique<Bone>();
    bone->data_ = b;
    bone->local_ = b.position;
    bones_.push_back(std::move(bone));
  }
  for (auto& bone : bones_) {
    if (bone->data_.parent.empty()) continue;
    bone->parent_ = FindBone(bone->data_.parent);
    if (bone->parent_ == nullptr) engine::Log::Warning("rig '" + data_->name + "': bone '" + bone->Name() + "' has an unknown parent");
    // A parent chain that loops back is cut here rather than walked for ever.
    for (Bone* up = bone->parent_; up != nullptr; up = up->parent_) {
      if (up == bone.get()) {
        bone->parent_ = nullptr;
        break;
      }
    }
  }
  for (const auto& s : data_->slots) {
    auto slot = std::make_unique<Slot>();
    slot->name_ = s.name;
    slot->defaultAttachment_ = s.attachment;
    slot->bone_ = FindBone(s.bone);
    if (slot->bone_ == nullptr) {
      engine::Log::Warning("rig '" + data_->name + "': slot '" + s.name + "' has an unknown bone");
      slotByData_.push_back(nullptr);
      continue;
    }
    slotByData_.push_back(slot.get());
    slots_.push_back(std::move(slot));
  }
  SetToSetupPose();
}

Bone* Skeleton::FindBone(const std::string& name) const {
  for (const auto& b : bones_)
    if (b->Name() == name) return b.get();
  return nullptr;
}

Slot* Skeleton::FindSlot(const std::string& name) const {
  for (const auto& s : slots_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

Attachment* Skeleton::FindAttachment(const std::string& name) const {
  for (const auto& a : attachments_)
    if (a->Name() == name) return a.get();
  return nullptr;
}

void Skeleton::SetToSetupPose() {
  for (auto& b : bones_) b->local_ = b->data_.position;
  for (auto& s : slots_)
    s->attachment_ = s->defaultAttachment_.empty() ? nullptr : FindAttachment(s->defaultAttachment_);
}

SkeletonGraphic::SkeletonGraphic() = default;
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::SetRigData(std::shared_ptr<const RigData> data) {
  data_ = std::move(data);
  Initialize(true);
}

void SkeletonGraphic::SetSkeletonDataAsset(std::shared_ptr<RigDataAsset> asset) {
  asset_ = std::move(asset);
  SetRigData(asset_ ? asset_->GetSkeletonData() : nullptr);
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (!overwrite && skeleton_) return;
  if (updating_ > 0 && state_) retired_.push_back(std::move(state_));
  state_.reset();
  skeleton_ = data_ ? std::make_unique<Skeleton>(data_) : nullptr;
  if (data_) state_ = std::make_unique<AnimationState>(data_);
  ++generation_;
  if (state_ && !startingAnimation_.empty()) {
    state_->SetAnimation(0, startingAnimation_, startingLoop_);
    Apply();
  }
  SetVerticesDirty();
  onRebuild_.Emit(*this);
}

void SkeletonGraphic::SetToSetupPose() {
  if (!skeleton_) return;
  state_->ClearTracks();
  // A handler of the clearing may have rebuilt the rig.
  if (skeleton_) skeleton_->SetToSetupPose();
  SetVerticesDirty();
}

void SkeletonGraphic::Apply() {
  if (!skeleton_ || !state_) return;
  state_->Apply(*skeleton_);
  SetVerticesDirty();
}

void SkeletonGraphic::Update(float deltaTime) {
  if (!state_) return;
  AnimationState* state = state_.get();
  ++updating_;
  state->Update(deltaTime);
  --updating_;
  // A handler may have rebuilt the rig during the update: the new state has not moved.
  const bool replaced = state_.get() != state;
  if (updating_ == 0) retired_.clear();
  if (!replaced) Apply();
}

void SkeletonGraphic::Update() {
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

Bone* BoneFollowerGraphic::GetBone() const {
  const SkeletonGraphic* graphic = skeletonGraphic_.Get();
  if (graphic == nullptr || bone_ == nullptr || graphic->Generation() != boundGeneration_) return nullptr;
  return bone_;
}

bool BoneFollowerGraphic::SetBone(const std::string& name) {
  SkeletonGraphic* graphic = skeletonGraphic_.Get();
  Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
  Bone* bone = skeleton ? skeleton->FindBone(name) : nullptr;
  if (bone == nullptr) return false;
  boneName_ = name;
  bone_ = bone;
  boundGeneration_ = graphic->Generation();
  return true;
}

void BoneFollowerGraphic::Initialize() {
  bone_ = nullptr;
  if (!boneName_.empty()) SetBone(boneName_);
  FollowNow();
}

void BoneFollowerGraphic::FollowNow() {
  SkeletonGraphic* graphic = skeletonGraphic_.Get();
  Bone* bone = GetBone();
  if (graphic == nullptr || bone == nullptr) return;
  const ui::Canvas* canvas = graphic->GetCanvas();
  const float ppu = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  const Vector2 p = bone->WorldPosition() * ppu;
  GetTransform().SetPosition(graphic->GetTransform().TransformPoint({p.x, p.y, 0}));
}

}  // namespace platform::rig
