#pragma once
// The costumes: every included set and its pieces, the piece each unit wears and its
// loaded files, the fashion level over the owned pieces, and the costume mission the
// server gives for a time, counted from battle, summon, dungeon and quest events.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "net/records/AppRecords.h"
#include "platform/assets/Assets.h"
#include "platform/rig/RigDataAsset.h"
#include "state/characters/CostumeStatusData.h"
#include "core/types/CostumeType.h"
#include "state/player/AddItemData.h"
#include "state/player/Callbacks.h"
#include "state/player/ItemPointController.h"
#include "store/master/MasterTypes.h"
#include "store/master/QuestMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {

class IEnemyBattleEvents;
class ComradeStatusController;
class PlayerDataManager;

// Where a worn costume's files come from: the app root's rig cache and icons unless
// another loader is given. Each load completes later, on the main thread.
class ICostumeFileLoader {
 public:
  using RigPtr = std::shared_ptr<platform::rig::RigDataAsset>;
  using SpritePtr = std::shared_ptr<platform::assets::SpriteAsset>;
  virtual ~ICostumeFileLoader() = default;
  virtual void LoadBattleUnitRig(const std::string& folder, const std::string& file, std::function<void(RigPtr)> done) = 0;
  virtual void LoadCharacterDirectionRig(const std::string& folder, const std::string& file,
                                         std::function<void(RigPtr)> done) = 0;
  virtual void LoadIconCharacter(const std::string& file, std::function<void(SpritePtr)> done) = 0;
};

class CostumeStatusController {
 public:
  static constexpr float AttackUpperRate = 1.175f;
  // The fashion level's first requirement and its step.
  static constexpr int32_t FashionFirstRequestPoint = 13;
  static constexpr int32_t FashionAddPoint = 0;

  // The loaded files of the costume a type wears: runtime copies owned here.
  struct CostumeFileData {
    int32_t id = 0;
    ICostumeFileLoader::RigPtr unitRigData;
    ICostumeFileLoader::RigPtr directionRigData;
    ICostumeFileLoader::SpritePtr iconSprite;
  };

  CostumeStatusController();
  ~CostumeStatusController();
  CostumeStatusController(const CostumeStatusController&) = delete;
  CostumeStatusController& operator=(const CostumeStatusController&) = delete;

  // The loader of every controller from now on; none restores the app root's.
  static void SetFileLoader(std::shared_ptr<ICostumeFileLoader> loader);

