/*
 * Shows a message that closes itself when a countdown runs out. Opening switches the object on,
 * sets the text and animation and makes sure one countdown coroutine is running; opening again
 * only refills its timer. Closing plays the close animation and switches the object off at its
 * end. The current type, with Close meaning none, decides whether a request repeats the notice on
 * show and whether a late animation callback still applies.
 */
#include "shell/NoticeDialog.h"

#include "core/AnimatorExtension.h"
#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphics.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {
// Shared by all notices and loaded at first use. The registered reset drops it, so the next notice
// loads it afresh.
std::shared_ptr<const platform::ui::AnimatorController> noticeController;
const bool kNoticeReset =
    platform::engine::ProcessState::Register("shell.notice_controller", [] { noticeController.reset(); });

std::shared_ptr<const platform::ui::AnimatorController> NoticeController() {
  (void)kNoticeReset;
  // A failed load leaves the pointer null, so the next call tries again and logs again.
  if (!noticeController) {
    std::string error;
    noticeController = platform::ui::AnimatorController::LoadFile(
        platform::config::PackagedDataDir() / "ui" / "animators" / "NoticeDialog.json", &error);
    if (!noticeController) platform::engine::Log::Error("the notice animator does not load: " + error);
  }
  return noticeController;
}
}  // namespace

NoticeDialog* NoticeDialog::Create(GameObject* parent) {
  GameObject* go = GameObject::Create("NoticeDialog", parent);
  auto* back = go->AddComponent<platform::ui::Image>();
  back->GetRectTransform().SetSizeDelta({860, 110});
  back->SetColor({0, 0, 0, 0.75f});
  back->SetRaycastTarget(false);
  auto* animator = go->AddComponent<platform::ui::Animator>();
  animator->SetController(NoticeController());
  auto* text = GameObject::Create("Text", go)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta({820, 100});
  text->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetColor({1, 1, 1, 1});
  auto* notice = go->AddComponent<NoticeDialog>();
  notice->animator_ = animator;
  notice->text_ = text;
  // Starts switched off; OpenDialog switches it on.
  go->SetActive(false);
  return notice;
}

std::string NoticeDialog::GetText(NoticeDialogType type) {
  namespace C = ScriptLocalization::Common;
  switch (type) {
    case NoticeDialogType::GoldLacking: return C::GoldLacking();
    case NoticeDialogType::MatatabiLacking: return C::MatatabiLacking();
    case NoticeDialogType::HiddenTreasureFragmentLacking: return C::HiddenTreasureFragmentLacking();
    case NoticeDialogType::KizunaPointLacking: return C::KizunaPointLacking();
    case NoticeDialogType::GuardianOrbLacking: return C::GuardianOrbLacking();
    case NoticeDialogType::BoiledMackerelLackingLacking: return C::BoiledMackerelLacking();
    case NoticeDialogType::SpecialMoveCantRemove: return C::SpecialMoveCantRemove();
    case NoticeDialogType::AdventureComradeLimit: return C::AdventureComradeLimit();
    case NoticeDialogType::CopyToUserId: return C::CopyToUserId();
    case NoticeDialogType::SelectExchangeSpecialMove: return C::SelectExchangeSpecialMove();
    case NoticeDialogType::SelectExchangeTactics: return C::SelectExchangeTactics();
    case NoticeDialogType::AddTraining: return C::AddTraining();
    case NoticeDialogType::SelectExchangeGuardian: return C::SelectExchangeGuardian();
    default: return "";  // the caller's message
  }
}

// Replaces whatever notice is on show, even one of the same type, with a new message, position and
// full time.
void NoticeDialog::OpenDialog(NoticeDialogType noticeDialogType, const std::string& message) {
  GetGameObject().SetActive(true);
  dialogType_ = noticeDialogType;
  if (TextEx* t = text_.Get()) t->SetRichText(message);
  if (platform::ui::Animator* a = animator_.Get()) {
    a->SetBool(OpenFlagName, true);
    a->Play(OpenAnimationName);
  }
  if (auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({0, noticeDialogType == NoticeDialogType::AddTraining ? 338.0f : 23.0f});
  closeDialogTimer_ = ShowTime;
  // A countdown already running picks up the refilled timer. A second one would drain the same
  // timer twice as fast.
  if (!closeSequence_.IsRunning()) closeSequence_ = platform::async::StartCoroutine(*this, CloseCountdown());
}

void NoticeDialog::OpenDialog(NoticeDialogType dialogType) {
  // For the type already on show, the text and animation are left as they are. A type without a
  // text of its own would open empty here, so it needs the overload that takes a message.
  if (dialogType != dialogType_)
    OpenDialog(dialogType, GetText(dialogType));
  else
    closeDialogTimer_ = ShowTime;  // stays longer without opening again
}

platform::async::Sequence NoticeDialog::CloseCountdown() {
  while (closeDialogTimer_ > 0) {
    closeDialogTimer_ -= platform::engine::Time::DeltaTime();
    co_await platform::async::NextFrame();
  }
  // Cleared before closing, because this coroutine will not loop again: a notice opened from here
  // on must find no running countdown and start its own.
  closeSequence_ = {};
  CloseDialog();
}

void NoticeDialog::CloseDialog(NoticeDialogType dialogType) {
  // A caller can close only its own type; if another notice has replaced it, that one stays.
  if (dialogType != dialogType_) return;
  CloseDialog();
  // The notice is already closing, so its countdown has nothing left to do.
  platform::async::StopCoroutine(closeSequence_);
  closeSequence_ = {};
}

void NoticeDialog::CloseDialog() {
  // A second close does nothing, so the close animation is not started again.
  if (dialogType_ == NoticeDialogType::Close) return;
  // Set before the animation starts, so that asking for the same type while it closes opens the
  // notice anew instead of just extending the timer.
  dialogType_ = NoticeDialogType::Close;
  platform::ui::Animator* a = animator_.Get();
  // With no animator there is no animation end to wait for, so the object is switched off at once.
  if (!a) {
    GetGameObject().SetActive(false);
    return;
  }
  a->SetBool(OpenFlagName, false);
  // The notice may be destroyed before the animation ends; the handle then gives null and the
  // callback does nothing.
  platform::engine::Handle<NoticeDialog> self = this;
  AnimatorExtension::PlayCallback(*a, CloseAnimationName, [self] {
    // A notice opened during the close animation stays.
    if (NoticeDialog* n = self.Get(); n && n->dialogType_ == NoticeDialogType::Close) n->GetGameObject().SetActive(false);
  });
}

// Forgets the countdown when the object is switched off, so the next OpenDialog starts a new one.
void NoticeDialog::OnDisable() {
  closeSequence_ = {};
}

}  // namespace Orvane
