/*
 * Runs an equipment page with a row of slots above a scrolling item list. Items are placed by
 * tapping, by dragging an icon, or by choosing a slot to exchange when an item could not simply be
 * added. These ways share handleData_, the item being placed, and meet in Swap, which changes the
 * equipment and clears the temporary state. isHandleSelect_ marks a drag and isSelectRemove_ marks
 * the exchange choice. The equipment map is the source for the slots, so UpdateEquipmentIcon
 * follows each change to it.
 */
#include "screens/hero/equipment/UIEquipSlotContent.h"

#include <algorithm>

#include "core/ColorDefine.h"
#include "core/SoundDefine.h"
#include "core/types/ReleaseRequestType.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "screens/hero/equipment/SelectEquipLevelUpItemIcon.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "store/master/MainGameDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/ReinforceLevelUpItemIcon.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;

namespace {

// Scales x and y alike and leaves z as it was.
void SetScale(GameObject& object, float scale) {
  const platform::engine::Vector3 s = object.GetTransform().LocalScale();
  object.GetTransform().SetLocalScale({scale, scale, s.z});
}

constexpr float kCell = 150;
constexpr int kColumns = 5;
constexpr float kSlotSize = 130;

}  // namespace

// Creates the page in drawing order, since later children lie above earlier ones: the frame button
// goes first to stay behind the rest, and the dark panel last. The parts are handed to the content
// only at the end, and InitializeSlots connects them.
void UIEquipSlotContent::BuildPage(UIEquipSlotContent& content, const std::string& gridTemplate, int slotCount,
                                   const SlotMaker& makeSlot, NoticeDialog* noticeDialog) {
  platform::ui::Node root(content.GetGameObject());
  SlotParts parts;
  parts.noticeDialog = noticeDialog;
  // From the top: the level, its gauge and buttons (under the status dialog while it is
  // open), the slots, the list. Behind everything: a tap beside them.
  parts.frameButton =
      root.Child("FrameButton").Fill().AddImage({}, {0, 0, 0, 0}).Object().AddComponent<platform::ui::Button>();

  platform::ui::Node panel = root.Child("EquipPanel").Box({1000, 200}, {0, 0});
  parts.equipPanel = &panel.Object();
  // One slot plus a gap of 24 makes a step of 154. The row is centred on the panel: five slots run
  // from -308 to 308, and four run from -231 to 231.
  const float step = kSlotSize + 24;
  for (int i = 0; i < slotCount; ++i) {
    SelectEquipLevelUpItemIcon* slot = makeSlot("EquipIcon" + std::to_string(i), &panel.Object());
    if (auto* rt = slot->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rt->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(slotCount - 1) / 2) * step, 10});
    parts.equipIconList.push_back(slot);
  }

  TextEx* status = nullptr;
  root.Child("LevelStatusText").Box({220, 44}, {330, 420}).With<TextEx>().Into(status);
  status->SetFontSize(28);
  status->GetTextLabelEx().SetRaycastTarget(false);
  parts.levelStatusText = status;
  auto* gauge = PointControllerLevelGauge::Create("ItemPointLevelGauge", &root.Object(), 560);
  if (auto* rt = gauge->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rt->SetAnchoredPosition({-100, 420});
  auto* itemPointButton = SelectStatusButton::Create("ItemPointLevelUpButton", &root.Object());
  auto* allButton = SelectStatusButton::Create("AllLevelUpButton", &root.Object());
  for (auto [button, at] : {std::pair{itemPointButton, Vector2{230, 330}}, std::pair{allButton, Vector2{-30, 330}}})
    if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
      rt->SetSizeDelta({230, 80});
      rt->SetAnchoredPosition(at);
    }
  itemPointButton->StatusDataList()[SelectStatusButton::MaxIndex].textColor = ColorDefine::Yellow2;
  allButton->SetText(ScriptLocalization::Common::LevelUp());

  // Registered under the same name that is given to list->cellTemplate below, so the list can find
  // its cells by it.
  ReinforceLevelUpItemIcon::RegisterTemplate(gridTemplate, kCell);
  // The width is 5 * 150 for the cells, 4 * 30 for the gaps and 30 for the margins, 900 in all. It
  // must change along with the spacing and left margin set on the list.
  const Vector2 gridSize{kColumns * kCell + (kColumns - 1) * 30.0f + 30, 400};
  platform::ui::Node view =
      root.Child("ItemList").Box(gridSize, {0, -285}).AddImage({}, {0.14f, 0.13f, 0.2f, 0.9f}).AddMask();
  platform::ui::Node listContent = view.Child("Content");
  listContent.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(gridSize).At({0, 0});
  view.AddScrollView(&listContent.Rect(), false, true);
  auto* list = view.Object().AddComponent<ReinforceLevelUpItemIconScroll>();
  list->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  list->cellTemplate = gridTemplate;
  list->cellSize = {kCell, kCell};
  list->spacing = {30, 20};
  list->left = list->top = 15;
  list->plusLimitRow = 2;

  // The dark panel of the exchange choice, over the whole screen.
  platform::ui::Node black = root.Child("BlackPanel").Box({4000, 4000}).AddImage({}, {0, 0, 0, 0.6f});
  parts.blackPanel = black.Object().AddComponent<platform::ui::Button>();
  black.Object().SetActive(false);

  content.SetSlotParts(parts);
  content.SetLevelUpParts({list, allButton, itemPointButton, gauge});
}

