/*
 * Turns one enemy into a saved party: the enemy unit plays the hero, and the constructor builds a
 * comrade unit for each usable saved character, splits the attack among them and hooks the enemy's
 * death and disappearance. GetRigFileNameList names the rigs under the same keys the constructor
 * later looks up. While the fight runs, Update steps the comrades, which can read position,
 * direction and target through this object. Death starts a shared fade, disappearance destroys the
 * comrades, and Clear also gives up the weapon sprite.
 */
#include "battle/core/PreviousLifeEnemyAttachment.h"

#include "battle/core/AllyUnitManager.h"
#include "battle/core/EnemyUnit.h"
#include "battle/core/HeroUnit.h"
#include "platform/assets/Assets.h"
#include "platform/async/Sequence.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

namespace {
constexpr const char* kAttachmentShader = "Sprites/Default";

// A linear search of the master list; null means either no master data or no row of that type, and
// the constructor then logs and skips the character.
const Data::ComradeStatusMasterData* ComradeRow(int32_t type) {
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return nullptr;
  for (const auto& row : master->ComradeStatusMasterDataList())
    if (static_cast<int32_t>(row.Type()) == type) return &row;
  return nullptr;
}

const Data::WeaponStatusMasterData* WeaponRow(int32_t id) {
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return nullptr;
  for (const auto& row : master->WeaponStatusMasterDataList())
    if (row.Id() == id) return &row;
  return nullptr;
}

// Every frame until the hero's object goes inactive (the sequence stops with it), the
// comrades take its alpha.
platform::async::Sequence FadeWithLeader(BattleRigAnimation& leader, std::vector<EnemyComradeUnit*> comrades,
                                         std::weak_ptr<bool> alive) {
  // Holding only a weak reference lets the loop end once the attachment is gone, without keeping
  // it alive.
  while (!alive.expired()) {
    platform::rig::Skeleton* skeleton = leader.GetSkeleton();
    const float a = skeleton != nullptr ? skeleton->A() : 1.0f;
    for (EnemyComradeUnit* c : comrades) c->RigAnimation().SetAlpha(a);
    co_await platform::async::NextFrame();
  }
}
}  // namespace

