// What the title scene leaves in the save store for the next game scene, as the game
// state reads it at its next start: the reincarnation reset's marks and tutorial sets,
// and the server's mails appended to the saved mailbox.
#include "startup/TitleSceneWrites.h"
#include "startup/title/ReincarnationReset.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"
#include "store/groups/ProgressGroups.h"
#include "store/groups/StatusGroups.h"
#include "store/master/ReleaseContentDefine.h"
#include "store/records/DeviceClock.h"
#include "store/records/MessageRecords.h"

namespace state_test {
namespace {

namespace Store = Orvane::Data::DataStore;
using Orvane::TutorialType;

class TitleSceneWrites : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The title suites of this binary leave the app root's tables behind.
    Orvane::ReleaseContentDefine::ResetDerivedConditions();
    Orvane::ReleaseContentDefine::SetMasterData(master_);
    StartClock(1'767'225'600);
    Open();
  }
};

TEST_F(TitleSceneWrites, TheReincarnationResetClearsTheReplayedTutorialsAndMarksTheNextStart) {
  Orvane::Data::DeviceClock::SetSource([] { return Orvane::Data::DeviceClock::Reading{12, 34, 567, 0}; });
  Orvane::TutorialDataController& t = player->GetTutorialDataController();
  for (TutorialType type : {TutorialType::StartTutorial, TutorialType::TrackingCheck, TutorialType::Reincarnation})
    t.SetTutorialComplete(type);
  player->SaveData(PlayerDataManager::SaveDataUpload::Not);
  Store::Reincarnation::SaveReincarnationReset(true);
  ASSERT_TRUE(Orvane::Startup::ApplyReincarnationReset(*master_, Now()).applied);
  Orvane::Data::DeviceClock::SetSource(nullptr);
  Restart();
  const Orvane::UserStatusManager& user = player->GetUserStatusManager();
  EXPECT_TRUE(user.IsReincarnationFirstLogin());
  EXPECT_TRUE(user.CanReceaveBoiledMackerel());
  // The start acted on the mark and consumed it.
  EXPECT_FALSE(Store::Login::LoadReincarnationFirstLogin());
  const Orvane::TutorialDataController& after = player->GetTutorialDataController();
  EXPECT_FALSE(after.IsTutorialComplete(TutorialType::StartTutorial));
  EXPECT_FALSE(after.IsTutorialComplete(TutorialType::Reincarnation));
  EXPECT_TRUE(after.IsTutorialComplete(TutorialType::TrackingCheck));
  EXPECT_TRUE(after.IsAlreadyTutorialComplete(TutorialType::StartTutorial));
  EXPECT_EQ(Store::SacredTreasure::LoadBoxDropSeed(), 1'234'567);
  EXPECT_EQ(player->GetReincarnationController().ReincarnationCount(), 1);
}

TEST_F(TitleSceneWrites, ServerMailsAreAppendedInOrderAndWrittenAtOnce) {
  auto mail = [](const char* id, int32_t item, int32_t count) {
    Orvane::Data::Network::MessageData m;
    m.id = id;
    m.gt = 1'767'225'000;
    m.expDiff = 600;
    m.cr = true;
    m.item.push_back({item, count});
    return m;
  };
  Orvane::Startup::AppendServerMessages({mail("a1", 300001, 50)});
  Orvane::Startup::AppendServerMessages({});
  Orvane::Startup::AppendServerMessages({mail("b2", 300002, 7), mail("c3", 1'000'000'001, 1)});
  // Read back from disk, as the next game scene does.
  Store::ClearCache();
  const std::vector<Orvane::Data::MessageSaveData> saved = Store::Message::LoadMessageList();
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0].Id(), "a1");
  EXPECT_EQ(saved[1].Id(), "b2");
  EXPECT_EQ(saved[2].Id(), "c3");
  ASSERT_EQ(saved[2].Items().size(), 1u);
  EXPECT_EQ(saved[2].Items()[0].Id(), 1'000'000'001);
  EXPECT_TRUE(saved[0].IsCollectivelyRecieve());
  EXPECT_EQ(saved[0].MessageType(), Orvane::MessageType::None);
}

}  // namespace
}  // namespace state_test
