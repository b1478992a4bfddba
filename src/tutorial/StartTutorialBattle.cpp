// The first three steps of the first-run chain, which follow the battle itself: the first
// enemies and the first claim, the gold level-up of attack and hit points, and the first
// boss. Each claims its missions through the forced mission-button prompt and starts the
// next step as its last action.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/EnemyUnit.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/HeroUnit.h"
#include "core/types/HeroStatusType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/QuestMasterData.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

namespace openingbattle {

using platform::engine::GameObject;
using platform::engine::Handle;
namespace Texts = ScriptLocalization::Tutorial;

// How far from the hero an enemy counts as met.
constexpr float MeetDistance = 50;
constexpr float UpperPosition = -100;
constexpr float LowerPosition = 298;

// An enemy of a snapshot. The pool hands a fallen enemy to a later wave, so the summon
// number tells the enemy of the snapshot from the next one in the same object.
struct SnapshotEnemy {
  Handle<MainGame::EnemyUnit> unit;
  int32_t number = 0;
};
using Snapshot = std::vector<SnapshotEnemy>;

Snapshot TakeSnapshot(const TutorialManager& manager) {
  Snapshot snapshot;
  const MainGame::EnemyUnitManager* enemies = manager.Enemies();
  if (enemies == nullptr) return snapshot;
  for (MainGame::SoldierUnitBase* unit : enemies->EnemyUnitList()) {
    auto* enemy = dynamic_cast<MainGame::EnemyUnit*>(unit);
    if (enemy != nullptr && enemy->HasParameter() && enemy->SoldierParameter().IsAlive())
      snapshot.push_back({Handle<MainGame::EnemyUnit>(enemy), enemy->Number()});
  }
  return snapshot;
}

bool AllDead(const Snapshot& snapshot) {
  for (const SnapshotEnemy& e : snapshot) {
    const MainGame::EnemyUnit* enemy = e.unit.Get();
    if (enemy != nullptr && enemy->Number() == e.number && enemy->SoldierParameter().IsAlive()) return false;
  }
  return true;
}

// The living enemy within reach of the hero, if any.
MainGame::SoldierUnitBase* MetEnemy(const TutorialManager& manager) {
  const MainGame::AllyUnitManager* allies = manager.Allies();
  const MainGame::EnemyUnitManager* enemies = manager.Enemies();
  const MainGame::HeroUnit* hero = allies != nullptr ? allies->GetHeroUnit() : nullptr;
  if (hero == nullptr || enemies == nullptr) return nullptr;
  return enemies->GetLeaderUnit(*hero, MeetDistance);
}

bool IsBoss(const MainGame::SoldierUnitBase* unit) {
  const auto* enemy = dynamic_cast<const MainGame::EnemyUnit*>(unit);
  return enemy != nullptr && enemy->HasParameter() && enemy->SoldierParameter().IsBoss();
}

bool IsHudDialogOpen(const TutorialManager& manager) {
  return manager.Hud() != nullptr && manager.Hud()->IsOpenDialog();
}

// A narration opened while the last one still closes would lose its text: the next one
// waits for the close to end.
bool NarrationSettled(const TutorialManager& manager) {
  const BaseDialog* dialog = manager.TutorialDialog();
  return dialog == nullptr || !dialog->GetGameObject().ActiveSelf() || dialog->IsOpen();
}

void ForceHomeChannel(const TutorialManager& manager) {
  ChannelButtonManager* bar = manager.Hud() != nullptr ? manager.Hud()->ChannelBar() : nullptr;
  if (bar != nullptr) bar->ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
}

// The hero level-up list holds still while a finger points into it.
void SetLevelUpListScroll(const TutorialManager& manager, bool on) {
  HeroStatusPanelManager* panels = manager.ChannelManagers().levelUpStatusContentManager;
  platform::ui::ScrollRect* scroll = panels != nullptr ? panels->Scroll() : nullptr;
  if (scroll != nullptr) scroll->SetEnabled(on);
}

// The first shown cell of the stat.
LevelUpStatusPanel* FindPanel(const TutorialManager& manager, HeroStatusType statusType) {
  const HeroStatusPanelManager* panels = manager.ChannelManagers().levelUpStatusContentManager;
  if (panels == nullptr) return nullptr;
  for (LevelUpStatusPanel* panel : panels->ItemList()) {
    const HeroLevelUpStatusData* data = panel != nullptr ? panel->StatusData() : nullptr;
    if (data != nullptr && data->StatusType() == statusType && panel->GetGameObject().ActiveInHierarchy()) return panel;
  }
  return nullptr;
}

// One stat of the gold level-up: the panel lifted with the finger on its button until the
// mission is complete, then its forced claim. With `holdsBattle` the battle stands only
// while the button can buy a level: a player short of gold earns it in the battle.
Sequence GoldLevelUpPart(TutorialManager& manager, HeroStatusType statusType, int missionId, bool holdsBattle) {
  LevelUpStatusPanel* panel = FindPanel(manager, statusType);
  CommonScrollButton* press = panel != nullptr ? panel->Button() : nullptr;
  GameObject* cell = press != nullptr ? &panel->GetGameObject() : nullptr;
  GameObject* button = press != nullptr ? &press->GetGameObject() : nullptr;
  if (button != nullptr) {
    manager.SetFrontObject(cell, false);
    manager.ActiveFingerArrow(button, {0, -30}, 0, true, ChannelType::None, false);
  } else {
    platform::engine::Log::Warning("tutorial GoldLevelUp: no level-up cell of stat " +
                                   std::to_string(static_cast<int>(statusType)) + " shown; its highlight is skipped");
  }
  MissionDataController& mission = manager.Mission();
  // A mission claimed meanwhile ends the wait as well.
  TutorialManager::Terms done = [&mission, missionId] {
    return mission.MissionNumber() != missionId || mission.IsComplete();
  };
  if (holdsBattle) {
    const Handle<LevelUpStatusPanel> shown(panel);
    const Handle<CommonScrollButton> pressed(press);
    TutorialManager::Terms enabled = [shown, pressed] {
      const LevelUpStatusPanel* p = shown.Get();
      const CommonScrollButton* b = pressed.Get();
      return p != nullptr && b != nullptr && b->IsEnable() && p->IsAffordable();
    };
    const TutorialSteps steps(manager, "GoldLevelUp");
    done = steps.PausedWhileEnabled(std::move(enabled), std::move(done));
  }
  TUTORIAL_AWAIT(manager.WaitUntil(std::move(done)));
  if (button != nullptr) {
    manager.DestroyFrontObject(cell);
    manager.InactiveFingerArrow(button);
  }
  manager.SetIsStopBattle(false);
  manager.CloseDialog();
  TUTORIAL_AWAIT(manager.ClickMissionButton(missionId, true));
}

}  // namespace openingbattle

