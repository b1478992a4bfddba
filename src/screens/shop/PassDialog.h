#pragma once
// The season pass dialog: the season's name and time left, the rank with its gauge and
// rank-up button, the way to the premium pass offer, and two tabs, the reward track and
// the pass quests. It is made with its premium pass offer, both under the same parent.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "screens/shop/PremiumPassPurchaseDialog.h"
#include "shell/TaskDialog.h"

namespace platform::assets {
class TextureAsset;
}
namespace platform::ui {
class RawImage;
}

namespace Orvane {

class CommonButton;
class GradationController;
class IItemStatusDialogs;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class MoveUIIconController;
class NoticeIcon;
class PassGuardianPreview;
class PassQuestInfinityScroll;
class PassRewardInfinityScroll;
class PlayerDataManager;
class PointControllerLevelGauge;
class SelectStatusButton;
class SpecialStatusData;
class TextEx;

class PassDialog : public TaskDialog {
 public:
  static constexpr platform::engine::Color SelectColor1{243 / 255.0f, 100 / 255.0f, 251 / 255.0f, 1};
  static constexpr platform::engine::Color SelectColor2{243 / 255.0f, 144 / 255.0f, 251 / 255.0f, 1};
  static constexpr platform::engine::Color DefaultColor{197 / 255.0f, 101 / 255.0f, 209 / 255.0f, 1};
  static constexpr const char* PointSprite = "Pass/SeasonPoint";
  static constexpr int BackgroundLayerCount = 2;

  // The dialog and its premium pass purchase dialog, both under the parent.
  static PassDialog* Create(platform::engine::GameObject* parent);
  // The items-received dialog and the item detail dialogs the track opens.
  void SetDialogs(ItemRewardDialog* itemRewardDialog, IItemStatusDialogs* itemStatusDialogs);
  // Once; while the season has ended nothing is set up and the dialog never opens.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  void OpenDialog() override;
  // The reward tab when true, the quest tab when false.
  void SetContent(bool isRewrd);
  void SetGauge(bool isAnimation);
  void SetRewardNoticeIcon();
  void SetQuestNoticeIcon();
  void OnClickRankUp();
  // Whether a rank up to the current rank holds an unclaimed reward.
  bool HasClaimableReward() const;

  bool IsInitialized() const { return initialized_; }
  PremiumPassPurchaseDialog* GetPremiumPassPurchaseDialog() const { return premiumPassPurchaseDialog_.Get(); }
  PassRewardInfinityScroll* RewardScroll() const { return passRewardInfinityScroll_.Get(); }
  PassQuestInfinityScroll* QuestScroll() const { return passQuestInfinityScroll_.Get(); }
  platform::engine::GameObject* PassRewardParent() const { return passRewardParent_.Get(); }
  platform::engine::GameObject* QuestParent() const { return questParent_.Get(); }
  SelectStatusButton* RankUpButton() const { return rankUpButton_.Get(); }
  SelectStatusButton* PremiumPassPurchaseButton() const { return premiumPassPurchaseButton_.Get(); }
  CommonButton* PassRewardButton() const { return passRewardButton_.Get(); }
  CommonButton* QuestButton() const { return questButton_.Get(); }
  NoticeIcon* PassRewardNoticeIcon() const { return passRewardNoticeIcon_.Get(); }
  NoticeIcon* QuestNoticeIcon() const { return questNoticeIcon_.Get(); }
  GradationController* PassRewardButtonGradation() const { return passRewardButtonGradation_.Get(); }
  GradationController* QuestButtonGradation() const { return questButtonGradation_.Get(); }
  PointControllerLevelGauge* PointLevelGauge() const { return pointLevelGauge_.Get(); }
  MoveUIIconController* IconController() const { return iconController_.Get(); }
  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* LimitTimeText() const { return limitTimeText_.Get(); }
  PassGuardianPreview* GuardianPreview() const { return guardianRig_.Get(); }
  const std::vector<platform::engine::Handle<platform::ui::RawImage>>& BackgroundImageList() const {
    return backgroundImageList_;
  }

 protected:
  void OnDisable() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void Dispose();
  void SetPremiumButton();

  platform::engine::Handle<platform::engine::GameObject> passRewardParent_;
  platform::engine::Handle<platform::engine::GameObject> questParent_;
  platform::engine::Handle<PassRewardInfinityScroll> passRewardInfinityScroll_;
  platform::engine::Handle<PassQuestInfinityScroll> passQuestInfinityScroll_;
  platform::engine::Handle<MoveUIIconController> iconController_;
  platform::engine::Handle<CommonButton> passRewardButton_;
  platform::engine::Handle<CommonButton> questButton_;
  platform::engine::Handle<GradationController> passRewardButtonGradation_;
  platform::engine::Handle<GradationController> questButtonGradation_;
  platform::engine::Handle<NoticeIcon> passRewardNoticeIcon_;
  platform::engine::Handle<NoticeIcon> questNoticeIcon_;
  platform::engine::Handle<PointControllerLevelGauge> pointLevelGauge_;
  platform::engine::Handle<SelectStatusButton> rankUpButton_;
  platform::engine::Handle<SelectStatusButton> premiumPassPurchaseButton_;
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<TextEx> limitTimeText_;
  platform::engine::Handle<PremiumPassPurchaseDialog> premiumPassPurchaseDialog_;
  platform::engine::Handle<PassGuardianPreview> guardianRig_;
  std::vector<platform::engine::Handle<platform::ui::RawImage>> backgroundImageList_;
  // The background textures the layers show, held while the dialog lives.
  std::vector<std::shared_ptr<platform::assets::TextureAsset>> textureList_;
  PlayerDataManager* playerDataManager_ = nullptr;
  SpecialStatusData* premiumPassData_ = nullptr;
  platform::async::DisposablePtr disposable_;
  std::vector<std::pair<Callbacks<>*, int64_t>> subscriptions_;
  bool initialized_ = false;
};

}  // namespace Orvane
