#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"

using namespace platform::engine;
using orvane_test::EngineTest;

namespace {

std::string ChildNames(const GameObject* go) {
  std::string s;
  for (size_t i = 0; i < go->ChildCount(); ++i) s += go->GetChild(i)->Name();
  return s;
}

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(EngineTest, SiblingOrderMoves) {
  auto* p = GameObject::Create("p");
  for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
  EXPECT_EQ(ChildNames(p), "abcd");
  p->GetChild(3)->SetAsFirstSibling();
  EXPECT_EQ(ChildNames(p), "dabc");
  p->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(ChildNames(p), "abcd");
  p->GetChild(0)->SetSiblingIndex(2);
  EXPECT_EQ(ChildNames(p), "bcad");
  p->GetChild(0)->SetSiblingIndex(99);  // clamped to last
  EXPECT_EQ(ChildNames(p), "cadb");
  EXPECT_EQ(p->FindChild("a")->SiblingIndex(), 1u);
}

// Moves to either end are deferred until the order is read; a long mixed run of moves,
// reads, creations, reparentings and destructions must keep the order a plain list gives.
TEST_F(EngineTest, SiblingOrderMatchesAPlainListOverAMixedRun) {
  auto* p = GameObject::Create("p");
  auto* other = GameObject::Create("other");
  std::vector<std::string> model;
  std::mt19937 rng(7);
  int made = 0;
  const auto make = [&] {
    const std::string name = "n" + std::to_string(made++);
    GameObject::Create(name, p);
    model.push_back(name);
  };
  for (int i = 0; i < 8; ++i) make();
  const auto find = [&](const std::string& n) { return std::find(model.begin(), model.end(), n); };
  for (int step = 0; step < 3000; ++step) {
    if (model.empty()) make();
    const size_t pick = rng() % model.size();
    GameObject* g = p->FindChild(model[pick]);
    ASSERT_NE(g, nullptr);
    const std::string name = model[pick];
    switch (rng() % 8) {
      case 0: g->SetAsFirstSibling(); model.erase(find(name)); model.insert(model.begin(), name); break;
      case 1: g->SetAsLastSibling(); model.erase(find(name)); model.push_back(name); break;
      case 2: {
        const size_t to = rng() % (model.size() + 2);  // past the end is clamped
        g->SetSiblingIndex(to);
        model.erase(find(name));
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(std::min(to, model.size())), name);
        break;
      }
      case 3: make(); break;
      case 4: g->SetParent(other); g->SetParent(p); model.erase(find(name)); model.push_back(name); break;
      case 5: g->SetParent(p); model.erase(find(name)); model.push_back(name); break;  // same parent: last
      case 6:
        if (model.size() > 4) {
          DestroyImmediate(g);
          model.erase(find(name));
        }
        break;
      default: ASSERT_EQ(g->SiblingIndex(), static_cast<size_t>(find(name) - model.begin()));
    }
    if (step % 7 == 0) {
      ASSERT_EQ(p->ChildCount(), model.size());
      for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(p->GetChild(i)->Name(), model[i]) << "step " << step;
    }
  }
}

TEST_F(EngineTest, ReparentingRefusesCyclesAndPropagatesActivity) {
  LogCapture log(*this);
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", a);
  auto* c = GameObject::Create("c", b);
  EXPECT_FALSE(a->SetParent(c));
  EXPECT_FALSE(a->SetParent(a));
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_TRUE(log.Contains("refused"));

  auto* off = GameObject::Create("off");
  off->SetActive(false);
  AddRecorder(c, "c");
  journal.clear();
  EXPECT_TRUE(b->SetParent(off));
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_TRUE(c->ActiveSelf());
  EXPECT_EQ(journal, orvane_test::Journal{"c.OnDisable"});
  EXPECT_EQ(a->ChildCount(), 0u);
  EXPECT_EQ(GameObject::Find("b"), nullptr);       // inactive objects are not found
  EXPECT_EQ(off->FindChild("b/c"), c);             // but children by path are
  EXPECT_TRUE(c->IsChildOf(off));
}

