#pragma once
// The offline-income rates, also applied to gold and matatabi packs.
#include <cstdint>

#include "state/player/StateOrderLog.h"

namespace Orvane {

class OfflineRewardController {
 public:
  OfflineRewardController() { StateOrderLog::Record(StateOrderLog::Step::Create, "OfflineRewardController"); }
  void Initialize() { StateOrderLog::Record(StateOrderLog::Step::Initialize, "OfflineRewardController"); }
  void SaveOfflineRewardData() { StateOrderLog::Record(StateOrderLog::Step::Save, "OfflineRewardController"); }

  float GoldRate() const { return goldRate_; }
  void SetGoldRate(float rate) { goldRate_ = rate; }
  float MatatabiRate() const { return matatabiRate_; }
  void SetMatatabiRate(float rate) { matatabiRate_ = rate; }
  int32_t AddItemCount() const { return addItemCount_; }
  void SetAddItemCount(int32_t count) { addItemCount_ = count; }

 private:
  float goldRate_ = 1.0f;
  float matatabiRate_ = 1.0f;
  int32_t addItemCount_ = 1;
};

}  // namespace Orvane
