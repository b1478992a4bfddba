#pragma once
// Members in the order they joined, each keeping its own place in the list (-1 while it
// is in none): a member leaves in constant time as a hole, and Compact closes the holes
// with the others' order kept. For the per-frame lists a pass walks while members leave.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane {

template <typename T, int64_t& (*PlaceOf)(T&)>
class HoledList {
 public:
  void Add(T& member) {
    PlaceOf(member) = static_cast<int64_t>(members_.size());
    members_.push_back(&member);
  }
  void Remove(T& member) {
    int64_t& place = PlaceOf(member);
    if (place >= 0 && static_cast<size_t>(place) < members_.size() && members_[static_cast<size_t>(place)] == &member) {
      members_[static_cast<size_t>(place)] = nullptr;
      ++holes_;
    }
    place = -1;
  }
  // Holes included: a pass walks [0, Size()) and passes over the nulls.
  size_t Size() const { return members_.size(); }
  T* operator[](size_t i) const { return members_[i]; }
  // The members, holes left out.
  size_t Count() const { return members_.size() - holes_; }
  bool Empty() const { return members_.empty(); }
  void Compact() {
    if (holes_ == 0) return;
    size_t out = 0;
    for (T* member : members_) {
      if (member == nullptr) continue;
      PlaceOf(*member) = static_cast<int64_t>(out);
      members_[out++] = member;
    }
    members_.resize(out);
    holes_ = 0;
  }
  // Every member leaves at once.
  void Clear() {
    for (T* member : members_)
      if (member != nullptr) PlaceOf(*member) = -1;
    members_.clear();
    holes_ = 0;
  }

 private:
  std::vector<T*> members_;
  size_t holes_ = 0;
};

}  // namespace Orvane
