// The quest dialog and the mission button in the game scene: the repeat claim sequence
// with its hand-over between rows, its grant at once when no row or the dialog no longer
// shows it, the daily rows, badges and countdown, the sort order of the shared row, and
// the mission button's texts and claim.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IntegerEx.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "maingame/hud/UIManager.h"
#include "platform/engine/Object.h"
#include "platform/l10n/Format.h"
#include "screens/shop/BaseQuestPanel.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/MissionButton.h"
#include "screens/shop/QuestDialog.h"
#include "screens/shop/QuestInfinityScroll.h"
#include "screens/shop/QuestPanel.h"
#include "screens/shop/QuestPanelData.h"
#include "services/AdButton.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/GradationController.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "store/master/MainGameDefine.h"
#include "store/master/ReleaseContentDefine.h"
#include "state/progression/StageDataController.h"
#include "screens/shop/QuestSceneSteps.h"
#include "support/GameSceneBed.h"
#include "platform/ui/Build.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/GaugeAnimation.h"

namespace quest_dialog_test {
namespace {

using namespace Orvane;

// A quest of the test's own making, for the rules that need no state.
class FakeQuest final : public IQuestData {
 public:
  // The received flag is fixed here for the life of the object: GetReward lowers the value but
  // never sets it, so a quest built as not received behaves like a repeat quest.
  FakeQuest(int32_t id, float order, int32_t value, int32_t target, bool receive = false, bool ad = false)
      : id_(id), order_(order), value_(value), target_(target), receive_(receive), ad_(ad) {}
  Orvane::MissionType MissionType() const override { return MissionType::EnemyClash; }
  int32_t Id() const override { return id_; }
  int32_t Value() const override { return value_; }
  int32_t QuestValue() const override { return target_; }
  bool IsReceive() const override { return receive_; }
  // Reaching the target exactly is enough, so 5 of 5 is claimable and 4 of 5 is not. A received
  // quest is never claimable, whatever its value; the sort test relies on that with 9 of 5.
  bool IsPossibleGetReward() const override { return !receive_ && value_ >= target_; }
  bool IsAd() const override { return ad_; }
  float Order() const override { return order_; }
  int32_t ItemId() const override { return 300001; }
  Utility::IntegerEx ItemCount() const override { return 10; }
  void SetValue(int32_t value) override { value_ = value; }
  // One claim takes one target off the value and keeps the rest, so 10 against a target of 5 can
  // be claimed twice before this returns false.
  bool GetReward() override {
    if (!IsPossibleGetReward()) return false;
    value_ -= target_;
    return true;
  }

