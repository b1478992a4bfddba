// The tactics and hidden-treasure tutorials: the equipment channel's two later tabs, each
// on the manager's skeleton and written in the feature tutorials' steps.
//   tactics: trigger - draw part - the tab - the taught tactics' dialog - level-ups - end
//   hidden treasure: trigger and fragment wait - the tab - unlock - equip - end
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/AwaitExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/equipment/HiddenTreasureDialog.h"
#include "screens/hero/equipment/UIHeroStatusManager.h"
#include "screens/hero/equipment/UIHiddenTreasureContent.h"
#include "screens/hero/equipment/UITacticsContent.h"
#include "screens/hero/status/TacticsStatusDialog.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/ItemLotteryManager.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "shell/CommonButton.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/GachaDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"
#include "ui/icons/ReinforceLevelUpItemIconScroll.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

using platform::engine::GameObject;
using platform::engine::Handle;

namespace equip_tutorials {

using MainGame::UIHeroStatus::HiddenTreasureDialog;
using MainGame::UIHeroStatus::UIHeroStatusManager;
using MainGame::UIHeroStatus::UIHiddenTreasureContent;
using MainGame::UIHeroStatus::UITacticsContent;

namespace Texts = ScriptLocalization::Tutorial;

// The marks of this file's highlights: a finger below the control, or above it turned.
constexpr HighlightMark Below{{0, -30}, 0, true, false};
// Same offset and angle as Below; only the third field differs, and it is off. The draw screen's
// close button uses it.
constexpr HighlightMark BelowNoLight{{0, -30}, 0, false, false};
// The offset and the angle belong together: 30 up puts the finger over the control, and the half
// turn of 180 makes it point back down at it. Changing one without the other leaves the finger
// pointing away.
constexpr HighlightMark AboveTurned{{0, 30}, 180, true, false};
constexpr HighlightMark RightOfClose{{15, 0}, 90, false, false};
constexpr HighlightMark TreasureMark{{0, -20}, 0, true, false};

// Null passes straight through, so a caller can hand over a control that may not exist without
// testing it first; the result is then a null object, not a dereference.
template <class T>
GameObject* ObjectOf(T* component) {
  return component != nullptr ? &component->GetGameObject() : nullptr;
}

// The handle is resolved on every call, and an object that is gone counts as not shown. A wait for
// a dialog to close therefore also ends when the dialog is destroyed.
bool Shown(const Handle<GameObject>& object) {
  const GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

// Only writes the warning. Leaving the part, or going round the steps that need the object, stays
// with the caller.
void Missing(const char* script, const char* what) {
  platform::engine::Log::Warning(std::string("tutorial ") + script + ": no " + what + "; its steps are skipped");
}

// ---- tactics ----

// The tactics the tutorial teaches: the first owned one not in a slot, else the first owned.
TacticsStatusData* TaughtTactics(const TacticsStatusController& tactics) {
  // Read once before the loop, so every candidate is compared with the same set of filled slots.
  const std::vector<TacticsStatusData*> equipped = tactics.EquipmentTacticsDataList();
  TacticsStatusData* firstOwned = nullptr;
  for (const auto& t : tactics.TacticsStatusDataList()) {
    if (!t->Has()) continue;
    // An owned one outside the slots wins at once, wherever it stands in the list. With A owned
    // and in a slot, B not owned and C owned but in no slot, A is only remembered as the fallback
    // and C is returned.
    if (std::find(equipped.begin(), equipped.end(), t.get()) == equipped.end()) return t.get();
    if (firstOwned == nullptr) firstOwned = t.get();
  }
  // Reached when every owned one is already in a slot, which gives the first of them, or when none
  // is owned, which gives null. TacticsDialogPart tests for that null.
  return firstOwned;
}

// Matches by the id of the data a cell currently shows. Empty entries and cells without data are
// passed over, and null means that there is no list or that no cell shows this id.
ReinforceLevelUpItemIcon* CellOf(const UITacticsContent& content, int32_t id) {
  const ReinforceLevelUpItemIconScroll* list = content.ReinforceIconScroll();
  if (list == nullptr) return nullptr;
  for (ReinforceLevelUpItemIcon* cell : list->ItemList()) {
    const LevelUpItemStatusData* data = cell != nullptr ? cell->GetLevelUpItemStatusData() : nullptr;
    if (data != nullptr && data->Id() == id) return cell;
  }
  return nullptr;
}

// Accepts a null content, because TacticsTutorial asks for the scroll before it has checked that
// the equipment channel exists.
platform::ui::ScrollRect* ListScroll(const UITacticsContent* content) {
  const ReinforceLevelUpItemIconScroll* list = content != nullptr ? content->ReinforceIconScroll() : nullptr;
  return list != nullptr ? list->Scroll() : nullptr;
}

// The draw part: the tactics summon drawn once from the shop's gacha tab, and its screen
// closed. A draw the player can't pay is skipped: the battle stands still and can't earn it.
Sequence TacticsDrawPart(TutorialSteps& steps, UIShopManager* shop) {
  TutorialManager& manager = steps.Manager();
  UIGachaContent* gacha = shop != nullptr ? shop->GetUIGachaContent() : nullptr;
  GachaPanel* panel = gacha != nullptr ? gacha->TacticsGachaPanel() : nullptr;
  NormalGachaButton* draw = panel != nullptr ? panel->GachaHighButton() : nullptr;
  ItemLotteryManager* lottery = shop != nullptr ? shop->GetItemLotteryManager() : nullptr;
  // The lottery screen is required as well as the button: the waits below learn from it that the
  // draw has opened, finished and been closed.
  if (draw == nullptr || lottery == nullptr) {
    Missing(steps.Script(), "tactics summon panel");
    co_return;
  }
  if (!draw->IsPossible() || panel->IsLock()) {
    platform::engine::Log::Warning(std::string("tutorial ") + steps.Script() +
                                   ": the tactics draw can't be paid; the draw part is skipped");
    co_return;
  }
  TUTORIAL_AWAIT(steps.Say(Texts::TacticsTutorial_1(), 298, true));
  // The gacha content is selected before the player is sent to the shop, so this part needs a
  // channel step but no tab step of its own.
  shop->ForceChangeContent(UIShopManager::DialogType::Gacha, -1);
  TUTORIAL_AWAIT(steps.Channel(ChannelType::Shop, &shop->GetGameObject()));

  GameObject* panelObject = &panel->GetGameObject();
  GameObject* drawObject = &draw->GetGameObject();
  // The panel is brought to the front and the finger set on the draw button by hand, not through a
  // Highlight step. Both are undone below, with the same two objects, as soon as the draw screen
  // appears.
  manager.SetFrontObject(panelObject, false);
  manager.ActiveFingerArrow(drawObject, {0, -30}, 0, true, ChannelType::None, false);
  // The waits look the screen up through this handle at each check. If it disappears, each
  // condition counts as met, so the script moves on instead of waiting for a screen that can't
  // change any more.
  const Handle<ItemLotteryManager> screen(lottery);
  TUTORIAL_AWAIT(manager.WaitUntil([screen] { return screen.Get() == nullptr || screen.Get()->IsShown(); }));
  manager.DestroyFrontObject(panelObject);
  manager.InactiveFingerArrow(drawObject);
  // The close button is pointed out only after the draw's animation has ended. Being shown and
  // being animated are separate states, hence two waits one after the other.
  TUTORIAL_AWAIT(manager.WaitUntil([screen] { return screen.Get() == nullptr || !screen.Get()->IsAnimation(); }));
  TUTORIAL_AWAIT(steps.Highlight(
      lottery->CloseButtonObject(), [screen] { return screen.Get() == nullptr || !screen.Get()->IsShown(); },
      BelowNoLight, "draw screen close button"));
}

// The taught tactics' dialog: opened from its cell, equipped when a slot is free, told,
// and closed. The cell's long press waits until the dialog has been closed.
Sequence TacticsDialogPart(TutorialSteps& steps, UITacticsContent* content, TacticsStatusController& tactics) {
  // Chosen once and kept for the whole part. Equipping changes which one TaughtTactics would
  // return, so asking again later could give a different one from the one whose dialog is open.
  TacticsStatusData* taught = TaughtTactics(tactics);
  MainGame::UI::TacticsStatusDialog* dialog = content != nullptr ? content->TacticsStatusDialog() : nullptr;
  if (taught == nullptr || dialog == nullptr) {
    Missing(steps.Script(), taught == nullptr ? "owned tactics" : "tactics dialog");
    co_return;
  }
  // The content can be dereferenced here because a null content also gives a null dialog, and that
  // has already left above.
  ReinforceLevelUpItemIcon* cell = CellOf(*content, taught->Id());
  if (cell == nullptr) {
    Missing(steps.Script(), "cell of the taught tactics");
    co_return;
  }
  const Handle<ReinforceLevelUpItemIcon> tacticsButton(cell);
  const Handle<GameObject> dialogObject(&dialog->GetGameObject());
  // Turned off before the player is told to press the cell, and turned on again in the last line
  // of this part.
  cell->SetIsPressEnabled(false);
  TUTORIAL_AWAIT(steps.Highlight(
      &cell->GetGameObject(), [dialogObject] { return Shown(dialogObject); }, Below, "cell of the taught tactics"));

  TacticsStatusController* controller = &tactics;
  // The equip step is played only while a slot is free. With 2 equipped and 3 possible, 2 < 3 and
  // the player is asked to equip; with 3 of 3 the step is left out, as nothing could be added.
  if (static_cast<int32_t>(tactics.EquipmentTacticsDataList().size()) < tactics.PossibleEquipCount())
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(dialog->EquipButton()),
        [controller, taught] {
          // The slots are read again at each check, since it is the player's press that changes
          // them. The step ends when this very tactics is among them, not when just any slot
          // fills.
          const std::vector<TacticsStatusData*> equipped = controller->EquipmentTacticsDataList();
          return std::find(equipped.begin(), equipped.end(), taught) != equipped.end();
        },
        Below, "equip button"));

