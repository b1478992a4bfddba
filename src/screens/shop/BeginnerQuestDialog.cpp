/*
 * Runs the beginner quest dialog: one button per day, the quest list of the selected day, and the
 * rewards for finishing a day or all days. Create builds the widgets; Initialize must follow, as
 * it supplies the player data, records which days are already finished and subscribes to the
 * quests. A claim reaches CompleteCheck, which starts CompleteSequence once the selected day has
 * no unclaimed quest left. That coroutine grants the items, then waits on the dialogs, plays the
 * stamp and may ask for a review. The remaining time is tied to the enabled state, not to
 * Initialize.
 */
#include "screens/shop/BeginnerQuestDialog.h"

#include <algorithm>

#include "core/Define.h"
#include "core/SoundDefine.h"
#include "core/UserCommonManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/BeginnerQuestInfinityScroll.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/AnimatorCallback.h"
#include "shell/AppRootAccess.h"
#include "shell/ReviewDialog.h"
#include "shell/SoundManager.h"
#include "shell/TaskDialogManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::Color;
using platform::engine::GameObject;

namespace {

constexpr float kIconSize = 90.0f;
// These counts limit what FillIcons can show. The grant in CompleteSequence is built from the
// master rows themselves, not from the icons.
constexpr int kRewardIconCount = 3;
constexpr int kAllCompleteIconCount = 4;

// Takes a member test such as IsDaysComplete, so the same scan serves day rewards and the
// all-complete reward. Day 0 means no day filter. The returned pointers refer to rows of the
// master data and own nothing; without master data the result is empty.
std::vector<const Data::BeginnerQuestMasterData*> Rows(bool (Data::BeginnerQuestMasterData::*test)() const, int day) {
  std::vector<const Data::BeginnerQuestMasterData*> rows;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return rows;
  for (const Data::BeginnerQuestMasterData& row : master->BeginnerQuestMasterDataList())
    if ((row.*test)() && (day == 0 || row.Day() == day)) rows.push_back(&row);
  return rows;
}

std::vector<AddItemData> Items(const std::vector<const Data::BeginnerQuestMasterData*>& rows) {
  std::vector<AddItemData> items;
  for (const auto* row : rows) items.emplace_back(row->ItemId(), row->ItemCount());
  return items;
}

// Fills icons with reward rows; surplus icons are hidden. Returns how many were filled.
size_t FillIcons(const std::vector<ItemCountIcon*>& icons, const std::vector<const Data::BeginnerQuestMasterData*>& rows,
                 PlayerDataManager& player, IItemStatusDialogs* details) {
  for (size_t i = 0; i < icons.size(); ++i) {
    ItemCountIcon* icon = icons[i];
    // Icons are reused between days, so visibility is set both ways. With 3 icons and 2 rows, the
    // third is hidden and the function returns 2; with 5 rows, the last two are not shown and it
    // returns 3.
    icon->GetGameObject().SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    const int32_t id = rows[i]->ItemId();
    IItemStatusData* status = player.GetItemStatusData(id);
    icon->SetOnceNoneText(true);
    if (status != nullptr) icon->SetData(status, *Define::GetValue(id, rows[i]->ItemCount()));
    if (CommonScrollButton* tap = icon->GetCommonScrollButton()) {
      // Set on each fill because the icon may have shown another item before. Without a detail
      // dialog the tap is disabled, and the click handler checks both pointers again.
      tap->SetIsEnable(details != nullptr && details->IsButtonEnable(id));
      tap->SetClick([details, status] {
        if (details != nullptr && status != nullptr) details->OpenDialog(*status);
      });
    }
  }
  return std::min(icons.size(), rows.size());
}

AnimatorCallback* StampUnder(ui::Node node) {
  // The alpha of 0 keeps the stamp invisible until its animator raises it.
  node.AddImage("Effect/Stamp", {0.85f, 0.1f, 0.1f, 0});
  node.AddAnimator(BeginnerQuestDialog::StampAnimatorName);
  return node.Object().AddComponent<AnimatorCallback>();
}

}  // namespace

