// The queue's typed members as the lists and icons use them: a template built once (a
// second request neither rebuilds nor initialises again), the type checked on lookup, and
// a typed opening queued behind a channel screen that finds the instance registered when
// the bar comes home.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "shell/TaskDialogManager.h"
#include "state/player/TutorialDataController.h"
#include "support/TestBed.h"
#include "ui/channels/ChannelButtonManager.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;

class RewardDialog : public TaskDialog {
 public:
  int initialised = 0;
  std::vector<int> shown;
};

class TypedDialogLookup : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    channels = GameObject::Create("Channels")->AddComponent<ChannelButtonManager>();
    parent = GameObject::Create("Dialogs");
    queue.Initialize(channels, &tutorial, parent, MainGame::Reference<bool>([] { return true; }));
    queue.AddPrefabDialog(DialogType::Review, [this](GameObject* under) -> ITaskDialog* {
      ++built;
      return GameObject::Create("RewardDialog", under)->AddComponent<RewardDialog>();
    });
  }
  ChannelButtonManager* channels = nullptr;
  GameObject* parent = nullptr;
  TutorialDataController tutorial;
  TaskDialogManager queue;
  int built = 0;
};

TEST_F(TypedDialogLookup, ASecondAddKeepsTheFirstInstanceAndDoesNotInitialiseAgain) {
  auto init = [](RewardDialog* d) { ++d->initialised; };
  queue.AddPrefabDialog<RewardDialog>(DialogType::Review, init);
  RewardDialog* first = queue.GetDialog<RewardDialog>(DialogType::Review);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(queue.GetPrefabDialog<RewardDialog>(DialogType::Review, init), first);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(first->initialised, 1);
  EXPECT_NE(queue.GetDialog<TaskDialog>(DialogType::Review), nullptr);
  // A dialog of another type is none as that type.
  struct Other : TaskDialog {};
  EXPECT_EQ(queue.GetDialog<Other>(DialogType::Review), nullptr);
}

TEST_F(TypedDialogLookup, AnOpeningQueuedBehindAChannelRunsWhenTheBarComesHome) {
  channels->ForceChangeChannel(ChannelType::Shop);
  queue.OpenPrefabDialog<RewardDialog>(DialogType::Review, nullptr, [](RewardDialog* d) {
    d->shown.push_back(1);
    d->GetGameObject().SetActive(true);
  });
  RewardDialog* first = queue.GetDialog<RewardDialog>(DialogType::Review);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->shown.empty());
  // The instance is looked up when the request comes up, not when it was queued.
  queue.RemoveDialog(DialogType::Review);
  GameObject* go = GameObject::Create("Replacement", parent);
  go->SetActive(false);
  auto* replacement = go->AddComponent<RewardDialog>();
  queue.AddDialog(DialogType::Review, replacement);
  channels->ForceChangeChannel(ChannelType::Dungeon);
  EXPECT_TRUE(replacement->shown.empty()) << "still a channel screen";
  channels->ForceChangeChannel(ChannelType::LevelUpStatus);
  EXPECT_EQ(replacement->shown, (std::vector<int>{1}));
  EXPECT_TRUE(first->shown.empty());
  EXPECT_TRUE(queue.IsOpen(DialogType::Review));
}

}  // namespace
