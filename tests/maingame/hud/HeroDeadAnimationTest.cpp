// The defeat screen over a real game state: the opening with its sound and advice, the
// stars started by the opening's event, and the taps (skip, close, nothing while closing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maingame/hud/HeroDeadAdvice.h"
#include "maingame/hud/HeroDeadAnimation.h"
#include "maingame/hud/HudSound.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/RigBuilder.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Build.h"
#include "shell/FakeAssetLoader.h"
#include "shell/ResourceManager.h"
#include "shell/TextEx.h"
#include "state/player/StateFixture.h"
#include "state/progression/BattleStageData.h"
#include "store/master/ReleaseContentDefine.h"
#include "ui/widgets/CharacterRigGraphic.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame;
using Step = HeroDeadAnimation::AnimationType;

// A hero costume rig with a "Weapon" slot and a 1.5 s death.
std::shared_ptr<platform::rig::RigDataAsset> HeroRig() {
  namespace rig = platform::rig;
  namespace assets = platform::assets;
  // The pose test counts on the Death length of 1.5 given here, so the two numbers change
  // together. The slot starts with its own Sword attachment, which is not one of the weapon
  // pictures the tests look for.
  const std::string text = R"({"name": "Hero_001", "bones": [{"name": "root"}, {"name": "hand", "parent": "root"}],
    "slots": [{"name": "Weapon", "bone": "hand", "attachment": "Sword"}],
    "attachments": [{"name": "Sword"}],
    "animations": [{"name": "Wait", "duration": 1}, {"name": "Attack", "duration": 0.5},
                   {"name": "Run", "duration": 1}, {"name": "Death", "duration": 1.5}]})";
  // Built from the inside out, since each asset takes the one before it: texture, material, atlas,
  // rig.
  auto texture = std::make_shared<assets::Texture>("Hero_001", 2, 2);
  auto material = std::make_shared<assets::Material>("Hero_001_Material", texture);
  auto atlas = rig::AtlasAsset::CreateRuntimeInstance(
      std::make_shared<assets::TextAsset>("Hero_001_Atlas", "Hero_001.png\n"), {material}, true);
  // Each call makes a new asset, so a second HeroRig() counts as a different rig for the view even
  // though the content is equal.
  return rig::RigDataAsset::CreateRuntimeInstance(std::make_shared<assets::TextAsset>("Hero_001", text), {atlas}, true);
}

// Runs the screen on a real player state and keeps two records of what it does. The dialog
// callbacks all write to the one list, calls, so a test can check their order against each other
// and not just that they ran.
class HeroDeadAnimationTest : public state_test::StateTest {
 protected:
  // The clock, the release conditions and the player state come first, because Initialize takes
  // the player by reference. The task dialog actions are set before a test opens the screen, as
  // the opening already calls the first of them.
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
    ReleaseContentDefine::ResetDerivedConditions();
    ReleaseContentDefine::SetMasterData(master_);
    Open();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
    hud = platform::ui::Node::Screen("Hud");
    HudSound::SetListener([this](SeDefine se, float, bool) { sounds.push_back(se); });
    screen = HeroDeadAnimation::Create(&hud.Object());
    screen->Initialize(*player);
    screen->SetTaskDialogOpenAction([this] { calls.push_back("taskOpen"); });
    screen->SetTaskDialogCloseAction([this] { calls.push_back("taskClose"); });
  }
  void TearDown() override {
    // The listener is static and captures this fixture, so it has to go before the fixture does.
    HudSound::SetListener(nullptr);
    ReleaseContentDefine::SetMasterData(nullptr);
    ReleaseContentDefine::ResetDerivedConditions();
    StateTest::TearDown();
  }
  void OpenOnNormalStage() {
    using Utility::NumeralEx;
    // The stage lives in a member because the screen receives it by reference and a test later
    // asks for the advice on the same stage. A second call replaces the earlier stage just before
    // the screen is opened on the new one.
    stage = std::make_unique<NormalBattleStageData>(std::vector<EnemyGroupData>{}, "Field_01", "Stage 1", 1,
                                                    NumeralEx(1), NumeralEx(1), NumeralEx(1), NumeralEx(1),
                                                    NumeralEx(1), NumeralEx(1),
                                                    NormalBattleStageData::StageDataType::Normal,
                                                    std::vector<int32_t>{}, 30.0f);
    screen->OpenDialog(*stage, [this] { calls.push_back("close"); });
  }
  std::string State() const { return screen->Refs().animator->GetCurrentAnimatorStateInfo(0).name; }
  bool StarShown() const { return screen->Refs().starAnimation->GetGameObject().ActiveSelf(); }

  platform::ui::Node hud;
  HeroDeadAnimation* screen = nullptr;
  std::unique_ptr<BattleStageData> stage;
  std::vector<SeDefine> sounds;
  std::vector<std::string> calls;
};

