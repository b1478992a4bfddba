/*
 * Plays animations on numbered tracks, each holding a current entry and a linked queue behind it.
 * SetAnimation replaces the entry, AddAnimation appends to the queue, UpdateTrack moves time on,
 * fires events and hands over to the next entry, and Apply turns the current times into slot
 * attachments. Entries are recycled through a free list. Signal handlers may change tracks in the
 * middle of a call, so the stepping code checks after an emit that its entry is still current
 * before going on.
 */
#include "platform/rig/AnimationState.h"

#include <cmath>
#include <limits>

#include "platform/engine/Log.h"

namespace platform::rig {

void TrackEntry::NoteAnimation() {
  duration_ = animation_->duration;
  keyed_ = !animation_->attachments.empty();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const auto& events = animation_->events;
  // The reversed infinities stand for no events: FireEvents then returns at its first test.
  firstEvent_ = kInf;
  lastEvent_ = -kInf;
  sortedEvents_ = false;
  // An empty span: the first quiet step works it out.
  quietFrom_ = kInf;
  quietUntil_ = -kInf;
  bool sorted = true;
  for (size_t i = 0; i < events.size(); ++i) {
    const EventData& e = events[i];
    if (std::isnan(e.time)) {
      // A time that compares false either way: every step walks the list.
      firstEvent_ = -kInf;
      lastEvent_ = kInf;
      return;
    }
    if (e.time < firstEvent_) firstEvent_ = e.time;
    if (e.time > lastEvent_) lastEvent_ = e.time;
    if (i > 0 && e.time < events[i - 1].time) sorted = false;
  }
  sortedEvents_ = sorted;
}

void AnimationState::TrackList::Grow(size_t n) {
  if (n <= size_) return;
  if (n > inline_.size()) {
    // The tracks are copied out of the inline array only on the first move; later growth finds
    // them in more_ already.
    if (data_ == inline_.data()) more_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
    more_.resize(n, nullptr);
    // Set again after each resize, which may have moved the storage.
    data_ = more_.data();
  }
  size_ = n;
}

// Moves the clock without firing events or counting loops. With a duration of 2, a track time of 5
// gives 1 when looping and 2 when not; a looping time of exactly 4 gives 0.
void TrackEntry::SetTrackTime(float time) {
  trackTime_ = time < 0 ? 0 : time;
  const float d = animation_ ? animation_->duration : 0;
  if (d <= 0) {
    animationTime_ = 0;
  } else if (loop_) {
    float t = trackTime_;
    while (t >= d) t -= d;
    animationTime_ = t;
  } else {
    animationTime_ = trackTime_ < d ? trackTime_ : d;
  }
}

AnimationState::AnimationState(std::shared_ptr<const RigData> data) : data_(std::move(data)) {}

void AnimationState::EnsureTrack(int trackIndex) {
  if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.Grow(static_cast<size_t>(trackIndex) + 1);
}

// Takes a recycled entry first, then an inline one, then a heap one. The heap entries are held by
// pointer, so growing the vector does not move them. generation_ is deliberately not among the
// fields set here: it has to keep counting across reuse.
TrackEntry* AnimationState::NewEntry(int trackIndex, const AnimationData* animation, bool loop) {
  TrackEntry* e;
  if (!free_.empty()) {
    e = free_.back();
    free_.pop_back();
  } else if (inlineUsed_ < kInlineEntries) {
    e = &inlineEntries_[inlineUsed_++];
  } else {
    entries_.push_back(std::make_unique<TrackEntry>());
    e = entries_.back().get();
  }
  e->animation_ = animation;
  e->NoteAnimation();
  e->trackIndex_ = trackIndex;
  e->loop_ = loop;
  e->trackTime_ = 0;
  e->animationTime_ = 0;
  e->timeScale_ = 1;
  e->delay_ = 0;
  e->loopsDone_ = 0;
  e->next_ = nullptr;
  return e;
}

// The raised generation lets Still notice an entry that was recycled at the same address.
void AnimationState::Dispose(TrackEntry* entry) {
  entry->complete_.Clear();
  entry->next_ = nullptr;
  ++entry->generation_;
  free_.push_back(entry);
}

void AnimationState::DisposeQueue(TrackEntry* entry) {
  while (entry) {
    TrackEntry* next = entry->next_;
    Dispose(entry);
    entry = next;
  }
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
  const AnimationData* animation = data_->FindAnimation(animationName);
  if (!animation) {
    engine::Log::Warning("rig '" + data_->name + "': no animation '" + animationName + "'");
    return nullptr;
  }
  return SetAnimation(trackIndex, animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, int animationIndex, bool loop) {
  if (animationIndex < 0 || static_cast<size_t>(animationIndex) >= data_->animations.size()) {
    engine::Log::Warning("rig '" + data_->name + "': no animation at " + std::to_string(animationIndex));
    return nullptr;
  }
  return SetAnimation(trackIndex, &data_->animations[static_cast<size_t>(animationIndex)], loop);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const AnimationData* animation, bool loop) {
  if (trackIndex < 0 || !animation) return nullptr;
  EnsureTrack(trackIndex);
  const size_t t = static_cast<size_t>(trackIndex);
  // Taken before the old entry goes back to the free list, so the two are different objects while
  // end handlers run.
  TrackEntry* entry = NewEntry(trackIndex, animation, loop);
  TrackEntry* old = tracks_[t];
  tracks_[t] = entry;
  if (old) {
    // Queued entries that never played are dropped without an end signal.
    DisposeQueue(old->next_);
    old->next_ = nullptr;
    end_.Emit(*old);
    Dispose(old);
  }
  // An end handler may have put another animation on the track; this entry then gets no start
  // signal.
  if (tracks_[t] == entry) start_.Emit(*entry);
  return entry;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay) {
  if (trackIndex < 0) return nullptr;
  EnsureTrack(trackIndex);
  TrackEntry* last = tracks_[static_cast<size_t>(trackIndex)];
  // On an empty track the animation starts at once and the delay is ignored.
  if (!last) return SetAnimation(trackIndex, animationName, loop);
  const AnimationData* animation = data_->FindAnimation(animationName);
  if (!animation) {
    engine::Log::Warning("rig '" + data_->name + "': no animation '" + animationName + "'");
    return nullptr;
  }
  while (last->next_) last = last->next_;
  TrackEntry* entry = NewEntry(trackIndex, animation, loop);
  // The delay is measured on the previous entry's track time. Zero or less counts from the end of
  // its first play: a duration of 2 with -0.5 gives 1.5. A positive delay is used as it is.
  entry->delay_ = delay <= 0 ? last->duration_ + delay : delay;
  last->next_ = entry;
  return entry;
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
  return trackIndex >= 0 && static_cast<size_t>(trackIndex) < tracks_.size() ? tracks_[static_cast<size_t>(trackIndex)]
                                                                              : nullptr;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
  TrackEntry* old = tracks_[static_cast<size_t>(trackIndex)];
  if (!old) return;
  // Emptied before the end signal, so an animation that a handler starts on this track stays.
  tracks_[static_cast<size_t>(trackIndex)] = nullptr;
  DisposeQueue(old->next_);
  old->next_ = nullptr;
  end_.Emit(*old);
  Dispose(old);
}

void AnimationState::ClearTracks() {
  // The size is read on each pass, because an end handler may add tracks.
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

bool AnimationState::Still(size_t track, TrackEntry* entry, uint64_t generation) const {
  return track < tracks_.size() && tracks_[track] == entry && entry->generation_ == generation;
}

// The end is exclusive in mid-animation, so an event at 0.5 is left out of the step 0 to 0.5 and
// fires in the step starting at 0.5. A step reaching the animation's end includes it. Returns
// false once a handler has changed the track, and the caller must then leave the entry alone.
bool AnimationState::FireEvents(size_t track, TrackEntry* entry, float from, float to, bool inclusiveEnd) {
  // Only an event timed within [from, to] can fire; outside the span nothing would.
  if (to < entry->firstEvent_ || entry->lastEvent_ < from) return true;
  const uint64_t generation = entry->generation_;
  for (const EventData& e : entry->animation_->events) {
    if (e.time < from) continue;
    if (e.time > to || (!inclusiveEnd && e.time == to)) break;
    event_.Emit(*entry, e);
    if (!Still(track, entry, generation)) return false;
  }
  return true;
}

// Returns false when the entry stopped being current, through a handler or through the handover to
// the next one.
bool AnimationState::UpdateTrack(size_t track, float delta) {
  TrackEntry* entry = tracks_[track];
  const uint64_t generation = entry->generation_;
  const float d = entry->duration_;
  float remaining = delta * entry->timeScale_;
  if (remaining < 0) remaining = 0;
  entry->trackTime_ += remaining;
  // The count goes up before the signals, so handlers see this play included. The check between
  // the two emits matters because a disposed entry may already be serving another animation.
  auto complete = [&] {
    ++entry->loopsDone_;
    completeAll_.Emit(*entry);
    if (!Still(track, entry, generation)) return false;
    entry->complete_.Emit(*entry);
    return Still(track, entry, generation);
  };
  if (d <= 0) {
    // No length: every step that reaches it plays it through once.
    if (remaining > 0 && (entry->loop_ || entry->loopsDone_ == 0)) {
      if (!FireEvents(track, entry, 0, 0, true) || !complete()) return false;
    }
  } else {
    // One step can finish several loops. With d = 1, a position of 0.75 and 2.5 remaining, the
    // passes use 0.25, 1 and 1, completing three times, and the last 0.25 becomes the new
    // position.
    while (remaining > 0) {
      // A finished one-shot rests at its end, while its track time runs on so that a queued entry
      // can still fall due.
      if (!entry->loop_ && entry->loopsDone_ > 0) break;
      const float space = d - entry->animationTime_;
      if (remaining < space) {
        const float from = entry->animationTime_;
        entry->animationTime_ += remaining;
        if (!FireEvents(track, entry, from, entry->animationTime_, false)) return false;
        break;
      }
      const float from = entry->animationTime_;
      remaining -= space;
      entry->animationTime_ = d;
      if (!FireEvents(track, entry, from, d, true) || !complete()) return false;
      if (entry->loop_) entry->animationTime_ = 0;
    }
  }
  TrackEntry* next = entry->next_;
  // At most one handover happens per call, and the time beyond the delay is not passed on: the
  // next entry starts at 0.
  if (next && entry->trackTime_ >= next->delay_) {
    entry->next_ = nullptr;
    tracks_[track] = next;
    end_.Emit(*entry);
    Dispose(entry);
    if (tracks_[track] == next) start_.Emit(*next);
    return false;
  }
  return true;
}

bool AnimationState::NoEventIn(TrackEntry& entry, float from, float to) {
  float next = std::numeric_limits<float>::infinity();
  for (const EventData& e : entry.animation_->events) {
    if (e.time >= from) {
      next = e.time;
      break;
    }
  }
  entry.quietFrom_ = from;
  entry.quietUntil_ = next;
  return to <= next;
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Tracks apply in index order, so a higher one wins when two key the same slot.
  for (const TrackEntry* entry : tracks_) {
    if (!entry || !entry->keyed_) continue;
    const float t = entry->animationTime_;
    for (const AttachmentKey& key : entry->animation_->attachments) {
      // Keys are replayed from the start up to the current time, so the last one due for a slot
      // decides; the break needs them sorted by time.
      if (key.time > t) break;
      if (Slot* slot = skeleton.SlotOfData(key.slotIndex)) slot->SetAttachment(skeleton.AttachmentOfData(key.attachmentIndex));
    }
  }
}

}  // namespace platform::rig
