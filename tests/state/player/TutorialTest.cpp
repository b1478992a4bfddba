// Tutorial progress: one 64-bit set per id range, the ever-completed list with its
// repair, the reincarnation reset's writes and ids that fit no set.
#include "state/player/StateFixture.h"
#include "store/groups/StatusGroups.h"

namespace state_test {
namespace {

using Orvane::TutorialDataController;
using Orvane::TutorialType;
namespace Store = Orvane::Data::DataStore::Tutorial;

// SetUp sets the clock but opens no player, so a test can put its own values in the store before
// Open loads them. Every helper goes through player and therefore works only after Open.
class Tutorial : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    StartClock(1'767'225'600);
  }
  // Looked up through player on each call, so a call made after Restart does not reuse a
  // controller taken before it.
  TutorialDataController& T() { return player->GetTutorialDataController(); }
  // Connects to the controller that exists at the time of the call, so it has to follow Open. The
  // counter rises for a completion and for a reset alike.
  void WatchCompletions() {
    T().OnTutorialComplete().Connect([this] { ++completions; });
  }
  int completions = 0;
};

// Ids below 100, from 100 to 199 and from 200 up each have their own set, and the bit is the id's
// place within its range. Asking for progress through another member of the range shows that the
// lookup goes by range and not by the single id.
TEST_F(Tutorial, EachRangeKeepsItsOwnSetAndBit) {
  Open();
  WatchCompletions();
  struct Case {
    TutorialType type;
    TutorialType rangeOf;  // any member of the same range
    int64_t bit;
  };
  const Case cases[] = {
      {TutorialType::StartTutorial, TutorialType::None, int64_t{1} << 1},
      {TutorialType::ChallengeDungeonTutorial, TutorialType::None, int64_t{1} << 12},
      {TutorialType::TrackingCheck, TutorialType::PreviousLifeDungeon, int64_t{1} << 0},
      {TutorialType::GuardianTutorial, TutorialType::PreviousLifeDungeon, int64_t{1} << 1},
      {TutorialType::Reincarnation, TutorialType::Reincarnation, int64_t{1} << 0},
  };
  // The expected sets grow with the cases, because bits in one range add up: after the first two
  // cases the main set is 2 + 4096 = 4098.
  int64_t sets[3] = {0, 0, 0};
  auto rangeIndex = [](TutorialType t) { return static_cast<int>(t) < 100 ? 0 : static_cast<int>(t) < 200 ? 1 : 2; };
  int raised = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_FALSE(T().IsTutorialComplete(c.type));
    T().SetTutorialComplete(c.type);
    sets[rangeIndex(c.type)] |= c.bit;
    EXPECT_EQ(completions, ++raised);
    EXPECT_TRUE(T().IsTutorialComplete(c.type));
    EXPECT_TRUE(T().IsAlreadyTutorialComplete(c.type));
    EXPECT_EQ(T().GetTutorialProgress(c.rangeOf), sets[rangeIndex(c.type)]);
  }
  // The sets stay apart: no other range gained the bit.
  EXPECT_EQ(T().GetTutorialProgress(TutorialType::StartTutorial), (int64_t{1} << 1) | (int64_t{1} << 12));
  EXPECT_FALSE(T().IsTutorialComplete(TutorialType::RankingBattleTutorial)) << "bit 2 of the main set only";
  // Bit 2 of the middle range, next to the bits 0 and 1 that were just set there.
  EXPECT_FALSE(T().IsTutorialComplete(TutorialType::SacredTreasureTutorial));

  // Reset clears the bit, keeps the ever-completed list and counts as a completion change.
  T().SetTutorialReset(TutorialType::GuardianTutorial);
  // Five completions and one reset make six events.
  EXPECT_EQ(completions, ++raised);
  EXPECT_FALSE(T().IsTutorialComplete(TutorialType::GuardianTutorial));
  EXPECT_TRUE(T().IsTutorialComplete(TutorialType::TrackingCheck));
  EXPECT_TRUE(T().IsAlreadyTutorialComplete(TutorialType::GuardianTutorial));

  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_TRUE(T().IsTutorialComplete(TutorialType::ChallengeDungeonTutorial));
  EXPECT_FALSE(T().IsTutorialComplete(TutorialType::GuardianTutorial));
  EXPECT_TRUE(T().IsAlreadyTutorialComplete(TutorialType::GuardianTutorial));
  // The middle set was 3 before the reset took bit 1 away, so 1 is what the save kept.
  EXPECT_EQ(T().GetTutorialProgress(TutorialType::TrackingCheck), 1);
}

