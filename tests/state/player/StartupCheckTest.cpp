// The start-up checks of the user status: the login bonus granted when its dialog
// opens, the calendar completing, the daily gems once a day while their status runs,
// the gift after a reincarnation, and which notices are shown and remembered.
#include <algorithm>

#include "core/TemporaryDataStorage.h"
#include "platform/engine/GameObject.h"
#include "screens/shop/ItemRewardDialog.h"
#include "screens/shop/LoginBonusDialog.h"
#include "screens/shop/ShopRewardPresenter.h"
#include "shell/TaskDialogManager.h"
#include "state/player/ItemType.h"
#include "state/player/StateFixture.h"
#include "store/groups/StatusGroups.h"
#include "ui/channels/ChannelButtonManager.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace state_test {
namespace {

namespace Store = Orvane::Data::DataStore;
using Orvane::DialogType;
using platform::async::Task;
using platform::engine::GameObject;
// Drives the user status checks against a real player state, a dialog queue and a reward
// presenter, comparing the saved quantity of an item with the shown one. A test typically starts a
// check, looks at the state while the returned task is pending, ends the wait by closing the
// dialog or calling the kept page callback, and looks again. The queue reads a flag before it
// opens dialogs, so a test can hold one back. Tests that restart the state save and sync first,
// because a restart reads the store again from disk.
constexpr int64_t kStart = 1'767'225'600;

class StartupCheck : public StateTest {
 protected:
  // The services are in place before Open builds the state. The icons come after it because they
  // are initialised with the player that Open makes, and the presenter comes last because it takes
  // both the reward dialog and the icons.
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    Orvane::StateServices::SetStorage(&storage);
    Orvane::StateServices::SetWebPages({[this](const std::string& url, bool full) { pages.push_back({url, full}); },
                                        [this](std::function<void()> done) {
                                          // The callback is kept and not called, so a notice task
                                          // stays pending until the test calls pageDone itself.
                                          ++openings;
                                          pageDone = std::move(done);
                                        }});
    Open();
    channels = GameObject::Create("Channels")->AddComponent<Orvane::ChannelButtonManager>();
    parent = GameObject::Create("Dialogs");
    // The queue gets a lambda that reads the flag, not a copy of it, so changing allowed later in
    // a test takes effect without a new Initialize.
    queue.Initialize(channels, &tutorial, parent,
                     Orvane::MainGame::Reference<bool>([this] { return allowed; }));
    reward = Orvane::ItemRewardDialog::Create(parent);
    icons = GameObject::Create("Icons")->AddComponent<Orvane::ItemStatusIconControllerManager>();
    icons->Initialize(player.get());
    presenter = std::make_unique<Orvane::ShopRewardPresenter>(reward, icons);
    Orvane::StateServices::SetRewardPresenter(presenter.get());
  }
  void TearDown() override {
    // The service holds a plain pointer to the presenter, so it is cleared before the fixture's
    // members go. The queue is deleted before the base tears the test bed down, and its reference
    // must not be used after that.
    Orvane::StateServices::SetRewardPresenter(nullptr);
    queue_.reset();
    StateTest::TearDown();
  }
  Orvane::UserStatusManager& User() { return player->GetUserStatusManager(); }
  // The pointer is dereferenced unchecked, so the id must be one the controller holds. A restart
  // destroys the player, so an item has to be fetched again afterwards.
  Orvane::ItemStatusData& Item(int32_t id) { return *player->GetItemStatusController().GetItemStatusData(id); }
  // Saved and Shown differ while a reward is on its way to its icon: in the daily gems test the
  // first is already up by 1000 while the second still has the old amount.
  static int64_t Saved(const Orvane::ItemStatusData& item) { return IntegerEx(item.RealQuantity()).Value(); }
  static int64_t Shown(const Orvane::ItemStatusData& item) { return IntegerEx(item.Quantity()).Value(); }
  // Closes an open dialog as its button does and lets its animation end.
  void Close(Orvane::BaseDialog& dialog) {
    // A failed assertion here returns from this helper only. The last Step gives whatever waits
    // for the closed dialog one more frame before the test looks at its task.
    ASSERT_TRUE(dialog.IsOpen());
    dialog.CloseDialog();
    ASSERT_TRUE(StepUntil([&dialog] { return !dialog.GetGameObject().ActiveSelf(); }, 120));
    Step();
  }
  Orvane::LoginBonusDialog* Bonus() { return queue.GetDialog<Orvane::LoginBonusDialog>(DialogType::LoginBonus); }

