/*
 * Carries the tutorial scripts from start to end: it binds the manager to the player data and the
 * HUD, starts the entries and offers the steps a script is built from. Initialize has to come
 * first, because the turn and completion steps go straight to the player data. A script that takes
 * its turn goes through WaitForScreen, TakeScreen and GiveBackScreen in that order, and runs_
 * keeps its name and the saved back-key flag between BeginRun and EndRun. The waits are coroutines
 * of this component that test their condition once per frame, so scripts interleave at their waits
 * and nowhere else.
 */
#include "tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/AwaitExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/OverlayManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialHud.h"
#include "ui/channels/ChannelButtonManager.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

using T = TutorialType;
using M = TutorialManager;

// The table is built on the first call and shared afterwards. Its order matters: scripts waiting
// for the same free turn begin their waits in this order.
const std::array<M::Entry, 18>& TutorialManager::Entries() {
  static const std::array<Entry, 18> entries = {{
      {T::StartTutorial, "StartStartTutorial", &M::StartStartTutorial, true},
      {T::HeroDeadTutorial, "StartHeroDeadTutorial", &M::StartHeroDeadTutorial, true},
      {T::TacticsTutorial, "StartTacticsTutorial", &M::StartTacticsTutorial, true},
      {T::KnowledgeTutorial, "StartKnowledgeTutorial", &M::StartKnowledgeTutorial, true},
      {T::KizunaBoostTutorial, "StartKizunaBoostTutorial", &M::StartKizunaBoostTutorial, true},
      {T::HiddenTreasureTutorial, "StartHiddenTreasureTutorial", &M::StartHiddenTreasureTutorial, true},
      {T::HiddenTreasureDungeonTutorial, "StartHiddenTreasureDungeonTutorial", &M::StartHiddenTreasureDungeonTutorial,
       true},
      {T::ChallengeDungeonTutorial, "StartChallengeDungeonTutorial", &M::StartChallengeDungeonTutorial, true},
      {T::TrainingTutorial, "StartTrainingTutorial", &M::StartTrainingTutorial, true},
      {T::AdventureTutorial, "StartAdventureTutorial", &M::StartAdventureTutorial, true},
      {T::LabTutorial, "StartLabTutorial", &M::StartLabTutorial, true},
      {T::RankingBattleTutorial, "StartRankingBattleTutorial", &M::StartRankingBattleTutorial, true},
      {T::TrackingCheck, "StartTrackingCheck", &M::StartTrackingCheck, false},
      {T::GuardianTutorial, "StartGuardianTutorial", &M::StartGuardianTutorial, true},
      {T::SacredTreasureTutorial, "StartSacredTreasureTutorial", &M::StartSacredTreasureTutorial, true},
      {T::GuardianOrbTutorial, "StartGuardianOrbTutorial", &M::StartGuardianOrbTutorial, true},
      {T::Reincarnation, "StartReincarnationTutorial", &M::StartReincarnationTutorial, true},
      {T::PreviousLifeDungeon, "StartPreviousLifeDungeonTutorial", &M::StartPreviousLifeDungeonTutorial, true},
  }};
  return entries;
}

// TrackingCheck is the one entry with plays set to false, so 17 of the 18 types come back.
std::vector<TutorialType> TutorialManager::PlayingTypes() {
  std::vector<TutorialType> types;
  for (const Entry& e : Entries())
    if (e.plays) types.push_back(e.type);
  return types;
}

void TutorialManager::Initialize(PlayerDataManager* playerDataManager, MainGame::Reference<bool> isBattle,
                                 MainGame::Reference<bool> isPossibleTutorial, TutorialHud* uIManager,
                                 MainGame::AllyUnitManager* allyUnitManager, MainGame::EnemyUnitManager* enemyUnitManager,
                                 const Channels& channels) {
  playerDataManager_ = playerDataManager;
  isBattle_ = std::move(isBattle);
  isPossibleTutorial_ = std::move(isPossibleTutorial);
  uIManager_ = uIManager;
  allyUnitManager_ = allyUnitManager;
  enemyUnitManager_ = enemyUnitManager;
  channels_ = channels;
  // Must precede PlayHermit, which needs the rig that BuildView creates. If Awake has already
  // built the view, this call returns at once.
  BuildView();
  if (hermitRig_ != nullptr) PlayHermit("Face");
  ChannelButtonManager* bar = uIManager_ != nullptr ? uIManager_->ChannelBar() : nullptr;
  if (bar != nullptr) {
    // The listener captures this, so OnDestroy has to disconnect it by the id kept here.
    channelListener_ = bar->OnChangeChannel().Connect([this](ChannelType type, int, int) { SetNowChannelType(type); });
    nowChannelType_ = bar->CurrentChannelType();
  }
  // Runs after the current channel is known, because the fade direction depends on
  // nowChannelType_. Without a channel bar that stays None until SetNowChannelType is called.
  StartFingerSequence(false);
}

