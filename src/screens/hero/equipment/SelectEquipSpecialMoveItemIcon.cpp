/*
 * Builds a special-move slot from a level-up slot and adds a line for the cool time. Both SetData
 * overloads fill the slot through a base class and then call UpdateCoolTime, which looks at the
 * item the slot now holds. The line therefore follows the slot's content and needs no state of its
 * own.
 */
#include "screens/hero/equipment/SelectEquipSpecialMoveItemIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "shell/TextEx.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "ui/icons/SelectEquipSlotTakeOver.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;

SelectEquipSpecialMoveItemIcon* SelectEquipSpecialMoveItemIcon::Create(const std::string& name, GameObject* parent,
                                                                       float size) {
  // The level-up slot's looks, taken over by this kind of slot.
  SelectEquipLevelUpItemIcon* plain = SelectEquipLevelUpItemIcon::Create(name, parent, size);
  // Works in two stages: the outer function reads the old slot, and the function it returns writes
  // to the new one. The values are captured by copy, so the second stage does not need the old
  // slot to exist any more.
  auto* slot = TakeOverSlot<SelectEquipSpecialMoveItemIcon>(plain, [](SelectEquipLevelUpItemIcon& from) {
    TextEx* levelText = from.LevelText();
    GameObject* marker = from.PossibleLevelUpIconObject();
    const bool locked = from.IsLock();
    return [levelText, marker, locked](SelectEquipSpecialMoveItemIcon& to) {
      to.SetLevelParts(levelText, marker);
      to.SetIsLock(locked);
    };
  });
  GameObject& root = slot->GetGameObject();
  // The cool time line below the slot; its parent shows only for a move.
  platform::ui::Node line = platform::ui::Node::Under(&root, "CoolTime").Box({size, size * 0.24f}, {0, -size * 0.62f});
  TextEx* text = nullptr;
  line.Child("CoolTimeText").Fill().With<TextEx>().Into(text);
  text->SetFontSize(size * 0.16f);
  text->GetTextLabelEx().SetRaycastTarget(false);
  slot->coolTimeText_ = text;
  line.Object().SetActive(false);
  return slot;
}

void SelectEquipSpecialMoveItemIcon::SetData(const LevelUpItemStatusData* statusData) {
  // Stricter than the level-up slot: while locked, null is ignored here too. The overload for
  // plain items has no such check of its own.
  if (IsLock()) return;
  // The base fills the slot without entering the override below, so the cool time has to be
  // updated here as well.
  SelectEquipLevelUpItemIcon::SetData(statusData);
  UpdateCoolTime();
}

void SelectEquipSpecialMoveItemIcon::SetData(const IItemStatusData* item) {
  SelectEquipItemIcon::SetData(item);
  UpdateCoolTime();
}

void SelectEquipSpecialMoveItemIcon::UpdateCoolTime() {
  const SpecialMoveStatusData* move = GetSpecialMoveStatusData();
  TextEx* text = coolTimeText_.Get();
  if (text == nullptr) return;
  // The whole line is switched, not just its text, so nothing of it remains for an empty slot.
  if (GameObject* line = text->GetGameObject().Parent()) line->SetActive(move != nullptr);
  if (move != nullptr) text->SetText(MainGame::UI::CoolTimeText(move->CoolTime()));
}

const SpecialMoveStatusData* SelectEquipSpecialMoveItemIcon::GetSpecialMoveStatusData() const {
  // Gives null for an empty slot and for an item of another kind, and both hide the cool time.
  return dynamic_cast<const SpecialMoveStatusData*>(ItemStatusData());
}

}  // namespace Orvane::MainGame::UIHeroStatus
