#pragma once
// The enemy side: the enemy rows by id, the rigs of the stage's enemies, the waves
// summoned around the hero, the targeting and hit queries of the player side, the
// wave's end, and each defeated enemy's gold and matatabi when it leaves the field.
//
// Beside its two lists the manager keeps contiguous arrays of what the queries read
// of each living enemy, refreshed by the enemy's position writes and by its death.
// Query results are views into a ring of scratch buffers: a result stays intact while
// up to ScratchCount - 1 further queries run (a hit whose listeners query again); a
// caller that keeps a result copies it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/EnemyUnit.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/ObjectManager.h"
#include "battle/specialmoves/DropItemObject.h"
#include "state/BattleEvents.h"
#include "state/player/Callbacks.h"
#include "store/master/StageMasterData.h"

namespace Orvane {
class BattleStageData;
class CostumeStatusController;
class DungeonDataController;
class EnemyGroupData;
class ReincarnationController;
class StageDataController;
class WeaponStatusController;
class HeroNormalStatusData;
class ItemStatusData;
class PlayerDataManager;
}  // namespace Orvane

namespace platform::rig {
class RigDataAsset;
}

namespace Orvane::MainGame {

class IBattleDropIcons;
class MoveCamera;

class EnemyUnitManager : public ObjectManager<EnemyUnit, int>, public ISoldierUnitManager, public IEnemyBattleEvents {
 public:
  using AssetPtr = std::shared_ptr<platform::rig::RigDataAsset>;
  using FileNamePair = std::pair<std::string, std::string>;
  // Loads one rig and hands it over, now or in a later frame.
  using RigLoader = std::function<void(const FileNamePair&, std::function<void(AssetPtr)>)>;
  static constexpr int32_t MaxNumber = 1'000'000'000;
  static constexpr int32_t FirstNumber = 100;
  static constexpr size_t RigCacheLimit = 9;
  static constexpr size_t ScratchCount = 16;
  static constexpr int GoldItemId = 300002;
  static constexpr int MatatabiItemId = 300003;

  struct RigData {
    AssetPtr rigData;
    FileNamePair rigFileName;
  };
  // Where the drops are paid and what scales them.
  struct DropTargets {
    ItemStatusData* gold = nullptr;
    ItemStatusData* matatabi = nullptr;
    const HeroNormalStatusData* dropGold = nullptr;
    const HeroNormalStatusData* dropMatatabi = nullptr;
  };

  // What the dungeon and former-life attachments read; each may be none, and an
  // enemy whose attachment lacks its source keeps the plain one.
  struct AttachmentSources {
    const DungeonDataController* dungeon = nullptr;
    const StageDataController* stage = nullptr;
    WeaponStatusController* weapon = nullptr;
    const ReincarnationController* reincarnation = nullptr;
    const CostumeStatusController* costume = nullptr;
  };

  EnemyUnitManager();
  ~EnemyUnitManager() override;

  void Initialize(ISoldierUnitManager* opponentUnitManager, PlayerDataManager& playerDataManager,
                  IBattleDropIcons* dropIcons, MoveCamera* moveCamera);
  // The same from its parts: the enemy rows, the hero's enemy move-speed stat and the
  // drop targets.
  void Initialize(ISoldierUnitManager* opponentUnitManager, const std::vector<Data::EnemyStatusMasterData>& enemyRows,
                  HeroNormalStatusData* enemyMoveSpeedData, DropTargets dropTargets, IBattleDropIcons* dropIcons,
                  MoveCamera* moveCamera);
  // Replaces the rig cache's loader (default: the app root's rig cache).
  void SetRigLoader(RigLoader loader) { rigLoader_ = std::move(loader); }
  void SetAttachmentSources(const AttachmentSources& sources) { attachmentSources_ = sources; }
  // Gives a summoned enemy the attachment of its wave's enemy kind.
  void SetAttachment(EnemyUnit& enemyUnit);

  void RegisterEnemyRigData(const BattleStageData& battleStageData, const std::vector<int32_t>& enemyIdList,
                            bool isRelease);
  void CreateOriginalEnemy(const std::vector<int32_t>& enemyIdList) { CreateOriginal(enemyIdList); }
  AssetPtr GetEnemyRigData(int32_t id) const;
  const std::map<int32_t, RigData>& LoadRigDataList() const { return loadRigDataList_; }
  void ReleaseEnemyData(const FileNamePair& folderFileName);

