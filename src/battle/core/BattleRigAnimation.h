#pragma once
// The skeletal-animation component of every animated battle thing: advanced per frame
// in battle time (speed-up included, still while no battle runs), or stepped by its
// owner inside the tick; the animation state's notifications relayed to four
// replaceable callbacks; custom attachments kept on their slots against the
// animations; collision rectangles from bounding boxes; colour and alpha; and the
// replacement materials it owns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rig/SkeletonAnimation.h"

namespace Orvane::MainGame {

// x min, y min, width, height, in rig units.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

class BattleRigAnimation : public platform::rig::SkeletonAnimation {
 public:
  enum class UpdateType { Update = 0, UnscaleUpdate = 1, SelfUpdate = 2 };
  using TrackEntry = platform::rig::TrackEntry;
  using EventData = platform::rig::EventData;

  std::function<void(TrackEntry&)> StartCallback;
  std::function<void(TrackEntry&)> EndCallback;
  std::function<void(TrackEntry&)> CompleteCallback;
  std::function<void(TrackEntry&, const EventData&)> EventCallback;
  // Advance by the engine's plain frame time, battle or not.
  bool IsNormalUpdate() const { return isNormalUpdate_; }
  void SetNormalUpdate(bool normal) {
    isNormalUpdate_ = normal;
    NoteUpdatePass();
  }

  UpdateType Type() const { return updateType_; }
  void SetType(UpdateType type) {
    updateType_ = type;
    NoteUpdatePass();
  }

  using SkeletonAnimation::Initialize;
  using SkeletonAnimation::Update;
  // Starts over with another rig.
  void Initialize(std::shared_ptr<platform::rig::RigDataAsset> asset, bool overwrite);
  void Initialize(bool overwrite, bool quiet = false) override;
  // Installs a rig and applies its first pose. The asset's skeleton is read once and
  // shared; it is read anew only when its text was destroyed.
  void SetRigData(std::shared_ptr<platform::rig::RigDataAsset> asset);

  const platform::rig::AnimationData* FindAnimation(const std::string& animationName) const;
  platform::rig::Bone* GetBone(const std::string& boneName) const;
  // The default bounding box of the slot, as a rectangle of its vertices.
  Rect GetCollision(const std::string& slotName) const;
  void SetColor(platform::engine::Color color);
  // Clamped to [0, 1].
  void SetAlpha(float a);
  // Keeps `attachment` on the slot (by its name, across rig swaps).
  void SetCustomAttachment(platform::rig::Slot* slot, std::shared_ptr<platform::rig::Attachment> attachment);
  const std::vector<std::pair<platform::rig::Slot*, std::shared_ptr<platform::rig::Attachment>>>&
  CustomAttachmentOverride() const {
    return customAttachmentOverride_;
  }
  void ClearCallback();
  // The current entry of track 0; its completion handlers lapse with it.
  TrackEntry* FirstItem() const;
  uint64_t AddFirstTrackCompleteCallback(std::function<void(TrackEntry&)> handler);
  void RemoveFirstTrackCompleteCallback(uint64_t id);
  int SortingOrder() const { return GetMeshRenderer().sortingOrder; }
  void SetSortingOrder(int order) { GetMeshRenderer().sortingOrder = order; }

 protected:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Hook();
  void Unhook();
  // A rig its owner steps has nothing to do in the update pass: it leaves it, and comes
  // back when it is to follow a clock again.
  void NoteUpdatePass();

  UpdateType updateType_ = UpdateType::Update;
  bool isNormalUpdate_ = false;
  std::vector<std::pair<platform::rig::Slot*, std::shared_ptr<platform::rig::Attachment>>> customAttachmentOverride_;
  std::vector<std::string> customSlotNames_;  // beside each custom attachment
  platform::rig::AnimationState* hookedState_ = nullptr;
  uint64_t relayIds_[4] = {0, 0, 0, 0};
};

}  // namespace Orvane::MainGame
