// The first forms of the dialogs and buttons the HUD binds, driven as a finger would:
// each dialog opens through the task-dialog queue (or, as the HUD's side buttons do,
// through its own OpenDialog), shows its name and what it was given, and closes on its
// button, the queue hearing both; the buttons show their names and run what their owner
// set; the lottery opens nothing without a box and the item status dialogs nothing yet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"
#include "core/Reference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Build.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Tree.h"
#include "screens/content/DungeonDialog.h"
#include "screens/content/RankingBattleButton.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/menu/MenuDialog.h"
#include "screens/shop/BrambkitClubDiscountDialog.h"
#include "screens/shop/CanningDialog.h"
#include "screens/shop/DeliveryItemBox.h"
#include "screens/shop/DeliveryItemDialog.h"
#include "screens/shop/GuardianGachaDialog.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/OfflineRewardDialog.h"
#include "screens/shop/TopGuardianGachaButton.h"
#include "shell/BackKeyManager.h"
#include "shell/CommonButton.h"
#include "shell/Director.h"
#include "shell/NoticeIcon.h"
#include "shell/TaskDialogManager.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "support/TestBed.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace {

using namespace Orvane;
using platform::engine::GameObject;
using Utility::NumeralEx;

// Holds a task-dialog queue wired to a screen, player data and item icons. Tests create dialogs
// under parent, register them with the queue by type, and tap them through the driver, which steps
// the bed's frames itself.
class NeighbourForms : public orvane_test::TestBed {
 protected:
  void SetUp() override {
    TestBed::SetUp();
    // Splash gets an empty builder, so loading it puts no objects of its own in the scene.
    platform::engine::Scenes::Register("Splash", [](platform::engine::Scene&) {});
    Director::OnBeforeSceneLoadRuntimeMethod();
    // The texts compared below, such as "Total damage: ", are the English ones, so the language is
    // fixed before a dialog is made.
    ASSERT_TRUE(platform::l10n::Localizer::Instance().SetCurrentLanguage("English"));
    // The back key answers from the first release on.
    Director::I()->Backkey()->ResetDisabled(GameObject::Create("Starter"));
    parent = &platform::ui::Node::Screen("HudDialogs", 10).Object();
    channels = GameObject::Create("Channels")->AddComponent<ChannelButtonManager>();
    // The queue is given a function that reads allowed, not its value now, so a test can hold
    // requests back later by setting the flag to false.
    queue->Initialize(channels, &tutorial, parent, MainGame::Reference<bool>([this] { return allowed; }));
    icons = GameObject::Create("Icons")->AddComponent<ItemStatusIconControllerManager>();
    Step();
  }
  void TearDown() override {
    // The queue was given pointers to objects of the bed. As a member it would outlive the bed's
    // TearDown, so it is dropped first.
    queue.reset();
    TestBed::TearDown();
  }
  // Asks for the whole hierarchy: a dialog that is active under an inactive parent does not count
  // as shown.
  bool Shown(const BaseDialog& dialog) const { return dialog.GetGameObject().ActiveInHierarchy(); }
  // Taps the dialog's button through the hit test and lets the close play out.
  void CloseByButton(PlaceholderDialog& dialog) {
    // A failed ASSERT in this helper returns from the helper only; the calling test runs on with
    // the failure recorded.
    ASSERT_NE(dialog.Button(), nullptr);
    // The opening holds the input cover until it has played.
    ASSERT_TRUE(StepUntil([&] { return !dialog.IsAnimating(); }, 120));
    // The tap goes by the button's path and not straight to its click handler, so a button that is
    // covered or inactive fails here with the driver's reason.
    const auto tap = driver.Tap(platform::ui::PathOf(dialog.Button()->GetGameObject()));
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(StepUntil([&] { return !Shown(dialog); }, 120));
  }
  std::string Label(const PlaceholderButton& button) const { return button.Button()->ButtonText()->Text(); }

  GameObject* parent = nullptr;
  ChannelButtonManager* channels = nullptr;
  TutorialDataController tutorial;
  // Read by the queue through the function given in SetUp; true lets requests open.
  bool allowed = true;
  std::unique_ptr<TaskDialogManager> queue = std::make_unique<TaskDialogManager>();
  ItemStatusIconControllerManager* icons = nullptr;
  PlayerDataManager player;
  // The driver runs frames through this function, so a tap also advances the queue and the
  // dialogs' animations.
  platform::ui::TestDriver driver{[this] { Step(); }};
};

