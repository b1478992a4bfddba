/*
 * Builds a small battle scene for each test and gives the tests short calls to load, summon and
 * hit enemies in it. SetUp wires the managers, makes the target unit and hands Tick to manager as
 * its battleTick, so Frames moves the whole scene. A test first calls Prepare for the row ids it
 * needs, then Summon, then Frames, and reads the results from the shared enemies, objects, sounds
 * and item fields. Rig loads are answered with enemyRig at once, or queued in pending when
 * deferLoads is set.
 */
#pragma once
// An enemy side on the manual clock: the battle-object pool with its shot looks, the
// effects, the camera, the enemy manager over a few fixture rows, and a dummy player
// side of one target unit that the enemies walk to, strike and shoot. The tick runs
// enemies, battle objects, camera and clock, in that order, once per fixed step.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <span>
#include <vector>

#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleSound.h"
#include "battle/core/EffectManager.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/ShootObjectManager.h"
#include "battle/specialmoves/ShootObject.h"
#include "battle/units/UnitFixture.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/progression/BattleStageData.h"

namespace enemy_test {

using namespace Orvane::MainGame;
using Orvane::EnemyGrade;
using Orvane::EnemyType;
using Orvane::SeDefine;
using Orvane::Utility::NumeralEx;
using unit_test::TestUnit;
using EnemyAttackType = Orvane::EnemyAttackType;
using DeadlyMotion = Orvane::EnemyDeadlyMotionType;

// The player side: one target unit, answering every query with it alone.
class DummyPlayerSide final : public ISoldierUnitManager {
 public:
  // Null until SetUp fills it. list must then hold this same unit, since the range queries test
  // hero but hand out list.
  TestUnit* hero = nullptr;
  Orvane::Callbacks<SoldierUnitBase&> onAdd, onRemove;
  std::vector<SoldierUnitBase*> list;

