/*
 * Declares the tab's content and the group button it is made of. Create the content first, then
 * call Initialize with the player's data, then Open and Close as the tab changes. The content owns
 * the flow between fragments, release and collector level, while a group button looks after the
 * treasure worn in its own group. Both borrow the controller and the fragment item by raw pointer,
 * hold widgets through handles, and keep lists of removers for their data subscriptions.
 */
#pragma once
// The hidden treasure tab: six group buttons with the treasure worn in each, the
// fragments owned, the release of a random new treasure for fragments, the collector
// level with its bonus and level-up button (tap or hold), and the jump to the treasure
// dungeon. A group button opens the group dialog; a release plays its presentation.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {
class HiddenTreasureStatusController;
class HiddenTreasureStatusData;
class ItemStatusData;
class NoticeDialog;
class NoticeIcon;
class PlayerDataManager;
class PointControllerLevelGauge;
class SelectStatusButton;
class SpecialStatusData;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class HiddenTreasureDialog;
class HiddenTreasureReleaseAnimation;

// One cell of the grid, bound to a group number. It finds the worn treasure itself in the
// controller's equipment, so its owner only has to call DataUpdate when that changes.
class HiddenTreasureGroupButton : public platform::engine::Behaviour {
 public:
  // Shown when no treasure of the group is owned, and as the first face after Create.
  static constexpr const char* LockSprite = "Icon/Lock";
  static constexpr const char* PlusSprite = "Icon/Plus";
  // Enlarges treasure icons over their native size; the lock and the plus are drawn at scale 1.
  static constexpr float TreasureScale = 1.25f;

  static HiddenTreasureGroupButton* Create(const std::string& name, platform::engine::GameObject* parent);
  ~HiddenTreasureGroupButton() override;

  void Initialize(HiddenTreasureStatusController& controller, int groupNumber, ItemStatusData& itemStatusData);
  // The three updates narrow down: DataUpdate finds the worn treasure and calls StatusUpdate,
  // which redraws it and calls ItemStatusUpdate for the arrow alone.
  void DataUpdate();
  void StatusUpdate();
  void ItemStatusUpdate();
  void SetClick(std::function<void()> action);
  void AddConnectNoticeIcon(NoticeIcon* target);

  int GroupNumber() const { return groupNumber_; }
  // Null while nothing is worn in the group, and until the first DataUpdate.
  HiddenTreasureStatusData* GetHiddenTreasureStatusData() const { return shown_; }
  CommonButton* Button() const { return button_.Get(); }
  platform::ui::Image* HiddenTreasureImage() const { return hiddenTreasureImage_.Get(); }
  NoticeIcon* GetNoticeIcon() const { return noticeIcon_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  platform::engine::GameObject* PossibleLevelUpIconObject() const { return possibleLevelUpIconObject_.Get(); }

 private:
  void Unsubscribe();
  HiddenTreasureStatusController* controller_ = nullptr;
  ItemStatusData* itemStatusData_ = nullptr;
  int groupNumber_ = 0;
  // Borrowed from the controller's list, which owns the treasures; the pointers hold only as long
  // as that list keeps its entries.
  std::vector<HiddenTreasureStatusData*> groupStatusList_;
  // The treasure that the removers in releases_ belong to. Change the two together, as DataUpdate
  // does.
  HiddenTreasureStatusData* shown_ = nullptr;
  std::vector<std::function<void()>> releases_;
  // Kept apart from releases_, because the fragment subscription lasts while the worn treasure
  // changes.
  std::function<void()> itemRelease_;
  platform::engine::Handle<CommonButton> button_;
  platform::engine::Handle<platform::ui::Image> hiddenTreasureImage_;
  platform::engine::Handle<platform::engine::GameObject> shadow_, possibleLevelUpIconObject_;
  platform::engine::Handle<TextEx> levelText_, limitBreakText_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
};

class UIHiddenTreasureContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  // Groups are numbered from 1 to this value and fill the grid in rows of three, which makes two
  // rows.
  static constexpr int GroupCount = 6;
  // The two layouts of SetUIPosition: some treasure not owned, every one owned.
  struct Layout {
    float fragmentPanelY;
    platform::engine::Vector2 gridSize;
    float gridY;
    float gridTop;
    platform::engine::Vector2 gridSpacing;
    float topFrameY;
    float bottomFrameY;
  };
  // The width fits three cells and two gaps: 3 * 172 + 2 * 40 = 596. In height, the top padding,
  // two rows and one gap take 26 + 2 * 172 + 35 = 405 of the 406.
  static constexpr Layout SomeLockedLayout{-237, {596, 406}, 13, 26, {40, 35}, 53, -135};
  // With the release button gone the rows spread out: 35 + 2 * 172 + 58 = 437, within the height
  // of 456.
  static constexpr Layout AllOwnedLayout{-287, {596, 456}, -13, 35, {40, 58}, 67, -140};

