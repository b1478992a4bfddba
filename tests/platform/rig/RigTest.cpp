/*
 * Builds a small rig in memory and checks the skeleton made from it, then the same rig shown by a
 * UI graphic. The first test needs no engine: it looks up bones and slots, changes them and asks
 * for the setup pose back. The second runs on the test bed, where a follower takes its position
 * from a bone of the graphic's current skeleton. A rebuild replaces that skeleton, so the follower
 * has to be initialized again before it has a bone.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Graphics.h"
#include "support/TestBed.h"

namespace {

using namespace platform;
using engine::GameObject;

// Two entries are broken on purpose: "lost" names a parent and "Orphan" a bone that the rig does
// not define.
std::shared_ptr<rig::RigData> Cat() {
  auto data = std::make_shared<rig::RigData>();
  data->name = "cat";
  data->bones = {{"root", "", {1, 1}}, {"body", "root", {0, 2}}, {"head", "body", {0.5f, 1}}, {"lost", "nobody", {3, 3}}};
  data->attachments = {{"box", rig::AttachmentType::BoundingBox, {{0, 0}, {2, 1}}}, {"fur", rig::AttachmentType::Region, {}}};
  data->slots = {{"Collision", "body", "box"}, {"Skin", "head", "fur"}, {"Empty", "root", ""}, {"Orphan", "ghost", "fur"}};
  return data;
}

TEST(Skeleton, BonesSlotsAndSetupPose) {
  rig::Skeleton skeleton(Cat());
  const auto* head = skeleton.FindBone("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->Parent(), skeleton.FindBone("body"));
  // Positions add up along the parent chain: (1, 1) + (0, 2) + (0.5, 1) = (1.5, 4).
  EXPECT_EQ(head->WorldPosition(), (engine::Vector2{1.5f, 4}));
  EXPECT_EQ(skeleton.FindBone("lost")->Parent(), nullptr);  // unknown parent: a root
  EXPECT_EQ(skeleton.FindSlot("Orphan"), nullptr);          // unknown bone: dropped

  auto* collision = skeleton.FindSlot("Collision");
  ASSERT_NE(collision, nullptr);
  auto* box = dynamic_cast<rig::BoundingBoxAttachment*>(collision->GetAttachment());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Vertices().size(), 2u);
  EXPECT_EQ(skeleton.FindSlot("Empty")->GetAttachment(), nullptr);
  EXPECT_EQ(dynamic_cast<rig::BoundingBoxAttachment*>(skeleton.FindSlot("Skin")->GetAttachment()), nullptr);

  // Both the slot and the bone leave their setup values, so the reset has to restore each. The
  // pointer comparison below also requires the same attachment object back, not an equal copy.
  collision->SetAttachment(nullptr);
  skeleton.FindBone("body")->SetLocalPosition({9, 9});
  skeleton.SetToSetupPose();
  EXPECT_EQ(collision->GetAttachment(), box);
  EXPECT_EQ(skeleton.FindBone("body")->LocalPosition(), (engine::Vector2{0, 2}));
}

class SkeletonOnEngine : public orvane_test::TestBed {};

TEST_F(SkeletonOnEngine, GraphicRebuildsAndFollowersNeverHoldAStaleBone) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::Canvas>()->SetReferencePixelsPerUnit(10);
  GameObject* character = GameObject::Create("Character", canvas);
  character->GetTransform().SetLocalPosition({100, 0, 0});
  auto* graphic = character->AddComponent<rig::SkeletonGraphic>();
  int rebuilds = 0;
  graphic->OnRebuild().Connect([&](rig::SkeletonGraphic&) { ++rebuilds; });
  EXPECT_EQ(graphic->GetSkeleton(), nullptr);
  graphic->SetRigData(Cat());
  EXPECT_EQ(rebuilds, 1);
  ASSERT_NE(graphic->GetSkeleton(), nullptr);

  auto* follower = GameObject::Create("Badge", character)->AddComponent<rig::BoneFollowerGraphic>();
  follower->SetSkeletonGraphic(graphic);
  EXPECT_FALSE(follower->SetBone("tail"));
  ASSERT_TRUE(follower->SetBone("head"));
  follower->FollowNow();
  // The canvas scale of 10 turns the head's (1.5, 4) into (15, 40), and the character's x of 100
  // is added.
  EXPECT_EQ(follower->GetTransform().Position(), (engine::Vector3{115, 40, 0}));

  graphic->Initialize();  // a rebuild makes new bones
  EXPECT_EQ(rebuilds, 2);
  EXPECT_EQ(follower->GetBone(), nullptr);
  follower->Initialize();  // binds the same name again
  ASSERT_NE(follower->GetBone(), nullptr);
  EXPECT_EQ(follower->GetBone(), graphic->GetSkeleton()->FindBone("head"));
  graphic->Initialize(false);  // keeps a skeleton it has
  EXPECT_EQ(rebuilds, 2);
}

}  // namespace
