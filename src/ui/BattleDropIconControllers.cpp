/*
 * Gives the gold and matatabi controllers their sprites, registers them with the icon manager
 * under their item kind, and passes later drops on to that manager. SetDropIcons fills the
 * manager's table, so it comes before the first FlyDrop.
 */
#include "ui/BattleDropIconControllers.h"

#include <map>
#include <utility>

namespace Orvane {

void BattleDropIconControllers::SetDropIcons(const std::string& goldIcon, const std::string& matatabiIcon) {
  std::map<ItemType, MoveUIIconController*> list;
  // A controller left unset in the scene gets no map entry, so with just the gold one wired the
  // manager receives a single pair.
  if (battleGoldIconController != nullptr) {
    battleGoldIconController->SetSpriteList({{MoveUIIconEnumName(ItemType::Gold), goldIcon}});
    list.emplace(ItemType::Gold, battleGoldIconController);
  }
  if (battleMatatabiIconController != nullptr) {
    battleMatatabiIconController->SetSpriteList({{MoveUIIconEnumName(ItemType::Matatabi), matatabiIcon}});
    list.emplace(ItemType::Matatabi, battleMatatabiIconController);
  }
  battleIconManager_.Initialize(std::move(list));
}

void BattleDropIconControllers::FlyDrop(ItemType itemType, platform::engine::Vector2 screenPosition,
                                        const Utility::INumeralEx& quantity, int count, float delay, bool isPlaySe,
                                        AddValueCallback addValueCallback) {
  battleIconManager_.ValueAdditionGenerateIcon(itemType, screenPosition, quantity, count, delay, isPlaySe,
                                               std::move(addValueCallback), nullptr);
}

}  // namespace Orvane