TEST_F(HeroDeadAnimationTest, TheOpeningShowsTheAdvicePlaysTheSoundAndStartsTheStarsByItsEvent) {
  EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
  OpenOnNormalStage();
  EXPECT_TRUE(screen->GetGameObject().ActiveSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"taskOpen"});
  // Before :: the name Step means the alias above, since that lookup ignores functions, while a
  // plain Step() is the fixture's call that advances one frame.
  EXPECT_EQ(screen->GetAnimationType(), Step::Start);
  EXPECT_EQ(screen->Refs().tipsText->Text(), HeroDeadAdvice::GetText(*player, *stage));
  EXPECT_EQ(sounds, std::vector<SeDefine>{SeDefine::Defeat});
  EXPECT_FALSE(StarShown());
  // These two runs bracket the event: no stars after 0.2 s, stars after 0.4 s. Moving the event
  // outside that span breaks the test even if the screen works.
  Run(0.2);
  EXPECT_EQ(State(), HeroDeadAnimation::AnimationNameStart);
  EXPECT_FALSE(StarShown());
  Run(0.2);
  EXPECT_TRUE(StarShown()) << "the opening's event starts the stars";
  EXPECT_EQ(screen->GetAnimationType(), Step::Start);
  // By about 1.4 s the stars have played out. Their end is what moves the type from Start to Stay,
  // so both are checked together.
  Run(1.0);
  EXPECT_FALSE(StarShown());
  EXPECT_EQ(screen->GetAnimationType(), Step::Stay) << "the stars' end ends the opening";
}

TEST_F(HeroDeadAnimationTest, OneTapSkipsTheOpeningTheNextClosesAndATapWhileClosingDoesNothing) {
  OpenOnNormalStage();
  // 0.4 s is past the event, so the tap must also put away stars that are already showing.
  Run(0.4);
  ASSERT_TRUE(StarShown());
  screen->OnTap();
  EXPECT_EQ(screen->GetAnimationType(), Step::Stay);
  EXPECT_FALSE(StarShown());
  // The type changes inside OnTap, but the animator's state is read only after a frame has passed.
  Step();
  EXPECT_EQ(State(), HeroDeadAnimation::AnimationNameStart);
  // The skip stays in the opening's state and jumps to its end; a normalized time of 1.0 means one
  // full length played.
  EXPECT_GE(screen->Refs().animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "at the opening's end";

  screen->OnTap();
  EXPECT_EQ(screen->GetAnimationType(), Step::End);
  Step();
  EXPECT_EQ(State(), HeroDeadAnimation::AnimationNameEnd);
  screen->OnTap();
  EXPECT_EQ(screen->GetAnimationType(), Step::End) << "nothing while closing";
  // Closing lasts somewhere between 0.3 and 0.7 s, and the callbacks wait for its end: the tap
  // alone has added nothing to calls.
  Run(0.3);
  EXPECT_EQ(calls, std::vector<std::string>{"taskOpen"});
  Run(0.4);
  EXPECT_EQ(screen->GetAnimationType(), Step::None);
  EXPECT_FALSE(screen->GetGameObject().ActiveSelf());
  // The caller's close action runs before the task dialog's, and each runs once despite the extra
  // tap.
  EXPECT_EQ(calls, (std::vector<std::string>{"taskOpen", "close", "taskClose"}));
  screen->OnTap();
  EXPECT_EQ(calls.size(), 3u);

  // Opening again starts over.
  OpenOnNormalStage();
  EXPECT_EQ(screen->GetAnimationType(), Step::Start);
  // One defeat sound for each opening; the skip and the closing added none.
  EXPECT_EQ(sounds.size(), 2u);
}

}  // namespace

