// The hero against enemies: running to the nearest one in range and slashing it in a
// loop, guarded hits, withstanding and reviving once per run, invincibility, the
// all-enemies slash, the run's refresh and a costume change.
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/ComradeUnit.h"
#include "battle/core/GuardianUnit.h"
#include "battle/specialmoves/ShootObject.h"
#include "battle/enemies/EnemyFixture.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "store/records/CharacterRecords.h"

namespace enemy_test {
namespace {

using Orvane::HeroStatusType;
using UnitState = SoldierUnitBase::UnitState;

// Standalone hero records: a master row and a saved level each.
struct HeroRecords {
  // The levelled records are built from these rows, so the rows are held for as long as the
  // records. Being declared first, they are destroyed last. The unique_ptrs keep each object at
  // its address while the vectors grow, so the raw pointers handed out stay good for the life of
  // this struct.
  std::vector<std::unique_ptr<Orvane::Data::LevelUpStatusMasterData>> rows;
  std::vector<std::unique_ptr<Orvane::HeroLevelUpStatusData>> levelled;
  std::vector<std::unique_ptr<Orvane::HeroNormalStatusData>> fixed;
  Orvane::HeroLevelUpStatusData* Levelled(HeroStatusType type, float baseValue) {
    auto row = std::make_unique<Orvane::Data::LevelUpStatusMasterData>();
    row->a = type;
    row->b = baseValue;
    row->d = -1;
    row->e = 10;
    row->f = 1.5f;
    auto save = std::make_shared<Orvane::Data::LevelUpStatusSaveData>();
    save->SetStatusType(type);
    save->SetLevel(1);
    levelled.push_back(std::make_unique<Orvane::HeroLevelUpStatusData>(*row, save));
    // Moving the unique_ptr leaves the row itself where it was, so the record made from it just
    // above is not disturbed.
    rows.push_back(std::move(row));
    return levelled.back().get();
  }
  // The rate scales the fixed value of the status: at 1 the hero moves at 60 a second and reaches
  // 25 units.
  Orvane::HeroNormalStatusData* Fixed(HeroStatusType type, double rate) {
    fixed.push_back(std::make_unique<Orvane::HeroNormalStatusData>(type));
    fixed.back()->SetValueRate(NumeralEx(rate));
    return fixed.back().get();
  }
};

// Sets the hero against the enemy side without a BattleManager, so no camera or battle clock
// set-up moves it. Its 1000 hit points, attack of 10 and one-second attack loop are the numbers
// behind the rates and frame counts in the tests.
class HeroTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    HeroStatusRecords r;
    r.hitPoint = records.Levelled(HeroStatusType::HitPoint, 1000);
    r.attack = records.Levelled(HeroStatusType::Attack, 10);
    r.attackSpeed = records.Levelled(HeroStatusType::AttackSpeed, 1);
    r.moveSpeed = records.Fixed(HeroStatusType::MoveSpeed, 1);      // 60 a second
    r.attackRange = records.Fixed(HeroStatusType::AttackRange, 1);  // 25
    r.normalAttack = records.Fixed(HeroStatusType::NormalAttack, 1);
    r.defence = records.Fixed(HeroStatusType::Defence, 1);
    auto* go = platform::engine::GameObject::Create("Hero");
    auto* rigObject = platform::engine::GameObject::Create("Rig", go);
    rigObject->AddComponent<BattleRigAnimation>()->SetRigData(Rig(unit_test::TestUnitSkeleton()));
    rigObject->GetTransform().SetLocalScale(Vector3{kRigScale, kRigScale, 1});
    // The rig child already exists when the hero component is added and initialized, so the hero
    // has a skeleton to animate from the start.
    hero = go->AddComponent<HeroUnit>();
    hero->SetPosition(Vector3{0, 0, 33.3f});
    hero->Initialize(enemies, r);
    allies.SetHeroUnit(hero);
    enemies->Initialize(&allies, rows, &enemyMoveSpeed, {gold.get(), matatabi.get(), &dropGoldRate, &dropMatatabiRate},
                        nullptr, camera);
    // The hero's side ticks before the enemies', as in the full battle.
    manager->battleTick = [this] {
      allies.ObjectUpdate();
      Tick();
    };
    // Makes enemy 1 ready for every test here, which can then call Summon(1, x) directly.
    Prepare({1});
  }
  // Hands the blow straight to the hero's own damage handling, so guards, withstanding and
  // reviving respond as they would to an enemy's attack, without having to time one.
  void Hit(double damage) {
    AttackParameter blow(NumeralEx(damage), AttackType::Normal);
    AttackRelay relay(blow);
    hero->ReceaveAttack(relay);
  }
  size_t Effects(EffectType type) const {
    // The lookup gives null for a type with no list of used effects, which counts here as zero.
    const auto* used = effects->UsingObjects(type);
    return used != nullptr ? used->size() : 0;
  }
  HeroRecords records;
  AllyUnitManager allies;
  HeroUnit* hero = nullptr;
};

