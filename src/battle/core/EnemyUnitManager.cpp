/*
 * Runs the enemies of a battle from wave rows to payout. Rigs are loaded ahead under an enemy id,
 * a template is built from master row and rig, and summoned units enter two lists: one for those
 * on the field, including the dying, and one for the living. The living list runs index for index
 * with flat query arrays, from which target searches and hit tests read positions without touching
 * the units. A death takes a unit out of the living list and the arrays; its later disappearance
 * pays the drop and returns it to its pool.
 */
#include "battle/core/EnemyUnitManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

#include "battle/core/AttackRelay.h"
#include "battle/core/BattleDropIcons.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/ChallengeEnemyAttachment.h"
#include "battle/core/EnemyAttachments.h"
#include "battle/core/PreviousLifeEnemyAttachment.h"
#include "battle/core/MoveCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/random/Random.h"
#include "shell/AppRootAccess.h"
#include "shell/RigDataAssetManager.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/BattleStageData.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MasterDataManager.h"

namespace Orvane::MainGame {

using Utility::NumeralEx;

// Slot i of each column belongs to the enemy at index i of aliveEnemyUnitList_, so the columns
// change length together. A grown slot holds zeros until RefreshQueryData fills it.
void EnemyUnitManager::QueryData::Resize(size_t n) {
  centreX.resize(n);
  halfWidth.resize(n);
  posX.resize(n);
  posZ.resize(n);
  rect.resize(n);
}

// Shifts the later entries down instead of swapping in the last one, because the living list is
// erased the same way and the order must stay equal.
void EnemyUnitManager::QueryData::Erase(size_t i) {
  const auto at = static_cast<std::ptrdiff_t>(i);
  centreX.erase(centreX.begin() + at);
  halfWidth.erase(halfWidth.begin() + at);
  posX.erase(posX.begin() + at);
  posZ.erase(posZ.begin() + at);
  rect.erase(rect.begin() + at);
}

// The default loader goes through the app's rig cache. With no cache it logs and returns without
// calling completed, so that key gets no entry in loadRigDataList_.
EnemyUnitManager::EnemyUnitManager() {
  rigLoader_ = [](const FileNamePair& pair, std::function<void(AssetPtr)> completed) {
    RigDataAssetManager* cache = AppRootRigDataAsset();
    if (cache == nullptr) {
      platform::engine::Log::Error("enemy rig: no rig cache to load " + pair.first + "/" + pair.second);
      return;
    }
    cache->RegisterBattleUnitRig(pair.first, pair.second, std::move(completed));
  };
}

EnemyUnitManager::~EnemyUnitManager() { *alive_ = false; }

void EnemyUnitManager::OnDestroy() {
  for (auto& [id, data] : loadRigDataList_) RigDataAssetInstance::Destroy(data.rigData);
  loadRigDataList_.clear();
  // The subscribed callback captures this, so it has to go before the manager does. Zeroing the id
  // afterwards makes a second call harmless.
  if (enemyMoveSpeedData_ != nullptr && enemyMoveSpeedSubscription_ != 0)
    enemyMoveSpeedData_->OnChangeValue.Remove(enemyMoveSpeedSubscription_);
  enemyMoveSpeedSubscription_ = 0;
}

// Collects the player's data for the other overload, then hands over the attachment sources. Those
// are needed before the first wave: SetAttachment and the former life's rigs in
// RegisterEnemyRigData skip their work when a source is null.
void EnemyUnitManager::Initialize(ISoldierUnitManager* opponentUnitManager, PlayerDataManager& playerDataManager,
                                  IBattleDropIcons* dropIcons, MoveCamera* moveCamera) {
  HeroStatusController& hero = playerDataManager.GetHeroStatusController();
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  DropTargets targets{items.GoldStatusData(), items.MatatabiStatusData(), hero.GetNormalData(HeroStatusType::DropGold),
                      hero.GetNormalData(HeroStatusType::DropMatatabi)};
  static const std::vector<Data::EnemyStatusMasterData> kNone;
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  Initialize(opponentUnitManager, master != nullptr ? master->EnemyStatusMasterDataList() : kNone,
             hero.GetNormalData(HeroStatusType::EnemyMoveSpeed), targets, dropIcons, moveCamera);
  SetAttachmentSources({&playerDataManager.GetDungeonDataController(), &playerDataManager.GetStageDataController(),
                        &playerDataManager.GetWeaponStatusController(), &playerDataManager.GetReincarnationController(),
                        &playerDataManager.GetCostumeStatusController()});
}

void EnemyUnitManager::Initialize(ISoldierUnitManager* opponentUnitManager,
                                  const std::vector<Data::EnemyStatusMasterData>& enemyRows,
                                  HeroNormalStatusData* enemyMoveSpeedData, DropTargets dropTargets,
                                  IBattleDropIcons* dropIcons, MoveCamera* moveCamera) {
  opponentUnitManager_ = opponentUnitManager;
  enemyStatusMasterDataList_.clear();
  // The map holds pointers into the caller's list, so that list must outlive this manager's use of
  // it and must not reallocate. Of two rows with one id, emplace keeps the first.
  for (const auto& row : enemyRows) enemyStatusMasterDataList_.emplace(row.Id(), &row);
  // A repeated Initialize must leave the old data object before the pointer is overwritten;
  // otherwise its changes would go on calling this manager.
  if (enemyMoveSpeedData_ != nullptr && enemyMoveSpeedSubscription_ != 0)
    enemyMoveSpeedData_->OnChangeValue.Remove(enemyMoveSpeedSubscription_);
  enemyMoveSpeedData_ = enemyMoveSpeedData;
  enemyMoveSpeedSubscription_ = 0;
  // This reacts to changes alone and reaches the living enemies. An enemy summoned later reads the
  // current value in SummonEnemy.
  if (enemyMoveSpeedData_ != nullptr)
    enemyMoveSpeedSubscription_ =
        enemyMoveSpeedData_->OnChangeValue.Add([this] { SetMoveSpeedRate(enemyMoveSpeedData_->FloatValue()); });
  drop_ = dropTargets;
  dropIcons_ = dropIcons;
  moveCamera_ = moveCamera;
}

// ---- rigs ----

void EnemyUnitManager::RegisterEnemyRigData(const BattleStageData& battleStageData,
                                            const std::vector<int32_t>& enemyIdList, bool isRelease) {
  // The requested rigs, one entry per id: a repeated id is skipped, and so is an id without a
  // master row.
  std::vector<std::pair<int32_t, FileNamePair>> files;
  for (int32_t id : enemyIdList) {
    if (std::any_of(files.begin(), files.end(), [id](const auto& f) { return f.first == id; })) continue;
    auto it = enemyStatusMasterDataList_.find(id);
    if (it == enemyStatusMasterDataList_.end()) continue;
    files.emplace_back(id, it->second->FolderFileName());
  }
  std::vector<std::pair<int32_t, FileNamePair>> missing;
  for (const auto& f : files) {
    const bool loaded = std::any_of(loadRigDataList_.begin(), loadRigDataList_.end(),
                                    [&](const auto& e) { return e.second.rigFileName == f.second; });
    if (!loaded) missing.push_back(f);
  }
  // Room is made before loading. With a limit of 10, 7 loaded and 4 missing give 11 and trigger a
  // release. Files this request uses are kept, so the total can still end above the limit.
  if (isRelease && missing.size() + loadRigDataList_.size() > RigCacheLimit) {
    // Names are gathered first because ReleaseEnemyData erases from loadRigDataList_, which would
    // invalidate the loop over it. The set also merges several ids that share one file.
    std::set<FileNamePair> unused;
    for (const auto& entry : loadRigDataList_) {
      const FileNamePair& loaded = entry.second.rigFileName;
      const bool used = std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.second == loaded; });
      if (!used) unused.insert(loaded);
    }
    for (const FileNamePair& pair : unused) ReleaseEnemyData(pair);
  }
  // The former life's wave wears the former hero's and comrades' costumes.
  const auto& reincarnation = attachmentSources_.reincarnation;
  const bool hasPreviousLife =
      std::any_of(battleStageData.GroupList().begin(), battleStageData.GroupList().end(),
                  [](const EnemyGroupData& g) { return g.EnemyType() == Orvane::EnemyType::PreviousLife; });
  if (hasPreviousLife && reincarnation != nullptr && attachmentSources_.costume != nullptr &&
      reincarnation->PreviousLifeDungeonSaveData()) {
    // A costume rig takes over the file of a key that is already waiting to load, so one key is
    // not requested with two different files; other keys are added.
    for (const auto& [key, pair] : PreviousLifeEnemyAttachment::GetRigFileNameList(
             *attachmentSources_.costume, *reincarnation->PreviousLifeDungeonSaveData())) {
      auto it = std::find_if(missing.begin(), missing.end(), [key = key](const auto& m) { return m.first == key; });
      if (it != missing.end())
        it->second = pair;
      else
        missing.emplace_back(key, pair);
    }
  }
  for (const auto& [key, pair] : missing) {
    std::weak_ptr<bool> alive = alive_;
    // A load may finish after this call or after the manager is gone. The lambda therefore owns
    // copies of key and pair, and the weak pointer expires together with alive_.
    rigLoader_(pair, [this, alive, key = key, pair = pair](AssetPtr asset) {
      if (alive.expired()) return;
      // Two loads of one key keep the first.
      if (loadRigDataList_.count(key) != 0) return;
      // Each key holds its own instance of the asset, which is why ReleaseEnemyData and OnDestroy
      // destroy per entry even when two keys name the same file.
      loadRigDataList_.emplace(key, RigData{RigDataAssetInstance::Instantiate(asset), pair});
    });
  }
}

