#pragma once
// The seeded weighted draw of equipment-like items. Every draw starts from a stored
// 32-bit seed on the app-wide generator and hands back the generator's state after the
// draws, from which the caller takes its next seed; the global state is restored.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/GameTypes.h"
#include "platform/random/Random.h"
#include "state/player/AddItemData.h"
#include "store/master/ILotteryData.h"

namespace Orvane {
class PlayerDataManager;

class Lottery {
 public:
  enum class LotteryType : int32_t { WeaponArmor = 1, SpecialMove = 2, Tactics = 4, Guardian = 8, NormalAll = 7 };

  // The draws one item takes, in order: an integer, a float, an integer.
  class IRandom {
   public:
    virtual ~IRandom() = default;
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
  };

  // What the draws choose from: the enabled types with their cumulative tables, in
  // collection order, and one pool of item ids per rarity over all of them.
  struct Candidates {
    std::vector<std::pair<LotteryType, std::map<RarityType, float>>> types;
    std::array<std::vector<int32_t>, 8> pools;  // by RarityType, None unused
  };

  void Initialize(PlayerDataManager& playerDataManager) { playerDataManager_ = &playerDataManager; }
  // One table for all four types. The tables must outlive the draws.
  void SetRate(const Data::ILotteryData& lotteryData);
  void SetRate(const Data::ILotteryData& weaponLotteryData, const Data::ILotteryData& specialMoveLotteryData,
               const Data::ILotteryData& tacticsLotteryData, const Data::ILotteryData& guardianLotteryData);

  // count items of count 1 (merged per item when isSummarize); randomState is the
  // generator's state after the draws. No enabled type: an empty list, and the state
  // right after seeding.
  std::vector<AddItemData> Lot(int32_t count, LotteryType lotteryType, int32_t seed,
                               platform::random::State& randomState, bool isSummarize);

  // The enabled types and pools of the flags (drawing nothing).
  Candidates Collect(LotteryType lotteryType) const;
  // The item ids of count draws, three per item. A drawn rarity without candidates
  // takes the nearest commoner rarity that has some, else the nearest rarer one.
  static std::vector<int32_t> Draw(int32_t count, const Candidates& candidates, IRandom& random);
  // The rarity of a float draw on a cumulative table: the rarest whose entry reaches it.
  static RarityType RarityOf(const std::map<RarityType, float>& rateList, float x);

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  std::map<LotteryType, const Data::ILotteryData*> lotteryDataList_;
};

constexpr bool HasFlag(Lottery::LotteryType value, Lottery::LotteryType flag) {
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Orvane
