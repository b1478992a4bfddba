/*
 * Drives three widgets from the state of the ad-skip right. AdAllSkipButton and LimitedAdSkipIcon
 * read a SpecialStatusData pointer handed to them, while AdVideoIcon asks the game clock. The
 * button evaluates the status only when SetActive or SetAnimationParentObject is called. The other
 * two register listeners that capture this, so their OnDestroy has to take those listeners off
 * again.
 */
#include "ui/icons/AdSkipMarks.h"

#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "state/player/SpecialStatusData.h"

namespace Orvane {

using platform::engine::GameObject;

AdAllSkipButton* AdAllSkipButton::Create(const std::string& name, GameObject* parent) {
  auto* button = CommonButton::Create<AdAllSkipButton>(name, parent);
  GameObject* mark = GameObject::Create("Attention", &button->GetGameObject());
  auto* image = mark->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta({40, 40});
  image->GetRectTransform().SetAnchoredPosition({70, 30});
  image->SetSprite("Icon/Attention");
  image->SetRaycastTarget(false);
  button->animationParentObject_ = mark;
  return button;
}

bool AdAllSkipButton::IsHeld() const { return specialStatusData_ != nullptr && specialStatusData_->IsActive(); }

void AdAllSkipButton::SetActive(bool isActive) {
  if (!isActive) {
    GetGameObject().SetActive(false);
    return;
  }
  SetAnimationParentObject();
}

// The object is activated before the enabled check, because an inactive object would fail it and
// the delayed mark would never start. Under an inactive parent the coroutine is skipped and the
// mark keeps the state it had.
void AdAllSkipButton::SetAnimationParentObject() {
  if (specialStatusData_ == nullptr || IsHeld()) {
    GetGameObject().SetActive(false);
    return;
  }
  GetGameObject().SetActive(true);
  if (IsActiveAndEnabled()) platform::async::StartCoroutine(*this, TimeSequence());
}

// Hides the mark, then shows it after 0.5 seconds plus one frame. The handle and the right are
// both read again after the waits, since the mark may be destroyed or the right gained in between.
platform::async::Sequence AdAllSkipButton::TimeSequence() {
  if (GameObject* mark = animationParentObject_.Get()) mark->SetActive(false);
  co_await platform::async::WaitForSeconds(AnimationDelay);
  co_await platform::async::NextFrame();
  if (GameObject* mark = animationParentObject_.Get(); mark != nullptr && !IsHeld()) mark->SetActive(true);
}

void AdVideoIcon::IconUpdate() {
  Utility::UserCommonManager* clock = Utility::GameClock();
  const bool skip = clock != nullptr && clock->IsAdSkip();
  for (auto& icon : adVideoIconList_)
    if (platform::ui::RawImage* image = icon.Get()) image->SetTexture(skip ? adVideoSkipIconSprite_ : adVideoIconSprite_);
}

void AdVideoIcon::Start() {
  IconUpdate();
  // The clock is remembered in a handle so that OnDestroy disconnects from the same object, or
  // does nothing if that clock has gone first.
  if (Utility::UserCommonManager* clock = Utility::GameClock()) {
    clock_ = clock;
    adSkipListener_ = clock->OnAdSkipCallback().Connect([this] { IconUpdate(); });
  }
}

void AdVideoIcon::OnDestroy() {
  if (Utility::UserCommonManager* clock = clock_.Get()) clock->OnAdSkipCallback().Disconnect(adSkipListener_);
}

LimitedAdSkipIcon* LimitedAdSkipIcon::Create(const std::string& name, GameObject* parent) {
  auto* icon = ItemIcon::Create<LimitedAdSkipIcon>(name, parent, 90);
  GameObject* text = GameObject::Create("TimeText", &icon->GetGameObject());
  auto* timeText = text->AddComponent<TextEx>();
  timeText->LabelRect().SetSizeDelta({140, 30});
  timeText->LabelRect().SetAnchoredPosition({0, -60});
  timeText->SetFontSize(22);
  icon->timeText_ = timeText;
  return icon;
}

bool LimitedAdSkipIcon::IsShown() const {
  return specialStatusData_ != nullptr && specialStatusData_->IsActive() && !specialStatusData_->IsUnlimited();
}

// Must run while specialStatusData_ still points to the old status, because the listener id
// belongs to that status. An id of 0 means nothing is registered, so a second call is harmless.
void LimitedAdSkipIcon::Unbind() {
  if (specialStatusData_ != nullptr && statusListener_ != 0) specialStatusData_->OnChangeStatus().Remove(statusListener_);
  statusListener_ = 0;
}

void LimitedAdSkipIcon::SetData(SpecialStatusData* specialStatusData) {
  Unbind();
  specialStatusData_ = specialStatusData;
  ItemIcon::SetData(specialStatusData);
  if (specialStatusData != nullptr)
    statusListener_ = specialStatusData->OnChangeStatus().Add([this] {
      GetGameObject().SetActive(IsShown());
      SetTime();
    });
  GetGameObject().SetActive(IsShown());
  SetTime();
}

// Drops the previous subscription first, so repeated calls from SetData and the status listener
// leave at most one. A hidden icon keeps none and does no work as the time changes.
void LimitedAdSkipIcon::SetTime() {
  if (timeDisposable_) timeDisposable_->Dispose();
  timeDisposable_.reset();
  if (!IsShown()) return;
  Utility::UserCommonManager* clock = Utility::GameClock();
  if (clock == nullptr) return;
  timeDisposable_ = clock->NowTime().Subscribe([this](const int64_t&) {
    if (TextEx* text = timeText_.Get(); text != nullptr && specialStatusData_ != nullptr)
      text->SetText(Utility::UserCommonManager::GetTimeFormatHour(specialStatusData_->RemainingTime()));
  });
}

void LimitedAdSkipIcon::OnDestroy() {
  Unbind();
  if (timeDisposable_) timeDisposable_->Dispose();
  timeDisposable_.reset();
}

}  // namespace Orvane
