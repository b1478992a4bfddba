/*
 * Keeps the sorted items and their per-id state outside the cells, because a recycled cell knows
 * just the item it shows now. ChangeInfo, handed to the base grid as its fill callback, combines
 * that state for one cell. The equipped and strongest setters change the state and call ResetInfo,
 * while SetSelectData switches the covers directly. OnLevelUp stamps the times, resets the cells
 * and then scrolls through SetLevelUpItemInside.
 */
#include "ui/icons/ReinforceLevelUpItemIconScroll.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/Time.h"
#include "state/characters/LevelUpItemStatusData.h"

namespace Orvane {

namespace {
// Subtracted from the current time this gives about a billion seconds, far past the end of the
// star clip.
constexpr float kLongAgo = -1e9f;
}  // namespace

void ReinforceLevelUpItemIconScroll::SetClickItem(CellAction click, CellAction press) {
  clickCallback_ = std::move(click);
  pressCallback_ = std::move(press);
}

void ReinforceLevelUpItemIconScroll::Initialize(std::vector<LevelUpItemStatusData*> list) {
  std::stable_sort(list.begin(), list.end(), [](const LevelUpItemStatusData* a, const LevelUpItemStatusData* b) {
    return a->Id() < b->Id();
  });
  // Stored before the base call, since the fill callback indexes it. The grid holds plain pointers
  // and does not own the items, so they must outlive its use of them.
  list_ = std::move(list);
  Base::Initialize(
      static_cast<int>(list_.size()), [this](ReinforceLevelUpItemIcon* cell, int index) { ChangeInfo(cell, index); },
      [this](const std::vector<ReinforceLevelUpItemIcon*>& cells) { IconInitialize(cells); });
  // Rounds up, so a 500 high viewport with 150 high items counts 4 lines. The result is capped at
  // the grid's row count and is at least 1; a division by a zero height also gives 1.
  const float lines = std::ceil(ViewportRect().height / ItemHeight());
  screenLineCount_ = std::max(1, std::min(std::isfinite(lines) ? static_cast<int>(lines) : 1, HeightItemCount()));
}

void ReinforceLevelUpItemIconScroll::IconInitialize(const std::vector<ReinforceLevelUpItemIcon*>& cells) {
  for (ReinforceLevelUpItemIcon* cell : cells) {
    // The callbacks hold a handle, not the bare pointer, and test it when they run, so a cell that
    // is gone is ignored.
    platform::engine::Handle<ReinforceLevelUpItemIcon> held = cell;
    cell->Initialize(
        [this, held] {
          if (ReinforceLevelUpItemIcon* c = held.Get()) ClickItemIcon(c);
        },
        scroll.Get());
    if (pressCallback_)
      cell->SetPress([this, held] {
        if (ReinforceLevelUpItemIcon* c = held.Get()) PressItemIcon(c);
      });
  }
}

void ReinforceLevelUpItemIconScroll::ClickItemIcon(ReinforceLevelUpItemIcon* cell) {
  // The callback is looked up at the tap, so a click set later also reaches cells already
  // initialized.
  if (clickCallback_) clickCallback_(cell);
}
void ReinforceLevelUpItemIconScroll::PressItemIcon(ReinforceLevelUpItemIcon* cell) {
  if (pressCallback_) pressCallback_(cell);
}

void ReinforceLevelUpItemIconScroll::ChangeInfo(ReinforceLevelUpItemIcon* cell, int index) {
  if (index < 0 || index >= static_cast<int>(list_.size())) return;
  const LevelUpItemStatusData* item = list_[static_cast<size_t>(index)];
  const int id = item->Id();
  const bool equipped = std::find(equipmentIdList_.begin(), equipmentIdList_.end(), id) != equipmentIdList_.end();
  // The step from this cell's grid position to the next one's, which the cell uses to aim its
  // exchange effect.
  const platform::engine::Vector2 step = GridPosition(index + 1) - GridPosition(index);
  const auto levelUp = levelUpTimeList_.find(id);
  const auto exchange = exchangeTimeList_.find(id);
  // An item never levelled or exchanged counts as done long ago, so a list opened in the
  // game's first second shows no effects.
  cell->SetData(item, equipped, id == maxPowerItemId_, item == selectData_, step,
                levelUp != levelUpTimeList_.end() ? levelUp->second : kLongAgo,
                exchange != exchangeTimeList_.end() ? exchange->second.first : kLongAgo,
                exchange != exchangeTimeList_.end() ? exchange->second.second : 0);
}

void ReinforceLevelUpItemIconScroll::SetEquipmentId(int id) {
  equipmentIdList_ = {id};
  ResetInfo();
}

void ReinforceLevelUpItemIconScroll::SetEquipmentIdList(std::vector<int> ids) {
  equipmentIdList_ = std::move(ids);
  ResetInfo();
}

void ReinforceLevelUpItemIconScroll::SetMaxStatusItemData(int id) {
  maxPowerItemId_ = id;
  ResetInfo();
}

void ReinforceLevelUpItemIconScroll::SetSelectData(const LevelUpItemStatusData* item) {
  // The old cover must go off before selectData_ changes, as the search reads that field. The null
  // test matters because a cell without an item also returns null and would match an empty
  // selection.
  if (ReinforceLevelUpItemIcon* before = GetTermItem([this](ReinforceLevelUpItemIcon* c) {
        return selectData_ != nullptr && c->GetLevelUpItemStatusData() == selectData_;
      }))
    before->SetSelectCover(false);
  selectData_ = item;
  if (ReinforceLevelUpItemIcon* now = GetTermItem([this](ReinforceLevelUpItemIcon* c) {
        return selectData_ != nullptr && c->GetLevelUpItemStatusData() == selectData_;
      }))
    now->SetSelectCover(true);
}

void ReinforceLevelUpItemIconScroll::OnLevelUp(const LevelUpData* levelUp, const ExchangeData* exchange) {
  std::vector<LevelUpData> levelUps;
  std::vector<ExchangeData> exchanges;
  if (levelUp != nullptr) levelUps.push_back(*levelUp);
  if (exchange != nullptr) exchanges.push_back(*exchange);
  OnLevelUp(levelUps, exchanges);
}

void ReinforceLevelUpItemIconScroll::OnLevelUp(const std::vector<LevelUpData>& levelUps,
                                               const std::vector<ExchangeData>& exchanges) {
  // One timestamp serves the whole batch, so its effects run in step.
  const float now = static_cast<float>(platform::engine::Time::UnscaledTime());
  std::vector<int> ids;
  for (const LevelUpData& l : levelUps) {
    levelUpTimeList_[l.Id] = now;
    ids.push_back(l.Id);
  }
  for (const ExchangeData& e : exchanges) {
    // Only the source item gets an exchange time, but both ids are collected so that the scroll
    // considers both.
    exchangeTimeList_[e.SourceId] = {now, e.Count};
    ids.push_back(e.SourceId);
    ids.push_back(e.ExchangeId);
  }
  // The times have to be stored before this, so that refilled cells pick them up and start their
  // effects.
  ResetInfo();
  SetLevelUpItemInside(std::move(ids));
}

int ReinforceLevelUpItemIconScroll::IndexOf(int id) const {
  for (size_t i = 0; i < list_.size(); ++i)
    if (list_[i]->Id() == id) return static_cast<int>(i);
  return -1;
}

void ReinforceLevelUpItemIconScroll::SetLevelUpItemInside(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  // unique drops only neighbouring duplicates, hence the sort. An item both levelled and exchanged
  // then counts once.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  if (ids.empty()) return;
  const int w = std::max(1, WidthItemCount());
  const int rows = HeightItemCount();
  const int l = screenLineCount_;
  std::vector<int> inside;
  for (int id : ids)
    if (IsInside([id](ReinforceLevelUpItemIcon* c) {
          const LevelUpItemStatusData* d = c->GetLevelUpItemStatusData();
          return d != nullptr && d->Id() == id;
        }))
      inside.push_back(id);
  // Counts changed items per grid row. With 5 columns, index 12 falls in row 2; ids not in the
  // list are left out.
  std::map<int, int> perRow;
  for (int id : ids)
    if (const int index = IndexOf(id); index >= 0) ++perRow[index / w];
  auto windowSum = [&](int start) {
    int sum = 0;
    for (int r = start; r < start + l; ++r)
      if (auto it = perRow.find(r); it != perRow.end()) sum += it->second;
    return sum;
  };
  int best = -1, bestStart = 0;
  // Tries each run of l full rows and keeps the one with the most items. The >= lets the later
  // start win a tie: with 6 rows, 3 on screen and items in rows 0 and 5, starts 0 and 3 both hold
  // one, so 3 is kept.
  for (int start = 0; start <= rows - l; ++start)
    if (const int sum = windowSum(start); sum >= best) best = sum, bestStart = start;
  if (best < 0) return;
  if (inside.empty()) {
    // Multiplying by the column count turns a row into the index of its first cell, so row 3 of 5
    // columns is 15.
    SetPositionAnimation(w * bestStart, {}, InsideAnimationTime);
    return;
  }
  // No window would show more than are in view already, so the grid stays put.
  if (static_cast<int>(inside.size()) >= best) return;
  std::set<int> insideRows;
  for (int id : inside)
    if (const int index = IndexOf(id); index >= 0) insideRows.insert(index / w);
  int chosen = -1, chosenSum = -1;
  for (int start = 0; start <= rows - l; ++start) {
    // Only windows that keep every row of an item already in view qualify, so scrolling to one
    // item does not lose another. If none does, chosen stays -1 and nothing moves.
    const bool holds = std::all_of(insideRows.begin(), insideRows.end(), [&](int r) { return r >= start && r < start + l; });
    if (!holds) continue;
    if (const int sum = windowSum(start); sum >= chosenSum) chosenSum = sum, chosen = start;
  }
  if (chosen >= 0) SetPositionAnimation(w * chosen, {}, InsideAnimationTime);
}

}  // namespace Orvane
