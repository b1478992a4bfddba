#pragma once
// The 2-D skeletal animation stand-in: rig data (bones, slots, attachments), the
// skeleton built from it, its UI-graphic variant and the bone follower that places a
// UI element on a bone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Renderer.h"

namespace platform::rig {

using engine::Vector2;

class RigDataAsset;

enum class AttachmentType { Region, BoundingBox };

struct AttachmentData {
  std::string name;
  AttachmentType type = AttachmentType::Region;
  std::vector<Vector2> vertices;  // bounding boxes: the polygon in the slot's local space
};

struct BoneData {
  std::string name;
  std::string parent;  // empty for the root
  Vector2 position;    // relative to the parent
};

struct SlotData {
  std::string name;
  std::string bone;
  std::string attachment;  // default attachment; empty for none
};

// A named event of an animation, at a time from the animation's start.
struct EventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// A slot's attachment switched at a time of an animation (empty: none shown).
struct AttachmentKey {
  std::string slot;
  float time = 0;
  std::string attachment;
  // Indices into the rig's slots and attachments, resolved when read (-1: none).
  int slotIndex = -1;
  int attachmentIndex = -1;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<EventData> events;         // sorted by time
  std::vector<AttachmentKey> attachments;  // sorted by time
};

// What a rig asset holds.
struct RigData {
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<AttachmentData> attachments;
  std::vector<AnimationData> animations;
  const AnimationData* FindAnimation(const std::string& animationName) const {
    for (const auto& a : animations)
      if (a.name == animationName) return &a;
    return nullptr;
  }
};

class Attachment {
 public:
  explicit Attachment(AttachmentData data) : data_(std::move(data)) {}
  virtual ~Attachment() = default;
  const std::string& Name() const { return data_.name; }
  AttachmentType Type() const { return data_.type; }

 protected:
  AttachmentData data_;
};

class BoundingBoxAttachment : public Attachment {
 public:
  using Attachment::Attachment;
  const std::vector<Vector2>& Vertices() const { return data_.vertices; }
};

// A picture (a sprite by key, sized in the drawing's units) shown on a slot.
class PictureAttachment : public Attachment {
 public:
  PictureAttachment(std::string sprite, Vector2 size) : Attachment({sprite, AttachmentType::Region, {}}), size_(size) {}
  const std::string& Sprite() const { return data_.name; }
  Vector2 Size() const { return size_; }

 private:
  Vector2 size_;
};

class Bone {
 public:
  const std::string& Name() const { return data_.name; }
  Bone* Parent() const { return parent_; }
  Vector2 LocalPosition() const { return local_; }
  void SetLocalPosition(Vector2 p) { local_ = p; }
  // Position in skeleton space: the parents' offsets added up. Inline: the battle reads
  // a unit's Main and Center bones every tick.
  Vector2 WorldPosition() const {
    Vector2 p = local_;
    for (const Bone* b = parent_; b != nullptr; b = b->parent_) p = p + b->local_;
    return p;
  }

 private:
  friend class Skeleton;
  BoneData data_;
  Bone* parent_ = nullptr;
  Vector2 local_;
};

class Slot {
 public:
  const std::string& Name() const { return name_; }
  const std::string& DefaultAttachmentName() const { return defaultAttachment_; }
  Bone& GetBone() const { return *bone_; }
  // The attachment shown now; nullptr for none.
  Attachment* GetAttachment() const { return attachment_; }
  void SetAttachment(Attachment* attachment) { attachment_ = attachment; }

 private:
  friend class Skeleton;
  std::string name_;
  std::string defaultAttachment_;
  Bone* bone_ = nullptr;
  Attachment* attachment_ = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const RigData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const RigData& Data() const { return *data_; }
  Bone* FindBone(const std::string& name) const;
  Slot* FindSlot(const std::string& name) const;
  Attachment* FindAttachment(const std::string& name) const;
  // By index into the rig data's slots and attachments; nullptr when out of range.
  Slot* SlotOfData(int index) const {
    return index >= 0 && static_cast<size_t>(index) < slotByData_.size() ? slotByData_[static_cast<size_t>(index)]
                                                                          : nullptr;
  }
  Attachment* AttachmentOfData(int index) const {
    return index >= 0 && static_cast<size_t>(index) < attachments_.size()
               ? attachments_[static_cast<size_t>(index)].get()
               : nullptr;
  }
  const std::vector<std::unique_ptr<Bone>>& Bones() const { return bones_; }
  const std::vector<std::unique_ptr<Slot>>& Slots() const { return slots_; }
  // Bones back to their data positions, slots to their default attachments.
  void SetToSetupPose();
  // Tint of the whole rig; alpha is r, g, b's companion.
  engine::Color GetColor() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }
  float A() const { return color_.a; }
  void SetA(float a) { color_.a = a; }

 private:
  std::shared_ptr<const RigData> data_;
  std::vector<std::unique_ptr<Bone>> bones_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<std::unique_ptr<Attachment>> attachments_;
  std::vector<Slot*> slotByData_;  // one per data slot; nullptr for a slot left out
  engine::Color color_;
};

// The skeleton-space box around the bounding boxes its slots show, each placed by its
// slot's bone; false when none shows one.
bool ShownBounds(const Skeleton& skeleton, engine::Rect& box);
// The colour a rig's placeholder is painted in: its atlas's first page (white without).
engine::Color PaintOf(const RigDataAsset* asset);

// A rig drawn inside the UI tree. Setting rig data rebuilds the skeleton and raises
// OnRebuild; without data there is no skeleton.
// Which clock advances a rig each frame: the scaled one, the unscaled one, or none (its
// owner calls Update(deltaTime)).
enum class UpdateMode { Scaled, Unscaled, Owner };

