#pragma once
// The named colours of the interface and the colours of rarities and special-move
// categories.
#include <cstdint>

#include "core/GameTypes.h"
#include "platform/engine/Math.h"

namespace Orvane::ColorDefine {

using Color = platform::engine::Color;

// A colour from its RRGGBBAA digits, each channel n / 255.
constexpr Color FromRgba(uint32_t rgba) {
  return Color{static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
               static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

inline constexpr Color Black = FromRgba(0x0A0A26FF);
inline constexpr Color Red = FromRgba(0xFF360EFF);
inline constexpr Color Blue1 = FromRgba(0x0055FFFF);
inline constexpr Color Blue2 = FromRgba(0x00AAFFFF);
inline constexpr Color Yellow1 = FromRgba(0xFFEC1AFF);
inline constexpr Color Yellow2 = FromRgba(0xFFFF4CFF);
inline constexpr Color Orange2 = FromRgba(0xFF7F00FF);
inline constexpr Color LightBlue1 = FromRgba(0x80FFFFFF);
inline constexpr Color LightBlue3 = FromRgba(0xBEDBEFFF);
inline constexpr Color Red2 = FromRgba(0xF95B4EFF);
inline constexpr Color Pink1 = FromRgba(0xFF9880FF);
inline constexpr Color Pink2 = FromRgba(0xEEC2F2FF);
inline constexpr Color Pink3 = FromRgba(0x774B7EFF);
// A level gauge in its normal state (top, bottom) and at its maximum.
inline constexpr Color LevelUpItemGaugeDefaultTopColor = FromRgba(0xFFB2DFFF);
inline constexpr Color LevelUpItemGaugeDefaultBottomColor = FromRgba(0xFF007FFF);
inline constexpr Color LevelUpItemGaugeMaxTopColor = FromRgba(0xFFEC1AFF);
inline constexpr Color LevelUpItemGaugeMaxBottomColor = FromRgba(0xFF7F00FF);
inline constexpr Color CommonRare = FromRgba(0xB8C2CCFF);
inline constexpr Color UncommonRare = FromRgba(0x61F261FF);
inline constexpr Color RareRare = FromRgba(0x4D97FFFF);
inline constexpr Color EpicRare = FromRgba(0xCC66FFFF);
inline constexpr Color LegendRare = FromRgba(0xFFEE33FF);
inline constexpr Color UltimateRare = FromRgba(0xFF4D4DFF);
inline constexpr Color GodRare = FromRgba(0xFF66FFFF);
inline constexpr Color CatPadCategory = FromRgba(0xE68600FF);
inline constexpr Color WisdomCategory = FromRgba(0x37A600FF);
inline constexpr Color FireCategory = FromRgba(0xE53900FF);
inline constexpr Color SkyCategory = FromRgba(0x0099E5FF);
inline constexpr Color MagicCategory = FromRgba(0xC939E5FF);

// Common, None and unknown rarities share the common colour.
Color RarityColor(RarityType rarityType);
// CatPad, None and unknown categories share the cat-pad colour.
Color CategoryColor(SpecialMoveCategory specialMoveCategory);
// Hue in degrees (0 to 360), saturation and value in percent (value not clamped above
// 100 %), alpha in percent.
Color HSVToRGB(float h, float s, float v, float a);

}  // namespace Orvane::ColorDefine
