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

namespace Orvane {
class PlayerDataManager;
class RankingBattleData;
class RankingBattleDataController;
}  // namespace Orvane

namespace Orvane::MainGame::RankingBattle {

class RankingBattleClassPanel : public platform::engine::Behaviour {
 public:
  static constexpr const char* UserClassFrameSprite = "ui/ranking/class-frame-user";
  static constexpr const char* NoneUserClassFrameSprite = "ui/ranking/class-frame";
  static RankingBattleClassPanel* Create(platform::engine::GameObject* parent, const std::string& name);
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }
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
  platform::engine::Handle<platform::ui::Image> classIconImage_, frameImage_, classUpRewardItemImage_;
  platform::engine::Handle<TextEx> classNameText_, skillValueText_, classUpRewardItemCountText_;
  platform::engine::Handle<platform::engine::GameObject> nowClassObject_, conquestObject_, itemObject_;
};

class RankingBattleClassScroll : public platform::engine::Behaviour {
 public:
  static RankingBattleClassScroll* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager* playerDataManager) { playerDataManager_ = playerDataManager; }
  void SetData(const std::vector<const RankingBattleData*>& rows, RankingClass userHighestClass, RankingClass userNowClass);
  void SetSize(float width, float height);
  float Height() const { return height_; }
  std::vector<RankingBattleClassPanel*> Panels() const;

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  float height_ = 0;
  size_t shown_ = 0;
  platform::engine::Handle<platform::engine::GameObject> content_;
  std::vector<platform::engine::Handle<RankingBattleClassPanel>> panels_;
};

class RankingBattleClassScrollDialog : public BaseDialog {
 public:
  static RankingBattleClassScrollDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager);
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

class RankingBattleSelectClassButton : public platform::engine::Behaviour {
 public:
  static RankingBattleSelectClassButton* Create(platform::engine::GameObject* parent, const std::string& name);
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

class RankingBattleSelectOtherClassScroll : public platform::engine::Behaviour {
 public:
  static RankingBattleSelectOtherClassScroll* Create(platform::engine::GameObject* parent);
  void Initialize(std::function<void(RankingClass)> onClickButton) { onClickButton_ = std::move(onClickButton); }
  void SetData(const std::vector<const RankingBattleData*>& rows, RankingClass userNowClass, RankingClass nowCheckClass,
               bool isLastEntry);
  std::vector<RankingBattleSelectClassButton*> Buttons() const;
  // The row the list is centred on.
  int CenteredRow() const { return centeredRow_; }

 private:
  std::function<void(RankingClass)> onClickButton_;
  size_t shown_ = 0;
  int centeredRow_ = 0;
  platform::engine::Handle<platform::engine::GameObject> content_;
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  std::vector<platform::engine::Handle<RankingBattleSelectClassButton>> buttons_;
};

class RankingBattleSelectOtherClassDialog : public BaseDialog {
 public:
  static RankingBattleSelectOtherClassDialog* Create(platform::engine::GameObject* parent);
  void Initialize(RankingBattleDataController& controller, std::function<void(RankingClass)> onClickButton);
  void OpenDialog(RankingClass topRankingClass, RankingClass nowCheckClass);
  using BaseDialog::OpenDialog;
  RankingBattleSelectOtherClassScroll* Scroll() const { return scroll_.Get(); }

 private:
  RankingBattleDataController* controller_ = nullptr;
  platform::engine::Handle<RankingBattleSelectOtherClassScroll> scroll_;
};

}  // namespace Orvane::MainGame::RankingBattle
