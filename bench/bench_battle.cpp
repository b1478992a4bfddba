// Ticks per second of a running battle on one core: the hero, twelve comrades, a
// shooting guardian and six equipped special moves on automatic use against 50 and
// against 200 enemies, both sides kept alive (huge hit points), melee and shooting enemies, every follower firing, slash effects and shots
// in flight, in steady state. One iteration is one engine frame of one fixed step at
// battle speed 1, without and with the damage numbers and hit-point gauges of the battle
// UI. Allocations are counted at the C library's level inside the ticks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BenchSetup.h"
#include "MallocCount.h"
#include "MedianReport.h"
#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleUIManager.h"
#include "battle/core/BattleObjectManager.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EffectManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/ShootObjectManager.h"
#include "state/player/SpeedUpStatus.h"
#include "battle/specialmoves/BattleSpecialMoveManager.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/random/Random.h"
#include "platform/rig/RigDataAsset.h"
#include "core/EnumExtension.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/progression/BattleStageData.h"
#include "store/records/CharacterRecords.h"

namespace {

using namespace Orvane::MainGame;
using namespace platform;
using Orvane::HeroStatusType;
using Orvane::Utility::NumeralEx;

// Builds a small rig from JSON text, with a collision box 0.2 wide and 0.4 high and an Attack
// event halfway through its one-second animation. The name goes into the text unescaped, so it
// must hold no quote or backslash.
std::shared_ptr<rig::RigDataAsset> UnitRig(const std::string& name) {
  std::string error;
  auto asset = rig::RigDataAsset::Read(name, "{\"name\": \"" + name + R"(", "skeleton": {
      "bones": [{"name": "Main"}, {"name": "Center", "parent": "Main", "y": 0.2},
                {"name": "Shoot", "parent": "Main", "x": 0.12, "y": 0.3}],
      "slots": [{"name": "Collision", "bone": "Main", "attachment": "Collision"}],
      "attachments": [{"name": "Collision", "type": "boundingbox",
                       "vertices": [[-0.1, 0], [0.1, 0], [0.1, 0.4], [-0.1, 0.4]]}],
      "animations": [{"name": "Run", "duration": 1},
                     {"name": "Attack", "duration": 1, "events": [{"name": "Attack", "time": 0.5}]},
                     {"name": "Death", "duration": 0.5}]}})",
                                       &error);
  // The error text is dropped here; a caller sees only a null pointer when the read fails or
  // yields another kind of asset.
  return std::dynamic_pointer_cast<rig::RigDataAsset>(asset);
}

// Reads a packaged special-move rig. A file that cannot be opened leaves the text empty, and the
// reason is not passed on to the caller.
std::shared_ptr<rig::RigDataAsset> MoveRig(const std::string& name) {
  std::ifstream in(platform::config::PackagedDataDir() / "assets" / "BattleUnitRig" / "SpecialMove" /
                   (name + "_RigData.asset"));
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  return std::dynamic_pointer_cast<rig::RigDataAsset>(rig::RigDataAsset::Read(name, text.str(), &error));
}

// Every costume wears the bench rig; the guardian's rig arrives at once.
struct BenchRigs final : IAllyRigSource {
  // Must be set before the allies are initialized, because both rig getters hand out whatever it
  // holds at that moment.
  AssetPtr rig;
  Orvane::Callbacks<Orvane::CostumeType> onChange;
  // Static, so the member initializer below can call it before the object is complete.
  static Orvane::Data::GuardianStatusMasterData GuardianRow() {
    Orvane::Data::GuardianStatusMasterData row;
    row.a = 600001;
    row.t = Orvane::GuardianAttackType::MediumShoot;
    return row;
  }
  Orvane::Data::GuardianStatusMasterData guardianRow = GuardianRow();
  // Declared after guardianRow on purpose: members are built in declaration order, and this one
  // takes the row in its constructor.
  Orvane::GuardianStatusData guardian{guardianRow, Orvane::Data::GuardianStatusSaveData{}};
  AssetPtr GetUnitRigData(Orvane::CostumeType) override { return rig; }
  Orvane::Callbacks<Orvane::CostumeType>& OnChangeUnitRigData() override { return onChange; }
  const Orvane::GuardianStatusData* MainGuardian() override { return &guardian; }
  // The callback runs before this call returns, so the guardian needs no extra frames to wait for
  // its rig.
  void LoadGuardianRig(const Orvane::GuardianStatusData&, std::function<void(AssetPtr)> completed) override {
    completed(rig);
  }
};

