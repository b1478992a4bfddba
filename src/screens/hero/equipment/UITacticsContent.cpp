/*
 * Builds the tactics tab, ties it to its controller's events and lets the dialog page through the
 * tactics by id. Create lays out the page and a reduced dialog; Initialize then stores the
 * controller, subscribes to its events and sets up the slots. Level-ups run through the controller
 * first, then refresh gauge, list, slot icons and dialog in that order. Paging finds the neighbour
 * of the tactics shown and opens the dialog again for it, which also works out anew whether
 * further neighbours exist.
 */
#include "screens/hero/equipment/UITacticsContent.h"

#include <algorithm>

#include "core/NumberUnit.h"
#include "core/types/ReleaseRequestType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "screens/hero/equipment/UIEquipSlotTabImpl.h"
#include "screens/hero/equipment/SelectEquipLevelUpItemIcon.h"
#include "screens/hero/status/TacticsStatusDialog.h"
#include "shell/TextEx.h"
#include "state/characters/TacticsStatusController.h"

namespace Orvane::MainGame::UIHeroStatus {

// Instantiated here because the controller and the dialog are complete types at this point, while
// the tab's header knows them by forward declaration only.
template class UIEquipSlotTab<TacticsStatusController, MainGame::UI::TacticsStatusDialog, 4>;

using platform::engine::GameObject;
using platform::engine::Handle;
using TsDialog = MainGame::UI::TacticsStatusDialog;

namespace {

constexpr const char* kGridTemplate = "TacticsLevelUpIcon";

// The returned action is the only holder of the id, so losing it means the handler can't be
// removed. It refers to the callbacks object and must run while that object exists.
template <class C, class E>
std::function<void()> Subscribe(C& callbacks, E&& handler) {
  const int64_t id = callbacks.Add(std::forward<E>(handler));
  return [&callbacks, id] { callbacks.Remove(id); };
}

}  // namespace

UITacticsContent* UITacticsContent::Create(GameObject* parent, NoticeDialog* noticeDialog) {
  platform::ui::Node root = platform::ui::Node::Under(parent, "TacticsContent").Fill();
  auto* content = root.Object().AddComponent<UITacticsContent>();
  // The general icon serves for these slots, so unlike the special move tab no SetSlotData
  // override is needed.
  BuildPage(*content, kGridTemplate, SlotCount,
            [](const std::string& name, GameObject* panel) { return SelectEquipLevelUpItemIcon::Create(name, panel, 130); },
            noticeDialog);
  // Without the text component the handle stays empty and SetGauge leaves out the bonus text.
  if (TextEx* text = root.Find("LevelStatusText").Object().GetComponent<TextEx>()) content->strategyLevelStatusText_ = text;
  TsDialog* dialog = TsDialog::Create(&root.Object());
  // The tab keeps its list and slots usable beside the dialog.
  if (GameObject* screen = dialog->GetGameObject().FindChild("CloseScreen")) screen->SetActive(false);
  // Drawn smaller above the list (the window's own scale belongs to its animation).
  GameObject& holder = dialog->GetGameObject();
  // Read first so that z keeps its value while x and y are replaced. The position below works
  // alike: only y changes, so a dialog at (20, 0) ends at (20, 300).
  const platform::engine::Vector3 s = holder.GetTransform().LocalScale();
  holder.GetTransform().SetLocalScale({DialogScale, DialogScale, s.z});
  if (auto* rt = holder.GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, DialogPositionY});
  content->dialog_ = dialog;
  root.Object().SetActive(false);
  return content;
}

void UITacticsContent::Initialize(TacticsStatusController& controller) {
  // Initialize may run again: the old handlers are taken off before the new ones are added, so
  // that no event calls the tab twice.
  for (auto& release : releases_) release();
  releases_.clear();
  // Set ahead of the base Initialize because that call draws the gauge through the override here,
  // which needs controller_ for the bonus text.
  controller_ = &controller;
  UILevelUpItemContent::Initialize();
  Handle<UITacticsContent> self(this);
  auto gauge = [self] {
    if (UITacticsContent* c = self.Get()) c->SetGauge(false);
  };
  // A new item-point level and OnHas both redraw gauge, button and bonus text without animation.
  // ItemPointLevelUp relies on this, as it draws nothing itself.
  releases_.push_back(Subscribe(controller.OnItemPointLevelUp, gauge));
  releases_.push_back(Subscribe(controller.OnHas, gauge));
  SetAllLevelUpButton();
  releases_.push_back(Subscribe(controller.OnChangeQuantity, [self] {
    if (UITacticsContent* c = self.Get()) c->SetAllLevelUpButton();
  }));
  if (TsDialog* dialog = dialog_.Get()) {
    dialog->SetEquip(controller.EquipmentTacticsDataList());
    // The order of the callbacks matters, as the four have the same shape: level up, equip,
    // previous tactics, next tactics. Swapping the last two would still compile and page the wrong
    // way.
    dialog->SetCallback(
        [self] {
          if (UITacticsContent* c = self.Get()) c->TacticsLevelUp();
        },
        [self] {
          UITacticsContent* c = self.Get();
          if (c == nullptr) return;
          if (TsDialog* d = c->dialog_.Get()) c->SetEquipment(d->StatusData());
        },
        [self] {
          if (UITacticsContent* c = self.Get()) c->GotoNeighbour(false);
        },
        [self] {
          if (UITacticsContent* c = self.Get()) c->GotoNeighbour(true);
        });
  }
  // The dialog is given the equipped list again after each change, as the list it got above may no
  // longer match the slots.
  releases_.push_back(Subscribe(controller.OnChangeEquipment, [self] {
    UITacticsContent* c = self.Get();
    if (c == nullptr || c->controller_ == nullptr) return;
    if (TsDialog* d = c->dialog_.Get()) d->SetEquip(c->controller_->EquipmentTacticsDataList());
  }));
  releases_.push_back(Subscribe(controller.OnPossibleEquipCount, [self] {
    if (UITacticsContent* c = self.Get()) c->OnPossibleEquipCount();
  }));
  // Runs after controller_ is set and the events are bound, so the slots start from the current
  // controller.
  InitializeSlots();
}

