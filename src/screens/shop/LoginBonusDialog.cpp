/*
 * Shows the login bonus calendar and plays the stamp on today's panel. Initialize makes one
 * LoginBonusPanel per master row and packs them into lines; OpenDialog then sets the panels to
 * stamped or waiting. In an animated opening closing is locked, OnOpenAction starts StampSequence,
 * and after the stamp the day's items appear in the reward dialog, whose close action unlocks this
 * one. Where there is no panel to stamp or no reward dialog, it is unlocked directly.
 */
#include "screens/shop/LoginBonusDialog.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "core/SoundDefine.h"
#include "core/Timer.h"
#include "platform/async/CompletionSource.h"
#include "platform/l10n/Format.h"
#include "platform/ui/Build.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/ListDialogParts.h"
#include "shell/AnimatorCallback.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/SoundManager.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/IItemStatusDialogs.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::ui::Node;

namespace {
constexpr float kIconSize = 96.0f;
constexpr float kLineHeight = 190.0f;
}  // namespace

// ---- LoginBonusPanel ----

LoginBonusPanel* LoginBonusPanel::Create(GameObject* parent) {
  Node root = Node::Under(parent, "LoginBonusPanel").Prefer(-1, kLineHeight).AddImage({}, {1, 0.96f, 0.86f, 1});
  auto* panel = root.Object().AddComponent<LoginBonusPanel>();
  root.AddAnimator(AnimatorName);
  panel->animator_ = root.Object().AddComponent<AnimatorCallback>();
  Kit::Label(root.Child("DaysText").Box({200, 40}, {0, -24}, {0.5f, 1}), {}, Kit::TextStyle::RowTitle).Into(panel->daysText_);
  Node icons = root.Child("Icons").Box({0, kIconSize}, {0, -10}).Anchors({0, 0.5f}, {1, 0.5f}).Row(6);
  panel->iconParent_ = &icons.Object();
  // The template is the first icon; the others are made as a day needs them.
  panel->itemCountIconList_.push_back(ItemCountIcon::Create("ItemCountIcon", &icons.Object(), kIconSize));
  root.Child("Stamp").Box({120, 120}, {0, 0}).AddImage("Effect/Stamp", {0.85f, 0.1f, 0.1f, 0});
  return panel;
}

// Fills the panel for one day, making icons as needed and hiding surplus ones. The row is kept by
// pointer, and the tap handlers hold the item status and the dialog manager the same way, so these
// must outlive the panel.
void LoginBonusPanel::Initialize(const Data::LoginBonusMasterData& row, PlayerDataManager& playerDataManager,
                                 IItemStatusDialogs* itemStatusDialogManager) {
  row_ = &row;
  const std::vector<Data::LoginBonusItemData>& items = row.LoginBonusItemDataList();
  GameObject* parent = iconParent_.Get();
  while (itemCountIconList_.size() < items.size())
    itemCountIconList_.push_back(ItemCountIcon::Create("ItemCountIcon", parent, kIconSize));
  for (size_t i = 0; i < itemCountIconList_.size(); ++i) {
    ItemCountIcon* icon = itemCountIconList_[i];
    if (i >= items.size()) {
      icon->GetGameObject().SetActive(false);
      continue;
    }
    const int32_t id = items[i].Id();
    IItemStatusData* status = playerDataManager.GetItemStatusData(id);
    icon->SetOnceNoneText(true);
    if (status != nullptr) icon->SetData(status, *Define::GetValue(id, items[i].Count()));
    // Each icon goes first, so the day's items stand in reverse order.
    icon->GetGameObject().SetAsFirstSibling();
    if (CommonScrollButton* tap = icon->GetCommonScrollButton()) {
      tap->SetIsEnable(itemStatusDialogManager != nullptr && itemStatusDialogManager->IsButtonEnable(id));
      tap->SetClick([itemStatusDialogManager, status] {
        if (itemStatusDialogManager != nullptr && status != nullptr) itemStatusDialogManager->OpenDialog(*status);
      });
    }
    // Black multiplies the picture's colours away and leaves its outline.
    if (id == SilhouetteId) icon->SetIconColor({0, 0, 0, 1});
  }
  if (TextEx* text = daysText_.Get())
    text->SetRichText(platform::l10n::Format(ScriptLocalization::Common::Days(), row.Day()));
}

int32_t LoginBonusPanel::Day() const { return row_ != nullptr ? row_->Day() : 0; }