 private:
  int32_t id_;
  float order_;
  int32_t value_, target_;
  bool receive_, ad_;
};

constexpr int32_t kRepeatEnemy = 101;   // EnemyClash, target 500, 10 gems
constexpr int32_t kRepeatSummon = 102;  // Summon, target 10, one of item 300020
constexpr int32_t kSummonItem = 300020;

// Every test starts on a newly opened game scene with the master data loaded. The dialog pointer
// is borrowed from the scene's HUD, so tests use it but never delete it.
class QuestDialogTest : public orvane_test::GameSceneBed {
 protected:
  // The order matters: the master data has to be there before the scene is opened, and the HUD
  // exists only once the scene is open. The asserts stop a test here instead of letting it run on
  // a null pointer.
  void SetUp() override {
    GameSceneBed::SetUp();
    LoadMasterData();
    OpenGameScene();
    ASSERT_NE(parts.hud, nullptr);
    dialog = parts.hud->GetQuestDialog();
    ASSERT_NE(dialog, nullptr);
    // Releasing every repeat quest makes the rows the tests look up independent of how far a new
    // account has progressed. Daily quests keep their release state, which the daily test needs
    // for its locked quest.
    for (RepeatQuestData* q : Quests().RepeatQuestDataList()) q->SetReleaseFlag(true);
    // The summon quest pays in draw boxes, which the draw screen would open at once; the
    // counts here follow the boxes themselves.
    if (auto* lottery = parts.hud->GetItemLotteryManager()) platform::engine::DestroyImmediate(lottery);
  }
  QuestDataController& Quests() const { return Player().GetQuestDataController(); }
  // Gives null for an id outside the repeat list. Most callers dereference the result at once, so
  // the ids they pass must exist in the master data.
  RepeatQuestData* Repeat(int32_t id) const {
    for (RepeatQuestData* q : Quests().RepeatQuestDataList())
      if (q->Id() == id) return q;
    return nullptr;
  }
  DailyQuestData* Daily(int32_t id) const {
    for (DailyQuestData* q : Quests().DailyQuestDataList())
      if (q->Id() == id) return q;
    return nullptr;
  }
  // The id must name a status entry that really is an ItemStatusData, since the result of the cast
  // is dereferenced directly.
  ItemStatusData& Item(int32_t id) const {
    return *dynamic_cast<ItemStatusData*>(Player().GetItemStatusData(id));
  }
  // A grant raises the saved amount (RealQuantity) at once, while the shown amount (Quantity)
  // follows when the reward icons land. Tests read both to tell a claim that was made from one
  // that has also arrived on screen.
  static int64_t Saved(const ItemStatusData& item) { return Utility::IntegerEx(item.RealQuantity()).Value(); }
  static int64_t Shown(const ItemStatusData& item) { return Utility::IntegerEx(item.Quantity()).Value(); }
  // The dialog opens on the daily tab, so the repeat tab has to be chosen explicitly. One frame is
  // run before any row is looked up.
  void OpenRepeatTab() {
    dialog->OpenDialog();
    dialog->SetRepeatQuest();
    Frame(1.0 / 60);
  }
  // Rows are shared between quests, so this finds the row that shows the quest at this moment, and
  // null when there is none. After a sort or a change of tab an earlier result may show another
  // quest and has to be looked up again.
  QuestPanel* Row(int32_t id) const { return dialog->Scroll()->RowOf(id); }

  QuestDialog* dialog = nullptr;
};

// With 34 held against a target of 10 the sequence makes three claims and leaves 4. The first is
// made inside the tap itself, the other two in the frames after it.
TEST_F(QuestDialogTest, OneTapOnARepeatRowClaimsEveryTargetHeldOneEveryFiftiethOfASecond) {
  RepeatQuestData& quest = *Repeat(kRepeatSummon);
  quest.SetValue(34);  // 3.4 times the target
  ItemStatusData& item = Item(kSummonItem);
  const int64_t saved = Saved(item), shown = Shown(item);
  OpenRepeatTab();
  QuestPanel* row = Row(kRepeatSummon);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GaugeCountText()->Text(), "34" + ScriptLocalization::Common::USlash() + "10") << "a repeat row shows it all";

