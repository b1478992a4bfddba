// The task-dialog queue: what holds requests back, first in first out one at a time,
// the open/close bookkeeping and its event, and requests whose dialog has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "shell/AndroidExitInfoHelper.h"
#include "shell/TaskDialogManager.h"
#include "state/player/TutorialDataController.h"
#include "support/TestBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;

// Runs the dialog queue against three plain dialogs, a real channel manager and a real tutorial
// controller. Request hands the queue an opener that notes the type and activates the dialog's
// object; Close only deactivates that object. The queue is told of neither directly, so the tests
// show that it follows the objects' active state. The opened list gives the order and
// activeChanges counts the event.
class TaskDialogQueue : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    channels = GameObject::Create("Channels")->AddComponent<ChannelButtonManager>();
    parent = GameObject::Create("Dialogs");
    // The permission is passed as a function over the allowed flag, so a test can change the
    // answer after the queue is set up.
    queue.Initialize(channels, &tutorial, parent, MainGame::Reference<bool>([this] { return allowed; }));
    queue.OnChangeDialogActive().Connect([this] { ++activeChanges; });
    for (DialogType t : {DialogType::LoginBonus, DialogType::Offline, DialogType::Quest}) {
      GameObject* go = GameObject::Create(std::string(DialogTypeName(t)), parent);
      // Dialogs start inactive, so that the opener's SetActive(true) is a real change of state.
      go->SetActive(false);
      dialogs.push_back(go->AddComponent<TaskDialog>());
      queue.AddDialog(t, dialogs.back());
    }
  }
  // Queues a request that opens the dialog by activating it, noting the order.
  void Request(DialogType t) {
    queue.OpenDialog(t, [this, t](TaskDialog* d) {
      opened.push_back(t);
      d->GetGameObject().SetActive(true);
    });
  }
  static void Close(DialogType t, TaskDialogManager& q) { q.GetDialog<TaskDialog>(t)->GetGameObject().SetActive(false); }

 public:
  // These are public because the lambdas in a test's case table reach them through a
  // TaskDialogQueue&, and a derived test class may not use its base's protected members that way.
  ChannelButtonManager* channels = nullptr;
  GameObject* parent = nullptr;
  TutorialDataController tutorial;
  bool allowed = true;
  int activeChanges = 0;
  std::vector<TaskDialog*> dialogs;
  std::vector<DialogType> opened;
  // Declared after tutorial, whose address it is given, so it is destroyed before it.
  TaskDialogManager queue;
};