// Null while the id's rig has not arrived; CreateOriginalCallback then leaves the template's rig
// without data.
EnemyUnitManager::AssetPtr EnemyUnitManager::GetEnemyRigData(int32_t id) const {
  auto it = loadRigDataList_.find(id);
  return it != loadRigDataList_.end() ? it->second.rigData : nullptr;
}

// Drops a rig file together with what was built on it: the loaded instances, the enemies in both
// lists and the templates. Enemies are matched by the file in their master row.
void EnemyUnitManager::ReleaseEnemyData(const FileNamePair& folderFileName) {
  for (auto it = loadRigDataList_.begin(); it != loadRigDataList_.end();) {
    if (it->second.rigFileName == folderFileName) {
      RigDataAssetInstance::Destroy(it->second.rigData);
      it = loadRigDataList_.erase(it);
    } else {
      ++it;
    }
  }
  // HasParameter comes first because a template made for an unknown id has no parameters, and
  // SoldierParameter dereferences them.
  auto uses = [&](const EnemyUnit* e) {
    return e->HasParameter() && e->SoldierParameter().EnemyMasterData().FolderFileName() == folderFileName;
  };
  // Walks backwards since RemoveAlive erases at i and moves the later entries down; the indexes
  // still to visit stay put. It runs before the erase below so that the living list and the query
  // arrays lose these enemies too.
  for (size_t i = aliveEnemyUnitList_.size(); i-- > 0;) {
    auto* e = static_cast<EnemyUnit*>(aliveEnemyUnitList_[i]);
    if (uses(e)) RemoveAlive(*e);
  }
  std::erase_if(enemyUnitList_, uses);
  DestryOriginal([&](EnemyUnit* original) { return uses(original); });
}

