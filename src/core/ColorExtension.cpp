/*
 * Reads the whole colour, changes alpha and writes it back through the setter; alpha is passed on
 * without clamping.
 */
#include "core/ColorExtension.h"

namespace Orvane::ColorExtension {

void SetAlpha(platform::ui::Graphic& image, float alpha) {
  auto color = image.GetColor();
  color.a = alpha;
  image.SetColor(color);
}

void SetAlpha(platform::ui::SpriteRenderer& renderer, float alpha) {
  auto color = renderer.GetColor();
  color.a = alpha;
  renderer.SetColor(color);
}

}  // namespace Orvane::ColorExtension
