/*
 * Declares two chains of dialog, scrolled list and pooled row view over the ranking classes, one
 * for browsing and one for picking. Each dialog holds a handle to its list, and each list keeps
 * plain pointers to the rows it shows, so the row objects must outlive it. Initialize supplies the
 * player data or the league controller and has to come before OpenDialog, which takes the top
 * class. A pick in the second chain goes back to its owner through a callback that receives the
 * class.
 */
#pragma once
// The class views of the ranking dialog: the class list with its normal and
// competition tabs (each class's league skill, the player's place and the reward for
// first reaching it), and the picker of an open class whose previous term to show.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/types/RankingClass.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {
// Pointers and references are the extent of their use in this header, so forward declarations are
// enough.
class PlayerDataManager;
class RankingBattleData;
class RankingBattleDataController;
}  // namespace Orvane

namespace Orvane::MainGame::RankingBattle {

class RankingBattleClassPanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr const char* UserClassFrameSprite = "ui/ranking/class-frame-user";
  static constexpr const char* NoneUserClassFrameSprite = "ui/ranking/class-frame";
  static constexpr const char* TemplateName = "RankingBattleClassPanel";
  static void RegisterTemplate();
  platform::ui::RectTransform* GetRectTransform() override {
    return GetGameObject().GetComponent<platform::ui::RectTransform>();
  }
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }
  // The panel has no field for the row itself, just for its class, so a pooled panel needs a new
  // SetData call whenever it moves to another row.
  void SetData(const RankingBattleData& row, RankingClass userHighestClass, RankingClass userNowClass);

  RankingClass Class() const { return class_; }
  platform::engine::GameObject* NowClassObject() const { return nowClassObject_.Get(); }
  platform::engine::GameObject* ConquestObject() const { return conquestObject_.Get(); }
  platform::engine::GameObject* ItemObject() const { return itemObject_.Get(); }
  TextEx* ClassUpRewardItemCountText() const { return classUpRewardItemCountText_.Get(); }
  platform::ui::Image* FrameImage() const { return frameImage_.Get(); }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  RankingClass class_ = RankingClass::None;
  // These are handles rather than owned objects; Get() is to be tested for null before use.
  platform::engine::Handle<platform::ui::Image> classIconImage_, frameImage_, classUpRewardItemImage_;
  platform::engine::Handle<TextEx> classNameText_, skillValueText_, classUpRewardItemCountText_;
  platform::engine::Handle<platform::engine::GameObject> nowClassObject_, conquestObject_, itemObject_;
};

class RankingBattleClassScroll : public Utility::CommonInfinityScroll<RankingBattleClassPanel> {
 public:
  static RankingBattleClassScroll* Create(platform::engine::GameObject* parent);
  // The base class's Initialize is brought in privately below, so code outside can call this
  // overload alone. The pointer is kept, not the data, so the manager must outlive the list.
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }
  void SetData(const std::vector<const RankingBattleData*>& rows, RankingClass userHighestClass, RankingClass userNowClass);
  void SetSize(float width, float height);
  float Height() const { return height_; }
  // The shown rows, and the pooled panels that show one, in row order.
  const std::vector<const RankingBattleData*>& Rows() const { return rows_; }
  // Returned by value: the vector is a snapshot, and its panels may show other rows after the next
  // scroll.
  std::vector<RankingBattleClassPanel*> Panels() const;

 private:
  using Utility::CommonInfinityScroll<RankingBattleClassPanel>::Initialize;

  PlayerDataManager* playerDataManager_ = nullptr;
  float height_ = 0;
  std::vector<const RankingBattleData*> rows_;
  RankingClass userHighestClass_ = RankingClass::None;
  RankingClass userNowClass_ = RankingClass::None;
};

