#pragma once
// The main menu: the server notices, the help page, the settings screen, the power
// saving, the offerwall, the friend invitation, the daily share with its gem reward and
// the cross-app cooperation, with the badges of the last three. It passes the stage type
// on to the power saving, which stands beside the menu as it counts while the menu is
// closed. The dialogs it opens stand beside it too, so they stay up when it closes.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/menu/EnergyConservationController.h"
#include "screens/menu/MenuLeastForms.h"
#include "screens/menu/OptionDialog.h"
#include "screens/shop/PlaceholderDialog.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/StageType.h"

namespace Orvane {
class ItemRewardDialog;
class NoticeDialog;
}  // namespace Orvane

namespace Orvane::MainGame::Menu {

class MenuDialog : public PlaceholderDialog {
 public:
  // Names of the entries' objects in the menu's window, and of the holder of the
  // dialogs they open beside the menu.
  static constexpr const char* kEntries = "Entries";
  static constexpr const char* kDialogs = "MenuDialogs";

  static MenuDialog* Create(platform::engine::GameObject* parent);
  // Once the game state is loaded: binds every entry and sets up the dialogs they open.
  // The power saving's start makes the scene's one local save.
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager);
  // The stage type of the battle that now runs.
  void SetStageType(StageType stageType);
  StageType GetStageType() const { return stageType_; }
  void SetAppCooperationButton();
  bool IsReleaseAppCooperation() const;
  void AppCooperationNoticeIcon();

  // The share text and the social network's post address it opens.
  static std::string ShareText();
  static std::string PostAddress(const std::string& text);
  // Every byte outside the unreserved set (letters, digits, "-._~") as %XX.
  static std::string PercentEncode(const std::string& text);
  // The share flow (the share button's release).
  void OnShare();

  CommonButton* OptionButton() const { return optionButton_.Get(); }
  Option::OptionDialog* GetOptionDialog() const { return optionDialog_.Get(); }
  CommonButton* NoticeButton() const { return noticeButton_.Get(); }
  CommonButton* HelpButton() const { return helpButton_.Get(); }
  CommonButton* EnergyConservationButton() const { return energyConservationButton_.Get(); }
  CommonButton* FreeGemButton() const { return freeGemButton_.Get(); }
  CommonButton* FriendInvitationButton() const { return friendInvitationButton_.Get(); }
  NoticeIcon* FriendInvitationNoticeIcon() const { return friendInvitationNoticeIcon_.Get(); }
  CommonButton* ShareButton() const { return shareButton_.Get(); }
  NoticeIcon* ShareNoticeIcon() const { return shareNoticeIcon_.Get(); }
  CommonButton* AppCooperationButton() const { return appCooperationButton_.Get(); }
  platform::engine::GameObject* AppCooperationButtonLockCover() const { return appCooperationButtonLockCover_.Get(); }
  NoticeIcon* AppCooperationNoticeIconView() const { return appCooperationNoticeIcon_.Get(); }
  FriendInvitationDialog* GetFriendInvitationDialog() const { return friendInvitationDialog_.Get(); }
  AppCooperationDialog* GetAppCooperationDialog() const { return appCooperationDialog_.Get(); }
  MainGame::EnergyConservationController* EnergyConservation() const { return energyConservation_.Get(); }
  ItemRewardDialog* GetItemRewardDialog() const { return itemRewardDialog_.Get(); }
  NoticeDialog* GetNoticeDialog() const { return noticeDialog_.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void BindEntries();
  void RefreshFriendInvitationBadge();
  void RefreshShare();
  void OnClickAppCooperation();
  void Unsubscribe();

  PlayerIconsBinding bound_;
  StageType stageType_ = StageType::Normal;
  int64_t friendInvitationListener_ = 0;
  std::vector<std::function<void()>> unsubscribe_;
  platform::engine::Handle<MainGame::EnergyConservationController> energyConservation_;
  platform::engine::Handle<CommonButton> noticeButton_, helpButton_, optionButton_, energyConservationButton_,
      freeGemButton_, friendInvitationButton_, shareButton_, appCooperationButton_;
  platform::engine::Handle<NoticeIcon> friendInvitationNoticeIcon_, shareNoticeIcon_, appCooperationNoticeIcon_;
  platform::engine::Handle<platform::engine::GameObject> appCooperationButtonLockCover_;
  platform::engine::Handle<Option::OptionDialog> optionDialog_;
  platform::engine::Handle<FriendInvitationDialog> friendInvitationDialog_;
  platform::engine::Handle<AppCooperationDialog> appCooperationDialog_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane::MainGame::Menu

namespace Orvane {
// The HUD names the menu by its old name.
using MainGame::Menu::MenuDialog;
}  // namespace Orvane
