#pragma once
// The banners of the dungeon list: one per dungeon kind. A ticket dungeon's banner shows
// its tickets (or the rewarded-video entries left, or the countdown to their refill), its
// skip toggle and its level buttons, and starts the dungeon: the battle through the game
// scene, or with the skip toggle on, the grant of n runs at once followed by the skip
// direction and the result. The challenge banner keeps the damage record; the
// previous-life banner is paid with gold.
#include <cstdint>
#include <functional>
#include <string>

#include "core/NumeralEx.h"
#include "core/types/DungeonType.h"
#include "platform/async/Disposable.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "services/AdVideo.h"
#include "store/master/ReleaseContentDefine.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {
class CommonScrollButton;
class DungeonData;
class DungeonDataController;
class DungeonDialog;
class ItemRewardDialog;
class ItemStatusData;
class NoticeDialog;
class PlayerDataManager;
class SelectStatusButton;
class SpecialStatusData;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIDungeon {

using StartDungeonAction = std::function<void(DungeonData&)>;
// A rewarded video of a use: true when it was earned. The banners ask through this so a
// test or a tool can stand in for the ad network.
using AdRequest = std::function<platform::async::Task<bool>(AdVideo)>;

// The rewarded-video use of each dungeon kind.
AdVideo DungeonAdVideo(DungeonType type);
// The banner rig's animation of a kind ("Locked" appended while locked).
std::string BannerAnimationName(DungeonType type, bool locked);

class DungeonPanel : public platform::engine::Behaviour, public ICentralInfinityScrollChild {
 public:
  static constexpr platform::engine::Vector2 Size{640, 900};

  // Shrinks the banner to 90 % at distance 1 and darkens it beyond half the distance.
  void SetCentralDistanceRate(float rate) override;
  platform::ui::RectTransform* GetRectTransform() override;
  virtual void Initialize(PlayerDataManager& playerDataManager, StartDungeonAction onStartDungeon);
  // The buttons hand drags to the list.
  virtual void SetScroll(platform::ui::ScrollRect* scroll);

  DungeonData* DungeonStatusData() const { return dungeonStatusData_; }
  DungeonType GetDungeonType() const;
  SelectStatusButton* StartButton() const { return startButton_.Get(); }
  platform::ui::RectTransform* PanelTransform() const { return panel_.Get(); }
  platform::ui::Image* OverblackImage() const { return overblackImage_.Get(); }
  DungeonDataController* GetDungeonDataController() const;

 protected:
  // The frame every banner shares: the scaled panel, its dark cover, the start button.
  void BuildFrame(const std::string& name);
  platform::engine::GameObject& PanelObject() const;

  platform::engine::Handle<platform::ui::RectTransform> panel_;
  platform::engine::Handle<platform::ui::Image> overblackImage_;
  platform::engine::Handle<SelectStatusButton> startButton_;
  DungeonData* dungeonStatusData_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  StartDungeonAction onStartDungeon_;
};

class DungeonNormalPanel : public DungeonPanel {
 public:
  using DungeonPanel::Initialize;
  virtual void Initialize(PlayerDataManager& playerDataManager, DungeonDialog* dungeonDialog,
                          StartDungeonAction onStartDungeon, AdRequest adRequest);
  virtual void SetData(DungeonData& dungeonStatusData, ItemStatusData* consumItemStatusData,
                       ItemStatusData* rewardItemStatusData);
  virtual void StatusUpdate();
  virtual void SetDungeonSkipButton() = 0;
  // The start: the skip count (with the toggle on), then one rewarded video per missing
  // ticket, then StartDungeon. Ends without a change on a cancel or an unearned video.
  virtual platform::async::Task<void> OnClickStartButton();
  virtual void StartDungeon(bool isDungeonSkip, int32_t count) = 0;
  void SetDungeonSkipButton(bool isSkipPossible);
  void SetScroll(platform::ui::ScrollRect* scroll) override;
  void SetAdTimeText();
  void AdTimeDisposableDispose();

