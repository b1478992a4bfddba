#pragma once
// The guided tutorials of the game scene. The manager keeps no progress of its own: the
// done, playing and switched-off states live in the player's TutorialDataController.
// StartTutorial starts one script per tutorial; each waits for its trigger, then for its
// turn and a free screen, holds the battle, narrates, lifts the control to press above a
// dark overlay and records its completion. Every script is a sequence of this component:
// when the scene ends the scripts stop where they wait, nothing after that wait runs and
// nothing is recorded (one log line tells which script was cut off).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Reference.h"
#include "core/types/MissionType.h"
#include "core/types/ReleaseRequestType.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "store/records/SaveEnums.h"
#include "ui/channels/ChannelType.h"

namespace platform::engine {
class GameObject;
}
namespace Orvane::Data {
class MissionMasterData;
}
namespace platform::ui {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class HoleMask;
class Image;
class PositionConstraint;
}  // namespace platform::ui
namespace platform::rig {
class SkeletonGraphic;
}

namespace Orvane {

class BaseDialog;
class BattleStageData;
class CommonButton;
class HeroStatusPanelManager;
class MissionDataController;
class PlayerDataManager;
class TextEx;
class TutorialDataController;
class TutorialHud;
class UIComradeStatusManager;
class UIDungeonManager;
class UIHeroSubStatusManager;
class UIOtherManager;
class UIShopManager;
namespace MainGame {
class AllyUnitManager;
class EnemyUnitManager;
}  // namespace MainGame
namespace MainGame::UIHeroStatus {
class UIHeroStatusManager;
}

class TutorialManager : public platform::engine::Behaviour {
 public:
  using GameObject = platform::engine::GameObject;
  using Vector2 = platform::engine::Vector2;
  using Terms = std::function<bool()>;
  using Action = std::function<void()>;
  using Sequence = platform::async::Sequence;

  enum class FingureSlideType : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

  struct Channels {
    HeroStatusPanelManager* levelUpStatusContentManager = nullptr;
    MainGame::UIHeroStatus::UIHeroStatusManager* uIHeroStatusManager = nullptr;
    UIComradeStatusManager* uIComradeStatusManager = nullptr;
    UIDungeonManager* uIDungeonManager = nullptr;
    UIOtherManager* uIOtherManager = nullptr;
    UIShopManager* uIShopManager = nullptr;
    UIHeroSubStatusManager* uIHeroSubStatusManager = nullptr;
  };

  // One tutorial: its type, its entry's name and the entry. `plays` is false for the
  // entries that end at once (their scripts land with the feature tutorials).
  struct Entry {
    TutorialType type;
    const char* name;
    void (TutorialManager::*start)();
    bool plays;
  };
  // The eighteen entries in the order StartTutorial starts them.
  static const std::array<Entry, 18>& Entries();
  // The types whose scripts take the screen.
  static std::vector<TutorialType> PlayingTypes();

  static constexpr const char* ExceptionMessage = "チュートリアル強制終了";
  static std::runtime_error TutorialException() { return std::runtime_error(ExceptionMessage); }

  // Sorting orders of the tutorial's layers: the overlay, the sunburst above it, the
  // narration above both and the fingers above every lifted control.
  static constexpr int OverlaySortingOrder = 100;
  static constexpr int SunburstSortingOrder = 110;
  static constexpr int DialogSortingOrder = 150;
  static constexpr int FingerSortingOrder = 200;
  // The fade of the pointing finger, alpha per second.
  static constexpr float FingerFadeSpeed = 5;
  static constexpr float TypingDelay = 0.03f;

  void Initialize(PlayerDataManager* playerDataManager, MainGame::Reference<bool> isBattle,
                  MainGame::Reference<bool> isPossibleTutorial, TutorialHud* uIManager,
                  MainGame::AllyUnitManager* allyUnitManager, MainGame::EnemyUnitManager* enemyUnitManager,
                  const Channels& channels);

  // Starts every script, in the entries' order, each up to its first wait.
  void StartTutorial();
  // True while a script holds the battle: the scene's tick does nothing.
  bool IsStopBattle() const { return isStopBattle_; }
  void SetIsStopBattle(bool stop) { isStopBattle_ = stop; }
  // A normal stage in a state a script may start in, with no dialog of the HUD open.
  bool IsPossibleStartTutorial() const;
  void SetNowChannelType(ChannelType channelType);
  void SetStageStatus(const BattleStageData* stage) { battleStageData = stage; }
  // The battle run the tutorial looks at; every battle start sets it.
  const BattleStageData* battleStageData = nullptr;

  TutorialDataController& Tutorial() const;
  MissionDataController& Mission() const;

