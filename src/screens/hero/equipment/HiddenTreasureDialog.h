/*
 * Declares the data and calls that a group of treasures is shown and changed through. The dialog
 * keeps the chosen group, that group's treasures as plain pointers and the current selection, and
 * it holds one select button per treasure. Costs, equip state and the level-up button each have
 * their own update call, so a change can redraw just the part it touches. The two presentations
 * are separate components, each started with a treasure and a callback and each driven from Update
 * and OnTap.
 */
#pragma once
// The hidden treasure group dialog: one button per treasure of the group, and the
// selected treasure's level, limit breaks, skill and costs. The level-up button levels
// once per tap or per repeat while held; at the maximum level it turns into the limit
// break, which is allowed once every treasure of the group has reached that level.
// Also the two presentations: the limit break, and the release of a new treasure with
// the hero running in, then waiting in front of the dialog.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "store/master/HeroScreensAnimatorCheck.h"

namespace Orvane {
// Forward declarations are enough here because these types appear only as pointers, references and
// Handle arguments. CommonButton and the dialog base need their full headers because classes below
// derive from them.
class CharacterRigGraphic;
class CostumeStatusController;
class HiddenTreasureStatusController;
class HiddenTreasureStatusData;
class ItemStatusData;
class NoticeDialog;
class SelectStatusButton;
class SkillRequest;
class SkillText;
class SoundData;
class SpecialStatusData;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

// The category name of a group: the Define sheet's "TreasureCategory" with the group.
std::string TreasureCategoryName(int32_t group);
// The treasure's next step is affordable: a level below the maximum, or a limit break.
bool IsTreasureStepAffordable(const HiddenTreasureStatusData& treasure, const ItemStatusData& fragments);

// One treasure's button in the group. It is a CommonButton that also carries the treasure it
// stands for, so code that has the button can get back to the data through
// GetHiddenTreasureStatusData.
class HiddenTreasureSelectEquipButton : public CommonButton {
 public:
  static HiddenTreasureSelectEquipButton* Create(const std::string& name, platform::engine::GameObject* parent);
  ~HiddenTreasureSelectEquipButton() override;

  void Initialize(ItemStatusData& itemStatusData);
  // The item counts come once, by reference, through Initialize, while the treasure comes here as
  // a pointer, so one button can be given another treasure later.
  void SetData(HiddenTreasureStatusData* statusData, bool isEquip);
  void StatusUpdate();
  void ItemStatusUpdate();
  void SetSelect(bool isSelect);

  // The pointer starts as null and is not owned, so a caller has to check it and must not delete
  // it.
  HiddenTreasureStatusData* GetHiddenTreasureStatusData() const { return statusData_; }
  platform::engine::GameObject* WhiteCover() const { return whiteCover_.Get(); }
  platform::engine::GameObject* EquipText() const { return equipText_.Get(); }
  platform::engine::GameObject* LockImage() const { return lockImage_.Get(); }
  platform::engine::GameObject* PossibleLevelUpIconObject() const { return possibleLevelUpIconObject_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }
  TextEx* LimitBreakText() const { return limitBreakText_.Get(); }

 private:
  void Unsubscribe();
  ItemStatusData* itemStatusData_ = nullptr;
  HiddenTreasureStatusData* statusData_ = nullptr;
  // Release functions take no arguments and return nothing, so one list can hold them whatever
  // they undo.
  std::vector<std::function<void()>> releases_;
  // Kept apart from releases_, so either can be run or replaced without touching the other.
  std::function<void()> itemRelease_;
  // The scene parts are held by Handle and read with Get(), which can give null, unlike the two
  // status pointers above, which are plain addresses.
  platform::engine::Handle<platform::ui::Image> hiddenTreasureImage_;
  platform::engine::Handle<platform::engine::GameObject> whiteCover_, equipText_, lockImage_, possibleLevelUpIconObject_;
  platform::engine::Handle<TextEx> levelText_, limitBreakText_;
};

// The limit break presentation. It has text pairs for the count and the maximum level before and
// after the step, so the old values need to be available as well as the new ones when it is
// filled.
class HiddenTreasureLimitBreakAnimation : public platform::engine::Behaviour {
 public:
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameEnd = "End";
  // Taken from the animator data rather than written out again, so a renamed controller has to be
  // changed in one place only.
  static constexpr const char* ControllerName = Data::HeroScreensAnimators::LimitBreakController;

  static HiddenTreasureLimitBreakAnimation* Create(platform::engine::GameObject* parent);
  void Initialize();
  // The class has no member for the treasure, so whatever is to be shown must be read from the
  // reference during this call. The callback is passed by value and has a member, closeCallback_,
  // to outlast the call.
  void LimitBreakAnimation(const HiddenTreasureStatusData& hiddenTreasureStatusData, std::function<void()> callback);
  void OnTap();

