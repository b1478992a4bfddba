#pragma once
// The viewport every quest list stands in: a masked vertical scroll view over rows of
// the quest row's size, centred, 12 apart. The quest, pass and beginner lists share it.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Build.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/BaseQuestPanel.h"
#include "screens/shop/QuestPanel.h"

namespace Orvane {

// List: a CommonInfinityScroll of Panel; Panel registers the row template it names.
template <typename List, typename Panel>
List* CreateQuestList(platform::engine::GameObject* parent, const char* name, platform::engine::Vector2 viewSize) {
  namespace ui = platform::ui;
  Panel::RegisterTemplate();
  ui::Node view = ui::Node::Under(parent, name);
  view.Box(viewSize);
  view.AddMask();
  ui::Node content = view.Child("Content");
  content.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);
  auto* list = view.Object().template AddComponent<List>();
  list->scroll = view.Object().template GetComponent<ui::ScrollRect>();
  list->cellTemplate = Panel::TemplateName;
  list->cellSize = BaseQuestPanel::CellSize;
  list->spacing = {0, 12};
  list->left = (viewSize.x - BaseQuestPanel::CellSize.x) * 0.5f;
  list->top = 6;
  list->bottom = 6;
  return list;
}

// Binds a quest list's rows: a claim's reward flies from its row, and a change re-sorts
// the list. List: a quest list with GetReward(id, count, position) and ResetInfo().
template <typename List>
void InitializeQuestRows(List* list, const std::vector<QuestPanel*>& rows) {
  platform::engine::Handle<List> self(list);
  for (QuestPanel* row : rows) {
    platform::engine::Handle<QuestPanel> cell(row);
    row->Initialize(
        [self, cell](int32_t id, const Utility::INumeralEx& count) {
          List* alive = self.Get();
          QuestPanel* at = cell.Get();
          if (alive != nullptr) alive->GetReward(id, count, at != nullptr ? at->RewardPositioin() : platform::engine::Vector2{});
        },
        [self] {
          if (List* alive = self.Get()) alive->ResetInfo();
        },
        list->Scroll());
  }
}

}  // namespace Orvane
