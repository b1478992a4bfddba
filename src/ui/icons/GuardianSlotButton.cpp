/*
 * Builds a guardian slot, paints its state and runs its opening. Create gathers the widgets in a
 * Parts value and SetParts stores them as handles, which are checked at each use. SetData paints
 * lock, badge and count, but is blocked by isAnimation_ while an opening runs. StartOpenAnimation
 * sets that flag; EndOpening clears it after a full run, OnEnable after an interrupted one, and
 * both then repaint the slot as open.
 */
#include "ui/icons/GuardianSlotButton.h"

#include "platform/async/Waits.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"

namespace Orvane {

using platform::engine::GameObject;

GuardianSlotButton* GuardianSlotButton::Create(const std::string& name, GameObject* parent) {
  platform::ui::Node root = platform::ui::Node::Under(parent, name);
  root.Size({160, 160});
  Parts parts;
  platform::ui::Node bp = root.Child("ButtonParent").Fill();
  parts.buttonParent = &bp.Object();
  parts.button = CommonButton::Create("Button", parts.buttonParent);
  if (auto* rt = parts.button->GetGameObject().GetComponent<platform::ui::RectTransform>()) rt->SetSizeDelta({150, 150});
  platform::ui::Node lock = bp.Child("Lock").Fill().AddImage({}, {0.1f, 0.1f, 0.12f, 0.7f});
  lock.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  parts.lockObjectList.push_back(&lock.Object());
  auto* count = GameObject::Create("LimitBreakCountText", &lock.Object())->AddComponent<TextEx>();
  count->LabelRect().SetSizeDelta({120, 50});
  count->GetTextLabelEx().SetRaycastTarget(false);
  parts.limitBreakCountText = count;
  platform::ui::Node ready = bp.Child("Unlock").Box({150, 150}).AddImage({}, {1, 0.9f, 0.4f, 0.35f});
  ready.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  parts.unlockObjectList.push_back(&ready.Object());
  parts.noticeIcon = NoticeIcon::Create("NoticeIcon", parts.buttonParent);
  if (auto* rt = parts.noticeIcon->GetGameObject().GetComponent<platform::ui::RectTransform>()) rt->SetAnchoredPosition({60, 60});
  platform::ui::Node effects = root.Child("AnimationEffect").Fill();
  parts.animationEffectParent = &effects.Object();
  platform::ui::Node effect = effects.Child("OpenEffect").Box({160, 160}).AddRig(OpenEffectRig);
  parts.openEffect = effect.Object().GetComponent<platform::rig::SkeletonGraphic>();
  parts.animator = root.Object().AddComponent<platform::ui::Animator>();
  parts.animator->SetController(platform::ui::Node::Controller(ControllerName));
  auto* slot = root.Object().AddComponent<GuardianSlotButton>();
  slot->SetParts(parts);
  // At rest the animator is off and the effects are hidden; StartOpenAnimation enables the
  // animator again.
  parts.animator->SetEnabled(false);
  parts.animationEffectParent->SetActive(false);
  return slot;
}

void GuardianSlotButton::SetParts(const Parts& p) {
  button_ = p.button;
  lockObjectList_.assign(p.lockObjectList.begin(), p.lockObjectList.end());
  limitBreakCountText_ = p.limitBreakCountText;
  unlockObjectList_.assign(p.unlockObjectList.begin(), p.unlockObjectList.end());
  noticeIcon_ = p.noticeIcon;
  animator_ = p.animator;
  animationEffectParent_ = p.animationEffectParent;
  openEffect_ = p.openEffect;
  buttonParent_ = p.buttonParent;
}

// The lambda reads index_ when the click comes, so a later SetData changes the number reported
// without a new Initialize.
void GuardianSlotButton::Initialize(std::function<void(int)> onClick) {
  if (CommonButton* b = button_.Get())
    b->SetClick([this, onClick = std::move(onClick)] {
      if (onClick) onClick(index_);
    });
}

void GuardianSlotButton::SetData(bool isLock, int index, int limitBreakCount, int nowCount) {
  // The whole call is dropped during an opening, the new index included, so a refresh arriving
  // then has to be repeated afterwards if its values matter.
  if (isAnimation_) return;
  index_ = index;
  // With limitBreakCount 3, a locked slot with nowCount 2 stays disabled, and with nowCount 3 it
  // gets the enabled button, the highlight and the badge. A slot already open is never openable,
  // so its button is disabled too, though drawn white instead of grey.
  const bool openable = isLock && nowCount >= limitBreakCount;
  if (CommonButton* b = button_.Get()) {
    b->SetIsEnable(openable);
    b->SetColor(isLock ? InactiveSlotColor : platform::engine::Color{1, 1, 1, 1});
  }
  for (auto& o : lockObjectList_)
    if (GameObject* go = o.Get()) go->SetActive(isLock);
  for (auto& o : unlockObjectList_)
    if (GameObject* go = o.Get()) go->SetActive(openable);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(openable);
  if (TextEx* text = limitBreakCountText_.Get()) text->SetText(std::to_string(limitBreakCount));
}

// Answers true only for the one event name handled here; the integer argument is ignored.
bool GuardianSlotButton::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != "OpenSlotSe") return false;
  OpenSlotSe();
  return true;
}