void TutorialManager::OnDestroy() {
  // An id of 0 means that no listener was connected. The bar is asked for again because the HUD
  // can return none.
  if (uIManager_ != nullptr && channelListener_ != 0)
    if (ChannelButtonManager* bar = uIManager_->ChannelBar()) bar->OnChangeChannel().Disconnect(channelListener_);
  channelListener_ = 0;
  // The scene ends under a playing or waiting script: it stops where it waits.
  for (const auto& [id, run] : runs_)
    platform::engine::Log::Error(fmt::format("tutorial {} ended: {}", run.name, ExceptionMessage));
  runs_.clear();
}

void TutorialManager::StartTutorial() {
  isStarted_ = true;
  for (const Entry& e : Entries()) (this->*e.start)();
}

// A missing HUD counts as having no open dialog, so the stage condition alone decides then.
bool TutorialManager::IsPossibleStartTutorial() const {
  return isPossibleTutorial_.Value() && (uIManager_ == nullptr || !uIManager_->IsOpenDialog());
}

// A pointing finger can belong to one channel, so each change fades it in or out to match.
void TutorialManager::SetNowChannelType(ChannelType channelType) {
  nowChannelType_ = channelType;
  StartFingerSequence(false);
}

// Neither accessor tests the pointer, so both need a prior Initialize; IsDone makes that test
// itself.
TutorialDataController& TutorialManager::Tutorial() const { return playerDataManager_->GetTutorialDataController(); }
MissionDataController& TutorialManager::Mission() const { return playerDataManager_->GetMissionDataController(); }

std::vector<std::string> TutorialManager::PlayingScripts() const {
  std::vector<std::string> names;
  for (const auto& [id, run] : runs_) names.push_back(run.name);
  return names;
}

// ---- the skeleton ----

void TutorialManager::Play(Sequence script) {
  if (!IsActiveAndEnabled()) {
    platform::engine::Log::Warning("the tutorial manager is not active: no tutorial starts");
    return;
  }
  platform::async::StartCoroutine(*this, std::move(script));
}

// Without player data every tutorial counts as done, which keeps a trigger from going on to
// Tutorial() with a null pointer.
bool TutorialManager::IsDone(TutorialType type) const {
  return playerDataManager_ == nullptr || Tutorial().IsTutorialComplete(type);
}

// True tells the caller to drop the script. This is more than a query: a listed type is recorded
// as complete while tutorials are switched off. A type outside PlayTutorialList gets false and
// still runs.
bool TutorialManager::SkipsWhenOff(TutorialType type) {
  TutorialDataController& tutorial = Tutorial();
  if (tutorial.IsPlayTutorial()) return false;
  const auto& list = TutorialDataController::PlayTutorialList;
  if (std::find(list.begin(), list.end(), type) == list.end()) return false;
  tutorial.SetTutorialComplete(type);
  return true;
}

uint64_t TutorialManager::BeginRun(const ScriptOptions& options) {
  // Ids start at 1 and are not reused, so ending one run cannot remove another. Map references
  // stay valid while other runs come and go, but Run(id) after EndRun would create a new nameless
  // record.
  runs_[++lastRun_] = ScriptRun{options.name, false};
  return lastRun_;
}

void TutorialManager::EndRun(uint64_t id) { runs_.erase(id); }

// The options are taken by value because the coroutine outlives the call that made them.
Sequence TutorialManager::WaitForScreen(ScriptOptions options) {
  if (options.becomesPlaying) {
    // The turn is taken in the step that sees it free, so two scripts never share one.
    TUTORIAL_AWAIT(WaitUntil([this] { return !Tutorial().IsTutorial(); }));
    Tutorial().StartTutorial(options.type);
    // The turn is already held during this wait, so the other scripts that need it queue behind
    // this one even while a dialog keeps the screen busy.
    TUTORIAL_AWAIT(WaitUntil([this] { return IsPossibleStartTutorial(); }));
  } else {
    // Without a turn, the battle hold is what shows that another script has the screen, so both
    // conditions must be true in the same frame.
    TUTORIAL_AWAIT(WaitUntil([this] { return !IsStopBattle() && IsPossibleStartTutorial(); }));
  }
}

