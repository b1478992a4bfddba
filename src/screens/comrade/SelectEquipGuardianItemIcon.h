#pragma once
// One guardian slot of the guardian tab: the main slot or a sub slot opened by the main
// guardian's limit breaks, with the need and the badge of a slot that can be opened now,
// and the inactive look of a key beyond the main guardian's slots.
#include <cstdint>
#include <string>

#include "shell/TextEx.h"
#include "ui/icons/SelectEquipItemIcon.h"

namespace Orvane {
class GuardianStatusData;
class ItemStatusData;
}  // namespace Orvane

namespace Orvane::MainGame::UIComradeStatus {

class SelectEquipGuardianItemIcon : public SelectEquipItemIcon {
 public:
  static constexpr const char* GrayMaterial = "Gray";
  static SelectEquipGuardianItemIcon* Create(const std::string& name, platform::engine::GameObject* parent,
                                             float size = 150);

  void Initialize(Orvane::ItemStatusData* guardianOrbData) { guardianOrbData_ = guardianOrbData; }
  using SelectEquipItemIcon::SetData;
  void SetData(GuardianStatusData* data, bool isLock, int openLimitBreak, bool isPossibleOpen, int slotIndex);
  void SetDataInactive(GuardianStatusData* data);

  GuardianStatusData* Guardian() const { return IsEquip() ? guardian_ : nullptr; }
  bool IsOpen() const { return isOpen_; }
  bool IsPossibleOpen() const { return isPossibleOpen_; }
  bool IsInactive() const { return isInactive_; }
  int SlotIndex() const { return slotIndex_; }
  TextEx* OpenLimitBreakText() const { return openLimitBreakText_.Get(); }
  platform::engine::GameObject* OpenPossibleObject() const { return openPossibleObject_.Get(); }
  platform::engine::GameObject* BlackCover() const { return blackCover_.Get(); }
  TextEx* LevelText() const { return levelText_.Get(); }

 private:
  void ShowGuardian(GuardianStatusData* data, bool grey);

  GuardianStatusData* guardian_ = nullptr;
  Orvane::ItemStatusData* guardianOrbData_ = nullptr;
  bool isOpen_ = true;
  bool isPossibleOpen_ = false;
  bool isInactive_ = false;
  int slotIndex_ = 0;
  platform::engine::Handle<TextEx> levelText_, limitBreakText_, openLimitBreakText_;
  platform::engine::Handle<platform::engine::GameObject> limitBreakStar_, possibleLevelUpIconObject_,
      openPossibleObject_, blackCover_;
};

}  // namespace Orvane::MainGame::UIComradeStatus
