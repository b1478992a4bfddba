#pragma once
// A text label of the UI tree: plain or rich text (tags <color=#RRGGBB[AA]>, <size=N>
// and <size=N%>, <b>, <u>, <link="id">, <sprite name="key"> or <sprite=N>, each closed
// by its </...> except the sprite; an unknown tag is shown as it stands), a font asset and a shared
// material (Fonts.h), size, colour, alignment in its box, word wrapping and a limit on
// the visible characters. It lays itself out into lines of runs measured with the font
// file's own advances; a backend draws those runs. Tags are never visible characters.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"

namespace platform::ui {

struct TextCache;

// One piece of a line in one style, in the label's local space: x from the box's left
// edge, baseline from the box's top edge (downwards).
struct TextRun {
  std::string text;    // UTF-8; empty for a sprite
  std::string sprite;  // a sprite's asset key
  float x = 0;
  float baseline = 0;
  float width = 0;
  float size = 0;
  Color color{};
  bool bold = false;
  bool underline = false;
  std::string link;  // the id of the link the run belongs to; empty outside links
};

struct TextLine {
  float width = 0;
  float height = 0;
  float top = 0;  // from the box's top edge
  std::vector<TextRun> runs;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // all lines
};

class Text : public Graphic {
 public:
  enum class GeometrySortingOrder { Normal, Reverse };

  const std::string& GetText() const { return text_; }
  virtual void SetText(std::string text);
  bool RichText() const { return richText_; }
  void SetRichText(bool on);
  float FontSize() const {
    ResolveSize();
    return fontSize_;
  }
  void SetFontSize(float size);
  // The font asset's name.
  const std::string& Font() const { return font_; }
  // Assigning a font, even the same one again, makes the label rebuild.
  void SetFont(std::string asset);
  int RebuildCount() const { return rebuilds_; }
  // The material's name; empty draws with the font asset's own.
  const std::string& SharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::string name) { sharedMaterial_ = std::move(name); }
  GeometrySortingOrder GetGeometrySortingOrder() const { return sorting_; }
  void SetGeometrySortingOrder(GeometrySortingOrder order) { sorting_ = order; }
  const std::vector<std::string>& FontFeatures() const { return features_; }
  void SetFontFeatures(std::vector<std::string> features) { features_ = std::move(features); }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool WordWrapping() const { return wrapping_; }
  void SetWordWrapping(bool on) {
    if (on != wrapping_) KeepDeferredInputs();
    wrapping_ = on;
    MarkLayoutDirty(*this);
  }
  // -1 shows every character.
  int MaxVisibleCharacters() const { return maxVisible_; }
  void SetMaxVisibleCharacters(int n) { maxVisible_ = n < 0 ? -1 : n; }

  // The characters of the text, tags left out.
  int VisibleCharacterCount() const;
  // The size the text takes: unwrapped width; height wrapped at the box's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The layout at the current size in a box of the given width (wrapping when on).
  TextLayout Layout(float boxWidth) const;
  // The layout in the box, aligned: what is drawn.
  TextLayout LayoutInBox() const;
  // The same, kept until the text, its look or its box changes (what the draw list
  // reads each frame).
  const TextLayout& DrawnLayout() const;
  // The id of the link drawn under a screen point, or empty. With a camera the point
  // is read through it; without one it is taken as the canvas's own pixels (overlay).
  std::string FindIntersectingLink(Vector2 screen, const Camera* camera);
  // The boxes of every link's runs, in the label's local space (pivot at the origin,
  // y up), in text order.
  struct LinkBox {
    std::string id;
    Rect rect;
  };
  std::vector<LinkBox> LinkBoxes();

  // Characters the font asset cannot draw (spaces and line breaks need none).
  std::u32string MissingGlyphs() const;
  bool HasMissingGlyphs() const { return !MissingGlyphs().empty(); }

  ~Text() override;

 protected:
  // A size worked out when it is first needed rather than now: WorkOutSize() runs
  // before the size or any measure is read, with the text, rich flag, font and
  // wrapping of this moment (kept aside if they change first), and before a font
  // asset changes. A later DeferSize() or SetFontSize() replaces it unread. The
  // marks a new size makes are made now, as SetFontSize would.
  void DeferSize();
  virtual void WorkOutSize() {}
  // The size alone, no marks: what a deferred size writes.
  void PutFontSize(float size) { fontSize_ = std::max(0.0f, size); }
  // The wrapped height at the current size in a box of the given width.
  float HeightIn(float boxWidth) const { return Extent(boxWidth).y; }
  void ResolveSize() const {
    if (deferredSlot_ >= 0) RunDeferredSize();
  }

  // The lines; their runs only when asked (measuring needs none).
  TextLayout Build(float boxWidth, bool runs) const;
  // Build's width and height alone.
  Vector2 Extent(float boxWidth) const;
  // The parse and advances of the current text at the current size.
  TextCache& Parsed() const;
  // Text draws no quad of its own.
  void OnPopulateMesh(VertexHelper&) override {}

 private:
  friend void ResolveDeferredSizes();
  // What a deferred size reads, kept aside when one of them changes before it is read.
  struct DeferredInputs {
    std::string text;
    bool rich = true;
    std::string font;
    bool wrapping = true;
  };
  void RunDeferredSize() const;
  void DropDeferredSize();
  // Before an input of a deferred size changes: the present ones are kept for it.
  void KeepDeferredInputs();
  DeferredInputs& KeepInputsAside();

  std::string text_;
  bool richText_ = true;
  float fontSize_ = 36;
  std::string font_;
  std::string sharedMaterial_;
  GeometrySortingOrder sorting_ = GeometrySortingOrder::Normal;
  std::vector<std::string> features_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrapping_ = true;
  int maxVisible_ = -1;
  int rebuilds_ = 0;
  mutable std::shared_ptr<TextCache> cache_;
  int64_t deferredSlot_ = -1;  // in the list of deferred sizes, -1 when none waits
  std::unique_ptr<DeferredInputs> deferredInputs_;  // room kept from one use to the next
  bool inputsKept_ = false;                         // the deferred size reads deferredInputs_
};

// Works out every deferred size now (before the font assets change).
void ResolveDeferredSizes();

// The text without its tags, as a label with rich text on shows it.
std::string StripTags(const std::string& text);

// Elements whose preferred size is computed, not set: layouts ask them first.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() = 0;
  virtual float preferredWidth() = 0;
  virtual float flexibleWidth() = 0;
  virtual float minHeight() = 0;
  virtual float preferredHeight() = 0;
  virtual float flexibleHeight() = 0;
  virtual int layoutPriority() = 0;
};

// Told after a layout group has sized it.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace platform::ui
