// Keyed pools, battle objects, effects, depth sorting and the field geometry.
#include <string>
#include <vector>

#include "battle/core/BattleFixture.h"
#include "battle/core/BattleObjectManager.h"
#include "battle/core/EffectManager.h"
#include "battle/core/FieldManager.h"
#include "battle/core/ShootObjectManager.h"
#include "battle/core/Sorting.h"

namespace orvane_test {
namespace {

using namespace Orvane::MainGame;

// Checks how pooled objects are lent, returned, cloned and destroyed, and the arithmetic that
// turns field positions into scene positions and sorting orders. Token counts its own updates and
// clears, so a test can tell which calls reached it. TokenPool lends by a plain number, while
// BattleObjectManager lends by type and number and gets an object back when that object's Destroy
// runs. The pool and object tests stand on the scene of BattleTest; the sorting and geometry cases
// call static functions without it.
class Token : public BattleObjectBase {
 public:
  int marker = 0;
  int updates = 0;
  int clears = 0;
  std::function<void(Token&)> onUpdate;
  // Only marker is carried over; the counters and onUpdate stay with the token they belong to.
  void CopyFrom(const Token& t) { marker = t.marker; }
  void ClearContent() override {
    // Counted here so that a test can see whether a return cleared the token; the base still does
    // its own clearing.
    ++clears;
    BattleObjectBase::ClearContent();
  }
  void ObjectUpdate() override {
    // Raised before the hook runs, so a token that destroys itself in the hook still has this
    // update counted.
    ++updates;
    if (onUpdate) onUpdate(*this);
  }
};

class TokenPool : public ObjectManager<Token, int> {
 public:
  int originals = 0;

 protected:
  std::string GetName(const int& key) const override { return "Token" + std::to_string(key); }
  // Runs when a key's template is made, not for each clone, so originals counts templates. The
  // base call keeps the pool's own handling of the template.
  void CreateOriginalCallback(Token* original, const int& key) override {
    ++originals;
    ObjectManager::CreateOriginalCallback(original, key);
  }
};

class PoolTest : public BattleTest {
 protected:
  // The base goes first because it starts the engine in which the pool's object is then created.
  void SetUp() override {
    BattleTest::SetUp();
    pool = platform::engine::GameObject::Create("Pool")->AddComponent<TokenPool>();
  }
  TokenPool* pool = nullptr;
};

TEST_F(PoolTest, LastReturnedIsReusedFirst) {
  Token* a = pool->GetObject(1);
  Token* b = pool->GetObject(1);
  Token* c = pool->GetObject(1);
  EXPECT_TRUE(a->GetGameObject().ActiveSelf());
  // b goes back before a, so the next two takes give a and then b.
  pool->ReturnObject(b, 1);
  pool->ReturnObject(a, 1);
  EXPECT_FALSE(a->GetGameObject().ActiveSelf());
  EXPECT_EQ(pool->GetObject(1), a);
  EXPECT_EQ(pool->GetObject(1), b);
  // c was never returned and so moves to the front; retaken objects are appended in the order they
  // were taken.
  EXPECT_EQ(*pool->UsingObjects(1), (std::vector<Token*>{c, a, b}));
  EXPECT_EQ(pool->CloneCount(), 3u);
  EXPECT_EQ(a->GetGameObject().SiblingIndex(), 1u);  // taken objects go first; the template sits before
}

TEST_F(PoolTest, AKeysTemplateIsMadeOnceFromThePreparedObject) {
  auto* preparedObject = platform::engine::GameObject::Create("Prepared");
  Token* prepared = preparedObject->AddComponent<Token>();
  prepared->marker = 7;
  pool->baseObjectList.push_back(prepared);
  EXPECT_EQ(pool->GetObject(1)->marker, 7);
  // The template of key 1 was copied on its first use, so this change reaches only key 2, whose
  // template is made later.
  prepared->marker = 9;
  EXPECT_EQ(pool->GetObject(1)->marker, 7);
  EXPECT_EQ(pool->GetObject(2)->marker, 9);
  EXPECT_EQ(pool->originals, 2);
  EXPECT_FALSE(pool->Original(1)->GetGameObject().ActiveSelf());
  EXPECT_EQ(pool->Original(1)->GetGameObject().Name(), "Token1 (Original)");
}

TEST_F(PoolTest, ASecondReturnIsHarmless) {
  Token* a = pool->GetObject(1);
  pool->ReturnObject(a, 1);
  // Read after the first return, so any further clearing would show. A token listed twice as idle
  // could be lent to two takers at once.
  const int clears = a->clears;
  pool->ReturnObject(a, 1);
  EXPECT_EQ(a->clears, clears);
  EXPECT_EQ(pool->PoolObjects(1)->size(), 1u);
  EXPECT_TRUE(pool->UsingObjects(1)->empty());
}

TEST_F(PoolTest, AllReturnThenNoCloneUntilTheIdleListIsUsedUp) {
  for (int i = 0; i < 3; ++i) pool->GetObject(1);
  pool->GetObject(2);
  pool->AllReturn();
  EXPECT_TRUE(pool->UsingObjects(1)->empty());
  EXPECT_EQ(pool->PoolObjects(1)->size(), 3u);
  EXPECT_EQ(pool->PoolObjects(2)->size(), 1u);
  const size_t clones = pool->CloneCount();
  // Three idle tokens serve these three takes; the fourth take below finds none left and costs one
  // clone.
  for (int i = 0; i < 3; ++i) pool->GetObject(1);
  EXPECT_EQ(pool->CloneCount(), clones);
  pool->GetObject(1);
  EXPECT_EQ(pool->CloneCount(), clones + 1);
}

TEST_F(PoolTest, DestroyingByTermsAndTemplates) {
  Token* a = pool->GetObject(1);
  Token* b = pool->GetObject(1);
  b->marker = 5;
  pool->ReturnObject(a, 1);
  // b matches with marker 5 and goes; a still has marker 0 and stays as the one idle token.
  pool->Destry([](Token* t) { return t->marker == 5; });
  EXPECT_TRUE(pool->UsingObjects(1)->empty());
  EXPECT_EQ(pool->PoolObjects(1)->size(), 1u);
  // With its template gone, key 1 needs a second one on the next take, which brings originals from
  // 1 to 2.
  pool->DestryOriginal([](Token*) { return true; });
  EXPECT_EQ(pool->Original(1), nullptr);
  pool->GetObject(1);  // the key is made anew
  EXPECT_EQ(pool->originals, 2);
}

// Tests here take objects from the manager by type and number, and mostly end them through the
// object's own Destroy.
class BattleObjectTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    objects = platform::engine::GameObject::Create("BattleObject")->AddComponent<BattleObjectManager>();
  }
  BattleObjectManager* objects = nullptr;
};

