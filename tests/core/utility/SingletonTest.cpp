/*
 * Contrasts two singleton bases. With SingletonBehaviour a duplicate loses only its own component,
 * while with SingletonObjectBase the duplicate's whole game object goes. The second base also asks
 * DontDestroy whether the instance should outlive a scene load. Destroyed objects are gone after
 * the next Step, so the tests advance a frame before they check what is left.
 */
#include <string>

#include "UtilityFixture.h"
#include "core/SingletonBehaviour.h"
#include "core/SingletonObjectBase.h"

namespace orvane_test {

class Solo : public Orvane::Utility::SingletonBehaviour<Solo> {};

class KeptStore : public com::belvo::Singleton::SingletonObjectBase<KeptStore> {
 protected:
  bool DontDestroy() const override { return true; }
};

// A separate instantiation of the base from KeptStore's, so the two do not count as duplicates of
// each other.
class SceneStore : public com::belvo::Singleton::SingletonObjectBase<SceneStore> {
 protected:
  bool DontDestroy() const override { return false; }
};

namespace {

using platform::engine::GameObject;
using platform::engine::Handle;

class SingletonTest : public UtilityTest {};

TEST_F(SingletonTest, SecondInstanceDestroysOnlyItself) {
  GameObject* first = GameObject::Create("First");
  Solo* a = first->AddComponent<Solo>();
  GameObject* second = GameObject::Create("Second");
  // A handle is needed because the component is destroyed during the step below, where a raw
  // pointer would dangle.
  Handle<Solo> b(second->AddComponent<Solo>());
  // The first instance keeps its place even before the step, while the duplicate component still
  // exists.
  EXPECT_EQ(Solo::I(), a);
  Step();
  EXPECT_FALSE(b);
  EXPECT_TRUE(second->IsAlive());
  EXPECT_EQ(second->GetComponent<Solo>(), nullptr);
  EXPECT_EQ(Solo::I(), a);
  EXPECT_FALSE(Solo::IsNull());
}

TEST_F(SingletonTest, DestroyedInstanceIsFoundAgainOrReported) {
  GameObject* first = GameObject::Create("First");
  first->AddComponent<Solo>();
  ASSERT_NE(Solo::I(), nullptr);
  // An inactive holder never ran its creation hook, so it is still there.
  GameObject* sleeper = GameObject::Create("Sleeper");
  // Must come before the component is added. On an active object the creation hook would run and
  // remove the component as a duplicate of the first.
  sleeper->SetActive(false);
  Solo* inactive = sleeper->AddComponent<Solo>();

  platform::engine::Destroy(first);
  Step();
  EXPECT_TRUE(Solo::IsNull());
  // With the registered instance gone, I() searches the scene, inactive objects included, and
  // keeps what it finds: IsNull turns false right after.
  EXPECT_EQ(Solo::I(), inactive);
  EXPECT_FALSE(Solo::IsNull());

  platform::engine::Destroy(sleeper);
  Step();
  EXPECT_TRUE(Solo::IsNull());
  // Drops earlier lines, so the count of one covers just the failed lookup below.
  logLines.clear();
  EXPECT_EQ(Solo::I(), nullptr);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_EQ(logLines[0].level, platform::engine::LogLevel::Error);
  EXPECT_EQ(logLines[0].text, "orvane_test::Soloをアタッチしているオブジェクトが存在しません");
  // IsNull never searches and never logs.
  EXPECT_TRUE(Solo::IsNull());
  EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(SingletonTest, SharedUtilitySingletonDestroysTheWholeDuplicateObject) {
  GameObject* first = GameObject::Create("First");
  KeptStore* kept = first->AddComponent<KeptStore>();
  GameObject* second = GameObject::Create("Second");
  Handle<GameObject> duplicate(second);
  second->AddComponent<KeptStore>();
  GameObject* scoped = GameObject::Create("Scoped");
  Handle<GameObject> scopedHandle(scoped);
  scoped->AddComponent<SceneStore>();
  Step();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(KeptStore::Instance(), kept);

  // Only the one that asked to survive outlives a scene load.
  auto op = platform::engine::Scenes::LoadSceneAsync("GameScene");
  // The load removes the objects of the old scene, so the two stores now differ by their
  // DontDestroy answer alone.
  ASSERT_TRUE(StepUntil([&] { return op->IsDone(); }));
  EXPECT_TRUE(first->IsAlive());
  EXPECT_EQ(KeptStore::Instance(), kept);
  EXPECT_FALSE(scopedHandle);
  logLines.clear();
  EXPECT_EQ(SceneStore::Instance(), nullptr);
  EXPECT_TRUE(Logged("SceneStore not found."));
}

}  // namespace
}  // namespace orvane_test