// Builds the template that later enemies of this id are cloned from: parameters, a child object
// with the rig, and the row's scale on x and y. Rig data is read once, here, so the id's rig
// should be loaded before its first summon; a template made earlier has none to pass on.
void EnemyUnitManager::CreateOriginalCallback(EnemyUnit* original, const int& key) {
  auto row = enemyStatusMasterDataList_.find(key);
  if (row == enemyStatusMasterDataList_.end()) {
    platform::engine::Log::Error("enemy: no master row for id " + std::to_string(key));
  } else {
    original->SetParameter(std::make_unique<EnemyParameter>(*row->second));
  }
  auto* rigObject = platform::engine::GameObject::Create("Rig", &original->GetGameObject());
  auto* rig = rigObject->AddComponent<BattleRigAnimation>();
  if (AssetPtr data = GetEnemyRigData(key)) rig->SetRigData(data);
  if (row != enemyStatusMasterDataList_.end()) {
    const float scale = row->second->Scale();
    rigObject->GetTransform().SetLocalScale(Vector3{scale, scale, 1});
  }
  ObjectManager::CreateOriginalCallback(original, key);
}

// ---- waves ----

void EnemyUnitManager::StartSummonEnemy(const BattleStageData& battleStageData, const EnemyGroupData& enemyGroupData,
                                        float enemyPosition) {
  const auto& rows = enemyGroupData.EnemyAppearanceDataList();
  if (rows.empty()) return;
  // Half the field's depth. Adding h * 0.5 to a spread of 0 to h keeps enemies in the middle half:
  // a depth of 8 gives h = 4 and z from 2 to 6.
  const float h = FieldManager::GameFieldSize.z * 0.5f;
  auto& random = platform::random::App();
  for (const auto& row : rows) {
    // Rows without a master entry are skipped here because SummonEnemy would yield an enemy
    // without parameters, which the code below dereferences.
    auto master = enemyStatusMasterDataList_.find(row.EnemyId());
    if (master == enemyStatusMasterDataList_.end()) {
      platform::engine::Log::Error("enemy wave: no master row for id " + std::to_string(row.EnemyId()));
      continue;
    }
    const bool boss = master->second->IsBoss();
    // Bosses take the stage's own boss rates; the choice is made per row, so all enemies of one
    // row share it.
    const NumeralEx& hitPointRate = boss ? battleStageData.BossHitPointRate() : battleStageData.HitPointRate();
    const NumeralEx& attackRate = boss ? battleStageData.BossAttackRate() : battleStageData.AttackRate();
    for (int32_t i = 0; i < row.EnemyCount(); ++i) {
      const float spreadX = random.Range(0.0f, row.RandomRange());
      const float spreadZ = random.Range(0.0f, h);
      EnemyUnit* enemy = SummonEnemy(row.EnemyId(), enemyGroupData.EnemyGrade(), enemyGroupData.EnemyType(),
                                     row.Distance() + enemyPosition + spreadX, h * 0.5f + spreadZ, hitPointRate,
                                     attackRate);
      // The stage's amounts are stored on the enemy now and read by PayDrop when it disappears or
      // when the run is cleared.
      enemy->SoldierParameter().SetDropItem(battleStageData.Gold(), battleStageData.Matatabi());
      enemyGroupData.OnSummonEnemy(*enemy);
    }
  }
}