  bool IsComplete() const { return isComplete_; }
  bool IsEnding() const { return isEnding_; }
  platform::ui::Button* GetButton() const { return button_.Get(); }
  TextEx* LastLimitBreakCountText() const { return lastLimitBreakCountText_.Get(); }
  TextEx* NowLimitBreakCountText() const { return nowLimitBreakCountText_.Get(); }
  TextEx* LastMaxLevelCountText() const { return lastMaxLevelCountText_.Get(); }
  TextEx* NowMaxLevelCountText() const { return nowMaxLevelCountText_.Get(); }

 protected:
  void Update() override;

 private:
  // Takes a state name such as AnimationNameStart or AnimationNameEnd. This class does not receive
  // animation events, so asking the animator is how it learns that a state is over.
  bool StateDone(const char* state) const;
  platform::engine::Handle<platform::ui::Button> button_;
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::ui::Image> limitBreakImage_;
  platform::engine::Handle<TextEx> limitBreakNameText_, lastLimitBreakCountText_, nowLimitBreakCountText_,
      lastMaxLevelCountText_, nowMaxLevelCountText_;
  // Shared ownership keeps the sound data alive for as long as this component holds it, whoever
  // else lets go.
  std::shared_ptr<SoundData> soundData_;
  // Both flags start false, which stands for a presentation that is neither complete nor on its
  // way out.
  bool isComplete_ = false;
  bool isEnding_ = false;
  std::function<void()> closeCallback_;
};

// The release presentation. Besides being a component, it is an IAnimationEventReceiver, so its
// clips can call back into it through OnAnimationEvent at chosen moments, in addition to the
// per-frame Update.
class HiddenTreasureReleaseAnimation : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* AnimationNameStart = "Start";
  static constexpr const char* AnimationNameEnd = "End";
  static constexpr const char* ControllerName = Data::HeroScreensAnimators::ReleaseController;
  // Two heights for the hero view. WaitY is 38 units lower than HolderY, since -311 - (-273) =
  // -38.
  static constexpr float HolderY = -273.0f;
  static constexpr float WaitY = -311.0f;
  // The numbers are written out, so reordering the names does not change the value each one has.
  enum class AnimationType : int32_t { Start = 0, Stay = 1, End = 2 };

  // The presentation under parent; the hero view's holder goes beside dialogParent.
  static HiddenTreasureReleaseAnimation* Create(platform::engine::GameObject* parent,
                                                platform::engine::GameObject* dialogParent);
  void Initialize(CostumeStatusController& costumeStatusController);
  void ReleaseAnimation(const HiddenTreasureStatusData& hiddenTreasureStatusData, std::function<void()> onCloseAction);
  void OnTap();
  void PlayWaitAnimation();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  AnimationType GetAnimationType() const { return animationType_; }
  platform::ui::Button* GetButton() const { return button_.Get(); }
  platform::engine::GameObject* HeroHolder() const { return heroHolder_.Get(); }
  platform::engine::GameObject* DialogParent() const { return dialogParent_.Get(); }
  TextEx* NameText() const { return nameText_.Get(); }
  TextEx* SkillTextLabel() const { return skillText_.Get(); }

 protected:
  void Update() override;

 private:
  bool StateDone(const char* state) const;
  // There is a single heroHolder_, so the run-in and the wait use the same view, given a parent
  // and a height each time, rather than two copies.
  void PlaceHolder(platform::engine::GameObject* parent, float y, bool first);
  platform::engine::Handle<platform::ui::Animator> animator_;
  platform::engine::Handle<platform::ui::Button> button_;
  // dialogParent_ comes from the caller of Create, so its lifetime is not tied to this component.
  // The Handle is to be checked before use.
  platform::engine::Handle<platform::engine::GameObject> dialogParent_, heroHolder_;
  platform::engine::Handle<CharacterRigGraphic> heroAnimation_;
  platform::engine::Handle<TextEx> categoryText_, nameText_, skillText_;
  platform::engine::Handle<platform::ui::Image> iconImage_;
  std::shared_ptr<SoundData> soundData_;
  AnimationType animationType_ = AnimationType::Start;
  std::function<void()> onCloseAction_;
};

// The dialog itself. Opening a group, choosing a treasure in it and redrawing the result are
// separate calls, and LevelUp serves both the single tap and the hold.
class HiddenTreasureDialog : public BaseDialog {
 public:
  static HiddenTreasureDialog* Create(platform::engine::GameObject* parent, NoticeDialog* noticeDialog);
  ~HiddenTreasureDialog() override;