// The backward walk: one that ends itself skips nobody; one taken during the walk is
// first updated in the next tick.
TEST_F(BattleObjectTest, ObjectsEndingOrStartingDuringTheWalk) {
  Token* first = objects->GetBattleObject<Token>(0);
  Token* middle = objects->GetBattleObject<Token>(0);
  Token* last = objects->GetBattleObject<Token>(0);
  // The list is first, middle, last. When middle leaves from index 1, only last shifts down, and
  // it has had its update, so the walk still reaches first at index 0.
  middle->onUpdate = [](Token& t) { t.Destroy(); };
  Token* spawned = nullptr;
  // first is updated at the end of the walk, and the new object is appended behind it. The null
  // check keeps the second tick from taking another.
  first->onUpdate = [&](Token&) {
    if (!spawned) spawned = objects->GetBattleObject<Token>(1);
  };
  objects->ObjectUpdate();
  EXPECT_EQ(first->updates, 1);
  EXPECT_EQ(middle->updates, 1);
  EXPECT_EQ(last->updates, 1);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->updates, 0);
  EXPECT_EQ(objects->BattleObjectList(), (std::vector<BattleObjectBase*>{first, last, spawned}));
  EXPECT_FALSE(middle->GetGameObject().ActiveSelf());
  // The key joins type and number, so number 0 has middle as its one idle object while spawned
  // belongs to number 1.
  EXPECT_EQ(objects->PoolObjects(BattleObjectManager::KeyOf<Token>(0))->size(), 1u);
  EXPECT_TRUE(middle->OnDestroyCallback.Empty());
  objects->ObjectUpdate();
  EXPECT_EQ(spawned->updates, 1);
  objects->Reflesh();
  EXPECT_TRUE(objects->BattleObjectList().empty());
  // The condition accepts everything, so an empty result shows that objects handed back are not
  // searched.
  EXPECT_EQ(objects->GetTermsObjects([](BattleObjectBase*) { return true; }).size(), 0u);
}

