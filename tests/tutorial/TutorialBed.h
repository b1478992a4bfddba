#pragma once
// The game scene with its tutorials left to play: a fresh account, the scene started up
// to its greeting, and helpers that raise the hero, tap the narration and drive the
// manager's own steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "maingame/hud/UIManager.h"
#include "maingame/scene/MainGameManager.h"
#include "platform/async/Sequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/progression/ReincarnationController.h"
#include "support/GameSceneBed.h"
#include "tutorial/TutorialManager.h"

namespace orvane_tutorial_test {

using Orvane::TutorialManager;
using Orvane::TutorialType;
using platform::engine::GameObject;

class TutorialBed : public orvane_test::GameSceneBed {
 protected:
  TutorialBed() { completeTutorials = false; }

  // A ui-script of tools/ui-scripts from its "in the game scene" line on: the part a
  // finger plays in the scene this bed opens.
  ::testing::AssertionResult PlayInScene(const std::string& name) { return PlayRoad(name, orvane_test::kInGameScene); }

  // The scene of a fresh account, started up to its tutorials.
  void StartScene(const std::function<void(Orvane::PlayerDataManager&)>& before = {}) {
    LoadMasterData();
    MakeAccount();
    OpenScene(before);
  }
  void OpenScene(const std::function<void(Orvane::PlayerDataManager&)>& before = {}) {
    OpenGameScene();
    ASSERT_TRUE(RunUntil([&] { return Tutorials().IsInitialized(); }));
    if (!leftToPlay.empty())
      for (const TutorialManager::Entry& e : TutorialManager::Entries())
        if (std::find(leftToPlay.begin(), leftToPlay.end(), e.type) == leftToPlay.end())
          Progress().SetTutorialComplete(e.type);
    if (before) before(Player());
    ASSERT_TRUE(RunUntil([&] { return Tutorials().IsTutorialStarted(); }));
  }

  // The tutorials a test leaves to play, the others recorded done at each scene start;
  // empty: every one.
  std::vector<TutorialType> leftToPlay;

  TutorialManager& Tutorials() const { return *Manager().SceneObjects().tutorialManager; }
  Orvane::TutorialDataController& Progress() const { return Player().GetTutorialDataController(); }
  Orvane::MainGame::UIManager& Hud() const { return *parts.hud; }
  static Orvane::BackKeyManager& BackKey() { return *Orvane::CurrentBackKeyManager(); }

  // The hero at `level` at least, through its attack level as the level-up screen raises it.
  void RaiseHero(int32_t level) {
    Orvane::HeroStatusController& hero = Player().GetHeroStatusController();
    Orvane::HeroLevelUpStatusData* attack = hero.GetLevelUpData(Orvane::HeroStatusType::Attack);
    attack->SetLevel((level - 1) * (level - 1));
    attack->LevelUp();
    ASSERT_GE(hero.HeroLevel(), level);
  }
  int32_t RankingLevel() const { return Player().GetReincarnationController().OpenRankingBattleHeroLevel(); }
  int32_t ReincarnationTutorialLevel() const {
    return Player().GetReincarnationController().PossibleReincarnationHeroLevel() + 100;
  }

  // The narration's tap area, tapped.
  void TapNarration() {
    platform::ui::Button* tap = Tutorials().ScreenButton();
    ASSERT_TRUE(tap->GetGameObject().ActiveInHierarchy()) << "the narration takes no tap";
    tap->OnClick().Emit();
    Frame(1.0 / 60);
  }
  bool DialogStands() const {
    Orvane::BaseDialog* d = Tutorials().TutorialDialog();
    return d->GetGameObject().ActiveSelf() && d->IsOpen() && !d->IsAnimating();
  }
  // Waits for the narration to stand open and finish typing, then taps it.
  void ReadAndTap() {
    ASSERT_TRUE(RunUntil([&] { return DialogStands() && !Tutorials().IsSpeak(); }));
    TapNarration();
  }
  // A touch pressed and released anywhere, a frame each.
  void Touch() {
    platform::engine::Input::PointerPress({10, 10});
    Frame(1.0 / 60);
    platform::engine::Input::PointerRelease({10, 10});
    Frame(1.0 / 60);
  }
  Orvane::CommonButton* HudButton(const char* name) const {
    GameObject* control = Hud().Control(name);
    return control != nullptr ? control->GetComponent<Orvane::CommonButton>() : nullptr;
  }
  // A canvas lifting the object above the overlay (or the sunburst).
  static int LiftOrder(const GameObject& object) {
    const auto* canvas = object.GetComponent<platform::ui::Canvas>();
    return canvas != nullptr && canvas->OverrideSorting() ? canvas->SortingOrder() : -1;
  }

  // Runs one of the manager's steps on it; `done` turns true when it has ended.
  static platform::async::Sequence Drive(platform::async::Sequence step, bool* done) {
    co_await step;
    *done = true;
  }
  void Start(platform::async::Sequence step, bool* done) {
    *done = false;
    platform::async::StartCoroutine(Tutorials(), Drive(std::move(step), done));
  }
};

}  // namespace orvane_tutorial_test
