/*
 * Maps the scroll offset to the range of item indices the pool has to cover, then moves, places
 * and fills cells until itemList_[p] stands for index firstIndex_ + p. Initialize has to come
 * first: it sizes the content, builds the cells and connects the view's change signal to
 * OnScrollMove. Jumps write a clamped offset and call OnScrollMove themselves, while animated
 * moves write one offset per frame and finish through moveEndAction_, which lands on the target
 * and enables the view again. OnScrollMove asks Lines where its two loops would stop and picks
 * either one-cell moves or Rebase, both of which end in Place and Fill. A changed count in
 * ResetCount trims or grows the same pool and starts again at index 0.
 */
#pragma once
// The recycling list behind every long list of the game. It shows MaxItemCount items on a
// grid that scrolls one way, with a pool of cells that fits the viewport plus a margin: a
// cell that leaves one edge moves to the other and is refilled through the owner's change
// callback. Chosen indices can hold fixed children (headers and other irregular items);
// the pooled cell for such an index hides.
//
// Index: grid and pool (Initialize, ResetCount, ContentSize) - recycling (OnScrollMove
// and the re-base of far moves) - jumps - animated scrolls - queries.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane::Utility {

namespace InfinityScroll {

// Where the two recycling loops leave the first pooled index, found without walking
// them cell by cell. `along` is the scroll offset along the list (y of a vertical list,
// -x of a horizontal one), `edge` the leading margin and `step` one line.
struct Lines {
  float along = 0;
  float edge = 0;
  // Both searches divide by this, so a step that is not above zero makes them return the first
  // index unchanged.
  float step = 1;
  int lanes = 1;
  // Whole lines kept ahead of the leading edge once both loops have ended; LinesNow derives it
  // from plusLimitRow.
  int slack = 0;     // k
  int poolSize = 0;  // cells in the pool
  int maxCount = 0;

  // The first loop's test: the first line has passed the leading edge (by k lines).
  bool FirstLineGone(int line) const { return along > edge + step * static_cast<float>(line + 1 - slack); }
  // The second loop's test: a gap opened before the first line.
  bool GapBefore(int lineCeil) const { return along < edge + step * static_cast<float>(lineCeil + slack); }
  int CeilLine(int first) const { return (first + lanes - 1) / lanes; }

  // The first index after "move the first cell to the end" has run to its end.
  int AfterForward(int first) const;
  // The first index after "move the last cell to the front" has run to its end.
  int AfterBackward(int first) const;
};

// The eased curve of the animated scrolls: (t - 1)^3 + 1.
float EaseOut(float t);
// The scroll tick sound of the app's sound manager, when there is one.
void PlayScrollTick(const platform::ui::ScrollRect& scroll);

}  // namespace InfinityScroll

// T has to be a component that GetComponent can find on the instantiated template, and it has to
// offer GetRectTransform(). Cells are held as plain T pointers, while their game objects are
// children of the scroll content.
template <typename T>
class CommonInfinityScroll : public platform::engine::Behaviour {
 public:
  using Vector2 = platform::engine::Vector2;
  using ChangeCallback = std::function<void(T*, int)>;
  using InitializeCallback = std::function<void(const std::vector<T*>&)>;
  using IrregularItemList = std::map<int, IInfinityScrollChild*>;
  using Complete = std::function<void(int)>;
  using Term = std::function<bool(T*)>;

  // Compared with the sum of frame delta times, so it is in the same unit as Time::DeltaTime.
  static constexpr float AnimationMoveTime = 0.5f;

  // ---- scene values ----
  platform::engine::Handle<platform::ui::ScrollRect> scroll;
  float left = 0, right = 0, top = 0, bottom = 0;
  // Used instead of left and top when IndexPosition and SetInsideAnimation work out a target; the
  // grid places themselves still come from left and top.
  float leftIrregular = 0, topIrregular = 0;
  std::string cellTemplate;  // a registered template whose root carries T
  Vector2 cellSize{1, 1};
  Vector2 spacing{0, 0};
  // Adds this many lines to the pool; half of it, rounded up, becomes the slack ahead of the view.
  int plusLimitRow = 0;
  bool isSortInverse = false;

  // ---- state ----
  bool IsInitialize() const { return isInitialize_; }
  int FirstIndex() const { return firstIndex_; }
  int LastIndex() const { return lastIndex_; }
  int MaxItemCount() const { return maxItemCount_; }
  // The pitch from one line to the next in a vertical list, not the height of a cell: a 90 high
  // cell with a gap of 10 gives 100.
  float ItemHeight() const { return cellSize.y + spacing.y; }
  float ItemWidth() const { return cellSize.x + spacing.x; }
  int WidthItemCount() const { return widthItemCount_; }
  int HeightItemCount() const { return heightItemCount_; }
  bool IsAnimationScroll() const { return isAnimationScroll_; }

