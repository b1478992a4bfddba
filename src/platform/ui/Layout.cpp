/*
 * Measures UI children and places them in rows, columns or grids, fits rectangles to their
 * content, and keeps objects on weighted source positions. The free size functions answer what a
 * rectangle needs on an axis, and a nested group answers by measuring its own children, so sizes
 * travel up the tree. SetLayout then works downward: it gathers the participating children,
 * computes positions from the group's current rectangle, and hands each one to Place. A group's
 * rectangle must therefore have its size before SetLayout runs. Axis 0 is horizontal and 1
 * vertical throughout. The position constraint stands apart from this and shares no state with the
 * layout code.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Text.h"
#include "platform/ui/Tree.h"

namespace platform::ui {

// Sibling order is kept, and it decides the order of slots and grid cells.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  const engine::GameObject& go = GetGameObject();
  for (size_t i = 0; i < go.ChildCount(); ++i) {
    engine::GameObject* c = go.GetChild(i);
    if (!c->ActiveInHierarchy()) continue;
    auto* rt = c->GetComponent<RectTransform>();
    if (!rt) continue;
    // A disabled LayoutElement has no say, so its ignore flag does not take the child out.
    if (auto* le = c->GetComponent<LayoutElement>(); le && le->Enabled() && le->IgnoreLayout()) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height, Vector2 scale) {
  // A zero scale covers nothing: the rectangle keeps the slot's size.
  const float sx = scale.x != 0 ? scale.x : 1.0f, sy = scale.y != 0 ? scale.y : 1.0f;
  child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, x, width / sx);
  child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, y, height / sy);
  // Insets alone would place the unscaled rectangle. Scaling happens about the pivot, so the pivot
  // goes where it falls inside the covered area; y is negated because it grows upward. With x 10,
  // width 100, scale 0.5 and pivot 0.5, the rectangle is 200 wide, the pivot lands at 60, and the
  // child covers 10 to 110.
  if (sx != 1.0f || sy != 1.0f) {
    const Vector2 pivot = child.Pivot();
    child.SetAnchoredPosition({x + width * pivot.x, -y - height * (1 - pivot.y)});
  }
  // Controllers run only now, when the child has its new size to work from.
  for (engine::Component* c : child.GetGameObject().GetComponents<engine::Component>())
    if (auto* controller = dynamic_cast<ILayoutController*>(c); controller && c->IsActiveAndEnabled()) {
      controller->SetLayoutHorizontal();
      controller->SetLayoutVertical();
    }
  // The fitter comes last, so its size replaces the one given above. The calling group still
  // advances by the slot it computed, not by the fitted size.
  if (auto* fitter = child.GetGameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->IsActiveAndEnabled())
    fitter->Fit();
}

// Relies on TextAnchor being declared row by row in threes: the remainder gives the column, the
// quotient the row. MiddleRight is 5, giving 1.0 horizontally and 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(alignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float MinSizeOf(RectTransform& child, int axis) {
  engine::GameObject& go = child.GetGameObject();
  if (auto* le = go.GetComponent<LayoutElement>(); le && le->Enabled()) {
    const float m = axis == 0 ? le->MinWidth() : le->MinHeight();
    if (m >= 0) return m;
  }
  // An object with a layout group skips the computing elements and goes straight to its preferred
  // size.
  if (go.GetComponent<LayoutGroup>() == nullptr)
    for (engine::Component* c : go.GetComponents<engine::Component>())
      if (auto* element = dynamic_cast<ILayoutElement*>(c); element && c->IsActiveAndEnabled()) {
        if (axis == 0) {
          element->CalculateLayoutInputHorizontal();
          return element->minWidth();
        }
        element->CalculateLayoutInputVertical();
        return element->minHeight();
      }
  return PreferredSizeOf(child, axis);
}

float PreferredSizeOf(RectTransform& child, int axis) {
  engine::GameObject& go = child.GetGameObject();
  if (auto* le = go.GetComponent<LayoutElement>(); le && le->Enabled()) {
    const float p = axis == 0 ? le->PreferredWidth() : le->PreferredHeight();
    const float m = axis == 0 ? le->MinWidth() : le->MinHeight();
    // An unset minimum is negative and cannot win here. A preferred 50 with a minimum of 80 gives
    // 80.
    if (p >= 0) return std::max(p, m);
    if (m >= 0) return m;
  }
  // Recursion point: the group measures its children through this same function, however deep the
  // nesting.
  if (auto* group = go.GetComponent<LayoutGroup>(); group && group->Enabled()) return group->PreferredSize(axis);
  // An element that computes its size (a text) is asked for it.
  for (engine::Component* c : go.GetComponents<engine::Component>())
    if (auto* element = dynamic_cast<ILayoutElement*>(c); element && c->IsActiveAndEnabled()) {
      if (axis == 0) {
        element->CalculateLayoutInputHorizontal();
        return std::max(element->preferredWidth(), element->minWidth());
      }
      element->CalculateLayoutInputVertical();
      return std::max(element->preferredHeight(), element->minHeight());
    }
  // With nothing to compute a size, the current rectangle counts as the preferred one.
  const Vector2 s = child.Size();
  return axis == 0 ? s.x : s.y;
}

float FlexibleSizeOf(RectTransform& child, int axis) {
  // The clamp turns an unset, negative flexibility into 0, so it cannot reduce the total that
  // SetLayout divides by.
  if (auto* le = child.GetGameObject().GetComponent<LayoutElement>(); le && le->Enabled())
    return std::max(0.0f, axis == 0 ? le->FlexibleWidth() : le->FlexibleHeight());
  return 0;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const {
  if (!(axis == 0 ? scaleWidth_ : scaleHeight_)) return 1.0f;
  const Vector3 s = child.GetTransform().LocalScale();
  return axis == 0 ? s.x : s.y;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
  const auto children = LayoutChildren();
  const RectOffset pad = Padding();
  // True when the asked axis is the one the children are stacked on. Sizes add up along it, while
  // across it the largest child decides.
  const bool along = (axis == 1) == vertical_;
  float total = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    const float s = PreferredSizeOf(*children[i], axis) * ScaleOf(*children[i], axis);
    // Spacing goes between children only: three of 50 with spacing 10 come to 170 before padding.
    total = along ? total + s + (i > 0 ? spacing_ : 0) : std::max(total, s);
  }
  return total + (axis == 0 ? pad.left + pad.right : pad.top + pad.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto* self = GetGameObject().GetComponent<RectTransform>();
  if (!self) return;
  const auto children = LayoutChildren();
  const RectOffset pad = Padding();
  const Vector2 size = self->Size();
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  const float innerMain = (main == 0 ? size.x - pad.left - pad.right : size.y - pad.top - pad.bottom);
  const float innerCross = (cross == 0 ? size.x - pad.left - pad.right : size.y - pad.top - pad.bottom);
  const bool controlMain = main == 0 ? controlWidth_ : controlHeight_;
  const bool controlCross = cross == 0 ? controlWidth_ : controlHeight_;
  const bool expandMain = main == 0 ? expandWidth_ : expandHeight_;
  const bool expandCross = cross == 0 ? expandWidth_ : expandHeight_;

  // Slots along the main axis: preferred sizes, the room left shared by flexibility.
  std::vector<float> slot(children.size()), own(children.size());
  float used = 0, flexible = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    // Sizes here are what the child covers once scaled; Place divides by the scale again, so an
    // uncontrolled child with a nonzero scale keeps its rectangle size.
    own[i] = (controlMain ? PreferredSizeOf(*children[i], main) : (main == 0 ? children[i]->Size().x : children[i]->Size().y)) *
             ScaleOf(*children[i], main);
    slot[i] = own[i];
    used += own[i] + (i > 0 ? spacing_ : 0);
    // Forced expansion gives every child a flexibility of at least 1; values of 3 and 0 then share
    // the room 3 to 1.
    flexible += std::max(FlexibleSizeOf(*children[i], main), expandMain ? 1.0f : 0.0f);
  }
  const float room = innerMain - used;
  // Inner size 300, children 50 and 100, spacing 10: used is 160, and the room of 140 adds 70 to
  // each at equal flexibility, for slots of 120 and 170. Without room the children keep their
  // sizes and run past the far edge.
  if (room > 0 && flexible > 0) {
    for (size_t i = 0; i < children.size(); ++i)
      slot[i] += room * std::max(FlexibleSizeOf(*children[i], main), expandMain ? 1.0f : 0.0f) / flexible;
    used = innerMain;
  }
  // What is still left goes before the first child, by the alignment.
  const float alignMain = main == 0 ? AlignmentOnAxis(0) : AlignmentOnAxis(1);
  const float alignCross = cross == 0 ? AlignmentOnAxis(0) : AlignmentOnAxis(1);
  float at = (main == 0 ? pad.left : pad.top) + std::max(0.0f, innerMain - used) * alignMain;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    const float mainSize = controlMain ? slot[i] : own[i];
    // An uncontrolled child is aligned inside its slot: 50 in a slot of 120, centred, starts 35
    // in. For a controlled child the difference is 0.
    const float mainPos = at + (slot[i] - mainSize) * alignMain;
    const float crossScale = ScaleOf(c, cross);
    float crossSize = (controlCross ? PreferredSizeOf(c, cross) : (cross == 0 ? c.Size().x : c.Size().y)) * crossScale;
    // Stretches but never shrinks: a child larger than the inner size keeps its own, and the
    // offset below turns negative unless alignment is 0.
    if (controlCross && (expandCross || FlexibleSizeOf(c, cross) > 0)) crossSize = std::max(crossSize, innerCross);
    const float crossPos = (cross == 0 ? pad.left : pad.top) + (innerCross - crossSize) * alignCross;
    const Vector2 scale = vertical_ ? Vector2{crossScale, ScaleOf(c, main)} : Vector2{ScaleOf(c, main), crossScale};
    if (vertical_)
      Place(c, crossPos, mainPos, crossSize, mainSize, scale);
    else
      Place(c, mainPos, crossPos, mainSize, crossSize, scale);
    at += slot[i] + spacing_;
  }
}

void GridLayoutGroup::Grid(size_t n, int& columns, int& rows) const {
  const int count = static_cast<int>(n);
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
    // Rounds up: 7 children in 3 rows need 3 columns.
    columns = count > 0 ? (count + rows - 1) / rows : 0;
  } else {
    const auto* self = GetGameObject().GetComponent<RectTransform>();
    const float width = self ? self->Size().x - Padding().left - Padding().right : 0;
    // k columns fit when k cells and k - 1 gaps do, hence the spacing added to the width. Width
    // 320 with cells of 100 and spacing 10 gives 330 / 110, so 3; the small addend keeps such an
    // exact fit from rounding down to 2.
    columns = std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
  }
  columns = std::max(1, columns);
  // Rows follow from the columns even under FixedRowCount, which makes that count an upper limit:
  // 4 children with 3 rows get 2 columns and so 2 rows.
  rows = count > 0 ? (count + columns - 1) / columns : 0;
}

float GridLayoutGroup::PreferredSize(int axis) {
  int columns = 1, rows = 0;
  Grid(LayoutChildren().size(), columns, rows);
  const RectOffset pad = Padding();
  if (axis == 0) return pad.left + pad.right + columns * cellSize_.x + std::max(0, columns - 1) * spacing_.x;
  return pad.top + pad.bottom + rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
}

void GridLayoutGroup::SetLayout() {
  auto* self = GetGameObject().GetComponent<RectTransform>();
  if (!self) return;
  const auto children = LayoutChildren();
  int columns = 1, rows = 0;
  Grid(children.size(), columns, rows);
  const RectOffset pad = Padding();
  const Vector2 size = self->Size();
  // Columns left empty are not counted, so two children in a five-column grid are aligned as a
  // block of two.
  const int used = std::min(columns, static_cast<int>(children.size()));
  const float needW = used * cellSize_.x + std::max(0, used - 1) * spacing_.x;
  const float needH = rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
  const float x0 = pad.left + std::max(0.0f, size.x - pad.left - pad.right - needW) * AlignmentOnAxis(0);
  const float y0 = pad.top + std::max(0.0f, size.y - pad.top - pad.bottom - needH) * AlignmentOnAxis(1);
  for (size_t i = 0; i < children.size(); ++i) {
    // Index 5 in 3 columns lands in column 2, row 1. A short last row starts at the block's left
    // edge.
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    Place(*children[i], x0 + col * (cellSize_.x + spacing_.x), y0 + row * (cellSize_.y + spacing_.y), cellSize_.x,
          cellSize_.y);
  }
}

void ContentSizeFitter::FitAxis(int axis) {
  const FitMode mode = axis == 0 ? horizontal_ : vertical_;
  if (mode == FitMode::Unconstrained) return;
  auto* rt = GetGameObject().GetComponent<RectTransform>();
  if (rt == nullptr) return;
  // The fitter's own rectangle is measured, so the element, group or text on the same object
  // decides the size.
  const float size = mode == FitMode::MinSize ? MinSizeOf(*rt, axis) : PreferredSizeOf(*rt, axis);
  const float now = axis == 0 ? rt->Size().x : rt->Size().y;
  if (size != now) rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::Fit() {
  // A Flexible grid also depends on this order, since its row count comes from the width just set.
  FitAxis(0);
  FitAxis(1);
}

size_t PositionConstraint::AddSource(ConstraintSource source) {
  sources_.push_back(std::move(source));
  return sources_.size() - 1;
}

void PositionConstraint::SetSource(size_t index, ConstraintSource source) {
  if (index < sources_.size()) sources_[index] = std::move(source);
}

void PositionConstraint::RemoveSource(size_t index) {
  // Later sources move down by one, so indices AddSource returned for them no longer match.
  if (index < sources_.size()) sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(index));
}

void PositionConstraint::Apply() {
  if (!active_ || weight_ <= 0) return;
  Vector3 sum{};
  float total = 0;
  for (const ConstraintSource& s : sources_) {
    const engine::GameObject* go = s.source.Get();
    if (go == nullptr || s.weight <= 0) continue;
    sum = sum + go->GetTransform().Position() * s.weight;
    total += s.weight;
  }
  // Only positive weights are added, so this stops just when no source counted, and it guards the
  // division below.
  if (total <= 0) return;
  auto& t = GetTransform();
  // Sources at 0 with weight 1 and at 10 with weight 3 average to 7.5 before the offset.
  const Vector3 target = sum * (1.0f / total) + offset_;
  const Vector3 from = t.Position();
  // The blend starts from the current position, so at weight 0.5 each call covers half the
  // remaining distance.
  t.SetPosition(weight_ >= 1 ? target : from + (target - from) * weight_);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { UpdateBranch(root.GetGameObject()); }

}  // namespace platform::ui
