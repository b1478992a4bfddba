// The equipment channel over a fresh game state: tab switching that keeps the shared
// weapon and armour content and each kind's list position, locked tabs, the looks of the
// all-level-up and item-point buttons, the item-point level by tap and hold, the status
// panel opened from the grid, equipping, the one-time centring on a new strongest item,
// the badges kept from the controllers' events, and the level-up slot icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ColorDefine.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "screens/comrade/ProfileDialog.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/hero/UIHeroStatusManager.h"
#include "screens/hero/status/StatusDialogLooks.h"
#include "screens/hero/equipment/UIHiddenTreasureContent.h"
#include "screens/hero/equipment/UISpecialMoveContent.h"
#include "screens/hero/equipment/UITacticsContent.h"
#include "screens/hero/equipment/SelectEquipLevelUpItemIcon.h"
#include "screens/hero/equipment/UIWeaponArmorContent.h"
#include "screens/hero/status/WeaponArmorStatusDialog.h"
#include "shell/NoticeDialog.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/MissionDataController.h"
#include "state/player/StateFixture.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/widgets/GaugeAnimation.h"

namespace {

using namespace Orvane;
using Orvane::MainGame::UIHeroStatus::DialogType;
using Orvane::MainGame::UIHeroStatus::SelectEquipLevelUpItemIcon;
using Orvane::MainGame::UIHeroStatus::UIHeroStatusManager;
using Orvane::MainGame::UIHeroStatus::UIWeaponArmorContent;
using Orvane::MainGame::UI::WeaponArmorStatusDialog;
using platform::engine::GameObject;
using platform::engine::Vector2;

// The paths below are built from this one. Globals in one file are initialised from top to bottom,
// so it has to stay above kContent and kList, and a renamed node needs changing only here.
const std::string kChannel = "Hud/HeroStatus/";
const std::string kContent = kChannel + "Contents/WeaponArmorContent/";
const std::string kList = kContent + "ItemList/Content/";
// Starts from the HUD root and not from kChannel, because the status dialog hangs under its own
// manager beside the channel.
const std::string kDialogButtons = "Hud/ItemStatusDialogManager/WeaponArmorStatusDialog/Window/Body/ButtonParent/";

// Fixture that holds one player and one HUD per test. SetUp prepares the player and the released
// tabs. Each test then calls Build before it uses any helper that reads manager_ or dialogs_, and
// usually gives items with Own before OpenChannel when the opening itself should see them.
class EquipmentChannelTest : public state_test::StateTest {
 protected:
  // The release has to come last: it reads its thresholds from ReleaseContentDefine, which needs
  // the master data, and it writes to the player that Open returns. Clearing past the largest of
  // the three thresholds clears the other two as well. It also precedes Build, so the tabs are
  // created with their release state settled.
  void SetUp() override {
    StateTest::SetUp();
    // A fixed portrait size keeps screen points stable for the tests that tap, one of which moves
    // a point by a fixed number of pixels.
    platform::engine::Screen::SetSize(1080, 1920);
    ReleaseContentDefine::SetMasterData(master_);
    ReleaseContentDefine::ResetDerivedConditions();
    player_ = &Open();
    // Every tab but the hidden treasures (hero level 75) is released.
    Release(std::max({ReleaseContentDefine::WeaponContent().Value, ReleaseContentDefine::SpecialMoveContent().Value,
                      ReleaseContentDefine::TacticsContent().Value}));
  }
  // ReleaseContentDefine is reached through static calls, so what SetUp gave it would outlive this
  // test. The pointer and the derived conditions are both reset, so that the next test does not
  // start from this one's master data.
  void TearDown() override {
    StateTest::TearDown();
    ReleaseContentDefine::SetMasterData(nullptr);
    ReleaseContentDefine::ResetDerivedConditions();
  }
  // shortList: a viewport of one row, so that the ten items of a kind scroll.
  void Build(bool shortList = false) {
    // The order matters here: the manager takes the notice dialog when it is created, and it is
    // given the status dialogs before it is initialised. The final Step lets one frame pass before
    // a test looks at the result.
    canvas_ = &platform::ui::Node::Screen("Hud").Object();
    notice_ = NoticeDialog::Create(canvas_);
    manager_ = UIHeroStatusManager::Create(canvas_, notice_);
    // The HUD's status dialogs, above the channel as in the game scene.
    dialogs_ = GameObject::Create("ItemStatusDialogManager", canvas_)->AddComponent<ItemStatusDialogManager>();
    dialogs_->Initialize(*player_);
    manager_->SetItemStatusDialogs(dialogs_);
    manager_->Initialize(player_, nullptr, [this] { ++dungeonJumps_; });
    // Only counts the calls, so a test can tell that the close button reached the action without
    // needing a main scene.
    manager_->SetCloseAction([this] { ++closes_; });
    if (shortList)
      Content().ReinforceIconScroll()->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetSizeDelta(
          {930, 180});
    Step();
  }
  // A tap, then the frames the button's click takes.
  ::testing::AssertionResult Tap(platform::ui::TestDriver& driver, const std::string& path) {
    // The driver's own reason becomes the assertion message, so a tap that could not reach its
    // target explains itself at the ASSERT_TRUE of the caller. The wait runs only after a
    // successful tap.
    const auto result = driver.Tap(path);
    if (!result.ok) return ::testing::AssertionFailure() << result.reason;
    Run(0.5);
    return ::testing::AssertionSuccess();
  }
  // The two -1 values ask for no particular tab. On a freshly built channel this leaves the weapon
  // tab open, which the tests rely on.
  void OpenChannel() {
    manager_->Open(-1, -1);
    Step();
  }
  // Mission progress past `value`, announced as a cleared mission.
  void Release(float value) {
    // The cast drops the fraction and one is added, so the mission number always ends above the
    // threshold: 12.0 and 12.7 both give 13. The event is invoked by hand so that listeners hear
    // of the change, as the number alone is set directly.
    MissionDataController& missions = player_->GetMissionDataController();
    missions.SetMissionNumber(static_cast<int32_t>(value) + 1);
    missions.OnClearMission.Invoke();
  }
  UIWeaponArmorContent& Content() const { return *manager_->WeaponArmorContent(); }
  // The tab's dialog as the tab sees it, and the dialog it opened (none when closed).
  Orvane::MainGame::UIHeroStatus::IWeaponArmorTabDialog& Tab() const { return *Content().GetWeaponArmorStatusDialog(); }
  // Null while no tab dialog is open, so a test asserts it is set before reading through it. It
  // turns null as soon as the dialog is closed, even while the closing animation still runs.
  WeaponArmorStatusDialog* Dialog() const { return dialogs_->WeaponArmorTabDialog(); }
  WeaponStatusController& Weapons() const { return player_->GetWeaponStatusController(); }
  ArmorStatusController& Armors() const { return player_->GetArmorStatusController(); }
  // Reads where the scrolled content really is, not the value last passed to SetPosition, so it
  // shows whether a switch of kind restored the position.
  Vector2 ListPosition() const {
    return Content().ReinforceIconScroll()->Scroll()->Content()->AnchoredPosition();
  }
  // Gives copies of the weapon at `index`, owning it.
  WeaponStatusData& Own(size_t index, int copies) {
    // at() throws on an index outside the list instead of reading past it. The copies go in
    // through the controller and not straight into the item, so the controller's listeners can
    // react, which the badge test depends on. The reference returned is the controller's own item,
    // so later edits to it are seen by the screen.
    WeaponStatusData& weapon = *Weapons().WeaponStatusDataList().at(index);
    Weapons().AddItem(weapon.Id(), copies);
    return weapon;
  }

