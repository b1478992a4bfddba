// The scripts of the ranking battle, hero defeat, reincarnation and sacred treasure
// tutorials, each on the manager's skeleton.
#include <memory>
#include <utility>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/HeroUnit.h"
#include "core/AwaitExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Animator.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "screens/hero/substatus/UIHeroSubStatusManager.h"
#include "screens/hero/substatus/UISacredTreasureContent.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

using platform::engine::GameObject;
using platform::engine::Handle;
namespace Texts = ScriptLocalization::Tutorial;

namespace {

// A handle whose object is gone yields null and counts as not shown, so a wait can keep the handle
// and ask again on each check.
bool Shown(const Handle<GameObject>& object) {
  const GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

}  // namespace

// ---- ranking battle ----

void TutorialManager::StartRankingBattleTutorial() {
  if (IsDone(TutorialType::RankingBattleTutorial)) return;
  Play(RankingBattleTutorial());
}

// Waits for the release condition, opens a run, waits for the screen and takes it, then plays
// three texts with a button highlight after the first. The run is opened before the screen is
// taken and ended before the screen is given back.
Sequence TutorialManager::RankingBattleTutorial() {
  ScriptOptions options;
  options.type = TutorialType::RankingBattleTutorial;
  options.name = "StartRankingBattleTutorial";
  try {
    const ReleaseCondition& open = ReleaseContentDefine::RankingBattleContent;
    TUTORIAL_AWAIT(ReleaseWait(open.Type, open.Value));
  } catch (...) {
    // An exception from the wait ends the script before BeginRun, so no run is open and no screen
    // needs giving back.
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  OpenDialog(Texts::RankingBattleTutorial_1(), -100, false);
  GameObject* button = HudControl("rankingBattleButton", options.name);
  const Handle<GameObject> dialog(HudControl("rankingBattleDialog", options.name));
  // Both objects are needed: the button to lift, and the dialog whose appearance ends the step. If
  // either is missing, the second text follows at once.
  if (button != nullptr && dialog.Get() != nullptr)
    TUTORIAL_AWAIT(SetFrontAndFingerArrow(button, [dialog] { return Shown(dialog); }, {0, -20}, 0, true, false,
                                          ChannelType::None));
  TUTORIAL_AWAIT(OpenDialogAsync(Texts::RankingBattleTutorial_2(), 298, false));
  // Only this last text passes true for closing, so the dialog stays up from one text to the next.
  TUTORIAL_AWAIT(OpenDialogAsync(Texts::RankingBattleTutorial_3(), 298, true));
  // Copied before EndRun, since GiveBackScreen still needs the run's record after the run has
  // ended.
  const ScriptRun ended = Run(run);
  EndRun(run);

  GiveBackScreen(options, ended);
  // The ranking battle shows the name and the character to other players.
  UserStatusManager& status = playerDataManager_->GetUserStatusManager();
  status.SetNoticeStatus(NoticeIconSetting::NickName, NoticeIconStatus::Display);
  status.SetNoticeStatus(NoticeIconSetting::Character, NoticeIconStatus::Display);
}

// ---- hero defeat ----

void TutorialManager::StartHeroDeadTutorial() {
  if (IsDone(TutorialType::HeroDeadTutorial)) return;
  Play(HeroDeadTutorial());
}

// Waits for a hero to exist, then for its defeat on a normal stage, then for the defeat dialog and
// the screen. If the stage is not looping by then, the script closes its run and starts over;
// otherwise it shows three texts and leaves the ending to ShowInertButton.
Sequence TutorialManager::HeroDeadTutorial() {
  ScriptOptions options;
  options.type = TutorialType::HeroDeadTutorial;
  options.name = "StartHeroDeadTutorial";
  options.becomesPlaying = false;
  options.restoreBackKey = true;
  try {
    // The hero stands once the battle has summoned it.
    TUTORIAL_AWAIT(WaitUntil([this] { return allyUnitManager_ != nullptr && allyUnitManager_->GetHeroUnit() != nullptr; }));
    platform::async::CompletionSource<void> defeated = AwaitExtension::CreateCompletionTask(*this);
    MainGame::HeroUnit* hero = allyUnitManager_->GetHeroUnit();
    // Add returns the id after the lambda has been built, so the lambda captures a shared slot
    // that the assignment below fills. On a defeat that counts, it reads the id from the slot and
    // removes itself.
    auto handler = std::make_shared<int64_t>(0);
    const Handle<TutorialManager> self(this);
    // A defeat off the normal stages leaves the handler waiting for the next one.
    *handler = hero->OnSoldierDeadCallback.Add([self, defeated, handler, hero](MainGame::SoldierUnitBase&) mutable {
      const TutorialManager* manager = self.Get();
      if (manager == nullptr) return;
      const BattleStageData* stage = manager->battleStageData;
      if (stage == nullptr || stage->Type() != StageType::Normal) return;
      defeated.TrySetResult();
      hero->OnSoldierDeadCallback.Remove(*handler);
    });
    auto task = defeated.GetTask();
    co_await task;
  } catch (...) {
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  const Handle<GameObject> deadDialog(HudControl("heroDeadDialog", options.name));
  if (deadDialog.Get() != nullptr) TUTORIAL_AWAIT(WaitUntil([deadDialog] { return Shown(deadDialog); }));
  TUTORIAL_AWAIT(WaitForScreen(options));
  // EndRun comes before the restart so that the old run is closed when the new script begins. The
  // screen has not been taken yet, so there is nothing to give back. The old handler has already
  // removed itself, and the new script adds its own.
  if (!playerDataManager_->GetStageDataController().IsLoop()) {
    // The stage did not fall back to its repeat: wait for the next defeat.
    EndRun(run);
    StartHeroDeadTutorial();
    co_return;
  }
  TakeScreen(options, Run(run));

  TUTORIAL_AWAIT(OpenDialogAsync(Texts::HeroDeadTutorial_1(), 0, false));
  TUTORIAL_AWAIT(OpenDialogAsync(Texts::HeroDeadTutorial_2(), 0, false));
  // Opened without awaiting, so this text stays up while the boss button is lifted;
  // ShowInertButton closes it after the touch.
  OpenDialog(Texts::HeroDeadTutorial_3(), 0, false);
  GameObject* button = HudControl("challengeBossButton", options.name);
  CommonButton* press = button != nullptr ? button->GetComponent<CommonButton>() : nullptr;
  // Passing true leaves the button enabled whatever its state was before, while the reincarnation
  // script restores the state it found.
  TUTORIAL_AWAIT(ShowInertButton(button, press, true, run, options));
}

// ---- reincarnation ----

void TutorialManager::StartReincarnationTutorial() {
  if (IsDone(TutorialType::Reincarnation)) return;
  Play(ReincarnationTutorial());
}

Sequence TutorialManager::ReincarnationTutorial() {
  ScriptOptions options;
  options.type = TutorialType::Reincarnation;
  options.name = "StartReincarnationTutorial";
  options.holdCover = true;
  try {
    const int32_t level = playerDataManager_->GetReincarnationController().PossibleReincarnationHeroLevel();
    // The threshold lies 100 levels above the possible reincarnation level: for a level of 500 the
    // script waits for hero level 600. The level is read once, before the wait begins.
    TUTORIAL_AWAIT(ReleaseWait(ReleaseRequestType::HeroLevel, static_cast<float>(level + 100)));
  } catch (...) {
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  HeroStatusPanelManager* panels = channels_.levelUpStatusContentManager;
  ReincarnationStatusPanel* row = panels != nullptr ? panels->GetReincarnationStatusPanel() : nullptr;
  if (row != nullptr && row->GetGameObject().ActiveInHierarchy()) {
    try {
      platform::async::CompletionSource<void> scrolled = AwaitExtension::CreateCompletionTask(*this);
      // The callback completes the source that the script awaits below, so the first text opens
      // after the scroll has reported its end.
      panels->SetPosition(HeroStatusPanelManager::HeroStatusPanelType::Reincarnation, true,
                          [scrolled]() mutable { scrolled.TrySetResult(); });
      auto task = scrolled.GetTask();
      co_await task;
    } catch (...) {
      // The scene is ending: the cover goes with it.
      EndRun(run);
      co_return;
    }
  } else {
    platform::engine::Log::Warning("tutorial StartReincarnationTutorial: no reincarnation row shown; its highlight is skipped");
  }

  OpenDialog(Texts::ReincarnationTutorial_1(), 298, false);
  CommonButton* press = row != nullptr ? row->Button() : nullptr;
  GameObject* button = press != nullptr ? &press->GetGameObject() : nullptr;
  // Read before ShowInertButton disables the button, because the earlier state would be lost after
  // that. A button found disabled is left disabled.
  const bool wasEnabled = press != nullptr && press->IsEnable();
  TUTORIAL_AWAIT(ShowInertButton(button, press, wasEnabled, run, options));
}

// Shared ending of the hero defeat and reincarnation scripts: lifts the button, waits for a touch,
// then undoes the lift and gives back the screen. It also ends the caller's run, so a caller must
// do nothing more with the run or screen afterwards. Both pointers may be null; the open text then
// simply waits for the touch.
Sequence TutorialManager::ShowInertButton(GameObject* button, CommonButton* press, bool enabledAfter, uint64_t run,
                                          ScriptOptions options) {
  if (button != nullptr) {
    SetFrontObject(button, false);
    ActiveFingerArrow(button, {0, 0}, 0, true, ChannelType::None, false);
  }
  // Lifted and lit, but only to be looked at.
  if (press != nullptr) press->SetIsEnable(false);
  fingerArrow_->GetGameObject().SetActive(false);
  // The touch is read directly: the cover keeps it from every screen.
  TUTORIAL_AWAIT(WaitUntil([this] { return TouchBegan(); }));
  const ScriptRun ended = Run(run);
  EndRun(run);

  CloseDialog();
  DestroyFrontObject(button);
  InactiveFingerArrow(button);
  if (press != nullptr) press->SetIsEnable(enabledAfter);
  GiveBackScreen(options, ended);
}

// ---- sacred treasure ----

void TutorialManager::StartSacredTreasureTutorial() {
  if (IsDone(TutorialType::SacredTreasureTutorial)) return;
  Play(SacredTreasureTutorial());
}

// Leads the player through two highlights, first the channel button that opens the sub-status
// screen, then the sacred treasure tab on it. A missing control is logged and its step skipped, so
// the closing texts are still reached.
Sequence TutorialManager::SacredTreasureTutorial() {
  ScriptOptions options;
  options.type = TutorialType::SacredTreasureTutorial;
  options.name = "StartSacredTreasureTutorial";
  try {
    const ReleaseCondition& first = ReleaseContentDefine::SacredTreasureContent;
    TUTORIAL_AWAIT(ReleaseWait(first.Type, first.Value));
  } catch (...) {
    co_return;
  }
  if (SkipsWhenOff(options.type)) co_return;
  const uint64_t run = BeginRun(options);
  TUTORIAL_AWAIT(WaitForScreen(options));
  TakeScreen(options, Run(run));

  OpenDialog(Texts::SacredTreasureTutorial_1(), 298, false);
  UIHeroSubStatusManager* sub = channels_.uIHeroSubStatusManager;
  const Handle<UIHeroSubStatusManager> screen(sub);
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  GameObject* barButton = bar != nullptr ? bar->GetButton(ChannelType::HeroSubStatus) : nullptr;
  if (sub == nullptr || barButton == nullptr) {
    platform::engine::Log::Warning("tutorial StartSacredTreasureTutorial: no sub-status button; its highlight is skipped");
  } else {
    TUTORIAL_AWAIT(SetFrontAndFingerArrow(
        barButton,
        [screen] {
          const UIHeroSubStatusManager* s = screen.Get();
          // A screen that is gone counts as not open, so this step's condition needs a live,
          // active screen.
          return s != nullptr && s->GetGameObject().ActiveInHierarchy();
        },
        {0, -25}, 0, true, false, ChannelType::None));
  }
  GameObject* tab = sub != nullptr && sub->SacredTreasureButton() != nullptr ? &sub->SacredTreasureButton()->GetGameObject()
                                                                             : nullptr;
  if (tab == nullptr) {
    platform::engine::Log::Warning("tutorial StartSacredTreasureTutorial: no sacred-treasure tab; its highlight is skipped");
  } else {
    TUTORIAL_AWAIT(SetFrontAndFingerArrow(
        tab,
        [screen] {
          const UIHeroSubStatusManager* s = screen.Get();
          // Here a screen that is gone counts as arrived, so the step does not wait for a tab that
          // can no longer be chosen.
          return s == nullptr || s->NowType() == HeroSubStatusDialogType::SacredTreasure;
        },
        {0, 0}, 180, true, true, ChannelType::None));
  }
  CloseDialog();
  // Holds the next text back until the treasure content has finished animating. With no screen or
  // no content there is nothing to wait for, and the condition is true at once.
  TUTORIAL_AWAIT(WaitUntil([screen] {
    const UIHeroSubStatusManager* s = screen.Get();
    const UISacredTreasureContent* content = s != nullptr ? s->GetUISacredTreasureContent() : nullptr;
    return content == nullptr || !content->IsAnimation();
  }));
  // The next text opens the dialog anew, with its open animation.
  TUTORIAL_AWAIT(WaitUntil([this] { return !tutorialDialog_->GetGameObject().ActiveSelf(); }));
  TUTORIAL_AWAIT(OpenDialogAsync(Texts::SacredTreasureTutorial_2(), 298, false));
  TUTORIAL_AWAIT(OpenDialogAsync(Texts::SacredTreasureTutorial_3(), 298, true));
  const ScriptRun ended = Run(run);
  EndRun(run);
  GiveBackScreen(options, ended);
}

}  // namespace Orvane
