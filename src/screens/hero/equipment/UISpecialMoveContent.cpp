/*
 * Builds the special move tab and keeps it in step with its controller through event
 * subscriptions. Create makes the page, the bonus text and the dialog; Initialize then stores the
 * controller, subscribes to its events and sets up the slots. Until Initialize has run, the
 * accessors give empty results and the level-up paths return early. A level-up goes from button or
 * dialog to the controller, then back through the base class to the gauge and the list, and last
 * to the slot icons and the dialog.
 */
#include "screens/hero/equipment/UISpecialMoveContent.h"

#include <algorithm>

#include "battle/specialmoves/BattleSpecialMoveManager.h"
#include "core/NumberUnit.h"
#include "core/types/ReleaseRequestType.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "screens/hero/equipment/UIEquipSlotTabImpl.h"
#include "screens/hero/equipment/SelectEquipSpecialMoveItemIcon.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "shell/TextEx.h"
#include "state/characters/SpecialMoveStatusController.h"

namespace Orvane::MainGame::UIHeroStatus {

// The template's bodies come from the Impl header and are instantiated here, where the controller
// and dialog types are complete; the tab's own header only forward-declares them.
template class UIEquipSlotTab<SpecialMoveStatusController, MainGame::UI::SpecialMoveStatusDialog, 6>;

using platform::engine::GameObject;
using platform::engine::Handle;
using SmDialog = MainGame::UI::SpecialMoveStatusDialog;

namespace {

constexpr const char* kGridTemplate = "SpecialMoveLevelUpIcon";

// Adds the handler and returns the action that removes it again by its id. That action keeps a
// reference to the callbacks object, which therefore has to be alive when the action runs.
template <class C, class E>
std::function<void()> Subscribe(C& callbacks, E&& handler) {
  const int64_t id = callbacks.Add(std::forward<E>(handler));
  return [&callbacks, id] { callbacks.Remove(id); };
}

}  // namespace

UISpecialMoveContent* UISpecialMoveContent::Create(GameObject* parent, NoticeDialog* noticeDialog) {
  platform::ui::Node root = platform::ui::Node::Under(parent, "SpecialMoveContent").Fill();
  auto* content = root.Object().AddComponent<UISpecialMoveContent>();
  BuildPage(*content, kGridTemplate, SlotCount,
            [](const std::string& name, GameObject* panel) -> SelectEquipLevelUpItemIcon* {
              return SelectEquipSpecialMoveItemIcon::Create(name, panel, 130);
            },
            noticeDialog);
  // Looked up by name after BuildPage has filled the root. If there is no such text component the
  // handle stays empty, and SetGauge skips the bonus text.
  if (TextEx* text = root.Find("LevelStatusText").Object().GetComponent<TextEx>()) content->smashLevelStatusText_ = text;
  content->dialog_ = SmDialog::Create(&root.Object());
  root.Object().SetActive(false);
  return content;
}

void UISpecialMoveContent::Initialize(SpecialMoveStatusController& controller,
                                      BattleSpecialMoveManager* battleSpecialMoveManager) {
  // Drops the subscriptions of an earlier call first. Without this, a second Initialize on the
  // same controller would leave each event bound twice and redraw twice per change.
  for (auto& release : releases_) release();
  releases_.clear();
  // Has to be set before the base Initialize, which ends in the virtual SetGauge; the override
  // here reads controller_ for the bonus text.
  controller_ = &controller;
  battleSpecialMoveManager_ = battleSpecialMoveManager;
  // A check that is already there wins, so one given through SetEquipActionCheck before this call
  // stays in force. With neither a check nor a manager, IsRunning answers false for every move.
  if (!isEquipAction_ && battleSpecialMoveManager != nullptr)
    isEquipAction_ = [battleSpecialMoveManager](const SpecialMoveStatusData* move) {
      return battleSpecialMoveManager->IsEquipAction(move);
    };
  UILevelUpItemContent::Initialize();
  Handle<UISpecialMoveContent> self(this);
  auto gauge = [self] {
    if (UISpecialMoveContent* c = self.Get()) c->SetGauge(false);
  };
  releases_.push_back(Subscribe(controller.OnItemPointLevelUp, gauge));
  releases_.push_back(Subscribe(controller.OnHas, gauge));
  SetAllLevelUpButton();
  releases_.push_back(Subscribe(controller.OnChangeQuantity, [self] {
    if (UISpecialMoveContent* c = self.Get()) c->SetAllLevelUpButton();
  }));
  if (SmDialog* dialog = dialog_.Get()) {
    dialog->SetEquip(controller.EquipmentSpecialMoveDataList());
    // The first callback levels up the move shown, the second passes that move to SetEquipment.
    // Both ask the dialog for its data when they fire, so they follow whichever move is open then.
    dialog->SetCallback(
        [self] {
          if (UISpecialMoveContent* c = self.Get()) c->SpecialMoveLevelUp();
        },
        [self] {
          UISpecialMoveContent* c = self.Get();
          if (c == nullptr) return;
          if (SmDialog* d = c->dialog_.Get()) c->SetEquipment(d->StatusData());
        });
  }
  releases_.push_back(Subscribe(controller.OnChangeEquipment, [self] {
    UISpecialMoveContent* c = self.Get();
    if (c == nullptr || c->controller_ == nullptr) return;
    if (SmDialog* d = c->dialog_.Get()) d->SetEquip(c->controller_->EquipmentSpecialMoveDataList());
  }));
  releases_.push_back(Subscribe(controller.OnPossibleEquipCount, [self] {
    if (UISpecialMoveContent* c = self.Get()) c->OnPossibleEquipCount();
  }));
  // Comes last, so that the slots are set up with controller_, the running check and the
  // subscriptions already in place.
  InitializeSlots();
}

// Gives null when the slot's icon is of another type or there is none at that index.
SelectEquipSpecialMoveItemIcon* UISpecialMoveContent::SpecialMoveIcon(int index) const {
  return dynamic_cast<SelectEquipSpecialMoveItemIcon*>(EquipIcon(index));
}

const std::map<int32_t, SpecialMoveStatusData*>& UISpecialMoveContent::EquipmentSpecialMoveDataDictionary() const {
  // The function returns a reference, so the empty map is static: it outlives the call and serves
  // callers that ask before Initialize.
  static const std::map<int32_t, SpecialMoveStatusData*> kNone;
  return controller_ != nullptr ? controller_->EquipmentSpecialMoveDataDictionary() : kNone;
}

const std::vector<SpecialMoveStatusData*>& UISpecialMoveContent::EquipmentSpecialMoveDataList() const {
  static const std::vector<SpecialMoveStatusData*> kNone;
  return controller_ != nullptr ? controller_->EquipmentSpecialMoveDataList() : kNone;
}

void UISpecialMoveContent::SetGauge(bool isAnimation) {
  UILevelUpItemContent::SetGauge(isAnimation);
  // The rate is a multiplier and the text shows only the gain in percent: a rate of 1.25 gives
  // (1.25 - 1) * 100 = 25.
  if (TextEx* text = smashLevelStatusText_.Get(); text != nullptr && controller_ != nullptr)
    text->SetText(NumberUnit::ToReadableString(
        (controller_->SmashRate() - Utility::NumeralEx(1)) * Utility::NumeralEx(100), true, true));
}

// Repeats the base steps instead of calling the base, because the base keeps its result lists
// local and the check at the end needs to know which moves levelled.
void UISpecialMoveContent::OnClickAllLevelUpButton() {
  if (controller_ == nullptr) return;
  std::vector<LevelUpData> levelUps;
  std::vector<ExchangeData> exchanges;
  controller_->AllLevelUp(levelUps, exchanges);
  AllLevelUp(levelUps, exchanges);
  UpdateEquipmentIcon();
  SmDialog* dialog = dialog_.Get();
  // A dialog that is hidden, itself or through a parent, or that has no move set must not play a
  // level-up.
  if (dialog == nullptr || !dialog->GetGameObject().ActiveInHierarchy() || dialog->StatusData() == nullptr) return;
  const int32_t shown = dialog->StatusData()->Id();
  // The dialog reacts only if its own move is among those levelled. With move 7 shown and moves 3
  // and 5 levelled it stays as it is; an entry in exchanges alone doesn't count.
  if (std::any_of(levelUps.begin(), levelUps.end(), [shown](const LevelUpData& l) { return l.Id == shown; }))
    dialog->LevelUp();
}

void UISpecialMoveContent::SpecialMoveLevelUp() {
  SmDialog* dialog = dialog_.Get();
  if (dialog == nullptr || controller_ == nullptr || dialog->StatusData() == nullptr) return;
  std::optional<LevelUpData> levelUp;
  std::optional<ExchangeData> exchange;
  controller_->LevelUp(*dialog->StatusData(), levelUp, exchange);
  // An unset result becomes a null pointer. The pointers lead into the locals above, so they are
  // good only during this call.
  LevelUp(levelUp ? &*levelUp : nullptr, exchange ? &*exchange : nullptr);
  UpdateEquipmentIcon();
  dialog->LevelUp();
}

// A map of derived pointers doesn't convert to a map of base pointers, so it is rebuilt entry by
// entry with the same slot indices as keys.
std::map<int32_t, LevelUpItemStatusData*> UISpecialMoveContent::EquipmentMap() const {
  std::map<int32_t, LevelUpItemStatusData*> map;
  for (const auto& [index, move] : EquipmentSpecialMoveDataDictionary()) map.emplace(index, move);
  return map;
}

// The pointers are borrowed: the controller's list keeps ownership of the moves.
std::vector<LevelUpItemStatusData*> UISpecialMoveContent::ListItems() const {
  std::vector<LevelUpItemStatusData*> items;
  if (controller_ == nullptr) return items;
  for (const auto& move : controller_->SpecialMoveStatusDataList()) items.push_back(move.get());
  return items;
}

// False as well for null data and for an item that is not a special move, since the cast then
// gives null.
bool UISpecialMoveContent::IsRunning(const LevelUpItemStatusData* data) const {
  const auto* move = dynamic_cast<const SpecialMoveStatusData*>(data);
  return move != nullptr && isEquipAction_ && isEquipAction_(move);
}

// The cast makes the call go through the special move icon's own SetData; a slot of another type
// gets the general one.
void UISpecialMoveContent::SetSlotData(SelectEquipLevelUpItemIcon& slot, LevelUpItemStatusData* data) {
  if (auto* special = dynamic_cast<SelectEquipSpecialMoveItemIcon*>(&slot))
    special->SetData(data);
  else
    slot.SetData(data);
}

// onClose is handed over only when the dialog really opens. With no dialog, or data that is not a
// special move, it is not called.
void UISpecialMoveContent::DialogOpen(LevelUpItemStatusData* data, std::function<void()> onClose) {
  SmDialog* dialog = dialog_.Get();
  auto* move = dynamic_cast<SpecialMoveStatusData*>(data);
  if (dialog != nullptr && move != nullptr) dialog->OpenEquipDialog(move, std::move(onClose));
}

ReleaseRequestType UISpecialMoveContent::SlotRequest() const { return ReleaseRequestType::SmashLevel; }

}  // namespace Orvane::MainGame::UIHeroStatus