  const std::string& CellTemplate() const { return cellTemplate; }
  platform::ui::ScrollRect* Scroll() const { return scroll.Get(); }
  Vector2 CellSize() const { return cellSize; }
  Vector2 Spacing() const { return spacing; }
  const std::vector<T*>& ItemList() const { return itemList_; }
  const IrregularItemList& GetIrregularItemList() const { return irregularItemList_; }

  // Off: every recycling change moves one cell per loop turn, as the plain loop does (the
  // tests hold the re-base against it). On by default.
  void SetRebaseFarMoves(bool on) { rebaseFarMoves_ = on; }

  // ---- grid and pool ----
  virtual void Initialize(int maxCount, ChangeCallback changeCallback, InitializeCallback initializeCallback = {},
                          IrregularItemList irregularItemList = {}) {
    // A repeated call only swaps the irregular children and the count. The callbacks of the first
    // call stay in use and the ones passed now are ignored.
    if (isInitialize_) {
      SetIrregularChildren(std::move(irregularItemList));
      ResetCount(maxCount);
      return;
    }
    platform::ui::ScrollRect* view = scroll.Get();
    if (!view || !view->Content()) {
      platform::engine::Log::Error("CommonInfinityScroll " + GetGameObject().Name() + ": no scroll view or content");
      return;
    }
    isInitialize_ = true;
    changeCallback_ = std::move(changeCallback);
    initializeCallback_ = std::move(initializeCallback);
    // The handler captures this, so OnDestroy has to disconnect it by the id kept here.
    valueChangedId_ = view->OnValueChanged().Connect([this] {
      OnScrollMove();
      if (platform::ui::ScrollRect* s = scroll.Get()) InfinityScroll::PlayScrollTick(*s);
    });
    maxItemCount_ = maxCount;
    // Runs before the irregular children are set because their grid places depend on the lane
    // count worked out here.
    const int pool = ContentSize();
    SetIrregularChildren(std::move(irregularItemList));
    for (int i = 0; i < std::min(maxItemCount_, pool); ++i)
      if (!CreateCell(i)) break;
    // All cells are placed before the initialize callback and filled after it, so that callback
    // sees cells in position but without item data. Place also needs the irregular map to be set
    // already, or it would leave the cells of those indices visible.
    for (size_t p = 0; p < itemList_.size(); ++p) Place(itemList_[p], firstIndex_ + static_cast<int>(p));
    if (initializeCallback_) initializeCallback_(itemList_);
    for (size_t p = 0; p < itemList_.size(); ++p) {
      Fill(itemList_[p], firstIndex_ + static_cast<int>(p));
      ToDrawEnd(itemList_[p]);
    }
  }

  virtual void ResetCount(int maxCount) {
    if (!isInitialize_) return;
    // An unchanged count keeps the scroll position and the pool and only refills the cells.
    if (maxCount == maxItemCount_) {
      ResetInfo();
      return;
    }
    maxItemCount_ = maxCount;
    // ContentSize also scrolls to the start, which recycles the old pool under the new count. Old
    // indices may lie past the new end at that moment, and Fillable keeps the change callback from
    // getting them.
    const int pool = ContentSize();
    // No more cells than items are kept, so a short list has a pool smaller than the viewport
    // needs.
    const int keep = std::clamp(maxItemCount_, 0, pool);
    std::vector<T*> kept;
    kept.reserve(static_cast<size_t>(keep));
    for (T* cell : itemList_) {
      if (static_cast<int>(kept.size()) < keep) {
        platform::engine::GameObject& go = Object(cell);
        go.SetName(std::to_string(kept.size()));
        go.SetSiblingIndex(kept.size());
        kept.push_back(cell);
      } else {
        Object(cell).SetActive(false);
        platform::engine::Destroy(&Object(cell));
      }
    }
    itemList_ = std::move(kept);
    firstIndex_ = 0;
    // Set before any cell is created, so that an empty pool has a last index of -1 and GetItem
    // finds nothing in it.
    lastIndex_ = static_cast<int>(itemList_.size()) - 1;
    std::vector<T*> made;
    for (int i = static_cast<int>(itemList_.size()); i < keep; ++i) {
      if (!CreateCell(i)) break;
      made.push_back(itemList_.back());
    }
    for (size_t p = 0; p < itemList_.size(); ++p) Place(itemList_[p], firstIndex_ + static_cast<int>(p));
    // Gets only the newly created cells, which may be an empty vector; kept cells had their turn
    // in an earlier call.
    if (initializeCallback_) initializeCallback_(made);
    ResetInfo();
  }

