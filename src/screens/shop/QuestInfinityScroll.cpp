/*
 * Wraps the released quests in QuestPanelData, one list per tab, and shows a sorted copy of one
 * list through recycled rows. Initialize comes first: it subscribes to releases and builds the
 * lists, and a later release rebuilds both. Row claims come back through GetReward, while
 * ResetInfo re-sorts and refreshes the rows. ChangeInfo binds a row to an entry and settles the
 * claims of a quest that lost its row mid-sequence.
 */
#include "screens/shop/QuestInfinityScroll.h"

#include <algorithm>

#include "platform/ui/Build.h"
#include "screens/shop/QuestListView.h"
#include "platform/ui/Widgets.h"
#include "state/player/AddItemData.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;

QuestInfinityScroll* QuestInfinityScroll::Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize) {
  return CreateQuestList<QuestInfinityScroll, QuestPanel>(parent, "QuestInfinityScroll", viewSize);
}

void QuestInfinityScroll::Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager) {
  // A repeated call would otherwise leave two subscriptions per quest, and one release would
  // rebuild the lists twice.
  Unsubscribe();
  playerDataManager_ = &playerDataManager;
  iconManager_ = iconManager;
  QuestDataController& quests = playerDataManager.GetQuestDataController();
  platform::engine::Handle<QuestInfinityScroll> self(this);
  const auto relist = [self] {
    if (QuestInfinityScroll* alive = self.Get()) alive->SetDataList();
  };
  for (DailyQuestData* quest : quests.DailyQuestDataList())
    if (!quest->IsReceive()) releaseSubscriptions_.emplace_back(&quest->OnRelease, quest->OnRelease.Add(relist));
  for (RepeatQuestData* quest : quests.RepeatQuestDataList())
    releaseSubscriptions_.emplace_back(&quest->OnRelease, quest->OnRelease.Add(relist));
  SetDataList();
}

// Holds raw pointers to the quests' events, so it has to run while the quests still exist.
void QuestInfinityScroll::Unsubscribe() {
  for (auto& [event, id] : releaseSubscriptions_) event->Remove(id);
  releaseSubscriptions_.clear();
}

void QuestInfinityScroll::OnDestroy() {
  Unsubscribe();
  CommonInfinityScroll<QuestPanel>::OnDestroy();
}

void QuestInfinityScroll::OnEnable() {
  if (IsInitialize()) ResetInfo();
}

// Makes new wrappers, so a sequence still running belongs to an old one. A row keeps that old
// wrapper until it is rebound, and ChangeInfo then grants the rest.
void QuestInfinityScroll::SetDataList() {
  if (playerDataManager_ == nullptr) return;
  QuestDataController& quests = playerDataManager_->GetQuestDataController();
  dailyQuestDataList_.clear();
  repeatQuestDataList_.clear();
  for (DailyQuestData* quest : quests.DailyQuestDataList())
    if (quest->IsRelease()) dailyQuestDataList_.push_back(std::make_shared<QuestPanelData>(*quest));
  for (RepeatQuestData* quest : quests.RepeatQuestDataList())
    if (quest->IsRelease()) repeatQuestDataList_.push_back(std::make_shared<QuestPanelData>(*quest));
  ShowList(isRepeatQuest_);
}

void QuestInfinityScroll::SetDailyQuestDataList() { ShowList(false); }
void QuestInfinityScroll::SetRepeatQuestDataList() { ShowList(true); }

// The copied vector shares its entries with the tab's list, so sorting reorders only what is
// shown. isRepeatQuest_ is set before the base set-up because ChangeInfo hands it to the rows.
void QuestInfinityScroll::ShowList(bool isRepeat) {
  questDataList_ = isRepeat ? repeatQuestDataList_ : dailyQuestDataList_;
  isRepeatQuest_ = isRepeat;
  QuestSorting();
  platform::engine::Handle<QuestInfinityScroll> self(this);
  CommonInfinityScroll<QuestPanel>::Initialize(
      static_cast<int>(questDataList_.size()),
      [self](QuestPanel* row, int index) {
        if (QuestInfinityScroll* alive = self.Get()) alive->ChangeInfo(row, index);
      },
      [self](const std::vector<QuestPanel*>& rows) {
        if (QuestInfinityScroll* alive = self.Get()) alive->InitializeContent(rows);
      });
}