// Takes an enemy from the pool and puts it on the field. The steps are ordered so that the unit is
// complete and findable by the queries before onAddUnit_ announces it.
EnemyUnit* EnemyUnitManager::SummonEnemy(int32_t enemyId, Orvane::EnemyGrade enemyGrade, Orvane::EnemyType enemyType,
                                         float x, float z, const NumeralEx& hitPointRate, const NumeralEx& attackRate) {
  // Numbers run up to MaxNumber and then start again at FirstNumber, so they tell enemies apart
  // within one round of the counter, not for a whole battle.
  number_ = number_ + 1 > MaxNumber ? FirstNumber : number_ + 1;
  EnemyUnit* enemy = GetObject(enemyId);
  enemy->manager_ = this;
  // Not in the arrays yet: with -1, a refresh caused by SetPosition below returns early instead of
  // writing into another enemy's slot.
  enemy->aliveIndex_ = -1;
  enemy->SetPosition(Vector3{x, 0, z});
  enemy->Summon(opponentUnitManager_, enemyGrade, enemyType, number_, hitPointRate, attackRate);
  enemy->OnSoldierDeadCallback.Add([this, enemy](SoldierUnitBase&) { OnSoldierDead(*enemy); });
  enemy->OnDisappearCallback.Connect([this](EnemyUnit& e) { OnDisappear(e); });
  enemy->SetMoveSpeedRate(enemyMoveSpeedData_ != nullptr ? enemyMoveSpeedData_->FloatValue() : 1.0f);
  // Comes after Summon, which is given the enemy type that this choice reads back from the
  // parameters.
  SetAttachment(*enemy);
  enemyUnitList_.push_back(enemy);
  // The index is the list's size before the push, thus the slot the enemy is about to get. The
  // arrays grow next and are then filled, so no query sees the zeros of a new slot.
  enemy->aliveIndex_ = static_cast<int32_t>(aliveEnemyUnitList_.size());
  aliveEnemyUnitList_.push_back(enemy);
  query_.Resize(aliveEnemyUnitList_.size());
  RefreshQueryData(*enemy);
  onAddUnit_.Invoke(*enemy);
  return enemy;
}

