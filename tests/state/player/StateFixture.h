#pragma once
// A game state over the default master data and a temporary save folder, with the
// uploads recorded by an offline transport.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Define.h"
#include "core/UserCommonManager.h"
#include "platform/engine/GameObject.h"
#include "shell/SoundManager.h"
#include "state/player/Reminders.h"
#include "state/player/StateServices.h"
#include "core/types/RankingClass.h"
#include "net/UserRestClient.h"
#include "platform/config/Settings.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/master/MasterDataKind.h"
#include "store/master/MasterDataManager.h"
#include "support/TestBed.h"
#include "support/PackagedMaster.h"

namespace state_test {

namespace fs = std::filesystem;
using Orvane::PlayerDataManager;
using Orvane::Utility::IntegerEx;
using Orvane::Utility::NumeralEx;

class StateTest : public orvane_test::TestBed {
 protected:
  static void SetUpTestSuite() {
    master_ = new Orvane::Utility::MasterDataManager();
    EXPECT_TRUE(orvane_test::LoadPackagedMaster(*master_));
  }
  static void TearDownTestSuite() {
    delete master_;
    master_ = nullptr;
  }

  void SetUp() override {
    TestBed::SetUp();
    PlayerDataManager::SetMasterData(master_);
    Orvane::Network::UserRestClient::SetTransport(
        [this](const Orvane::Network::UserRestClient::Request& request, Orvane::Network::UserRestClient::Deliver deliver) {
          requests.push_back(request);
          deliver(true, 0);
        });
    // No ranking server either: a league refresh succeeds at once.
    Orvane::StateServices::SetRankingUserUpdate(
        [](Orvane::RankingClass, const Orvane::Utility::NumeralEx&, bool, std::function<void(bool, int32_t)> done) {
          if (done) done(true, 0);
        });
  }

  // The game clock at `now` and a sound manager, both given to the state.
  Orvane::Utility::UserCommonManager& StartClock(int64_t now) {
    auto* go = platform::engine::GameObject::Create("Clock");
    gameClock = go->AddComponent<Orvane::Utility::UserCommonManager>();
    sound = go->AddComponent<Orvane::SoundManager>();
    gameClock->Synchronize(now);
    Orvane::StateServices::SetUserCommon(gameClock);
    statetest::DeviceClockFollowsGameClock();
    Orvane::StateServices::SetSound(sound);
    return *gameClock;
  }
  int64_t Now() const { return gameClock->NowTimeValue(); }
  // Whole seconds of game time, one frame each.
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) Step(1.0);
  }

  // A root as a new game scene builds it.
  PlayerDataManager& Open() {
    player.reset();
    player = std::make_unique<PlayerDataManager>();
    player->Initialize(nullptr, nullptr);
    return *player;
  }
  // The state dropped, the save store read again from disk, as a new process does.
  PlayerDataManager& Restart() {
    player.reset();
    Orvane::Data::DataStore::ClearCache();
    return Open();
  }

  // The paths of the save upload requests seen so far.
  int Uploads() const {
    int n = 0;
    for (const auto& r : requests) n += r.path == "/users/savedata/upload";
    return n;
  }

  // Every file of the save folder with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      // The bytes and the write time: a rewrite shows even with the same contents.
      files[entry.path().filename().string()] =
          text.str() + "@" + std::to_string(fs::last_write_time(entry.path()).time_since_epoch().count());
    }
    return files;
  }

  static Orvane::Utility::MasterDataManager* master_;
  Orvane::Utility::UserCommonManager* gameClock = nullptr;
  Orvane::SoundManager* sound = nullptr;
  std::unique_ptr<PlayerDataManager> player;
  std::vector<Orvane::Network::UserRestClient::Request> requests;
};

inline Orvane::Utility::MasterDataManager* StateTest::master_ = nullptr;

}  // namespace state_test
