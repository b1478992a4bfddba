/*
 * Declares a dialog that is set up in two stages: the static factory creates the widgets and
 * sub-dialogs, and a separate asynchronous call ties them to the player data. The widgets are held
 * through Handles and offered by getters that return plain pointers, which can be null. Beyond
 * these the screen keeps little state: two borrowed managers, three flags and the id of one
 * listener. Settings themselves are not cached here but read from the user status when needed.
 */
#pragma once
// The settings screen: one scrolling list of entries (name, user id, favourite
// character, language, sound, switches, tutorial switch, device transfer with the
// account link, deletion, prologue, support, terms, the social account with its
// one-time follow reward, privacy options, return to the title). The editors it opens
// hand their values back here, where they are stored.
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/OptionEditors.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "store/records/SaveEnums.h"

namespace Orvane {
// Forward declarations are enough because these types appear here only as pointers, references and
// Handle arguments; the source file includes the full ones.
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class NoticeDialog;
class PlayerDataManager;
class UserStatusManager;
class CharacterRigGraphic;
namespace Utility {
class NickNameDialog;
class TermsOfUseDialog;
class UserDataDeleteDialog;
namespace DataTransfer {
class DataTransferController;
}
}  // namespace Utility
}  // namespace Orvane

namespace Orvane::MainGame::Option {

class OptionDialog : public BaseDialog {
 public:
  // Base height of the character view, to which the offset of the character shown is added.
  static constexpr float CharacterViewY = 113;

  // The screen under the parent; its sub-dialogs go under `dialogs` so that they show
  // over it.
  static OptionDialog* Create(platform::engine::GameObject* parent, platform::engine::GameObject* dialogs);

  // Binds every entry; the privacy and return-to-title entries once the consent
  // service has answered.
  platform::async::Task<void> Initialize(PlayerDataManager& playerDataManager,
                                         ItemStatusIconControllerManager* itemStatusIconControllerManager);
  // Has to be called again after the favourite changes, since the view does not follow the stored
  // id by itself.
  void SetCharacterRig();
  // Does nothing once the screen is already being left.
  void OnClickPrologueButton();
  // Serves two entries, support and the translation report.
  void OnClickSupportButton();
  void OnClickLicence();
  // Ignored until the consent service has answered.
  void OnClickGdpr();
  // What the device change calls after each account link: acts once per screen.
  void OnAccountLink();

  // Null before Initialize. The object belongs to the player data, not to the screen.
  UserStatusManager* GetUserStatusManager() const;
  platform::ui::ScrollRect* Scroll() const { return scroll_.Get(); }
  // Tells whether the privacy and title entries have become usable; turns false again while a new
  // Initialize waits.
  bool IsConsentAnswered() const { return isConsentAnswered_; }

  CommonButton* NickNameButton() const { return nickNameButton_.Get(); }
  TextEx* NickNameText() const { return nickNameText_.Get(); }
  NoticeIcon* NickNameNoticeIcon() const { return nickNameNoticeIcon_.Get(); }
  CommonButton* UserIdButton() const { return userIdButton_.Get(); }
  TextEx* UserIdText() const { return userIdText_.Get(); }
  CommonButton* ChangeNyaButton() const { return changeNyaButton_.Get(); }
  CharacterRigGraphic* CharacterView() const { return characterView_.Get(); }
  CommonScrollButton* ChangeLanguageButton() const { return changeLanguageButton_.Get(); }
  CommonScrollButton* SoundSettingButton() const { return soundSettingButton_.Get(); }
  CommonScrollButton* SwitchButton() const { return switchButton_.Get(); }
  CommonScrollButton* ChangeDeviceButton() const { return changeDeviceButton_.Get(); }
  CommonScrollButton* UserDataDeleteButton() const { return userDataDeleteButton_.Get(); }
  CommonScrollButton* PrologueButton() const { return prologueButton_.Get(); }
  CommonScrollButton* SupportButton() const { return supportButton_.Get(); }
  CommonScrollButton* ReportingLocalizationButton() const { return reportingLocalizationButton_.Get(); }
  CommonScrollButton* TermsOfUseButton() const { return termsOfUseButton_.Get(); }
  CommonScrollButton* TutorialSwitchButton() const { return tutorialSwitchButton_.Get(); }
  CommonScrollButton* TwitterButton() const { return twitterButton_.Get(); }
  TextEx* TwitterRewardText() const { return twitterRewardText_.Get(); }
  CommonScrollButton* GdprButton() const { return gdprButton_.Get(); }
  CommonScrollButton* GotoTitleButton() const { return gotoTitleButton_.Get(); }

