#pragma once
// Layout groups: horizontal and vertical lists and grids that place and size their
// children inside their own rectangle, with padding, spacing and alignment; layout
// elements give a child its own sizes or take it out of the layout. The tree pass lays
// every group out each frame, parents before children; LayoutRebuilder does it at once.
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Graphics.h"

namespace platform::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  friend bool operator==(RectOffset, RectOffset) = default;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A child's sizes for the layout above it; a negative size is unset.
class LayoutElement : public engine::Behaviour {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    MarkLayoutDirty(*this);
  }
  float MinWidth() const { return minWidth_; }
  float MinHeight() const { return minHeight_; }
  float PreferredWidth() const { return preferredWidth_; }
  float PreferredHeight() const { return preferredHeight_; }
  float FlexibleWidth() const { return flexibleWidth_; }
  float FlexibleHeight() const { return flexibleHeight_; }
  void SetMinWidth(float v) {
    minWidth_ = v;
    MarkLayoutDirty(*this);
  }
  void SetMinHeight(float v) {
    minHeight_ = v;
    MarkLayoutDirty(*this);
  }
  void SetPreferredWidth(float v) {
    preferredWidth_ = v;
    MarkLayoutDirty(*this);
  }
  void SetPreferredHeight(float v) {
    preferredHeight_ = v;
    MarkLayoutDirty(*this);
  }
  void SetFlexibleWidth(float v) {
    flexibleWidth_ = v;
    MarkLayoutDirty(*this);
  }
  void SetFlexibleHeight(float v) {
    flexibleHeight_ = v;
    MarkLayoutDirty(*this);
  }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

class LayoutGroup : public engine::Behaviour {
 public:
  LayoutGroup() { NoteUiComponentMade(); }
  RectOffset Padding() const { return padding_; }
  void SetPadding(RectOffset p) {
    padding_ = p;
    MarkLayoutDirty(*this);
  }
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) {
    alignment_ = a;
    MarkLayoutDirty(*this);
  }

  // Places and sizes the children now.
  virtual void SetLayout() = 0;
  // The size the children need along an axis (0 horizontal, 1 vertical), padding included.
  virtual float PreferredSize(int axis) = 0;

 protected:
  // The children that take part: active, with a rect transform, not ignoring layout.
  std::vector<RectTransform*> LayoutChildren() const;
  // Puts a child at (x, y) from the parent's top-left with the given size. With a
  // scale the size is what the child covers once scaled: its rectangle is that over
  // the scale, placed so the scaled rectangle starts at (x, y).
  static void Place(RectTransform& child, float x, float y, float width, float height, Vector2 scale = {1, 1});
  float AlignmentOnAxis(int axis) const;

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// A child's minimum, preferred and flexible size along an axis, as a layout sees it.
// The minimum is a layout element's or a computing element's (a text's), else the
// preferred size.
float MinSizeOf(RectTransform& child, int axis);
float PreferredSizeOf(RectTransform& child, int axis);
float FlexibleSizeOf(RectTransform& child, int axis);

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) {
    spacing_ = s;
    MarkLayoutDirty(*this);
  }
  bool ChildControlWidth() const { return controlWidth_; }
  bool ChildControlHeight() const { return controlHeight_; }
  bool ChildForceExpandWidth() const { return expandWidth_; }
  bool ChildForceExpandHeight() const { return expandHeight_; }
  void SetChildControlWidth(bool v) {
    controlWidth_ = v;
    MarkLayoutDirty(*this);
  }
  void SetChildControlHeight(bool v) {
    controlHeight_ = v;
    MarkLayoutDirty(*this);
  }
  void SetChildForceExpandWidth(bool v) {
    expandWidth_ = v;
    MarkLayoutDirty(*this);
  }
  void SetChildForceExpandHeight(bool v) {
    expandHeight_ = v;
    MarkLayoutDirty(*this);
  }
  // Children's local scale counts on that axis: a child scaled by s takes s times its
  // size in the row, and a controlled size is set so that it covers its slot scaled.
  bool ChildScaleWidth() const { return scaleWidth_; }
  bool ChildScaleHeight() const { return scaleHeight_; }
  void SetChildScaleWidth(bool v) {
    scaleWidth_ = v;
    MarkLayoutDirty(*this);
  }
  void SetChildScaleHeight(bool v) {
    scaleHeight_ = v;
    MarkLayoutDirty(*this);
  }

  void SetLayout() override;
  float PreferredSize(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  // The scale of a child on an axis as this group counts it (1 unless scaling counts).
  float ScaleOf(const RectTransform& child, int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = true, controlHeight_ = true, expandWidth_ = true, expandHeight_ = true;
  bool scaleWidth_ = false, scaleHeight_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s) {
    cellSize_ = s;
    MarkLayoutDirty(*this);
  }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) {
    spacing_ = s;
    MarkLayoutDirty(*this);
  }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) {
    constraint_ = c;
    MarkLayoutDirty(*this);
  }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) {
    constraintCount_ = n > 0 ? n : 1;
    MarkLayoutDirty(*this);
  }

  void SetLayout() override;
  float PreferredSize(int axis) override;

 private:
  // Columns and rows for n children.
  void Grid(size_t n, int& columns, int& rows) const;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Sizes its own rectangle to what its content asks for, on each axis it fits: the
// layout group's or the text's minimum or preferred size. The rectangle grows and
// shrinks about its pivot. A layout pass fits it before it lays out its children.
class ContentSizeFitter : public engine::Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode HorizontalFit() const { return horizontal_; }
  FitMode VerticalFit() const { return vertical_; }
  void SetHorizontalFit(FitMode mode) {
    horizontal_ = mode;
    MarkLayoutDirty(*this);
  }
  void SetVerticalFit(FitMode mode) {
    vertical_ = mode;
    MarkLayoutDirty(*this);
  }
  // Fits the rectangle now on both axes (horizontal first: a text's height follows
  // its width).
  void Fit();

 protected:
  void OnEnable() override { MarkLayoutDirty(*this); }

 private:
  void FitAxis(int axis);
  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
};

// One object a constraint follows, and how much it counts among the others.
struct ConstraintSource {
  engine::Handle<engine::GameObject> source;
  float weight = 1;
};

// Keeps its object on the world position of its sources (their weighted mean) plus a
// translation offset, every late update, while the constraint is active (a hint's
// finger or sunburst on the control it points at). A source destroyed is skipped; with
// none left the object stays where it is. The weight blends from where it stands (0)
// to the constrained position (1).
class PositionConstraint : public engine::Behaviour {
 public:
  size_t SourceCount() const { return sources_.size(); }
  ConstraintSource GetSource(size_t index) const { return index < sources_.size() ? sources_[index] : ConstraintSource{}; }
  // Returns the new source's index.
  size_t AddSource(ConstraintSource source);
  void SetSource(size_t index, ConstraintSource source);
  void RemoveSource(size_t index);

  Vector3 TranslationOffset() const { return offset_; }
  void SetTranslationOffset(Vector3 offset) { offset_ = offset; }
  bool ConstraintActive() const { return active_; }
  void SetConstraintActive(bool active) { active_ = active; }
  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight < 0 ? 0 : (weight > 1 ? 1 : weight); }

  // Moves the object now, as the late update does.
  void Apply();
  void LateUpdate() override { Apply(); }

 private:
  std::vector<ConstraintSource> sources_;
  Vector3 offset_{};
  bool active_ = true;
  float weight_ = 1;
};

struct LayoutRebuilder {
  // Lays out the groups on this branch at once, parents first.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace platform::ui