// Nulls go first, as the comparison dereferences both sides. A running sequence counts as
// claimable, so a repeat quest keeps its place during the wait after its last claim. With order 1
// unclaimable, order 2 claimable and order 3 received, the result is 2, 1, 3.
void QuestInfinityScroll::Sort(std::vector<Entry>& list) {
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a->IsReceive() != b->IsReceive()) return !a->IsReceive();
    const bool ca = a->IsPossibleGetReward() || a->IsAnimation();
    const bool cb = b->IsPossibleGetReward() || b->IsAnimation();
    if (ca != cb) return ca;
    if (a->Order() != b->Order()) return a->Order() < b->Order();
    return a->Id() < b->Id();
  });
}

void QuestInfinityScroll::QuestSorting() { Sort(questDataList_); }

// Sorts before the refresh because ChangeInfo looks entries up by index.
void QuestInfinityScroll::ResetInfo() {
  QuestSorting();
  CommonInfinityScroll<QuestPanel>::ResetInfo();
}

void QuestInfinityScroll::InitializeContent(const std::vector<QuestPanel*>& rows) { InitializeQuestRows(this, rows); }

void QuestInfinityScroll::ChangeInfo(QuestPanel* row, int index) {
  if (index < 0 || index >= static_cast<int>(questDataList_.size()) || playerDataManager_ == nullptr) return;
  const Entry entry = questDataList_[static_cast<size_t>(index)];
  // Taken before SetData, which replaces the row's quest and detaches the old one from this row.
  // If another row already hosts the old quest, its sequence goes on there and nothing is granted
  // here.
  const Entry previous = row->QuestData();
  row->SetData(entry, playerDataManager_->GetItemStatusData(entry->ItemId()), isRepeatQuest_);
  if (!previous || !previous->IsAnimation() || previous->IsPossibleAnimation()) return;
  // The quest left the view mid-sequence: what is left is granted now, without icons.
  const int32_t id = previous->ItemId();
  // One grant covers the rest: 10 per claim with 3 claims left adds 30.
  const Utility::IntegerEx each = previous->ItemCount();
  const int n = previous->GetAllRewardValue();
  if (n > 0) {
    AddItemData data(id);
    data.SetCount(std::make_unique<Utility::IntegerEx>(each * static_cast<int64_t>(n)));
    playerDataManager_->AddItem(data, PaymentType::Free);
  }
  // This can lead back into ChangeInfo, but GetAllRewardValue has ended the old sequence, so the
  // same claims are not granted again.
  ResetInfo();
}

void QuestInfinityScroll::GetReward(int32_t id, const Utility::INumeralEx& itemCount, platform::engine::Vector2 position) {
  if (playerDataManager_ == nullptr) return;
  AddItemData data(id);
  data.SetCount(itemCount.Clone());
  playerDataManager_->AddItemReal(data, PaymentType::Free);
  // Without an icon manager no icon can land, so the shown amount is raised directly.
  if (ItemStatusIconControllerManager* icons = iconManager_.Get())
    icons->AddItemGame(data, position);
  else
    playerDataManager_->GetItemStatusController().AddItemGame(data);
}

// Inactive rows are skipped because a row keeps its quest until the next SetData.
QuestPanel* QuestInfinityScroll::RowOf(int32_t questId) const {
  for (QuestPanel* row : ItemList())
    if (row->GetGameObject().ActiveSelf() && row->QuestData() && row->QuestData()->Id() == questId) return row;
  return nullptr;
}

}  // namespace Orvane
