#pragma once
// The whole game state over the packaged master data with a small training tree and
// lab table of its own, a game clock and a kept notification schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "services/NotificationManager.h"
#include "state/player/PaymentType.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateFixture.h"
#include "state/player/UserStatusManager.h"
#include "store/master/MasterDataKind.h"

namespace progression_test {

using Orvane::PlayerDataManager;
using Orvane::Utility::NumeralEx;

// Trainings: 1 is the root (max 3), 2 grows from 1 (max 5), 3 from 2 and needs hero
// level 3, 4 has no limit. a id, b skill, c rising value, d max level, e protein at
// level 0, f parent, h value at level 1, i seconds at level 0, k protein per level,
// l hero level.
inline const char* kTrainingRows = R"({"i":[
{"a":1,"b":1,"c":0.5,"d":3,"e":100,"f":0,"h":2.0,"i":600,"j":60,"k":50,"l":1,"m":1,"n":0},
{"a":2,"b":2,"c":0.5,"d":5,"e":10,"f":1,"h":1.0,"i":600,"j":60,"k":5,"l":1,"m":2,"n":0},
{"a":3,"b":3,"c":0.5,"d":5,"e":10,"f":2,"h":1.0,"i":600,"j":60,"k":5,"l":3,"m":3,"n":0},
{"a":4,"b":7,"c":0.5,"d":-1,"e":1,"f":0,"h":1.0,"i":60,"j":60,"k":1,"l":1,"m":4,"n":0}]})";

// Every rarity: 30 % at level 0 rising 10 per failure, 40 % rising 2.5 at level 1,
// 50 % rising 1.25 at level 2; each level gained gives 10 points.
inline std::string ResearchRows() {
  std::string rows = R"({"i":[)";
  for (int rarity = 1; rarity <= 7; ++rarity) {
    if (rarity > 1) rows += ",";
    rows += R"({"a":)" + std::to_string(rarity) + R"(,"b":[)"
            R"({"a":[{"a":300014,"b":1.0}],"b":30.0,"c":10.0,"d":10},)"
            R"({"a":[{"a":300014,"b":2.0}],"b":40.0,"c":2.5,"d":10},)"
            R"({"a":[{"a":300014,"b":3.0}],"b":50.0,"c":1.25,"d":10}]})";
  }
  return rows + "]}";
}

class ProgressionStateTest : public state_test::StateTest {
 protected:
  static void SetUpTestSuite() {
    StateTest::SetUpTestSuite();
    std::string error;
    if (!master_->SetMasterData(Orvane::MasterDataKind::TrainingData, kTrainingRows, &error)) ADD_FAILURE() << error;
    if (!master_->SetMasterData(Orvane::MasterDataKind::ResearchData, ResearchRows(), &error)) ADD_FAILURE() << error;
  }

  void SetUp() override {
    StateTest::SetUp();
    StartClock(kStart);
    auto* go = platform::engine::GameObject::Create("Notices");
    notices = go->AddComponent<Orvane::NotificationManager>();
    Orvane::StateServices::SetNotification(notices);
  }

  // A root whose skill totals no longer push their rates, so a test can set them.
  PlayerDataManager& OpenQuiet() {
    PlayerDataManager& p = Open();
    p.GetMainSkillManager().OnSkillUpdateCallback.Clear();
    return p;
  }

  Orvane::SpecialStatusData& Status(Orvane::SpecialStatusType type) { return *player->GetUserStatusManager().GetData(type); }
  void Activate(Orvane::SpecialStatusType type) { Status(type).AddCount(100000); }

  // The kept reminders of finished trainings, by index.
  std::vector<statetest::Reminder> Reminders() const {
    return statetest::RemindersOf(*notices, Orvane::NoticeType::TrainingComplete);
  }

  static constexpr int64_t kStart = 1'700'000'000;
  Orvane::NotificationManager* notices = nullptr;
};

}  // namespace progression_test