TEST_F(HeroTest, TheHeroStopsToSlashAndRunsOnOnceItsLoopEndsWithoutATarget) {
  Frames(1);
  EXPECT_EQ(hero->State(), UnitState::Movement);
  EXPECT_EQ(hero->Velocity().x, 60);
  EnemyUnit& e = Summon(1, 20);
  // Zero velocity and a zero move rate pin the enemy in place, so the hero's range of 25 decides
  // the fight and not the enemy's walking.
  e.SetVelocity(0, 0, 0);
  e.SetMoveSpeedRate(0);
  Frames(1);
  EXPECT_EQ(hero->State(), UnitState::Attack);
  EXPECT_EQ(hero->Velocity().x, 0);
  EXPECT_EQ(hero->TargetUnit(), &e);
  EXPECT_EQ(Effects(EffectType::SlashEffect), 1u);
  // 33 frames are 0.516 s, just past the middle of the loop, so exactly one blow has landed.
  Frames(33);  // the blow lands half way through the 1 s loop
  EXPECT_NEAR(e.SoldierParameter().HitPointRate(), 0.9f, 1e-5);
  // The sounds are summed because any one of the three may accompany the blow.
  EXPECT_GE(Count(SeDefine::HeroAttack1) + Count(SeDefine::HeroAttack2) + Count(SeDefine::HeroAttack3), 1);
  Kill(e);
  // 36 frames, or 0.56 s, into the loop, the hero has no target but has to finish its swing. The
  // 32 frames that follow bring it to 1.06 s, past the end, and only then does it run again.
  Frames(2);
  EXPECT_EQ(hero->State(), UnitState::Attack) << "the loop is not cut short";
  Frames(32);
  EXPECT_EQ(hero->State(), UnitState::Movement);
  EXPECT_EQ(hero->Velocity().x, 60);
}