  std::vector<double> claims;
  double now = 0;
  // The listener stamps each claim with the test's own clock, which is moved on after each frame.
  // A claim made during a frame therefore carries the time at which that frame began; the gaps
  // between claims are not affected by this. It captures locals by reference, so it is removed
  // once the frames have run.
  const int64_t id = quest.OnGetReward.Add([&] { claims.push_back(now); });
  row->RewardButton()->GetReward();
  EXPECT_EQ(claims.size(), 1u) << "the first claim in the tap's frame";
  EXPECT_EQ(Saved(item), saved + 1);
  EXPECT_FALSE(row->RewardButton()->IsEnable()) << "no second tap while it runs";
  bool savedBelowShown = false;
  // Sixty frames make one second, far more than the 0.1 s that two gaps of 0.05 s need, so a
  // fourth claim would also turn up here. The amounts are compared after each frame because the
  // shown amount must not run ahead of the saved one even for a moment.
  for (int f = 0; f < 60; ++f) {
    Frame(1.0 / 60);
    now += 1.0 / 60;
    savedBelowShown = savedBelowShown || Saved(item) < Shown(item);
  }
  quest.OnGetReward.Remove(id);
  ASSERT_EQ(claims.size(), 3u);
  // 0.05 s is three frames at 60 per second. Adding up frame times can tip a claim into the
  // neighbouring frame, so one frame of difference is allowed, plus a little for rounding.
  EXPECT_NEAR(claims[1] - claims[0], 0.05, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(claims[2] - claims[1], 0.05, 1.0 / 60 + 1e-6);
  EXPECT_EQ(quest.Value(), 4) << "the rest of the target stays";
  EXPECT_EQ(Saved(item), saved + 3);
  EXPECT_FALSE(savedBelowShown);
  ASSERT_TRUE(RunUntil([&] { return Shown(item) == shown + 3; })) << "three flights landed";
  // The gauge plays once per claim, not once per tap.
  EXPECT_EQ(row->GetGaugeAnimation()->PlayCount(), 3);
  EXPECT_FALSE(row->QuestData()->IsAnimation());
  // With 4 of 10 left the quest can no longer be claimed, so when the sequence ends the list is
  // sorted again and the quest drops from the top to the end.
  EXPECT_EQ(dialog->Scroll()->QuestDataList().back()->Id(), kRepeatSummon) << "back among the unclaimable";
}

// A value of 30 is worth three claims. The tap makes one, and the other two must not be lost when
// the row stops showing the quest, whichever way that happens.
TEST_F(QuestDialogTest, ClosingOrLeavingTheRowMidSequenceGrantsTheRestAtOnce) {
  RepeatQuestData& quest = *Repeat(kRepeatSummon);
  ItemStatusData& item = Item(kSummonItem);
  struct Case {
    const char* name;
    bool closeDialog;  // else the daily tab takes the row
  };
  // Both cases run on the same account, so the value is set again and the amounts are read anew in
  // each pass; the totals of the first pass carry over into the second.
  for (const Case c : {Case{"dialog closed", true}, Case{"row given to another quest", false}}) {
    SCOPED_TRACE(c.name);
    quest.SetValue(30);
    OpenRepeatTab();
    const int64_t saved = Saved(item), shown = Shown(item);
    // No frame runs between the tap and the next check, so exactly one claim has been made and two
    // are still owed.
    Row(kRepeatSummon)->RewardButton()->GetReward();
    ASSERT_EQ(Saved(item), saved + 1);
    // Taken after the tap, so that what the change of tab adds to the shown amount can be told
    // apart from the first claim's icons, which are still in flight.
    const int64_t shownAfterTap = Shown(item);
    if (c.closeDialog) {
      // The object is switched off directly and no frame follows before the checks. The remaining
      // claims must therefore be made during the deactivation itself, since a later update would
      // come too late.
      dialog->GetGameObject().SetActive(false);
      EXPECT_EQ(quest.Value(), 0);
      EXPECT_EQ(Saved(item), saved + 3) << "the two left, with the first";
    } else {
      // Filling the rows with daily quests takes the row away from the running quest while the
      // dialog stays open, so the hand-over has to finish the claims within this call.
      dialog->SetDailyQuest();
      EXPECT_EQ(quest.Value(), 0);
      EXPECT_EQ(Saved(item), saved + 3);
      // The two remaining claims reach the shown amount directly. Only the first claim is still on
      // its way as icons, which is why the total of three is reached later.
      EXPECT_EQ(Shown(item), shownAfterTap + 2) << "granted whole, without icons";
    }
    ASSERT_TRUE(RunUntil([&] { return Shown(item) == shown + 3; }));
    // 0.2 s covers four more gaps of 0.05 s, enough for a sequence that was still running to show
    // up in the saved amount.
    RunFor(0.2);
    EXPECT_EQ(Saved(item), saved + 3) << "nothing claimed twice";
    // Closes the dialog for the second case as well, so each pass begins with a dialog that has to
    // be opened.
    dialog->GetGameObject().SetActive(false);
  }
}

// Two sequences run side by side: 500 of 500 gives a single claim, 30 of 10 gives three. The short
// one ends while the long one is still going, and the sort that follows swaps their rows.
TEST_F(QuestDialogTest, ARunningSequenceMovesToTheRowThatNowShowsItsQuest) {
  RepeatQuestData& moving = *Repeat(kRepeatSummon);
  RepeatQuestData& once = *Repeat(kRepeatEnemy);
  moving.SetValue(30);
  once.SetValue(500);
  OpenRepeatTab();
  QuestPanel* first = Row(kRepeatEnemy);
  QuestPanel* second = Row(kRepeatSummon);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The swap can only be seen if the two quests start on different rows.
  ASSERT_NE(first, second);
  // The longer sequence is started first. Both taps fall in the same frame, so the single claim of
  // the other quest is over while this one still has claims to make.
  second->RewardButton()->GetReward();
  first->RewardButton()->GetReward();
  // The one-claim quest ends its sequence first and sorts down: the rows swap quests.
  ASSERT_TRUE(RunUntil([&] { return Row(kRepeatSummon) == first; }));
  // The entry travels with the quest from row to row and carries the running flag and its host.
  // The shared pointer keeps it alive for the checks even if the row is given another entry.
  std::shared_ptr<QuestPanelData> entry = first->QuestData();
  EXPECT_TRUE(entry->IsAnimation());
  // The host must be the new row, because that is the row whose gauge goes on playing the
  // sequence.
  EXPECT_EQ(entry->Host(), first);
  const int64_t savedAtMove = Saved(Item(kSummonItem));
  ASSERT_TRUE(RunUntil([&] { return !entry->IsAnimation(); }));
  EXPECT_EQ(moving.Value(), 0);
  // How many claims fall before the swap depends on frame timing, so the test asks only that some
  // were made after it. The value of 0 above shows that none was left out.
  EXPECT_GT(Saved(Item(kSummonItem)), savedAtMove) << "claims went on on the new row";
  EXPECT_GT(first->GetGaugeAnimation()->PlayCount(), 0);
}

// Expected order, with the reason for each place: 3 is claimable at 5 of 5 and 6 has a running
// sequence, so both lead; 4 and 5 share order 1 and keep the order they were listed in; 2 follows
// with order 3; 1 is received and goes last in spite of its order 0.
TEST_F(QuestDialogTest, TheSharedRowSortsClaimableFirstAndReceivedLast) {
  FakeQuest received(1, 0, 9, 5, true), plainLate(2, 3, 0, 5), claimable(3, 5, 5, 5), plainEarly(4, 1, 0, 5),
      sameOrder(5, 1, 0, 5), animating(6, 9, 0, 5);
  std::vector<QuestInfinityScroll::Entry> list;
  for (IQuestData* q : std::vector<IQuestData*>{&received, &plainLate, &claimable, &plainEarly, &sameOrder, &animating})
    list.push_back(std::make_shared<QuestPanelData>(*q));
  // The sort has to drop empty entries: the loop that collects the ids dereferences every element
  // left in the list, and the expected result has six ids for seven entries.
  list.push_back(nullptr);
  // A sequence without a host makes its claims at once and is over: it holds the flag
  // only while a row runs it, so the test marks one running on a row.
  animating.SetValue(10);
  QuestPanel* host = nullptr;
  {
    // Borrows a row from the real dialog to act as host, since an entry keeps its running flag
    // only while a row hosts it.
    QuestDialog* d = dialog;
    d->OpenDialog();
    d->SetRepeatQuest();
    Frame(1.0 / 60);
    host = d->Scroll()->ItemList().front();
  }
  list[5]->SetAnimationCallback(host, nullptr, nullptr);
  list[5]->StartAnimation();
  ASSERT_TRUE(list[5]->IsAnimation());
  // Back to 0 of 5, so quest 6 owes its place near the top to the running flag alone and not to
  // being claimable.
  animating.SetValue(0);
  QuestInfinityScroll::Sort(list);
  std::vector<int32_t> ids;
  for (const auto& e : list) ids.push_back(e->Id());
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 6, 4, 5, 2, 1}));
  // After the sort index 1 holds quest 6, the one whose sequence was started above; it is ended
  // here by hand.
  list[1]->ClearAnimation();

  // Count texts: a daily row caps at the target, a repeat row shows the whole value.
  const std::string slash = ScriptLocalization::Common::USlash();
  // The same 7 of 5 reads 5/5 on a daily row and 7/5 on a repeat row. There the surplus matters,
  // because it counts towards the next claim.
  EXPECT_EQ(BaseQuestPanel::CountText(7, 5, false), "5" + slash + "5");
  EXPECT_EQ(BaseQuestPanel::CountText(7, 5, true), "7" + slash + "5");
  EXPECT_EQ(BaseQuestPanel::CountText(3, 5, false), "3" + slash + "5");

  // Badges: none, the movie form for video quests alone, the normal one with a plain one.
  FakeQuest video(7, 0, 5, 5, false, true), plain(8, 0, 5, 5);
  using N = NoticeIcon::NoticeType;
  EXPECT_EQ(QuestDialog::NoticeTypeOf(std::vector<IQuestData*>{&plainLate}), N::None);
  EXPECT_EQ(QuestDialog::NoticeTypeOf(std::vector<IQuestData*>{&plainLate, &video}), N::Movie);
  // One plain claimable quest is enough for the normal badge, even when a video quest stands
  // before it in the list.
  EXPECT_EQ(QuestDialog::NoticeTypeOf(std::vector<IQuestData*>{&video, &plain}), N::Normal);
  // This quest holds 9 of 5 but is already received, so the badge must go by claimability and not
  // by the value alone.
  EXPECT_EQ(QuestDialog::NoticeTypeOf(std::vector<IQuestData*>{&received}), N::None);
}

