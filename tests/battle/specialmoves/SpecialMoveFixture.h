/*
 * Builds a running battle around a small special-move table and gives tests the tools to equip,
 * research, start and observe moves. SetUp registers the rigs; Start then loads the table, fills
 * the move and skill state, starts the battle and joins the move manager to it. Most state lives
 * in fixture members that the battle reaches through pointers and callbacks, so TearDown unhooks
 * them before the base class cleans up. Tests call Start or ReadyFirst first, then advance time
 * with Frames or RunOut.
 */
#pragma once
// The party battle with its special moves: a move table of a few rows, the move state
// and the skill totals standing alone, the packaged special-move rigs, and the move
// manager joined to the battle manager's tick.
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/party/PartyFixture.h"
#include "battle/specialmoves/BattleSpecialMoveManager.h"
#include "battle/specialmoves/BirdStrikeInvocation.h"
#include "battle/specialmoves/BrambletAttackInvocation.h"
#include "battle/specialmoves/CatPunchInvocation.h"
#include "battle/specialmoves/KobanInvocation.h"
#include "battle/specialmoves/LaserBeamInvocation.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SkillFixture.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ResearchDataController.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace special_test {

using namespace party_test;
using Orvane::SpecialMoveStatusData;
using Orvane::SpecialMoveType;

