// The training, lab and expedition tutorials: each shows its screen of the other or the
// dungeon channel and makes the player press the control that starts its content.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/AwaitExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Widgets.h"
#include "screens/content/UIAdventureContent.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/content/other/ResearchDialog.h"
#include "screens/content/other/UILabContent.h"
#include "screens/content/other/UIOtherManager.h"
#include "screens/content/other/UITrainingContent.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/AdventureData.h"
#include "state/progression/AdventureDataController.h"
#include "state/progression/TrainingDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

using platform::engine::GameObject;
using platform::engine::Handle;
namespace Texts = ScriptLocalization::Tutorial;

namespace other_tutorials {

// The finger under a content's own button.
constexpr HighlightMark ButtonMark{{0, -20}, 0, true, false};

// False for an empty handle, a destroyed object and an inactive one alike, so callers need no null
// test of their own.
bool Shown(const Handle<GameObject>& object) {
  const GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

// Takes the common base class, so one function serves managers, buttons and dialogs. Null in gives
// null out.
GameObject* ObjectOf(platform::engine::Component* component) {
  return component != nullptr ? &component->GetGameObject() : nullptr;
}

// Both are needed: a training at its top level has no next cost to pay, and an inactive one must
// not set the price that PlanProtein waits for.
bool IsRaisable(const TrainingData& training) { return !training.IsMaxLevel() && training.IsActive(); }

// What the training tutorial does about protein, decided once before its turn.
struct ProteinPlan {
  // Decides two later steps: whether the screen is opened on a payable training, and whether the
  // player is made to press the start button. While false, the tutorial only tells its texts.
  bool isPossibleReinforce = false;
  // The shown protein to wait for first; none when there is nothing to wait for.
  std::optional<int64_t> minProteinCount;
};

// Gives one of three results: no start at all, a start that can be paid now, or a start after a
// wait for minProteinCount. The controller and the item are only read.
ProteinPlan PlanProtein(const TrainingDataController& trainings, const ItemStatusData* protein) {
  ProteinPlan plan;
  if (protein == nullptr) {
    platform::engine::Log::Warning("tutorial StartTrainingTutorial: no protein item; no training is started");
    return plan;
  }
  const auto& list = trainings.TrainingDataList();
  const Utility::IReadOnlyNumeralEx& held = protein->Quantity();
  // As soon as one training reports IsValidity, no wait is planned: a start is asked for only if
  // some raisable training can be paid right now, otherwise the texts have to do.
  if (std::any_of(list.begin(), list.end(), [](const TrainingData& t) { return t.IsValidity(); })) {
    plan.isPossibleReinforce = std::any_of(
        list.begin(), list.end(), [&](const TrainingData& t) { return IsRaisable(t) && held >= t.ProteinCount(); });
    return plan;
  }
  // Left empty until a raisable training turns up, so a cost of 0 can't be confused with having
  // found none. With costs 30, 10 and 20, where the one costing 10 is at its top level, the result
  // is 20.
  std::optional<int64_t> cheapest;
  for (const TrainingData& t : list)
    if (IsRaisable(t)) cheapest = std::min(cheapest.value_or(t.ProteinCount()), t.ProteinCount());
  // Nothing raisable: there is no cost to wait for and nothing to start.
  if (!cheapest) return plan;
  // Set even when the protein doesn't suffice yet, because the caller sits out the wait before it
  // acts on this flag.
  plan.isPossibleReinforce = true;
  // Holding exactly the cost is enough. With a cheapest cost of 20, holding 20 or 25 plans no
  // wait, while holding 5 plans a wait for 20.
  if (!(held >= *cheapest)) plan.minProteinCount = cheapest;
  return plan;
}

}  // namespace other_tutorials

// LabTutorial calls this in place of TakeScreen and afterwards picks its route from the channel
// that is open. The run is taken by reference, since the saved back-key flag must land in the
// stored record that GiveBackScreen later gets a copy of.
void TutorialManager::TakeScreenInPlace(ScriptRun& run) {
  if (BackKeyManager* backkey = CurrentBackKeyManager()) {
    // The old flag must be saved before the next line overwrites it; in the other order the run
    // would always remember true.
    run.backKey = backkey->IsDefaultBackkey();
    backkey->SetDefaultBackkeyFlag(true);
  }
  // Set whether or not there is a back-key manager: the battle has to stand still in either case.
  isStopBattle_ = true;
}

// ---- training ----

void TutorialManager::StartTrainingTutorial() {
  // Tested before the script is played, so a finished tutorial doesn't begin waiting for its
  // release.
  if (IsDone(TutorialType::TrainingTutorial)) return;
  Play(TrainingTutorial());
}

Sequence TutorialManager::TrainingTutorial() {
  ScriptOptions options;
  options.type = TutorialType::TrainingTutorial;
  options.name = "StartTrainingTutorial";
  try {
    const ReleaseCondition& open = ReleaseContentDefine::TrainingContent;
    TUTORIAL_AWAIT(ReleaseWait(open.Type, open.Value));
  } catch (...) {
    co_return;
  }
  // Comes before the protein wait, so a script that is skipped here never puts a listener on the
  // item.
  if (SkipsWhenOff(options.type)) co_return;

  TrainingDataController& trainings = playerDataManager_->GetTrainingDataController();
  ItemStatusData* protein = playerDataManager_->GetItemStatusController().GetItemStatusData(ItemType::Protein);
  const other_tutorials::ProteinPlan plan = other_tutorials::PlanProtein(trainings, protein);
  // A set count implies that the protein item exists, because PlanProtein returns early without
  // one. That is why the item is used below without a test.
  if (plan.minProteinCount) {
    // Unseen: the battle goes on until the first training can be paid.
    const int64_t need = *plan.minProteinCount;
    // Declared outside the try block so that the removal after the wait can still see it.
    int64_t listener = 0;
    try {
      platform::async::CompletionSource<void> itemTask = AwaitExtension::CreateCompletionTask(*this);
      // Runs at every change of the shown count and looks at the new amount. With a need of 20, a
      // rise from 15 to 18 does nothing and reaching 20 completes the task.
      listener = protein->OnChangeGameQuantityCallback.Add([itemTask, protein, need]() mutable {
        if (protein->Quantity() >= need) itemTask.TrySetResult();
      });
      auto task = itemTask.GetTask();
      co_await task;
    } catch (...) {
      // The scene is ending; the listener stays and does nothing more.
      co_return;
    }
    protein->OnChangeGameQuantityCallback.Remove(listener);
  }

  // The run begins only after the protein wait. Were it begun earlier, the tutorial would hold its
  // run for as long as the player is still earning the protein.
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  UIOtherManager* other = channels_.uIOtherManager;
  MainGame::UIOther::UITraining::UITrainingContent* content = other != nullptr ? other->UITrainingContent() : nullptr;
  // The screen opens on a training the protein pays for.
  if (plan.isPossibleReinforce && content != nullptr) content->OpenSelectPossibleReinforce();
  // Taken after the content has chosen its training, so that choice is already made when the
  // guided steps begin.
  TakeScreen(options, Run(run));

  TutorialSteps steps(*this, options.name);
  const Handle<UIOtherManager> screen(other);
  // Not awaited: the text goes up while the player is led to the channel and the tab.
  steps.Show(Texts::TrainingTutorial_1(), 298);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::Other, other_tutorials::ObjectOf(other)));
  TUTORIAL_AWAIT(steps.Tab(
      other_tutorials::ObjectOf(other != nullptr ? other->TrainingButton() : nullptr),
      [screen] {
        // A screen that has gone counts as reached, which keeps the tab step from waiting on it
        // for ever.
        const UIOtherManager* s = screen.Get();
        return s == nullptr || s->NowType() == UIOtherManager::DialogType::Training;
      },
      "training tab"));
  TUTORIAL_AWAIT(steps.Say(Texts::TrainingTutorial_2(), 298));
  TUTORIAL_AWAIT(steps.Say(Texts::TrainingTutorial_3(), 298));
  TUTORIAL_AWAIT(steps.Say(Texts::TrainingTutorial_4(), 298, true));
  // Uses the plan made before the run, not a new look at the protein. Without a start to make, the
  // script goes from the last text straight to its end.
  if (plan.isPossibleReinforce) {
    TUTORIAL_AWAIT(steps.Highlight(
        other_tutorials::ObjectOf(content != nullptr ? content->StartTrainingButton() : nullptr),
        [controller = &trainings] { return controller->IsTraining(); }, other_tutorials::ButtonMark,
        "training start button"));
  }
  // The record is copied first, then the run ended, then the screen given back from the copy.
  const ScriptRun ended = Run(run);
  EndRun(run);
  GiveBackScreen(options, ended);
}

