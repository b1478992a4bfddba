#pragma once
// The quest dialog's list: the released daily or repeat quests, claimable first, each a
// recycled QuestPanel. A claim grants the saved amount at once and flies icons that
// raise the shown amount when they land.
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

class QuestInfinityScroll : public Utility::CommonInfinityScroll<QuestPanel> {
 public:
  using Entry = std::shared_ptr<QuestPanelData>;

  // A list over a viewport of the given size under the parent.
  static QuestInfinityScroll* Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize);

  // Both must outlive the list.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager);
  void SetDataList();
  void SetDailyQuestDataList();
  void SetRepeatQuestDataList();
  void QuestSorting();
  void ResetInfo() override;
  void GetReward(int32_t id, const Utility::INumeralEx& itemCount, platform::engine::Vector2 position);

  // Claimable first, received last, then by order and id.
  static void Sort(std::vector<Entry>& list);

  bool IsRepeatQuest() const { return isRepeatQuest_; }
  const std::vector<Entry>& DailyQuestDataList() const { return dailyQuestDataList_; }
  const std::vector<Entry>& RepeatQuestDataList() const { return repeatQuestDataList_; }
  const std::vector<Entry>& QuestDataList() const { return questDataList_; }
  // The shown row of a quest, or none.
  QuestPanel* RowOf(int32_t questId) const;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // The list's own set-up; callers use the one above.
  using Utility::CommonInfinityScroll<QuestPanel>::Initialize;
  void ChangeInfo(QuestPanel* row, int index);
  void InitializeContent(const std::vector<QuestPanel*>& rows);
  void ShowList(bool isRepeat);
  void Unsubscribe();

  bool isRepeatQuest_ = false;
  std::vector<Entry> dailyQuestDataList_;
  std::vector<Entry> repeatQuestDataList_;
  std::vector<Entry> questDataList_;
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> iconManager_;
  std::vector<std::pair<Callbacks<>*, int64_t>> releaseSubscriptions_;
};

}  // namespace Orvane