void UIEquipSlotContent::SetSlotParts(const SlotParts& parts) {
  parts_ = parts;
  // Rebuilt in the given order, because a slot's position in slots_ is also its index in the
  // equipment map.
  slots_.clear();
  for (SelectEquipLevelUpItemIcon* slot : parts.equipIconList) slots_.emplace_back(slot);
  notice_ = parts.noticeDialog;
}

SelectEquipLevelUpItemIcon* UIEquipSlotContent::EquipIcon(int index) const {
  // An index outside the row gives null, so callers check the slot instead of the range.
  if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<size_t>(index)].Get();
}

int UIEquipSlotContent::IndexOf(const SelectEquipLevelUpItemIcon* slot) const {
  // A null slot must not match a Handle that has become empty, so it is ruled out and gives -1.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slot != nullptr && slots_[i].Get() == slot) return static_cast<int>(i);
  return -1;
}

void UIEquipSlotContent::ShowNotice(NoticeType type, const std::string& text) {
  NoticeDialog* notice = notice_.Get();
  if (notice == nullptr) return;
  // Empty text selects the overload without text, leaving the wording to the notice type.
  if (text.empty())
    notice->OpenDialog(type);
  else
    notice->OpenDialog(type, text);
}

void UIEquipSlotContent::InitializeSlots() {
  // The callbacks capture a Handle rather than this, so one that fires after the page is gone
  // finds null and does nothing.
  Handle<UIEquipSlotContent> self(this);
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) {
    list->SetClickItem(
        [self](ReinforceLevelUpItemIcon* icon) {
          if (UIEquipSlotContent* c = self.Get()) c->ClickItem(icon);
        },
        [self](ReinforceLevelUpItemIcon* icon) {
          if (UIEquipSlotContent* c = self.Get()) c->PressItem(icon);
        });
    list->Initialize(ListItems());
    // Remembers whether the list scrolls vertically at all, so that ending a drag does not switch
    // on scrolling for a list that had none.
    if (platform::ui::ScrollRect* scroll = list->Scroll()) listVertical_ = scroll->Vertical();
  }
  const int open = PossibleEquipCount();
  for (size_t i = 0; i < slots_.size(); ++i) {
    SelectEquipLevelUpItemIcon* slot = slots_[i].Get();
    if (slot == nullptr) continue;
    const int index = static_cast<int>(i);
    slot->SetClick([self, index] {
      if (UIEquipSlotContent* c = self.Get()) c->ClickSlot(index);
    });
    slot->BeginDrag().Connect([self, index] {
      if (UIEquipSlotContent* c = self.Get()) c->BeginDragSlot(index);
    });
    slot->Drop().Connect([self, index] {
      if (UIEquipSlotContent* c = self.Get()) c->DropSlot(index);
    });
    slot->PointerEnter().Connect([self, index] {
      if (UIEquipSlotContent* c = self.Get()) c->PointerSlot(index, true);
    });
    slot->PointerExit().Connect([self, index] {
      if (UIEquipSlotContent* c = self.Get()) c->PointerSlot(index, false);
    });
    // Slots below the open count are usable: with 3 open, indexes 0 to 2 are unlocked and the rest
    // locked.
    slot->SetLock(index >= open, false);
  }
  // Has to follow the locking above, because a locked slot refuses an item.
  UpdateEquipmentIcon();
  if (platform::ui::Button* frame = parts_.frameButton) {
    // Old handlers are removed first, so a tap runs a single one.
    frame->OnClick().Clear();
    frame->OnClick().Connect([self] {
      UIEquipSlotContent* c = self.Get();
      if (c == nullptr) return;
      // One tap undoes one thing: a selected slot is deselected first, and only a tap with nothing
      // selected can close the dialog.
      if (c->selectEquipIcon_.Get() != nullptr)
        c->Deselect();
      else if (c->FrameClosesDialog())
        c->DialogClose();
    });
  }
  if (platform::ui::Button* black = parts_.blackPanel) black->GetGameObject().SetActive(false);
}

