/*
 * Runs a tab in which guardians are put into a row of equipment slots, moved by click or drag, and
 * levelled up with orbs. Create builds the nodes, then Initialize wires the controllers, the slots
 * and the recycled list. The placement lives in GuardianStatusController: Swap, SetEquipment and
 * RemoveEquipment change it there and call UpdateEquipmentIcon, which redraws the slots, the
 * status panel and the cells. handleData_ is the guardian being moved, shared by the drag
 * (isHandleSelectGuardian_), the choice of a slot to give up (isSelectRemoveGuardian_) and the
 * click on an empty slot (selectEquipIcon_). Swap ends whichever is running, and Close resets them
 * all.
 */
#include "screens/comrade/UIGuardianContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/ColorDefine.h"
#include "core/CurrentLocalize.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Build.h"
#include "screens/hero/status/GuardianStatusDialog.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"
#include "shell/kit/Presets.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/GuardianStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane::MainGame::UIComradeStatus {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::ui::Node;
namespace Common = ScriptLocalization::Common;
using Dialog = MainGame::UI::GuardianStatusDialog;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Vector2 kListSize{1000, 620};
constexpr Vector2 kSpacing{10, 10};
constexpr float kSlotSpacing = 190;

// The drag icon's shrink after a release outside the slots.
class ShrinkAway : public platform::engine::Behaviour {
 protected:
  void Update() override {
    t_ += platform::engine::Time::DeltaTime();
    // The scale falls in a straight line from IconScale to 0, so at half of ReductionTime it is
    // half of IconScale. The max keeps a long last frame from giving a negative scale, which would
    // mirror the icon.
    const float s = std::max(0.0f, (1 - t_ / UIGuardianContent::ReductionTime) * UIGuardianContent::IconScale);
    GetGameObject().GetTransform().SetLocalScale({s, s, 1});
    if (t_ >= UIGuardianContent::ReductionTime) {
      GetGameObject().SetActive(false);
      platform::engine::Destroy(&GetGameObject());
    }
  }

 private:
  float t_ = 0;
};

// Whether the orbs cover the cost; an exact match is enough. A missing orb item counts as not
// enough, so a true result also proves the pointer is not null.
bool Enough(const ItemStatusData* orbs, const Utility::NumeralEx& cost) {
  return orbs != nullptr && Utility::NumeralEx(orbs->Quantity()) >= cost;
}
}  // namespace

