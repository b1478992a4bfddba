/*
 * Draws item ids from a seed in a repeatable way. Lot puts the shared generator on the seed, has
 * Collect gather the candidates and rate lists of the wanted types, lets Draw pick the ids, hands
 * the generator's end state to the caller and restores the earlier state. SetRate must come first,
 * because Collect reads the tables it registers. Draw knows the generator only through IRandom, so
 * another source of numbers can drive it.
 */
#include "state/progression/Lottery.h"

#include <fmt/format.h>

#include "state/player/EnumerableExtension.h"
#include "store/master/ReleaseContentDefine.h"
#include "platform/engine/Log.h"
#include "state/characters/LevelUpItemStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

// Common is missing because RarityOf falls back to it. The order matters: the first bound that x
// doesn't exceed wins.
constexpr RarityType kRarerFirst[] = {RarityType::God,  RarityType::Ultimate, RarityType::Legend,
                                      RarityType::Epic, RarityType::Rare,     RarityType::Uncommon};

// The draws of Lot on the app-wide generator.
class AppRandom final : public Lottery::IRandom {
 public:
  explicit AppRandom(platform::random::Generator& generator) : generator_(generator) {}
  // The upper end is exclusive for integers, which suits index draws, and inclusive for floats, so
  // x can equal the total itself.
  int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
    return generator_.Range(minInclusive, maxExclusive);
  }
  float Range(float minInclusive, float maxInclusive) override { return generator_.Range(minInclusive, maxInclusive); }

 private:
  platform::random::Generator& generator_;
};

void AddCandidate(Lottery::Candidates& out, RarityType rarity, int32_t id) {
  const auto r = static_cast<int32_t>(rarity);
  // The rarity becomes an index into the pools, so anything outside Common to God is logged and
  // dropped before it is used.
  if (r < static_cast<int32_t>(RarityType::Common) || r > static_cast<int32_t>(RarityType::God)) {
    platform::engine::Log::Error(fmt::format("lottery candidate {} has no rarity ({})", id, r));
    return;
  }
  out.pools[static_cast<size_t>(r)].push_back(id);
}

void AddLevelUpItems(const LevelUpItemStatusController& controller, Lottery::Candidates& out) {
  for (const LevelUpItemStatusData* item : controller.LevelUpItemStatusDataList())
    if (item != nullptr) AddCandidate(out, item->Rarity(), item->Id());
}

}  // namespace

void Lottery::SetRate(const Data::ILotteryData& lotteryData) {
  SetRate(lotteryData, lotteryData, lotteryData, lotteryData);
}

// Stores addresses only, so the four tables must live as long as draws are made with them.
void Lottery::SetRate(const Data::ILotteryData& weaponLotteryData, const Data::ILotteryData& specialMoveLotteryData,
                      const Data::ILotteryData& tacticsLotteryData, const Data::ILotteryData& guardianLotteryData) {
  lotteryDataList_.clear();
  lotteryDataList_[LotteryType::WeaponArmor] = &weaponLotteryData;
  lotteryDataList_[LotteryType::SpecialMove] = &specialMoveLotteryData;
  lotteryDataList_[LotteryType::Tactics] = &tacticsLotteryData;
  lotteryDataList_[LotteryType::Guardian] = &guardianLotteryData;
}

Lottery::Candidates Lottery::Collect(LotteryType lotteryType) const {
  Candidates out;
  if (playerDataManager_ == nullptr) return out;
  PlayerDataManager& p = *playerDataManager_;
  const auto enable = [&](LotteryType type) {
    const auto table = lotteryDataList_.find(type);
    if (table == lotteryDataList_.end() || table->second == nullptr) {
      platform::engine::Log::Error(fmt::format("no rate table for lottery type {}", static_cast<int32_t>(type)));
      // A type without a table still takes its place in the list, so the type draw keeps its
      // range. Its empty list has no total, which makes x 0 and the rarity Common.
      out.types.emplace_back(type, std::map<RarityType, float>{});
      return;
    }
    out.types.emplace_back(type, table->second->GetRateList());
  };
  // Weapons and armour share one entry in the type list, so together they are as likely as any
  // other single type.
  if (HasFlag(lotteryType, LotteryType::WeaponArmor)) {
    AddLevelUpItems(p.GetWeaponStatusController(), out);
    AddLevelUpItems(p.GetArmorStatusController(), out);
    enable(LotteryType::WeaponArmor);
  }
  // Content that isn't released adds neither candidates nor a rate list, so the type draw can't
  // land on it.
  if (HasFlag(lotteryType, LotteryType::SpecialMove) && p.IsRelease(ReleaseContentDefine::SpecialMoveContent())) {
    AddLevelUpItems(p.GetSpecialMoveStatusController(), out);
    enable(LotteryType::SpecialMove);
  }
  if (HasFlag(lotteryType, LotteryType::Tactics) && p.IsRelease(ReleaseContentDefine::TacticsContent())) {
    AddLevelUpItems(p.GetTacticsStatusController(), out);
    enable(LotteryType::Tactics);
  }
  if (HasFlag(lotteryType, LotteryType::Guardian)) {
    if (const Utility::MasterDataManager* master = PlayerDataManager::MasterData())
      for (const auto& row : master->GuardianStatusMasterDataList())
        AddCandidate(out, row.RarityType(), row.Id());
    enable(LotteryType::Guardian);
  }
  return out;
}

