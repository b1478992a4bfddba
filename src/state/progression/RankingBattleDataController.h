#pragma once
// The player's side of the ranking league: class, entry and best score, allowances,
// waiting rewards, the boost, the bonuses, the shop lineup, the server's replies and the
// class-reward skills; it builds the record of a ranking battle.
#include <cstdint>
#include <optional>

#include "core/NumeralEx.h"
#include "net/records/RankingRecords.h"
#include <functional>
#include <memory>
#include <vector>

#include "state/characters/ISkillParent.h"
#include "state/characters/SkillData.h"
#include "store/master/StageMasterData.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/progression/RankingBattleStageData.h"
#include "core/types/RankingClass.h"
#include "store/records/ProgressRecords.h"
#include "store/records/SaveEnums.h"

namespace Orvane {

class HeroStatusController;
class ReincarnationController;
class SkillManager;
class StageDataController;
class UserStatusManager;

// The one entry of the ranking-battle boost time (item id -1), counted in seconds.
class DopingItemStatusData final : public IItemStatusData {
 public:
  explicit DopingItemStatusData(const class RankingBattleDataController& owner) : owner_(owner) {}
  int32_t Id() const override { return -1; }
  std::string Name() const override;
  std::string Description() const override;
  RarityType Rarity() const override { return RarityType::None; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override;
  bool Has() const override { return true; }
  // A count of seconds as a clock time.
  std::string CountText(const Utility::IReadOnlyNumeralEx& count) const override;
  bool OverCheck(const Utility::IReadOnlyNumeralEx& /*value*/) const override { return false; }

 private:
  const RankingBattleDataController& owner_;
};

// The skill of one class row: it counts once the class was ever reached.
class RankingBattleData final : public SkillData {
 public:
  explicit RankingBattleData(const Data::RankingBattleMasterData& row) : row_(&row) {}
  Orvane::SkillType GetSkillType() const override { return row_->Skill(); }
  int32_t StatusId() const override { return row_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const override { return row_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const override { return row_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const override { return row_->SkillKnowledge(); }
  float Value() const override { return row_->Value(); }
  bool IsValidity() const override {
    return static_cast<int32_t>(highestRankingClass_) >= static_cast<int32_t>(row_->Ranking());
  }

  Orvane::RankingClass RankingClass() const { return row_->Ranking(); }
  int32_t ClassUpOrder() const { return row_->ClassUpOrder(); }
  int32_t ClassDownOrder() const { return row_->ClassDownOrder(); }
  int32_t ClassUpRewardItemId() const { return row_->ClassUpRewardItemId(); }
  int32_t ClassUpRewardItemCount() const { return row_->ClassUpRewardItemCount(); }
  int32_t EveryDayRewardItemId() const { return row_->EveryDayRewardItemId(); }
  int32_t EveryDayRewardItemCount() const { return row_->EveryDayRewardItemCount(); }
  int32_t StageId() const { return row_->StageId(); }
  void SetHighestRankingClass(Orvane::RankingClass rankingClass) { highestRankingClass_ = rankingClass; }
  // The term rewards of a final order: 1, 2, 3 their own, 4 to 10 shared, others none.
  void RankingOrderReward(int32_t order, int32_t& id1, int32_t& count1, int32_t& id2, int32_t& count2) const;

 private:
  const Data::RankingBattleMasterData* row_;
  Orvane::RankingClass highestRankingClass_ = Orvane::RankingClass::Beginner;
};

// The player's side of the league; its class rows are one skill owner.
class RankingBattleDataController : public SkillParentBase {
 public:
  static constexpr Orvane::RankingClass BattleCharacteristicsClass = Orvane::RankingClass::CompetG;
  static constexpr int32_t DopingPrice = 1000;
  static constexpr int32_t DopingMinute = 30;
  static constexpr int32_t GemBattleQuantity = 50;
  static constexpr float BattleTime = 30.0f;
  static constexpr float DiscountRate = 0.65f;
  static constexpr int32_t RankingBattleChallengeBonus = 100;
  static constexpr float DopingAttackRate = 1.1f;
  static constexpr int32_t ConsecutivePlayBonusMaxCount = 5;
  static constexpr int64_t LineupUpdateInterval = 21600;

  static Orvane::RankingClass UpClass(Orvane::RankingClass rankingClass);
  static Orvane::RankingClass DownClass(Orvane::RankingClass rankingClass);

  RankingBattleDataController();
  ~RankingBattleDataController() override;
  RankingBattleDataController(const RankingBattleDataController&) = delete;
  RankingBattleDataController& operator=(const RankingBattleDataController&) = delete;
  void Initialize(HeroStatusController& heroStatusController, StageDataController& stageDataController,
                  ReincarnationController& reincarnationController, UserStatusManager& userStatusManager,
                  SkillManager& skillManager);
  // Writes only when the boost end changed.
  void SaveRankingData();

  DopingItemStatusData& GetDopingItemStatusData() { return dopingItemStatusData_; }
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override;
  const std::vector<std::unique_ptr<RankingBattleData>>& RankingBattleDataList() const { return rankingBattleDataList_; }
  // The row of the current class, or of `rankingClass`; none without a row.
  const RankingBattleData* GetData() const { return GetData(NowRankingClass()); }
  const RankingBattleData* GetData(Orvane::RankingClass rankingClass) const;

  // The class after a finished term, from the own record's class, order and token
  // against the league's token.
  Orvane::RankingClass NextClass(const Data::Network::RankingOwnUserData& own, int32_t leagueToken) const;
  // Moves the class once a term ended; `completed(false)` when there is nothing to move.
  void ClassUpdate(std::function<void(bool)> completed, std::function<void(int32_t)> onError);
  void SetRankingOwnUserData(const Data::Network::RankingOwnUserData& data) { rankingOwnUserData_ = data; }
  const std::optional<Data::Network::RankingOwnUserData>& RankingOwnUserData() const { return rankingOwnUserData_; }
  void SetEntry(bool isEntry);
  bool IsEntry() const { return saveData_.IsEntry(); }

  // Game time in seconds when the boost ends.
  int64_t DopingEffectEndTime() const { return dopingEffectEndTime_; }
  // The boost runs `seconds` longer from the later of now and its current end.
  void StartDopingEffect(int64_t now, int32_t seconds);
  void StartDopingEffect(int32_t seconds);
  Callbacks<> OnDopingEffect;

  void AddRankingBattleTime(float seconds) { rankingBattleTime_ = seconds; }
  float ExtraRankingBattleTime() const { return rankingBattleTime_; }
  // The daily counters, lineup and challenge bonus start again.
  void DailyReset();

  const std::vector<Data::RankingBattleShopSaveData>& RankingBattleShopSaveDataList() const { return shopList_; }
  // The shop marks an entry bought here (and then marks the league dirty).
  std::vector<Data::RankingBattleShopSaveData>& RankingBattleShopSaveDataList() { return shopList_; }
  // A manual refresh: with the refresh status, once every six hours and again after
  // the day change.
  bool IsPossibleUpdateShopLineup() const;
  int64_t PossibleUpdateShopLineupRemainingTime() const;
  void RefleshShopLineup();
  // A new lineup: per group, its slots drawn from its rows, one row per exclusion key.
  void UpdateShopItems();
  // The league and score sent after a favourite-character change.
  Orvane::RankingClass NowRankingClass() const { return saveData_.NowRankingClass(); }
  Orvane::RankingClass HighestRankingClass() const { return saveData_.HighestRankingClass(); }
  const Utility::NumeralEx& Score() const { return saveData_.Score(); }
  const Data::RankingBattleSaveData& SaveData() const { return saveData_; }

  bool IsDopingEffect() const;
  int32_t ConsecutivePlayBonusCount() const { return consecutivePlayBonusCount_; }
  RankingBattleChallengeBonusStatus ChallengeBonusStatus() const { return challengeBonusStatus_; }

  void SetRankingClass(Orvane::RankingClass rankingClass);
  // Keeps the best score of the running term.
  void SetScore(const Utility::NumeralEx& score);
  // One more step of the consecutive-play bonus, up to its cap.
  void AddConsecutive();
  // The challenge bonus only moves forward.
  void SetChallengeBonusStatus(RankingBattleChallengeBonusStatus status);
  void Dirty() { isDirty_ = true; }

  bool IsLastEntry() const { return saveData_.IsLastEntry(); }
  int32_t AdBattleCount() const { return saveData_.AdBattleCount(); }
  int32_t GemBattleCount() const { return saveData_.GemBattleCount(); }
  Orvane::RankingClass LastRankingClass() const { return saveData_.LastRankingClass(); }
  int32_t LastClassOrder() const { return saveData_.LastClassOrder(); }
  const Utility::NumeralEx& LastScore() const { return saveData_.LastScore(); }
  RankingClassChangeDirectionType ClassChangeDirection() const { return saveData_.ClassChangeDirection(); }
  bool IsDailyReward() const { return saveData_.IsDailyReward(); }
  bool IsClassUpReward() const { return saveData_.IsClassUpReward(); }
  bool IsTopOrderReward() const { return saveData_.IsTopOrderReward(); }
  void UseAdBattleCount();
  void AddGemBattleCount();
  void GettingDailyReward();
  void GettingClassUpReward();
  void GettingTopOrderReward();
  void ResetClassChangeDirectionType();
  Callbacks<> OnGettingDailyReward;

  // Seconds left in the running term, and until the next one; 0 without league data.
  int64_t GetRankingBattleRemainingTime() const;
  int64_t GetRankingBattleNextTime() const;
  // A term runs now.
  bool IsHeld() const;

  // The server's answers; each reply is stored before the callback runs.
  void GetRankingLeagueData(bool isBackground, std::function<void()> callback, std::function<void(int32_t)> onError);
  void GetRankingBattleOwnData(std::function<void()> callback, std::function<void(int32_t)> onError);
  void GetRankingBattleMaintenance(std::function<void()> callback, std::function<void(int32_t)> onError);
  const std::optional<Data::Network::RankingBattleMaintenanceData>& RankingBattleMaintenanceData() const {
    return rankingBattleMaintenanceData_;
  }

  // The battle on ranking stage row `id` at the current class; none without the rows.
  std::unique_ptr<RankingBattleStageData> GetBattleStageData(int32_t id) const;
  // The enemy rates of a normal stage id.
  void GetStrengRate(int32_t stageId, Utility::NumeralEx& hitPoint, Utility::NumeralEx& attack,
                     Utility::NumeralEx& bossHitPoint, Utility::NumeralEx& bossAttack) const;

  // The last league reply, or none; stored with the game second it arrived.
  const std::optional<Data::Network::RankingLeagueData>& RankingLeagueData() const { return rankingLeagueData_; }
  void SetRankingLeagueData(const Data::Network::RankingLeagueData& data);

  Callbacks<> OnUpdateNowRankingClass;
  Callbacks<> OnUpdateRankingLeagueData;
  Callbacks<> OnConsecutivePlayBonusCount;
  Callbacks<> OnChallengeBonusStatus;

  // The reminder of the next term (scheduled anew by the settings' switch).
  void SetNotification() const;

 private:
  DopingItemStatusData dopingItemStatusData_{*this};
  int64_t dopingEffectEndTime_ = 0;
  float rankingBattleTime_ = 0;
  Data::RankingBattleSaveData saveData_;
  int32_t consecutivePlayBonusCount_ = 0;
  RankingBattleChallengeBonusStatus challengeBonusStatus_ = RankingBattleChallengeBonusStatus::None;
  std::optional<Data::Network::RankingLeagueData> rankingLeagueData_;
  std::optional<Data::Network::RankingOwnUserData> rankingOwnUserData_;
  std::optional<Data::Network::RankingBattleMaintenanceData> rankingBattleMaintenanceData_;
  StageDataController* stageDataController_ = nullptr;
  std::vector<std::unique_ptr<RankingBattleData>> rankingBattleDataList_;
  SkillManager* skillManager_ = nullptr;
  UserStatusManager* userStatusManager_ = nullptr;
  std::vector<Data::RankingBattleShopSaveData> shopList_;
  int64_t lineupUpdateTime_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  void SkillUpdate();
  int64_t dataGetTiming_ = 0;
  bool isDirty_ = false;
};

}  // namespace Orvane