  // The controller and the item counts are references and must exist. The discount status is a
  // pointer and may be null, so a reader of discountStatus_ has to allow for that. The members for
  // all three are plain pointers, so the objects must outlive their use here.
  void Initialize(HiddenTreasureStatusController& hiddenTreasureStatusController, ItemStatusData& itemStatusData,
                  SpecialStatusData* hiddenTreasureFragmentDiscountStatus);
  void OpenGroup(int group);
  void SetData(int index);
  void UpdateData();
  void LevelUpButtonUpdate();
  void EquipButtonUpdate();
  void SetButtonData();
  void UpdateHiddenTreasureFragmentCount();
  void SetHiddenTreasureFragmentIcon();
  bool IsAnimation() const;
  // The level-up button's step, by tap or by each repeat of a hold.
  void LevelUp();
  void Equip();
  // One flag serves both arrows: true goes right, false goes left.
  void GotoGroup(bool right);

  int Group() const { return group_; }
  HiddenTreasureStatusData* SelectData() const { return selectData_; }
  // Returns the dialog's own list by reference, so it must not be kept beyond the dialog or across
  // a rebuild of the buttons. Each Handle in it can be empty.
  const std::vector<platform::engine::Handle<HiddenTreasureSelectEquipButton>>& HiddenTreasureSelectEquipButtonList()
      const {
    return buttons_;
  }
  SelectStatusButton* LevelUpButton() const { return levelUpButton_.Get(); }
  SelectStatusButton* EquipButton() const { return equipButton_.Get(); }
  CommonButton* RightArrowButton() const { return rightArrowButton_.Get(); }
  CommonButton* LeftArrowButton() const { return leftArrowButton_.Get(); }
  platform::engine::GameObject* LimitBreakTermCover() const { return limitBreakTermCover_.Get(); }
  TextEx* LimitBreakTermText() const { return limitBreakTermText_.Get(); }
  TextEx* FragmentUseCountText() const { return hiddenTreasureFragmentUseCountText_.Get(); }
  TextEx* LevelText() const { return hiddenTreasureLevelText_.Get(); }
  TextEx* CategoryText() const { return categoryText_.Get(); }
  platform::engine::GameObject* SetNowText() const { return setNowText_.Get(); }
  platform::ui::Image* FragmentIcon() const { return hiddenTreasureFragmentIcon_.Get(); }
  HiddenTreasureLimitBreakAnimation* LimitBreakAnimation() const { return hiddenTreasureAnimation_.Get(); }

 protected:
  void OnDisable() override;

 private:
  // Returns a new list and is const, so a group can be looked at without disturbing the one on
  // screen.
  std::vector<HiddenTreasureStatusData*> GroupTreasures(int group) const;
  bool IsDiscount() const;
  // The caller decides whether the cost is affordable and passes the answer in, so the text and
  // the button state can rest on the same result.
  void SetCostText(const Utility::NumeralEx& cost, bool affordable);
  // A hold that has levelled to the maximum stops: the limit break takes a new press.
  void EndHold();

  int group_ = 1;
  HiddenTreasureStatusController* controller_ = nullptr;
  ItemStatusData* itemStatusData_ = nullptr;
  SpecialStatusData* discountStatus_ = nullptr;
  // Pointers to treasures the dialog does not own. Clearing or replacing the list deletes no
  // treasure.
  std::vector<HiddenTreasureStatusData*> hiddenTreasureStatusDataList_;
  // Null together with selectIndex_ at -1 is the starting state, in which no treasure is selected.
  HiddenTreasureStatusData* selectData_ = nullptr;
  int selectIndex_ = -1;
  std::vector<std::function<void()>> releases_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
  platform::engine::Handle<TextEx> categoryText_, nameText_, hiddenTreasureFragmentCountText_,
      hiddenTreasureLevelText_, hiddenTreasureLimitBreakText_, hiddenTreasureFragmentUseCountText_,
      limitBreakTermText_;
  platform::engine::Handle<platform::engine::GameObject> setNowText_, limitBreakTermCover_, buttonParent_;
  platform::engine::Handle<platform::ui::Image> hiddenTreasureImage_, hiddenTreasureFragmentIcon_;
  platform::engine::Handle<SkillRequest> skillRequest_;
  platform::engine::Handle<SkillText> skillDetailText_;
  platform::engine::Handle<SelectStatusButton> levelUpButton_, equipButton_;
  platform::engine::Handle<CommonButton> rightArrowButton_, leftArrowButton_;
  platform::engine::Handle<HiddenTreasureLimitBreakAnimation> hiddenTreasureAnimation_;
  std::vector<platform::engine::Handle<HiddenTreasureSelectEquipButton>> buttons_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