TEST_F(EngineTest, WorldPositionComposesParentsAndSurvivesReparenting) {
  auto* parent = GameObject::Create("parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
  auto* child = GameObject::Create("child", parent);
  child->GetTransform().SetLocalPosition({1, 0, 0});
  ExpectNear(child->GetTransform().Position(), {10, 2, 0});
  EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90, 1e-4);
  ExpectNear(parent->GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});

  child->GetTransform().SetPosition({10, 4, 0});
  ExpectNear(child->GetTransform().LocalPosition(), {2, 0, 0});

  child->SetParent(nullptr);  // keeps where it is on screen
  ExpectNear(child->GetTransform().Position(), {10, 4, 0});
  EXPECT_NEAR(child->GetTransform().EulerAngles().z, 90, 1e-4);
  auto* other = GameObject::Create("other");
  other->GetTransform().SetLocalPosition({5, 5, 0});
  child->SetParent(other, false);  // keeps its local values
  ExpectNear(child->GetTransform().Position(), {5 + 10, 5 + 4, 0});
}

// Levels at the origin with scale 1 and no turn are passed over; the floats must come
// out as the full steps give them, signed zeros included, and a level that changes
// stops (or starts) being passed over.
TEST_F(EngineTest, PointsCrossUntouchedLevelsWithTheFloatsTheFullStepsGive) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", root);
  auto* leaf = GameObject::Create("leaf", mid);
  Transform& t = leaf->GetTransform();
  const Vector3 negZero{-0.0f, -0.0f, -0.0f};
  auto signs = [](Vector3 v) { return std::vector<bool>{std::signbit(v.x), std::signbit(v.y), std::signbit(v.z)}; };
  const std::vector<bool> allNeg{true, true, true}, allPos{false, false, false};

  // At +0: x - +0 keeps -0; x + +0 turns -0 into +0.
  EXPECT_EQ(signs(t.InverseTransformPoint(negZero)), allNeg);
  EXPECT_EQ(signs(t.TransformPoint(negZero)), allPos);
  // At -0 a level is not passed over: x - -0 turns -0 into +0, x + -0 keeps it.
  mid->GetTransform().SetLocalPosition(negZero);
  root->GetTransform().SetLocalPosition(negZero);
  t.SetLocalPosition(negZero);
  EXPECT_EQ(signs(t.InverseTransformPoint(negZero)), allPos);
  EXPECT_EQ(signs(t.TransformPoint(negZero)), allNeg);

  mid->GetTransform().SetLocalPosition({});
  root->GetTransform().SetLocalPosition({});
  t.SetLocalPosition({});
  EXPECT_EQ(t.InverseTransformPoint({4, 6, 1}), (Vector3{4, 6, 1}));
  mid->GetTransform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(t.InverseTransformPoint({4, 6, 1}), (Vector3{2, 3, 1}));
  EXPECT_EQ(t.TransformPoint({2, 3, 1}), (Vector3{4, 6, 1}));
  mid->GetTransform().SetLocalScale(Vector3::One());
  root->GetTransform().SetPosition({1, 1, 0});  // a world move sets the local values too
  EXPECT_EQ(t.InverseTransformPoint({4, 6, 1}), (Vector3{3, 5, 1}));
  root->GetTransform().SetPosition({});
  mid->GetTransform().SetEulerAngles({0, 0, 180});
  EXPECT_NEAR(t.InverseTransformPoint({4, 6, 1}).x, -4, 1e-5f);
  mid->GetTransform().SetEulerAngles({});
  EXPECT_EQ(t.InverseTransformPoint({4, 6, 1}), (Vector3{4, 6, 1}));
}

TEST_F(EngineTest, AChainDeeperThanTheStackHoldsTransformsBothWays) {
  GameObject* level = GameObject::Create("level0");
  level->GetTransform().SetLocalScale({2, 2, 1});
  level->GetTransform().SetLocalPosition({1, 2, 0});
  for (int i = 1; i < 40; ++i) {
    level = GameObject::Create("level" + std::to_string(i), level);
    if (i % 3 != 0) level->GetTransform().SetLocalPosition({1, 2, 0});  // every third one untouched
  }
  // 26 moved levels below the scaled root: 1 + 2 * (26 + 0.5), 2 + 2 * 52.
  const Vector3 world{54, 106, 0};
  Transform& t = level->GetTransform();
  EXPECT_EQ(t.TransformPoint({0.5f, 0, 0}), world);
  EXPECT_EQ(t.InverseTransformPoint(world), (Vector3{0.5f, 0, 0}));
  t.SetPosition({56, 110, 0});
  EXPECT_EQ(t.LocalPosition(), (Vector3{1.5f, 2, 0}));
  EXPECT_EQ(t.Position(), (Vector3{56, 110, 0}));
}

