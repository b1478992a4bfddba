// The three dungeon tutorials (one script: the bar's dungeon button, the list scrolled to
// the dungeon's banner, the banner lifted and explained) and the bond boost tutorial.
#include <string>
#include <vector>

#include "core/AwaitExtensions.h"
#include "core/types/DungeonType.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIKizunaBoostContent.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "shell/ChangeDialogButton.h"
#include "state/characters/KizunaBoostController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

using platform::engine::GameObject;
using platform::engine::Handle;
namespace Texts = ScriptLocalization::Tutorial;

// One row of data per dungeon for the shared script. Texts and unlock are held as functions, not
// values, because a plan is built once and kept, while these are to be read when they are needed.
struct TutorialManager::DungeonTutorialPlan {
  TutorialType type;
  const char* name;
  // The key by which the list is searched for the banner and then scrolled to it.
  DungeonType dungeon;
  // Checked once, as the scene starts; none: always.
  bool (*precondition)(const PlayerDataManager&);
  // The dungeon's own unlock, read when the wait for it begins.
  ReleaseCondition (*unlock)(const PlayerDataManager&);
  // The first text, shown while the player opens the screen; then the texts over the banner.
  std::string (*first)();
  std::vector<std::string (*)()> texts;
};

namespace dungeon_tutorial {

// True from a reincarnation until its previous life dungeon is cleared. Outside that span the
// tutorial is not started at all.
bool ReincarnatedBeforeTheDungeon(const PlayerDataManager& player) {
  const ReincarnationController& reincarnation = player.GetReincarnationController();
  return reincarnation.IsReincarnation() && !reincarnation.IsClearPreviousLifeDungeon();
}

// The level comes from the player's reincarnation data, so this cannot be a constant like the
// other unlocks. The cast is written out because brace initialisation refuses an implicit
// narrowing to float.
ReleaseCondition PreviousLifeUnlock(const PlayerDataManager& player) {
  return {ReleaseRequestType::HeroLevel,
          static_cast<float>(player.GetReincarnationController().PreviousLifeReleaseDungeonHeroLevel())};
}

// The player is not used; the parameter is there to fit the plan's function pointer type.
ReleaseCondition HiddenTreasureUnlock(const PlayerDataManager&) { return ReleaseContentDefine::HiddenTreasureContent; }

ReleaseCondition ChallengeUnlock(const PlayerDataManager&) {
  // at() throws when the list has no entry for this dungeon. DungeonTutorial calls this inside its
  // try block, so the script would then end before a run begins.
  return *ReleaseContentDefine::DungeonContentList().at(DungeonType::ChallengeDungeon);
}

}  // namespace dungeon_tutorial

const TutorialManager::DungeonTutorialPlan& TutorialManager::PreviousLifeDungeonPlan() {
  // Static because DungeonTutorial takes the plan by reference and goes on using it after its
  // waits. A plan local to the caller would be gone by the time the script resumes.
  static const DungeonTutorialPlan plan{TutorialType::PreviousLifeDungeon,
                                        "StartPreviousLifeDungeonTutorial",
                                        DungeonType::PreviousLifeDungeon,
                                        &dungeon_tutorial::ReincarnatedBeforeTheDungeon,
                                        &dungeon_tutorial::PreviousLifeUnlock,
                                        &Texts::PreviousLifeDungeonTutorial_1,
                                        {&Texts::PreviousLifeDungeonTutorial_2, &Texts::PreviousLifeDungeonTutorial_3}};
  return plan;
}

const TutorialManager::DungeonTutorialPlan& TutorialManager::HiddenTreasureDungeonPlan() {
  static const DungeonTutorialPlan plan{TutorialType::HiddenTreasureDungeonTutorial,
                                        "StartHiddenTreasureDungeonTutorial",
                                        DungeonType::TreasureDungeon,
                                        nullptr,
                                        &dungeon_tutorial::HiddenTreasureUnlock,
                                        &Texts::HiddenTreasureDungeonTutorial_1,
                                        {&Texts::HiddenTreasureDungeonTutorial_2, &Texts::HiddenTreasureDungeonTutorial_3}};
  return plan;
}

