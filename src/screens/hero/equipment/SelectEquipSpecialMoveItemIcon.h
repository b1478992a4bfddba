#pragma once
// A special-move slot: the level-up slot with the move's cool time beneath.
#include <string>

#include "screens/hero/equipment/SelectEquipLevelUpItemIcon.h"

namespace Orvane {
class SpecialMoveStatusData;
}

namespace Orvane::MainGame::UIHeroStatus {

class SelectEquipSpecialMoveItemIcon : public SelectEquipLevelUpItemIcon {
 public:
  static SelectEquipSpecialMoveItemIcon* Create(const std::string& name, platform::engine::GameObject* parent,
                                                float size = 140);

  using SelectEquipLevelUpItemIcon::SetData;
  void SetData(const LevelUpItemStatusData* statusData);
  // The empty look (and any plain item) hides the cool time.
  void SetData(const IItemStatusData* item) override;
  const SpecialMoveStatusData* GetSpecialMoveStatusData() const;
  TextEx* CoolTimeText() const { return coolTimeText_.Get(); }

 private:
  void UpdateCoolTime();
  platform::engine::Handle<TextEx> coolTimeText_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
