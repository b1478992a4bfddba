#pragma once
// The game scene of a fresh account with the first-run tutorial marked running as its
// entry leaves it, for driving the opening battle steps one at a time, and the mission
// button the forced prompt lifts, tapped as a finger taps it.
#include <functional>
#include <string>

#include "battle/core/EnemyUnit.h"
#include "battle/core/EnemyUnitManager.h"
#include "core/types/MissionType.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/MissionDataController.h"
#include "state/player/PaymentType.h"
#include "store/master/QuestMasterData.h"
#include "tutorial/StartTutorialBed.h"

namespace orvane_tutorial_test {

class OpeningBattleBed : public StartTutorialBed {
 protected:
  using BattleType = Orvane::MainGame::MainGameManager::BattleType;

  // The scene with `StartTutorial` running and the back key on its default handling.
  void StartChain(const std::function<void(Orvane::PlayerDataManager&)>& before = {}) {
    StartScene(before);
    Progress().StartTutorial(TutorialType::StartTutorial);
    BackKey().SetDefaultBackkeyFlag(true);
    ASSERT_TRUE(RunUntil([&] { return Manager().GetBattleType() == BattleType::Battle; }));
  }

  // The number of the first mission of `type`, as the steps look it up.
  int FirstOf(Orvane::MissionType type) const {
    const Orvane::Data::MissionMasterData* row = Tutorials().FirstMission(type);
    if (row != nullptr) return row->Id();
    ADD_FAILURE() << "no mission of type " << static_cast<int>(type);
    return -1;
  }
  // The forced prompt standing: the mission button lifted with the finger on it.
  bool PromptsClaim() const {
    GameObject* button = Hud().Control("missionButton");
    return button != nullptr && LiftedTarget() == button;
  }
  // Waits for the forced prompt, then claims the mission at the lifted button.
  ::testing::AssertionResult ClaimAtPrompt() {
    if (!RunUntil([&] { return PromptsClaim(); })) return ::testing::AssertionFailure() << "no claim prompt";
    return Claim();
  }
  // The current mission set as the claims would have left it.
  static void SetMission(Orvane::PlayerDataManager& p, int number) {
    p.GetMissionDataController().SetMissionNumber(number);
    p.GetMissionDataController().GetMissionData();
  }
  // The current mission's target reached, whatever its type counts, told as its own event
  // tells it (the mission button shows the claim from it).
  void CompleteMission() {
    Missions().SetMissionValue(static_cast<int32_t>(Missions().RequestMissionValue() + 0.5f));
    Missions().OnValueChenge.Invoke();
    ASSERT_TRUE(Missions().IsComplete());
  }
  static Orvane::ItemStatusData& Gold(Orvane::PlayerDataManager& p) {
    return *p.GetItemStatusController().GoldStatusData();
  }
  static void SetGold(Orvane::PlayerDataManager& p, double amount) {
    Orvane::ItemStatusData& gold = Gold(p);
    gold.Use(gold.RealQuantity());
    gold.Add(amount, Orvane::PaymentType::Free);
  }

  // The step started, unless the entry already started it for the current mission: a
  // second run of the same step would answer every wait twice.
  void StartStep(const std::string& step, void (TutorialManager::*start)()) {
    if (!Playing(step)) (Tutorials().*start)();
  }
  bool Playing(const std::string& step) const {
    for (const std::string& name : Tutorials().PlayingScripts())
      if (name == step) return true;
    return false;
  }
  // The narration standing with its text typed out.
  bool Narrates(const std::string& text) const {
    return DialogStands() && !Tutorials().IsSpeak() && Tutorials().TutorialText()->Text() == text;
  }
  bool NarrationClosed() const {
    return !Tutorials().TutorialDialog()->GetGameObject().ActiveSelf() || !Tutorials().TutorialDialog()->IsOpen();
  }

  Orvane::MainGame::EnemyUnitManager& Enemies() const { return *Manager().SceneObjects().enemyUnitManager; }
  Orvane::HeroStatusPanelManager& LevelUpList() const { return *Manager().SceneObjects().levelUpStatusContentManager; }
  Orvane::LevelUpStatusPanel* Cell(Orvane::HeroStatusType type) const {
    for (Orvane::LevelUpStatusPanel* panel : LevelUpList().ItemList())
      if (panel->StatusData() != nullptr && panel->StatusData()->StatusType() == type) return panel;
    return nullptr;
  }
  bool ListScrolls() const { return LevelUpList().Scroll()->Enabled(); }

  // Every living enemy falls in this frame, as a blow would fell it.
  void KillAll() {
    std::vector<Orvane::MainGame::EnemyUnit*> alive;
    for (Orvane::MainGame::SoldierUnitBase* unit : Enemies().EnemyUnitList())
      alive.push_back(static_cast<Orvane::MainGame::EnemyUnit*>(unit));
    for (Orvane::MainGame::EnemyUnit* enemy : alive) {
      auto& parameter = enemy->SoldierParameter();
      parameter.Damage(parameter.NowHitPoint());
      enemy->UnitDead();
    }
  }
};

}  // namespace orvane_tutorial_test
