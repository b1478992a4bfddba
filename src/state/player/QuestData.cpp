/*
 * Applies progress, claims and resets to the saved quest rows, changing the row first and raising
 * events after, so listeners read the new state. Progress goes through one shared capped write.
 * Daily and repeat quests ignore it until released; beginner quests have no such gate.
 */
#include "state/player/QuestData.h"

#include <algorithm>

namespace Orvane {

namespace {

// The write every kind shares: held at the cap, then the events.
template <class Quest, class Save>
void WriteValue(Quest& quest, Save& save, int32_t value, int32_t cap) {
  // Read before the write, so the event marks only a crossing: with a target of 10, going from 9
  // to 10 raises it and 10 to 11 does not.
  const bool was = quest.IsPossibleGetReward();
  save.SetValue(std::min(value, cap));
  quest.OnValueChenge.Invoke();
  if (quest.IsPossibleGetReward() != was) quest.OnChangePossibleGetReward.Invoke();
}

void Claimed(IQuestData& quest) {
  quest.OnGetReward.Invoke();
  quest.OnChangePossibleGetReward.Invoke();
}

}  // namespace

void DailyQuestData::SetValue(int32_t value) {
  if (!isRelease_) return;
  WriteValue(*this, save_, value, MaxValue);
}

bool DailyQuestData::GetReward() {
  if (!IsPossibleGetReward()) return false;
  save_.SetIsReceive(true);
  Claimed(*this);
  return true;
}

// OnRelease is raised on each call with true, even when the quest is already released.
void DailyQuestData::SetReleaseFlag(bool flag) {
  isRelease_ = flag;
  if (flag) OnRelease.Invoke();
}

void DailyQuestData::DailyReset() {
  save_.SetValue(0);
  save_.SetIsReceive(false);
  OnValueChenge.Invoke();
  OnChangePossibleGetReward.Invoke();
}

void RepeatQuestData::SetValue(int32_t value) {
  if (!isRelease_) return;
  WriteValue(*this, save_, value, MaxValue);
}

// With value 25 and target 10 a claim leaves 15, so the quest stays claimable;
// OnChangePossibleGetReward is raised even then.
bool RepeatQuestData::GetReward() {
  if (!IsPossibleGetReward()) return false;
  save_.SetCount(std::min(Count() + 1, MaxCount));
  // The surplus stays: it can make the quest claimable again at once.
  save_.SetValue(static_cast<int32_t>(std::min<int64_t>(int64_t{Value()} - QuestValue(), MaxValue)));
  Claimed(*this);
  return true;
}

void RepeatQuestData::SetReleaseFlag(bool flag) {
  isRelease_ = flag;
  if (flag) OnRelease.Invoke();
}

void BeginnerQuestData::SetValue(int32_t value) { WriteValue(*this, save_, value, MaxValue); }

bool BeginnerQuestData::GetReward() {
  if (!IsPossibleGetReward()) return false;
  save_.SetIsReceive(true);
  Claimed(*this);
  return true;
}

}  // namespace Orvane
