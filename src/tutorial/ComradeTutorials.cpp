// The comrade channel's tutorials: the knowledge select, the guardian list with its main
// guardian, and the guardian level-up with orbs. The two guardian tutorials give a gift on
// their first completion ever; it is granted in the very step that records the completion,
// so a scene that ends in the narration after it can neither lose the gift nor give it twice.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AwaitExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/comrade/ComradeDialogs.h"
#include "screens/comrade/ComradeIconButton.h"
#include "screens/comrade/GetComradeAnimation2.h"
#include "screens/comrade/GuardianStatusIcon.h"
#include "screens/comrade/UIComradeContent.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/comrade/UIGuardianContent.h"
#include "screens/hero/status/GuardianStatusDialog.h"
#include "screens/shop/ItemRewardDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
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
using MainGame::UIComradeStatus::GuardianStatusIcon;
using MainGame::UIComradeStatus::UIGuardianContent;
namespace Texts = ScriptLocalization::Tutorial;

namespace comrade_tutorials {

// The guardian whose copies the guardian tutorial gives, and how many.
constexpr int32_t GiftGuardianId = 600001;
// The AddItemData built from this count is both granted and shown, so the gift dialog and the
// player's stock agree.
constexpr int32_t GiftGuardianCount = 5;
// Granted as ItemType::GuardianOrb before the level-up step of the orb tutorial, so the player has
// these orbs in hand when led to the button.
constexpr int32_t GiftOrbCount = 1000;

// The first pair is the offset from the target, x then y. Below20 and Below20Plain share the
// offset and differ only in the first of the two flags.
constexpr HighlightMark Below20{{0, -20}, 0, true, false};
constexpr HighlightMark Below20Plain{{0, -20}, 0, false, false};
constexpr HighlightMark Below30{{0, -30}, 0, true, false};
// A dialog's close button: the finger beside it, turned, with no sunburst.
constexpr HighlightMark BesideClose{{15, 0}, 90, false, false};

// Innocence is passed over, so a comrade whose only opened knowledge is that one does not count.
// The search at the start of the knowledge tutorial and its evolution listeners share this test,
// so both accept the same comrades.
bool HasOpenedKnowledge(const ComradeStatusData& comrade) {
  if (!comrade.IsOpen()) return false;
  for (const auto& k : comrade.KnowledgeStatusDataList())
    if (k->GetKnowledgeType() != KnowledgeType::Innocence && k->IsOepn()) return true;
  return false;
}

// Null is accepted because a select button may carry no data. The gate before the select step and
// the search for the button both use this test, so they agree on which knowledge can be chosen.
bool OpenedOutOfEffect(const KnowledgeStatusData* k) { return k != nullptr && k->IsOepn() && !k->IsValidity(); }

// Wider than HasOpenedKnowledge: Innocence counts here too, and the comrade's own IsOpen is not
// asked.
bool HasOpenedOutOfEffect(const ComradeStatusData& comrade) {
  for (const auto& k : comrade.KnowledgeStatusDataList())
    if (OpenedOutOfEffect(k.get())) return true;
  return false;
}

// Turns a missing component into a null object, so a chain of optional screens and buttons can be
// handed to a step in one expression.
GameObject* ObjectOf(platform::engine::Component* component) {
  return component != nullptr ? &component->GetGameObject() : nullptr;
}

// Null reads as inactive. A step that waits for a dialog to close is therefore also met when the
// dialog object is gone, while one that waits for it to open is not met by a missing dialog.
bool ActiveInHierarchy(const platform::engine::Component* component) {
  return component != nullptr && component->GetGameObject().ActiveInHierarchy();
}

// The list's current cell of a guardian (not only the shown ones: the list was centred on it).
GuardianStatusIcon* GuardianCell(const UIGuardianContent* content, int32_t id) {
  // Cells are compared by the id of the data they hold now, not by position, and empty cells are
  // passed over. The result is null when no cell holds the guardian, so callers must check it.
  if (content == nullptr) return nullptr;
  for (GuardianStatusIcon* cell : content->ItemList())
    if (cell != nullptr && cell->Data() != nullptr && cell->Data()->Id() == id) return cell;
  return nullptr;
}

// The position in the controller's list, which is what SetCenter is given. Returns -1 when the id
// is absent, so callers test for index >= 0 before centring.
int GuardianIndex(const GuardianStatusController& guardians, int32_t id) {
  const auto& list = guardians.GuardianStatusDataList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

// The guardian tutorials turn the scroll off once the list is centred, so the player cannot drag
// the wanted cell away, and turn it on again when the cell steps are over.
void SetListScroll(UIGuardianContent* content, bool enabled) {
  if (content == nullptr) return;
  if (platform::ui::ScrollRect* view = content->Scroll()) view->SetEnabled(enabled);
}

// The recording and, on the first completion ever, the gift, in one step: true when this
// was the first completion.
bool RecordWithGift(TutorialManager& manager, TutorialType type, const AddItemData& gift) {
  TutorialDataController& tutorial = manager.Tutorial();
  // Must be read before the recording on the next line; afterwards this very completion would
  // count as an earlier one and the gift would not be given.
  const bool already = tutorial.IsAlreadyTutorialComplete(type);
  tutorial.SetTutorialComplete(type);
  // A replay is still recorded, but grants nothing. Callers use the false result to leave out the
  // gift scene.
  if (already) return false;
  manager.Player()->AddItem(gift, PaymentType::Free);
  return true;
}

// Shows the gift already granted and ends when the dialog has closed.
platform::async::Sequence ShowGift(TutorialManager& manager, std::string title, AddItemData gift, const char* script) {
  // The title and gift are value parameters, so the coroutine keeps its own copies across the
  // await. The manager reference and the script pointer are not copied in depth and must outlive
  // it; the script names used here are string literals.
  GameObject* object = manager.Hud() != nullptr ? manager.Hud()->Control("itemRewardDialog") : nullptr;
  ItemRewardDialog* dialog = object != nullptr ? object->GetComponent<ItemRewardDialog>() : nullptr;
  // The grant was made before this call, so a missing dialog costs only the display and the
  // tutorial goes on.
  if (dialog == nullptr) {
    platform::engine::Log::Warning(std::string("tutorial ") + script + ": no items-received dialog; the gift is not shown");
    co_return;
  }
  // The callback holds a copy of this source, and setting the result through that copy ends the
  // await below. TrySetResult, unlike a plain set, leaves a source that is already settled as it
  // is.
  platform::async::CompletionSource<void> closed = AwaitExtension::CreateCompletionTask(manager);
  dialog->OpenDialog(title, gift, [closed]() mutable { closed.TrySetResult(); }, true);
  auto task = closed.GetTask();
  co_await task;
}

}  // namespace comrade_tutorials

namespace ct = comrade_tutorials;

// ---- knowledge ----

void TutorialManager::StartKnowledgeTutorial() {
  if (IsDone(TutorialType::KnowledgeTutorial)) return;
  Play(KnowledgeTutorial());
}

// Finds or waits for a comrade with a fitting knowledge, leads the player to its icon and the
// knowledge dialog, and lets one knowledge be chosen when there is room. No gift hangs on it, so
// the completion is recorded after the last step; returning earlier leaves it unrecorded.
Sequence TutorialManager::KnowledgeTutorial() {
  ScriptOptions options;
  options.type = TutorialType::KnowledgeTutorial;
  options.name = "StartKnowledgeTutorial";
  ComradeStatusData* comrade = nullptr;
  // The first match in list order is taken. With one at hand, the listeners and the wait for the
  // evolution direction are both left out.
  for (ComradeStatusData& c : playerDataManager_->GetComradeStatusController().ComradeStatusDataList())
    if (ct::HasOpenedKnowledge(c)) {
      comrade = &c;
      break;
    }
  if (comrade == nullptr) {
    try {
      platform::async::CompletionSource<ComradeStatusData*> evolved =
          AwaitExtension::CreateCompletionTask<ComradeStatusData*>(*this);
      // One listener per comrade; the first evolution that opens such a knowledge ends the
      // wait and takes every listener away with it.
      auto listeners = std::make_shared<std::vector<std::pair<ComradeStatusData*, int64_t>>>();
      for (ComradeStatusData& c : playerDataManager_->GetComradeStatusController().ComradeStatusDataList()) {
        // Points at the element in the controller's list, not at the loop variable, so the
        // callback can use it after the loop. This relies on the list not moving its elements
        // while the wait lasts.
        ComradeStatusData* candidate = &c;
        // The listener list is shared because an id is known only once Add has returned, when the
        // callback already exists. The order of the tests matters: an evolution that opens nothing
        // fitting leaves the source unsettled and the wait goes on.
        const int64_t id = c.OnEvolutionCallback.Add([evolved, candidate, listeners]() mutable {
          if (!ct::HasOpenedKnowledge(*candidate) || !evolved.TrySetResult(candidate)) return;
          for (auto& [data, listener] : *listeners) data->OnEvolutionCallback.Remove(listener);
          listeners->clear();
        });
        listeners->emplace_back(candidate, id);
      }
      auto task = evolved.GetTask();
      comrade = co_await task;
    } catch (...) {
      // No run has begun and the screen has not been taken yet, so there is nothing to give back.
      co_return;
    }
    // The evolution plays its direction first.
    UIComradeStatusManager* screen = channels_.uIComradeStatusManager;
    // The animation may be destroyed during the waits, so it is looked up through a handle on
    // every check, and a vanished one counts as finished.
    const Handle<GetComradeAnimation2> direction(screen != nullptr ? screen->Content().GetComradeAnimation() : nullptr);
    if (direction.Get() != nullptr) {
      // Two waits are needed, first for the direction to appear and then for it to go. With the
      // second alone, a direction that had not started yet would pass as one already over.
      TUTORIAL_AWAIT(WaitUntil([direction] { return direction.Get() == nullptr || direction.Get()->IsShown(); }));
      TUTORIAL_AWAIT(WaitUntil([direction] { return direction.Get() == nullptr || !direction.Get()->IsShown(); }));
    }
  }
  // Asked after the wait, which can last long, and before BeginRun, so a skipped script leaves no
  // run open.
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  // The screen is taken without sending the bar home: the comrade channel may stay open.
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDefaultBackkeyFlag(true);
  // Set by hand here along with the back key flag, since this script does not call TakeScreen.
  // Both must be reversed at the end.
  isStopBattle_ = true;

  TutorialSteps steps(*this, options.name);
  UIComradeStatusManager* screen = channels_.uIComradeStatusManager;
  // The step conditions run on later frames, so they go through handles rather than the raw
  // pointers. A screen that is gone counts as reached, which keeps a step from waiting on it.
  const Handle<UIComradeStatusManager> screenHandle(screen);
  UIComradeContent* content = screen != nullptr ? &screen->Content() : nullptr;
  const Handle<UIComradeContent> contentHandle(content);
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  const bool onChannel = bar != nullptr && bar->CurrentChannelType() == ChannelType::ComradeStatus;
  // With the comrade tab already showing, only the open dialogs are closed and the text is read.
  // On the same channel with the guardian tab showing, onChannel is true but this test fails, so
  // the player is led through the tab step alone.
  if (onChannel && screen != nullptr && screen->NowType() == UIComradeStatusManager::DialogType::Comrade) {
    if (content != nullptr) content->AllCloseDialog();
    TUTORIAL_AWAIT(steps.Say(Texts::KnowledgeTutorial_1(), 298, true));
  } else {
    steps.Show(Texts::KnowledgeTutorial_1(), 298);
    if (!onChannel) {
      // Moves the bar off whatever channel was open, so the channel step that follows starts from
      // the same place each time.
      if (bar != nullptr) bar->ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
      TUTORIAL_AWAIT(steps.Channel(ChannelType::ComradeStatus, ct::ObjectOf(screen)));
    }
    TUTORIAL_AWAIT(steps.Tab(
        ct::ObjectOf(screen != nullptr ? screen->ComradeButton() : nullptr),
        [screenHandle] {
          const UIComradeStatusManager* s = screenHandle.Get();
          return s == nullptr || s->NowType() == UIComradeStatusManager::DialogType::Comrade;
        },
        "comrade tab"));
    // Show does not wait, which let its text stay up during the channel and tab steps; it is taken
    // down here once the tab is reached.
    CloseDialog();
  }

  const ComradeType type = comrade->Type();
  // Looks for the button of the comrade found above, matched by type, so the player is led to one
  // that has an opened knowledge. It stays null when no button carries that type.
  GameObject* icon = nullptr;
  if (content != nullptr)
    for (ComradeIconButton* b : content->ComradeIconButtonList())
      if (b != nullptr && b->StatusData() != nullptr && b->StatusData()->Type() == type) {
        icon = &b->GetGameObject();
        break;
      }
  TUTORIAL_AWAIT(steps.Highlight(
      icon,
      [contentHandle, type] {
        const UIComradeContent* c = contentHandle.Get();
        return c == nullptr || (c->SelectStatusData() != nullptr && c->SelectStatusData()->Type() == type);
      },
      ct::Below20, "comrade icon"));
  // Fetched before the player opens it; the handle's active state is what tells the next step that
  // the button worked.
  KnowledgeSelectDialog* dialog = content != nullptr ? content->GetKnowledgeSelectDialog() : nullptr;
  const Handle<KnowledgeSelectDialog> dialogHandle(dialog);
  TUTORIAL_AWAIT(steps.Highlight(
      ct::ObjectOf(content != nullptr ? content->ChangeKnowledgeButton() : nullptr),
      [dialogHandle] { return ct::ActiveInHierarchy(dialogHandle.Get()); }, ct::Below20, "knowledge button"));
  TUTORIAL_AWAIT(steps.Say(Texts::KnowledgeTutorial_2(), 298));
  TUTORIAL_AWAIT(steps.Say(Texts::KnowledgeTutorial_3(), 298, true));

  // The choice is offered only with a free slot and an opened knowledge that is not in effect.
  // Otherwise there is nothing to choose, and the tutorial goes on to its end and is still
  // recorded.
  if (dialog != nullptr && !comrade->IsMaxSelectKnowledge() && ct::HasOpenedOutOfEffect(*comrade)) {
    KnowledgeSelectButton* select = nullptr;
    for (KnowledgeSelectButton* b : dialog->SelectButtonList())
      if (b != nullptr && ct::OpenedOutOfEffect(b->StatusData())) {
        select = b;
        break;
      }
    if (select == nullptr) {
      platform::engine::Log::Warning("tutorial StartKnowledgeTutorial: no knowledge to select; the select is skipped");
    } else {
      // Not null, since OpenedOutOfEffect turns down buttons without data. The step ends when this
      // data reports the selection, not on the press itself.
      const KnowledgeStatusData* knowledge = select->StatusData();
      TUTORIAL_AWAIT(steps.Highlight(
          &select->GetGameObject(), [knowledge] { return knowledge->IsSelect(); }, ct::Below20, "knowledge entry"));
      TUTORIAL_AWAIT(steps.Highlight(
          ct::ObjectOf(dialog->OkButton()), [dialogHandle] { return !ct::ActiveInHierarchy(dialogHandle.Get()); },
          ct::Below20Plain, "knowledge OK button"));
    }
  }
  EndRun(run);

  Tutorial().SetTutorialComplete(options.type);
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDefaultBackkeyFlag(false);
  isStopBattle_ = false;
  Tutorial().EndTutorial();
}

// ---- guardian ----

void TutorialManager::StartGuardianTutorial() {
  if (IsDone(TutorialType::GuardianTutorial)) return;
  Play(GuardianTutorial());
}

// Waits for the guardian content to be released, centres an owned guardian, and leads the player
// to its dialog and, with no main guardian yet, to the equip button. The completion and gift are
// settled before the closing scene.
Sequence TutorialManager::GuardianTutorial() {
  ScriptOptions options;
  options.type = TutorialType::GuardianTutorial;
  options.name = "StartGuardianTutorial";
  try {
    TUTORIAL_AWAIT(ReleaseWait(ReleaseContentDefine::GuardianContent.Type, ReleaseContentDefine::GuardianContent.Value));
  } catch (...) {
    co_return;
  }
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  TutorialSteps steps(*this, options.name);
  GuardianStatusController& guardians = playerDataManager_->GetGuardianStatusController();
  UIComradeStatusManager* screen = channels_.uIComradeStatusManager;
  const Handle<UIComradeStatusManager> screenHandle(screen);
  UIGuardianContent* content = screen != nullptr ? screen->GuardianContent() : nullptr;
  const Handle<UIGuardianContent> contentHandle(content);

  TUTORIAL_AWAIT(steps.Say(Texts::GuardianTutorial_1(), 298));
  // Read once and kept, because the player may set a main guardian during the script. The second
  // text and the equip step both depend on it and so appear or stay away together.
  const bool isSetMainGuardian = guardians.IsSetMainGuardian();
  GuardianStatusData* shown = nullptr;
  int shownIndex = -1;
  const auto& list = guardians.GuardianStatusDataList();
  // There is no break, so the last owned guardian in the list wins: with those at 0 and 3 owned,
  // shownIndex ends as 3. With none owned it stays -1, and neither the centring nor the cell
  // lookup takes place.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->Has()) {
      shown = list[i].get();
      shownIndex = static_cast<int>(i);
    }
  if (content != nullptr && shownIndex >= 0) content->SetCenter(shownIndex);
  ct::SetListScroll(content, false);
  if (!isSetMainGuardian) steps.Show(Texts::GuardianTutorial_2(), 298);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::ComradeStatus, ct::ObjectOf(screen)));
  TUTORIAL_AWAIT(steps.Tab(
      ct::ObjectOf(screen != nullptr ? screen->GuardianButton() : nullptr),
      [screenHandle] {
        const UIComradeStatusManager* s = screenHandle.Get();
        return s == nullptr || s->NowType() == UIComradeStatusManager::DialogType::Guardian;
      },
      "guardian tab"));
  CloseDialog();

  MainGame::UI::GuardianStatusDialog* dialog = content != nullptr ? content->GuardianStatusDialog() : nullptr;
  const Handle<MainGame::UI::GuardianStatusDialog> dialogHandle(dialog);
  // Looked up only after the list was centred and the tab opened, because the cells are matched by
  // the data they hold at this moment.
  GuardianStatusIcon* cell = shown != nullptr ? ct::GuardianCell(content, shown->Id()) : nullptr;
  const Handle<GuardianStatusIcon> cellHandle(cell);
  // Switched off for the guided part and back on after the texts. The later call goes through the
  // handle, as the cell may have gone by then.
  if (cell != nullptr) cell->SetIsPressEnabled(false);
  TUTORIAL_AWAIT(steps.Highlight(
      ct::ObjectOf(cell), [dialogHandle] { return ct::ActiveInHierarchy(dialogHandle.Get()); }, ct::Below30,
      "guardian cell"));
  // Without its cell the dialog never opened: its buttons cannot be reached.
  const bool dialogShown = ct::ActiveInHierarchy(dialogHandle.Get());
  // The step ends when the controller reports a main guardian, so it follows the player's data and
  // not the button.
  if (!isSetMainGuardian)
    TUTORIAL_AWAIT(steps.Highlight(
        ct::ObjectOf(dialog != nullptr && dialogShown ? dialog->EquipButton() : nullptr),
        [&guardians] { return guardians.IsSetMainGuardian(); }, ct::Below30, "equip button"));
  GameObject* dialogObject = ct::ObjectOf(dialog);
  // Lifts the dialog for the two texts that explain it; DestroyFrontObject below is the
  // counterpart and needs the same object.
  SetFrontObject(dialogObject, false);
  TUTORIAL_AWAIT(steps.Say(Texts::GuardianTutorial_3(), 350));
  TUTORIAL_AWAIT(steps.Say(Texts::GuardianTutorial_4(), 350, true));
  DestroyFrontObject(dialogObject);
  if (GuardianStatusIcon* c = cellHandle.Get()) c->SetIsPressEnabled(true);
  ct::SetListScroll(contentHandle.Get(), true);

  const AddItemData gift(ct::GiftGuardianId, ct::GiftGuardianCount);
  // From here on the gift is the player's. On a replay the whole branch is left out, and the
  // script goes straight to ending its run.
  if (ct::RecordWithGift(*this, options.type, gift)) {
    TUTORIAL_AWAIT(steps.Highlight(
        ct::ObjectOf(dialog != nullptr ? dialog->CloseButton() : nullptr),
        [dialogHandle] { return !ct::ActiveInHierarchy(dialogHandle.Get()); }, ct::BesideClose, "dialog close button"));
    DestroyFrontObject(dialogObject);
    TUTORIAL_AWAIT(steps.Say(Texts::GuardianTutorial_5(), 298, true));
    try {
      TUTORIAL_AWAIT(ct::ShowGift(*this, Texts::GuardianTutorial_6(), gift, options.name));
    } catch (...) {
      co_return;
    }
    // Called after the gift dialog has closed, and through the handle, since the content may have
    // gone while that dialog was up.
    if (UIGuardianContent* c = contentHandle.Get()) c->ResetInfo();
  }
  EndRun(run);

  // The completion is not recorded again here: RecordWithGift did that on both paths.
  isStopBattle_ = false;
  Tutorial().EndTutorial();
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDefaultBackkeyFlag(false);
}

