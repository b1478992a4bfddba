// The login-bonus calendar in the game scene: lines of at most four items, the stamp
// sequence of a day's check with today's items shown after it, the look-only opening
// from the HUD, the panels' icons, and the day's grant on disk with its count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "maingame/hud/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/Format.h"
#include "screens/hero/ItemStatusDialogManager.h"
#include "screens/shop/ItemRewardDialog.h"
#include "platform/ui/Graphics.h"
#include "screens/shop/LoginBonusDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/UserStatusManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemCountIcon.h"

namespace login_bonus_test {
namespace {

using namespace Orvane;
namespace Store = Data::DataStore;

class LoginBonusTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
  }
  void Open() {
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    dialog = parts.hud->GetLoginBonusDialog();
    ASSERT_NE(dialog, nullptr);
  }
  // The bonus's stage reached and a new day's bonus due: the HUD's check takes it.
  void NewDay() {
    Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::LoginBonus);
    User().PossibleReceaveLoginBonus();
  }
  UserStatusManager& User() const { return Player().GetUserStatusManager(); }
  ItemRewardDialog& Reward() const { return *parts.hud->GetItemRewardDialog(); }
  // Runs until the calendar opened by the day's check shows today's items, and closes
  // what the queue opened before it.
  bool RunToReward() {
    return RunUntil([&] {
      return dialog->IsOpen() && dialog->IsAnimation() && Reward().IsOpen() &&
             Reward().TitleText()->Text() == ScriptLocalization::Common::GettingReward2();
    });
  }
  void CloseAll() {
    if (Reward().IsOpen()) Reward().CloseDialog();
    RunFor(1);
    if (dialog->IsOpen()) dialog->CloseDialog();
    RunFor(1);
  }
  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (LoginBonusPanel* panel : dialog->LoginBonusPanelList()) states.push_back(panel->StateName());
    return states;
  }
  std::vector<size_t> PanelsPerLine() const {
    std::vector<size_t> counts;
    for (platform::engine::GameObject* line : dialog->LineList()) counts.push_back(line->ChildCount());
    return counts;
  }

  LoginBonusDialog* dialog = nullptr;
};

TEST(LoginBonusLines, APanelThatWouldPassFourItemsStartsTheNextLine) {
  struct Case {
    std::vector<int> counts;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}},
      {{2, 3}, {0, 1}},
      {{2, 2, 1}, {0, 0, 1}},
      {{5}, {0}},
      {{1, 5, 1}, {0, 1, 2}},
      {{3, 1, 4, 2}, {0, 0, 1, 2}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(LoginBonusDialog::LineIndexes(c.counts), c.lines);
}

TEST_F(LoginBonusTest, TheCalendarPlacesItsPanelsInLinesOfAtMostFourItems) {
  auto* master = const_cast<Utility::MasterDataManager*>(PlayerDataManager::MasterData());
  ASSERT_NE(master, nullptr);
  std::string error;
  ASSERT_TRUE(master->SetMasterData(MasterDataKind::LoginBonusData,
                                    R"({"i": [{"a": 1, "b": [{"a": 300001, "b": 1}]}, {"a": 2, "b": [{"a": 300002, "b": 2}]},
                                     {"a": 3, "b": [{"a": 300003, "b": 3}]}, {"a": 4, "b": [{"a": 300005, "b": 4}]},
                                     {"a": 5, "b": [{"a": 300006, "b": 5}]},
                                     {"a": 6, "b": [{"a": 300001, "b": 1}, {"a": 300002, "b": 1}]},
                                     {"a": 7, "b": [{"a": 300001, "b": 1}, {"a": 300002, "b": 1}, {"a": 300003, "b": 1}]},
                                     {"a": 8, "b": [{"a": 300001, "b": 1}, {"a": 300002, "b": 1}, {"a": 300003, "b": 1},
                                                    {"a": 300005, "b": 1}, {"a": 300006, "b": 1}]},
                                     {"a": 9, "b": [{"a": 900008, "b": 1}]}]})",
                                    &error))
      << error;
  Open();
  // Four one-item days fill a line; the fifth shares the next with the two-item day,
  // the three-item day cannot join them, and five items stand alone.
  EXPECT_EQ(PanelsPerLine(), (std::vector<size_t>{4, 2, 1, 1, 1}));
  ASSERT_EQ(dialog->LoginBonusPanelList().size(), 9u);
  LoginBonusPanel& five = *dialog->LoginBonusPanelList()[7];
  EXPECT_EQ(five.DaysText()->Text(), platform::l10n::Format(ScriptLocalization::Common::Days(), 8));
  // Icons in reverse row order: the last item's icon stands first.
  std::vector<int32_t> ids;
  for (size_t i = 0; i < five.ItemCountIconList().size(); ++i) {
    auto* icon = five.ItemCountIconList()[i];
    ids.push_back(icon->StatusData()->Id());
    EXPECT_EQ(icon->GetGameObject().SiblingIndex(), 4 - i);
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{300001, 300002, 300003, 300005, 300006}));
  // A count of one hides its text; the icons open the item's details where they may.
  EXPECT_TRUE(five.ItemCountIconList()[0]->IsOnceNoneText());
  const auto* details = parts.hud->GetItemStatusDialogManager();
  ASSERT_NE(details, nullptr);
  for (ItemCountIcon* icon : five.ItemCountIconList())
    EXPECT_EQ(icon->GetCommonScrollButton()->IsEnable(), details->IsButtonEnable(icon->StatusData()->Id()));
  // The comrade release shows as a black silhouette, without details.
  ItemCountIcon& release = *dialog->LoginBonusPanelList()[8]->ItemCountIconList()[0];
  const platform::engine::Color color = release.ItemIconImage()->GetColor();
  EXPECT_EQ(color.r + color.g + color.b, 0.0f);
  EXPECT_EQ(color.a, 1.0f);
  EXPECT_EQ(release.GetCommonScrollButton()->IsEnable(), details->IsButtonEnable(LoginBonusPanel::SilhouetteId));
}

