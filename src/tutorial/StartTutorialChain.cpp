// The first-run tutorial's entry, its end step, the mission guide between the steps and
// the mission-button prompt.
#include "tutorial/StartTutorialChain.h"

#include <fmt/format.h>

#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/comrade/ComradeIconButton.h"
#include "screens/comrade/UIComradeContent.h"
#include "screens/comrade/UIComradeStatusManager.h"
#include "screens/content/DungeonPanel.h"
#include "screens/content/UIDungeonContent.h"
#include "screens/content/UIDungeonManager.h"
#include "screens/hero/levelup/HeroStatusPanelManager.h"
#include "screens/hero/levelup/LevelUpStatusPanels.h"
#include "screens/shop/GachaPanel.h"
#include "screens/shop/NormalGachaButton.h"
#include "screens/shop/UIGachaContent.h"
#include "screens/shop/UIShopManager.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/StageDataController.h"
#include "store/master/QuestMasterData.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using Sequence = platform::async::Sequence;
using platform::engine::GameObject;
using platform::engine::Handle;

namespace start_tutorial_chain {

// Goes into the chain's log lines, and ClickMissionButton also hands it to HudControl as the name
// of the asking script.
constexpr const char* EntryName = "StartStartTutorial";
constexpr const char* EndName = "TutorialEnd";

// Table order decides which row counts as first when several share a type. The result points into
// the passed vector, so it holds only while that vector lives and is not reallocated; null means
// no row has the type.
const Data::MissionMasterData* FirstOfType(const std::vector<Data::MissionMasterData>& missions, MissionType type) {
  for (const Data::MissionMasterData& row : missions)
    if (row.MissionType() == type) return &row;
  return nullptr;
}

// Folds a missing component into a null object, so a caller needs a single null test before it
// points the finger.
GameObject* ObjectOf(const platform::engine::Component* component) {
  return component != nullptr ? &component->GetGameObject() : nullptr;
}

// An empty handle counts as not shown, so a wait built on this also ends when the object is gone
// rather than hidden.
bool Shown(const Handle<GameObject>& object) {
  const GameObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

// The gold dungeon is the fallback for any type without its own case. GuideMissions passes just
// the three dungeon types, so a new dungeon mission needs a case both there and here.
DungeonType TargetDungeon(MissionType type) {
  switch (type) {
    case MissionType::MatatabiDungeonClearProgress: return DungeonType::MatatabiDungeon;
    case MissionType::BossRushDungeonClearProgress: return DungeonType::BossRushDungeon;
    default: return DungeonType::GoldDungeon;
  }
}

}  // namespace start_tutorial_chain

namespace chain = start_tutorial_chain;

// The text is used in the entry's log line. The names repeat the ones the step scripts put in
// their run options, so the two can be matched in a log.
const char* StartTutorialStepName(StartTutorialStep step) {
  switch (step) {
    case StartTutorialStep::EnemyEliminate: return "EnemyEliminate";
    case StartTutorialStep::GoldLevelUp: return "GoldLevelUp";
    case StartTutorialStep::BossPhrase: return "BossPhrase";
    case StartTutorialStep::WeaponArmorGacha: return "WeaponArmorGacha";
    case StartTutorialStep::ComradeLevelUp: return "ComradeLevelUp";
    case StartTutorialStep::SpecialMoveGacha: return "SpecialMoveGacha";
    case StartTutorialStep::DungeonChallenge: return "DungeonChallenge";
    case StartTutorialStep::TutorialEnd: return "TutorialEnd";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "TutorialEnd";
}

// Derives the step from saved progress alone, so no step has to be stored. The first milestone not
// yet passed wins. Say the hit point, summon and comrade rows have ids 3, 6 and 9: mission 2 gives
// GoldLevelUp, mission 5 on stage 1 gives BossPhrase, and mission 5 on stage 2 gives
// WeaponArmorGacha.
StartTutorialStep ResumeStartTutorialStep(const std::vector<Data::MissionMasterData>& missions, int32_t missionNumber,
                                          int32_t stageId, bool* missing) {
  // The flag may be null here, unlike the one GuideMissions takes. It is cleared first so that
  // each return without a gap leaves it false.
  if (missing != nullptr) *missing = false;
  // Mission 1 is fixed by number, not looked up by type, so it resolves even when the table lacks
  // milestones.
  if (missionNumber == 1) return StartTutorialStep::EnemyEliminate;
  // The milestones in the chain's order; the stage test sits between the gold level-up
  // and the summons.
  struct Milestone {
    // None is a marker for the stage test and is never searched in the mission table.
    MissionType type;
    StartTutorialStep step;
  };
  static constexpr Milestone milestones[] = {
      {MissionType::HeroHitPointLevel, StartTutorialStep::GoldLevelUp},
      {MissionType::None, StartTutorialStep::BossPhrase},
      {MissionType::WeaponArmorSummon, StartTutorialStep::WeaponArmorGacha},
      {MissionType::Comrade1Level, StartTutorialStep::ComradeLevelUp},
      {MissionType::SpecialMoveSummon, StartTutorialStep::SpecialMoveGacha},
      {MissionType::GoldDungeonClearProgress, StartTutorialStep::DungeonChallenge},
  };
  for (const Milestone& m : milestones) {
    if (m.type == MissionType::None) {
      // Stage 1 still has the first boss ahead. From stage 2 on the boss step is over, and the
      // mission number alone decides among the rest.
      if (stageId < 2) return m.step;
      continue;
    }
    const Data::MissionMasterData* row = chain::FirstOfType(missions, m.type);
    // The search stops at the first absent row, even if later milestones exist. A gap behind the
    // matching milestone goes unnoticed, since the function has already returned by then.
    if (row == nullptr) {
      if (missing != nullptr) *missing = true;
      return StartTutorialStep::TutorialEnd;
    }
    // The comparison includes the milestone itself: while its mission is current, its step still
    // has to run. With id 6, mission 6 resumes the step and mission 7 moves on to the next
    // milestone.
    if (missionNumber <= row->Id()) return m.step;
  }
  return StartTutorialStep::TutorialEnd;
}

// ---- the entry ----

void TutorialManager::StartStartTutorial() {
  // Both early returns come before StartTutorial takes the turn. Leaving after that point without
  // starting a step would keep the turn taken, because it is given back in the end step.
  if (IsDone(TutorialType::StartTutorial)) return;
  if (SkipsWhenOff(TutorialType::StartTutorial)) return;
  // This entry runs before every other, so the turn is free.
  Tutorial().StartTutorial(TutorialType::StartTutorial);
  // StartTutorialEndScript sets this flag back to false. A chain that resumes straight at its end
  // therefore sets and clears it through the same two places.
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDefaultBackkeyFlag(true);

  const int32_t number = Mission().MissionNumber();
  const int32_t stage = playerDataManager_->GetStageDataController().StageId();
  bool missing = false;
  const StartTutorialStep step = ResumeStartTutorialStep(Mission().MissionMasterDataList(), number, stage, &missing);
  if (missing)
    platform::engine::Log::Error(
        fmt::format("tutorial {}: the mission table lacks a milestone; the chain goes to its end", chain::EntryName));
  platform::engine::Log::Info(fmt::format("tutorial {}: mission {}, stage {}: {}", chain::EntryName, number, stage,
                                          StartTutorialStepName(step)));
  // One step is started and the call returns, since the steps run as played sequences. From there
  // the steps start one another, so the rest of the chain does not pass through this switch again.
  switch (step) {
    case StartTutorialStep::EnemyEliminate: EnemyEliminate(); break;
    case StartTutorialStep::GoldLevelUp: GoldLevelUp(); break;
    case StartTutorialStep::BossPhrase: BossPhrase(); break;
    case StartTutorialStep::WeaponArmorGacha: WeaponArmorGacha(); break;
    case StartTutorialStep::ComradeLevelUp: ComradeLevelUp(); break;
    case StartTutorialStep::SpecialMoveGacha: SpecialMoveGacha(); break;
    case StartTutorialStep::DungeonChallenge: DungeonChallenge(); break;
    case StartTutorialStep::TutorialEnd: TutorialEnd(); break;
  }
}

// ---- the end step ----

void TutorialManager::TutorialEnd() { Play(StartTutorialEndScript()); }

// Gives the turn back first and guides afterwards, so the long wait for the end mission does not
// block other tutorials. The guide stops when the end mission becomes the current one, not when
// that mission is complete.
Sequence TutorialManager::StartTutorialEndScript() {
  ScriptOptions options;
  options.type = TutorialType::StartTutorial;
  options.name = chain::EndName;
  const uint64_t run = BeginRun(options);
  if (BackKeyManager* backkey = CurrentBackKeyManager()) backkey->SetDefaultBackkeyFlag(false);
  // Other tutorials and the dialog queue go on from here while the guide leads on.
  TutorialDataController& tutorial = Tutorial();
  // The turn may already belong to another tutorial, or to none; ending it without this test would
  // cut the other one short.
  if (tutorial.NowTutorialType() == TutorialType::StartTutorial) tutorial.EndTutorial();
  playerDataManager_->GetUserStatusManager().SetNoticeStatus(NoticeIconSetting::Bgm, NoticeIconStatus::Display);

  const Data::MissionMasterData* end = EndMission();
  if (end != nullptr) {
    // Lives in this coroutine's frame, so the pointer stays valid through all the suspensions of
    // GuideMissions.
    bool missing = false;
    try {
      TUTORIAL_AWAIT(GuideMissions(end->Id(), &missing));
    } catch (...) {
      // An interrupted guide closes its run and leaves without marking the tutorial complete.
      EndRun(run);
      co_return;
    }
    // After this log the script carries on to the completion below, so a missing row still
    // finishes the tutorial.
    if (missing) platform::engine::Log::Error("tutorial TutorialEnd: the current mission has no row; the chain ends here");
  }
  // Without an end mission, or a mission to lead through, there is nothing left to lead to.
  EndRun(run);
  // Comes last on purpose: the tutorial counts as complete only after the guide has ended or had
  // nothing to lead through.
  Tutorial().SetTutorialComplete(TutorialType::StartTutorial);
}

// ---- the mission-button prompt ----

Sequence TutorialManager::ClickMissionButton(int id, bool isForce) {
  // The claim is recognised by the mission number moving past the id, not by a press. For id 1 the
  // wait ends at number 2, and a mission claimed earlier satisfies it from the start.
  Terms claimed = [this, id] { return Mission().MissionNumber() > id; };
  GameObject* button = HudControl("missionButton", chain::EntryName);
  // Without a button there is nothing to point at, but callers rely on the mission being claimed
  // when this returns, so the wait remains.
  if (button == nullptr) {
    TUTORIAL_AWAIT(WaitUntil(claimed));
    co_return;
  }
  // The forced form, used by the scripted steps, brings the button to the front under the finger.
  // The guide uses the other form, which only moves a finger to the button within its parent.
  if (isForce) {
    TUTORIAL_AWAIT(SetFrontAndFingerArrow(button, claimed, {0, -40}, 0, true, false, ChannelType::LevelUpStatus));
  } else {
    TUTORIAL_AWAIT(SetMoveFingerArrow(button, button->Parent(), claimed, {}, {0, -40}, 0, nullptr));
  }
}

// ---- the mission guide ----

Sequence TutorialManager::MissionWait(int number) {
  // Guides up to the given mission on behalf of a step, and returns normally only once the mission
  // number has reached it.
  bool missing = false;
  TUTORIAL_AWAIT(GuideMissions(number, &missing));
  if (!missing) co_return;
  // A mission the table does not know can be neither guided nor completed.
  platform::engine::Log::Error(fmt::format("tutorial {}: mission {} has no row; the chain goes to its end",
                                           chain::EntryName, Mission().MissionNumber()));
  // The end step is started before the throw, because nothing after the throw runs. The exception
  // then takes the awaiting script out of its body, so it does not go on to start its own next
  // step beside the end step.
  TutorialEnd();
  throw TutorialException();
}

// Each pass reads the current mission afresh and runs one leg of guidance, such as pointing at a
// channel button. The leg returns when the screen changes, and the next pass picks the following
// one. The guides can therefore return at any point without losing their place. The flag must not
// be null; it is written only when the mission has no row.
Sequence TutorialManager::GuideMissions(int number, bool* missing) {
  MissionDataController& mission = Mission();
  while (mission.MissionNumber() < number) {
    if (!mission.HasMission()) {
      *missing = true;
      co_return;
    }
    if (mission.IsComplete()) {
      // The claim ends with a higher mission number, so the loop can continue without the frame
      // wait and still make progress.
      TUTORIAL_AWAIT(ClickMissionButton(mission.MissionNumber(), false));
      continue;
    }
    const MissionType type = mission.MissionType();
    switch (type) {
      case MissionType::HeroAttackLevel:
      case MissionType::HeroHitPointLevel:
      case MissionType::HeroHitPointRecoveryLevel:
      case MissionType::HeroAttackSpeedLevel: TUTORIAL_AWAIT(GuideHeroStatus(type)); break;
      case MissionType::Comrade1Level: TUTORIAL_AWAIT(GuideComrade()); break;
      case MissionType::WeaponArmorSummon:
      case MissionType::SpecialMoveSummon: TUTORIAL_AWAIT(GuideSummon(type)); break;
      case MissionType::GoldDungeonClearProgress:
      case MissionType::MatatabiDungeonClearProgress:
      case MissionType::BossRushDungeonClearProgress: TUTORIAL_AWAIT(GuideDungeon(type)); break;
      // Missions without a guide of their own, such as stage progress, are completed by play; the
      // loop then prompts the claim.
      default: TUTORIAL_AWAIT(WaitUntil([&mission] { return mission.IsComplete(); })); break;
    }
    // A pass that found nothing to point at waits a frame before it looks again.
    co_await platform::async::NextFrame();
  }
}

// The bar knows the open channel best; the manager's own record stands in when there is no bar.
ChannelType TutorialManager::GuideChannel() const {
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  return bar != nullptr ? bar->CurrentChannelType() : nowChannelType_;
}

bool TutorialManager::IsDungeonBattle() const {
  return battleStageData != nullptr && battleStageData->Type() == StageType::Dungeon;
}

// First asks for a slide until the stat's cell is fully in view, then points at its button. If the
// player scrolls the cell away again, the finger leaves and the next pass starts with the slide.
Sequence TutorialManager::GuideHeroStatus(MissionType type) {
  HeroStatusPanelManager* list = channels_.levelUpStatusContentManager;
  MissionDataController& mission = Mission();
  if (list == nullptr) {
    TUTORIAL_AWAIT(WaitUntil([&mission] { return mission.IsComplete(); }));
    co_return;
  }
  // Relies on the four hero level missions sitting exactly one above their stat in value: a
  // mission type of value 3 would give stat 2. Reordering either enumeration breaks this silently,
  // as the cast accepts any number.
  const auto status = static_cast<HeroStatusType>(static_cast<int32_t>(type) - 1);
  const HeroStatusPanelManager::Term ofStatus = [status](LevelUpStatusPanel* panel) {
    return panel != nullptr && panel->StatusData() != nullptr && panel->StatusData()->StatusType() == status;
  };
  // The waits span many frames, so the list is looked up through a handle each time rather than
  // through the raw pointer.
  const Handle<HeroStatusPanelManager> view(list);
  const Terms inside = [view, ofStatus] {
    const HeroStatusPanelManager* l = view.Get();
    return l != nullptr && l->IsPerfectInside(ofStatus, 0);
  };
  GameObject* listObject = &list->GetGameObject();
  TUTORIAL_AWAIT(Slide(listObject, listObject, FingureSlideType::Down,
                       [&mission, inside] { return mission.IsComplete() || inside(); }));
  // The mission can complete during the slide, for instance when the player levels the stat
  // unasked; returning lets GuideMissions prompt the claim.
  if (mission.IsComplete()) co_return;
  LevelUpStatusPanel* cell = list->GetTermItem(ofStatus);
  GameObject* button = cell != nullptr && cell->Button() != nullptr ? &cell->Button()->GetGameObject() : nullptr;
  // The cell is not among the shown ones: no finger this pass.
  if (button == nullptr) co_return;
  // Ends on completion or as soon as the cell is no longer fully visible, so the finger does not
  // stay on a button that has scrolled out.
  TUTORIAL_AWAIT(SetMoveFingerArrow(button, listObject, [&mission, inside] { return mission.IsComplete() || !inside(); },
                                    {}, {0, -30}, 0, nullptr));
}

// Three legs, one per pass: open the comrade channel, select the first comrade, then press its
// level-up button. The selection is tested before the icon search, so a player who already has
// that comrade selected goes straight to the button.
Sequence TutorialManager::GuideComrade() {
  MissionDataController& mission = Mission();
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  UIComradeStatusManager* screen = channels_.uIComradeStatusManager;
  UIComradeContent* content = screen != nullptr ? screen->ComradeContent() : nullptr;
  const Terms onChannel = [this] { return GuideChannel() == ChannelType::ComradeStatus; };
  if (!onChannel()) {
    GameObject* button = bar != nullptr ? bar->GetButton(ChannelType::ComradeStatus) : nullptr;
    if (button != nullptr)
      TUTORIAL_AWAIT(SetMoveFingerArrow(button, button->Parent(), onChannel, {}, {0, 50}, 180, nullptr));
    else
      TUTORIAL_AWAIT(WaitUntil([&mission, onChannel] { return mission.IsComplete() || onChannel(); }));
    co_return;
  }
  if (content == nullptr) {
    // With no content to point into, the leg lasts until the mission completes or the player
    // leaves the channel, after which the next pass looks again.
    TUTORIAL_AWAIT(WaitUntil([&mission, onChannel] { return mission.IsComplete() || !onChannel(); }));
    co_return;
  }
  const Handle<UIComradeContent> shown(content);
  const Terms firstSelected = [shown] {
    const UIComradeContent* c = shown.Get();
    const ComradeStatusData* selected = c != nullptr ? c->SelectStatusData() : nullptr;
    return selected != nullptr && selected->Type() == ComradeType::Comrade1;
  };
  // Leaving the channel or selecting another comrade ends this finger as well, and the next pass
  // points at whatever is needed to get back here.
  if (firstSelected()) {
    GameObject* button = chain::ObjectOf(content->LevelUpButton());
    if (button == nullptr) co_return;
    TUTORIAL_AWAIT(SetMoveFingerArrow(
        button, &content->GetGameObject(),
        [&mission, firstSelected, onChannel] { return mission.IsComplete() || !firstSelected() || !onChannel(); }, {},
        {0, -30}, 0, nullptr));
    co_return;
  }
  GameObject* icon = nullptr;
  // Entries without status data are skipped, and the first match is enough.
  for (ComradeIconButton* entry : content->ComradeIconButtonList())
    if (entry != nullptr && entry->StatusData() != nullptr && entry->StatusData()->Type() == ComradeType::Comrade1) {
      icon = &entry->GetGameObject();
      break;
    }
  if (icon == nullptr) {
    platform::engine::Log::Warning("tutorial StartStartTutorial: the comrade list has no first comrade; no finger");
    TUTORIAL_AWAIT(WaitUntil([&mission, firstSelected, onChannel] {
      return mission.IsComplete() || firstSelected() || !onChannel();
    }));
    co_return;
  }
  TUTORIAL_AWAIT(SetMoveFingerArrow(icon, &content->GetGameObject(),
                                    [firstSelected, onChannel] { return firstSelected() || !onChannel(); }, {},
                                    {0, -30}, 0, nullptr));
}

// Works like the comrade guide with its own legs: the shop channel, the gacha tab, then the draw
// button of the panel that fits the mission.
Sequence TutorialManager::GuideSummon(MissionType type) {
  MissionDataController& mission = Mission();
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  UIShopManager* shop = channels_.uIShopManager;
  const Terms onChannel = [this] { return GuideChannel() == ChannelType::Shop; };
  if (!onChannel()) {
    GameObject* button = bar != nullptr ? bar->GetButton(ChannelType::Shop) : nullptr;
    if (button != nullptr)
      TUTORIAL_AWAIT(SetMoveFingerArrow(button, &bar->GetGameObject(), onChannel, {}, {0, 50}, 180, nullptr));
    else
      TUTORIAL_AWAIT(WaitUntil([&mission, onChannel] { return mission.IsComplete() || onChannel(); }));
    co_return;
  }
  if (shop == nullptr) {
    TUTORIAL_AWAIT(WaitUntil([&mission, onChannel] { return mission.IsComplete() || !onChannel(); }));
    co_return;
  }
  const Handle<UIShopManager> screen(shop);
  const Terms onGacha = [screen] {
    const UIShopManager* s = screen.Get();
    return s != nullptr && s->NowType() == ShopTab::Gacha;
  };
  // Leaving the shop also ends the finger on the tab; otherwise it would wait for a tab the player
  // can no longer reach.
  if (!onGacha()) {
    GameObject* tab = chain::ObjectOf(shop->GachaButton());
    if (tab == nullptr) co_return;
    TUTORIAL_AWAIT(SetMoveFingerArrow(tab, &shop->GetGameObject(),
                                      [onGacha, onChannel] { return onGacha() || !onChannel(); }, {}, {0, 0}, 180,
                                      nullptr));
    co_return;
  }
  UIGachaContent* gacha = shop->GetUIGachaContent();
  // Only the special move mission picks the special move panel; any other type falls to the weapon
  // and armor panel. GuideMissions sends just these two types.
  GachaPanel* panel = gacha == nullptr                               ? nullptr
                      : type == MissionType::SpecialMoveSummon ? gacha->SpecialMoveGachaPanel()
                                                                     : gacha->WeaponArmorGachaPanel();
  GameObject* draw = panel != nullptr ? chain::ObjectOf(panel->GachaHighButton()) : nullptr;
  const Terms leave = [&mission, onGacha, onChannel] { return mission.IsComplete() || !onChannel() || !onGacha(); };
  if (draw == nullptr) {
    TUTORIAL_AWAIT(WaitUntil(leave));
    co_return;
  }
  // The content can be dereferenced here: a draw button exists only if its panel was found, and
  // the panel only if the content was.
  TUTORIAL_AWAIT(SetMoveFingerArrow(draw, &gacha->GetGameObject(), leave, {}, {0, -30}, 0, nullptr));
}

Sequence TutorialManager::GuideDungeon(MissionType type) {
  MissionDataController& mission = Mission();
  // A dungeon already being fought may complete the mission, so nothing is pointed at until one of
  // the two ends comes. If the battle ends first, the same pass goes on to lead the player back to
  // the dungeon.
  if (IsDungeonBattle()) {
    bool completed = false;
    TUTORIAL_AWAIT(WaitUntil([&mission] { return mission.IsComplete(); }, [this] { return !IsDungeonBattle(); },
                             &completed));
    if (completed) co_return;
  }
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  const Terms onChannel = [this] { return GuideChannel() == ChannelType::Dungeon; };
  if (!onChannel()) {
    GameObject* button = bar != nullptr ? bar->GetButton(ChannelType::Dungeon) : nullptr;
    // Entering a dungeon battle ends this finger too, as the channel button is no longer the next
    // thing to press.
    const Terms opened = [this, onChannel] { return onChannel() || IsDungeonBattle(); };
    if (button != nullptr)
      TUTORIAL_AWAIT(SetMoveFingerArrow(button, &bar->GetGameObject(), opened, {}, {0, 50}, 180, nullptr));
    else
      TUTORIAL_AWAIT(WaitUntil([&mission, opened] { return mission.IsComplete() || opened(); }));
    co_return;
  }
  UIDungeonManager* screen = channels_.uIDungeonManager;
  MainGame::UIDungeon::UIDungeonContent* list = screen != nullptr ? screen->DungeonContent() : nullptr;
  MainGame::UIDungeon::DungeonPanel* central = list != nullptr ? list->Central() : nullptr;
  if (central == nullptr) co_return;
  const DungeonType target = chain::TargetDungeon(type);
  const Handle<MainGame::UIDungeon::UIDungeonContent> view(list);
  // Looks up the centre panel anew on each call, since sliding changes it. With no panel in the
  // centre it yields the zero value of the type.
  const auto centredType = [view]() -> DungeonType {
    const MainGame::UIDungeon::UIDungeonContent* l = view.Get();
    const MainGame::UIDungeon::DungeonPanel* c = l != nullptr ? l->Central() : nullptr;
    return c != nullptr ? c->GetDungeonType() : DungeonType{};
  };
  if (central->GetDungeonType() == target) {
    GameObject* start = chain::ObjectOf(central->StartButton());
    if (start == nullptr) co_return;
    // The finger is tied to this panel: it goes when the panel is hidden or destroyed, or when
    // another dungeon takes the centre.
    const Handle<GameObject> panel(&central->GetGameObject());
    TUTORIAL_AWAIT(SetMoveFingerArrow(start, &central->GetGameObject(),
                                      [panel, centredType, target] { return !chain::Shown(panel) || centredType() != target; },
                                      {}, {0, 50}, 180, nullptr));
    co_return;
  }
  const DungeonData* wanted = playerDataManager_->GetDungeonDataController().GetStatusData(target);
  if (wanted == nullptr || central->DungeonStatusData() == nullptr) co_return;
  const int32_t targetOrder = wanted->SortingOrder();
  // With nothing centred it answers the target order itself. Both slide tests below accept
  // equality, so a vanished list ends the slide instead of leaving it waiting.
  const auto centredOrder = [view, targetOrder]() {
    const MainGame::UIDungeon::UIDungeonContent* l = view.Get();
    const MainGame::UIDungeon::DungeonPanel* c = l != nullptr ? l->Central() : nullptr;
    const DungeonData* d = c != nullptr ? c->DungeonStatusData() : nullptr;
    return d != nullptr ? d->SortingOrder() : targetOrder;
  };
  const Terms away = [this, onChannel] { return !onChannel() || IsDungeonBattle(); };
  GameObject* listObject = &list->GetGameObject();
  // The sorting order tells which way to slide. From 5 to a target of 2 the finger slides right
  // until the order is 2 or less; from 1 to 2 it slides left until it is 2 or more. Comparing by
  // range rather than equality also ends the slide when a fast swipe skips past the target, and
  // the next pass then turns back.
  if (centredOrder() >= targetOrder) {
    TUTORIAL_AWAIT(Slide(listObject, listObject, FingureSlideType::Right,
                         [centredOrder, targetOrder, away] { return centredOrder() <= targetOrder || away(); }));
  } else {
    TUTORIAL_AWAIT(Slide(listObject, listObject, FingureSlideType::Left,
                         [centredOrder, targetOrder, away] { return centredOrder() >= targetOrder || away(); }));
  }
}

// Null is a normal result that callers must test; GoldLevelUpScript skips the part whose mission
// is absent.
const Data::MissionMasterData* TutorialManager::FirstMission(MissionType type) const {
  const Data::MissionMasterData* row = chain::FirstOfType(Mission().MissionMasterDataList(), type);
  if (row == nullptr)
    platform::engine::Log::Error(fmt::format("tutorial {}: the mission table has no mission of type {}", chain::EntryName,
                                             static_cast<int>(type)));
  return row;
}

const Data::MissionMasterData* TutorialManager::EndMission() const {
  // The first fitting row in table order wins. With stage values 10, 20 and 30 in that order the
  // row of 20 is taken, unless it is a looping mission, in which case the search goes on to 30.
  for (const Data::MissionMasterData& row : Mission().MissionMasterDataList())
    if (row.MissionType() == MissionType::StageProgress && row.MissionValue() >= 20.0f && !row.IsLoop()) return &row;
  platform::engine::Log::Error(fmt::format("tutorial {}: the mission table has no end mission", chain::EntryName));
  return nullptr;
}

}  // namespace Orvane