TEST_F(NeighbourForms, EachDialogOpensThroughTheQueueShowsItsNameAndClosesOnItsButton) {
  using Open = std::function<void(PlaceholderDialog*)>;
  // For the rows whose dialog opens without arguments.
  const Open plain = [](PlaceholderDialog* d) { d->OpenDialog(); };
  // Made ahead of the table because two rows need it: its own, and that of the ad dialog, which it
  // hands out itself.
  OfflineRewardDialog* offline = OfflineRewardDialog::Create(parent);
  offline->Initialize(player, icons);
  int ended = 0;

  // One row for each dialog. make runs only when the loop reaches its row, so the dialogs are
  // created one after another; open is what the queue calls when it is the dialog's turn; line is
  // the body text expected then, empty where the opening passes nothing to show.
  struct Case {
    DialogType type;
    std::string name;
    std::function<PlaceholderDialog*()> make;
    Open open;
    std::string line;
  } cases[] = {
      {DialogType::GuardianGacha, "GuardianGachaDialog",
       [&] {
         auto* d = GuardianGachaDialog::Create(parent);
         d->Initialize(player, icons);
         return d;
       },
       plain, ""},
      {DialogType::Canning, "CanningDialog",
       [&] {
         auto* d = CanningDialog::Create(parent);
         d->Initialize(player.GetCanningController(), player.GetBastetBenefitsController(), player.GetUserStatusManager());
         return d;
       },
       plain, ""},
      {DialogType::Delivery, "DeliveryItemDialog",
       [&] {
         auto* d = DeliveryItemDialog::Create(parent);
         d->Initialize(icons, player.GetItemStatusController(), player.GetCostumeStatusController(), [] {});
         // The queue passes the base type, so the cast is needed to reach the opening that takes
         // an item and an amount. The body shows the type as its number: Gold with 250 reads
         // "300002 x 250".
         return d;
       },
       [](PlaceholderDialog* d) { static_cast<DeliveryItemDialog*>(d)->OpenDialog(ItemType::Gold, NumeralEx(250)); },
       "300002 x 250"},
      {DialogType::Offline, "OfflineRewardDialog", [&] { return offline; }, plain, ""},
      {DialogType::OfflineAd, "AdRewardDialog", [&] { return offline->AdRewardDialog(); }, plain, ""},
      {DialogType::Menu, "MenuDialog",
       [&] {
         auto* d = MenuDialog::Create(parent);
         d->Initialize(player, icons);
         return d;
       },
       plain, ""},
      {DialogType::Dungeon, "DungeonDialog",
       [&] {
         auto* d = DungeonDialog::Create(parent);
         d->Initialize(player, icons);
         return d;
       },
       [&](PlaceholderDialog* d) {
         // The last argument is the end callback. It is counted here and compared after the loop,
         // since it runs only on the close.
         static_cast<DungeonDialog*>(d)->OpenChallengeDialog(NumeralEx(5000), {}, [&] { ++ended; });
         // The count-up is cut short: its close shows only then.
         static_cast<DungeonDialog*>(d)->SkipDirection();
       },
       "Total damage: " + NumeralEx(5000).ToString()},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceholderDialog* dialog = c.make();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject().Name(), c.name);
    // Creating a dialog must leave it hidden; only the queue's opening shows it.
    EXPECT_FALSE(Shown(*dialog));
    queue->AddDialog(c.type, dialog);
    // This only files the request; the dialog opens in the step that follows.
    queue->OpenDialog<PlaceholderDialog>(c.type, c.open);
    Step();
    ASSERT_TRUE(Shown(*dialog));
    EXPECT_TRUE(queue->IsOpen(c.type));
    EXPECT_EQ(dialog->TitleText()->Text(), c.name);
    EXPECT_EQ(dialog->BodyText()->Text(), c.line);
    CloseByButton(*dialog);
    // The queue must have heard the close, both for this type and overall, or the request of the
    // next row would wait behind it.
    EXPECT_FALSE(queue->IsOpen(c.type));
    EXPECT_FALSE(queue->IsOpenDialog());
  }
  // The dungeon's end callback ran once its dialog had closed.
  EXPECT_EQ(ended, 1);
}

