// The first-run chain's summon, comrade and dungeon steps, played by tapping what the
// tutorial lifts: the first draws with the equipment that follows, the first comrade, the
// gold dungeon, the parts skipped when there is nothing to do, and the battle left running
// while a highlighted button waits for what the player cannot pay yet.
#include "platform/engine/Scene.h"
#include "screens/comrade/UIComradeContent.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/hero/equipment/UIHeroStatusManager.h"
#include "screens/hero/equipment/UISpecialMoveContent.h"
#include "screens/hero/equipment/UIWeaponArmorContent.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/GachaDataController.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/SummonStepBed.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"
#include "ui/icons/ReinforceLevelUpItemIconScroll.h"

namespace orvane_tutorial_test {
namespace {

namespace Texts = Orvane::ScriptLocalization::Tutorial;
using Orvane::ChannelType;
using Orvane::MissionType;
using HeroTab = Orvane::MainGame::UIHeroStatus::DialogType;

// Replaces the player's stock with exactly this amount instead of adding to it, so a test can also
// call it in the middle of a step to empty a purse. A failed ASSERT returns from this helper
// alone; the calling test carries on.
void Hold(Orvane::PlayerDataManager& p, Orvane::ItemType item, double amount) {
  // The cast yields null when the entry is missing or is of another type, which the ASSERT catches
  // before Set is called on it.
  auto* data = dynamic_cast<Orvane::ItemStatusData*>(p.GetItemStatusData(static_cast<int32_t>(item)));
  ASSERT_NE(data, nullptr);
  data->Set(amount);
}

// Takes the base type, so weapons, armours and special moves all go through the same check. It
// looks at single items alone; the level of the whole kind is a separate question, answered by
// IsPossibleItemPointLevelUp.
bool AnyLevelUp(const Orvane::LevelUpItemStatusController& c) {
  for (const Orvane::LevelUpItemStatusData* item : c.LevelUpItemStatusDataList())
    if (item->IsPossibleLevelUp()) return true;
  return false;
}

// The weapons' and armours' best owned items equipped and nothing to level: no work.
void NoEquipmentWork(Orvane::PlayerDataManager& p) {
  Orvane::WeaponStatusController& weapons = p.GetWeaponStatusController();
  Orvane::ArmorStatusController& armors = p.GetArmorStatusController();
  // Best means highest attack for a weapon and highest hit points for an armour, the same measures
  // the tests use when they check what the tutorial equipped.
  weapons.SetEquipmentId(weapons.GetHighestAttackData()->Id());
  armors.SetEquipmentId(armors.GetHighestHitPointData()->Id());
  // These check the premise, not the tutorial. If the account started with something to level, a
  // test that expects the hero channel to stay shut would fail for a reason of its own data.
  ASSERT_FALSE(AnyLevelUp(weapons));
  ASSERT_FALSE(AnyLevelUp(armors));
  ASSERT_FALSE(weapons.IsPossibleItemPointLevelUp());
  ASSERT_FALSE(armors.IsPossibleItemPointLevelUp());
}

void DrawnBefore(Orvane::PlayerDataManager& p, Orvane::GachaType type) {
  // Draws on the gacha's data directly, so no shop screen opens and the step finds a draw already
  // made.
  p.GetGachaDataController().GetGachaData(type)->Lottery(1);
}

// Copies of the kind's first item levelled until the kind's item-point level can rise and
// no item can level any more.
void ItemPointsOnly(Orvane::LevelUpItemStatusController& kind) {
  // The 3000 copies all go to the first item in the list, so that item is owned afterwards.
  // AnEquippedMoveWithPointsLeftSkipsTheEquippingAndEndsOnTwoTexts relies on this when it equips
  // that same front item.
  kind.AddItem(kind.LevelUpItemStatusDataList().front()->Id(), 3000);
  std::vector<Orvane::LevelUpItemStatusController::LevelUpData> levels;
  std::vector<Orvane::LevelUpItemStatusController::ExchangeData> exchanges;
  // Repeats because one pass may leave something that can still level. The limit of 20 passes
  // keeps a list that never runs dry from hanging the test: the loop ends and the first ASSERT
  // below fails. What lands in levels and exchanges is not read.
  for (int i = 0; i < 20 && AnyLevelUp(kind); ++i) kind.AllLevelUp(levels, exchanges);
  int64_t last = 0, request = 0;
  kind.UpdateLevelUpItemPoint();
  // The two numbers are there to fill the call's parameters. What counts is the state checked
  // next: no single item can level, yet the kind as a whole can.
  kind.RequestLevelUpItemTotalPoint(last, request);
  ASSERT_FALSE(AnyLevelUp(kind));
  ASSERT_TRUE(kind.IsPossibleItemPointLevelUp());
}

// Fixture for both draws. It keeps no pointers of its own: each accessor goes through Manager() to
// the scene's objects when it is called.
class SummonSteps : public SummonStepBed {
 protected:
  Orvane::UIShopManager& Shop() const { return *Manager().SceneObjects().uIShopManager; }
  Orvane::GachaPanel& Panel(bool specialMove) const {
    Orvane::UIGachaContent* gacha = Shop().GetUIGachaContent();
    return *(specialMove ? gacha->SpecialMoveGachaPanel() : gacha->WeaponArmorGachaPanel());
  }
  Orvane::ItemLotteryManager& Lottery() const { return *Shop().GetItemLotteryManager(); }
  Orvane::MainGame::UIHeroStatus::UIHeroStatusManager& HeroChannel() const {
    return *Manager().SceneObjects().uIHeroStatusManager;
  }
  // Asks for active in the hierarchy, so the channel also counts as closed when a parent of it is
  // hidden.
  bool HeroOpen() const { return HeroChannel().GetGameObject().ActiveInHierarchy(); }
  Orvane::ReinforceLevelUpItemIconScroll& WeaponArmorList() const {
    return *HeroChannel().WeaponArmorContent()->ReinforceIconScroll();
  }
  Orvane::ReinforceLevelUpItemIconScroll& SpecialMoveList() const {
    return *HeroChannel().SpecialMoveContent()->ReinforceIconScroll();
  }
  // Reads the enabled flag of the list's scroll. The tests expect it off while the finger leads
  // through the list and on again after the channel has closed.
  static bool Scrolls(const Orvane::ReinforceLevelUpItemIconScroll& list) { return list.Scroll()->Enabled(); }

