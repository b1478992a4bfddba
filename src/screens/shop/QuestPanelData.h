#pragma once
// One quest as a list shows it, with its claim sequence: a repeat quest claims once per
// target its value holds, one claim every 0.05 s, on the row that hosts it. The sequence
// moves with the quest when rows recycle, and whatever it has not yet claimed can be
// claimed at once, so a claim is neither lost nor made twice.
#include <cstdint>
#include <functional>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "core/types/MissionType.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "state/player/IQuestData.h"

namespace Orvane {

class QuestPanelData {
 public:
  using RewardAction = std::function<void(int32_t, const Utility::INumeralEx&)>;
  using Action = std::function<void()>;
  static constexpr float ClaimInterval = 0.05f;

  // The quest must outlive this object.
  explicit QuestPanelData(IQuestData& questData) : questData_(&questData) {}
  ~QuestPanelData();
  QuestPanelData(const QuestPanelData&) = delete;
  QuestPanelData& operator=(const QuestPanelData&) = delete;

  IQuestData& QuestData() const { return *questData_; }
  bool IsReceive() const { return questData_->IsReceive(); }
  bool IsPossibleGetReward() const { return questData_->IsPossibleGetReward(); }
  int32_t Value() const { return questData_->Value(); }
  int32_t QuestValue() const { return questData_->QuestValue(); }
  Orvane::MissionType MissionType() const { return questData_->MissionType(); }
  int32_t ItemId() const { return questData_->ItemId(); }
  Utility::IntegerEx ItemCount() const { return questData_->ItemCount(); }
  bool IsAd() const { return questData_->IsAd(); }
  float Order() const { return questData_->Order(); }
  int32_t Id() const { return questData_->Id(); }
  Callbacks<>& OnValueChenge() { return questData_->OnValueChenge; }
  Callbacks<>& OnGetReward() { return questData_->OnGetReward; }
  Callbacks<>& OnChangePossibleGetReward() { return questData_->OnChangePossibleGetReward; }

  bool IsAnimation() const { return isAnimation_; }
  // A row hosts the sequence.
  bool IsPossibleAnimation() const { return host_.Get() != nullptr; }
  platform::engine::Component* Host() const { return host_.Get(); }

  // One claim of the quest itself.
  bool GetReward() { return questData_->GetReward(); }
  // Starts the claim sequence on the host; the first claim is made at once.
  void StartAnimation();
  void ClearAnimation();
  // A running sequence leaves its host and goes on, from where it stood, on the new
  // one (none: it waits without host); then the host and both actions are replaced.
  void SetAnimationCallback(platform::engine::Component* host, RewardAction onGetReward, Action animationEndCallback);
  // Leaves the sequence without host, only when `host` is its host.
  void ResetAnimationCallback(platform::engine::Component* host);
  // Every claim still possible, made now; the sequence ends. 0 when nothing is claimable.
  int GetAllRewardValue();
  // The same, handed to the reward action in one amount.
  void GetAllReward();

 private:
  platform::async::Sequence AnimationSequence();
  void StopSequence();
  void Run();

  IQuestData* questData_;
  platform::engine::Handle<platform::engine::Component> host_;
  RewardAction onGetReward_;
  Action animationEndCallback_;
  platform::async::SequenceHandle animationSequence_;
  bool isAnimation_ = false;
  // What is left of the wait before the next claim.
  float waitLeft_ = 0;
};

}  // namespace Orvane
