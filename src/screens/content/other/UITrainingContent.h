/*
 * Declares two components that work as a pair: the tab page and the full-screen direction it holds
 * a handle to. The page takes its game data through Initialize, is shown and hidden through Open
 * and Close, and keeps its running state in fields that Update can move on each frame. A zoom step
 * or a scroll is an optional Tween, so whether one is running and how far it has got are stored in
 * one place. Views are held by handle and game data by plain pointer.
 */
#pragma once
// The training tab: every training as a node of a tree in a scroll view that drags and
// zooms, joined to the training it grows out of; the status area of the selected one
// and its start button, which spends the protein and starts the controller's timer,
// then plays the start direction and opens the progress dialog.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "screens/content/other/TrainingTreeLayout.h"
#include "shell/CommonButton.h"
#include "shell/NoticeDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "ui/channels/IChannelManager.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace Orvane {
// The header names these types only through pointers and references, so declarations are enough. A
// source file that calls their members has to include their real headers.
class HeroStatusController;
class ItemStatusData;
class PlayerDataManager;
class SpecialStatusData;
class TrainingData;
class TrainingDataController;
}  // namespace Orvane

namespace Orvane::MainGame::UIOther::UITraining {

// The inline getters below call Handle::Get() while these two types are still incomplete, so
// Handle must keep working without their full definitions.
class TrainingNowDialog;
class TrainingPanel;

// The full-screen direction of a start; a tap skips it. Either way the close action
// runs once.
class TrainingStartAnimation : public platform::engine::Behaviour {
 public:
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* ControllerName = "TrainingStartAnimation";
  static constexpr float StartSeDelay = 0.3f;

  static TrainingStartAnimation* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager);
  // onCloseAction is taken by value, so the caller's own function object may go away while the
  // direction is still playing.
  void StartAnimation(TrainingData* trainingData, std::function<void()> onCloseAction);
  void Skip();
  TrainingPanel* TrainingButton() const { return trainingButton_.Get(); }
  CharacterRigGraphic* HeroAnimation() const { return heroAnimation_.Get(); }
  platform::ui::Animator* DirectionAnimator() const { return animator_.Get(); }

 private:
  void Finish();
  std::function<void()> onCloseAction_;
  SoundManager::Handle startSoundData_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<TrainingPanel> trainingButton_;
  platform::engine::Handle<CharacterRigGraphic> heroAnimation_;
};

class UITrainingContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  // The range holds seven steps of 0.1, from 0.5 up to 1.2. 0.1f is not exact in binary, so a
  // scale reached by repeated steps can miss a limit by a tiny amount; compare with a tolerance,
  // not with ==.
  static constexpr float ScrollScaleMin = 0.5f;
  static constexpr float ScrollScaleMax = 1.2f;
  static constexpr float ScrollStep = 0.1f;
  static constexpr float ZoomTime = 0.1f;
  static constexpr float ScrollTime = 0.5f;
  // The part of the tree in view depends on the scale: at 0.5 this size covers 2000 by 2200 units
  // of content, at 1.2 only about 833 by 917.
  static constexpr platform::engine::Vector2 ViewportSize{1000, 1100};

  static UITrainingContent* Create(platform::engine::GameObject* parent);
  // The scale one zoom step leads to from `now`, or none past the limits.
  static std::optional<float> NextScrollScale(float now, bool zoomin);

  // The class has no field for onClickDungeonButton, so whatever reacts to the click has to hold
  // its own copy of the function.
  void Initialize(PlayerDataManager& playerDataManager, std::function<void()> onClickDungeonButton);
  // Default arguments follow the static type: the -1 here applies to calls made through
  // UITrainingContent, while a call through IChannelContent uses the default declared there.
  void Open(int value = -1) override;
  void Close() override;
  bool IsOpenDialog() override;
  // Only raises the flag and opens nothing by itself. The flag also starts out true, so a call
  // makes a difference only once it has been cleared.
  void OpenSelectPossibleReinforce() { isOpenSelectPossibleReinforce_ = true; }

  void SetSelectData(TrainingPanel* panel);
  void OnStartTraining();
  // Starts a zoom step; refused past the limits or while one runs.
  bool ScrollZoom(bool zoomin);
  void SetScrollContentScale(float scale, bool isSave);
  void ButtonUpdate();
  void AnimationUpdate();
  void SetNoticeIcon();
  void OpenBlackPanel();
  void CloseBlackPanel();

  TrainingData* SelectTrainingData() const;
  TrainingPanel* SelectPanel() const { return selectTrainingButton_.Get(); }
  SelectStatusButton* StartTrainingButton() const { return startTrainingButton_.Get(); }
  SelectStatusButton* ZoominButton() const { return zoominButton_.Get(); }
  SelectStatusButton* ZoomoutButton() const { return zoomoutButton_.Get(); }
  CommonButton* DungeonButton() const { return dungeonButton_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }
  TrainingNowDialog* GetTrainingNowDialog() const { return trainingNowDialog_.Get(); }
  TrainingStartAnimation* GetTrainingStartAnimation() const { return trainingStartAnimation_.Get(); }
  const TrainingTreeLayout& Layout() const { return layout_; }
  // Gives the live list, not a copy, so a loop over it must not run while panels are being added
  // or removed.
  const std::vector<platform::engine::Handle<TrainingPanel>>& TrainingPanels() const { return trainingPanelList_; }
  TrainingPanel* PanelOf(int32_t trainingId) const;
  float ContentScale() const;
  bool IsZooming() const { return zoom_.has_value(); }
  bool IsScrolling() const { return scroll_.has_value(); }
  // Returns the animation type, unlike the method of the same name in TrainingStartAnimation,
  // which returns the view. The view of this page comes from HeroView().
  CharacterRigGraphic::AnimationType HeroAnimation() const { return animationType_; }
  CharacterRigGraphic* HeroView() const { return heroAnimation_.Get(); }
  CharacterRigGraphic* ComradeView() const { return comradeAnimation_.Get(); }
  platform::ui::RectTransform* Content() const { return content_.Get(); }
  TextEx* TrainingTimeText() const { return trainingTimeText_.Get(); }
  TextEx* UseProteinText() const { return useProteinText_.Get(); }
  platform::engine::GameObject* StatusParent() const { return statusParent_.Get(); }
  platform::engine::GameObject* BlackPanel() const { return blackPanel_.Get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // One shape for both movements: a pair of scales and a pair of points. By default the scale runs
  // from 1 to 1, which is no change.
  struct Tween {
    float timer = 0;
    float fromScale = 1, toScale = 1;
    platform::engine::Vector2 from{}, to{};
  };
  void BuildTree();
  void SelectOnOpening();
  void ScrollAnimation(TrainingPanel* panel);
  void UpdateProteinCount();
  void UpdateTimeTextColor();
  void UpdateProteinIcon();
  void HoldBackKey(bool hold);
  bool IsRunning(int32_t id) const;

  // Plain pointers, null until they are set, that keep nothing alive. The player data must outlive
  // every use made of them here.
  PlayerDataManager* player_ = nullptr;
  HeroStatusController* heroStatusController_ = nullptr;
  TrainingDataController* trainingController_ = nullptr;
  ItemStatusData* proteinStatusData_ = nullptr;
  SpecialStatusData* proteinDiscountData_ = nullptr;
  SpecialStatusData* timeShortingData_ = nullptr;
  bool isOpenSelectPossibleReinforce_ = true;
  TrainingTreeLayout layout_;
  std::vector<TrainingData*> sortDataList_;
  CharacterRigGraphic::AnimationType animationType_ = CharacterRigGraphic::AnimationType::Wait;
  // Having a value is what IsZooming() and IsScrolling() report, so a finished tween has to be
  // reset and not just left at its end. The two are separate, so one can run without the other.
  std::optional<Tween> zoom_;
  std::optional<Tween> scroll_;
  bool backKeyHeld_ = false;
  // The void pointer has lost its type. Code that uses a pair must cast back to the exact type
  // that was stored, or the behaviour is undefined.
  std::vector<std::pair<void*, int64_t>> listeners_;
  // Lets a late callback find out whether this object still exists. A weak_ptr to it expires with
  // the object; a full copy keeps the bool alive, and then only its value can tell.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // The public getters pass on what Get() returns, so their callers have to allow for null.
  platform::engine::Handle<platform::ui::ScrollRect> scrollView_;
  platform::engine::Handle<platform::ui::RectTransform> content_;
  platform::engine::Handle<platform::ui::RawImage> background_;
  platform::engine::Handle<platform::engine::GameObject> heroIcon_, statusParent_, blackPanel_, levelMaxObject_,
      shortingIcon_;
  platform::engine::Handle<TextEx> heroLevelText_, haveProteinText_, trainingTimeText_, useProteinText_;
  platform::engine::Handle<platform::ui::Image> proteinIcon_;
  platform::engine::Handle<SelectStatusButton> zoominButton_, zoomoutButton_, startTrainingButton_;
  platform::engine::Handle<CommonButton> dungeonButton_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  std::vector<platform::engine::Handle<TrainingPanel>> trainingPanelList_;
  platform::engine::Handle<TrainingPanel> selectTrainingButton_;
  platform::engine::Handle<TrainingNowDialog> trainingNowDialog_;
  platform::engine::Handle<TrainingStartAnimation> trainingStartAnimation_;
  platform::engine::Handle<CharacterRigGraphic> heroAnimation_, comradeAnimation_;
  // What the views play now; none before the first update.
  std::optional<CharacterRigGraphic::AnimationType> shownAnimation_;
};

}  // namespace Orvane::MainGame::UIOther::UITraining
