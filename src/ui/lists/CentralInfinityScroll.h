#pragma once
// The recycling list made into a carousel: its margins let the first and the last item
// reach the viewport's middle, it tracks the cell nearest the middle (Central), tells every
// cell how far it is from the middle, and after the finger lets go it glides to the nearest
// item so that one item always rests in the middle.
#include <cfloat>
#include <cmath>
#include <functional>

#include "platform/engine/Time.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane::Utility {

template <typename T>
class CentralInfinityScroll : public CommonInfinityScroll<T> {
  using Base = CommonInfinityScroll<T>;

 public:
  using typename Base::ChangeCallback;
  using typename Base::InitializeCallback;
  using typename Base::IrregularItemList;
  using Vector2 = platform::engine::Vector2;

  // Glide speed in layout units per second (of unscaled time).
  float autoScrollSpeed = 1000;

  T* Central() const { return central_; }
  bool IsSnapping() const { return snapping_; }

  void Initialize(int maxCount, ChangeCallback changeCallback, InitializeCallback initializeCallback = {},
                  IrregularItemList irregularItemList = {}) override {
    SettinePadding();
    Base::Initialize(maxCount, std::move(changeCallback), std::move(initializeCallback), std::move(irregularItemList));
    SetCentral();
  }
  void ResetInfo() override {
    Base::ResetInfo();
    SetCentral();
  }
  void OnScrollMove() override {
    Base::OnScrollMove();
    SetCentral();
    if (!snapping_ && this->GetGameObject().ActiveInHierarchy()) StartSnap();
  }

  // Margins that let the first and the last item rest in the middle.
  void SettinePadding() {
    platform::ui::ScrollRect* view = this->scroll.Get();
    if (!view) return;
    const platform::engine::Rect vp = this->ViewportRect();
    if (view->Horizontal()) {
      this->left = this->right = (vp.width - this->cellSize.x) * 0.5f;
    } else if (view->Vertical()) {
      this->top = this->bottom = (vp.height - this->cellSize.y) * 0.5f;
    }
  }

  void SetCentral() {
    platform::ui::ScrollRect* view = this->scroll.Get();
    if (!view) return;
    T* before = central_;
    const bool horizontal = this->IsHorizontal();
    const platform::engine::Rect vp = this->ViewportRect();
    const Vector2 at = this->GetPosition();
    const float half = (horizontal ? vp.width : vp.height) * 0.5f;
    const float middle = horizontal ? half - at.x : half + at.y;
    auto distance = [&](IInfinityScrollChild& child) {
      const Vector2 p = child.GetRectTransform()->AnchoredPosition();
      return horizontal ? std::fabs(p.x + this->cellSize.x * 0.5f - middle)
                        : std::fabs(-p.y + this->cellSize.y * 0.5f - middle);
    };
    float best = FLT_MAX;
    for (T* cell : this->ItemList()) {
      const float d = distance(*cell);
      cell->SetCentralDistanceRate(d / half);
      if (d < best) {
        best = d;
        central_ = cell;
      }
    }
    for (auto& [index, child] : this->GetIrregularItemList()) {
      auto* central = dynamic_cast<ICentralInfinityScrollChild*>(child);
      if (!central || !central->GetRectTransform()) continue;
      const float d = distance(*central);
      central->SetCentralDistanceRate(d / half);
      if (d < best) {
        best = d;
        central_ = dynamic_cast<T*>(child);
      }
    }
    if (central_ != before) OnChangeCentral();
  }

  // Glides to the item nearest the middle; the callback receives its index.
  void MoveCentralAnimation(float time = 0.5f, std::function<void(int)> callback = {}) {
    this->SetCenterAnimation(NearestIndex(), std::move(callback), time);
  }

 protected:
  // Derived lists react to a change of the centred item.
  virtual void OnChangeCentral() {}

  void OnEnable() override { StartSnap(); }
  void OnDisable() override {
    snapping_ = false;  // its sequence stops with the component
    Base::OnDisable();
  }

 private:
  int NearestIndex() const {
    const Vector2 at = this->GetPosition();
    float line = this->IsHorizontal() ? std::floor((this->ItemWidth() * 0.5f - at.x) / this->ItemWidth())
                                      : std::floor((at.y + this->ItemHeight() * 0.5f) / this->ItemHeight());
    if (!std::isfinite(line)) line = 0;
    return std::clamp(static_cast<int>(std::clamp(line, -1e9f, 1e9f)), 0, std::max(0, this->MaxItemCount() - 1));
  }
  bool Held() const {
    platform::ui::ScrollRect* view = this->scroll.Get();
    return this->IsAnimationScroll() || (view && view->IsFingerDown());
  }

  void StartSnap() {
    if (!this->scroll) return;
    // Set before the start: the sequence's first turn runs at once and moves the content,
    // whose change must not start a second one.
    snapping_ = true;
    moveCentralSequence_ = platform::async::StartCoroutine(*this, Snap());
  }

  platform::async::Sequence Snap() {
    platform::async::WaitWhile held([this] { return Held(); });
    co_await held;
    platform::async::WaitWhile fast([this] {
      platform::ui::ScrollRect* view = this->scroll.Get();
      if (!view) return false;
      const Vector2 v = view->Velocity();
      return std::fabs(this->IsHorizontal() ? v.x : v.y) > autoScrollSpeed / 10;
    });
    co_await fast;
    platform::ui::ScrollRect* view = this->scroll.Get();
    if (!view) {
      snapping_ = false;
      co_return;
    }
    const bool horizontal = this->IsHorizontal();
    const Vector2 target = this->CenterPosition(NearestIndex());
    auto remaining = [&] {
      const Vector2 at = this->GetPosition();
      return horizontal ? target.x - at.x : target.y - at.y;
    };
    for (;;) {
      const float step = autoScrollSpeed * platform::engine::Time::UnscaledDeltaTime();
      const float left = remaining();
      if (!(step < std::fabs(left)) || Held()) break;
      Vector2 at = this->GetPosition();
      (horizontal ? at.x : at.y) += left > 0 ? step : -step;
      view->SetContentOffset(at);
      view->SetVelocity({});
      co_await platform::async::NextFrame();
      view = this->scroll.Get();
      if (!view) {
        snapping_ = false;
        co_return;
      }
    }
    if (!Held()) {
      view->SetContentOffset(target);
      view->SetVelocity({});
    }
    moveCentralSequence_ = {};
    snapping_ = false;
    if (Held()) StartSnap();
  }

  T* central_ = nullptr;
  bool snapping_ = false;
  platform::async::SequenceHandle moveCentralSequence_;
};

}  // namespace Orvane::Utility
