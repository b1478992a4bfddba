#pragma once
// A richer kind of equipment slot starts from a plainer kind's Create: the same objects
// and looks, with the plain component swapped for the richer one. `keep` reads what the
// richer kind carries over from the plain slot before it goes and returns what hands
// it to the new slot.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/icons/SelectEquipItemIcon.h"

namespace Orvane {

template <class Slot, class Plain, class Keep>
Slot* TakeOverSlot(Plain* plain, Keep&& keep) {
  platform::engine::GameObject& root = plain->GetGameObject();
  const SelectEquipItemIcon::Parts parts = plain->CurrentParts();
  platform::ui::Image* frame = plain->BackRarityFrame();
  platform::ui::Image* icon = plain->ItemIconImage();
  auto carry = keep(*plain);
  platform::engine::DestroyImmediate(plain);
  auto* slot = root.AddComponent<Slot>();
  slot->SetImages(frame, icon);
  slot->SetParts(parts);
  carry(*slot);
  return slot;
}

template <class Slot, class Plain>
Slot* TakeOverSlot(Plain* plain) {
  return TakeOverSlot<Slot>(plain, [](Plain&) { return [](Slot&) {}; });
}

}  // namespace Orvane