  // ---- the entries ----
  void StartStartTutorial();
  void StartHeroDeadTutorial();
  void StartTacticsTutorial();
  void StartKnowledgeTutorial();
  void StartKizunaBoostTutorial();
  void StartHiddenTreasureTutorial();
  void StartHiddenTreasureDungeonTutorial();
  void StartChallengeDungeonTutorial();
  void StartTrainingTutorial();
  void StartAdventureTutorial();
  void StartLabTutorial();
  void StartRankingBattleTutorial();
  void StartTrackingCheck();
  void StartGuardianTutorial();
  void StartSacredTreasureTutorial();
  void StartGuardianOrbTutorial();
  void StartReincarnationTutorial();
  void StartPreviousLifeDungeonTutorial();

  // ---- the first-run chain: its steps, each starting the next as its last action ----
  void EnemyEliminate();
  void GoldLevelUp();
  void BossPhrase();
  void WeaponArmorGacha();
  void ComradeLevelUp();
  void SpecialMoveGacha();
  void DungeonChallenge();
  void TutorialEnd();
  // The mission guide: ends once the current mission's number is at least `number`.
  Sequence MissionWait(int number);
  // The mission-button prompt: ends once the current mission's number is above `id`.
  Sequence ClickMissionButton(int id, bool isForce);
  // The first row of the mission table of `type`, and the end mission; nullptr (logged)
  // when the table has none.
  const Data::MissionMasterData* FirstMission(MissionType type) const;
  const Data::MissionMasterData* EndMission() const;

  // ---- narration ----
  // Shows a text and ends on the tap after its typing (isClose: after the close too).
  Sequence OpenDialogAsync(std::string text, float positionY, bool isClose);
  // Shows a text and returns; taps only complete the typing.
  void OpenDialog(std::string text, float positionY, bool isNextCursol);
  void SpeakSkip();
  void CloseDialog(Action onCloseAction = {});

  // ---- overlay and lifted controls ----
  void SetBackblack();
  void SetFrontObject(GameObject* gameObject, bool isUnmask);
  void DestroyFrontObject(GameObject* gameObject);
  bool AddCanvas(GameObject* gameObject, bool isSunburst);
  void CanvasDestroy(GameObject* gameObject, bool isSunburst);
  int GetSortingOrder(bool isSunburst) const;

  // ---- fingers ----
  void ActiveFingerArrow(GameObject* gameObject, Vector2 addPosition, float angle, bool isActiveSunburst,
                         ChannelType activeChannel, bool isUnmask);
  void InactiveFingerArrow(GameObject* gameObject);
  static void SetPositionConstraint(platform::ui::PositionConstraint& constraint, GameObject& gameObject,
                                    Vector2 position);
  static void ResetPositionConstraint(platform::ui::PositionConstraint& constraint);
  // The offset from a control's pivot to the centre of its rect.
  static Vector2 CenterOffset(const GameObject& gameObject);
  void StartFingerSequence(bool force);
  void ActiveMoveFingerArrow(GameObject* gameObject, GameObject* parent, Vector2 addPosition, float angle);
  void InactiveMoveFingerArrow();

  // ---- compound steps and waits (a result goes to `result`, which the caller keeps) ----
  Sequence SetFrontAndFingerArrow(GameObject* gameObject, Terms terms, Vector2 addPosition, float angle,
                                  bool isActiveSunburst, bool isUnmask, ChannelType activeChannel);
  Sequence SetMoveFingerArrow(GameObject* gameObject, GameObject* parent, Terms terms1, Terms terms2,
                              Vector2 addPosition, float angle, bool* result);
  Sequence Slide(GameObject* gameObject, GameObject* parent, FingureSlideType type, Terms terms);
  // Polled once per frame in the update phase; the scene's end stops it.
  Sequence WaitUntil(Terms terms);
  Sequence WaitUntil(Terms terms1, Terms terms2, bool* result);
  Sequence ReleaseWait(ReleaseRequestType type, float value);
  void StartTermCheck(Terms terms, Action callback = {});
  void EndTermCheck();

  // ---- read-outs ----
  PlayerDataManager* Player() const { return playerDataManager_; }
  bool IsBattle() const { return isBattle_.Value(); }
  bool IsPossibleTutorial() const { return isPossibleTutorial_.Value(); }
  TutorialHud* Hud() const { return uIManager_; }
  const Channels& ChannelManagers() const { return channels_; }
  MainGame::AllyUnitManager* Allies() const { return allyUnitManager_; }
  MainGame::EnemyUnitManager* Enemies() const { return enemyUnitManager_; }
  bool IsInitialized() const { return playerDataManager_ != nullptr; }
  bool IsTutorialStarted() const { return isStarted_; }
  bool IsSpeak() const { return isSpeak_; }
  bool IsDialogBackblack() const { return isDialogBackblack_; }
  ChannelType NowChannelType() const { return nowChannelType_; }
  ChannelType FingerChannelType() const { return fingerChannelType_; }
  size_t LiftedCount() const { return canvasList_.size(); }
  // The scripts between their trigger and their end, by entry name.
  std::vector<std::string> PlayingScripts() const;

