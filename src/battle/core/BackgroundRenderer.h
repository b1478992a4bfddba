#pragma once
// One backdrop quad of the field: a material whose texture is tiled and offset across
// the quad, and the colour and float properties its shader reads. The quad's size and
// place are its transform's; its drawing depth is the transform's local z.
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Orvane::MainGame {

class BackgroundRenderer : public platform::engine::Behaviour {
 public:
  std::shared_ptr<platform::assets::Material> material;
  platform::engine::Vector2 textureScale{1, 1};
  platform::engine::Vector2 textureOffset{0, 0};
  std::map<std::string, platform::engine::Color> colors;
  std::map<std::string, float> floats;
};

}  // namespace Orvane::MainGame
