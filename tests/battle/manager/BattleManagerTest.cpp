// The battle's composition: the camera's view size, offset, follow and shakes; the
// player side answering with the hero alone; and the battle manager's wiring, refresh
// and tick order.
#include <string>
#include <vector>

#include "battle/core/BattleManager.h"
#include "battle/core/BattleUIManager.h"
#include "battle/core/MoveCamera.h"
#include "battle/enemies/EnemyFixture.h"
#include "platform/engine/Time.h"
#include "ui/BattleDropIconControllers.h"

namespace enemy_test {
namespace {

// Null except between Composition's SetUp and TearDown, so each logged override tests it before
// writing. It points at a member of the running fixture, so TearDown clears it before anything
// else and nothing ticked during the base teardown can write to the log.
std::vector<std::string>* gLog = nullptr;

class LoggedHero final : public HeroUnit {
 public:
  // Logs before the base tick, so the entry marks the start of the hero's turn, and the hero still
  // runs, targets and attacks as usual.
  void ObjectUpdate() override {
    if (gLog) gLog->push_back("ally");
    HeroUnit::ObjectUpdate();
  }
};

class LoggedAttachment final : public EnemyAttachment {
 public:
  explicit LoggedAttachment(int n) : n_(n) {}
  // Stands in for the attachment's whole update: it records its number and does nothing to the
  // enemy that carries it.
  void Update() override {
    if (gLog) gLog->push_back("enemy " + std::to_string(n_));
  }

