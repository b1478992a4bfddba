#pragma once
// A game state built headless, as a game scene builds it, from the master tables of a
// data folder and the save files of another, under a manual clock. The state tools
// and the game's --print-state share it, and share one printed report.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/UserCommonManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "net/UserRestClient.h"
#include "shell/ResourceManager.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

class AdManager;
namespace MainGame {
class EnemyUnit;
class EnemyUnitManager;
}  // namespace MainGame
namespace Utility {
class TemporaryDataStorage;
}  // namespace Utility

class StateSession {
 public:
  // The game clock starts at the given Unix time (now by default).
  explicit StateSession(int64_t startTime = -1);
  ~StateSession();
  StateSession(const StateSession&) = delete;
  StateSession& operator=(const StateSession&) = delete;

  // Loads the master tables of `dataDir` as the game does; false with the loader's
  // errors, one line each.
  bool LoadMasterData(const std::filesystem::path& dataDir, std::string& error);
  // Opens the save store of `saveFolder` and builds the state from it.
  void Open(const std::filesystem::path& saveFolder);
  // Drops the state and reads the save store again from disk, as a new process does.
  void Restart();
  // Moves the manual clock on and runs one frame.
  void Advance(double seconds);
  // Runs frames of 1/kFrameRate seconds each.
  static constexpr int kFrameRate = 60;
  void Frames(int count);

  // The battle's enemy side tells of `count` enemies leaving it.
  void RemoveEnemies(int count);
  // A rewarded video played to its end.
  void CompleteAdVideo();
  // The session's ad service (its offerwall answers from the SDK stand-in).
  AdManager& Ads() { return *ads_; }
  // What the title scene hands on to the next game scene.
  Utility::TemporaryDataStorage& Storage() { return *storage_; }

  PlayerDataManager& Player() { return *player_; }
  Utility::UserCommonManager& GameClock() { return *gameClock_; }
  // What was sent to the server since the last call: the session's transport is
  // offline, it keeps the requests and answers each with success.
  std::vector<Network::UserRestClient::Request> TakeUploads();

  // The printed state: stage, reincarnations, gems, every held item, the active
  // special statuses, the user's settings and flags, and every held skill total.
  std::string Report();

 private:
  std::shared_ptr<platform::engine::ManualClock> clock_;
  std::unique_ptr<platform::engine::Engine> engine_;
  Utility::UserCommonManager* gameClock_ = nullptr;
  std::unique_ptr<Utility::MasterDataManager> master_;
  std::unique_ptr<Utility::TemporaryDataStorage> storage_;
  MainGame::EnemyUnitManager* enemies_ = nullptr;
  MainGame::EnemyUnit* removedEnemy_ = nullptr;
  AdManager* ads_ = nullptr;
  std::unique_ptr<PlayerDataManager> player_;
  std::vector<Network::UserRestClient::Request> uploads_;
};

// The English name of a levelled hero stat ("Attack", "HitPoint", ...).
const char* HeroStatusName(HeroStatusType type);

// The report of the state the save files of `saveFolder` give, built on a copy so the
// folder never changes. False with the reason.
bool ReportStateOfFolder(const std::filesystem::path& dataDir, const std::filesystem::path& saveFolder,
                         std::string& report, std::string& error);

}  // namespace Orvane
