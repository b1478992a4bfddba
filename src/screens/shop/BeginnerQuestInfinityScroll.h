#pragma once
// The beginner dialog's list: the selected day's quests as recycled quest rows, claimable
// first. A claim grants the saved amount at once and flies icons that raise the shown
// amount when they land.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/engine/Math.h"
#include "screens/shop/QuestPanel.h"
#include "screens/shop/QuestPanelData.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {

class ItemStatusIconControllerManager;
class PlayerDataManager;

class BeginnerQuestInfinityScroll : public Utility::CommonInfinityScroll<QuestPanel> {
 public:
  using Entry = std::shared_ptr<QuestPanelData>;
  static BeginnerQuestInfinityScroll* Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize);

  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager);
  void SelectDay(int day);
  void QuestSorting();
  void ResetInfo() override;
  void GetReward(int32_t id, const Utility::INumeralEx& itemCount, platform::engine::Vector2 position);

  int Day() const { return day_; }
  const std::vector<Entry>& QuestDataList() const { return questDataList_; }
  QuestPanel* RowOf(int32_t questId) const;

 private:
  using Utility::CommonInfinityScroll<QuestPanel>::Initialize;
  void ChangeInfo(QuestPanel* row, int index);
  void InitializeContent(const std::vector<QuestPanel*>& rows);

  int day_ = 0;
  std::vector<Entry> questDataList_;
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> iconManager_;
};

}  // namespace Orvane