TEST_F(QuestDialogTest, DailyRowsBadgesReleaseAndTheResetCountdown) {
  // Clears whatever progress opening the scene has made, so the badge starts from none.
  for (DailyQuestData* q : Quests().DailyQuestDataList()) q->SetValue(0);
  NoticeIcon* badge = dialog->DailyQuestNoticeIcon();
  EXPECT_EQ(badge->OwnType(), NoticeIcon::NoticeType::None);
  // The dialog has not been opened yet: the badge has to follow the quest values themselves and
  // not wait for the list to be built.
  Daily(4)->SetValue(3);  // the video quest
  EXPECT_EQ(badge->OwnType(), NoticeIcon::NoticeType::Movie);
  Daily(1)->SetValue(7);  // a plain one, past its target of 1
  EXPECT_EQ(badge->OwnType(), NoticeIcon::NoticeType::Normal);

  dialog->OpenDialog();
  Frame(1.0 / 60);
  EXPECT_TRUE(dialog->IsDaily());
  EXPECT_FALSE(dialog->DailyQuestButton()->IsEnable()) << "the selected tab";
  EXPECT_TRUE(dialog->RepeatQuestButton()->IsEnable());
  EXPECT_EQ(dialog->DailyQuestGradation()->ColorTop(), QuestDialog::SelectColor1);
  EXPECT_EQ(dialog->RepeatQuestGradation()->ColorTop(), QuestDialog::DefaultColor);
  QuestPanel* row = dialog->Scroll()->RowOf(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GaugeCountText()->Text(), "1" + ScriptLocalization::Common::USlash() + "1") << "capped";
  EXPECT_EQ(dialog->Scroll()->QuestDataList().front()->Id(), 1) << "claimable first";

  ItemStatusData& gems = Item(300001);
  const int64_t saved = Saved(gems);
  row->RewardButton()->GetReward();
  EXPECT_EQ(Saved(gems), saved + 20);
  EXPECT_TRUE(Daily(1)->IsReceive());
  // Pressed again without a frame in between, so the received state must already hold when the
  // first call returns.
  row->RewardButton()->GetReward();
  EXPECT_EQ(Saved(gems), saved + 20) << "a spent daily row does nothing";
  EXPECT_EQ(dialog->Scroll()->QuestDataList().back()->Id(), 1) << "received last";
  // The claim sorted quest 1 to the end of the list, so its row is looked up again; the earlier
  // pointer may show another quest by now.
  QuestPanel* spent = dialog->Scroll()->RowOf(1);
  ASSERT_NE(spent, nullptr);
  EXPECT_TRUE(spent->CompleteOverlap()->ActiveSelf());
  EXPECT_FALSE(spent->RewardButton()->GetGameObject().ActiveSelf());
  // The checks below use the same row without running a frame, so the row has to react to the
  // reset within this call.
  Quests().DailyReset();
  EXPECT_FALSE(spent->CompleteOverlap()->ActiveSelf()) << "open again at once";
  EXPECT_TRUE(spent->RewardButton()->GetGameObject().ActiveSelf());

  // A quest released while the dialog is open is listed at once.
  DailyQuestData* locked = Daily(5);
  ASSERT_NE(locked, nullptr);
  // A precondition for the count below: if the quest were already released, setting the flag would
  // add nothing to the list.
  ASSERT_FALSE(locked->IsRelease());
  const size_t listed = dialog->Scroll()->QuestDataList().size();
  locked->SetReleaseFlag(true);
  EXPECT_EQ(dialog->Scroll()->QuestDataList().size(), listed + 1);

  // The countdown reads the time to the next day change.
  Utility::UserCommonManager* clock = AppRootUserCommon();
  ASSERT_NE(clock, nullptr);
  // The expected text is built from the clock after this run and with the clock's own formatter,
  // so the check holds at any time of day.
  RunFor(1.1);
  EXPECT_EQ(dialog->ResetText()->Text(),
            platform::l10n::Format(ScriptLocalization::Common::UntilReset(),
                                   Utility::UserCommonManager::GetTimeFormatHour(clock->NextDayRemainingTime().Value())));
}

