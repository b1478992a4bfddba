/*
 * Runs a dialog with two tabs, daily and repeat, that share one scrolling list. Create builds it
 * hidden, and Initialize connects the list, the tab clicks, the badges and the ad-skip button,
 * then selects the daily tab. SetDailyQuest and SetRepeatQuest each switch the whole view:
 * buttons, colours, list contents and ad-skip button. Badges follow events for as long as the
 * dialog exists, whereas the reset countdown is subscribed only while it is enabled.
 */
#include "screens/shop/QuestDialog.h"

#include "core/UserCommonManager.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "screens/shop/QuestInfinityScroll.h"
#include "screens/shop/QuestText.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "screens/shop/QuestFrame.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/AdSkipMarks.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {

// Returns the button and fills the two references with its gradation and badge, so one call sets
// all three of a tab's handles.
CommonButton* TabButton(GameObject* parent, const char* name, const std::string& text, platform::engine::Vector2 at,
                        platform::engine::Handle<GradationController>& gradation,
                        platform::engine::Handle<NoticeIcon>& badge) {
  CommonButton* button = CommonButton::Create(name, parent);
  if (auto* rect = button->GetGameObject().GetComponent<ui::RectTransform>()) {
    rect->SetSizeDelta({420, 90});
    rect->SetAnchoredPosition(at);
  }
  button->SetText(text);
  // The gradation belongs on the back image when the button has one, so that it colours the
  // background; otherwise it goes on the button's own object. GetOrAddComponent then reuses a
  // gradation already there instead of stacking a second one.
  GameObject& go = button->ButtonBackImage() != nullptr ? button->ButtonBackImage()->GetGameObject() : button->GetGameObject();
  gradation = go.GetOrAddComponent<GradationController>();
  badge = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  if (auto* rect = badge.Get()->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({190, 35});
  return button;
}

}  // namespace

QuestDialog* QuestDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = QuestFrame::Build(parent, "QuestDialog", {980, 1500});
  auto* dialog = frame.root.Object().AddComponent<QuestDialog>();
  GameObject* window = &frame.window.Object();
  // The tab labels are the art's in the finished layout; these stand in for it.
  dialog->dailyQuestButton_ = TabButton(window, "DailyQuestButton", "Daily", {-220, 580},
                                        dialog->dailyQuestGradation_, dialog->dailyQuestNoticeIcon_);
  // The tabs' positions are 440 apart and each is 420 wide, which leaves a gap of 20. Changing the
  // width in TabButton calls for new positions here.
  dialog->repeatQuestButton_ = TabButton(window, "RepeatQuestButton", "Repeat",
                                         {220, 580}, dialog->repeatQuestGradation_, dialog->repeatQuestNoticeIcon_);
  Kit::Label(frame.window.Child("ResetText").Box({600, 50}, {0, 500}), "").Into(dialog->resetText_);
  QuestInfinityScroll* list = QuestInfinityScroll::Create(window, {940, 1060});
  if (auto* rect = list->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, -50});
  dialog->questInfinityScroll_ = list;
  AdAllSkipButton* adSkip = AdAllSkipButton::Create("AdAllSkipButton", window);
  if (auto* rect = adSkip->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({-300, -660});
  dialog->adAllSkipButton_ = adSkip;
  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

void QuestDialog::Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager,
                             std::function<void()> gotoAdSkip) {
  // Runs before the pointers change, so the old ids are removed from the objects that issued them.
  // This lets Initialize be called again with another player state.
  Unsubscribe();
  playerDataManager_ = &playerDataManager;
  questDataController_ = &playerDataManager.GetQuestDataController();
  gotoAdSkip_ = std::move(gotoAdSkip);
  // The list has to be initialized before SetDailyQuest at the end of this method gives it its
  // contents.
  if (QuestInfinityScroll* list = questInfinityScroll_.Get()) list->Initialize(playerDataManager, iconManager);
  platform::engine::Handle<QuestDialog> self(this);
  if (CommonButton* b = dailyQuestButton_.Get()) b->SetClick([self] {
    if (QuestDialog* alive = self.Get()) alive->SetDailyQuest();
  });
  if (CommonButton* b = repeatQuestButton_.Get()) b->SetClick([self] {
    if (QuestDialog* alive = self.Get()) alive->SetRepeatQuest();
  });
  // Sets both badges once by hand, because the events subscribed below report only through their
  // callbacks and a reward may already be waiting.
  SetDailyNoticeIcon();
  SetRepeatNoticeIcon();
  // Shared by two events: a change of the share status refreshes the daily badge just as a
  // claimable daily reward does.
  const auto daily = [self] {
    if (QuestDialog* alive = self.Get()) alive->SetDailyNoticeIcon();
  };
  dailyBadgeId_ = questDataController_->OnDailyChangePossibleGetReward.Add(daily);
  shareBadgeId_ = playerDataManager.GetUserStatusManager().OnChangeSnsGameShareStatus.Add(daily);
  repeatBadgeId_ = questDataController_->OnRepeatChangePossibleGetReward.Add([self] {
    if (QuestDialog* alive = self.Get()) alive->SetRepeatNoticeIcon();
  });
  if (AdAllSkipButton* adSkip = adAllSkipButton_.Get()) {
    adSkip->Initialize(playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::AdSkip));
    adSkip->SetClick([self] {
      QuestDialog* alive = self.Get();
      if (alive == nullptr) return;
      // Closes first, so the screen opened by the callback doesn't start with this dialog still
      // open. The callback is optional, and calling an empty std::function would throw, hence the
      // check.
      alive->CloseDialog();
      if (alive->gotoAdSkip_) alive->gotoAdSkip_();
    });
  }
  SetDailyQuest();
}