void UIEquipSlotContent::OnPossibleEquipCount() {
  const int open = PossibleEquipCount();
  // Only opens slots and locks none again. Slots that are already open or in the middle of their
  // opening are skipped, so repeated calls do not restart the animation.
  for (int i = 0; i < open && i < static_cast<int>(slots_.size()); ++i) {
    SelectEquipLevelUpItemIcon* slot = EquipIcon(i);
    if (slot == nullptr || !slot->IsLock() || slot->IsAnimation()) continue;
    // An opening can't play off screen; the slot opens as the animation would leave it.
    if (slot->GetGameObject().ActiveInHierarchy())
      slot->StartOpenAnimation();
    else
      slot->SetLock(false, true);
  }
}

void UIEquipSlotContent::Open(int /*value*/) {
  GetGameObject().SetActive(true);
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->ResetInfo();
  SetGauge(false);
  UpdateEquipmentIcon();
  SetAllLevelUpButton();
}

void UIEquipSlotContent::Close() {
  // A page that is already closed has nothing to undo, so a second Close is harmless.
  if (!GetGameObject().ActiveSelf()) return;
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->SetSelectData(nullptr);
  DialogHide();
  // Done while the flag is still set: this brings the slot row back to the page and closes the
  // exchange notice.
  if (isSelectRemove_) CloseBlackPanel();
  GetGameObject().SetActive(false);
  if (ItemIcon* handle = handleItemIcon_.Get()) platform::engine::Destroy(&handle->GetGameObject());
  handleItemIcon_ = nullptr;
  // Only a drag stops the list from scrolling, so only a drag needs it given back. This must be
  // checked before the flag is cleared.
  if (isHandleSelect_) SetListScroll(true);
  isHandleSelect_ = false;
  isSelectRemove_ = false;
  handleData_ = nullptr;
  selectEquipIcon_ = nullptr;
  // A drag may have been cut short, leaving a cover on one slot and the icon of another disabled,
  // so both are reset on the whole row.
  for (auto& slot : slots_)
    if (SelectEquipLevelUpItemIcon* s = slot.Get()) {
      s->SetWhiteCover(false);
      s->EnableIcon();
    }
}

void UIEquipSlotContent::SetSlotData(SelectEquipLevelUpItemIcon& slot, LevelUpItemStatusData* data) {
  // The level-up overload of SetData is not declared virtual, so this call uses the level-up
  // slot's version even when the slot is of a derived type.
  slot.SetData(data);
}