namespace {

// The fallen hero: a rig view under the screen, the equipped weapon's picture loaded by
// a resource manager the test completes by hand.
class HeroDeadHeroTest : public HeroDeadAnimationTest {
 protected:
  // The base fixture has already initialized the screen without a hero, so the hero is added to
  // its references and Initialize runs again.
  void SetUp() override {
    HeroDeadAnimationTest::SetUp();
    auto* go = platform::engine::GameObject::Create("HeroAnimation", &screen->GetGameObject());
    go->AddComponent<platform::ui::RectTransform>();
    graphic = go->AddComponent<platform::rig::SkeletonGraphic>();
    graphic->SetUpdateMode(platform::rig::UpdateMode::Owner);
    hero = go->AddComponent<CharacterRigGraphic>();
    hero->SetRigGraphic(graphic);
    // The references are copied, changed in one field and set back whole, which keeps the others
    // as they were.
    HeroDeadAnimation::References refs = screen->Refs();
    refs.heroAnimation = hero;
    screen->SetReferences(refs);
    WeaponStatusController& weapons = player->GetWeaponStatusController();
    // Set before any weapon is equipped, so that the pictures are requested from the loader this
    // fixture controls.
    weapons.SetResourceManager(&resources);
    for (int32_t id : {100001, 100002}) weapons.AddItem(id, 1);
    // Through another weapon, so the first one's picture loads through this manager.
    Equip(100002);
    Equip(100001);
    screen->Initialize(*player);
    // The costume controller of the bed has no rigs: the view takes the test's.
    hero->Initialize(CharacterRigGraphic::RigSource{[this](CostumeType) { return rig; }, nullptr});
    // The rig source reads the member rig each time it is called, so a test can assign another rig
    // and call this again to swap it.
    hero->ForceRigUpdate();
  }
  void TearDown() override {
    // The weapon controller was given a pointer to this fixture's resources, which are destroyed
    // with it, so the pointer is cleared first.
    player->GetWeaponStatusController().SetResourceManager(nullptr);
    HeroDeadAnimationTest::TearDown();
  }
  void Equip(int32_t id) {
    ASSERT_TRUE(player->GetWeaponStatusController().SetEquipmentId(id));
    // The load finishes here, so the picture is ready when the helper returns. A failed assert
    // above leaves only this helper, not the test that called it.
    loader.CompleteAll();
  }
  std::string WeaponPicture() const {
    const auto* picture = graphic->SlotPicture(HeroDeadAnimation::WeaponSlotName);
    return picture ? picture->Sprite() : std::string("(none)");
  }
  // Takes a single digit: 1 gives BattleWeapon_0001.png, while 10 would give five digits.
  static std::string Picture(int n) { return "Assets/AssetBundle/BattleWeapon/BattleWeapon_000" + std::to_string(n) + ".png"; }

  // Declared before resources, which is constructed from it; members are initialized in
  // declaration order.
  FakeAssetLoader loader;
  ResourceManager resources{loader};
  std::shared_ptr<platform::rig::RigDataAsset> rig = HeroRig();
  platform::rig::SkeletonGraphic* graphic = nullptr;
  CharacterRigGraphic* hero = nullptr;
};

TEST_F(HeroDeadHeroTest, TheHeroOpensOnTheLastFrameOfItsDeath) {
  OpenOnNormalStage();
  EXPECT_EQ(hero->GetAnimationType(), CharacterRigGraphic::AnimationType::Death);
  const platform::rig::TrackEntry* entry = hero->AnimationState()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AnimationName(), "Death");
  EXPECT_FLOAT_EQ(hero->AnimationDuration(CharacterRigGraphic::AnimationType::Death), 1.5f);
  // No time has run since the opening, so the track can be at its end only because the screen
  // moved it there.
  EXPECT_GE(entry->TrackTime(), entry->AnimationEnd()) << "advanced by the whole animation";

  // A second defeat starts the pose over and lands on the same frame.
  screen->OnTap();
  // The first tap skips the opening and the second closes; one second is more than the closing
  // needs.
  screen->OnTap();
  Run(1.0);
  OpenOnNormalStage();
  entry = hero->AnimationState()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AnimationName(), "Death");
  // Exactly 1.5 and not 3.0: the track was restarted before being advanced again.
  EXPECT_FLOAT_EQ(entry->TrackTime(), 1.5f);
}

TEST_F(HeroDeadHeroTest, TheWeaponSlotIsRebuiltOnlyWhenTheEquippedPictureChanges) {
  OpenOnNormalStage();
  EXPECT_EQ(WeaponPicture(), Picture(1));
  EXPECT_EQ(screen->EquipWeaponFileName(), Picture(1));

  // The same weapon again: the slot is left as it is (a cleared slot stays cleared).
  graphic->ClearSlotPicture(HeroDeadAnimation::WeaponSlotName);
  OpenOnNormalStage();
  EXPECT_EQ(WeaponPicture(), "(none)") << "not rebuilt for the same picture";

  // Another weapon: its picture goes on.
  Equip(100002);
  OpenOnNormalStage();
  EXPECT_EQ(WeaponPicture(), Picture(2));
  EXPECT_EQ(screen->EquipWeaponFileName(), Picture(2));

  // The picture stays on through a rig change.
  rig = HeroRig();
  // The new rig begins with its own Sword attachment, so the picture has to be put on again for
  // this to hold.
  hero->ForceRigUpdate();
  EXPECT_EQ(WeaponPicture(), Picture(2));
}

}  // namespace
