#pragma once
// Root of the game state while the game scene runs. It owns one controller per
// feature, the skill totals and the two reactive numbers, and keeps three orders the
// rest of the game relies on: creation (declaration order below), initialisation and
// saving.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/NumeralEx.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/async/Disposable.h"
#include "platform/async/Reactive.h"
#include "shell/ReleaseCheck.h"
#include "state/BattleEvents.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/CollectionDataController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/characters/MainSkillManager.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/AddItemData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/MessageDataManager.h"
#include "state/player/MissionDataController.h"
#include "state/player/PassController.h"
#include "state/player/QuestDataController.h"
#include "core/types/ReleaseRequestType.h"
#include "state/player/ShopDataController.h"
#include "core/types/ShopItemType.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/AdventureDataController.h"
#include "state/progression/BastetBenefitsController.h"
#include "state/progression/CanningController.h"
#include "state/progression/CooperationDataController.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/OfflineRewardController.h"
#include "state/progression/RankingBattleDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/ResearchDataController.h"
#include "state/progression/StageCharacteristicsController.h"
#include "state/progression/StageDataController.h"
#include "state/progression/TrainingDataController.h"

namespace Orvane {

namespace Utility {
class MasterDataManager;
}  // namespace Utility
class LevelUpItemStatusData;

class PlayerDataManager : public IReleaseCheck {
 public:
  // What follows a local save.
  enum class SaveDataUpload : int32_t {
    Not = 0,     // the local save only
    Normal = 1,  // then an upload, unless one started less than half a second ago
    Force = 2,   // then an upload in any case
  };
  // The shortest time between two uploads that are not forced, in unscaled seconds.
  static constexpr double kUserUpdateInterval = 0.5;

  // Seconds of scaled time between the last change and the combat point's recomputation.
  static constexpr float kCombatPointDelay = 0.25f;

  PlayerDataManager();
  ~PlayerDataManager();
  PlayerDataManager(const PlayerDataManager&) = delete;
  PlayerDataManager& operator=(const PlayerDataManager&) = delete;

  // The master tables the state reads: those given here, else the app root's.
  static void SetMasterData(const Utility::MasterDataManager* masterData);
  static const Utility::MasterDataManager* MasterData();

  // Loads every controller from the save store and the master data, once, when the
  // game scene starts.
  // The battle's sides, when a battle runs: the hero's condition rate, the counts of
  // quests, missions and the costume mission.
  void Initialize(IAllyBattleSide* allySide, IEnemyBattleEvents* enemyEvents);
  // Every controller's save operation in the save order, the changed files written,
  // then the mode's upload.
  // Whether the files were written. A disk that refuses them (full, read-only) is
  // logged and answered false: the changed kinds stay marked for the next save, and
  // the caller's flow goes on.
  bool SaveData(SaveDataUpload saveDataUpload);
  // Uploads the save and the player's progress, at most once per half second unless
  // forced; the first call of a new root always uploads.
  void UserUpdate(bool isForce);

  // The skill-dependent settings of the timed contents, then every rate pusher.
  void UpdateAllStatus();
  // Each pusher multiplies the skill totals and the controllers' own multipliers into
  // one kind of rate and hands it to the controller that owns the value.
  void UpdateWeaponStatus();
  // Also run by the battle once the hero unit exists and when its condition changes.
  void UpdateAttackRate();
  void UpdateHitPointRate();
  void UpdateAttackSpeedRate();
  void UpdateCriticalRate();
  void UpdateCriticalAttack();
  void UpdateSuperCriticalRate();
  void UpdateSuperCriticalAttack();
  void UpdateComradeAttackSpeedRate();
  void UpdateBossDamageRate();
  void UpdateSpecialMoveDamageRate();
  void UpdateSpecialMoveCoolTimeRate();
  void UpdateNormalAttackRate();
  void UpdateMoveSpeedRate();
  void UpdateAttackRangeRate();
  void UpdateDropGoldRate();
  void UpdateDropMatatabiRate();
  void UpdateDefenceRate();
  void UpdateBossBattleRate();
  void UpdateHiddenTreasureAddLevel();
  void UpdateEnemyMoveSpeed();
  void UpdateSpecialMoveCategory();
  void UpdateGuardianStatus();
  void UpdateRankingBattleRate();
  // Schedules the combat point's recomputation: once, kCombatPointDelay of scaled time
  // after the last call. The wait ends with the scene's timers.
  void UpdateCombatPoint();
  // The heart point and the combat point from the finished values, at once.
  void CalculationCombatPoint();
  // Whether a recomputation is waiting.
  bool IsCombatPointPending() const;

