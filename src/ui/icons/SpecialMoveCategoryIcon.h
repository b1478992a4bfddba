#pragma once
// The coloured category badge of a special move.
#include <string>

#include "core/GameTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"

namespace Orvane {

class TextEx;

class SpecialMoveCategoryIcon : public platform::engine::Behaviour {
 public:
  // The badge: its back image with the category's name on it.
  static SpecialMoveCategoryIcon* Create(const std::string& name, platform::engine::GameObject* parent,
                                         platform::engine::Vector2 size = {120, 40});

  void SetCategory(SpecialMoveCategory category);

  platform::ui::Image* BackImage() const { return backImage_.Get(); }
  TextEx* Text() const { return text_.Get(); }
  void SetParts(platform::ui::Image* backImage, TextEx* text);

 private:
  platform::engine::Handle<platform::ui::Image> backImage_;
  platform::engine::Handle<TextEx> text_;
};

}  // namespace Orvane
