#pragma once
// The animation state of a rig: tracks that each play one animation entry (once or
// looping), with entries queued behind it. Update advances the tracks; Apply puts the
// current frame's slot attachments on a skeleton.
//
// Notifications, in this order within one Update of a track: the events whose times
// the step passes, by time, then a completion at each loop end (a step spanning
// several loops reports every one, each loop's events before its completion); when a
// queued entry takes over, the old entry's end, then the new entry's start. Setting or
// clearing a track reports end (old entry) and start (new entry) at once. A handler may
// set or clear animations; the track then stops reporting the step.
//
// Entries are reused: an entry that ended lapses (its own completion handlers are
// dropped) and may come back for a later animation. Update and Apply allocate nothing.
//
// An entry notes its animation's length, the span of its event times and whether it
// keys attachments when it is made, so a step that passes no event reads only the
// entry; the rig data a state plays is not changed under it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/rig/Skeleton.h"

namespace platform::rig {

class AnimationState;

class TrackEntry {
 public:
  const AnimationData& Animation() const { return *animation_; }
  const std::string& AnimationName() const { return animation_->name; }
  int TrackIndex() const { return trackIndex_; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Seconds this entry has played, loops included.
  float TrackTime() const { return trackTime_; }
  void SetTrackTime(float time);
  // Time within the current loop.
  float AnimationTime() const { return animationTime_; }
  // The animation's duration: where a loop ends.
  float AnimationEnd() const { return duration_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // True once a play-through ended (for a looping entry: once a loop ended).
  bool IsComplete() const { return loopsDone_ > 0; }
  // This entry's own completion handlers; they lapse with the entry.
  engine::Signal<TrackEntry&>& Complete() { return complete_; }
  // Counts reuses, so a holder can tell its entry was recycled.
  uint64_t Generation() const { return generation_; }

 private:
  friend class AnimationState;
  // What an update reads of the animation, noted by AnimationState::NewEntry.
  void NoteAnimation();
  const AnimationData* animation_ = nullptr;
  float duration_ = 0;
  // No event fires in a step whose window lies before firstEvent_ or after lastEvent_
  // (both infinite the other way round when there is none, or a time is not a number).
  float firstEvent_ = 0;
  float lastEvent_ = 0;
  bool keyed_ = false;  // the animation keys slot attachments
  // The events are in time order with no time that is not a number: the first at or
  // after a time is then the only one to look at.
  bool sortedEvents_ = false;
  // No event lies in [quietFrom_, quietUntil_): the first event at or after quietFrom_
  // is at quietUntil_ (infinite for none). Worked out when a step leaves the span.
  float quietFrom_ = 0;
  float quietUntil_ = 0;
  int trackIndex_ = 0;
  bool loop_ = false;
  float trackTime_ = 0;
  float animationTime_ = 0;
  float timeScale_ = 1;
  float delay_ = 0;  // queued entries: track time of the previous entry at which to start
  int loopsDone_ = 0;
  uint64_t generation_ = 0;
  TrackEntry* next_ = nullptr;
  engine::Signal<TrackEntry&> complete_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const RigData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const RigData& Data() const { return *data_; }
  // Plays the animation on the track now (its queue dropped); nullptr, with a warning,
  // for an animation the rig does not have.
  TrackEntry* SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  TrackEntry* SetAnimation(int trackIndex, const AnimationData* animation, bool loop);
  // By its index among the rig's animations; nullptr, with a warning, out of range.
  TrackEntry* SetAnimation(int trackIndex, int animationIndex, bool loop);
  // Queues the animation behind the track's last entry; it starts once that entry has
  // played `delay` seconds (delay <= 0: its duration plus delay). On an empty track it
  // plays at once.
  TrackEntry* AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay = 0);
  TrackEntry* GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);
  void ClearTracks();
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  void Update(float deltaTime) {
    const float delta = deltaTime * timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i)
      if (TrackEntry* entry = tracks_[i]; entry && !QuietStep(*entry, delta)) UpdateTrack(i, delta);
  }
  // The tracks' keyed slot attachments at their current times, lower tracks first.
  void Apply(Skeleton& skeleton) const;

