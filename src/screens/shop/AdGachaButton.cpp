/*
 * Shows one video-gated draw option and decides from two values, the draws left and the live wait
 * in seconds, whether it can be tapped. SetButton stores the limits, wait source and callback. It
 * then goes through DataUpdate, which redraws the labels, sets the enabled state and starts a
 * watch on the game clock if a wait is running. The watch refreshes the timer until the wait drops
 * below 1, then ends itself and enables the button. OnDisable drops the watch, and OnEnable
 * rebuilds it from the stored counts.
 */
#include "screens/shop/AdGachaButton.h"

#include <string>

#include "core/UserCommonManager.h"
#include "platform/ui/Build.h"
#include "screens/shop/ShopText.h"
#include "shell/AppRootAccess.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace ui = platform::ui;
using Utility::UserCommonManager;

AdGachaButton* AdGachaButton::Create(const std::string& name, platform::engine::GameObject* parent) {
  auto* button = CommonButton::Create<AdGachaButton>(name, parent);
  ui::Node root(button->GetGameObject());
  root.Box({220, 110});
  Kit::Label(root.Child("LotCountText").Box({200, 36}, {0, 30}), "").Into(button->lotCountText_);
  Kit::Label(root.Child("TimerText").Box({200, 32}, {0, -34}), "").Into(button->timerText_);
  NoticeIcon* badge = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  ui::Node(badge->GetGameObject()).Box({40, 40}, {-6, -6}, {1, 1});
  button->noticeIcon_ = badge;
  return button;
}

AdVideo AdGachaButton::VideoOf(GachaType gachaType) {
  switch (gachaType) {
    case GachaType::WeaponArmor: return AdVideo::WeaponArmorGacha;
    case GachaType::SpecialMove: return AdVideo::SpecialMoveGacha;
    case GachaType::Tactics: return AdVideo::TacticsGacha;
    case GachaType::Guardian: return AdVideo::GuardianGacha;
    default: return AdVideo::None;
  }
}

void AdGachaButton::SetButton(GachaType gachaType, int32_t gachaCount, int32_t remainingCount, int32_t maxCount,
                              Action onClickCallback, const Wait* waitTime, ui::ScrollRect* scroll) {
  // Must be stored before DataUpdate, which takes only the two changing counts and reads the
  // maximum from here for the "remaining/max" label.
  maxCount_ = maxCount;
  if (waitTime != nullptr)
    waitTime_.CopyReference(*waitTime);
  else
    waitTime_.ClearReference();
  onClickCallback_ = std::move(onClickCallback);
  set_ = true;
  DataUpdate(gachaCount, remainingCount);
  platform::engine::Handle<AdGachaButton> self(this);
  SetClickReward(VideoOf(gachaType), [self] {
    // The callback is looked up at the time of the call, through a handle, so a destroyed button
    // is skipped and a later SetButton takes effect.
    if (AdGachaButton* b = self.Get(); b != nullptr && b->onClickCallback_) b->onClickCallback_();
  });
  SetScroll(scroll);
  EnableUpdate();
  if (UserCommonManager* user = AppRootUserCommon()) {
    // SetButton can run again on the same button, so the previous listener goes first; otherwise
    // one skip event would call EnableUpdate several times.
    if (adSkipListener_ != 0) user->OnAdSkipCallback().Disconnect(adSkipListener_);
    adSkipListener_ = user->OnAdSkipCallback().Connect([self] {
      if (AdGachaButton* b = self.Get()) b->EnableUpdate();
    });
  }
}

void AdGachaButton::DataUpdate(int32_t gachaCount, int32_t remainingCount) {
  gachaCount_ = gachaCount;
  remainingCount_ = remainingCount;
  if (TextEx* text = lotCountText_.Get())
    text->SetText(ShopText::Format(ScriptLocalization::Common::LotteryCount(), gachaCount));
  SetText(std::to_string(remainingCount) + ScriptLocalization::Common::USlash() + std::to_string(maxCount_));
  SetTimerText();
  EnableUpdate();
  StartWatch();
}

void AdGachaButton::SetTimerText() {
  if (TextEx* text = timerText_.Get()) {
    const int64_t wait = WaitSeconds();
    // The timer shows only while it decides something: a wait of 30 with 2 draws left shows it,
    // but with 0 draws left it stays hidden because waiting would not help.
    text->GetGameObject().SetActive(wait >= 1 && remainingCount_ > 0);
    text->SetText(UserCommonManager::GetTimeFormatMinute(wait > 0 ? wait : 0));
  }
}

void AdGachaButton::EnableUpdate() {
  const int64_t wait = WaitSeconds();
  const bool enabled = remainingCount_ >= 1 && wait < 1;
  SetIsEnable(enabled);
  SetMaterial(enabled ? std::string() : std::string(GrayMaterial));
  // Not the same test as enabled. With 2 draws left and a wait of 30, both are false; with 0 draws
  // left the button is disabled and grey, yet SetAd still gets true.
  SetAd(wait < 1 || remainingCount_ <= 0);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(enabled);
}

void AdGachaButton::StartWatch() {
  // Dropping the old subscription first keeps at most one watch, however often DataUpdate runs.
  StopWatch();
  if (WaitSeconds() < 1 || remainingCount_ <= 0) return;
  UserCommonManager* user = AppRootUserCommon();
  if (user == nullptr) return;
  platform::engine::Handle<AdGachaButton> self(this);
  // A value delivered while Subscribe is still running finds disposable_ unassigned, so StopWatch
  // in the callback has nothing to dispose. The check after the call covers that case.
  disposable_ = user->NowTime().Subscribe([self](const int64_t&) {
    AdGachaButton* b = self.Get();
    if (b == nullptr) return;
    b->SetTimerText();
    if (b->WaitSeconds() < 1) {
      b->StopWatch();
      b->EnableUpdate();
    }
  });
  // A wait that ended on the subscription's first value leaves nothing to watch.
  if (WaitSeconds() < 1) StopWatch();
}

void AdGachaButton::StopWatch() {
  if (platform::async::DisposablePtr d = std::move(disposable_)) d->Dispose();
  disposable_.reset();
}

void AdGachaButton::SetLock(bool isLock) {
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetLock(isLock);
}

void AdGachaButton::OnEnable() {
  AdButton::OnEnable();
  // Before the first SetButton there are no counts to show. Afterwards this also restarts the
  // watch that OnDisable ended.
  if (set_) DataUpdate(gachaCount_, remainingCount_);
}

void AdGachaButton::OnDisable() {
  StopWatch();
  AdButton::OnDisable();
}

void AdGachaButton::OnDestroy() {
  StopWatch();
  if (adSkipListener_ != 0)
    if (UserCommonManager* user = AppRootUserCommon()) user->OnAdSkipCallback().Disconnect(adSkipListener_);
  adSkipListener_ = 0;
  AdButton::OnDestroy();
}

}  // namespace Orvane