TEST_F(HeroTest, GuardedHitsThenWithstandThenReviveEachOncePerRun) {
  // Sets up one full chain: two free guards, one withstand that raises the attack rate to 1.5, and
  // one revival at half hit points. The hits below use them up in that order.
  hero->SetOneTimeAvoidanceCount(2);
  hero->SetWithstandAndAttackUpList({1.5f});
  hero->SetReviveHitPointRateList({0.5f});
  std::vector<float> rates;
  hero->OnChangeUnitConditionAttackRate.Add([&](float r) { rates.push_back(r); });
  Hit(100);
  Hit(100);
  EXPECT_FLOAT_EQ(hero->SoldierParameter().HitPointRate(), 1.0f) << "two guarded hits";
  EXPECT_EQ(Effects(EffectType::AvoidanceeEffect), 2u);
  Hit(100);
  // With both guards spent the blow counts in full: 100 of 1000 hit points leaves 0.9.
  EXPECT_NEAR(hero->SoldierParameter().HitPointRate(), 0.9f, 1e-5);
  // Far more than the hero has, so each of these blows would kill it if nothing stepped in.
  Hit(1e9);
  EXPECT_FLOAT_EQ(hero->SoldierParameter().HitPointRate(), 0.01f) << "withstood";
  // Withstanding also tells listeners the new attack rate, which is how the rest of the side can
  // learn of the bonus.
  EXPECT_EQ(rates, (std::vector<float>{1.5f}));
  EXPECT_EQ(Effects(EffectType::WithstandEffect), 1u);
  // The only withstand is used up, so this blow falls through to the revival, and the next one,
  // with both lists spent, is final.
  Hit(1e9);
  EXPECT_FLOAT_EQ(hero->SoldierParameter().HitPointRate(), 0.5f) << "revived";
  EXPECT_EQ(Effects(EffectType::ReviveEffect), 1u);
  EXPECT_TRUE(hero->IsAlive());
  Hit(1e9);
  EXPECT_FALSE(hero->IsAlive());
  EXPECT_EQ(hero->State(), UnitState::Dead);
  EXPECT_TRUE(hero->RigAnimation().IsNormalUpdate()) << "the death plays out after the ticks stop";

  hero->Reflesh();
  EXPECT_TRUE(hero->IsAlive());
  // The refresh reports a rate of 1.0, so listeners drop the bonus of the run before.
  EXPECT_EQ(rates, (std::vector<float>{1.5f, 1.0f}));
  EXPECT_EQ(hero->OneTimeAvoidanceUseCount() + hero->ReviveCount() + hero->WithstandCount(), 0);
  EXPECT_EQ(hero->State(), UnitState::Movement);
  EXPECT_FALSE(hero->RigAnimation().IsNormalUpdate());
  // Only the use counts were reset. The two guards set at the start still apply, so this hit is
  // guarded again.
  Hit(100);
  EXPECT_FLOAT_EQ(hero->SoldierParameter().HitPointRate(), 1.0f) << "guards again in the new run";
}

TEST_F(HeroTest, AnInvincibleHeroIgnoresHitsAndADefeatEndsIt) {
  bool invincible = true;
  // The hero asks this callback for its state, so changing the local flag below takes effect
  // without setting it again.
  hero->SetHeroInvincible(Orvane::MainGame::Reference<bool>([&] { return invincible; }));
  int heard = 0;
  hero->OnReceaveDamageCallback.Add([&](const AttackRelay&) { ++heard; });
  Hit(1e9);
  EXPECT_FLOAT_EQ(hero->SoldierParameter().HitPointRate(), 1.0f);
  // An ignored hit is not reported to damage listeners either.
  EXPECT_EQ(heard, 0);
  invincible = false;
  Hit(100);
  EXPECT_EQ(heard, 1);
  // Ends the hero without a blow, and the side still counts as having a unit afterwards.
  hero->Defeat();
  EXPECT_FALSE(hero->IsAlive());
  EXPECT_TRUE(allies.IsExistUnit());
}

TEST_F(HeroTest, TheAllEnemiesSlashStrikesEveryEnemyInRange) {
  for (bool all : {false, true}) {
    // Both rounds share one fixture, so the enemies of the first are cleared and the hero is reset
    // before the slash setting changes.
    enemies->Reflesh();
    hero->Reflesh();
    hero->SetAllEnemyAttack(all);
    std::vector<EnemyUnit*> near;
    // All three stand within the hero's range of 25, and the one at 80 is well outside it.
    for (float x : {15.0f, 18.0f, 22.0f}) {
      EnemyUnit& e = Summon(1, x);
      e.SetMoveSpeedRate(0);
      near.push_back(&e);
    }
    EnemyUnit& far = Summon(1, 80);
    far.SetMoveSpeedRate(0);
    // 34 frames are 0.53 s, past the blow at half a second and long before a second one could
    // land.
    Frames(34);
    int struck = 0;
    // The comparison adds 1 for each enemy that has lost hit points, whatever the amount.
    for (EnemyUnit* e : near) struck += e->SoldierParameter().HitPointRate() < 1;
    EXPECT_EQ(struck, all ? 3 : 1) << all;
    EXPECT_EQ(far.SoldierParameter().HitPointRate(), 1.0f);
  }
}

