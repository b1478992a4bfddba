/*
 * Opens the status dialog that fits an item's kind, and opens several of one type at once when
 * needed. Awake builds one dialog of each type; Initialize then connects them to the player's
 * controllers and puts them in dialogList_, the list that every search uses. OpenDialog looks the
 * item up by kind and id and asks GetDialog for a closed dialog, which makes a further one if all
 * of that type are open. Weapons and armor have a second way in, OpenWeaponArmorDialog, which
 * keeps to one dialog remembered in tabDialog_.
 */
#include "screens/hero/ItemStatusDialogManager.h"

#include <initializer_list>

#include "core/Define.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Stretch.h"
#include "screens/hero/status/ItemStatusDialog.h"
#include "screens/hero/status/SkillSpecialMoveStatusDialog.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "screens/hero/status/GuardianStatusDialog.h"
#include "screens/hero/status/TacticsStatusDialog.h"
#include "screens/hero/status/WeaponArmorStatusDialog.h"
#include "screens/hero/substatus/SacredTreasureStatusDialog.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"

namespace Orvane {

using MainGame::UI::ItemStatusDialog;
using MainGame::UI::SkillSpecialMoveStatusDialog;
using MainGame::UI::SpecialMoveStatusDialog;
using MainGame::UI::GuardianStatusDialog;
using MainGame::UI::TacticsStatusDialog;
using MainGame::UI::WeaponArmorStatusDialog;
using platform::engine::GameObject;
using platform::engine::Handle;

namespace {
// Shared by the first dialog and its later copies, so both carry the same name.
constexpr const char* kSacredTreasureDialogName = "SacredTreasureStatusDialog";
}  // namespace

void ItemStatusDialogManager::Awake() { BuildTemplates(); }

// The dialogs made here are not in dialogList_ yet, so GetDialog cannot find them until Initialize
// has run.
void ItemStatusDialogManager::BuildTemplates() {
  GameObject& go = GetGameObject();
  auto* rect = go.GetComponent<platform::ui::RectTransform>();
  // Stretch takes a reference, so a missing RectTransform has to be added first; an existing one
  // is reused.
  if (rect == nullptr) rect = go.AddComponent<platform::ui::RectTransform>();
  platform::ui::Stretch(*rect);
  weaponArmorStatusDialog_ = WeaponArmorStatusDialog::Create(&go);
  itemStatusDialog_ = ItemStatusDialog::Create(&go);
  tacticsStatusDialog_ = TacticsStatusDialog::Create(&go);
  specialMoveStatusDialog_ = SpecialMoveStatusDialog::Create(&go);
  skillSpecialMoveStatusDialog_ = SkillSpecialMoveStatusDialog::Create(&go);
  guardianStatusDialog_ = GuardianStatusDialog::Create(&go);
  sacredTreasureStatusDialog_ = SacredTreasureStatusDialog::Create(kSacredTreasureDialogName, &go);
}

// Must come after Awake: the handles would still be empty before it, every dialog would be
// skipped, and the guard would turn a later call away. The guard keeps a second call from adding
// each listener and list entry twice.
void ItemStatusDialogManager::Initialize(PlayerDataManager& playerDataManager) {
  if (playerDataManager_ != nullptr) return;
  playerDataManager_ = &playerDataManager;
  // The order of the templates in the list.
  for (BaseDialog* dialog : std::initializer_list<BaseDialog*>{
           weaponArmorStatusDialog_.Get(), itemStatusDialog_.Get(), tacticsStatusDialog_.Get(),
           specialMoveStatusDialog_.Get(), skillSpecialMoveStatusDialog_.Get(), guardianStatusDialog_.Get(),
           sacredTreasureStatusDialog_.Get()})
    if (dialog != nullptr) DialogInitialize(*dialog);
}

// Used for the first dialogs and for copies alike, so a copy follows equipment changes just as its
// template does. Types without a branch of their own, such as the plain item dialog, get only the
// task actions and the list entry.
void ItemStatusDialogManager::DialogInitialize(BaseDialog& dialog) {
  PlayerDataManager& player = *playerDataManager_;
  if (auto* weaponArmor = dynamic_cast<WeaponArmorStatusDialog*>(&dialog)) {
    WeaponStatusController& weapons = player.GetWeaponStatusController();
    ArmorStatusController& armors = player.GetArmorStatusController();
    // The current equipment is set by hand because the events report later changes only. This
    // dialog serves both kinds, so it needs the equipped weapon and the equipped armor.
    weaponArmor->SetEquipParameter(weapons.EquipmentWeaponData());
    weaponArmor->SetEquipParameter(armors.EquipmentArmorData());
    // The listeners stay with the controller and are not removed here, so they hold a Handle and
    // check it: a dialog that is gone yields null and the event passes it by. The controller can
    // be captured by reference because it stores the listener itself.
    Handle<WeaponArmorStatusDialog> held = weaponArmor;
    weapons.OnChangeEquipment.Add([held, &weapons] {
      if (WeaponArmorStatusDialog* d = held.Get()) d->SetEquipParameter(weapons.EquipmentWeaponData());
    });
    armors.OnChangeEquipment.Add([held, &armors] {
      if (WeaponArmorStatusDialog* d = held.Get()) d->SetEquipParameter(armors.EquipmentArmorData());
    });
  } else if (auto* tactics = dynamic_cast<TacticsStatusDialog*>(&dialog)) {
    TacticsStatusController& controller = player.GetTacticsStatusController();
    tactics->SetEquip(controller.EquipmentTacticsDataList());
    Handle<TacticsStatusDialog> held = tactics;
    controller.OnChangeEquipment.Add([held, &controller] {
      if (TacticsStatusDialog* d = held.Get()) d->SetEquip(controller.EquipmentTacticsDataList());
    });
  } else if (auto* move = dynamic_cast<SpecialMoveStatusDialog*>(&dialog)) {
    SpecialMoveStatusController& controller = player.GetSpecialMoveStatusController();
    move->SetEquip(controller.EquipmentSpecialMoveDataList());
    Handle<SpecialMoveStatusDialog> held = move;
    controller.OnChangeEquipment.Add([held, &controller] {
      if (SpecialMoveStatusDialog* d = held.Get()) d->SetEquip(controller.EquipmentSpecialMoveDataList());
    });
  } else if (auto* guardian = dynamic_cast<GuardianStatusDialog*>(&dialog)) {
    GuardianStatusController& controller = player.GetGuardianStatusController();
    guardian->Initialize(player.GetItemStatusController().GetItemStatusData(ItemType::GuardianOrb));
    guardian->SetEquip(controller.SettingGuardianStatusDataDictionary());
    Handle<GuardianStatusDialog> held = guardian;
    controller.OnChangeEquipment.Add([held, &controller] {
      if (GuardianStatusDialog* d = held.Get()) d->SetEquip(controller.SettingGuardianStatusDataDictionary());
    });
  }
  // A separate if, not another else: a dialog that matched a branch above gets the task actions
  // too.
  if (auto* task = dynamic_cast<TaskDialog*>(&dialog)) {
    Handle<ItemStatusDialogManager> self = this;
    // onTaskOpen_ is read when the dialog opens, not now, so a callback set after Initialize still
    // takes effect.
    task->SetTaskDialogOpenAction([self] {
      if (ItemStatusDialogManager* m = self.Get(); m != nullptr && m->onTaskOpen_) m->onTaskOpen_();
    });
    task->SetTaskDialogCloseAction([self] {
      ItemStatusDialogManager* m = self.Get();
      // Runs onTaskClose_ only when no dialog is left open. With two open, closing the first stays
      // silent and closing the second calls it. This relies on the closing dialog being inactive
      // by the time its close action runs.
      if (m != nullptr && m->onTaskClose_ && !m->IsOpenDialog()) m->onTaskClose_();
    });
  }
  // Copies go to the end, so the first entry of a type is the one built in BuildTemplates.
  dialogList_.emplace_back(&dialog);
}

// Builds a new dialog of the template's type under the same parent; nothing the template currently
// shows is carried over.
BaseDialog* ItemStatusDialogManager::MakeCopy(BaseDialog& dialogTemplate) {
  GameObject* parent = dialogTemplate.GetGameObject().Parent();
  if (dynamic_cast<WeaponArmorStatusDialog*>(&dialogTemplate)) return WeaponArmorStatusDialog::Create(parent);
  if (dynamic_cast<TacticsStatusDialog*>(&dialogTemplate)) return TacticsStatusDialog::Create(parent);
  if (dynamic_cast<SpecialMoveStatusDialog*>(&dialogTemplate)) return SpecialMoveStatusDialog::Create(parent);
  if (dynamic_cast<SkillSpecialMoveStatusDialog*>(&dialogTemplate)) return SkillSpecialMoveStatusDialog::Create(parent);
  if (dynamic_cast<GuardianStatusDialog*>(&dialogTemplate)) return GuardianStatusDialog::Create(parent);
  if (dynamic_cast<SacredTreasureStatusDialog*>(&dialogTemplate))
    return SacredTreasureStatusDialog::Create(kSacredTreasureDialogName, parent);
  // Tested last, so a type derived from the plain dialog would be matched by its own line first.
  if (dynamic_cast<ItemStatusDialog*>(&dialogTemplate)) return ItemStatusDialog::Create(parent);
  return nullptr;
}

// Returns the first inactive dialog of type T, else a new copy, or null before Initialize.
// Example: with one tactics dialog open, the next request makes a second; once both are closed,
// the first is handed out again. The list does not shrink, so copies are reused.
template <typename T>
T* ItemStatusDialogManager::GetDialog() {
  T* dialogTemplate = nullptr;
  for (const Handle<BaseDialog>& handle : dialogList_) {
    T* dialog = dynamic_cast<T*>(handle.Get());
    // Covers both an entry of another type and a dialog that is gone, since dynamic_cast turns
    // null into null.
    if (dialog == nullptr) continue;
    if (dialogTemplate == nullptr) dialogTemplate = dialog;
    // Inactive means free. The caller has to open the dialog before asking again, or it gets the
    // same one twice.
    if (!dialog->GetGameObject().ActiveSelf()) {
      dialog->GetGameObject().SetAsLastSibling();
      return dialog;
    }
  }
  if (dialogTemplate == nullptr || playerDataManager_ == nullptr) return nullptr;
  // The template was found as a T and MakeCopy chooses by the template's type, so static_cast is
  // enough.
  auto* copy = static_cast<T*>(MakeCopy(*dialogTemplate));
  if (copy == nullptr) return nullptr;
  // Also appends the copy to dialogList_, which may move the list's storage, so this must stay
  // outside the loop above.
  DialogInitialize(*copy);
  copy->GetGameObject().SetAsLastSibling();
  // Hands the copy back closed, in the same state as a reused dialog; the caller's open call shows
  // it.
  copy->GetGameObject().SetActive(false);
  return copy;
}

// The template's body is in this file, so other source files can link only against the types
// listed here. A new dialog type needs a line here, a branch in MakeCopy, and a place in
// BuildTemplates and Initialize.
template WeaponArmorStatusDialog* ItemStatusDialogManager::GetDialog<WeaponArmorStatusDialog>();
template ItemStatusDialog* ItemStatusDialogManager::GetDialog<ItemStatusDialog>();
template TacticsStatusDialog* ItemStatusDialogManager::GetDialog<TacticsStatusDialog>();
template SpecialMoveStatusDialog* ItemStatusDialogManager::GetDialog<SpecialMoveStatusDialog>();
template SkillSpecialMoveStatusDialog* ItemStatusDialogManager::GetDialog<SkillSpecialMoveStatusDialog>();
template GuardianStatusDialog* ItemStatusDialogManager::GetDialog<GuardianStatusDialog>();
template SacredTreasureStatusDialog* ItemStatusDialogManager::GetDialog<SacredTreasureStatusDialog>();

// Does nothing before Initialize, and nothing when the controller has no data for the id. In most
// branches the item only supplies the id, and the dialog gets the controller's object.
void ItemStatusDialogManager::OpenDialog(const IItemStatusData& item) {
  if (playerDataManager_ == nullptr) return;
  PlayerDataManager& player = *playerDataManager_;
  const int32_t id = item.Id();
  switch (Define::GetItemKind(id)) {
    case ItemKind::Weapon:
    case ItemKind::Armor: {
      // The controllers' own object, so the dialog knows it when it is the equipped one.
      LevelUpItemStatusData* data = Define::GetItemKind(id) == ItemKind::Weapon
                                        ? player.GetWeaponStatusController().GetDataLevelUpData(id)
                                        : player.GetArmorStatusController().GetDataLevelUpData(id);
      if (data == nullptr) return;
      if (WeaponArmorStatusDialog* dialog = GetDialog<WeaponArmorStatusDialog>()) dialog->OpenDialog(data);
      return;
    }
    case ItemKind::Tactics: {
      TacticsStatusData* data = player.GetTacticsStatusController().GetTacticsStatusData(id);
      if (data == nullptr) return;
      if (TacticsStatusDialog* dialog = GetDialog<TacticsStatusDialog>()) dialog->OpenDialog(data, nullptr);
      return;
    }
    case ItemKind::Guardian: {
      GuardianStatusData* data = player.GetGuardianStatusController().GetData(id);
      if (data == nullptr) return;
      if (GuardianStatusDialog* dialog = GetDialog<GuardianStatusDialog>()) dialog->OpenDialog(data, nullptr);
      return;
    }
    case ItemKind::SpecialMove: {
      // Only the two special-move data objects have a dialog; an owned move opens on the
      // controller's own object, so the dialog knows it when it is equipped.
      if (const auto* skill = dynamic_cast<const SkillSpecialMoveStatusData*>(&item)) {
        // The skill object is passed on as given, with no lookup by id, unlike the owned move
        // below.
        if (SkillSpecialMoveStatusDialog* dialog = GetDialog<SkillSpecialMoveStatusDialog>())
          dialog->OpenDialog(skill, nullptr);
        return;
      }
      // The id alone is not enough: an item of this kind but of another class stops here, before
      // the lookup could open a dialog for it.
      if (dynamic_cast<const SpecialMoveStatusData*>(&item) == nullptr) return;
      SpecialMoveStatusData* data = player.GetSpecialMoveStatusController().GetItem(id);
      if (data == nullptr) return;
      if (SpecialMoveStatusDialog* dialog = GetDialog<SpecialMoveStatusDialog>()) dialog->OpenDialog(data, nullptr);
      return;
    }
    case ItemKind::SacredTreasure: {
      SacredTreasureStatusData* data = player.GetSacredTreasureStatusController().GetData(id);
      if (data == nullptr) return;
      if (SacredTreasureStatusDialog* dialog = GetDialog<SacredTreasureStatusDialog>()) dialog->OpenDialog(data, nullptr);
      return;
    }
    // Returns instead of breaking, so an id without a kind does not reach the plain dialog below.
    // IsButtonEnable draws the same line.
    case ItemKind::None:
      return;
    default:
      break;
  }
  // Every other kind, and those whose own dialogs are not built yet, show the plain one.
  if (ItemStatusDialog* dialog = GetDialog<ItemStatusDialog>()) dialog->OpenDialog(item);
}

// Tests the kind only. True does not promise a dialog, since OpenDialog can still find no data for
// the id.
bool ItemStatusDialogManager::IsButtonEnable(int32_t id) const { return Define::GetItemKind(id) != ItemKind::None; }

// Counts copies as well as the first dialogs. The task close action depends on this to tell when
// the last one has closed.
bool ItemStatusDialogManager::IsOpenDialog() const {
  for (const Handle<BaseDialog>& handle : dialogList_)
    if (BaseDialog* dialog = handle.Get(); dialog != nullptr && dialog->GetGameObject().ActiveSelf()) return true;
  return false;
}

// tabDialog_ is not cleared on closing, and GetDialog may since have handed the same dialog to
// OpenDialog. So it counts only while it is open and still in tab mode.
WeaponArmorStatusDialog* ItemStatusDialogManager::WeaponArmorTabDialog() const {
  WeaponArmorStatusDialog* dialog = tabDialog_.Get();
  return dialog != nullptr && dialog->IsOpen() && dialog->IsTabMode() ? dialog : nullptr;
}

// Keeps the tab to one dialog: another item is shown in the one already open, and GetDialog is
// asked only if there is none. Null means that the tap closed the dialog or that none could be
// had.
WeaponArmorStatusDialog* ItemStatusDialogManager::OpenWeaponArmorDialog(LevelUpItemStatusData& item,
                                                                         WeaponArmorTabActions actions) {
  WeaponArmorStatusDialog* dialog = WeaponArmorTabDialog();
  // A second tap on the item the dialog shows closes it.
  if (dialog != nullptr && dialog->StatusData() == &item) {
    // The match is by address, so another object with the same id would not close it. The actions
    // passed with this tap are dropped.
    dialog->CloseDialog();
    return nullptr;
  }
  if (dialog == nullptr) dialog = GetDialog<WeaponArmorStatusDialog>();
  if (dialog == nullptr) return nullptr;
  // Stored so that the next tap finds this dialog through WeaponArmorTabDialog.
  tabDialog_ = dialog;
  // Set again on each call, because a reused dialog may still carry the callbacks of the item
  // before. The members of actions are moved one by one, so maxPowerItemId and onClose are still
  // intact below.
  dialog->SetCallback(std::move(actions.onLevelUp), std::move(actions.onEquip));
  dialog->SetMaxStatusItemData(actions.maxPowerItemId);
  dialog->OpenEquipDialog(&item, std::move(actions.onClose));
  return dialog;
}

}  // namespace Orvane
