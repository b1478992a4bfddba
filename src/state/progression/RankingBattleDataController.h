#pragma once
// The ranking battle: so far the end of its boost time, loaded from and saved to the
// save store.
#include <cstdint>

#include "core/NumeralEx.h"
#include "state/characters/ISkillParent.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/progression/RankingClass.h"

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
  std::string Description() const override { return {}; }
  RarityType Rarity() const override { return RarityType::None; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override;
  // The boost runs.
  bool Has() const override;
  bool OverCheck(const Utility::IReadOnlyNumeralEx& /*value*/) const override { return false; }

 private:
  const RankingBattleDataController& owner_;
};

// Its own skill owner, with no lines until the class rows come.
class RankingBattleDataController : public SkillParentBase {
 public:
  RankingBattleDataController();
  void Initialize(HeroStatusController& heroStatusController, StageDataController& stageDataController,
                  ReincarnationController& reincarnationController, UserStatusManager& userStatusManager,
                  SkillManager& skillManager);
  // Writes only when the boost end changed.
  void SaveRankingData();

  DopingItemStatusData& GetDopingItemStatusData() { return dopingItemStatusData_; }
  int32_t Id() const override { return 0; }
  std::vector<const SkillData*> SkillDataList() const override { return {}; }

  // Game time in seconds when the boost ends.
  int64_t DopingEffectEndTime() const { return dopingEffectEndTime_; }
  // The boost runs `seconds` longer from the later of now and its current end.
  void StartDopingEffect(int64_t now, int32_t seconds);
  Callbacks<> OnDopingEffect;

  void AddRankingBattleTime(float seconds) { rankingBattleTime_ = seconds; }
  float ExtraRankingBattleTime() const { return rankingBattleTime_; }
  // The daily counters, lineup and challenge bonus start again.
  void DailyReset() { isDirty_ = true; }
  // The league and score sent after a favourite-character change.
  Orvane::RankingClass NowRankingClass() const { return nowRankingClass_; }
  const Utility::NumeralEx& Score() const { return score_; }

 private:
  DopingItemStatusData dopingItemStatusData_{*this};
  int64_t dopingEffectEndTime_ = 0;
  float rankingBattleTime_ = 0;
  Orvane::RankingClass nowRankingClass_{};
  Utility::NumeralEx score_;
  bool isDirty_ = false;
};

}  // namespace Orvane
