#pragma once
// What the level-up item status dialogs (weapons, armour, special moves, tactics) show
// alike: the level text, the owned and unowned looks, the copies gauge and the looks of
// the level-up button.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"
#include "shell/kit/Node.h"

namespace Orvane {
class GaugeAnimation;
class GradationController;
class ItemIcon;
class LevelUpItemStatusData;
class SelectStatusButton;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

// The level-up button's looks, in the order the dialogs set them.
inline constexpr int LevelUpPossibleLook = 0;
inline constexpr int LevelUpImpossibleLook = 1;
inline constexpr int SyntheticPossibleLook = 2;
inline constexpr int SyntheticImpossibleLook = 3;

// "Common/MAX" at the highest level, otherwise the small "Lv" and the level.
std::string ItemLevelText(const LevelUpItemStatusData& data);

// Unowned: no level text, the black cover over the picture and a black icon.
void SetOwnedLook(bool has, TextEx* levelText, platform::engine::GameObject* blackCover, ItemIcon* icon);

struct CopiesGauge {
  platform::ui::Image* gaugeImage = nullptr;
  GradationController* gradation = nullptr;
  TextEx* quantityText = nullptr;
};
// The gauge's parts as the dialogs build them: a dark frame of `size` at `at` from the
// body's top left, the fill with its colours, the fill animation and the count.
struct CopiesGaugeParts {
  CopiesGauge gauge;
  GaugeAnimation* animation = nullptr;
};
CopiesGaugeParts BuildCopiesGauge(Kit::Node body, platform::engine::Vector2 size, platform::engine::Vector2 at);

// A special move's header as its dialogs show it: the picture box at the body's top left
// (what goes under the icon is added to it first), then the icon, its black cover and the
// equipped mark in it, and the rarity, status and level texts beside it.
Kit::Node BuildMovePicture(Kit::Node body);
struct MoveHeader {
  ItemIcon* icon = nullptr;
  platform::engine::GameObject* blackCover = nullptr;
  TextEx* equipText = nullptr;
  TextEx* rarityText = nullptr;
  TextEx* statusText = nullptr;
  TextEx* levelText = nullptr;
};
MoveHeader BuildMoveHeader(Kit::Node body, Kit::Node picture);

// The copies needed: the exchange batch at the highest level, otherwise the level's request.
int CopiesNeeded(const LevelUpItemStatusData& data);
// Owned and holding the copies needed.
bool IsAffordable(const LevelUpItemStatusData& data);
// Fills the gauge, its count and its colours; returns IsAffordable.
bool SetCopiesGauge(const LevelUpItemStatusData& data, const CopiesGauge& gauge);

// "Common/LevelUp" below the highest level, "Common/Synthetic" at it; enabled with its
// badge exactly when affordable.
void SetLevelUpButton(SelectStatusButton* button, const LevelUpItemStatusData& data, bool affordable);
// A level-up button with its four looks.
SelectStatusButton* CreateLevelUpButton(platform::engine::GameObject* parent);

}  // namespace Orvane::MainGame::UI