  // Runs the change callback again for the pooled cells without moving them. Fill leaves out
  // irregular indices and those outside the count.
  virtual void ResetInfo() {
    for (size_t p = 0; p < itemList_.size(); ++p) Fill(itemList_[p], firstIndex_ + static_cast<int>(p));
  }

  void SetIrregular(IrregularItemList irregularItemList) {
    SetIrregularChildren(std::move(irregularItemList));
    for (size_t p = 0; p < itemList_.size(); ++p) Place(itemList_[p], firstIndex_ + static_cast<int>(p));
  }

  void ResetPosition() {
    for (size_t p = 0; p < itemList_.size(); ++p) Place(itemList_[p], firstIndex_ + static_cast<int>(p));
    for (auto& [index, child] : irregularItemList_)
      if (platform::ui::RectTransform* rt = child->GetRectTransform()) rt->SetAnchoredPosition(GridPosition(index));
    OnScrollMove();
  }

  // ---- recycling ----
  virtual void OnScrollMove() {
    // The pool is still empty when ContentSize scrolls to the start during the first Initialize,
    // and that call ends here.
    if (maxItemCount_ < 1 || itemList_.empty() || !scroll) return;
    const InfinityScroll::Lines lines = LinesNow();
    const int pool = static_cast<int>(itemList_.size());
    if (rebaseFarMoves_ && lines.step > 0) {
      // The backward search starts from the forward result because the second loop starts where
      // the first one stopped.
      const int forward = lines.AfterForward(firstIndex_);
      const int backward = lines.AfterBackward(forward);
      // From a move of a whole pool on, the loops would fill cells for indices that are gone again
      // before the end. With 18 cells, 3 lanes, a step of 100 and no margin, a jump from 0 to
      // offset 10050 in a long enough list makes forward 300: one-cell moves would make 300 fills,
      // Rebase makes at most 18.
      if (forward - firstIndex_ >= pool || forward - backward >= pool) {
        Rebase(forward - firstIndex_, forward - backward);
        return;
      }
    }
    // The plain loops; each turn re-reads the indices.
    while (lines.FirstLineGone(firstIndex_ / lines.lanes) && lastIndex_ != maxItemCount_ - 1) MoveFirstToEnd();
    while (lines.GapBefore(lines.CeilLine(firstIndex_)) && firstIndex_ != 0) MoveLastToFront();
  }

  float ClampYPosition(float y) const {
    // The part of the content that does not fit the viewport. With content 700 high and a viewport
    // of 500, y may run from 0 to 200; shorter content gives a negative value, which the max turns
    // into 0 so that std::clamp never gets a lower bound above its upper one.
    const float hidden = ContentRect().height - ViewportRect().height;
    return std::clamp(y, 0.0f, std::max(0.0f, hidden));
  }
  float ClampXPosition(float x) const {
    // Horizontal offsets count downwards from 0, so 200 hidden units allow x from -200 to 0.
    const float hidden = ContentRect().width - ViewportRect().width;
    return std::clamp(x, -std::max(0.0f, hidden), 0.0f);
  }

  // ---- jumps ----
  Vector2 GetPosition() const { return scroll ? scroll->ContentOffset() : Vector2{}; }

  void SetPosition(Vector2 pos) {
    platform::ui::ScrollRect* view = scroll.Get();
    if (!view) return;
    view->StopMovement();
    // Starts from the current offset so that only the scrolling axis changes.
    Vector2 now = view->ContentOffset();
    if (IsHorizontal())
      now.x = ClampXPosition(pos.x);
    else
      now.y = ClampYPosition(pos.y);
    view->SetContentOffset(now);
    // Called directly so that the cells already match the new offset when this returns.
    OnScrollMove();
  }
  void SetPosition(int index) { SetPosition(IndexPosition(index)); }
  void SetCenter(int index) { SetPosition(CenterPosition(index)); }

  // The content position that puts the index's line at the leading edge, clamped.
  Vector2 IndexPosition(int index) const {
    // Negative indices count as 0. An index past the end needs no test here, as the clamp stops at
    // the end of the content.
    index = std::max(index, 0);
    Vector2 p = GetPosition();
    const int line = index / Lanes();
    if (IsHorizontal())
      p.x = ClampXPosition(spacing.x * 0.5f - ItemWidth() * static_cast<float>(line) - leftIrregular);
    else
      p.y = ClampYPosition(topIrregular + ItemHeight() * static_cast<float>(line) - spacing.y * 0.5f);
    return p;
  }
  // The content position that puts the index's line in the viewport's middle, clamped.
  Vector2 CenterPosition(int index) const {
    index = std::max(index, 0);
    Vector2 p = GetPosition();
    const int line = index / Lanes();
    const platform::engine::Rect view = ViewportRect();
    if (IsHorizontal())
      p.x = ClampXPosition((view.width - cellSize.x) * 0.5f - left - ItemWidth() * static_cast<float>(line));
    else
      p.y = ClampYPosition((cellSize.y - view.height) * 0.5f + top + ItemHeight() * static_cast<float>(line));
    return p;
  }

