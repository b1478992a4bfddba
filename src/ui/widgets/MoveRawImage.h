#pragma once
// Scrolls a raw image's texture endlessly (a moving background); the texture wraps.
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class MoveRawImage : public platform::engine::Behaviour {
 public:
  void SetRawImage(platform::ui::RawImage* image) { rawImage_ = image; }
  // Texture-rectangle units per second.
  void SetMoveValue(platform::engine::Vector2 value) { moveValue_ = value; }
  platform::engine::Vector2 MoveValue() const { return moveValue_; }

 protected:
  void OnEnable() override;

 private:
  platform::async::Sequence Scroll();

  platform::ui::RawImage* rawImage_ = nullptr;
  platform::engine::Vector2 moveValue_;
};

// Sets a raw image's texture rectangle once from the texture's whole-number proportion.
class AspectFitter : public platform::engine::Behaviour {
 public:
  void SetImage(platform::ui::RawImage* image) { image_ = image; }
  // The texture the image shows, in pixels.
  void SetTextureSize(int width, int height) {
    textureWidth_ = width;
    textureHeight_ = height;
  }
  bool IsWidthAdjust() const { return isWidthAdjust_; }
  void SetIsWidthAdjust(bool value) { isWidthAdjust_ = value; }
  // The fit itself: (q, 1) with width adjust, else (1, q), q a whole-number quotient.
  static platform::engine::Rect Fit(platform::engine::Rect uv, int width, int height, bool isWidthAdjust);

 protected:
  void Start() override;

 private:
  platform::async::Sequence FitAfterFirstFrame();

  platform::ui::RawImage* image_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool isWidthAdjust_ = true;
};

}  // namespace Orvane