UIGuardianContent* UIGuardianContent::Create(GameObject* parent, NoticeDialog* noticeDialog) {
  // The list finds its cells by template name, so the template is registered before the tab is
  // built.
  GuardianStatusIcon::RegisterTemplate();
  Node root = Node::Under(parent, "GuardianContent");
  root.Fill();

  Node equip = Node::Under(root, "EquipPanel");
  equip.Box({1000, 220}, {0, 560});
  Node frame = equip.Child("Frame");
  frame.Fill().AddImage({}, {0.2f, 0.17f, 0.3f, 1});
  // A fully transparent button over the whole frame catches the clicks that miss the slots. The
  // slots are added to the panel later and so lie above it.
  CommonButton* frameButton = CommonButton::Create("FrameButton", &frame.Object());
  Node(frameButton->GetGameObject()).Fill();
  frameButton->SetColor({1, 1, 1, 0});
  frameButton->SetIsSe(false);

  Node status = Node::Under(root, "StatusPanel");
  status.Box({1000, 110}, {0, 390});
  Node view = Node::Under(root, "List");
  view.Box(kListSize, {0, -40}).AddImage({}, {0.1f, 0.09f, 0.16f, 1}).AddMask();
  Node content = view.Child("Content");
  // Anchor and pivot both sit at the top left, so position zero lines the content up with the top
  // of the view and extra height grows downwards.
  content.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({kListSize.x, 400}).At({0, 0});
  view.AddScrollView(&content.Rect(), false, true);

  auto* tab = root.Object().AddComponent<UIGuardianContent>();
  tab->scroll = view.Object().GetComponent<platform::ui::ScrollRect>();
  tab->cellTemplate = GuardianStatusIcon::TemplateName;
  tab->cellSize = GuardianStatusIcon::CellSize;
  tab->spacing = kSpacing;
  tab->left = 15;
  tab->top = 10;
  tab->noticeDialog_ = noticeDialog;
  tab->equipPanel_ = &equip.Object();
  tab->frameButton_ = frameButton;
  tab->statusPanel_ = &status.Object();
  Kit::Label(status.Child("GuardianName").Box({600, 44}, {-180, 25}), "").Into(tab->guardianNameText_);
  Kit::Label(status.Child("GuardianAttack").Box({900, 40}, {0, -25}), "").Into(tab->guardianAttackText_);
  Kit::Label(status.Child("Performance").Box({400, 40}, {280, 25}), "").Into(tab->performanceText_);

  Node spirit = Node::Under(root, "Spirit");
  spirit.Box({1000, 240}, {0, -500}).AddImage({}, {0.16f, 0.14f, 0.26f, 1});
  tab->spiritPointLevelGauge_ = PointControllerLevelGauge::Create("SpiritPointLevelGauge", &spirit.Object(), 560);
  if (auto* rect = tab->spiritPointLevelGauge_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({-160, 60});
  Kit::Label(spirit.Child("SpiritAttack").Box({300, 40}, {-300, -50}), "").Into(tab->spiritLevelAttackStatusText_);
  Kit::Label(spirit.Child("SpiritHitPoint").Box({300, 40}, {0, -50}), "").Into(tab->spiritLevelHitPointStatusText_);
  tab->spiritPointLevelUpButton_ = SelectStatusButton::Create("SpiritPointLevelUpButton", &spirit.Object());
  if (auto* rect = tab->spiritPointLevelUpButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({330, 0});
  tab->levelupNoticeIcon_ = NoticeIcon::Create("LevelUpNoticeIcon", &root.Object());
  if (auto* rect = tab->levelupNoticeIcon_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({470, 660});

  // Created after the panels, so it covers them when shown. It starts hidden; OpenBlackPanel shows
  // it and a click on it cancels the exchange.
  Node black = Node::Under(root, "BlackPanel");
  black.Fill().AddImage({}, {0, 0, 0, 0.6f}).AddButton().Active(false);
  tab->blackPanel_ = &black.Object();
  tab->guardianStatusDialog_ = Dialog::Create(&root.Object());
  return tab;
}

void UIGuardianContent::Initialize(PlayerDataManager& playerDataManager) {
  // A second call would subscribe to the events again and append a second set of slots.
  if (isBuilt_) return;
  isBuilt_ = true;
  player_ = &playerDataManager;
  GuardianStatusController& controller = playerDataManager.GetGuardianStatusController();
  guardianStatusController_ = &controller;
  guardianOrbItemData_ = playerDataManager.GetItemStatusController().GetItemStatusData(ItemType::GuardianOrb);
  // A sound function that was set before this call is kept; otherwise sounds go to the
  // application's sound manager, if there is one.
  if (!playSe_)
    playSe_ = [](SeDefine se) {
      if (SoundManager* sound = AppRootSound()) sound->PlayUISe(se);
    };
  std::weak_ptr<bool> alive = alive_;
  // Wraps a callback so that it does nothing once this component is gone. It holds a weak_ptr,
  // because a shared_ptr in the callback would keep the flag alive and defeat the test.
  auto guard = [alive](auto f) {
    return [alive, f] {
      if (!alive.expired()) f();
    };
  };
  SetNoticeIcon();
  // The cells are redrawn just while the tab is shown, as Open refreshes them anyway. The notice
  // icons are updated even when it is hidden, since they tell the player to come here.
  Listen(&controller.OnPossibleOpenSlot, controller.OnPossibleOpenSlot.Add(guard([this] {
    if (Shown()) RefreshCells();
    SetNoticeIcon();
  })));
  if (SelectStatusButton* b = spiritPointLevelUpButton_.Get()) {
    b->SetClick(guard([this] { ItemPointLevelUp(); }));
    b->SetPress(guard([this] { ItemPointLevelUp(); }), true);
  }
  if (PointControllerLevelGauge* gauge = spiritPointLevelGauge_.Get()) gauge->Initialize(&controller.GetItemPointController());
  SetGauge(false);
  // The item count is taken once, here. ChangeInfo fills a cell for an index, and
  // GuardianStatusIconInitialize wires the cells' clicks.
  CommonInfinityScroll::Initialize(
      static_cast<int>(controller.GuardianStatusDataList().size()),
      [this, alive](GuardianStatusIcon* icon, int index) {
        if (!alive.expired()) ChangeInfo(icon, index);
      },
      [this, alive](const std::vector<GuardianStatusIcon*>& icons) {
        if (!alive.expired()) GuardianStatusIconInitialize(icons);
      });
  Listen(&controller.OnSpiritPointLevelUp, controller.OnSpiritPointLevelUp.Add(guard([this] { SetGauge(false); })));
  Listen(&controller.OnHas, controller.OnHas.Add(guard([this] { SetGauge(false); })));

  if (Dialog* dialog = guardianStatusDialog_.Get()) {
    dialog->Initialize(guardianOrbItemData_);
    dialog->SetEquip(controller.SettingGuardianStatusDataDictionary());
    Listen(&controller.OnChangeEquipment, controller.OnChangeEquipment.Add(guard([this] {
      if (Dialog* d = guardianStatusDialog_.Get())
        d->SetEquip(guardianStatusController_->SettingGuardianStatusDataDictionary());
    })));
    // Moves the open dialog to the guardian with the next lower (-1) or higher (+1) id. At either
    // end Neighbour gives null and the dialog stays as it is.
    auto page = [this](int step) {
      Dialog* d = guardianStatusDialog_.Get();
      if (d == nullptr || d->StatusData() == nullptr) return;
      if (GuardianStatusData* next = Neighbour(d->StatusData()->Id(), step)) OpenEquipDialog(next);
    };
    dialog->SetCallback(
        guard([this] {
          if (Dialog* d = guardianStatusDialog_.Get()) OnLevelUp(d->StatusData());
        }),
        guard([this] {
          if (Dialog* d = guardianStatusDialog_.Get()) SetEquipment(d->StatusData());
        }),
        guard([page] { page(-1); }), guard([page] { page(+1); }));
  }

  // Slot 0 and as many sub slots as the longest list of sub-slot needs.
  size_t subSlots = 0;
  // The row is sized for the guardian with the most sub slots, so it need not be rebuilt when the
  // main one changes. With needs lists of 2 and 4 entries, subSlots is 4 and the row has 5 slots.
  for (const auto& g : controller.GuardianStatusDataList()) subSlots = std::max(subSlots, g->OpenSlotLevelList().size());
  const int count = 1 + static_cast<int>(subSlots);
  GameObject* row = equipPanel_.Get();
  for (int key = 0; key < count; ++key) {
    SelectEquipGuardianItemIcon* slot = SelectEquipGuardianItemIcon::Create("EquipGuardianIcon" + std::to_string(key), row);
    // Centres the row on the panel. With 5 slots the positions run from 190 * (0 - 2) = -380 to
    // 190 * (4 - 2) = 380, and a single slot sits at 0.
    if (auto* rect = slot->GetGameObject().GetComponent<platform::ui::RectTransform>())
      rect->SetAnchoredPosition({kSlotSpacing * (static_cast<float>(key) - static_cast<float>(count - 1) / 2), 0});
    platform::engine::Handle<SelectEquipGuardianItemIcon> handle(slot);
    equipGuardianIconList_.push_back(handle);
    slot->Initialize(guardianOrbItemData_);
    slot->SetLock(key >= controller.PossibleEquipCount(), false);
    slot->SetClick(guard([this, handle] { OnClickSlot(handle.Get()); }));
    // The slot under the pointer lights up during a drag, to show where the guardian would land.
    slot->PointerEnter().Connect(guard([this, handle, key] {
      overSlot_ = key;
      if (isHandleSelectGuardian_ && handle.Get() != nullptr) handle.Get()->SetWhiteCover(true);
    }));
    slot->PointerExit().Connect(guard([this, handle, key] {
      // Cleared just when this slot is still the recorded one, because the pointer may have
      // entered the next slot before this exit arrives.
      if (overSlot_ == key) overSlot_ = -1;
      if (isHandleSelectGuardian_ && handle.Get() != nullptr) handle.Get()->SetWhiteCover(false);
    }));
    slot->BeginDrag().Connect(guard([this, handle] { OnBeginDragSlot(handle.Get()); }));
    // Swap needs the drag flag to be set and clears it, so the release that ends this drag is not
    // taken by LateUpdate as a drop outside. The cover goes off in either case.
    slot->Drop().Connect(guard([this, handle] {
      if (isHandleSelectGuardian_) Swap(handle.Get());
      if (SelectEquipGuardianItemIcon* s = handle.Get()) s->SetWhiteCover(false);
    }));
  }
  UpdateEquipmentIcon();
  Listen(&controller.OnLimitBreak, controller.OnLimitBreak.Add(guard([this] { UpdateEquipmentIcon(); })));
  if (CommonButton* b = frameButton_.Get())
    b->SetClick(guard([this] {
      // One click undoes one thing: a selected empty slot first, and the open dialog just when no
      // slot is selected.
      if (selectEquipIcon_.Get() != nullptr) Deselect();
      else if (Dialog* d = guardianStatusDialog_.Get(); d != nullptr && d->GetGameObject().ActiveSelf()) d->CloseDialog();
    }));
  if (guardianOrbItemData_ != nullptr)
    Listen(&guardianOrbItemData_->OnChangeGameQuantityCallback,
           guardianOrbItemData_->OnChangeGameQuantityCallback.Add(guard([this] {
             if (Shown()) UpdateEquipmentIcon();
             SetNoticeIcon();
           })));
  if (TextEx* text = performanceText_.Get())
    text->SetText(Common::EquipmentNow() + Define::LanguageSpace(CurrentLocalize()) +
                  Common::AttackSkill50Performance());
  if (GameObject* black = blackPanel_.Get())
    if (auto* button = black->GetComponent<platform::ui::Button>())
      button->OnClick().Connect(guard([this] { CloseBlackPanel(); }));
}

void UIGuardianContent::GuardianStatusIconInitialize(const std::vector<GuardianStatusIcon*>& icons) {
  std::weak_ptr<bool> alive = alive_;
  for (GuardianStatusIcon* icon : icons) {
    // The callbacks hold the cell and not a guardian, because recycling gives the cell new data.
    // The click handlers read the data at the moment of the click.
    platform::engine::Handle<GuardianStatusIcon> cell(icon);
    icon->Initialize(
        guardianOrbItemData_,
        [this, alive, cell] {
          if (!alive.expired()) OnClickCell(cell.Get());
        },
        scroll.Get());
    icon->SetPress([this, alive, cell] {
      if (!alive.expired()) OnPressCell(cell.Get());
    });
  }
}

// Fills a cell for a list index whenever the scroll binds it. Selection is compared with
// selectData_ here, so a selected guardian gets its cover back after scrolling out of view and in
// again.
void UIGuardianContent::ChangeInfo(GuardianStatusIcon* icon, int index) {
  if (guardianStatusController_ == nullptr || icon == nullptr) return;
  const auto& list = guardianStatusController_->GuardianStatusDataList();
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  GuardianStatusData* g = list[static_cast<size_t>(index)].get();
  bool isMain = false, isSub = false;
  guardianStatusController_->IsSetting(g->Id(), isMain, isSub);
  icon->GetGameObject().SetName("Guardian" + std::to_string(g->Id()));
  icon->SetData(g, isMain, isMain || isSub, g == selectData_);
}

void UIGuardianContent::RefreshCells() {
  // ResetInfo needs the scroll to be set up, and UpdateEquipmentIcon can get here before that.
  if (IsInitialize()) ResetInfo();
}

const std::map<int32_t, GuardianStatusData*>& UIGuardianContent::EquipmentGuardianDataDictionary() const {
  // The method returns a reference, so it needs a lasting empty map to refer to while there is no
  // controller.
  static const std::map<int32_t, GuardianStatusData*> none;
  return guardianStatusController_ != nullptr ? guardianStatusController_->SettingGuardianStatusDataDictionary() : none;
}

std::vector<GuardianStatusData*> UIGuardianContent::EquipmentGuardianDataList() const {
  return guardianStatusController_ != nullptr ? guardianStatusController_->SettingGuardianStatusDataList()
                                              : std::vector<GuardianStatusData*>{};
}

SelectEquipGuardianItemIcon* UIGuardianContent::Slot(int key) const {
  if (key < 0 || static_cast<size_t>(key) >= equipGuardianIconList_.size()) return nullptr;
  return equipGuardianIconList_[static_cast<size_t>(key)].Get();
}

// Searches the active cells, as a hidden one may still carry old data. Null is a normal result:
// the guardian may be scrolled out of view.
GuardianStatusIcon* UIGuardianContent::CellOf(int32_t id) const {
  for (GuardianStatusIcon* cell : ItemList())
    if (cell != nullptr && cell->GetGameObject().ActiveSelf() && cell->Data() != nullptr && cell->Data()->Id() == id)
      return cell;
  return nullptr;
}

// The slot key that holds this guardian, compared by pointer, or -1 when it is not equipped or
// null. Callers use -1 to tell equipping from moving.
int32_t UIGuardianContent::KeyOf(const GuardianStatusData* data) const {
  if (data == nullptr) return -1;
  for (const auto& [key, g] : EquipmentGuardianDataDictionary())
    if (g == data) return key;
  return -1;
}

// The nearest guardian by id on one side, whatever the list order and whether owned or not. With
// ids 3, 5 and 9, a step of -1 from 5 gives 3, +1 gives 9, and +1 from 9 gives null.
GuardianStatusData* UIGuardianContent::Neighbour(int32_t id, int step) const {
  if (guardianStatusController_ == nullptr) return nullptr;
  GuardianStatusData* best = nullptr;
  for (const auto& g : guardianStatusController_->GuardianStatusDataList()) {
    const int32_t other = g->Id();
    if (step < 0 ? other >= id : other <= id) continue;
    if (best == nullptr || (step < 0 ? other > best->Id() : other < best->Id())) best = g.get();
  }
  return best;
}

void UIGuardianContent::Open(int) {
  GetGameObject().SetActive(true);
  UpdateEquipmentIcon();
  SetGauge(false);
}

// Ends whatever the player was in the middle of, so the tab opens clean next time. It returns
// early when already hidden.
void UIGuardianContent::Close() {
  if (!GetGameObject().ActiveSelf()) return;
  SetSelectData(nullptr);
  if (Dialog* d = guardianStatusDialog_.Get()) {
    d->DataReset();
    d->GetGameObject().SetActive(false);
  }
  // This comes before the flags are reset, because it is the flag that tells whether the slot row
  // still has to go back to its place.
  if (isSelectRemoveGuardian_) CloseBlackPanel();
  DestroyHandleIcon(false);
  isHandleSelectGuardian_ = false;
  isSelectRemoveGuardian_ = false;
  handleData_ = nullptr;
  selectEquipIcon_ = nullptr;
  AllSlotCoversOff();
  // A drag turns scrolling off; closing in the middle of one must turn it on again.
  if (platform::ui::ScrollRect* view = scroll.Get()) view->SetEnabled(true);
  GetGameObject().SetActive(false);
}

void UIGuardianContent::SetNoticeIcon() {
  if (guardianStatusController_ == nullptr) return;
  bool badge = false;
  bool marker = false;
  for (const auto& g : guardianStatusController_->GuardianStatusDataList()) {
    // The badge means some guardian has a slot that can be opened. The marker means an owned
    // guardian's next level can be paid for with the orbs at hand.
    badge = badge || g->IsPossibleOpenSlot();
    marker = marker || (g->Has() && Enough(guardianOrbItemData_, g->Orb()));
  }
  isTabBadge_ = badge;
  // The badge wins: with both conditions true, just the badge is shown.
  isLevelUpMarker_ = marker && !badge;
  if (NoticeIcon* icon = noticeIcon_.Get()) icon->SetActive(badge);
  if (NoticeIcon* icon = levelupNoticeIcon_.Get()) icon->SetActive(isLevelUpMarker_);
}

void UIGuardianContent::SetGauge(bool isAnimation) {
  if (guardianStatusController_ == nullptr) return;
  GuardianStatusController& c = *guardianStatusController_;
  if (PointControllerLevelGauge* gauge = spiritPointLevelGauge_.Get()) gauge->GaugeUpdate(isAnimation);
  if (SelectStatusButton* b = spiritPointLevelUpButton_.Get()) {
    // At the top level the button shows MAX in its own state and colour. The other branch sets
    // text and colour again, so neither is left over from an earlier call.
    if (c.IsSpiritPointMaxLevel()) {
      b->SetStatus(SelectStatusButton::MaxIndex, false);
      b->SetText(Common::MAX());
      b->SetTextColor(ColorDefine::Yellow2);
    } else {
      b->SetPossible(c.IsPossibleSpiritPointLevelUp());
      b->SetText(Common::LevelUp());
      b->SetTextColor(kWhite);
    }
  }
  // The rates are multipliers shown as a gain in percent: a rate of 1.25 gives (1.25 - 1) * 100 =
  // 25, and a rate of 1 gives 0.
  if (TextEx* text = spiritLevelAttackStatusText_.Get())
    text->SetText(NumberUnit::ToReadableString((Utility::NumeralEx(c.SpiritAttackRate()) - 1) * 100, true, true));
  if (TextEx* text = spiritLevelHitPointStatusText_.Get())
    text->SetText(NumberUnit::ToReadableString((Utility::NumeralEx(c.SpiritHitPointRate()) - 1) * 100, true, true));
  SetNoticeIcon();
}

void UIGuardianContent::ItemPointLevelUp() {
  if (guardianStatusController_ == nullptr) return;
  int64_t last = 0, request = 0;
  // Both out values go unused. Nothing is redrawn here, as the OnSpiritPointLevelUp listener set
  // in Initialize calls SetGauge.
  guardianStatusController_->SpiritPointLevelUp(last, request);
}

// Redraws the slots, the main guardian's status and the cells from the controller's placement.
// Call it after each change of placement. Slot 0 holds the main guardian, and that guardian's
// needs decide which sub slots exist.
void UIGuardianContent::UpdateEquipmentIcon() {
  if (guardianStatusController_ == nullptr) return;
  GuardianStatusController& c = *guardianStatusController_;
  const auto& placement = c.SettingGuardianStatusDataDictionary();
  auto at = [&placement](int key) -> GuardianStatusData* {
    const auto it = placement.find(key);
    return it != placement.end() ? it->second : nullptr;
  };
  GuardianStatusData* main = c.MainGuardian();
  if (SelectEquipGuardianItemIcon* slot0 = Slot(0)) slot0->SetData(main, false, 0, false, 0);
  if (main != nullptr) {
    const auto& needs = main->OpenSlotLevelList();
    const auto& open = c.OpenSlotList();
    for (int k = 1; k < SlotCount(); ++k) {
      SelectEquipGuardianItemIcon* slot = Slot(k);
      if (slot == nullptr) continue;
      // The main guardian has fewer sub slots than the row, so this one is shown inactive,
      // together with whatever guardian is still placed there.
      if (needs.size() < static_cast<size_t>(k)) {
        slot->SetDataInactive(at(k));
        continue;
      }
      // The needs list starts at the first sub slot while the open list is indexed by slot key,
      // hence k - 1 here and k below. With needs {3, 6}, slot 1 needs 3, slot 2 needs 6 and slot 3
      // is inactive.
      const int need = needs[static_cast<size_t>(k - 1)];
      const bool isOpen = static_cast<size_t>(k) < open.size() && open[static_cast<size_t>(k)];
      // A closed slot can be opened once the main guardian's limit break reaches the need. With
      // needs {3, 6} and a limit break of 4, slot 1 is openable and slot 2 stays locked. The last
      // argument is what OnClickSlot later passes to OpenSlot.
      slot->SetData(at(k), !isOpen, need, !isOpen && main->LimitBreak() >= need, k - 1);
    }
    if (GameObject* panel = statusPanel_.Get()) panel->SetActive(true);
    if (TextEx* text = guardianNameText_.Get()) text->SetText(main->Name());
    if (TextEx* text = guardianAttackText_.Get())
      text->SetRichText(fmt::format(
          fmt::runtime(Common::GuardianAttackFormat()), Dialog::AttackIntervalText(main->AttackSpeed()),
          Define::ColorHtmlText(NumberUnit::ToReadableString(main->GuardianAttack(), false, true),
                                std::optional<Color>(ColorDefine::Red))));
  } else {
    // Without a main guardian there are no needs to read, so the sub slots are all inactive and
    // the status panel is hidden.
    for (int k = 1; k < SlotCount(); ++k)
      if (SelectEquipGuardianItemIcon* slot = Slot(k)) slot->SetDataInactive(at(k));
    if (GameObject* panel = statusPanel_.Get()) panel->SetActive(false);
  }
  RefreshCells();
}

// Does nothing for a guardian that is not equipped, so a drag that began in the list can end here
// without harm. The result is true in every case.
bool UIGuardianContent::RemoveEquipment(GuardianStatusData* data) {
  if (data != nullptr && KeyOf(data) != -1 && guardianStatusController_ != nullptr) {
    guardianStatusController_->RemoveEquipmentId(data->Id());
    UpdateEquipmentIcon();
  }
  return true;
}

// Moves the cover from the old guardian's cell to the new one's. Either cell may be out of view;
// selectData_ still changes, and ChangeInfo draws the cover when the cell is bound.
void UIGuardianContent::SetSelectData(GuardianStatusData* data) {
  if (selectData_ != nullptr)
    if (GuardianStatusIcon* cell = CellOf(selectData_->Id())) cell->SetSelectCover(false);
  selectData_ = data;
  if (data != nullptr)
    if (GuardianStatusIcon* cell = CellOf(data->Id())) cell->SetSelectCover(true);
}

void UIGuardianContent::Deselect() {
  if (SelectEquipGuardianItemIcon* slot = selectEquipIcon_.Get()) slot->SetWhiteCover(false);
  selectEquipIcon_ = nullptr;
}

void UIGuardianContent::AllSlotCoversOff() {
  for (auto& handle : equipGuardianIconList_)
    if (SelectEquipGuardianItemIcon* slot = handle.Get()) slot->SetWhiteCover(false);
}

void UIGuardianContent::OnClickCell(GuardianStatusIcon* cell) {
  if (cell == nullptr || cell->Data() == nullptr) return;
  GuardianStatusData* g = cell->Data();
  // With an empty slot selected, a click on a cell fills that slot and opens no dialog.
  // handleData_ must be set first, since Swap reads the guardian from there.
  if (SelectEquipGuardianItemIcon* selected = selectEquipIcon_.Get()) {
    handleData_ = g;
    Swap(selected);
    return;
  }
  Dialog* d = guardianStatusDialog_.Get();
  // A second click on the guardian already in the dialog closes it.
  if (d != nullptr && d->GetGameObject().ActiveSelf() && d->StatusData() == g) {
    d->CloseDialog();
    return;
  }
  SetSelectData(g);
  OpenEquipDialog(g);
}

void UIGuardianContent::OnPressCell(GuardianStatusIcon* cell) {
  // Starts a drag from the list with an owned guardian, and not while another drag is running.
  if (cell == nullptr || cell->Data() == nullptr || isHandleSelectGuardian_ || !cell->Data()->Has()) return;
  cell->ButtonPointerExit();
  CreateHandleItemIcon(cell->Data());
}

void UIGuardianContent::OnClickSlot(SelectEquipGuardianItemIcon* slot) {
  if (slot == nullptr || guardianStatusController_ == nullptr) return;
  // An openable slot is opened by this click and nothing else happens. The slots are redrawn
  // before the animation starts, and the slot is moved to the end of its siblings so that it draws
  // above its neighbours.
  if (slot->IsPossibleOpen()) {
    if (GuardianStatusData* main = guardianStatusController_->MainGuardian()) main->OpenSlot(slot->SlotIndex());
    UpdateEquipmentIcon();
    slot->GetGameObject().SetAsLastSibling();
    slot->StartOpenAnimation();
    return;
  }
  GuardianStatusData* held = slot->Guardian();
  if (slot->IsOpen()) {
    // The player is choosing which slot to give up: the guardian waiting in handleData_ goes into
    // this one.
    if (isSelectRemoveGuardian_) {
      Swap(slot);
      return;
    }
    SelectEquipGuardianItemIcon* selected = selectEquipIcon_.Get();
    if (selected == nullptr && held != nullptr) {
      OpenEquipDialog(held);
    } else {
      // Two empty slots have nothing to exchange. A click on the selected slot again just
      // deselects it, while a click on another empty slot moves the selection there through the
      // last branch.
      if (selected != nullptr && selected->Guardian() == nullptr && held == nullptr) {
        const bool same = selected == slot;
        Deselect();
        PlaySe(SeDefine::CommonButtonOk);
        if (same) return;
        selected = nullptr;
      }
      // One of the two slots holds a guardian. That guardian becomes handleData_ and the other
      // slot is the target, so the call has the same meaning whichever was clicked first.
      if (selected != nullptr) {
        if (GuardianStatusData* g = selected->Guardian()) {
          handleData_ = g;
          Swap(slot);
        } else {
          handleData_ = held;
          Swap(selected);
        }
      } else {
        selectEquipIcon_ = slot;
        slot->SetWhiteCover(true);
      }
    }
  } else if (held != nullptr) {
    // A slot that is not open can still hold a guardian, and its details stay reachable.
    OpenEquipDialog(held);
  }
  PlaySe(SeDefine::CommonButtonOk);
}

void UIGuardianContent::OnBeginDragSlot(SelectEquipGuardianItemIcon* slot) {
  // An empty slot has nothing to drag, and a drag during the exchange choice would overwrite the
  // guardian waiting in handleData_.
  if (slot == nullptr || slot->Guardian() == nullptr || isHandleSelectGuardian_ || isSelectRemoveGuardian_) return;
  PlaySe(SeDefine::CommonButtonOk);
  slot->ButtonPointerExit();
  slot->DisableIcon();
  CreateHandleItemIcon(slot->Guardian());
  // This comes after CreateHandleItemIcon, which may close the dialog, whose callback switches the
  // slot covers off.
  slot->SetWhiteCover(true);
}

void UIGuardianContent::CreateHandleItemIcon(GuardianStatusData* data) {
  if (data == nullptr) return;
  // Removes an icon left from an earlier drag, so there is one at most.
  DestroyHandleIcon(false);
  isHandleSelectGuardian_ = true;
  handleData_ = data;
  ItemIcon* icon = ItemIcon::Create("HandleItemIcon", &GetGameObject(), 100);
  // Half see-through, and not in the way of the slot under the finger.
  Node(icon->GetGameObject()).AddCanvasGroup(0.5f, false);
  icon->SetData(data);
  icon->GetGameObject().GetTransform().SetLocalScale({IconScale, IconScale, 1});
  handleItemIcon_ = icon;
  FollowPointer();
  Deselect();
  // Otherwise the list would scroll along with the drag. Swap, LateUpdate and Close turn it on
  // again.
  if (platform::ui::ScrollRect* view = scroll.Get()) view->SetEnabled(false);
  if (Dialog* d = guardianStatusDialog_.Get(); d != nullptr && d->GetGameObject().ActiveSelf()) d->CloseDialog();
}

void UIGuardianContent::DestroyHandleIcon(bool shrink) {
  // The handle is cleared at once, so a shrinking icon stops following the pointer and a new drag
  // can begin while it fades.
  ItemIcon* icon = handleItemIcon_.Get();
  handleItemIcon_ = nullptr;
  if (icon == nullptr) return;
  if (!shrink) {
    platform::engine::Destroy(&icon->GetGameObject());
    return;
  }
  // Shrinks to nothing over a moment, then goes.
  icon->GetGameObject().AddComponent<ShrinkAway>();
}

void UIGuardianContent::LateUpdate() {
  if (!isHandleSelectGuardian_) return;
  // After the frame's pointer events: a drop on a slot has already ended the drag.
  if (platform::engine::Input::PointerUp()) {
    // Released outside the slots: an equipped guardian is taken off, and one dragged from the list
    // stays as it was.
    RemoveEquipment(handleData_);
    DestroyHandleIcon(true);
    isHandleSelectGuardian_ = false;
    handleData_ = nullptr;
    AllSlotCoversOff();
    if (platform::ui::ScrollRect* view = scroll.Get()) view->SetEnabled(true);
    // RemoveEquipment redraws just when it removed something, so this call covers the other case.
    UpdateEquipmentIcon();
    PlaySe(SeDefine::CommonButtonBeep);
    return;
  }
  FollowPointer();
}

// Places the icon under the pointer by converting the screen position into this tab's rectangle.
// If the conversion fails, the icon stays where it was.
void UIGuardianContent::FollowPointer() {
  ItemIcon* icon = handleItemIcon_.Get();
  auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
  Vector2 local{};
  if (icon != nullptr && rect != nullptr &&
      platform::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *rect, platform::engine::Input::PointerPosition(), local))
    if (auto* iconRect = icon->GetGameObject().GetComponent<platform::ui::RectTransform>())
      iconRect->SetAnchoredPosition(local);
}

// Puts handleData_ into the given slot and ends the running gesture. Callers set handleData_
// beforehand; when it is null the placement stays unchanged, but the state is still reset.
void UIGuardianContent::Swap(SelectEquipGuardianItemIcon* slot) {
  if (slot == nullptr || guardianStatusController_ == nullptr) return;
  int key = -1;
  for (size_t i = 0; i < equipGuardianIconList_.size(); ++i)
    if (equipGuardianIconList_[i].Get() == slot) key = static_cast<int>(i);
  if (key < 0) return;
  // A guardian already placed trades keys with the target, and any other is added at the target
  // key. Dropping the guardian from slot 2 on slot 0 calls SwapIndexId(0, 2).
  const int32_t from = KeyOf(handleData_);
  if (from != -1) guardianStatusController_->SwapIndexId(key, from);
  else if (handleData_ != nullptr) guardianStatusController_->AddEquipmentId(handleData_->Id(), key);
  UpdateEquipmentIcon();
  // This comes after the placement change, because CloseBlackPanel clears handleData_.
  if (isSelectRemoveGuardian_) CloseBlackPanel();
  isSelectRemoveGuardian_ = false;
  Deselect();
  SetSelectData(nullptr);
  isHandleSelectGuardian_ = false;
  handleData_ = nullptr;
  DestroyHandleIcon(false);
  AllSlotCoversOff();
  if (platform::ui::ScrollRect* view = scroll.Get()) view->SetEnabled(true);
  PlaySe(SeDefine::Equip);
}

// Toggles: an equipped guardian is taken off, and an owned one that is not equipped is put on. The
// key -1 leaves the choice of slot to the controller.
void UIGuardianContent::SetEquipment(GuardianStatusData* data) {
  if (data == nullptr || !data->Has() || guardianStatusController_ == nullptr) return;
  if (KeyOf(data) != -1) {
    guardianStatusController_->RemoveEquipmentId(data->Id());
  } else if (!guardianStatusController_->AddEquipmentId(data->Id(), -1)) {
    // Every open slot is taken: the player picks the one to give up.
    isSelectRemoveGuardian_ = true;
    handleData_ = data;
    PlaySe(SeDefine::CommonButtonOk);
    OpenBlackPanel();
    return;
  }
  UpdateEquipmentIcon();
  PlaySe(SeDefine::Equip);
}

// Darkens the tab and lifts the slot row above the dark panel, so the slots can still be clicked.
// The order of the sibling calls matters: the row has to come last.
void UIGuardianContent::OpenBlackPanel() {
  if (Dialog* d = guardianStatusDialog_.Get(); d != nullptr && d->GetGameObject().ActiveSelf()) d->CloseDialog();
  GameObject* black = blackPanel_.Get();
  GameObject* row = equipPanel_.Get();
  if (black == nullptr || row == nullptr) return;
  black->SetActive(true);
  black->SetAsLastSibling();
  row->SetParent(black->Parent(), false);
  row->SetAsLastSibling();
  if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::SelectExchangeGuardian);
}

void UIGuardianContent::CloseBlackPanel() {
  GameObject* black = blackPanel_.Get();
  GameObject* row = equipPanel_.Get();
  if (black != nullptr) black->SetActive(false);
  if (row != nullptr) {
    row->SetParent(&GetGameObject(), false);
    // Back to the first place, behind the other panels, as Create built it.
    row->SetAsFirstSibling();
  }
  // The cover is removed from the waiting guardian's cell while handleData_ is still known.
  if (handleData_ != nullptr)
    if (GuardianStatusIcon* cell = CellOf(handleData_->Id())) cell->SetSelectCover(false);
  isSelectRemoveGuardian_ = false;
  handleData_ = nullptr;
  if (NoticeDialog* notice = noticeDialog_.Get()) notice->CloseDialog(NoticeDialog::NoticeDialogType::SelectExchangeGuardian);
}

void UIGuardianContent::OpenEquipDialog(GuardianStatusData* data) {
  Dialog* d = guardianStatusDialog_.Get();
  if (data == nullptr || d == nullptr) return;
  // Highlights the slot that holds this guardian. Empty slots stay uncovered, because data is not
  // null here.
  for (auto& handle : equipGuardianIconList_)
    if (SelectEquipGuardianItemIcon* slot = handle.Get()) slot->SetWhiteCover(slot->Guardian() == data);
  SetSelectData(data);
  std::weak_ptr<bool> alive = alive_;
  // The two flags tell the dialog whether there is a guardian on either side to page to.
  d->OpenEquipDialog(data, Neighbour(data->Id(), -1) != nullptr, Neighbour(data->Id(), +1) != nullptr, [this, alive] {
    if (alive.expired()) return;
    // During an exchange the dialog closes but the guardian stays selected, as it is the one
    // waiting for a slot.
    if (!isSelectRemoveGuardian_) SetSelectData(nullptr);
    AllSlotCoversOff();
  });
}

// Spends orbs for one level. A guardian that is not owned or is at its top level is ignored
// without a sound, and too few orbs bring up a notice.
void UIGuardianContent::OnLevelUp(GuardianStatusData* data) {
  if (data == nullptr || data->Level() >= data->MaxLevel() || !data->Has()) return;
  // The cost is read and copied before LevelUp, so the check and the payment use the same amount.
  const Utility::NumeralEx cost = data->Orb();
  if (!Enough(guardianOrbItemData_, cost)) {
    PlaySe(SeDefine::CommonButtonBeep);
    if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::GuardianOrbLacking);
    return;
  }
  // The pointer is known to be set, as Enough has returned true. The level goes up just when the
  // payment succeeds.
  if (!guardianOrbItemData_->Use(cost)) return;
  PlaySe(SeDefine::ComradeLevelUp);
  data->LevelUp();
  SetGauge(true);
  // The new level can change the attack text and the cells, so they are redrawn before the dialog
  // updates itself.
  UpdateEquipmentIcon();
  if (Dialog* d = guardianStatusDialog_.Get()) d->OnLevelUp();
}

void UIGuardianContent::PlaySe(SeDefine se) {
  if (playSe_) playSe_(se);
}

void UIGuardianContent::OnDestroy() {
  *alive_ = false;
  // The controllers can outlive the tab, so each subscription is removed by its id. The cast is
  // unchecked, which means each event stored in listeners_ must be a Callbacks<> without
  // arguments.
  for (auto& [event, id] : listeners_) static_cast<Callbacks<>*>(event)->Remove(id);
  listeners_.clear();
  CommonInfinityScroll::OnDestroy();
}

}  // namespace Orvane::MainGame::UIComradeStatus