// Every listener hears the end, also those connected after the pool, and the object is
// back in the pool only after them: a listener taking one of its kind gets another.
TEST_F(BattleObjectTest, EveryDestroyListenerRunsBeforeThePoolHasTheObjectBack) {
  Token* token = objects->GetBattleObject<Token>(0);
  std::vector<std::string> heard;
  Token* taken = nullptr;
  token->OnDestroyCallback.Connect([&](BattleObjectBase&) {
    heard.push_back("first");
    // token is not idle yet at this point, so the pool has to supply a different object.
    taken = objects->GetBattleObject<Token>(0);
  });
  token->OnDestroyCallback.Connect([&](BattleObjectBase&) { heard.push_back("second"); });
  token->Destroy();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  ASSERT_NE(taken, nullptr);
  EXPECT_NE(taken, token);
  // token has left the list by now, and only the one taken inside the listener is still in use.
  EXPECT_EQ(objects->BattleObjectList(), (std::vector<BattleObjectBase*>{taken}));
  EXPECT_TRUE(token->OnDestroyCallback.Empty());
  // The next use starts with no listener of the last; its end reaches the pool.
  Token* again = objects->GetBattleObject<Token>(0);
  EXPECT_EQ(again, token);
  heard.clear();
  again->Destroy();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(objects->BattleObjectList(), (std::vector<BattleObjectBase*>{taken}));
}

// Records the look it is given, so a test can read which setters were used. SetRig drops its
// argument and notes only the call, so a null rig counts as well.
class Shot : public BattleObjectBase, public IShootAppearance {
 public:
  std::string sprite;
  bool ally = false;
  bool rig = false;
  void CopyFrom(const Shot& o) {
    sprite = o.sprite;
    ally = o.ally;
    rig = o.rig;
  }
  void SetRig(std::shared_ptr<platform::rig::RigDataAsset>) override { rig = true; }
  void SetSprite(const std::string& s) override { sprite = s; }
  void SetAllyAttack(bool isAllyAttack) override { ally = isAllyAttack; }
};

TEST_F(BattleObjectTest, ShotNumbersAreSubPoolsWithTheirOwnLook) {
  auto* shots = objects->GetGameObject().AddComponent<ShootObjectManager>();
  // The number within its range is the index into the list: comrade 2 gives Comrade2Shot, and the
  // enemy start plus 2 gives NormalShoot.
  shots->comradeSpriteList = {"", "Comrade1Shot", "Comrade2Shot"};
  shots->enemySpriteList = {"None", "Slash", "NormalShoot"};
  objects->shootObjectManager = shots;
  objects->Initialize();
  Shot* enemy = objects->GetBattleObject<Shot>(ShootObjectManager::EnemyShootObjectStartId + 2);
  Shot* comrade = objects->GetBattleObject<Shot>(2);
  Shot* guardian = objects->GetBattleObject<Shot>(ShootObjectManager::GuardianShootObjectStartId + 3);
  EXPECT_EQ(enemy->sprite, "NormalShoot");
  EXPECT_FALSE(enemy->ally);
  EXPECT_EQ(comrade->sprite, "Comrade2Shot");
  EXPECT_TRUE(comrade->ally);
  EXPECT_TRUE(guardian->rig);
  EXPECT_TRUE(guardian->ally);
  enemy->Destroy();
  EXPECT_NE(objects->GetBattleObject<Shot>(2), enemy);  // never shared across numbers
  // The number alone is not the key: two types with number 2 still get separate pools.
  EXPECT_NE(BattleObjectManager::KeyOf<Shot>(2), BattleObjectManager::KeyOf<Token>(2));
}

TEST_F(BattleTest, EffectReturnedByRefleshNeverRaisesItsOldCompletion) {
  auto* effects = platform::engine::GameObject::Create("Effect")->AddComponent<EffectManager>();
  effects->hitEffect = Rig(UnitSkeleton(), "HitEffect");
  EffectObject* effect = effects->GetEffect(EffectType::HitEffect, 9000, Sorting::Effect, "Death", 1.0f);
  EXPECT_EQ(effect->SortingOrder(), 9000);
  EXPECT_EQ(effect->SortingLayerName(), "Effect");
  int oldCompletions = 0;
  effect->OnComplete.Connect([&] { ++oldCompletions; });
  effects->Reflesh();
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
  // Thirty frames are 30/64 s, about 0.47 s. That is longer than the animation, so a completion
  // still pending from the first use would have come by now.
  Frames(30);
  EffectObject* again = effects->GetEffect(EffectType::HitEffect, 1, Sorting::Effect, "Death", 1.0f);
  // The old listener could only be heard again on the same object, so the rest of the test needs
  // this to hold.
  ASSERT_EQ(again, effect);
  int newCompletions = 0;
  again->OnComplete.Connect([&] { ++newCompletions; });
  Frames(30);  // "Death" lasts 0.25 s
  EXPECT_EQ(oldCompletions, 0);
  EXPECT_EQ(newCompletions, 1);
  EXPECT_FALSE(again->GetGameObject().ActiveSelf());
  // Nothing here returns the effect; it went back to its pool when its animation completed.
  EXPECT_EQ(effects->PoolObjects(EffectType::HitEffect)->size(), 1u);
  EXPECT_TRUE(effects->UsingObjects(EffectType::HitEffect)->empty());
}

