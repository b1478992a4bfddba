#pragma once
// Headless world renderers of battle objects: the model the window draws later.
#include <string>

#include "platform/engine/Component.h"

namespace platform::engine {

// Draws an object and its children as one unit at its layer and order.
class SortingGroup : public Behaviour {
 public:
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

// The streak behind a moving object; only whether it is emitting is modelled.
class TrailRenderer : public Behaviour {
 public:
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  void Clear() { ++clears_; }
  int Clears() const { return clears_; }

 private:
  bool emitting_ = true;
  int clears_ = 0;
};

}  // namespace platform::engine
