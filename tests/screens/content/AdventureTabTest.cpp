// The expedition tab: the carousel's arithmetic, and in the game scene on the manual clock
// the departure, the return and its collect, the level that opens areas behind their
// direction, the video boost, the member slots, the all-areas list and the runners.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/async/Task.h"
#include "screens/content/UIAdventureContent.h"
#include "screens/content/UIDungeonManager.h"
#include "shell/CommonButton.h"
#include "shell/Director.h"
#include "shell/NoticeDialog.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/AdventureData.h"
#include "state/progression/AdventureDataController.h"
#include "support/GameSceneBed.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/icons/SelectStatusButton.h"

namespace {

using namespace Orvane;
using namespace Orvane::MainGame::UIDungeon;
using Utility::NumeralEx;

// The content's x falls by 250 for each area to the right, so area 1 is centred at 0 and area 5 at
// -1000. The x is not folded back into that range: going on from the last area to the first leads
// to -1250, and the index and slot functions do the wrapping.
TEST(AdventureCarouselTest, TheCarouselSnapsWrapsAndTakesTheShorterWay) {
  struct Centre {
    float x;
    int id, count;
    float target;
  } centres[] = {
      {0, 5, 5, 250},      // area 1 centred: area 5 is one step to the left
      {0, 3, 4, -500},     // a tie goes right
      {0, 2, 5, -250},     // one to the right
      {0, 1, 5, 0},        // already centred: no move
      {-1000, 1, 5, -1250},  // from area 5 the first is one to the right
  };
  // With four areas, area 3 is two steps from area 1 on either side, and the tie is settled to the
  // right at -500. With five, area 5 is four steps to the right but one to the left, hence 250.
  for (const Centre& c : centres)
    EXPECT_EQ(AdventureCarousel::CenterTarget(c.x, c.id, c.count), c.target) << c.x << " to " << c.id;
  struct Snap {
    float x, target;
  } snaps[] = {{-125, -250}, {-124, 0}, {-100, 0}, {-260, -250}, {130, 250}, {125, 0}};
  // Exactly half a step settles on the lower x: -125 goes to -250, and 125 goes to 0 where 130
  // goes to 250.
  for (const Snap& s : snaps) EXPECT_EQ(AdventureCarousel::SnapTarget(s.x), s.target) << s.x;
  struct Index {
    float x;
    int count, index;
  } indices[] = {{0, 5, 0}, {-250, 5, 1}, {-1000, 5, 4}, {-1250, 5, 0}, {250, 5, 4}, {-124, 5, 0}, {-126, 5, 1}};
  // The index counts from 0, unlike the area ids, and wraps both ways: -1250 is five steps along
  // and gives 0 again, 250 is one step before the first and gives 4.
  for (const Index& i : indices) EXPECT_EQ(AdventureCarousel::CenterIndex(i.x, i.count), i.index) << i.x;
  EXPECT_EQ(AdventureCarousel::ButtonTarget(0, true), -250);
  EXPECT_EQ(AdventureCarousel::ButtonTarget(0, false), 250);
  // Past the last area the first comes round again, to the right of the last.
  EXPECT_EQ(AdventureCarousel::SlotOffset(0, -1000, 5), 250);
  // A slot's plain offset is its index times 250 plus x, moved by a whole round of 1250 when that
  // brings it nearer. Slot 4 at x 0 would be at 1000 and becomes -250; slot 0 at x -1000 becomes
  // 250.
  EXPECT_EQ(AdventureCarousel::SlotOffset(4, -1000, 5), 0);
  EXPECT_EQ(AdventureCarousel::SlotOffset(4, 0, 5), -250);
}

// Runs the tab inside the full game scene. A test calls Tab first, since it sets the pointers the
// other helpers use, then opens areas with OpenTo and sends them off with Depart. Time passes in
// two ways: RunFor runs frames for the animations, and SetClock moves the game's time without any.
class AdventureTabTest : public orvane_test::GameSceneBed {
 protected:
  UIAdventureContent& Tab() {
    LoadMasterData();
    OpenGameScene();
    // An ASSERT cannot stand in a function that returns a value, so a request that does not come
    // is recorded as a failure and the setup goes on.
    EXPECT_TRUE(RunUntil([&] { return Requests("/time") > 0; }));
    RunFor(0.5);
    channel = Manager().SceneObjects().uIDungeonManager;
    tab = channel->AdventureContent();
    // Stands in for the advertisement: it notes which video was asked for and reports it as
    // watched, so the reward follows without an ad service.
    tab->SetAdRequest([this](AdVideo video) -> platform::async::Task<bool> {
      videos.push_back(video);
      co_return true;
    });
    // The tests send comrades 1 to 6, which must be open to be chosen. An id without data is
    // skipped.
    for (int id = 1; id <= 6; ++id)
      if (ComradeStatusData* c = Player().GetComradeStatusController().GetComrade(id)) c->Open();
    channel->GetGameObject().SetActive(true);
    channel->ForceChangeContent(UIDungeonManager::DialogType::Adventure);
    Frame(1.0 / 60);
    return *tab;
  }
  AdventureDataController& Adventures() { return Player().GetAdventureDataController(); }
  AdventureData& Area(int id) { return *Adventures().GetAdventureData(id); }
  void SetClock(int64_t time) { director->UserCommon()->Synchronize(time); }
  int64_t Clock() { return director->UserCommon()->NowTimeValue(); }
  // Opens areas up to `id` through the level, as collects do.
  void OpenTo(int id) {
    // Takes the highest requirement among areas 1 to id, so the lower areas open as well even if
    // the requirements do not rise with the id.
    int32_t need = 0;
    for (int i = 1; i <= id; ++i) need = std::max(need, Area(i).OpenItemCount());
    // Adds just what is missing, so a repeated call changes nothing. Opening an area this way also
    // brings up its scene, which callers close or tap through before going on.
    if (Adventures().TotalItemCount() < need) Adventures().AddItemCount(need - Adventures().TotalItemCount());
  }
  void Depart(int id, std::vector<int32_t> members) {
    // OnDeparting works on the centred area, so the carousel is moved there first and given 0.3 s
    // to arrive.
    tab->CenterScroll(id);
    RunFor(0.3);
    // A failed ASSERT leaves this helper but not the test that called it, so the tests check
    // IsAdventure themselves afterwards.
    ASSERT_EQ(tab->CenterPanel()->GetAdventureData()->Id(), id);
    tab->OnDeparting();
    AdventureComradeSelectDialog& select = *tab->GetAdventureComradeSelectDialog();
    ASSERT_TRUE(select.IsOpen());
    for (int32_t m : members) select.SetMember(m);
    select.OnClickOkButton();
  }