 private:
  int n_;
};

class LoggedObject final : public BattleObjectBase {
 public:
  int n = 0;
  void ObjectUpdate() override {
    if (gLog) gLog->push_back("object " + std::to_string(n));
  }
};

class Composition : public EnemyTest {
 protected:
  // The base SetUp must run first, because the enemies, the camera, the master rows and the save
  // records used here are inherited from it.
  void SetUp() override {
    EnemyTest::SetUp();
    gLog = &log;
    auto* go = platform::engine::GameObject::Create("Hero");
    auto* rigObject = platform::engine::GameObject::Create("Rig", go);
    rigObject->AddComponent<BattleRigAnimation>()->SetRigData(Rig(unit_test::TestUnitSkeleton()));
    rigObject->GetTransform().SetLocalScale(Vector3{kRigScale, kRigScale, 1});
    hero = go->AddComponent<LoggedHero>();
    Orvane::MainGame::HeroStatusRecords records;
    // Only the move speed gets a record. The hit point record is left null, so tests on this
    // fixture look at hit points as a rate and not as an amount.
    records.moveSpeed = &heroMoveSpeed;
    records.hitPoint = nullptr;
    // The x given here is replaced when the battle is initialized, while the z of 33.3 stays; the
    // first wiring test relies on both.
    hero->SetPosition(Vector3{0, 0, 33.3f});
    hero->Initialize(enemies, records);
    allies.SetHeroUnit(hero);
    battle = platform::engine::GameObject::Create("Battle")->AddComponent<BattleManager>();
    battle->allyUnitManager = &allies;
    battle->enemyUnitManager = enemies;
    battle->moveCamera = camera;
    enemies->Initialize(&allies, rows, &enemyMoveSpeed, {gold.get(), matatabi.get(), &dropGoldRate, &dropMatatabiRate},
                        nullptr, camera);
    // The settings go in as callbacks that read the fixture's members when asked, so a test can
    // flip shakeSetting halfway through without initializing the battle again.
    battle->InitializeWith(status, Orvane::MainGame::Reference<bool>([this] { return shakeSetting; }),
                           Orvane::MainGame::Reference<bool>([this] { return isBattle; }),
                           Orvane::MainGame::Reference<bool>([] { return false; }));
    // Makes Frames drive the whole battle tick, hero, enemies, objects, camera and clock together,
    // in place of the enemy side alone.
    manager->battleTick = [this] { battle->ObjectUpdate(); };
  }
  void TearDown() override {
    gLog = nullptr;
    EnemyTest::TearDown();
  }
  std::vector<std::string> log;
  Orvane::HeroNormalStatusData heroMoveSpeed{Orvane::HeroStatusType::MoveSpeed};  // 60 a second
  AllyUnitManager allies;
  LoggedHero* hero = nullptr;
  BattleManager* battle = nullptr;
  bool shakeSetting = true;
};

TEST(CameraViewSize, ByTheScreensShape) {
  struct Case {
    float width, height, size;
  };
  // The size is height over width times 3, but not less than 16/9 * 3 = 5.33. The 3:4 screen
  // (ratio 1.33) and the landscape one (0.56) both rest on that floor, while 1080x2400 has ratio
  // 2.22 and gets 6.67.
  for (Case c : {Case{1080, 1920, 16.0f / 9 * 3}, Case{1536, 2048, 16.0f / 9 * 3}, Case{1080, 2400, 2400.0f / 1080 * 3},
                 Case{1920, 1080, 16.0f / 9 * 3}})
    EXPECT_NEAR(MoveCamera::ViewSizeFor(c.width, c.height), c.size, 1e-4) << c.width << "x" << c.height;
}

TEST_F(Composition, InitializeWiresTheSidesAndPlacesHeroAndCamera) {
  EXPECT_EQ(allies.OpponentUnitManager(), enemies);
  EXPECT_EQ(utility->Camera(), camera);
  // SetUp put the hero at x 0, so finding it at the start position shows that the battle moved it.
  EXPECT_EQ(hero->Position().x, AllyUnitManager::HeroStartPositionX);
  EXPECT_FLOAT_EQ(hero->Position().z, 33.3f);
  EXPECT_EQ(camera->CameraOffset(), 30) << "no comrades";
  EXPECT_EQ(camera->Position().x, 35 + 30);
}

TEST_F(Composition, RefleshDropsTimersUnfiredAndPutsTheCameraAtTheHero) {
  Prepare({1});
  Summon(1, 60);
  int fired = 0;
  // Both timers are due after 0.01 s, less than one frame of 1/64 s. Ten frames would fire them if
  // the refresh had left either in place; the pair differs only in the last flag, so both kinds
  // are covered.
  Clock().SetTimer(0.01f, [&] { ++fired; }, true);
  Clock().SetTimer(0.01f, [&] { ++fired; }, false);
  // Takes the hero far from its start. Without this the hero and the camera would already stand
  // where the refresh puts them, and the checks would prove nothing.
  allies.SetHeroPositionX(400);
  battle->Reflesh();
  EXPECT_TRUE(enemies->AllEnemyUnitList().empty());
  EXPECT_EQ(hero->Position().x, 35);
  // Read before any frame has run, so the camera must have been placed by the refresh itself.
  EXPECT_EQ(camera->Position().x, 35 + camera->CameraOffset()) << "exactly, without easing";
  Frames(10);
  EXPECT_EQ(fired, 0);
}

TEST_F(Composition, ATickRunsAlliesEnemiesNewestFirstObjectsNewestFirstThenCameraAndClock) {
  Prepare({1});
  // The attachments report their enemy's turn in the tick. 101 is summoned before 102, and the
  // expected log has them the other way round.
  Summon(1, 60).SetAttachment(std::make_unique<LoggedAttachment>(101));
  Summon(1, 70).SetAttachment(std::make_unique<LoggedAttachment>(102));
  objects->GetBattleObject<LoggedObject>(0)->n = 1;
  objects->GetBattleObject<LoggedObject>(0)->n = 2;
  allies.SetHeroPositionX(35 + 50);  // the camera has ground to make up
  const float cameraBefore = camera->Position().x;
  const float clockBefore = Clock().BattleTime();
  // The log is compared as a whole, so entries left from the setup would break it.
  log.clear();
  Frames(1);  // one fixed step: one tick at speed 1
  EXPECT_EQ(log, (std::vector<std::string>{"ally", "enemy 102", "enemy 101", "object 2", "object 1"}));
  // The camera stands at 65 and its place is 85 + 30 = 115, so it is 50 units short, beyond the 25
  // where easing begins. It therefore covers a full step of 60/64 = 0.9375.
  EXPECT_FLOAT_EQ(camera->Position().x - cameraBefore, 60.0f / 64) << "full speed from 25 units away";
  EXPECT_FLOAT_EQ(Clock().BattleTime() - clockBefore, 1.0f / 64);
}

TEST_F(Composition, TheCameraEasesInWithTheSquareOfItsDistance) {
  allies.SetHeroPositionX(35 + 10);  // 10 units short of its place, and the hero runs on
  const float before = camera->Position().x;
  Frames(1);
  // The hero's position is read after the frame because the hero moves before the camera within a
  // tick. It runs from 45 to 45.9375, which leaves 75.9375 - 65 = 10.9375 units; e is 0.4375, and
  // the camera moves 0.1914 * 0.9375 = 0.179.
  const float e = (hero->Position().x + 30 - before) / 25;
  EXPECT_NEAR(camera->Position().x - before, e * e * 60 / 64, 1e-4);
  // The camera is still about ten units short of its place here, so standing still is the work of
  // the stop flag and not of having arrived.
  camera->SetCameraStop(true);
  const float stopped = camera->Position().x;
  Frames(1);
  EXPECT_EQ(camera->Position().x, stopped);
}

TEST_F(Composition, AStrongerShakeWinsAndTheSettingTurnsThemOff) {
  camera->Shake(0.5f, 0.2f);
  camera->Shake(0.5f, 0.1f);
  EXPECT_EQ(camera->ShakeValue(), 0.2f) << "a weaker shake is ignored while one runs";
  camera->Shake(0.25f, 0.2f);
  EXPECT_EQ(camera->ShakeTime(), 0.25f) << "an equal one restarts it with its time";
  shakeSetting = false;
  camera->Shake(1, 1);
  EXPECT_EQ(camera->ShakeValue(), 0.2f);
  // 40 frames are 0.625 s, well past the 0.25 s that the restarted shake has to run.
  Frames(40);
  EXPECT_FALSE(camera->IsShaking()) << "the running one still runs out";
  // Of the four calls only the first and third count: the second was weaker than the running shake
  // and the last came with the setting off.
  EXPECT_EQ(camera->ShakeRequests(), 2);
}

TEST_F(Composition, EnemiesFindOnlyTheHeroAndTheSideIsNeverEmpty) {
  const Vector3 at{45, 0, 33.3f};
  // The distance is taken from the hero's own measure, so the checks below can sit exactly on the
  // edge: a range equal to the gap finds the hero, and one 0.01 shorter does not.
  const float gap = hero->GetDistance(at);
  ASSERT_GT(gap, 1);
  EXPECT_EQ(allies.GetLeaderUnit(at, gap), hero);
  EXPECT_EQ(allies.GetLeaderUnit(at, gap - 0.01f), nullptr);
  EXPECT_EQ(allies.GetRangeUnits(at, gap).size(), 1u);
  EXPECT_TRUE(allies.GetRangeUnits(at, gap - 0.01f).empty());
  // Both collisions have the same shape and differ only in where they stand, so the position alone
  // decides the hit.
  AttackFieldCollision far(5, 0, 0, 10, 0);
  far.SetPosition(Vector3{300, 0, 33.3f});
  EXPECT_EQ(allies.GetHitUnit(far), nullptr);
  AttackFieldCollision near(5, 0, 0, 10, 0);
  near.SetPosition(Vector3{35, 0, 33.3f});
  EXPECT_EQ(allies.GetHitUnit(near), hero);
  EXPECT_EQ(allies.SoldierUnitList().size(), 1u);
  hero->SoldierParameter().SetHitPointRate(0);
  // The player side still reports a unit with the hero's hit points at zero.
  EXPECT_TRUE(allies.IsExistUnit());
}

TEST_F(Composition, AWaveStartsAtTheHeroAndItsEnemiesWalkToTheHero) {
  Prepare({2});
  Orvane::Data::EnemyAppearanceMasterData row;
  row.a = 2;
  // Two enemies come from this one row, and the first stands 40 ahead of the hero, at 35 + 40 =
  // 75, as checked below.
  row.b = 2;
  row.c = 40;
  Orvane::EnemyGroupData wave({row}, EnemyType::Normal, false);
  auto stage = Stage({});
  battle->SetEnemyGroup(*stage, wave);
  ASSERT_EQ(enemies->AllEnemyUnitList().size(), 2u);
  EXPECT_EQ(enemies->AllEnemyUnitList()[0]->Position().x, 35 + 40);
  // 200 frames are a little over 3 s, enough for the enemies to walk up to the hero and land a
  // blow.
  Frames(200);
  EXPECT_EQ(enemies->AllEnemyUnitList()[0]->TargetUnit(), hero);
  EXPECT_LT(hero->SoldierParameter().HitPointRate(), 1.0f) << "struck";
}

TEST_F(Composition, TheBattleUiFliesGoldAndMatatabiThroughTheirOwnControllers) {
  auto* ui = platform::engine::GameObject::Create("BattleUI")->AddComponent<BattleUIManager>();
  auto* drops = platform::engine::GameObject::Create("DropIcons")->AddComponent<Orvane::BattleDropIconControllers>();
  drops->battleGoldIconController =
      platform::engine::GameObject::Create("GoldIcons")->AddComponent<Orvane::MoveUIIconController>();
  drops->battleMatatabiIconController =
      platform::engine::GameObject::Create("MatatabiIcons")->AddComponent<Orvane::MoveUIIconController>();
  // The icon controllers are attached before Initialize, which files each sprite name with its own
  // controller.
  ui->dropIcons = drops;
  ui->Initialize("IconGold", "IconMatatabi");
  EXPECT_EQ(drops->battleGoldIconController->SpriteList().at("Gold"), "IconGold");
  EXPECT_EQ(drops->battleMatatabiIconController->SpriteList().at("Matatabi"), "IconMatatabi");
  Orvane::MoveUIIconController* controller = nullptr;
  ASSERT_TRUE(drops->BattleIconManager().TryGetController(DropItemObject::ItemType::Matatabi, controller));
  EXPECT_EQ(controller, drops->battleMatatabiIconController);
  // No controller is set up for this item type, so the lookup must answer false instead of handing
  // back one of the other two.
  EXPECT_FALSE(drops->BattleIconManager().TryGetController(DropItemObject::ItemType::HiddenTreasureFragment, controller));

  // An enemy's gold lands in two shares through the gold controller.
  enemies->Initialize(&allies, rows, &enemyMoveSpeed, {gold.get(), matatabi.get(), &dropGoldRate, &dropMatatabiRate},
                      ui->DropIcons(), camera);
  Prepare({1});
  EnemyUnit& e = Summon(1, 300);
  // Nine does not split into two equal whole shares, so a total of exactly 9 also shows that
  // nothing is lost in the split.
  e.SoldierParameter().SetDropItem(NumeralEx(9), NumeralEx(0));
  Kill(e);
  Frames(100);
  // The saved amount and the shown amount are separate: the saved one is complete after the first
  // 100 frames, with two icons in use, and the shown one is checked 100 frames later.
  EXPECT_EQ(Saved(*gold), 9);
  EXPECT_EQ(drops->battleGoldIconController->UsingObjects("Gold")->size(), 2u);
  Frames(100);
  EXPECT_EQ(Shown(*gold), 9);
}

}  // namespace
}  // namespace enemy_test
