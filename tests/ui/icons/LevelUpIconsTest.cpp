// The level-up grid's cells and list: MAX and the exchange gauge, the strongest badge, an
// unowned item's silhouette, the equipped frames and labels, tap against hold, the scroll
// that brings levelled items into view, and the star resumed when a cell is refilled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorDefine.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/StateFixture.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ReinforceLevelUpItemIconScroll.h"
#include "ui/widgets/Counters.h"

namespace {

using namespace Orvane;
using Scroll = ReinforceLevelUpItemIconScroll;

class LevelUpIconsTest : public state_test::StateTest {
 protected:
  // The cell template has to be registered before a list is built, because MakeScroll refers to it
  // by the name "LevelUpIcon".
  void SetUp() override {
    StateTest::SetUp();
    platform::engine::Screen::SetSize(1080, 1920);
    ReinforceLevelUpItemIcon::RegisterTemplate("LevelUpIcon", 150);
  }
  // `columns` of 150 x 150 on a viewport 600 high (four rows).
  Scroll* MakeScroll(int columns) {
    // The counter gives each list its own root, Grid0, Grid1 and so on. The tap test addresses its
    // button by the path of the first one, so it must build only one list before tapping.
    platform::ui::Node screen = platform::ui::Node::Screen("Grid" + std::to_string(made++));
    // The width fits the columns exactly: three columns give 450. The number of columns therefore
    // decides how many items share a row.
    platform::ui::Node view = screen.Child("View").Box({150.0f * static_cast<float>(columns), 600});
    platform::ui::Node content = view.Child("Content");
    content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({150.0f * static_cast<float>(columns), 600});
    view.AddScrollView(&content.Rect(), false, true);
    auto* list = view.Object().AddComponent<Scroll>();
    list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
    list->cellTemplate = "LevelUpIcon";
    list->cellSize = {150, 150};
    list->plusLimitRow = 2;
    return list;
  }
  // Every weapon, armour and special move, in id order.
  std::vector<LevelUpItemStatusData*> Items(PlayerDataManager& p, size_t count) {
    // Plain pointers into the controllers' lists, which keep ownership; they are valid only while
    // the player data lives. When fewer items exist than asked for, the result is simply shorter,
    // so a test that needs an exact number has to check it.
    std::vector<LevelUpItemStatusData*> all;
    for (auto& w : p.GetWeaponStatusController().WeaponStatusDataList()) all.push_back(w.get());
    for (auto& a : p.GetArmorStatusController().ArmorStatusDataList()) all.push_back(a.get());
    for (auto& s : p.GetSpecialMoveStatusController().SpecialMoveStatusDataList()) all.push_back(s.get());
    if (all.size() > count) all.resize(count);
    return all;
  }
  int made = 0;
};

TEST_F(LevelUpIconsTest, TheLookOfMaxUnownedEquippedAndStrongestItems) {
  PlayerDataManager& p = Open();
  auto& weapons = p.GetWeaponStatusController().WeaponStatusDataList();
  auto& moves = p.GetSpecialMoveStatusController().SpecialMoveStatusDataList();
  WeaponStatusData& maxed = *weapons[0];
  maxed.SaveData().SetLevel(maxed.MaxLevel());
  // Adds just the difference, so the quantity ends equal to the exchange quantity: with 10 needed
  // and 1 held it adds 9. That fills the exchange gauge exactly.
  maxed.AddQuantity(maxed.ExchangeQuantity() - maxed.Quantity());
  ASSERT_TRUE(maxed.IsMaxLevel());
  SpecialMoveStatusData& move = *moves[0];
  // A first piece makes the special move owned, so it is drawn normally beside the weapon that is
  // left unowned.
  move.AddQuantity(1);
  WeaponStatusData& unowned = *weapons[1];
  ASSERT_FALSE(unowned.Has());

  Scroll* list = MakeScroll(3);
  list->Initialize(std::vector<LevelUpItemStatusData*>{&maxed, &unowned, &move});
  // Equipped ids and the strongest id are set after Initialize, so cells that are already filled
  // have to take up the change.
  list->SetEquipmentIdList({maxed.Id(), move.Id()});
  list->SetMaxStatusItemData(maxed.Id());
  ReinforceLevelUpItemIcon* top = list->GetItem(0);
  ReinforceLevelUpItemIcon* none = list->GetItem(1);
  ReinforceLevelUpItemIcon* set = list->GetItem(2);
  ASSERT_EQ(top->GetLevelUpItemStatusData(), &maxed) << "ordered by id";

  EXPECT_EQ(top->LevelText()->Text(), ScriptLocalization::Common::MAX());
  EXPECT_EQ(top->QuantityCountText()->Text(),
            std::to_string(maxed.Quantity()) + ScriptLocalization::Common::USlash() + std::to_string(maxed.ExchangeQuantity()));
  // At the highest level the mark refers to the exchange: it is lit because the quantity has
  // reached the exchange quantity.
  EXPECT_TRUE(top->PossibleLevelUpIconObject()->ActiveSelf());
  EXPECT_EQ(top->GaugeGradation()->ColorTop(), ColorDefine::LevelUpItemGaugeMaxTopColor);
  EXPECT_FALSE(top->MaxPowerItemNoticeIcon()->GetGameObject().ActiveSelf()) << "equipped strongest: no badge";
  EXPECT_EQ(top->EquipmentFrame()->Sprite(), "Frame/Equipment");
  EXPECT_EQ(top->EquipmentText()->Text(), ScriptLocalization::Common::EquipmentNow());
  EXPECT_FALSE(top->IconShadow()->Enabled());

  // Taking the weapon off the equipped list updates the same cell without a refill: its frame
  // goes, and the strongest badge, held back while it was equipped, appears.
  list->SetEquipmentIdList({move.Id()});
  EXPECT_TRUE(top->MaxPowerItemNoticeIcon()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(top->EquipmentFrame()->GetGameObject().ActiveSelf());

  EXPECT_TRUE(none->BlackOverCover()->GetGameObject().ActiveSelf());
  // The unowned item is drawn in plain black, and its gauge and level are hidden as whole groups;
  // that is why the level check looks at the text's parent.
  EXPECT_EQ(none->ItemIconImage()->GetColor(), (platform::engine::Color{0, 0, 0, 1}));
  EXPECT_FALSE(none->GaugeParent()->ActiveSelf());
  EXPECT_FALSE(none->LevelText()->GetGameObject().Parent()->ActiveSelf());

  // A special move takes the round frame and the "set" label, where the weapon above has the
  // square frame and the "equipped" label.
  EXPECT_EQ(set->EquipmentFrame()->Sprite(), "Frame/EquipmentCircle");
  EXPECT_EQ(set->EquipmentText()->Text(), ScriptLocalization::Common::SetNow());
  EXPECT_EQ(set->GaugeGradation()->ColorTop(), ColorDefine::LevelUpItemGaugeDefaultTopColor);

  // Selection is held by the list and not by the cell: choosing another item must also clear the
  // cover on the one chosen before.
  list->SetSelectData(&move);
  EXPECT_TRUE(set->WhiteOverCover()->GetGameObject().ActiveSelf());
  list->SetSelectData(&maxed);
  EXPECT_FALSE(set->WhiteOverCover()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(top->WhiteOverCover()->GetGameObject().ActiveSelf());
}

TEST_F(LevelUpIconsTest, ATapClicksAndAHoldPressesOnce) {
  PlayerDataManager& p = Open();
  Scroll* list = MakeScroll(3);
  int clicks = 0, presses = 0;
  // The first callback is for a tap and the second for a hold.
  list->SetClickItem([&](ReinforceLevelUpItemIcon*) { ++clicks; }, [&](ReinforceLevelUpItemIcon*) { ++presses; });
  list->Initialize(Items(p, 3));
  platform::ui::TestDriver driver([this] { Step(); });
  const std::string button = "Grid0/View/Content/0/Button";
  Step();
  // Held for 0.1 seconds this counts as a tap, and for 0.3 seconds as a press, so the limit lies
  // between the two. The wait afterwards lets a delayed callback arrive before counting.
  ASSERT_TRUE(driver.HoldFor(button, 0.1)) << driver.WhyUnreachable(button);
  Run(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, 0);
  ASSERT_TRUE(driver.HoldFor(button, 0.3));
  Run(0.5);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1) << "no click after a press";
  // With pressing switched off the same 0.3 second hold falls back to a click: clicks go from 1 to
  // 2 while presses stay at 1.
  list->GetItem(0)->SetIsPressEnabled(false);
  ASSERT_TRUE(driver.HoldFor(button, 0.3));
  Run(0.5);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(LevelUpIconsTest, ALevelUpScrollsToTheLatestWindowHoldingTheMost) {
  PlayerDataManager& p = Open();
  struct Case {
    size_t count;  // two a row
    float y;       // where the list ends up
  };
  // Items 20, 21 and 22 lie in rows 10, 10 and 11, counted from zero. Four rows are visible, so
  // windows starting at row 8, 9 or 10 hold all three, and the latest is wanted: row 10, or 1500.
  // With 24 items there are 12 rows and the last possible start is row 8, or 1200.
  for (const Case c : {Case{40, 10 * 150}, Case{24, 8 * 150}}) {
    Scroll* list = MakeScroll(2);
    const auto items = Items(p, c.count);
    // Items may return fewer than asked for, and the expected positions depend on the number of
    // rows, so a short list has to stop the test here.
    ASSERT_EQ(items.size(), c.count);
    list->Initialize(items);
    // Four lines come from the 600 high viewport divided by cells of 150.
    ASSERT_EQ(list->ScreenLineCount(), 4);
    // A visible item levels up: no scroll.
    list->OnLevelUp(std::vector<Scroll::LevelUpData>{{list->LevelUpItemStatusDataList()[1]->Id(), 1, 2}}, {});
    Run(0.5);
    EXPECT_FLOAT_EQ(list->GetPosition().y, 0);
    std::vector<Scroll::LevelUpData> three;
    for (int i : {20, 21, 22}) three.emplace_back(list->LevelUpItemStatusDataList()[static_cast<size_t>(i)]->Id(), 1, 2);
    list->OnLevelUp(three, {});
    Run(0.5);
    EXPECT_FLOAT_EQ(list->GetPosition().y, c.y) << c.count << " items";
  }
}

TEST_F(LevelUpIconsTest, ARefilledCellResumesTheStarWhereItWas) {
  PlayerDataManager& p = Open();
  auto items = Items(p, 3);
  // Each item gets a piece first, so the star is tested on owned items and not on silhouettes.
  for (auto* item : items) item->AddQuantity(1);
  Scroll* list = MakeScroll(3);
  list->Initialize(items);
  ReinforceLevelUpItemIcon* cell = list->GetItem(0);
  EXPECT_TRUE(cell->StarAnimation()->GetCurrentAnimatorStateInfo(0).IsName("Stay"));
  list->OnLevelUp(std::vector<Scroll::LevelUpData>{{items[0]->Id(), 1, 2}}, {});
  EXPECT_TRUE(cell->StarAnimation()->GetCurrentAnimatorStateInfo(0).IsName("Animation"));
  Run(0.5);
  // ResetInfo refills the cell in the middle of the animation. A plain refill would put the star
  // back to its resting state or restart it from zero.
  list->ResetInfo();
  const auto info = cell->StarAnimation()->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Animation"));
  // After half a second the star is halfway, so its whole run takes about one second. The
  // tolerance leaves room for a frame or two of rounding.
  EXPECT_NEAR(info.normalizedTime, 0.5f, 0.03f);
  // The level-up effect beside it resumes from the same moment.
  LevelUpAndExchangeEffect* effect = cell->LevelUpEffect();
  ASSERT_NE(effect, nullptr);
  // The effect must outlast the half second already played, or there would be nothing left to
  // resume.
  ASSERT_GT(effect->ClipLength(), 0.5f);
  const auto glow = effect->EffectAnimator()->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(glow.IsName(LevelUpEffect::AnimationNameLevelUp));
  // The normalized time is a fraction of the clip, so it is multiplied by the clip's length to
  // compare seconds with seconds.
  EXPECT_NEAR(glow.normalizedTime * effect->ClipLength(), 0.5f, 0.03f);
  // About 1.5 seconds have now passed since the level-up, beyond the star's run, so a refill must
  // leave it at rest instead of playing it again.
  Run(1.0);
  list->ResetInfo();
  EXPECT_TRUE(cell->StarAnimation()->GetCurrentAnimatorStateInfo(0).IsName("Stay"));
  cell->SetIconMode();
  EXPECT_FALSE(cell->Button()->IsEnable());
}

}  // namespace
