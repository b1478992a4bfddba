#pragma once
// Device transfer through a one-time transfer id. The old device uploads its save, gets
// an id and stays locked until it cancels; the new device enters the user id and the
// transfer id, gets the account's password, logs in, downloads the save and overwrites
// its own files with it. All server work runs in the title: a choice made in the game
// scene sets a pending flag and changes scene. The settings menu calls
// Initialize(true, nullptr, onLink) when it is set up and OpenDialog() from its entry.
//
// From the migration until its completion succeeds, a pending-transfer record (user id,
// transfer id, new password and the step reached) stands in the encrypted UserData file,
// so that one lost reply cannot lose the moved account: the title reopens the transfer
// at the step that failed instead of entering the game.
//
// The method choice's link entry (shown only in the settings menu) opens the link dialog
// of the two identity providers; the receive choice's Google and Apple buttons restore a
// game account linked to the signed-in provider account (DataTransferLink.cpp).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "net/records/OAuth2Records.h"
#include "services/SchemeManager.h"
#include "store/records/SaveEnums.h"

namespace platform::ui {
class InputField;
}

namespace Orvane {
class CommonButton;
class IdInputFieldGroup;
class StandardCommonDialog;
class TextEx;
}  // namespace Orvane::Utility::DataTransfer

namespace Orvane::Utility::DataTransfer {

class AccountDataDialog;

class DataTransferController : public platform::engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr int32_t AccountLinkGemReward = 600;
  static constexpr int32_t TransferIdCount = 8;
  // Answers to a cancel when another device already used the transfer id.
  static constexpr int32_t kCodeAlreadyTransferred = 40406;
  static constexpr int32_t kCodeAlreadyTransferred2 = 40044;
  static constexpr const char* kGrayMaterial = "grayMaterial";

  // What a transfer to this device has reached, kept until its completion succeeds.
  enum class PendingStep : int32_t { LoginAndDownload = 0, OverWrite = 1, Complete = 2 };
  struct PendingTransfer {
    std::string userId;
    std::string transferId;
    std::string passWord;
    PendingStep step = PendingStep::LoginAndDownload;
  };
  static std::optional<PendingTransfer> LoadPendingTransfer();
  static void SavePendingTransfer(const PendingTransfer& pending);  // written at once
  static void DeletePendingTransfer();

  // Choices made in the game scene that the title carries out at its start; each is
  // cleared by the step it asks for.
  static bool IsOpenThisDataTransferDialog();
  static void SetIsOpenThisDataTransferDialog(bool value);
  static bool IsOpenOtherDataTransferDialog();
  static void SetIsOpenOtherDataTransferDialog(bool value);

  // The controller and its dialogs under the parent, hidden.
  static DataTransferController* Create(platform::engine::GameObject* parent);

  // True when the controller must be opened at once: a pending choice or transfer, else
  // the saved account lock.
  bool Initialize(bool isActiveAccountConnect, Action onAccountLock, Action onAccountLink);
  void OpenDialog();
  void CloseDialog();
  void SetAccountLinkRewardStatus(Orvane::AccountLinkRewardStatus status);
  Orvane::AccountLinkRewardStatus AccountLinkRewardStatus() const { return accountLinkRewardStatus_; }
  bool IsActiveAccountConnect() const { return isActiveAccountConnect_; }

  // The dialogs and widgets, for the owners and the tests.
  StandardCommonDialog* SelectDialog() const { return selectDialog_.Get(); }
  StandardCommonDialog* CheckDialog() const { return dataTransferCheckDialog_.Get(); }
  StandardCommonDialog* LockedDialog() const { return otherDataTransferDialog_.Get(); }
  StandardCommonDialog* ReceiveSelectDialog() const { return thisTransferSelectDialog_.Get(); }
  StandardCommonDialog* EntryDialog() const { return thisDataTransferDialog_.Get(); }
  CommonButton* ThisToOtherDataButton() const { return thisToOtherDataButton_.Get(); }
  CommonButton* OtherToThisDataButton() const { return otherToThisDataButton_.Get(); }
  CommonButton* AccountConnectButton() const { return accountConnectButton_.Get(); }
  CommonButton* CheckButton() const { return dataTransferCheckButton_.Get(); }
  CommonButton* CancelButton() const { return otherDataTransferCancelButton_.Get(); }
  CommonButton* UserIdButton() const { return userIdButton_.Get(); }
  CommonButton* NumberButton() const { return numberButton_.Get(); }
  CommonButton* NumberEntryButton() const { return dataTransferNumberButton_.Get(); }
  CommonButton* StartButton() const { return startDataTransfer_.Get(); }
  IdInputFieldGroup* IdGroup() const { return idInputFieldGroup_.Get(); }
  platform::ui::InputField* NumberInputField() const { return numberInputField_.Get(); }
  TextEx* UserIdText() const { return userIdText_.Get(); }
  TextEx* NumberText() const { return numberText_.Get(); }
  const std::string& EnteredUserId() const { return userId_; }
  const std::string& EnteredTransferId() const { return transferId_; }
  bool SetStartDataTransferButtonStatus();