void LoginBonusPanel::Play(const std::string& state) {
  if (AnimatorCallback* a = animator_.Get()) a->Play(state);
}

void LoginBonusPanel::StartStamp(std::function<void()> onEnd) {
  AnimatorCallback* a = animator_.Get();
  // Without an animator the callback runs at once, because StampSequence waits for it and would
  // otherwise stay suspended with closing locked.
  if (a == nullptr || a->GetAnimator() == nullptr) {
    if (onEnd) onEnd();
    return;
  }
  a->PlayCallback("Stamp", std::move(onEnd));
}

std::string LoginBonusPanel::StateName() const {
  AnimatorCallback* a = animator_.Get();
  return a != nullptr ? a->GetCurrentAnimatorStateInfo(0).name : std::string();
}

void LoginBonusPanel::StampSe() {
  ++stampSeCount_;
  if (SoundManager* sound = AppRootSound()) sound->PlayUISe(SeDefine::LoginBonusStamp);
}

// The stamp sound is triggered by an animation event, so it falls where the clip places it. Other
// event names return false as not handled.
bool LoginBonusPanel::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != "StampSe") return false;
  StampSe();
  return true;
}

// ---- LoginBonusDialog ----

LoginBonusDialog* LoginBonusDialog::Create(GameObject* parent, const UserStatusManager* userStatusManager) {
  ListDialogParts parts = BuildListDialog("LoginBonusDialog", parent, ScriptLocalization::Common::OK());
  auto* dialog = parts.root->AddComponent<LoginBonusDialog>();
  dialog->userStatusManager_ = userStatusManager;
  dialog->title_ = parts.title;
  dialog->button_ = parts.button;
  // The lines take the body's place.
  if (parts.body != nullptr) {
    GameObject& body = parts.body->GetGameObject();
    dialog->lineParent_ = &Node(body).Column(12, {20, 20, 10, 10}).Object();
  }
  // The handler checks closeEnable_ itself, so a click during the stamp does nothing.
  parts.button->SetClick([dialog] {
    if (dialog->closeEnable_) dialog->CloseDialog();
  });
  dialog->SetParts(parts.animator, parts.closeScreen, nullptr, parts.window);
  parts.root->SetActive(false);
  return dialog;
}

// Gives each day the index of its line and never splits a day: one that would take the total past
// LineItemMax starts a new line. If the limit were 5, counts {3, 2, 1} would give {0, 0, 1}.
std::vector<int> LoginBonusDialog::LineIndexes(const std::vector<int>& itemCounts) {
  std::vector<int> lines;
  int line = 0, total = 0;
  for (int k : itemCounts) {
    total += k;
    if (total > LineItemMax && !lines.empty()) {
      ++line;
      total = k;
    }
    lines.push_back(line);
  }
  return lines;
}

// Lists the calendar as text, for example "day 2: 7 x 3, 9 x 1", with " (received)" added up to
// the counted day. Without master data the list is empty.
std::vector<std::string> LoginBonusDialog::CalendarLines() const {
  std::vector<std::string> lines;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return lines;
  const int32_t received = userStatusManager_ != nullptr ? userStatusManager_->LoginBonusCount() : 0;
  for (const Data::LoginBonusMasterData& row : master->LoginBonusMasterDataList()) {
    std::string items;
    for (const Data::LoginBonusItemData& item : row.LoginBonusItemDataList())
      items += fmt::format("{}{} x {}", items.empty() ? "" : ", ", item.Id(), item.Count());
    lines.push_back(fmt::format("day {}: {}{}", row.Day(), items, row.Day() <= received ? " (received)" : ""));
  }
  return lines;
}

GameObject* LoginBonusDialog::Line(size_t index) {
  while (lineList_.size() <= index) {
    Node line = Node::Under(lineParent_.Get(), "Line" + std::to_string(lineList_.size()))
                    .Prefer(-1, kLineHeight)
                    .Row(10);
    lineList_.push_back(&line.Object());
  }
  return lineList_[index];
}

