#pragma once
// The normal stage run headless for a span of game time: the master data, a copy of a
// folder's save files (so the folder itself never changes), the battle scene and the
// main scene's manager, under a manual clock moved one fixed step per frame with no
// sleeping. Every draw goes through the app-wide generator, seeded here, so one save,
// seed and start time always give the same run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NumeralEx.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

class MainGameManager;
class UIManager;
struct BattleScene;

struct SimulationOptions {
  double seconds = 600;
  // The save files; empty or an empty folder is a new player.
  std::filesystem::path dataDir;
  int32_t seed = kDefaultSeed;
  // Unix time of the game clock at the start; none: the stored free offline-claim time,
  // else kDefaultStartTime.
  std::optional<int64_t> startTime;
  // Seconds of loop mode after which the boss challenge is pressed.
  std::optional<double> challengeBoss;
  // Seconds the game clock moves on after the battle, before the away lines are taken.
  std::optional<int64_t> away;
  // A ranking battle on this ranking stage row first, at the saved class, entered
  // nowhere; the normal stages follow.
  std::optional<int32_t> ranking;
  // One run of this dungeon kind (1 to 6) in place of the first normal stage; a level
  // to select first, else the saved selection.
  std::optional<int32_t> dungeon;
  std::optional<int32_t> dungeonLevel;

  static constexpr int32_t kDefaultSeed = 20240601;
  static constexpr int64_t kDefaultStartTime = 1767225600;  // 2026-01-01 00:00 UTC
};

// What a run did, read from the state's saved amounts and the flows' counts.
struct SimulationReport {
  double fixedStep = 0;
  double battleSpeed = 0;
  double simulatedSeconds = 0;
  int64_t startTime = 0;
  int32_t firstStageId = 0;
  int32_t lastStageId = 0;
  int32_t maxStageId = 0;
  bool lastLoop = false;
  int64_t bossesWon = 0;
  int64_t bossesLost = 0;
  int64_t bossChallenges = 0;
  int64_t enemiesDefeated = 0;
  Utility::NumeralEx goldEarned;
  Utility::NumeralEx matatabiEarned;
  int64_t sacredBoxesGranted = 0;
  int64_t sacredBoxesFlown = 0;
  int32_t seed = 0;
  uint32_t generatorState[4] = {0, 0, 0, 0};
  // The summon pools and the reincarnation state, one line each.
  std::vector<std::string> progressionLines;
  // With an away time: the offline claims then possible and the ad-view level.
  std::vector<std::string> awayLines;
  // With a dungeon run: what it accrued, what the settle granted and spent, the level.
  std::vector<std::string> dungeonLines;
  // The automatic-use setting, the equipped moves and how often each kind fired.
  std::vector<std::string> specialMoveLines;
  // With a ranking battle: its score, class and bonuses.
  std::vector<std::string> rankingLines;
  // The hero's costume, the comrades with theirs, the guardian and its hits.
  std::vector<std::string> partyLines;

  // The printed lines, "name: value" each, in a fixed order; later parts append theirs.
  std::vector<std::string> Lines() const;
};

class BattleSimulation {
 public:
  explicit BattleSimulation(SimulationOptions options);
  ~BattleSimulation();
  BattleSimulation(const BattleSimulation&) = delete;
  BattleSimulation& operator=(const BattleSimulation&) = delete;

  // Builds everything and starts the first stage; false with the reason.
  bool Open(std::string& error);
  // One frame of one fixed step.
  void Frame();
  // Frames until `seconds` more of game time have passed, pressing the boss challenge
  // as the options ask.
  void Run(double seconds);
  // The whole run of the options' length.
  SimulationReport RunAll();
  // Moves the game clock on by `seconds` (the battle does not run meanwhile).
  void Away(int64_t seconds);
  SimulationReport Report() const;
  // "gold", "matatabi", "treasure", "bossrush", "challenge" or "previouslife", with an
  // optional ":LEVEL"; false for anything else.
  static bool ParseDungeon(const std::string& text, int32_t& type, std::optional<int32_t>& level);

  MainGameManager& Game() const;
  PlayerDataManager& Player() const;
  const BattleScene& Scene() const;
  UIManager& Hud() const;
  double Elapsed() const;

 private:
  struct Impl;
  static std::vector<std::string> DungeonLines(const Impl& s);
  static std::vector<std::string> PartyLines(const Impl& s);
  std::unique_ptr<Impl> impl_;
};

}  // namespace Orvane::MainGame