TEST_F(HeroTest, ACostumeChangeKeepsTheRunningAnimationAndItsTime) {
  Frames(20);
  auto* state = hero->RigAnimation().GetAnimationState();
  const float time = state->GetCurrent(0)->TrackTime();
  // A track still at zero would look the same kept or restarted, so the run must have advanced
  // before the costume changes.
  ASSERT_GT(time, 0);
  hero->UpdateRigData(Rig(unit_test::TestUnitSkeleton(), "Costume2"));
  // The state is fetched again because the pointer taken above belongs to the old rig.
  state = hero->RigAnimation().GetAnimationState();
  ASSERT_NE(state->GetCurrent(0), nullptr);
  EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "Run");
  EXPECT_TRUE(state->GetCurrent(0)->Loop());
  // Compared before another frame runs, so the time must have been carried over exactly.
  EXPECT_FLOAT_EQ(state->GetCurrent(0)->TrackTime(), time);
  EXPECT_EQ(hero->RigAnimation().SkeletonDataAsset()->Name(), "Costume2");
  Frames(5);
  EXPECT_EQ(hero->State(), UnitState::Movement);
}


// A sparkle of 0.05 s to start and 0.25 s to end, looping in between; recorded per frame.
TEST_F(HeroTest, QuickRepeatedLevelUpsShowOneSparkleThatEndsAfterTheLast) {
  auto* sparkle = platform::engine::GameObject::Create("Sparkle")->AddComponent<BattleRigAnimation>();
  sparkle->SetRigData(Rig(R"({"bones": [{"name": "Main"}], "animations": [{"name": "Start", "duration": 0.05},
      {"name": "Roop", "duration": 0.5}, {"name": "End", "duration": 0.25}]})",
                          "Sparkle"));
  sparkle->GetGameObject().SetActive(false);
  Orvane::Callbacks<int32_t> levelUp;
  // Hands over the sparkle and the level-up callbacks: the hero makes the sparkle its child, and
  // each Invoke below then reaches it.
  hero->SetLooks(sparkle, &levelUp, nullptr);
  EXPECT_EQ(sparkle->GetGameObject().Parent(), &hero->GetGameObject());
  // The sparkle runs on ordinary frames, so it does not need battle ticks to play out.
  EXPECT_TRUE(sparkle->IsNormalUpdate());

  struct Shown {
    std::vector<std::string> seen;  // each look once, in the order it showed
    // Game times of the first frame after the loop and of the last level-up; their difference is
    // how long the sparkle held on.
    double roopEnd = 0, lastLevelUp = 0;
  };
  // Level-ups at the given frames; the sparkle's look after every frame.
  auto play = [&](std::vector<int> levelUpFrames, int frames) {
    Shown r;
    for (int i = 0; i < frames; ++i) {
      if (std::find(levelUpFrames.begin(), levelUpFrames.end(), i) != levelUpFrames.end()) {
        // The level-up comes before the frame is run, so the look recorded for that frame already
        // includes it.
        levelUp.Invoke(1);
        r.lastLevelUp = platform::engine::Time::GameTime();
      }
      Frames(1);
      auto* state = sparkle->GetAnimationState();
      // An inactive object counts as hidden whatever its animation holds, and an active one with
      // nothing playing is recorded as none.
      const std::string now = !sparkle->GetGameObject().ActiveSelf() ? "hidden"
                              : state != nullptr && state->GetCurrent(0) ? state->GetCurrent(0)->AnimationName()
                                                                         : "none";
      // Must come before the line below, since it needs the last entry of seen to be still the
      // look of the frame before.
      if (!r.seen.empty() && r.seen.back() == "Roop" && now != "Roop") r.roopEnd = platform::engine::Time::GameTime();
      if (r.seen.empty() || r.seen.back() != now) r.seen.push_back(now);
    }
    return r;
  };
  // There is no hidden at the front because every play begins with a level-up at frame 0, before
  // the first look is taken.
  const std::vector<std::string> once{"Start", "Roop", "End", "hidden"};
  Frames(10);  // past the first 0.1 s of game time
  // Three level-ups 3 frames (0.047 s) apart: one sparkle looping until 0.1 s after the last.
  const Shown quick = play({0, 3, 6}, 48);
  EXPECT_EQ(quick.seen, once);
  EXPECT_GT(quick.roopEnd - quick.lastLevelUp, 0.1);
  // Allows three frames, about 0.047 s, for the hold to be noticed and the ending to begin.
  EXPECT_LE(quick.roopEnd - quick.lastLevelUp, 0.1 + 3 * orvane_test::kStep);
  // Drawn one step above the hero, so the sparkle is not covered by it.
  EXPECT_EQ(sparkle->SortingOrder(), hero->SortingOrder() + 1);
  // Level-ups 0.078 s apart for 0.4 s stay one sparkle.
  EXPECT_EQ(play({0, 5, 10, 15, 20, 25}, 64).seen, once);
  // Level-ups well apart replay it whole.
  const std::vector<std::string> twice{"Start", "Roop", "End", "hidden", "Start", "Roop", "End", "hidden"};
  // The second level-up comes at 40 frames, 0.625 s. By then the first sparkle has finished: 0.05
  // s to start, about 0.1 s of looping and 0.25 s to end make roughly 0.4 s.
  EXPECT_EQ(play({0, 40}, 80).seen, twice);
}