void UIEquipSlotContent::UpdateEquipmentIcon() {
  const std::map<int32_t, LevelUpItemStatusData*> map = EquipmentMap();
  const std::set<int32_t>& never = NeverSetIndexList();
  std::vector<int> ids;
  for (size_t i = 0; i < slots_.size(); ++i) {
    SelectEquipLevelUpItemIcon* slot = slots_[i].Get();
    if (slot == nullptr) continue;
    const auto found = map.find(static_cast<int32_t>(i));
    // An index that is absent from the map and one with a null item are treated alike. The flag
    // tells the slot whether its index is among those listed as never set.
    if (found != map.end() && found->second != nullptr)
      SetSlotData(*slot, found->second);
    else
      slot->NoneData(never.count(static_cast<int32_t>(i)) != 0);
  }
  // The ids are taken from the map, not from the slots, so an item at an index without a slot
  // still counts as equipped in the list.
  for (const auto& [index, item] : map)
    if (item != nullptr) ids.push_back(item->Id());
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->SetEquipmentIdList(std::move(ids));
}

void UIEquipSlotContent::Select(SelectEquipLevelUpItemIcon* slot) {
  // The old cover goes before the new one is set, so selecting the same slot again leaves it
  // covered.
  if (SelectEquipLevelUpItemIcon* before = selectEquipIcon_.Get()) before->SetWhiteCover(false);
  selectEquipIcon_ = slot;
  if (slot != nullptr) slot->SetWhiteCover(true);
}

void UIEquipSlotContent::Deselect() { Select(nullptr); }

void UIEquipSlotContent::CoverSlotsOf(const LevelUpItemStatusData* data) {
  // Goes over the whole row and compares ids, so covers left from another item are cleared in the
  // same pass. Null data clears them all.
  for (auto& slot : slots_)
    if (SelectEquipLevelUpItemIcon* s = slot.Get())
      s->SetWhiteCover(data != nullptr && s->ItemStatusData() != nullptr && s->ItemStatusData()->Id() == data->Id());
}

void UIEquipSlotContent::ClickItem(ReinforceLevelUpItemIcon* icon) {
  if (icon == nullptr || icon->GetLevelUpItemStatusData() == nullptr) return;
  LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (controller == nullptr) return;
  // The item is looked up by id in the controller, which gives the data that can be changed. An id
  // it does not know ends the tap.
  LevelUpItemStatusData* data = controller->GetDataLevelUpData(icon->GetLevelUpItemStatusData()->Id());
  if (data == nullptr) return;
  // With a slot selected, the tap places the item there instead of opening its dialog.
  if (SelectEquipLevelUpItemIcon* selected = selectEquipIcon_.Get()) {
    handleData_ = data;
    Swap(selected);
    return;
  }
  // A tap on the item whose dialog is already open closes it, so the same icon works as a toggle.
  if (DialogIsOpen() && DialogStatusData() == data) {
    DialogClose();
    return;
  }
  OpenEquipDialog(data);
}

void UIEquipSlotContent::PressItem(ReinforceLevelUpItemIcon* icon) {
  // A press cannot start a second drag, nor a drag during the exchange choice, since both use
  // handleData_. Items that are not owned cannot be dragged either.
  if (isHandleSelect_ || isSelectRemove_ || icon == nullptr) return;
  const LevelUpItemStatusData* shown = icon->GetLevelUpItemStatusData();
  LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (shown == nullptr || controller == nullptr || !shown->Has()) return;
  icon->ButtonPointerExit();
  CreateHandleItemIcon(controller->GetDataLevelUpData(shown->Id()));
}

void UIEquipSlotContent::OpenEquipDialog(LevelUpItemStatusData* data) {
  if (data == nullptr) return;
  CoverSlotsOf(data);
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->SetSelectData(data);
  Handle<UIEquipSlotContent> self(this);
  DialogOpen(data, [self] {
    UIEquipSlotContent* c = self.Get();
    if (c == nullptr) return;
    // During the exchange choice the list keeps its mark, so the player still sees which item is
    // about to be placed.
    if (!c->isSelectRemove_)
      if (ReinforceLevelUpItemIconScroll* list = c->ReinforceIconScroll()) list->SetSelectData(nullptr);
    for (auto& slot : c->slots_)
      if (SelectEquipLevelUpItemIcon* s = slot.Get()) s->SetWhiteCover(false);
  });
}