  Orvane::Utility::TemporaryDataStorage storage;
  // The queue's own: the state's is rebuilt by every restart.
  Orvane::TutorialDataController tutorial;
  Orvane::ChannelButtonManager* channels = nullptr;
  GameObject* parent = nullptr;
  bool allowed = true;
  // Owned through a pointer so that TearDown can delete it early. The reference below is
  // initialised from it, so the two must stay in this order.
  std::unique_ptr<Orvane::TaskDialogManager> queue_ = std::make_unique<Orvane::TaskDialogManager>();
  Orvane::TaskDialogManager& queue = *queue_;
  Orvane::ItemRewardDialog* reward = nullptr;
  Orvane::ItemStatusIconControllerManager* icons = nullptr;
  std::unique_ptr<Orvane::ShopRewardPresenter> presenter;
  std::vector<std::pair<std::string, bool>> pages;
  int openings = 0;
  // Holds the callback of the latest opening only. Before the first opening it is empty, and
  // calling an empty std::function throws.
  std::function<void()> pageDone;
};

TEST_F(StartupCheck, TheNextDaysBonusIsGrantedWhenItsDialogOpens) {
  // Six days taken; the table's seventh day gives 100 gems and 10 guardian orbs.
  for (int i = 0; i < 6; ++i) {
    User().PossibleReceaveLoginBonus();
    User().AddLoginBonusCount();
  }
  // The loop took six bonuses. This call makes another one due without taking it, so the check
  // below pays day seven.
  User().PossibleReceaveLoginBonus();
  const int64_t gems = Saved(Item(300001));
  const int64_t orbs = Saved(Item(300024));
  // With the queue held back, the check can be seen to grant nothing by itself; the grant has to
  // come from the opening.
  allowed = false;
  Task<bool> check = User().CheckLoginBonus(*player, queue);
  // Nothing is granted while the dialog waits in the queue, and it is queued once.
  EXPECT_EQ(Saved(Item(300001)), gems);
  Task<bool> again = User().CheckLoginBonus(*player, queue);
  // The second call ends at once with false instead of waiting beside the first, whose dialog is
  // still queued.
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_FALSE(again.Result());
  allowed = true;
  queue.OpenDialogCheck();
  ASSERT_NE(Bonus(), nullptr);
  EXPECT_TRUE(Bonus()->IsAnimation());
  EXPECT_EQ(Saved(Item(300001)), gems + 100);
  EXPECT_EQ(Shown(Item(300001)), gems + 100);
  EXPECT_EQ(Saved(Item(300024)), orbs + 10);
  EXPECT_EQ(User().LoginBonusCount(), 7);
  EXPECT_FALSE(User().IsPossibleReceaveLoginBonus());
  EXPECT_EQ(Store::Login::LoadLoginBonusCount(), 7);
  EXPECT_EQ(Bonus()->CalendarLines().back(), "day 7: 300001 x 100, 300024 x 10 (received)");
  // The grant is done, yet the task still waits: it ends when the dialog has closed, not when the
  // items are added.
  EXPECT_FALSE(check.IsCompleted());
  Close(*Bonus());
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_TRUE(check.Result());
  // Nothing more is due today.
  Task<bool> later = User().CheckLoginBonus(*player, queue);
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_FALSE(later.Result());
}