  void Initialize(ComradeStatusController& comradeStatusController, bool isReincarnation);
  void SaveCostumeData();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }

  const std::vector<CostumeStatusData*>& CostumeStatusDataList() const { return costumeStatusDataList_; }
  // The first entry with that id, or none.
  CostumeStatusData* GetData(int32_t id) const;
  // The entry of the set that id belongs to, for that type.
  CostumeStatusData* GetData(int32_t id, CostumeType costumeType) const {
    return GetData(id / 100 * 100 + static_cast<int32_t>(costumeType));
  }
  // The worn piece of a type: the saved one while it is owned, else the latest owned
  // evolution look; none when neither exists.
  SingleCostumeStatusData* GetEquipData(CostumeType costumeType) const;
  SingleCostumeStatusData* GetEvolutionData(int32_t evolutionCount, CostumeType costumeType) const;
  const std::vector<SingleCostumeStatusData*>& EvolutionCostumeStatusDataList() const { return evolutionList_; }
  ICostumeFileLoader::RigPtr GetUnitRigData(CostumeType costumeType) const;
  ICostumeFileLoader::RigPtr GetDirectionRigData(CostumeType costumeType) const;
  ICostumeFileLoader::SpritePtr GetIconSprite(CostumeType costumeType) const;
  // The set's id the saved row of a type points to; none without a row.
  std::optional<int32_t> EquipRowId(CostumeType costumeType) const;

  // All wears the set for every unit that it dresses.
  void EquipCostume(int32_t id, CostumeType costumeType);
  void ResetCostume();
  void UpdateCostumeData();
  void UpdateCostumeData(CostumeType costumeType);

  std::optional<AddedItemData> AddItem(int32_t id, int32_t count);

  int32_t FashionLevel() const { return fashionController_.Level(); }
  int64_t FashionTotalPoint() const { return fashionController_.TotalPoint(); }
  bool IsPossibleFashionLevelUp() const { return fashionController_.IsPossibleLevelUp(); }
  ItemPointController& FashionController() { return fashionController_; }
  float FashionAttackRate() const { return fashionAttackRate_; }
  static float FashionAttackRateOf(int32_t level);

  bool IsOpenCostume() const { return isOpenCostume_; }
  bool IsShopNotice() const { return isShopNotice_; }
  void SetShopNoticeFlag(bool flag);

  CostumeMissionType GetCostumeMissionType() const { return held_.CostumeMissionType(); }
  int64_t MissionEndTime() const { return held_.EndTime(); }
  int32_t MissionRewardId() const { return held_.MissionRewardId(); }
  const std::vector<Data::Network::CostumeShopData>& ShopList() const { return held_.ShopList(); }
  int32_t MissionTodayProgress() const { return mission_.TodayProgress(); }
  // Earlier days and today, capped at the target.
  int32_t MissionTotalProgress() const;
  // The mission row's values; 0 without a row.
  int32_t MissionTargetValue() const;
  int32_t MissionOneDayMaxProgress() const;
  bool IsTodayComplete() const { return MissionTodayProgress() >= MissionOneDayMaxProgress(); }
  bool IsRecieveMission() const { return mission_.IsRecieve(); }
  void SetIsRecieveMission(bool value);
  // Running now, and of a type the mission table knows.
  bool IsHeldMission() const;
  bool IsPossibleGetMissionReward() const;
  // Hooks the held mission to its progress source, once.
  void SetMissionProgress(PlayerDataManager& playerDataManager, IEnemyBattleEvents* enemyEvents);
  void SetMissionProgress(int32_t value);
  void RecieveMissionReward();
  void DailyReset();

  Callbacks<> OnHas;
  Callbacks<> OnNotice;
  Callbacks<> OnShopNotice;
  Callbacks<> OnOpenCostume;
  Callbacks<> OnChangeMissionProgress;
  // Raised after the fashion level rose and its rate was recomputed.
  Callbacks<> OnFashionLevelUp;
  // Raised with the costume type whose worn costume changed.
  Callbacks<CostumeType> OnChangeEquip;
  Callbacks<CostumeType> OnChangeUnitRigData;
  Callbacks<CostumeType> OnChangeDirectionRigData;
  Callbacks<CostumeType> OnChangeIconSprite;

 private:
  void OnSetHas();
  void UpdateFashionPoint();
  void AddMissionProgress(int32_t count) { SetMissionProgress(MissionTodayProgress() + count); }
  Data::CostumeEquipSaveData* EquipRow(CostumeType costumeType);
  const Data::CostumeEquipSaveData* EquipRow(CostumeType costumeType) const;

  std::vector<std::unique_ptr<CompleteSetCostumeStatusData>> sets_;
  std::vector<CostumeStatusData*> costumeStatusDataList_;
  std::vector<SingleCostumeStatusData*> evolutionList_;
  std::vector<Data::CostumeEquipSaveData> equipRows_;
  std::map<CostumeType, CostumeFileData> files_;
  ItemPointController fashionController_;
  float fashionAttackRate_ = 1.0f;
  bool isOpenCostume_ = false;
  bool isShopNotice_ = false;
  Data::CostumeMissionSaveData mission_;
  Data::Network::CostumeMissionHeldData held_;
  const Data::CostumeMissionMasterData* missionMaster_ = nullptr;
  bool isHooked_ = false;
  bool isDirty_ = false;
  // Loads that land after this controller is gone find it expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