void UIEquipSlotContent::CreateHandleItemIcon(LevelUpItemStatusData* data) {
  if (data == nullptr) return;
  isHandleSelect_ = true;
  handleData_ = data;
  // An icon left from an earlier drag is removed at once, so two never show together.
  if (ItemIcon* old = handleItemIcon_.Get()) platform::engine::DestroyImmediate(&old->GetGameObject());
  ItemIcon* handle = ItemIcon::Create("HandleItemIcon", &GetGameObject());
  // Half seen, and never in the way of the slot below the finger.
  platform::ui::Node(handle->GetGameObject()).AddCanvasGroup(HandleAlpha, false);
  handle->SetData(data);
  SetScale(handle->GetGameObject(), IconScale);
  handleItemIcon_ = handle;
  if (auto* rt = handle->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    // The icon is a child of the page, so the pointer's screen position is converted to the page's
    // local coordinates. If that fails, the icon stays where it was created.
    Vector2 local;
    auto* parent = GetGameObject().GetComponent<platform::ui::RectTransform>();
    if (parent != nullptr && platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                 *parent, platform::engine::Input::PointerPosition(), local))
      rt->SetAnchoredPosition(local);
  }
  Deselect();
  // The finger now moves the icon, so the list must not scroll with it until the drag ends.
  SetListScroll(false);
  if (DragClosesDialog()) DialogClose();
}

void UIEquipSlotContent::SetListScroll(bool enabled) {
  ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll();
  platform::ui::ScrollRect* scroll = list != nullptr ? list->Scroll() : nullptr;
  if (scroll == nullptr) return;
  // Stops any movement left over from a flick as well, since switching off vertical scrolling
  // alone is about further input.
  scroll->StopMovement();
  scroll->SetVertical(enabled && listVertical_);
}

void UIEquipSlotContent::LateUpdate() {
  if (!isHandleSelect_) return;
  ItemIcon* handle = handleItemIcon_.Get();
  // Runs after the frame's pointer events: a release over an open slot has already
  // ended the drag through that slot's drop.
  if (platform::engine::Input::PointerHeld()) {
    // The icon may be gone while the pointer is still down. The drag then goes on without a
    // picture until the release.
    if (handle == nullptr) return;
    auto* rt = handle->GetGameObject().GetComponent<platform::ui::RectTransform>();
    auto* parent = GetGameObject().GetComponent<platform::ui::RectTransform>();
    Vector2 local;
    if (rt != nullptr && parent != nullptr &&
        platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, platform::engine::Input::PointerPosition(), local))
      rt->SetAnchoredPosition(local);
    return;
  }
  LevelUpItemStatusData* data = handleData_;
  // A release that no open slot has taken means the item is to be unequipped. That includes a
  // release over a locked slot, because DropSlot ignores it.
  if (RemoveEquipment(data)) {
    if (handle != nullptr) platform::async::StartCoroutine(*this, Shrink(handle));
    // The shrinking icon now belongs to the coroutine. Letting go of it here keeps a new drag from
    // destroying it half way.
    handleItemIcon_ = nullptr;
    EndDrag(false);
  } else {
    // The removal was refused, so the item stays equipped and the icon that was switched off at
    // the start of the drag comes back in its slot.
    for (auto& slot : slots_)
      if (SelectEquipLevelUpItemIcon* s = slot.Get();
          s != nullptr && data != nullptr && s->ItemStatusData() != nullptr && s->ItemStatusData()->Id() == data->Id())
        s->EnableIcon();
    EndDrag(true);
  }
  PlayUISound(SeDefine::CommonButtonBeep);
}

