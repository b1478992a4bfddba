#pragma once
// An equipment slot holding a level-up item: beside the item it shows the level (or MAX)
// and a marker while the copies held are enough for the next level or the exchange.
#include <string>

#include "platform/engine/Object.h"
#include "ui/icons/SelectEquipItemIcon.h"

namespace Orvane {
class LevelUpItemStatusData;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame::UIHeroStatus {

class SelectEquipLevelUpItemIcon : public SelectEquipItemIcon {
 public:
  static constexpr int LevelTextSize = 16;

  static SelectEquipLevelUpItemIcon* Create(const std::string& name, platform::engine::GameObject* parent,
                                            float size = 140);

  using SelectEquipItemIcon::SetData;
  void SetData(const LevelUpItemStatusData* statusData);

  TextEx* LevelText() const { return levelText_.Get(); }
  platform::engine::GameObject* PossibleLevelUpIconObject() const { return possibleLevelUpIconObject_.Get(); }
  void SetLevelParts(TextEx* levelText, platform::engine::GameObject* possibleLevelUpIconObject);

 private:
  platform::engine::Handle<TextEx> levelText_;
  platform::engine::Handle<platform::engine::GameObject> possibleLevelUpIconObject_;
};

}  // namespace Orvane::MainGame::UIHeroStatus