void LoginBonusDialog::Initialize(PlayerDataManager& playerDataManager, ItemRewardDialog* itemRewardDialog,
                                  IItemStatusDialogs* itemStatusDialogManager) {
  GetGameObject().SetActive(true);
  playerDataManager_ = &playerDataManager;
  itemRewardDialog_ = itemRewardDialog;
  itemStatusDialogManager_ = itemStatusDialogManager;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  // Panels are made once; a later call updates the stored pointers and leaves existing panels as
  // they are.
  if (master == nullptr || !loginBonusPanelList_.empty()) return;
  const std::vector<Data::LoginBonusMasterData>& rows = master->LoginBonusMasterDataList();
  std::vector<int> counts;
  for (const Data::LoginBonusMasterData& row : rows) counts.push_back(static_cast<int>(row.LoginBonusItemDataList().size()));
  const std::vector<int> lines = LineIndexes(counts);
  for (size_t i = 0; i < rows.size(); ++i) {
    LoginBonusPanel* panel = LoginBonusPanel::Create(Line(static_cast<size_t>(lines[i])));
    panel->Initialize(rows[i], playerDataManager, itemStatusDialogManager);
    loginBonusPanelList_.push_back(panel);
  }
}

// Keeps the flag, the close button and the dialog's own button in step, so one of them does not
// stay usable while the others are locked.
void LoginBonusDialog::SetCloseEnable(bool enable) {
  closeEnable_ = enable;
  SetActiveCloseButton(enable);
  if (CommonButton* button = button_.Get()) button->SetIsEnable(enable);
}

void LoginBonusDialog::OpenDialog(bool isAnimation, Action onCloseAction) {
  isAnimation_ = isAnimation;
  if (TextEx* t = title_.Get()) t->SetRichText(ScriptLocalization::Common::LoginBonus());
  TaskDialog::OpenDialog();
  onCloseAction_ = std::move(onCloseAction);
  SetCloseEnable(!isAnimation);
  stampPanel_ = nullptr;
  loginBonusCount_ = userStatusManager_ != nullptr ? userStatusManager_->LoginBonusCount() : 0;
  if (isAnimation) {
    // The check has counted today already: today's panel is the counted day.
    for (LoginBonusPanel* panel : loginBonusPanelList_)
      if (panel->Day() == loginBonusCount_) {
        stampPanel_ = panel;
        break;
      }
    // With no panel for today, OnOpenAction starts no sequence, so nothing later would unlock the
    // dialog.
    if (stampPanel_ == nullptr) SetCloseEnable(true);
  } else {
    ++loginBonusCount_;
  }
  // With a count of 3, an animated opening shows days 1 and 2 as stamped and leaves day 3 waiting
  // for its stamp; a plain one compares with 4, so days 1 to 3 are stamped.
  for (LoginBonusPanel* panel : loginBonusPanelList_) panel->Play(panel->Day() >= loginBonusCount_ ? "Wait" : "StampWait");
}

void LoginBonusDialog::OnOpenAction() {
  TaskDialog::OnOpenAction();
  if (LoginBonusPanel* panel = stampPanel_) {
    // Cleared before the start, so one opening stamps at most once.
    stampPanel_ = nullptr;
    platform::async::StartCoroutine(*this, StampSequence(panel));
  }
}

platform::async::Sequence LoginBonusDialog::StampSequence(LoginBonusPanel* panel) {
  co_await Utility::Timer::WaitTime(StampWaitTime);
  platform::async::CompletionSource<void> stamped;
  // The callback has its own copy of the completion source; setting its result when the stamp ends
  // resumes the wait below.
  panel->StartStamp([stamped]() mutable { stamped.TrySetResult(); });
  co_await stamped.GetTask();
  co_await Utility::Timer::WaitTime(StampWaitTime);
  ItemRewardDialog* reward = itemRewardDialog_.Get();
  const Data::LoginBonusMasterData* row = panel->MasterData();
  // With no reward dialog to close, its close action cannot lift the lock, so that happens here.
  if (reward == nullptr || row == nullptr) {
    SetCloseEnable(true);
    co_return;
  }
  std::vector<AddItemData> items;
  for (const Data::LoginBonusItemData& item : row->LoginBonusItemDataList())
    items.emplace_back(item.Id(), static_cast<int64_t>(item.Count()));
  // A handle is captured instead of this, since the reward dialog may close after this one is
  // gone; Get then gives null and nothing is touched.
  platform::engine::Handle<LoginBonusDialog> self(this);
  // A day without items still unlocks: ItemRewardDialog runs the action at once for an empty list.
  reward->OpenDialog(
      ScriptLocalization::Common::GettingReward2(), items,
      [self] {
        if (LoginBonusDialog* alive = self.Get()) alive->SetCloseEnable(true);
      },
      true);
}

void LoginBonusDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  // Taken out and cleared first, so the action runs once and may open the dialog again with a new
  // one.
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace Orvane