  BaseDialog* TutorialDialog() const { return tutorialDialog_; }
  TextEx* TutorialText() const { return tutorialText_; }
  platform::rig::SkeletonGraphic* HermitRig() const { return hermitRig_; }
  GameObject* NextCursor() const { return nextCursor_; }
  platform::ui::Button* ScreenButton() const { return screenButton_; }
  platform::ui::Image* BackBlack() const { return backBlack_; }
  platform::ui::HoleMask* BackBlackUnmask() const { return backBlackUnmask_; }
  GameObject* Overlap() const { return overlap_; }
  platform::ui::Image* Sunburst() const { return sunburst_; }
  platform::ui::Animator* FingerArrow() const { return fingerArrow_; }
  platform::ui::PositionConstraint* FingerArrowConstraint() const { return fingerArrowConstraint_; }
  platform::ui::PositionConstraint* SunburstConstraint() const { return sunburstConstraint_; }
  platform::ui::CanvasGroup* FingerCanvasGroup() const { return fingerCanvasGroup_; }
  platform::ui::Animator* MoveFingerAnimator() const { return moveFingerAnimator_; }
  platform::ui::PositionConstraint* MoveFingerConstraint() const { return moveFingerConstraint_; }
  GameObject* TutorialCanvas() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // How a script leaves the skeleton's usual path.
  struct ScriptOptions {
    TutorialType type = TutorialType::None;
    const char* name = "";
    // Takes its turn as the playing tutorial (the hero defeat does not).
    bool becomesPlaying = true;
    // Restores the back-key flag it found instead of switching it off.
    bool restoreBackKey = false;
    // Holds the app's input cover while it plays.
    bool holdCover = false;
  };
  // A script between its trigger and its end.
  struct ScriptRun {
    std::string name;
    bool backKey = false;
  };
  // A canvas a lift gave to a control or borrowed from it: a borrowed one goes back as
  // it was found.
  struct LiftedCanvas {
    platform::engine::Handle<platform::ui::Canvas> canvas;
    bool added = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
  };

  void BuildView();
  void Play(Sequence script);
  // The skeleton's completion test and tutorials-off rule around a trigger.
  bool IsDone(TutorialType type) const;
  bool SkipsWhenOff(TutorialType type);
  // Waits for the turn (or, off the turn, for a free battle) and the free screen.
  Sequence WaitForScreen(ScriptOptions options);
  void TakeScreen(const ScriptOptions& options, ScriptRun& run);
  void GiveBackScreen(const ScriptOptions& options, const ScriptRun& run);
  uint64_t BeginRun(const ScriptOptions& options);
  void EndRun(uint64_t id);
  ScriptRun& Run(uint64_t id) { return runs_[id]; }
  // A HUD control by name; missing ones are logged and skipped.
  GameObject* HudControl(const char* name, const char* script) const;
  void SetDialog(std::string text, float positionY);
  void PlayHermit(const char* animation);
  void ReplaceScreenListener(Action listener);
  Sequence FingerSequence(bool isAdd);
  bool TouchBegan() const;
  // Lifts a button over the cover to be looked at, not pressed, until a touch anywhere;
  // then puts it back, pressable as `enabledAfter`, ends the run and gives the screen back.
  Sequence ShowInertButton(GameObject* button, CommonButton* press, bool enabledAfter, uint64_t run,
                           ScriptOptions options);

  Sequence RankingBattleTutorial();
  Sequence HeroDeadTutorial();
  Sequence ReincarnationTutorial();
  Sequence SacredTreasureTutorial();

  // ---- first-run chain and guide (StartTutorialChain.cpp) ----
  Sequence StartTutorialEndScript();
  // The guide's passes up to `number`; sets `missing` and ends when the current mission
  // has no row.
  Sequence GuideMissions(int number, bool* missing);
  Sequence GuideHeroStatus(MissionType type);
  Sequence GuideComrade();
  Sequence GuideSummon(MissionType type);
  Sequence GuideDungeon(MissionType type);
  ChannelType GuideChannel() const;
  bool IsDungeonBattle() const;

  // ---- opening battle steps (StartTutorialBattle.cpp) ----
  Sequence EnemyEliminateScript();
  Sequence GoldLevelUpScript();
  Sequence BossPhraseScript();