TEST_F(StartupCheck, ADayWithoutARowCompletesTheCalendar) {
  for (int i = 0; i < 7; ++i) {
    User().PossibleReceaveLoginBonus();
    User().AddLoginBonusCount();
  }
  User().PossibleReceaveLoginBonus();
  Task<bool> check = User().CheckLoginBonus(*player, queue);
  // Seven days are taken and the table has no eighth, so the check answers true at once, queues no
  // dialog and saves the completion flag.
  ASSERT_TRUE(check.IsCompleted());
  EXPECT_TRUE(check.Result());
  EXPECT_EQ(queue.QueuedCount(), 0u);
  EXPECT_EQ(Bonus(), nullptr);
  EXPECT_TRUE(User().IsCompleteLoginBonus());
  EXPECT_TRUE(Store::Login::LoadCompleteLoginBonusFlag());
  // Making a bonus due again does not reopen a completed calendar: the next check answers false.
  User().PossibleReceaveLoginBonus();
  Task<bool> later = User().CheckLoginBonus(*player, queue);
  EXPECT_FALSE(later.Result());
}

TEST_F(StartupCheck, DailyGemsComeOnceADayAndOnlyWhileTheirStatusRuns) {
  Orvane::ItemStatusData& gem = Item(300001);
  const int64_t before = Saved(gem);
  // Inactive status: nothing, even with the flag clear.
  Task<void> inactive = User().CheckGemProvidedDaily(gem);
  EXPECT_TRUE(inactive.IsCompleted());
  EXPECT_FALSE(reward->IsOpen());
  EXPECT_EQ(Saved(gem), before);

  ASSERT_TRUE(User().AddItem(static_cast<int32_t>(Orvane::SpecialStatusType::GemProvidedDaily), int64_t{86400 * 30}));
  Task<void> check = User().CheckGemProvidedDaily(gem);
  // Saved with its flag before the player sees the dialog; shown once the icons land.
  EXPECT_EQ(Saved(gem), before + 1000);
  EXPECT_EQ(Shown(gem), before);
  EXPECT_TRUE(Store::Other::LoadGemProvidedDailyFlag());
  ASSERT_TRUE(reward->IsOpen());
  ASSERT_EQ(reward->Items().size(), 1u);
  EXPECT_EQ(Orvane::ItemRewardDialog::ItemLine(reward->Items()[0]), "300001 x 1000");
  Close(*reward);
  EXPECT_TRUE(check.IsCompleted());
  EXPECT_EQ(Shown(gem), before + 1000);

  // The status still runs here, so it is the flag saved by the first grant that stops a second
  // one.
  Task<void> second = User().CheckGemProvidedDaily(gem);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_FALSE(reward->IsOpen());
  EXPECT_EQ(Saved(gem), before + 1000);
}

TEST_F(StartupCheck, WithoutAPresenterTheBonusStaysDueAndTheGemsShowAtOnce) {
  // Without a presenter the two checks differ. The bonus is left untouched, with its count and due
  // mark unchanged, while the gems are granted and shown in one go because no dialog delays them.
  Orvane::StateServices::SetRewardPresenter(nullptr);
  User().PossibleReceaveLoginBonus();
  const int32_t count = User().LoginBonusCount();
  Task<bool> bonus = User().CheckLoginBonus(*player, queue);
  ASSERT_TRUE(bonus.IsCompleted());
  EXPECT_FALSE(bonus.Result());
  EXPECT_EQ(queue.QueuedCount(), 0u);
  EXPECT_EQ(User().LoginBonusCount(), count);
  EXPECT_TRUE(User().IsPossibleReceaveLoginBonus());

  Orvane::ItemStatusData& gem = Item(300001);
  const int64_t before = Saved(gem);
  ASSERT_TRUE(User().AddItem(static_cast<int32_t>(Orvane::SpecialStatusType::GemProvidedDaily), int64_t{86400 * 30}));
  Task<void> gems = User().CheckGemProvidedDaily(gem);
  EXPECT_TRUE(gems.IsCompleted());
  EXPECT_FALSE(reward->IsOpen());
  EXPECT_EQ(Saved(gem), before + 1000);
  EXPECT_EQ(Shown(gem), before + 1000);
}

