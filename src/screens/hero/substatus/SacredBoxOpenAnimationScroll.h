#pragma once
// The show of opened sacred boxes: one box per treasure in balanced rows of at most four,
// opening one after another with the sound of their kind while the view follows them
// down. A tap finishes the opening at once, the next tap closes the show. It only shows
// what was already granted.
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widgets.h"

namespace Orvane {

class SacredTreasureStatusData;

class SacredBoxOpenAnimation : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  // The box's opening moment and the end of its opening, from its start, when the box
  // has no animator to tell them.
  static constexpr float OpenMomentTime = 0.35f;
  static constexpr float OpenEndTime = 0.6f;
  // The opening's flash, played once from its set-up pose.
  static constexpr const char* EffectRig = "Assets/AssetBundle/UIEffect/SacredBoxOpenEffect/SacredBoxOpenEffect_RigData.asset";
  static constexpr const char* EffectAnimationName = "animation2";

  void SetData(SacredTreasureStatusData* sacredTreasureStatusData);
  void StartAnimation();
  void StartOpen();
  void ForceAnimationComplete();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  bool IsAnimation() const { return isAnimation_; }
  bool IsOpenAnimation() const { return isOpenAnimation_; }
  int BoxKind() const { return boxKind_; }
  int OpenSounds() const { return openSounds_; }
  platform::ui::RectTransform* LayoutRect() const {
    return GetGameObject().GetComponent<platform::ui::RectTransform>();
  }
  void SetParts(platform::ui::Image* itemIcon, platform::ui::Image* boxImage, platform::ui::Animator* animator) {
    itemIcon_ = itemIcon;
    boxImage_ = boxImage;
    animator_ = animator;
  }
  platform::ui::Animator* GetAnimator() const { return animator_.Get(); }
  void SetEffect(platform::ui::Graphic* effect) { effect_ = effect; }
  platform::ui::Graphic* Effect() const { return effect_.Get(); }

 private:
  void PlayEffect();

  platform::async::Sequence Opening();

  platform::engine::Handle<platform::ui::Image> itemIcon_;
  platform::engine::Handle<platform::ui::Image> boxImage_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::ui::Graphic> effect_;
  int boxKind_ = 0;
  int openSounds_ = 0;
  bool isAnimation_ = false;
  bool isOpenAnimation_ = false;
  platform::async::SequenceHandle opening_;
};

// The show's full-screen trigger takes drags too, so a drag is no tap: it scrolls the
// boxes when they are taller than the view and does nothing else.
class SacredBoxShowTrigger : public platform::engine::Behaviour,
                             public platform::ui::IInitializePotentialDragHandler,
                             public platform::ui::IBeginDragHandler,
                             public platform::ui::IDragHandler,
                             public platform::ui::IEndDragHandler {
 public:
  void SetView(platform::ui::ScrollRect* view) { view_ = view; }
  void OnInitializePotentialDrag(platform::ui::PointerEventData& e) override;
  void OnBeginDrag(platform::ui::PointerEventData& e) override;
  void OnDrag(platform::ui::PointerEventData& e) override;
  void OnEndDrag(platform::ui::PointerEventData& e) override;

 private:
  platform::ui::ScrollRect* ScrollingView() const;
  platform::engine::Handle<platform::ui::ScrollRect> view_;
};

class SacredBoxOpenAnimationScroll : public platform::engine::Behaviour {
 public:
  static constexpr int WidthItemMaxCount = 4;
  static constexpr platform::engine::Vector2 AnimationIconStartPosition{102, -345};
  static constexpr platform::engine::Vector2 AnimationIconPositionDistance{146, -150};
  static constexpr float FirstWait = 1.0f / 6;
  static constexpr float StepWait = 1.0f / 7;
  static constexpr float FollowTime = 0.5f;

  static SacredBoxOpenAnimationScroll* Create(const std::string& name, platform::engine::GameObject* parent);

  // The rows' sizes for a count of boxes, balanced as the show lays them out.
  static std::vector<int> Rows(int count);
  // Each box's position in the content, in box order.
  static std::vector<platform::engine::Vector2> Layout(int count);
  static float ContentHeight(int rowCount) {
    return -2 * AnimationIconStartPosition.y - AnimationIconPositionDistance.y * static_cast<float>(rowCount - 1);
  }

  void Initialize();
  void StartAnimation(const std::vector<SacredTreasureStatusData*>& list, std::function<void()> onCloseCallback);
  void SkipAnimation();
  void Close();
  // What a tap on the screen does: skip while opening, close otherwise.
  void OnScreenTap();

  bool IsAnimation() const { return isAnimation_; }
  bool IsScrollEnabled() const;
  const std::vector<platform::engine::Handle<SacredBoxOpenAnimation>>& Boxes() const { return list_; }
  size_t PoolSize() const { return pool_.size(); }
  platform::ui::ScrollRect* Scroll() const { return scroll_.Get(); }

 private:
  SacredBoxOpenAnimation* TakeBox();
  platform::async::Sequence OpeningSequence();
  platform::async::Sequence FollowSequence();

  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<platform::ui::Button> screenButton_;
  bool isAnimation_ = false;
  std::vector<platform::engine::Handle<SacredBoxOpenAnimation>> pool_;
  std::vector<platform::engine::Handle<SacredBoxOpenAnimation>> list_;
  std::function<void()> onCloseCallback_;
  platform::async::SequenceHandle opening_;
  platform::async::SequenceHandle follow_;
};

}  // namespace Orvane
