#pragma once
// The progress of a move whose shots each fill a slot of their own: a slot runs from 0
// (just fired) to 1 (done), and what is left of the move is one less their mean.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Orvane::MainGame {

class SlotRates {
 public:
  void Assign(int count) { rates_.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0f); }
  void Clear() { rates_.clear(); }
  bool Empty() const { return rates_.empty(); }
  bool Has(int slot) const { return slot >= 0 && slot < static_cast<int>(rates_.size()); }
  // Held in [0, 1]; a slot the list no longer has (a new start cleared it) is left alone.
  void Set(int slot, float rate) {
    if (Has(slot)) rates_[static_cast<std::size_t>(slot)] = std::clamp(rate, 0.0f, 1.0f);
  }
  float Remaining() const {
    float sum = 0;
    for (float r : rates_) sum += r;
    return 1.0f - sum / static_cast<float>(rates_.size());
  }
  const std::vector<float>& List() const { return rates_; }

 private:
  std::vector<float> rates_;
};

}  // namespace Orvane::MainGame
