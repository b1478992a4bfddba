/*
 * Turns the beginner quests of one day into sorted row data and hands it to the recycling list
 * base. Initialize() has to run before SelectDay(), which rebuilds the data and gives the base a
 * row count and two callbacks; the base then asks ChangeInfo() to fill a row by index. Both sides
 * share the order of questDataList_.
 */
#include "screens/shop/BeginnerQuestInfinityScroll.h"

#include "screens/shop/QuestInfinityScroll.h"
#include "screens/shop/QuestListView.h"
#include "state/player/AddItemData.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

BeginnerQuestInfinityScroll* BeginnerQuestInfinityScroll::Create(platform::engine::GameObject* parent,
                                                                 platform::engine::Vector2 viewSize) {
  return CreateQuestList<BeginnerQuestInfinityScroll, QuestPanel>(parent, "BeginnerQuestInfinityScroll", viewSize);
}

void BeginnerQuestInfinityScroll::Initialize(PlayerDataManager& playerDataManager,
                                             ItemStatusIconControllerManager* iconManager) {
  playerDataManager_ = &playerDataManager;
  iconManager_ = iconManager;
}

void BeginnerQuestInfinityScroll::SelectDay(int day) {
  day_ = day;
  questDataList_.clear();
  // Without player data the list stays empty and the base keeps its earlier setup; the bounds
  // check in ChangeInfo() then turns row requests away.
  if (playerDataManager_ == nullptr) return;
  for (BeginnerQuestData* quest : playerDataManager_->GetQuestDataController().BeginnerQuestDataList())
    if (quest->Day() == day) questDataList_.push_back(std::make_shared<QuestPanelData>(*quest));
  // Sorting comes before the base starts, because a row index is a position in this list. With
  // five quests for the day, the base gets a count of 5 and indexes 0 to 4 are valid.
  QuestSorting();
  CommonInfinityScroll<QuestPanel>::Initialize(
      static_cast<int>(questDataList_.size()), [this](QuestPanel* row, int index) { ChangeInfo(row, index); },
      [this](const std::vector<QuestPanel*>& rows) { InitializeContent(rows); });
}

// Not received first, then claimable (or claiming), then by id: the quest list's order.
void BeginnerQuestInfinityScroll::QuestSorting() { QuestInfinityScroll::Sort(questDataList_); }

void BeginnerQuestInfinityScroll::ResetInfo() {
  // Only the order is renewed here: entries are neither reloaded nor added, so the row count from
  // SelectDay() still holds.
  QuestSorting();
  CommonInfinityScroll<QuestPanel>::ResetInfo();
}

void BeginnerQuestInfinityScroll::InitializeContent(const std::vector<QuestPanel*>& rows) { InitializeQuestRows(this, rows); }

void BeginnerQuestInfinityScroll::ChangeInfo(QuestPanel* row, int index) {
  if (index < 0 || index >= static_cast<int>(questDataList_.size()) || playerDataManager_ == nullptr) return;
  const Entry& entry = questDataList_[static_cast<size_t>(index)];
  row->SetData(entry, playerDataManager_->GetItemStatusData(entry->ItemId()), false);
}

void BeginnerQuestInfinityScroll::GetReward(int32_t id, const Utility::INumeralEx& itemCount,
                                            platform::engine::Vector2 position) {
  if (playerDataManager_ == nullptr) return;
  AddItemData data(id);
  // The caller's amount is a const reference, so the item data gets a clone of its own.
  data.SetCount(itemCount.Clone());
  playerDataManager_->AddItemReal(data, PaymentType::Free);
  // Just one branch raises the shown amount; running both would count the reward twice on screen.
  if (ItemStatusIconControllerManager* icons = iconManager_.Get())
    icons->AddItemGame(data, position);
  else
    playerDataManager_->GetItemStatusController().AddItemGame(data);
}

QuestPanel* BeginnerQuestInfinityScroll::RowOf(int32_t questId) const {
  // Rows are recycled, so an inactive one may still carry an old quest and is skipped. Null can
  // also mean that the quest is in the list but has no row at the moment.
  for (QuestPanel* row : ItemList())
    if (row->GetGameObject().ActiveSelf() && row->QuestData() && row->QuestData()->Id() == questId) return row;
  return nullptr;
}

}  // namespace Orvane
