/*
 * Computes what an offline claim pays and hands it out in one of two ways. GetOfflineRewardValue
 * joins the controller's rates with the stage's income and draws the items, leaving the claim
 * unrecorded. ReceiveOfflineReward computes and pays in one go, while GrantOfflineRewardValue pays
 * a value computed earlier. Both record the claim after paying, which restarts its interval and
 * stores the seed for the next draw.
 */
#include "state/progression/OfflineRewardValue.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/Define.h"
#include "platform/engine/Log.h"
#include "state/player/ItemType.h"
#include "state/player/PaymentType.h"
#include "state/player/PlayerDataManager.h"
#include "state/progression/Lottery.h"

namespace Orvane {

using Utility::NumeralEx;

// The stored seed moves only when a claim is recorded, so repeated calls with the same item count
// and stage rates draw the same items.
OfflineRewardValue GetOfflineRewardValue(PlayerDataManager& p, bool isAd) {
  const OfflineRewardController& offline = p.GetOfflineRewardController();
  OfflineRewardValue value;
  value.isAd = isAd;
  value.isPossible = isAd ? offline.IsPossibleAdOfflineReward() : offline.IsPossibleOfflineReward();

  int32_t rewardMinute = 0;
  NumeralEx goldRate, matatabiRate, adGoldRate, adMatatabiRate;
  float itemCountRate = 0, adItemCountRate = 0;
  int32_t addItemCount = 0;
  offline.GetRewardValue(rewardMinute, goldRate, matatabiRate, itemCountRate, adGoldRate, adMatatabiRate,
                         adItemCountRate, addItemCount);
  NumeralEx offlineGold, offlineMatatabi;
  float offlineItemAmount = 0;
  const Data::ILotteryData* rates = nullptr;
  p.GetStageDataController().GetOfflineRewardData(offlineGold, offlineMatatabi, offlineItemAmount, rates);

  value.rewardMinute = isAd ? OfflineRewardController::RewardUpMinute : rewardMinute;
  value.gold = offlineGold * (isAd ? adGoldRate : goldRate);
  value.matatabi = offlineMatatabi * (isAd ? adMatatabiRate : matatabiRate);
  // Only the income part is rounded down, and the flat addItemCount comes on top: 0.05 items a
  // minute over 90 minutes with addItemCount 1 give floor(4.5) + 1 = 5 draws.
  value.itemCount =
      addItemCount + static_cast<int32_t>(std::floor(offlineItemAmount * (isAd ? adItemCountRate : itemCountRate)));
  value.seed = isAd ? offline.AdOfflineRewardSeed() : offline.OfflineRewardSeed();
  // Stands when the stage has no rarity table: nothing is drawn, and a claim then stores the seed
  // it already had.
  value.nextSeed = value.seed;
  if (rates == nullptr) {
    platform::engine::Log::Error("offline reward: the stage has no rarity table, no items are drawn");
    value.itemCount = 0;
    return value;
  }
  Lottery lottery;
  lottery.Initialize(p);
  lottery.SetRate(*rates);
  platform::random::State next{};
  // Draws of the same item are merged, so the list can have fewer entries than itemCount.
  value.items = lottery.Lot(value.itemCount, Lottery::LotteryType::WeaponArmor, value.seed, next, true);
  value.nextSeed = Define::GetSeed(next);
  return value;
}

bool ReceiveOfflineReward(PlayerDataManager& p, bool isAd, OfflineRewardValue* paid) {
  OfflineRewardValue value = GetOfflineRewardValue(p, isAd);
  if (!value.isPossible) return false;
  std::vector<AddItemData> grant;
  grant.reserve(value.items.size() + 2);
  // Gold and matatabi become ordinary item entries, so a single AddItem call grants the whole
  // claim.
  for (const auto& [id, amount] : {std::pair{static_cast<int32_t>(ItemType::Gold), value.gold},
                                   std::pair{static_cast<int32_t>(ItemType::Matatabi), value.matatabi}}) {
    AddItemData item(id);
    item.SetCount(std::make_unique<Utility::NumeralExBox>(amount));
    grant.push_back(std::move(item));
  }
  for (const AddItemData& item : value.items) grant.push_back(item);
  p.AddItem(grant, PaymentType::Free);
  OfflineRewardController& offline = p.GetOfflineRewardController();
  if (isAd)
    offline.GetAdOfflineReward(value.nextSeed);
  else
    offline.GetOfflineReward(value.nextSeed);
  // Moved out last, because recording the claim above still reads the next seed.
  if (paid != nullptr) *paid = std::move(value);
  return true;
}

// Possibility is asked anew instead of read from value.isPossible, since the claim may have been
// paid after the value was prepared. Once it is recorded, the same value is refused until the
// interval has passed again. If the gold or matatabi entry is missing, that part is passed over
// and the rest is still granted.
bool GrantOfflineRewardValue(PlayerDataManager& p, const OfflineRewardValue& value) {
  OfflineRewardController& offline = p.GetOfflineRewardController();
  if (!(value.isAd ? offline.IsPossibleAdOfflineReward() : offline.IsPossibleOfflineReward())) return false;
  ItemStatusController& items = p.GetItemStatusController();
  if (ItemStatusData* gold = items.GetItemStatusData(ItemType::Gold)) gold->AddReal(value.gold, PaymentType::Free);
  if (ItemStatusData* matatabi = items.GetItemStatusData(ItemType::Matatabi))
    matatabi->AddReal(value.matatabi, PaymentType::Free);
  p.AddItemReal(value.items, PaymentType::Free);
  if (value.isAd)
    offline.GetAdOfflineReward(value.nextSeed);
  else
    offline.GetOfflineReward(value.nextSeed);
  return true;
}

// Grants nothing. A claim that is not possible still gets a line saying so, which makes the result
// three lines long in every case.
std::vector<std::string> OfflineRewardReportLines(PlayerDataManager& p) {
  std::vector<std::string> lines;
  for (bool isAd : {false, true}) {
    const OfflineRewardValue v = GetOfflineRewardValue(p, isAd);
    const char* name = isAd ? "ad" : "free";
    if (!v.isPossible) {
      lines.push_back(fmt::format("offline {} claim: not possible", name));
      continue;
    }
    std::string items;
    for (const AddItemData& item : v.items)
      items += fmt::format("{}{}x{}", items.empty() ? "" : " ", item.Id(), item.Count()->ToNormalString());
    lines.push_back(fmt::format("offline {} claim: {} minutes, gold {}, matatabi {}, {} items [{}], seed {} next seed {}",
                                name, v.rewardMinute, v.gold.ToNormalString(), v.matatabi.ToNormalString(),
                                v.itemCount, items, v.seed, v.nextSeed));
  }
  const BastetBenefitsController& benefits = p.GetBastetBenefitsController();
  lines.push_back(fmt::format("ad views: {}, level {}, hit point rate {}, attack rate {}", benefits.AdCount(),
                              benefits.Level(), benefits.HpRate(), benefits.AttackRate()));
  return lines;
}

}  // namespace Orvane