// A world place read or written below a chain comes out as the level-by-level steps give
// it, bit for bit, whatever changed since the last read or write: a level moved, scaled
// or turned from elsewhere, a new parent somewhere up the chain, or a write of the place
// the object already has (signed zeros told apart); a write of x and y alone likewise.
TEST_F(EngineTest, AWorldPlaceFollowsEveryChangeUpItsChain) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", root);
  auto* leaf = GameObject::Create("leaf", mid);
  auto* turned = GameObject::Create("turned");
  turned->GetTransform().SetLocalEulerAngles({0, 0, 90});
  turned->GetTransform().SetLocalPosition({4, 0, 0});
  Transform& t = leaf->GetTransform();
  auto bits = [](Vector3 v) {
    return std::vector<uint32_t>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                 std::bit_cast<uint32_t>(v.z)};
  };
  const Vector3 negZero{-0.0f, -0.0f, -0.0f};
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"every level untouched", [] {}},
      {"mid moved", [&] { mid->GetTransform().SetLocalPosition({3, -2, 1}); }},
      {"mid back at the origin", [&] { mid->GetTransform().SetLocalPosition({}); }},
      {"root scaled", [&] { root->GetTransform().SetLocalScale({2, 0.5f, 1}); }},
      {"root at scale 1 again", [&] { root->GetTransform().SetLocalScale(Vector3::One()); }},
      {"root at -0", [&] { root->GetTransform().SetLocalPosition(negZero); }},
      {"root back at +0", [&] { root->GetTransform().SetLocalPosition({}); }},
      {"mid turned", [&] { mid->GetTransform().SetLocalEulerAngles({0, 0, 30}); }},
      {"mid straight", [&] { mid->GetTransform().SetLocalEulerAngles({}); }},
      {"leaf under a turned parent", [&] { leaf->SetParent(turned, false); }},
      {"leaf back under the untouched chain", [&] { leaf->SetParent(mid, false); }},
      {"mid under a turned parent", [&] { mid->SetParent(turned, false); }},
      {"mid back under the root", [&] { mid->SetParent(root, false); }},
      {"leaf at the scene root", [&] { leaf->SetParent(nullptr, false); }},
  };
  const Vector3 places[] = {{1.5f, -2.25f, 0.75f}, {}, negZero, {}, {1e30f, -3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    for (const Vector3& w : places) {
      const Transform* p = t.Parent();
      const Vector3 local = p ? p->InverseTransformPoint(w) : w;
      t.SetPosition(w);
      EXPECT_EQ(bits(t.LocalPosition()), bits(local));
      t.SetPosition(w);  // where it is already
      EXPECT_EQ(bits(t.LocalPosition()), bits(local));
      EXPECT_EQ(bits(t.Position()), bits(p ? p->TransformPoint(local) : local));
    }
    t.SetLocalPosition(negZero);  // -0 + +0 is +0 up a chain of untouched levels
    EXPECT_EQ(bits(t.Position()), bits(t.Parent() ? t.Parent()->TransformPoint(negZero) : negZero));
    // A write of x and y alone keeps the world depth the steps give, -0 included.
    for (float z : {0.75f, -0.0f, 0.0f}) {
      const Vector3 before{9, 9, z};
      t.SetLocalPosition(before);
      const Transform* p = t.Parent();
      const Vector3 world{1.5f, -2.25f, (p ? p->TransformPoint(before) : before).z};
      t.SetPositionXY(world.x, world.y);
      EXPECT_EQ(bits(t.LocalPosition()), bits(p ? p->InverseTransformPoint(world) : world)) << z;
    }
  }
}
