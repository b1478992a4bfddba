#pragma once
// One quest as the screens and the progress counters see it.
namespace Orvane {

class IQuestData {
 public:
  virtual ~IQuestData() = default;
  // Done and waiting to be claimed.
  virtual bool IsPossibleGetReward() const = 0;
  virtual bool IsReceive() const = 0;
};

}  // namespace Orvane
