// The UI rig's animation state: tracks by name and index, time, end and completion of
// its entries, events, the rest pose, and the clock each update mode follows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;
using Log = std::vector<std::string>;

std::shared_ptr<const rig::RigData> Hero() {
  std::string error;
  auto data = rig::ReadSkeletonData(R"({"name": "Hero", "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 10, "y": 20}],
    "slots": [{"name": "Weapon", "bone": "hand", "attachment": "Sword"}],
    "attachments": [{"name": "Sword"}, {"name": "Axe"}],
    "animations": [{"name": "Idle", "duration": 1, "events": [{"name": "blink", "time": 0.5}]},
                   {"name": "Attack", "duration": 0.5, "events": [{"name": "Hit", "time": 0.25}],
                    "attachments": [{"slot": "Weapon", "time": 0.1, "attachment": "Axe"}]}]})",
                                    &error);
  EXPECT_TRUE(data) << error;
  return data;
}

class RigGraphicTest : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    graphic = GameObject::Create("Hero", canvas)->AddComponent<rig::SkeletonGraphic>();
    graphic->SetRigData(Hero());
    Watch();
  }
  // Handlers go on the current state; a rebuild makes a new one.
  void Watch() {
    auto* state = graphic->GetAnimationState();
    ASSERT_NE(state, nullptr);
    state->Start().Connect([this](rig::TrackEntry& e) { log.push_back("start " + e.AnimationName()); });
    state->End().Connect([this](rig::TrackEntry& e) { log.push_back("end " + e.AnimationName()); });
    state->Complete().Connect([this](rig::TrackEntry& e) { log.push_back("complete " + e.AnimationName()); });
    state->Event().Connect([this](rig::TrackEntry&, const rig::EventData& ev) {
      log.push_back(ev.name + "@" + std::to_string(static_cast<int>(ev.time * 100)));
    });
  }
  std::string Weapon() const {
    const auto* a = graphic->GetSkeleton()->FindSlot("Weapon")->GetAttachment();
    return a ? a->Name() : "";
  }
  rig::SkeletonGraphic* graphic = nullptr;
  Log log;
};

TEST_F(RigGraphicTest, ATrackOnceReportsTimeEventsCompletionAndEnd) {
  graphic->SetUpdateMode(rig::UpdateMode::Owner);
  rig::TrackEntry* attack = graphic->GetAnimationState()->SetAnimation(0, "Attack", false);
  ASSERT_NE(attack, nullptr);
  graphic->GetAnimationState()->AddAnimation(0, "Idle", true);
  graphic->Update(0.2f);
  EXPECT_FLOAT_EQ(attack->TrackTime(), 0.2f);
  EXPECT_FLOAT_EQ(attack->AnimationEnd(), 0.5f);
  EXPECT_FALSE(attack->IsComplete());
  EXPECT_EQ(Weapon(), "Axe");  // the key at 0.1 is applied by the update
  graphic->Update(0.35f);      // past the end: completes, then the queued loop takes over
  EXPECT_EQ(log, (Log{"start Attack", "Hit@25", "complete Attack", "end Attack", "start Idle"}));
  EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->AnimationName(), "Idle");
}

TEST_F(RigGraphicTest, TracksByIndexAndTheRestPose) {
  graphic->SetUpdateMode(rig::UpdateMode::Owner);
  auto* state = graphic->GetAnimationState();
  ASSERT_NE(state->SetAnimation(1, 1, false), nullptr);  // "Attack" on track 1
  EXPECT_EQ(state->GetCurrent(1)->AnimationName(), "Attack");
  EXPECT_EQ(state->SetAnimation(0, 7, false), nullptr);
  EXPECT_TRUE(Logged("no animation at 7"));
  graphic->Update(0.3f);
  EXPECT_EQ(Weapon(), "Axe");
  graphic->GetSkeleton()->FindBone("hand")->SetLocalPosition({0, 0});

  graphic->SetToSetupPose();
  EXPECT_EQ(state->GetCurrent(1), nullptr);
  EXPECT_EQ(Weapon(), "Sword");
  EXPECT_EQ(graphic->GetSkeleton()->FindBone("hand")->LocalPosition(), (engine::Vector2{10, 20}));
  graphic->Update(1.0f);  // nothing playing keeps the rest pose
  EXPECT_EQ(Weapon(), "Sword");
}

TEST_F(RigGraphicTest, EachUpdateModeFollowsItsClock) {
  struct Case {
    rig::UpdateMode mode;
    float expected;  // track time after one 0.5 s frame at time scale 0.5
  };
  for (const Case& c : {Case{rig::UpdateMode::Scaled, 0.25f}, Case{rig::UpdateMode::Unscaled, 0.5f},
                        Case{rig::UpdateMode::Owner, 0.0f}}) {
    graphic->SetUpdateMode(c.mode);
    rig::TrackEntry* idle = graphic->GetAnimationState()->SetAnimation(0, "Idle", true);
    engine::Time::SetTimeScale(0.5f);
    Step(0.5);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(idle->TrackTime(), c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigGraphicTest, ARebuildStartsItsStartingAnimationOnAFreshState) {
  graphic->SetStartingAnimation("Attack", false);
  graphic->SetUpdateMode(rig::UpdateMode::Owner);
  graphic->Initialize();
  ASSERT_NE(graphic->GetAnimationState()->GetCurrent(0), nullptr);
  EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->AnimationName(), "Attack");
  EXPECT_EQ(log, Log{});  // the old state's handlers stay with the old state
  graphic->SetRigData(nullptr);
  EXPECT_FALSE(graphic->Valid());
  EXPECT_EQ(graphic->GetAnimationState(), nullptr);
  graphic->Update(1.0f);  // nothing to advance
}

// A handler that rebuilds the rig mid-update must not pull the state out from under
// the update that called it; the same holds for the world rig.
TEST_F(RigGraphicTest, AHandlerMayRebuildTheRigDuringItsUpdate) {
  graphic->SetUpdateMode(rig::UpdateMode::Owner);
  graphic->GetAnimationState()->Event().Connect([this](rig::TrackEntry&, const rig::EventData&) {
    graphic->SetRigData(Hero());
  });
  graphic->GetAnimationState()->SetAnimation(0, "Attack", false);
  graphic->Update(0.3f);
  ASSERT_NE(graphic->GetAnimationState(), nullptr);
  EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0), nullptr);
  EXPECT_EQ(Weapon(), "Sword");  // the new skeleton is not posed by the old state

  auto asset = rig::RigDataAsset::CreateRuntimeInstance(
      std::make_shared<assets::TextAsset>("Hero", R"({"name": "Hero", "bones": [{"name": "root"}],
        "animations": [{"name": "Attack", "duration": 0.5, "events": [{"name": "Hit", "time": 0.25}]}]})"),
      {}, true);
  auto* world = GameObject::Create("World")->AddComponent<rig::SkeletonAnimation>();
  world->SetSkeletonDataAsset(asset);
  world->Initialize(true);
  world->SetUpdateMode(rig::SkeletonAnimation::UpdateMode::Owner);
  world->GetAnimationState()->Event().Connect([world](rig::TrackEntry&, const rig::EventData&) { world->Initialize(true); });
  world->GetAnimationState()->SetAnimation(0, "Attack", false);
  world->Update(0.3f);
  ASSERT_TRUE(world->Valid());
  EXPECT_EQ(world->GetAnimationState()->GetCurrent(0), nullptr);
}

}  // namespace
