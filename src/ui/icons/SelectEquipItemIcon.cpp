/*
 * Builds an equipment slot from child objects and keeps what it shows in step with three flags:
 * locked, equipped and opening. Items arrive through SetData, and both NoneData and SetLock lead
 * back to it. These three return at once while an opening runs. StartOpenAnimation raises that
 * flag and a coroutine waits for the animation, then EndOpening drops the flag and unlocks the
 * slot. OnEnable does the same for an opening that was interrupted. Pointer events are passed on
 * as signals only while the slot is unlocked.
 */
#include "ui/icons/SelectEquipItemIcon.h"

#include "platform/async/Waits.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {

// Anchors at the parent's opposite corners with a zero size delta make the part exactly fill its
// parent. Raycasts are off by default so that decorative layers take no pointer events.
GameObject* Part(GameObject* parent, const std::string& name, platform::engine::Color color, bool raycast = false) {
  GameObject* go = GameObject::Create(name, parent);
  auto* image = go->AddComponent<platform::ui::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(raycast);
  auto& rt = image->GetRectTransform();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetSizeDelta({0, 0});
  return go;
}

}  // namespace

SelectEquipItemIcon* SelectEquipItemIcon::Create(const std::string& name, GameObject* parent, float size) {
  GameObject* root = GameObject::Create(name, parent);
  root->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({size, size});
  Parts parts;
  parts.buttonParent = GameObject::Create("ButtonParent", root);
  {
    auto* rt = parts.buttonParent->AddComponent<platform::ui::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
  }
  GameObject* bp = parts.buttonParent;
  parts.backObject = Part(bp, "Back", {0.25f, 0.22f, 0.3f, 1});
  // Fully transparent, yet the only part made here with raycasts on: it is there to receive the
  // pointer, not to be seen.
  parts.pointerPanel = Part(bp, "PointerPanel", {1, 1, 1, 0}, true);
  parts.freeObject = Part(bp, "Free", {0.4f, 0.38f, 0.45f, 1});
  // The item's frame and icon, as an item icon draws them.
  parts.itemIconObject = GameObject::Create("ItemIconObject", bp);
  // At the default size of 140 the item is 120.4 units wide, which leaves a rim of the slot around
  // it.
  parts.itemIconObject->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({size * 0.86f, size * 0.86f});
  ItemIcon* drawn = ItemIcon::Create("Frame", parts.itemIconObject, size * 0.86f);
  parts.statusObject = Part(bp, "Status", {1, 1, 1, 0});
  parts.lockObject = Part(bp, "Lock", {0.1f, 0.1f, 0.12f, 0.85f});
  GameObject* white = Part(bp, "WhiteCover", {1, 1, 1, 0.5f});
  parts.whiteCoverImage = white->GetComponent<platform::ui::Image>();
  white->SetActive(false);
  parts.button = CommonButton::Create("Button", bp);
  if (auto* image = parts.button->GetGameObject().GetComponent<platform::ui::Image>()) image->SetColor({1, 1, 1, 0});
  if (auto* rt = parts.button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
  }
  parts.noticeIcon = NoticeIcon::Create("NoticeIcon", bp);
  // At size 140 this moves the badge 56 units along both axes from its anchor.
  if (auto* rt = parts.noticeIcon->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({size * 0.4f, size * 0.4f});
  // A child of the root rather than of ButtonParent, so scaling ButtonParent does not scale the
  // effects.
  parts.animationEffectParent = Part(root, "AnimationEffect", {1, 0.95f, 0.6f, 0.6f});
  parts.animator = root->AddComponent<platform::ui::Animator>();
  parts.animator->SetController(platform::ui::Node::Controller(ControllerName));
  auto* slot = root->AddComponent<SelectEquipItemIcon>();
  // Both images have to be read from the drawn icon before it is destroyed below.
  slot->SetImages(drawn->BackRarityFrame(), drawn->ItemIconImage());
  // The drawn icon was only a builder of the two images.
  platform::engine::DestroyImmediate(drawn);
  // Must come before SetLock and NoneData, which skip any part whose handle is still empty.
  slot->SetParts(parts);
  parts.animator->SetEnabled(false);
  parts.animationEffectParent->SetActive(false);
  slot->SetLock(false, false);
  // Needed on its own: isLock_ starts out false, so the SetLock above sees no change and does not
  // empty the slot.
  slot->NoneData(false);
  return slot;
}

void SelectEquipItemIcon::SetParts(const Parts& p) {
  pointerPanel_ = p.pointerPanel;
  button_ = p.button;
  itemIconObject_ = p.itemIconObject;
  backObject_ = p.backObject;
  freeObject_ = p.freeObject;
  lockObject_ = p.lockObject;
  whiteCoverImage_ = p.whiteCoverImage;
  statusObject_ = p.statusObject;
  noticeIcon_ = p.noticeIcon;
  animator_ = p.animator;
  animationEffectParent_ = p.animationEffectParent;
  buttonParent_ = p.buttonParent;
}

// The reverse of SetParts. TakeOverSlot reads it before destroying the old component and gives the
// result to the new one. Parts that no longer exist come back as null.
SelectEquipItemIcon::Parts SelectEquipItemIcon::CurrentParts() const {
  Parts p;
  p.pointerPanel = pointerPanel_.Get();
  p.button = button_.Get();
  p.itemIconObject = itemIconObject_.Get();
  p.backObject = backObject_.Get();
  p.freeObject = freeObject_.Get();
  p.lockObject = lockObject_.Get();
  p.whiteCoverImage = whiteCoverImage_.Get();
  p.statusObject = statusObject_.Get();
  p.noticeIcon = noticeIcon_.Get();
  p.animator = animator_.Get();
  p.animationEffectParent = animationEffectParent_.Get();
  p.buttonParent = buttonParent_.Get();
  return p;
}

// Leaves isEquip_ alone, so DisableIcon can hide an item that EnableIcon later brings back.
void SelectEquipItemIcon::ShowItem(bool shown) {
  if (GameObject* icon = itemIconObject_.Get()) icon->SetActive(shown);
  if (GameObject* status = statusObject_.Get()) status->SetActive(shown);
}

// A locked slot refuses an item but still accepts null, because SetLock empties the slot after
// isLock_ is already true.
void SelectEquipItemIcon::SetData(const IItemStatusData* item) {
  if (isAnimation_) return;
  if (isLock_ && item != nullptr) return;
  ShowItem(item != nullptr);
  isEquip_ = item != nullptr;
  if (item == nullptr) return;  // the last item stays in StatusData
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(false);
  ItemIcon::SetData(item);
}

// The badge needs both a never-filled slot and no lock: NoneData(true) on a locked slot leaves it
// off.
void SelectEquipItemIcon::NoneData(bool isNeverEquip) {
  if (isAnimation_) return;
  SetData(nullptr);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(isNeverEquip && !isLock_);
}

// Any change of lock, in either direction, empties the slot, while repeating the current value
// keeps the item and ignores isNeverEquip. isLock_ is written before NoneData runs because the
// badge there depends on it.
void SelectEquipItemIcon::SetLock(bool isLock, bool isNeverEquip) {
  if (isAnimation_) return;
  const bool changed = isLock_ != isLock;
  isLock_ = isLock;
  if (changed) NoneData(isNeverEquip);
  if (GameObject* lock = lockObject_.Get()) lock->SetActive(isLock);
  if (GameObject* panel = pointerPanel_.Get()) panel->SetActive(!isLock);
  if (GameObject* free = freeObject_.Get()) free->SetActive(!isLock);
}

// Goes through SetData with the item the base class kept, so a slot that is not equipped is
// emptied instead.
void SelectEquipItemIcon::EnableIcon() { SetData(isEquip_ ? StatusData() : nullptr); }

void SelectEquipItemIcon::DisableIcon() { ShowItem(false); }

void SelectEquipItemIcon::SetClick(std::function<void()> action) {
  if (CommonButton* b = button_.Get()) b->SetClick(std::move(action));
}

void SelectEquipItemIcon::ButtonPointerExit() {
  platform::ui::PointerEventData e;
  if (CommonButton* b = button_.Get()) b->OnPointerExit(e);
}

void SelectEquipItemIcon::SetWhiteCover(bool shown) {
  if (platform::ui::Image* cover = whiteCoverImage_.Get()) cover->GetGameObject().SetActive(shown);
}

void SelectEquipItemIcon::OnBeginDrag(platform::ui::PointerEventData&) {
  if (!isLock_ && !beginDrag_.Empty()) beginDrag_.Emit();
}
void SelectEquipItemIcon::OnDrag(platform::ui::PointerEventData&) {}
void SelectEquipItemIcon::OnPointerEnter(platform::ui::PointerEventData&) {
  if (!isLock_ && !pointerEnter_.Empty()) pointerEnter_.Emit();
}
void SelectEquipItemIcon::OnPointerExit(platform::ui::PointerEventData&) {
  if (!isLock_ && !pointerExit_.Empty()) pointerExit_.Emit();
}
void SelectEquipItemIcon::OnDrop(platform::ui::PointerEventData&) {
  if (!isLock_ && !drop_.Empty()) drop_.Emit();
}

// Answers true only for the slot-opening sound event, after playing it; other names do nothing and
// give false.
bool SelectEquipItemIcon::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != Data::HeroScreensAnimators::SlotOpenSoundEvent) return false;
  OpenSlotSe();
  return true;
}

