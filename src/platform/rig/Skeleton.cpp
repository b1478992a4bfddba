/*
 * Builds a live skeleton from shared rig data, shows it as a UI graphic and lets other UI elements
 * ride on its bones. An update of the graphic advances its animation state, applies the result to
 * the skeleton and then puts sprite pictures back on their slots, so pictures win over animation
 * keys. The drawn box is cached and worked out again once marked dirty. A rebuild replaces
 * skeleton and state and raises a generation count, which bone followers compare before using a
 * stored bone pointer. Animation handlers may rebuild the rig in the middle of an update, so the
 * replaced state is parked until the outermost update returns.
 */
#include "platform/rig/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Tree.h"

namespace platform::rig {

Skeleton::Skeleton(std::shared_ptr<const RigData> data) : data_(std::move(data)) {
  for (const auto& a : data_->attachments) {
    // AttachmentOfData indexes this list by data position, so each data entry must add exactly one
    // object, in order. The subclass matters as well: ShownBounds finds boxes by dynamic_cast, not
    // by Type().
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
  // Parents are linked in a second pass because a bone may be listed before its parent. A bone
  // whose parent is unknown keeps a null parent_ and acts as a root.
  for (auto& bone : bones_) {
    if (bone->data_.parent.empty()) continue;
    bone->parent_ = FindBone(bone->data_.parent);
    if (bone->parent_ == nullptr) engine::Log::Warning("rig '" + data_->name + "': bone '" + bone->Name() + "' has an unknown parent");
    // A parent chain that loops back is cut here rather than walked for ever.
    for (Bone* up = bone->parent_; up != nullptr; up = up->parent_) {
      // The links made so far hold no loop, so a new loop must pass through this bone. With A
      // under B and B under A, A is linked first; linking B then walks A, B, meets itself and
      // leaves B a root. WorldPosition relies on this to end.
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
      // The null keeps slotByData_ in step with the data's slot indices. The slot itself is
      // dropped, so every entry of slots_ has a bone for GetBone to dereference.
      slotByData_.push_back(nullptr);
      continue;
    }
    slotByData_.push_back(slot.get());
    slots_.push_back(std::move(slot));
  }
  SetToSetupPose();
}

// Linear search: with duplicate names the first in data order wins, and an unknown name gives
// nullptr. FindSlot and FindAttachment work the same way.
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

// The rig's colour is left as it is. Pictures are taken off their slots too, so SkeletonGraphic
// has to bind them again afterwards.
void Skeleton::SetToSetupPose() {
  for (auto& b : bones_) b->local_ = b->data_.position;
  for (auto& s : slots_)
    s->attachment_ = s->defaultAttachment_.empty() ? nullptr : FindAttachment(s->defaultAttachment_);
}

bool ShownBounds(const Skeleton& skeleton, engine::Rect& box) {
  // The limits start inverted, so the first vertex sets all four. If no vertex is seen, minX >
  // maxX still holds at the end, which also covers a box with an empty polygon.
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  for (const auto& slot : skeleton.Slots()) {
    const auto* bounds = dynamic_cast<const BoundingBoxAttachment*>(slot->GetAttachment());
    if (!bounds) continue;
    const Vector2 origin = slot->GetBone().WorldPosition();
    for (const Vector2& v : bounds->Vertices()) {
      minX = std::min(minX, v.x + origin.x);
      minY = std::min(minY, v.y + origin.y);
      maxX = std::max(maxX, v.x + origin.x);
      maxY = std::max(maxY, v.y + origin.y);
    }
  }
  if (minX > maxX) return false;
  // A polygon spanning x -40 to 40 and y 0 to 120 on a bone at (10, 0) gives {-30, 0, 80, 120}.
  box = {minX, minY, maxX - minX, maxY - minY};
  return true;
}

engine::Color PaintOf(const RigDataAsset* asset) {
  if (!asset) return {};
  for (const auto& atlas : asset->AtlasAssets()) {
    if (!atlas) continue;
    for (const auto& material : atlas->Materials()) {
      const auto& texture = material ? material->MainTexture() : nullptr;
      if (!texture || texture->Pixels().empty()) continue;
      // One pixel stands for the whole texture. Red sits in the top byte and alpha in the lowest,
      // so 0xFF8000FF gives about (1, 0.5, 0, 1).
      const uint32_t p = texture->Pixels().front();
      auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xFFu) / 255.0f; };
      return {channel(24), channel(16), channel(8), channel(0)};
    }
  }
  return {};
}