  ChangeNyaDialog* GetChangeNyaDialog() const { return changeNyaDialog_.Get(); }
  ChangeLanguageDialog* GetChangeLanguageDialog() const { return changeLanguageDialog_.Get(); }
  ChangeSoundDialog* GetChangeSoundDialog() const { return changeSoundDialog_.Get(); }
  SetSwitchDialog* GetSetSwitchDialog() const { return setSwitchDialog_.Get(); }
  TutorialSwitchDialog* GetTutorialSwitchDialog() const { return tutorialSwitchDialog_.Get(); }
  Utility::DataTransfer::DataTransferController* GetDataTransferController() const { return dataTransferController_.Get(); }
  Utility::NickNameDialog* GetNickNameDialog() const { return nickNameDialog_.Get(); }
  Utility::UserDataDeleteDialog* GetUserDataDeleteDialog() const { return userDataDeleteDialog_.Get(); }
  Utility::TermsOfUseDialog* GetTermsOfUseDialog() const { return termsOfUseDialog_.Get(); }
  ItemRewardDialog* GetItemRewardDialog() const { return itemRewardDialog_.Get(); }

 protected:
  // Removes the notice listener before the base class does its own part.
  void OnDestroy() override;

 private:
  void OpenNickNameDialog();
  void OpenChangeNyaDialog();
  // A task because it waits for the request to finish; the view changes only after success.
  platform::async::Task<void> DecideFavoriteCharacter(int id);
  void OpenChangeLanguageDialog();
  void OpenSoundDialog();
  void OpenSwitchDialog();
  void OnClickTwitter();
  // Opens the page, clears the one-time flag and adds the gems, then saves both together.
  void GrantFollowReward();
  void GotoTitle();
  // Takes the setting that changed and touches only that setting's icon.
  void RefreshNotices(NoticeIconSetting setting);
  // Display only: the caller adds the items to the player data. An empty title is allowed, and the
  // follow reward uses one.
  void ShowReward(const std::string& title, int32_t itemId, int32_t count);

  // Borrowed, and null until Initialize. Read again in OnDestroy, so it must live longer than the
  // screen.
  PlayerDataManager* playerDataManager_ = nullptr;
  // Borrowed and allowed to be null; rewards are then shown without updating the status icons.
  ItemStatusIconControllerManager* itemStatusIconControllerManager_ = nullptr;
  // Set at the first account link so that later calls return at once; reset by Initialize.
  bool isAccountLinked_ = false;
  bool isConsentAnswered_ = false;
  // Set by the first way out taken and not cleared here, since a scene change follows.
  bool isLeaving_ = false;
  // Id of the notice listener, 0 while none is registered. Needed to remove it on a new Initialize
  // and on destruction.
  int64_t noticeListener_ = 0;

  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<CommonButton> nickNameButton_, userIdButton_, changeNyaButton_;
  platform::engine::Handle<TextEx> nickNameText_, userIdText_, twitterRewardText_;
  platform::engine::Handle<NoticeIcon> nickNameNoticeIcon_, changeNyaNoticeIcon_;
  // Shown and hidden together with twitterRewardText_.
  platform::engine::Handle<platform::engine::GameObject> twitterRewardIcon_;
  platform::engine::Handle<CharacterRigGraphic> characterView_;
  platform::engine::Handle<CommonScrollButton> changeLanguageButton_, soundSettingButton_, switchButton_,
      changeDeviceButton_, userDataDeleteButton_, prologueButton_, supportButton_, reportingLocalizationButton_,
      termsOfUseButton_, tutorialSwitchButton_, twitterButton_, gdprButton_, gotoTitleButton_;

  // The sub-dialogs live under a different parent from the screen, so each is held by a Handle and
  // tested before use.
  platform::engine::Handle<ChangeNyaDialog> changeNyaDialog_;
  platform::engine::Handle<ChangeLanguageDialog> changeLanguageDialog_;
  platform::engine::Handle<ChangeSoundDialog> changeSoundDialog_;
  platform::engine::Handle<SetSwitchDialog> setSwitchDialog_;
  platform::engine::Handle<TutorialSwitchDialog> tutorialSwitchDialog_;
  platform::engine::Handle<Utility::DataTransfer::DataTransferController> dataTransferController_;
  platform::engine::Handle<Utility::NickNameDialog> nickNameDialog_;
  platform::engine::Handle<Utility::UserDataDeleteDialog> userDataDeleteDialog_;
  platform::engine::Handle<Utility::TermsOfUseDialog> termsOfUseDialog_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  // Tells the player that the user id has been copied.
  platform::engine::Handle<NoticeDialog> noticeDialog_;
};

}  // namespace Orvane::MainGame::Option
