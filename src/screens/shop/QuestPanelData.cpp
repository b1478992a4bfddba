/*
 * Claims a quest's rewards over time in a coroutine on the hosting row. Progress lives in
 * isAnimation_ and waitLeft_, not in the coroutine, so it can be stopped on one row and resumed on
 * another.
 */
#include "screens/shop/QuestPanelData.h"

#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

namespace Orvane {

QuestPanelData::~QuestPanelData() { StopSequence(); }

// Leaves isAnimation_ and waitLeft_ alone so the sequence can resume; ClearAnimation ends it for
// good.
void QuestPanelData::StopSequence() {
  if (animationSequence_.IsRunning()) platform::async::StopCoroutine(animationSequence_);
  animationSequence_ = {};
}

void QuestPanelData::Run() {
  platform::engine::Component* host = host_.Get();
  // With an unusable host the sequence stays pending until SetAnimationCallback tries again.
  if (host == nullptr || !host->IsActiveAndEnabled() || host->IsDestroyRequested()) return;
  animationSequence_ = platform::async::StartCoroutine(*host, AnimationSequence());
}

void QuestPanelData::StartAnimation() {
  StopSequence();
  isAnimation_ = true;
  waitLeft_ = 0;
  if (IsPossibleAnimation()) {
    Run();
    return;
  }
  // No row to run on: the claims are made at once.
  while (GetReward())
    if (onGetReward_) onGetReward_(ItemId(), ItemCount());
  ClearAnimation();
  if (animationEndCallback_) animationEndCallback_();
}

platform::async::Sequence QuestPanelData::AnimationSequence() {
  while (true) {
    while (waitLeft_ > 0) {
      co_await platform::async::NextFrame();
      waitLeft_ -= static_cast<float>(platform::engine::Time::DeltaTime());
    }
    if (!GetReward()) break;
    // Set before the action, so a sequence restarted from within it still waits. Overshoot is
    // dropped: at 0.02 s per frame a wait takes three frames, 0.06 s.
    waitLeft_ = ClaimInterval;
    if (onGetReward_) onGetReward_(ItemId(), ItemCount());
  }
  // Cleared first, so the end action cannot stop the coroutine that is calling it.
  animationSequence_ = {};
  isAnimation_ = false;
  waitLeft_ = 0;
  // The end action may rebind rows: it goes last.
  if (Action end = animationEndCallback_) end();
}

void QuestPanelData::ClearAnimation() {
  StopSequence();
  isAnimation_ = false;
  waitLeft_ = 0;
}

void QuestPanelData::SetAnimationCallback(platform::engine::Component* host, RewardAction onGetReward,
                                          Action animationEndCallback) {
  if (isAnimation_) StopSequence();
  host_ = host;
  onGetReward_ = std::move(onGetReward);
  animationEndCallback_ = std::move(animationEndCallback);
  if (isAnimation_ && host != nullptr) Run();
}

void QuestPanelData::ResetAnimationCallback(platform::engine::Component* host) {
  // A row that is no longer the host must not detach the newer one.
  if (host != nullptr && host == host_.Get()) SetAnimationCallback(nullptr, nullptr, nullptr);
}

int QuestPanelData::GetAllRewardValue() {
  if (!IsPossibleGetReward()) {
    ClearAnimation();
    return 0;
  }
  int count = 0;
  while (GetReward()) ++count;
  ClearAnimation();
  return count;
}

void QuestPanelData::GetAllReward() {
  // Without a reward action nothing is claimed, so the rewards stay available.
  if (!IsPossibleGetReward() || !onGetReward_) {
    ClearAnimation();
    return;
  }
  RewardAction reward = onGetReward_;
  const int32_t id = ItemId();
  const Utility::IntegerEx each = ItemCount();
  const int n = GetAllRewardValue();
  if (n > 0) reward(id, each * static_cast<int64_t>(n));
}

}  // namespace Orvane