PreviousLifeEnemyAttachment::PreviousLifeEnemyAttachment(EnemyUnit& enemyUnit, ISoldierUnitManager* opponentUnitManager,
                                                         WeaponStatusController* weaponStatusController,
                                                         const Data::PreviousLifeDungeonSaveData& saveData,
                                                         const RigList& loadRigDataList)
    : enemyUnit_(enemyUnit), opponentUnitManager_(opponentUnitManager), weaponStatusController_(weaponStatusController) {
  // The file name has to be set before SetWeapon, which does nothing while it is empty.
  if (const auto* weapon = WeaponRow(saveData.WeaponId())) weaponFileName_ = weapon->BattleFileName();
  SetWeapon();

  // The hero keeps its hit points and takes one share of the attack; the comrades the rest.
  EnemyParameter& p = enemyUnit.SoldierParameter();
  const Data::EnemyStatusMasterData& row = p.EnemyMasterData();
  // Rates are multiples of the master row's values: 300 hit points on a row of 100 give 3. A zero
  // in the row would divide by zero, so hit points then fall back to 1 and attack to 0.
  const NumeralEx hitPointRate = row.MaxHitPoint() != 0 ? p.MaxHitPoint() / NumeralEx(row.MaxHitPoint()) : NumeralEx(1);
  const NumeralEx attackRate = row.Attack() != 0 ? p.Attack() / NumeralEx(row.Attack()) : NumeralEx(0);
  static const std::vector<Data::PreviousLifeDungeonCharacterSaveData> kNone;
  const auto& characters = saveData.PreviousLifeDungeonCharacterSaveDataList().value_or(kNone);
  // An attack rate of 2 with three saved entries gives 2 / 4 = 0.5. With no saved list the divisor
  // is 1 and the hero keeps the whole rate.
  const NumeralEx share = attackRate / static_cast<int32_t>(characters.size() + 1);
  p.SetStatus(hitPointRate, share);

  platform::engine::GameObject* parent = enemyUnit.GetGameObject().Parent();
  const Vector3 rigScale = enemyUnit.RigAnimation().GetGameObject().GetTransform().LocalScale();
  for (const auto& c : characters) {
    // Id 0 is the hero, already played by the enemy unit itself, so it gets no comrade object.
    if (c.Id() == 0) continue;
    const auto* comrade = ComradeRow(c.Id());
    if (comrade == nullptr) {
      platform::engine::Log::Error("previous life: no comrade row for type " + std::to_string(c.Id()));
      continue;
    }
    auto* go = platform::engine::GameObject::Create("EnemyComrade", parent);
    auto* rigObject = platform::engine::GameObject::Create("Rig", go);
    rigObject->AddComponent<BattleRigAnimation>();
    rigObject->GetTransform().SetLocalScale(Vector3{rigScale.x, rigScale.y, 1});
    auto* unit = go->AddComponent<EnemyComradeUnit>();
    auto parameter = std::make_unique<EnemyParameter>(row);
    const float perSecond = comrade->BaseAttackSpeed() * static_cast<float>(comrade->AttackCount());
    // The share is spread over the comrade's hits: speed 2 with 3 attacks makes 6, so a share of
    // 0.6 becomes 0.1. A zero product leaves the share undivided. The rates apply to the enemy's
    // own row, not the comrade's.
    parameter->Initialize(hitPointRate, perSecond != 0 ? share / perSecond : share, EnemyGrade::Normal,
                          EnemyType::Normal);
    auto rig = loadRigDataList.find(c.Id() + AdjustId);
    unit->Initialize(*this, std::move(parameter), static_cast<ComradeType>(c.Id()),
                     rig != loadRigDataList.end() ? rig->second.rigData : nullptr);
    // A negative id turns into a huge index here, so the single bound check below rejects it as
    // well, and the unit keeps its default offset.
    const auto index = static_cast<size_t>(c.Id());
    if (index < AllyUnitManager::ComradePositionOffsetList.size())
      unit->PositionOffset(AllyUnitManager::ComradePositionOffsetList[index]);
    enemyComradeUnitList_.push_back(unit);
  }

  // The enemy's callbacks hold a raw pointer to this object, so they check the weak reference
  // before using it; the enemy may outlive the attachment.
  std::weak_ptr<bool> alive = alive_;
  enemyUnit.OnSoldierDeadCallback.Add([this, alive](SoldierUnitBase&) {
    if (!alive.expired()) OnSoldierDead();
  });
  enemyUnit.OnDisappearCallback.Connect([this, alive](EnemyUnit&) {
    if (!alive.expired()) Destroy();
  });
  enemyUnit.RigAnimation().SetColor(UnitColor);
  for (EnemyComradeUnit* c : enemyComradeUnitList_) c->RigAnimation().SetColor(UnitColor);
}

// The comrades are scene objects: left alone here, they go with the scene.
PreviousLifeEnemyAttachment::~PreviousLifeEnemyAttachment() { *alive_ = false; }