SkeletonGraphic::SkeletonGraphic() = default;
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::SetRigData(std::shared_ptr<const RigData> data) {
  data_ = std::move(data);
  Initialize(true);
}

void SkeletonGraphic::SetSkeletonDataAsset(std::shared_ptr<RigDataAsset> asset) {
  // Stored before the rebuild so that OnRebuild handlers asking for MeshScale get the new asset's
  // scale.
  asset_ = std::move(asset);
  SetRigData(asset_ ? asset_->GetSkeletonData() : nullptr);
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (!overwrite && skeleton_) return;
  // AnimationState::Update is still running on this object when a handler gets here, so it is
  // moved aside instead of destroyed. Update(float) frees it later.
  if (updating_ > 0 && state_) retired_.push_back(std::move(state_));
  state_.reset();
  skeleton_ = data_ ? std::make_unique<Skeleton>(data_) : nullptr;
  if (data_) state_ = std::make_unique<AnimationState>(data_);
  // Raised before any handler hears of the rebuild, so a follower holding a bone of the old
  // skeleton already sees it as stale. It also rises when there is no data.
  ++generation_;
  pictureSlotsStale_ = true;
  // Started before Apply, so OnRebuild handlers find the skeleton already posed by the starting
  // animation.
  if (state_ && !startingAnimation_.empty()) state_->SetAnimation(0, startingAnimation_, startingLoop_);
  Apply();
  onRebuild_.Emit(*this);
}

void SkeletonGraphic::SetToSetupPose() {
  if (!skeleton_) return;
  // Initialize makes skeleton_ and state_ together from the same data, so the check on skeleton_
  // covers state_ here.
  state_->ClearTracks();
  // A handler of the clearing may have rebuilt the rig.
  if (skeleton_) skeleton_->SetToSetupPose();
  BindPictures();
}

void SkeletonGraphic::Apply() {
  if (skeleton_ && state_) state_->Apply(*skeleton_);
  BindPictures();
}

// Runs after anything that may have changed slot attachments. Without a skeleton the slot list
// stays stale and is looked up by the next bind that has one.
void SkeletonGraphic::BindPictures() {
  meshDirty_ = true;
  SetVerticesDirty();
  if (!skeleton_) return;
  // A skeleton keeps its slots, so a name finds the same slot until a rebuild.
  if (pictureSlotsStale_) {
    pictureSlotsFound_.clear();
    for (const std::string& name : pictureSlots_) pictureSlotsFound_.push_back(skeleton_->FindSlot(name));
    pictureSlotsStale_ = false;
  }
  // pictures_, pictureSlots_ and pictureSlotsFound_ share one index; adding or removing a picture
  // marks the list stale so that the sizes match again here.
  for (size_t i = 0; i < pictures_.size(); ++i)
    if (Slot* slot = pictureSlotsFound_[i]) slot->SetAttachment(pictures_[i].get());
}

bool SkeletonGraphic::SetSlotPicture(const std::string& slot, std::string sprite, Vector2 size) {
  auto picture = std::make_unique<PictureAttachment>(std::move(sprite), size);
  // Taken before the move below; the picture stays at the same address when its unique_ptr changes
  // hands.
  PictureAttachment* raw = picture.get();
  auto it = std::find(pictureSlots_.begin(), pictureSlots_.end(), slot);
  if (it == pictureSlots_.end()) {
    pictureSlots_.push_back(slot);
    pictures_.push_back(std::move(picture));
    pictureSlotsStale_ = true;
  } else {
    // The slot may still show the old picture until it is bound again below.
    pictures_[static_cast<size_t>(it - pictureSlots_.begin())] = std::move(picture);
  }
  // The picture is kept even when no slot is found, so a later rebuild with such a slot can show
  // it.
  Slot* target = skeleton_ ? skeleton_->FindSlot(slot) : nullptr;
  if (target) target->SetAttachment(raw);
  meshDirty_ = true;
  SetVerticesDirty();
  return target != nullptr;
}

