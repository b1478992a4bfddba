#include "screens/hero/equipment/SelectEquipSpecialMoveItemIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "screens/hero/status/SpecialMoveStatusDialog.h"
#include "shell/TextEx.h"
#include "state/characters/SpecialMoveStatusController.h"

namespace Orvane::MainGame::UIHeroStatus {

using platform::engine::GameObject;

SelectEquipSpecialMoveItemIcon* SelectEquipSpecialMoveItemIcon::Create(const std::string& name, GameObject* parent,
                                                                       float size) {
  // The level-up slot's looks, taken over by this kind of slot.
  SelectEquipLevelUpItemIcon* plain = SelectEquipLevelUpItemIcon::Create(name, parent, size);
  GameObject& root = plain->GetGameObject();
  Parts parts;
  parts.pointerPanel = plain->PointerPanel();
  parts.button = plain->Button();
  parts.itemIconObject = plain->ItemIconObject();
  parts.freeObject = plain->FreeObject();
  parts.lockObject = plain->LockObject();
  parts.whiteCoverImage = plain->WhiteCoverImage();
  parts.statusObject = plain->StatusObject();
  parts.noticeIcon = plain->GetNoticeIcon();
  parts.animator = plain->GetAnimator();
  parts.animationEffectParent = plain->AnimationEffectParent();
  parts.buttonParent = plain->ButtonParent();
  if (GameObject* bp = parts.buttonParent) parts.backObject = bp->FindChild("Back");
  platform::ui::Image* frame = plain->BackRarityFrame();
  platform::ui::Image* icon = plain->ItemIconImage();
  TextEx* levelText = plain->LevelText();
  GameObject* marker = plain->PossibleLevelUpIconObject();
  const bool locked = plain->IsLock();
  platform::engine::DestroyImmediate(plain);

  auto* slot = root.AddComponent<SelectEquipSpecialMoveItemIcon>();
  slot->SetImages(frame, icon);
  slot->SetParts(parts);
  slot->SetLevelParts(levelText, marker);
  slot->SetIsLock(locked);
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
  if (IsLock()) return;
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
  if (GameObject* line = text->GetGameObject().Parent()) line->SetActive(move != nullptr);
  if (move != nullptr) text->SetText(MainGame::UI::CoolTimeText(move->CoolTime()));
}

const SpecialMoveStatusData* SelectEquipSpecialMoveItemIcon::GetSpecialMoveStatusData() const {
  return dynamic_cast<const SpecialMoveStatusData*>(ItemStatusData());
}

}  // namespace Orvane::MainGame::UIHeroStatus