// ---- lab ----

void TutorialManager::StartLabTutorial() {
  if (IsDone(TutorialType::LabTutorial)) return;
  Play(LabTutorial());
}

Sequence TutorialManager::LabTutorial() {
  ScriptOptions options;
  options.type = TutorialType::LabTutorial;
  options.name = "StartLabTutorial";
  // One try block covers both waits, for the release and for the first special move, so a break in
  // either ends the script before a run exists.
  try {
    const ReleaseCondition& open = ReleaseContentDefine::LabContent;
    TUTORIAL_AWAIT(ReleaseWait(open.Type, open.Value));
    SpecialMoveStatusController& moves = playerDataManager_->GetSpecialMoveStatusController();
    const auto& owned = moves.SpecialMoveStatusDataList();
    // Also true for an empty list, so a player without any entries waits as well. Whoever already
    // owns a move skips the wait.
    if (std::none_of(owned.begin(), owned.end(), [](const auto& move) { return move->Has(); })) {
      platform::async::CompletionSource<void> specialMoveTask = AwaitExtension::CreateCompletionTask(*this);
      // The listener's number is known only after Add returns, yet the listener needs it to remove
      // itself. Sharing the variable lets the lambda read the number that is written after it was
      // built.
      auto handler = std::make_shared<int64_t>(0);
      SpecialMoveStatusController* source = &moves;
      *handler = moves.OnHas.Add([specialMoveTask, handler, source]() mutable {
        source->OnHas.Remove(*handler);
        specialMoveTask.TrySetResult();
      });
      auto task = specialMoveTask.GetTask();
      co_await task;
    }
  } catch (...) {
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));

  UIOtherManager* other = channels_.uIOtherManager;
  UIDungeonManager* dungeons = channels_.uIDungeonManager;
  MainGame::UIOther::UILab::UILabContent* lab = other != nullptr ? other->UILabContent() : nullptr;
  MainGame::UIDungeon::UIAdventureContent* adventure = dungeons != nullptr ? dungeons->AdventureContent() : nullptr;
  // The lab script reads the open channel further down to choose its way, so it takes over the
  // screen without the TakeScreen call the other scripts make.
  TakeScreenInPlace(Run(run));
  // The lab list stands still at its start, so its first owned panel is in view.
  platform::ui::ScrollRect* scroll = lab != nullptr ? lab->Scroll() : nullptr;
  if (lab != nullptr) lab->SetPosition(platform::engine::Vector2{0, 0});
  if (scroll != nullptr) scroll->SetEnabled(false);
  // A dialog left open in the expedition would lie over the lab button that the first route below
  // points at.
  if (adventure != nullptr) adventure->CloseDialog();

  TutorialSteps steps(*this, options.name);
  // Both introductory texts depend on the expedition being released; otherwise the script goes to
  // the routes without a word. The first is awaited, the second stays up while the player is led
  // on.
  if (playerDataManager_->IsRelease(ReleaseContentDefine::AdventureContent)) {
    TUTORIAL_AWAIT(steps.Say(Texts::LabTutorial_1_1(), 298));
    steps.Show(Texts::LabTutorial_1(), 298);
  }

  // Without a bar the channel counts as None, which rules out the expedition route. The lambda in
  // that route can therefore use the bar without a null test.
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  const ChannelType now = bar != nullptr ? bar->CurrentChannelType() : ChannelType::None;
  const Handle<UIOtherManager> screen(other);
  // There are three cases: on the expedition tab its own lab button leads over; on the lab tab
  // already, neither branch runs; from anywhere else the player goes through the channel and then
  // the tab.
  if (now == ChannelType::Dungeon && dungeons != nullptr &&
      dungeons->NowType() == UIDungeonManager::DialogType::Adventure) {
    // From the expedition the way to the lab is its own button.
    TUTORIAL_AWAIT(steps.Highlight(
        other_tutorials::ObjectOf(adventure != nullptr ? adventure->LabButton() : nullptr),
        [bar] { return bar->CurrentChannelType() == ChannelType::Other; }, other_tutorials::ButtonMark,
        "expedition lab button"));
  } else if (now != ChannelType::Other || other == nullptr || other->NowType() != UIOtherManager::DialogType::Lab) {
    // Moves away first, so that the channel step has a real change to wait for. A player on the
    // training tab is already in the Other channel, and the step's goal would be met before any
    // press.
    if (bar != nullptr) bar->ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
    TUTORIAL_AWAIT(steps.Channel(ChannelType::Other, other_tutorials::ObjectOf(other)));
    TUTORIAL_AWAIT(steps.Tab(
        other_tutorials::ObjectOf(other != nullptr ? other->LabButton() : nullptr),
        [screen] {
          const UIOtherManager* s = screen.Get();
          return s == nullptr || s->NowType() == UIOtherManager::DialogType::Lab;
        },
        "lab tab"));
  }

  GameObject* researchDialog = lab != nullptr ? other_tutorials::ObjectOf(lab->GetResearchDialog()) : nullptr;
  // The highlight below ends when this dialog becomes active. If it were still open from earlier,
  // the step would end without the player pressing the research button.
  if (researchDialog != nullptr) researchDialog->SetActive(false);
  // Asked for after the list was set back to its start and held there, so the panel found is the
  // one in view.
  MainGame::UIOther::UILab::ResearchSpecialMovePanel* panel = lab != nullptr ? lab->FrontOwnedPanel() : nullptr;
  GameObject* researchButton = panel != nullptr ? other_tutorials::ObjectOf(panel->GetFrontResearchButton()) : nullptr;

  TUTORIAL_AWAIT(steps.Say(Texts::LabTutorial_2(), 298));
  TUTORIAL_AWAIT(steps.Say(Texts::LabTutorial_3(), 298, true));
  const Handle<GameObject> dialog(researchDialog);
  // Without the dialog the end condition could never come true, so the button is withheld and null
  // is passed as the target, even if a button was found.
  TUTORIAL_AWAIT(steps.Highlight(
      dialog.Get() != nullptr ? researchButton : nullptr, [dialog] { return other_tutorials::Shown(dialog); },
      other_tutorials::ButtonMark, "owned research panel"));
  TUTORIAL_AWAIT(steps.Say(Texts::LabTutorial_4(), 298));
  TUTORIAL_AWAIT(steps.Say(Texts::LabTutorial_5(), 298, true));

  const ScriptRun ended = Run(run);
  EndRun(run);
  // Undoes the lock set at the start; without it the lab list would stay fixed after the tutorial.
  if (platform::ui::ScrollRect* s = lab != nullptr ? lab->Scroll() : nullptr) s->SetEnabled(true);
  GiveBackScreen(options, ended);
}

