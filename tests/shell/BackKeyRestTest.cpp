// The back-key manager rests out of the update pass while it has no holder to watch,
// and still answers a key pressed after any number of quiet frames, in that frame; a
// holder keeps it watching until the holder goes.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "shell/BackKeyManager.h"
#include "support/TestBed.h"

namespace {

using Orvane::BackKeyManager;
using platform::engine::GameObject;
using platform::engine::kUpdateHook;

class BackKeyRestTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    manager = GameObject::Create("BackKey")->AddComponent<BackKeyManager>();
    screen = GameObject::Create("Screen");
    manager->ResetDisabled(nullptr);  // enabled, as the app root leaves it
    manager->AddBackKeyCallback(screen, [this] { ++answered; });
    Step();
  }
  bool Resting() const { return (manager->FrameHooks() & kUpdateHook) == 0; }

  BackKeyManager* manager = nullptr;
  GameObject* screen = nullptr;
  int answered = 0;
};

TEST_F(BackKeyRestTest, AKeyAfterQuietFramesIsAnsweredInItsFrameOnce) {
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(Resting());
  platform::engine::Input::PressBackKey();
  Step();
  EXPECT_EQ(answered, 1);
  Step();
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(Resting());
  platform::engine::Input::PressBackKey();
  Step();
  EXPECT_EQ(answered, 2);
}

TEST_F(BackKeyRestTest, AHolderSuspendsTheKeyUntilItIsReleasedOrDestroyed) {
  GameObject* holder = GameObject::Create("Holder");
  manager->SetDisabled(holder);
  Step();
  EXPECT_FALSE(Resting()) << "watching the holder";
  platform::engine::Input::PressBackKey();
  Step();
  EXPECT_EQ(answered, 0) << "suspended";

  platform::engine::Destroy(holder);
  Step();
  Step();
  EXPECT_TRUE(manager->IsEnabled()) << "the destroyed holder was dropped";
  EXPECT_TRUE(Resting());
  platform::engine::Input::PressBackKey();
  Step();
  EXPECT_EQ(answered, 1);

  GameObject* other = GameObject::Create("Other");
  manager->SetDisabled(other);
  manager->ResetDisabled(other);
  Step();
  EXPECT_TRUE(Resting());
  platform::engine::Input::PressBackKey();
  Step();
  EXPECT_EQ(answered, 2);
}

}  // namespace
