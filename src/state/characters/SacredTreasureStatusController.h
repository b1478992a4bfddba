#pragma once
// The sacred treasures and boxes: no treasure yet; unopened boxes by count.
#include <cstdint>
#include <vector>

#include "state/player/Callbacks.h"
#include <cstdint>
#include <vector>

#include "state/player/StateOrderLog.h"

namespace Orvane {
class ReincarnationController;
class SkillManager;

class SacredTreasureStatusController {
 public:
  SacredTreasureStatusController() { StateOrderLog::Record(StateOrderLog::Step::Create, "SacredTreasureStatusController"); }
  virtual ~SacredTreasureStatusController() = default;
  void Initialize(ReincarnationController& /*reincarnationController*/, SkillManager& /*skillManager*/) {
    StateOrderLog::Record(StateOrderLog::Step::Initialize, "SacredTreasureStatusController");
  }
  // The treasures whose boxes a first clear of the stage yields: none until the box
  // drop tables are read.
  virtual std::vector<int32_t> GetSacredBoxDrop(int32_t /*stageId*/, int32_t /*reincarnationCount*/) const { return {}; }
  void SaveSacredTreasureData() { StateOrderLog::Record(StateOrderLog::Step::Save, "SacredTreasureStatusController"); }

  // Whether some treasure is owned; none yet.
  bool HasAnySacredTreasure() const { return false; }
  // Unopened boxes, one count per kind.
  const std::vector<int32_t>& SacredBoxCountList() const { return sacredBoxCountList_; }
  // Adds unopened boxes of one kind and raises OnAddSacredBox.
  void AddSacredBox(std::size_t kind, int32_t count) {
    if (sacredBoxCountList_.size() <= kind) sacredBoxCountList_.resize(kind + 1, 0);
    sacredBoxCountList_[kind] += count;
    OnAddSacredBox.Invoke();
  }
  Callbacks<> OnHas;
  Callbacks<> OnAddSacredBox;

  // The skill totals' extra drop rate of sacred boxes.
  void SetSacredBoxDropAddRate(float rate) { sacredBoxDropAddRate_ = rate; }
  float SacredBoxDropAddRate() const { return sacredBoxDropAddRate_; }

 private:
  std::vector<int32_t> sacredBoxCountList_;
  float sacredBoxDropAddRate_ = 0;
};

}  // namespace Orvane