// ---- BeginnerQuestDayButton ----

BeginnerQuestDayButton* BeginnerQuestDayButton::Create(GameObject* parent, int day) {
  // The holder carries the layout height and the button fills it, so SetSelect can resize the
  // entry by changing the holder's preferred height.
  ui::Node holder = ui::Node::Under(parent, "Day" + std::to_string(day)).Prefer(110, UnselectSize);
  auto* button = CommonButton::Create<BeginnerQuestDayButton>("DayButton", &holder.Object());
  ui::Node node(button->GetGameObject());
  node.Fill();
  button->parent_ = &holder.Object();
  ui::Node lock = node.Child("LockObject").Fill().AddImage({}, {0, 0, 0, 0.55f});
  button->lockObject_ = &lock.Object();
  button->stampAnimation_ = StampUnder(node.Child("Stamp").Box({60, 60}, {30, 0}));
  button->noticeIcon_ = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  return button;
}

void BeginnerQuestDayButton::Initialize(int day, bool isLock) {
  day_ = day;
  isLock_ = isLock;
  SetText(platform::l10n::Format(ScriptLocalization::Common::Days(), day));
  // The clamp keeps the index inside the colour table: day 1 gives index 0, day 7 gives 6, and a
  // day of 9 would also give 6.
  SetColor(BeginnerQuestDialog::DayColorList()[static_cast<size_t>(std::clamp(day, 1, 7) - 1)]);
  if (GameObject* lock = lockObject_.Get()) lock->SetActive(isLock);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetLock(isLock);
}

float BeginnerQuestDayButton::Height() const {
  const GameObject* holder = parent_.Get();
  const auto* element = holder != nullptr ? holder->GetComponent<ui::LayoutElement>() : nullptr;
  return element != nullptr ? element->PreferredHeight() : 0;
}

void BeginnerQuestDayButton::SetSelect(bool value) {
  // Skips the layout change when nothing changes, which matters because SelectDay calls this on
  // all the day buttons and OnClick calls it once more.
  if (value == isSelect_) return;
  isSelect_ = value;
  GameObject* holder = parent_.Get();
  auto* element = holder != nullptr ? holder->GetComponent<ui::LayoutElement>() : nullptr;
  if (element != nullptr) element->SetPreferredHeight(value ? SelectSize : UnselectSize);
}

// The selected day counts as disabled, so tapping it again does not reload the same list.
bool BeginnerQuestDayButton::IsEnable() const { return CommonButton::IsEnable() && !isLock_ && !isSelect_; }

void BeginnerQuestDayButton::OnClick() {
  if (!IsEnable()) return;
  CommonButton::OnClick();
  if (onClickCallback_) onClickCallback_();
  // With the callback from Initialize, SelectDay has already selected this button and this call
  // does nothing. It takes effect when no callback is set.
  SetSelect(true);
}

// ---- BeginnerQuestDialog ----

const std::array<Color, BeginnerQuestDialog::QuestDayCount>& BeginnerQuestDialog::DayColorList() {
  static const std::array<Color, QuestDayCount> colors = {
      Color{255 / 255.0f, 115 / 255.0f, 102 / 255.0f, 1}, Color{255 / 255.0f, 207 / 255.0f, 64 / 255.0f, 1},
      Color{130 / 255.0f, 229 / 255.0f, 80 / 255.0f, 1},  Color{36 / 255.0f, 178 / 255.0f, 155 / 255.0f, 1},
      Color{102 / 255.0f, 191 / 255.0f, 255 / 255.0f, 1}, Color{128 / 255.0f, 128 / 255.0f, 255 / 255.0f, 1},
      Color{220 / 255.0f, 109 / 255.0f, 242 / 255.0f, 1}};
  return colors;
}