  // ---- animated scrolls ----
  void SetPositionAnimation(int index, Complete complete = {}, float time = AnimationMoveTime) {
    // The running move is landed and its complete callback called before the new target is
    // computed, so the new move starts from where the old one ended.
    StopRunningMove();
    StartMove(IndexPosition(index), std::max(index, 0), std::move(complete), time, false);
  }
  void SetCenterAnimation(int index, Complete complete = {}, float time = AnimationMoveTime) {
    StopRunningMove();
    // In an inactive hierarchy the list jumps at once and complete gets the index as passed; the
    // animated path below reports negative indices as 0.
    if (!GetGameObject().ActiveInHierarchy()) {
      SetCenter(index);
      if (complete) complete(index);
      return;
    }
    StartMove(CenterPosition(index), std::max(index, 0), std::move(complete), time, false);
  }
  // Scrolls only as far as needed to bring the index's line into view, at an even speed without
  // easing.
  void SetInsideAnimation(int index, Complete complete = {}, float time = AnimationMoveTime) {
    StopRunningMove();
    index = std::max(index, 0);
    const int line = index / Lanes();
    const platform::engine::Rect view = ViewportRect();
    const bool horizontal = IsHorizontal();
    // Turned positive for horizontal lists so that one set of comparisons serves both directions;
    // the sign is put back when p.x is set.
    const float at = horizontal ? -GetPosition().x : GetPosition().y;
    const float length = horizontal ? view.width : view.height;
    const float item = horizontal ? ItemWidth() : ItemHeight();
    const float gap = horizontal ? spacing.x : spacing.y;
    const float lead = horizontal ? left : top;
    const float b = item * static_cast<float>(line) - (horizontal ? leftIrregular : topIrregular);
    // Returning here starts no move and does not call complete.
    if (at < b - gap && at + length > b + item) return;  // wholly in view already
    float target = b;
    if (at >= b - gap)
      target = b - gap;
    else if (at + length <= b + item + lead)
      target = b + item - length + lead;
    Vector2 p = GetPosition();
    if (horizontal)
      p.x = ClampXPosition(-target);
    else
      p.y = ClampYPosition(target);
    StartMove(p, index, std::move(complete), time, true);
  }

  // ---- queries ----
  T* GetItem(int index) const {
    // Indices outside the pool give null. For an irregular index inside it, the hidden pooled cell
    // is returned, not the fixed child.
    if (index < firstIndex_ || index > lastIndex_) return nullptr;
    const size_t p = static_cast<size_t>(index - firstIndex_);
    return p < itemList_.size() ? itemList_[p] : nullptr;
  }
  // Cells of irregular indices are skipped because they are hidden and may still carry the data of
  // an earlier index.
  T* GetTermItem(const Term& term) const {
    for (size_t p = 0; p < itemList_.size(); ++p)
      if (!IsIrregular(firstIndex_ + static_cast<int>(p)) && term(itemList_[p])) return itemList_[p];
    return nullptr;
  }
  bool IsPerfectInside(const Term& term, float permissionValue = 0) const { return AnyInside(term, permissionValue, true); }
  bool IsInside(const Term& term, float permissionValue = 0) const { return AnyInside(term, permissionValue, false); }

  // The grid position of an index (the top-left corner of its cell in the content).
  Vector2 GridPosition(int index) const {
    const int lanes = Lanes();
    // An index of -1, which Place uses for hidden cells, falls just outside the grid. With 3
    // lanes, -1 / 3 is 0 and -1 % 3 is -1, one lane before the first; with 1 lane the line itself
    // is -1.
    const int line = index / lanes, lane = index % lanes;
    const int column = IsHorizontal() ? line : lane;
    const int row = IsHorizontal() ? lane : line;
    // y goes down from the top-left corner, so rows get negative values; this relies on the pivot
    // and anchors set by Pin.
    return {left + ItemWidth() * static_cast<float>(column), -top - ItemHeight() * static_cast<float>(row)};
  }
  bool IsHorizontal() const { return scroll && scroll->Horizontal(); }

