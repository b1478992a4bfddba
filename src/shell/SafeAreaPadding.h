#pragma once
// Fits its rectangle into its parent's, minus the parts of the screen outside the
// device's safe area (notches, rounded corners, system bars). It fits on the first
// frame with a known device orientation, again when the orientation changes (unless the
// last fitting was in portrait), and after every screen-size change.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class SafeAreaPadding : public platform::engine::Behaviour {
 public:
  // The safe area read from the screen on first use, kept until the next reset.
  static platform::engine::Rect SafeArea();
  // Notes the current screen size and forgets the safe area (the title scene does this).
  static void ResetSafeArea();
  // The rectangle of the outermost canvas above the component.
  platform::ui::RectTransform* ParentCanvas();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // False, and nothing changed, while the parent has no size yet.
  bool Fit();

  static platform::engine::Vector2 screenSize;
  static std::optional<platform::engine::Rect> safeArea;
  std::optional<platform::engine::DeviceOrientation> postOrientation;
  platform::ui::RectTransform* rectTransform = nullptr;
  platform::ui::RectTransform* parentCanvas = nullptr;
};

}  // namespace Orvane