struct Battle {
  // Time moves only when Frame advances this clock, so the simulated time does not depend on how
  // fast the machine runs.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> eng;
  SpeedUpStatus status;
  std::vector<Orvane::Data::EnemyStatusMasterData> rows;
  // The rows and statuses are held by unique_ptr so that their addresses stay the same while these
  // vectors grow; the battle keeps plain pointers to them.
  std::vector<std::unique_ptr<Orvane::Data::LevelUpStatusMasterData>> heroRows;
  std::vector<std::unique_ptr<Orvane::HeroLevelUpStatusData>> levelled;
  std::vector<std::unique_ptr<Orvane::HeroNormalStatusData>> fixed;
  std::shared_ptr<rig::RigDataAsset> rig = UnitRig("BenchUnit");
  BenchRigs rigs;
  // A deque, because appending to it leaves references to earlier rows valid, where a vector would
  // move the rows as it grows.
  std::deque<Orvane::Data::ComradeStatusMasterData> comradeRows;
  Orvane::Data::LevelUpStatusMasterData comradeAttackRow;
  Orvane::ComradeStatusController comrades;
  Orvane::GuardianStatusController guardians;
  AllyUnitManager* allies = nullptr;
  EnemyUnitManager* enemies = nullptr;
  BattleObjectManager* objects = nullptr;
  BattleManager* battle = nullptr;
  uint64_t tickAllocations = 0;
  int64_t ticks = 0;
  // Six equipped moves on automatic use; ticks that fire one make its sequence and are
  // counted apart.
  Orvane::Utility::MasterDataManager master;
  Orvane::SpecialMoveStatusController moves;
  BattleSpecialMoveManager* specials = nullptr;
  int64_t firings = 0;
  // Ticks in which no move fired. Their allocations are kept apart because the zero-allocation
  // goal is judged on them alone.
  int64_t quietTicks = 0;
  uint64_t quietAllocations = 0;
  std::filesystem::path saveFolder;
  // With ORVANE_BENCH_MALLOC_TRACE set, the measured ticks' allocations are traced
  // (MallocCount.h); the warm-up's are not.
  bool traceTicks = false;
  // This body runs before the members are destroyed, so the global master-data pointer is cleared
  // while `master` still exists. The cache is emptied before its folder is deleted, and the error
  // code keeps a failed delete from throwing.
  ~Battle() {
    Orvane::PlayerDataManager::SetMasterData(nullptr);
    Orvane::Data::DataStore::ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(saveFolder, ec);
  }

  // Makes a status at level 1 together with the row and save it is built from. Moving the row's
  // unique_ptr into heroRows afterwards does not move the row itself, so its address stays what
  // the status was given.
  Orvane::HeroLevelUpStatusData* Levelled(HeroStatusType type, float value) {
    auto row = std::make_unique<Orvane::Data::LevelUpStatusMasterData>();
    row->a = type;
    row->b = value;
    row->d = -1;
    row->e = 10;
    row->f = 1.5f;
    auto save = std::make_shared<Orvane::Data::LevelUpStatusSaveData>();
    save->SetStatusType(type);
    save->SetLevel(1);
    levelled.push_back(std::make_unique<Orvane::HeroLevelUpStatusData>(*row, save));
    heroRows.push_back(std::move(row));
    return levelled.back().get();
  }
  Orvane::HeroNormalStatusData* Fixed(HeroStatusType type) {
    fixed.push_back(std::make_unique<Orvane::HeroNormalStatusData>(type));
    return fixed.back().get();
  }

  BattleUIManager* ui = nullptr;