BeginnerQuestDialog* BeginnerQuestDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame =
      Kit::DialogFrame::Build(parent, "BeginnerQuestDialog", {960, 1560}, " ", Kit::DialogOptions{});
  auto* dialog = frame.root.Object().AddComponent<BeginnerQuestDialog>();
  if (TextEx* title = frame.titleText) title->SetRichText("Beginner quests");
  frame.body.Column(12, {16, 16, 8, 16});
  ui::Node remaining = frame.body.Child("RemainingTime").Prefer(-1, 40);
  dialog->remainingTimeParent_ = &remaining.Object();
  Kit::Label(remaining.Child("RemainingTimeText").Fill(), {}, Kit::TextStyle::Small).Into(dialog->remainingTimeText_);

  ui::Node days = frame.body.Child("Days").Prefer(-1, BeginnerQuestDayButton::SelectSize).Row(6);
  // Buttons are appended in day order, and DayButton relies on it: day N is found at index N - 1.
  // The stamp list below follows the same rule.
  for (int day = 1; day <= QuestDayCount; ++day)
    dialog->daysSelectButtonList_.emplace_back(BeginnerQuestDayButton::Create(&days.Object(), day));

  ui::Node header = frame.body.Child("DaysBack").Prefer(-1, 130).AddImage({}, DayColorList()[0]);
  dialog->daysBackImage_ = header.Object().GetComponent<ui::Image>();
  Kit::Label(header.Child("DaysText").Box({200, 60}, {-320, 0}), {}, Kit::TextStyle::Title).Into(dialog->daysText_);
  ui::Node rewards = header.Child("CompleteReward").Box({3 * kIconSize + 20, kIconSize}, {60, 0}).Row(10);
  for (int i = 0; i < kRewardIconCount; ++i) {
    ItemCountIcon* icon = ItemCountIcon::Create("ItemCountIcon", &rewards.Object(), kIconSize);
    ui::Node(icon->GetGameObject()).Prefer(kIconSize, kIconSize);
    ui::Node cover = ui::Node(icon->GetGameObject()).Child("GetCover").Fill().AddImage({}, {0, 0, 0, 0.5f});
    // Covers start hidden and are switched by UpdateCompleteRewardItemIcon. Each is stored at the
    // same index as its icon, which that method depends on.
    cover.Active(false);
    dialog->completeRewardItemIconList_.push_back(icon);
    dialog->completeRewardItemIconGetCoverList_.emplace_back(&cover.Object());
  }
  // All day stamps sit at the same spot in the header, each with its own animator, so one day's
  // state can change without touching the others.
  ui::Node stamps = header.Child("Stamps").Fill().IgnoreLayout();
  for (int day = 1; day <= QuestDayCount; ++day)
    dialog->stampAnimatorList_.emplace_back(StampUnder(stamps.Child("Stamp" + std::to_string(day)).Box({110, 110}, {360, 0})));

  ui::Node list = frame.body.Child("QuestList").Prefer(-1, 900);
  dialog->questInfinityScroll_ = BeginnerQuestInfinityScroll::Create(&list.Object(), {900, 900});

  CommonButton* preview = nullptr;
  Kit::Button(frame.body, "AllCompleteRewardButton", "All-complete reward").Into(preview);
  dialog->allCompleteRewardButton_ = preview;

  // The preview of the all-complete reward over a dark background, and the dialog shown
  // once every day is complete.
  ui::Node back = ui::Node::Under(&frame.root.Object(), "AllCompleteRewardDialogBackblack").Fill().AddImage({}, {0, 0, 0, 0.6f});
  back.Active(false);
  dialog->allCompleteRewardDialogBackblack_ = &back.Object();
  // Shared by the preview and the final dialog, which have separate icon lists because both are
  // filled in Initialize and keep their contents. The sunburst ignores the layout so that it lies
  // over the icon.
  const auto iconsUnder = [](BaseDialog* d, std::vector<ItemCountIcon*>& into) {
    ui::Node row = ui::Node(d->GetGameObject()).Child("Icons").Box({4 * kIconSize + 30, kIconSize}, {0, -40}).Row(10);
    for (int i = 0; i < kAllCompleteIconCount; ++i) {
      ItemCountIcon* icon = ItemCountIcon::Create("ItemCountIcon", &row.Object(), kIconSize);
      ui::Node(icon->GetGameObject()).Prefer(kIconSize, kIconSize);
      ui::Node::Under(&icon->GetGameObject(), "Sunburst").Fill().IgnoreLayout().AddImage("Effect/Sunburst", {1, 1, 0.8f, 0.6f});
      into.push_back(icon);
    }
  };
  PlaceholderDialog* previewDialog = PlaceholderDialog::Build(&frame.root.Object(), "AllCompleteRewardDialog");
  dialog->allCompleteRewardDialog_ = previewDialog;
  iconsUnder(previewDialog, dialog->allCompleteRewardItemIconList_);
  PlaceholderDialog* allComplete = PlaceholderDialog::Build(&frame.root.Object(), "AllCompleteDialog");
  dialog->allCompleteDialog_ = allComplete;
  iconsUnder(allComplete, dialog->allCompleteDialogItemIconList_);

  frame.Bind(*dialog);
  frame.root.Object().SetActive(false);
  return dialog;
}

