// Special statuses under the game clock: extension, expiry with its two events, the
// unlimited versions, refused grants, texts, and statuses kept across a restart.
#include "platform/l10n/Localizer.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"
#include "terms/ScriptLocalization.h"
#include "support/PackagedMaster.h"

namespace state_test {
namespace {

using Orvane::SpecialStatusData;
using Orvane::SpecialStatusType;
// End times are absolute seconds on this clock, so a test gives one as an offset from here, while
// a granted count is a duration.
constexpr int64_t kStatusStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr int32_t kStatusDungeonSkip = 900005;
constexpr int32_t kAdSkipForever = 900101;

class SpecialStatuses : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStatusStart);
    Open();
  }
  Orvane::UserStatusManager& User() { return player->GetUserStatusManager(); }
  // An unknown id is recorded as a failure but still dereferenced, because a fatal assertion
  // cannot be used in a function that returns a value. Ask User().GetData directly when null is a
  // possible answer.
  SpecialStatusData& Status(int32_t id) {
    SpecialStatusData* status = User().GetData(id);
    EXPECT_NE(status, nullptr) << id;
    return *status;
  }
  struct Events {
    int active = 0;
    int status = 0;
  };
  // Counts changes from this call on, so earlier grants do not show up. The handlers share
  // ownership of the counters, and watched_ keeps them alive for the test, so the returned
  // reference stays valid even after the player and its handlers are gone.
  Events& Watch(SpecialStatusData& status) {
    auto events = std::make_shared<Events>();
    status.OnChangeActive().Add([events] { ++events->active; });
    status.OnChangeStatus().Add([events] { ++events->status; });
    watched_.push_back(events);
    return *events;
  }
  std::vector<std::shared_ptr<Events>> watched_;
};

TEST_F(SpecialStatuses, TheCollectionHoldsEveryNormalStatusAndFindsTheUnlimitedOnes) {
  EXPECT_EQ(User().SpecialStatusDataList().size(), 36u);
  // The unlimited id shares the type of the timed ad skip but still has a data object of its own,
  // with its own id.
  EXPECT_EQ(User().GetType(kAdSkipForever), SpecialStatusType::AdSkip);
  EXPECT_EQ(User().GetData(kAdSkipForever)->Id(), kAdSkipForever);
  EXPECT_EQ(User().GetType(900999), SpecialStatusType::None);
  EXPECT_EQ(User().GetData(900999), nullptr);
  SpecialStatusData& never = Status(kStatusDungeonSkip);
  EXPECT_FALSE(never.IsActive());
  // The remaining time is the end time minus now and is not held at 0. With an end time of 0 it is
  // minus the whole clock value, so use IsActive to test for a running status.
  EXPECT_EQ(never.RemainingTime(), -kStatusStart);
}

TEST_F(SpecialStatuses, ExtraTimeExtendsFromTheLaterOfNowAndTheEnd) {
  SpecialStatusData& status = Status(kStatusDungeonSkip);
  status.AddCount(100);
  EXPECT_EQ(status.RemainingTime(), 100);
  // The status is still running, so the time goes on top of its end: 100 + 3600.
  status.AddCount(3600);
  EXPECT_EQ(status.RemainingTime(), 3700);
  SpecialStatusData& other = Status(900011);
  other.SetCount(kStatusStart - 50);  // ended 50 seconds ago
  // Extending from the old end would leave 3550 seconds; a status that has run out starts again
  // from now and gets the full 3600.
  other.AddCount(3600);
  EXPECT_EQ(other.RemainingTime(), 3600);
  // Its direct callers keep the rule: a count of 0 sets the end time to 0.
  other.AddCount(0);
  EXPECT_EQ(other.SpecialStatusSaveData().LimitTime(), 0);
  EXPECT_FALSE(other.IsActive());
}

TEST_F(SpecialStatuses, AtTheEndBothEventsComeOnceAndTheRemainingTimeTurnsNegative) {
  SpecialStatusData& status = Status(kStatusDungeonSkip);
  Events& events = Watch(status);
  // Going from inactive to active raises both events once. Extending a status that is already
  // running would not raise the active one.
  ASSERT_TRUE(player->AddItem(kStatusDungeonSkip, IntegerEx(int64_t{3}), Orvane::PaymentType::Free).has_value());
  EXPECT_EQ(events.active, 1);
  EXPECT_EQ(events.status, 1);
  Seconds(2);
  EXPECT_TRUE(status.IsActive());
  EXPECT_EQ(events.status, 1);
  Seconds(1);
  // The end second itself is already outside: with 0 seconds remaining the status is inactive, and
  // both events have come by then.
  EXPECT_FALSE(status.IsActive());
  EXPECT_EQ(status.RemainingTime(), 0);
  EXPECT_EQ(events.active, 2);
  EXPECT_EQ(events.status, 2);
  Seconds(5);
  EXPECT_EQ(status.RemainingTime(), -5);
  EXPECT_EQ(events.active, 2);
  EXPECT_EQ(events.status, 2);
}

