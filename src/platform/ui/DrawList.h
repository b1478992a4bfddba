#pragma once
// What the core hands a backend each frame: plain draw commands in draw order, in
// logical screen pixels (origin bottom-left, as the input's positions). A backend only
// reads it; each command names the node it came from, so tests and tools can find
// what was drawn for an object.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace platform::ui {

struct DrawCommand {
  enum class Kind { Rect, Sprite, Text, PushClip, PopClip };
  Kind kind = Kind::Rect;
  engine::Rect rect{};
  engine::Color color{};
  std::string sprite;     // Sprite: the asset key
  std::string text;       // Text
  float fontSize = 0;     // Text: pixel height
  std::string path;       // the node's path from its root ("Canvas/Panel/Icon")
};

class DrawList {
 public:
  int LogicalWidth() const { return width_; }
  int LogicalHeight() const { return height_; }
  void SetLogicalSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  engine::Color ClearColor() const { return clear_; }
  void SetClearColor(engine::Color color) { clear_ = color; }

  void AddRect(engine::Rect rect, engine::Color color, std::string path = {});
  void AddSprite(engine::Rect rect, std::string sprite, engine::Color color, std::string path = {});
  void AddText(engine::Rect rect, std::string text, float fontSize, engine::Color color, std::string path = {});
  // Everything between a push and its pop is clipped to the rectangle.
  void PushClip(engine::Rect rect, std::string path = {});
  void PopClip();

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  size_t Size() const { return commands_.size(); }
  bool Empty() const { return commands_.empty(); }
  void Clear() { commands_.clear(); }
  // The first command drawn for the node at `path`, or nullptr.
  const DrawCommand* Find(std::string_view path) const;

 private:
  int width_ = 1080;
  int height_ = 1920;
  engine::Color clear_{0.04f, 0.04f, 0.04f, 1};
  std::vector<DrawCommand> commands_;
};

// The current engine's scene as a draw list: every canvas by sorting order, each drawn
// depth-first in sibling order (images as rectangles, or as sprites when they have one),
// then the world's sprite renderers by sorting order. Inactive or disabled parts draw
// nothing. The logical size is the screen's.
DrawList BuildDrawList();

}  // namespace platform::ui