  bool IsUnlocked() const;
  bool IsDungeonSkipOn() const { return isDungeonSkip_; }
  bool IsAdCountdown() const { return adTimeDisposable_ != nullptr; }
  ItemStatusData* ConsumItem() const { return consumItemStatusData_; }
  SelectStatusButton* DungeonSkipButton() const { return dungeonSkipButton_.Get(); }
  TextEx* DungeonNameText() const { return dungeonNameText_.Get(); }
  TextEx* ConsumItemText() const { return consumItemText_.Get(); }
  TextEx* AdCountText() const { return adCountText_.Get(); }
  TextEx* ReleaseTermText() const { return releaseTermText_.Get(); }
  platform::engine::GameObject* TicketGroup() const;
  platform::engine::GameObject* AdGroup() const;
  platform::engine::GameObject* LockPanel() const;
  platform::engine::GameObject* CommonPanel() const;
  platform::ui::Image* DungeonImage() const { return dungeonImage_.Get(); }
  const std::string& BannerAnimation() const { return bannerAnimation_; }
  bool IsBannerGrey() const { return bannerGrey_; }

 protected:
  void BuildNormal(const std::string& name);
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Unbind();

  platform::engine::Handle<TextEx> dungeonNameText_, consumItemText_, adCountText_, releaseTermText_;
  platform::engine::Handle<platform::ui::Image> dungeonImage_, consumItemImage_;
  platform::engine::Handle<platform::engine::GameObject> lockPanel_, commonPanel_, ticketGroup_, adGroup_;
  platform::engine::Handle<SelectStatusButton> dungeonSkipButton_;
  std::string bannerAnimation_;
  bool bannerGrey_ = false;
  bool isDungeonSkip_ = false;
  bool starting_ = false;
  SpecialStatusData* dungeonSkipStatusData_ = nullptr;
  int64_t skipStatusSubscription_ = 0;
  ItemStatusData* consumItemStatusData_ = nullptr;
  int64_t consumSubscription_ = 0;
  int64_t adMaxSubscription_ = 0;
  DungeonDialog* dungeonDialog_ = nullptr;
  platform::engine::Handle<DungeonDialog> dungeonDialogHandle_;
  AdRequest adRequest_;
  platform::async::DisposablePtr adTimeDisposable_;
};

class DungeonLevelSelectPanel : public DungeonNormalPanel {
 public:
  static constexpr float LevelUpStep = 0.1f;
  static constexpr float LevelUpEnd = 0.13333334f;

  static constexpr const char* TemplateName = "DungeonLevelSelectPanel";
  static DungeonLevelSelectPanel* Create(const std::string& name, platform::engine::GameObject* parent);
  // The list's cell template.
  static void RegisterTemplate();
  void Build();
  using DungeonNormalPanel::Initialize;
  void Initialize(PlayerDataManager& playerDataManager, DungeonDialog* dungeonDialog, StartDungeonAction onStartDungeon,
                  AdRequest adRequest) override;
  void SetData(DungeonData& dungeonStatusData, ItemStatusData* consumItemStatusData,
               ItemStatusData* rewardItemStatusData) override;
  void StatusUpdate() override;
  void SetDungeonSkipButton() override;
  void StartDungeon(bool isDungeonSkip, int32_t count) override;

  void SetLevel(int32_t level);
  // Shows a level without changing the selection.
  void SetPanelLevel(int32_t level);
  void SetClearRewardText(int32_t level);
  void DungeonClear(int32_t count);
  void StartJumpLevelupEffect(int32_t startLevel, std::function<void()> onComplete);
  void StopLevelup();
  void SetSelectPossibleChallengeMaxLevel();
  void SetScroll(platform::ui::ScrollRect* scroll) override;

