#include "shell/NoticeIcon.h"

#include <algorithm>

#include "core/AnimatorExtension.h"
#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
std::shared_ptr<const platform::ui::AnimatorController> pulseController;
const bool kResetRegistered =
    platform::engine::ProcessState::Register("shell.notice_icon_controller", [] { pulseController.reset(); });
}  // namespace

std::shared_ptr<const platform::ui::AnimatorController> NoticeIcon::PulseController() {
  (void)kResetRegistered;
  if (!pulseController) {
    std::string error;
    pulseController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "NoticeIcon.json", &error);
    if (!pulseController) platform::engine::Log::Error("the badge animator does not load: " + error);
  }
  return pulseController;
}

NoticeIcon* NoticeIcon::Create(const std::string& name, GameObject* parent, bool isMovie) {
  GameObject* go = GameObject::Create(name, parent);
  auto* image = go->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta({36, 36});
  image->SetRaycastTarget(false);
  auto* animator = go->AddComponent<platform::ui::Animator>();
  animator->SetController(PulseController());
  auto* badge = go->AddComponent<NoticeIcon>();
  badge->SetParts(animator, image, DefaultSprite, DefaultMovieSprite);
  badge->SetIsMovie(isMovie);
  go->SetActive(false);
  return badge;
}

void NoticeIcon::SetParts(platform::ui::Animator* animator, platform::ui::Image* iconImage, std::string noticeSprite,
                          std::string movieSprite) {
  animator_ = animator;
  iconImage_ = iconImage;
  noticeIcon_ = std::move(noticeSprite);
  movieIcon_ = std::move(movieSprite);
  noticeIconId_ = movieIconId_ = 0;
  shownPicture_ = -1;
}

platform::ui::Image* NoticeIcon::IconImage() const {
  if (platform::ui::Image* image = iconImage_.Get()) return image;
  return GetGameObject().GetComponent<platform::ui::Image>();
}

void NoticeIcon::SetActive(bool isActive) {
  SetActive(!isActive ? NoticeType::None : isMovie_ ? NoticeType::Movie : NoticeType::Normal);
}

void NoticeIcon::SetActive(NoticeType type) {
  noticeType_ = type;
  ActiveCheck();
}

void NoticeIcon::SetLock(bool isLock) {
  isLock_ = isLock;
  ActiveCheck();
}

void NoticeIcon::AddConnectIcon(NoticeIcon* target) {
  if (target == nullptr || target == this) return;
  connectIconList_.emplace_back(target);
  // Room for every source that may be lit at once, so a change never grows the list.
  target->connectSourceIconList_.reserve(target->connectSourceIconList_.capacity() + 1);
}

void NoticeIcon::RemoveConnectIcon(NoticeIcon* target) {
  std::erase_if(connectIconList_, [target](const platform::engine::Handle<NoticeIcon>& h) { return h.Get() == target; });
}

void NoticeIcon::ActiveCheck() { ActiveCheck(IsAdSkip(), true); }

void NoticeIcon::ActiveCheck(bool adSkip, bool changed) {
  const NoticeType oldType = iconType_;
  const bool oldLit = lit_;
  SetIcon(adSkip);
  const bool active = !isLock_ && (!connectSourceIconList_.empty() || noticeType_ != NoticeType::None);
  lit_ = active;
  GameObject& go = GetGameObject();
  // Nothing new to tell the badges above: the climb ends here.
  if (!changed && active == oldLit && iconType_ == oldType && go.ActiveSelf() == active) return;
  for (size_t i = 0; i < connectIconList_.size(); ++i)
    if (NoticeIcon* target = connectIconList_[i].Get()) target->ConnectActive(this, active, adSkip);
  if (go.ActiveSelf() != active) go.SetActive(active);
}

void NoticeIcon::ConnectActive(NoticeIcon* source, bool active, bool adSkip) {
  auto it = std::find(connectSourceIconList_.begin(), connectSourceIconList_.end(), source);
  bool changed = false;
  if (active && it == connectSourceIconList_.end()) {
    connectSourceIconList_.push_back(source);
    changed = true;
  } else if (!active && it != connectSourceIconList_.end()) {
    connectSourceIconList_.erase(it);
    changed = true;
  }
  // A badge already torn down (its scene going with it) only keeps its list right.
  if (destroyed_) return;
  ActiveCheck(adSkip, changed);
}

bool NoticeIcon::IsAdSkip() {
  Utility::UserCommonManager* clock = Utility::GameClock();
  return clock != nullptr && clock->IsAdSkip();
}

void NoticeIcon::SetIcon(bool adSkip) {
  NoticeType type = noticeType_;
  for (const NoticeIcon* source : connectSourceIconList_) type = std::max(type, source->iconType_);
  iconType_ = type;
  const int8_t picture = type == NoticeType::Movie && !adSkip ? 1 : 0;
  if (picture == shownPicture_) return;
  platform::ui::Image* image = IconImage();
  if (image == nullptr) return;
  shownPicture_ = picture;
  if (noticeIconId_ == 0 && movieIconId_ == 0) {
    noticeIconId_ = platform::ui::Intern(noticeIcon_);
    movieIconId_ = platform::ui::Intern(movieIcon_);
  }
  if (picture == 1)
    image->SetSprite(movieIcon_, movieIconId_);
  else
    image->SetSprite(noticeIcon_, noticeIconId_);
  if (isNativeSize_) image->SetNativeSize();
}

void NoticeIcon::IconUpdate() { IconUpdate(IsAdSkip()); }

void NoticeIcon::IconUpdate(bool adSkip) {
  SetIcon(adSkip);
  for (size_t i = 0; i < connectIconList_.size(); ++i)
    if (NoticeIcon* target = connectIconList_[i].Get()) target->IconUpdate(adSkip);
}

void NoticeIcon::OnEnable() {
  platform::ui::Animator* animator = animator_.Get();
  const platform::ui::AnimatorController* controller = animator ? animator->RuntimeAnimatorController() : nullptr;
  // Every visible badge pulses on the same beat.
  if (controller != nullptr && controller->FindClip(AnimationName) != nullptr)
    AnimatorExtension::PlayUnification(*animator, AnimationName);
}

void NoticeIcon::Start() {
  ActiveCheck();
  IconUpdate();
  if (Utility::UserCommonManager* clock = Utility::GameClock()) {
    clock_ = clock;
    adSkipListener_ = clock->OnAdSkipCallback().Connect([this] { IconUpdate(); });
  }
}

void NoticeIcon::OnDestroy() {
  destroyed_ = true;
  if (Utility::UserCommonManager* clock = clock_.Get()) clock->OnAdSkipCallback().Disconnect(adSkipListener_);
  // A lit badge that goes away no longer holds its targets lit.
  if (lit_) {
    const bool adSkip = IsAdSkip();
    for (size_t i = 0; i < connectIconList_.size(); ++i)
      if (NoticeIcon* target = connectIconList_[i].Get()) target->ConnectActive(this, false, adSkip);
  }
}

}  // namespace Orvane