// A press on a video quest's button asks for the video first, and the claim depends on the
// outcome. This covers the two ways without playback: no video to show, and the right to skip it.
TEST_F(QuestDialogTest, AVideoQuestIsClaimedOnlyOnceItsVideoHasPlayed) {
  for (DailyQuestData* q : Quests().DailyQuestDataList()) q->SetValue(0);
  DailyQuestData& video = *Daily(4);
  // The target is read from the quest, so the test does not depend on the number in the master
  // data.
  video.SetValue(video.QuestValue());
  dialog->OpenDialog();
  Frame(1.0 / 60);
  QuestPanel* row = dialog->Scroll()->RowOf(4);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->RewardButton()->IsAd());
  ItemStatusData& gems = Item(300001);
  const int64_t saved = Saved(gems);
  // No video provider here: the video is not ready, nothing is granted.
  row->RewardButton()->GetReward();
  // Waits a full second so that a grant arriving late would be caught too.
  RunFor(1);
  EXPECT_FALSE(video.IsReceive());
  EXPECT_TRUE(video.IsPossibleGetReward()) << "still claimable";
  EXPECT_EQ(Saved(gems), saved);
  // The ad-skip right rewards at once.
  AppRootUserCommon()->SetAdSkip(true);
  row->RewardButton()->GetReward();
  RunFor(0.2);
  EXPECT_TRUE(video.IsReceive());
  EXPECT_EQ(Saved(gems), saved + 30);
  // The right sits on the app root's user manager and not on the dialog, so the test takes it back
  // itself.
  AppRootUserCommon()->SetAdSkip(false);
}