  // Set by SetUp. The other pointers stay null until Build fills them, and the fixture deletes
  // none of them.
  PlayerDataManager* player_ = nullptr;
  GameObject* canvas_ = nullptr;
  NoticeDialog* notice_ = nullptr;
  UIHeroStatusManager* manager_ = nullptr;
  ItemStatusDialogManager* dialogs_ = nullptr;
  int dungeonJumps_ = 0;
  int closes_ = 0;
};

// Uses a different offset for each visit so that a mixed-up position shows: weapons are left at
// 120, armour at 60, then weapons at 90. Each must come back with its own value, whether the kinds
// are switched directly or through another tab.
TEST_F(EquipmentChannelTest, WeaponAndArmourShareTheContentAndKeepEachKindsPosition) {
  Build(true);
  EXPECT_FALSE(manager_->GetGameObject().ActiveSelf()) << "closed until the channel bar opens it";
  EXPECT_EQ(manager_->NowType(), DialogType::Weapon);

  OpenChannel();
  ASSERT_TRUE(Content().GetGameObject().ActiveSelf());
  EXPECT_EQ(Content().ItemKind(), UIWeaponArmorContent::WeaponKind);
  EXPECT_EQ(manager_->TitleText()->Text(), ScriptLocalization::Common::Weapon());
  EXPECT_FALSE(manager_->WeaponButton()->IsEnable()) << "the open tab's button waits for another tab";
  // The list must count the items of the kind now shown. The same comparison is made with the
  // armour list after the switch.
  EXPECT_EQ(Content().ReinforceIconScroll()->MaxItemCount(),
            static_cast<int>(Weapons().LevelUpItemStatusDataList().size()));

  const Vector2 weaponAt{0, 120};
  Content().ReinforceIconScroll()->SetPosition(weaponAt);
  manager_->OpenContent(DialogType::Armor);
  EXPECT_TRUE(Content().GetGameObject().ActiveSelf());
  EXPECT_EQ(Content().ItemKind(), UIWeaponArmorContent::ArmorKind);
  EXPECT_EQ(manager_->TitleText()->Text(), ScriptLocalization::Common::Armor());
  EXPECT_TRUE(manager_->WeaponButton()->IsEnable());
  EXPECT_FALSE(manager_->ArmorButton()->IsEnable());
  EXPECT_EQ(Content().ReinforceIconScroll()->MaxItemCount(),
            static_cast<int>(Armors().LevelUpItemStatusDataList().size()));
  const Vector2 armorAt{0, 60};
  Content().ReinforceIconScroll()->SetPosition(armorAt);

  manager_->OpenContent(DialogType::Weapon);
  EXPECT_EQ(ListPosition().y, weaponAt.y) << "the weapon list comes back where it was";
  // Another tab closes the shared content, which keeps the position as it closes.
  Content().ReinforceIconScroll()->SetPosition(Vector2{0, 90});
  manager_->OpenContent(DialogType::SpecialMove);
  EXPECT_FALSE(Content().GetGameObject().ActiveSelf());
  EXPECT_TRUE(manager_->SpecialMoveContent()->GetGameObject().ActiveSelf());
  EXPECT_EQ(manager_->TitleText()->Text(), ScriptLocalization::Common::SpecialMove());
  // Armour is opened from the special moves while weapons were the last kind shown. The 90 must
  // therefore have been kept for weapons and must not have replaced armour's 60.
  manager_->OpenContent(DialogType::Armor);
  EXPECT_EQ(ListPosition().y, armorAt.y);
  EXPECT_FALSE(manager_->SpecialMoveContent()->GetGameObject().ActiveSelf());
  manager_->OpenContent(DialogType::Weapon);
  EXPECT_EQ(ListPosition().y, 90.0f);

  // The channel opens on the tab it is asked for; closing the channel closes it.
  manager_->Open(static_cast<int>(DialogType::Tactics), 7);
  EXPECT_TRUE(manager_->TacticsContent()->GetGameObject().ActiveSelf());
  manager_->Close();
  EXPECT_FALSE(manager_->TacticsContent()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(manager_->GetGameObject().ActiveSelf());
}

// Checks both outcomes of a tab button: the locked one raises the notice and leaves the current
// type alone, the released one changes it.
TEST_F(EquipmentChannelTest, ALockedTabTellsItsConditionAndDoesNotSwitch) {
  Build();
  OpenChannel();
  ChangeDialogButton* hidden = manager_->HiddenTreasureButton();
  ASSERT_TRUE(hidden->IsLock()) << "hero level 75 is far off";
  EXPECT_FALSE(manager_->TacticsButton()->IsLock());
  platform::ui::TestDriver driver([this] { Step(); });
  // While a tab is locked, the tap goes to the LockButton below the tab's button and not to the
  // tab's button itself.
  ASSERT_TRUE(Tap(driver, kChannel + "HiddenTreasureButton/LockButton"));
  EXPECT_EQ(manager_->NowType(), DialogType::Weapon);
  EXPECT_TRUE(notice_->GetGameObject().ActiveSelf());
  EXPECT_EQ(notice_->ShownType(), NoticeDialog::NoticeDialogType::LockContent);
  EXPECT_FALSE(manager_->HiddenTreasureContent()->GetGameObject().ActiveSelf());

  // An open tab button switches.
  ASSERT_TRUE(Tap(driver, "ArmorButton"));
  EXPECT_EQ(manager_->NowType(), DialogType::Armor);
  EXPECT_FALSE(manager_->IsOpenDialog());
  // The close button runs the close action the main scene gives (back to the home screen).
  ASSERT_TRUE(Tap(driver, kChannel + "CloseButton"));
  EXPECT_EQ(closes_, 1);
}

TEST_F(EquipmentChannelTest, AForcedSwitchShowsTheKindOfItsTab) {
  Build();
  // The tutorial's switch skips OpenContent; the armour tab still shows armour.
  manager_->ForceChangeContent(DialogType::Armor);
  EXPECT_EQ(manager_->NowType(), DialogType::Armor);
  EXPECT_EQ(Content().ItemKind(), UIWeaponArmorContent::ArmorKind);
  // Comparing the first item as well catches a switch that changes the kind but leaves the other
  // kind's items in the list.
  EXPECT_EQ(Content().ReinforceIconScroll()->LevelUpItemStatusDataList().front()->Id(),
            Armors().LevelUpItemStatusDataList().front()->Id());
  EXPECT_EQ(Content().GetParts().itemPointLevelNameText->Text(), ScriptLocalization::Common::HeartLevel());
  // Going back as well proves that the forced switch moves the buttons' enabled state in both
  // directions.
  manager_->ForceChangeContent(DialogType::Weapon);
  EXPECT_EQ(Content().ItemKind(), UIWeaponArmorContent::WeaponKind);
  EXPECT_FALSE(manager_->WeaponButton()->IsEnable());
  EXPECT_TRUE(manager_->ArmorButton()->IsEnable());
}

// The button is possible as soon as one item can be levelled or exchanged, and impossible when
// none can. The exchange is tested alone first, then together with a level-up.
TEST_F(EquipmentChannelTest, AllLevelUpButtonFollowsWhatTheCopiesAllow) {
  Build();
  OpenChannel();
  SelectStatusButton* all = Content().AllLevelUpButton();
  // The starting weapon alone, without copies to spend.
  for (LevelUpItemStatusData* item : Weapons().LevelUpItemStatusDataList())
    ASSERT_FALSE(item->IsPossibleLevelUp() || item->IsPossibleExchange());
  EXPECT_EQ(all->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_FALSE(all->IsEnable());
  EXPECT_FALSE(all->Badge()->IsLit());

  // One weapon at its maximum with enough copies to exchange.
  WeaponStatusData& maxed = Own(1, 1);
  // The level is written straight to the save data, so no copies are spent on the way to the
  // maximum.
  maxed.SaveData().SetLevel(maxed.MaxLevel());
  // Adds just the difference, so the quantity lands exactly on the exchange threshold: with 10
  // needed and 1 held it would add 9.
  maxed.AddQuantity(maxed.ExchangeQuantity() - maxed.Quantity());
  ASSERT_TRUE(maxed.IsPossibleExchange());
  // The button is refreshed explicitly, because the item was edited directly and not through the
  // content.
  Content().SetAllLevelUpButton();
  EXPECT_EQ(all->StatusIndex(), SelectStatusButton::PossibleIndex);
  EXPECT_TRUE(all->IsEnable());
  EXPECT_TRUE(all->Badge()->IsLit());

  // Levelling all spends the surplus and the button goes back to impossible.
  WeaponStatusData& copies = Own(2, 40);
  const int32_t before = copies.Level();
  // The handler is called directly, so its effects are checked without any frame passing. One call
  // must both raise the second weapon's level and use up the first one's exchange.
  Content().OnClickAllLevelUpButton();
  EXPECT_GT(copies.Level(), before);
  EXPECT_FALSE(maxed.IsPossibleExchange());
  EXPECT_EQ(all->StatusIndex(), SelectStatusButton::ImpossibleIndex);
}

// Walks the button through its looks in order: impossible at the start, possible once points are
// gathered, impossible again when they are spent, and MAX at the end.
TEST_F(EquipmentChannelTest, ItemPointButtonHasThreeLooksAndLevelsByTapAndHold) {
  Build();
  OpenChannel();
  SelectStatusButton* button = Content().ItemPointLevelUpButton();
  ASSERT_FALSE(Weapons().IsPossibleItemPointLevelUp());
  EXPECT_EQ(button->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_FALSE(button->IsEnable());
  EXPECT_EQ(Content().GetParts().itemPointLevelNameText->Text(), ScriptLocalization::Common::AssaultLevel());

  // Copies levelled until the points cover several item-point levels.
  int guard = 0;
  // The body sees guard from 1 to 200, so guard % 5 gives the indexes 1, 2, 3, 4, 0 in turn, each
  // receiving 50 copies. The loop stops once the total points exceed the next request by 600. The
  // guard bounds it to 200 passes should that never happen.
  while (guard++ < 200) {
    Own(static_cast<size_t>(guard % 5), 50);
    // AllLevelUp needs both lists to report into. The test ignores them, since only the points
    // gained matter here.
    std::vector<UIWeaponArmorContent::LevelUpData> l;
    std::vector<UIWeaponArmorContent::ExchangeData> e;
    Weapons().AllLevelUp(l, e);
    int64_t last = 0, request = 0;
    Weapons().RequestLevelUpItemTotalPoint(last, request);
    if (Weapons().ItemTotalPoint() >= request + 600) break;
  }
  // The points were raised through the controller, so the gauge and button are redrawn before
  // their look is checked.
  Content().SetGauge(false);
  ASSERT_TRUE(Weapons().IsPossibleItemPointLevelUp());
  EXPECT_EQ(button->StatusIndex(), SelectStatusButton::PossibleIndex);
  EXPECT_TRUE(button->IsEnable());
  EXPECT_TRUE(button->Badge()->IsLit());

  platform::ui::TestDriver driver([this] { Step(); });
  const int32_t start = Weapons().ItemPointLevel();
  ASSERT_TRUE(Tap(driver, "ItemPointLevelUpButton"));
  EXPECT_EQ(Weapons().ItemPointLevel(), start + 1) << "a tap levels once";
  ASSERT_TRUE(driver.HoldFor("ItemPointLevelUpButton", 2.0).ok);
  // The tap already brought the level to start + 1. Requiring more than start + 2 means that the
  // hold added at least two levels, so a hold that counted as a single press would fail.
  EXPECT_GT(Weapons().ItemPointLevel(), start + 2) << "a hold repeats";
  EXPECT_FALSE(Weapons().IsPossibleItemPointLevelUp()) << "the hold runs until the points are short";
  EXPECT_FALSE(button->IsEnable());
  const std::string bonus = Content().GetParts().itemPointStatusText->Text();
  EXPECT_FALSE(bonus.empty());
  // The bonus is shown as a signed percentage, in the form of "+5%".
  EXPECT_EQ(bonus.front(), '+');
  EXPECT_EQ(bonus.back(), '%');

  // At the maximum the button reads MAX in yellow, disabled and without badge.
  auto& points = Weapons().GetItemPointController();
  // Loads the same level table again with a huge point total that still fits in 32 bits. If even
  // that does not reach the top level, only the checks below are skipped, as those above have
  // already run.
  points.Initialize(points.ItemPointDataList(), 2'000'000'000, 200, 50);
  if (!Weapons().IsItemPointMaxLevel()) GTEST_SKIP() << "no maximum reachable here";
  Content().SetGauge(false);
  EXPECT_EQ(button->StatusIndex(), SelectStatusButton::MaxIndex);
  EXPECT_FALSE(button->IsEnable());
  EXPECT_FALSE(button->Badge()->IsLit());
  std::string text;
  ASSERT_TRUE(platform::ui::TestDriver::TextOf("ItemPointLevelUpButton", text));
  EXPECT_EQ(text, ScriptLocalization::Common::MAX());
  const int32_t atMax = Weapons().ItemPointLevel();
  // The result of the hold is left unread because a disabled button may refuse it. What counts is
  // that the level does not move.
  driver.HoldFor("ItemPointLevelUpButton", 1.0);
  EXPECT_EQ(Weapons().ItemPointLevel(), atMax);
}

// Follows one dialog through opening, closing, refilling and equipping. The dialog belongs to the
// HUD while the grid belongs to the channel, so both sides are checked after each tap.
TEST_F(EquipmentChannelTest, TheGridOpensTheStatusDialogInTabModeAndEquipsOnlyOwnedItems) {
  Build();
  WeaponStatusData& owned = Own(1, 1);
  OpenChannel();
  platform::ui::TestDriver driver([this] { Step(); });
  const int32_t equipped = Weapons().EquipmentId();

  // An item not owned: the dialog opens on it in tab mode; equip changes nothing but redraws.
  const int unownedIndex = 3;
  WeaponStatusData& unowned = *Weapons().WeaponStatusDataList().at(unownedIndex);
  ASSERT_FALSE(unowned.Has());
  ASSERT_TRUE(Tap(driver, kList + "3/Button")) << driver.WhyUnreachable(kList + "3/Button");
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Tab().IsOpen());
  EXPECT_EQ(Tab().StatusData(), &unowned);
  EXPECT_EQ(Dialog()->StatusData(), &unowned);
  EXPECT_TRUE(Dialog()->IsTabMode());
  EXPECT_TRUE(Dialog()->ButtonParent()->ActiveSelf());
  EXPECT_FALSE(Dialog()->CloseScreen()->ActiveSelf()) << "the grid stays usable under the dialog";
  EXPECT_TRUE(Content().GetParts().closeButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Dialog()->EquipButton()->IsEnable());
  // Called directly because the disabled equip button cannot be used to get here. The content
  // itself must refuse an item that is not owned.
  Content().Equip();
  EXPECT_EQ(Weapons().EquipmentId(), equipped);
  EXPECT_TRUE(Tab().IsOpen());

  // The same item again closes the dialog and the close cover.
  ASSERT_TRUE(Tap(driver, kList + "3/Button"));
  EXPECT_FALSE(Tab().IsOpen());
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_FALSE(Content().GetParts().closeButton->GetGameObject().ActiveSelf());
  // The tab lets go of the dialog at once, but the dialog manager counts it as open until its
  // animation has finished.
  Run(1.0);
  EXPECT_FALSE(dialogs_->IsOpenDialog()) << "the close animation ends";

  // Another item refills the open dialog; equipping an owned one moves the equipped mark.
  ASSERT_TRUE(Tap(driver, kList + "3/Button"));
  // Kept to compare addresses after the next tap: choosing another item must refill this dialog,
  // not close it and open a second one.
  WeaponArmorStatusDialog* first = Dialog();
  ASSERT_TRUE(Tap(driver, kList + "1/Button"));
  ASSERT_EQ(Dialog(), first) << "the same instance, not a copy";
  EXPECT_EQ(Tab().StatusData(), &owned);
  EXPECT_TRUE(Dialog()->ChangeParameter()->GetGameObject().ActiveSelf()) << "a weapon beside the equipped one";
  ASSERT_TRUE(Dialog()->EquipButton()->IsEnable());
  ASSERT_TRUE(Tap(driver, kDialogButtons + "EquipButton")) << driver.WhyUnreachable(kDialogButtons + "EquipButton");
  EXPECT_EQ(Weapons().EquipmentId(), owned.Id());
  EXPECT_TRUE(Weapons().IsDirty());
  EXPECT_EQ(Content().EquipItemData(), &owned);
  EXPECT_EQ(Content().GetParts().equipItemNameText->Text(), owned.Name());
  // Exactly one id is expected, so the mark of the previously equipped weapon must be gone.
  EXPECT_EQ(Content().ReinforceIconScroll()->EquipmentIdList(), std::vector<int>{owned.Id()});
  EXPECT_TRUE(Dialog()->IsEquipped());
  EXPECT_FALSE(Dialog()->EquipButton()->IsEnable());

  // A tap beside the dialog closes it.
  Vector2 beside;
  ASSERT_TRUE(driver.ScreenPointOf(kContent + "ItemList", beside));
  // A grid point at x 540 would become x 40, which is still on the 1080-wide screen.
  beside.x -= 500;  // left of the grid, below the dialog
  driver.TapAt(beside);
  Run(0.2);
  EXPECT_FALSE(Tab().IsOpen());
  // Closing the channel closes the dialog, which lives with the HUD.
  ASSERT_TRUE(Tap(driver, kList + "1/Button"));
  ASSERT_TRUE(Tab().IsOpen());
  manager_->Close();
  EXPECT_FALSE(Tab().IsOpen());
  // The tab must also forget the item, so that nothing stale is left for the next opening.
  EXPECT_EQ(Tab().StatusData(), nullptr);
  Run(1.0);
  EXPECT_FALSE(dialogs_->IsOpenDialog());
}

// The list may move only when the strongest item changes, not at every level-up. CenterRequests is
// a running count: 1 after opening, 2 after the change, and still 2 after further levels.
TEST_F(EquipmentChannelTest, ALevelUpFromTheDialogMakesANewStrongestItemCentredOnce) {
  Build();
  // A weapon owned plainly is the strongest; a weaker one has copies for many levels.
  WeaponStatusData& rising = Own(1, 400);
  WeaponStatusData& held = Own(2, 1);
  OpenChannel();
  ASSERT_EQ(Weapons().GetHighestStatusData(), &held);
  EXPECT_EQ(Content().CenterRequests(), 1) << "opening centres the strongest item";
  EXPECT_EQ(Content().ReinforceIconScroll()->MaxPowerItemId(), held.Id());
  // Lets time pass after the centring, before a cell of that list is tapped.
  Run(0.6);

  platform::ui::TestDriver driver([this] { Step(); });
  const std::string path = kList + std::to_string(Weapons().GetDataIndex(rising.Id())) + "/Button";
  ASSERT_TRUE(Tap(driver, path)) << driver.WhyUnreachable(path);
  ASSERT_NE(Dialog(), nullptr);
  ASSERT_EQ(Dialog()->StatusData(), &rising);
  EXPECT_EQ(Dialog()->MaxPowerItemId(), held.Id());
  EXPECT_FALSE(Dialog()->MaxPowerNoticeIcon()->IsLit());
  // The text and the play count are taken before the tap, since the checks after it only ask
  // whether they changed.
  const std::string levelText = Dialog()->LevelText()->Text();
  const int flashes = Dialog()->GetGaugeAnimation()->PlayCount();
  ASSERT_TRUE(Dialog()->LevelUpButton()->IsEnable());
  ASSERT_TRUE(Tap(driver, kDialogButtons + "LevelUpButton")) << driver.WhyUnreachable(kDialogButtons + "LevelUpButton");
  EXPECT_GT(rising.Level(), 1);
  EXPECT_TRUE(Weapons().IsDirty());
  EXPECT_GT(Dialog()->GetGaugeAnimation()->PlayCount(), flashes) << "the dialog plays its level-up";
  EXPECT_NE(Dialog()->LevelText()->Text(), levelText);
  ASSERT_EQ(Weapons().GetHighestStatusData(), &rising) << "the levels made it the strongest";
  EXPECT_EQ(Content().CenterRequests(), 2) << "centred once on the new strongest item";
  EXPECT_EQ(Content().ReinforceIconScroll()->MaxPowerItemId(), rising.Id());
  EXPECT_EQ(Dialog()->MaxPowerItemId(), rising.Id());
  EXPECT_TRUE(Dialog()->MaxPowerNoticeIcon()->IsLit()) << "the dialog shows the strongest badge";

  // Further level-ups with the same strongest item leave the list where it is.
  rising.AddQuantity(400);
  Content().WeaponArmorLevelUp();
  Content().OnClickAllLevelUpButton();
  EXPECT_EQ(Content().CenterRequests(), 2);
}

TEST_F(EquipmentChannelTest, TheProfileButtonShowsTheHerosProfileUntilTheChannelCloses) {
  Build();
  OpenChannel();
  ProfileDialog* profile = Content().GetParts().profileDialog.Get();
  ASSERT_NE(profile, nullptr);
  EXPECT_FALSE(profile->IsShown());
  platform::ui::TestDriver driver([this] { Step(); });
  ASSERT_TRUE(Tap(driver, kContent + "ProfileButton")) << driver.WhyUnreachable(kContent + "ProfileButton");
  Run(1.0);
  EXPECT_TRUE(profile->IsShown());
  // The profile dialog carries a comrade's data or none, and none stands for the hero.
  EXPECT_EQ(profile->StatusData(), nullptr) << "the hero's page, no comrade";
  manager_->Close();
  Run(1.0);
  EXPECT_FALSE(profile->IsShown());
}

// The channel is never opened through Open here. Its object is only switched on and off, so a lit
// badge must come from the controllers' events and not from a refresh on opening.
TEST_F(EquipmentChannelTest, BadgesFollowTheControllersWhileTheChannelIsClosed) {
  Build();
  NoticeIcon* weaponBadge = Content().GetParts().weaponNoticeIcon.Get();
  NoticeIcon* armorBadge = Content().GetParts().armorNoticeIcon.Get();
  // Shown on the tabs even with the channel hidden: the badges live on their buttons.
  manager_->GetGameObject().SetActive(true);
  EXPECT_FALSE(weaponBadge->IsLit()) << "nothing stronger, no copies, no item-point level";
  EXPECT_FALSE(armorBadge->IsLit());

  manager_->GetGameObject().SetActive(false);
  // Given while the object is inactive: the listeners must still be attached then, or the badge
  // would be dark when the object returns.
  Own(1, 1);  // a first copy of a stronger weapon
  manager_->GetGameObject().SetActive(true);
  EXPECT_TRUE(weaponBadge->IsLit());
  EXPECT_FALSE(armorBadge->IsLit());

  // Equipping the stronger one clears it again.
  Weapons().SetEquipmentId(Weapons().WeaponStatusDataList()[1]->Id());
  EXPECT_FALSE(weaponBadge->IsLit());

  ArmorStatusData& armor = *Armors().ArmorStatusDataList().at(0);
  // Exactly the number of copies one level asks for, the smallest gift that should light the
  // badge.
  Armors().AddItem(armor.Id(), armor.LevelUpRequestCount());
  EXPECT_TRUE(armorBadge->IsLit()) << "copies enough for a level";
}

// Works on a slot made directly on the canvas, apart from the channel. SetData is called again
// after each change to the weapon so that the slot takes in the new values.
TEST_F(EquipmentChannelTest, SlotIconShowsLevelOrMaxAndIgnoresItemsWhileLocked) {
  Build();
  auto* slot = SelectEquipLevelUpItemIcon::Create("Slot", canvas_);
  WeaponStatusData& weapon = Own(1, 0);
  slot->SetData(&weapon);
  EXPECT_TRUE(slot->IsEquip());
  // The prefix is wrapped in a rich-text size tag, so "Lv" appears at size 16 and the number at
  // the label's own size.
  EXPECT_EQ(slot->LevelText()->Text(), "<size=16>" + ScriptLocalization::Common::Lv() + "</size>1");
  EXPECT_FALSE(slot->PossibleLevelUpIconObject()->ActiveSelf());

  weapon.AddQuantity(weapon.LevelUpRequestCount());
  slot->SetData(&weapon);
  EXPECT_TRUE(slot->PossibleLevelUpIconObject()->ActiveSelf());

  // The level goes to the maximum first, then the copies are brought exactly to the exchange
  // threshold, so the icon now stands for an exchange and no longer for a level-up.
  weapon.SaveData().SetLevel(weapon.MaxLevel());
  weapon.AddQuantity(weapon.ExchangeQuantity() - weapon.Quantity());
  slot->SetData(&weapon);
  EXPECT_EQ(slot->LevelText()->Text(), ScriptLocalization::Common::MAX());
  EXPECT_TRUE(slot->PossibleLevelUpIconObject()->ActiveSelf()) << "copies enough to exchange beside MAX";

  // Locking also empties a slot that already holds an item.
  slot->SetLock(true, false);
  EXPECT_FALSE(slot->IsEquip());
  slot->SetData(&weapon);
  EXPECT_FALSE(slot->IsEquip()) << "a locked slot ignores an item";
  slot->SetLock(false, false);
  // The same weapon is accepted once the lock is off, which shows that the refusal came from the
  // lock and not from the item.
  slot->SetData(&weapon);
  ASSERT_TRUE(slot->IsEquip());
  // The cast gives the null a definite pointer type, so the call picks the version of SetData that
  // takes an item.
  slot->SetData(static_cast<const LevelUpItemStatusData*>(nullptr));
  EXPECT_FALSE(slot->IsEquip()) << "none still empties it";
}

}  // namespace