const TutorialManager::DungeonTutorialPlan& TutorialManager::ChallengeDungeonPlan() {
  // Three texts over the banner where the other plans have two; the script takes the number from
  // the vector, so a plan may hold more or fewer.
  static const DungeonTutorialPlan plan{
      TutorialType::ChallengeDungeonTutorial,
      "StartChallengeDungeonTutorial",
      DungeonType::ChallengeDungeon,
      nullptr,
      &dungeon_tutorial::ChallengeUnlock,
      &Texts::ChallengeDungeonTutorial_1,
      {&Texts::ChallengeDungeonTutorial_2, &Texts::ChallengeDungeonTutorial_3, &Texts::ChallengeDungeonTutorial_4}};
  return plan;
}

// ---- dungeons ----

void TutorialManager::StartPreviousLifeDungeonTutorial() { StartDungeonTutorial(PreviousLifeDungeonPlan()); }
void TutorialManager::StartHiddenTreasureDungeonTutorial() { StartDungeonTutorial(HiddenTreasureDungeonPlan()); }
void TutorialManager::StartChallengeDungeonTutorial() { StartDungeonTutorial(ChallengeDungeonPlan()); }

void TutorialManager::StartDungeonTutorial(const DungeonTutorialPlan& plan) {
  if (IsDone(plan.type)) return;
  // An unmet precondition starts no script and records nothing, so a later call asks again.
  if (plan.precondition != nullptr && !plan.precondition(*playerDataManager_)) return;
  Play(DungeonTutorial(plan));
}

// Waits for the unlocks, leads the player to the dungeon channel, scrolls the list to the plan's
// banner and lifts it while the texts are read. A missing banner costs only the scroll and the
// lift; the texts are still shown.
Sequence TutorialManager::DungeonTutorial(const DungeonTutorialPlan& plan) {
  ScriptOptions options;
  options.type = plan.type;
  options.name = plan.name;
  try {
    // The dungeon channel's own release comes first, then the one of this dungeon. The second
    // condition is fetched after the first wait, so it reflects the player as they are then.
    const ReleaseCondition& dungeons = ReleaseContentDefine::DungeonContent();
    TUTORIAL_AWAIT(ReleaseWait(dungeons.Type, dungeons.Value));
    const ReleaseCondition own = plan.unlock(*playerDataManager_);
    TUTORIAL_AWAIT(ReleaseWait(own.Type, own.Value));
  } catch (...) {
    // Nothing has been begun or taken at this point, so the script can simply return.
    co_return;
  }
  // Comes after the waits and before BeginRun, so the answer is current and a skipped script has
  // no run to end.
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));
  UIDungeonManager* screen = channels_.uIDungeonManager;
  // The channel then opens on the dungeon list, whichever tab it was left on.
  if (screen != nullptr) screen->ForceChangeContent(UIDungeonManager::DialogType::Dungeon, -1);

  TutorialSteps steps(*this, options.name);
  // Shown without waiting, so the text stays up while the player is led to the channel.
  steps.Show(plan.first(), 298);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::Dungeon, screen != nullptr ? &screen->GetGameObject() : nullptr));

  UIDungeonContent* list = screen != nullptr ? screen->DungeonContent() : nullptr;
  const Handle<UIDungeonContent> listHandle(list);
  GameObject* banner = nullptr;
  // A dungeon missing from the list would leave the scroll's completion waiting for ever.
  if (list == nullptr || list->IndexOf(plan.dungeon) < 0) {
    platform::engine::Log::Warning(std::string("tutorial ") + options.name +
                                   ": the dungeon list has no banner of its dungeon; its highlight is skipped");
  } else {
    try {
      platform::async::CompletionSource<void> scrolled = AwaitExtension::CreateCompletionTask(*this);
      // The callback's copy of the source ends the await below when the scroll reports its end;
      // the centre panel is read only after that, as before it another banner could be there.
      list->PanelGotoCentral(plan.dungeon, [scrolled]() mutable { scrolled.TrySetResult(); });
      auto task = scrolled.GetTask();
      co_await task;
    } catch (...) {
      // Unlike the waits at the top, this one stands inside a begun run, so the run has to be
      // ended before returning.
      EndRun(run);
      co_return;
    }
    // Fetched again through the handle, since the list may have gone during the scroll. Without it
    // the banner stays null and nothing is lifted.
    UIDungeonContent* shown = listHandle.Get();
    MainGame::UIDungeon::DungeonPanel* central = shown != nullptr ? shown->Central() : nullptr;
    if (central != nullptr) banner = &central->GetGameObject();
  }
  const Handle<GameObject> lifted(banner);
  if (banner != nullptr) SetFrontObject(banner, false);
  // The last argument is true for the final text alone: with three texts, i + 1 gives 1, 2 and 3,
  // and only 3 equals the size.
  for (size_t i = 0; i < plan.texts.size(); ++i)
    TUTORIAL_AWAIT(steps.Say(plan.texts[i](), 298, i + 1 == plan.texts.size()));
  // Copied before EndRun, because GiveBackScreen needs the run's state after the run itself has
  // ended.
  const ScriptRun ended = Run(run);
  EndRun(run);

  // The banner that was lifted, even if another one came to rest in the centre since.
  if (GameObject* b = lifted.Get()) DestroyFrontObject(b);
  GiveBackScreen(options, ended);
}