TEST_F(TaskDialogQueue, EachBlockingConditionHoldsRequestsUntilItsNextCheck) {
  struct Case {
    const char* what;
    std::function<void(TaskDialogQueue&)> block, unblock;
  } cases[] = {
      {"a channel screen is open", [](TaskDialogQueue& f) { f.channels->ForceChangeChannel(ChannelType::Shop); },
       [](TaskDialogQueue& f) { f.channels->ForceChangeChannel(ChannelType::LevelUpStatus); }},
      {"a tutorial runs", [](TaskDialogQueue& f) { f.tutorial.StartTutorial(TutorialType::StartTutorial); },
       [](TaskDialogQueue& f) { f.tutorial.EndTutorial(); }},
      // The main scene's permission is read at each check; a channel change runs one.
      {"the main scene forbids it", [](TaskDialogQueue& f) { f.allowed = false; },
       [](TaskDialogQueue& f) {
         f.allowed = true;
         f.channels->ForceChangeChannel(ChannelType::LevelUpStatus);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The queue and fixture are shared by all the cases; each one must end with nothing open or
    // queued, or the next would start from a wrong state.
    opened.clear();
    c.block(*this);
    Request(DialogType::LoginBonus);
    Request(DialogType::Offline);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(queue.IsTask(DialogType::LoginBonus));
    c.unblock(*this);
    // Only the first of the two requests opens: the open dialog now holds the second back,
    // although the blocking condition is gone.
    ASSERT_EQ(opened, (std::vector<DialogType>{DialogType::LoginBonus}));
    EXPECT_TRUE(queue.IsOpen(DialogType::LoginBonus));
    Close(DialogType::LoginBonus, queue);  // the next opens at once
    EXPECT_EQ(opened, (std::vector<DialogType>{DialogType::LoginBonus, DialogType::Offline}));
    Close(DialogType::Offline, queue);
    EXPECT_FALSE(queue.IsOpenDialog());
    EXPECT_EQ(queue.QueuedCount(), 0u);
  }
}

TEST_F(TaskDialogQueue, OpensOneAtATimeFirstInFirstOutAndKeepsItsBookkeeping) {
  Request(DialogType::Quest);
  EXPECT_EQ(activeChanges, 1);
  EXPECT_NE(AndroidExitInfoHelper::CurrentSummary().find("Dialog: Quest"), std::string::npos)
      << AndroidExitInfoHelper::CurrentSummary();
  Request(DialogType::LoginBonus);
  Request(DialogType::Quest);  // the same type may wait twice
  EXPECT_EQ(opened.size(), 1u);
  // The first Quest has left the queue by opening; LoginBonus and the second Quest wait.
  EXPECT_EQ(queue.QueuedCount(), 2u);

  // A dialog opened outside the queue still counts and adds no second event.
  queue.GetDialog<TaskDialog>(DialogType::Offline)->GetGameObject().SetActive(true);
  EXPECT_EQ(activeChanges, 1);
  Close(DialogType::Quest, queue);
  EXPECT_EQ(opened.size(), 1u) << "another task dialog is still open";
  Close(DialogType::Offline, queue);
  EXPECT_EQ(opened, (std::vector<DialogType>{DialogType::Quest, DialogType::LoginBonus}));
  // The close found the next dialog open already: its open raised the event, the close none.
  EXPECT_EQ(activeChanges, 2);
  Close(DialogType::LoginBonus, queue);
  Close(DialogType::Quest, queue);
  EXPECT_EQ(opened.back(), DialogType::Quest);
  EXPECT_FALSE(queue.IsOpenDialog());
  // The count runs 1 for the first Quest, 2 for LoginBonus and 3 for the second Quest, each on
  // opening, then 4 when the last close leaves nothing open.
  EXPECT_EQ(activeChanges, 4);
  EXPECT_EQ(AndroidExitInfoHelper::CurrentSummary().find("Dialog:"), std::string::npos)
      << AndroidExitInfoHelper::CurrentSummary();
}

TEST_F(TaskDialogQueue, ARequestWhoseDialogWasRemovedIsDroppedWithALogLineAndTheNextOpens) {
  // The open channel screen keeps both requests waiting, so that the Offline dialog can be removed
  // while its request is still first in the queue.
  channels->ForceChangeChannel(ChannelType::Dungeon);
  Request(DialogType::Offline);
  Request(DialogType::Quest);
  queue.RemoveDialog(DialogType::Offline);
  EXPECT_EQ(queue.GetDialog<TaskDialog>(DialogType::Offline), nullptr);
  channels->ForceChangeChannel(ChannelType::LevelUpStatus);
  // The dropped request does not use up the check: the same channel change goes on to Quest, and
  // Offline's opener is never called.
  EXPECT_EQ(opened, (std::vector<DialogType>{DialogType::Quest}));
  EXPECT_TRUE(Logged("Offline"));
}

TEST_F(TaskDialogQueue, ATemplateIsBuiltOnceUnderTheParentDeactivatedAndInitialised) {
  int built = 0;
  queue.AddPrefabDialog(DialogType::Review, [&](GameObject* under) -> ITaskDialog* {
    ++built;
    return GameObject::Create("Review", under)->AddComponent<TaskDialog>();
  });
  int initialised = 0;
  // The initialiser sees the dialog while it is still inactive, so it can be set up before it
  // shows.
  TaskDialog* review = queue.GetPrefabDialog<TaskDialog>(DialogType::Review, [&](TaskDialog* d) {
    ++initialised;
    EXPECT_FALSE(d->GetGameObject().ActiveSelf());
  });
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->GetGameObject().Parent(), parent);
  // The second call returns the kept dialog; the counts below stay at 1 because neither the
  // builder nor the initialiser runs again.
  EXPECT_EQ(queue.GetPrefabDialog<TaskDialog>(DialogType::Review), review);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(initialised, 1);
  queue.OpenPrefabDialog<TaskDialog>(DialogType::Review, nullptr, [](TaskDialog* d) { d->GetGameObject().SetActive(true); });
  EXPECT_TRUE(queue.IsOpen(DialogType::Review));
  // Destroyed while open: it no longer counts as open.
  platform::engine::DestroyImmediate(&review->GetGameObject());
  EXPECT_FALSE(queue.IsOpenDialog());
}

}  // namespace