platform::async::Sequence UIEquipSlotContent::Shrink(Handle<ItemIcon> handle) {
  float time = 0;
  while (true) {
    // Fetched again on each pass, because the icon may have been destroyed while the coroutine was
    // waiting for the next frame.
    ItemIcon* icon = handle.Get();
    if (icon == nullptr) co_return;
    time += platform::engine::Time::DeltaTime();
    // Falls in a straight line from 1 to 0 over ShrinkTime, so half way through the icon has half
    // of IconScale. The lower bound keeps a long frame from giving a negative scale, which would
    // mirror the icon.
    const float k = std::max(0.0f, 1.0f - time / ShrinkTime);
    SetScale(icon->GetGameObject(), IconScale * k);
    if (k <= 0) break;
    co_await platform::async::NextFrame();
  }
  if (ItemIcon* icon = handle.Get()) {
    icon->GetGameObject().SetActive(false);
    platform::engine::Destroy(&icon->GetGameObject());
  }
}

// Ends the drag state whether or not a drag was running, as Swap also calls it after a tap.
// Passing false leaves the icon alone, for the caller that has handed it to Shrink.
void UIEquipSlotContent::EndDrag(bool destroyHandle) {
  if (destroyHandle)
    if (ItemIcon* handle = handleItemIcon_.Get()) {
      handle->GetGameObject().SetActive(false);
      platform::engine::Destroy(&handle->GetGameObject());
    }
  if (destroyHandle) handleItemIcon_ = nullptr;
  const bool wasDragging = isHandleSelect_;
  isHandleSelect_ = false;
  // The exchange choice still needs the item, so it is kept while that is open.
  if (!isSelectRemove_) handleData_ = nullptr;
  if (wasDragging) SetListScroll(true);
  // The slot under the pointer was covered only for the drag. A selected slot keeps its cover,
  // which marks the selection.
  if (SelectEquipLevelUpItemIcon* over = pointerIcon_.Get(); over != nullptr && over != selectEquipIcon_.Get())
    over->SetWhiteCover(false);
}

bool UIEquipSlotContent::RemoveEquipment(LevelUpItemStatusData* data) {
  // Returns false only when an equipped item is running. Null counts as removed, so a drag without
  // an item can still be ended.
  if (data == nullptr) return true;
  if (GetEquipIndex(data->Id()) >= 0 && IsRunning(data)) {
    ShowNotice(NoticeType::SpecialMoveCantRemove);
    return false;
  }
  RemoveEquipmentId(data->Id());
  UpdateEquipmentIcon();
  return true;
}

void UIEquipSlotContent::ClickSlot(int index) {
  SelectEquipLevelUpItemIcon* slot = EquipIcon(index);
  if (slot == nullptr) return;
  // A locked slot answers with the text of what opens it and changes nothing, even during the
  // exchange choice.
  if (slot->IsLock()) {
    ShowNotice(SlotNotice(),
               MainGameDefine::GetReleaseText(SlotRequest(), static_cast<float>(SlotOpenLevel(index)), true, false,
                                              ColorDefine::Yellow2));
    PlayUISound(SeDefine::CommonButtonBeep);
    return;
  }
  // handleData_ already holds the item that found no place, so the tapped slot is the one it goes
  // to.
  if (isSelectRemove_) {
    Swap(slot);
    return;
  }
  SelectEquipLevelUpItemIcon* selected = selectEquipIcon_.Get();
  LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  // Maps a slot's shown item back to the controller's data by id, giving null for an empty slot.
  auto heldBy = [controller](SelectEquipLevelUpItemIcon* s) -> LevelUpItemStatusData* {
    const IItemStatusData* shown = s != nullptr ? s->ItemStatusData() : nullptr;
    return shown != nullptr && controller != nullptr ? controller->GetDataLevelUpData(shown->Id()) : nullptr;
  };
  LevelUpItemStatusData* here = heldBy(slot);
  if (selected == nullptr) {
    PlayUISound(SeDefine::CommonButtonOk);
    // A filled slot opens its item's dialog, while an empty one becomes selected and waits for an
    // item from the list or from another slot.
    if (here != nullptr)
      OpenEquipDialog(here);
    else
      Select(slot);
    return;
  }
  LevelUpItemStatusData* there = heldBy(selected);
  // Two empty slots have nothing to exchange, so the selection moves to the tapped slot, or ends
  // if that was the selected one.
  if (there == nullptr && here == nullptr) {
    Deselect();
    PlayUISound(SeDefine::CommonButtonOk);
    if (selected == slot) return;
    Select(slot);
    PlayUISound(SeDefine::CommonButtonOk);
    return;
  }
  // The selected slot's item is the one that moves. With A selected and B tapped, A is sent to B's
  // index.
  if (there != nullptr) {
    handleData_ = there;
    Swap(slot);
    return;
  }
  // The selected slot is empty, so the tapped slot's item is brought to it: the target is
  // selected, not slot.
  handleData_ = here;
  Swap(selected);
}