class RankingBattleClassScrollDialog : public BaseDialog {
 public:
  static RankingBattleClassScrollDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager);
  // Declaring this overload would hide the ones of BaseDialog; the using line below keeps them
  // callable.
  void OpenDialog(RankingClass topRankingClass);
  using BaseDialog::OpenDialog;
  void OnClick(bool isNormal);

  RankingBattleClassScroll* Scroll() const { return scroll_.Get(); }
  CommonButton* NormalRankingButton() const { return normalRankingButton_.Get(); }
  CommonButton* CompetRankingButton() const { return competRankingButton_.Get(); }

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  RankingClass topRankingClass_ = RankingClass::None;
  platform::engine::Handle<RankingBattleClassScroll> scroll_;
  platform::engine::Handle<CommonButton> normalRankingButton_, competRankingButton_;
};

class RankingBattleSelectClassButton : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  static constexpr const char* TemplateName = "RankingBattleSelectClassButton";
  static void RegisterTemplate();
  platform::ui::RectTransform* GetRectTransform() override {
    return GetGameObject().GetComponent<platform::ui::RectTransform>();
  }
  // As with the class panel, no pointer to the row is kept, so a reused button must be given its
  // row again.
  void SetData(const RankingBattleData& row, RankingClass userNowClass, RankingClass nowCheckClass);
  void SetClick(std::function<void(RankingClass)> onClick);

  RankingClass Class() const { return class_; }
  bool IsYou() const;
  bool IsShownNow() const { return shownNow_; }
  CommonButton* Button() const { return button_.Get(); }

 private:
  RankingClass class_ = RankingClass::None;
  bool shownNow_ = false;
  platform::engine::Handle<CommonButton> button_;
  platform::engine::Handle<platform::ui::Image> classIconImage_, frameImage_;
  platform::engine::Handle<TextEx> classNameText_;
  platform::engine::Handle<platform::engine::GameObject> youObject_;
};

class RankingBattleSelectOtherClassScroll : public Utility::CommonInfinityScroll<RankingBattleSelectClassButton> {
 public:
  static RankingBattleSelectOtherClassScroll* Create(platform::engine::GameObject* parent);
  // Taken by value and moved in, so the list has its own copy of the callback and whatever it
  // captures has to stay valid as long as the list can be clicked.
  void Initialize(std::function<void(RankingClass)> onClickButton) { onClickButton_ = std::move(onClickButton); }
  void SetData(const std::vector<const RankingBattleData*>& rows, RankingClass userNowClass, RankingClass nowCheckClass,
               bool isLastEntry);
  // The pooled buttons that show a row, in row order.
  std::vector<RankingBattleSelectClassButton*> Buttons() const;
  const std::vector<const RankingBattleData*>& Rows() const { return rows_; }
  // The row the list is centred on.
  int CenteredRow() const { return centeredRow_; }

 private:
  using Utility::CommonInfinityScroll<RankingBattleSelectClassButton>::Initialize;

  std::function<void(RankingClass)> onClickButton_;
  std::vector<const RankingBattleData*> rows_;
  RankingClass marker_ = RankingClass::None;
  RankingClass nowCheckClass_ = RankingClass::None;
  // An index into rows_, not a class value; 0 stands for the first row as well as for a list that
  // has not been filled.
  int centeredRow_ = 0;
};

class RankingBattleSelectOtherClassDialog : public BaseDialog {
 public:
  static RankingBattleSelectOtherClassDialog* Create(platform::engine::GameObject* parent);
  void Initialize(RankingBattleDataController& controller, std::function<void(RankingClass)> onClickButton);
  // The ranking dialog passes lastTimeRankingCheckClass_ as the second argument: the player's
  // current class after an opening, then the class picked last.
  void OpenDialog(RankingClass topRankingClass, RankingClass nowCheckClass);
  using BaseDialog::OpenDialog;
  RankingBattleSelectOtherClassScroll* Scroll() const { return scroll_.Get(); }

 private:
  // Not owned; null until Initialize stores the address of the controller it is given.
  RankingBattleDataController* controller_ = nullptr;
  platform::engine::Handle<RankingBattleSelectOtherClassScroll> scroll_;
};

}  // namespace Orvane::MainGame::RankingBattle
