#pragma once
// Private copies of sprites (a copied texture under the source's name), tracked until
// destroyed. The main scene destroys what is left when it ends.
#include <memory>
#include <vector>

#include "platform/assets/Assets.h"

namespace Orvane {

class SpriteInstantiate {
 public:
  using Sprite = std::shared_ptr<platform::assets::SpriteAsset>;
  // A copy of the sprite with its own texture; none for no sprite.
  static Sprite Instantiate(const Sprite& sprite);
  // Destroys a copy that still exists, texture and all, and forgets it.
  static void Destroy(const Sprite& sprite);
  static void AllDestroy();
  static const std::vector<Sprite>& SpriteList();
};

}  // namespace Orvane
