#pragma once
// The tint of a UI graphic or a sprite with its alpha replaced; red, green and blue kept.
#include "platform/ui/Graphics.h"

namespace Orvane::ColorExtension {

void SetAlpha(platform::ui::Graphic& image, float alpha);
void SetAlpha(platform::ui::SpriteRenderer& renderer, float alpha);

}  // namespace Orvane::ColorExtension