void SkeletonGraphic::ClearSlotPicture(const std::string& slot) {
  auto it = std::find(pictureSlots_.begin(), pictureSlots_.end(), slot);
  if (it == pictureSlots_.end()) return;
  const size_t i = static_cast<size_t>(it - pictureSlots_.begin());
  if (Slot* s = skeleton_ ? skeleton_->FindSlot(slot) : nullptr) {
    // A slot that meanwhile shows something else is left alone. This has to happen before the
    // erase below, which frees the picture the slot points to.
    if (s->GetAttachment() == pictures_[i].get())
      s->SetAttachment(s->DefaultAttachmentName().empty() ? nullptr : skeleton_->FindAttachment(s->DefaultAttachmentName()));
  }
  pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(i));
  pictureSlots_.erase(it);
  pictureSlotsStale_ = true;
  meshDirty_ = true;
  SetVerticesDirty();
}

const PictureAttachment* SkeletonGraphic::SlotPicture(const std::string& slot) const {
  for (size_t i = 0; i < pictureSlots_.size(); ++i)
    if (pictureSlots_[i] == slot) return pictures_[i].get();
  return nullptr;
}

float SkeletonGraphic::MeshScale() const {
  const ui::Canvas* canvas = GetCanvas();
  const float ppu = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  // With 100 pixels per unit and an asset scale of 0.01 the factor is 1, so a box 80 skeleton
  // units wide is 80 graphic units wide.
  return ppu * (asset_ ? asset_->Scale() : 1.0f);
}

void SkeletonGraphic::UpdateMesh() {
  engine::Rect box{};
  if (skeleton_ && ShownBounds(*skeleton_, box)) {
    const float k = MeshScale();
    box_ = {box.x * k, box.y * k, box.width * k, box.height * k};
  } else {
    box_ = {-100, -100, 200, 200};
  }
  meshDirty_ = false;
  ++meshBuilds_;
  SetVerticesDirty();
}

engine::Rect SkeletonGraphic::PlaceholderBox() {
  if (meshDirty_) UpdateMesh();
  return box_;
}

void SkeletonGraphic::LateUpdate() {
  // Headless nothing is drawn: the box is only read for drawing (PlaceholderBox builds
  // it when it is stale), so the late build each frame is left out.
  if (engine::IsHeadless()) {
    // Clears just the late-update bit of this component's hooks; the others stay set.
    SetFrameHooks(FrameHooks() & ~engine::kLateUpdateHook);
    return;
  }
  if (meshDirty_) UpdateMesh();
}

