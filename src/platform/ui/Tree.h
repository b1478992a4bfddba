#pragma once
// The tree pass over the UI: lays out every canvas (root canvases fitted to the screen,
// anchored positions re-applied, layout groups parents first), lists the graphics in
// draw order with their screen rectangles, and hit-tests a screen point in reverse draw
// order. The draw list, the pointer events and the test driver all go through it.
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphics.h"

namespace platform::ui {

// Lays out the whole tree of the current engine, or one branch of it.
void UpdateTree();
void UpdateBranch(engine::GameObject& root);
// The end-of-frame pass: lays out only the branches whose elements changed since the
// last pass (their setters mark them), or the whole tree after the hierarchy changed
// shape or components were added. An idle frame lays out nothing.
void UpdateDirtyBranches();
// How many objects the last pass laid out.
size_t LastLayoutCount();

// One graphic as it will be drawn.
struct DrawnGraphic {
  Graphic* graphic = nullptr;
  Rect screen{};      // the axis-aligned screen rectangle around its corners
  float alpha = 1;    // the canvas groups' alpha
  bool blocksRaycasts = true;
  bool interactable = true;
  int sortingOrder = 0;  // of the canvas it sorts with
  // The masks above it clip it to `clip` (screen pixels) when `clipped`.
  bool clipped = false;
  Rect clip{};
  // A hole mask beside it leaves `hole` undrawn and open to taps.
  bool holed = false;
  Rect hole{};
};

// The overlap of two rectangles (zero size when they miss each other).
Rect Intersect(Rect a, Rect b);

// Every drawn graphic in draw order: canvases by sorting order (a nested canvas with
// its own sorting among them), each depth first in sibling order. Inactive branches and
// disabled graphics are left out. A fresh walk of the tree, copied out.
std::vector<DrawnGraphic> CollectDrawnGraphics();

// The same list kept from frame to frame. The draw list walks the tree once a frame
// and keeps what it drew here; hit tests read it until a setter, the hierarchy or a
// layout pass changes the tree, or a frame later than the next one begins (taps land
// on what was shown). Walked again when stale.
const std::vector<DrawnGraphic>& DrawnGraphics();
// Walks the tree now into the kept list; `shown` when the list is what the frame
// draws (the draw list's one walk a frame).
const std::vector<DrawnGraphic>& WalkDrawnGraphics(bool shown = false);

// The topmost raycast target under the screen point, or nullptr. Zero-size graphics and
// those under a canvas group that lets taps through take none.
struct RaycastHit {
  Graphic* graphic = nullptr;
  int drawIndex = -1;
  explicit operator bool() const { return graphic != nullptr; }
};
RaycastHit Raycast(Vector2 screen, const std::vector<DrawnGraphic>& drawn);
// Against the kept list (DrawnGraphics()).
RaycastHit Raycast(Vector2 screen);

// "Canvas/Panel/Icon": the object's path from its root.
std::string PathOf(const engine::GameObject& object);

// One line per UI element (inactive ones included): path, screen rectangle, active,
// raycast target and draw order ("-" when not drawn).
std::string DumpTree();

}  // namespace platform::ui