// The four cases cover a video that does not load, one closed early, one that fails to open and
// one watched to its end. The granting case has to come last: a daily quest pays once, while each
// refusal leaves it claimable for the next pass.
TEST_F(QuestDialogTest, AVideoQuestIsClaimedThroughTheRewardedVideoStandInOnlyWhenWatched) {
  for (DailyQuestData* q : Quests().DailyQuestDataList()) q->SetValue(0);
  DailyQuestData& video = *Daily(4);
  video.SetValue(video.QuestValue());
  ItemStatusData& gems = Item(300001);
  struct Case {
    const char* load;
    const char* show;
    bool granted;
  } cases[] = {{"nofill", "earned", false}, {"fill", "closed", false}, {"fill", "failopen", false}, {"fill", "earned", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.load) + "/" + c.show);
    // Scripted before the dialog opens, so the whole pass, from loading to showing, follows this
    // case.
    ScriptRewardedVideo(c.load, c.show);
    dialog->OpenDialog();
    Frame(1.0 / 60);
    QuestPanel* row = dialog->Scroll()->RowOf(4);
    ASSERT_NE(row, nullptr);
    const int64_t saved = Saved(gems);
    row->RewardButton()->GetReward();
    // Two seconds of frames, with pending answers flushed before each one, leave room for the
    // load, the showing and the reward to follow one another. The refused cases run just as long,
    // so a late grant would be noticed.
    for (int i = 0; i < 120; ++i) {
      FlushStandIns();
      Frame(1.0 / 60);
    }
    EXPECT_EQ(video.IsReceive(), c.granted);
    EXPECT_EQ(Saved(gems), saved + (c.granted ? 30 : 0));
    if (!c.granted) {
      EXPECT_TRUE(video.IsPossibleGetReward()) << "still claimable";
    }
    // Closing the dialog and letting half a second pass gives the next case a newly opened dialog
    // and a row looked up afresh.
    dialog->CloseDialog();
    RunFor(0.5);
  }
}