 protected:
  void OnDisable() override {
    // A move cut short by hiding the list lands on its target, so the view is not left
    // switched off; a list going away with its cells has nothing left to land.
    if (IsDestroyRequested() || GetGameObject().IsDestroyRequested())
      moveEndAction_ = nullptr;
    else if (moveEndAction_)
      RunMoveEnd();
  }
  void OnDestroy() override {
    if (platform::ui::ScrollRect* view = scroll.Get()) view->OnValueChanged().Disconnect(valueChangedId_);
  }

  platform::engine::Rect ViewportRect() const {
    platform::ui::ScrollRect* view = scroll.Get();
    platform::ui::RectTransform* vp = view ? view->Viewport() : nullptr;
    return vp ? vp->GetRect() : platform::engine::Rect{};
  }
  platform::engine::Rect ContentRect() const {
    platform::ui::ScrollRect* view = scroll.Get();
    platform::ui::RectTransform* c = view ? view->Content() : nullptr;
    return c ? c->GetRect() : platform::engine::Rect{};
  }
  // Cells across the scroll direction. The floor of 1 keeps the divisions and remainders by it
  // valid.
  int Lanes() const { return std::max(1, IsHorizontal() ? heightItemCount_ : widthItemCount_); }
  bool IsIrregular(int index) const {
    return !irregularItemList_.empty() && irregularItemList_.find(index) != irregularItemList_.end();
  }
  // Dereferences the rect transform without a test; CreateCell lets no cell into the pool that
  // lacks one.
  static platform::engine::GameObject& Object(T* cell) { return cell->GetRectTransform()->GetGameObject(); }

 private:
  // Whole cells that fit: 3.5 gives 3, and 0.4 still gives 1. A non-finite quotient, such as one
  // from a zero step, also gives 1, so the counts can be divided by.
  static int Truncated(float quotient) {
    if (!std::isfinite(quotient)) return 1;
    return std::max(1, static_cast<int>(quotient));
  }

