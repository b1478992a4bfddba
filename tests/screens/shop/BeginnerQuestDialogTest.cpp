// The beginner quests in the game scene: days locked past the login count with silent
// badges, the day's completion chain with its grant, reward dialog, stamp and one review
// prompt on days 1 and 3, the all-complete reward granted with the last day, and the
// stamps shown again at the next opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "maingame/hud/UIManager.h"
#include "platform/l10n/Format.h"
#include "screens/shop/BeginnerQuestDialog.h"
#include "screens/shop/BeginnerQuestInfinityScroll.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AnimatorCallback.h"
#include "shell/NoticeIcon.h"
#include "shell/ReviewDialog.h"
#include "shell/TaskDialogManager.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "state/player/UserStatusManager.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/MasterDataManager.h"
#include "support/GameSceneBed.h"
#include "terms/ScriptLocalization.h"

namespace beginner_quest_test {
namespace {

using namespace Orvane;
namespace Store = Data::DataStore;

class BeginnerQuestTest : public orvane_test::GameSceneBed {
 protected:
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
  }
  // The scene opened on that login day; the HUD's own dialog and badge.
  BeginnerQuestDialog& Build(int loginCount) {
    Store::Login::SaveLoginCount(loginCount);
    Store::Quest::SaveBeginnerQuestEndTime(kStartTime + 10 * 24 * 3600);
    Store::Sync();
    OpenGameScene();
    EXPECT_NE(parts.hud, nullptr);
    EXPECT_EQ(User().LoginCount(), loginCount);
    hudBadge = parts.hud->BeginnerQuestNoticeIcon();
    BeginnerQuestDialog* d = parts.hud->GetBeginnerQuestDialog();
    EXPECT_NE(d, nullptr) << "a new account's programme runs";
    return *d;
  }
  UserStatusManager& User() const { return Player().GetUserStatusManager(); }
  QuestDataController& Quests() const { return Player().GetQuestDataController(); }
  ItemRewardDialog& Reward() const { return *parts.hud->GetItemRewardDialog(); }
  std::vector<BeginnerQuestData*> Day(int day) const {
    std::vector<BeginnerQuestData*> quests;
    for (BeginnerQuestData* q : Quests().BeginnerQuestDataList())
      if (q->Day() == day) quests.push_back(q);
    return quests;
  }
  int64_t Saved(int32_t id) const {
    return Utility::IntegerEx(dynamic_cast<ItemStatusData*>(Player().GetItemStatusData(id))->RealQuantity()).Value();
  }
  std::vector<AddItemData> Rewards(bool allComplete, int day) const {
    std::vector<AddItemData> items;
    for (const auto& row : PlayerDataManager::MasterData()->BeginnerQuestMasterDataList())
      if (allComplete ? row.IsAllComplete() : (row.IsDaysComplete() && row.Day() == day))
        items.emplace_back(row.ItemId(), row.ItemCount());
    return items;
  }
  ReviewDialog* Review() const { return parts.hud->GetTaskDialogManager()->GetDialog<ReviewDialog>(DialogType::Review); }
  // Claims every quest of the day in the dialog, the last one last.
  void ClaimDay(BeginnerQuestDialog& d, int day) {
    d.SelectDay(day);
    for (BeginnerQuestData* q : Day(day)) {
      q->SetValue(q->QuestValue());
      ASSERT_TRUE(q->GetReward());
    }
  }
  // Closes the chain's dialogs as they come until it ends; how many review prompts came.
  int RunChain(BeginnerQuestDialog& d, std::vector<std::string>* titles = nullptr) {
    int reviews = 0;
    for (int i = 0; i < 600 && d.IsChainRunning(); ++i) {
      Frame(1.0 / 60);
      if (Reward().IsOpen() && Reward().GetGameObject().ActiveSelf()) {
        if (titles != nullptr) titles->push_back(Reward().TitleText()->Text());
        Reward().CloseDialog();
      }
      if (d.AllCompleteDialog()->IsOpen()) {
        if (titles != nullptr) titles->push_back("all complete");
        d.AllCompleteDialog()->CloseDialog();
      }
    }
    RunFor(0.5);
    if (ReviewDialog* r = Review(); r != nullptr && r->IsOpen()) {
      ++reviews;
      r->CloseDialog();
      RunFor(1);
    }
    return reviews;
  }