TEST_F(StartupCheck, TheReincarnationGiftGrowsWithTheCountAndComesOnce) {
  // The amount starts at 10 and grows by one with every second count. The listed pairs fit 10 +
  // (count - 1) / 2 in whole numbers: count 3 gives 10 + 1 = 11.
  const std::pair<int32_t, int32_t> amounts[] = {{1, 10}, {2, 10}, {3, 11}, {4, 11}, {5, 12}};
  for (const auto& [count, amount] : amounts)
    EXPECT_EQ(Orvane::UserStatusManager::BoiledMackerelAmount(count), amount) << count;

  Store::Other::SaveReceaveBoiledMackerelFlag(true);
  Store::Sync();
  Restart();
  // Restart made a new player, so the icons are tied to that one instead of the destroyed one.
  icons->Initialize(player.get());
  Orvane::ItemStatusData& fish = Item(static_cast<int32_t>(Orvane::ItemType::BoiledMackerel));
  const int64_t before = Saved(fish);
  Task<void> check = User().CheckReceaveBoiledMackerel(3, fish);
  EXPECT_EQ(Saved(fish), before + 11);
  // The flag is cleared together with the saved gift, while the dialog is still open, so the
  // repeated call below adds nothing.
  EXPECT_FALSE(Store::Other::LoadReceaveBoiledMackerelFlag());
  ASSERT_TRUE(reward->IsOpen());
  Close(*reward);
  EXPECT_TRUE(check.IsCompleted());
  EXPECT_EQ(Shown(fish), before + 11);
  Task<void> again = User().CheckReceaveBoiledMackerel(3, fish);
  EXPECT_TRUE(again.IsCompleted());
  EXPECT_EQ(Saved(fish), before + 11);
}

TEST_F(StartupCheck, ForcedNoticesShowOnceAndEveryIdIsRemembered) {
  auto notice = [](int64_t id, bool force, int32_t pr) {
    Orvane::Data::Network::NoticeData n;
    n.id = id;
    n.force = force;
    n.pr = pr;
    // Only notice 2 is marked full, which lets the forced case below check that the mark reaches
    // the page call.
    n.full = id == 2;
    n.path.en = "page" + std::to_string(id) + ".html";
    return n;
  };
  // Seen forced 1, new forced 2, unforced 3, listed by priority.
  storage.Add(Orvane::TempKey::NoticeInfoList,
              std::vector<Orvane::Data::Network::NoticeData>{notice(3, false, 3), notice(1, true, 1), notice(2, true, 2)});
  Store::Other::SaveAlreadyNoticeInfoIdList({1});
  Store::Sync();
  Restart();

  // With false every notice opens, including the seen one, in the order 1, 2, 3 of their priority
  // although the list was stored as 3, 1, 2. The remembered ids stay as they were.
  Task<void> all = User().OpenNoticeDataAsync(false);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_TRUE(pages[0].first.ends_with("page1.html"));
  EXPECT_TRUE(pages[2].first.ends_with("page3.html"));
  EXPECT_FALSE(all.IsCompleted());
  pageDone();
  EXPECT_TRUE(all.IsCompleted());
  EXPECT_EQ(User().AlreadyNoticeInfoIdList(), (std::vector<int64_t>{1}));

  pages.clear();
  // With true only notice 2 opens, since 1 was seen and 3 is not forced. After the page closes, 3
  // is remembered as well although it was never shown in this call.
  Task<void> forced = User().OpenNoticeDataAsync(true);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].first.ends_with("page2.html"));
  EXPECT_TRUE(pages[0].second);
  pageDone();
  EXPECT_TRUE(forced.IsCompleted());
  EXPECT_EQ(User().AlreadyNoticeInfoIdList(), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(Store::Other::LoadAlreadyNoticeInfoIdList(), (std::vector<int64_t>{1, 2, 3}));

  // Nothing left to force: no page and the list unchanged.
  pages.clear();
  Store::Other::SaveAlreadyNoticeInfoIdList({1, 2});
  Store::Sync();
  storage.Add(Orvane::TempKey::NoticeInfoList, std::vector<Orvane::Data::Network::NoticeData>{notice(1, true, 1)});
  Restart();
  const int before = openings;
  EXPECT_TRUE(User().OpenNoticeDataAsync(true).IsCompleted());
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(openings, before);
  // Id 2 is no longer among the notices but stays remembered: the list is not cut down to the
  // current ones.
  EXPECT_EQ(User().AlreadyNoticeInfoIdList(), (std::vector<int64_t>{1, 2}));
}

}  // namespace
}  // namespace state_test