TEST_F(QuestDialogTest, TheMissionButtonShowsEachKindAndAClaimMovesOnInTheSameFrame) {
  auto* button = dynamic_cast<MissionButton*>(parts.hud->SideButton("MissionButton"));
  ASSERT_NE(button, nullptr);
  MissionDataController& mission = Player().GetMissionDataController();
  // Held by value, because the cases below overwrite the current mission; the claim part needs the
  // real one back, with its own reward.
  const Data::MissionMasterData kept = mission.NowMissionData();
  const int32_t keptNumber = mission.MissionNumber(), keptValue = mission.MissionValue();
  namespace M = ScriptLocalization::Mission;
  // The expected texts start with the mission number 12. Hero levels show value and target, as in
  // 3/5. For comrades the target 20 is a level and progress is counted out of 10, so the mission
  // is complete at 10 and not at 20. Dungeon missions show no counter, and a stage target appears
  // as the stage's name.
  struct Case {
    MissionType type;
    float target;
    int32_t value;
    std::string text;
    bool complete;
  } cases[] = {
      {MissionType::HeroAttackLevel, 5, 3, "12." + M::HeroAttackLevel() + " 3/5", false},
      {MissionType::HeroAttackLevel, 5, 5, "12." + M::HeroAttackLevel() + " 5/5", true},
      {MissionType::ComradeLevel, 20, 4, "12." + platform::l10n::Format(M::AllComradeLevel(), 20) + "4/10", false},
      {MissionType::ComradeLevel, 20, 10, "12." + platform::l10n::Format(M::AllComradeLevel(), 20) + "10/10", true},
      {MissionType::GoldDungeon, 7, 0, "12." + platform::l10n::Format(M::GoldDungeon(), 7), false},
      {MissionType::BossRushDungeonClearProgress, 3, 3, "12." + platform::l10n::Format(M::BossRushDungeon_Progress(), 3),
       true},
      {MissionType::StageProgress, 3, 0,
       "12." + platform::l10n::Format(M::StageProgress(), MainGame::MainGameDefine::GetStageNameAndNumber(3, true)),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Data::MissionMasterData data = kept;
    data.SetMissionType(c.type);
    data.SetMissionValue(c.target);
    mission.SetNowMissionData(data);
    mission.SetMissionNumber(12);
    mission.SetMissionValue(c.value);
    // The setters come first and the event once at the end, so the button builds its text from the
    // new type, target, number and value together.
    mission.OnValueChenge.Invoke();
    EXPECT_EQ(button->MissionText()->Text(), c.text);
    EXPECT_EQ(button->Button()->IsEnable(), c.complete);
    EXPECT_EQ(button->Icon()->IsLit(), c.complete);
  }

  // A claim: granted at once, icons from the button, the next mission in the same frame.
  mission.SetNowMissionData(kept);
  mission.SetMissionNumber(keptNumber);
  // Raises the value to the restored mission's own target, which makes it complete and the press
  // below valid.
  mission.SetMissionValue(static_cast<int32_t>(kept.MissionValue()));
  mission.OnValueChenge.Invoke();
  ASSERT_TRUE(mission.IsComplete());
  ItemStatusData& reward = Item(kept.ItemId());
  const int64_t saved = Saved(reward), shown = Shown(reward);
  button->OnClickButton();
  EXPECT_EQ(Saved(reward), saved + kept.ItemCount());
  EXPECT_EQ(mission.MissionNumber(), keptNumber + 1);
  // rfind with position 0 can match only at the very start, so this checks that the text begins
  // with the new number.
  EXPECT_EQ(button->MissionText()->Text().rfind(std::to_string(keptNumber + 1) + ".", 0), 0u);
  // The reward shown must already belong to the next mission, not to the one just claimed.
  EXPECT_EQ(button->RewardText()->Text(), NumberUnit::ToReadableString(mission.ItemCount()));
  EXPECT_EQ(Shown(reward), shown) << "still flying";
  ASSERT_TRUE(RunUntil([&] { return Shown(reward) == shown + kept.ItemCount(); }));
  // The press relies on the next mission not being complete yet; it must neither grant anything
  // nor move the number on.
  button->OnClickButton();
  EXPECT_EQ(mission.MissionNumber(), keptNumber + 1) << "an incomplete mission ignores the press";
  (void)keptValue;
}

TEST_F(QuestDialogTest, TheMissionScriptClaimsACompleteMissionAndShowsTheNext) {
  // The fixture's RunFor is handed over as the clock, since the helper has to let time pass for
  // the queued dialogs to come up. The script's taps would otherwise land on them.
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));
  quest_scene_steps::PutAwayChannels(*parts.hud);
  MissionDataController& mission = Player().GetMissionDataController();
  mission.SetMissionValue(static_cast<int32_t>(mission.NowMissionData().MissionValue()));
  mission.OnValueChenge.Invoke();
  ASSERT_TRUE(mission.IsComplete());
  // Copied before the script runs, because the claim replaces the current mission and its reward
  // would no longer be readable.
  const Data::MissionMasterData claimed = mission.NowMissionData();
  const int32_t number = mission.MissionNumber();
  ItemStatusData& reward = Item(claimed.ItemId());
  const int64_t saved = Saved(reward);

  ASSERT_TRUE(PlayRoad("quest-mission.txt"));

  EXPECT_EQ(mission.MissionNumber(), number + 1);
  EXPECT_GE(Saved(reward), saved + claimed.ItemCount()) << "the battle's drops may come on top";
  EXPECT_EQ(Utility::IntegerEx(reward.Quantity()).Value(), Saved(reward)) << "the icons landed";
  auto* button = dynamic_cast<MissionButton*>(parts.hud->SideButton("MissionButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->MissionText()->Text().rfind(std::to_string(number + 1) + ".", 0), 0u);
}

TEST_F(QuestDialogTest, TheQuestRoadScriptClaimsADailyAndAThreefoldRepeat) {
  for (DailyQuestData* q : Quests().DailyQuestDataList()) q->SetValue(0);
  // Quest 1 has a target of 1, so this makes it claimable; every other daily quest stays at 0.
  Daily(1)->SetValue(1);
  RepeatQuestData& repeat = *Repeat(kRepeatSummon);
  // Three times the target of 10, so one tap in the script has to lead to three claims and leave
  // nothing over.
  repeat.SetValue(30);
  const int64_t summoned = Saved(Item(kSummonItem));
  // The quest content is open from its stage on.
  Player().GetStageDataController().SetMaxStageId(ReleaseContentDefine::Quest);
  // The stage was changed directly in the state, so the HUD is told to set its buttons again
  // before the script looks for the quest button.
  parts.hud->SetScreenButton();
  ASSERT_TRUE(quest_scene_steps::PutAwayQueuedDialogs(*parts.hud, [this](double s) { RunFor(s); }));

  ASSERT_TRUE(PlayRoad("quest-road.txt", {}, "QuestDialog/Window/"));

  EXPECT_TRUE(Daily(1)->IsReceive());
  EXPECT_EQ(repeat.Value(), 0);
  // The count goes up once per claim, which shows three separate claims and not one grant of
  // three.
  EXPECT_EQ(repeat.Count(), 3);
  EXPECT_EQ(Saved(Item(kSummonItem)), summoned + 3);
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace quest_dialog_test