TEST_F(NeighbourForms, QueuedDialogsWaitForTheOneOpenAndOpenInTurn) {
  CanningDialog* canning = CanningDialog::Create(parent);
  MenuDialog* menu = MenuDialog::Create(parent);
  queue->AddDialog(DialogType::Canning, canning);
  queue->AddDialog(DialogType::Menu, menu);
  // Both requests are made before a frame has run, so the single step below has two to choose from
  // and must open only the first.
  queue->OpenDialog<CanningDialog>(DialogType::Canning, [](CanningDialog* d) { d->OpenDialog(); });
  queue->OpenDialog<MenuDialog>(DialogType::Menu, [](MenuDialog* d) { d->OpenDialog(); });
  Step();
  EXPECT_TRUE(Shown(*canning));
  EXPECT_FALSE(Shown(*menu));
  CloseByButton(*canning);
  // No new request is made: the close of the first dialog alone lets the second one open.
  ASSERT_TRUE(StepUntil([&] { return Shown(*menu); }));
  CloseByButton(*menu);
  EXPECT_EQ(queue->QueuedCount(), 0u);
}

TEST_F(NeighbourForms, TheClubOfferIsMadeFromItsTemplateOnFirstUseAndOpensAtOnce) {
  // Only the way to make the dialog is registered here; none exists until GetPrefabDialog first
  // asks for it.
  queue->AddPrefabDialog(DialogType::BrambkitsClubDiscount,
                         [](GameObject* under) -> ITaskDialog* { return BrambkitClubDiscountDialog::Create(under); });
  int made = 0;
  // Set-up for a newly made dialog. The count shows how often it runs: once for two presses.
  auto init = [&](BrambkitClubDiscountDialog* d) {
    ++made;
    // Moves the offer ahead of its siblings. The canning dialog is created under the same parent
    // before it, so index 0 below holds only because of this call.
    d->GetGameObject().SetAsFirstSibling();
    d->Initialize(player, nullptr);
  };
  // A request waits in the queue; a side button's dialog opens at once all the same.
  queue->AddDialog(DialogType::Canning, CanningDialog::Create(parent));
  // With the flag off the queue keeps the canning request instead of opening it, which leaves one
  // request waiting through both presses.
  allowed = false;
  queue->OpenDialog<CanningDialog>(DialogType::Canning, [](CanningDialog* d) { d->OpenDialog(); });
  // The first press makes the dialog and sets it up; the second gets the same one back, still at
  // index 0 and without another set-up.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    auto* offer = queue->GetPrefabDialog<BrambkitClubDiscountDialog>(DialogType::BrambkitsClubDiscount, init);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetGameObject().SiblingIndex(), 0u);
    offer->OpenDialog();
    Step();
    ASSERT_TRUE(Shown(*offer));
    EXPECT_EQ(offer->TitleText()->Text(), "BrambkitClubDiscountDialog");
    // The offer was opened by its own OpenDialog, yet the queue still knows it as open.
    EXPECT_TRUE(queue->IsOpen(DialogType::BrambkitsClubDiscount));
    CloseByButton(*offer);
  }
  EXPECT_EQ(made, 1);
  // Opening and closing the offer twice neither started nor dropped the canning request.
  EXPECT_EQ(queue->QueuedCount(), 1u);
}

