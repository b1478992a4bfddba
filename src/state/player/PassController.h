#pragma once
// The season pass: the season the server set, its ranks climbed with season points,
// the free and premium rewards claimed, the daily pass quests and the reminder of the
// next season.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/AppRecords.h"
#include "platform/async/Disposable.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/player/IQuestData.h"
#include "state/player/ItemPointController.h"
#include "state/player/StateOrderLog.h"
#include "store/master/QuestMasterData.h"
#include "store/records/ProgressRecords.h"

namespace Orvane {
class QuestDataController;
class SpecialStatusData;

// One quest of the pass's daily set; its reward is season points.
class PassQuestData final : public IQuestData {
 public:
  static constexpr int32_t MaxValue = 99999999;

  PassQuestData(const Data::PassQuestMasterData& master, const Data::PassQuestSaveData& save)
      : master_(master), save_(save) {}

  Orvane::MissionType MissionType() const override { return master_.MissionType(); }
  int32_t Id() const override { return master_.Id(); }
  int32_t Value() const override { return save_.Value(); }
  int32_t QuestValue() const override { return master_.QuestValue(); }
  bool IsReceive() const override { return save_.IsReceive(); }
  bool IsPossibleGetReward() const override { return !IsReceive() && Value() >= QuestValue(); }
  bool IsAd() const override { return false; }
  float Order() const override { return static_cast<float>(master_.Id()); }
  int32_t ItemId() const override { return 0; }
  Utility::IntegerEx ItemCount() const override { return master_.Value(); }
  void SetValue(int32_t value) override;
  bool GetReward() override;

  bool IsPremiumPass() const { return master_.IsPremiumPass(); }
  bool IsActive() const { return save_.IsActive(); }
  // Value 0, not claimed, not active.
  void Reset();
  void SetActive(bool isActive);

  const Data::PassQuestMasterData& PassQuestMasterData() const { return master_; }
  const Data::PassQuestSaveData& PassQuestSaveData() const { return save_; }

 private:
  Data::PassQuestMasterData master_;
  Data::PassQuestSaveData save_;
};

class PassController;

// The season points as an item (id -2).
class SeasonPointStatusData final : public IItemStatusData {
 public:
  explicit SeasonPointStatusData(PassController& pass);
  int32_t Id() const override { return -2; }
  std::string Name() const override;
  std::string Description() const override;
  RarityType Rarity() const override { return RarityType::None; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return iconSprite_; }
  bool Has() const override { return true; }
  // Season points never overflow.
  bool OverCheck(const Utility::IReadOnlyNumeralEx&) const override { return false; }

 private:
  std::shared_ptr<platform::assets::SpriteAsset> iconSprite_;
};

class PassController final : public IPointController {
 public:
  // Points per rank: rank r needs 75 x r in total.
  static constexpr int32_t RankUpNeedPoint = 75;
  // Ranks a season offers above its highest authored row.
  static constexpr int32_t ExtraRanks = 50;
  static constexpr int32_t FreeQuestCount = 4;
  static constexpr int32_t PremiumQuestCount = 2;

  PassController();
  ~PassController() override;
  PassController(const PassController&) = delete;
  PassController& operator=(const PassController&) = delete;

  void Initialize(QuestDataController& questDataController, SpecialStatusData* premiumPassStatusData);
  // Writes only when something changed.
  void SavePassData();
  void Dirty() { isDirty_ = true; }

  const std::vector<PassQuestData*>& PassQuestDataList() const { return questView_; }
  const std::vector<Data::PassReceaveSaveData>& PassReceaveSaveDataList() const { return receaveList_; }
  const std::vector<Data::PassMasterData>& PassMasterDataList() const { return passMasterDataList_; }
  int32_t MaxRank() const { return maxRank_; }
  int32_t RealTotalPoint() const { return realTotalPoint_; }
  int32_t GameTotalPoint() const { return gameTotalPoint_; }
  int32_t Rank() const { return rank_; }
  void SetRank(int32_t rank) { rank_ = rank; }
  int32_t Id() const { return passHeldData_.id; }
  const std::string& Token() const { return passHeldData_.token; }
  int64_t EndTime() const { return passHeldData_.endTime; }
  // Also when the title scene stored no season: nothing runs then.
  bool IsEnd() const;
  bool HasSeason() const { return hasSeason_; }
  bool IsMaxRank() const { return rank_ >= maxRank_; }
  bool IsPossibleRankUpReal() const { return int64_t{realTotalPoint_} >= RankStartPoint(rank_ + 1); }
  bool IsPossibleRankUpGame() const { return int64_t{gameTotalPoint_} >= RankStartPoint(rank_ + 1); }
  // The total that opens rank r (r - 1 rank-ups of 75).
  static int64_t RankStartPoint(int32_t rank);
  SeasonPointStatusData* GetSeasonPointStatusData() { return seasonPointStatusData_.get(); }
  const Data::PassMasterData* GuardianRewardData() const { return guardianRewardData_ ? &*guardianRewardData_ : nullptr; }
  const std::string& BackgroundFileName() const { return backgroundFileName_; }
  int32_t PassGuardianId() const { return passGuardianId_; }

  void AddPoint(int32_t point);
  void AddPointGame(int32_t point);
  void AddPointReal(int32_t point);
  void SetPointGame(int32_t point);
  void SetPointReal(int32_t point);
  // One rank, when both totals reach it and the season has room.
  void RankUp();
  void ReceaveReward(int32_t rank, bool isPass);
  bool IsReceaveReward(int32_t rank, bool isPass) const;
  // The day's set: every quest reset, four free and two premium ones drawn.
  void QuestReset();
  void SetPassNotification();

  // The rank gauge.
  int32_t Level() const override { return rank_; }
  int64_t TotalPoint() const override { return gameTotalPoint_; }
  bool IsMaxLevel() const override { return IsMaxRank(); }
  void RequestLevelUpTotalPoint(int64_t& lastRequestPoint, int64_t& requestPoint) override;

  Callbacks<> OnRankUp;
  Callbacks<> OnReceaveReward;
  Callbacks<> OnAddGameTotalPoint;
  Callbacks<> OnPossibleRankUp;
  Callbacks<> OnPassEnd;

 private:
  void StopEndWatch();

  bool isDirty_ = false;
  bool hasSeason_ = false;
  std::vector<std::unique_ptr<PassQuestData>> passQuestDataList_;
  std::vector<PassQuestData*> questView_;
  std::vector<Data::PassReceaveSaveData> receaveList_;
  std::vector<Data::PassMasterData> passMasterDataList_;
  Data::Network::PassHeldData passHeldData_;
  int32_t maxRank_ = 0;
  int32_t realTotalPoint_ = 0;
  int32_t gameTotalPoint_ = 0;
  int32_t rank_ = 0;
  std::unique_ptr<SeasonPointStatusData> seasonPointStatusData_;
  std::optional<Data::PassMasterData> guardianRewardData_;
  std::string backgroundFileName_;
  int32_t passGuardianId_ = 0;
  platform::async::DisposablePtr endDisposable_;
};

}  // namespace Orvane
