// The user status: fresh defaults, the speed-up and its end, badges, the link status,
// volumes reaching the sound manager, the music index, and settings kept on disk.
#include "state/player/StateFixture.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/StatusGroups.h"
#include "core/NumeralEx.h"
#include "state/player/StateServices.h"
#include "core/types/RankingClass.h"

namespace state_test {
namespace {

using Orvane::AccountLinkRewardStatus;
using Orvane::NoticeIconSetting;
using Orvane::NoticeIconStatus;
using Orvane::SpecialStatusType;
constexpr int64_t kUserStart = 1'767'225'600;

// SetUp opens the player itself, so each test starts from a loaded fresh save. A test that needs
// other stored values writes them afterwards and calls Restart.
class UserStatus : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The clock has to be set before Open, because the login time is stored during the start and
    // is compared with this value.
    StartClock(kUserStart);
    Open();
  }
  Orvane::UserStatusManager& User() { return player->GetUserStatusManager(); }
  // The first call connects the handler and returns 0, so a test calls it once before the actions
  // it wants counted. The flag keeps later calls from connecting again, which would count each
  // event twice.
  int SpeedUpEvents() {
    if (!counting_) {
      counting_ = true;
      User().OnChangeSpeedUp().Connect([this] { ++speedUpEvents_; });
    }
    return speedUpEvents_;
  }
  bool counting_ = false;
  int speedUpEvents_ = 0;
};

// Nothing is seeded here, so every value comes from the code's own defaults. Other tests rely on
// them: a setting that was not stored would come back as the value listed here.
TEST_F(UserStatus, AFreshSaveHasTheDefaults) {
  const Orvane::UserStatusManager& u = User();
  EXPECT_EQ(u.UserName(), "プレイヤー");
  EXPECT_EQ(u.FavoriteCharacterId(), 0);
  EXPECT_FALSE(u.IsSpeedUp());
  EXPECT_EQ(u.SpeedUpEndTime(), 0);
  EXPECT_TRUE(u.IsShakeScreen());
  EXPECT_TRUE(u.IsHighSpeedLevelUp());
  EXPECT_TRUE(u.IsAutoEnergyConservation());
  EXPECT_EQ(u.SelectBgm(), 0);
  EXPECT_FLOAT_EQ(u.BgmVolume(), 0.7f);
  EXPECT_FLOAT_EQ(u.BattleSeVolume(), 1.0f);
  EXPECT_FLOAT_EQ(u.UISeVolume(), 1.0f);
  EXPECT_TRUE(u.IsPossibleXFollowReward());
  EXPECT_EQ(u.SnsGameShareStatus(), Orvane::SnsGameShareStatus::Notice);
  EXPECT_EQ(u.AccountLinkRewardStatus(), AccountLinkRewardStatus::None);
  EXPECT_EQ(u.LoginBonusCount(), 0);
  EXPECT_FALSE(u.IsPossibleReceaveLoginBonus());
  EXPECT_FALSE(u.IsReview());
  EXPECT_FALSE(u.IsShowNotice(NoticeIconSetting::Bgm));
  // The volumes reached the sound manager at start.
  EXPECT_FLOAT_EQ(sound->BgmVolume(), 0.7f);
  // The login time was saved.
  EXPECT_EQ(Orvane::Data::DataStore::Other::LoadLoginTime(), kUserStart);
}

// The end is inclusive: one second before it the speed-up still runs, and on the tick where the
// clock equals the end time it stops. The end time then goes back to 0, the same value a fresh
// save has.
TEST_F(UserStatus, ASpeedUpEndsOnTheTickThatReachesItsEnd) {
  const int before = SpeedUpEvents();
  User().SetSpeedUpTime(Now() + Orvane::UserStatusManager::SpeedUpTime);
  User().SetSpeedUp(true);
  EXPECT_TRUE(User().IsPossibleSpeedUp());
  Seconds(Orvane::UserStatusManager::SpeedUpTime - 1);
  EXPECT_TRUE(User().IsSpeedUp());
  Seconds(1);
  EXPECT_FALSE(User().IsSpeedUp());
  EXPECT_FALSE(User().IsPossibleSpeedUp());
  EXPECT_EQ(User().SpeedUpEndTime(), 0);
  // Setting the future end time raised nothing, which leaves three events for the whole run.
  EXPECT_EQ(SpeedUpEvents(), before + 3);  // on, the end's own event, then the switch off
  // An end time in the past turns it off at once.
  User().SetSpeedUp(true);
  User().SetSpeedUpTime(Now() - 1);
  EXPECT_FALSE(User().IsSpeedUp());
}

