#pragma once
// The offline reward: the main dialog previews the claim for the minutes since the last
// one and its timer, the video dialog the fixed claim of a rewarded video. Each claim
// grants exactly the prepared preview and hands its next seed back to the controller.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/shop/PlaceholderDialog.h"
#include "state/player/Callbacks.h"
#include "state/progression/OfflineRewardValue.h"

namespace Orvane {

class AdButton;
class ItemCountIconScroll;
class OfflineRewardController;
class SelectStatusButton;

class OfflineRewardDialog : public PlaceholderDialog {
 public:
  static constexpr float SizeHtmlTextRate = 1.3888888f;

  // The dialog and its ad reward dialog, both under the parent.
  static OfflineRewardDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  // Prepares both previews, sets both buttons, hides the video dialog, opens.
  void OpenDialog() override;
  // One claim; nothing when it is not possible.
  void GetReward(bool isAd);
  bool IsActive() const;

  // The video claim's dialog, a task dialog of its own.
  PlaceholderDialog* AdRewardDialog() const { return adRewardDialog_.Get(); }
  OfflineRewardController* GetOfflineRewardController() const;
  bool IsPossibleOfflineReward() const;
  bool IsPossibleAdOfflineReward() const;

  const OfflineRewardValue& FreeReward() const { return free_; }
  const OfflineRewardValue& AdReward() const { return ad_; }
  int32_t RewardCalMinute() const { return free_.rewardMinute; }
  TextEx* OfflineTimeText() const { return offlineTimeText_.Get(); }
  TextEx* RewardTimeText() const { return rewardTimeText_.Get(); }
  TextEx* AdRewardTimeText() const { return adRewardTimeText_.Get(); }
  ItemCountIconScroll* FreeScroll() const { return freeScroll_.Get(); }
  ItemCountIconScroll* AdScroll() const { return adScroll_.Get(); }
  SelectStatusButton* GetRewardButton() const { return getRewardButton_.Get(); }
  SelectStatusButton* AdRewardDialogButton() const { return adRewardDialogButton_.Get(); }
  AdButton* AdGetRewardButton() const { return adGetRewardButton_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetItemReward();
  void SetAdItemReward();
  void SetButtons();
  void StartWatch();
  void StopWatch();
  void OnTick();
  void OpenAdDialog();
  std::string RemainingText(bool isAd) const;

  PlayerIconsBinding bound_;
  OfflineRewardValue free_;
  OfflineRewardValue ad_;
  platform::engine::Handle<PlaceholderDialog> adRewardDialog_;
  platform::engine::Handle<TextEx> stageNameText_;
  platform::engine::Handle<TextEx> offlineTimeText_;
  platform::engine::Handle<TextEx> goldPerMinuteText_;
  platform::engine::Handle<TextEx> matatabiPerMinuteText_;
  platform::engine::Handle<TextEx> possibleRewardGetText_;
  platform::engine::Handle<TextEx> rewardTimeText_;
  platform::engine::Handle<platform::engine::GameObject> rewardUpObject_;
  platform::engine::Handle<TextEx> rewardUpText_;
  platform::engine::Handle<TextEx> adRewardTimeText_;
  platform::engine::Handle<ItemCountIconScroll> freeScroll_;
  platform::engine::Handle<ItemCountIconScroll> adScroll_;
  platform::engine::Handle<TextEx> adDialogText_;
  platform::engine::Handle<SelectStatusButton> getRewardButton_;
  platform::engine::Handle<SelectStatusButton> adRewardDialogButton_;
  platform::engine::Handle<AdButton> adGetRewardButton_;
  platform::async::DisposablePtr offlineRewardDisposable_;
  std::vector<std::pair<Callbacks<>*, int64_t>> subscriptions_;
};

}  // namespace Orvane
