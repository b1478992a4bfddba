/*
 * Lays out a stage's boxes for a boss wave and later trades them for their screen places.
 * SetSacredTreasureBox estimates where hero and boss will meet and takes one pooled box per listed
 * id, while boxes_ remembers them in placement order. DisappearSacredBox reads the places and then
 * empties the field through Reflesh. Initialize has to come first: without both unit managers no
 * box is laid, and without a camera the places stay in world units.
 */
#include "battle/core/SacredTreasureBoxObjectManager.h"

#include <algorithm>
#include <cmath>

#include "battle/core/AllyUnitManager.h"
#include "battle/core/EnemyUnitManager.h"
#include "battle/core/FieldManager.h"
#include "battle/core/MoveCamera.h"
#include "core/CameraExtension.h"
#include "platform/random/Random.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"

namespace Orvane::MainGame {

void SacredTreasureBoxObjectManager::Initialize(PlayerDataManager& playerDataManager,
                                                AllyUnitManager* allyUnitManager,
                                                EnemyUnitManager* enemyUnitManager, MoveCamera* moveCamera) {
  SacredTreasureStatusController* treasures = &playerDataManager.GetSacredTreasureStatusController();
  // The lambda keeps a bare pointer to the controller, which must therefore outlive this manager's
  // use of it. An id without data counts as rarity None and so shows the normal box.
  Initialize(
      [treasures](int32_t id) {
        const auto* data = treasures->GetData(id);
        return data != nullptr ? data->Rarity() : Orvane::RarityType::None;
      },
      allyUnitManager, enemyUnitManager, moveCamera);
}

void SacredTreasureBoxObjectManager::Initialize(RarityOf rarityOf, AllyUnitManager* allyUnitManager,
                                                EnemyUnitManager* enemyUnitManager, MoveCamera* moveCamera) {
  rarityOf_ = std::move(rarityOf);
  allyUnitManager_ = allyUnitManager;
  enemyUnitManager_ = enemyUnitManager;
  moveCamera_ = moveCamera;
}

void SacredTreasureBoxObjectManager::SetSacredTreasureBox(const BattleStageData& battleStageData,
                                                          const EnemyGroupData& enemyGroupData) {
  if (battleStageData.Type() != Orvane::StageType::Normal || !enemyGroupData.IsBoss()) return;
  const auto* normal = dynamic_cast<const NormalBattleStageData*>(&battleStageData);
  if (normal == nullptr || normal->SacredBoxList().empty() || allyUnitManager_ == nullptr ||
      enemyUnitManager_ == nullptr)
    return;
  HeroUnit* hero = allyUnitManager_->GetHeroUnit();
  EnemyUnit* boss = nullptr;
  for (EnemyUnit* e : enemyUnitManager_->AllEnemyUnitList())
    if (e->IsAlive() && e->SoldierParameter().IsBoss()) {
      boss = e;
      break;
    }
  if (hero == nullptr || boss == nullptr) return;
  const float bossSpeed = boss->SoldierParameter().MoveSpeed();
  const float gap = std::fabs(hero->Position().x - boss->Position().x);
  const float reach = std::max(hero->SoldierParameter().AttackRange(), boss->SoldierParameter().AttackRange());
  const float speed = hero->SoldierParameter().MoveSpeed() + bossSpeed;
  // Hero and boss close the gap at their summed speed until the longer attack range reaches, and
  // the boss covers its own part of that way. With the hero at 0, the boss at 100 moving in
  // direction -1, speeds 3 and 1 and a reach of 20, the time is 80 / 4 = 20, the boss stops at 80,
  // and x0 is 65.
  const float x0 = boss->Position().x + (gap - reach) / speed * (boss->MoveDirection() * bossSpeed) - 15;
  const float nearest = FieldManager::GameFieldSize.z * 0.1f;
  const float farthest = boss->Position().z - 0.1f;
  for (int32_t id : normal->SacredBoxList()) {
    const Orvane::RarityType rarity = rarityOf_ ? rarityOf_(id) : Orvane::RarityType::None;
    SacredTreasureBoxObject* box = GetObject(0);
    // ClearContent does nothing, so a box taken from the pool again keeps its last rarity and
    // sprite until this call replaces them.
    box->Set(rarity);
    const int32_t shift = platform::random::App().Range(-20, 0);
    // A boss nearer than the front tenth reverses the range; the draw stays between its bounds.
    const float z = platform::random::App().Range(std::min(nearest, farthest), std::max(nearest, farthest));
    box->SetPosition(Vector3{x0 + static_cast<float>(shift), 0, z});
    boxes_.push_back(box);
  }
}

std::map<Orvane::RarityType, std::vector<Vector2>> SacredTreasureBoxObjectManager::DisappearSacredBox() {
  std::map<Orvane::RarityType, std::vector<Vector2>> positions;
  platform::ui::Camera* camera = moveCamera_ != nullptr ? moveCamera_->Selfcamera() : nullptr;
  for (SacredTreasureBoxObject* box : boxes_) {
    const Vector3 w = box->WorldPosition();
    const Vector2 p = camera != nullptr ? Orvane::CameraExtension::WorldToScreenPosition(*camera, Vector2{w.x, w.y})
                                        : Vector2{w.x, w.y};
    positions[box->RarityType()].push_back(p);
  }
  // This must follow the loop, since it clears the list the loop reads.
  Reflesh();
  return positions;
}

void SacredTreasureBoxObjectManager::Reflesh() {
  boxes_.clear();
  AllReturn();
}

}  // namespace Orvane::MainGame