  // Sizes the content for the count and returns the pool size P.
  int ContentSize() {
    platform::ui::RectTransform* content = scroll->Content();
    const platform::engine::Rect view = ViewportRect();
    const float w = ItemWidth(), h = ItemHeight();
    int pool = 0;
    if (IsHorizontal()) {
      // The count across the scroll direction is taken first, since the number of lines and so the
      // content length follow from it. The count along the scroll direction is read after
      // resizing.
      heightItemCount_ = Truncated(content->GetRect().height / h);
      const int lines = maxItemCount_ / heightItemCount_ + (maxItemCount_ % heightItemCount_ != 0 ? 1 : 0);
      content->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Horizontal,
                                         left + static_cast<float>(lines) * w - spacing.x + right);
      widthItemCount_ = Truncated(content->GetRect().width / w);
      pool = heightItemCount_ * (static_cast<int>(std::ceil(view.width / w)) + 1 + plusLimitRow);
    } else {
      widthItemCount_ = Truncated(content->GetRect().width / w);
      // A partly filled last line counts in full: 20 items in 3 columns make 6 + 1 = 7 lines. The
      // length below drops one gap because none follows the last line.
      const int lines = maxItemCount_ / widthItemCount_ + (maxItemCount_ % widthItemCount_ != 0 ? 1 : 0);
      content->SetSizeWithCurrentAnchors(platform::ui::RectTransform::Axis::Vertical,
                                         top + static_cast<float>(lines) * h - spacing.y + bottom);
      heightItemCount_ = Truncated(content->GetRect().height / h);
      // One line beyond the rounded-up viewport is needed since a view between two lines touches
      // one more. With 3 columns, a step of 100, a viewport of 500 and plusLimitRow 0 the pool is
      // 3 * (5 + 1) = 18.
      pool = widthItemCount_ * (static_cast<int>(std::ceil(view.height / h)) + 1 + plusLimitRow);
    }
    // Comes last because the clamp reads the new content size and the index position reads the new
    // lane count.
    SetPosition(0);
    return pool;
  }

  // Returns false when the template gives no usable cell; the callers then stop and work with the
  // cells made so far.
  bool CreateCell(int index) {
    platform::ui::RectTransform* content = scroll->Content();
    platform::ui::Node node = platform::ui::Node::Instantiate(cellTemplate, &content->GetGameObject());
    T* cell = node ? node.Object().GetComponent<T>() : nullptr;
    if (!cell || !cell->GetRectTransform()) {
      platform::engine::Log::Error("CommonInfinityScroll " + GetGameObject().Name() + ": template \"" + cellTemplate +
                                   "\" makes no cell");
      if (node) platform::engine::Destroy(&node.Object());
      return false;
    }
    platform::engine::GameObject& go = node.Object();
    go.GetTransform().SetLocalScale(platform::engine::Vector3::One());
    go.GetTransform().SetLocalPosition({});
    go.SetName(std::to_string(index));
    // The template's parts keep their anchored places when the pin below moves the
    // cell's pivot.
    KeepAnchoredPlaces(go);
    Pin(*cell->GetRectTransform());
    ToDrawEnd(cell);
    // Takes the index as the new last one, so cells have to be created in rising order.
    lastIndex_ = index;
    itemList_.push_back(cell);
    return true;
  }

  static void KeepAnchoredPlaces(platform::engine::GameObject& go) {
    for (size_t i = 0; i < go.ChildCount(); ++i) {
      platform::engine::GameObject* child = go.GetChild(i);
      if (platform::ui::RectTransform* rt = child->GetComponent<platform::ui::RectTransform>()) rt->ApplyAnchoredPosition();
      KeepAnchoredPlaces(*child);
    }
  }

  // Ties pivot and both anchors to the top-left corner, which makes the anchored position an
  // offset from the content's corner. As the two anchors coincide, the size delta is the cell's
  // actual size.
  void Pin(platform::ui::RectTransform& rt) const {
    rt.SetPivot({0, 1});
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetSizeDelta(cellSize);
  }
  // Moved and created cells go last in the drawing order (first when sorted inversely).
  void ToDrawEnd(T* cell) const {
    if (isSortInverse)
      Object(cell).SetAsFirstSibling();
    else
      Object(cell).SetAsLastSibling();
  }
  void ToDrawStart(T* cell) const {
    if (isSortInverse)
      Object(cell).SetAsLastSibling();
    else
      Object(cell).SetAsFirstSibling();
  }

  void SetIrregularChildren(IrregularItemList list) {
    irregularItemList_ = std::move(list);
    platform::ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    // An entry without a child or rect transform is skipped here but stays in the map, so its
    // index still counts as irregular and its pooled cell still hides.
    for (auto& [index, child] : irregularItemList_) {
      platform::ui::RectTransform* rt = child ? child->GetRectTransform() : nullptr;
      if (!rt) continue;
      platform::engine::GameObject& go = rt->GetGameObject();
      go.SetParent(&content->GetGameObject(), false);
      go.GetTransform().SetLocalScale(platform::engine::Vector3::One());
      go.GetTransform().SetLocalPosition({});
      Pin(*rt);
      if (isSortInverse)
        go.SetAsFirstSibling();
      else
        go.SetAsLastSibling();
      rt->SetAnchoredPosition(GridPosition(index));
    }
  }

  bool Fillable(int index) const { return index >= 0 && index < maxItemCount_ && !IsIrregular(index); }

  // Sets visibility and position only. A cell of an irregular index is switched off and parked
  // outside the grid through index -1.
  void Place(T* cell, int index) {
    platform::ui::RectTransform* rt = cell->GetRectTransform();
    const bool irregular = IsIrregular(index);
    rt->GetGameObject().SetActive(!irregular);
    rt->SetAnchoredPosition(GridPosition(irregular ? -1 : index));
  }
  // For an index that cannot be filled the cell keeps both its old name and its old content;
  // Rebase has to reproduce this.
  void Fill(T* cell, int index) {
    if (!Fillable(index)) return;
    Object(cell).SetName(std::to_string(index));
    if (changeCallback_) changeCallback_(cell, index);
  }

  void MoveFirstToEnd() {
    T* cell = itemList_.front();
    itemList_.erase(itemList_.begin());
    itemList_.push_back(cell);
    ++firstIndex_;
    ++lastIndex_;
    // Placed before it is filled, so the change callback meets a cell that is already active and
    // in position.
    Place(cell, lastIndex_);
    ToDrawEnd(cell);
    Fill(cell, lastIndex_);
  }
  void MoveLastToFront() {
    T* cell = itemList_.back();
    itemList_.pop_back();
    itemList_.insert(itemList_.begin(), cell);
    --firstIndex_;
    --lastIndex_;
    Place(cell, firstIndex_);
    ToDrawStart(cell);
    Fill(cell, firstIndex_);
  }

  InfinityScroll::Lines LinesNow() const {
    InfinityScroll::Lines l;
    const Vector2 at = GetPosition();
    const bool horizontal = IsHorizontal();
    l.along = horizontal ? -at.x : at.y;
    l.edge = horizontal ? left : top;
    l.step = horizontal ? ItemWidth() : ItemHeight();
    l.lanes = Lanes();
    l.slack = (plusLimitRow + 1) / 2;
    l.poolSize = static_cast<int>(itemList_.size());
    l.maxCount = maxItemCount_;
    return l;
  }

  // Both loops at once, for a move longer than the pool: the cells end in the order, the
  // places, the names and the drawing order the loops would leave, and each moved cell is
  // placed and filled once, for its final index.
  void Rebase(int forward, int backward) {
    const int n = static_cast<int>(itemList_.size());
    // Holds, per pool position, the name a moved cell would have from the loops, and is rotated
    // together with itemList_ so that entries stay with their cells.
    pendingName_.assign(itemList_.size(), kUntouched);
    auto rotate = [this](int by, bool toEnd) {
      const int n = static_cast<int>(itemList_.size());
      // Moving n cells restores the old order, so only the remainder counts. With 6 cells and a
      // forward move of 20, a rotation by 2 puts the cell of index 2 first, now for index 20.
      const int r = by % n;
      if (r == 0) return;
      if (toEnd) {
        std::rotate(itemList_.begin(), itemList_.begin() + r, itemList_.end());
        std::rotate(pendingName_.begin(), pendingName_.begin() + r, pendingName_.end());
      } else {
        std::rotate(itemList_.begin(), itemList_.end() - r, itemList_.end());
        std::rotate(pendingName_.begin(), pendingName_.end() - r, pendingName_.end());
      }
    };
    if (forward > 0) {
      const int oldLast = lastIndex_;
      rotate(forward, true);
      firstIndex_ += forward;
      lastIndex_ += forward;
      // The last min(forward, n) positions hold the cells that moved. Rising order matters because
      // each call puts its cell at the very end, leaving the highest index there.
      for (int p = n - std::min(forward, n); p < n; ++p) {
        ToDrawEnd(itemList_[static_cast<size_t>(p)]);
        // The latest index this cell was filled for on its way here.
        int t = firstIndex_ + p;
        // Steps an index past the end back by whole pools in one go: with 20 items and 18 cells,
        // 21 becomes 3.
        if (t >= maxItemCount_) t -= ((t - maxItemCount_) / n + 1) * n;
        while (t > oldLast && !Fillable(t)) t -= n;
        // One cell serves indices n apart, so stepping back by n finds its last fill. With 6
        // cells, if 20 is irregular and 14 is not, the cell was last named 14; if no index after
        // oldLast could be filled, it keeps its present name.
        if (pendingName_[static_cast<size_t>(p)] == kUntouched) pendingName_[static_cast<size_t>(p)] = kKeepName;
        if (t > oldLast) pendingName_[static_cast<size_t>(p)] = t;
      }
    }
    if (backward > 0) {
      // Read after the forward part, so it is the first index that the backward loop would start
      // from.
      const int oldFirst = firstIndex_;
      rotate(backward, false);
      firstIndex_ -= backward;
      lastIndex_ -= backward;
      // Runs downwards because each call puts its cell at the very start, so position 0 has to
      // come last.
      for (int p = std::min(backward, n) - 1; p >= 0; --p) {
        ToDrawStart(itemList_[static_cast<size_t>(p)]);
        int t = firstIndex_ + p;
        while (t < oldFirst && !Fillable(t)) t += n;
        if (pendingName_[static_cast<size_t>(p)] == kUntouched) pendingName_[static_cast<size_t>(p)] = kKeepName;
        if (t < oldFirst) pendingName_[static_cast<size_t>(p)] = t;
      }
    }
    // The change callback runs here only, once for each moved cell that ends on a fillable index;
    // indices passed on the way are never reported.
    for (int p = 0; p < n; ++p) {
      const int name = pendingName_[static_cast<size_t>(p)];
      if (name == kUntouched) continue;
      T* cell = itemList_[static_cast<size_t>(p)];
      const int index = firstIndex_ + p;
      Place(cell, index);
      if (Fillable(index))
        Fill(cell, index);
      else if (name >= 0)
        Object(cell).SetName(std::to_string(name));
    }
  }

  void StopRunningMove() {
    if (platform::ui::ScrollRect* view = scroll.Get()) view->StopMovement();
    if (moveEndAction_) {
      // The coroutine is stopped before the end action runs, so it cannot write another offset
      // after the landing.
      platform::async::StopCoroutine(moveAnimation_);
      RunMoveEnd();
    }
  }
  void RunMoveEnd() {
    // The action is taken out and the member cleared before the call, because the action runs the
    // complete callback. If that callback starts another scroll, StopRunningMove finds nothing
    // left and does not run the same action twice.
    std::function<void()> end = std::move(moveEndAction_);
    moveEndAction_ = nullptr;
    end();
  }
  void StartMove(Vector2 target, int index, Complete complete, float time, bool linear) {
    moveAnimation_ = platform::async::StartCoroutine(*this, MoveAnimation(GetPosition(), target, index, time, linear,
                                                                          std::move(complete)));
  }
  void SetContentPosition(Vector2 p) {
    if (platform::ui::ScrollRect* view = scroll.Get()) view->SetContentOffset(p);
  }

  // The parameters are taken by value because the coroutine outlives the call that starts it;
  // references could dangle after the first wait.
  platform::async::Sequence MoveAnimation(Vector2 start, Vector2 target, int index, float time, bool linear,
                                          Complete complete) {
    // With nothing to travel, complete runs without the view being disabled or an end action being
    // set.
    if (start == target) {
      if (complete) complete(index);
      co_return;
    }
    isAnimationScroll_ = true;
    // The view stays disabled until the end action enables it again, so a path that ends a move
    // early has to run that action.
    if (platform::ui::ScrollRect* view = scroll.Get()) view->SetEnabled(false);
    // Holds its own copies of target, index and complete, since StopRunningMove calls it after the
    // coroutine has been stopped.
    moveEndAction_ = [this, target, index, complete] {
      isAnimationScroll_ = false;
      platform::ui::ScrollRect* view = scroll.Get();
      if (view) view->StopMovement();
      SetContentPosition(target);
      OnScrollMove();
      if (complete) complete(index);
      moveAnimation_ = {};
      if (view) view->SetEnabled(true);
    };
    float elapsed = 0;
    // A time of zero or less skips the loop and lands at once. With easing, half the time already
    // covers (0.5 - 1)^3 + 1 = 0.875 of the way.
    while (elapsed < time) {
      float t = elapsed / time;
      if (!linear) t = InfinityScroll::EaseOut(t);
      t = std::clamp(t, 0.0f, 1.0f);
      SetContentPosition(start + (target - start) * t);
      elapsed += platform::engine::Time::DeltaTime();
      co_await platform::async::NextFrame();
    }
    SetContentPosition(target);
    // RunMoveEnd empties the action wherever it is called from, so this test keeps the landing and
    // the complete callback to a single run.
    if (moveEndAction_) RunMoveEnd();
    co_await platform::async::NextFrame();
  }

  // Marks a cell that neither part of Rebase moved; it is neither placed nor filled again.
  static constexpr int kUntouched = -3;
  // Marks a cell that moved but was not filled on the way. Both marks are negative, so a value
  // from 0 up is a real index.
  static constexpr int kKeepName = -1;

  bool isInitialize_ = false;
  bool isAnimationScroll_ = false;
  bool rebaseFarMoves_ = true;
  int firstIndex_ = 0;
  int lastIndex_ = -1;
  int maxItemCount_ = 0;
  int widthItemCount_ = 1;
  int heightItemCount_ = 1;
  IrregularItemList irregularItemList_;
  // In index order: position p stands for firstIndex_ + p, and lastIndex_ moves together with
  // firstIndex_. Code that reorders the cells has to change the indices in the same step.
  std::vector<T*> itemList_;
  std::vector<int> pendingName_;
  ChangeCallback changeCallback_;
  InitializeCallback initializeCallback_;
  std::function<void()> moveEndAction_;
  platform::async::SequenceHandle moveAnimation_;
  uint64_t valueChangedId_ = 0;

  // A positive p loosens the perfect test and tightens the other. With e = 200, a cell of 90,
  // bottom 0, a viewport of 500 and offset 205, the cell is not perfectly inside for p = 0 but is
  // for p = 5. Without perfect, an overlap with the viewport is enough, and p is how deep it has
  // to be.
  bool AnyInside(const Term& term, float p, bool perfect) const {
    const Vector2 at = GetPosition();
    const platform::engine::Rect view = ViewportRect();
    const platform::ui::ScrollRect* s = scroll.Get();
    if (!s) return false;
    for (size_t i = 0; i < itemList_.size(); ++i) {
      if (IsIrregular(firstIndex_ + static_cast<int>(i)) || !term(itemList_[i])) continue;
      const Vector2 c = itemList_[i]->GetRectTransform()->AnchoredPosition();
      bool inside = true;
      if (s->Horizontal()) {
        const float d = c.x - left;
        inside = perfect ? (-at.x <= d + p && d + cellSize.x + right - p <= view.width - at.x)
                         : (-at.x <= d + cellSize.x - p && d + right + p <= view.width - at.x);
      }
      if (inside && s->Vertical()) {
        const float e = -c.y - top;
        inside = perfect ? (at.y <= e + p && at.y + view.height >= e + cellSize.y + bottom - p)
                         : (at.y <= e + cellSize.y - p && at.y + view.height >= e + bottom + p);
      }
      if (inside) return true;
    }
    return false;
  }
};

}  // namespace Orvane::Utility