// ---- expedition ----

void TutorialManager::StartAdventureTutorial() {
  // Keeps a finished tutorial from being played and from waiting on its two releases again.
  if (IsDone(TutorialType::AdventureTutorial)) return;
  Play(AdventureTutorial());
}

Sequence TutorialManager::AdventureTutorial() {
  ScriptOptions options;
  options.type = TutorialType::AdventureTutorial;
  options.name = "StartAdventureTutorial";
  try {
    // Two releases are waited for in turn, the dungeon channel and then the expedition in it. The
    // steps need both: the first opens the channel, the second its tab.
    const ReleaseCondition& dungeon = ReleaseContentDefine::DungeonContent();
    TUTORIAL_AWAIT(ReleaseWait(dungeon.Type, dungeon.Value));
    const ReleaseCondition& open = ReleaseContentDefine::AdventureContent;
    TUTORIAL_AWAIT(ReleaseWait(open.Type, open.Value));
  } catch (...) {
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  // The screen is taken before the channel's objects are looked up and the first text is shown.
  TakeScreen(options, Run(run));

  UIDungeonManager* dungeons = channels_.uIDungeonManager;
  MainGame::UIDungeon::UIAdventureContent* content = dungeons != nullptr ? dungeons->AdventureContent() : nullptr;
  const Handle<UIDungeonManager> screen(dungeons);
  TutorialSteps steps(*this, options.name);
  steps.Show(Texts::AdventureTutorial_1(), 298);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::Dungeon, other_tutorials::ObjectOf(dungeons)));
  TUTORIAL_AWAIT(steps.Tab(
      other_tutorials::ObjectOf(dungeons != nullptr ? dungeons->AdventureButton() : nullptr),
      [screen] {
        const UIDungeonManager* s = screen.Get();
        // Ends on the expedition tab, or at once when the channel's manager no longer exists.
        return s == nullptr || s->NowType() == UIDungeonManager::DialogType::Adventure;
      },
      "expedition tab"));

  // The first expedition that is open and not under way. With the first closed, the second open
  // but running and the third open and idle, the third is taken; null means that none can be
  // started.
  const AdventureData* idle = nullptr;
  for (const auto& adventure : playerDataManager_->GetAdventureDataController().AdventureDataList())
    if (adventure->IsOpen() && !adventure->IsAdventure()) {
      idle = adventure.get();
      break;
    }
  if (idle != nullptr && content != nullptr) {
    // The list is moved to the chosen expedition before its text and the button step, so the
    // player sees the one that is meant.
    content->CenterScroll(idle->Id());
    TUTORIAL_AWAIT(steps.Say(Texts::AdventureTutorial_2(), 298, true));
    const Handle<GameObject> select(other_tutorials::ObjectOf(content->GetAdventureComradeSelectDialog()));
    // The step ends when the comrade dialog opens. If there is no such dialog, null is passed as
    // the target, because that end could never be reached.
    TUTORIAL_AWAIT(steps.Highlight(
        select.Get() != nullptr ? other_tutorials::ObjectOf(content->StartEndButton()) : nullptr,
        [select] { return other_tutorials::Shown(select); }, other_tutorials::ButtonMark, "expedition button"));
    // Brings the dialog to the front while the two texts explain it. The handle is resolved again
    // after the texts, as the dialog may have gone by then.
    if (GameObject* dialog = select.Get()) SetFrontObject(dialog, false);
    TUTORIAL_AWAIT(steps.Say(Texts::AdventureTutorial_3(), 298));
    TUTORIAL_AWAIT(steps.Say(Texts::AdventureTutorial_4(), 298, true));
    if (GameObject* dialog = select.Get()) DestroyFrontObject(dialog);
  } else {
    // Every open expedition is under way: the texts alone.
    TUTORIAL_AWAIT(steps.Say(Texts::AdventureTutorial_2(), 298));
    TUTORIAL_AWAIT(steps.Say(Texts::AdventureTutorial_3(), 298));
    TUTORIAL_AWAIT(steps.Say(Texts::AdventureTutorial_4(), 298, true));
  }
  // Both branches meet here, so the run is ended and the screen given back whether or not an
  // expedition could be shown.
  const ScriptRun ended = Run(run);
  EndRun(run);
  GiveBackScreen(options, ended);
}

}  // namespace Orvane
