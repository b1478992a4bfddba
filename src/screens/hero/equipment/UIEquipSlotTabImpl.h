/*
 * Each call from the slot page is passed on either to the tab's controller or to its dialog. The
 * controller is a plain pointer and may still be null, so those calls fall back to a neutral
 * answer; the dialog sits behind a handle that is looked up afresh on every call and may come back
 * empty. The slot page can therefore call these hooks before either one is set.
 */
#pragma once
// The members of UIEquipSlotTab; included only by the tabs' sources, which instantiate it.
#include "platform/engine/GameObject.h"
#include "screens/hero/equipment/UIEquipSlotTab.h"

namespace Orvane::MainGame::UIHeroStatus {

template <class C, class D, int S>
LevelUpItemStatusController* UIEquipSlotTab<C, D, S>::GetLevelUpItemStatusController() const {
  return controller_;
}

template <class C, class D, int S>
int UIEquipSlotTab<C, D, S>::SlotOpenLevel(int index) const {
  // Keeps the read inside the first S entries, so the controller's list needs at least S of them;
  // an index of -1 or S gives 0.
  if (index < 0 || index >= S) return 0;
  return C::SlotOpenLevelList[index];
}

template <class C, class D, int S>
int UIEquipSlotTab<C, D, S>::PossibleEquipCount() const {
  return controller_ != nullptr ? controller_->PossibleEquipCount() : 0;
}

template <class C, class D, int S>
const std::set<int32_t>& UIEquipSlotTab<C, D, S>::NeverSetIndexList() const {
  // The result is a reference, so the empty fallback has to outlive the call.
  static const std::set<int32_t> kNone;
  return controller_ != nullptr ? controller_->NeverSetIndexList() : kNone;
}

template <class C, class D, int S>
bool UIEquipSlotTab<C, D, S>::AddEquipmentId(int32_t id, int32_t index) {
  return controller_ != nullptr && controller_->AddEquipmentId(id, index);
}

template <class C, class D, int S>
void UIEquipSlotTab<C, D, S>::RemoveEquipmentId(int32_t id) {
  if (controller_ != nullptr) controller_->RemoveEquipmentId(id);
}

template <class C, class D, int S>
void UIEquipSlotTab<C, D, S>::SwapIndexId(int32_t index1, int32_t index2) {
  if (controller_ != nullptr) controller_->SwapIndexId(index1, index2);
}

template <class C, class D, int S>
int32_t UIEquipSlotTab<C, D, S>::GetEquipIndex(int32_t id) const {
  return controller_ != nullptr ? controller_->GetEquipIndex(id) : -1;
}

template <class C, class D, int S>
bool UIEquipSlotTab<C, D, S>::DialogIsOpen() const {
  D* dialog = dialog_.Get();
  // The dialog's object must be active as well as open, so a dialog put away by DialogHide counts
  // as closed.
  return dialog != nullptr && dialog->GetGameObject().ActiveSelf() && dialog->IsOpen();
}

template <class C, class D, int S>
LevelUpItemStatusData* UIEquipSlotTab<C, D, S>::DialogStatusData() const {
  D* dialog = dialog_.Get();
  return dialog != nullptr ? dialog->StatusData() : nullptr;
}

template <class C, class D, int S>
void UIEquipSlotTab<C, D, S>::DialogClose() {
  // A dialog that is already closed or hidden doesn't get CloseDialog again.
  if (DialogIsOpen()) dialog_.Get()->CloseDialog();
}

template <class C, class D, int S>
void UIEquipSlotTab<C, D, S>::DialogHide() {
  D* dialog = dialog_.Get();
  if (dialog == nullptr) return;
  // Unlike DialogClose, this skips CloseDialog: it drops the data and switches the object off,
  // whether or not the dialog was open.
  dialog->DataReset();
  dialog->GetGameObject().SetActive(false);
}

template <class C, class D, int S>
void UIEquipSlotTab<C, D, S>::DialogSetCloseAction(std::function<void()> onClose) {
  if (D* dialog = dialog_.Get()) dialog->ReplaceCloseAction(std::move(onClose));
}

}  // namespace Orvane::MainGame::UIHeroStatus
