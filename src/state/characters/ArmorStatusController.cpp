/*
 * Pairs armour master rows with their saved state, tracks the equipped armour, and turns levels
 * into hit points and a heart rate. Initialize builds the list first, picks the equipment from it,
 * hands the items and the heart level to the base controller, and only then computes the rate,
 * which reads that level. Later changes mark the controller dirty, and SaveArmorData writes rows,
 * heart level and equipped id together under that one flag.
 */
#include "state/characters/ArmorStatusController.h"

#include <algorithm>

#include <fmt/format.h>

#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::Armor;

ArmorStatusData::ArmorStatusData(const Data::ArmorStatusMasterData& master, Data::ArmorStatusSaveData save,
                                 std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), save_(std::move(save)) {
  SetIconSprite(std::move(icon));
  // Runs in the body, when master_ and save_ are set: the virtual MasterData() and SaveData() do
  // not resolve to this class while the base constructor runs.
  LevelUpItemStatusData::Initialize();
}

float ArmorStatusData::HitPoint() const {
  const float base = master_->BaseHitPoint();
  // The rise is a share of the base for each level above the first: base 100 with rising 0.1 gives
  // 100 at level 1 and 120 at level 3. Level 0 counts as level 1.
  return base + master_->RisingHitPoint() * base * static_cast<float>(std::max(Level() - 1, 0));
}

std::string ArmorStatusData::Description() const { return fmt::format("{}", HitPoint()); }

ArmorStatusController::ArmorStatusController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "ArmorStatusController");
}

void ArmorStatusController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ArmorStatusController");
  armors_.clear();
  const std::vector<Data::ArmorStatusSaveData> saved = Store::LoadArmorStatusData();
  ResourceManager* resources = AppRootResource();
  if (const auto* master = PlayerDataManager::MasterData())
    PairSavedRows(master->ArmorStatusMasterDataList(), saved, [&](const auto& row, Data::ArmorStatusSaveData save) {
      auto icon = resources != nullptr ? resources->GetIconGuard(row.FileName()) : nullptr;
      armors_.push_back(std::make_unique<ArmorStatusData>(row, std::move(save), std::move(icon)));
    });
  // equipment_ points into armors_, so it has to be chosen again after the list is rebuilt.
  equipment_ = EquipSavedOrDefault(armors_, Store::LoadEquipmentId(), DefaultEquipmentId, "armour");
  std::vector<LevelUpItemStatusData*> items;
  for (const auto& a : armors_) items.push_back(a.get());
  ClearDirty();
  LevelUpItemStatusController::Initialize(std::move(items), Store::LoadHeartLevel());
  SetHeartRate();
  OnItemPointLevelUp += [this] { SetHeartRate(); };
}

// Level 150 gives 1.12^100 * 1.11^50 / 10 + 1. Level 0 or below skips the loop and gives 1 / 10 +
// 1 = 1.1.
Utility::NumeralEx ArmorStatusController::HeartRateOf(int32_t level) {
  Utility::NumeralEx product(1);
  float factor = HitPointUpperRate;
  int64_t left = level;
  while (left > 0) {
    const int64_t n = std::min<int64_t>(left, 100);
    product = product * Utility::NumeralEx::Pow(Utility::NumeralEx(factor), static_cast<double>(n));
    // The floor is reached in the eighth block, from level 701 on.
    factor = std::max(factor + HitPointUpperRisingRate, 1.05f);
    left -= n;
  }
  product.Division(10.0f);
  product.Add(int32_t{1});
  return product;
}

bool ArmorStatusController::SetEquipmentId(int32_t equipmentId) {
  ArmorStatusData* item = nullptr;
  for (const auto& a : armors_)
    if (a->Id() == equipmentId) item = a.get();
  // An unknown or unowned armour is refused and the present equipment stays.
  if (item == nullptr || !item->Has()) return false;
  // Equipping the same armour again counts as success, but marks nothing dirty and fires no event.
  if (equipment_ != nullptr && equipment_->Id() == equipmentId) return true;
  Dirty();
  equipment_ = item;
  OnChangeEquipment.Invoke();
  return true;
}

ArmorStatusData* ArmorStatusController::GetHighestHitPointData() const {
  ArmorStatusData* best = nullptr;
  // The strict comparison keeps the earlier armour in list order on a tie; null comes back when
  // none is owned.
  for (const auto& a : armors_)
    if (a->Has() && (best == nullptr || a->HitPoint() > best->HitPoint())) best = a.get();
  return best;
}

void ArmorStatusController::SaveArmorData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ArmorStatusController");
  if (!isDirty) return;
  std::vector<Data::ArmorStatusSaveData> rows;
  rows.reserve(armors_.size());
  for (const auto& a : armors_) rows.push_back(a->ArmorStatusSaveData());
  Store::SaveArmorStatusData(rows);
  Store::SaveHeartLevel(ItemPointLevel());
  Store::SaveEquipmentId(EquipmentId());
  // Cleared last, so an exception from one of the writes leaves the changes marked as unsaved.
  ClearDirty();
}

}  // namespace Orvane