// Connects an outside badge to the badge of each day button, so it must be called after Create has
// made them. A null icon is ignored.
void BeginnerQuestDialog::AddConnectNoticeIcon(NoticeIcon* noticeIcon) {
  if (noticeIcon == nullptr) return;
  connectNoticeIcons_.emplace_back(noticeIcon);
  for (const auto& button : daysSelectButtonList_)
    if (BeginnerQuestDayButton* b = button.Get())
      if (NoticeIcon* badge = b->GetNoticeIcon()) badge->AddConnectIcon(noticeIcon);
}

BeginnerQuestDayButton* BeginnerQuestDialog::DayButton(int day) const {
  // Days are counted from 1. Anything outside the list gives null, which callers test for, so an
  // odd day number in the data is skipped instead of indexing out of range.
  if (day < 1 || day > static_cast<int>(daysSelectButtonList_.size())) return nullptr;
  return daysSelectButtonList_[static_cast<size_t>(day - 1)].Get();
}

AnimatorCallback* BeginnerQuestDialog::Stamp(int day) const {
  if (day < 1 || day > static_cast<int>(stampAnimatorList_.size())) return nullptr;
  return stampAnimatorList_[static_cast<size_t>(day - 1)].Get();
}

GameObject* BeginnerQuestDialog::CompleteRewardCover(size_t index) const {
  return index < completeRewardItemIconGetCoverList_.size() ? completeRewardItemIconGetCoverList_[index].Get() : nullptr;
}

ItemRewardDialog* BeginnerQuestDialog::RewardDialog() const {
  // Gives null until Initialize has supplied the dialog manager; CompleteSequence then skips the
  // reward dialog and its wait.
  return taskDialogManager_ != nullptr ? taskDialogManager_->GetDialog<ItemRewardDialog>(DialogType::ItemReward) : nullptr;
}

IItemStatusDialogs* BeginnerQuestDialog::Details() const {
  return taskDialogManager_ != nullptr ? taskDialogManager_->GetDialog<IItemStatusDialogs>(DialogType::ItemStatus) : nullptr;
}

// Looks for an unclaimed quest rather than counting claimed ones. Three quests with two claimed
// give false; a day with no quests at all gives true. Without player data the answer is false, so
// nothing is granted by mistake.
bool BeginnerQuestDialog::DayReceived(int day) const {
  if (playerDataManager_ == nullptr) return false;
  for (BeginnerQuestData* quest : playerDataManager_->GetQuestDataController().BeginnerQuestDataList())
    if (quest->Day() == day && !quest->IsReceive()) return false;
  return true;
}