TEST_F(HeroTest, TheWeaponPictureHangsInItsSlotAndOutlivesACostumeChange) {
  // Uses a skeleton that has the weapon slot, which the assertion below makes sure of.
  hero->UpdateRigData(Rig(UnitSkeleton(), "Armed"));
  auto sprite = std::make_shared<platform::assets::SpriteAsset>("WeaponBattle_0003", "sprite");
  auto* slot = hero->RigAnimation().GetSkeleton()->FindSlot(HeroUnit::WeaponSlotName);
  ASSERT_NE(slot, nullptr);
  hero->SetWeapon(slot, sprite);
  const auto material = hero->WeaponMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->MainTexture(), sprite->GetTexture());
  Frames(1);
  // Finds the slot anew on each call, because a new rig brings a new skeleton. The result is null
  // when the slot is missing or holds something other than a sprite attachment.
  auto shown = [&] {
    auto* s = hero->RigAnimation().GetSkeleton()->FindSlot(HeroUnit::WeaponSlotName);
    return s != nullptr ? dynamic_cast<SpriteAttachment*>(s->GetAttachment()) : nullptr;
  };
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->Name(), "WeaponBattle_0003");
  EXPECT_EQ(shown()->Sprite(), sprite);
  EXPECT_EQ(shown()->GetMaterial(), material);

  // A second picture reuses the one material; the slot keeps it across a new rig.
  auto other = std::make_shared<platform::assets::SpriteAsset>("WeaponBattle_0004", "sprite");
  hero->SetWeapon(slot, other);
  hero->UpdateRigData(Rig(UnitSkeleton(), "Armed2"));
  Frames(1);
  EXPECT_EQ(hero->WeaponMaterial(), material);
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->Name(), "WeaponBattle_0004");
  // The second picture replaced the first one's override; they do not pile up.
  EXPECT_EQ(hero->RigAnimation().CustomAttachmentOverride().size(), 1u);

  platform::engine::Destroy(&hero->GetGameObject());
  Frames(1);
  // The hero destroys its weapon material when it goes. The shared pointer held here only keeps
  // the object readable for this check.
  EXPECT_TRUE(material->IsDestroyed());
  // The hero object is gone, so both the fixture and the ally side must let go of it before the
  // teardown runs.
  hero = nullptr;
  allies.SetHeroUnit(nullptr);
}