// ---- enemy elimination ----

void TutorialManager::EnemyEliminate() { Play(EnemyEliminateScript()); }

Sequence TutorialManager::EnemyEliminateScript() {
  ScriptOptions options;
  options.type = TutorialType::StartTutorial;
  options.name = "EnemyEliminate";
  const uint64_t run = BeginRun(options);
  try {
    isStopBattle_ = true;
    const bool again = playerDataManager_->GetReincarnationController().IsReincarnation();
    TUTORIAL_AWAIT(
        OpenDialogAsync(again ? openingbattle::Texts::StartTutorial_1_1() : openingbattle::Texts::StartTutorial_1(),
                        openingbattle::UpperPosition, false));
    TUTORIAL_AWAIT(OpenDialogAsync(openingbattle::Texts::StartTutorial_2(), openingbattle::UpperPosition, true));
    isStopBattle_ = false;
    openingbattle::SetLevelUpListScroll(*this, false);

    // Nothing is lifted from here to the claim: the player may open channels and dialogs.
    TUTORIAL_AWAIT(WaitUntil([this] { return openingbattle::MetEnemy(*this) != nullptr; }));
    const openingbattle::Snapshot first = openingbattle::TakeSnapshot(*this);
    if (!openingbattle::IsHudDialogOpen(*this))
      OpenDialog(openingbattle::Texts::StartTutorial_3(), openingbattle::UpperPosition, false);
    StartTermCheck([this] { return openingbattle::IsHudDialogOpen(*this); }, [this] { CloseDialog(); });
    TUTORIAL_AWAIT(WaitUntil([&first] { return openingbattle::AllDead(first); }));
    if (!openingbattle::IsHudDialogOpen(*this))
      OpenDialog(openingbattle::Texts::StartTutorial_4(), openingbattle::UpperPosition, false);
    const openingbattle::Snapshot second = openingbattle::TakeSnapshot(*this);
    TUTORIAL_AWAIT(WaitUntil([&second] { return openingbattle::AllDead(second); }));

    CloseDialog();
    EndTermCheck();
    openingbattle::ForceHomeChannel(*this);
    // The claim holds the battle, so the battle first earns what mission 1 still lacks.
    TUTORIAL_AWAIT(WaitUntil([this] { return Mission().IsComplete() || Mission().MissionNumber() > 1; }));
    isStopBattle_ = true;
    TUTORIAL_AWAIT(WaitUntil([this] { return !openingbattle::IsHudDialogOpen(*this); }));
    TUTORIAL_AWAIT(ClickMissionButton(1, true));
    isStopBattle_ = false;
  } catch (...) {
    EndRun(run);
    co_return;
  }
  EndRun(run);
  GoldLevelUp();
}