TEST_F(LoginBonusTest, ADaysCheckStampsTodayAfterTheEarlierDaysAndThenShowsItsItems) {
  Open();
  NewDay();
  ASSERT_TRUE(RunToReward()) << "the check opens the calendar for day 1";
  EXPECT_EQ(User().LoginBonusCount(), 1);
  CloseAll();

  // Two more days through the HUD's own check.
  for (int day = 2; day <= 3; ++day) {
    SCOPED_TRACE(day);
    NewDay();
    ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && dialog->IsAnimation(); }));
    EXPECT_EQ(User().LoginBonusCount(), day) << "granted and counted as it opened";
    EXPECT_FALSE(dialog->IsCloseEnable()) << "no closing before today's items were shown";
    EXPECT_FALSE(dialog->Button()->IsEnable());
    Frame(1.0 / 60);
    const std::vector<std::string> opened = States();
    for (size_t i = 0; i < opened.size(); ++i)
      EXPECT_EQ(opened[i], static_cast<int>(i) + 1 < day ? "StampWait" : "Wait") << "day " << i + 1;
    LoginBonusPanel& today = *dialog->LoginBonusPanelList()[day - 1];
    ASSERT_TRUE(RunToReward());
    EXPECT_EQ(today.StateName(), "Stamp");
    EXPECT_EQ(today.StampSeCount(), 1) << "the stamp's sound from its animation";
    std::vector<int32_t> shown;
    for (const AddItemData& item : Reward().Items()) shown.push_back(item.Id());
    std::vector<int32_t> row;
    for (const auto& item : today.MasterData()->LoginBonusItemDataList()) row.push_back(item.Id());
    EXPECT_EQ(shown, row);
    EXPECT_FALSE(dialog->IsCloseEnable());
    Reward().CloseDialog();
    ASSERT_TRUE(RunUntil([&] { return dialog->IsCloseEnable(); })) << "closing comes with the items' close";
    EXPECT_TRUE(dialog->Button()->IsEnable());
    dialog->Button()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return !dialog->GetGameObject().ActiveSelf(); }));
  }

  // The HUD's button: the calendar to look at, today stamped, closing at once.
  dialog->OpenDialog(false, nullptr);
  EXPECT_FALSE(dialog->IsAnimation());
  EXPECT_TRUE(dialog->IsCloseEnable());
  Frame(1.0 / 60);
  const std::vector<std::string> viewed = States();
  for (size_t i = 0; i < viewed.size(); ++i) EXPECT_EQ(viewed[i], i < 3 ? "StampWait" : "Wait") << "day " << i + 1;
  RunFor(3);
  EXPECT_FALSE(Reward().IsOpen()) << "looking shows no items";
  EXPECT_EQ(User().LoginBonusCount(), 3);
}

TEST_F(LoginBonusTest, ACheckedDayWithoutItsPanelLetsTheCalendarCloseAtOnce) {
  Open();
  NewDay();
  ASSERT_TRUE(RunToReward());
  CloseAll();
  // A calendar read from no user status counts no day, which no panel has.
  LoginBonusDialog* bare = LoginBonusDialog::Create(dialog->GetGameObject().Parent(), nullptr);
  bare->Initialize(Player(), &Reward(), nullptr);
  bare->OpenDialog(true, nullptr);
  EXPECT_TRUE(bare->IsCloseEnable());
  RunFor(3);
  EXPECT_FALSE(Reward().IsOpen()) << "nothing to stamp, nothing to show";
  for (LoginBonusPanel* panel : bare->LoginBonusPanelList()) EXPECT_EQ(panel->StateName(), "Wait");
  bare->Button()->OnClick();
  EXPECT_TRUE(RunUntil([&] { return !bare->IsOpen(); }));
}

TEST_F(LoginBonusTest, TheDaysItemsReachTheDiskWithItsCount) {
  Open();
  NewDay();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && dialog->IsAnimation(); }));
  const int32_t count = User().LoginBonusCount();
  ASSERT_EQ(count, 1);
  const auto& row = dialog->LoginBonusPanelList()[0]->MasterData()->LoginBonusItemDataList();
  const int32_t id = row.front().Id();
  auto* item = dynamic_cast<ItemStatusData*>(Player().GetItemStatusData(id));
  ASSERT_NE(item, nullptr);
  const int64_t held = Utility::IntegerEx(item->RealQuantity()).Value();
  // A kill now: what is on disk is what the next start reads.
  Store::ClearCache();
  EXPECT_EQ(Store::Login::LoadLoginBonusCount(), count);
  EXPECT_FALSE(Store::Login::LoadPossibleReceaveLoginBonusFlag());
  int64_t saved = -1;
  for (const auto& s : Store::Item::LoadItemStatusData())
    if (s.Id() == id) saved = s.FinQuantity().Value();
  EXPECT_EQ(saved, held) << "the day's items with the count";
}

}  // namespace
}  // namespace login_bonus_test