void BeginnerQuestDialog::Unsubscribe() {
  // The list holds plain pointers to events inside the quest objects, so those quests must still
  // exist when this runs.
  for (auto& [event, id] : subscriptions_) event->Remove(id);
  subscriptions_.clear();
}

void BeginnerQuestDialog::Initialize(PlayerDataManager& playerDataManager,
                                     ItemStatusIconControllerManager* iconControllerManager,
                                     TaskDialogManager* taskDialogManager) {
  // Initialize can be called again. Without this, each claim would then reach CompleteCheck
  // through the old listeners as well as the new ones.
  Unsubscribe();
  playerDataManager_ = &playerDataManager;
  iconControllerManager_ = iconControllerManager;
  taskDialogManager_ = taskDialogManager;
  // Records days finished earlier before any listener is added. CompleteCheck leaves such days
  // alone, so their reward is not granted a second time.
  for (int day = 1; day <= QuestDayCount; ++day) isCompleteList_[static_cast<size_t>(day - 1)] = DayReceived(day);
  platform::engine::Handle<BeginnerQuestDialog> self(this);
  for (BeginnerQuestData* quest : playerDataManager.GetQuestDataController().BeginnerQuestDataList()) {
    subscriptions_.emplace_back(&quest->OnGetReward, quest->OnGetReward.Add([self] {
      if (BeginnerQuestDialog* alive = self.Get()) alive->CompleteCheck();
    }));
    // The day is copied into the listener, so a change in one quest updates the badge of its own
    // day, whichever day is selected.
    const int day = quest->Day();
    subscriptions_.emplace_back(&quest->OnChangePossibleGetReward, quest->OnChangePossibleGetReward.Add([self, day] {
      if (BeginnerQuestDialog* alive = self.Get()) alive->SetNoticeIcon(day);
    }));
  }
  for (const auto& stamp : stampAnimatorList_)
    if (AnimatorCallback* s = stamp.Get())
      s->SetFunctionCallback([self](int) {
        BeginnerQuestDialog* alive = self.Get();
        if (alive == nullptr) return;
        ++alive->stampSeCount_;
        if (SoundManager* sound = AppRootSound()) sound->PlayUISe(SeDefine::LoginBonusStamp);
      });
  if (BeginnerQuestInfinityScroll* list = questInfinityScroll_.Get()) list->Initialize(playerDataManager, iconControllerManager);
  const int32_t loginCount = playerDataManager.GetUserStatusManager().LoginCount();
  for (int day = 1; day <= QuestDayCount; ++day) {
    BeginnerQuestDayButton* button = DayButton(day);
    if (button == nullptr) continue;
    // Days open with the login count: at a count of 3, days 1 to 3 are open and day 4 onwards is
    // locked.
    button->Initialize(day, day > loginCount);
    button->SetClickCallback([self, day] {
      if (BeginnerQuestDialog* alive = self.Get()) alive->SelectDay(day);
    });
    SetNoticeIcon(day);
  }
  // Comes after the completion flags, the list and the day buttons are set up, because it reads
  // the flags for the covers, fills the list and compares each button's Day().
  SelectDay(1);
  // The all-complete reward, previewed and shown at the end.
  const std::vector<const Data::BeginnerQuestMasterData*> all = Rows(&Data::BeginnerQuestMasterData::IsAllComplete, 0);
  // Filled once here because the all-complete rows do not depend on the selected day, unlike the
  // header icons, which SelectDay refills.
  FillIcons(allCompleteRewardItemIconList_, all, playerDataManager, Details());
  FillIcons(allCompleteDialogItemIconList_, all, playerDataManager, Details());
  if (BaseDialog* preview = allCompleteRewardDialog_.Get())
    preview->SetCloseAction([self] {
      // The dark background is hidden from the close action rather than from the button below, so
      // it does not depend on which control closed the preview.
      if (BeginnerQuestDialog* alive = self.Get())
        if (GameObject* back = alive->allCompleteRewardDialogBackblack_.Get()) back->SetActive(false);
    });
  if (CommonButton* button = allCompleteRewardButton_.Get())
    button->SetClick([self] {
      BeginnerQuestDialog* alive = self.Get();
      BaseDialog* preview = alive != nullptr ? alive->allCompleteRewardDialog_.Get() : nullptr;
      if (preview == nullptr) return;
      // The same button opens and closes the preview, and a press while it is open returns before
      // the opening part.
      if (preview->IsOpen()) {
        preview->CloseDialog();
        return;
      }
      preview->OpenDialog();
      if (GameObject* back = alive->allCompleteRewardDialogBackblack_.Get()) back->SetActive(true);
    });
}