// Treats the rates as rising bounds, not as separate chances. With God at 1 and Ultimate at 5, an
// x of 1 gives God, 3 gives Ultimate, and a value above every bound gives Common.
RarityType Lottery::RarityOf(const std::map<RarityType, float>& rateList, float x) {
  // Ties go to the rarer rarity: a draw exactly on a boundary stays with the rarer one.
  for (RarityType rarity : kRarerFirst) {
    const auto entry = rateList.find(rarity);
    if (entry != rateList.end() && x <= entry->second) return rarity;
  }
  return RarityType::Common;
}

std::vector<int32_t> Lottery::Draw(int32_t count, const Candidates& candidates, IRandom& random) {
  std::vector<int32_t> ids;
  if (candidates.types.empty() || count <= 0) return ids;
  ids.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    // Each item takes three draws in a fixed order: type, rarity, item. The type draw is made even
    // with a single type, and skipping or swapping one would change every later result of the same
    // seed. The type selects only the rate list; the pools are shared by all collected types.
    const int32_t typeIndex = random.Range(0, static_cast<int32_t>(candidates.types.size()));
    const auto& rateList = candidates.types[static_cast<size_t>(typeIndex)].second;
    // The entry under None holds the upper end of the draw, not the rate of a rarity.
    const auto total = rateList.find(RarityType::None);
    const float x = random.Range(0.0f, total == rateList.end() ? 0.0f : total->second);
    const int32_t drawn = static_cast<int32_t>(RarityOf(rateList, x));
    // The nearest commoner rarity with candidates, else the nearest rarer one.
    int32_t chosen = 0;
    // Commoner rarities go first even if a rarer one is closer: with 4 drawn and only pools 2 and
    // 5 filled, 2 is chosen. The second loop runs only when this one finds nothing.
    for (int32_t r = drawn; r >= 1 && chosen == 0; --r)
      if (!candidates.pools[static_cast<size_t>(r)].empty()) chosen = r;
    for (int32_t r = drawn + 1; r <= static_cast<int32_t>(RarityType::God) && chosen == 0; ++r)
      if (!candidates.pools[static_cast<size_t>(r)].empty()) chosen = r;
    if (chosen == 0) {
      // No candidate at all: the item draw is still made so the seed chain stays the same.
      random.Range(0, 1);
      platform::engine::Log::Error("lottery without any candidate item");
      // The item is left out, so the result can be shorter than count.
      continue;
    }
    const auto& pool = candidates.pools[static_cast<size_t>(chosen)];
    // Picks by position, so repeating a result needs the same candidates in the same order as well
    // as the same seed.
    ids.push_back(pool[static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())))]);
  }
  return ids;
}

std::vector<AddItemData> Lottery::Lot(int32_t count, LotteryType lotteryType, int32_t seed,
                                      platform::random::State& randomState, bool isSummarize) {
  platform::random::Generator& generator = platform::random::App();
  // The generator is shared by the whole app, so its state is set aside here and put back after
  // the draw. Otherwise each lottery would restart everyone else's random sequence from its seed.
  const platform::random::State saved = generator.GetState();
  generator.InitState(seed);
  const Candidates candidates = Collect(lotteryType);
  AppRandom random(generator);
  const std::vector<int32_t> ids = Draw(count, candidates, random);
  // Has to be read before the restore below, which would replace it with the state from before the
  // draw.
  randomState = generator.GetState();
  generator.SetState(saved);

  std::vector<AddItemData> items;
  items.reserve(ids.size());
  // One entry of quantity 1 per draw, in draw order, so repeated ids stay separate unless
  // isSummarize is set.
  for (int32_t id : ids) items.emplace_back(id, int32_t{1});
  return isSummarize ? EnumerableExtension::Organize(items) : items;
}

}  // namespace Orvane