  TutorialManager& manager = steps.Manager();
  // The dialog stays in front for the two texts about it and is put back before the close button
  // is highlighted. The set and destroy calls must stay paired on the same object.
  manager.SetFrontObject(dialogObject.Get(), false);
  TUTORIAL_AWAIT(steps.Say(Texts::TacticsTutorial_3(), 350));
  TUTORIAL_AWAIT(steps.Say(Texts::TacticsTutorial_4(), 350, true));
  manager.DestroyFrontObject(dialogObject.Get());

  TUTORIAL_AWAIT(steps.Highlight(
      ObjectOf(dialog->CloseButton()), [dialogObject] { return !Shown(dialogObject); }, RightOfClose,
      "tactics dialog close button"));
  // The cell is reached through its handle, as it may have gone while the dialog was open; then
  // there is nothing to turn back on.
  if (ReinforceLevelUpItemIcon* c = tacticsButton.Get()) c->SetIsPressEnabled(true);
}

Sequence TacticsLevelUpPart(TutorialSteps& steps, UITacticsContent* content, TacticsStatusController& tactics) {
  TacticsStatusController* controller = &tactics;
  // Serves both as the gate of the step and, negated, as its end, so the two can't drift apart. It
  // captures a pointer by value, which lets the wait hold its own copy.
  const auto anyLevelUp = [controller] {
    const auto& list = controller->TacticsStatusDataList();
    return std::any_of(list.begin(), list.end(), [](const auto& t) { return t->IsPossibleLevelUp(); });
  };
  // The step ends only when no tactics can be levelled up any more. Without the gate, a player who
  // has nothing to level up would be sent to a button whose end condition already holds.
  if (anyLevelUp())
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(content != nullptr ? content->AllLevelUpButton() : nullptr), [anyLevelUp] { return !anyLevelUp(); },
        AboveTurned, "all-level-up button"));
  // Asked after the step above has finished, so it sees the state those level-ups left behind, not
  // the one at the start of the part.
  if (tactics.IsPossibleItemPointLevelUp())
    TUTORIAL_AWAIT(steps.Highlight(
        ObjectOf(content != nullptr ? content->ItemPointLevelUpButton() : nullptr),
        [controller] { return !controller->IsPossibleItemPointLevelUp(); }, Below, "item-point level-up button"));
}