// While the ad-skip right is held, the speed-up does not depend on an end time. When the right
// runs out, the speed-up goes with it, since no valid end time is there to carry it on.
TEST_F(UserStatus, LosingTheAdSkipRightTurnsSpeedUpOff) {
  Orvane::SpecialStatusData* adSkip = User().GetData(SpecialStatusType::AdSkip);
  // The count is spent as seconds: 10 added here are gone after the Seconds(10) below.
  adSkip->AddCount(10);
  EXPECT_TRUE(gameClock->IsAdSkip());
  User().SetSpeedUp(true);
  // With the right held, an end time changes nothing.
  User().SetSpeedUpTime(Now() - 100);
  EXPECT_TRUE(User().IsSpeedUp());
  Seconds(10);
  EXPECT_FALSE(gameClock->IsAdSkip());
  EXPECT_FALSE(User().IsSpeedUp());
  // The switch off is in the store already, with no save pass in between.
  EXPECT_FALSE(Orvane::Data::DataStore::Other::LoadSpeedUpFlag());
}

// Both values are one-way. A badge that reached Delete cannot be displayed again, and a link
// status below the stored one is ignored, so a late or repeated call cannot bring back a badge or
// a reward.
TEST_F(UserStatus, BadgesOnlyMoveForwardAndTheLinkStatusOnlyRises) {
  std::vector<NoticeIconSetting> raised;
  User().OnChangeNoticeData.Add([&raised](NoticeIconSetting s) { raised.push_back(s); });
  User().SetNoticeStatus(NoticeIconSetting::Bgm, NoticeIconStatus::Hide);
  EXPECT_FALSE(User().IsShowNotice(NoticeIconSetting::Bgm));
  User().SetNoticeStatus(NoticeIconSetting::Bgm, NoticeIconStatus::Display);
  EXPECT_TRUE(User().IsShowNotice(NoticeIconSetting::Bgm));
  User().SetNoticeStatus(NoticeIconSetting::Bgm, NoticeIconStatus::Delete);
  User().SetNoticeStatus(NoticeIconSetting::Bgm, NoticeIconStatus::Display);
  EXPECT_FALSE(User().IsShowNotice(NoticeIconSetting::Bgm));
  // Four calls but three events: the Display after Delete is refused and stays silent.
  EXPECT_EQ(raised.size(), 3u);

  User().SaveAccountLinkRewardStatus(AccountLinkRewardStatus::RewardReceave);
  User().SaveAccountLinkRewardStatus(AccountLinkRewardStatus::Link);
  EXPECT_EQ(User().AccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);

  // The login bonus: no count while not receivable, none after the calendar ends.
  User().AddLoginBonusCount();
  EXPECT_EQ(User().LoginBonusCount(), 0);
  User().CompleteLoginBonus();
  // Once the calendar is complete, this call no longer makes the bonus receivable.
  User().PossibleReceaveLoginBonus();
  EXPECT_FALSE(User().IsPossibleReceaveLoginBonus());

  // No SaveData comes before this, so the restart finds only what the setters themselves gave to
  // the store.
  Orvane::Data::DataStore::Sync();
  Restart();
  EXPECT_FALSE(User().IsShowNotice(NoticeIconSetting::Bgm));
  EXPECT_EQ(User().AccountLinkRewardStatus(), AccountLinkRewardStatus::RewardReceave);
  EXPECT_TRUE(User().IsCompleteLoginBonus());
}

// The music volume is held to 1.0, so 1.5 comes out as 1.0 in the status and in the sound manager.
TEST_F(UserStatus, VolumesReachTheSoundManagerWithTheBattleReduction) {
  User().SetSoundVolume(1.5f, 0.5f, 0.25f);
  EXPECT_FLOAT_EQ(User().BgmVolume(), 1.0f);
  EXPECT_FLOAT_EQ(sound->BgmVolume(), 1.0f);
  EXPECT_FLOAT_EQ(sound->BattleSeVolume(), 0.5f);
  User().SetBattleSeReduce(true);
  // The reduction multiplies the player's volume by 0.3, and 0.5 becomes 0.15. The player's own
  // value is kept beside it, which is how switching the reduction off gives exactly 0.5 again.
  EXPECT_FLOAT_EQ(sound->BattleSeVolume(), 0.15f);
  User().SetBattleSeReduce(false);
  EXPECT_FLOAT_EQ(sound->BattleSeVolume(), 0.5f);
}

