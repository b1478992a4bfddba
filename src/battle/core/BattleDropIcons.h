#pragma once
// What the battle asks of the screen when a defeated enemy's gold and matatabi are paid:
// icons that fly from the enemy to the HUD and hand the amount over as they land. The
// battle owns this hook; the HUD implements it (ui/BattleDropIconControllers.h) and hands
// it to the battle's UI manager. Without one every drop is shown at once.
#include <functional>
#include <string>

#include "battle/specialmoves/DropItemObject.h"
#include "core/INumeralEx.h"
#include "platform/engine/Math.h"

namespace Orvane::MainGame {

class IBattleDropIcons {
 public:
  using AddValueCallback = std::function<void(const Utility::INumeralEx&)>;
  virtual ~IBattleDropIcons() = default;

  // The sprite keys of the gold and matatabi icons.
  virtual void SetDropIcons(const std::string& goldIcon, const std::string& matatabiIcon) = 0;
  // Flies `count` icons of the item from a screen point, handing `quantity` over in
  // shares as they land; where no icon serves the item, hands it all over at once.
  virtual void FlyDrop(DropItemObject::ItemType itemType, platform::engine::Vector2 screenPosition,
                       const Utility::INumeralEx& quantity, int count, float delay, bool isPlaySe,
                       AddValueCallback addValueCallback) = 0;
};

}  // namespace Orvane::MainGame
