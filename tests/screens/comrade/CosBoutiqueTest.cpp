// The costume boutique on a manual clock with a held mission: the reachability test,
// the progress gauges and the claim, the mission ending while shown, the preview's
// characters and late rigs; and the shop panels over a list the test supplies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ColorDefine.h"
#include "core/IntegerEx.h"
#include "core/TemporaryDataStorage.h"
#include "platform/engine/Application.h"
#include "platform/rig/RigBuilder.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/TestDriver.h"
#include "screens/comrade/ComradeEvolutionDialog.h"
#include "screens/comrade/CosBoutiqueDialog.h"
#include "screens/comrade/CostumeShopPanel.h"
#include "screens/shop/ItemRewardDialog.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/player/StateServices.h"
#include "ui/channels/ChannelFixture.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace {

using namespace Orvane;
using MainGame::UI::CosBoutiqueDialog;
using MainGame::UI::CostumeShopPanel;
using MainGame::UI::CostumeShopPanelScroll;
namespace Data = Orvane::Data;

// Times are in seconds. The first term is a whole multiple of kDay, so the start lies an hour past
// a day boundary, and mission ends are written as offsets from it.
constexpr int64_t kStart = 1767225600 + 3600;
constexpr int64_t kDay = 86400;

// Holds the three things the boutique depends on: the clock, the stored mission and the rig
// loading. A test calls Hold first, then Boutique, then moves time with Synchronize and Frames.
class CosBoutiqueTest : public channel_test::ChannelFixture {
 protected:
  void SetUp() override {
    ChannelFixture::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    platform::rig::InstallRigBuilder();
    // The services keep a pointer to a member of this fixture, so TearDown has to clear it before
    // the fixture goes away.
    StateServices::SetStorage(&storage);
    gameClock->Synchronize(kStart);
    // The loaders are shared by the whole process. The copy must be taken before the replacement
    // below, whose lambda captures this fixture and must not outlive it.
    saved = ComradeLookLoaders::Current();
    // Answers nothing yet: each request is queued with its file name and an action that delivers
    // an empty rig. The test decides when, and in which order, rigs arrive.
    ComradeLookLoaders::Current().loadRig = [this](const std::string&, const std::string& file,
                                                   std::function<void(ComradeLookLoaders::Rig)> done) {
      auto rig = std::make_shared<platform::rig::RigDataAsset>(
          file, nullptr, std::vector<std::shared_ptr<platform::rig::AtlasAsset>>{}, 1.0f);
      rigs.emplace_back(file, [done = std::move(done), rig] { done(rig); });
    };
  }
  void TearDown() override {
    // The layer goes first, while the player its dialogs were initialized with has not yet been
    // torn down. It is null when a test built none or destroyed it already.
    if (root != nullptr) platform::engine::DestroyImmediate(root);
    root = nullptr;
    ComradeLookLoaders::Current() = saved;
    StateServices::SetStorage(nullptr);
    ChannelFixture::TearDown();
  }
  // A held mission of the gold dungeon (3 a day, 15 in all) from now on.
  void Hold(int32_t reward, std::vector<int32_t> shop, int64_t end) {
    Data::Network::CostumeMissionHeldData held;
    held.SetCostumeMissionType(CostumeMissionType::GoldDungeon);
    held.SetToken(1);
    held.SetEndTime(end);
    held.SetMissionRewardId(reward);
    std::vector<Data::Network::CostumeShopData> list;
    for (int32_t id : shop) list.push_back(Data::Network::CostumeShopData{id});
    held.SetShopList(std::move(list));
    // The mission is stored before Restart, and the tests open comrades and build dialogs after
    // it, on the player that Restart leaves.
    storage.Add(TempKey::CostumeMissionData, held);
    Restart();
  }
  // Builds the reward dialog and the icon manager first, because the boutique's Initialize takes
  // both. `root` is overwritten, so a test calling this again must destroy the earlier layer, or
  // TearDown would miss it.
  CosBoutiqueDialog& Boutique() {
    root = platform::engine::GameObject::Create("Layer", canvas);
    platform::ui::Node(*root).Fill();
    rewards = ItemRewardDialog::Create(root);
    rewards->Initialize(*player);
    icons = platform::engine::GameObject::Create("Icons", root)->AddComponent<ItemStatusIconControllerManager>();
    icons->Initialize(player.get());
    dialog = CosBoutiqueDialog::Create(root);
    dialog->Initialize(*player, icons, rewards);
    return *dialog;
  }
  CostumeStatusController& Costumes() { return player->GetCostumeStatusController(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Calls the handler directly, without a hit test, then gives 40 frames to whatever the click
  // started.
  void Click(CommonButton* b) {
    b->OnClick();
    Frames(40);
  }
  // The action is taken out of the queue before it runs, as landing a rig may request another and
  // so change `rigs`. Later entries move down: after LandRig(0), the former entry 1 is landed by
  // LandRig(0) again.
  void LandRig(size_t i) {
    auto land = std::move(rigs.at(i).second);
    rigs.erase(rigs.begin() + static_cast<std::ptrdiff_t>(i));
    land();
  }
  // Five days at the daily limit of 3 make 15. No reset follows the fifth day, so today's gauge
  // stays full along with the total.
  void ReachTarget() {
    for (int day = 0; day < 5; ++day) {
      Costumes().SetMissionProgress(3);
      if (day < 4) Costumes().DailyReset();
    }
  }
  // Looks at the object's own flag only; a hidden parent is not noticed. Null counts as not shown.
  static bool Shown(const platform::engine::GameObject* go) { return go != nullptr && go->ActiveSelf(); }
  // Every shown piece under `go` that lies partly outside `outer`, by path.
  static void Outside(platform::engine::GameObject& go, const platform::ui::Rect& outer, const std::string& path,
                      std::vector<std::string>& out) {
    for (size_t i = 0; i < go.ChildCount(); ++i) {
      platform::engine::GameObject* child = go.GetChild(i);
      // A hidden child is skipped with everything below it.
      if (child == nullptr || !child->ActiveSelf()) continue;
      const std::string at = path + "/" + child->Name();
      if (auto* rect = child->GetComponent<platform::ui::RectTransform>()) {
        const platform::ui::Rect r = platform::ui::RectTransformUtility::ScreenRect(*rect);
        // Pieces without area are ignored, and half a unit of rounding is allowed on each side.
        // With an outer right edge at 300, a piece ending at 300.4 passes and one ending at 300.6
        // is listed.
        if (r.width > 0 && r.height > 0 &&
            (r.x < outer.x - 0.5f || r.y < outer.y - 0.5f || r.x + r.width > outer.x + outer.width + 0.5f ||
             r.y + r.height > outer.y + outer.height + 0.5f))
          out.push_back(at);
      }
      // Children are measured against the same outer rectangle, not against their parent, and also
      // when the parent has no rectangle of its own.
      Outside(*child, outer, at, out);
    }
  }
  static std::vector<std::string> OutsideTheWindow(CosBoutiqueDialog& d) {
    platform::engine::GameObject* window = d.GetGameObject().FindChild("Window");
    std::vector<std::string> out;
    // A missing window gives a non-empty list, so the comparison with an empty one fails instead
    // of passing by accident.
    if (window == nullptr) return {"no window"};
    Outside(*window, platform::ui::RectTransformUtility::ScreenRect(*window->GetComponent<platform::ui::RectTransform>()),
            "Window", out);
    return out;
  }

  Utility::TemporaryDataStorage storage;
  ComradeLookLoaders saved;
  // File name and landing action of each waiting request, oldest first.
  std::vector<std::pair<std::string, std::function<void()>>> rigs;
  platform::engine::GameObject* root = nullptr;
  ItemRewardDialog* rewards = nullptr;
  ItemStatusIconControllerManager* icons = nullptr;
  CosBoutiqueDialog* dialog = nullptr;
};

TEST_F(CosBoutiqueTest, AnUnreachableTargetShowsTheSaleButtonInsteadOfTheDailyText) {
  struct Case {
    int64_t end;
    // The target of 15 at 3 a day takes five days: thirty days are enough, one is not.
    bool reachable;
  } cases[] = {{kStart + 30 * kDay, true}, {kStart + kDay, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end - kStart);
    Hold(800799, {}, c.end);
    CosBoutiqueDialog& d = Boutique();
    EXPECT_EQ(d.IsReachable(), c.reachable);
    // The daily text and the sale button exclude each other, so both are checked in both cases.
    EXPECT_EQ(Shown(&d.TodayMissionDiscriptionText()->GetGameObject()), c.reachable);
    EXPECT_EQ(Shown(&d.MissionCosSaleButton()->GetGameObject()), !c.reachable);
    EXPECT_EQ(d.MissionNameText()->Text(), CosBoutiqueDialog::MissionName(CostumeMissionType::GoldDungeon));
    // The next round calls Hold and Boutique again, so this round's layer has to go first.
    platform::engine::DestroyImmediate(root);
    root = nullptr;
  }
}

TEST_F(CosBoutiqueTest, ReachingTheTargetEnablesTheClaimWhichGrantsFirstAndFliesAfterTheDialog) {
  Hold(800799, {}, kStart + 30 * kDay);
  player->GetComradeStatusController().GetComrade(3)->Open();
  CosBoutiqueDialog& d = Boutique();
  d.OpenDialog();
  Frames(30);
  // With 0 of 15 the claim is disabled and the reward rests in its still animation; both must
  // change below.
  EXPECT_FALSE(d.RewardButton()->IsEnable());
  EXPECT_EQ(d.TotalMissionRateText()->Text(), "0/15");
  std::string state;
  ASSERT_TRUE(platform::ui::TestDriver::AnimatorStateOf("Reward", state));
  EXPECT_EQ(state, CosBoutiqueDialog::ScaleStayAnimationName);

  ReachTarget();
  // The dialog is not reopened: it has to pick up the new progress while it is shown.
  Frames(2);
  EXPECT_TRUE(d.RewardButton()->IsEnable());
  EXPECT_TRUE(Shown(d.RewardSubburst()));
  EXPECT_TRUE(Shown(&d.RewardGetIcon()->GetGameObject()));
  ASSERT_TRUE(platform::ui::TestDriver::AnimatorStateOf("Reward", state));
  EXPECT_EQ(state, CosBoutiqueDialog::ScaleMoveAnimationName);
  EXPECT_EQ(d.TotalMissionRateText()->Text(), "15/15");
  // Compares the red channel only.
  EXPECT_EQ(d.MissionGuageGradation()->ColorTop().r, ColorDefine::LevelUpItemGaugeMaxTopColor.r) << "today is full";

  // Not owned beforehand, so the check after the click proves that the claim granted it.
  ASSERT_FALSE(Costumes().GetData(800703)->Has());
  Click(d.RewardButton());
  EXPECT_TRUE(Costumes().IsRecieveMission());
  EXPECT_TRUE(Costumes().GetData(800703)->Has()) << "granted to the saved state at once";
  EXPECT_TRUE(rewards->IsOpen());
  // The costume is already owned here, while the flight waits for the reward dialog to close. The
  // grant therefore does not depend on the animation being played.
  EXPECT_EQ(d.FlightCount(), 0) << "nothing flies while the reward dialog shows";
  EXPECT_FALSE(d.RewardButton()->IsEnable());
  EXPECT_EQ(d.TotalMissionGauge()->FillAmount(), 1.0f);
  EXPECT_EQ(d.TodayMissionGauge()->FillAmount(), 1.0f);
  EXPECT_FALSE(Shown(&d.TodayMissionRateText()->GetGameObject()));
  EXPECT_TRUE(Shown(d.GetRewardObject()));
  // The claimed marks stand inside the dialog (today's complete mark once stuck out).
  EXPECT_TRUE(Shown(d.TodayMissionGaugeCompleteObject()));
  // Comparing the list itself, not its size, prints the paths of the offending pieces on failure.
  EXPECT_EQ(OutsideTheWindow(d), std::vector<std::string>{});
  rewards->CloseDialog();
  Frames(20);
  EXPECT_EQ(d.FlightCount(), 1) << "the icons fly once it has closed";

  // A second claim does nothing.
  d.OnClickReward();
  Frames(30);
  EXPECT_FALSE(rewards->IsOpen());
}

TEST_F(CosBoutiqueTest, TheMissionEndingWhileShownClosesTheDialogOnTheNextTick) {
  Hold(800799, {}, kStart + kDay);
  CosBoutiqueDialog& d = Boutique();
  d.OpenDialog();
  Frames(30);
  ASSERT_TRUE(d.IsOpen());
  EXPECT_FALSE(d.MissionRemainingTime()->Text().empty());
  // Five seconds past the mission's end. The frames that follow cover both the tick that notices
  // it and the closing.
  gameClock->Synchronize(kStart + kDay + 5);
  Frames(60);
  EXPECT_FALSE(d.IsOpen());
  d.OpenDialog();
  Frames(5);
  EXPECT_FALSE(d.IsOpen()) << "an ended mission opens nothing";
}

TEST_F(CosBoutiqueTest, ThePreviewStepsThroughOpenedCharactersAndDropsALateRig) {
  Hold(800299, {}, kStart + 30 * kDay);
  CosBoutiqueDialog& d = Boutique();
  auto* preview = d.CharacterAnimation();
  // With the hero alone there is nothing to step to, so the arrows are hidden.
  EXPECT_EQ(preview->CostumePossibleList(), std::vector<CostumeType>{CostumeType::Hero});
  EXPECT_FALSE(Shown(&preview->RightButton()->GetGameObject()));
  // The preview exists already and no frame runs before the check, so it must react to the opening
  // itself.
  player->GetComradeStatusController().GetComrade(1)->Open();
  EXPECT_TRUE(Shown(&preview->RightButton()->GetGameObject())) << "the first comrade shows the arrows";
  player->GetComradeStatusController().GetComrade(2)->Open();
  ASSERT_EQ(preview->CostumePossibleList().size(), 3u);

  d.OpenDialog();
  Frames(30);
  while (preview->Index() != 1) Click(preview->RightButton());
  // Drops the requests left from stepping to index 1, so that entries 0 and 1 below belong to the
  // next two clicks.
  rigs.clear();
  Click(preview->RightButton());  // to comrade 2
  Click(preview->LeftButton());   // back to comrade 1
  ASSERT_EQ(rigs.size(), 2u);
  // Comrade 2 was requested first but is no longer selected. Its rig must not be shown, and the
  // preview must go on waiting for comrade 1, whose rig is now entry 0.
  LandRig(0);  // comrade 2's rig lands late
  EXPECT_TRUE(preview->Character()->IsLoading()) << "dropped";
  LandRig(0);
  EXPECT_EQ(preview->Character()->ShownId(), 800201);
  // The boutique animation walks the character in and lights it up at its keys.
  EXPECT_TRUE(preview->BoutiqueAnimation()->Enabled());
  // Still off right after the rig has landed; the animation turns it on within the next 90 frames.
  EXPECT_FALSE(preview->Light()->GetGameObject().ActiveSelf());
  Frames(90);
  EXPECT_TRUE(preview->Light()->GetGameObject().ActiveSelf());
}

TEST_F(CosBoutiqueTest, ShopPanelsStepThroughPairsAndFollowTheEvent) {
  Hold(800299, {800299}, kStart + kDay);
  // Five is odd on purpose: pairs then straddle the end of the list.
  for (int id = 1; id <= 5; ++id) player->GetComradeStatusController().GetComrade(id)->Open();
  CosBoutiqueDialog& d = Boutique();
  EXPECT_TRUE(d.ShopPanelScroll()->Panels().empty()) << "the game's empty item list makes no panel";

  // Placed under the layer that Boutique made, so TearDown removes it too.
  CostumeShopPanelScroll* shop = CostumeShopPanelScroll::Create(root);
  // Set before Initialize, which makes a panel from this list; the boutique's own empty list made
  // none.
  shop->SetCostumeShopItemTypeList({ShopItemType::ShopGem600});
  std::vector<ShopItemType> bought;
  shop->SetBuy([&bought](ShopItemType t) { bought.push_back(t); });
  shop->Initialize(*player);
  Frames(2);
  ASSERT_EQ(shop->Panels().size(), 1u);
  CostumeShopPanel* panel = shop->Panels()[0];
  ASSERT_EQ(panel->CostumeTypeList().size(), 5u) << "the opened comrades' costumes";
  std::vector<std::string> outside;
  Outside(panel->GetGameObject(),
          platform::ui::RectTransformUtility::ScreenRect(*panel->GetGameObject().GetComponent<platform::ui::RectTransform>()),
          "Panel", outside);
  EXPECT_EQ(outside, std::vector<std::string>{}) << "the panel's pieces stand inside it";
  // Starts the sequence at the first costume, wherever the panel stood.
  panel->SetRigIndex(0);
  std::vector<std::vector<CostumeType>> pairs;
  // Each click moves two places, modulo the five costumes: 1-2, 3-4, 5-1, 2-3, 4-5. The fifth
  // click returns to 1-2, which the sixth recorded pair proves. The pair is read before the click.
  for (int i = 0; i < 6; ++i) {
    pairs.push_back(panel->GetCostumeTypeList());
    Click(panel->RightButton());
  }
  using C = CostumeType;
  const std::vector<std::vector<CostumeType>> expected{{C::Comrade1, C::Comrade2}, {C::Comrade3, C::Comrade4},
                                                      {C::Comrade5, C::Comrade1}, {C::Comrade2, C::Comrade3},
                                                      {C::Comrade4, C::Comrade5}, {C::Comrade1, C::Comrade2}};
  EXPECT_EQ(pairs, expected);

  EXPECT_TRUE(Shown(&panel->SellingButton()->GetGameObject()));
  EXPECT_EQ(panel->SellingButton()->StatusIndex(), SelectStatusButton::PossibleIndex);
  Click(panel->SellingButton());
  // The purchase is only reported through the SetBuy action, so the test sees the item type
  // without a shop.
  EXPECT_EQ(bought, std::vector<ShopItemType>{ShopItemType::ShopGem600});
  // The event ends under a panel that is already built, which must hide its button without being
  // set up again.
  gameClock->Synchronize(kStart + kDay + 5);
  Frames(5);
  EXPECT_FALSE(Shown(&panel->SellingButton()->GetGameObject())) << "hidden after the event";
}

TEST_F(CosBoutiqueTest, AShopPanelFallsBackToAllTypesAndDisablesAnOwnedCostume) {
  Hold(800601, {800601}, kStart + kDay);
  player->GetComradeStatusController().GetComrade(1)->Open();
  // Owned before the panel is built, so the button must come up in the impossible state from the
  // start.
  ASSERT_TRUE(player->AddItem(800601, Utility::IntegerEx(1), PaymentType::Free));
  root = platform::engine::GameObject::Create("Layer", canvas);
  platform::ui::Node(*root).Fill();
  CostumeShopPanelScroll* shop = CostumeShopPanelScroll::Create(root);
  shop->SetCostumeShopItemTypeList({ShopItemType::ShopGem600});
  shop->Initialize(*player);
  Frames(2);
  ASSERT_EQ(shop->Panels().size(), 1u);
  CostumeShopPanel* owned = shop->Panels()[0];
  EXPECT_EQ(owned->SellingButton()->StatusIndex(), SelectStatusButton::ImpossibleIndex);
  EXPECT_FALSE(Shown(&owned->RightButton()->GetGameObject())) << "a single costume has no arrows";

  // A whole set with one opened character falls back to all its characters.
  owned->SetCostumePossibleList({CostumeType::Hero, CostumeType::Comrade1});
  owned->SetData(Costumes().GetData(800299), 0);
  // Twelve costumes come from a list of two characters, so the fallback was taken; with more than
  // one to show, the arrows return.
  EXPECT_EQ(owned->CostumeTypeList().size(), 12u);
  EXPECT_TRUE(Shown(&owned->RightButton()->GetGameObject()));
}

}  // namespace