// ---- bond boost ----

void TutorialManager::StartKizunaBoostTutorial() {
  if (IsDone(TutorialType::KizunaBoostTutorial)) return;
  Play(KizunaBoostTutorial());
}

// Waits for the comrade content and then the bond content, leads the player to the bond boost tab
// and explains it. The level-up step is added only when the board has its first node selected.
Sequence TutorialManager::KizunaBoostTutorial() {
  ScriptOptions options;
  options.type = TutorialType::KizunaBoostTutorial;
  options.name = "StartKizunaBoostTutorial";
  try {
    const ReleaseCondition& comrades = ReleaseContentDefine::ComradeContent();
    TUTORIAL_AWAIT(ReleaseWait(comrades.Type, comrades.Value));
    const ReleaseCondition& bonds = ReleaseContentDefine::KizunaContent;
    TUTORIAL_AWAIT(ReleaseWait(bonds.Type, bonds.Value));
  } catch (...) {
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  TutorialSteps steps(*this, options.name);
  // Stays up through both the channel and the tab step; the next text comes only once the tab is
  // open.
  steps.Show(Texts::KizunaBoostTutorial_1(), 298);
  UIComradeStatusManager* screen = channels_.uIComradeStatusManager;
  const Handle<UIComradeStatusManager> screenHandle(screen);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::ComradeStatus, screen != nullptr ? &screen->GetGameObject() : nullptr));
  ChangeDialogButton* tab = screen != nullptr ? screen->KizunaBoostButton() : nullptr;
  TUTORIAL_AWAIT(steps.Tab(
      tab != nullptr ? &tab->GetGameObject() : nullptr,
      [screenHandle] {
        const UIComradeStatusManager* s = screenHandle.Get();
        return s == nullptr || s->NowType() == UIComradeStatusManager::DialogType::KizunaBoost;
      },
      "bond-boost tab"));
  TUTORIAL_AWAIT(steps.Say(Texts::KizunaBoostTutorial_2(), 298));
  TUTORIAL_AWAIT(steps.Say(Texts::KizunaBoostTutorial_3(), 298, true));

  using MainGame::UIComradeStatus::UIKizunaBoostContent;
  UIKizunaBoostContent* board = screen != nullptr ? screen->KizunaBoostContent() : nullptr;
  const KizunaBoostData* selected = board != nullptr ? board->SelectData() : nullptr;
  // With another node selected, or no board, the level-up step is left out and the script ends in
  // the usual way.
  if (selected != nullptr && selected->Id() == 1) {
    SelectStatusButton* levelUp = board->LevelUpButton();
    const Handle<UIKizunaBoostContent> boardHandle(board);
    const KizunaBoostController* points = &playerDataManager_->GetKizunaBoostController();
    // Pressed as often as the points pay for a level; looked at every frame.
    TUTORIAL_AWAIT(steps.Highlight(
        levelUp != nullptr ? &levelUp->GetGameObject() : nullptr,
        [boardHandle, points] {
          const UIKizunaBoostContent* b = boardHandle.Get();
          // Read anew on each check, so the cost and level are those of the node selected now.
          // With 25 points and a steady cost of 10, two levels can be paid; the 5 points left are
          // below the cost and end the step. No selected node or a node at its top level ends it
          // too.
          const KizunaBoostData* node = b != nullptr ? b->SelectData() : nullptr;
          return node == nullptr || points->KizunaPoint() < node->ConsumPoint() || node->IsMaxLevel();
        },
        {{0, -20}, 0, true, false}, "level-up button"));
  }
  // Taken as a copy while the run is still open, for GiveBackScreen after EndRun.
  const ScriptRun ended = Run(run);
  EndRun(run);
  GiveBackScreen(options, ended);
}

}  // namespace Orvane