// ---- hidden treasure ----

HiddenTreasureStatusData* FirstOwnedTreasure(const HiddenTreasureStatusController& treasures) {
  // Null when nothing is owned. HiddenTreasureTutorial uses that to decide whether the release
  // step is needed, and TreasureEquipPart calls this again afterwards to find what was released.
  for (const auto& t : treasures.HiddenTreasureStatusDataList())
    if (t->Has()) return t.get();
  return nullptr;
}

// Compares group numbers and skips handles that no longer lead to a button. Null means that no
// button carries this group.
GameObject* GroupButtonOf(const UIHiddenTreasureContent& content, int32_t group) {
  for (const auto& handle : content.HiddenTreasureGroupButtonList())
    if (const auto* button = handle.Get(); button != nullptr && button->GroupNumber() == group)
      return &button->GetGameObject();
  return nullptr;
}

// Compares the id of the treasure each button holds; buttons without data are skipped. It is
// called after the group step, when the dialog is open, not together with the group button's
// lookup.
GameObject* SelectButtonOf(const HiddenTreasureDialog& dialog, int32_t id) {
  for (const auto& handle : dialog.HiddenTreasureSelectEquipButtonList()) {
    const auto* button = handle.Get();
    const HiddenTreasureStatusData* data = button != nullptr ? button->GetHiddenTreasureStatusData() : nullptr;
    if (data != nullptr && data->Id() == id) return &button->GetGameObject();
  }
  return nullptr;
}

