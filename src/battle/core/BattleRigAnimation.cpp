/*
 * Advances a rig's animation on the battle clock or the frame clock, and adds replaceable
 * callbacks, slot attachments that override the animation's own, and collision boxes read from the
 * skeleton. Hook ties the callback members to the current animation state, so rebuilding the
 * skeleton has to unhook first and hook again afterwards. Attachment overrides live in two
 * parallel lists, one with the slot and one with its name, so that they can be matched to a new
 * skeleton.
 */
#include "battle/core/BattleRigAnimation.h"

#include <algorithm>
#include <limits>

#include "battle/core/BattleUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

using platform::rig::AnimationState;

void BattleRigAnimation::NoteUpdatePass() {
  // In this combination Update would do nothing, so its frame hook is taken off. This has to run
  // again whenever either field changes, or a rig switched back to another mode would stay still.
  const bool idle = updateType_ == UpdateType::SelfUpdate && !isNormalUpdate_;
  const unsigned hooks = FrameHooks();
  SetFrameHooks(idle ? hooks & ~platform::engine::kUpdateHook : hooks | platform::engine::kUpdateHook);
}

void BattleRigAnimation::Update() {
  // The normal flag outranks the update type and also runs outside a battle; the other modes hold
  // their pose until one is on.
  if (isNormalUpdate_) {
    Update(platform::engine::Time::DeltaTime());
    return;
  }
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || !utility->IsBattle()) return;
  switch (updateType_) {
    case UpdateType::UnscaleUpdate:
      Update(utility->Time().SpeedUpUnscaledDeltaTime());
      break;
    // Time passes here only when a caller hands it to Update(float).
    case UpdateType::SelfUpdate:
      break;
    default:
      Update(utility->Time().SpeedUpDeltaTime());
      break;
  }
}

void BattleRigAnimation::LateUpdate() {
  // Headless nothing is drawn, and only the drawing reads which attachment a slot shows
  // (the collision boxes come from the slots' default attachments).
  if (platform::engine::IsHeadless()) {
    // Dropping the hook means a headless run pays for this call once, not every frame.
    SetFrameHooks(FrameHooks() & ~platform::engine::kLateUpdateHook);
    return;
  }
  // The slots belong to the current skeleton; without one they are stale.
  if (Valid())
    for (auto& [slot, attachment] : customAttachmentOverride_)
      if (slot) slot->SetAttachment(attachment.get());
  // The overrides are set again each frame before this call, so whatever the animation put in
  // those slots is replaced before drawing.
  SkeletonAnimation::LateUpdate();
}

void BattleRigAnimation::OnDestroy() {
  if (GetAnimationState()) {
    Unhook();
    ClearCallback();
  }
  // The replacement materials belong to this rig and are destroyed with it, so one must not be
  // shared with another rig; the sources are left alone.
  for (auto& [source, replacement] : CustomMaterialOverride())
    if (replacement) replacement->Destroy();
  CustomMaterialOverride().clear();
}

void BattleRigAnimation::Initialize(std::shared_ptr<platform::rig::RigDataAsset> asset, bool overwrite) {
  if (AnimationState* state = GetAnimationState()) state->ClearTracks();
  Update(0.0f);
  SetSkeletonDataAsset(std::move(asset));
  // With overwrite false, a rig that is still valid keeps its present skeleton, since the overload
  // returns early.
  Initialize(overwrite, false);
}

void BattleRigAnimation::Initialize(bool overwrite, bool quiet) {
  if (Valid() && !overwrite) return;
  // Must come before the base call, while the state that issued the relay ids is still the current
  // one.
  Unhook();
  SkeletonAnimation::Initialize(overwrite, quiet);
  if (GetAnimationState()) Hook();
  // Custom attachments move to the slots of the same name in the new skeleton.
  platform::rig::Skeleton* skeleton = GetSkeleton();
  // A name the new skeleton lacks leaves a null slot, which LateUpdate passes over. The entry
  // stays, so a later skeleton with that name picks it up again.
  for (size_t i = 0; i < customAttachmentOverride_.size(); ++i)
    customAttachmentOverride_[i].first = skeleton ? skeleton->FindSlot(customSlotNames_[i]) : nullptr;
}

// The relays look up the callback members when an event fires, so a callback can be assigned or
// replaced at any time without hooking again.
void BattleRigAnimation::Hook() {
  AnimationState* state = GetAnimationState();
  hookedState_ = state;
  relayIds_[0] = state->Start().Connect([this](TrackEntry& e) {
    // A copy: the callback may replace itself while it runs.
    if (auto cb = StartCallback) cb(e);
  });
  relayIds_[1] = state->End().Connect([this](TrackEntry& e) {
    if (auto cb = EndCallback) cb(e);
  });
  relayIds_[2] = state->Complete().Connect([this](TrackEntry& e) {
    if (auto cb = CompleteCallback) cb(e);
  });
  relayIds_[3] = state->Event().Connect([this](TrackEntry& e, const EventData& ev) {
    if (auto cb = EventCallback) cb(e, ev);
  });
}