TEST_F(SpecialStatuses, TheUnlimitedVersionIsForGoodUntilDeleted) {
  SpecialStatusData& adSkip = Status(static_cast<int32_t>(SpecialStatusType::AdSkip));
  SpecialStatusData& forever = Status(kAdSkipForever);
  // Makes the status active before the events are watched, so the unlimited grant changes its
  // state without switching it on.
  adSkip.AddCount(10);
  Events& events = Watch(adSkip);
  ASSERT_TRUE(player->AddItem(kAdSkipForever, IntegerEx(int64_t{1}), Orvane::PaymentType::Free).has_value());
  EXPECT_TRUE(adSkip.IsUnlimited());
  EXPECT_TRUE(forever.IsActive());
  EXPECT_EQ(events.active, 0);  // it was active already
  EXPECT_EQ(events.status, 1);
  EXPECT_TRUE(gameClock->IsAdSkip());
  // Passes the original 10-second end, which would have switched a timed status off.
  Seconds(20);
  EXPECT_TRUE(adSkip.IsActive());
  // A later timed grant leaves it unlimited.
  adSkip.AddCount(60);
  EXPECT_TRUE(adSkip.IsUnlimited());
  Seconds(100);
  EXPECT_TRUE(adSkip.IsActive());
  // Deleting the unlimited version also clears its timed subject. The 60 seconds added meanwhile
  // do not come back, and the end time is 0.
  forever.Delete();
  EXPECT_FALSE(adSkip.IsUnlimited());
  EXPECT_EQ(adSkip.SpecialStatusSaveData().LimitTime(), 0);
  EXPECT_FALSE(adSkip.IsActive());
  EXPECT_EQ(events.active, 1);
  EXPECT_FALSE(gameClock->IsAdSkip());
}

// The player refuses these counts before they reach the status. AddCount called directly would
// take the 0 and end it, so grants have to go through the player to be guarded.
TEST_F(SpecialStatuses, AGrantOfZeroOrLessEndsNothing) {
  SpecialStatusData& status = Status(kStatusDungeonSkip);
  status.AddCount(600);
  for (int64_t count : {int64_t{0}, int64_t{-5}}) {
    ClearLog();
    EXPECT_FALSE(player->AddItem(kStatusDungeonSkip, IntegerEx(count), Orvane::PaymentType::Free).has_value());
    EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "refused")) << count;
    EXPECT_EQ(status.RemainingTime(), 600);
  }
}

TEST_F(SpecialStatuses, TextsNameTheTimeOrTheEternalTerm) {
  std::string error;
  ASSERT_TRUE(platform::l10n::Localizer::Instance().LoadDirectory(platform::config::PackagedDataDir() / "l10n", &error))
      << error;
  // Starts with some text, so that the empty result shows the call clearing it.
  std::string count = "x";
  std::string name;
  Status(kStatusDungeonSkip).CountAndNameText(IntegerEx(int64_t{7200}), count, name);
  EXPECT_TRUE(count.empty());
  // 7200 seconds come out as 2 of the hour term, placed in the name because the count text stays
  // empty.
  EXPECT_EQ(name, Status(kStatusDungeonSkip).Name() + " (2" + Orvane::ScriptLocalization::Common::Hour() + ")");
  Status(kAdSkipForever).CountAndNameText(IntegerEx(int64_t{1}), count, name);
  EXPECT_EQ(name, Status(kAdSkipForever).Name() + " (" + Orvane::ScriptLocalization::Common::Eternal() + ")");
  EXPECT_EQ(Status(kAdSkipForever).CountText(IntegerEx(int64_t{1})), "");
}

TEST_F(SpecialStatuses, StatusesSurviveSaveAndRestart) {
  Status(kStatusDungeonSkip).AddCount(500);
  Status(kAdSkipForever).AddCount(1);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // Passes after the save, yet 400 of the 500 seconds are left: the saved value is the end time,
  // so time goes on counting while the player is closed.
  Seconds(100);
  Restart();
  EXPECT_EQ(Status(kStatusDungeonSkip).RemainingTime(), 400);
  EXPECT_TRUE(Status(static_cast<int32_t>(SpecialStatusType::AdSkip)).IsUnlimited());
  // The restored timed status still ends on the clock.
  Events& events = Watch(Status(kStatusDungeonSkip));
  // Brings the clock exactly to the saved end, 500 seconds after the start. The events are watched
  // on the restored object, since the one from before the restart is gone.
  Seconds(400);
  EXPECT_FALSE(Status(kStatusDungeonSkip).IsActive());
  EXPECT_EQ(events.active, 1);
}

TEST_F(SpecialStatuses, AnUnlimitedRowWithoutItsSubjectIsLeftOut) {
  // A copy of the master data whose unlimited ad skip names a status that is none.
  Orvane::Utility::MasterDataManager broken;
  // Loads each packaged table unchanged except for one reference, so the logged error can be
  // traced to that single row.
  for (const auto& [kind, name] : Orvane::Define::MasterData::MasterDataList()) {
    std::string body = orvane_test::PackagedTableText(name);
    if (name == "SpecialStatus") {
      const std::string from = "\"e\": 900001";
      const std::size_t at = body.find(from);
      // Without this check a reworded table would make replace throw on the missing position
      // instead of naming the cause.
      ASSERT_NE(at, std::string::npos) << "the fixture expects the unlimited ad skip row";
      body.replace(at, from.size(), "\"e\": 123");
    }
    std::string error;
    ASSERT_TRUE(broken.SetMasterData(kind, body, &error)) << name << ": " << error;
  }
  PlayerDataManager::SetMasterData(&broken);
  ClearLog();
  Restart();
  EXPECT_TRUE(LoggedAt(platform::engine::LogLevel::Error, "900101"));
  EXPECT_EQ(User().GetData(kAdSkipForever), nullptr);
  // Another unlimited status is still found and the 36 normal ones remain, so one bad row costs
  // only itself.
  EXPECT_NE(User().GetData(900110), nullptr);
  EXPECT_EQ(User().SpecialStatusDataList().size(), 36u);
  // The altered master data is a local that ends with the test body, before TearDown runs, so the
  // player built on it is dropped first.
  player.reset();
}

}  // namespace
}  // namespace state_test