  Orvane::Callbacks<SoldierUnitBase&>& OnAddUnit() override { return onAdd; }
  Orvane::Callbacks<SoldierUnitBase&>& OnRemoveUnit() override { return onRemove; }
  // Gives the list without asking whether the hero lives, unlike the distance and hit queries
  // below.
  std::span<SoldierUnitBase* const> SoldierUnitList() const override { return list; }
  bool Alive() const { return hero != nullptr && hero->IsAlive(); }
  SoldierUnitBase* GetLeaderUnit(Vector3 p, float d) const override {
    // The bound is inclusive: a living hero exactly d away is in reach.
    return Alive() && hero->GetDistance(p) <= d ? hero : nullptr;
  }
  SoldierUnitBase* GetLeaderUnit(const SoldierUnitBase& u, float d) const override {
    return Alive() && hero->GetDistance(u) <= d ? hero : nullptr;
  }
  std::span<SoldierUnitBase* const> GetRangeUnits(Vector3 p, float d) const override {
    // The span looks into list and copies nothing, so it is good only while list stays unchanged.
    return GetLeaderUnit(p, d) ? std::span<SoldierUnitBase* const>(list) : std::span<SoldierUnitBase* const>();
  }
  std::span<SoldierUnitBase* const> GetRangeUnits(const SoldierUnitBase& u, float d) const override {
    return GetLeaderUnit(u, d) ? std::span<SoldierUnitBase* const>(list) : std::span<SoldierUnitBase* const>();
  }
  bool IsExistUnit() const override { return Alive(); }
  std::span<SoldierUnitBase* const> GetStandStillUnitList() const override { return {}; }
  SoldierUnitBase* GetHitUnit(const AttackCollision& c) const override {
    return Alive() && c.IsCollision(hero->Collision()) ? hero : nullptr;
  }
  std::span<SoldierUnitBase* const> GetHitUnits(const AttackCollision& c) const override {
    return GetHitUnit(c) ? std::span<SoldierUnitBase* const>(list) : std::span<SoldierUnitBase* const>();
  }
};

// Rig units to field units: 0.01 of a 20-unit box is 3.33 field units wide.
inline constexpr float kRigScale = 0.01f;

// Enemy rows: 1 walks through (None), 2 strikes (Slash), 3 shoots in an arc, 4 shoots
// straight, 5 strikes and dies standing, 6 is a boss that strikes.
inline std::vector<Orvane::Data::EnemyStatusMasterData> FixtureRows() {
  // All rows share these numbers, so fixture enemies differ just in id, attack type, deadly
  // motion, boss flag and file name. Tests compute from them: a hit of 25 takes a quarter of the
  // 100 hit points.
  auto row = [](int id, EnemyAttackType type, DeadlyMotion motion, bool boss, const char* file) {
    Orvane::Data::EnemyStatusMasterData r;
    r.a = id;
    r.b = type;
    r.c = 100;   // hit points
    r.d = 10;    // attack
    r.e = 5;     // attack range
    r.f = 20;    // move speed
    r.g = "Enemy";
    r.i = boss;
    r.j = motion;
    r.k = file;
    r.l = kRigScale;
    return r;
  };
  return {row(1, EnemyAttackType::None, DeadlyMotion::Jump, false, "E1"),
          row(2, EnemyAttackType::Slash, DeadlyMotion::Jump, false, "E2"),
          row(3, EnemyAttackType::NormalShoot, DeadlyMotion::Jump, false, "E3"),
          row(4, EnemyAttackType::NeedleShoot, DeadlyMotion::Jump, false, "E4"),
          row(5, EnemyAttackType::Slash, DeadlyMotion::NoneMove, false, "E5"),
          row(6, EnemyAttackType::Slash, DeadlyMotion::Jump, true, "E6")};
}

inline Orvane::Data::ItemStatusMasterData ItemRow(int id) {
  Orvane::Data::ItemStatusMasterData r;
  r.a = id;
  return r;
}

class EnemyTest : public unit_test::UnitTest {
 protected:
  void SetUp() override {
    unit_test::UnitTest::SetUp();
    // The listener captures this and is held outside the fixture, so TearDown has to clear it.
    Orvane::MainGame::BattleSound::SetListener([this](SeDefine se) { sounds.push_back(se); });
    rows = FixtureRows();
    auto* scene = platform::engine::GameObject::Create("BattleScene");
    objects = scene->AddComponent<BattleObjectManager>();
    shots = platform::engine::GameObject::Create("Shots", scene)->AddComponent<ShootObjectManager>();
    shots->enemySpriteList.assign(13, "EnemyShot");
    shots->comradeSpriteList.assign(13, "ComradeShot");
    objects->shootObjectManager = shots;
    objects->Initialize();
    effects = platform::engine::GameObject::Create("Effects", scene)->AddComponent<EffectManager>();
    // One rig of 0.25 seconds, 16 ticks at 64 a second, serves all three effects.
    auto effectRig = Rig(R"({"bones": [{"name": "Main"}], "animations": [{"name": "Play", "duration": 0.25}]})");
    effects->hitEffect = effects->slashEffect = effects->unitDeadEffect = effectRig;
    camera = platform::engine::GameObject::Create("Camera", scene)->AddComponent<MoveCamera>();
    utility->SetBattleObject(objects);
    utility->SetEffect(effects);
    utility->SetCamera(camera);

    TestUnit& h = MakeUnit();
    h.RigAnimation().GetGameObject().GetTransform().SetLocalScale(Vector3{kRigScale, kRigScale, 1});
    // Set before Initialize. Against the fixture rows' attack of 10 at a rate of 1, this is 10000
    // blows, so the target outlasts a test.
    h.parameter.maxHitPoint = NumeralEx(100000);
    h.Initialize();
    // The same depth as Summon's default z, so the distance to a summoned enemy lies along x.
    h.SetPosition(Vector3{0, 0, 33.3f});
    side.hero = &h;
    side.list = {&h};

    gold = std::make_unique<Orvane::ItemStatusData>(goldRow, std::make_shared<Orvane::Data::ItemStatusSaveData>());
    matatabi =
        std::make_unique<Orvane::ItemStatusData>(matatabiRow, std::make_shared<Orvane::Data::ItemStatusSaveData>());
    enemies = platform::engine::GameObject::Create("Enemies", scene)->AddComponent<EnemyUnitManager>();
    // Notes each request and answers with the one rig, whatever the pair. enemyRig is read when
    // the answer is given, so a test may swap it first, even for a queued load.
    enemies->SetRigLoader([this](const EnemyUnitManager::FileNamePair& pair, auto completed) {
      loads.push_back(pair);
      if (deferLoads)
        pending.push_back([completed, this] { completed(enemyRig); });
      else
        completed(enemyRig);
    });
    enemyRig = Rig(unit_test::TestUnitSkeleton(), "Enemy");
    enemies->Initialize(&side, rows, &enemyMoveSpeed,
                        {gold.get(), matatabi.get(), &dropGoldRate, &dropMatatabiRate}, nullptr, camera);
    manager->battleTick = [this] { Tick(); };
  }
  void TearDown() override {
    Orvane::MainGame::BattleSound::SetListener(nullptr);
    unit_test::UnitTest::TearDown();
  }