// The owned treasure worn: its group opened, the treasure selected and equipped.
Sequence TreasureEquipPart(TutorialSteps& steps, UIHiddenTreasureContent* content,
                           HiddenTreasureStatusController& treasures) {
  HiddenTreasureStatusData* treasure = FirstOwnedTreasure(treasures);
  HiddenTreasureDialog* dialog = content != nullptr ? content->GetHiddenTreasureDialog() : nullptr;
  if (treasure == nullptr || dialog == nullptr) {
    Missing(steps.Script(), treasure == nullptr ? "owned hidden treasure" : "hidden-treasure dialog");
    co_return;
  }
  // Id and group are copied as numbers, so the conditions below compare plain values and don't
  // reach through the treasure pointer at each check.
  const int32_t id = treasure->Id();
  const int32_t group = treasure->Group();
  const Handle<HiddenTreasureDialog> shown(dialog);
  GameObject* groupButton = GroupButtonOf(*content, group);
  if (groupButton == nullptr) {
    Missing(steps.Script(), "group button of the treasure");
    co_return;
  }
  TUTORIAL_AWAIT(steps.Highlight(
      groupButton, [shown] { return shown.Get() == nullptr || shown.Get()->GetGameObject().ActiveInHierarchy(); },
      TreasureMark, "group button of the treasure"));
  TUTORIAL_AWAIT(steps.Highlight(
      SelectButtonOf(*dialog, id),
      [shown, id] {
        const HiddenTreasureDialog* d = shown.Get();
        // The selection may still be empty when the dialog opens, so it is tested before its id is
        // read. The step ends only on the taught treasure; selecting another one keeps it waiting.
        return d == nullptr || (d->SelectData() != nullptr && d->SelectData()->Id() == id);
      },
      TreasureMark, "select button of the treasure"));
  const HiddenTreasureStatusController* controller = &treasures;
  TUTORIAL_AWAIT(steps.Highlight(
      ObjectOf(dialog->EquipButton()),
      [controller, group] {
        // The test is by group, not by id. For a treasure of group 2, any worn entry of group 2
        // ends the step, whichever treasure it is; null entries in the list are skipped.
        const auto& worn = controller->EquipDataList();
        return std::any_of(worn.begin(), worn.end(),
                           [group](const HiddenTreasureStatusData* t) { return t != nullptr && t->Group() == group; });
      },
      TreasureMark, "hidden-treasure equip button"));
}

}  // namespace equip_tutorials

// ---- tactics ----

void TutorialManager::StartTacticsTutorial() {
  // A finished tutorial starts no script at all, so no release callback is registered for it.
  if (IsDone(TutorialType::TacticsTutorial)) return;
  Play(TacticsTutorial());
}