// Followers of the hero: two comrades with different shot styles and a guardian.
class FollowerTest : public HeroTest {
 protected:
  // Builds a unit with an empty rig child in place before the component is added. The skeleton
  // comes later, from a comrade's Initialize or a guardian's SummonGuardian.
  template <class T>
  T* Make(const char* name) {
    auto* go = platform::engine::GameObject::Create(name);
    auto* rigObject = platform::engine::GameObject::Create("Rig", go);
    rigObject->AddComponent<BattleRigAnimation>();
    rigObject->GetTransform().SetLocalScale(Vector3{kRigScale, kRigScale, 1});
    return go->AddComponent<T>();
  }
  ComradeUnit* Comrade(int id, Orvane::ComradeType type, Vector3 offset) {
    // A comrade of the given kind at level 1: attack 5 from the hero's row, one attack a second.
    Orvane::Data::ComradeStatusMasterData& row = comradeRows.emplace_back();
    row.a = type;
    row.b = {1.0f};
    row.g = 1.0f;
    Orvane::Data::ComradeStatusSaveData save;
    save.SetType(type);
    save.SetLevel(1);
    auto data = std::make_unique<Orvane::ComradeStatusData>(row, save, &attackRow);
    (void)id;
    ComradeUnit* c = Make<ComradeUnit>("Comrade");
    c->Initialize(*hero, *data, HeroStatusRecords{}, Rig(unit_test::TestUnitSkeleton()));
    // Set after Initialize, which gives the comrade the leader that the offset is measured from.
    c->PositionOffset(offset);
    c->OnShoot.Connect([this](ShootObject& shot) { shotsFired.push_back(&shot); });
    // The comrade was initialized from this object. Moving the pointer into the list keeps it
    // alive at the same address.
    comradeData.push_back(std::move(data));
    followers.push_back(c);
    return c;
  }
  // For one guardian at a time: the row and guardianData are shared, so another call replaces the
  // data the earlier guardian was initialized from, and that one must no longer be ticked.
  GuardianUnit* Guardian(Orvane::GuardianAttackType type) {
    guardianRow.a = 600001;
    guardianRow.t = type;
    guardianData = std::make_unique<Orvane::GuardianStatusData>(guardianRow, Orvane::Data::GuardianStatusSaveData{});
    guardians.SetGuardianAttack(50, 1);
    GuardianUnit* g = Make<GuardianUnit>("Guardian");
    g->Initialize(*hero, *guardianData, guardians, HeroStatusRecords{});
    g->SummonGuardian(Rig(unit_test::TestUnitSkeleton()));
    g->PositionOffset(Vector3{-10, 0, 0});
    g->OnShoot.Connect([this](ShootObject& shot) { shotsFired.push_back(&shot); });
    followers.push_back(g);
    return g;
  }
  void SetUp() override {
    HeroTest::SetUp();
    // Replaces the tick set by HeroTest. The followers come after the hero, so they see its new
    // position and state within the same frame.
    manager->battleTick = [this] {
      allies.ObjectUpdate();
      for (DependUnit* f : followers) f->ObjectUpdate();
      Tick();
    };
  }
  // A deque, because adding at its end does not move the rows already there, as a growing vector
  // could.
  std::deque<Orvane::Data::ComradeStatusMasterData> comradeRows;  // the comrades point into them
  Orvane::Data::LevelUpStatusMasterData attackRow = [] {
    Orvane::Data::LevelUpStatusMasterData r;
    r.b = 5;
    return r;
  }();
  std::vector<std::unique_ptr<Orvane::ComradeStatusData>> comradeData;
  Orvane::Data::GuardianStatusMasterData guardianRow;
  std::unique_ptr<Orvane::GuardianStatusData> guardianData;
  Orvane::GuardianStatusController guardians;
  // Only pointers for the tick above. A test empties the list when the ally side takes over the
  // ticking, or a follower would run twice a frame.
  std::vector<DependUnit*> followers;
  std::vector<ShootObject*> shotsFired;
};