// Picks the behaviour that belongs to the enemy's type. Where a type needs a source that is null,
// nothing is set here and the enemy keeps the attachment it has.
void EnemyUnitManager::SetAttachment(EnemyUnit& enemyUnit) {
  using T = Orvane::EnemyType;
  using Item = DropItemObject::ItemType;
  const AttachmentSources& s = attachmentSources_;
  switch (enemyUnit.SoldierParameter().Type()) {
    case T::Normal: return;
    case T::Immortal: enemyUnit.SetAttachment(std::make_unique<ImmortalEnemyAttachment>()); return;
    case T::GoldDungeonWall:
      if (s.dungeon != nullptr)
        enemyUnit.SetAttachment(std::make_unique<GoldDungeonWallEnemyAttachment>(enemyUnit, *s.dungeon));
      return;
    case T::GoldDungeonRock: enemyUnit.SetAttachment(std::make_unique<ItemDropEnemyAttachment>(enemyUnit, Item::Gold, 100)); return;
    case T::MatatabiDungeon: enemyUnit.SetAttachment(std::make_unique<ItemDropEnemyAttachment>(enemyUnit, Item::Matatabi, 1)); return;
    case T::MatatabiDungeonBoss:
      enemyUnit.SetAttachment(std::make_unique<ItemDropEnemyAttachment>(enemyUnit, Item::Matatabi, 10));
      return;
    case T::TreasureDungeon:
      enemyUnit.SetAttachment(std::make_unique<ItemDropEnemyAttachment>(enemyUnit, Item::HiddenTreasureFragment, 1));
      return;
    case T::TreasureDungeonBoss:
      enemyUnit.SetAttachment(std::make_unique<ItemDropEnemyAttachment>(enemyUnit, Item::HiddenTreasureFragment, 30));
      return;
    case T::Challenge: {
      const DungeonData* challenge =
          s.dungeon != nullptr ? s.dungeon->GetStatusData(Orvane::DungeonType::ChallengeDungeon) : nullptr;
      if (challenge != nullptr && s.stage != nullptr)
        enemyUnit.SetAttachment(std::make_unique<ChallengeEnemyAttachment>(enemyUnit, *s.stage, *challenge));
      return;
    }
    case T::PreviousLife: {
      // Static so that the reference given to the attachment stays valid however long it is held;
      // it stands in when there is no saved former life.
      static const Data::PreviousLifeDungeonSaveData kNone;
      const auto* saved = s.reincarnation != nullptr && s.reincarnation->PreviousLifeDungeonSaveData()
                              ? &*s.reincarnation->PreviousLifeDungeonSaveData()
                              : &kNone;
      enemyUnit.SetAttachment(std::make_unique<PreviousLifeEnemyAttachment>(enemyUnit, opponentUnitManager_, s.weapon,
                                                                            *saved, loadRigDataList_));
      return;
    }
  }
}

// Reaches the living alone; dying enemies keep the rate they had.
void EnemyUnitManager::SetMoveSpeedRate(float rate) {
  for (SoldierUnitBase* u : aliveEnemyUnitList_) static_cast<EnemyUnit*>(u)->SetMoveSpeedRate(rate);
}

// Copies into the arrays what the queries read. It must run after each move of a living enemy, or
// searches and hit tests would use its old place. An enemy outside the living list is ignored.
void EnemyUnitManager::RefreshQueryData(const EnemyUnit& enemy) {
  const auto i = static_cast<size_t>(enemy.aliveIndex_);
  if (enemy.aliveIndex_ < 0 || i >= query_.centreX.size()) return;
  const UnitCollision& c = enemy.Collision();
  query_.centreX[i] = c.CollisionPosition().x;
  query_.halfWidth[i] = c.BodySizeX * 0.5f;
  const Vector3 p = enemy.Position();
  query_.posX[i] = p.x;
  query_.posZ[i] = p.z;
  query_.rect[i] = c.CollisionRect();
}