  // With numbers and gauges: every hit pops a number, every unit but the followers has a gauge.
  Battle(int enemyCount, bool withUI) {
    engine::EngineOptions o;
    o.clock = clock;
    // A 64th of a second is exactly 15,625,000 nanoseconds, with no remainder. Frame advances the
    // clock by the same amount, which is how one frame comes to hold one fixed step.
    o.fixedStepNanos = engine::kNanosPerSecond / 64;
    // The engine is made before the first game object, and everything after it builds the scene
    // inside it.
    eng = std::make_unique<engine::Engine>(o);
    auto* scene = engine::GameObject::Create("BattleScene");
    auto* utility = engine::GameObject::Create("BattleUtility", scene)->AddComponent<BattleUtility>();
    objects = engine::GameObject::Create("Objects", scene)->AddComponent<BattleObjectManager>();
    auto* shots = engine::GameObject::Create("Shots", scene)->AddComponent<ShootObjectManager>();
    // Thirteen equal names make each index from 0 to 12 valid, whichever kind of shot asks for its
    // sprite.
    shots->enemySpriteList.assign(13, "EnemyShot");
    shots->comradeSpriteList.assign(13, "ComradeShot");
    objects->shootObjectManager = shots;
    auto* effects = engine::GameObject::Create("Effects", scene)->AddComponent<EffectManager>();
    effects->slashEffect = effects->hitEffect = effects->unitDeadEffect = UnitRig("BenchEffect");
    utility->SetBattleObject(objects);
    utility->SetEffect(effects);
    auto* camera = engine::GameObject::Create("Camera", scene)->AddComponent<MoveCamera>();

    HeroStatusRecords r;
    r.hitPoint = Levelled(HeroStatusType::HitPoint, 1e30f);
    r.attack = Levelled(HeroStatusType::Attack, 1);
    r.attackSpeed = Levelled(HeroStatusType::AttackSpeed, 2);
    r.moveSpeed = Fixed(HeroStatusType::MoveSpeed);
    r.attackRange = Fixed(HeroStatusType::AttackRange);
    r.normalAttack = Fixed(HeroStatusType::NormalAttack);
    r.defence = Fixed(HeroStatusType::Defence);
    rigs.rig = rig;
    comradeAttackRow.b = 1;
    // Twelve rows, one for each comrade type numbered 1 to 12. Type, level and open flag are set
    // on the save before the controller receives it, and all twelve share the one attack row.
    for (int t = 1; t <= 12; ++t) {
      auto& row = comradeRows.emplace_back();
      row.a = static_cast<Orvane::ComradeType>(t);
      row.b = {1.0f};
      row.g = 2.0f;
      Orvane::Data::ComradeStatusSaveData save;
      save.SetType(row.a);
      save.SetLevel(1);
      save.SetIsOpen(true);
      comrades.ComradeStatusDataList().emplace_back(row, save, &comradeAttackRow);
    }
    guardians.SetGuardianAttack(NumeralEx(1), 2);
    // A local bundle, but the controllers and rig source it points to are members of Battle, so
    // those pointers outlast the constructor.
    AllySideState side;
    side.hero = r;
    side.comrades = &comrades;
    side.guardians = &guardians;
    side.rigs = &rigs;
    allies = engine::GameObject::Create("Allies", scene)->AddComponent<AllyUnitManager>();
    enemies = engine::GameObject::Create("Enemies", scene)->AddComponent<EnemyUnitManager>();
    // Without the UI `ui` stays null; it is handed to the battle that way, and the benchmark then
    // reports 0 numbers.
    if (withUI) {
      auto* uiObject = engine::GameObject::Create("BattleUI", scene);
      ui = uiObject->AddComponent<BattleUIManager>();
      ui->damageUIManager = engine::GameObject::Create("Numbers", uiObject)->AddComponent<DamageUIManager>();
      ui->hitPointGaugeManager = engine::GameObject::Create("Gauges", uiObject)->AddComponent<HitPointGaugeManager>();
      ui->InitializeUnits(allies, enemies);
    }

    // Completes at once with the shared rig. It captures `this`, so a Battle must stay at the
    // address where it was built.
    enemies->SetRigLoader([this](const auto&, auto completed) { completed(rig); });
    const Orvane::EnemyAttackType types[] = {Orvane::EnemyAttackType::Slash, Orvane::EnemyAttackType::NormalShoot,
                                             Orvane::EnemyAttackType::NeedleShoot};
    // Ids start at 1 and the array at 0: id 1 is the slasher, 2 the normal shooter and 3 the
    // needle shooter.
    for (int id = 1; id <= 3; ++id) {
      Orvane::Data::EnemyStatusMasterData row;
      row.a = id;
      row.b = types[id - 1];
      row.c = 1e30f;
      row.d = 1;
      row.e = id == 1 ? 5 : 40;
      row.f = 20;
      row.k = "BenchUnit" + std::to_string(id);
      row.l = 1;
      rows.push_back(row);
    }
    // Each side takes a pointer to the other, so both managers are created before either is
    // initialized.
    allies->Initialize(enemies, side, Reference<bool>([] { return false; }));
    enemies->Initialize(allies, rows, nullptr, {}, nullptr, camera);
    battle = engine::GameObject::Create("Battle", scene)->AddComponent<BattleManager>();
    battle->allyUnitManager = allies;
    battle->enemyUnitManager = enemies;
    battle->moveCamera = camera;
    battle->battleUIManager = ui;
    // Short cool times so the moves fire often; melody, rats, tornadoes and stars keep the most objects alive.
    std::string table = R"({"i": [)";
    // Builds one JSON row per move, with a comma before each but the first. The ids must match the
    // list equipped further down, or a move would be added without a row behind it.
    for (int k = 0; k < 6; ++k) {
      const int id = std::array{400001, 400002, 400020, 400015, 400018, 400023}[static_cast<size_t>(k)];
      table += (k ? "," : "") + std::string("{\"a\": ") + std::to_string(id) +
               R"(, "b": 1, "ca": 3, "e": 2, "f": 60, "k": "Icon", "l": [1], "ma": 2, "n": 10, "z": true})";
    }
    table += "]}";
    // The table is filled before the global pointer is set, and both come before `moves` is
    // initialized and looks at any move.
    master.SetMasterData(Orvane::MasterDataKind::SpecialMoveStatus, table);
    Orvane::PlayerDataManager::SetMasterData(&master);
    // The process id in the name keeps two runs at the same time from sharing a folder. The path
    // is set before the smash level is saved, so that the save lands here.
    saveFolder = std::filesystem::temp_directory_path() / ("orvane-bench-battle-" + std::to_string(::getpid()));
    Orvane::Data::DataStore::SetPersistentDataPath(saveFolder);
    Orvane::Data::DataStore::SpecialMove::SaveSmashLevel(24);
    moves.Initialize();
    // Each move is added to the inventory first and equipped second.
    for (int id : {400001, 400002, 400020, 400015, 400018, 400023}) {
      moves.AddItem(id, 1);
      moves.AddEquipmentId(id, -1);
    }
    moves.SetAuto(true);
    // Rigs are registered for every name before the move manager is initialized, so none is
    // missing when the moves are set up.
    for (const std::string& kind : SpecialMoveRigs::Names()) SpecialMoveRigs::Set(kind, MoveRig(kind));
    specials = engine::GameObject::Create("SpecialMoves", scene)->AddComponent<BattleSpecialMoveManager>();
    specials->specialMoveSummonUnitManager =
        engine::GameObject::Create("SummonUnits", scene)->AddComponent<SpecialMoveSummonUnitManager>();
    SpecialMoveSources sources;
    sources.specialMoves = &moves;
    specials->Initialize(sources, allies, enemies);
    // Hooked up after Initialize, once the controllers are there. The count is what lets the tick
    // below tell a firing tick from a quiet one.
    for (const auto& c : specials->EquipSpecialMoveActionControllerList()) c->OnStartAction += [this] { ++firings; };
    battle->battleSpecialMoveManager = specials;
    battle->InitializeWith(status, Reference<bool>([] { return false; }), Reference<bool>([] { return true; }),
                           Reference<bool>([] { return false; }));
    auto* main = engine::GameObject::Create("MainGameManager", scene)->AddComponent<MainGameManager>();
    main->SetUserStatus(&status);
    main->SetBattleType(MainGameManager::BattleType::Battle);
    // Wraps one battle update with the allocation counter. Only ObjectUpdate lies between the two
    // readings, so the engine's own work in the frame is not counted. If the counter goes from
    // 1,000 to 1,012 and no move fired, 12 is added to both the total and the quiet total; if one
    // fired, to the total alone.
    main->battleTick = [this] {
      const uint64_t at = bench_malloc::Count();
      const int64_t fired = firings;
      // Tracing is on only during the update and is switched off right after it, so allocations
      // made elsewhere in the frame write no lines.
      if (traceTicks) bench_malloc::g_trace.store(true, std::memory_order_relaxed);
      battle->ObjectUpdate();
      bench_malloc::g_trace.store(false, std::memory_order_relaxed);
      const uint64_t spent = bench_malloc::Count() - at;
      tickAllocations += spent;
      // Compared after the update, because a move starts its action inside ObjectUpdate and raises
      // the count there.
      if (firings == fired) {
        quietAllocations += spent;
        ++quietTicks;
      }
      ++ticks;
    };
    std::vector<Orvane::EnemyGroupData> none;
    Orvane::NormalBattleStageData stage(std::move(none), "", "", 1, 1, 1, 1, 1, 0, 0,
                                        Orvane::NormalBattleStageData::StageDataType::Normal, {}, 25);
    // The order matters: rigs are registered first, then the originals are created for the three
    // ids, and only then are enemies summoned.
    enemies->RegisterEnemyRigData(stage, {1, 2, 3}, true);
    enemies->CreateOriginalEnemy({1, 2, 3});
    // A fixed seed, so repeated runs place the enemies alike and their times can be compared.
    random::Generator g(3);
    // The ids cycle through 1, 2 and 3: 50 enemies make 17, 17 and 16 of them, and 200 make 67, 67
    // and 66.
    for (int i = 0; i < enemyCount; ++i)
      enemies->SummonEnemy(1 + i % 3, Orvane::EnemyGrade::Normal, Orvane::EnemyType::Normal,
                           35 + g.Range(5.0f, 60.0f), g.Range(16.65f, 49.95f), 1, 1);
    // Warm-up: everyone in place; shots, effects and move objects pooled.
    for (int i = 0; i < 64 * 30; ++i) Frame();
  }
  // The clock must advance before the engine's frame; without it no time would have passed and no
  // fixed step would be due.
  void Frame() {
    clock->AdvanceNanos(engine::kNanosPerSecond / 64);
    eng->Frame();
  }
};