  int32_t SelectLevel() const { return selectLevel_; }
  int32_t PanelLevel() const { return panelLevel_; }
  bool IsLevelingUp() const { return levelUp_.running; }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* ClearRewardText() const { return clearRewardText_.Get(); }
  CommonScrollButton* LevelDownButton() const { return levelDownButton_.Get(); }
  CommonScrollButton* LevelUpButton() const { return levelUpButton_.Get(); }
  platform::engine::GameObject* RewardUpIcon() const { return rewardUpIcon_.Get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void RewardUpdate();

  platform::engine::Handle<TextEx> levelText_, clearRewardText_;
  platform::engine::Handle<CommonScrollButton> levelDownButton_, levelUpButton_;
  platform::engine::Handle<platform::engine::GameObject> rewardUpIcon_, levelUpEffect_;
  int32_t selectLevel_ = 1;
  int32_t panelLevel_ = 0;
  int32_t clearMaxLevel_ = 0;
  int64_t clearSubscription_ = 0;
  int64_t rewardSubscription_ = 0;
  int64_t rewardUpSubscription_ = 0;
  SpecialStatusData* rewardUpData_ = nullptr;
  struct LevelUp {
    bool running = false;
    int32_t level = 0;
    float wait = 0;
    bool ending = false;
    std::function<void()> onComplete;
  } levelUp_;
};

class DungeonChallengePanel : public DungeonNormalPanel {
 public:
  static DungeonChallengePanel* Create(const std::string& name, platform::engine::GameObject* parent);
  using DungeonNormalPanel::Initialize;
  void Initialize(PlayerDataManager& playerDataManager, DungeonDialog* dungeonDialog, StartDungeonAction onStartDungeon,
                  AdRequest adRequest) override;
  void StatusUpdate() override;
  void SetDungeonSkipButton() override;
  platform::async::Task<void> OnClickStartButton() override;
  void StartDungeon(bool isDungeonSkip, int32_t count) override;
  void DungeonClear(int32_t) { StatusUpdate(); }
  TextEx* HighScoreText() const { return highScoreText_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  platform::engine::Handle<TextEx> highScoreText_;
  int64_t clearSubscription_ = 0;
};

class PreviousLifeDungeonPanel : public DungeonPanel {
 public:
  static PreviousLifeDungeonPanel* Create(const std::string& name, platform::engine::GameObject* parent);
  // Opens the help page; the game scene's web view by default.
  using OpenUrl = std::function<void(const std::string&)>;
  void Initialize(PlayerDataManager& playerDataManager, StartDungeonAction onStartDungeon) override;
  void SetOpenUrl(OpenUrl openUrl) { openUrl_ = std::move(openUrl); }
  // The dialog the clear-reward preview opens in (outside the list, so it is not clipped).
  void SetItemRewardDialog(ItemRewardDialog* dialog);
  ItemRewardDialog* GetItemRewardDialog() const;
  void PreviousLifeDungeonStatusUpdate();
  void OnClickStartButton();
  void OnClickInfoButton();
  void OnClickClearRewardButton();

  const Utility::NumeralEx& UseGold() const { return useGold_; }
  TextEx* CostText() const { return costText_.Get(); }
  TextEx* ReleaseText() const { return releaseText_.Get(); }
  platform::engine::GameObject* LockObject() const { return lockObject_.Get(); }
  bool IsLockTinted() const { return lockTinted_; }
  NoticeDialog* GetNoticeDialog() const { return noticeDialog_.Get(); }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  platform::engine::Handle<TextEx> costText_, releaseText_;
  platform::engine::Handle<platform::engine::GameObject> lockObject_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  Utility::NumeralEx useGold_{0};
  ReleaseCondition releaseRequest_{};
  ItemStatusData* gold_ = nullptr;
  int64_t goldSubscription_ = 0;
  bool lockTinted_ = false;
  OpenUrl openUrl_;
};

}  // namespace Orvane::MainGame::UIDungeon

namespace Orvane {
// The game scene's dungeon flows name the level-select banner from outside the channel.
using MainGame::UIDungeon::DungeonLevelSelectPanel;
}  // namespace Orvane