// Each id goes back to the event that issued it. The null checks cover a dialog destroyed before
// Initialize ever ran.
void QuestDialog::Unsubscribe() {
  if (questDataController_ != nullptr) {
    questDataController_->OnDailyChangePossibleGetReward.Remove(dailyBadgeId_);
    questDataController_->OnRepeatChangePossibleGetReward.Remove(repeatBadgeId_);
  }
  if (playerDataManager_ != nullptr) playerDataManager_->GetUserStatusManager().OnChangeSnsGameShareStatus.Remove(shareBadgeId_);
  dailyBadgeId_ = shareBadgeId_ = repeatBadgeId_ = 0;
}

void QuestDialog::OnDestroy() {
  Unsubscribe();
  if (disposable_) disposable_->Dispose();
  TaskDialog::OnDestroy();
}

// Refreshes the list on every opening but doesn't touch the tab, so the dialog reopens on the one
// last chosen.
void QuestDialog::OpenDialog() {
  BaseDialog::OpenDialog();
  if (QuestInfinityScroll* list = questInfinityScroll_.Get()) list->ResetInfo();
}

void QuestDialog::SetDailyNoticeIcon() {
  // The badge is worked out afresh from the whole list on each call, so it needs no count of its
  // own and a repeated event does no harm.
  if (NoticeIcon* icon = dailyQuestNoticeIcon_.Get(); icon != nullptr && questDataController_ != nullptr)
    icon->SetActive(NoticeTypeOf(questDataController_->DailyQuestDataList()));
}

void QuestDialog::SetRepeatNoticeIcon() {
  if (NoticeIcon* icon = repeatQuestNoticeIcon_.Get(); icon != nullptr && questDataController_ != nullptr)
    icon->SetActive(NoticeTypeOf(questDataController_->RepeatQuestDataList()));
}

// The selected tab's button is disabled and the other enabled, so exactly one tab can be switched
// to. isDaily_ records the choice for OnEnable, which needs it to restore the ad-skip button.
void QuestDialog::SetDailyQuest() {
  isDaily_ = true;
  if (CommonButton* b = dailyQuestButton_.Get()) b->SetIsEnable(false);
  if (CommonButton* b = repeatQuestButton_.Get()) b->SetIsEnable(true);
  if (AdAllSkipButton* adSkip = adAllSkipButton_.Get()) adSkip->SetActive(true);
  if (QuestInfinityScroll* list = questInfinityScroll_.Get()) list->SetDailyQuestDataList();
  if (GradationController* g = dailyQuestGradation_.Get()) g->SetColor(SelectColor1, SelectColor2);
  if (GradationController* g = repeatQuestGradation_.Get()) g->SetColor(DefaultColor);
}

// Mirrors SetDailyQuest, with the ad-skip button hidden because it belongs to the daily tab.
// Anything added to one of the two methods needs its counterpart in the other, or the state of the
// previous tab stays visible.
void QuestDialog::SetRepeatQuest() {
  isDaily_ = false;
  if (CommonButton* b = dailyQuestButton_.Get()) b->SetIsEnable(true);
  if (CommonButton* b = repeatQuestButton_.Get()) b->SetIsEnable(false);
  if (AdAllSkipButton* adSkip = adAllSkipButton_.Get()) adSkip->SetActive(false);
  if (QuestInfinityScroll* list = questInfinityScroll_.Get()) list->SetRepeatQuestDataList();
  if (GradationController* g = dailyQuestGradation_.Get()) g->SetColor(DefaultColor);
  if (GradationController* g = repeatQuestGradation_.Get()) g->SetColor(SelectColor1, SelectColor2);
}

// Reads the remaining time from the clock itself, so it can serve both the first display and every
// later tick. Without a clock the text keeps what it had.
void QuestDialog::UpdateResetText() {
  TextEx* text = resetText_.Get();
  Utility::UserCommonManager* clock = AppRootUserCommon();
  if (text == nullptr || clock == nullptr) return;
  text->SetText(QuestText::Fill(ScriptLocalization::Common::UntilReset(),
                                {Utility::UserCommonManager::GetTimeFormatHour(clock->NextDayRemainingTime().Value())}));
}

void QuestDialog::OnEnable() {
  TaskDialog::OnEnable();
  // OnDisable hides this button whichever tab is chosen, so it is brought back here only if the
  // daily tab is still selected.
  if (AdAllSkipButton* adSkip = adAllSkipButton_.Get()) adSkip->SetActive(isDaily_);
  UpdateResetText();
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
  if (Utility::UserCommonManager* clock = AppRootUserCommon()) {
    platform::engine::Handle<QuestDialog> self(this);
    // The delivered value is ignored, since UpdateResetText reads the clock. The handle check
    // covers a tick that arrives after the dialog is gone.
    disposable_ = clock->NextDayRemainingTime().Subscribe([self](const int32_t&) {
      if (QuestDialog* alive = self.Get()) alive->UpdateResetText();
    });
  }
}

void QuestDialog::OnDisable() {
  TaskDialog::OnDisable();
  // Hides the button without changing isDaily_, so the chosen tab survives until the next
  // OnEnable.
  if (AdAllSkipButton* adSkip = adAllSkipButton_.Get()) adSkip->SetActive(false);
  if (disposable_) disposable_->Dispose();
  disposable_ = nullptr;
}

}  // namespace Orvane
