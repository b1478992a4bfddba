#pragma once
// The beginner quest dialog in its first form: it shows its name and closes on its
// button. The HUD makes it from its template and hands it the button's badge.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/NoticeIcon.h"
#include "screens/shop/PlaceholderDialog.h"

namespace Orvane {

class TaskDialogManager;

class BeginnerQuestDialog : public PlaceholderDialog {
 public:
  static BeginnerQuestDialog* Create(platform::engine::GameObject* parent) {
    return Build<BeginnerQuestDialog>(parent, "BeginnerQuestDialog");
  }
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  TaskDialogManager* taskDialogManager) {
    bound_.Bind(playerDataManager, itemStatusIconControllerManager);
    taskDialogManager_ = taskDialogManager;
  }
  // A badge outside the dialog that follows the dialog's own.
  void AddConnectNoticeIcon(NoticeIcon* noticeIcon) {
    if (noticeIcon != nullptr) connectNoticeIcons_.emplace_back(noticeIcon);
  }
  const std::vector<platform::engine::Handle<NoticeIcon>>& ConnectNoticeIcons() const { return connectNoticeIcons_; }

 private:
  PlayerIconsBinding bound_;
  TaskDialogManager* taskDialogManager_ = nullptr;
  std::vector<platform::engine::Handle<NoticeIcon>> connectNoticeIcons_;
};

}  // namespace Orvane
