#include "screens/menu/MenuDialog.h"

#include "platform/ui/Build.h"
#include "platform/ui/Layout.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "startup/account/DataTransferController.h"
#include "startup/account/NickNameDialog.h"
#include "startup/account/TermsOfUseDialog.h"
#include "startup/account/UserDataDeleteDialog.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemType.h"
#include "state/player/UserStatusManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
using Utility::DataTransfer::DataTransferController;

namespace {

PlaceholderButton* Entry(GameObject* entries, const char* name, const std::string& label) {
  PlaceholderButton* button = PlaceholderButton::Build(entries, name);
  if (CommonButton* b = button->Button()) b->SetText(label);
  return button;
}

}  // namespace

MenuDialog* MenuDialog::Create(GameObject* parent) {
  auto* menu = Build<MenuDialog>(parent, "MenuDialog");
  menu->energyConservation_ = MainGame::EnergyConservationController::Create(parent);

  // The entries stand in the window's column between the title and the close button.
  Kit::Node window = Kit::Node(menu->GetGameObject()).Find("Window");
  Kit::Node entries = window.Child(kEntries).Column(16);
  entries.With<platform::ui::VerticalLayoutGroup>([](platform::ui::VerticalLayoutGroup& g) {
    g.SetChildAlignment(Kit::TextAnchor::UpperCenter);
    g.SetChildForceExpandWidth(false);
  });
  if (Kit::Node button = window.Find("Button")) button.Object().SetAsLastSibling();
  GameObject* column = &entries.Object();
  menu->nickNameButton_ = Entry(column, "nickNameButton", ScriptLocalization::Common::Nickname());
  Kit::Label(entries.Child("nickNameText"), {}).Into(menu->nickNameText_);
  menu->changeDeviceButton_ = Entry(column, "changeDeviceButton", ScriptLocalization::DataTransfer::ChangeDevice());
  menu->userDataDeleteButton_ = Entry(column, "userDataDeleteButton", ScriptLocalization::Common::DataDelete());
  menu->termsOfUseButton_ = Entry(column, "termsOfUseButton", "Terms of use");
  menu->energyConservationButton_ = Entry(column, "energyConservationButton", "Power saving");

  // After the menu, so that they show over it.
  GameObject* dialogs = &Kit::Node::Under(parent, kDialogs).Fill().Object();
  menu->dataTransferController_ = DataTransferController::Create(dialogs);
  menu->nickNameDialog_ = Utility::NickNameDialog::Create(dialogs);
  menu->userDataDeleteDialog_ = Utility::UserDataDeleteDialog::Create(dialogs);
  menu->termsOfUseDialog_ = Utility::TermsOfUseDialog::Create(dialogs);
  ItemRewardDialog* rewards = ItemRewardDialog::Create(dialogs);
  rewards->GetGameObject().SetActive(false);
  menu->itemRewardDialog_ = rewards;
  return menu;
}

void MenuDialog::Initialize(PlayerDataManager& playerDataManager,
                            ItemStatusIconControllerManager* itemStatusIconControllerManager) {
  bound_.Bind(playerDataManager, itemStatusIconControllerManager);
  isAccountLinked_ = false;
  if (MainGame::EnergyConservationController* saving = energyConservation_.Get())
    saving->Initialize(playerDataManager, playerDataManager.GetStageDataController());

  UserStatusManager& userStatus = playerDataManager.GetUserStatusManager();
  if (TextEx* name = nickNameText_.Get()) name->SetText(userStatus.UserName());
  if (Utility::NickNameDialog* name = nickNameDialog_.Get())
    name->Initialize(playerDataManager.GetRankingBattleDataController());
  if (DataTransferController* transfer = dataTransferController_.Get()) {
    // The link entry shows here only; a pending choice or a lock is the title's to carry out.
    transfer->Initialize(true, nullptr, [menu = Handle<MenuDialog>(this)] {
      if (MenuDialog* alive = menu.Get()) alive->OnAccountLink();
    });
    transfer->SetAccountLinkRewardStatus(userStatus.AccountLinkRewardStatus());
  }
  if (Utility::UserDataDeleteDialog* deletion = userDataDeleteDialog_.Get()) deletion->Initialize();
  if (Utility::TermsOfUseDialog* terms = termsOfUseDialog_.Get()) terms->Initialize(true);
  BindEntries();
}

