/*
 * Declares four dialogs and the character button that one of them is made of. Create is the way to
 * make them, since it fills the private handles that the other methods rely on; Initialize comes
 * next and then OpenDialog. The dialogs keep pending values apart from the player's stored state
 * and pass them on when the decision button is tapped. Widgets are held through handles that are
 * checked before use, while managers are plain pointers that the dialogs do not own. The getters
 * expose widgets and pending values to other code and may return null for a widget.
 */
#pragma once
// The settings screen's editors: the sound dialog (three volumes and the music), the
// switch dialog (four switches and the tracking entry), the tutorial switch (which
// stores its value itself and restarts through the title) and the favourite-character
// selection with one button per character. The sound, switch and character dialogs only
// edit and hand their values back through a decision callback.
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/types/CostumeType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "store/records/SaveEnums.h"

namespace Orvane {
// Declared in advance, as pointers and references are enough here; the source file includes the
// full types.
class PlayerDataManager;
class UserStatusManager;
class CostumeStatusController;
class HeroStatusController;
class ComradeStatusData;
class TutorialDataController;
}  // namespace Orvane

namespace Orvane::MainGame::Option {

// Edits are audible while the dialog is open, so it keeps two sets of values: the ones in force at
// opening and the ones being edited. Confirming passes on the second set, closing restores the
// first.
class ChangeSoundDialog : public BaseDialog {
 public:
  using Decision = std::function<void(float, float, float, int)>;
  static ChangeSoundDialog* Create(platform::engine::GameObject* parent);

  void Initialize(UserStatusManager& userStatusManager);
  // Volumes run from 0 to 1 and selectBgm counts from 0. The callback receives them in the same
  // order.
  void OpenDialog(float bgm, float battleSe, float otherSe, int selectBgm, Decision onDecision);
  using BaseDialog::OpenDialog;
  // The three setters apply the volume to the running sound at once as well as storing it.
  void SetBGMVolume(float volume);
  void SetBattleSEVolume(float volume);
  void SetOtherSEVolume(float volume);
  // Also starts playing the track; an index out of range is clamped.
  void SetSelectBgm(int index);
  // Cancel: the volumes and the music in force at opening come back.
  void OnClickCloseButton() override;

