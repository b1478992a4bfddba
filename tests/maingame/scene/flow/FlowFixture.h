#pragma once
// A save folder made as the game makes it (new player, then gold spent on the hero's
// stats and stages cleared), and the headless simulation opened on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/BattleScene.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/HeroUnit.h"
#include "maingame/hud/BattleStatusPanel.h"
#include "maingame/hud/UIManager.h"
#include "maingame/scene/BattleSimulation.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/config/Settings.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "maingame/scene/StateSession.h"
#include "state/progression/BattleStageData.h"
#include "support/TestBed.h"

namespace flow_test {

namespace fs = std::filesystem;
using Orvane::MainGame::BattleSimulation;
using Orvane::MainGame::MainGameManager;
using Orvane::MainGame::SimulationOptions;
using BattleType = MainGameManager::BattleType;

constexpr int64_t kStart = 1767225600;

struct SaveRecipe {
  int attackLevels = 0;
  int hitPointLevels = 0;
  int stagesCleared = 0;
  // Owned and equipped in slot order (all six slots opened), used automatically.
  std::vector<int> specialMoves = {};
  // Owned and placed as the main guardian; 0 for none.
  int guardian = 0;
};

class FlowTest : public orvane_test::TestBed {
 protected:
  FlowTest() : TestBed(false) {}

  // Writes the save of the recipe into `folder`.
  static void MakeSave(const fs::path& folder, const SaveRecipe& recipe) {
    fs::create_directories(folder);
    Orvane::StateSession session(kStart);
    std::string error;
    ASSERT_TRUE(session.LoadMasterData(platform::config::PackagedDataDir(), error)) << error;
    session.Open(folder);
    Orvane::PlayerDataManager& p = session.Player();
    Orvane::ItemStatusData* gold = p.GetItemStatusController().GoldStatusData();
    ASSERT_NE(gold, nullptr);
    gold->Add(1e15, Orvane::PaymentType::Free);
    for (Orvane::HeroLevelUpStatusData* stat : p.GetHeroStatusController().LevelUpStatusOrder()) {
      int levels = 0;
      if (stat->StatusType() == Orvane::HeroStatusType::Attack) levels = recipe.attackLevels;
      if (stat->StatusType() == Orvane::HeroStatusType::HitPoint) levels = recipe.hitPointLevels;
      int bought = 0;
      for (; bought < levels && !stat->IsLevelMax(); ++bought) {
        ASSERT_TRUE(gold->Use(Orvane::Utility::NumeralExBox(stat->Gold())));
        stat->LevelUpGoldCalculationOnly();
      }
      stat->LevelStatusUpdate(bought);
    }
    // What is left is spent, so that what a run earns shows in the saved amount.
    ASSERT_TRUE(gold->Use(Orvane::Utility::NumeralExBox(gold->RealQuantity())));
    for (int i = 0; i < recipe.stagesCleared; ++i) p.GetStageDataController().NextStage();
    p.SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
    session.Frames(2);
    if (!recipe.specialMoves.empty()) EquipSpecialMoves(session, recipe.specialMoves);
    if (recipe.guardian != 0) {
      Orvane::GuardianStatusController& guardians = session.Player().GetGuardianStatusController();
      ASSERT_TRUE(guardians.AddItem(recipe.guardian, 1));
      ASSERT_TRUE(guardians.AddEquipmentId(recipe.guardian, 0));
      session.Player().SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
      session.Frames(2);
    }
  }
  // The slots open with the smash level, read when the state is built.
  static void EquipSpecialMoves(Orvane::StateSession& session, const std::vector<int>& ids) {
    Orvane::Data::DataStore::SpecialMove::SaveSmashLevel(24);
    Orvane::Data::DataStore::Sync();
    session.Restart();
    Orvane::SpecialMoveStatusController& moves = session.Player().GetSpecialMoveStatusController();
    ASSERT_EQ(moves.PossibleEquipCount(), 6);
    for (size_t slot = 0; slot < ids.size(); ++slot) {
      ASSERT_TRUE(moves.AddItem(ids[slot], 1)) << ids[slot];
      ASSERT_TRUE(moves.AddEquipmentId(ids[slot], static_cast<int32_t>(slot))) << ids[slot];
    }
    moves.SetAuto(true);
    session.Player().SaveData(Orvane::PlayerDataManager::SaveDataUpload::Not);
    session.Frames(2);
  }

  // Opens the simulation on a save of the recipe.
  void Open(const SaveRecipe& recipe, SimulationOptions options = {}) {
    save = dataDir / "save";
    MakeSave(save, recipe);
    options.dataDir = save;
    options.startTime = kStart;
    sim = std::make_unique<BattleSimulation>(options);
    std::string error;
    ASSERT_TRUE(sim->Open(error)) << error;
    game = &sim->Game();
  }
  void TearDown() override {
    sim.reset();
    TestBed::TearDown();
  }

  // Frames until `done` holds, at most `seconds` of game time; false when it never did.
  template <typename F>
  bool RunUntil(F done, double seconds) {
    const double end = sim->Elapsed() + seconds;
    while (sim->Elapsed() < end) {
      if (done()) return true;
      sim->Frame();
    }
    return done();
  }
  Orvane::NormalBattleStageData* Run() const {
    return dynamic_cast<Orvane::NormalBattleStageData*>(game->GetBattleStageData());
  }
  // The boss fights: its wave on the field and the state Battle.
  bool OnBossWave() const {
    return Run() != nullptr && Run()->IsBoss() && game->GetBattleType() == BattleType::Battle &&
           !sim->Scene().enemies->EnemyUnitList().empty();
  }
  // The HUD's status panel and its boss timer.
  Orvane::MainGame::BattleStatusPanel& Panel() const { return *sim->Hud().GetBattleStatusPanel(); }
  Orvane::MainGame::NormalBattleStatus& BossTimer() const { return *Panel().GetNormalBattleStatus(); }
  Orvane::StageDataController& Stages() const { return sim->Player().GetStageDataController(); }
  Orvane::MainGame::HeroUnit* Hero() const { return sim->Scene().allies->GetHeroUnit(); }

  fs::path save;
  std::unique_ptr<BattleSimulation> sim;
  MainGameManager* game = nullptr;
};

// A hero that clears the first stages of the default data without help.
inline constexpr SaveRecipe kStrong{.attackLevels = 300, .hitPointLevels = 300};
// A new player's hero: it falls to the first stage's second wave.
inline constexpr SaveRecipe kNew{};

}  // namespace flow_test