// One unit of depth lowers the order by 100 from 10000, so 0.5 gives 9950 and 66.6 gives 3340.
// Depths closer than a hundredth can share an order, as 0 and 0.004 do.
TEST(SortingTest, OrderOfADepth) {
  struct Case {
    float z;
    int order;
  };
  for (Case c : {Case{0, 10000}, Case{0.004f, 10000}, Case{0.5f, 9950}, Case{10, 9000}, Case{66.6f, 3340}})
    EXPECT_EQ(Sorting::Order(c.z), c.order) << c.z;
}

TEST_F(BattleTest, OneGravityStepInFloat) {
  auto* object = platform::engine::GameObject::Create("Falling")->AddComponent<Token>();
  object->SetPosition(10, 0, 2);
  object->Movement(0.02f);
  EXPECT_EQ(object->Velocity().y, 0.0f);  // no gravity: velocity kept
  object->SetIsGravity(true);
  object->Movement(0.02f);
  // Velocity changes first and position then uses the new value: 9.81 * 0.02 = 0.1962, and 0.1962
  // * 0.02 = 0.003924. With the old velocity the object would not have moved in this step.
  EXPECT_FLOAT_EQ(object->Velocity().y, -0.1962f);
  EXPECT_FLOAT_EQ(-object->Position().y, 0.003924f);
  const auto screen = object->GetGameObject().GetTransform().Position();
  // The depth is taken from the transform itself, so only x and y are really compared.
  const auto expected = FieldManager::FieldToScreenPosition(object->Position(), screen.z);
  EXPECT_FLOAT_EQ(screen.x, expected.x);
  EXPECT_FLOAT_EQ(screen.y, expected.y);
}

// Field x from 0 to 100 covers scene x from -3 to 3, or 0.06 a unit. Depth adds 0.012 a unit to
// scene y, starting at 0.45: 0.45 + 66.6 * 0.012 = 1.2492.
TEST(FieldGeometryTest, ConversionsBetweenFieldAndScene) {
  auto origin = FieldManager::FieldToScreenPosition({0, 0, 0}, 4);
  EXPECT_FLOAT_EQ(origin.x, -3);
  EXPECT_FLOAT_EQ(origin.y, 0.45f);
  EXPECT_EQ(origin.z, 4);
  EXPECT_FLOAT_EQ(FieldManager::FieldToScreenPosition({100, 0, 0}, 0).x, 3);
  EXPECT_FLOAT_EQ(FieldManager::FieldToScreenPosition({0, 0, 66.6f}, 0).y, 1.2492f);
  // Scales without adding the origin: x is 10 * 0.06, and y is height 5 * 0.06 plus depth 10 *
  // 0.012.
  auto offset = FieldManager::FieldToScreenPositionAdjustOnly({10, 5, 10}, 1);
  EXPECT_FLOAT_EQ(offset.x, 0.6f);
  EXPECT_FLOAT_EQ(offset.y, 0.3f + 0.12f);
  // The inverse at height 0: (0 + 3) / 0.06 = 50 and (0 - 0.45) / 0.012 = -37.5, so the result is
  // not limited to the field.
  auto centre = FieldManager::ScreenToFieldPosition({0, 0}, 0);
  EXPECT_FLOAT_EQ(centre.x, 50);
  EXPECT_NEAR(centre.z, -37.5f, 1e-4);
  for (auto p : {Vector3{0, 0, 0}, Vector3{37.5f, 12, 20}, Vector3{100, 3, 66.6f}}) {
    auto s = FieldManager::FieldToScreenPosition(p, 0);
    // Scene y mixes height and depth, so the way back needs the height handed in to recover z.
    auto back = FieldManager::ScreenToFieldPosition({s.x, s.y}, p.y);
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.z, p.z, 1e-3);
  }
}

}  // namespace
}  // namespace orvane_test