// May be called twice for one enemy: the index is -1 after the first call and the second returns
// at once.
void EnemyUnitManager::RemoveAlive(EnemyUnit& enemy) {
  if (enemy.aliveIndex_ < 0) return;
  const auto i = static_cast<size_t>(enemy.aliveIndex_);
  aliveEnemyUnitList_.erase(aliveEnemyUnitList_.begin() + static_cast<std::ptrdiff_t>(i));
  query_.Erase(i);
  enemy.aliveIndex_ = -1;
  // Later enemies moved down by one and must learn their new slot. Removing index 1 of 4 turns 2
  // and 3 into 1 and 2.
  for (size_t j = i; j < aliveEnemyUnitList_.size(); ++j)
    static_cast<EnemyUnit*>(aliveEnemyUnitList_[j])->aliveIndex_ = static_cast<int32_t>(j);
}

Callbacks<const EnemyHit&>& EnemyUnitManager::OnEnemyHit() {
  // Units added from now on report their hits: most battles have no listener, and a
  // unit's damage list stays as short as it was.
  if (!isFollowingHits_) {
    isFollowingHits_ = true;
    onAddUnit_ += [this](SoldierUnitBase& unit) {
      SoldierUnitBase* target = &unit;
      unit.OnReceaveDamageCallback += [this, target](const AttackRelay& relay) {
        // IsAlive is asked when the damage callback runs, so the second value tells whether the
        // unit is dead by then.
        onEnemyHit_.Invoke({relay.GetAttackType() == AttackType::SpecialMove, !target->IsAlive()});
      };
    };
  }
  return onEnemyHit_;
}

// The enemy leaves the living list before anyone is told, so listeners no longer find it in a
// query and the last death leaves the list empty. It stays in enemyUnitList_, which keeps its
// death leap running until OnDisappear.
void EnemyUnitManager::OnSoldierDead(EnemyUnit& enemy) {
  RemoveAlive(enemy);
  onRemoveUnit_.Invoke(enemy);
  if (aliveEnemyUnitList_.empty()) OnAllDeadCallback.Invoke();
}

void EnemyUnitManager::OnDisappear(EnemyUnit& enemy) {
  // Taken out first so that a Reflesh set off by a listener below would neither pay nor return
  // this enemy again.
  std::erase(enemyUnitList_, &enemy);
  // The payout is the first to hear of the disappearance.
  PayDrop(enemy, true);
  OnDisappearUnit.Invoke(enemy);
  enemy.manager_ = nullptr;
  ReturnObject(&enemy, enemy.SoldierParameter().Id());
}

// Credits gold and matatabi in two steps: AddReal takes the whole amount at once, while AddGame
// follows with the flying icons part by part. Without icons both happen here.
void EnemyUnitManager::PayDrop(EnemyUnit& enemy, bool withIcons) {
  const EnemyParameter& parameter = enemy.SoldierParameter();
  Vector2 screen{};
  if (withIcons) {
    const Vector3 world = enemy.WorldCenter();
    screen = moveCamera_ != nullptr ? moveCamera_->WorldToScreenPosition(world) : Vector2{world.x, world.y};
  }
  auto pay = [&](ItemStatusData* item, const HeroNormalStatusData* rate, const NumeralEx& drop,
                 DropItemObject::ItemType type) {
    if (item == nullptr) return;
    // Rounded up after the hero's rate: a drop of 10 at rate 1.25 gives 12.5 and pays 13. A null
    // rate pays the plain drop, and a drop of zero pays nothing and sends no icon.
    const NumeralEx amount = NumeralEx::Ceil(rate != nullptr ? drop * rate->Value() : drop);
    if (!(amount > 0.0)) return;
    item->AddReal(amount, PaymentType::Free);
    if (withIcons && dropIcons_ != nullptr) {
      // The item pointer is captured by value because the icons can call back after this function
      // has returned; a reference to the local would dangle.
      dropIcons_->FlyDrop(type, screen, amount, 2, 0.075f, true,
                          [item](const Utility::INumeralEx& part) { item->AddGame(part); });
    } else {
      item->AddGame(amount);
    }
  };
  pay(drop_.gold, drop_.dropGold, parameter.DropGold(), DropItemObject::ItemType::Gold);
  pay(drop_.matatabi, drop_.dropMatatabi, parameter.DropMatatabi(), DropItemObject::ItemType::Matatabi);
}

