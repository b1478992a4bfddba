#pragma once
// The label every TextEx wraps: the UI text with a change event raised after each
// write of its text.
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

 private:
  platform::engine::Signal<> onChangeText_;
};

}  // namespace Orvane