  void Tick() {
    enemies->ObjectUpdate();
    objects->ObjectUpdate();
    camera->ShakeUpdate(Clock().DeltaTime());
    // The clock moves last, so enemies, objects and camera all work with the same time within a
    // tick.
    Clock().TimeUpdate();
  }

  // Loads and prepares these ids for a run.
  void Prepare(const std::vector<int32_t>& ids) {
    // The rigs are asked for before the originals are created. With deferLoads set, the answers
    // are still waiting in pending when CreateOriginalEnemy runs.
    enemies->RegisterEnemyRigData(*Stage({}), ids, true);
    enemies->CreateOriginalEnemy(ids);
  }
  // Only the waves and the two item amounts vary; every other value is fixed, so tests can compute
  // what a run pays.
  static std::unique_ptr<Orvane::NormalBattleStageData> Stage(std::vector<Orvane::EnemyGroupData> waves,
                                                               double gold = 7, double matatabi = 0) {
    return std::make_unique<Orvane::NormalBattleStageData>(
        std::move(waves), "Field", "Stage", 1, NumeralEx(1), NumeralEx(1), NumeralEx(2), NumeralEx(2),
        NumeralEx(gold), NumeralEx(matatabi), Orvane::NormalBattleStageData::StageDataType::Normal,
        std::vector<int32_t>{}, 25.0f);
  }
  EnemyUnit& Summon(int id, float x, float z = 33.3f) {
    // Rates of 1 keep the row's own 100 hit points and attack of 10. Prepare the id first, as the
    // returned pointer is dereferenced at once.
    return *enemies->SummonEnemy(id, EnemyGrade::Normal, EnemyType::Normal, x, z, NumeralEx(1), NumeralEx(1));
  }
  static void Kill(SoldierUnitBase& unit) {
    // Far above the fixture's hit points: 100000 for the target, 100 for a summoned enemy. The
    // blow goes through ReceaveAttack like any other hit.
    AttackParameter blow(NumeralEx(1e12), AttackType::Normal);
    AttackRelay relay(blow);
    unit.ReceaveAttack(relay);
  }
  // Frames until a shot is in flight; the shot, or none after a second.
  ShootObject* NextShot() {
    // Tests the list before stepping, so a shot already in flight is returned without a frame
    // passing.
    for (int i = 0; i < 64 && objects->BattleObjectList().empty(); ++i) Frames(1);
    // Looks at the first object alone; if that is something other than a ShootObject, the cast
    // gives null.
    return objects->BattleObjectList().empty() ? nullptr
                                               : dynamic_cast<ShootObject*>(objects->BattleObjectList()[0]);
  }
  int Count(SeDefine se) const {
    int n = 0;
    for (SeDefine s : sounds) n += s == se;
    return n;
  }
  double Saved(const Orvane::ItemStatusData& item) const { return static_cast<double>(item.RealQuantity()); }
  double Shown(const Orvane::ItemStatusData& item) const {
    return static_cast<double>(NumeralEx(item.Quantity()));
  }

  std::vector<Orvane::Data::EnemyStatusMasterData> rows;
  std::vector<SeDefine> sounds;
  BattleObjectManager* objects = nullptr;
  ShootObjectManager* shots = nullptr;
  EffectManager* effects = nullptr;
  MoveCamera* camera = nullptr;
  EnemyUnitManager* enemies = nullptr;
  DummyPlayerSide side;
  Orvane::HeroNormalStatusData enemyMoveSpeed{Orvane::HeroStatusType::EnemyMoveSpeed};
  Orvane::HeroNormalStatusData dropGoldRate{Orvane::HeroStatusType::DropGold};
  Orvane::HeroNormalStatusData dropMatatabiRate{Orvane::HeroStatusType::DropMatatabi};
  // Declared before gold and matatabi, so the rows are destroyed after the items built from them.
  Orvane::Data::ItemStatusMasterData goldRow = ItemRow(300002), matatabiRow = ItemRow(300003);
  std::unique_ptr<Orvane::ItemStatusData> gold, matatabi;
  std::shared_ptr<platform::rig::RigDataAsset> enemyRig;
  std::vector<EnemyUnitManager::FileNamePair> loads;
  bool deferLoads = false;
  // Queued answers for the test to run itself; nothing in the fixture calls them.
  std::vector<std::function<void()>> pending;
};

}  // namespace enemy_test