  NoticeIcon* hudBadge = nullptr;
};

TEST_F(BeginnerQuestTest, DaysPastTheLoginCountAreLockedAndTheirBadgesStaySilent) {
  BeginnerQuestDialog& d = Build(3);
  // Day 5's quests claimable: nothing lights.
  for (BeginnerQuestData* q : Day(5)) q->SetValue(q->QuestValue());
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    BeginnerQuestDayButton* button = d.DayButton(day);
    EXPECT_EQ(button->IsLock(), day > 3);
    EXPECT_EQ(button->LockObject()->ActiveSelf(), day > 3);
    EXPECT_FALSE(button->GetNoticeIcon()->IsLit());
  }
  EXPECT_FALSE(hudBadge->IsLit()) << "a locked day lights nothing above it";
  // A claimable quest of an open day lights its badge and the HUD's.
  Day(2).front()->SetValue(Day(2).front()->QuestValue());
  d.SetNoticeIcon(2);
  EXPECT_TRUE(d.DayButton(2)->GetNoticeIcon()->IsLit());
  EXPECT_TRUE(hudBadge->IsLit());
  // A locked day and the selected day take no tap.
  EXPECT_EQ(d.SelectedDay(), 1);
  d.DayButton(5)->OnClick();
  d.DayButton(1)->OnClick();
  EXPECT_EQ(d.SelectedDay(), 1);
  d.DayButton(2)->OnClick();
  EXPECT_EQ(d.SelectedDay(), 2);
  EXPECT_EQ(d.QuestList()->Day(), 2);
  EXPECT_EQ(d.DayButton(2)->Height(), BeginnerQuestDayButton::SelectSize);
  EXPECT_EQ(d.DayButton(1)->Height(), BeginnerQuestDayButton::UnselectSize);
}

TEST_F(BeginnerQuestTest, TheLastQuestOfADayGrantsShowsAndStampsItThenAsksOnceForAReview) {
  BeginnerQuestDialog& d = Build(7);
  d.OpenDialog();
  RunFor(0.5);
  const std::vector<AddItemData> day1 = Rewards(false, 1);
  ASSERT_FALSE(day1.empty());
  const int64_t held = Saved(day1[0].Id());
  std::vector<std::string> titles;
  ClaimDay(d, 1);
  ASSERT_TRUE(d.IsChainRunning());
  EXPECT_TRUE(d.IsComplete(1));
  EXPECT_EQ(RunChain(d, &titles), 1) << "day 1 asks for a review";
  EXPECT_EQ(titles, (std::vector<std::string>{platform::l10n::Format(ScriptLocalization::Common::DayCompleteReward(), 1)}));
  EXPECT_GE(Saved(day1[0].Id()), held + Utility::IntegerEx(day1[0].Count()).Value());
  EXPECT_EQ(d.Stamp(1)->GetCurrentAnimatorStateInfo(0).name, "Stamp");
  EXPECT_TRUE(d.CompleteRewardCover(0)->ActiveSelf());
  EXPECT_EQ(Review(), nullptr) << "the prompt is destroyed and unregistered";

  ClaimDay(d, 2);
  EXPECT_EQ(RunChain(d), 0) << "day 2 asks nothing";
  // Day 3's prompt once shown is not shown again.
  User().EndReview(ReviewKind::BeginnerQuest3);
  ClaimDay(d, 3);
  EXPECT_EQ(RunChain(d), 0);

  // Reopened: the stamped days wait stamped, the others show none.
  d.CloseDialog();
  RunFor(1);
  d.OpenDialog();
  Frame(1.0 / 60);
  for (int day = 1; day <= 7; ++day)
    EXPECT_EQ(d.Stamp(day)->GetCurrentAnimatorStateInfo(0).name, day <= 3 ? "Wait" : "None") << day;
}

TEST_F(BeginnerQuestTest, TheLastOpenDayGrantsTheAllCompleteRewardWithItsOwnAndShowsOnlyItsOwn) {
  BeginnerQuestDialog& d = Build(7);
  d.OpenDialog();
  RunFor(0.5);
  // Every day but day 4 done beforehand, in any order.
  for (int day : {7, 1, 2, 3, 5, 6}) {
    ClaimDay(d, day);
    RunChain(d);
  }
  EXPECT_FALSE(Quests().IsBeginnerQuestComplete());
  const std::vector<AddItemData> all = Rewards(true, 0);
  ASSERT_FALSE(all.empty());
  const std::vector<AddItemData> day4 = Rewards(false, 4);
  const int32_t id = all[0].Id();
  int64_t expected = Saved(id);
  for (const auto& a : all) expected += a.Id() == id ? Utility::IntegerEx(a.Count()).Value() : 0;
  for (const auto& a : day4) expected += a.Id() == id ? Utility::IntegerEx(a.Count()).Value() : 0;
  std::vector<std::string> titles;
  ClaimDay(d, 4);
  for (int i = 0; i < 120 && !Reward().IsOpen(); ++i) Frame(1.0 / 60);
  ASSERT_TRUE(Reward().IsOpen());
  EXPECT_EQ(Reward().Items().size(), day4.size()) << "only the day's own reward is shown";
  EXPECT_EQ(Saved(id), expected) << "both granted in one go";
  EXPECT_TRUE(Quests().IsBeginnerQuestComplete());
  RunChain(d, &titles);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1], "all complete");
}

}  // namespace
}  // namespace beginner_quest_test
