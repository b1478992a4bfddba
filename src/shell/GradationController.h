#pragma once
// Colours a UI graphic with a two-colour gradient, bottom to top (or left to right when
// not reversed), times the graphic's own colour, each time its mesh is rebuilt.
#include "platform/engine/Math.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class GradationController : public platform::ui::BaseMeshEffect {
 public:
  void SetColor(platform::engine::Color color);
  void SetColor(platform::engine::Color top, platform::engine::Color bottom);
  platform::engine::Color ColorTop() const { return colorTop; }
  platform::engine::Color ColorBottom() const { return colorBottom; }
  bool IsReversal() const { return isReversal; }
  void SetIsReversal(bool vertical);

  void ModifyMesh(platform::ui::VertexHelper& vh) override;

 private:
  platform::engine::Color colorTop{1, 1, 1, 1};
  platform::engine::Color colorBottom{1, 1, 1, 1};
  bool isReversal = true;
};

}  // namespace Orvane
