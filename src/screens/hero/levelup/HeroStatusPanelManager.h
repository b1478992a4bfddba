#pragma once
// The home screen where gold becomes hero stats: a recycled list of stat rows with the
// brilliance and reincarnation rows at computed places, the level-up speed selector
// above it, and a finger that points at a button after many single taps.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types/HeroStatusType.h"
#include "platform/engine/Object.h"
#include "platform/ui/Layout.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "ui/channels/IChannelManager.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {

class CommonScrollButton;
class HeroLevelUpStatusData;
class ItemStatusData;
class NoticeDialog;
class PlayerDataManager;
class ReincarnationDialog;
class TaskDialogManager;
class TextEx;

class HeroStatusPanelManager : public Utility::CommonInfinityScroll<LevelUpStatusPanel>, public IChannelManager {
 public:
  using Base = Utility::CommonInfinityScroll<LevelUpStatusPanel>;
  using Base::Initialize;
  using Base::SetPosition;

  enum class HeroStatusPanelType : int32_t {
    Attack = 1,
    HitPoint = 2,
    HitPointRecovery = 3,
    AttackSpeed = 4,
    CriticalRate = 5,
    CriticalAttack = 6,
    SuperCriticalRate = 7,
    SuperCriticalAttack = 8,
    GuardianAttack = 9,
    BrillianceAttack = 10,
    Reincarnation = 11,
  };

  static constexpr float DefaultTopSpace = 98.5f;
  static constexpr float SpeedButtonSpace = 152;
  static constexpr const char* CellTemplateName = "LevelUpStatusPanel";
  static constexpr const char* FingerController = "LevelUpFinger";
  static constexpr const char* FingerAnimation = "PressAnimation";
  // The finger shows from the tap after this many.
  static constexpr int FingerClickCount = 19;
  static constexpr float FingerInsideTolerance = 20;
  static constexpr float FingerAbove = 30;
  static constexpr float ChannelHeight = 900;
  // The channel sits above the HUD's channel bar.
  static constexpr float ChannelBarHeight = 190;

  // The channel's objects on its own object: the list, the two fixed rows, the speed
  // selector and the finger. Initialize builds them when nobody did.
  void Build();
  // The short notice for lack of gold or mackerel (the HUD's); before Initialize.
  void SetNoticeDialog(NoticeDialog* noticeDialog);

  void Initialize(PlayerDataManager* playerDataManager, TaskDialogManager* taskDialogManager);
  // Rebuilds the row list and re-lays the list.
  void Reflesh();
  // Scrolls the row to the top; a row not in the list is ignored and never calls back.
  void SetPosition(HeroStatusPanelType heroStatusPanelType, bool isAnimation, std::function<void()> complete);

  ChannelType GetChannelType() const override { return ChannelType::LevelUpStatus; }
  void Open(int value1 = -1, int value2 = -1) override;
  void Close() override {}
  bool IsOpenDialog() override;
  void OnScrollMove() override;

  PlayerDataManager* Player() const { return playerDataManager_; }
  TaskDialogManager* GetTaskDialogManager() const { return taskDialogManager_; }
  ReincarnationStatusPanel* GetReincarnationStatusPanel() const { return reincarnationStatusPanel_.Get(); }
  BrillianceAttackStatusPanel* GetBrillianceAttackStatusPanel() const { return brillianceAttackStatusPanel_.Get(); }
  ReincarnationDialog* GetReincarnationDialog() const { return reincarnationDialog_.Get(); }
  const std::vector<HeroStatusPanelType>& HeroStatusPanelTypeList() const { return heroStatusPanelTypeList_; }
  const std::vector<HeroLevelUpStatusData*>& LevelUpStatusDataList() const { return levelUpStatusDataList_; }
  platform::engine::GameObject* LevelupSpeedParent() const { return levelupSpeedParent_.Get(); }
  CommonScrollButton* LevelupSpeedButton() const { return levelupSpeedButton_.Get(); }
  TextEx* LevelupSpeedText() const { return levelupSpeedText_.Get(); }
  platform::engine::GameObject* FingerObject() const { return fingerObject_.Get(); }
  platform::ui::PositionConstraint* FingerConstraint() const { return fingerConstraint_.Get(); }
  platform::ui::Animator* FingerAnimator() const { return fingerAnimator_.Get(); }
  int ClickCount() const { return clickCount_; }
  HeroStatusType FingerHeroStatusType() const { return fingerHeroStatusType_; }
  // How many listeners the channel keeps on the mackerel's shown amount (the opening one
  // leaves after its first call).
  int MackerelOpenListeners() const { return mackerelOpenListener_ != 0 ? 1 : 0; }

  // The rows for a state, top to bottom (the order the list shows).
  static std::vector<HeroStatusPanelType> SortedRows(const std::vector<HeroLevelUpStatusData*>& stats, bool hasGuardian,
                                                     bool reincarnationRow, bool brillianceOpen);

 protected:
  void OnDestroy() override;

 private:
  void SetSortingStatusType();
  IrregularItemList GetIrregularPanelList();
  void ContentInitialize(const std::vector<LevelUpStatusPanel*>& panelList);
  void StatusChenge(LevelUpStatusPanel* panel, int index);
  void SetLevelupSpeedPanel();
  void SetLevelUpSpeed();
  void OpenReincarnationDialog();
  void SetFingerObject(HeroStatusType heroStatusType);
  LevelUpStatusPanel* GetFingerObjectPosition(HeroStatusType heroStatusType) const;
  void OpenNotice(int noticeDialogType);
  bool HasGuardian() const;
  bool ReincarnationRowShown() const;
  int IndexOf(HeroStatusPanelType type) const;

  PlayerDataManager* playerDataManager_ = nullptr;
  TaskDialogManager* taskDialogManager_ = nullptr;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<BrillianceAttackStatusPanel> brillianceAttackStatusPanel_;
  platform::engine::Handle<ReincarnationStatusPanel> reincarnationStatusPanel_;
  platform::engine::Handle<ReincarnationDialog> reincarnationDialog_;
  platform::engine::Handle<platform::engine::GameObject> levelupSpeedParent_;
  platform::engine::Handle<CommonScrollButton> levelupSpeedButton_;
  platform::engine::Handle<TextEx> levelupSpeedText_;
  platform::engine::Handle<platform::engine::GameObject> fingerObject_;
  platform::engine::Handle<platform::ui::Animator> fingerAnimator_;
  platform::engine::Handle<platform::ui::PositionConstraint> fingerConstraint_;
  std::vector<HeroLevelUpStatusData*> levelUpStatusDataList_;
  std::vector<HeroStatusPanelType> heroStatusPanelTypeList_;
  ItemStatusData* goldStatusData_ = nullptr;
  ItemStatusData* mackerelStatusData_ = nullptr;
  int64_t mackerelOpenListener_ = 0;
  int clickCount_ = 0;
  HeroStatusType fingerHeroStatusType_ = HeroStatusType::None;
  bool built_ = false;
  bool initialized_ = false;
  // What the channel added to the state's events, taken off again when it goes.
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Orvane