  UIDungeonManager* channel = nullptr;
  UIAdventureContent* tab = nullptr;
  std::vector<AdVideo> videos;
};

TEST_F(AdventureTabTest, AnExpeditionDepartsReturnsAfterFiveMinutesAndItsCollectRaisesTheLevel) {
  UIAdventureContent& adventure = Tab();
  ASSERT_GE(adventure.Panels().size(), 2u);
  AdventureData& first = Area(1);
  ASSERT_TRUE(first.IsOpen());
  // A tap on the centred area's item does nothing; another area's scrolls to it.
  adventure.ItemIconButton(1)->OnClick();
  RunFor(0.3);
  EXPECT_FALSE(adventure.IsAuto());
  EXPECT_EQ(adventure.ContentX(), 0);
  adventure.ItemIconButton(2)->OnClick();
  RunFor(0.5);
  EXPECT_EQ(adventure.ContentX(), -AdventureCarousel::PositionSpace);
  EXPECT_EQ(adventure.CenterIndex(), 1);
  Depart(1, {1, 2});
  ASSERT_TRUE(first.IsAdventure());
  EXPECT_EQ(first.AdventureComradeList(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(adventure.GetAdventureAnimation()->IsShown()) << "the departure scene";
  EXPECT_FALSE(adventure.StartEndButton()->IsEnable()) << "not before five minutes";
  adventure.OnReturn();
  EXPECT_TRUE(first.IsAdventure()) << "a return before it is collectable does nothing";
  // Long enough for the departure scene to end by itself, without a skip.
  RunFor(2.5);
  EXPECT_FALSE(adventure.GetAdventureAnimation()->IsShown());

  const int32_t totalBefore = Adventures().TotalItemCount();
  ItemStatusData& item = *Player().GetItemStatusController().GetItemStatusData(first.GetItemId());
  const double held = NumeralEx(item.RealQuantity()).GetValueD();
  // Moves the clock an hour on, well past the five minutes. The frames run after it let the tab
  // take up the new time before the button is checked.
  SetClock(Clock() + 3600);
  RunFor(1.5);
  ASSERT_TRUE(first.IsPossibleGetReward());
  EXPECT_TRUE(adventure.StartEndButton()->IsEnable());
  const NumeralEx gathered = first.GetItemCount();
  ASSERT_GT(gathered.GetValueD(), 0);
  std::vector<const ComradeStatusData*> members{Player().GetComradeStatusController().GetComrade(1),
                                                Player().GetComradeStatusController().GetComrade(2)};
  // Worked out before the return, because the collect ends the expedition the figures come from.
  // The fraction is dropped, and the same whole amount is then expected both in the total that
  // opens areas and in the held item.
  const double amount = std::floor(Adventures().GetCalculationCount(first, members, gathered).GetValueD());
  adventure.OnReturn();
  EXPECT_FALSE(first.IsAdventure());
  EXPECT_EQ(Adventures().TotalItemCount(), totalBefore + static_cast<int32_t>(amount));
  EXPECT_NEAR(NumeralEx(item.RealQuantity()).GetValueD() - held, amount, 1);
}

TEST_F(AdventureTabTest, AnAreaOpenedByTheLevelTurnsOpenOnlyWhenItsSceneCloses) {
  UIAdventureContent& adventure = Tab();
  ASSERT_GE(adventure.Panels().size(), 2u);
  AdventurePanel& second = *adventure.PanelOf(2);
  ASSERT_FALSE(Area(2).IsOpen());
  OpenTo(2);
  // Two flags are told apart from here on: the area's data is open as soon as the total suffices,
  // while the panel's own flag waits until the scene has closed.
  ASSERT_TRUE(Area(2).IsOpen());
  AdventureAnimation& scene = *adventure.GetAdventureAnimation();
  ASSERT_TRUE(scene.IsShown());
  EXPECT_TRUE(scene.IsNewErea());
  EXPECT_FALSE(second.IsOpen()) << "shown closed while its scene plays";
  // Centred meanwhile, its start button shows, in the fourth look and disabled.
  adventure.CenterScroll(2);
  RunFor(0.3);
  ASSERT_EQ(adventure.CenterPanel(), &second);
  SelectStatusButton& start = *adventure.StartEndButton();
  EXPECT_TRUE(start.GetGameObject().ActiveSelf());
  EXPECT_EQ(start.StatusIndex(), 3);
  EXPECT_FALSE(start.IsEnable());
  scene.OnNewEreaTap();
  EXPECT_EQ(scene.State(), AdventureAnimation::AnimationType::Stay) << "the first tap skips the opening";
  // A second passes without a tap to show that the scene stays up by itself and the panel stays
  // closed.
  RunFor(1);
  EXPECT_TRUE(scene.IsShown());
  EXPECT_FALSE(second.IsOpen());
  scene.OnNewEreaTap();
  RunFor(0.5);
  EXPECT_FALSE(scene.IsShown()) << "the second closes";
  EXPECT_TRUE(second.IsOpen());
  EXPECT_EQ(start.StatusIndex(), 2);
  EXPECT_TRUE(start.IsEnable());
}

TEST_F(AdventureTabTest, TheBoostDoublesEveryRunningExpeditionAndHidesItsButton) {
  UIAdventureContent& adventure = Tab();
  OpenTo(2);
  adventure.CloseDialog();
  // Closing the dialog here skips the taps of the opening scene, so the panel is set open by hand
  // to let area 2 depart.
  adventure.PanelOf(2)->SetOpen(true);
  Depart(1, {1});
  RunFor(2.5);
  Depart(2, {3});
  RunFor(2.5);
  ASSERT_TRUE(Area(1).IsAdventure() && Area(2).IsAdventure());
  // Read while both expeditions run but before the boost, so the doubling is measured against the
  // plain rates.
  const int32_t rate1 = Area(1).EfficientGetItemCount1Hour(), rate2 = Area(2).EfficientGetItemCount1Hour();
  ASSERT_TRUE(adventure.EfficientButton()->GetGameObject().ActiveSelf());
  adventure.EfficientButton()->OnClick();
  RunFor(0.5);
  // One video is enough for both areas; a request for each running area would show up here as a
  // second entry.
  EXPECT_EQ(videos, std::vector<AdVideo>{AdVideo::AdventurePerformance});
  EXPECT_FALSE(adventure.EfficientButton()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Area(1).IsEfficient());
  EXPECT_TRUE(Area(2).IsEfficient()) << "not only the centred one";
  EXPECT_EQ(Area(1).EfficientGetItemCount1Hour(), rate1 * 2);
  EXPECT_EQ(Area(2).EfficientGetItemCount1Hour(), rate2 * 2);
}

TEST_F(AdventureTabTest, MemberSlotsFillFromTheFirstAndAThirdComradeIsRefused) {
  UIAdventureContent& adventure = Tab();
  OpenTo(2);
  adventure.CloseDialog();
  // Area 1 is centred when the tab opens, so the member dialog belongs to it without any
  // scrolling.
  adventure.OnDeparting();
  AdventureComradeSelectDialog& select = *adventure.GetAdventureComradeSelectDialog();
  AdventureData& first = Area(1);
  select.SetMember(1);
  select.SetMember(2);
  EXPECT_EQ(first.AdventureComradeList(), (std::vector<int32_t>{1, 2})) << "every toggle is written at once";
  select.SetMember(3);
  EXPECT_EQ(select.ComradeIdList(), (std::vector<int32_t>{1, 2})) << "a third is refused";
  EXPECT_EQ(select.GetNoticeDialog()->ShownType(), NoticeDialog::NoticeDialogType::AdventureComradeLimit);
  // SetMember is a toggle: a second call with 1 takes that comrade out and frees slot 0. Comrade 2
  // keeps slot 1, so adding 4 gives {4, 2} and not {2, 4}.
  select.SetMember(1);
  select.SetMember(4);
  EXPECT_EQ(first.AdventureComradeList(), (std::vector<int32_t>{4, 2})) << "the freed slot 0 takes the new one";
  // A comrade of another area cannot be tapped.
  Area(2).SetMember({5, 0});
  EXPECT_FALSE(select.IsTappable(5));
  select.SetMember(5);
  EXPECT_EQ(first.AdventureComradeList(), (std::vector<int32_t>{4, 2}));
  select.OnClickOkButton();
  ASSERT_TRUE(first.IsAdventure());
  adventure.GetAdventureAnimation()->OnDepartureSkip();
  EXPECT_TRUE(select.IsOpen()) << "the dialog stays, refreshed when the scene closes";
  // Comrade 6 is in no area, so the refusal comes from the running expedition and not from a place
  // held elsewhere.
  EXPECT_FALSE(select.IsTappable(6)) << "nothing while the area runs";
  EXPECT_FALSE(select.OkButton()->IsEnable());
}

TEST_F(AdventureTabTest, TheAllAreasDialogListsOpenIdleAreasAndTheRunnersSpreadEvenly) {
  UIAdventureContent& adventure = Tab();
  OpenTo(3);
  adventure.CloseDialog();
  for (AdventurePanel* p : adventure.Panels())
    if (p->GetAdventureData()->IsOpen()) p->SetOpen(true);
  // Written straight to the data, without the member dialog. Two, two and one comrades make five
  // runners; the empty slot in area 3 gets none.
  Area(1).SetMember({1, 2});
  Area(2).SetMember({3, 4});
  Area(3).SetMember({5, 0});
  AdventureAllSelectDialog& all = *adventure.GetAdventureAllSelectDialog();
  all.OpenDialog();
  std::vector<int> listed;
  for (const AdventureData* a : all.Rows()) listed.push_back(a->Id());
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 3}));
  adventure.OnAllDeparting();
  AdventureAnimation& scene = *adventure.GetAdventureAnimation();
  ASSERT_EQ(scene.RunnerCount(), 5);
  const float w = AdventureAnimation::DepartureWidth;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(scene.IsRunnerActive(i));
    // Each runner stands in the middle of an equal share of the width, measured from the scene's
    // centre. For a width of 500 the shares are 100 wide and the five stand at -200, -100, 0, 100
    // and 200.
    EXPECT_FLOAT_EQ(scene.RunnerX(i), w / 5 * 0.5f - w * 0.5f + w / 5 * static_cast<float>(i));
  }
  RunFor(1);
  EXPECT_GE(scene.PuffsPlayed(), 3) << "a puff every 0.3 s";
  scene.OnDepartureSkip();
  EXPECT_FALSE(scene.IsShown());
  EXPECT_FALSE(all.IsOpen()) << "the all-areas dialog closes with the scene";
  all.OpenDialog();
  EXPECT_TRUE(all.Rows().empty()) << "every open area runs";
  all.CloseDialog();
  // Two later runners reuse the first two and hide the rest.
  SetClock(Clock() + 3600);
  RunFor(1.5);
  adventure.OnAllReturn();
  // Leaves area 1 as the one area with members, so the next departure has two runners instead of
  // five.
  Area(1).SetMember({1, 2});
  Area(2).SetMember({0, 0});
  Area(3).SetMember({0, 0});
  adventure.OnAllDeparting();
  // RunnerCount tells how many runner objects exist and stays at 5; IsRunnerActive tells which of
  // them take part.
  EXPECT_EQ(scene.RunnerCount(), 5);
  EXPECT_TRUE(scene.IsRunnerActive(0) && scene.IsRunnerActive(1));
  for (int i = 2; i < 5; ++i) EXPECT_FALSE(scene.IsRunnerActive(i));
  // The shares follow the two active runners, not the five objects: for a width of 500 the first
  // stands at 125 - 250 = -125.
  EXPECT_FLOAT_EQ(scene.RunnerX(0), w / 2 * 0.5f - w * 0.5f);
}

}  // namespace