void BeginnerQuestDialog::OpenDialog() {
  TaskDialog::OpenDialog();
  if (BeginnerQuestInfinityScroll* list = questInfinityScroll_.Get()) list->ResetInfo();
  // Puts the stamps into the state that matches the flags: finished days get "Wait", the rest
  // "None". The "Stamp" animation is left to CompleteSequence, at the moment a day is finished.
  for (int day = 1; day <= QuestDayCount; ++day) PlayAnimation(day, IsComplete(day) ? "Wait" : "None");
}

void BeginnerQuestDialog::SelectDay(int day) {
  // CompleteCheck reads this to know which day to test, so it changes together with the visible
  // list.
  selectDay_ = day;
  UpdateCompleteRewardItemIcon(day);
  if (ui::Image* back = daysBackImage_.Get()) back->SetColor(DayColorList()[static_cast<size_t>(std::clamp(day, 1, 7) - 1)]);
  if (TextEx* text = daysText_.Get())
    text->SetRichText(Define::SizeHtmlText(platform::l10n::Format(ScriptLocalization::Common::Days(), day), 28));
  if (BeginnerQuestInfinityScroll* list = questInfinityScroll_.Get()) list->SelectDay(day);
  // Passing the comparison to all buttons selects the new day and clears the old one in a single
  // pass, with no need to remember the previous button.
  for (const auto& button : daysSelectButtonList_)
    if (BeginnerQuestDayButton* b = button.Get()) b->SetSelect(b->Day() == day);
}

void BeginnerQuestDialog::SetNoticeIcon(int day) {
  BeginnerQuestDayButton* button = DayButton(day);
  if (button == nullptr || playerDataManager_ == nullptr) return;
  bool claimable = false;
  // One claimable quest is enough to light the badge. The whole list is scanned again on each
  // change, so the badge also goes off when the last claimable quest is taken.
  for (BeginnerQuestData* quest : playerDataManager_->GetQuestDataController().BeginnerQuestDataList())
    claimable = claimable || (quest->Day() == day && quest->IsPossibleGetReward());
  if (NoticeIcon* badge = button->GetNoticeIcon()) badge->SetActive(claimable);
}

void BeginnerQuestDialog::UpdateCompleteRewardItemIcon(int day) {
  if (playerDataManager_ == nullptr) return;
  const auto rows = Rows(&Data::BeginnerQuestMasterData::IsDaysComplete, day);
  const size_t filled = FillIcons(completeRewardItemIconList_, rows, *playerDataManager_, Details());
  // The cover needs both a filled icon and a finished day. With 2 rows on a finished day, covers 0
  // and 1 show and cover 2 stays off.
  for (size_t i = 0; i < completeRewardItemIconGetCoverList_.size(); ++i)
    if (GameObject* cover = completeRewardItemIconGetCoverList_[i].Get()) cover->SetActive(i < filled && IsComplete(day));
}

void BeginnerQuestDialog::PlayAnimation(int day, const std::string& animationName) {
  if (AnimatorCallback* stamp = Stamp(day)) stamp->Play(animationName);
  if (BeginnerQuestDayButton* button = DayButton(day))
    if (AnimatorCallback* own = button->StampAnimation()) own->Play(animationName);
}

