/*
 * Maps rarities and move categories to the named colours through switches whose default covers the
 * remaining values, and converts HSV to RGB by splitting the colour wheel into six sectors. The
 * functions keep no state.
 */
#include "core/ColorDefine.h"

#include <cmath>

namespace Orvane::ColorDefine {

Color RarityColor(RarityType rarityType) {
  switch (rarityType) {
    case RarityType::Uncommon:
      return UncommonRare;
    case RarityType::Rare:
      return RareRare;
    case RarityType::Epic:
      return EpicRare;
    case RarityType::Legend:
      return LegendRare;
    case RarityType::Ultimate:
      return UltimateRare;
    case RarityType::God:
      return GodRare;
    default:
      return CommonRare;
  }
}

Color CategoryColor(SpecialMoveCategory specialMoveCategory) {
  switch (specialMoveCategory) {
    case SpecialMoveCategory::Wisdom:
      return WisdomCategory;
    case SpecialMoveCategory::Fire:
      return FireCategory;
    case SpecialMoveCategory::Sky:
      return SkyCategory;
    case SpecialMoveCategory::Magic:
      return MagicCategory;
    default:
      return CatPadCategory;
  }
}

// Worked example: h 210, s 100, v 100 gives sector 3.5, so i is 3, f is 0.5, p is 0 and q is 0.5,
// and the colour is (0, 0.5, 1).
Color HSVToRGB(float h, float s, float v, float a) {
  const float hue = h / 360.0f;
  const float sat = s / 100.0f;
  const float val = v / 100.0f;
  Color c{val, val, val, a / 100.0f};
  // Without saturation or value the hue has no effect, so the result is a grey or black with the
  // alpha kept.
  if (sat == 0.0f || val == 0.0f) {
    if (val == 0.0f) c.r = c.g = c.b = 0.0f;
    return c;
  }
  float sector = hue * 6.0f;
  // A NaN or infinite hue would make the cast to int below undefined; it counts as hue 0.
  if (!std::isfinite(sector)) sector = 0.0f;
  const float floorSector = std::floor(sector);
  const float f = sector - floorSector;
  const float p = val * (1.0f - sat);
  const float q = val * (1.0f - sat * f);
  const float t = val * (1.0f - sat * (1.0f - f));
  // Hues outside 0..360 wrap around the colour wheel.
  int i = static_cast<int>(std::fmod(floorSector, 6.0f));
  // fmod keeps the sign: h -30 gives sector -0.5, floor -1, and so sector 5, the same as h 330.
  if (i < 0) i += 6;
  switch (i) {
    case 0:
      c.r = val, c.g = t, c.b = p;
      break;
    case 1:
      c.r = q, c.g = val, c.b = p;
      break;
    case 2:
      c.r = p, c.g = val, c.b = t;
      break;
    case 3:
      c.r = p, c.g = q, c.b = val;
      break;
    case 4:
      c.r = t, c.g = p, c.b = val;
      break;
    default:
      c.r = val, c.g = p, c.b = q;
      break;
  }
  return c;
}

}  // namespace Orvane::ColorDefine