void TutorialManager::TakeScreen(const ScriptOptions& options, ScriptRun& run) {
  if (BackKeyManager* backkey = CurrentBackKeyManager()) {
    // Saved before it is overwritten, for GiveBackScreen to restore. With no back-key manager the
    // saved flag stays false.
    run.backKey = backkey->IsDefaultBackkey();
    backkey->SetDefaultBackkeyFlag(true);
  }
  if (options.holdCover)
    if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCover(this);
  isStopBattle_ = true;
  if (uIManager_ != nullptr)
    if (ChannelButtonManager* bar = uIManager_->ChannelBar()) bar->ForceChangeChannel(ChannelType::LevelUpStatus, -1, -1);
}

// Runs without a wait, so no polling script sees a half-returned screen. With holdCover the
// completion is recorded before the turn ends and restoreBackKey has no effect; otherwise the turn
// ends first. For example, a saved back-key flag of true comes back with restoreBackKey and
// becomes false without it.
void TutorialManager::GiveBackScreen(const ScriptOptions& options, const ScriptRun& run) {
  BackKeyManager* backkey = CurrentBackKeyManager();
  TutorialDataController& tutorial = Tutorial();
  isStopBattle_ = false;
  if (options.holdCover) {
    if (backkey != nullptr) backkey->SetDefaultBackkeyFlag(false);
    // Released with the same key, this, that TakeScreen passed when it enabled the cover.
    if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
    tutorial.SetTutorialComplete(options.type);
    if (options.becomesPlaying) tutorial.EndTutorial();
    return;
  }
  if (options.becomesPlaying) tutorial.EndTutorial();
  tutorial.SetTutorialComplete(options.type);
  if (backkey != nullptr) backkey->SetDefaultBackkeyFlag(options.restoreBackKey ? run.backKey : false);
}

// Callers may pass the nullptr on: the lifting and pointing steps return early on it, while a wait
// tied to the control still runs.
TutorialManager::GameObject* TutorialManager::HudControl(const char* name, const char* script) const {
  GameObject* control = uIManager_ != nullptr ? uIManager_->Control(name) : nullptr;
  if (control == nullptr)
    platform::engine::Log::Warning(fmt::format("tutorial {}: the HUD has no {}; its highlight is skipped", script, name));
  return control;
}

// ---- waits ----

Sequence TutorialManager::WaitUntil(Terms terms) {
  while (!terms()) co_await platform::async::NextFrame();
}

Sequence TutorialManager::WaitUntil(Terms terms1, Terms terms2, bool* result) {
  while (!terms1() && !terms2()) co_await platform::async::NextFrame();
  // The first condition is tested again after the loop, so when both come true in the same frame
  // the result is true.
  if (result != nullptr) *result = terms1();
}

Sequence TutorialManager::ReleaseWait(ReleaseRequestType type, float value) {
  platform::async::CompletionSource<void> source = AwaitExtension::CreateCompletionTask(*this);
  // The callback holds its own copy of the source, so it does not refer back into this coroutine's
  // frame.
  playerDataManager_->ReleaseCallback(type, value, [source]() mutable { source.TrySetResult(); });
  auto task = source.GetTask();
  co_await task;
}

void TutorialManager::StartTermCheck(Terms terms, Action callback) {
  if (!IsActiveAndEnabled()) return;
  // The lambda captures nothing and takes both functions as parameters. Captures would live in the
  // lambda object, which dies when this method returns, while parameters are kept in the
  // coroutine's frame.
  auto check = [](Terms t, Action done) -> Sequence {
    while (!t()) co_await platform::async::NextFrame();
    if (done) done();
  };
  checkSequence_ = platform::async::StartCoroutine(*this, check(std::move(terms), std::move(callback)));
}

// Stopping drops the check without calling its callback. With nothing running this just clears the
// handle.
void TutorialManager::EndTermCheck() {
  if (checkSequence_.IsRunning()) platform::async::StopCoroutine(checkSequence_);
  checkSequence_ = {};
}

// After typing ends in frame 500, a press in frame 500 is ignored and one in frame 501 counts. The
// initial -1 lets every frame through before the first text.
bool TutorialManager::TouchBegan() const {
  // A touch in the frame the typing was skipped was that skip's own tap.
  return platform::engine::Input::PointerDown() && !isSpeak_ &&
         platform::engine::Time::FrameCount() > speakEndFrame_;
}

// ---- the entries whose scripts land with the feature tutorials: they end at once ----

// Waits for nothing, shows nothing and records nothing.
void TutorialManager::StartTrackingCheck() {}

}  // namespace Orvane