void GuardianSlotButton::OpenSlotSe() { PlayUISound(SeDefine::OpenSlot); }

void GuardianSlotButton::StartOpenAnimation() {
  platform::ui::Animator* animator = animator_.Get();
  // Leaves before isAnimation_ is set. On an inactive object the flag would otherwise block
  // SetData until the next OnEnable.
  if (animator == nullptr || !GetGameObject().ActiveInHierarchy()) return;
  isAnimation_ = true;
  animator->SetEnabled(true);
  animator->Play(AnimationName, 0, 0);
  animator->Update(0);  // in the state now, so the wait below sees it
  if (platform::rig::SkeletonGraphic* effect = openEffect_.Get())
    if (platform::rig::AnimationState* state = effect->GetAnimationState()) {
      state->ClearTracks();
      effect->SetToSetupPose();
      state->SetAnimation(0, OpenEffectAnimation, false);
    }
  platform::async::StartCoroutine(*this, Opening());
}

platform::async::Sequence GuardianSlotButton::Opening() {
  // The wait ends when the animator is gone, when it has left the state, or when one pass is
  // complete: normalizedTime 0.4 keeps waiting, 1.0 ends it. The null case matters because the
  // flag would otherwise stay set.
  platform::async::WaitUntil ended([this] {
    platform::ui::Animator* a = animator_.Get();
    if (a == nullptr) return true;
    const platform::ui::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return !info.IsName(AnimationName) || info.normalizedTime >= 1;
  });
  co_await ended;
  EndOpening();
}

void GuardianSlotButton::EndOpening() {
  if (platform::ui::Animator* a = animator_.Get()) a->SetEnabled(false);
  if (GameObject* effects = animationEffectParent_.Get()) effects->SetActive(false);
  // Cleared before SetData, which would return at once if the flag were still set. The zeros are
  // harmless: with isLock false the slot cannot be openable, and the count text sits under the
  // hidden lock object.
  isAnimation_ = false;
  SetData(false, index_, 0, 0);
}

void GuardianSlotButton::OnEnable() {
  if (platform::ui::Animator* a = animator_.Get()) a->SetEnabled(false);
  if (GameObject* effects = animationEffectParent_.Get()) effects->SetActive(false);
  // A flag still set here means the object was disabled before Opening reached its end. The
  // opening is not resumed; the slot goes straight to its open look.
  if (!isAnimation_) return;
  isAnimation_ = false;
  if (GameObject* parent = buttonParent_.Get()) {
    // Sets x and y of the scale back to 1 and keeps z, so an animation cut off midway cannot leave
    // the button at an odd size.
    platform::engine::Vector3 s = parent->GetTransform().LocalScale();
    parent->GetTransform().SetLocalScale({1, 1, s.z});
  }
  SetData(false, index_, 0, 0);
}

}  // namespace Orvane
