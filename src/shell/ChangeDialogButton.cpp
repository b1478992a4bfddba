/*
 * Builds the tab and keeps its three states, locked, active and selected, in step with its lock
 * button, label, badge and animators. Initialize asks the release check once and, if the content
 * is not yet released, leaves a callback that later unlocks or shows the tab. Parts are held
 * through handles, so one that is absent or destroyed is skipped. Selection comes from SetSelect
 * or from a click, and both end by updating the label's animation.
 */
#include "shell/ChangeDialogButton.h"

#include "store/master/MainGameDefine.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;

namespace {
// Shared by the tabs: each controller is loaded once and kept until the process state is reset.
std::shared_ptr<const platform::ui::AnimatorController> tabController, labelController;
const bool kResetRegistered = platform::engine::ProcessState::Register("shell.tab_controllers", [] {
  tabController.reset();
  labelController.reset();
});

// A failed load leaves the slot empty, so it is logged and the next tab tries the file again.
std::shared_ptr<const platform::ui::AnimatorController> Load(std::shared_ptr<const platform::ui::AnimatorController>& slot,
                                                             const char* file) {
  (void)kResetRegistered;
  if (!slot) {
    std::string error;
    slot = platform::ui::AnimatorController::LoadFile(platform::config::PackagedDataDir() / "ui" / "animators" / file,
                                                      &error);
    if (!slot) platform::engine::Log::Error(std::string("the tab animator ") + file + " does not load: " + error);
  }
  return slot;
}
}  // namespace

ChangeDialogButton* ChangeDialogButton::Create(const std::string& name, GameObject* parent, NoticeDialog* noticeDialog) {
  auto* tab = CommonButton::Create<ChangeDialogButton>(name, parent);
  GameObject& go = tab->GetGameObject();
  if (auto* a = tab->ButtonAnimator()) a->SetController(Load(tabController, "ChangeDialogButton.json"));
  auto* gradation = go.AddComponent<GradationController>();
  gradation->SetColor(DefaultColor);
  platform::ui::Animator* textAnimator = nullptr;
  if (TextEx* label = tab->ButtonText()) {
    textAnimator = label->GetGameObject().AddComponent<platform::ui::Animator>();
    textAnimator->SetController(Load(labelController, "ChangeDialogButtonText.json"));
  }
  auto* badge = GameObject::Create("NoticeIcon", &go)->AddComponent<NoticeIcon>();
  auto* badgeImage = badge->GetGameObject().AddComponent<platform::ui::Image>();
  badgeImage->GetRectTransform().SetSizeDelta({36, 36});
  badgeImage->GetRectTransform().SetAnchoredPosition({130, 40});
  badgeImage->SetColor({0.9f, 0.15f, 0.15f, 1});
  badgeImage->SetRaycastTarget(false);
  GameObject* lock = GameObject::Create("LockButton", &go);
  auto* lockImage = lock->AddComponent<platform::ui::Image>();
  // Anchors at opposite corners with a size delta of 0 stretch the lock over the whole tab,
  // whatever its size.
  lockImage->GetRectTransform().SetAnchorMin({0, 0});
  lockImage->GetRectTransform().SetAnchorMax({1, 1});
  lockImage->GetRectTransform().SetSizeDelta({0, 0});
  lockImage->SetColor({0.3f, 0.3f, 0.35f, 1});
  auto* lockButton = lock->AddComponent<platform::ui::Button>();
  lock->SetActive(false);
  tab->SetParts(gradation, badge, lockButton, noticeDialog, textAnimator);
  return tab;
}

void ChangeDialogButton::SetParts(GradationController* gradation, NoticeIcon* noticeIcon,
                                  platform::ui::Button* lockButton, NoticeDialog* noticeDialog,
                                  platform::ui::Animator* textAnimator) {
  gradation_ = gradation;
  noticeIcon_ = noticeIcon;
  lockButton_ = lockButton;
  noticeDialog_ = noticeDialog;
  textAnimator_ = textAnimator;
}

void ChangeDialogButton::Initialize() { SetLock(false); }