void BM_BattleTicks(benchmark::State& state) {
  // Building the battle includes its warm-up of 64 * 30 = 1,920 frames, 30 simulated seconds, all
  // before the timed loop. The library may call this function several times, and each call gets a
  // new battle.
  Battle b(static_cast<int>(state.range(0)), state.range(1) != 0);
  // The warm-up frames went through the same tick hook, so its totals are cleared to leave only
  // measured ticks.
  b.tickAllocations = 0;
  b.ticks = 0;
  b.quietAllocations = 0;
  b.quietTicks = 0;
  b.firings = 0;
  // Set after the warm-up, and read by the tick hook, which turns the actual tracing on and off.
  b.traceTicks = std::getenv("ORVANE_BENCH_MALLOC_TRACE") != nullptr;
  for (auto _ : state) b.Frame();
  b.traceTicks = false;
  // The library divides this count by elapsed time, which is wall time because the benchmark is
  // registered with UseRealTime.
  state.counters["ticks_per_s"] =
      benchmark::Counter(static_cast<double>(b.ticks), benchmark::Counter::kIsRate);
  // With no ticks the result is -1 and not 0, since 0 would read as the goal being met.
  state.counters["allocs_per_tick"] = b.ticks > 0 ? static_cast<double>(b.tickAllocations) / b.ticks : -1;
  // Also -1 if a move fired in every tick, so a run without quiet ticks cannot pass the allocation
  // goal.
  state.counters["allocs_per_quiet_tick"] =
      b.quietTicks > 0 ? static_cast<double>(b.quietAllocations) / b.quietTicks : -1;
  state.counters["firings"] = static_cast<double>(b.firings);
  // This count and those below are taken once, as the loop ends; they are not averages over the
  // run.
  state.counters["battle_objects"] = static_cast<double>(b.objects->BattleObjectList().size());
  state.counters["numbers"] =
      b.ui != nullptr ? static_cast<double>(b.ui->damageUIManager->UsingObjects().size()) : 0;
  state.counters["enemies"] = static_cast<double>(b.enemies->EnemyUnitList().size());
  // The guardian is not in the comrade list, so it is added by itself: 12 comrades and a guardian
  // give 13.
  state.counters["followers"] = static_cast<double>(b.allies->ComradeUnitList().size() +
                                                    (b.allies->GetGuardianUnit() != nullptr ? 1 : 0));
}
// The first argument is the number of enemies, the second switches the UI on. They become part of
// the reported name, as in BM_BattleTicks/50/0/real_time, which main uses to find the medians.
BENCHMARK(BM_BattleTicks)->Args({50, 0})->Args({200, 0})->Args({50, 1})->Args({200, 1})->UseRealTime();