void UIEquipSlotContent::BeginDragSlot(int index) {
  SelectEquipLevelUpItemIcon* slot = EquipIcon(index);
  if (slot == nullptr || isHandleSelect_ || isSelectRemove_ || slot->ItemStatusData() == nullptr) return;
  LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  LevelUpItemStatusData* data = controller != nullptr ? controller->GetDataLevelUpData(slot->ItemStatusData()->Id())
                                                      : nullptr;
  if (data == nullptr) return;
  PlayUISound(SeDefine::CommonButtonOk);
  slot->ButtonPointerExit();
  // Only the icon is switched off, while the item stays equipped until the drop, so a refused
  // removal needs no change to the equipment.
  slot->DisableIcon();
  CreateHandleItemIcon(data);
  // The pointer entered this slot before the drag began, when PointerSlot sets no cover, so it is
  // set here. It comes after CreateHandleItemIcon because the Deselect in there would take it off
  // a selected slot.
  if (pointerIcon_.Get() == slot) slot->SetWhiteCover(true);
}

void UIEquipSlotContent::DropSlot(int index) {
  SelectEquipLevelUpItemIcon* slot = EquipIcon(index);
  if (slot == nullptr || slot->IsLock()) return;
  // Swap ends the drag, so LateUpdate does not take the same release for a removal. If Swap
  // refuses, the drag is still on and LateUpdate finishes it.
  if (isHandleSelect_) Swap(slot);
  slot->SetWhiteCover(false);
}

void UIEquipSlotContent::PointerSlot(int index, bool entered) {
  SelectEquipLevelUpItemIcon* slot = EquipIcon(index);
  if (slot == nullptr) return;
  if (entered)
    pointerIcon_ = slot;
  else if (pointerIcon_.Get() == slot)
    pointerIcon_ = nullptr;
  if (isHandleSelect_) slot->SetWhiteCover(entered);
}

void UIEquipSlotContent::Swap(SelectEquipLevelUpItemIcon* slot) {
  const int target = IndexOf(slot);
  if (target < 0) return;
  // Copied first, because CloseBlackPanel and EndDrag below can clear handleData_.
  LevelUpItemStatusData* data = handleData_;
  const int32_t from = data != nullptr ? GetEquipIndex(data->Id()) : -1;
  // The item is not equipped yet, so it would push out whatever is at the target. If that item is
  // running, nothing changes and the method leaves early: an exchange choice stays open for
  // another slot.
  if (from < 0) {
    const std::map<int32_t, LevelUpItemStatusData*> map = EquipmentMap();
    const auto found = map.find(target);
    if (found != map.end() && found->second != nullptr && IsRunning(found->second)) {
      ShowNotice(NoticeType::SpecialMoveCantRemove);
      return;
    }
    if (data != nullptr) AddEquipmentId(data->Id(), target);
  } else {
    // The item is already equipped, so the two indexes are exchanged and neither item is taken
    // off. For example, dragging from slot 0 to slot 2 calls SwapIndexId(2, 0).
    SwapIndexId(target, from);
  }
  UpdateEquipmentIcon();
  if (isSelectRemove_) CloseBlackPanel();
  Deselect();
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->SetSelectData(nullptr);
  EndDrag(true);
  handleData_ = nullptr;
  PlayUISound(SeDefine::Equip);
}