  WeaponStatusController& GetWeaponStatusController() { return weaponStatusController_; }
  ArmorStatusController& GetArmorStatusController() { return armorStatusController_; }
  SpecialMoveStatusController& GetSpecialMoveStatusController() { return specialMoveStatusController_; }
  TacticsStatusController& GetTacticsStatusController() { return tacticsStatusController_; }
  GuardianStatusController& GetGuardianStatusController() { return guardianStatusController_; }
  SacredTreasureStatusController& GetSacredTreasureStatusController() { return sacredTreasureStatusController_; }
  CostumeStatusController& GetCostumeStatusController() { return costumeStatusController_; }
  HeroStatusController& GetHeroStatusController() { return heroStatusController_; }
  ComradeStatusController& GetComradeStatusController() { return comradeStatusController_; }
  KizunaBoostController& GetKizunaBoostController() { return kizunaBoostController_; }
  TrainingDataController& GetTrainingDataController() { return trainingDataController_; }
  ResearchDataController& GetResearchDataController() { return researchDataController_; }
  ItemStatusController& GetItemStatusController() { return itemStatusController_; }
  HiddenTreasureStatusController& GetHiddenTreasureStatusController() { return hiddenTreasureStatusController_; }
  GachaDataController& GetGachaDataController() { return gachaDataController_; }
  AdventureDataController& GetAdventureDataController() { return adventureDataController_; }
  MissionDataController& GetMissionDataController() { return missionDataController_; }
  QuestDataController& GetQuestDataController() { return questDataController_; }
  CollectionDataController& GetCollectionDataController() { return collectionDataController_; }
  StageDataController& GetStageDataController() { return stageDataController_; }
  const StageDataController& GetStageDataController() const { return stageDataController_; }
  DungeonDataController& GetDungeonDataController() { return dungeonDataController_; }
  OfflineRewardController& GetOfflineRewardController() { return offlineRewardController_; }
  const OfflineRewardController& GetOfflineRewardController() const { return offlineRewardController_; }
  CanningController& GetCanningController() { return canningController_; }
  BastetBenefitsController& GetBastetBenefitsController() { return bastetBenefitsController_; }
  RankingBattleDataController& GetRankingBattleDataController() { return rankingBattleDataController_; }
  ShopDataController& GetShopDataController() { return shopDataController_; }
  PassController& GetPassController() { return passController_; }
  UserStatusManager& GetUserStatusManager() { return userStatusManager_; }
  ReincarnationController& GetReincarnationController() { return reincarnationController_; }
  const ReincarnationController& GetReincarnationController() const { return reincarnationController_; }
  MessageDataManager& GetMessageDataManager() { return messageDataManager_; }
  TutorialDataController& GetTutorialDataController() { return tutorialDataController_; }
  StageCharacteristicsController& GetStageCharacteristicsController() { return stageCharacteristicsController_; }
  CooperationDataController& GetCooperationDataController() { return cooperationDataController_; }
  MainSkillManager& GetMainSkillManager() { return mainSkillManager_; }

  platform::async::ReactiveProperty<Utility::NumeralEx>& CombatPoint() { return combatPoint_; }
  platform::async::ReactiveProperty<Utility::NumeralEx>& HeartPoint() { return heartPoint_; }

  // Short names the unlock test and its callers use.
  MissionDataController& MissionData() { return missionDataController_; }
  const MissionDataController& MissionData() const { return missionDataController_; }
  StageDataController& StageData() { return stageDataController_; }
  const StageDataController& StageData() const { return stageDataController_; }

  // Levels, counts and ids hold at value >= v; MissionProgress holds when the
  // mission number is greater than v; flag kinds ignore v; None and values that
  // are no kind always hold.
  bool IsRelease(ReleaseRequestType releaseRequestType, float value) const override;
  bool IsRelease(const ReleaseCondition& condition) const { return IsRelease(condition.Type, condition.Value); }
  // Every condition holds (true for none); tested in order up to the first unmet one.
  bool IsReleaseAnd(const std::vector<ReleaseCondition>& conditions) const;
  // Some condition holds (false for none).
  bool IsReleaseOr(const std::vector<ReleaseCondition>& conditions) const;
  // Runs the action now when the condition holds, else once, at the first event of
  // its kind that finds it met; the handler leaves every event it joined before the
  // action runs. OpenCostume is ignored; an unmet reincarnation count never runs in
  // this scene.
  void ReleaseCallback(ReleaseRequestType releaseRequestType, float value, std::function<void()> releaseCallback) override;
  void ReleaseCallback(const ReleaseCondition& condition, std::function<void()> releaseCallback) {
    ReleaseCallback(condition.Type, condition.Value, std::move(releaseCallback));
  }
  // Once per condition, now or later: the action may run once for each.
  void ReleaseCallback(const std::vector<ReleaseCondition>& conditions, const std::function<void()>& releaseCallback);