void EnemyUnitManager::ObjectUpdate() {
  for (size_t i = enemyUnitList_.size(); i-- > 0;) {
    // An update can shrink the list by more than the current enemy, for example when the whole
    // field is cleared. Walking backwards covers a single removal, and this check covers the rest.
    if (i >= enemyUnitList_.size()) continue;
    enemyUnitList_[i]->ObjectUpdate();
  }
}

void EnemyUnitManager::FrameUpdate() {
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr) return;
  // The flash is advanced by the battle's sped-up time, read once for all enemies of this frame.
  // The leap gets no time from here.
  const float dt = utility->Time().SpeedUpDeltaTime();
  for (size_t i = enemyUnitList_.size(); i-- > 0;) {
    if (i >= enemyUnitList_.size()) continue;
    EnemyUnit* enemy = enemyUnitList_[i];
    // Most enemies neither flash nor leap: no call for them.
    if (enemy->IsResist()) enemy->ResistUpdate(dt);
    if (enemy->IsDeadlyMotion()) enemy->DeadlyMotionUpdate();
  }
}

void EnemyUnitManager::Reflesh() {
  // What the dying enemies dropped is paid now, once, without icons: the run ends
  // before their leaps would.
  std::vector<EnemyUnit*> dying;
  // Still listed but without a living index means dying: dead, and not yet paid through
  // OnDisappear.
  for (EnemyUnit* e : enemyUnitList_)
    if (e->aliveIndex_ < 0) dying.push_back(e);
  for (EnemyUnit* e : dying) PayDrop(*e, false);
  // Enemies are detached before the pool takes them back, so a position change on return cannot
  // write into the query arrays. This method itself raises neither onRemoveUnit_ nor
  // OnAllDeadCallback.
  for (EnemyUnit* e : enemyUnitList_) {
    e->manager_ = nullptr;
    e->aliveIndex_ = -1;
  }
  AllReturn();
  enemyUnitList_.clear();
  aliveEnemyUnitList_.clear();
  query_.Resize(0);
}

// ---- queries ----

std::vector<SoldierUnitBase*>& EnemyUnitManager::Scratch() const {
  // Hands out a ring of buffers in turn, so a returned span stays valid until ScratchCount further
  // calls have been made. With 4 buffers the fifth call overwrites the first result; callers that
  // keep one longer must copy it.
  std::vector<SoldierUnitBase*>& buffer = scratch_[scratchNext_];
  scratchNext_ = (scratchNext_ + 1) % ScratchCount;
  buffer.clear();
  return buffer;
}

// Finds the enemy whose body edge is nearest along x, then applies the distance limit, which is
// inclusive. Depth plays no part. On a tie the one summoned earlier wins, as the comparison is
// strict and the list keeps summon order.
SoldierUnitBase* EnemyUnitManager::Leader(float x, float halfWidth, float targetDistance) const {
  const size_t n = aliveEnemyUnitList_.size();
  const float* cx = query_.centreX.data();
  const float* hw = query_.halfWidth.data();
  float best = FLT_MAX;
  SoldierUnitBase* kept = nullptr;
  for (size_t i = 0; i < n; ++i) {
    // The gap between two bodies, zero when they overlap: centres 10 and 4 with half widths 1 and
    // 0.5 give 6 - 1.5 = 4.5.
    const float d = std::max(0.0f, std::fabs(cx[i] - x) - (hw[i] + halfWidth));
    // The cheap comparison goes first so that IsAlive is asked just for a closer candidate. It is
    // still needed, since a unit can stop being alive before its death callback removes it from
    // the list.
    if (d < best && aliveEnemyUnitList_[i]->IsAlive()) {
      best = d;
      kept = aliveEnemyUnitList_[i];
    }
  }
  return kept != nullptr && best <= targetDistance ? kept : nullptr;
}

// A bare position counts as a body of zero width, so the gap is measured from the point to the
// enemy's edge.
SoldierUnitBase* EnemyUnitManager::GetLeaderUnit(Vector3 position, float targetDistance) const {
  return Leader(position.x, 0.0f, targetDistance);
}