  // The transfer to this device with userId and transferId set (the start button, or
  // the restore from a linked account).
  void TransferModelChange();
  void SetTransferIds(std::string userId, std::string transferId);

  // ---- Link and restore through the identity server ----
  using OAuth2AccountType = Data::Network::OAuth2AccountType;
  // (success, the provider account was linked to a game account)
  using LinkResult = std::pair<bool, bool>;

  // The link dialog of the two providers, rebuilt from the server's link status.
  void OpenSelectAccountConnectDialog();
  // Deep-link handlers, each subscribed only while its dialog is open.
  void UserLickAccountDeepLinkEvent(SchemeManager::HostType hostType, const SchemeManager::QueryMap& querieList);
  void ThisTransferDeepLinkEvent(SchemeManager::HostType hostType, const SchemeManager::QueryMap& querieList);
  platform::async::Task<LinkResult> UserLickAccount(std::string code);
  platform::async::Task<LinkResult> ThisTransfer(std::string code);
  // The sign-in's two steps, the token for the code and the provider's user, under the
  // link cover. No user: the sign-in failed (its dialog shown) with this result.
  struct SignIn {
    std::optional<Data::Network::CognitoUserData> user;
    LinkResult failed{false, false};
  };
  platform::async::Task<SignIn> SignInProvider(std::string code, const char* what);
  void AddOAuthStatus(const Data::Network::OAuthStatusData& data);
  void RemoveOAuthStatus(OAuth2AccountType oAuth2AccountType);
  void SetSelectAccountConnectDialogButton(OAuth2AccountType type);
  OAuth2AccountType LinkAccountType() const { return linkAccountType_; }
  const std::map<OAuth2AccountType, Data::Network::OAuthStatusData>& OAuthStatusDataList() const {
    return oAuthStatusDataList_;
  }

  StandardCommonDialog* SelectAccountDialog() const { return selectAccountDialog_.Get(); }
  CommonButton* GoogleAccountButton() const { return googleAccountButton_.Get(); }
  CommonButton* AppleAccountButton() const { return appleAccountButton_.Get(); }
  TextEx* GoogleAccountButtonText() const { return googleAccountButtonText_.Get(); }
  TextEx* AppleAccountButtonText() const { return appleAccountButtonText_.Get(); }
  platform::engine::GameObject* GoogleAccountButtonConnectCover() const { return googleAccountButtonConnectCover_.Get(); }
  platform::engine::GameObject* AppleAccountButtonConnectCover() const { return appleAccountButtonConnectCover_.Get(); }
  CommonButton* ReceiveGoogleButton() const { return thisTransferGoogleButton_.Get(); }
  CommonButton* ReceiveAppleButton() const { return thisTransferAppleButton_.Get(); }
  AccountDataDialog* AccountOverwrideDialog() const { return accountOverwrideDialog_.Get(); }
  AccountDataDialog* AccountOverwrideAsCurrentDataDialog() const {
    return accountOverwrideAsCurrentDataDialog_.Get();
  }

 protected:
  void OnDestroy() override;