void BattleRigAnimation::Unhook() {
  AnimationState* state = GetAnimationState();
  // The ids mean something only to the state they came from; on another state they could match a
  // different handler.
  if (state && state == hookedState_) {
    state->Start().Disconnect(relayIds_[0]);
    state->End().Disconnect(relayIds_[1]);
    state->Complete().Disconnect(relayIds_[2]);
    state->Event().Disconnect(relayIds_[3]);
  }
  hookedState_ = nullptr;
  std::fill(std::begin(relayIds_), std::end(relayIds_), 0);
}

void BattleRigAnimation::SetRigData(std::shared_ptr<platform::rig::RigDataAsset> asset) {
  // The skeleton text never changes and the data read from it is shared read-only, so
  // every rig of an asset can use one reading while its text lives.
  if (asset && (!asset->SkeletonJson() || asset->SkeletonJson()->IsDestroyed())) asset->Clear();
  SetSkeletonDataAsset(std::move(asset));
  // Overwrite is forced because a valid rig would otherwise keep its old skeleton. The zero step
  // that follows runs an update without passing time.
  Initialize(true, false);
  Update(0.0f);
}

const platform::rig::AnimationData* BattleRigAnimation::FindAnimation(const std::string& animationName) const {
  platform::rig::Skeleton* skeleton = GetSkeleton();
  return skeleton ? skeleton->Data().FindAnimation(animationName) : nullptr;
}

platform::rig::Bone* BattleRigAnimation::GetBone(const std::string& boneName) const {
  platform::rig::Skeleton* skeleton = GetSkeleton();
  return skeleton ? skeleton->FindBone(boneName) : nullptr;
}

// Gives an empty rectangle when the skeleton, the slot or a box with vertices is missing.
// Otherwise it spans the vertices shifted by the bone's position: x from -1 to 1 and y from 0 to 3
// with the bone at (5, 2) give x 4, y 2, width 2, height 3.
Rect BattleRigAnimation::GetCollision(const std::string& slotName) const {
  platform::rig::Skeleton* skeleton = GetSkeleton();
  platform::rig::Slot* slot = skeleton ? skeleton->FindSlot(slotName) : nullptr;
  auto* box = slot ? dynamic_cast<platform::rig::BoundingBoxAttachment*>(
                         skeleton->FindAttachment(slot->DefaultAttachmentName()))
                   : nullptr;
  if (!box || box->Vertices().empty()) return {};
  // The slot's bone places the box in the skeleton's space.
  const platform::engine::Vector2 origin = slot->GetBone().WorldPosition();
  float minX = std::numeric_limits<float>::max(), minY = minX;
  // lowest() is needed here because min() for a float is the smallest positive value, which would
  // win over a box lying wholly at negative coordinates.
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (const auto& v : box->Vertices()) {
    minX = std::min(minX, v.x + origin.x);
    minY = std::min(minY, v.y + origin.y);
    maxX = std::max(maxX, v.x + origin.x);
    maxY = std::max(maxY, v.y + origin.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void BattleRigAnimation::SetColor(platform::engine::Color color) {
  if (platform::rig::Skeleton* skeleton = GetSkeleton()) skeleton->SetColor(color);
}

void BattleRigAnimation::SetAlpha(float a) {
  // An alpha of 1.3 becomes 1 and -0.2 becomes 0; without a skeleton the value is dropped, not
  // kept for later.
  if (platform::rig::Skeleton* skeleton = GetSkeleton()) skeleton->SetA(std::clamp(a, 0.0f, 1.0f));
}

void BattleRigAnimation::SetCustomAttachment(platform::rig::Slot* slot,
                                             std::shared_ptr<platform::rig::Attachment> attachment) {
  if (!slot) return;
  for (size_t i = 0; i < customAttachmentOverride_.size(); ++i) {
    // Matching by name gives each slot at most one override, and a second call replaces the first.
    if (customSlotNames_[i] == slot->Name()) {
      customAttachmentOverride_[i] = {slot, std::move(attachment)};
      return;
    }
  }
  customAttachmentOverride_.emplace_back(slot, std::move(attachment));
  // Both lists must grow together, since an index in one is used to read the other.
  customSlotNames_.push_back(slot->Name());
}

// The relays stay connected and simply find nothing to call.
void BattleRigAnimation::ClearCallback() {
  StartCallback = nullptr;
  EndCallback = nullptr;
  CompleteCallback = nullptr;
  EventCallback = nullptr;
}

platform::rig::TrackEntry* BattleRigAnimation::FirstItem() const {
  AnimationState* state = GetAnimationState();
  return state ? state->GetCurrent(0) : nullptr;
}

uint64_t BattleRigAnimation::AddFirstTrackCompleteCallback(std::function<void(TrackEntry&)> handler) {
  TrackEntry* entry = FirstItem();
  // The handler hangs on the entry now playing on track 0, not on the track, so it does not carry
  // over to the next animation. An id of 0 means nothing was playing.
  return entry ? entry->Complete().Connect(std::move(handler)) : 0;
}

void BattleRigAnimation::RemoveFirstTrackCompleteCallback(uint64_t id) {
  // The id belongs to the entry it was connected on, so remove it while that entry is still
  // current.
  if (TrackEntry* entry = FirstItem()) entry->Complete().Disconnect(id);
}

}  // namespace Orvane::MainGame