TEST_F(FollowerTest, FollowersRunWithTheHeroAndAllFireOnceItStands) {
  ComradeUnit* curved = Comrade(1, Orvane::ComradeType::Comrade1, Vector3{-6, 0, 2});
  ComradeUnit* straight = Comrade(3, Orvane::ComradeType::Comrade3, Vector3{-12, 1, -2});
  Frames(2);
  for (DependUnit* f : followers) {
    EXPECT_EQ(f->State(), UnitState::Movement);
    EXPECT_FLOAT_EQ(f->Position().x, hero->Position().x + f->GetPositionOffset().x);
    EXPECT_FLOAT_EQ(f->Position().z, hero->Position().z + f->GetPositionOffset().z);
  }
  // Placed relative to the hero, which has already run for two frames, so the enemy is within its
  // range of 25.
  EnemyUnit& e = Summon(1, hero->Position().x + 20);
  e.SetVelocity(0, 0, 0);
  e.SetMoveSpeedRate(0);
  Frames(1);
  ASSERT_EQ(hero->State(), UnitState::Attack);
  for (DependUnit* f : followers) EXPECT_EQ(f->State(), UnitState::Attack) << "in the hero's tick";
  Frames(33);
  // After half of the one-second loop each comrade has fired once. The shots come in the order the
  // followers are ticked, so index 0 is the curved one.
  ASSERT_EQ(shotsFired.size(), 2u);
  EXPECT_EQ(shotsFired[0]->Orbit(), ShootObject::OrbitType::Curve);
  EXPECT_EQ(shotsFired[1]->Orbit(), ShootObject::OrbitType::Linear);
  EXPECT_FLOAT_EQ(shotsFired[1]->ParentScale(), 0.8f);
  EXPECT_GE(Count(SeDefine::ComradeAttack), 2);
  EXPECT_EQ(curved->Number(), 1);
  EXPECT_EQ(straight->TargetPosition().x, e.Center().x);

  // Noted while the enemy is still alive, for comparison with the aim kept after its death.
  const Vector3 aim = e.Center();
  Kill(e);
  // 74 frames, 1.16 s, have passed since the attack began, so the hero's loop is over and it runs.
  // The followers are given one more frame to fall in.
  Frames(40);
  EXPECT_EQ(curved->TargetPosition().x, aim.x) << "the last aim stays once the target is gone";
  EXPECT_EQ(hero->State(), UnitState::Movement);
  Frames(1);
  for (DependUnit* f : followers) EXPECT_EQ(f->State(), UnitState::Movement);
}