// The index is limited on loading, so a value the track list cannot serve never reaches the
// player. The cases show 0 to 5 as the valid range: -3 rises to 0, 4 passes, and 6, the first past
// the end, falls to 5 just as 99 does.
TEST_F(UserStatus, TheSavedMusicIndexIsHeldToTheTrackList) {
  for (const auto& [saved, loaded] : std::vector<std::pair<int32_t, int32_t>>{{-3, 0}, {4, 4}, {6, 5}, {99, 5}}) {
    // Written straight to the store, past the status's own setter, because the check under test is
    // the one made on loading.
    Orvane::Data::DataStore::UserSetting::SaveSelectBgm(saved);
    Orvane::Data::DataStore::Sync();
    Restart();
    EXPECT_EQ(User().SelectBgm(), loaded) << saved;
  }
}

// Each value differs from its fresh default, so a setting that was not stored would show up after
// the restart.
TEST_F(UserStatus, SettingsAreStoredTheMomentTheyChangeWithoutASavePass) {
  User().SetUserName("Mika");
  User().SetShakeScreenFlag(false);
  User().SetHighSpeedLevelUpFlag(false);
  User().SetSelectBgm(3);
  User().SetSnsGameShareStatus(Orvane::SnsGameShareStatus::GetReward);
  User().EndReview(Orvane::ReviewKind::BeginnerQuest3);
  User().FriendInvitationIdInput();
  // The save pass writes nothing of its own; the store's next sync has them all.
  Orvane::Data::DataStore::Sync();
  Restart();
  EXPECT_EQ(User().UserName(), "Mika");
  EXPECT_FALSE(User().IsShakeScreen());
  EXPECT_FALSE(User().IsHighSpeedLevelUp());
  EXPECT_EQ(User().SelectBgm(), 3);
  EXPECT_EQ(User().SnsGameShareStatus(), Orvane::SnsGameShareStatus::GetReward);
  EXPECT_TRUE(User().IsReview(Orvane::ReviewKind::BeginnerQuest3));
  // Reviews are remembered by kind: ending one leaves the others open.
  EXPECT_FALSE(User().IsReview(Orvane::ReviewKind::BeginnerQuest1));
  EXPECT_TRUE(User().IsFriendInvitationIdInput());
}

// The update is a chain of two calls, first the character to the server, then the league refresh.
// Success is reported after both, and a failure in either goes to the error action with that
// call's code.
TEST_F(UserStatus, TheFavouriteCharacterGoesToTheServerWithItsEvolution) {
  // The league record is refreshed after the server has the character; its answer ends the call.
  std::function<void(bool, int32_t)> rankingDone;
  int rankingCalls = 0;
  Orvane::StateServices::SetRankingUserUpdate(
      [&](Orvane::RankingClass, const Orvane::Utility::NumeralEx&, bool isBackground,
          std::function<void(bool, int32_t)> d) {
        ++rankingCalls;
        EXPECT_TRUE(isBackground);
        rankingDone = std::move(d);
      });
  // Drops the requests already made while SetUp opened the player, so the count of one below
  // belongs to this update.
  requests.clear();
  bool done = false;
  User().UpdateFavoriteCharacter(3, [&done] { done = true; }, nullptr, true);
  EXPECT_EQ(rankingCalls, 1);
  // The server has answered, but the refresh has not, so the caller must still be waiting.
  EXPECT_FALSE(done);
  ASSERT_TRUE(rankingDone);
  rankingDone(true, 0);
  EXPECT_TRUE(done);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/users/ci/update");
  EXPECT_EQ(requests[0].body["ci"], 3);
  EXPECT_EQ(requests[0].body["ce"], 0);
  // A failure of the first call reaches the error action with its code.
  Orvane::Network::UserRestClient::SetTransport(
      [](const Orvane::Network::UserRestClient::Request&, Orvane::Network::UserRestClient::Deliver deliver) {
        deliver(false, 40300);
      });
  int code = 0;
  User().UpdateFavoriteCharacter(3, [] { FAIL(); }, [&code](int32_t c) { code = c; }, true);
  EXPECT_EQ(code, 40300);
  // Still 1 from the first update: after a failed first call the league is not refreshed at all.
  EXPECT_EQ(rankingCalls, 1);
  // A failed league refresh is an error too, never a success.
  Orvane::Network::UserRestClient::SetTransport(
      [](const Orvane::Network::UserRestClient::Request&, Orvane::Network::UserRestClient::Deliver deliver) {
        deliver(true, 0);
      });
  // Cleared so that the 40300 of the previous step cannot be taken for this step's result.
  code = 0;
  User().UpdateFavoriteCharacter(3, [] { FAIL(); }, [&code](int32_t c) { code = c; }, true);
  ASSERT_TRUE(rankingDone);
  rankingDone(false, 40500);
  EXPECT_EQ(code, 40500);
}

}  // namespace
}  // namespace state_test
