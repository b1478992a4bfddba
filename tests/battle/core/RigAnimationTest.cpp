// The battle's rig component: how it advances, its relays, custom attachments,
// collision rectangles and tint.
#include <string>

#include "battle/core/BattleFixture.h"
#include "battle/core/BattleRigAnimation.h"
#include "platform/engine/Time.h"

namespace orvane_test {
namespace {

using Orvane::MainGame::BattleRigAnimation;
using UpdateType = BattleRigAnimation::UpdateType;

// Checks which clock moves a rig, how its callbacks are relayed, and what it keeps, shares or
// gives up when its data or object changes. MakeRig starts each rig on a looping animation. Frames
// then moves the rigs that follow a clock, while a SelfUpdate rig moves only when Update is called
// on it, which lets a test choose exactly which events and completions are passed.
class RigAnimationTest : public BattleTest {
 protected:
  BattleRigAnimation* MakeRig(UpdateType type, bool normal = false) {
    auto* rig = platform::engine::GameObject::Create("Rig")->AddComponent<BattleRigAnimation>();
    rig->SetType(type);
    rig->SetNormalUpdate(normal);
    rig->SetRigData(Rig(UnitSkeleton()));
    // Gives track 0 an entry, which Played needs because it reads the first item without a null
    // check.
    rig->GetAnimationState()->SetAnimation(0, "Roop", true);
    return rig;
  }
  static float Played(BattleRigAnimation* rig) { return rig->FirstItem()->TrackTime(); }
};

TEST_F(RigAnimationTest, AdvancesByUpdateTypeOnlyWhileABattleRuns) {
  SpeedUp(true, 0);  // rate 2
  auto* update = MakeRig(UpdateType::Update);
  auto* unscaled = MakeRig(UpdateType::UnscaleUpdate);
  auto* self = MakeRig(UpdateType::SelfUpdate);
  auto* normal = MakeRig(UpdateType::SelfUpdate, true);
  Frames(4);
  // Four frames at rate 2 are 8 steps on both battle clocks. The normal rig ignores the rate and
  // gets 4, and the SelfUpdate rig gets none.
  EXPECT_FLOAT_EQ(Played(update), 8 * kStep);
  EXPECT_FLOAT_EQ(Played(unscaled), 8 * kStep);
  EXPECT_EQ(Played(self), 0);
  EXPECT_FLOAT_EQ(Played(normal), 4 * kStep);

  // Stops the Update rig at 8, while the unscaled one still gains two frames at rate 2 and goes
  // from 8 to 12.
  platform::engine::Time::SetTimeScale(0);
  Frames(2);
  EXPECT_FLOAT_EQ(Played(update), 8 * kStep);
  EXPECT_FLOAT_EQ(Played(unscaled), 12 * kStep);
  platform::engine::Time::SetTimeScale(1);

  // Outside a battle both battle clocks stand still, but the normal rig goes on from 4 to 7.
  isBattle = false;
  Frames(3);
  EXPECT_FLOAT_EQ(Played(update), 8 * kStep);
  EXPECT_FLOAT_EQ(Played(unscaled), 12 * kStep);
  EXPECT_FLOAT_EQ(Played(normal), 7 * kStep);  // the paused frames had no frame time

  self->Update(0.5f);  // its owner steps it
  EXPECT_FLOAT_EQ(Played(self), 0.5f);

  // Switched between its owner's steps and a clock, a rig follows the clock again.
  self->SetNormalUpdate(true);
  Frames(2);
  EXPECT_FLOAT_EQ(Played(self), 0.5f + 2 * kStep);
  self->SetNormalUpdate(false);
  Frames(1);
  EXPECT_FLOAT_EQ(Played(self), 0.5f + 2 * kStep);
  isBattle = true;
  update->SetType(UpdateType::SelfUpdate);
  Frames(1);
  EXPECT_FLOAT_EQ(Played(update), 8 * kStep);
  // The frame spent under SelfUpdate is not made up for: the rig resumes at 8, and one frame at
  // rate 2 brings it to 10.
  update->SetType(UpdateType::Update);
  Frames(1);
  EXPECT_FLOAT_EQ(Played(update), 10 * kStep);
}

TEST_F(RigAnimationTest, RelaysAreHookedOnceAndReplaceable) {
  auto* rig = MakeRig(UpdateType::SelfUpdate);
  rig->Initialize(false);  // valid already: nothing
  // Forced twice in a row to show that the relays do not pile up: the single completion and single
  // event below would otherwise be doubled.
  rig->Initialize(true);
  rig->Initialize(true);
  rig->GetAnimationState()->SetAnimation(0, "Attack", false);
  // The callbacks are set after Attack has begun, so its start goes unheard and the one start
  // counted later is that of Roop.
  int starts = 0, completes = 0, events = 0, ends = 0;
  rig->StartCallback = [&](auto&) { ++starts; };
  rig->EndCallback = [&](auto&) { ++ends; };
  rig->CompleteCallback = [&](auto&) { ++completes; };
  rig->EventCallback = [&](auto&, const auto& e) { events += e.name == "Attack"; };
  // Passes both the event at 0.25 s and the end at 0.5 s.
  rig->Update(0.6f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(events, 1);
  rig->GetAnimationState()->SetAnimation(0, "Roop", true);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 1);
  rig->ClearCallback();
  // A full second would complete a loop of Roop, but with the callbacks cleared the count stays at
  // 1.
  rig->Update(1.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(RigAnimationTest, FirstTrackCompletionLapsesWithItsEntry) {
  auto* rig = MakeRig(UpdateType::SelfUpdate);
  rig->GetAnimationState()->SetAnimation(0, "Attack", false);
  int calls = 0;
  rig->AddFirstTrackCompleteCallback([&](auto&) { ++calls; });
  // Replaces the entry the callback was added to. The callback goes with that entry, even though
  // the new one plays the same animation to its end.
  rig->GetAnimationState()->SetAnimation(0, "Attack", false);
  rig->Update(1.0f);
  EXPECT_EQ(calls, 0);
  const uint64_t id = rig->AddFirstTrackCompleteCallback([&](auto&) { ++calls; });
  rig->RemoveFirstTrackCompleteCallback(id);
  rig->GetAnimationState()->SetAnimation(0, "Death", false);
  rig->AddFirstTrackCompleteCallback([&](auto&) { ++calls; });
  // Of the three callbacks added, the first lapsed with its entry and the second was removed by
  // id, so the end of Death calls only the third.
  rig->Update(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(RigAnimationTest, CustomAttachmentSurvivesClearingAnimationsAndRigSwaps) {
  auto* rig = MakeRig(UpdateType::Update);
  auto custom = std::make_shared<platform::rig::Attachment>(platform::rig::AttachmentData{"CustomWeapon", platform::rig::AttachmentType::Region, {}});
  rig->SetCustomAttachment(rig->GetSkeleton()->FindSlot("Weapon"), custom);
  rig->GetAnimationState()->SetAnimation(0, "Attack", true);  // keys the weapon slot empty
  Frames(1);
  EXPECT_EQ(rig->GetSkeleton()->FindSlot("Weapon")->GetAttachment(), custom.get());
  // The new data brings a new skeleton with slots of its own, so the override has to move to the
  // new Weapon slot, as the last check confirms.
  rig->SetRigData(Rig(UnitSkeleton(), "OtherRig"));
  EXPECT_EQ(rig->CustomAttachmentOverride().size(), 1u);
  rig->GetAnimationState()->SetAnimation(0, "Attack", true);
  Frames(1);
  EXPECT_EQ(rig->GetSkeleton()->FindSlot("Weapon")->GetAttachment(), custom.get());
  EXPECT_EQ(rig->CustomAttachmentOverride()[0].first, rig->GetSkeleton()->FindSlot("Weapon"));
}

TEST_F(RigAnimationTest, RigsOfOneAssetShareOneReadingAndBehaveAlike) {
  auto asset = Rig(UnitSkeleton());
  auto* first = platform::engine::GameObject::Create("First")->AddComponent<BattleRigAnimation>();
  auto* second = platform::engine::GameObject::Create("Second")->AddComponent<BattleRigAnimation>();
  first->SetRigData(asset);
  second->SetRigData(asset);
  first->SetRigData(asset);  // installed again: still the same reading
  ASSERT_TRUE(first->Valid() && second->Valid());
  // Compared by address: both skeletons point at one parsed copy, not at two equal ones.
  EXPECT_EQ(&first->GetSkeleton()->Data(), &second->GetSkeleton()->Data());
  EXPECT_EQ(first->GetSkeleton()->Data().animations.size(), 3u);

  std::string heard[2];
  BattleRigAnimation* rigs[2] = {first, second};
  for (int i = 0; i < 2; ++i) {
    rigs[i]->SetType(UpdateType::SelfUpdate);
    rigs[i]->EventCallback = [&heard, i](auto&, const auto& e) { heard[i] += e.name + ";"; };
    rigs[i]->GetAnimationState()->SetAnimation(0, "Roop", true);
    // Half a second passes event a at 0.25 but not b at 0.75; the 0.3 s of Attack below then pass
    // its event at 0.25.
    rigs[i]->Update(0.5f);
    rigs[i]->GetAnimationState()->SetAnimation(0, "Attack", false);
    rigs[i]->Update(0.3f);
    // A bone moved on one rig is its own: the shared data keeps the setup pose.
    rigs[i]->GetBone("Center")->SetLocalPosition({float(i), 5});
  }
  EXPECT_EQ(heard[0], "a;Attack;");
  EXPECT_EQ(heard[0], heard[1]);
  EXPECT_EQ(first->GetBone("Center")->WorldPosition().x, 0);
  EXPECT_EQ(second->GetBone("Center")->WorldPosition().x, 1);
  EXPECT_EQ(first->GetCollision("Collision"), second->GetCollision("Collision"));
  auto* third = platform::engine::GameObject::Create("Third")->AddComponent<BattleRigAnimation>();
  third->SetRigData(asset);
  EXPECT_FLOAT_EQ(third->GetBone("Center")->WorldPosition().y, 20);

  // Once the text is gone the rig is read anew, and there is nothing left to read.
  asset->SkeletonJson()->Destroy();
  auto* late = platform::engine::GameObject::Create("Late")->AddComponent<BattleRigAnimation>();
  late->SetRigData(asset);
  EXPECT_FALSE(late->Valid());
  EXPECT_FALSE(asset->HasSkeletonData());
  EXPECT_TRUE(first->Valid());  // a rig built before keeps its own skeleton
}

TEST_F(RigAnimationTest, CollisionColourAndLookups) {
  auto* rig = MakeRig(UpdateType::SelfUpdate);
  // The box runs from -10 to 10 across and from 0 to 40 up, and comes back as its lower corner and
  // size.
  EXPECT_EQ(rig->GetCollision("Collision"), (Orvane::MainGame::Rect{-10, 0, 20, 40}));
  EXPECT_NE(rig->FindAnimation("Attack"), nullptr);
  EXPECT_EQ(rig->FindAnimation("Nothing"), nullptr);
  ASSERT_NE(rig->GetBone("Center"), nullptr);
  EXPECT_FLOAT_EQ(rig->GetBone("Center")->WorldPosition().y, 20);
  // Alpha is held within 0 and 1, so 1.7 becomes 1 and -0.2 becomes 0.
  rig->SetAlpha(1.7f);
  EXPECT_EQ(rig->GetSkeleton()->A(), 1.0f);
  rig->SetAlpha(-0.2f);
  EXPECT_EQ(rig->GetSkeleton()->A(), 0.0f);
  rig->SetColor({0.5f, 0.25f, 1, 0.75f});
  EXPECT_EQ(rig->GetSkeleton()->GetColor(), (platform::engine::Color{0.5f, 0.25f, 1, 0.75f}));
  rig->SetSortingOrder(42);
  EXPECT_EQ(rig->SortingOrder(), 42);
}

TEST_F(RigAnimationTest, ReplacementMaterialsGoWithTheComponent) {
  auto* rig = MakeRig(UpdateType::SelfUpdate);
  auto source = std::make_shared<platform::assets::Material>("Atlas");
  auto replacement = std::make_shared<platform::rig::MaterialInstance>(source->Clone());
  replacement->SetFloat("_Enlargement", 1.5f);
  replacement->SetColor("_FlashColor", {1, 0, 0, 1});
  // The map is keyed by the address of the source material, which the test keeps alive through its
  // own pointer.
  rig->CustomMaterialOverride()[source.get()] = replacement;
  EXPECT_EQ(replacement->GetFloat("_Enlargement"), 1.5f);
  EXPECT_EQ(replacement->GetColor("_FlashColor"), (platform::engine::Color{1, 0, 0, 1}));
  // Destroys the rig at once rather than later. The test's shared pointer keeps the replacement
  // object in memory, so it can still be asked whether it was destroyed; the source served only as
  // a key and is left alone.
  platform::engine::DestroyImmediate(&rig->GetGameObject());
  EXPECT_TRUE(replacement->IsDestroyed());
  EXPECT_FALSE(source->IsDestroyed());
}

}  // namespace
}  // namespace orvane_test
