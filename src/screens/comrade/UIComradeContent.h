#pragma once
// The comrade list tab: one icon button per comrade, the selected comrade's figure and
// numbers, buying a comrade with gold and levelling it with matatabi by tap or hold (the
// held button ramps to 32 tries a step with the high-speed setting), the level-up sparkle,
// and the ways into the knowledge, profile and evolution dialogs and the reveal. Costs
// are compared with the shown amounts; the spend checks the saved ones.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/SoundDefine.h"
#include "core/types/ShopItemType.h"
#include "platform/engine/Component.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Widgets.h"
#include "screens/comrade/ComradeDialogs.h"
#include "screens/comrade/ComradeEvolutionDialog.h"
#include "screens/comrade/ComradeIconButton.h"
#include "screens/comrade/GetComradeAnimation2.h"
#include "screens/comrade/ProfileDialog.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace Orvane {

class ComradeStatusController;
class ComradeStatusData;
class CostumeStatusController;
class ItemStatusData;
class MoveUIIconController;
class PlayerDataManager;
class UserStatusManager;

class UIComradeContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  using StartQuest = std::function<void(ComradeStatusData&, int32_t evolutionCount)>;
  using GotoShop = std::function<void(ShopItemType)>;
  static constexpr float AnimationDefaultPosition = 115.0f;
  static constexpr const char* ReinforceEffectRig =
      "Assets/AssetBundle/UIEffect/ComradeReinforceEffect/ComradeReinforceEffect_RigData.asset";
  // Level-ups closer together than this keep the sparkle looping.
  static constexpr float ReinforceLoopWindow = 0.1f;
  static constexpr int MaxHoldAttempts = 32;
  static constexpr int ReleaseIconCount = 30;
  static constexpr int KnowledgeKinds = 6;

  // The tab's views under parent; noticeDialog is the scene's shared notice. The reveal
  // goes under directionParent (the tab's own object when none), so it can play while
  // the channel is closed, as after an evolution battle.
  static UIComradeContent* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog,
                                  platform::engine::GameObject* directionParent = nullptr);

  void Initialize(PlayerDataManager& playerDataManager, MoveUIIconController* kizunaPointIconController,
                  StartQuest onStartQuest, GotoShop gotoShop);

  void SetComradeData(ComradeStatusData& data);
  void UpdateComradeData();
  void UiUpdate();
  void LevelReflesh();
  void AttackReflesh(const Utility::NumeralEx& total);
  void AttackSpeedReflesh();
  void GoldUpdate();
  void MatatabiUpdate();
  void KnowledgeCountReflesh();
  void UpdateNoticeIcon();
  void SortingComradeButton();

  void Release();
  void OnClickLevelUp();
  bool LevelUp();
  void OnPressLevelUp();
  void SetReinforceEffect();
  void LoopReinforceEffect();
  void OnClickFigure();

  void OpenComradeEvolutionDialog();
  void StartComradeEvolutionAnimation(int32_t lastEvolutionCount, ComradeStatusData& comrade,
                                      std::function<void()> onCloseAction);
  void AllCloseDialog();
  // Ends a running reveal at once and dismisses it (its close action runs).
  void CloseEvolutionAnimation();
  int32_t LastEvolutionCount() const { return lastEvolutionCount_; }
  ComradeStatusData* EvolvedComrade() const { return evolvedComrade_; }

  // IChannelContent.
  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override;

  // The number of tries a hold step makes at this timer.
  static int HoldAttempts(float holdTimer, bool isHighSpeed);

  // For the tutorial and the tests.
  SelectStatusButton* ReleaseButton() const { return releaseButton_.Get(); }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  SelectStatusButton* ChangeKnowledgeButton() const { return changeKnowledgeButton_.Get(); }
  SelectStatusButton* EvolutionButton() const { return evolutionButton_.Get(); }
  CommonButton* ProfileButton() const { return profileButton_.Get(); }
  const std::vector<ComradeIconButton*>& ComradeIconButtonList() const { return comradeIconButtonList_; }
  ComradeStatusData* SelectStatusData() const { return selectStatusData_; }
  KnowledgeSelectDialog* GetKnowledgeSelectDialog() const { return knowledgeSelectDialog_.Get(); }
  ProfileDialog* GetProfileDialog() const { return comradeProfileDialog_.Get(); }
  ComradeEvolutionDialog* GetComradeEvolutionDialog() const { return comradeEvolutionDialog_.Get(); }
  GetComradeAnimation2* GetComradeAnimation() const { return getComradeAnimation_.Get(); }
  NoticeIcon* TabNoticeIcon() const { return noticeIcon_.Get(); }
  void SetTabNoticeIcon(NoticeIcon* icon) { noticeIcon_ = icon; }
  bool IsTabBadge() const { return isTabBadge_; }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* LevelUpLockText() const { return levelUpLockText_.Get(); }
  TextEx* ReleaseCostText() const { return releaseCostText_.Get(); }
  TextEx* KnowledgeCountText(int kind) const { return knowledgeCountTexts_[static_cast<size_t>(kind)].Get(); }
  CharacterRigGraphic* Figure() const { return comradeAnimation_.Get(); }
  KnowledgeSelectButton* KnowledgeButton(size_t i) const {
    return i < knowledgeButtons_.size() ? knowledgeButtons_[i].Get() : nullptr;
  }
  platform::rig::SkeletonGraphic* ReinforceEffect() const { return reinforceEffect_.Get(); }
  platform::ui::Button* FigureButton() const { return figureButton_.Get(); }
  bool IsLoopReinforceEffect() const { return isLoopReinforceEffect_; }
  bool IsAttackAnimation() const { return isAttackAnimation_; }
  float LevelUpButtonPressTime() const { return levelUpButtonPressTime_; }
  void SetLevelUpButtonPressTime(float t) { levelUpButtonPressTime_ = t; }
  // The sounds the tab plays, for a test to follow; by default the app's sound.
  void SetSePlayer(std::function<void(SeDefine)> play) { playSe_ = std::move(play); }

 private:
  void BuildViews(NoticeDialog* noticeDialog, platform::engine::GameObject* directionParent);
  void RunReveal(ComradeStatusData& comrade, GetComradeAnimation2::AnimationType type, std::function<void()> onEnd,
                 std::function<void()> onClose);
  void PlaySe(SeDefine se);
  void RefreshKnowledgeButtons();
  void FlyIcons(const CommonButton* from, int count);
  bool Shown() const { return GetGameObject().ActiveSelf(); }
  void WatchSelection(bool add);

  // Views.
  platform::engine::Handle<CharacterRigGraphic> comradeAnimation_;
  platform::engine::Handle<platform::ui::Button> figureButton_;
  platform::engine::Handle<TextEx> nameText_;
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<platform::engine::GameObject> evolutionBadge_;
  platform::engine::Handle<TextEx> evolutionText_;
  platform::engine::Handle<TextEx> attackText_;
  platform::engine::Handle<TextEx> attackSpeedText_;
  platform::engine::Handle<TextEx> goldText_;
  platform::engine::Handle<TextEx> matatabiText_;
  platform::engine::Handle<TextEx> releaseCostText_;
  platform::engine::Handle<TextEx> levelUpCostText_;
  platform::engine::Handle<TextEx> levelUpLockText_;
  platform::engine::Handle<TextEx> openTermText_;
  std::array<platform::engine::Handle<TextEx>, KnowledgeKinds> knowledgeCountTexts_;
  platform::engine::Handle<SelectStatusButton> changeKnowledgeButton_;
  platform::engine::Handle<SelectStatusButton> releaseButton_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_;
  platform::engine::Handle<SelectStatusButton> evolutionButton_;
  platform::engine::Handle<CommonButton> profileButton_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> reinforceEffect_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<platform::engine::GameObject> iconGrid_;
  // The selected comrade's entries, for display.
  std::vector<platform::engine::Handle<KnowledgeSelectButton>> knowledgeButtons_;
  std::vector<ComradeIconButton*> comradeIconButtonList_;
  std::vector<platform::engine::Handle<ComradeIconButton>> iconButtons_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<KnowledgeSelectDialog> knowledgeSelectDialog_;
  platform::engine::Handle<ProfileDialog> comradeProfileDialog_;
  platform::engine::Handle<ComradeEvolutionDialog> comradeEvolutionDialog_;
  platform::engine::Handle<GetComradeAnimation2> getComradeAnimation_;

  // Runtime state.
  ComradeStatusData* selectStatusData_ = nullptr;
  ComradeStatusData* evolvedComrade_ = nullptr;
  int32_t lastEvolutionCount_ = -1;
  std::array<int64_t, 4> selectionListeners_{};
  double reinforceTime_ = 0;
  float levelUpButtonPressTime_ = 0;
  bool isLoopReinforceEffect_ = false;
  bool isAttackAnimation_ = false;
  bool isTabBadge_ = false;
  const UserStatusManager* userStatusManager_ = nullptr;
  ComradeStatusController* comradeStatusController_ = nullptr;
  CostumeStatusController* costumeStatusController_ = nullptr;
  ItemStatusData* goldStatusData_ = nullptr;
  ItemStatusData* matatabiStatusData_ = nullptr;
  MoveUIIconController* kizunaPointIconController_ = nullptr;
  GotoShop gotoShop_;
  std::function<void(SeDefine)> playSe_;
};

}  // namespace Orvane