const std::map<int32_t, TacticsStatusData*>& UITacticsContent::EquipmentTacticsDataDictionary() const {
  // Static because a reference is returned; a local empty map would be gone when the caller reads
  // it.
  static const std::map<int32_t, TacticsStatusData*> kNone;
  return controller_ != nullptr ? controller_->EquipmentTacticsDataDictionary() : kNone;
}

// Returned by value, so a list that a caller keeps doesn't follow later equipment changes.
std::vector<TacticsStatusData*> UITacticsContent::EquipmentTacticsDataList() const {
  return controller_ != nullptr ? controller_->EquipmentTacticsDataList() : std::vector<TacticsStatusData*>{};
}

void UITacticsContent::SetGauge(bool isAnimation) {
  UILevelUpItemContent::SetGauge(isAnimation);
  // Shows the gain over a rate of 1 in percent: a rate of 1.5 gives (1.5 - 1) * 100 = 50, and a
  // rate of 1 gives 0.
  if (TextEx* text = strategyLevelStatusText_.Get(); text != nullptr && controller_ != nullptr)
    text->SetText(NumberUnit::ToReadableString(
        (controller_->TacticsRate() - Utility::NumeralEx(1)) * Utility::NumeralEx(100), true, true));
}

void UITacticsContent::OnClickAllLevelUpButton() {
  // The base call levels the items and refreshes gauge, button and list. The slot icons come after
  // it, so that they are updated from the new levels.
  UILevelUpItemContent::OnClickAllLevelUpButton();
  UpdateEquipmentIcon();
  // An open dialog plays its level-up after every all-level-up; a closed one ignores it.
  if (TsDialog* dialog = dialog_.Get()) dialog->LevelUp();
}

void UITacticsContent::TacticsLevelUp() {
  TsDialog* dialog = dialog_.Get();
  // The data is tested here because it is dereferenced below; with no tactics shown there is
  // nothing to level.
  if (dialog == nullptr || controller_ == nullptr || dialog->StatusData() == nullptr) return;
  std::optional<LevelUpData> levelUp;
  std::optional<ExchangeData> exchange;
  controller_->LevelUp(*dialog->StatusData(), levelUp, exchange);
  // Each optional that the controller left unset is passed on as null. The values live in this
  // function, so the pointers must not be kept beyond the call.
  LevelUp(levelUp ? &*levelUp : nullptr, exchange ? &*exchange : nullptr);
  UpdateEquipmentIcon();
  dialog->LevelUp();
}

// Scans the whole list, so it needs no sorting. With ids 9, 3, 5 and 2 and from at 5, larger gives
// 9; smaller takes 3 and then passes over 2. From 9 upwards nothing is left and the result is
// null.
TacticsStatusData* UITacticsContent::NeighbourTactics(const TacticsStatusData& from, bool larger) const {
  if (controller_ == nullptr) return nullptr;
  TacticsStatusData* best = nullptr;
  for (const auto& tactics : controller_->TacticsStatusDataList()) {
    const int32_t id = tactics->Id();
    // An equal id is skipped in both directions, so the tactics shown is never its own neighbour.
    if (larger ? id <= from.Id() : id >= from.Id()) continue;
    if (best == nullptr || (larger ? id < best->Id() : id > best->Id())) best = tactics.get();
  }
  return best;
}

// Paging doesn't wrap round: at the lowest or highest id there is no neighbour and the dialog
// stays as it is.
void UITacticsContent::GotoNeighbour(bool larger) {
  TsDialog* dialog = dialog_.Get();
  if (dialog == nullptr || dialog->StatusData() == nullptr) return;
  if (TacticsStatusData* next = NeighbourTactics(*dialog->StatusData(), larger)) OpenEquipDialog(next);
}

// Copies slot index and pointer into a map of the base type, which the map of derived pointers
// can't convert to.
std::map<int32_t, LevelUpItemStatusData*> UITacticsContent::EquipmentMap() const {
  std::map<int32_t, LevelUpItemStatusData*> map;
  for (const auto& [index, tactics] : EquipmentTacticsDataDictionary()) map.emplace(index, tactics);
  return map;
}

// The items come in the controller's order and still belong to it; before Initialize the list is
// empty.
std::vector<LevelUpItemStatusData*> UITacticsContent::ListItems() const {
  std::vector<LevelUpItemStatusData*> items;
  if (controller_ == nullptr) return items;
  for (const auto& tactics : controller_->TacticsStatusDataList()) items.push_back(tactics.get());
  return items;
}

void UITacticsContent::DialogOpen(LevelUpItemStatusData* data, std::function<void()> onClose) {
  TsDialog* dialog = dialog_.Get();
  auto* tactics = dynamic_cast<TacticsStatusData*>(data);
  if (dialog == nullptr || tactics == nullptr) return;
  // The two flags say whether a lower and a higher id exist. With ids 3, 5 and 9, opening 3 passes
  // false and true, opening 9 passes true and false.
  dialog->OpenEquipDialog(tactics, NeighbourTactics(*tactics, false) != nullptr,
                          NeighbourTactics(*tactics, true) != nullptr, std::move(onClose));
}

ReleaseRequestType UITacticsContent::SlotRequest() const { return ReleaseRequestType::StrategyLevel; }

}  // namespace Orvane::MainGame::UIHeroStatus
