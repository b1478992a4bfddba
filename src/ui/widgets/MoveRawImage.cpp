/*
 * Changes the texture rectangle of raw images from coroutines: one shifts it every frame, the
 * other sizes it once at the end of a frame. The scrolled image must be set before OnEnable, or no
 * scroll starts.
 */
#include "ui/widgets/MoveRawImage.h"

#include "platform/async/Waits.h"
#include "platform/engine/Time.h"

namespace Orvane {

void MoveRawImage::OnEnable() {
  if (rawImage_) platform::async::StartCoroutine(*this, Scroll());
}

platform::async::Sequence MoveRawImage::Scroll() {
  // Read once; the loop then writes back its own copy, overriding changes made elsewhere.
  platform::engine::Rect rect = rawImage_->UvRect();
  co_await platform::async::NextFrame();
  for (;;) {
    const float dt = platform::engine::Time::DeltaTime();
    rect.x += dt * moveValue_.x;
    rect.y += dt * moveValue_.y;
    rawImage_->SetUvRect(rect);
    co_await platform::async::NextFrame();
  }
}

platform::engine::Rect AspectFitter::Fit(platform::engine::Rect uv, int width, int height, bool isWidthAdjust) {
  if (width <= 0 || height <= 0) return uv;
  // Integer division: 1000 by 400 gives 2, not 2.5.
  const int q = isWidthAdjust ? width / height : height / width;
  uv.width = isWidthAdjust ? static_cast<float>(q) : 1.0f;
  uv.height = isWidthAdjust ? 1.0f : static_cast<float>(q);
  return uv;
}

void AspectFitter::Start() { platform::async::StartCoroutine(*this, FitAfterFirstFrame()); }

platform::async::Sequence AspectFitter::FitAfterFirstFrame() {
  // Image and size are read after this wait, so values set later in that frame still count.
  co_await platform::async::EndOfFrame();
  if (image_) image_->SetUvRect(Fit(image_->UvRect(), textureWidth_, textureHeight_, isWidthAdjust_));
}

}  // namespace Orvane
