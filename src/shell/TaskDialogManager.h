#pragma once
// The game scene's queue of task dialogs: requests wait, first in first out, and open
// one at a time while no task dialog is open, no tutorial runs, the channel bar shows
// the home screen and the main scene allows it.
#include <cstddef>
#include <cstdint>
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

namespace Orvane {

// A condition the queue waits on, owned here so the queue names neither the channel bar
// nor the tutorial: whether it lets a dialog open now, and how to hear that it may have
// changed (connect takes the re-check and returns what disconnects it).
struct TaskDialogCondition {
  std::function<bool()> allows;
  std::function<std::function<void()>(std::function<void()> recheck)> connect;
};

// The channel bar: a dialog opens only while it shows the home screen; with no bar, or
// once it is gone, none opens. Built where the bar's type is known.
struct TaskDialogChannelCondition : TaskDialogCondition {
  TaskDialogChannelCondition(std::nullptr_t) { allows = [] { return false; }; }
  template <class Channels>
    requires requires(Channels& c) {
      c.CurrentChannelType();
      c.OnChangeChannel();
    }
  TaskDialogChannelCondition(Channels* channels) {
    if (channels == nullptr) {
      allows = [] { return false; };
      return;
    }
    platform::engine::Handle<Channels> bar = channels;
    allows = [bar] {
      Channels* c = bar.Get();
      using Channel = decltype(c->CurrentChannelType());
      return c != nullptr && c->CurrentChannelType() == Channel::LevelUpStatus;
    };
    connect = [bar](std::function<void()> recheck) -> std::function<void()> {
      Channels* c = bar.Get();
      if (c == nullptr) return nullptr;
      const uint64_t id = c->OnChangeChannel().Connect(std::move(recheck));
      return [bar, id] {
        if (Channels* alive = bar.Get()) alive->OnChangeChannel().Disconnect(id);
      };
    };
  }
};

// The tutorial: a dialog opens only while none runs; with no tutorial, always. The
// tutorial must outlive the queue.
struct TaskDialogTutorialCondition : TaskDialogCondition {
  TaskDialogTutorialCondition(std::nullptr_t) {}
  template <class Tutorial>
    requires requires(Tutorial& t) {
      t.IsTutorial();
      t.OnTutorialEnd();
    }
  TaskDialogTutorialCondition(Tutorial* tutorial) {
    if (tutorial == nullptr) return;
    allows = [tutorial] { return !tutorial->IsTutorial(); };
    connect = [tutorial](std::function<void()> recheck) -> std::function<void()> {
      const uint64_t id = tutorial->OnTutorialEnd().Connect(std::move(recheck));
      return [tutorial, id] { tutorial->OnTutorialEnd().Disconnect(id); };
    };
  }
};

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

  // The game scene's channel bar and tutorial, whose changes make the queue look again.
  void Initialize(TaskDialogChannelCondition channelButtonManager, TaskDialogTutorialCondition tutorialDataController,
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
  TaskDialogCondition channel_;
  TaskDialogCondition tutorial_;
  MainGame::Reference<bool> isPossibleOpenDialog_;
  platform::engine::Signal<> onChangeDialogActive_;
  std::vector<std::function<void()>> disconnects_;
};

}  // namespace Orvane
