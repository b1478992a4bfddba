// A running battle allocates nothing once warmed up: the hero and a wave of melee and
// shooting enemies, all kept alive, hitting each other for 1,000 ticks. Heap allocations
// are counted by a replaced operator new, inside the battle ticks.
#include <atomic>
#include <cstdlib>
#include <new>

#include "battle/core/AllyUnitManager.h"
#include "state/player/Callbacks.h"
#include "battle/enemies/EnemyFixture.h"
#include "state/characters/HeroStatusController.h"
#include "store/records/CharacterRecords.h"

namespace {
std::atomic<long> gNews{0};
// Out of line, so the compiler never pairs an inlined new with the free below.
[[gnu::noinline]] void* Take(std::size_t size) {
  gNews.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Give(void* p) noexcept { std::free(p); }
}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
// The library's temporary buffers take the no-throw forms: they must meet the same free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Take(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }

namespace enemy_test {
namespace {

using Orvane::HeroStatusType;

class SteadyBattle : public EnemyTest {};

TEST_F(SteadyBattle, ThousandTicksAfterWarmUpAllocateNothing) {
  // Hero records: huge hit points, so nobody dies.
  Orvane::Data::LevelUpStatusMasterData hpRow, attackRow, speedRow;
  hpRow.a = HeroStatusType::HitPoint;
  hpRow.b = 1e30f;
  attackRow.a = HeroStatusType::Attack;
  attackRow.b = 1;
  speedRow.a = HeroStatusType::AttackSpeed;
  speedRow.b = 2;
  for (auto* r : {&hpRow, &attackRow, &speedRow}) {
    r->d = -1;
    r->e = 10;
    r->f = 1.5f;
  }
  auto save = [](HeroStatusType t) {
    auto s = std::make_shared<Orvane::Data::LevelUpStatusSaveData>();
    s->SetStatusType(t);
    s->SetLevel(1);
    return s;
  };
  Orvane::HeroLevelUpStatusData hp(hpRow, save(HeroStatusType::HitPoint));
  Orvane::HeroLevelUpStatusData attack(attackRow, save(HeroStatusType::Attack));
  Orvane::HeroLevelUpStatusData speed(speedRow, save(HeroStatusType::AttackSpeed));
  Orvane::HeroNormalStatusData move(HeroStatusType::MoveSpeed), range(HeroStatusType::AttackRange),
      normal(HeroStatusType::NormalAttack), defence(HeroStatusType::Defence);
  HeroStatusRecords r;
  r.hitPoint = &hp;
  r.attack = &attack;
  r.attackSpeed = &speed;
  r.moveSpeed = &move;
  r.attackRange = &range;
  r.normalAttack = &normal;
  r.defence = &defence;
  auto* go = platform::engine::GameObject::Create("Hero");
  auto* rigObject = platform::engine::GameObject::Create("Rig", go);
  rigObject->AddComponent<BattleRigAnimation>()->SetRigData(Rig(unit_test::TestUnitSkeleton()));
  rigObject->GetTransform().SetLocalScale(Vector3{kRigScale, kRigScale, 1});
  auto* hero = go->AddComponent<HeroUnit>();
  hero->SetPosition(Vector3{0, 0, 33.3f});
  hero->Initialize(enemies, r);
  AllyUnitManager allies;
  allies.SetHeroUnit(hero);
  for (auto& row : rows) row.c = 1e30f;  // enemies never die either
  enemies->Initialize(&allies, rows, &enemyMoveSpeed, {}, nullptr, camera);
  // Only the battle's own work is counted: the engine's frame and the clock's frame
  // passes are not the battle's.
  long inTicks = 0;
  bool counting = false;
  manager->battleTick = [&] {
    const long at = gNews.load();
    allies.ObjectUpdate();
    Tick();
    if (counting) inTicks += gNews.load() - at;
  };
  // The fixture's sound record grows; here sounds go nowhere.
  Orvane::MainGame::BattleSound::SetListener([](Orvane::SeDefine) {});
  Prepare({2, 3, 4});
  for (int i = 0; i < 12; ++i) Summon(2 + i % 3, 20 + static_cast<float>(i));
  Frames(600);
  ASSERT_TRUE(hero->IsAlive());
  ASSERT_EQ(hero->State(), SoldierUnitBase::UnitState::Attack);
  counting = true;
  Frames(1000);
  EXPECT_EQ(inTicks, 0);
  EXPECT_EQ(enemies->EnemyUnitList().size(), 12u);
  EXPECT_LT(hero->SoldierParameter().HitPointRate(), 1.0f) << "the enemies did strike";
}

// Deaths and hits raise handler lists every tick: a raise itself takes no heap.
TEST(SteadyRaise, RaisingAHandlerListAllocatesNothing) {
  Orvane::Callbacks<int, float> list;
  int sum = 0;
  for (int i = 0; i < 8; ++i) list.Add([&sum](int v, float) { sum += v; });
  const long at = gNews.load();
  for (int i = 0; i < 100; ++i) list.Invoke(1, 0.5f);
  EXPECT_EQ(gNews.load() - at, 0);
  EXPECT_EQ(sum, 800);
}

}  // namespace
}  // namespace enemy_test