// The repair runs on loading and in one direction: bit 7 of the main set and bit 2 of the middle
// set are missing from the saved list and join it, while a list entry without its bit sets
// nothing. The seeds have to be in the store before Open.
TEST_F(Tutorial, ASetBitMissingFromTheListJoinsItAndIsWritten) {
  Store::SaveTutorial(int64_t{1} << 7);
  Store::SaveNotResetTutorial(int64_t{1} << 2);
  Store::SaveTutorialList({TutorialType::StartTutorial});
  Orvane::Data::DataStore::Sync();
  Orvane::Data::DataStore::ClearCache();
  Open();
  const std::set<TutorialType> expected = {TutorialType::StartTutorial, TutorialType::HiddenTreasureTutorial,
                                           TutorialType::SacredTreasureTutorial};
  EXPECT_EQ(T().AlreadyTutorialTypeList(), expected);
  EXPECT_FALSE(T().IsTutorialComplete(TutorialType::StartTutorial)) << "the list alone is no completion";

  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Orvane::Data::DataStore::ClearCache();
  const std::vector<TutorialType> written = Store::LoadTutorialList();
  // Compared as sets, so the order in which the list is written does not matter.
  EXPECT_EQ(std::set<TutorialType>(written.begin(), written.end()), expected);
}

// The middle set is the one the reset leaves alone, which is why GuardianTutorial alone stays
// complete. The list and the play switch are stored apart from the sets and outlive it.
TEST_F(Tutorial, AfterTheReincarnationWritesOnlyTheKeptRangeStaysComplete) {
  Open();
  for (TutorialType t : {TutorialType::StartTutorial, TutorialType::HiddenTreasureTutorial,
                         TutorialType::GuardianTutorial, TutorialType::Reincarnation})
    T().SetTutorialComplete(t);
  T().SetPlayTutorial(false);
  // The player's bits go out first, so that the zeros below replace them. In the other order this
  // save could put the old bits back.
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  // What the start-up's reincarnation reset writes before the next game scene.
  Store::SaveTutorial(0);
  Store::SaveAlwaysResetTutorial(0);
  Orvane::Data::DataStore::Sync();
  Restart();
  for (TutorialType t : {TutorialType::StartTutorial, TutorialType::HiddenTreasureTutorial,
                         TutorialType::Reincarnation}) {
    EXPECT_FALSE(T().IsTutorialComplete(t)) << static_cast<int>(t);
    EXPECT_TRUE(T().IsAlreadyTutorialComplete(t)) << static_cast<int>(t);
  }
  EXPECT_TRUE(T().IsTutorialComplete(TutorialType::GuardianTutorial));
  EXPECT_FALSE(T().IsPlayTutorial()) << "the switch survives";
}

TEST_F(Tutorial, NothingPlaysAfterInitialisationAndTheEndIsAnnounced) {
  Open();
  EXPECT_FALSE(T().IsTutorial());
  int ends = 0;
  T().OnTutorialEnd().Connect([&ends] { ++ends; });
  T().StartTutorial(TutorialType::KnowledgeTutorial);
  EXPECT_TRUE(T().IsTutorial());
  EXPECT_EQ(T().NowTutorialType(), TutorialType::KnowledgeTutorial);
  // Initialize drops the playing tutorial without raising the end event and leaves the handler
  // connected: two starts have passed by the time ends is checked, and it is 1.
  T().Initialize();
  EXPECT_FALSE(T().IsTutorial());
  T().StartTutorial(TutorialType::KnowledgeTutorial);
  T().EndTutorial();
  EXPECT_FALSE(T().IsTutorial());
  EXPECT_EQ(ends, 1);
  // Left playing on purpose, so the save has something it could wrongly keep.
  T().StartTutorial(TutorialType::LabTutorial);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Restart();
  EXPECT_FALSE(T().IsTutorial()) << "the playing tutorial is never saved";
  EXPECT_EQ(TutorialDataController::PlayTutorialList.front(), TutorialType::StartTutorial);
  EXPECT_EQ(TutorialDataController::PlayTutorialList.back(), TutorialType::ChallengeDungeonTutorial);
}

// Shifting a 64-bit value by 64 or more is undefined in C++, so the controller has to turn such
// ids away before it builds a mask. Id 164 leaves 64 and id 99 leaves 99, both past the top bit
// 63.
TEST_F(Tutorial, AnIdBeyondItsSetsWidthIsNeverCompleteAndCannotBeSet) {
  // Every bit set: a type whose remainder is 64 or more must still read as not complete.
  Store::SaveTutorial(-1);
  Store::SaveNotResetTutorial(-1);
  Store::SaveAlwaysResetTutorial(-1);
  Orvane::Data::DataStore::Sync();
  Orvane::Data::DataStore::ClearCache();
  Open();
  WatchCompletions();
  for (int id : {64, 99, 164, 264}) {
    const auto type = static_cast<TutorialType>(id);
    SCOPED_TRACE(id);
    EXPECT_FALSE(T().IsTutorialComplete(type));
    const int64_t before = T().GetTutorialProgress(type);
    T().SetTutorialReset(type);
    T().SetTutorialComplete(type);
    EXPECT_EQ(T().GetTutorialProgress(type), before);
    // With every bit set, the repair on loading would have listed these ids too if it did not keep
    // to the width.
    EXPECT_FALSE(T().IsAlreadyTutorialComplete(type));
  }
  // Neither the refused resets nor the refused completions raise an event.
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(T().IsTutorialComplete(TutorialType::Reincarnation));
  // Bit 63 is the sign bit of the signed set, the last one an id can use.
  EXPECT_TRUE(T().IsTutorialComplete(static_cast<TutorialType>(63))) << "the top bit still counts";
}

}  // namespace
}  // namespace state_test
