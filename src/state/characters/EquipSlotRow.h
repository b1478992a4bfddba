#pragma once
// A row of equipment slots kept as slot index -> item, saved as one id a slot, with the
// slots that opened but were never filled remembered apart from the emptied ones.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Orvane {

template <class T>
class EquipSlotRow {
 public:
  // The markers of the saved list.
  static constexpr int32_t EmptyId = 0;
  static constexpr int32_t NeverSetId = -1;

  // A saved id that names an item fills its slot, the never-set marker is kept, anything
  // else leaves the slot empty.
  template <class Find>
  void Load(const std::vector<int32_t>& ids, Find find) {
    slots_.clear();
    neverSet_.clear();
    for (size_t k = 0; k < ids.size(); ++k) {
      const auto index = static_cast<int32_t>(k);
      if (T* item = find(ids[k]))
        slots_[index] = item;
      else if (ids[k] == NeverSetId)
        neverSet_.insert(index);
    }
  }

  // One id a slot below `openCount`: slots beyond it are dropped here.
  std::vector<int32_t> SavedIds(int32_t openCount) const {
    std::vector<int32_t> ids;
    for (int32_t k = 0; k < openCount; ++k) {
      const auto it = slots_.find(k);
      if (it != slots_.end())
        ids.push_back(it->second->Id());
      else
        ids.push_back(neverSet_.count(k) != 0 ? NeverSetId : EmptyId);
    }
    return ids;
  }

  int32_t IndexOf(int32_t id) const {
    for (const auto& [slot, item] : slots_)
      if (item->Id() == id) return slot;
    return -1;
  }

  T* At(int32_t index) const {
    const auto it = slots_.find(index);
    return it == slots_.end() ? nullptr : it->second;
  }

  // Empties the slot; what it held, or none.
  T* Take(int32_t index) {
    const auto it = slots_.find(index);
    if (it == slots_.end()) return nullptr;
    T* item = it->second;
    slots_.erase(it);
    return item;
  }

  // The slot an item goes to: `index` when it is an open slot, else the lowest empty one;
  // -1 when the open slots are all filled.
  int32_t Target(int32_t index, int32_t openCount) const {
    if (index >= 0 && index < openCount) return index;
    int32_t held = 0;
    for (const auto& [slot, item] : slots_)
      if (slot < openCount) ++held;
    if (held >= openCount) return -1;
    int32_t lowest = 0;
    while (slots_.count(lowest) != 0) ++lowest;
    return lowest;
  }

  void Put(int32_t index, T* item) {
    slots_[index] = item;
    neverSet_.erase(index);
  }

  // Both slots trade what they hold (an empty one stays empty) and count as set.
  void Swap(int32_t index1, int32_t index2) {
    T* first = Take(index1);
    T* second = Take(index2);
    if (first != nullptr) slots_[index2] = first;
    if (second != nullptr) slots_[index1] = second;
    neverSet_.erase(index1);
    neverSet_.erase(index2);
  }

  // The slot that just opened, the last of `openCount`, is new until something fills it.
  void Opened(int32_t openCount) { neverSet_.insert(openCount - 1); }

  const std::map<int32_t, T*>& Slots() const { return slots_; }
  const std::set<int32_t>& NeverSet() const { return neverSet_; }

 private:
  std::map<int32_t, T*> slots_;
  std::set<int32_t> neverSet_;
};

}  // namespace Orvane