// The sprite comes through a callback that may run after this object has gone, hence the weak
// reference. Nothing is requested without a file name or a resource manager.
void PreviousLifeEnemyAttachment::SetWeapon() {
  ResourceManager* resources = AppRootResource();
  if (weaponFileName_.empty() || resources == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  resources->LoadBattleWeapon(
      weaponFileName_, [this, alive](std::shared_ptr<platform::assets::SpriteAsset> sprite) {
        if (alive.expired() || sprite == nullptr) return;
        // Stored before the slot is looked up, so Clear can still release the sprite when the rig
        // has no weapon slot.
        weaponSprite_ = sprite;
        // The material is made once; a later sprite only replaces its texture.
        if (!weaponMaterial_) weaponMaterial_ = std::make_shared<platform::assets::Material>(kAttachmentShader);
        weaponMaterial_->SetMainTexture(sprite->GetTexture());
        platform::rig::Skeleton* skeleton = enemyUnit_.RigAnimation().GetSkeleton();
        platform::rig::Slot* slot = skeleton != nullptr ? skeleton->FindSlot(HeroUnit::WeaponSlotName) : nullptr;
        if (slot == nullptr) return;
        enemyUnit_.RigAnimation().SetCustomAttachment(slot, std::make_shared<SpriteAttachment>(sprite, weaponMaterial_));
      });
}

void PreviousLifeEnemyAttachment::Update() {
  for (EnemyComradeUnit* c : enemyComradeUnitList_) c->ObjectUpdate();
}

Vector3 PreviousLifeEnemyAttachment::Position() const { return enemyUnit_.Position(); }
float PreviousLifeEnemyAttachment::MoveDirection() const { return enemyUnit_.MoveDirection(); }
bool PreviousLifeEnemyAttachment::IsStageMovement() const {
  return enemyUnit_.State() == SoldierUnitBase::UnitState::Movement;
}

// The target is kept until it dies, so repeated calls agree on one unit and the manager is asked
// again only when needed. The search uses the hero's unit and attack range, not a comrade's. The
// result may be null.
SoldierUnitBase* PreviousLifeEnemyAttachment::TargetUnit() const {
  if ((targetUnit_ == nullptr || !targetUnit_->IsAlive()) && opponentUnitManager_ != nullptr)
    targetUnit_ = opponentUnitManager_->GetLeaderUnit(enemyUnit_, enemyUnit_.SoldierParameter().AttackRange());
  return targetUnit_;
}

// The comrades die with the hero whatever hit points they have left, then fade along with its
// alpha. The sequence works on its own copy of the list.
void PreviousLifeEnemyAttachment::OnSoldierDead() {
  for (EnemyComradeUnit* c : enemyComradeUnitList_) c->ForceDead();
  platform::async::StartCoroutine(enemyUnit_, FadeWithLeader(enemyUnit_.RigAnimation(), enemyComradeUnitList_, alive_));
}

void PreviousLifeEnemyAttachment::Destroy() {
  for (EnemyComradeUnit* c : enemyComradeUnitList_) {
    c->GetGameObject().SetActive(false);
    platform::engine::Destroy(&c->GetGameObject());
  }
  // Emptying the list makes a repeated call harmless, as when Clear follows the enemy's
  // disappearance, and leaves Update nothing to step.
  enemyComradeUnitList_.clear();
}

void PreviousLifeEnemyAttachment::Clear() {
  Destroy();
  // The player's equipped weapon may be the very same sprite. Releasing it here would take it from
  // the controller that still uses it, so it is released only when the two differ. This must be
  // compared before the reset below.
  const bool shared = weaponStatusController_ != nullptr && weaponSprite_ != nullptr &&
                      weaponStatusController_->BattleWeaponSprite() == weaponSprite_;
  if (weaponSprite_ != nullptr && !shared)
    if (ResourceManager* resources = AppRootResource()) resources->ReleaseBattleWeapon(weaponFileName_);
  weaponSprite_.reset();
  weaponMaterial_.reset();
}

// Picks each character's rig from its saved costume, or from its evolution count when that costume
// is missing or of another kind; with neither, the character is left out and the constructor finds
// no rig for it. Id 0 goes under the hero's key and id 7 under 7 + AdjustId. A repeated id
// overwrites the earlier entry.
PreviousLifeEnemyAttachment::FileNameList PreviousLifeEnemyAttachment::GetRigFileNameList(
    const CostumeStatusController& costumeStatusController, const Data::PreviousLifeDungeonSaveData& saveData) {
  FileNameList list;
  if (!saveData.PreviousLifeDungeonCharacterSaveDataList()) return list;
  for (const auto& c : *saveData.PreviousLifeDungeonCharacterSaveDataList()) {
    const auto type = static_cast<CostumeType>(c.Id());
    const SingleCostumeStatusData* costume =
        dynamic_cast<const SingleCostumeStatusData*>(costumeStatusController.GetData(c.CostumeId(), type));
    if (costume == nullptr) costume = costumeStatusController.GetEvolutionData(c.EvolutionCount(), type);
    if (costume == nullptr) continue;
    const int32_t key = c.Id() == 0 ? HeroEnemyMasterDataId : c.Id() + AdjustId;
    list[key] = {costume->RigFolderName(), costume->RigFileName()};
  }
  return list;
}

}  // namespace Orvane::MainGame
