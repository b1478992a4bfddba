/*
 * Adds lock, equip and opening states to ItemIcon. The base class keeps the last item even after
 * the slot is emptied, so isEquip_ decides whether that item still counts. The slot's objects come
 * in through SetParts and go out through CurrentParts, which lets TakeOverSlot put another slot
 * component on the same objects. The flags are not among those parts, so a takeover has to carry
 * them separately.
 */
#pragma once
// One equipment slot of the special-move, tactics and guardian screens: the equipped item
// or an empty slot, a lock over slots not yet available, a badge on an empty slot never
// filled, a white cover while the screen selects it, and an opening animation when it
// becomes available. It hands the pointer events of a drag and drop to the screen.
#include <string>

#include "platform/async/Sequence.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"
#include "store/master/HeroScreensAnimatorCheck.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane {

class CommonButton;
class NoticeIcon;

// Pointer events reach the screen as signals without arguments, so a listener learns that
// something happened on this slot but gets no event data. OnDrag passes nothing on.
class SelectEquipItemIcon : public ItemIcon,
                            public platform::ui::IBeginDragHandler,
                            public platform::ui::IDragHandler,
                            public platform::ui::IPointerEnterHandler,
                            public platform::ui::IPointerExitHandler,
                            public platform::ui::IDropHandler,
                            public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* AnimationName = "Animation";
  static constexpr const char* ControllerName = Data::HeroScreensAnimators::SlotOpenController;

  // The slot with placeholder looks.
  static SelectEquipItemIcon* Create(const std::string& name, platform::engine::GameObject* parent, float size = 140);

  using ItemIcon::SetData;
  // Null empties the slot. The using line above keeps other SetData overloads of the base visible,
  // which this override would hide.
  void SetData(const IItemStatusData* item) override;
  void NoneData(bool isNeverEquip);
  // Set the lock before the item: a change of lock empties the slot, and a locked slot refuses
  // items.
  virtual void SetLock(bool isLock, bool isNeverEquip);
  // Shows the equipped item again; DisableIcon hides it while it is dragged away.
  void EnableIcon();
  // Only hides the objects; IsEquip and ItemStatusData keep their answers.
  void DisableIcon();
  void SetClick(std::function<void()> action);
  void ButtonPointerExit();
  void SetWhiteCover(bool shown);
  // Does nothing without an animator or on an inactive object. Until IsAnimation turns false
  // again, SetData, NoneData and SetLock are ignored, so new data has to wait for the end.
  virtual void StartOpenAnimation();
  void OpenSlotSe();

  bool IsLock() const { return isLock_; }
  // Writes the flag without touching any object or the item. A SetLock with the same value
  // afterwards sees no change: it updates the lock objects but does not empty the slot.
  void SetIsLock(bool v) { isLock_ = v; }
  bool IsEquip() const { return isEquip_; }
  // Also the flag alone. Setting it to true makes EnableIcon draw whatever item the base class
  // still holds.
  void SetIsEquip(bool v) { isEquip_ = v; }
  bool IsAnimation() const { return isAnimation_; }
  // The shown item while one is equipped.
  const IItemStatusData* ItemStatusData() const { return isEquip_ ? StatusData() : nullptr; }

  // Handed out by reference so the screen can subscribe. None of the four fires while the slot is
  // locked.
  platform::engine::Signal<>& BeginDrag() { return beginDrag_; }
  platform::engine::Signal<>& PointerEnter() { return pointerEnter_; }
  platform::engine::Signal<>& PointerExit() { return pointerExit_; }
  platform::engine::Signal<>& Drop() { return drop_; }

  void OnBeginDrag(platform::ui::PointerEventData& e) override;
  void OnDrag(platform::ui::PointerEventData& e) override;
  void OnPointerEnter(platform::ui::PointerEventData& e) override;
  void OnPointerExit(platform::ui::PointerEventData& e) override;
  void OnDrop(platform::ui::PointerEventData& e) override;
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  // ---- parts ----
  struct Parts {
    // A part may stay null; the methods that use it then skip it.
    platform::engine::GameObject* pointerPanel = nullptr;
    CommonButton* button = nullptr;
    platform::engine::GameObject* itemIconObject = nullptr;
    platform::engine::GameObject* backObject = nullptr;
    platform::engine::GameObject* freeObject = nullptr;
    platform::engine::GameObject* lockObject = nullptr;
    platform::ui::Image* whiteCoverImage = nullptr;
    platform::engine::GameObject* statusObject = nullptr;
    NoticeIcon* noticeIcon = nullptr;
    platform::ui::Animator* animator = nullptr;
    platform::engine::GameObject* animationEffectParent = nullptr;
    platform::engine::GameObject* buttonParent = nullptr;
  };
  // Stores the parts only. What they show changes with the next SetData, SetLock or similar call.
  void SetParts(const Parts& parts);
  Parts CurrentParts() const;
  platform::engine::GameObject* PointerPanel() const { return pointerPanel_.Get(); }
  CommonButton* Button() const { return button_.Get(); }
  platform::engine::GameObject* ItemIconObject() const { return itemIconObject_.Get(); }
  platform::engine::GameObject* FreeObject() const { return freeObject_.Get(); }
  platform::engine::GameObject* LockObject() const { return lockObject_.Get(); }
  platform::ui::Image* WhiteCoverImage() const { return whiteCoverImage_.Get(); }
  platform::engine::GameObject* StatusObject() const { return statusObject_.Get(); }
  NoticeIcon* GetNoticeIcon() const { return noticeIcon_.Get(); }
  platform::ui::Animator* GetAnimator() const { return animator_.Get(); }
  platform::engine::GameObject* AnimationEffectParent() const { return animationEffectParent_.Get(); }
  platform::engine::GameObject* ButtonParent() const { return buttonParent_.Get(); }

 protected:
  // Also finishes an opening that was still marked as running when the object was switched off.
  void OnEnable() override;

 private:
  void ShowItem(bool shown);
  void EndOpening();
  platform::async::Sequence Opening();

  // Handles instead of plain pointers: each use in the slot's methods asks Get() first and copes
  // with null.
  platform::engine::Handle<platform::engine::GameObject> pointerPanel_, itemIconObject_, backObject_, freeObject_,
      lockObject_, statusObject_, animationEffectParent_, buttonParent_;
  platform::engine::Handle<CommonButton> button_;
  platform::engine::Handle<platform::ui::Image> whiteCoverImage_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  // Raised by StartOpenAnimation and lowered by EndOpening or OnEnable, in both cases just before
  // their SetLock.
  bool isAnimation_ = false;
  bool isLock_ = false;
  // Can be false while StatusData() still returns the previous item.
  bool isEquip_ = false;
  platform::engine::Signal<> beginDrag_, pointerEnter_, pointerExit_, drop_;
};

}  // namespace Orvane