SoldierUnitBase* EnemyUnitManager::GetLeaderUnit(const SoldierUnitBase& unit, float targetDistance) const {
  const UnitCollision& c = unit.Collision();
  return Leader(c.CollisionPosition().x, c.BodySizeX * 0.5f, targetDistance);
}

// Uses the same edge-to-edge gap as Leader but returns all living enemies within it, in summon
// order rather than by distance. An empty field uses up no scratch buffer.
std::span<SoldierUnitBase* const> EnemyUnitManager::Range(float x, float halfWidth, float targetDistance) const {
  if (aliveEnemyUnitList_.empty()) return Empty();
  std::vector<SoldierUnitBase*>& out = Scratch();
  const size_t n = aliveEnemyUnitList_.size();
  for (size_t i = 0; i < n; ++i) {
    const float d = std::max(0.0f, std::fabs(query_.centreX[i] - x) - (query_.halfWidth[i] + halfWidth));
    if (d <= targetDistance && aliveEnemyUnitList_[i]->IsAlive()) out.push_back(aliveEnemyUnitList_[i]);
  }
  return out;
}

std::span<SoldierUnitBase* const> EnemyUnitManager::GetRangeUnits(Vector3 position, float targetDistance) const {
  return Range(position.x, 0.0f, targetDistance);
}

std::span<SoldierUnitBase* const> EnemyUnitManager::GetRangeUnits(const SoldierUnitBase& unit,
                                                                  float targetDistance) const {
  const UnitCollision& c = unit.Collision();
  return Range(c.CollisionPosition().x, c.BodySizeX * 0.5f, targetDistance);
}

std::span<SoldierUnitBase* const> EnemyUnitManager::GetStandStillUnitList() const {
  std::vector<SoldierUnitBase*>& out = Scratch();
  for (SoldierUnitBase* u : aliveEnemyUnitList_)
    if (static_cast<EnemyUnit*>(u)->IsStandStill()) out.push_back(u);
  return out;
}

// Returns the hit enemy nearest to the attack's position, or null when none is hit.
SoldierUnitBase* EnemyUnitManager::GetHitUnit(const AttackCollision& attackCollision) const {
  // Null for attacks of another shape; those skip the rectangle filter and put each living enemy
  // through the full collision test.
  const auto* field = dynamic_cast<const AttackFieldCollision*>(&attackCollision);
  const Vector3 at = attackCollision.Position();
  const size_t n = aliveEnemyUnitList_.size();
  SoldierUnitBase* kept = nullptr;
  float best = FLT_MAX;
  for (size_t i = 0; i < n; ++i) {
    // The ground rectangles first, from the arrays; the whole test only where they meet.
    if (field != nullptr && !Overlaps(field->CollisionRect(), query_.rect[i])) continue;
    SoldierUnitBase* u = aliveEnemyUnitList_[i];
    if (!u->IsAlive() || !attackCollision.IsCollision(u->Collision())) continue;
    // Squared distance on the ground is enough for comparing and saves a root: offsets of 3 and 4
    // give 25. It uses the unit's position, not the centre of its body.
    const float dx = query_.posX[i] - at.x, dz = query_.posZ[i] - at.z;
    const float d = dx * dx + dz * dz;
    if (d < best) {
      best = d;
      kept = u;
    }
  }
  return kept;
}

// Applies the same filter and test as GetHitUnit but keeps each enemy hit, in summon order. The
// span points into a scratch buffer and shares its limited life.
std::span<SoldierUnitBase* const> EnemyUnitManager::GetHitUnits(const AttackCollision& attackCollision) const {
  std::vector<SoldierUnitBase*>& out = Scratch();
  const auto* field = dynamic_cast<const AttackFieldCollision*>(&attackCollision);
  const size_t n = aliveEnemyUnitList_.size();
  for (size_t i = 0; i < n; ++i) {
    if (field != nullptr && !Overlaps(field->CollisionRect(), query_.rect[i])) continue;
    SoldierUnitBase* u = aliveEnemyUnitList_[i];
    if (u->IsAlive() && attackCollision.IsCollision(u->Collision())) out.push_back(u);
  }
  return out;
}

}  // namespace Orvane::MainGame