// Returns -1 for a benchmark that did not run, for instance one filtered out on the command line,
// and for a counter it lacks. Neither goal accepts -1, so such a case prints as not met.
double Counter(const bench_median::Reporter& r, const std::string& name, const std::string& counter) {
  const auto it = r.medians.find(name);
  if (it == r.medians.end() || !it->second.counters.contains(counter)) return -1;
  return it->second.counters.at(counter);
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first because building a battle saves the smash level, and the save store needs the
  // password from these settings.
  if (!bench_setup::LoadRepoSettings()) return 1;
  bench_median::Reporter reporter;
  if (!bench_median::RunAll(argc, argv, 5, reporter)) return 1;
  std::printf("\nMedians of %d repetitions, wall time, one core; hero, 12 comrades and a guardian\n",
              bench_median::RepetitionsRun());
  // Each tuple must match a registered pair of arguments. The goals are the same with and without
  // the UI: 20,000 ticks a second for 50 enemies and 5,000 for 200.
  for (auto [n, goal, withUI] : {std::tuple{50, 20000.0, 0}, std::tuple{200, 5000.0, 0}, std::tuple{50, 20000.0, 1},
                                 std::tuple{200, 5000.0, 1}}) {
    const std::string name =
        "BM_BattleTicks/" + std::to_string(n) + "/" + std::to_string(withUI) + "/real_time";
    if (withUI != 0) std::printf("  with damage numbers and hit-point gauges (%.0f numbers live):\n",
                                 Counter(reporter, name, "numbers"));
    // The library takes the median of each counter separately, so the rate and the allocations may
    // come from different repetitions.
    const double rate = Counter(reporter, name, "ticks_per_s");
    const double allocs = Counter(reporter, name, "allocs_per_quiet_tick");
    // The allocation goal is an exact zero. One allocation in 10,000 quiet ticks prints as 0.000
    // and is still reported as not met.
    std::printf("%3d enemies: %9.0f ticks/s   goal >= %.0f   %s; %.3f allocations per tick between firings (goal 0), "
                "%.3f over all ticks; %.0f move firings; %.0f battle objects live\n",
                n, rate, goal, rate >= goal && allocs == 0 ? "met" : "NOT met", allocs,
                Counter(reporter, name, "allocs_per_tick"), Counter(reporter, name, "firings"),
                Counter(reporter, name, "battle_objects"));
  }
  // The exit status says that the benchmarks ran; whether the goals were met is told only by the
  // printed lines.
  return 0;
}
