#pragma once
// What the core hands a backend each frame: plain draw commands in draw order, in
// logical screen pixels (origin bottom-left, as the input's positions). A backend only
// reads it. Commands are plain values: sprite keys, fonts, materials and node names are
// interned ids, texts, text runs and mesh vertices lie in the list's side buffers, so a
// list kept from frame to frame and built again allocates nothing once warm. Each
// command names the node it came from; the node's path is worked out only when a test
// or a tool asks for it (Path, Find).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"

namespace platform::ui {

// An interned string: the same text always has the same id, 0 is the empty one.
// Interning takes a lock; texts stay until the process ends (keys, fonts, names).
using StringId = uint32_t;
StringId Intern(std::string_view text);
std::string_view Interned(StringId id);

// One corner of a mesh, in screen pixels.
struct MeshVertex {
  engine::Vector2 position{};
  engine::Color color{};
  engine::Vector2 uv{};
};

// One styled piece of a laid-out text, in screen pixels: its box (origin bottom-left)
// and the baseline's height above the box's bottom. Its text is in the list's text
// buffer (DrawList::RunText).
struct DrawTextRun {
  uint32_t textBegin = 0;
  uint32_t textSize = 0;
  StringId sprite = 0;  // an inline sprite's key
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
  StringId sprite = 0;    // Sprite and Mesh: the asset key
  float fontSize = 0;     // Text: pixel height
  StringId material = 0;  // the graphic's material (0 the default)
  // Where it came from: a node of the scene (its instance id), or a name its adder gave
  // (a path like "Banner/Title"). A shadow is its graphic's, drawn first.
  uint64_t node = 0;
  StringId name = 0;
  bool shadow = false;
  // Text: the whole text in the text buffer; of a label also its runs, the font file
  // and face they were measured with, and the material's outline (width in pixels).
  // Without runs the text is a caption.
  uint32_t textBegin = 0, textSize = 0;
  uint32_t firstRun = 0, runCount = 0;
  StringId fontFile = 0;
  int fontFace = 0;
  engine::Color outlineColor{};
  float outlineWidth = 0;
  // Mesh: three vertices a triangle, in the vertex buffer.
  uint32_t firstVertex = 0, vertexCount = 0;
  // Rect and Sprite: the part of the sprite drawn over `rect`, in texture coordinates
  // (past 0..1 wraps); a filled image's fill (0..1, -1 when not filled).
  engine::Rect uv{0, 0, 1, 1};
  float fill = -1;
  // A hole left undrawn inside `rect` (a hole mask's).
  bool holed = false;
  engine::Rect hole{};
  // Rig: the current animation of track 0 ("" for none), in the text buffer.
  uint32_t detailBegin = 0, detailSize = 0;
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

  // Each returns the command added, to be filled in further.
  DrawCommand& AddRect(engine::Rect rect, engine::Color color, std::string_view path = {});
  DrawCommand& AddSprite(engine::Rect rect, std::string_view sprite, engine::Color color, std::string_view path = {});
  DrawCommand& AddText(engine::Rect rect, std::string_view text, float fontSize, engine::Color color,
                       std::string_view path = {});
  // Everything between a push and its pop is clipped to the rectangle.
  DrawCommand& PushClip(engine::Rect rect, std::string_view path = {});
  void PopClip();
  DrawCommand& AddMesh(engine::Rect bounds, std::span<const MeshVertex> triangles, std::string_view sprite,
                       std::string_view path = {});
  // A command of any kind; its side-buffer ranges must be this list's (AddString,
  // AddRun, AddVertices).
  DrawCommand& Add(const DrawCommand& command) {
    commands_.push_back(command);
    return commands_.back();
  }
  // Side buffers: a text's place in the text buffer, a run appended to the command
  // last added (its runs are contiguous), vertices likewise.
  void SetText(DrawCommand& c, std::string_view text);
  void AddRun(DrawCommand& c, const DrawTextRun& run);
  uint32_t AddString(std::string_view text);
  void AddVertices(DrawCommand& c, std::span<const MeshVertex> vertices);

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  size_t Size() const { return commands_.size(); }
  bool Empty() const { return commands_.empty(); }
  // Empties the list, keeping its room.
  void Clear();

  // What a command's ids and ranges stand for.
  std::string_view Sprite(const DrawCommand& c) const { return Interned(c.sprite); }
  std::string_view Material(const DrawCommand& c) const { return Interned(c.material); }
  std::string_view FontFile(const DrawCommand& c) const { return Interned(c.fontFile); }
  std::string_view Text(const DrawCommand& c) const { return Slice(c.textBegin, c.textSize); }
  std::span<const DrawTextRun> Runs(const DrawCommand& c) const {
    return {runs_.data() + c.firstRun, c.runCount};
  }
  std::string_view RunText(const DrawTextRun& r) const { return Slice(r.textBegin, r.textSize); }
  std::string_view Detail(const DrawCommand& c) const { return Slice(c.detailBegin, c.detailSize); }
  void SetDetail(DrawCommand& c, std::string_view detail) {
    c.detailBegin = AddString(detail);
    c.detailSize = static_cast<uint32_t>(detail.size());
  }
  std::span<const MeshVertex> Vertices(const DrawCommand& c) const {
    return {vertices_.data() + c.firstVertex, c.vertexCount};
  }
  // The node's path from its root ("Canvas/Panel/Icon"; a shadow's ends in "#shadow"),
  // or the name its adder gave. Node paths are read from the live scene when first
  // asked; a node destroyed since has none.
  std::string Path(const DrawCommand& c) const;
  // The first command drawn for the node at `path`, or nullptr.
  const DrawCommand* Find(std::string_view path) const;

 private:
  std::string_view Slice(uint32_t begin, uint32_t size) const {
    return std::string_view(chars_).substr(begin, size);
  }
  const std::string* NodePath(uint64_t node) const;

  int width_ = 1080;
  int height_ = 1920;
  engine::Color clear_{0.04f, 0.04f, 0.04f, 1};
  std::vector<DrawCommand> commands_;
  std::vector<DrawTextRun> runs_;
  std::vector<MeshVertex> vertices_;
  std::string chars_;
  // Node paths by instance id, made on the first question after a change.
  mutable std::unordered_map<uint64_t, std::string> paths_;
  mutable bool pathsMade_ = false;
};

// The current engine's scene as a draw list: the world's sprite renderers by sorting
// order, then the UI tree after its layout pass, in draw order (Tree.h): images as
// rectangles, as sprites when they have one, as meshes when a mesh effect shapes them,
// tinted by their colour and their canvas groups' alpha. Inactive or disabled parts
// draw nothing; texts as their laid-out runs. The logical size is the screen's.
// The second form builds into a kept list (emptied first), reusing its room.
DrawList BuildDrawList();
void BuildDrawList(DrawList& into);

}  // namespace platform::ui