Sequence TutorialManager::TacticsTutorial() {
  namespace E = equip_tutorials;
  ScriptOptions options;
  options.type = TutorialType::TacticsTutorial;
  options.name = "StartTacticsTutorial";
  try {
    // The script sleeps here until the release callback completes the task. An exception out of
    // this wait ends the script before BeginRun, so there is no run to end and no screen to give
    // back.
    platform::async::CompletionSource<void> tacticsTask = AwaitExtension::CreateCompletionTask(*this);
    playerDataManager_->ReleaseCallback(ReleaseContentDefine::TacticsContent(),
                                        [tacticsTask]() mutable { tacticsTask.TrySetResult(); });
    auto task = tacticsTask.GetTask();
    co_await task;
  } catch (...) {
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  // The number stands for this run: Run(run) finds its record, and EndRun closes it. From here on
  // the script has to reach EndRun and GiveBackScreen to leave things as it found them.
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  TutorialSteps steps(*this, options.name);
  TacticsStatusController& tactics = playerDataManager_->GetTacticsStatusController();
  const GachaData* gacha = playerDataManager_->GetGachaDataController().GetGachaData(GachaType::Tactics);
  // The draw is taught only to a player who has never made one: a missing record or a count of 0
  // plays the part, a count of 1 or more skips it.
  if (gacha == nullptr || gacha->TotalCount() <= 0) TUTORIAL_AWAIT(E::TacticsDrawPart(steps, channels_.uIShopManager));

  E::UIHeroStatusManager* hero = channels_.uIHeroStatusManager;
  E::UITacticsContent* content = hero != nullptr ? hero->TacticsContent() : nullptr;
  // The list is held still for the whole lesson, so the highlighted cell can't be scrolled away.
  // The handle lets the end of the script turn scrolling on again only if the list still exists.
  const Handle<platform::ui::ScrollRect> listScroll(E::ListScroll(content));
  if (platform::ui::ScrollRect* s = listScroll.Get()) s->SetEnabled(false);
  TUTORIAL_AWAIT(steps.Say(E::Texts::TacticsTutorial_2(), 298, true));
  // A missing channel drops the steps in it but not the script: the closing texts still play and
  // the run is ended in the usual way.
  if (hero == nullptr) {
    E::Missing(options.name, "equipment channel");
  } else {
    const Handle<E::UIHeroStatusManager> channel(hero);
    TUTORIAL_AWAIT(steps.Channel(ChannelType::HeroStatus, &hero->GetGameObject()));
    TUTORIAL_AWAIT(steps.Tab(
        E::ObjectOf(hero->TacticsButton()),
        [channel] {
          return channel.Get() == nullptr || channel.Get()->NowType() == E::UIHeroStatusManager::DialogType::Tactics;
        },
        "tactics tab"));
    // The content may still be null here; both parts check for it themselves. The dialog part
    // comes first, so the level-up part works with the slots as the player has just set them.
    TUTORIAL_AWAIT(E::TacticsDialogPart(steps, content, tactics));
    TUTORIAL_AWAIT(E::TacticsLevelUpPart(steps, content, tactics));
  }
  TUTORIAL_AWAIT(steps.Say(E::Texts::TacticsTutorial_5(), -100));
  TUTORIAL_AWAIT(steps.Say(E::Texts::TacticsTutorial_6(), -100, true));
  // The record is copied before EndRun, because GiveBackScreen needs what it holds after the run
  // has been closed. Keep this order.
  const ScriptRun ended = Run(run);
  EndRun(run);

  if (platform::ui::ScrollRect* s = listScroll.Get()) s->SetEnabled(true);
  GiveBackScreen(options, ended);
}

// ---- hidden treasure ----

void TutorialManager::StartHiddenTreasureTutorial() {
  if (IsDone(TutorialType::HiddenTreasureTutorial)) return;
  Play(HiddenTreasureTutorial());
}

Sequence TutorialManager::HiddenTreasureTutorial() {
  namespace E = equip_tutorials;
  ScriptOptions options;
  options.type = TutorialType::HiddenTreasureTutorial;
  options.name = "StartHiddenTreasureTutorial";
  try {
    const ReleaseCondition& open = ReleaseContentDefine::WeaponContent();
    // Release comes first and the fragment wait second, so no listener is put on the item before
    // the content is open.
    TUTORIAL_AWAIT(ReleaseWait(open.Type, open.Value));
  } catch (...) {
    co_return;
  }
  ItemStatusData* fragments =
      playerDataManager_->GetItemStatusController().GetItemStatusData(ItemType::HiddenTreasureFragment);
  // Waits only when the item exists and its count is zero. With 1 fragment or more, or with no
  // such item, the script goes straight on.
  if (fragments != nullptr && !(fragments->Quantity() > 0.0)) {
    // Any change of the shown count ends the wait; the count is not looked at again.
    platform::async::CompletionSource<void> itemTask = AwaitExtension::CreateCompletionTask(*this);
    // The listener's number is kept because it has to be removed on both ways out: after the wait
    // has ended normally and when it throws.
    const int64_t listener =
        fragments->OnChangeGameQuantityCallback.Add([itemTask]() mutable { itemTask.TrySetResult(); });
    try {
      auto task = itemTask.GetTask();
      co_await task;
    } catch (...) {
      fragments->OnChangeGameQuantityCallback.Remove(listener);
      co_return;
    }
    fragments->OnChangeGameQuantityCallback.Remove(listener);
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  TutorialSteps steps(*this, options.name);
  HiddenTreasureStatusController& treasures = playerDataManager_->GetHiddenTreasureStatusController();
  E::UIHeroStatusManager* hero = channels_.uIHeroStatusManager;
  E::UIHiddenTreasureContent* content = hero != nullptr ? hero->HiddenTreasureContent() : nullptr;
  // Shown without being awaited: the text is put up and the script goes on at once to the channel
  // and tab steps.
  steps.Show(E::Texts::HiddenTreasureTutorial_1(), 298);
  if (hero == nullptr || content == nullptr) {
    E::Missing(options.name, "hidden-treasure tab");
  } else {
    const Handle<E::UIHeroStatusManager> channel(hero);
    TUTORIAL_AWAIT(steps.Channel(ChannelType::HeroStatus, &hero->GetGameObject()));
    TUTORIAL_AWAIT(steps.Tab(
        E::ObjectOf(hero->HiddenTreasureButton()),
        [channel] {
          return channel.Get() == nullptr ||
                 channel.Get()->NowType() == E::UIHeroStatusManager::DialogType::HiddenTreasure;
        },
        "hidden-treasure tab"));
    // An owned treasure makes the release step pointless, so only the text is told. The last
    // argument is true on the final text before an action or the end; here text 3 follows
    // directly, in the other branch a button does.
    if (E::FirstOwnedTreasure(treasures) != nullptr) {
      TUTORIAL_AWAIT(steps.Say(E::Texts::HiddenTreasureTutorial_2(), 298));
    } else {
      TUTORIAL_AWAIT(steps.Say(E::Texts::HiddenTreasureTutorial_2(), 298, true));
      const Handle<GameObject> release(E::ObjectOf(content->GetReleaseAnimation()));
      TUTORIAL_AWAIT(steps.Highlight(
          E::ObjectOf(content->GetTreasureButton()), [release] { return E::Shown(release); }, E::TreasureMark,
          "treasure release button"));
      // The next text waits until the release animation has left the screen. The step above ended
      // when it appeared, so the two conditions are each other's opposite.
      TUTORIAL_AWAIT(WaitUntil([release] { return !E::Shown(release); }));
    }
    TUTORIAL_AWAIT(steps.Say(E::Texts::HiddenTreasureTutorial_3(), 298));
    TUTORIAL_AWAIT(steps.Say(E::Texts::HiddenTreasureTutorial_4(), 298, true));
    TUTORIAL_AWAIT(E::TreasureEquipPart(steps, content, treasures));
  }
  TUTORIAL_AWAIT(steps.Say(E::Texts::HiddenTreasureTutorial_5(), 298));
  TUTORIAL_AWAIT(steps.Say(E::Texts::HiddenTreasureTutorial_6(), 298, true));
  // Copied while the run is still open, since EndRun comes before the screen is given back from
  // it.
  const ScriptRun ended = Run(run);
  EndRun(run);
  GiveBackScreen(options, ended);
}

}  // namespace Orvane