void SelectEquipItemIcon::OpenSlotSe() { PlayUISound(SeDefine::OpenSlot); }

// Returns before raising isAnimation_ when the opening cannot run, since nothing would then lower
// the flag and the slot would ignore later data.
void SelectEquipItemIcon::StartOpenAnimation() {
  platform::ui::Animator* animator = animator_.Get();
  if (animator == nullptr || !GetGameObject().ActiveInHierarchy()) return;
  isAnimation_ = true;
  animator->SetEnabled(true);
  animator->Play(AnimationName, 0, 0);
  animator->Update(0);  // in the state now, so the wait below sees it
  platform::async::StartCoroutine(*this, Opening());
}

// Ends when the animator is gone, has left the state or has played it through. At normalizedTime
// 0.4 it keeps waiting, at 1 it stops.
platform::async::Sequence SelectEquipItemIcon::Opening() {
  platform::async::WaitUntil ended([this] {
    platform::ui::Animator* a = animator_.Get();
    if (a == nullptr) return true;
    const platform::ui::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return !info.IsName(AnimationName) || info.normalizedTime >= 1;
  });
  co_await ended;
  EndOpening();
}

// The flag must drop before SetLock, which would otherwise return at once. On a slot that was
// locked, the change empties it and lights the badge.
void SelectEquipItemIcon::EndOpening() {
  if (platform::ui::Animator* a = animator_.Get()) a->SetEnabled(false);
  if (GameObject* effects = animationEffectParent_.Get()) effects->SetActive(false);
  isAnimation_ = false;
  SetLock(false, true);
}

void SelectEquipItemIcon::OnEnable() {
  if (platform::ui::Animator* a = animator_.Get()) a->SetEnabled(false);
  if (GameObject* effects = animationEffectParent_.Get()) effects->SetActive(false);
  if (!isAnimation_) return;
  // An opening cut short by leaving the screen ends as it would have.
  isAnimation_ = false;
  // The animation may have stopped partway through a scale, so x and y go back to 1 and z is kept:
  // (0.3, 0.3, 1) becomes (1, 1, 1).
  if (GameObject* parent = buttonParent_.Get()) {
    platform::engine::Vector3 s = parent->GetTransform().LocalScale();
    parent->GetTransform().SetLocalScale({1, 1, s.z});
  }
  SetLock(false, true);
}

}  // namespace Orvane