  // The content with its group buttons, release, collector level, dialog and
  // presentation, hidden; the badge goes on badgeParent (the tab button).
  static UIHiddenTreasureContent* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog,
                                         platform::engine::GameObject* badgeParent);
  ~UIHiddenTreasureContent() override;

  void Initialize(PlayerDataManager* playerDataManager, std::function<void()> onClickDungeonButton);
  // The value is ignored; the tab has no sub-page to choose.
  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override;

  void UpdateGroupButton();
  void SetNoticeIcon();
  void UpdateFragmentButton();
  void SetGauge(bool isAnimation);
  void CollectorLevelUp();
  void SetUIPosition();
  // The release: a weighted draw over the treasures not owned yet.
  void Lot();
  // The draw alone: r uniform in [0, total weight], walked down the candidates.
  static HiddenTreasureStatusData* Draw(const std::vector<HiddenTreasureStatusData*>& candidates, float r);

  PlayerDataManager* Player() const { return playerDataManager_; }
  HiddenTreasureDialog* GetHiddenTreasureDialog() const { return dialog_.Get(); }
  SelectStatusButton* GetTreasureButton() const { return getTreasureButton_.Get(); }
  HiddenTreasureReleaseAnimation* GetReleaseAnimation() const { return releaseAnimation_.Get(); }
  const std::vector<platform::engine::Handle<HiddenTreasureGroupButton>>& HiddenTreasureGroupButtonList() const {
    return groups_;
  }
  NoticeIcon* GetNoticeIcon() const { return noticeIcon_.Get(); }
  TextEx* OpenFragmentCountText() const { return openFragmentCountText_.Get(); }
  TextEx* FragmentCountText() const { return fragmentCountText_.Get(); }
  platform::ui::Image* FragmentIcon() const { return hiddenTreasureFragmentIcon_.Get(); }
  SelectStatusButton* CollectorLevelUpButton() const { return collectorLevelUpButton_.Get(); }
  CommonButton* DungeonButton() const { return dungeonButton_.Get(); }
  platform::engine::GameObject* FragmentPanel() const { return fragmentPanel_.Get(); }
  platform::engine::GameObject* Grid() const { return buttonParent_.Get(); }
  // The jump to the treasure dungeon.
  const std::function<void()>& OnClickDungeonButton() const { return onClickDungeonButton_; }

 private:
  bool IsDiscount() const;
  bool AllOwned() const;
  void Release();

  PlayerDataManager* playerDataManager_ = nullptr;
  HiddenTreasureStatusController* controller_ = nullptr;
  ItemStatusData* itemStatusData_ = nullptr;
  // May be null, which IsDiscount treats as no discount.
  SpecialStatusData* discountStatus_ = nullptr;
  std::function<void()> onClickDungeonButton_;
  // Removers for the content's data subscriptions, run and emptied by Release before each new
  // binding and on destruction.
  std::vector<std::function<void()>> releases_;
  // Filled once by the first Initialize; the entry at index i is group i + 1.
  std::vector<platform::engine::Handle<HiddenTreasureGroupButton>> groups_;
  platform::engine::Handle<platform::engine::GameObject> buttonParent_, fragmentPanel_, bordImageTop_,
      bordImageBottom_;
  platform::engine::Handle<SelectStatusButton> getTreasureButton_, collectorLevelUpButton_;
  platform::engine::Handle<TextEx> openFragmentCountText_, fragmentCountText_, collectorLevelAttackRateText_,
      collectorPointHPRateText_;
  platform::engine::Handle<platform::ui::Image> hiddenTreasureFragmentIcon_;
  platform::engine::Handle<PointControllerLevelGauge> itemPointLevelGauge_;
  platform::engine::Handle<CommonButton> dungeonButton_;
  platform::engine::Handle<HiddenTreasureDialog> dialog_;
  platform::engine::Handle<HiddenTreasureReleaseAnimation> releaseAnimation_;
  // Sits on the tab button when Create is given one, and the group buttons' badges are connected
  // to it.
  platform::engine::Handle<NoticeIcon> noticeIcon_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
