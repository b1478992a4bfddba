#pragma once
// The season pass's reward track: one panel per listed rank with its free and premium
// reward, the fixed loop panel for the ranks past them, the current-rank marker and the
// rank-up presentation. Claims go through the pass controller; what cannot be claimed
// opens the item's detail dialog instead.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "screens/shop/PassRewardPanel.h"
#include "store/master/QuestMasterData.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {

class IItemStatusDialogs;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class SpecialStatusData;

class PassRewardInfinityScroll : public Utility::CommonInfinityScroll<PassRewardPanel> {
 public:
  static constexpr platform::engine::Vector2 RigScale{0.5f, 0.5f};
  static constexpr float ShrinkTime = 0.033333335f;
  static constexpr float SettleTime = 0.1f;

  // The list and, under `loopParent`, the loop panel.
  static PassRewardInfinityScroll* Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize);

  void SetDialogs(ItemRewardDialog* itemRewardDialog, IItemStatusDialogs* itemStatusDialogs);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager);
  void SetLoopPanel();
  void GetReward(int32_t rank, bool isPass);
  // The lowest unclaimed loop rank not above the current rank, when there is one.
  bool IsReceaveRewardLoopRank(int32_t& rank) const;
  void ResetInfo() override;
  // The presentation of a new rank; only while the track shows.
  void StartRankUpAnimation();

  LoopPassRewardPanel* LoopPanel() const { return loopPassRewardPanel_.Get(); }
  platform::engine::GameObject* Marker() const { return heroAnimation_.Get(); }
  bool IsAnimation() const { return isAnimation_; }
  int32_t MaxListedRank() const { return maxRankPassData_ ? maxRankPassData_->Rank() : 0; }
  // The shown panel of a rank, or none.
  PassRewardPanel* PanelOf(int32_t rank) const;
  const std::vector<Data::PassMasterData>& PassPanelDataList() const { return passPanelDataList_; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // The list's own set-up; callers use the one above.
  using Utility::CommonInfinityScroll<PassRewardPanel>::Initialize;
  void ChangeInfo(PassRewardPanel* panel, int index);
  void InitializePanel(const std::vector<PassRewardPanel*>& panels);
  const Data::PassMasterData* RowOf(int32_t rank) const;
  bool IsOpenPremium() const;
  void SetMarker(PassRewardPanel* panel, bool show);
  platform::async::Sequence RankUpAnimation();
  platform::async::Sequence RigScaleAnimation(float start, float end, float time);
  void SetMarkerScale(float rate);
  void Unsubscribe();

  platform::engine::Handle<LoopPassRewardPanel> loopPassRewardPanel_;
  platform::engine::Handle<platform::engine::GameObject> heroAnimation_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  IItemStatusDialogs* itemStatusDialogs_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  SpecialStatusData* premiumPassData_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> itemStatusIconControllerManager_;
  std::vector<Data::PassMasterData> passDataList_;
  std::vector<Data::PassMasterData> passPanelDataList_;
  std::optional<Data::PassMasterData> maxRankPassData_;
  std::optional<Data::PassMasterData> loopRankPassData_;
  platform::async::SequenceHandle rankUpAnimation_;
  bool isAnimation_ = false;
  std::vector<std::pair<Callbacks<>*, int64_t>> subscriptions_;
};

}  // namespace Orvane