  // ---- summon, comrade and dungeon steps (StartTutorialSummon.cpp) ----
  Sequence WeaponArmorGachaStep();
  Sequence SpecialMoveGachaStep();
  Sequence ComradeLevelUpStep();
  Sequence DungeonChallengeStep();
  // The first draw from a summon's panel, led from the shop's channel button to the
  // draw screen's close; skipped (logged) when its draw button cannot be pressed.
  Sequence SummonDrawPart(bool isSpecialMove);
  // Equipping the best item of the kind, levelling the kind and its item-point level.
  Sequence WeaponArmorWork(bool isArmor, int32_t bestId);
  Sequence SpecialMoveWork();
  // Points at the first comrade's icon until it is the selected one.
  Sequence SelectFirstComrade();

  // ---- dungeon and bond boost tutorials (DungeonTutorials.cpp) ----
  // What sets the three dungeon tutorials apart; defined with their script.
  struct DungeonTutorialPlan;
  static const DungeonTutorialPlan& PreviousLifeDungeonPlan();
  static const DungeonTutorialPlan& HiddenTreasureDungeonPlan();
  static const DungeonTutorialPlan& ChallengeDungeonPlan();
  void StartDungeonTutorial(const DungeonTutorialPlan& plan);
  Sequence DungeonTutorial(const DungeonTutorialPlan& plan);
  Sequence KizunaBoostTutorial();

  // ---- tactics and hidden-treasure tutorials (EquipmentTutorials.cpp) ----
  Sequence TacticsTutorial();
  Sequence HiddenTreasureTutorial();

  // ---- knowledge, guardian and orb tutorials (ComradeTutorials.cpp) ----
  Sequence KnowledgeTutorial();
  Sequence GuardianTutorial();
  Sequence GuardianOrbTutorial();

  // ---- training, lab and expedition tutorials (OtherTutorials.cpp) ----
  Sequence TrainingTutorial();
  Sequence LabTutorial();
  Sequence AdventureTutorial();
  // Holds the battle and the back key but leaves the channel as the player has it.
  void TakeScreenInPlace(ScriptRun& run);


  PlayerDataManager* playerDataManager_ = nullptr;
  MainGame::Reference<bool> isBattle_;
  MainGame::Reference<bool> isPossibleTutorial_;
  TutorialHud* uIManager_ = nullptr;
  MainGame::AllyUnitManager* allyUnitManager_ = nullptr;
  MainGame::EnemyUnitManager* enemyUnitManager_ = nullptr;
  Channels channels_;
  bool isStopBattle_ = false;
  uint64_t channelListener_ = 0;

  // Scene references.
  BaseDialog* tutorialDialog_ = nullptr;
  TextEx* tutorialText_ = nullptr;
  platform::rig::SkeletonGraphic* hermitRig_ = nullptr;
  GameObject* nextCursor_ = nullptr;
  platform::ui::Button* screenButton_ = nullptr;
  uint64_t screenListener_ = 0;
  platform::ui::Image* backBlack_ = nullptr;
  platform::ui::HoleMask* backBlackUnmask_ = nullptr;
  GameObject* overlap_ = nullptr;
  platform::ui::Image* sunburst_ = nullptr;
  platform::ui::PositionConstraint* sunburstConstraint_ = nullptr;
  platform::ui::Animator* fingerArrow_ = nullptr;
  platform::ui::PositionConstraint* fingerArrowConstraint_ = nullptr;
  platform::ui::CanvasGroup* fingerCanvasGroup_ = nullptr;
  platform::ui::Animator* moveFingerAnimator_ = nullptr;
  platform::ui::PositionConstraint* moveFingerConstraint_ = nullptr;
  GameObject* fingerLayer_ = nullptr;

  // Runtime state.
  std::map<uint64_t, LiftedCanvas> canvasList_;
  // Objects on which a release left the tutorial's own canvas switched off.
  std::set<uint64_t> leftCanvases_;
  ChannelType nowChannelType_ = ChannelType::None;
  ChannelType fingerChannelType_ = ChannelType::None;
  bool isActiveSunburst_ = false;
  bool isDialogBackblack_ = false;
  bool isSpeak_ = false;
  // A text shown without waiting: once typed it takes no taps, so what it covers stays
  // reachable.
  bool isShowText_ = false;
  // The frame in which the typing last ended or was skipped.
  int64_t speakEndFrame_ = -1;
  std::string dialogText_;
  platform::async::SequenceHandle fingerSequence_;
  platform::async::SequenceHandle checkSequence_;
  std::map<uint64_t, ScriptRun> runs_;
  uint64_t lastRun_ = 0;
  bool isStarted_ = false;
};

}  // namespace Orvane
