/*
 * Drives a batch of entries from face down to fully shown. ItemIconData settles shake and rare
 * reveal when an entry is built, SetData lays the cells out waiting, and StartAnimation runs
 * IconAnimation as a coroutine over them. The shared isAnimation_ flag decides what ChangeInfo
 * gives a cell: just its index while set, the full entry once cleared. SkipAnimation ends the same
 * run early, so both paths have to clear the flag, call the two end callbacks and send converted
 * items off through MoveIcon. SetData has to come before each StartAnimation, because
 * StartAnimation does not raise the flag itself.
 */
#include "ui/rewards/GetDirectionItemIconScroll.h"

#include <algorithm>
#include <set>

#include "core/Define.h"
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "platform/async/Waits.h"
#include "state/player/IItemStatusData.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"
#include "ui/icons/IItemStatusDialogs.h"

namespace Orvane {

namespace {

// A value that is neither form counts as 0, which the rarity rules read as no copy owned before.
int64_t Whole(const Utility::IReadOnlyNumeralEx& value) {
  if (const Utility::IntegerEx* i = value.AsIntegerEx()) return static_cast<int64_t>(*i);
  if (const Utility::NumeralEx* n = value.AsNumeralEx()) return static_cast<int64_t>(*n);
  return 0;
}

// Kinds that return false keep the still row and the plain reveal whatever their rarity.
bool ShakesByKind(int32_t id) {
  switch (Define::GetItemKind(id)) {
    case ItemKind::Weapon:
    case ItemKind::Armor:
    case ItemKind::SpecialMove:
    case ItemKind::Tactics:
    case ItemKind::Guardian:
    case ItemKind::SacredTreasure:
    case ItemKind::Costume:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Rows must stay in rising count order with the motionless row last at position 4: the constructor
// keeps the last match, and row_ starts as that position.
const std::vector<GetDirectionItemIconScroll::VibrationData>& GetDirectionItemIconScroll::VibrationList() {
  static const std::vector<VibrationData> list = {{0, 22, 1.0f}, {1, 18, 0.75f}, {3, 14, 0.5f}, {6, 10, 0.25f}, {9, 0, 0}};
  return list;
}

GetDirectionItemIconScroll::ItemIconData::ItemIconData(const IItemStatusData* itemStatusData,
                                                       std::shared_ptr<const Orvane::AddedItemData> addedItemData)
    : itemStatusData_(itemStatusData), addedItemData_(std::move(addedItemData)) {
  constexpr int kNoShake = 4;
  row_ = kNoShake;
  if (itemStatusData_ == nullptr || !ShakesByKind(itemStatusData_->Id())) return;
  // Without grant data the item is treated as a first copy.
  const int64_t previous = addedItemData_ ? Whole(addedItemData_->LastCount()) : 0;
  std::function<bool(const VibrationData&)> qualifies;
  switch (itemStatusData_->Rarity()) {
    case RarityType::Common:
      qualifies = [](const VibrationData&) { return true; };
      break;
    // Uncommon starts weaker by looking 5 copies ahead: with 0 owned, counts up to 5 match and row
    // 2 (range 14) wins; from 4 owned the limit is 9 and it stays still.
    case RarityType::Uncommon:
      qualifies = [previous](const VibrationData& v) { return v.Count() <= previous + 5; };
      break;
    case RarityType::Rare:
      qualifies = [previous](const VibrationData& v) { return v.Count() <= previous + 1; };
      break;
    case RarityType::Epic:
      isRareAnimation_ = previous <= 0;
      qualifies = [previous](const VibrationData& v) { return v.Count() <= previous; };
      break;
    // Legend divides the copies by 3 and refuses the zero row, so it never stops shaking: 10 owned
    // gives 3, hence row 2 and still the rare reveal; 30 owned gives 10, which stops at row 3 with
    // the plain one.
    case RarityType::Legend:
      isRareAnimation_ = previous <= 10;
      qualifies = [previous](const VibrationData& v) { return v.Count() <= previous / 3 && v.Range() > 0; };
      break;
    case RarityType::Ultimate:
      isRareAnimation_ = previous <= 30;
      qualifies = [previous](const VibrationData& v) { return v.Count() <= previous / 10 && v.Range() > 0; };
      break;
    // The strongest row and the rare reveal apply however many copies are owned, so the table
    // search is passed over.
    case RarityType::God:
      isRareAnimation_ = true;
      row_ = 0;
      return;
    default:
      return;
  }
  // No early exit: a later match replaces an earlier one, which yields the weakest shake the rule
  // admits. If none matches, the still row stays.
  const auto& list = VibrationList();
  for (size_t r = 0; r < list.size(); ++r)
    if (qualifies(list[r])) row_ = static_cast<int>(r);
}

// The list and flags are stored before the base receives the callbacks, since ChangeInfo reads all
// three.
void GetDirectionItemIconScroll::SetData(std::vector<ItemIconData> list, bool isCountText, bool isScroll) {
  itemIconDataList_ = std::move(list);
  isCountText_ = isCountText;
  isAnimation_ = true;
  Base::Initialize(
      static_cast<int>(itemIconDataList_.size()),
      [this](GetDirectionItemIcon* cell, int index) { ChangeInfo(cell, index); },
      [this](const std::vector<GetDirectionItemIcon*>& cells) { InitializeInfo(cells); });
  PlaceContent(isScroll);
}

// Content smaller than the viewport, with isScroll set, is frozen and, if isAdjunstPositionCenter_
// allows, centred; otherwise it is pinned to the left or top edge. For example, 400 wide in a 700
// viewport is centred, while 900 wide scrolls from the left.
void GetDirectionItemIconScroll::PlaceContent(bool isScroll) {
  platform::ui::ScrollRect* view = scroll.Get();
  platform::ui::RectTransform* content = view ? view->Content() : nullptr;
  if (content == nullptr) return;
  const bool horizontal = IsHorizontal();
  // The size is copied here, before the anchors change, so that it can be put back afterwards.
  const platform::engine::Rect c = content->GetRect(), v = ViewportRect();
  const bool scrolls = (horizontal ? c.width >= v.width : c.height >= v.height) || !isScroll;
  using Movement = platform::ui::ScrollRect::MovementType;
  view->SetMovementType(scrolls ? Movement::Elastic : Movement::Unrestricted);
  view->SetEnabled(scrolls);
  const bool centred = !scrolls && isAdjunstPositionCenter_;
  // The new anchors stretch the content across the list; it keeps the size the grid gave it.
  using Axis = platform::ui::RectTransform::Axis;
  if (horizontal) {
    content->SetAnchorMin({centred ? 0.5f : 0.0f, 0});
    content->SetAnchorMax({centred ? 0.5f : 0.0f, 1});
    content->SetPivot({centred ? 0.5f : 0.0f, 0.5f});
  } else {
    content->SetAnchorMin({0, centred ? 0.5f : 1.0f});
    content->SetAnchorMax({1, centred ? 0.5f : 1.0f});
    content->SetPivot({0.5f, centred ? 0.5f : 1.0f});
  }
  content->SetSizeWithCurrentAnchors(Axis::Horizontal, c.width);
  content->SetSizeWithCurrentAnchors(Axis::Vertical, c.height);
  content->SetAnchoredPosition({0, 0});
}

void GetDirectionItemIconScroll::InitializeInfo(const std::vector<GetDirectionItemIcon*>& cells) {
  for (GetDirectionItemIcon* cell : cells) {
    // The click looks the cell up through a handle and asks for its item at that moment, because a
    // cell can show another entry by then.
    platform::engine::Handle<GetDirectionItemIcon> held = cell;
    cell->Initialize(
        [this, held] {
          GetDirectionItemIcon* icon = held.Get();
          if (icon != nullptr && icon->StatusData() != nullptr && itemStatusDialogManager != nullptr)
            itemStatusDialogManager->OpenDialog(*icon->StatusData());
        },
        scroll.Get());
  }
}

void GetDirectionItemIconScroll::ChangeInfo(GetDirectionItemIcon* cell, int index) {
  if (index < 0 || index >= static_cast<int>(itemIconDataList_.size())) return;
  cell->SetCountTextEnabled(isCountText_);
  if (isAnimation_) {
    cell->Stay(index);
    return;
  }
  const ItemIconData& data = itemIconDataList_[static_cast<size_t>(index)];
  const IItemStatusData* item = data.ItemStatusData();
  const bool enabled = item != nullptr && itemStatusDialogManager != nullptr && itemStatusDialogManager->IsButtonEnable(item->Id());
  cell->SetData(item, data.AddedItemData(), enabled);
}

// Matches on the index the cell holds, not its place in ItemList, and passes over inactive cells;
// null when no active cell stands for the entry.
GetDirectionItemIcon* GetDirectionItemIconScroll::CellFor(int index) const {
  for (GetDirectionItemIcon* cell : ItemList())
    if (cell->Index() == index && cell->GetGameObject().ActiveSelf()) return cell;
  return nullptr;
}

void GetDirectionItemIconScroll::StartAnimation(float animationSpan, Action startVibration, Action endCallback,
                                                Action endCompleteCallback) {
  endCallback_ = std::move(endCallback);
  endCompleteCallback_ = std::move(endCompleteCallback);
  SetPosition(0);
  if (animationSequence_.IsRunning()) platform::async::StopCoroutine(animationSequence_);
  // Clearing the flag here also turns a later SkipAnimation into a no-op, so the callbacks do not
  // fire a second time.
  if (itemIconDataList_.empty()) {
    isAnimation_ = false;
    if (endCallback_) endCallback_();
    if (endCompleteCallback_) endCompleteCallback_();
    return;
  }
  animationSequence_ = platform::async::StartCoroutine(*this, IconAnimation(animationSpan, std::move(startVibration)));
}

void GetDirectionItemIconScroll::SkipAnimation() {
  if (!isAnimation_) return;
  // Cleared before the callbacks, so one that calls SkipAnimation again returns at once, and
  // before ResetInfo, so that cells refreshed from here on get their full entry.
  isAnimation_ = false;
  if (endCallback_) endCallback_();
  if (endCompleteCallback_) endCompleteCallback_();
  if (animationSequence_.IsRunning()) platform::async::StopCoroutine(animationSequence_);
  ResetInfo();
  SetPosition(static_cast<int>(ItemList().size()) - 1);
  // The stopped sequence can no longer send the conversions. MoveIcon reads them off the cells
  // rather than the entry list, hence its place after the reset.
  MoveIcon();
}

platform::async::Sequence GetDirectionItemIconScroll::IconAnimation(float animationSpan, Action startVibration) {
  const int n = static_cast<int>(itemIconDataList_.size());
  // At least 1, as it divides the index below.
  const int w = std::max(1, WidthItemCount());
  // Shared ownership, because a cell's callback may still fire after this sequence has been
  // stopped and its locals are gone.
  auto lastEnded = std::make_shared<bool>(false);
  for (int index = 0; index < n; ++index) {
    const bool last = index == n - 1;
    // At the start of a row, passes on the first index of the next one with w + 1 spans of time.
    // With w = 5 and n = 12 this happens at 0 (for 5) and 5 (for 10), not at 10.
    if (index % w == 0 && index + w < n) SetInsideAnimation(index + w, {}, animationSpan * static_cast<float>(w + 1));
    GetDirectionItemIcon* cell = CellFor(index);
    // The flag must still be set for a missing last cell, or the waits on lastEnded below would
    // never finish.
    if (cell == nullptr) {
      // No cell stands for the entry: nothing to turn over.
      if (last) *lastEnded = true;
      continue;
    }
    const ItemIconData& data = itemIconDataList_[static_cast<size_t>(index)];
    Action animationEnd = nullptr;
    if (last) animationEnd = [lastEnded] { *lastEnded = true; };
    if (!data.IsRareAnimation()) {
      cell->StartAnimation(data.ItemStatusData(), data.AddedItemData(), false, data.VibrationRange(), data.VibrationTime(),
                           startVibration, nullptr, animationEnd);
      platform::async::WaitForSeconds span(animationSpan);
      co_await span;
    } else {
      auto shaken = std::make_shared<bool>(false);
      cell->StartAnimation(data.ItemStatusData(), data.AddedItemData(), true, data.VibrationRange(), data.VibrationTime(),
                           startVibration, [shaken] { *shaken = true; }, animationEnd);
      platform::async::WaitUntil held([shaken] { return *shaken; });
      co_await held;
    }
  }
  // One cell with a second step changes the timing for the whole batch: both callbacks then wait
  // for it. Without any, endCallback comes while the last cell may still be turning.
  bool any = false;
  for (GetDirectionItemIcon* cell : ItemList()) any = any || cell->IsAddAnimation();
  if (any) {
    platform::async::WaitUntil ended([lastEnded] { return *lastEnded; });
    co_await ended;
    // Filled before the first call, because a cell without a second step reports back at once. The
    // loop walks its own copy of the cell list.
    auto pending = std::make_shared<std::set<GetDirectionItemIcon*>>(ItemList().begin(), ItemList().end());
    const std::vector<GetDirectionItemIcon*> cells = ItemList();
    for (GetDirectionItemIcon* cell : cells) cell->StartAddAnimation([pending, cell] { pending->erase(cell); });
    platform::async::WaitUntil done([pending] { return pending->empty(); });
    co_await done;
    // No co_await stands between this and clearing the flag, so a skip cannot slip in and send the
    // same items twice.
    MoveIcon();
    isAnimation_ = false;
    if (endCallback_) endCallback_();
    if (endCompleteCallback_) endCompleteCallback_();
  } else {
    isAnimation_ = false;
    if (endCallback_) endCallback_();
    platform::async::WaitUntil ended([lastEnded] { return *lastEnded; });
    co_await ended;
    if (endCompleteCallback_) endCompleteCallback_();
  }
}

// Gathers conversions cell by cell, so each group starts from its own icon; other options, and
// cells without grant data, send nothing.
void GetDirectionItemIconScroll::MoveIcon() {
  ItemStatusIconControllerManager* flights = itemStatusIconControllerManager_;
  if (flights == nullptr) return;
  for (GetDirectionItemIcon* cell : ItemList()) {
    const Orvane::AddedItemData* added = cell->GetAddedItemData().get();
    if (added == nullptr) continue;
    ItemStatusIconControllerManager::DirectionList converted;
    for (const auto& option : added->AddedItemDataOptionList())
      if (auto* change = dynamic_cast<const ChangeItemData*>(option.get()))
        converted.emplace_back(change->ChangeData().Id(), Utility::NumeralEx(change->ChangeItemCount()));
    if (!converted.empty()) flights->AddItemDirection(converted, cell->ItemIconPosition());
  }
}

}  // namespace Orvane