  float BgmVolume() const { return bgmVolume_; }
  float BattleSeVolume() const { return battleSeVolume_; }
  float OtherSeVolume() const { return otherSeVolume_; }
  int SelectBgm() const { return selectBgm_; }
  platform::ui::Slider* BgmSlider() const { return bgmSlider_.Get(); }
  platform::ui::Slider* BattleSeSlider() const { return battleSeSlider_.Get(); }
  platform::ui::Slider* OtherSeSlider() const { return otherSeSlider_.Get(); }
  TextEx* BgmVolumeText() const { return bgmVolumeText_.Get(); }
  TextEx* BgmText() const { return bgmText_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  CommonButton* DecisionButton() const { return decisionButton_.Get(); }
  NoticeIcon* Badge() const { return noticeIcon_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void StepBgm(int step);
  void RefreshBadge();

  // Not owned. It must outlive the dialog, which unsubscribes from it in OnDestroy.
  UserStatusManager* userStatusManager_ = nullptr;
  // Id of the notice subscription; 0 stands for none.
  uint64_t noticeListener_ = 0;
  // The state at opening, written by OpenDialog alone and read on cancel.
  float defaultBgmVolume_ = 0, defaultBattleSeVolume_ = 0, defaultOtherSeVolume_ = 0;
  int defaultSelectBgm_ = 0;
  // The edited volumes, from 0 to 1 and with their fractions kept; just the texts and sliders use
  // whole percents.
  float bgmVolume_ = 0, battleSeVolume_ = 0, otherSeVolume_ = 0;
  int selectBgm_ = 0;
  Decision onDecision_;
  platform::engine::Handle<platform::ui::Slider> bgmSlider_, battleSeSlider_, otherSeSlider_;
  platform::engine::Handle<TextEx> bgmVolumeText_, battleSeVolumeText_, otherSeVolumeText_, bgmText_;
  platform::engine::Handle<CommonButton> leftButton_, rightButton_, decisionButton_;
  platform::engine::Handle<NoticeIcon> noticeIcon_;
};

// Holds the switches as a set of those that are on. Taps change the set, and the decision passes
// it on as a list.
class SetSwitchDialog : public BaseDialog {
 public:
  // Values 1 to 4 are also positions: value minus one is the slot in switches_ and the row in the
  // layout. A new switch needs the array, the rows and the loops in the source file extended as
  // well.
  enum class SwitchType { None = 0, ActiveNotice = 1, ShakeScreen = 2, AutoEnergyConservation = 3, HighSpeedLevelUp = 4 };
  using Decision = std::function<void(const std::vector<SwitchType>&)>;
  // Greatest height of the list; content as tall as this or taller scrolls.
  static constexpr float MaxScrollSize = 610;
  static SetSwitchDialog* Create(platform::engine::GameObject* parent);

  void Initialize();
  void OpenDialog(const std::vector<SwitchType>& switches, Decision onDecision);
  using BaseDialog::OpenDialog;
  // Call it after a row is shown or hidden, so that the height of the view fits the content again.
  void LayoutUpdate();
  void TrackingPanelUpdate();
  // Raised by a tap on the tracking entry when somebody listens.
  std::function<void()> OnClickTrackingButton;

  // Null for None and for values without a switch.
  SliderButton* Switch(SwitchType type) const;
  CommonButton* DecisionButton() const { return decisionButton_.Get(); }
  platform::engine::GameObject* TrackingPanel() const { return trackingPanel_.Get(); }
  SliderButton* TrackingButton() const { return trackingButton_.Get(); }
  const std::set<SwitchType>& SelectList() const { return selectList_; }

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  // Being a set, it has no duplicates and keeps enum order, which is the order the callback
  // receives.
  std::set<SwitchType> selectList_;
  Decision onDecision_;
  std::array<platform::engine::Handle<SliderButton>, 4> switches_;
  platform::engine::Handle<platform::engine::GameObject> trackingPanel_;
  platform::engine::Handle<SliderButton> trackingButton_;
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<platform::ui::RectTransform> content_;
  // Lies on the same object as scroll_; its preferred height sets the height of the view.
  platform::engine::Handle<platform::ui::LayoutElement> scrollElement_;
  platform::engine::Handle<CommonButton> decisionButton_;
};

// Unlike the other dialogs it takes no callback: Decide writes to the tutorial controller and then
// leaves the scene. It therefore needs the player data from Initialize, and without it the
// decision button does nothing.
class TutorialSwitchDialog : public BaseDialog {
 public:
  static TutorialSwitchDialog* Create(platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager& playerDataManager);
  void OpenDialog() override;
  TutorialDataController* GetTutorialDataController() const;
  // Whether the point where the tutorial starts has been reached (a reached tutorial
  // keeps its completion when the tutorials are switched on again).
  bool IsReached(TutorialType type) const;

  bool IsOn() const { return isOn_; }
  SliderButton* TutorialButton() const { return tutorialButton_.Get(); }
  CommonButton* DecisionButton() const { return decisionButton_.Get(); }

 private:
  void Decide();

  PlayerDataManager* playerDataManager_ = nullptr;
  // The value shown by the switch, which can differ from the stored one until Decide runs.
  bool isOn_ = false;
  // True from the start of a change until the question is refused. After an accepted change it
  // stays true, because the scene is left.
  bool deciding_ = false;
  platform::engine::Handle<SliderButton> tutorialButton_;
  platform::engine::Handle<CommonButton> decisionButton_;
};

// Shows either the hero or one comrade, depending on which Initialize was called. It draws from
// the live data and keeps no copy of the level or evolution.
class NyaSelectButton : public CommonButton {
 public:
  static NyaSelectButton* Create(const std::string& name, platform::engine::GameObject* parent);

  void Initialize(CostumeStatusController& costumes, HeroStatusController& hero, bool isForceOpen);
  void Initialize(CostumeStatusController& costumes, const ComradeStatusData& comrade, bool isForceOpen);
  // Redraws the level, icon, badge and lock. The marks of the selection belong to SetSelect.
  void UpdateData();
  void SetSelect(bool isSelect);
  int Id() const { return id_; }
  bool IsOpen() const;

  platform::ui::Image* BackImage() const { return backImage_.Get(); }
  platform::ui::Image* IconImage() const { return iconImage_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* EvolutionText() const { return evolutionText_.Get(); }
  platform::engine::GameObject* LockImage() const { return lockImage_.Get(); }
  platform::engine::GameObject* Shadow() const { return shadow_.Get(); }
  platform::engine::GameObject* SetFrameImage() const { return setFrameImage_.Get(); }

 protected:
  void OnEnable() override;

 private:
  CostumeStatusController* costumeStatusController_ = nullptr;
  // At most one of this and comradeStatusData_ is set. Both are null before Initialize, and the
  // button then counts as closed.
  HeroStatusController* heroStatusController_ = nullptr;
  const ComradeStatusData* comradeStatusData_ = nullptr;
  bool isForceOpen_ = false;
  // Costume type of the character, 0 for the hero; it picks the icon.
  int id_ = 0;
  platform::engine::Handle<platform::ui::Image> backImage_, iconImage_;
  platform::engine::Handle<TextEx> levelText_, evolutionText_;
  platform::engine::Handle<platform::engine::GameObject> lockImage_, shadow_, setFrameImage_, setText_;
};

// Keeps a single choice among the buttons and reports it when confirmed. Closing it otherwise
// leaves the caller's value alone, as taps change just selectId_ and the marks.
class ChangeNyaDialog : public BaseDialog {
 public:
  // The hero and twelve comrades, with ids 0 to 12 that serve as indexes into nyaSelectButton_.
  static constexpr int ButtonCount = 13;
  static ChangeNyaDialog* Create(platform::engine::GameObject* parent);

  void Initialize(PlayerDataManager& playerDataManager);
  void OpenDialog(int id, std::function<void(int)> onDecision);
  using BaseDialog::OpenDialog;
  void SetSelect(int id);
  // This overload would hide the one without arguments from BaseDialog, hence the using
  // declaration after it.
  bool IsOpen(CostumeType costumeType) const;
  using BaseDialog::IsOpen;

  int SelectId() const { return selectId_; }
  NyaSelectButton* Button(int id) const;
  CommonButton* DecisionButton() const { return decisionButton_.Get(); }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  int selectId_ = 0;
  std::function<void(int)> onDecision_;
  std::array<platform::engine::Handle<NyaSelectButton>, ButtonCount> nyaSelectButton_;
  platform::engine::Handle<CommonButton> decisionButton_;
};

}  // namespace Orvane::MainGame::Option