// ---- guardian orbs ----

void TutorialManager::StartGuardianOrbTutorial() {
  if (IsDone(TutorialType::GuardianOrbTutorial)) return;
  Play(GuardianOrbTutorial());
}

// Waits for the guardian tutorial and then for orbs, and centres the list on the guardian that the
// earlier tutorial gives. A first completion brings the orb gift and the level-up step; a replay
// has only the texts and the way to the tab.
Sequence TutorialManager::GuardianOrbTutorial() {
  ScriptOptions options;
  options.type = TutorialType::GuardianOrbTutorial;
  options.name = "StartGuardianOrbTutorial";
  TutorialDataController& tutorial = Tutorial();
  if (!tutorial.IsTutorialComplete(TutorialType::GuardianTutorial)) {
    try {
      platform::async::CompletionSource<void> recorded = AwaitExtension::CreateCompletionTask(*this);
      // A shared slot for the id: the callback needs it to disconnect itself, but Connect returns
      // it only after the callback has been built.
      auto listener = std::make_shared<uint64_t>(0);
      *listener = tutorial.OnTutorialComplete().Connect([&tutorial, recorded, listener]() mutable {
        // The signal hands over no type, so the callback asks for the guardian tutorial itself and
        // ignores other completions.
        if (!tutorial.IsTutorialComplete(TutorialType::GuardianTutorial) || !recorded.TrySetResult()) return;
        tutorial.OnTutorialComplete().Disconnect(*listener);
      });
      auto task = recorded.GetTask();
      co_await task;
    } catch (...) {
      co_return;
    }
  }
  ItemStatusData* orbs = playerDataManager_->GetItemStatusController().GetItemStatusData(ItemType::GuardianOrb);
  // With 0 orbs the script waits for the count to change; with 3 it goes straight on. Missing item
  // data also passes without a wait.
  if (orbs != nullptr && !orbs->Quantity().IsLarge(0.0)) {
    try {
      platform::async::CompletionSource<void> changed = AwaitExtension::CreateCompletionTask(*this);
      auto listener = std::make_shared<int64_t>(0);
      // Any change of the shown count ends the wait; the count is not looked at again.
      *listener = orbs->OnChangeGameQuantityCallback.Add([orbs, changed, listener]() mutable {
        if (changed.TrySetResult()) orbs->OnChangeGameQuantityCallback.Remove(*listener);
      });
      auto task = changed.GetTask();
      co_await task;
    } catch (...) {
      co_return;
    }
  }
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  TutorialSteps steps(*this, options.name);
  GuardianStatusController& guardians = playerDataManager_->GetGuardianStatusController();
  UIComradeStatusManager* screen = channels_.uIComradeStatusManager;
  const Handle<UIComradeStatusManager> screenHandle(screen);
  UIGuardianContent* content = screen != nullptr ? screen->GuardianContent() : nullptr;
  const Handle<UIGuardianContent> contentHandle(content);

  TUTORIAL_AWAIT(steps.Say(Texts::GuardianOrbTutorial_1(), 298, true));
  GuardianStatusData* guardian = guardians.GetData(ct::GiftGuardianId);
  // The wanted guardian is fixed by its id here, unlike in the guardian tutorial, which takes the
  // last one owned. An index of -1 leaves the list where it is.
  const int index = ct::GuardianIndex(guardians, ct::GiftGuardianId);
  if (content != nullptr && index >= 0) content->SetCenter(index);
  ct::SetListScroll(content, false);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::ComradeStatus, ct::ObjectOf(screen)));
  TUTORIAL_AWAIT(steps.Tab(
      ct::ObjectOf(screen != nullptr ? screen->GuardianButton() : nullptr),
      [screenHandle] {
        const UIComradeStatusManager* s = screenHandle.Get();
        return s == nullptr || s->NowType() == UIComradeStatusManager::DialogType::Guardian;
      },
      "guardian tab"));
  TUTORIAL_AWAIT(steps.Say(Texts::GuardianOrbTutorial_2(), 298));

  const AddItemData gift(static_cast<int32_t>(ItemType::GuardianOrb), ct::GiftOrbCount);
  // The cell and level-up steps lie inside this branch, so a replay goes from the second text
  // directly to the last one.
  if (ct::RecordWithGift(*this, options.type, gift)) {
    TUTORIAL_AWAIT(steps.Say(Texts::GuardianOrbTutorial_3(), 298, true));
    try {
      TUTORIAL_AWAIT(ct::ShowGift(*this, Texts::GuardianOrbTutorial_4(), gift, options.name));
    } catch (...) {
      co_return;
    }
    if (UIGuardianContent* c = contentHandle.Get()) c->ResetInfo();
    MainGame::UI::GuardianStatusDialog* dialog = content != nullptr ? content->GuardianStatusDialog() : nullptr;
    const Handle<MainGame::UI::GuardianStatusDialog> dialogHandle(dialog);
    // Searched after ResetInfo and not before it, so the highlight points at a cell the list holds
    // now.
    GuardianStatusIcon* cell = guardian != nullptr ? ct::GuardianCell(contentHandle.Get(), guardian->Id()) : nullptr;
    const Handle<GuardianStatusIcon> cellHandle(cell);
    if (cell != nullptr) cell->SetIsPressEnabled(false);
    TUTORIAL_AWAIT(steps.Highlight(
        ct::ObjectOf(cell), [dialogHandle] { return ct::ActiveInHierarchy(dialogHandle.Get()); }, ct::Below30,
        "guardian cell"));
    const bool dialogShown = guardian != nullptr && ct::ActiveInHierarchy(dialogHandle.Get());
    // Any level above 1 meets the condition, so a guardian already at level 3 meets it from the
    // start. A missing guardian counts as done, so the step does not wait for a level that cannot
    // come.
    TUTORIAL_AWAIT(steps.Highlight(
        ct::ObjectOf(dialog != nullptr && dialogShown ? dialog->LevelUpButton() : nullptr),
        [guardian] { return guardian == nullptr || guardian->Level() > 1; }, ct::Below30, "level-up button"));
    if (GuardianStatusIcon* c = cellHandle.Get()) c->SetIsPressEnabled(true);
  }
  // Stands outside the gift branch because the scroll was turned off on both paths; inside it, a
  // replay would leave the list locked.
  ct::SetListScroll(contentHandle.Get(), true);
  TUTORIAL_AWAIT(steps.Say(Texts::GuardianOrbTutorial_5(), 298, true));
  EndRun(run);

  isStopBattle_ = false;
  Tutorial().EndTutorial();
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDefaultBackkeyFlag(false);
}

}  // namespace Orvane