TEST_F(FollowerTest, GuardianShotSizesAndSlashesByItsAttackType) {
  struct Case {
    Orvane::GuardianAttackType type;
    size_t shots;
    float scale;
  };
  for (const Case& c : {Case{Orvane::GuardianAttackType::MediumShoot, 1, 1.0f},
                        Case{Orvane::GuardianAttackType::LargeShoot, 1, 1.25f},
                        Case{Orvane::GuardianAttackType::Slash, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GuardianUnit* g = Guardian(c.type);
    int slashes = 0;
    g->OnSlash.Connect([&](SoldierUnitBase&) { ++slashes; });
    shotsFired.clear();
    // Attack is called directly, before any enemy exists, to show that a slash needs the hero to
    // have a target.
    g->Attack();
    EXPECT_EQ(slashes, 0) << "no hero target, no slash";
    EnemyUnit& e = Summon(1, hero->Position().x + 20);
    e.SetVelocity(0, 0, 0);
    e.SetMoveSpeedRate(0);
    // One frame lets the hero pick the enemy as its target, which the guardian's attack then uses.
    Frames(1);
    ASSERT_EQ(hero->TargetUnit(), &e);
    // Drops whatever was fired by the attack without a target or during the frame, so only the
    // next attack is counted.
    shotsFired.clear();
    g->Attack();
    ASSERT_EQ(shotsFired.size(), c.shots);
    // A slash fires no shot, so there is no first element to read.
    if (c.shots > 0) {
      EXPECT_FLOAT_EQ(shotsFired[0]->ParentScale(), c.scale);
    }
    if (c.type == Orvane::GuardianAttackType::Slash) {
      EXPECT_EQ(slashes, 1);
      EXPECT_LT(e.SoldierParameter().HitPointRate(), 1.0f);
    }
    Kill(e);
    Frames(40);
    // Ends this round's guardian and takes it off the tick list before the next round builds
    // another.
    g->ForceDead();
    EXPECT_EQ(g->State(), UnitState::Dead);
    followers.clear();
  }
}

TEST_F(FollowerTest, AFollowerOfALeaderFacingBackIsPlacedBehindItsX) {
  // A leader with fixed answers that faces left, so the expected place can be worked out by hand.
  struct Leader : ILeaderUnit {
    Vector3 Position() const override { return {100, 5, 30}; }
    float MoveDirection() const override { return -1; }
    bool IsStageMovement() const override { return true; }
    SoldierUnitBase* TargetUnit() const override { return nullptr; }
  };
  struct Follower : DependUnit {
    Leader leader;
    ComradeParameter parameter;
    // The method is const but returns a pointer that may be written through, hence the cast on the
    // member.
    ILeaderUnit* LeaderUnit() const override { return const_cast<Leader*>(&leader); }
    void AttackTargetUnit() override {}
    ComradeParameter& SoldierParameter() override { return parameter; }
    const ComradeParameter& SoldierParameter() const override { return parameter; }
    int32_t Number() const override { return 0; }
  };
  Follower* f = Make<Follower>("Follower");
  f->PositionOffset(Vector3{8, 1, 2});
  // The x offset is multiplied by the facing, 100 - 8 = 92, while y and z are simply added: 5 + 1
  // and 30 + 2. No frame has run, so setting the offset places the follower at once.
  EXPECT_FLOAT_EQ(f->Position().x, 92);
  EXPECT_FLOAT_EQ(f->Position().y, 6);
  EXPECT_FLOAT_EQ(f->Position().z, 32);
  EXPECT_EQ(f->MoveDirection(), -1);
}


TEST_F(FollowerTest, TheSideSeatsFollowersAtTheirPlacesAndTicksAnUnreadyGuardianNot) {
  int added = 0;
  allies.OnAddUnit().Add([&](SoldierUnitBase&) { ++added; });
  // The zero offset is deliberately not a seat: adding the comrade to the side gives it one, 25.67
  // behind the hero.
  ComradeUnit* c = Comrade(3, Orvane::ComradeType::Comrade3, Vector3{});
  followers.clear();  // the side ticks them now
  allies.AddComradeUnit(c);
  GuardianUnit* g = Guardian(Orvane::GuardianAttackType::MediumShoot);
  followers.clear();
  allies.SetGuardianUnit(g);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(allies.ComradeUnitList(), (std::vector<ComradeUnit*>{c}));
  allies.SetHeroPositionX(50);
  // Moving the hero carries both followers along without a tick: the comrade to 24.33 and the
  // guardian to 32.
  EXPECT_FLOAT_EQ(c->Position().x, 50 - 25.67f);
  EXPECT_FLOAT_EQ(c->Position().z, hero->Position().z - 0.9f);
  EXPECT_FLOAT_EQ(g->Position().x, 50 - 18);
  EXPECT_FLOAT_EQ(g->Position().z, hero->Position().z + 35);
  EXPECT_FLOAT_EQ(allies.FarthestFollowerDistance(), 25.67f) << "the guardian does not widen the party";

  // An inactive object plays the part of a guardian that is not ready yet.
  g->GetGameObject().SetActive(false);
  Frames(3);
  // The comrade is compared with where the hero is now, the guardian with where the hero stood
  // before the three frames.
  EXPECT_FLOAT_EQ(c->Position().x, hero->Position().x - 25.67f) << "the comrade keeps up";
  EXPECT_FLOAT_EQ(g->Position().x, 50 - 18) << "a guardian waiting for its rig stands still";
  EXPECT_EQ(allies.SoldierUnitList().size(), 1u) << "followers are never targets";
}

}  // namespace
}  // namespace enemy_test
