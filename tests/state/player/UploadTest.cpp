// The root's save and upload: the half-second throttle on unscaled time, and a save
// with nothing changed.
#include "state/player/StateOrderLog.h"
#include "state/player/StateFixture.h"

namespace state_test {
namespace {

using Mode = PlayerDataManager::SaveDataUpload;

class RootUpload : public StateTest {};

TEST_F(RootUpload, NormalSavesWithinHalfASecondUploadOnceAndAForcedOneAlways) {
  // A fresh root uploads on its first call even at the very start of the app.
  PlayerDataManager& root = Open();
  EXPECT_EQ(Uploads(), 1);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].path, "/users/update");
  EXPECT_TRUE(requests[0].isBackGround && requests[1].isBackGround);

  Step(1.0);
  root.SaveData(Mode::Normal);
  EXPECT_EQ(Uploads(), 2);
  Step(0.3);
  root.SaveData(Mode::Normal);  // refused: 0.3 s after the last upload
  EXPECT_EQ(Uploads(), 2);
  Step(0.1);
  root.SaveData(Mode::Force);
  EXPECT_EQ(Uploads(), 3);
  // A refused call left the time alone, a forced one moved it: 0.4 s after the force
  // is still too soon.
  Step(0.4);
  root.SaveData(Mode::Normal);
  EXPECT_EQ(Uploads(), 3);
  // Not never uploads and does not move the time either.
  Step(0.2);
  root.SaveData(Mode::Not);
  EXPECT_EQ(Uploads(), 3);
  root.SaveData(Mode::Normal);
  EXPECT_EQ(Uploads(), 4);
}

TEST_F(RootUpload, TheSummaryCarriesTheProgress) {
  PlayerDataManager& root = Open();
  for (int i = 0; i < 7; ++i) root.GetStageDataController().NextStage();
  root.GetReincarnationController().SetReincarnationCount(2);
  Step(1.0);
  requests.clear();
  root.SaveData(Mode::Normal);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/users/savedata/upload");
  EXPECT_EQ(requests[0].body["md5"].get<std::string>().size(), 32u);
  EXPECT_FALSE(requests[0].body["savedata"].get<std::string>().empty());
  EXPECT_EQ(requests[1].body["data"].get<std::string>(),
            R"({"Localize":"None","MaxLevel":1,"Level":1,"Reincarnation":2,"Combat":"22","StageId":7})");
}

TEST_F(RootUpload, ASaveWithNothingChangedRunsEverySaveAndRewritesNoFile) {
  {
    PlayerDataManager& root = Open();
    root.GetItemStatusController().AddItem(300002, IntegerEx(5), Orvane::PaymentType::Free);
    root.GetStageDataController().NextStage();
    root.GetGachaDataController().GetGachaData(Orvane::GachaType::Tactics)->Lottery(10);
    root.SaveData(Mode::Not);
  }
  PlayerDataManager& root = Restart();
  const auto before = Files();
  ASSERT_FALSE(before.empty());
  int saves = 0;
  Orvane::StateOrderLog::SetSink([&](Orvane::StateOrderLog::Step step, std::string_view) {
    saves += step == Orvane::StateOrderLog::Step::Save;
  });
  root.SaveData(Mode::Not);
  EXPECT_EQ(saves, 32);
  EXPECT_TRUE(Orvane::Data::DataStore::DirtyKinds().empty());
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace state_test