  engine::Signal<TrackEntry&>& Start() { return start_; }
  engine::Signal<TrackEntry&>& End() { return end_; }
  engine::Signal<TrackEntry&>& Complete() { return completeAll_; }
  engine::Signal<TrackEntry&, const EventData&>& Event() { return event_; }

 private:
  TrackEntry* NewEntry(int trackIndex, const AnimationData* animation, bool loop);
  void Dispose(TrackEntry* entry);
  void DisposeQueue(TrackEntry* entry);
  // Advances one track; false when a handler replaced or cleared its entry.
  bool UpdateTrack(size_t track, float delta);
  // Most steps stay inside the loop, pass no event and start no queued entry: they only
  // move the times, as UpdateTrack would. False, with nothing changed, for any other.
  static bool QuietStep(TrackEntry& entry, float delta);
  // Whether no event lies in [from, to), noting the quiet span that starts at `from`.
  static bool NoEventIn(TrackEntry& entry, float from, float to);
  bool Still(size_t track, TrackEntry* entry, uint64_t generation) const;
  bool FireEvents(size_t track, TrackEntry* entry, float from, float to, bool inclusiveEnd);
  void EnsureTrack(int trackIndex);

  // The tracks' current entries: the first few in place (a rig plays one or two tracks),
  // more in a vector.
  class TrackList {
   public:
    TrackList() = default;
    TrackList(const TrackList&) = delete;
    TrackList& operator=(const TrackList&) = delete;
    size_t size() const { return size_; }
    TrackEntry*& operator[](size_t i) { return data_[i]; }
    TrackEntry* operator[](size_t i) const { return data_[i]; }
    TrackEntry* const* begin() const { return data_; }
    TrackEntry* const* end() const { return data_ + size_; }
    // Grows to n tracks, the new ones empty.
    void Grow(size_t n);

   private:
    std::array<TrackEntry*, 4> inline_{};
    std::vector<TrackEntry*> more_;
    TrackEntry** data_ = inline_.data();
    size_t size_ = 0;
  };

  // The entries an update reads sit beside the state: the first two made live here (a
  // track plays one and takes the next), the rest on the heap.
  static constexpr size_t kInlineEntries = 2;

  std::shared_ptr<const RigData> data_;
  float timeScale_ = 1;
  TrackList tracks_;
  size_t inlineUsed_ = 0;
  std::array<TrackEntry, kInlineEntries> inlineEntries_;
  std::vector<std::unique_ptr<TrackEntry>> entries_;
  std::vector<TrackEntry*> free_;
  engine::Signal<TrackEntry&> start_;
  engine::Signal<TrackEntry&> end_;
  engine::Signal<TrackEntry&> completeAll_;
  engine::Signal<TrackEntry&, const EventData&> event_;
};

inline bool AnimationState::QuietStep(TrackEntry& entry, float delta) {
  const float remaining = delta * entry.timeScale_;
  const float d = entry.duration_;
  const float from = entry.animationTime_;
  // Inside the loop: UpdateTrack's first pass ends the step with no completion.
  if (!(remaining > 0) || !(d > 0) || !(remaining < d - from) || (!entry.loop_ && entry.loopsDone_ > 0) ||
      !entry.sortedEvents_)
    return false;
  const float to = from + remaining;
  // FireEvents fires the events in [from, to); with them in order, none when the first
  // at or after `from` is at `to` or later.
  if (!(to < entry.firstEvent_ || entry.lastEvent_ < from) && !(entry.quietFrom_ <= from && to <= entry.quietUntil_) &&
      !NoEventIn(entry, from, to))
    return false;
  const float trackTime = entry.trackTime_ + remaining;
  if (entry.next_ && trackTime >= entry.next_->delay_) return false;
  entry.trackTime_ = trackTime;
  entry.animationTime_ = to;
  return true;
}

}  // namespace platform::rig
