#pragma once
// The pass quests of the day: claimable first (a premium-only one only with the pass),
// received last. A claim adds the points to the saved total at once and flies six point
// icons to the pass gauge; the shown total rises when the last one lands.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IntegerEx.h"
#include "platform/engine/Math.h"
#include "screens/shop/PassQuestPanel.h"
#include "screens/shop/QuestPanelData.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {

class MoveUIIconController;
class PlayerDataManager;
class SpecialStatusData;

class PassQuestInfinityScroll : public Utility::CommonInfinityScroll<PassQuestPanel> {
 public:
  using Entry = std::shared_ptr<QuestPanelData>;
  static constexpr int IconCount = 6;
  static constexpr float IconDelay = 0.075f;

  static PassQuestInfinityScroll* Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize);

  void Initialize(PlayerDataManager& playerDataManager, MoveUIIconController* iconController);
  void QuestSorting();
  void ResetInfo() override;
  void GetReward(Utility::IntegerEx itemCount, platform::engine::Vector2 position);

  const std::vector<Entry>& QuestDataList() const { return questDataList_; }
  PassQuestPanel* RowOf(int32_t questId) const;
  // Point flights still in the air.
  int FlyingCount() const { return flying_; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // The list's own set-up; callers use the one above.
  using Utility::CommonInfinityScroll<PassQuestPanel>::Initialize;
  void ChangeInfo(PassQuestPanel* panel, int index);
  void InitializeContent(const std::vector<PassQuestPanel*>& panels);
  bool IsOpenPremium() const;
  void Unsubscribe();

  std::vector<Entry> questDataList_;
  PlayerDataManager* playerDataManager_ = nullptr;
  SpecialStatusData* premiumPassData_ = nullptr;
  platform::engine::Handle<MoveUIIconController> iconController_;
  std::vector<std::pair<Callbacks<>*, int64_t>> subscriptions_;
  int flying_ = 0;
};

}  // namespace Orvane
