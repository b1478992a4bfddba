/*
 * Queues dialog requests and opens the oldest once no dialog is open and the conditions given to
 * Initialize allow it. The registry keeps at most one instance per type, and that instance reports
 * back through the open and close actions set in AddDialog. A request leaves the queue only in
 * OpenDialogCheck, which runs after a new request, after a close and when a connected condition
 * signals a change.
 */
#include "shell/TaskDialogManager.h"

#include "platform/engine/Log.h"
#include "shell/AndroidExitInfoHelper.h"

namespace Orvane {

TaskDialogManager::~TaskDialogManager() {
  for (auto& disconnect : disconnects_) disconnect();
  // Dialogs that outlive the queue must not call back into it.
  for (auto& [type, entry] : dialogList_)
    if (entry.life.Get()) {
      entry.dialog->SetTaskDialogOpenAction(nullptr);
      entry.dialog->SetTaskDialogCloseAction(nullptr);
    }
}

void TaskDialogManager::Initialize(TaskDialogChannelCondition channelButtonManager,
                                   TaskDialogTutorialCondition tutorialDataController,
                                   platform::engine::GameObject* dialogParent,
                                   MainGame::Reference<bool> isPossibleOpenDialog) {
  channel_ = std::move(channelButtonManager);
  tutorial_ = std::move(tutorialDataController);
  dialogParent_ = dialogParent;
  isPossibleOpenDialog_ = std::move(isPossibleOpenDialog);
  for (TaskDialogCondition* condition : {&channel_, &tutorial_})
    if (condition->connect)
      if (auto disconnect = condition->connect([this] { OpenDialogCheck(); })) disconnects_.push_back(std::move(disconnect));
}

void TaskDialogManager::AddPrefabDialog(DialogType type, DialogTemplate dialogTemplate) {
  // emplace keeps the first template of a type; a later one for the same type is ignored.
  dialogTemplateList_.emplace(type, std::move(dialogTemplate));
}

void TaskDialogManager::AddDialog(DialogType type, ITaskDialog* dialog) {
  if (!dialog || Find(type)) return;
  dialog->SetTaskDialogOpenAction([this, type] { OpenDialog(type); });
  dialog->SetTaskDialogCloseAction([this, type] { OnCloseDialog(type); });
  // Assigns rather than inserts, because Find also returns null for an entry whose object is gone,
  // and that entry is replaced here.
  dialogList_[type] = {dialog, dynamic_cast<platform::engine::Object*>(dialog)};
}

void TaskDialogManager::AddDialog(const std::vector<std::pair<DialogType, ITaskDialog*>>& list) {
  for (const auto& [type, dialog] : list) AddDialog(type, dialog);
}

ITaskDialog* TaskDialogManager::Find(DialogType type) const {
  auto it = dialogList_.find(type);
  if (it == dialogList_.end() || !it->second.life.Get()) return nullptr;
  return it->second.dialog;
}

bool TaskDialogManager::CanOpen() const {
  if (!openDialogTypeList_.empty() || dialogDataList_.empty()) return false;
  if (tutorial_.allows && !tutorial_.allows()) return false;
  if (!channel_.allows || !channel_.allows()) return false;
  return isPossibleOpenDialog_.Value();
}

void TaskDialogManager::OpenDialogCheck() {
  // A request whose dialog is gone is dropped and the next one gets its turn.
  while (CanOpen()) {
    // Taken off the queue before it runs, since opening can lead back into this method through the
    // dialog's own actions.
    DialogData data = std::move(dialogDataList_.front());
    dialogDataList_.pop_front();
    if (data.OpenDialog()) return;
    platform::engine::Log::Warning("task dialog " + std::string(DialogTypeName(data.dialogType)) +
                                   " is no longer registered; its request is dropped");
  }
}

void TaskDialogManager::OpenDialog(DialogType type) {
  AndroidExitInfoHelper::SetProcessStateByKey("Dialog: " + std::string(DialogTypeName(type)));
  const bool wasOpen = IsOpenDialog();
  openDialogTypeList_.insert(type);
  if (!wasOpen) onChangeDialogActive_.Emit();
}

void TaskDialogManager::OnCloseDialog(DialogType type) {
  AndroidExitInfoHelper::SetProcessStateByKey("");
  // Must come before the check, as CanOpen refuses while any type is listed. If A closes with B
  // waiting and B opens at once, the set goes {A}, {}, {B}: OpenDialog signals for B and the last
  // line stays silent. With nothing waiting, only the last line signals.
  openDialogTypeList_.erase(type);
  OpenDialogCheck();
  if (!IsOpenDialog()) onChangeDialogActive_.Emit();
}

bool TaskDialogManager::IsTask(DialogType type) const {
  // Covers waiting requests only; one that has been opened is already off the queue.
  for (const DialogData& d : dialogDataList_)
    if (d.dialogType == type) return true;
  return false;
}

}  // namespace Orvane