  // The draw part played by taps, from the shop's channel button to the draw screen's close.
  void PlayDraw(bool specialMove) {
    // The step must already have brought the finger to the shop's channel button. The ASSERTs
    // below end this method but not the test that called it.
    TapFinger(BarButton(ChannelType::Shop), "shop channel button");
    ASSERT_TRUE(Until([&] { return Shop().GetGameObject().ActiveInHierarchy(); }));
    EXPECT_EQ(Shop().NowType(), Orvane::ShopTab::Gacha) << "preset to its gacha tab";
    Orvane::GachaPanel& panel = Panel(specialMove);
    GameObject* draw = &panel.GachaHighButton()->GetGameObject();
    ASSERT_TRUE(Until([&] { return FingerTarget() == draw; }));
    EXPECT_EQ(LiftOrder(panel.GetGameObject()), Tutorials().GetSortingOrder(false)) << "the panel above the overlay";
    // Taken just before the tap: the mission is the current one and still open, so the completion
    // checked at the end can be credited to this draw.
    EXPECT_TRUE(Missions().MissionNumber() == milestone && !Missions().IsComplete());
    // Used here to ask what blocks a control, with 1/60 second frames; the taps themselves go
    // through TapFinger.
    platform::ui::TestDriver driver([this] { Frame(1.0 / 60); });
    // An empty answer means nothing stands in the way. The wait allows for the frames in which the
    // panel is still settling above the overlay.
    ASSERT_TRUE(Until([&] { return driver.WhyUnreachable(PathOf(*draw)).empty(); }))
        << driver.WhyUnreachable(PathOf(*draw));
    // The other half of the rule: a control outside the lifted panel must be blocked, and blocked
    // by the overlay itself. A reason that names some other object would fail here too.
    EXPECT_NE(driver.WhyUnreachable("MenuButton").find("TutorialManager/BackBlack"), std::string::npos)
        << "the overlay takes the taps beside the panel: " << driver.WhyUnreachable("MenuButton");
    TapFinger(draw, "draw button");
    ASSERT_TRUE(Until([&] { return Lottery().IsShown(); }));
    EXPECT_TRUE(Until([&] { return FingerTarget() != draw; })) << "the finger leaves the draw button";
    TapFinger(Lottery().CloseButtonObject(), "draw screen's close button");
    EXPECT_FALSE(Lottery().IsAnimation()) << "the close is offered after the reveal";
    ASSERT_TRUE(Until([&] { return !Lottery().IsShown(); }));
    EXPECT_TRUE(Missions().IsComplete()) << "the player's own draw completes the summon mission";
  }
};

TEST_F(SummonSteps, TheFirstWeaponArmorDrawLeadsOnToEquippingAndLevellingByTaps) {
  // The 1000 gems make the draw button pressable. With 0 the step logs a warning and skips the
  // draw, as TooFewGemsSkipTheWeaponArmorDrawWithAWarning shows.
  Begin(MissionType::WeaponArmorSummon, &TutorialManager::WeaponArmorGacha,
        [](Orvane::PlayerDataManager& p) { Hold(p, Orvane::ItemType::Gem, 1000); });
  ASSERT_TRUE(Until([&] { return Tutorials().IsStopBattle(); }));
  Read(Texts::StartTutorial_10());
  // Waited for but not tapped on, because this text stands while the finger is already leading to
  // the shop.
  ASSERT_TRUE(Until([&] { return Narration() == Texts::StartTutorial_11(); })) << "shown while the finger leads";
  PlayDraw(false);
  Read(Texts::StartTutorial_11_1());
  EXPECT_TRUE(Tutorials().IsStopBattle());

  Orvane::WeaponStatusController& weapons = Player().GetWeaponStatusController();
  Orvane::ArmorStatusController& armors = Player().GetArmorStatusController();
  // Both ids are read after the draw and before any equipping, since the draw changes which items
  // are owned and so which one ranks highest.
  const int32_t bestWeapon = weapons.GetHighestAttackData()->Id();
  const int32_t bestArmor = armors.GetHighestHitPointData()->Id();
  // The starting point for the check on StartTutorial_13 further down.
  const int32_t pointLevel = weapons.ItemPointLevel();
  Read(Texts::StartTutorial_12());
  // Checked before the channel is opened: the lock must be in place by the time the player can
  // reach the list.
  EXPECT_FALSE(Scrolls(WeaponArmorList())) << "the list holds still under the finger";
  TapFinger(BarButton(ChannelType::HeroStatus), "hero channel button");
  ASSERT_TRUE(Until([&] { return HeroOpen(); }));
  EXPECT_EQ(HeroChannel().NowType(), HeroTab::Weapon);
  bool wasOpen = true;
  ASSERT_TRUE(PlayUntil([&] {
    wasOpen = wasOpen && HeroOpen();
    return !HeroOpen();
  }));
  EXPECT_EQ(weapons.EquipmentId(), bestWeapon);
  EXPECT_EQ(armors.EquipmentId(), bestArmor);
  EXPECT_FALSE(AnyLevelUp(weapons));
  EXPECT_FALSE(AnyLevelUp(armors));
  EXPECT_FALSE(weapons.IsPossibleItemPointLevelUp());
  // The check runs both ways, because what was drawn decides whether the level can rise. If it
  // went from 1 to 2 the text must have been seen; if it stayed at 1 the text must not have been.
  EXPECT_EQ(Seen(Texts::StartTutorial_13()), weapons.ItemPointLevel() > pointLevel)
      << "only the weapon's item-point level-up is explained";
  EXPECT_TRUE(Scrolls(WeaponArmorList()));
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
}

TEST_F(SummonSteps, AnEarlierDrawAndNothingToDoGoStraightToTheClaim) {
  Begin(MissionType::WeaponArmorSummon, &TutorialManager::WeaponArmorGacha, [](Orvane::PlayerDataManager& p) {
    DrawnBefore(p, Orvane::GachaType::WeaponArmor);
    NoEquipmentWork(p);
  });
  // The flag gathers over the whole watch, so a channel that opened and closed again before the
  // end is still caught. A single look afterwards would miss it.
  bool heroOpened = false;
  Watch(2, [&] { heroOpened = heroOpened || HeroOpen(); });
  EXPECT_TRUE(Missions().IsComplete());
  EXPECT_FALSE(Seen(Texts::StartTutorial_10()));
  EXPECT_FALSE(Seen(Texts::StartTutorial_12()));
  EXPECT_FALSE(heroOpened) << "no work: the hero channel is never opened";
  EXPECT_FALSE(Shop().GetGameObject().ActiveInHierarchy());
}

TEST_F(SummonSteps, ArmourWorkAloneStillPresetsTheWeaponTabThenLeadsToTheArmourTab) {
  // Captured by reference because the id chosen during the setup is needed again at the end, to
  // check what was equipped.
  int32_t better = 0;
  Begin(MissionType::WeaponArmorSummon, &TutorialManager::WeaponArmorGacha, [&](Orvane::PlayerDataManager& p) {
    DrawnBefore(p, Orvane::GachaType::WeaponArmor);
    NoEquipmentWork(p);
    // A second armour, stronger than the equipped one.
    Orvane::ArmorStatusController& armors = p.GetArmorStatusController();
    // Takes the first armour the player does not own yet. That it really is stronger is not
    // assumed but checked by the ASSERT after it is added; otherwise there would be no armour work
    // to lead to.
    for (const Orvane::LevelUpItemStatusData* a : armors.LevelUpItemStatusDataList())
      if (!a->Has()) {
        better = a->Id();
        break;
      }
    armors.AddItem(better, 1);
    ASSERT_EQ(armors.GetHighestHitPointData()->Id(), better);
  });
  Read(Texts::StartTutorial_12());
  // Moves the channel to another tab first. If it already stood on the weapon tab, the check after
  // the tap would pass even without a preset.
  HeroChannel().ForceChangeContent(HeroTab::SpecialMove, -1);
  TapFinger(BarButton(ChannelType::HeroStatus), "hero channel button");
  EXPECT_EQ(HeroChannel().NowType(), HeroTab::Weapon) << "preset to the weapon tab all the same";
  TapFinger(&HeroChannel().ArmorButton()->GetGameObject(), "armour tab");
  // Accepts either moment of the change: the unmasked area is still up, or the tab has already
  // switched by the time the test looks.
  EXPECT_TRUE(Tutorials().BackBlackUnmask()->Enabled() || HeroChannel().NowType() == HeroTab::Armor);
  ASSERT_TRUE(Until([&] { return HeroChannel().NowType() == HeroTab::Armor; }));
  ASSERT_TRUE(PlayUntil([&] { return !HeroOpen(); }));
  EXPECT_EQ(Player().GetArmorStatusController().EquipmentId(), better);
  EXPECT_FALSE(Seen(Texts::StartTutorial_13()));
}

TEST_F(SummonSteps, OnlyTheWeaponsItemPointLevelUpIsExplained) {
  Begin(MissionType::WeaponArmorSummon, &TutorialManager::WeaponArmorGacha, [](Orvane::PlayerDataManager& p) {
    DrawnBefore(p, Orvane::GachaType::WeaponArmor);
    ItemPointsOnly(p.GetWeaponStatusController());
    ItemPointsOnly(p.GetArmorStatusController());
    // Equips after the levelling, so that the ranking read here is the one the step will find.
    // Done earlier, a rise in level could leave a better item unequipped and bring the equip part
    // back.
    p.GetWeaponStatusController().SetEquipmentId(p.GetWeaponStatusController().GetHighestAttackData()->Id());
    p.GetArmorStatusController().SetEquipmentId(p.GetArmorStatusController().GetHighestHitPointData()->Id());
  });
  Read(Texts::StartTutorial_12());
  TapFinger(BarButton(ChannelType::HeroStatus), "hero channel button");
  // The weapon and armour tabs share this one button object, so the finger's target alone cannot
  // tell the first visit from the second. The later wait therefore asks for the armour tab as
  // well.
  GameObject* point = &HeroChannel().WeaponArmorContent()->ItemPointLevelUpButton()->GetGameObject();
  ASSERT_TRUE(Until([&] { return FingerTarget() == point; })) << "nothing to equip or level: straight to the points";
  ASSERT_TRUE(Until([&] { return Narration() == Texts::StartTutorial_13(); }));
  ASSERT_TRUE(PlayUntil([&] { return HeroChannel().NowType() == HeroTab::Armor && FingerTarget() == point; }));
  // Gives a text time to appear before its absence is checked.
  RunFor(0.5);
  EXPECT_FALSE(DialogStands()) << "the armour's item-point level-up has no text";
  ASSERT_TRUE(PlayUntil([&] { return !HeroOpen(); }));
  EXPECT_FALSE(Player().GetWeaponStatusController().IsPossibleItemPointLevelUp());
  EXPECT_FALSE(Player().GetArmorStatusController().IsPossibleItemPointLevelUp());
}

// The draw needs gems the battle never earns: without them the draw part is skipped and
// nobody is led into the shop.
TEST_F(SummonSteps, TooFewGemsSkipTheWeaponArmorDrawWithAWarning) {
  Begin(MissionType::WeaponArmorSummon, &TutorialManager::WeaponArmorGacha, [](Orvane::PlayerDataManager& p) {
    Hold(p, Orvane::ItemType::Gem, 0);
    NoEquipmentWork(p);
  });
  // Waiting for the warning proves that the step has run and chosen to skip. The absence checks
  // below would also hold if it had not begun.
  ASSERT_TRUE(Until([&] { return Warned("WeaponArmorGacha: the draw button cannot be pressed"); }));
  RunFor(0.5);
  Note();
  EXPECT_FALSE(Seen(Texts::StartTutorial_10()));
  EXPECT_FALSE(Shop().GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(Missions().IsComplete()) << "the summon mission is left to the guide";
}

TEST_F(SummonSteps, TooFewGemsSkipTheSpecialMoveDrawAndGoOnToTheEquipment) {
  // Unlike the weapon case, no setup takes the equipment work away, so the step is expected to
  // pass over the draw and still come to the equipment text.
  Begin(MissionType::SpecialMoveSummon, &TutorialManager::SpecialMoveGacha,
        [](Orvane::PlayerDataManager& p) { Hold(p, Orvane::ItemType::Gem, 0); });
  ASSERT_TRUE(Until([&] { return Warned("SpecialMoveGacha: the draw button cannot be pressed"); }));
  Read(Texts::StartTutorial_23());
  EXPECT_FALSE(Seen(Texts::StartTutorial_22()));
  EXPECT_NE(FingerTarget(), &Panel(true).GachaHighButton()->GetGameObject());
}

TEST_F(SummonSteps, TheFirstSpecialMoveIsEquippedWithItsLongPressOffAndNoTabPreset) {
  int32_t move = 0;
  Begin(MissionType::SpecialMoveSummon, &TutorialManager::SpecialMoveGacha, [&](Orvane::PlayerDataManager& p) {
    DrawnBefore(p, Orvane::GachaType::SpecialMove);
    Orvane::SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
    ASSERT_TRUE(moves.EquipmentSpecialMoveDataList().empty());
    // Uses the second move in the list on purpose: a finger that simply went to the first icon,
    // owned or not, would fail the id check below.
    move = moves.LevelUpItemStatusDataList()[1]->Id();
    moves.AddItem(move, 1);
  });
  Read(Texts::StartTutorial_23());
  EXPECT_FALSE(Scrolls(SpecialMoveList()));
  TapFinger(BarButton(ChannelType::HeroStatus), "hero channel button");
  // The special-move step leaves the tab as it is, unlike the weapon step, so the player has to be
  // led to the tab button next.
  EXPECT_EQ(HeroChannel().NowType(), HeroTab::Weapon) << "no tab preset";
  TapFinger(&HeroChannel().SpecialMoveButton()->GetGameObject(), "special-move tab");
  // Null is ruled out as well as the tab button, because the finger may have no target between two
  // steps and the next line dereferences it.
  ASSERT_TRUE(Until([&] {
    return FingerTarget() != nullptr && FingerTarget() != &HeroChannel().SpecialMoveButton()->GetGameObject();
  }));
  auto* icon = FingerTarget()->GetComponent<Orvane::ReinforceLevelUpItemIcon>();
  ASSERT_NE(icon, nullptr) << "the finger on the owned move's icon";
  EXPECT_EQ(icon->GetLevelUpItemStatusData()->Id(), move) << "the first owned move in the list's order";
  // Read while the finger is on the icon; the same icon object is asked again after the channel
  // has closed, so the test relies on it outliving the close.
  EXPECT_FALSE(icon->IsPressEnabled());
  ASSERT_TRUE(PlayUntil([&] { return !HeroOpen(); }));
  ASSERT_EQ(Player().GetSpecialMoveStatusController().EquipmentSpecialMoveDataList().size(), 1u);
  EXPECT_EQ(Player().GetSpecialMoveStatusController().EquipmentSpecialMoveDataList().front()->Id(), move);
  EXPECT_TRUE(icon->IsPressEnabled()) << "its long press back";
  EXPECT_TRUE(Scrolls(SpecialMoveList()));
  EXPECT_FALSE(Seen(Texts::StartTutorial_24())) << "no item-point level-up was led";
}

TEST_F(SummonSteps, AnEquippedMoveWithPointsLeftSkipsTheEquippingAndEndsOnTwoTexts) {
  Begin(MissionType::SpecialMoveSummon, &TutorialManager::SpecialMoveGacha, [](Orvane::PlayerDataManager& p) {
    DrawnBefore(p, Orvane::GachaType::SpecialMove);
    Orvane::SpecialMoveStatusController& moves = p.GetSpecialMoveStatusController();
    ItemPointsOnly(moves);
    // Has to follow ItemPointsOnly, which is what gives the player this front item.
    ASSERT_TRUE(moves.AddEquipmentId(moves.LevelUpItemStatusDataList().front()->Id(), -1));
  });
  Read(Texts::StartTutorial_23());
  TapFinger(BarButton(ChannelType::HeroStatus), "hero channel button");
  GameObject* tab = &HeroChannel().SpecialMoveButton()->GetGameObject();
  TapFinger(tab, "special-move tab");
  GameObject* point = &HeroChannel().SpecialMoveContent()->ItemPointLevelUpButton()->GetGameObject();
  ASSERT_TRUE(Until([&] { return FingerTarget() != nullptr && FingerTarget() != tab; }));
  EXPECT_EQ(FingerTarget(), point) << "no icon, no equip: the move is equipped already";
  // Plays on until the text that follows the item-point level-up, so the next check sees the state
  // after the points were spent.
  ASSERT_TRUE(PlayUntil([&] { return Narration() == Texts::StartTutorial_24(); }));
  EXPECT_FALSE(Player().GetSpecialMoveStatusController().IsPossibleItemPointLevelUp());
  Read(Texts::StartTutorial_24());
  Read(Texts::StartTutorial_25());
  ASSERT_TRUE(PlayUntil([&] { return !HeroOpen(); }));
}

// ---- comrade ----

class ComradeStep : public SummonStepBed {
 protected:
  Orvane::UIComradeStatusManager& Channel() const { return *Manager().SceneObjects().uIComradeStatusManager; }
  Orvane::UIComradeContent& Content() const { return *Channel().ComradeContent(); }
  bool ChannelOpen() const { return Channel().GetGameObject().ActiveInHierarchy(); }
  Orvane::ComradeStatusData& First() const {
    return *Player().GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1);
  }
  // Sets both amounts outright. It is static so that the setup lambdas, which capture nothing, can
  // call it on the player they are handed, and the tests can call it again on the running one.
  static void Purse(Orvane::PlayerDataManager& p, double gold, double matatabi) {
    Hold(p, Orvane::ItemType::Gold, gold);
    Hold(p, Orvane::ItemType::Matatabi, matatabi);
  }
  // The reveal after an unlock, tapped through to its close.
  void CloseReveal() {
    Orvane::GetComradeAnimation2* reveal = Content().GetComradeAnimation();
    // The condition also acts: each time it is asked it taps the reveal if that is showing, since
    // one tap may not be enough. It holds once the reveal is hidden and the tutorial's dark
    // backing is up again.
    ASSERT_TRUE(Until([&] {
      if (reveal->GetGameObject().ActiveInHierarchy()) reveal->OnTap();
      return !reveal->GetGameObject().ActiveInHierarchy() && Tutorials().IsDialogBackblack();
    }));
  }
};

TEST_F(ComradeStep, TheLockedFirstComradeIsUnlockedRevealedAndLevelledToTheMission) {
  Begin(MissionType::Comrade1Level, &TutorialManager::ComradeLevelUp,
        [](Orvane::PlayerDataManager& p) { Purse(p, 1e9, 1e9); });
  ASSERT_FALSE(First().IsOpen());
  Read(Texts::StartTutorial_17());
  EXPECT_TRUE(Tutorials().IsStopBattle());
  // Set again so that the amounts are known from here on, whatever the game did with them while
  // the first text stood.
  Purse(Player(), 1e9, 1e9);
  TapFinger(BarButton(ChannelType::ComradeStatus), "comrade channel button");
  EXPECT_EQ(Channel().NowType(), Orvane::UIComradeStatusTab::Comrade);
  Read(Texts::StartTutorial_18());
  Read(Texts::StartTutorial_19());
  // The finger goes to the icon when another comrade is selected. With the first comrade already
  // selected that stop is skipped and the unlock button comes next.
  if (Content().SelectStatusData() != &First()) TapFinger(FingerTarget(), "first comrade's icon");
  TapFinger(&Content().ReleaseButton()->GetGameObject(), "unlock button");
  ASSERT_TRUE(Until([&] { return First().IsOpen(); }));
  CloseReveal();
  Read(Texts::StartTutorial_20());
  GameObject* levelUp = &Content().LevelUpButton()->GetGameObject();
  ASSERT_TRUE(Until([&] { return FingerTarget() == levelUp; }));
  EXPECT_TRUE(Until([&] { return Narration() == Texts::StartTutorial_21(); })) << "shown while the finger waits";
  ASSERT_TRUE(PlayUntil([&] { return Missions().IsComplete(); }));
  EXPECT_GE(First().Level(), 2);
}

TEST_F(ComradeStep, AnUnlockedSelectedComradeGoesFromTheChannelStraightToItsLevelUp) {
  Begin(MissionType::Comrade1Level, &TutorialManager::ComradeLevelUp, [](Orvane::PlayerDataManager& p) {
    Purse(p, 1e9, 1e9);
    // Opened on the data, so no reveal plays and the test has no CloseReveal to go through.
    p.GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1)->Open();
  });
  Read(Texts::StartTutorial_17());
  TapFinger(BarButton(ChannelType::ComradeStatus), "comrade channel button");
  // The premise of the test: with another comrade selected, the icon would rightly come before the
  // level-up button.
  ASSERT_EQ(Content().SelectStatusData(), &First());
  Read(Texts::StartTutorial_18());
  Read(Texts::StartTutorial_20());
  EXPECT_FALSE(Seen(Texts::StartTutorial_19()));
  ASSERT_TRUE(Until([&] { return FingerTarget() != nullptr; }));
  EXPECT_EQ(FingerTarget(), &Content().LevelUpButton()->GetGameObject()) << "no icon before the level-up";
  ASSERT_TRUE(PlayUntil([&] { return Missions().IsComplete(); }));
}

TEST_F(ComradeStep, ACompleteComradeMissionGoesStraightToTheClaim) {
  Begin(MissionType::Comrade1Level, &TutorialManager::ComradeLevelUp, [](Orvane::PlayerDataManager& p) {
    Orvane::ComradeStatusData* first = p.GetComradeStatusController().GetComrade(Orvane::ComradeType::Comrade1);
    first->Open();
    first->LevelUp();
    // The returned data is dropped; the call is made for its effect on the mission. It comes after
    // the level-up and before the completeness check, in the order the dungeon test uses too.
    p.GetMissionDataController().GetMissionData();
    ASSERT_TRUE(p.GetMissionDataController().IsComplete());
  });
  bool opened = false;
  Watch(2, [&] { opened = opened || ChannelOpen(); });
  EXPECT_FALSE(Seen(Texts::StartTutorial_17()));
  EXPECT_FALSE(opened);
}

// Gold and matatabi short: the battle runs while the lifted button cannot be paid, and
// stops again once it can.
TEST_F(ComradeStep, AButtonThePlayerCannotPayLetsTheBattleRunUntilItCan) {
  Begin(MissionType::Comrade1Level, &TutorialManager::ComradeLevelUp,
        [](Orvane::PlayerDataManager& p) { Purse(p, 0, 0); });
  Read(Texts::StartTutorial_17());
  TapFinger(BarButton(ChannelType::ComradeStatus), "comrade channel button");
  Read(Texts::StartTutorial_18());
  Read(Texts::StartTutorial_19());
  if (Content().SelectStatusData() != &First()) TapFinger(FingerTarget(), "first comrade's icon");
  GameObject* release = &Content().ReleaseButton()->GetGameObject();
  ASSERT_TRUE(Until([&] { return FingerTarget() == release; }));
  // Emptied again just before the check, because gold may have come in since the setup while the
  // battle was free to run.
  Purse(Player(), 0, 0);
  // Leaves the tutorial a few frames to notice the new amounts before the battle's state is read.
  RunFor(0.2);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "short of gold: the battle earns it";
  // Gold alone, with matatabi still at 0, is enough for the battle to hold again, which shows that
  // the unlock is paid in gold.
  Purse(Player(), 1e9, 0);
  ASSERT_TRUE(Until([&] { return Tutorials().IsStopBattle(); })) << "payable: the battle holds again";
  TapFinger(release, "unlock button");
  CloseReveal();
  Read(Texts::StartTutorial_20());
  GameObject* levelUp = &Content().LevelUpButton()->GetGameObject();
  ASSERT_TRUE(Until([&] { return FingerTarget() == levelUp; }));
  // The same purse that paid the unlock is short here, because the level-up also asks for
  // matatabi. In order, gold and matatabi of 0 and 0 let the battle run, 1e9 and 0 hold it at the
  // unlock, 1e9 and 0 let it run at the level-up, and 1e9 and 1e9 hold it.
  Purse(Player(), 1e9, 0);
  RunFor(0.2);
  EXPECT_FALSE(Tutorials().IsStopBattle()) << "short of matatabi";
  Purse(Player(), 1e9, 1e9);
  ASSERT_TRUE(Until([&] { return Tutorials().IsStopBattle(); }));
  ASSERT_TRUE(PlayUntil([&] { return Missions().IsComplete(); }));
}

// ---- gold dungeon ----

class DungeonStep : public SummonStepBed {
 protected:
  Orvane::UIDungeonManager& Channel() const { return *Manager().SceneObjects().uIDungeonManager; }
  Orvane::UIDungeonContent& Content() const { return *Channel().DungeonContent(); }
  bool ChannelOpen() const { return Channel().GetGameObject().ActiveInHierarchy(); }
  void BeginWithTicket() {
    Begin(MissionType::GoldDungeonClearProgress, &TutorialManager::DungeonChallenge,
          [](Orvane::PlayerDataManager& p) { Hold(p, Orvane::ItemType::GoldDungeonTicket, 1); });
  }
  // From the first text to the finger on the centred gold dungeon's start button.
  GameObject* LeadToTheStart() {
    // This method returns a value, so it cannot use ASSERT and goes on after a failed EXPECT.
    // Callers have to check the result for null before they use it.
    EXPECT_TRUE(Until([&] { return Narration() == Texts::StartTutorial_14(); }));
    EXPECT_TRUE(Tutorials().IsStopBattle());
    TapFinger(BarButton(ChannelType::Dungeon), "dungeon channel button");
    Read(Texts::StartTutorial_15());
    Orvane::MainGame::UIDungeon::DungeonPanel* central = Content().Central();
    EXPECT_NE(central, nullptr);
    // Stands in for an ASSERT: the panel is dereferenced right after.
    if (central == nullptr) return nullptr;
    EXPECT_EQ(central->GetDungeonType(), Orvane::DungeonType::GoldDungeon);
    GameObject* start = &central->StartButton()->GetGameObject();
    EXPECT_TRUE(Until([&] { return FingerTarget() == start; }));
    EXPECT_TRUE(Until([&] { return Narration() == Texts::StartTutorial_16(); })) << "shown while the finger waits";
    EXPECT_FALSE(Content().Scroll()->Enabled()) << "the list holds the gold dungeon in the middle";
    EXPECT_EQ(LiftOrder(central->GetGameObject()), Tutorials().GetSortingOrder(false));
    return start;
  }
};

TEST_F(DungeonStep, StartingTheCentredGoldDungeonReleasesTheBattleAndTheList) {
  BeginWithTicket();
  GameObject* start = LeadToTheStart();
  ASSERT_NE(start, nullptr);
  TapFinger(start, "start button");
  // The order matters: the channel closes first, then the battle is let go, and the finger, lift
  // and scroll checks are made after both.
  ASSERT_TRUE(Until([&] { return !ChannelOpen(); }));
  ASSERT_TRUE(Until([&] { return !Tutorials().IsStopBattle(); }));
  EXPECT_EQ(FingerTarget(), nullptr);
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  EXPECT_TRUE(Content().Scroll()->Enabled());
  // Starting the dungeon is not clearing it, so the mission number must not have moved yet.
  EXPECT_EQ(Missions().MissionNumber(), milestone) << "the mission waits for the run's result";
}

TEST_F(DungeonStep, AnotherCentredDungeonGivesWayToTheGoldOneBeforeTheText) {
  BeginWithTicket();
  Content().SetCenter(Orvane::DungeonType::MatatabiDungeon);
  ASSERT_NE(Content().Central(), nullptr);
  // Makes sure the list really was moved away; otherwise the test would pass without any centring
  // having taken place.
  ASSERT_NE(Content().Central()->GetDungeonType(), Orvane::DungeonType::GoldDungeon);
  // The check itself is inside LeadToTheStart, which expects the gold dungeon in the middle once
  // StartTutorial_15 has been read.
  ASSERT_NE(LeadToTheStart(), nullptr);
}

TEST_F(DungeonStep, TheSceneEndingDuringTheCentringEndsTheStepAndTheNextSceneStartsItAgain) {
  BeginWithTicket();
  // Another dungeon in the middle gives the list a way to travel, and so a moment in which the
  // scene can be ended.
  Content().SetCenter(Orvane::DungeonType::MatatabiDungeon);
  ASSERT_TRUE(Until([&] { return Narration() == Texts::StartTutorial_14(); }));
  TapFinger(BarButton(ChannelType::Dungeon), "dungeon channel button");
  // Waits until the list is in motion, so that the scene change below cuts into the centring and
  // not into the time before or after it.
  ASSERT_TRUE(Until([&] { return Content().IsAnimationScroll(); })) << "the list on its way to the gold dungeon";
  platform::engine::Scenes::LoadSceneAsync("Splash");
  ASSERT_TRUE(RunUntil([] { return !platform::engine::Scenes::IsSceneLoaded("GameScene"); }));

  // Empties the record of texts, so that it covers the new scene alone.
  seen.clear();
  OpenScene();
  ASSERT_EQ(Missions().MissionNumber(), milestone) << "the mission came through the scene change";
  ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  // Starts the step by hand if the opened scene has not already set a tutorial going; an
  // unconditional call could start a second one on top of it.
  if (!Progress().IsTutorial()) Tutorials().DungeonChallenge();
  EXPECT_TRUE(Until([&] { return Narration() == Texts::StartTutorial_14(); })) << "from the step's start";
  EXPECT_TRUE(Tutorials().IsStopBattle());
}

TEST_F(DungeonStep, LeavingTheChannelUnstartedWaitsForTheMissionWithoutAFinger) {
  BeginWithTicket();
  ASSERT_NE(LeadToTheStart(), nullptr);
  // Leaves the channel the way a player would who goes elsewhere, without the start button having
  // been tapped.
  Bar().ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
  ASSERT_TRUE(Until([&] { return !Tutorials().IsStopBattle(); }));
  // Half a second in which a finger, a lifted control or a text would have time to come back
  // before the checks that none is there.
  RunFor(0.5);
  EXPECT_EQ(FingerTarget(), nullptr);
  EXPECT_FALSE(Tutorials().MoveFingerAnimator()->GetGameObject().ActiveSelf());
  EXPECT_EQ(Tutorials().LiftedCount(), 0u);
  EXPECT_FALSE(DialogStands());
  EXPECT_EQ(Missions().MissionNumber(), milestone);
}

TEST_F(DungeonStep, ACompleteGoldDungeonMissionSkipsTheDungeonPart) {
  Begin(MissionType::GoldDungeonClearProgress, &TutorialManager::DungeonChallenge, [](Orvane::PlayerDataManager& p) {
    // Records a clear on the dungeon's data without playing a run, which is enough to complete the
    // mission before the step begins.
    p.GetDungeonDataController().GetStatusData(Orvane::DungeonType::GoldDungeon)->DungeonClear(1);
    p.GetMissionDataController().GetMissionData();
    ASSERT_TRUE(p.GetMissionDataController().IsComplete());
  });
  // Lets the step run for a while first: checked at once, the three absences below would hold even
  // if the step were about to lead into the dungeon.
  RunFor(1);
  Note();
  EXPECT_FALSE(Seen(Texts::StartTutorial_14()));
  EXPECT_FALSE(ChannelOpen());
  EXPECT_FALSE(Tutorials().IsStopBattle());
}

}  // namespace
}  // namespace orvane_tutorial_test