  // The item-grant router. An id's kind names the controller that keeps the item.
  // The entry of an id, or none (unknown kinds and ids never log).
  IItemStatusData* GetItemStatusData(int32_t id);
  // Weapons, armour, special moves and tactics have one; every other kind none.
  LevelUpItemStatusData* GetLevelUpItemData(int32_t id);
  // Grants to the saved and the shown amounts at once. A request of an unknown kind,
  // or with a negative or missing amount, is logged and skipped; the others still
  // are granted, and the results come in list order. Whole amounts beyond the int
  // range are held at its maximum (special statuses take 64 bits, and refuse 0 or less).
  std::vector<AddedItemData> AddItem(const std::vector<AddItemData>& addItemDataList, PaymentType paymentType);
  std::optional<AddedItemData> AddItem(const AddItemData& addItemData, PaymentType paymentType);
  // The count is taken as it is, also for big-number items.
  std::optional<AddedItemData> AddItem(int32_t id, const Utility::IntegerEx& count, PaymentType paymentType);
  // The inventory and season points raise only the saved amount; the shown one
  // follows when the flying icons land.
  std::vector<AddedItemData> AddItemReal(const std::vector<AddItemData>& addItemDataList, PaymentType paymentType);
  std::optional<AddedItemData> AddItemReal(const AddItemData& addItemData, PaymentType paymentType);
  std::optional<AddedItemData> AddItemReal(int32_t id, int32_t count, PaymentType paymentType);
  // Only the shown amounts of inventory items and season points; other kinds are
  // logged and skipped.
  void AddItemGame(const std::vector<AddItemData>& addItemDataList);
  // One confirmation per content item that would pass its cap, then the store
  // purchase; a "no" ends the flow with nothing bought. Returns at once.
  void OnPurchase(ShopItemType shopItemType);

  // The start of a game day or week, run by Initialize from the login marks.
  // The daily refills and resets; saves when it did anything.
  void FirstLoginSetting();
  // Whether a normal first login makes the day's login bonus claimable now.
  bool LoginBonusDue() const;
  // The weekly shop renewals; saves when due.
  void WeeklyResetSetting();
  // Makes the day's login bonus claimable, now or once its stage is reached.
  void LoginBonusSetting();

 private:
  // The skill-dependent settings, in their order.
  void UpdateSkillSettings();
  void StopCombatPointWait();
  void WireRatePushers();
  void WireCombatPoint();
  enum class Grant { Both, Real, Game };
  std::vector<AddedItemData> Route(Grant grant, const std::vector<AddItemData>& list, PaymentType paymentType);
  // The next confirmation of a purchase flow, then the purchase.
  void ConfirmOverItems(ShopItemType shopItemType, std::vector<IItemStatusData*> overItems, std::size_t next);


  // Unscaled time of the last upload that went out; none before the first.
  std::optional<double> userUpdateTime_;
  float combatPointCalDelay_ = 0;
  platform::async::DisposablePtr combatPointDesposable_;
  IAllyBattleSide* allySide_ = nullptr;

  // The creation order.
  WeaponStatusController weaponStatusController_;
  ArmorStatusController armorStatusController_;
  SpecialMoveStatusController specialMoveStatusController_;
  TacticsStatusController tacticsStatusController_;
  GuardianStatusController guardianStatusController_;
  SacredTreasureStatusController sacredTreasureStatusController_;
  CostumeStatusController costumeStatusController_;
  HeroStatusController heroStatusController_;
  ComradeStatusController comradeStatusController_;
  KizunaBoostController kizunaBoostController_;
  TrainingDataController trainingDataController_;
  ResearchDataController researchDataController_;
  ItemStatusController itemStatusController_;
  HiddenTreasureStatusController hiddenTreasureStatusController_;
  GachaDataController gachaDataController_;
  AdventureDataController adventureDataController_;
  MissionDataController missionDataController_;
  QuestDataController questDataController_;
  CollectionDataController collectionDataController_;
  StageDataController stageDataController_;
  DungeonDataController dungeonDataController_;
  OfflineRewardController offlineRewardController_;
  CanningController canningController_;
  BastetBenefitsController bastetBenefitsController_;
  RankingBattleDataController rankingBattleDataController_;
  ShopDataController shopDataController_;
  PassController passController_;
  UserStatusManager userStatusManager_;
  ReincarnationController reincarnationController_;
  MessageDataManager messageDataManager_;
  TutorialDataController tutorialDataController_;
  StageCharacteristicsController stageCharacteristicsController_;
  CooperationDataController cooperationDataController_;
  MainSkillManager mainSkillManager_;
  platform::async::ReactiveProperty<Utility::NumeralEx> combatPoint_;
  platform::async::ReactiveProperty<Utility::NumeralEx> heartPoint_;

  // Lives as long as the root: a purchase flow waiting on a dialog checks it.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Orvane