// A file that can't be opened gives an empty string, not an error; the caller has to notice.
inline std::string ReadData(const std::string& path) {
  std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/data/" + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Uses EXPECT because ASSERT can't return from a function with a result. A failed read is reported
// with the rig's name and the null pointer is still handed back.
inline std::shared_ptr<platform::rig::RigDataAsset> PackagedMoveRig(const std::string& name) {
  std::string error;
  auto asset = platform::rig::RigDataAsset::Read(
      name, ReadData("assets/BattleUnitRig/SpecialMove/" + name + "_RigData.asset"), &error);
  EXPECT_TRUE(asset) << name << ": " << error;
  return std::dynamic_pointer_cast<platform::rig::RigDataAsset>(asset);
}

class SpecialMoveTest : public PartyTest {
 protected:
  // One move row: id, rarity, count (Common1), cool time, assist range.
  struct MoveRow {
    int id;
    int rarity;
    float common1;
    float coolTime;
    float assist = 0;
  };

  void SetUp() override {
    PartyTest::SetUp();
    for (const std::string& name : SpecialMoveRigs::Names()) SpecialMoveRigs::Set(name, PackagedMoveRig(name));
  }
  // The battle lets go of the move manager first, and the static master data pointer is cleared
  // because `master` is a member and dies with this fixture.
  void TearDown() override {
    if (battle != nullptr) battle->battleSpecialMoveManager = nullptr;
    SpecialMoveRigs::Clear();
    Orvane::PlayerDataManager::SetMasterData(nullptr);
    PartyTest::TearDown();
  }

  // The move table, every row owned and all six slots open; the battle and the move
  // manager over it.
  void Start() { Start({{400001, 1, 5, 2}, {400002, 1, 3, 2}, {400007, 2, 4, 2}}); }
  // Order matters: the table is loaded before the moves initialize from it, and the moves are
  // owned before the skills are totalled. An ASSERT failing here leaves only this method, not the
  // calling test.
  void Start(const std::vector<MoveRow>& rows) {
    std::string json = R"({"i": [)";
    for (size_t i = 0; i < rows.size(); ++i) {
      const MoveRow& r = rows[i];
      // Row {400001, 1, 5, 2} becomes a = 400001, b = 1, ca = 5.000000, e = 2.000000 and n =
      // 0.000000; a comma precedes every row but the first.
      json += (i ? "," : "") + std::string("{\"a\": ") + std::to_string(r.id) + ", \"b\": " + std::to_string(r.rarity) +
              ", \"ca\": " + std::to_string(r.common1) + ", \"e\": " + std::to_string(r.coolTime) +
              ", \"f\": 60, \"k\": \"Icon\", \"l\": [1], \"ma\": 2, \"n\": " + std::to_string(r.assist) +
              ", \"z\": true}";
    }
    json += "]}";
    std::string error;
    ASSERT_TRUE(master.SetMasterData(Orvane::MasterDataKind::SpecialMoveStatus, json, &error)) << error;
    Orvane::PlayerDataManager::SetMasterData(&master);
    Orvane::Data::DataStore::SpecialMove::SaveSmashLevel(24);
    moves.Initialize();
    // Ids in `unowned` stay in the table without being owned, so a test has to fill that set
    // before Start.
    for (const MoveRow& r : rows)
      if (!unowned.contains(r.id)) {
        ASSERT_TRUE(moves.AddItem(r.id, 1)) << r.id;
      }
    skills.Initialize(heroState, comrades, weapon, armor, moves, tactics, research, guardians);
    skills.StartCalculation();
    StartBattle();
    sources.specialMoves = &moves;
    sources.skills = &skills;
    // These read the fixture's fields at the time of the call, so a test can change heroLevel,
    // openComrades or goldHeld after Start.
    sources.heroLevel = [this] { return heroLevel; };
    sources.openComradeCount = [this] { return openComrades; };
    sources.goldHeld = [this] { return goldHeld; };
    specials = platform::engine::GameObject::Create("SpecialMoves")->AddComponent<BattleSpecialMoveManager>();
    summons = platform::engine::GameObject::Create("SummonUnits")->AddComponent<SpecialMoveSummonUnitManager>();
    auto* effects = platform::engine::GameObject::Create("SpecialMoveEffects");
    auto effect = [&](const char* name, SpecialMoveEffect::EffectType type) {
      auto* e = platform::engine::GameObject::Create(name, effects)->AddComponent<SpecialMoveEffect>();
      e->Setup(type, SpecialMoveRigs::Get(name));
      return e;
    };
    summons->hotWindEffect = effect("HotWind", SpecialMoveEffect::EffectType::HotWind);
    summons->lionEffect = effect("Lion", SpecialMoveEffect::EffectType::Lion);
    // The tornado effect plays the rig named "Rain", so its animations carry Rain names as well.
    summons->tornadoEffect = effect("Rain", SpecialMoveEffect::EffectType::Rain);
    specials->specialMoveSummonUnitManager = summons;
    // Hooked before Initialize, so a rebuild raised there or by the Reflesh below is counted too.
    specials->OnChangeEquipSpecialMoveOperator += [this] { ++equipRebuilds; };
    specials->Initialize(sources, allies, enemies);
    battle->battleSpecialMoveManager = specials;
    battle->Reflesh();
  }

  SpecialMoveStatusData& Move(int id) { return *moves.GetItem(id); }
  void Equip(int id, int slot) { ASSERT_TRUE(moves.AddEquipmentId(id, slot)) << id; }
  // Finds the controller by its move data and gives null when the move isn't among the equipped
  // ones; callers that dereference the result must equip it first.
  EquipSpecialMoveActionController* Controller(int id) {
    for (const auto& c : specials->EquipSpecialMoveActionControllerList())
      if (c->EqualData(&Move(id))) return c.get();
    return nullptr;
  }
  // A skill source of these lines, re-totalled.
  skill_test::Owner& Skills(std::vector<std::pair<int32_t, float>> lines) {
    // Ids run 1, 2, 3 with each call. Owners sit behind unique_ptr so that the address given to
    // the skill source stays valid when the vector grows.
    auto& owner = *owners.emplace_back(std::make_unique<skill_test::Owner>(static_cast<int32_t>(owners.size() + 1)));
    for (auto [id, value] : lines) skillLines.push_back(&owner.Add(id, value));
    Orvane::SkillManager& source = skills.NewSkillManager();
    source.SetSkillData(std::vector<Orvane::ISkillParent*>{&owner});
    source.AddSkillEquip(owner.Id());
    skills.SkillUpdate();
    return owner;
  }
  // Only climbs: a level at or below the current one changes nothing, and the target has to be one
  // that ResearchLevelUp can reach.
  void ResearchTo(int id, int level) {
    while (Move(id).ResearchLevel() < level) Move(id).ResearchLevelUp();
  }
  // Live objects of a class in the battle-object pool.
  template <typename T>
  std::vector<T*> Objects() {
    std::vector<T*> out;
    // Inactive objects in the list are skipped. The result is a snapshot, so call again after
    // Frames to see new ones.
    for (BattleObjectBase* o : objects->BattleObjectList())
      if (auto* t = dynamic_cast<T*>(o); t != nullptr && o->GetGameObject().ActiveInHierarchy()) out.push_back(t);
    return out;
  }
  HeroUnit& Hero() { return *allies->GetHeroUnit(); }
  // A sturdy enemy that strikes (so it stops in front of the hero); its special-move
  // hits are counted in `hits`, with the effects each carried.
  EnemyUnit& CountedTarget(float x, float z = 33.3f) {
    EnemyUnit& e =
        *enemies->SummonEnemy(2, EnemyGrade::Normal, EnemyType::Normal, x, z, NumeralEx(1e9), NumeralEx(1));
    e.SetPosition(Vector3{x, 0, z});
    // The hero's ordinary blows are filtered out by attack type. A hit carrying two effects adds
    // one to `hits` and one to each effect's count.
    e.OnReceaveDamageCallback += [this, &e](const AttackRelay& relay) {
      if (relay.GetAttackType() != AttackType::SpecialMove) return;
      ++hits[&e];
      for (BuffType b : relay.BuffTypeList()) ++effectsCarried[b];
    };
    return e;
  }
  // The rows started, the first equipped alone at that research level and played by
  // hand, with the targets' enemy kind ready.
  EquipSpecialMoveActionController& ReadyFirst(const std::vector<MoveRow>& rows, int research = 0) {
    // `rows` must not be empty. The other rows are owned but stay unequipped until a test equips
    // them. Auto is off so the move waits for StartAction, and kind 2 is the one CountedTarget
    // summons.
    const int id = rows.front().id;
    Start(rows);
    Equip(id, 0);
    battle->Reflesh();
    ResearchTo(id, research);
    moves.SetAuto(false);
    Prepare({2});
    return *Controller(id);
  }
  // Frames until the invocation ends, at most `limit`; the frames it took.
  int RunOut(SpecialMoveInvocationBase& invocation, int limit) {
    // Gives 0 if the invocation has already ended and `limit` if it never does, so callers check
    // IsAction afterwards.
    int n = 0;
    for (; invocation.IsAction() && n < limit; ++n) Frames(1);
    return n;
  }
  float Reach() const { return allies->GetHeroUnit()->SoldierParameter().AttackRange(); }

  Orvane::Utility::MasterDataManager master;
  Orvane::SpecialMoveStatusController moves;
  Orvane::HeroStatusController heroState;
  Orvane::WeaponStatusController weapon;
  Orvane::ArmorStatusController armor;
  Orvane::TacticsStatusController tactics;
  Orvane::ResearchDataController research;
  Orvane::MainSkillManager skills;
  std::vector<std::unique_ptr<skill_test::Owner>> owners;
  std::map<SoldierUnitBase*, int> hits;
  std::map<BuffType, int> effectsCarried;
  // Points into `owners`, in the order the lines were given to Skills; it owns nothing.
  std::vector<skill_test::Line*> skillLines;
  std::set<int> unowned;
  SpecialMoveSources sources;
  BattleSpecialMoveManager* specials = nullptr;
  SpecialMoveSummonUnitManager* summons = nullptr;
  int equipRebuilds = 0;
  int32_t heroLevel = 1;
  int32_t openComrades = 0;
  NumeralEx goldHeld{0};
};

}  // namespace special_test