void MenuDialog::BindEntries() {
  const auto bind = [](const Handle<PlaceholderButton>& entry, std::function<void()> onClick) {
    if (PlaceholderButton* button = entry.Get(); button != nullptr && button->Button() != nullptr)
      button->Button()->SetClick(std::move(onClick));
  };
  bind(energyConservationButton_, [handle = energyConservation_] {
    if (MainGame::EnergyConservationController* alive = handle.Get()) alive->Open();
  });
  bind(changeDeviceButton_, [handle = dataTransferController_] {
    if (DataTransferController* alive = handle.Get()) alive->OpenDialog();
  });
  bind(nickNameButton_, [menu = Handle<MenuDialog>(this)] {
    if (MenuDialog* alive = menu.Get()) alive->OpenNickNameDialog();
  });
  bind(userDataDeleteButton_, [handle = userDataDeleteDialog_] {
    if (Utility::UserDataDeleteDialog* alive = handle.Get()) alive->OpenDialog();
  });
  // An information page here: the answer changes nothing.
  bind(termsOfUseButton_, [handle = termsOfUseDialog_] {
    if (Utility::TermsOfUseDialog* alive = handle.Get()) alive->OpenDialog([](bool) {});
  });
}

void MenuDialog::OpenNickNameDialog() {
  PlayerDataManager* player = bound_.playerDataManager;
  Utility::NickNameDialog* dialog = nickNameDialog_.Get();
  if (player == nullptr || dialog == nullptr) return;
  UserStatusManager& userStatus = player->GetUserStatusManager();
  userStatus.SetNoticeStatus(NoticeIconSetting::NickName, NoticeIconStatus::Delete);
  // The dialog lives as long as the menu and the player's state outlive both.
  dialog->OpenDialog(userStatus.UserName(), [menu = Handle<MenuDialog>(this), &userStatus](const std::string& name) {
    userStatus.SetUserName(name);
    if (MenuDialog* alive = menu.Get())
      if (TextEx* text = alive->nickNameText_.Get()) text->SetText(name);
  });
}

void MenuDialog::OnAccountLink() {
  if (isAccountLinked_) return;
  isAccountLinked_ = true;
  PlayerDataManager* player = bound_.playerDataManager;
  if (player == nullptr) return;
  UserStatusManager& userStatus = player->GetUserStatusManager();
  if (userStatus.AccountLinkRewardStatus() == AccountLinkRewardStatus::None) {
    // Marked before the grant, as the game scene's start does: never granted twice.
    userStatus.SaveAccountLinkRewardStatus(AccountLinkRewardStatus::RewardReceave);
    const AddItemData reward(static_cast<int32_t>(ItemType::Gem), DataTransferController::AccountLinkGemReward);
    player->AddItemReal(reward, PaymentType::Free);
    if (ItemRewardDialog* rewards = itemRewardDialog_.Get()) {
      rewards->GetGameObject().SetActive(true);
      rewards->OpenDialog(
          ScriptLocalization::DataTransfer::AccountConnectComplete(), reward,
          [dialog = Handle<ItemRewardDialog>(rewards), icons = bound_.itemStatusIconControllerManager, reward] {
            if (ItemRewardDialog* d = dialog.Get(); d != nullptr && icons != nullptr)
              icons->AddItemGame(reward, d->IconPosition());
          },
          true);
    }
  }
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
}

void MenuDialog::SetStageType(StageType stageType) {
  stageType_ = stageType;
  if (MainGame::EnergyConservationController* saving = energyConservation_.Get()) saving->SetStageType(stageType);
}

}  // namespace Orvane
