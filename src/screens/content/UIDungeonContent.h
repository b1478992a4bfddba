#pragma once
// The dungeon list in its first form: one panel per dungeon kind, made when the list is
// first centred on it, and the centred one. Every kind but the previous-life dungeon
// has a level selection.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/types/DungeonType.h"

namespace Orvane {

class DungeonListPanel {
 public:
  explicit DungeonListPanel(DungeonType type) : type_(type) {}
  virtual ~DungeonListPanel() = default;
  DungeonType GetDungeonType() const { return type_; }

 private:
  DungeonType type_;
};

class DungeonLevelSelectPanel : public DungeonListPanel {
 public:
  using DungeonListPanel::DungeonListPanel;
  void SetPanelLevel(int32_t level) { panelLevel_ = level; }
  int32_t PanelLevel() const { return panelLevel_; }

 private:
  int32_t panelLevel_ = 0;
};

class UIDungeonContent {
 public:
  // Centres the list on the dungeon's panel. Panels stay for the list's life.
  void SetCenter(DungeonType dungeonType) {
    for (const auto& panel : panels_)
      if (panel->GetDungeonType() == dungeonType) {
        central_ = panel.get();
        return;
      }
    if (dungeonType == DungeonType::PreviousLifeDungeon)
      panels_.push_back(std::make_unique<DungeonListPanel>(dungeonType));
    else
      panels_.push_back(std::make_unique<DungeonLevelSelectPanel>(dungeonType));
    central_ = panels_.back().get();
  }
  DungeonListPanel* Central() const { return central_; }

 private:
  std::vector<std::unique_ptr<DungeonListPanel>> panels_;
  DungeonListPanel* central_ = nullptr;
};

}  // namespace Orvane
