#pragma once
// The label every TextEx wraps: the UI text with a change event raised after each
// write of its text, and the fitted sizes of its TextEx worked out when first read.
#include <string>

#include "platform/engine/Signal.h"
#include "platform/ui/Text.h"

namespace Orvane {

class TextLabelEx : public platform::ui::Text {
 public:
  void SetText(std::string text) override {
    platform::ui::Text::SetText(std::move(text));
    onChangeText_.Emit();
  }
  platform::engine::Signal<>& OnChangeText() { return onChangeText_; }

  // How a size fits the box: the largest whole step down from the box's height (at
  // most `maxSize`) whose wrapped height fits, or the size whose unwrapped width fills
  // the box's width.
  enum class Fit { Height, Width };
  // The size the fit gives with the text and the box of now, worked out when the size
  // or a measure is first read: most texts are never measured again (a headless run
  // draws none).
  void FitLater(Fit fit, float maxSize, platform::engine::Rect box) {
    fit_ = fit;
    fitMax_ = maxSize;
    fitBox_ = box;
    DeferSize();
  }

 protected:
  void WorkOutSize() override;

 private:
  platform::engine::Signal<> onChangeText_;
  Fit fit_ = Fit::Height;
  float fitMax_ = 0;
  platform::engine::Rect fitBox_{};
};

}  // namespace Orvane