// Works as a toggle for an owned item: an equipped one is taken off unless it is running, and any
// other is added.
void UIEquipSlotContent::SetEquipment(LevelUpItemStatusData* data) {
  if (data == nullptr || !data->Has()) return;
  if (GetEquipIndex(data->Id()) >= 0) {
    if (IsRunning(data)) {
      ShowNotice(NoticeType::SpecialMoveCantRemove);
      PlayUISound(SeDefine::CommonButtonBeep);
      return;
    }
    RemoveEquipmentId(data->Id());
    UpdateEquipmentIcon();
    PlayUISound(SeDefine::Equip);
    return;
  }
  // The index -1 names no particular slot. If the item could not be added, the player is asked
  // which slot to give up.
  if (!AddEquipmentId(data->Id(), -1)) {
    handleData_ = data;
    // Must be set before OpenBlackPanel, whose opening step does nothing without it.
    isSelectRemove_ = true;
    PlayUISound(SeDefine::CommonButtonOk);
    OpenBlackPanel();
    return;
  }
  UpdateEquipmentIcon();
  PlayUISound(SeDefine::Equip);
}

void UIEquipSlotContent::OpenBlackPanel() {
  Handle<UIEquipSlotContent> self(this);
  auto open = [self] {
    UIEquipSlotContent* c = self.Get();
    // The step may run later, as the dialog's close action. If the page was closed meanwhile, the
    // flag is already cleared and the panel stays hidden.
    if (c == nullptr || !c->isSelectRemove_) return;
    platform::ui::Button* black = c->parts_.blackPanel;
    if (black == nullptr) return;
    GameObject& panel = black->GetGameObject();
    panel.SetActive(true);
    // The order matters: the panel is put last first, and the slot row is then put after it, which
    // leaves the slots on top.
    panel.SetAsLastSibling();
    black->OnClick().Clear();
    black->OnClick().Connect([self] {
      if (UIEquipSlotContent* content = self.Get()) content->CloseBlackPanel();
    });
    // The slots stay usable above the dark panel.
    if (GameObject* slots = c->parts_.equipPanel) {
      slots->SetParent(panel.Parent(), false);
      slots->SetAsLastSibling();
    }
    c->ShowNotice(c->ExchangeNotice());
    // The action has done its work, so it is removed and a later close of the dialog does not open
    // the panel again.
    c->DialogSetCloseAction(nullptr);
  };
  if (DialogIsOpen()) {
    // Set before the close is asked for, so the action is in place whenever the dialog gets to run
    // it.
    DialogSetCloseAction(open);
    DialogClose();
  } else {
    open();
  }
}

void UIEquipSlotContent::CloseBlackPanel() {
  if (platform::ui::Button* black = parts_.blackPanel) black->GetGameObject().SetActive(false);
  if (GameObject* slots = parts_.equipPanel) {
    // Puts the row back under the page and in front of its other children, whatever parent it had
    // during the choice.
    slots->SetParent(&GetGameObject(), false);
    slots->SetAsLastSibling();
  }
  if (ReinforceLevelUpItemIconScroll* list = ReinforceIconScroll()) list->SetSelectData(nullptr);
  // Ends the choice without placing the item. Swap calls this too, but only after the equipment
  // has been changed.
  handleData_ = nullptr;
  isSelectRemove_ = false;
  if (NoticeDialog* notice = notice_.Get()) notice->CloseDialog(ExchangeNotice());
}

void UIEquipSlotContent::OnDestroy() {
  // Runs each stored release, then drops them all, so none can be run a second time.
  for (auto& release : releases_) release();
  releases_.clear();
}

}  // namespace Orvane::MainGame::UIHeroStatus
