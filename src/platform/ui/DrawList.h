#pragma once
// What the core hands a backend each frame: plain draw commands in draw order, in
// logical screen pixels (origin bottom-left, as the input's positions). A backend only
// reads it; each command names the node it came from, so tests and tools can find
// what was drawn for an object.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace platform::ui {

// One corner of a mesh, in screen pixels.
struct MeshVertex {
  engine::Vector2 position{};
  engine::Color color{};
  engine::Vector2 uv{};
};

// One styled piece of a laid-out text, in screen pixels: its box (origin bottom-left)
// and the baseline's height above the box's bottom.
struct DrawTextRun {
  std::string text;
  std::string sprite;
  engine::Rect rect{};
  float baseline = 0;
  float size = 0;
  engine::Color color{};
  bool bold = false;
  bool underline = false;
};

struct DrawCommand {
  // Mesh: a triangle list with colours per vertex (a graphic shaped by a mesh effect),
  // textured with `sprite` when it names one.
  // Rig: a rig's placeholder, its box filled in `color` and outlined, with `text` (the
  // rig's name) and `detail` (its animation) as a caption.
  enum class Kind { Rect, Sprite, Text, PushClip, PopClip, Mesh, Rig };
  Kind kind = Kind::Rect;
  engine::Rect rect{};
  engine::Color color{};
  std::string sprite;     // Sprite: the asset key
  std::string text;       // Text
  float fontSize = 0;     // Text: pixel height
  std::string path;       // the node's path from its root ("Canvas/Panel/Icon")
  std::string material;   // the graphic's material ("" the default)
  std::vector<MeshVertex> vertices;  // Mesh: three a triangle
  // Text of a label: its runs, the font file and face they were measured with, and the
  // material's outline (width in pixels). Without runs, `text` is a caption.
  std::vector<DrawTextRun> runs;
  std::string fontFile;
  int fontFace = 0;
  engine::Color outlineColor{};
  float outlineWidth = 0;
  // Rect and Sprite: the part of the sprite drawn over `rect`, in texture coordinates
  // (past 0..1 wraps); a filled image's fill (0..1, -1 when not filled).
  engine::Rect uv{0, 0, 1, 1};
  float fill = -1;
  // A hole left undrawn inside `rect` (a hole mask's).
  bool holed = false;
  engine::Rect hole{};
  // Rig: the current animation of track 0 ("" for none).
  std::string detail;
  // Rig: the material's fills, already mixed into `color`: the status tint
  // (`fillColorSub` by `fillAmountSub`) under the hit flash (`fillColor` by
  // `fillAmount`); amounts 0 for none.
  engine::Color fillColor{1, 1, 1, 1};
  float fillAmount = 0;
  engine::Color fillColorSub{1, 1, 1, 1};
  float fillAmountSub = 0;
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
  void AddMesh(engine::Rect bounds, std::vector<MeshVertex> triangles, std::string sprite, std::string path = {});
  // Appends a command as it stands (a copy of another list's).
  void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
  void InsertAt(size_t index, DrawCommand command) {
    commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(index), std::move(command));
  }

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  DrawCommand& LastMutable() { return commands_.back(); }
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

// The current engine's scene as a draw list: the world's sprite renderers by sorting
// order, then the UI tree after its layout pass, in draw order (Tree.h): images as
// rectangles, as sprites when they have one, as meshes when a mesh effect shapes them,
// tinted by their colour and their canvas groups' alpha. Inactive or disabled parts
// draw nothing; texts as their laid-out runs. The logical size is the screen's.
DrawList BuildDrawList();

}  // namespace platform::ui
