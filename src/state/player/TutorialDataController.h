#pragma once
// Which tutorials the player has completed, which one plays now and whether the
// optional ones play at all. Completion is kept in one 64-bit set per id range, so the
// reincarnation reset can clear some ranges and keep another.
#include <array>
#include <cstdint>
#include <set>

#include "platform/engine/Signal.h"
#include "state/player/StateOrderLog.h"
#include "store/records/SaveEnums.h"

namespace Orvane {

class TutorialDataController {
 public:
  // The tutorials the player's switch governs: with it off they are marked complete
  // without playing.
  static const std::array<TutorialType, 12> PlayTutorialList;

  TutorialDataController() { StateOrderLog::Record(StateOrderLog::Step::Create, "TutorialDataController"); }
  void Initialize();
  // Writes only when something changed since the last write.
  void SaveTutorial();

  bool IsTutorialComplete(TutorialType tutorialType) const;
  // Completed at some time, before any reincarnation included.
  bool IsAlreadyTutorialComplete(TutorialType tutorialType) const {
    return alreadyTutorialTypeList_.contains(tutorialType);
  }
  bool IsTutorial() const { return nowTutorialType_ != TutorialType::None; }
  TutorialType NowTutorialType() const { return nowTutorialType_; }
  void StartTutorial(TutorialType tutorialType) { nowTutorialType_ = tutorialType; }
  void EndTutorial();
  void SetTutorialComplete(TutorialType tutorialType);
  void SetTutorialReset(TutorialType tutorialType);
  void SetPlayTutorial(bool isTutorial);
  bool IsPlayTutorial() const { return isPlayTutorial_; }
  const std::set<TutorialType>& AlreadyTutorialTypeList() const { return alreadyTutorialTypeList_; }

  // The set of the type's range.
  int64_t GetTutorialProgress(TutorialType tutorialType) const;
  // The type's bit within its range's set.
  static int32_t GetShift(TutorialType tutorialType) { return static_cast<int32_t>(tutorialType) % 100; }
  void Dirty() { isDirty_ = true; }

  platform::engine::Signal<>& OnTutorialEnd() { return onTutorialEnd_; }
  platform::engine::Signal<>& OnTutorialComplete() { return onTutorialComplete_; }

 private:
  int64_t& ProgressOf(TutorialType tutorialType);
  // The bit mask of a type, 0 when its remainder does not fit a 64-bit set.
  static uint64_t BitOf(TutorialType tutorialType);

  int64_t tutorialProgress_ = 0;
  int64_t notResetTutorialProgress_ = 0;
  int64_t alwaysResetTutorialProgress_ = 0;
  std::set<TutorialType> alreadyTutorialTypeList_;
  TutorialType nowTutorialType_ = TutorialType::None;
  bool isPlayTutorial_ = true;
  bool isDirty_ = false;
  platform::engine::Signal<> onTutorialEnd_;
  platform::engine::Signal<> onTutorialComplete_;
};

}  // namespace Orvane
