#pragma once
// The sacred treasure boxes a first clear yields, lying on the field during the boss
// wave just short of where the hero will meet the boss; at the clear they give their
// screen places by rarity, for the icons that fly to the HUD, and vanish.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/core/ObjectManager.h"
#include "battle/core/SacredTreasureBoxObject.h"

namespace Orvane {
class BattleStageData;
class EnemyGroupData;
class PlayerDataManager;
}  // namespace Orvane

namespace Orvane::MainGame {

class AllyUnitManager;
class EnemyUnitManager;
class MoveCamera;

class SacredTreasureBoxObjectManager : public ObjectManager<SacredTreasureBoxObject, int> {
 public:
  // The rarity of a sacred treasure id.
  using RarityOf = std::function<Orvane::RarityType(int32_t id)>;

  void Initialize(PlayerDataManager& playerDataManager, AllyUnitManager* allyUnitManager,
                  EnemyUnitManager* enemyUnitManager, MoveCamera* moveCamera);
  // The same, with the rarities from elsewhere.
  void Initialize(RarityOf rarityOf, AllyUnitManager* allyUnitManager, EnemyUnitManager* enemyUnitManager,
                  MoveCamera* moveCamera);
  // Right after a wave was summoned: a normal run's boss wave lays out its boxes.
  void SetSacredTreasureBox(const BattleStageData& battleStageData, const EnemyGroupData& enemyGroupData);
  // The boxes' screen places by rarity, in placement order; the field is emptied.
  std::map<Orvane::RarityType, std::vector<Vector2>> DisappearSacredBox();
  void Reflesh();
  const std::vector<SacredTreasureBoxObject*>& SacredTreasureBoxObjectList() const { return boxes_; }

 protected:
  std::string GetName(const int&) const override { return "SacredTreasureBox"; }

 private:
  RarityOf rarityOf_;
  AllyUnitManager* allyUnitManager_ = nullptr;
  EnemyUnitManager* enemyUnitManager_ = nullptr;
  MoveCamera* moveCamera_ = nullptr;
  std::vector<SacredTreasureBoxObject*> boxes_;
};

}  // namespace Orvane::MainGame