void BeginnerQuestDialog::CompleteCheck() {
  const int day = selectDay_;
  // Runs after each claim, so it must pass just once per day: a day already flagged, or one with a
  // quest still unclaimed, stops here. This also ensures that CompleteSequence starts with player
  // data present.
  if (playerDataManager_ == nullptr || IsComplete(day) || !DayReceived(day)) return;
  // Set before the coroutine starts, for two reasons: a further claim event cannot start a second
  // grant, and the all-days test in the sequence already counts this day.
  isCompleteList_[static_cast<size_t>(day - 1)] = true;
  platform::async::StartCoroutine(*this, CompleteSequence(day));
}

platform::async::Sequence BeginnerQuestDialog::CompleteSequence(int day) {
  chainRunning_ = true;
  PlayerDataManager& player = *playerDataManager_;
  const std::vector<AddItemData> dayItems = Items(Rows(&Data::BeginnerQuestMasterData::IsDaysComplete, day));
  // Decided once before the first wait. Finishing the last open day makes this true, and the same
  // result then selects the items, the final dialog and the later hand-over.
  const bool allComplete = std::all_of(isCompleteList_.begin(), isCompleteList_.end(), [](bool c) { return c; });
  const std::vector<AddItemData> allItems =
      allComplete ? Items(Rows(&Data::BeginnerQuestMasterData::IsAllComplete, 0)) : std::vector<AddItemData>{};
  std::vector<AddItemData> grant = dayItems;
  grant.insert(grant.end(), allItems.begin(), allItems.end());
  // Day items and all-complete items go to AddItemReal together, before the first co_await, so
  // this step does not depend on a dialog being closed. AddItemGame takes the same items later,
  // one group after each dialog.
  player.AddItemReal(grant, PaymentType::Free);
  if (allComplete) player.GetQuestDataController().BeginnerQuestComplete();

  ItemRewardDialog* reward = RewardDialog();
  // Stays at zero if no reward dialog is shown; otherwise it takes the dialog's icon position and
  // is used for both AddItemGame calls.
  platform::engine::Vector2 from{};
  if (reward != nullptr && !dayItems.empty()) {
    platform::async::CompletionSource<void> closed;
    reward->OpenDialog(platform::l10n::Format(ScriptLocalization::Common::DayCompleteReward(), day), dayItems,
                       [closed]() mutable { closed.TrySetResult(); }, true);
    // The sequence pauses here until the close callback sets the result. Objects held by handle
    // may be destroyed meanwhile, so they are looked up after the wait.
    co_await closed.GetTask();
    from = reward->IconPosition();
  }
  ItemStatusIconControllerManager* icons = iconControllerManager_.Get();
  // With no icon manager left, the items go straight to the item status controller, so the
  // hand-over takes place either way.
  if (icons != nullptr)
    icons->AddItemGame(dayItems, from, true);
  else
    player.GetItemStatusController().AddItemGame(dayItems);
  // Played after the reward dialog has closed, so the stamp is not hidden behind it. The redraw
  // that follows turns on the covers, as the day's flag is already set.
  PlayAnimation(day, "Stamp");
  UpdateCompleteRewardItemIcon(day);

  if (allComplete) {
    // If the dialog no longer exists, both the opening and the wait are skipped and the items are
    // still handed over below.
    if (BaseDialog* dialog = allCompleteDialog_.Get()) {
      platform::async::CompletionSource<void> closed;
      dialog->SetCloseAction([closed]() mutable { closed.TrySetResult(); });
      dialog->OpenDialog();
      co_await closed.GetTask();
    }
    // Fetched again because the manager may have been destroyed while the final dialog was open;
    // the earlier pointer could be stale.
    icons = iconControllerManager_.Get();
    if (icons != nullptr)
      icons->AddItemGame(allItems, from, true);
    else
      player.GetItemStatusController().AddItemGame(allItems);
  }

  // Day 3 gives BeginnerQuest3, while a day such as 2 falls through to None.
  const ReviewKind kind = day == 1   ? ReviewKind::BeginnerQuest1
                          : day == 3 ? ReviewKind::BeginnerQuest3
                          : day == 7 ? ReviewKind::BeginnerQuest7
                                     : ReviewKind::None;
  OpenReview(kind);
  // The flag stays true across both waits and is cleared after OpenReview returns, which does not
  // wait for the review dialog to close.
  chainRunning_ = false;
}