  void StartSummonEnemy(const BattleStageData& battleStageData, const EnemyGroupData& enemyGroupData,
                        float enemyPosition);
  EnemyUnit* SummonEnemy(int32_t enemyId, Orvane::EnemyGrade enemyGrade, Orvane::EnemyType enemyType, float x, float z,
                         const Utility::NumeralEx& hitPointRate, const Utility::NumeralEx& attackRate);
  void SetMoveSpeedRate(float rate);
  // Second in the battle tick: newest first, dying enemies included.
  void ObjectUpdate();
  // Once per frame: hit flashes and death leaps, in speed-up battle time.
  void FrameUpdate();
  void Reflesh();

  // ISoldierUnitManager.
  Callbacks<SoldierUnitBase&>& OnAddUnit() override { return onAddUnit_; }
  Callbacks<SoldierUnitBase&>& OnRemoveUnit() override { return onRemoveUnit_; }
  // IEnemyBattleEvents.
  Callbacks<SoldierUnitBase&>& OnEnemyDefeated() override { return onRemoveUnit_; }
  Callbacks<const EnemyHit&>& OnEnemyHit() override;
  std::span<SoldierUnitBase* const> SoldierUnitList() const override { return aliveEnemyUnitList_; }
  SoldierUnitBase* GetLeaderUnit(Vector3 position, float targetDistance) const override;
  SoldierUnitBase* GetLeaderUnit(const SoldierUnitBase& soldierUnitBase, float targetDistance) const override;
  std::span<SoldierUnitBase* const> GetRangeUnits(Vector3 position, float targetDistance) const override;
  std::span<SoldierUnitBase* const> GetRangeUnits(const SoldierUnitBase& soldierUnitBase,
                                                  float targetDistance) const override;
  bool IsExistUnit() const override { return !aliveEnemyUnitList_.empty(); }
  std::span<SoldierUnitBase* const> GetStandStillUnitList() const override;
  SoldierUnitBase* GetHitUnit(const AttackCollision& attackCollision) const override;
  std::span<SoldierUnitBase* const> GetHitUnits(const AttackCollision& attackCollision) const override;

  std::span<SoldierUnitBase* const> EnemyUnitList() const { return aliveEnemyUnitList_; }
  const std::vector<EnemyUnit*>& AllEnemyUnitList() const { return enemyUnitList_; }
  int32_t CurrentNumber() const { return number_; }
  void SetCurrentNumber(int32_t number) { number_ = number; }

  Callbacks<EnemyUnit&> OnDisappearUnit;
  Callbacks<> OnAllDeadCallback;

  // What the queries read of one enemy, after it moved.
  void RefreshQueryData(const EnemyUnit& enemy);

 protected:
  std::string GetName(const int& key) const override { return "Enemy " + std::to_string(key); }
  void CreateOriginalCallback(EnemyUnit* original, const int& key) override;
  void OnDestroy() override;
  void Update() override { FrameUpdate(); }

 private:
  struct QueryData {
    std::vector<float> centreX, halfWidth, posX, posZ;
    std::vector<Rect> rect;
    void Resize(size_t n);
    void Erase(size_t i);
  };
  void OnSoldierDead(EnemyUnit& enemy);
  void OnDisappear(EnemyUnit& enemy);
  void PayDrop(EnemyUnit& enemy, bool withIcons);
  void RemoveAlive(EnemyUnit& enemy);
  SoldierUnitBase* Leader(float x, float halfWidth, float targetDistance) const;
  std::span<SoldierUnitBase* const> Range(float x, float halfWidth, float targetDistance) const;
  std::vector<SoldierUnitBase*>& Scratch() const;
  static std::span<SoldierUnitBase* const> Empty() { return {}; }

  std::map<int32_t, RigData> loadRigDataList_;
  std::map<int32_t, const Data::EnemyStatusMasterData*> enemyStatusMasterDataList_;
  ISoldierUnitManager* opponentUnitManager_ = nullptr;
  std::vector<EnemyUnit*> enemyUnitList_;
  std::vector<SoldierUnitBase*> aliveEnemyUnitList_;
  QueryData query_;
  HeroNormalStatusData* enemyMoveSpeedData_ = nullptr;
  int64_t enemyMoveSpeedSubscription_ = 0;
  DropTargets drop_;
  IBattleDropIcons* dropIcons_ = nullptr;
  MoveCamera* moveCamera_ = nullptr;
  int32_t number_ = FirstNumber;
  RigLoader rigLoader_;
  AttachmentSources attachmentSources_;
  // The loader's completions that arrive after this manager is gone find this expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  mutable std::array<std::vector<SoldierUnitBase*>, ScratchCount> scratch_;
  mutable size_t scratchNext_ = 0;
  Callbacks<SoldierUnitBase&> onAddUnit_;
  Callbacks<SoldierUnitBase&> onRemoveUnit_;
  Callbacks<const EnemyHit&> onEnemyHit_;
  bool isFollowingHits_ = false;
};

}  // namespace Orvane::MainGame
