#include "screens/shop/LoginBonusDialog.h"

#include <fmt/format.h>

#include "screens/shop/ListDialogParts.h"
#include "shell/CommonButton.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

LoginBonusDialog* LoginBonusDialog::Create(platform::engine::GameObject* parent,
                                           const UserStatusManager* userStatusManager) {
  ListDialogParts parts = BuildListDialog("LoginBonusDialog", parent, ScriptLocalization::Common::OK());
  auto* dialog = parts.root->AddComponent<LoginBonusDialog>();
  dialog->userStatusManager_ = userStatusManager;
  dialog->title_ = parts.title;
  dialog->body_ = parts.body;
  dialog->button_ = parts.button;
  parts.button->SetClick([dialog] { dialog->CloseDialog(); });
  dialog->SetParts(parts.animator, parts.closeScreen, nullptr, parts.window);
  parts.root->SetActive(false);
  return dialog;
}

std::vector<std::string> LoginBonusDialog::CalendarLines() const {
  std::vector<std::string> lines;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return lines;
  const int32_t received = userStatusManager_ != nullptr ? userStatusManager_->LoginBonusCount() : 0;
  for (const Data::LoginBonusMasterData& row : master->LoginBonusMasterDataList()) {
    std::string items;
    for (const Data::LoginBonusItemData& item : row.LoginBonusItemDataList())
      items += fmt::format("{}{} x {}", items.empty() ? "" : ", ", item.Id(), item.Count());
    lines.push_back(fmt::format("day {}: {}{}", row.Day(), items, row.Day() <= received ? " (received)" : ""));
  }
  return lines;
}

void LoginBonusDialog::OpenDialog(bool isAnimation, Action onCloseAction) {
  isAnimation_ = isAnimation;
  std::string body;
  for (const std::string& line : CalendarLines()) body += (body.empty() ? "" : "\n") + line;
  if (TextEx* t = title_.Get()) t->SetRichText(ScriptLocalization::Common::LoginBonus());
  if (TextEx* b = body_.Get()) b->SetRichText(body);
  onCloseAction_ = std::move(onCloseAction);
  TaskDialog::OpenDialog();
}

void LoginBonusDialog::OnCloseAction() {
  TaskDialog::OnCloseAction();
  Action run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

}  // namespace Orvane
