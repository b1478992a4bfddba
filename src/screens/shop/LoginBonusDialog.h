#pragma once
// The login-bonus calendar: one panel per day of the bonus with the day's items, placed
// in lines of at most four items. Opened by the day's check it stamps today's panel and
// then shows today's items; opened from the HUD it only shows the calendar. It never
// grants: the user status's check granted before it opened.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Animator.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"

namespace Orvane {

namespace Data {
class LoginBonusMasterData;
}

class AnimatorCallback;
class CommonButton;
class IItemStatusDialogs;
class ItemCountIcon;
class ItemRewardDialog;
class PlayerDataManager;
class UserStatusManager;

class LoginBonusPanel : public platform::engine::Behaviour, public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* AnimatorName = "LoginBonusStamp";
  static constexpr int32_t SilhouetteId = 900008;

  static LoginBonusPanel* Create(platform::engine::GameObject* parent);
  void Initialize(const Data::LoginBonusMasterData& row, PlayerDataManager& playerDataManager,
                  IItemStatusDialogs* itemStatusDialogManager);
  // Plays the stamp; onEnd runs once it has finished.
  void StartStamp(std::function<void()> onEnd);
  void Play(const std::string& state);
  // From the stamp's animation event.
  void StampSe();
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

  int32_t Day() const;
  const Data::LoginBonusMasterData* MasterData() const { return row_; }
  const std::vector<ItemCountIcon*>& ItemCountIconList() const { return itemCountIconList_; }
  TextEx* DaysText() const { return daysText_.Get(); }
  std::string StateName() const;
  int StampSeCount() const { return stampSeCount_; }

 private:
  const Data::LoginBonusMasterData* row_ = nullptr;
  platform::engine::Handle<TextEx> daysText_;
  platform::engine::Handle<AnimatorCallback> animator_;
  platform::engine::Handle<platform::engine::GameObject> iconParent_;
  std::vector<ItemCountIcon*> itemCountIconList_;
  int stampSeCount_ = 0;
};

class LoginBonusDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  static constexpr int LineItemMax = 4;
  static constexpr float StampWaitTime = 0.5f;

  // The user status gives the days received; it must outlive the dialog.
  static LoginBonusDialog* Create(platform::engine::GameObject* parent, const UserStatusManager* userStatusManager);
  // Builds one panel per day; the two dialogs may be null (no reward look, no details).
  void Initialize(PlayerDataManager& playerDataManager, ItemRewardDialog* itemRewardDialog,
                  IItemStatusDialogs* itemStatusDialogManager);

  // isAnimation: the day's check opened it; today's panel is stamped and its items shown,
  // closing allowed only after that. Otherwise the calendar is only looked at.
  void OpenDialog(bool isAnimation, Action onCloseAction);
  using TaskDialog::OpenDialog;

  // The line of each panel for days of these item counts: a line holds items adding up
  // to at most four, and a panel that would pass four starts the next line.
  static std::vector<int> LineIndexes(const std::vector<int>& itemCounts);

  // The calendar as text, one line a day: "day N: items", received days ending in
  // " (received)".
  std::vector<std::string> CalendarLines() const;
  bool IsAnimation() const { return isAnimation_; }
  bool IsCloseEnable() const { return closeEnable_; }
  int32_t LoginBonusCount() const { return loginBonusCount_; }
  const std::vector<LoginBonusPanel*>& LoginBonusPanelList() const { return loginBonusPanelList_; }
  const std::vector<platform::engine::GameObject*>& LineList() const { return lineList_; }
  TextEx* TitleText() const { return title_.Get(); }
  CommonButton* Button() const { return button_.Get(); }

 protected:
  void OnOpenAction() override;
  // The opener's action runs once, on this close only.
  void OnCloseAction() override;

 private:
  void SetCloseEnable(bool enable);
  platform::async::Sequence StampSequence(LoginBonusPanel* panel);
  platform::engine::GameObject* Line(size_t index);

  Action onCloseAction_;
  const UserStatusManager* userStatusManager_ = nullptr;
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  IItemStatusDialogs* itemStatusDialogManager_ = nullptr;
  bool isAnimation_ = false;
  bool closeEnable_ = true;
  int32_t loginBonusCount_ = 0;
  LoginBonusPanel* stampPanel_ = nullptr;
  platform::engine::Handle<TextEx> title_;
  platform::engine::Handle<CommonButton> button_;
  platform::engine::Handle<platform::engine::GameObject> lineParent_;
  std::vector<platform::engine::GameObject*> lineList_;
  std::vector<LoginBonusPanel*> loginBonusPanelList_;
};

}  // namespace Orvane
