/*
 * Tracks tutorial completion as bits in three 64-bit sets, picked by the hundreds of the type's
 * number, beside a list of types completed at any time. Initialize loads both and adds to the list
 * whatever the sets hold and it lacks. SetTutorialComplete and SetTutorialReset change the sets in
 * memory, mark the state dirty and emit a signal; nothing is stored until SaveTutorial runs. The
 * tutorial playing now is held apart from completion and is not stored, so ending one does not
 * complete it.
 */
#include "state/player/TutorialDataController.h"

#include <fmt/format.h>

#include <vector>

#include "platform/engine/Log.h"
#include "store/groups/StatusGroups.h"

namespace Orvane {

namespace {

using T = TutorialType;
// Every member, ascending, for the repair of the completed list.
constexpr std::array<TutorialType, 19> kAllTutorials = {
    T::None,           T::StartTutorial,    T::RankingBattleTutorial,  T::HeroDeadTutorial,
    T::KizunaBoostTutorial, T::TacticsTutorial, T::KnowledgeTutorial,  T::HiddenTreasureTutorial,
    T::TrainingTutorial, T::AdventureTutorial, T::LabTutorial,         T::HiddenTreasureDungeonTutorial,
    T::ChallengeDungeonTutorial, T::TrackingCheck, T::GuardianTutorial, T::SacredTreasureTutorial,
    T::GuardianOrbTutorial, T::PreviousLifeDungeon, T::Reincarnation,
};

}  // namespace

const std::array<TutorialType, 12> TutorialDataController::PlayTutorialList = {
    T::StartTutorial,          T::RankingBattleTutorial, T::HeroDeadTutorial,  T::KizunaBoostTutorial,
    T::TacticsTutorial,        T::KnowledgeTutorial,     T::HiddenTreasureTutorial, T::TrainingTutorial,
    T::AdventureTutorial,      T::LabTutorial,           T::HiddenTreasureDungeonTutorial,
    T::ChallengeDungeonTutorial,
};

void TutorialDataController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "TutorialDataController");
  namespace Store = Data::DataStore::Tutorial;
  nowTutorialType_ = TutorialType::None;
  tutorialProgress_ = Store::LoadTutorial();
  notResetTutorialProgress_ = Store::LoadNotResetTutorial();
  alwaysResetTutorialProgress_ = Store::LoadAlwaysResetTutorial();
  isPlayTutorial_ = Store::LoadTutorialFlag();
  const std::vector<TutorialType> list = Store::LoadTutorialList();
  alreadyTutorialTypeList_ = std::set<TutorialType>(list.begin(), list.end());
  // A completion recorded in the sets but missing from the list (an older save) joins it.
  for (TutorialType type : kAllTutorials) {
    // Only the list is filled from the sets, not the reverse: a type that is listed but has no bit
    // was reset and must stay incomplete.
    if (IsTutorialComplete(type) && !alreadyTutorialTypeList_.contains(type)) {
      alreadyTutorialTypeList_.insert(type);
      // Nothing is written here; the repaired list reaches the store with the next SaveTutorial.
      isDirty_ = true;
    }
  }
}

void TutorialDataController::SaveTutorial() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "TutorialDataController");
  if (!isDirty_) return;
  isDirty_ = false;
  namespace Store = Data::DataStore::Tutorial;
  Store::SaveTutorial(tutorialProgress_);
  Store::SaveNotResetTutorial(notResetTutorialProgress_);
  Store::SaveAlwaysResetTutorial(alwaysResetTutorialProgress_);
  Store::SaveTutorialList(std::vector<TutorialType>(alreadyTutorialTypeList_.begin(), alreadyTutorialTypeList_.end()));
  Store::SaveTutorialFlag(isPlayTutorial_);
}

// The mask is built unsigned so that bit 63 can be used without shifting into a sign bit. Type
// number 103 gives shift 3 and mask 8, while 164 gives shift 64 and therefore 0, which callers
// take as "no place".
uint64_t TutorialDataController::BitOf(TutorialType tutorialType) {
  const int32_t shift = GetShift(tutorialType);
  if (shift < 0 || shift >= 64) return 0;
  return uint64_t{1} << shift;
}

// Returns the whole set, not one bit. The limits must match those in ProgressOf, or completion
// would be written to one set and read from another: 99 belongs to the first, 100 to the second,
// 200 to the third.
int64_t TutorialDataController::GetTutorialProgress(TutorialType tutorialType) const {
  const int32_t value = static_cast<int32_t>(tutorialType);
  if (value < 100) return tutorialProgress_;
  if (value < 200) return notResetTutorialProgress_;
  return alwaysResetTutorialProgress_;
}

int64_t& TutorialDataController::ProgressOf(TutorialType tutorialType) {
  const int32_t value = static_cast<int32_t>(tutorialType);
  if (value < 100) return tutorialProgress_;
  if (value < 200) return notResetTutorialProgress_;
  return alwaysResetTutorialProgress_;
}

bool TutorialDataController::IsTutorialComplete(TutorialType tutorialType) const {
  const uint64_t bit = BitOf(tutorialType);
  return bit != 0 && (static_cast<uint64_t>(GetTutorialProgress(tutorialType)) & bit) != 0;
}

// The current type is cleared before the signal, so a listener that asks IsTutorial() already gets
// false.
void TutorialDataController::EndTutorial() {
  nowTutorialType_ = TutorialType::None;
  onTutorialEnd_.Emit();
}

void TutorialDataController::SetTutorialComplete(TutorialType tutorialType) {
  const uint64_t bit = BitOf(tutorialType);
  if (bit == 0) {
    platform::engine::Log::Error(
        fmt::format("tutorial {} has no place in its range's set: not recorded", static_cast<int32_t>(tutorialType)));
    return;
  }
  int64_t& progress = ProgressOf(tutorialType);
  progress = static_cast<int64_t>(static_cast<uint64_t>(progress) | bit);
  alreadyTutorialTypeList_.insert(tutorialType);
  isDirty_ = true;
  onTutorialComplete_.Emit();
}

// The type stays in alreadyTutorialTypeList_, so IsAlreadyTutorialComplete still answers true
// after a reset. The completion signal is emitted here too: listeners have to read the state again
// and not assume that something was completed.
void TutorialDataController::SetTutorialReset(TutorialType tutorialType) {
  const uint64_t bit = BitOf(tutorialType);
  if (bit == 0) {
    platform::engine::Log::Error(
        fmt::format("tutorial {} has no place in its range's set: not reset", static_cast<int32_t>(tutorialType)));
    return;
  }
  isDirty_ = true;
  int64_t& progress = ProgressOf(tutorialType);
  progress = static_cast<int64_t>(static_cast<uint64_t>(progress) & ~bit);
  onTutorialComplete_.Emit();
}

void TutorialDataController::SetPlayTutorial(bool isTutorial) {
  isPlayTutorial_ = isTutorial;
  isDirty_ = true;
}

}  // namespace Orvane
