/*
 * Shows a character's rig for one costume and keeps it in step with a source that can announce
 * changes. Initialize binds the source; after that a change event, enabling the object or a new
 * costume type leads to SetRig, which swaps the skeleton and restores what hangs on it. The
 * current costume, animation and slot overrides are kept as members, so SetRig can apply them to
 * whichever skeleton comes next.
 */
#include "ui/widgets/CharacterRigGraphic.h"

#include "core/RigGraphicExtension.h"
#include "platform/engine/GameObject.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/CostumeStatusController.h"

namespace Orvane {

const char* CharacterRigGraphic::AnimationName(AnimationType type) {
  switch (type) {
    case AnimationType::Wait: return "Wait";
    case AnimationType::Attack: return "Attack";
    case AnimationType::Run: return "Run";
    case AnimationType::Death: return "Death";
  }
  return "Wait";
}

// The source keeps a plain pointer to the controller, which must therefore live until this graphic
// is destroyed or bound to another source.
void CharacterRigGraphic::Initialize(CostumeStatusController& costumeStatusController) {
  CostumeStatusController* controller = &costumeStatusController;
  Initialize(RigSource{[controller](CostumeType type) { return controller->GetUnitRigData(type); },
                       &controller->OnChangeUnitRigData});
}

void CharacterRigGraphic::Initialize(RigSource source) {
  // Must come before the source is replaced, because the subscription number belongs to the old
  // source's event.
  Unsubscribe();
  source_ = std::move(source);
  bound_ = static_cast<bool>(source_.getUnitRigData);
  if (source_.onChangeUnitRigData)
    subscription_ = source_.onChangeUnitRigData->Add([this](CostumeType type) {
      // The costume is compared when the event fires, so a later SetCostumeType needs no new
      // subscription.
      if (type == costumeType_ && isAutoRigUpdate_) RigUpdate();
    });
}

void CharacterRigGraphic::Unsubscribe() {
  if (source_.onChangeUnitRigData && subscription_ != 0) source_.onChangeUnitRigData->Remove(subscription_);
  // 0 stands for no subscription, which makes a second call harmless.
  subscription_ = 0;
}

void CharacterRigGraphic::OnDestroy() {
  // The event's handler holds this object, so it must be gone before the object is.
  Unsubscribe();
  RigDataAssetInstance::Destroy(instantiateRigDataAsset_);
  instantiateRigDataAsset_.reset();
}

void CharacterRigGraphic::OnEnable() {
  // Catches up on changes that came while the object was inactive, which RigUpdate passes over.
  if (isAutoRigUpdate_ && bound_) RigUpdate();
}

CharacterRigGraphic::RigPtr CharacterRigGraphic::SourceRig() const {
  return bound_ ? source_.getUnitRigData(costumeType_) : nullptr;
}

// Compares the asset itself, not its contents. A null rig matches an animation that has no asset,
// so nothing is rebuilt then.
bool CharacterRigGraphic::UsesRig(const RigPtr& rig) const {
  return comradeAnimation_ != nullptr && comradeAnimation_->SkeletonDataAsset() == rig;
}

void CharacterRigGraphic::SetCostumeType(CostumeType costumeType, AnimationType animationType,
                                         std::function<void()> setRigCallback) {
  // All three members are stored before the rig is set, since SetRig reads them. The callback is
  // kept and runs again at later rig changes until it is replaced.
  setRigCallback_ = std::move(setRigCallback);
  costumeType_ = costumeType;
  animationType_ = animationType;
  if (!UsesRig(SourceRig())) ForceRigUpdate();
}

void CharacterRigGraphic::RigUpdate() {
  RigPtr rig = SourceRig();
  if (!UsesRig(rig) && GetGameObject().ActiveInHierarchy()) SetRig(rig);
}

// Unlike RigUpdate this also works on an inactive object, but SetRig still returns early when the
// rig is already shown.
void CharacterRigGraphic::ForceRigUpdate() { SetRig(SourceRig()); }

void CharacterRigGraphic::SetRig(const RigPtr& rig) {
  if (comradeAnimation_ == nullptr || UsesRig(rig)) return;
  if (instantiateRigDataAsset_) {
    RigDataAssetInstance::Destroy(instantiateRigDataAsset_);
    instantiateRigDataAsset_.reset();
  }
  RigPtr used = rig;
  // With automatic updates off the graphic shows an instance of its own, which it must destroy at
  // the next change or in OnDestroy.
  if (!isAutoRigUpdate_ && rig) {
    instantiateRigDataAsset_ = RigDataAssetInstance::Instantiate(rig);
    used = instantiateRigDataAsset_;
  }
  comradeAnimation_->SetSkeletonDataAsset(used);
  if (auto* state = comradeAnimation_->GetAnimationState()) {
    state->ClearTracks();
    state->SetAnimation(0, AnimationName(animationType_), true);
  }
  // The old pose is reset first; the update by 0 seconds then applies the new animation's first
  // frame without moving time on.
  if (auto* skeleton = comradeAnimation_->GetSkeleton()) skeleton->SetToSetupPose();
  comradeAnimation_->Update(0);
  if (shadowImage_) RigGraphicExtension::SetShadow(*comradeAnimation_, *shadowImage_);
  // Runs before the overrides are carried over, so one that the callback sets is carried over too.
  if (setRigCallback_) setRigCallback_();
  for (auto* follower : boneFollowerGraphics_)
    if (follower) follower->Initialize();

  // The overrides go over to the new skeleton's slots of the same names.
  auto overrides = std::move(customAttachmentOverride_);
  // A moved-from map is not guaranteed to be empty, and the loop below puts back just the slots it
  // finds.
  customAttachmentOverride_.clear();
  platform::rig::Skeleton* skeleton = comradeAnimation_->GetSkeleton();
  for (auto& [slot, attachment] : overrides) {
    if (skeleton && skeleton->FindSlot(slot)) {
      comradeAnimation_->SetSlotPicture(slot, attachment.sprite, attachment.size);
      customAttachmentOverride_.emplace(slot, std::move(attachment));
    } else {
      // The override is dropped here for good: a later rig that has the slot again will not get
      // the picture back.
      comradeAnimation_->ClearSlotPicture(slot);
    }
  }
  comradeAnimation_->UpdateMesh();
}

void CharacterRigGraphic::SetAnimation(AnimationType animationType, bool isLoop, TrackCallback callback) {
  // Asking for the current type neither restarts it nor applies `isLoop`, and the callback is not
  // kept.
  if (animationType == animationType_) return;
  // Stored even when there is nothing to play it on yet; SetRig then starts it, looped.
  animationType_ = animationType;
  if (comradeAnimation_ == nullptr) return;
  auto* state = comradeAnimation_->GetAnimationState();
  if (state == nullptr) return;
  platform::rig::TrackEntry* entry = state->SetAnimation(0, AnimationName(animationType), isLoop);
  comradeAnimation_->Update(0);
  if (entry && callback) {
    entry->Complete().Connect([callback = std::move(callback)](platform::rig::TrackEntry& done) { callback(done); });
  }
}

void CharacterRigGraphic::SetCustomAttachment(const std::string& slot, Attachment attachment) {
  if (comradeAnimation_) comradeAnimation_->SetSlotPicture(slot, attachment.sprite, attachment.size);
  // Recorded without an animation as well, for SetRig to apply. It comes after the picture is set
  // because the move empties `attachment`.
  customAttachmentOverride_[slot] = std::move(attachment);
  if (comradeAnimation_) comradeAnimation_->UpdateMesh();
}

void CharacterRigGraphic::Advance(float seconds) {
  if (comradeAnimation_ == nullptr) return;
  comradeAnimation_->Update(seconds);
  comradeAnimation_->UpdateMesh();
}

// Gives 0 when there is no rig or the rig lacks the animation, so check for that before dividing
// by it.
float CharacterRigGraphic::AnimationDuration(AnimationType animationType) const {
  const platform::rig::RigData* data = comradeAnimation_ ? comradeAnimation_->GetRigData() : nullptr;
  const platform::rig::AnimationData* animation = data ? data->FindAnimation(AnimationName(animationType)) : nullptr;
  return animation ? animation->duration : 0.0f;
}

platform::engine::Vector2 CharacterRigGraphic::GetPositionOffset(int32_t /*id*/) { return {0, 0}; }

}  // namespace Orvane
