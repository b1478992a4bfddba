#pragma once
// The full-screen input cover of the app root: it swallows every touch while at least
// one holder holds it. Holders form a set, so holding twice needs one release.
#include <cstdint>
#include <set>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class OverlayManager : public platform::engine::Behaviour {
 public:
  // Sorting order of the cover's canvas: above every screen and dialog.
  static constexpr int CoverSortingOrder = 32000;

  void SetEnableCover(const platform::engine::Object* holder);
  void ResetEnableCover(const platform::engine::Object* holder);
  void Clear();

  // Whether the cover takes touches now.
  bool IsBlocking() const;
  std::size_t HolderCount() const { return setList_.size(); }
  platform::ui::Image* CoverImage() const { return coverImage_.Get(); }

 protected:
  void Awake() override;

 private:
  void Apply();
  platform::engine::Handle<platform::ui::Image> coverImage_;
  std::set<uint64_t> setList_;
};

}  // namespace Orvane