// An already released tab returns early, as it needs neither a lock text nor a callback.
void ChangeDialogButton::Initialize(IReleaseCheck& releaseCheck, ReleaseRequestType releaseRequestType, float value,
                                    bool isLock) {
  const bool released = releaseCheck.IsRelease(releaseRequestType, value);
  // The unlock may come after the tab is gone.
  Handle<ChangeDialogButton> self(this);
  if (isLock) {
    SetLock(!released);
    SetActive(true);
    if (released) return;
    const std::string lockText = MainGame::MainGameDefine::GetReleaseText(releaseRequestType, value, true, false);
    if (platform::ui::Button* lock = lockButton_.Get()) {
      // Drops the handler of an earlier call, so that one tap does not open the notice twice.
      lock->OnClick().Clear();
      Handle<NoticeDialog> notice = noticeDialog_;
      // Holds the notice's handle and a copy of the text, so the tap works without the tab or the
      // release check.
      lock->OnClick().Connect([notice, lockText] {
        if (NoticeDialog* n = notice.Get()) n->OpenDialog(NoticeDialog::NoticeDialogType::LockContent, lockText);
      });
    }
    releaseCheck.ReleaseCallback(releaseRequestType, value, [self] {
      if (ChangeDialogButton* tab = self.Get()) tab->SetLock(false);
    });
  } else {
    SetLock(false);
    SetActive(released);
    if (released) return;
    releaseCheck.ReleaseCallback(releaseRequestType, value, [self] {
      if (ChangeDialogButton* tab = self.Get()) tab->SetActive(true);
    });
  }
}

// Lock and label take turns: one is shown while the other is hidden.
void ChangeDialogButton::SetLock(bool isLock) {
  isLock_ = isLock;
  if (platform::ui::Button* lock = lockButton_.Get()) lock->GetGameObject().SetActive(isLock);
  if (TextEx* label = ButtonText()) label->GetGameObject().SetActive(!isLock);
  UpdateBadge();
}

void ChangeDialogButton::SetActive(bool isActive) {
  isActive_ = isActive;
  GetGameObject().SetActive(isActive);
  UpdateBadge();
}

// Worked out from both flags, so the order of SetLock and SetActive does not matter: unlocking a
// hidden tab keeps its badge locked.
void ChangeDialogButton::UpdateBadge() {
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetLock(!isActive_ || isLock_);
}

bool ChangeDialogButton::IsEnable() const { return CommonButton::IsEnable() && !isLock_ && isActive_; }

// When false, SetSelect sets the gradient colours directly instead of playing an animation.
bool ChangeDialogButton::ColorAnimatorRuns() const {
  platform::ui::Animator* a = ButtonAnimator();
  return a != nullptr && a->IsActiveAndEnabled();
}

void ChangeDialogButton::SetSelect(bool value) {
  if (isSelect_ == value) return;
  if (value) {
    isSelect_ = true;
    if (ColorAnimatorRuns()) {
      ButtonAnimator()->Play(FadeInColorAnimationName);
    } else if (GradationController* g = gradation_.Get()) {
      g->SetColor(SelectColor1, SelectColor2);
    }
  } else {
    if (ColorAnimatorRuns()) {
      FadeOutColor();
      // FadeOutColor has already cleared the flag and updated the label.
      return;
    }
    isSelect_ = false;
    if (GradationController* g = gradation_.Get()) g->SetColor(DefaultColor);
  }
  UpdateTextAnimation();
}

void ChangeDialogButton::FadeOutColor() {
  if (platform::ui::Animator* a = ButtonAnimator()) a->SetTrigger(TrgColorAnimationName);
  isSelect_ = false;
  UpdateTextAnimation();
}

// Skipped while the object is inactive in the hierarchy; OnEnable calls it again, so a selection
// made meanwhile shows once the tab appears.
void ChangeDialogButton::UpdateTextAnimation() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  if (platform::ui::Animator* a = textAnimator_.Get()) a->Play(isSelect_ ? MoveAnimationName : StayAnimationName);
}

void ChangeDialogButton::OnEnable() {
  CommonButton::OnEnable();
  UpdateTextAnimation();
}

void ChangeDialogButton::OnClick() {
  // A click that ends a rapid repeat only settles the button.
  const bool endedRapid = isRapid_;
  CommonButton::OnClick();
  if (endedRapid) return;
  // Runs before the flag is set, so a callback that deselects all tabs, this one included, does
  // not undo the new selection.
  if (onColorChange_) onColorChange_();
  isSelect_ = true;
  UpdateTextAnimation();
}

}  // namespace Orvane