 private:
  platform::async::Task<void> OpenSelectDialog();
  void DeviceChangeIssue();
  platform::async::Task<void> IssueSequence();
  void OpenOtherDataTransferDialog();
  void CancelModelChange();
  void OpenThisTransferSelectDialog();
  void OpenThisDataTransferDialog();
  void ResetInput();
  void UpdateInputTransferId(const std::string& inputText);
  void OnUserIdInputComplete(const std::string& id);
  void OnUserIdInputUncomplete();
  platform::async::Task<void> TransferSequence();
  platform::async::Task<void> ContinueTransfer(PendingTransfer pending, std::string originId,
                                               std::string originPassWord);
  void OnErrorResetInfo(const std::string& originId, const std::string& originPassWord, int32_t errorCode);
  void FinishTransfer();
  void CopyToClipboard(const std::string& text, const std::string& message);
  bool InTitle() const;
  platform::async::Task<void> SelectAccountConnectSequence();
  void OnAccountButton(OAuth2AccountType type);
  platform::async::Task<void> UnlinkSequence(OAuth2AccountType type, std::string name);
  platform::async::Task<void> LinkDeepLinkSequence(std::string code);
  platform::async::Task<void> TransferDeepLinkSequence(std::string code);
  platform::async::Task<void> DeleteProviderUser();
  platform::async::Task<bool> AskAccountData(AccountDataDialog* dialog,
                                             Data::Network::CognitoUserData data);
  void UnsubscribeDeepLinks();
  static void BuildLinkDialogs(DataTransferController* self, platform::engine::GameObject* go);

  Action onAccountLock_;
  Action onAccountLink_;
  bool isActiveAccountConnect_ = false;
  Orvane::AccountLinkRewardStatus accountLinkRewardStatus_ = Orvane::AccountLinkRewardStatus::None;

  platform::engine::Handle<StandardCommonDialog> selectDialog_;
  platform::engine::Handle<CommonButton> accountConnectButton_;
  platform::engine::Handle<TextEx> accountConnectRewardText_;
  platform::engine::Handle<CommonButton> thisToOtherDataButton_;
  platform::engine::Handle<CommonButton> otherToThisDataButton_;
  platform::engine::Handle<StandardCommonDialog> dataTransferCheckDialog_;
  platform::engine::Handle<CommonButton> dataTransferCheckButton_;
  platform::engine::Handle<StandardCommonDialog> otherDataTransferDialog_;
  platform::engine::Handle<CommonButton> otherDataTransferCancelButton_;
  platform::engine::Handle<TextEx> userIdText_;
  platform::engine::Handle<TextEx> numberText_;
  platform::engine::Handle<CommonButton> userIdButton_;
  platform::engine::Handle<CommonButton> numberButton_;
  platform::engine::Handle<StandardCommonDialog> thisTransferSelectDialog_;
  platform::engine::Handle<CommonButton> dataTransferNumberButton_;
  platform::engine::Handle<StandardCommonDialog> thisDataTransferDialog_;
  platform::engine::Handle<IdInputFieldGroup> idInputFieldGroup_;
  platform::engine::Handle<platform::ui::InputField> numberInputField_;
  platform::engine::Handle<CommonButton> startDataTransfer_;

  platform::engine::Handle<CommonButton> thisTransferGoogleButton_;
  platform::engine::Handle<CommonButton> thisTransferAppleButton_;
  platform::engine::Handle<StandardCommonDialog> selectAccountDialog_;
  platform::engine::Handle<CommonButton> googleAccountButton_;
  platform::engine::Handle<CommonButton> appleAccountButton_;
  platform::engine::Handle<TextEx> googleAccountButtonText_;
  platform::engine::Handle<TextEx> appleAccountButtonText_;
  platform::engine::Handle<platform::engine::GameObject> googleAccountButtonConnectCover_;
  platform::engine::Handle<platform::engine::GameObject> appleAccountButtonConnectCover_;
  platform::engine::Handle<AccountDataDialog> accountOverwrideDialog_;
  platform::engine::Handle<AccountDataDialog> accountOverwrideAsCurrentDataDialog_;
  std::map<OAuth2AccountType, Data::Network::OAuthStatusData> oAuthStatusDataList_;
  OAuth2AccountType linkAccountType_ = OAuth2AccountType::None;
  uint64_t linkSubscription_ = 0;
  uint64_t transferSubscription_ = 0;
  bool isLinkBusy_ = false;

  std::string userId_;
  std::string transferId_;
  bool isCompletedUserId_ = false;
  bool isCompletedTransferId_ = false;
  bool isInitialized_ = false;
};

}  // namespace Orvane::Utility::DataTransfer
