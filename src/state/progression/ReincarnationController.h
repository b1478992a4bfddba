#pragma once
// The reincarnations so far, loaded from and saved to the save store.
#include <cstdint>

#include "state/player/Callbacks.h"

namespace Orvane::Data {
class ReincarnationMasterData;
}

namespace Orvane {

class HeroStatusController;
class StageDataController;

class ReincarnationController {
 public:
  ReincarnationController();
  void Initialize(HeroStatusController& heroStatusController, StageDataController& stageDataController);
  // Writes only when the count changed.
  void SaveReincarnation();

  int32_t ReincarnationCount() const { return reincarnationCount_; }
  bool IsReincarnation() const { return reincarnationCount_ > 0; }
  void SetReincarnationCount(int32_t count);
  Callbacks<> OnChangeReincarnationCount;
  // The hero level that opens the ranking battle: none before its master rows come.
  int32_t OpenRankingBattleHeroLevel() const { return 0; }
  // The master row of the current count: the row of that count, else the highest count
  // below it; none without rows.
  const Data::ReincarnationMasterData* ReincarnationMasterData() const;

 private:
  int32_t reincarnationCount_ = 0;
  bool isDirty_ = false;
};

}  // namespace Orvane