// ---- gold level-up ----

void TutorialManager::GoldLevelUp() { Play(GoldLevelUpScript()); }

Sequence TutorialManager::GoldLevelUpScript() {
  ScriptOptions options;
  options.type = TutorialType::StartTutorial;
  options.name = "GoldLevelUp";
  const uint64_t run = BeginRun(options);
  try {
    isStopBattle_ = true;
    openingbattle::ForceHomeChannel(*this);
    TUTORIAL_AWAIT(WaitUntil([this] { return openingbattle::NarrationSettled(*this); }));
    TUTORIAL_AWAIT(OpenDialogAsync(openingbattle::Texts::StartTutorial_5(), openingbattle::LowerPosition, false));
    // It stays up through the attack part.
    OpenDialog(openingbattle::Texts::StartTutorial_6(), openingbattle::LowerPosition, false);
    const Data::MissionMasterData* attack = FirstMission(MissionType::HeroAttackLevel);
    const Data::MissionMasterData* hitPoint = FirstMission(MissionType::HeroHitPointLevel);
    if (attack != nullptr && Mission().MissionNumber() == attack->Id())
      TUTORIAL_AWAIT(openingbattle::GoldLevelUpPart(*this, HeroStatusType::Attack, attack->Id(), true));
    isStopBattle_ = false;
    if (hitPoint != nullptr && Mission().MissionNumber() == hitPoint->Id())
      TUTORIAL_AWAIT(openingbattle::GoldLevelUpPart(*this, HeroStatusType::HitPoint, hitPoint->Id(), false));
    openingbattle::SetLevelUpListScroll(*this, true);
    isStopBattle_ = false;
  } catch (...) {
    EndRun(run);
    co_return;
  }
  EndRun(run);
  BossPhrase();
}

// ---- first boss ----

void TutorialManager::BossPhrase() { Play(BossPhraseScript()); }

Sequence TutorialManager::BossPhraseScript() {
  ScriptOptions options;
  options.type = TutorialType::StartTutorial;
  options.name = "BossPhrase";
  const uint64_t run = BeginRun(options);
  try {
    TUTORIAL_AWAIT(WaitUntil([this] { return openingbattle::IsBoss(openingbattle::MetEnemy(*this)); }));
    isStopBattle_ = true;
    TUTORIAL_AWAIT(
        WaitUntil([this] { return !openingbattle::IsHudDialogOpen(*this) && openingbattle::NarrationSettled(*this); }));
    TUTORIAL_AWAIT(OpenDialogAsync(openingbattle::Texts::StartTutorial_7(), openingbattle::UpperPosition, false));
    TUTORIAL_AWAIT(OpenDialogAsync(openingbattle::Texts::StartTutorial_8(), openingbattle::UpperPosition, true));
    isStopBattle_ = false;

    // The boss is fought with the screen free.
    TUTORIAL_AWAIT(
        WaitUntil([this] { return playerDataManager_->GetStageDataController().StageId() > 1 && IsBattle(); }));
    TUTORIAL_AWAIT(WaitUntil([this] { return !openingbattle::IsHudDialogOpen(*this); }));
    OpenDialog(openingbattle::Texts::StartTutorial_9(), openingbattle::LowerPosition, false);
    TUTORIAL_AWAIT(WaitUntil([] { return platform::engine::Input::PointerUp(); }));
    CloseDialog();
  } catch (...) {
    EndRun(run);
    co_return;
  }
  EndRun(run);
  WeaponArmorGacha();
}

}  // namespace Orvane