void SkeletonGraphic::DrawInTree(engine::Rect, float alpha, ui::DrawList& list) {
  const engine::Rect box = PlaceholderBox();
  ui::Canvas* canvas = GetCanvas();
  const auto& t = GetTransform();
  auto toScreen = [&](float x, float y) {
    const engine::Vector3 w = t.TransformPoint({x, y, 0});
    return canvas ? canvas->WorldToScreenPoint(w) : Vector2{w.x, w.y};
  };
  auto rectOf = [](Vector2 a, Vector2 b) {
    // The transform or the screen mapping may flip an axis, so the corners are put in order here:
    // (10, 50) and (40, 20) give {10, 20, 30, 30}.
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  };
  ui::DrawCommand c;
  c.node = GetGameObject().InstanceId();
  c.kind = ui::DrawCommand::Kind::Rig;
  c.rect = rectOf(toScreen(box.x, box.y), toScreen(box.x + box.width, box.y + box.height));
  const engine::Color paint = PaintOf(asset_.get());
  const engine::Color rig = skeleton_ ? skeleton_->GetColor() : engine::Color{};
  const engine::Color tint = GetColor();
  // The three colours multiply per channel, and alpha also takes the value passed in: a tint alpha
  // of 0.5 under an alpha of 0.5 leaves 0.25 of the rest.
  c.color = {paint.r * rig.r * tint.r, paint.g * rig.g * tint.g, paint.b * rig.b * tint.b, paint.a * rig.a * tint.a * alpha};
  if (data_) list.SetText(c, data_->name);
  const TrackEntry* current = state_ ? state_->GetCurrent(0) : nullptr;
  if (current) list.SetDetail(c, current->AnimationName());
  c.material = ui::Intern(Material());
  list.Add(c);
  if (!skeleton_) return;
  // Each picture centred on its slot's bone.
  const float k = MeshScale();
  for (const auto& slot : skeleton_->Slots()) {
    const auto* picture = dynamic_cast<const PictureAttachment*>(slot->GetAttachment());
    if (!picture) continue;
    // Only the bone's position is scaled by k; the picture's size is already in graphic units.
    const Vector2 at = slot->GetBone().WorldPosition() * k;
    const Vector2 half = picture->Size() * 0.5f;
    engine::Color pc = tint;
    // Pictures take the graphic's tint and the rig's alpha, but neither the rig's red, green and
    // blue nor the atlas paint.
    pc.a *= alpha * rig.a;
    // Named after the rig's node and its slot ("Canvas/Rig#Story"), found by tests and tools.
    std::string name = ui::PathOf(GetGameObject());
    name.append("#").append(slot->Name());
    list.AddSprite(rectOf(toScreen(at.x - half.x, at.y - half.y), toScreen(at.x + half.x, at.y + half.y)), picture->Sprite(), pc,
                   name);
  }
}

void SkeletonGraphic::Update(float deltaTime) {
  if (!state_) return;
  // Kept to tell afterwards whether the rig was replaced. A replaced state stays allocated in
  // retired_ until after the comparison, so a new one cannot have the same address.
  AnimationState* state = state_.get();
  ++updating_;
  state->Update(deltaTime);
  --updating_;
  // A handler may have rebuilt the rig during the update: the new state has not moved.
  const bool replaced = state_.get() != state;
  // Handlers may call Update again, so only the outermost call, where the count is back to 0, may
  // free states that inner calls could still be running on.
  if (updating_ == 0) retired_.clear();
  // After a rebuild this is skipped because Initialize has already applied the new state.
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

// The skeleton owns its bones, so bone_ dangles after a rebuild; the generation noted by SetBone
// is checked before the pointer is handed out.
Bone* BoneFollowerGraphic::GetBone() const {
  const SkeletonGraphic* graphic = skeletonGraphic_.Get();
  if (graphic == nullptr || bone_ == nullptr || graphic->Generation() != boundGeneration_) return nullptr;
  return bone_;
}

bool BoneFollowerGraphic::SetBone(const std::string& name) {
  SkeletonGraphic* graphic = skeletonGraphic_.Get();
  Skeleton* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
  Bone* bone = skeleton ? skeleton->FindBone(name) : nullptr;
  // Returns before anything is written, so a failed call leaves the earlier name and binding in
  // place.
  if (bone == nullptr) return false;
  boneName_ = name;
  bone_ = bone;
  boundGeneration_ = graphic->Generation();
  return true;
}

void BoneFollowerGraphic::Initialize() {
  // Dropped first, so if the name is not found in the new skeleton nothing is followed and the
  // element stays where it is.
  bone_ = nullptr;
  if (!boneName_.empty()) SetBone(boneName_);
  FollowNow();
}

void BoneFollowerGraphic::FollowNow() {
  SkeletonGraphic* graphic = skeletonGraphic_.Get();
  Bone* bone = GetBone();
  if (graphic == nullptr || bone == nullptr) return;
  // Goes from skeleton units to the graphic's local units, then through the graphic's transform to
  // a world position. After a rebuild the element stays put until Initialize or SetBone binds a
  // bone again.
  const Vector2 p = bone->WorldPosition() * graphic->MeshScale();
  GetTransform().SetPosition(graphic->GetTransform().TransformPoint({p.x, p.y, 0}));
}

}  // namespace platform::rig