TEST_F(NeighbourForms, TheDungeonFormsShowWhatTheyAreGivenAndCallBackOnceClosed) {
  // One dialog serves all four rows, so text or a callback left over from an earlier opening would
  // show up in a later row.
  DungeonDialog* dungeon = DungeonDialog::Create(parent);
  dungeon->Initialize(player, icons);
  std::vector<std::string> ended;
  struct Case {
    const char* what;
    std::function<void()> open;
    std::string line;
  } cases[] = {
      {"challenge", [&] { dungeon->OpenChallengeDialog(NumeralEx(77), {}, [&] { ended.push_back("challenge"); }); },
       "Total damage: " + NumeralEx(77).ToString()},
      {"previous life", [&] { dungeon->OpenPreviousLifeDialog({}, [&] { ended.push_back("previous life"); }); },
       "Previous life"},
      {"jump", [&] { dungeon->OpenDungeonJump(12, nullptr, [&] { ended.push_back("jump"); }); }, "Level jump from 12"},
      // A plain opening carries no callback of an earlier one.
      {"plain", [&] { dungeon->OpenDialog(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    Step();
    ASSERT_TRUE(Shown(*dungeon));
    EXPECT_EQ(dungeon->BodyText()->Text(), c.line);
    // Not before the dialog has closed.
    EXPECT_EQ(ended.size(), static_cast<size_t>(&c - cases));
    // A direction is cut short first; the jump closes on that tap itself.
    ASSERT_TRUE(StepUntil([&] { return !dungeon->IsAnimating(); }, 120));
    dungeon->SkipDirection();
    // The jump is already closing after the skip, so there is no button left to tap; the other
    // forms stay open until theirs is tapped. The plain opening takes the skip too and still waits
    // for its button.
    if (dungeon->Current() == DungeonDialog::Shown::Jump)
      ASSERT_TRUE(StepUntil([&] { return !Shown(*dungeon); }, 120));
    else
      CloseByButton(*dungeon);
  }
  // Three entries for four openings: the plain one, coming after the jump, did not run the jump's
  // callback again.
  EXPECT_EQ(ended, (std::vector<std::string>{"challenge", "previous life", "jump"}));
}

TEST_F(NeighbourForms, TheButtonsShowTheirNamesAndRunWhatTheirOwnerSet) {
  auto* ranking = MainGame::RankingBattle::RankingBattleButton::Create(parent);
  ranking->Initialize(player.GetRankingBattleDataController());
  TopGuardianGachaButton* gacha = TopGuardianGachaButton::Create(parent);
  gacha->Initialize(player.GetReincarnationController(), player.GetStageDataController(), nullptr);
  std::vector<std::string> clicks;
  // The buttons are set 300 apart, at -300 and 0, so that neither lies over the other when the hit
  // test looks for the tapped one.
  float x = -300;
  for (PlaceholderButton* button : std::vector<PlaceholderButton*>{ranking, gacha}) {
    platform::ui::Node(button->GetGameObject()).At({x, 0});
    x += 300;
  }
  for (PlaceholderButton* button : std::vector<PlaceholderButton*>{ranking, gacha}) {
    SCOPED_TRACE(button->Name());
    EXPECT_EQ(button->GetGameObject().Name(), button->Name());
    EXPECT_EQ(Label(*button), button->Name());
    // The button pointer is captured by value because the loop variable changes with each turn,
    // while clicks is shared by both handlers and keeps their order.
    button->Button()->SetClick([&clicks, button] { clicks.push_back(button->Name()); });
    const auto tap = driver.Tap(platform::ui::PathOf(button->GetGameObject()));
    ASSERT_TRUE(tap) << tap.reason;
    // The click may arrive some frames after the tap, so it is waited for. The empty check comes
    // first because back() on an empty vector is undefined.
    ASSERT_TRUE(StepUntil([&] { return !clicks.empty() && clicks.back() == button->Name(); }, 60));
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"RankingBattleButton", "TopGuardianGachaButton"}));
}

TEST_F(NeighbourForms, TheLotteryOpensNothingWithoutABox) {
  auto* lottery = GameObject::Create("ItemLotteryManager", parent)->AddComponent<ItemLotteryManager>();
  lottery->Initialize(player, icons);
  queue->AddDialog(DialogType::Lot, lottery);
  // Counted after the lottery's own object was added, so that any difference at the end would come
  // from the two checks below.
  const size_t children = parent->ChildCount();
  int ended = 0;
  EXPECT_FALSE(lottery->CheckLotItem([&] { ++ended; }));
  // A missing callback is accepted as well and gives the same answer.
  EXPECT_FALSE(lottery->CheckLotItem(nullptr));
  Step();
  // The caller runs its own end callback on false; the lottery does not.
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(queue->IsOpenDialog());
  EXPECT_EQ(parent->ChildCount(), children);
}

TEST_F(NeighbourForms, TheItemStatusDialogsOpenThroughTheQueueForEveryKindThatHasOne) {
  auto* manager = GameObject::Create("ItemStatusDialogManager", parent)->AddComponent<ItemStatusDialogManager>();
  manager->Initialize(player);
  queue->AddDialog(DialogType::ItemStatus, manager);
  const IItemStatusDialogs& dialogs = *manager;
  // The ids on both sides of an edge are tried: -2 and -1 have a dialog although they are
  // negative, while -3 and 0 next to them have none.
  for (int32_t id : {-2, -1, 100001, 300001, 600001, 900000}) EXPECT_TRUE(dialogs.IsButtonEnable(id)) << id;
  for (int32_t id : {-3, 0, 99999}) EXPECT_FALSE(dialogs.IsButtonEnable(id)) << id;
  Data::ItemStatusMasterData row;
  row.a = static_cast<int32_t>(ItemType::Gem);
  // The item is built from a row and a new save record made here, so no master table has to be
  // loaded.
  ItemStatusData gem(row, std::make_shared<Data::ItemStatusSaveData>());
  // The opening goes to the manager and not to the queue. Since the manager was added to the
  // queue, both must report an open dialog after one step.
  manager->OpenDialog(gem);
  Step();
  EXPECT_TRUE(queue->IsOpenDialog());
  EXPECT_TRUE(manager->IsOpenDialog());
}

}  // namespace
