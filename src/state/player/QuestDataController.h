#pragma once
// The daily, repeat and beginner quests: built from the quest tables and the saved
// rows, the beginner period with its end watch and reminder, the daily reset, and the
// binding that ties every quest to the game event its progress kind names.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/Disposable.h"
#include "state/BattleEvents.h"
#include "state/player/Callbacks.h"
#include "state/player/IQuestData.h"
#include "state/player/QuestData.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {
class ArmorStatusController;
class CanningController;
class ComradeStatusController;
class DungeonDataController;
class GachaDataController;
class HeroStatusController;
class HiddenTreasureStatusController;
class KizunaBoostController;
class PlayerDataManager;
class SpecialMoveStatusController;
class StageDataController;
class TacticsStatusController;
class UserStatusManager;
class WeaponStatusController;

class QuestDataController {
 public:
  // Selects the binding of a list.
  enum class QuestType : int32_t { Daily = 0, Repeat = 1, Beginner = 2, Pass = 3 };
  // The beginner programme runs this many days from the account's first login day.
  static constexpr int64_t BeginnerQuestDays = 20;
  // The reminder comes this many days before the programme ends.
  static constexpr int64_t BeginnerReminderDays = 5;

  QuestDataController();
  ~QuestDataController();
  QuestDataController(const QuestDataController&) = delete;
  QuestDataController& operator=(const QuestDataController&) = delete;

  void Initialize(UserStatusManager& userStatusManager, HeroStatusController& heroStatusController,
                  ComradeStatusController& comradeStatusController, WeaponStatusController& weaponStatusController,
                  ArmorStatusController& armorStatusController,
                  SpecialMoveStatusController& specialMoveStatusController,
                  TacticsStatusController& tacticsStatusController,
                  HiddenTreasureStatusController& hiddenTreasureStatusController,
                  KizunaBoostController& kizunaBoostController, StageDataController& stageDataController,
                  DungeonDataController& dungeonDataController, GachaDataController& gachaDataController,
                  CanningController& canningController, IEnemyBattleEvents* enemyEvents);
  // Once all controllers exist: which daily and repeat quests are open (now, or by a
  // one-shot unlock handler later), then every quest bound to its event.
  void ReleaseCheckAndSetQuestProgress(PlayerDataManager& playerDataManager);
  // Repeat lists count events; the others follow the state they name.
  void SetQuestProgress(const std::vector<IQuestData*>& questDataList, QuestType questType);
  void SetRepeatQuestProgress(const std::vector<IQuestData*>& questDataList);

  const std::vector<DailyQuestData*>& DailyQuestDataList() const { return dailyView_; }
  const std::vector<RepeatQuestData*>& RepeatQuestDataList() const { return repeatView_; }
  const std::vector<BeginnerQuestData*>& BeginnerQuestDataList() const { return beginnerView_; }
  // The daily quests claimed today.
  int32_t DailyReceiveCount() const;

  // Game-clock seconds; 0 reads as ended.
  int64_t BeginnerQuestEndTime() const { return beginnerQuestEndTime_; }
  void SetBeginnerQuestEndTime(int64_t time) { beginnerQuestEndTime_ = time; }
  bool IsBeginnerQuestEnd() const;
  bool IsBeginnerQuestComplete() const { return isBeginnerQuestComplete_; }

  // Every daily quest back to 0 and unclaimed.
  void DailyReset();
  // Writes only when a quest changed.
  void SaveQuestData();
  void Dirty() { isDirty_ = true; }
  // The whole programme was claimed: it ends at the next day's first login.
  void BeginnerQuestComplete();
  // The reminder at 00:00 Japan time of the day after the date five days before the end.
  void SetBeginnerQuestNotification();
  // That fire time in game-clock seconds for an end time.
  static int64_t BeginnerReminderTime(int64_t endTime);

  Callbacks<> OnDailyChangePossibleGetReward;
  Callbacks<> OnRepeatChangePossibleGetReward;
  // Once, when the beginner period ends during play.
  Callbacks<> OnEndBeginnerQuest;

 private:
  void LevelBinding(IQuestData& quest);
  void CountingBinding(IQuestData& quest);
  void StopBeginnerWatch();
  void WatchBeginnerEnd();

  bool isDirty_ = false;
  std::vector<std::unique_ptr<DailyQuestData>> dailyQuestDataList_;
  std::vector<std::unique_ptr<RepeatQuestData>> repeatQuestDataList_;
  std::vector<std::unique_ptr<BeginnerQuestData>> beginnerQuestDataList_;
  std::vector<DailyQuestData*> dailyView_;
  std::vector<RepeatQuestData*> repeatView_;
  std::vector<BeginnerQuestData*> beginnerView_;
  platform::async::DisposablePtr beginnerQuestDisposable_;
  bool isBeginnerQuestComplete_ = false;
  int64_t beginnerQuestEndTime_ = 0;

  UserStatusManager* userStatusManager_ = nullptr;
  HeroStatusController* heroStatusController_ = nullptr;
  ComradeStatusController* comradeStatusController_ = nullptr;
  WeaponStatusController* weaponStatusController_ = nullptr;
  ArmorStatusController* armorStatusController_ = nullptr;
  SpecialMoveStatusController* specialMoveStatusController_ = nullptr;
  TacticsStatusController* tacticsStatusController_ = nullptr;
  HiddenTreasureStatusController* hiddenTreasureStatusController_ = nullptr;
  KizunaBoostController* kizunaBoostController_ = nullptr;
  StageDataController* stageDataController_ = nullptr;
  DungeonDataController* dungeonDataController_ = nullptr;
  GachaDataController* gachaDataController_ = nullptr;
  CanningController* canningController_ = nullptr;
  IEnemyBattleEvents* enemyEvents_ = nullptr;
  // The enemy side and the app root's ad service can outlive this controller.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
