// A watched transform tells every write of its local values, and only a watched one:
// readers of the count trust an unchanged count to mean "not written".
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"

using namespace platform::engine;
using orvane_test::EngineTest;

TEST_F(EngineTest, AWatchedTransformCountsEveryWriteAndAnUnwatchedOneNone) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* watched = GameObject::Create("watched", parent);
  GameObject* other = GameObject::Create("other", parent);
  Transform& t = watched->GetTransform();
  EXPECT_FALSE(t.Watched());

  struct Case {
    const char* what;
    std::function<void(Transform&)> write;
  };
  const std::vector<Case> writes = {
      {"position", [](Transform& x) { x.SetLocalPosition({1, 2, 3}); }},
      {"the same position again", [](Transform& x) { x.SetLocalPosition(x.LocalPosition()); }},
      {"scale", [](Transform& x) { x.SetLocalScale({2, 2, 1}); }},
      {"turn", [](Transform& x) { x.SetLocalEulerAngles({0, 0, 30}); }},
      {"world position", [](Transform& x) { x.SetPosition({5, 5, 0}); }},
      {"world turn", [](Transform& x) { x.SetEulerAngles({0, 0, 10}); }},
  };
  for (const Case& c : writes) {
    SCOPED_TRACE(c.what);
    const uint64_t before = Transform::WatchedWrites();
    c.write(t);
    EXPECT_EQ(Transform::WatchedWrites(), before) << "not watched yet";
  }

  t.Watch();
  EXPECT_TRUE(t.Watched());
  for (const Case& c : writes) {
    SCOPED_TRACE(c.what);
    uint64_t before = Transform::WatchedWrites();
    c.write(t);
    EXPECT_GT(Transform::WatchedWrites(), before);
    // Neither a sibling's nor the parent's writes count: the reader watches those it reads.
    before = Transform::WatchedWrites();
    c.write(other->GetTransform());
    c.write(parent->GetTransform());
    EXPECT_EQ(Transform::WatchedWrites(), before);
  }

  // A move to another parent that keeps the world place writes the local values.
  const uint64_t before = Transform::WatchedWrites();
  watched->SetParent(other);
  EXPECT_GT(Transform::WatchedWrites(), before);
}
