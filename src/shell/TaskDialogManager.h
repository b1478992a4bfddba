#pragma once
// The game scene's queue of task dialogs: requests wait, first in first out, and open
// one at a time while no task dialog is open, no tutorial runs, the channel bar shows
// the home screen and the main scene allows it.
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Reference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "shell/TaskDialog.h"
#include "state/player/TutorialDataController.h"
#include "ui/ChannelButtonManager.h"

namespace Orvane {

class TaskDialogManager {
 public:
  // A template: builds a new dialog of its type under the given parent.
  using DialogTemplate = std::function<ITaskDialog*(platform::engine::GameObject* parent)>;

  struct DialogData {
    DialogType dialogType;
    // Opens the dialog; false when its type has no registered instance any more.
    std::function<bool()> OpenDialog;
  };

  TaskDialogManager() = default;
  ~TaskDialogManager();
  TaskDialogManager(const TaskDialogManager&) = delete;
  TaskDialogManager& operator=(const TaskDialogManager&) = delete;

  // The channel bar and the tutorial must outlive the manager (both live in the game
  // scene with it).
  void Initialize(ChannelButtonManager* channelButtonManager, TutorialDataController* tutorialDataController,
                  platform::engine::GameObject* dialogParent, MainGame::Reference<bool> isPossibleOpenDialog);

  // ---- Registering (each type once) ----
  void AddPrefabDialog(DialogType type, DialogTemplate dialogTemplate);
  // The dialog must also be a scene object component.
  void AddDialog(DialogType type, ITaskDialog* dialog);
  void AddDialog(const std::vector<std::pair<DialogType, ITaskDialog*>>& list);
  // Builds the type's dialog from its template once (deactivated, then initialised).
  template <class T>
  void AddPrefabDialog(DialogType type, std::function<void(T*)> initialize = nullptr) {
    if (Find(type)) return;
    auto it = dialogTemplateList_.find(type);
    if (it == dialogTemplateList_.end()) return;
    ITaskDialog* made = it->second(dialogParent_.Get());
    if (!made) return;
    if (auto* component = dynamic_cast<platform::engine::Component*>(made)) component->GetGameObject().SetActive(false);
    if (initialize)
      if (T* typed = dynamic_cast<T*>(made)) initialize(typed);
    AddDialog(type, made);
  }
  // Forgets the registered instance (its owner destroys it); queued requests stay.
  void RemoveDialog(DialogType type) { dialogList_.erase(type); }

  template <class T>
  T* GetDialog(DialogType type) const {
    return dynamic_cast<T*>(Find(type));
  }
  template <class T>
  T* GetPrefabDialog(DialogType type, std::function<void(T*)> initialize = nullptr) {
    AddPrefabDialog<T>(type, std::move(initialize));
    return GetDialog<T>(type);
  }

  // ---- Queueing ----
  // The instance is looked up when the request comes up, not now.
  template <class T>
  void OpenDialog(DialogType type, std::function<void(T*)> openDialog) {
    dialogDataList_.push_back({type, [this, type, openDialog = std::move(openDialog)] {
                                 T* dialog = GetDialog<T>(type);
                                 if (!dialog) return false;
                                 if (openDialog) openDialog(dialog);
                                 return true;
                               }});
    OpenDialogCheck();
  }
  void OpenDialog(DialogType type, std::function<void(TaskDialog*)> openDialog) {
    OpenDialog<TaskDialog>(type, std::move(openDialog));
  }
  template <class T>
  void OpenPrefabDialog(DialogType type, std::function<void(T*)> initialize, std::function<void(T*)> openDialog) {
    AddPrefabDialog<T>(type, std::move(initialize));
    OpenDialog<T>(type, std::move(openDialog));
  }
  // Opens the oldest request when nothing stands in the way.
  void OpenDialogCheck();

  // ---- Bookkeeping, from the dialogs' own actions ----
  void OpenDialog(DialogType type);
  void OnCloseDialog(DialogType type);

  bool IsOpenDialog() const { return !openDialogTypeList_.empty(); }
  bool IsOpen(DialogType type) const { return openDialogTypeList_.count(type) != 0; }
  bool IsTask(DialogType type) const;
  std::size_t QueuedCount() const { return dialogDataList_.size(); }

  // Raised when task dialogs start or stop being shown.
  platform::engine::Signal<>& OnChangeDialogActive() { return onChangeDialogActive_; }

 private:
  struct Registered {
    ITaskDialog* dialog = nullptr;
    platform::engine::Handle<platform::engine::Object> life;
  };
  ITaskDialog* Find(DialogType type) const;
  bool CanOpen() const;

  platform::engine::Handle<platform::engine::GameObject> dialogParent_;
  std::map<DialogType, DialogTemplate> dialogTemplateList_;
  std::map<DialogType, Registered> dialogList_;
  std::deque<DialogData> dialogDataList_;
  std::set<DialogType> openDialogTypeList_;
  platform::engine::Handle<ChannelButtonManager> channelButtonManager_;
  TutorialDataController* tutorialDataController_ = nullptr;
  MainGame::Reference<bool> isPossibleOpenDialog_;
  platform::engine::Signal<> onChangeDialogActive_;
  uint64_t channelSubscription_ = 0;
  uint64_t tutorialSubscription_ = 0;
};

}  // namespace Orvane