class AnimationState;

// A rig drawn inside the UI tree. Setting rig data rebuilds the skeleton and the
// animation state and raises OnRebuild; without data there is neither.
class SkeletonGraphic : public ui::Graphic, public ui::DrawsItself {
 public:
  SkeletonGraphic();
  ~SkeletonGraphic() override;

  void SetRigData(std::shared_ptr<const RigData> data);
  const RigData* GetRigData() const { return data_.get(); }
  // The asset the rig data comes from; setting one reads its skeleton and rebuilds.
  const std::shared_ptr<RigDataAsset>& SkeletonDataAsset() const { return asset_; }
  void SetSkeletonDataAsset(std::shared_ptr<RigDataAsset> asset);
  Skeleton* GetSkeleton() const { return skeleton_.get(); }
  AnimationState* GetAnimationState() const { return state_.get(); }
  bool Valid() const { return skeleton_ != nullptr; }
  // Rebuilds the skeleton and a fresh animation state from the current data (handlers
  // on the old state are gone), starts the starting animation, raises OnRebuild.
  void Initialize(bool overwrite = true);
  engine::Signal<SkeletonGraphic&>& OnRebuild() { return onRebuild_; }
  // Counts rebuilds, so holders of bones and slots can tell theirs are stale.
  uint64_t Generation() const { return generation_; }

  // Played on track 0 by every rebuild; empty for none.
  const std::string& StartingAnimation() const { return startingAnimation_; }
  bool StartingLoop() const { return startingLoop_; }
  void SetStartingAnimation(std::string name, bool loop) {
    startingAnimation_ = std::move(name);
    startingLoop_ = loop;
  }
  // The rest pose: tracks cleared, bones and slots back to their setup.
  void SetToSetupPose();

  // Advances the animation state by `deltaTime` and applies it to the skeleton.
  void Update(float deltaTime);
  UpdateMode GetUpdateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

  // Shows a sprite on the named slot in place of its attachment, `size` in the
  // graphic's units. It outlives rebuilds: rig data with a slot of that name shows it
  // again, and animation keys do not replace it. False while the rig has no such slot.
  bool SetSlotPicture(const std::string& slot, std::string sprite, Vector2 size = {100, 100});
  // The slot goes back to its setup attachment.
  void ClearSlotPicture(const std::string& slot);
  const PictureAttachment* SlotPicture(const std::string& slot) const;

  // Graphic units per skeleton unit: the canvas's pixels per unit times the asset's scale.
  float MeshScale() const;
  // Rebuilds the drawn shape from the skeleton now (the late update does when it moved).
  void UpdateMesh();
  uint64_t MeshBuilds() const { return meshBuilds_; }
  // The placeholder's box in the graphic's local units: the shown bounding boxes, else
  // 200 by 200 around the pivot.
  engine::Rect PlaceholderBox();
  // Several canvas renderers for one rig (separate materials); the desktop draws one
  // either way.
  bool AllowMultipleCanvasRenderers() const { return multipleRenderers_; }
  void SetAllowMultipleCanvasRenderers(bool allow) { multipleRenderers_ = allow; }

  void DrawInTree(engine::Rect screen, float alpha, ui::DrawList& list) override;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void Apply();
  void BindPictures();

  std::shared_ptr<const RigData> data_;
  std::shared_ptr<RigDataAsset> asset_;
  uint64_t generation_ = 0;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  // A state replaced by a handler while it updates lives until its update returns.
  std::vector<std::unique_ptr<AnimationState>> retired_;
  int updating_ = 0;
  std::string startingAnimation_;
  bool startingLoop_ = false;
  UpdateMode updateMode_ = UpdateMode::Scaled;
  engine::Signal<SkeletonGraphic&> onRebuild_;
  std::vector<std::unique_ptr<PictureAttachment>> pictures_;  // named after their slots
  std::vector<std::string> pictureSlots_;
  // Each picture's slot in the current skeleton (nullptr: none of that name), found again
  // after a rebuild or a change of the pictures.
  std::vector<Slot*> pictureSlotsFound_;
  bool pictureSlotsStale_ = true;
  bool meshDirty_ = true;
  uint64_t meshBuilds_ = 0;
  engine::Rect box_{-100, -100, 200, 200};
  bool multipleRenderers_ = false;
};

// Places its UI element on one bone of a rig graphic, every late update.
class BoneFollowerGraphic : public engine::Behaviour {
 public:
  SkeletonGraphic* GetSkeletonGraphic() const { return skeletonGraphic_.Get(); }
  void SetSkeletonGraphic(SkeletonGraphic* graphic) { skeletonGraphic_ = graphic; }
  const std::string& BoneName() const { return boneName_; }
  // The bone followed; nullptr until bound and after the skeleton was rebuilt.
  Bone* GetBone() const;
  // Sets the bone by name; false (and nothing bound) when the skeleton has no such bone.
  bool SetBone(const std::string& name);
  // Binds the bone named BoneName() again (after a rebuild) and moves there.
  void Initialize();
  // Moves the element to its bone now.
  void FollowNow();

 protected:
  void LateUpdate() override { FollowNow(); }

 private:
  engine::Handle<SkeletonGraphic> skeletonGraphic_;
  std::string boneName_;
  Bone* bone_ = nullptr;
  uint64_t boundGeneration_ = 0;
};

}  // namespace platform::rig

// The animation state stands on the skeleton's types; included here so that a holder of
// a rig graphic can drive its tracks.
#include "platform/rig/AnimationState.h"