void BeginnerQuestDialog::OpenReview(ReviewKind kind) {
  if (playerDataManager_ == nullptr || taskDialogManager_ == nullptr) return;
  UserStatusManager& user = playerDataManager_->GetUserStatusManager();
  if (user.IsReview(kind)) return;
  // Recorded before the dialog is requested, so the same kind is not offered again even if no
  // dialog can be made or the player closes it without reviewing.
  user.EndReview(kind);
  TaskDialogManager* queue = taskDialogManager_;
  // The callback keeps a reference to the user status manager, which therefore has to outlive the
  // review dialog.
  ReviewDialog* review = queue->GetPrefabDialog<ReviewDialog>(DialogType::Review, [&user](ReviewDialog* made) {
    made->Initialize([&user] { user.CompleteReview(); });
  });
  if (review == nullptr) return;
  platform::engine::Handle<ReviewDialog> made(review);
  review->SetCloseAction([made, queue] {
    // The dialog leaves the manager's list before its object is destroyed, so the manager is not
    // left with an entry for a dead dialog. The handle covers an object that is already gone.
    queue->RemoveDialog(DialogType::Review);
    if (ReviewDialog* alive = made.Get()) platform::engine::Destroy(&alive->GetGameObject());
  });
  review->OpenDialog();
}

void BeginnerQuestDialog::OnEnable() {
  TaskDialog::OnEnable();
  // Enabling before Initialize is allowed: there is no player data yet, so no countdown starts.
  if (playerDataManager_ == nullptr) return;
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  QuestDataController& quests = playerDataManager_->GetQuestDataController();
  if (clock == nullptr) return;
  platform::engine::Handle<BeginnerQuestDialog> self(this);
  timeDisposable_ = clock->NowTime().Subscribe([self, &quests](const int64_t& now) {
    BeginnerQuestDialog* alive = self.Get();
    if (alive == nullptr) return;
    // Tested before formatting, so no remaining time is written once the period is over. The row
    // is hidden and the subscription disposed, while the pointer itself is left for OnDisable to
    // reset.
    if (quests.IsBeginnerQuestEnd()) {
      if (GameObject* parent = alive->remainingTimeParent_.Get()) parent->SetActive(false);
      if (alive->timeDisposable_) alive->timeDisposable_->Dispose();
      return;
    }
    // The text is worked out from the end time on each clock value instead of counting down: an
    // end of 10000 at time 6400 passes 3600 to GetTimeText.
    if (TextEx* text = alive->remainingTimeText_.Get())
      text->SetRichText(platform::l10n::Format(ScriptLocalization::Common::More(),
                                               Utility::UserCommonManager::GetTimeText(quests.BeginnerQuestEndTime() - now)));
  });
}

void BeginnerQuestDialog::OnDisable() {
  // Each OnEnable subscribes anew, so the old subscription has to end here or several would write
  // the same label.
  if (timeDisposable_) timeDisposable_->Dispose();
  timeDisposable_.reset();
  TaskDialog::OnDisable();
}

void BeginnerQuestDialog::OnDestroy() {
  // The quests belong to the player data, not to the dialog, so their listeners must be removed
  // here or they would stay registered after it is gone.
  Unsubscribe();
  if (timeDisposable_) timeDisposable_->Dispose();
  timeDisposable_.reset();
  TaskDialog::OnDestroy();
}

}  // namespace Orvane
