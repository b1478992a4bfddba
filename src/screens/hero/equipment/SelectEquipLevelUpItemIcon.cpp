/*
 * Builds a slot by taking over a plain equipment slot and adding a level text and a level-up
 * marker to its status object. SetData then fills the base slot first and the level parts
 * afterwards. The added parts are optional: if the plain slot has no status object, they stay null
 * and SetData skips them.
 */
#include "screens/hero/equipment/SelectEquipLevelUpItemIcon.h"

#include "core/Define.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "shell/TextEx.h"
#include "state/characters/LevelUpItemStatusData.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectEquipSlotTakeOver.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;

SelectEquipLevelUpItemIcon* SelectEquipLevelUpItemIcon::Create(const std::string& name, GameObject* parent,
                                                               float size) {
  // The plain slot's looks, taken over by this kind of slot.
  SelectEquipItemIcon* plain = SelectEquipItemIcon::Create(name, parent, size);
  auto* slot = TakeOverSlot<SelectEquipLevelUpItemIcon>(plain);
  TextEx* levelText = nullptr;
  GameObject* marker = nullptr;
  if (GameObject* status = slot->StatusObject()) {
    platform::ui::Node node(*status);
    // All sizes are fractions of the slot's size. At 140 the level box is 140 by 42, 50.4 below
    // the centre, with a font size of 25.2.
    node.Child("LevelText").Box({size, size * 0.3f}, {0, -size * 0.36f}).With<TextEx>().Into(levelText);
    node.Child("PossibleLevelUpIcon")
        .Box({size * 0.25f, size * 0.25f}, {-size * 0.36f, size * 0.36f})
        .AddImage("Icon/LevelUpArrow", {0.4f, 1, 0.4f, 1})
        .Into(marker);
    if (levelText != nullptr) {
      levelText->SetFontSize(size * 0.18f);
      // The text lies over the slot, so it must not catch the pointer events meant for the slot.
      levelText->GetTextLabelEx().SetRaycastTarget(false);
    }
    if (marker != nullptr) marker->SetActive(false);
  }
  slot->SetLevelParts(levelText, marker);
  slot->SetLock(false, false);
  slot->NoneData(false);
  return slot;
}

void SelectEquipLevelUpItemIcon::SetLevelParts(TextEx* levelText, GameObject* possibleLevelUpIconObject) {
  levelText_ = levelText;
  possibleLevelUpIconObject_ = possibleLevelUpIconObject;
}

void SelectEquipLevelUpItemIcon::SetData(const LevelUpItemStatusData* statusData) {
  // A locked slot refuses an item but still accepts null, so it can be emptied without being
  // unlocked first.
  if (statusData != nullptr && IsLock()) return;
  // The cast picks the base overload for plain items. Naming the class also bypasses virtual
  // dispatch, so an override of that overload in a derived slot does not run from here.
  SelectEquipItemIcon::SetData(static_cast<const IItemStatusData*>(statusData));
  if (statusData == nullptr) return;
  if (TextEx* text = levelText_.Get())
    text->SetRichText(statusData->IsMaxLevel()
                          ? ScriptLocalization::Common::MAX()
                          : Define::SizeHtmlText(ScriptLocalization::Common::Lv(), LevelTextSize) +
                                std::to_string(statusData->Level()));
  // At the maximum level the copies count towards the exchange, below it towards the next level.
  // Reaching the number is enough: with 4 needed, 4 held shows the marker and 3 hides it.
  const int32_t needed = statusData->IsMaxLevel() ? statusData->ExchangeQuantity() : statusData->LevelUpRequestCount();
  if (GameObject* marker = possibleLevelUpIconObject_.Get()) marker->SetActive(statusData->Quantity() >= needed);
}

}  // namespace Orvane::MainGame::UIHeroStatus
