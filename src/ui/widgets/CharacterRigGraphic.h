#pragma once
// A character drawn by a rig graphic on a screen, wearing the costume of its slot: it
// follows costume changes (or keeps its own copy of the rig), plays one of four named
// animations, keeps the screen's slot pictures (a weapon) across rig changes and keeps
// a shadow and the bone-pinned elements in step.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/types/CostumeType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Graphics.h"
#include "state/player/Callbacks.h"

namespace Orvane {

class CostumeStatusController;

class CharacterRigGraphic : public platform::engine::Behaviour {
 public:
  // The member's name is the animation's name in the rig data.
  enum class AnimationType : int32_t { Wait = 0, Attack = 1, Run = 2, Death = 3 };
  static const char* AnimationName(AnimationType type);

  using RigPtr = std::shared_ptr<platform::rig::RigDataAsset>;
  using TrackCallback = std::function<void(platform::rig::TrackEntry&)>;

  // Where the rig data comes from: the costume controller, or a stand-in of it.
  struct RigSource {
    std::function<RigPtr(CostumeType)> getUnitRigData;
    Callbacks<CostumeType>* onChangeUnitRigData = nullptr;
  };

  // A picture a screen put on a slot.
  struct Attachment {
    std::string sprite;
    platform::engine::Vector2 size{100, 100};
  };

  // Scene settings.
  void SetRigGraphic(platform::rig::SkeletonGraphic* graphic) { comradeAnimation_ = graphic; }
  void SetBoneFollowerGraphics(std::vector<platform::rig::BoneFollowerGraphic*> followers) {
    boneFollowerGraphics_ = std::move(followers);
  }

  void Initialize(CostumeStatusController& costumeStatusController);
  void Initialize(RigSource source);
  void SetCostumeType(CostumeType costumeType, AnimationType animationType, std::function<void()> setRigCallback);
  void RigUpdate();
  void ForceRigUpdate();
  // Asking for the animation last asked for does nothing: no restart, no callback.
  void SetAnimation(AnimationType animationType, bool isLoop, TrackCallback callback = {});
  void SetCustomAttachment(const std::string& slot, Attachment attachment);
  // Moves the rig's animation on by `seconds` and poses it (a still screen shows a late frame).
  void Advance(float seconds);
  // The length of the animation in the current rig; 0 without a rig or that animation.
  float AnimationDuration(AnimationType animationType) const;
  // Filled at the next rig change.
  void SetShadow(platform::ui::Image* image) { shadowImage_ = image; }
  static platform::engine::Vector2 GetPositionOffset(int32_t id);

  CostumeType GetCostumeType() const { return costumeType_; }
  void SetCostumeType(CostumeType type) { costumeType_ = type; }
  bool IsAutoRigUpdate() const { return isAutoRigUpdate_; }
  void SetIsAutoRigUpdate(bool value) { isAutoRigUpdate_ = value; }
  AnimationType GetAnimationType() const { return animationType_; }
  platform::rig::SkeletonGraphic* RigGraphic() const { return comradeAnimation_; }
  platform::rig::AnimationState* AnimationState() const {
    return comradeAnimation_ ? comradeAnimation_->GetAnimationState() : nullptr;
  }
  platform::ui::Image* ShadowImage() const { return shadowImage_; }
  const std::map<std::string, Attachment>& CustomAttachmentOverride() const { return customAttachmentOverride_; }
  // The view's own runtime copy of the rig data, when it has one.
  const RigPtr& InstantiateRigDataAsset() const { return instantiateRigDataAsset_; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  RigPtr SourceRig() const;
  bool UsesRig(const RigPtr& rig) const;
  void SetRig(const RigPtr& rig);
  void Unsubscribe();

  platform::rig::SkeletonGraphic* comradeAnimation_ = nullptr;
  platform::ui::Image* shadowImage_ = nullptr;
  std::vector<platform::rig::BoneFollowerGraphic*> boneFollowerGraphics_;
  AnimationType animationType_ = AnimationType::Wait;
  std::function<void()> setRigCallback_;
  RigPtr instantiateRigDataAsset_;
  RigSource source_;
  int64_t subscription_ = 0;
  bool bound_ = false;
  std::map<std::string, Attachment> customAttachmentOverride_;
  CostumeType costumeType_ = CostumeType::Hero;
  bool isAutoRigUpdate_ = true;
};

}  // namespace Orvane
