#pragma once
// Layout groups: horizontal and vertical lists and grids that place and size their
// children inside their own rectangle, with padding, spacing and alignment; layout
// elements give a child its own sizes or take it out of the layout. The tree pass lays
// every group out each frame, parents before children; LayoutRebuilder does it at once.
#include <vector>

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
  // Puts a child at (x, y) from the parent's top-left with the given size.
  static void Place(RectTransform& child, float x, float y, float width, float height);
  float AlignmentOnAxis(int axis) const;

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

// A child's preferred and flexible size along an axis, as a layout sees it.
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

  void SetLayout() override;
  float PreferredSize(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = true, controlHeight_ = true, expandWidth_ = true, expandHeight_ = true;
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

struct LayoutRebuilder {
  // Lays out the groups on this branch at once, parents first.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace platform::ui
