/*
 * Declares the boutique dialog and the preview it contains, with the dialog driving the preview.
 * The dialog has to be created, then initialized while a mission is held, and then opened; until
 * that is done most methods return early. Both classes keep their event handlers' removers in a
 * list that OnDestroy runs, and give callbacks a weak pointer to alive_ to test. Widgets are
 * reached through handles that may turn up empty, so each use checks them.
 */
#pragma once
// The costume boutique: the costume mission the server handed over, with its name, the
// remaining time, today's and the total progress, the reward set and its claim, a
// preview of the reward worn by a character the player can switch, and the shop list.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/types/CostumeType.h"
#include "platform/async/Reactive.h"
#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "screens/comrade/CostumePreview.h"
#include "screens/comrade/CostumeShopPanel.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "store/master/MasterTypes.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {
// Forward declarations are enough here, since the header uses these classes just through pointers,
// references and handles.
class ComradeStatusController;
class CostumeStatusController;
class CompleteSetCostumeStatusData;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class PlayerDataManager;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

// The reward set worn by one character at a time, walking in with the boutique animation.
class CosBoutiqueCharacterAnimation : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  // The controller and state names are matched as strings with the animation data, so both sides
  // must be changed together.
  static constexpr const char* ControllerName = "CosBoutique";
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* LightAnimationNameStart = "Start";
  static constexpr float AnimationDefaultPosition = 136;

  static CosBoutiqueCharacterAnimation* Create(platform::engine::GameObject* parent);
  // Keeps the addresses of both controllers and subscribes to the comrade one, so they must stay
  // alive until this component is destroyed.
  void Initialize(ComradeStatusController& comrades, CostumeStatusController& costumes);
  void AddCostumePossibleList(CostumeType type);
  // Picks a random character and then plays; StartAnimaiton alone replays the character at the
  // present index.
  void StartBoutiqueAnimation();
  void StartAnimaiton();
  void LightUp();
  void CharacterRun();
  void CharacterWait();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  // A reference to the live list, which can grow when a comrade opens. Copy it before doing
  // anything that might open one.
  const std::vector<CostumeType>& CostumePossibleList() const { return costumePossibleList_; }
  int Index() const { return index_; }
  CostumePreview* Character() const { return characterAnimation_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  platform::ui::Animator* BoutiqueAnimation() const { return boutiqueAnimation_.Get(); }
  platform::rig::SkeletonGraphic* Light() const { return lightAnimation_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Step(int by);

  // Both stay null until Initialize, and the methods that use them test for that.
  ComradeStatusController* comrades_ = nullptr;
  CostumeStatusController* costumes_ = nullptr;
  // Begins with Hero and is only appended to after that, so index_ still means the same character
  // when a new one joins.
  std::vector<CostumeType> costumePossibleList_;
  int index_ = 0;
  // Each entry undoes one subscription and can be run without knowing what it belonged to.
  std::vector<std::function<void()>> unsubscribe_;
  // This is the one strong reference; callbacks hold weak ones, which expire when the component is
  // freed.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  platform::engine::Handle<CommonButton> leftButton_, rightButton_;
  platform::engine::Handle<platform::ui::Animator> boutiqueAnimation_;
  platform::engine::Handle<platform::rig::SkeletonGraphic> lightAnimation_;
  platform::engine::Handle<CostumePreview> characterAnimation_;
  platform::engine::Handle<platform::engine::GameObject> characterAnimationParent_;
};

class CosBoutiqueDialog : public TaskDialog {
 public:
  // The reward icon plays Move while the reward can be claimed and Stay otherwise.
  static constexpr const char* ScaleMoveAnimationName = "Move";
  static constexpr const char* ScaleStayAnimationName = "Stay";
  static constexpr const char* RewardControllerName = "CosBoutiqueReward";

  // Returns the dialog hidden and without data; Initialize has to follow before OpenDialog has any
  // effect.
  static CosBoutiqueDialog* Create(platform::engine::GameObject* parent);
  // The manager and the reward dialog may be null. A claim then still grants the item and leaves
  // out the part that can't be shown.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  ItemRewardDialog* itemRewardDialog);
  void OpenDialog() override;
  // Public because it reads everything afresh, so an outside caller can force a redraw without
  // side effects on the mission.
  void UpdateMissionProgress();
  // The effect of a tap on the reward; it does nothing unless the mission can be claimed at that
  // moment.
  void OnClickReward();
  // The term of a mission kind's name.
  static std::string MissionName(CostumeMissionType type);
  // Whether the target can still be reached at the daily cap.
  bool IsReachable() const;

  // The accessors below return null when the widget is gone, so check before use.
  CosBoutiqueCharacterAnimation* CharacterAnimation() const { return cosBoutiqueCharacterAnimation_.Get(); }
  CostumeShopPanelScroll* ShopPanelScroll() const { return costumeShopPanelScroll_.Get(); }
  CommonButton* RewardButton() const { return rewardButton_.Get(); }
  TextEx* MissionNameText() const { return missionNameText_.Get(); }
  TextEx* MissionRemainingTime() const { return missionRemainingTime_.Get(); }
  TextEx* TotalMissionRateText() const { return totalMissionRateText_.Get(); }
  TextEx* TodayMissionRateText() const { return todayMissionRateText_.Get(); }
  TextEx* TodayMissionDiscriptionText() const { return todayMissionDiscriptionText_.Get(); }
  SelectStatusButton* MissionCosSaleButton() const { return missionCosSaleButton_.Get(); }
  platform::ui::Image* TotalMissionGauge() const { return totalMissionGauge_.Get(); }
  platform::ui::Image* TodayMissionGauge() const { return todayMissionGauge_.Get(); }
  platform::ui::Animator* RewardScaleAnimation() const { return rewardScaleAnimation_.Get(); }
  NoticeIcon* RewardGetIcon() const { return rewardGetIcon_.Get(); }
  platform::engine::GameObject* RewardSubburst() const { return rewardSubburst_.Get(); }
  platform::engine::GameObject* GetRewardObject() const { return getRewardObject_.Get(); }
  platform::engine::GameObject* TodayMissionGaugeCompleteObject() const { return todayMissionGaugeCompleteObject_.Get(); }
  GradationController* MissionGuageGradation() const { return missionGuageGradation_.Get(); }
  // The reward flights started so far.
  int FlightCount() const { return *flights_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Called on each enable and undone by Drop on each disable, so the clock doesn't drive a hidden
  // dialog.
  void Subscribe();
  void Drop();

  PlayerDataManager* playerDataManager_ = nullptr;
  CostumeStatusController* costumeStatusController_ = nullptr;
  // A raw pointer that is copied into the reward callback, so the manager must outlive an open
  // reward dialog.
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  // Held through a handle, as the dialog is a scene object that may be destroyed separately; the
  // claim tests it first.
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  // Becomes true once setup has run with a held mission, not merely when Initialize was called.
  bool isInitialized_ = false;
  // Shared with the reward callback, which can then still count after this dialog is gone.
  std::shared_ptr<int> flights_ = std::make_shared<int>(0);
  // Present while the clock is being followed, null otherwise.
  platform::async::DisposablePtr disposable_;
  std::vector<std::function<void()>> unsubscribe_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  platform::engine::Handle<CosBoutiqueCharacterAnimation> cosBoutiqueCharacterAnimation_;
  platform::engine::Handle<TextEx> missionRemainingTime_, missionNameText_, rewardCosName_, totalMissionRateText_,
      todayMissionRateText_, todayMissionDiscriptionText_, getAlreadyText_;
  // Create adds one icon, but Initialize gives the sprite to every entry, so further icons need no
  // other change.
  std::vector<platform::engine::Handle<platform::ui::Image>> rewardIconList_;
  platform::engine::Handle<CommonButton> rewardButton_;
  platform::engine::Handle<platform::ui::Animator> rewardScaleAnimation_;
  platform::engine::Handle<NoticeIcon> rewardGetIcon_;
  platform::engine::Handle<platform::engine::GameObject> rewardSubburst_, getRewardObject_, todayMissionGaugeCompleteObject_,
      missionCosPriceParent_;
  platform::engine::Handle<platform::ui::Image> totalMissionGauge_, todayMissionGauge_;
  platform::engine::Handle<GradationController> missionGuageGradation_;
  platform::engine::Handle<SelectStatusButton> missionCosSaleButton_;
  platform::engine::Handle<CostumeShopPanelScroll> costumeShopPanelScroll_;
};

}  // namespace Orvane::MainGame::UI
