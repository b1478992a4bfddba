/*
 * Builds the weapon list by pairing master rows with save rows, then keeps three derived things in
 * step with it: the assault rate, the total attack of owned weapons and the equipped weapon's
 * picture. Initialize must run first, as it fills the list the other methods walk and hooks the
 * recalculation to level changes. Equipping marks the state dirty and starts a picture load that
 * may finish later. Saving writes everything back, but only when dirty.
 */
#include "state/characters/WeaponStatusController.h"

#include <algorithm>

#include <fmt/format.h>

#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/player/PlayerDataManager.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::Weapon;

WeaponStatusData::WeaponStatusData(const Data::WeaponStatusMasterData& master, Data::WeaponStatusSaveData save,
                                   std::shared_ptr<platform::assets::SpriteAsset> icon)
    : master_(&master), save_(std::move(save)) {
  // Runs in the body, after master_ and save_ are set, so the virtual MasterData() and SaveData()
  // already give valid rows.
  SetIconSprite(std::move(icon));
  LevelUpItemStatusData::Initialize();
}

float WeaponStatusData::DefaultAttack() const {
  const float base = master_->BaseAttack();
  // With base 100 and rising 0.1, level 5 gives 100 + 0.1 x 100 x 4 = 140. The clamp makes level 0
  // give the base attack instead of less.
  return base + master_->RisingAttack() * base * static_cast<float>(std::max(Level() - 1, 0));
}

std::string WeaponStatusData::Description() const { return fmt::format("{}", Attack()); }

WeaponStatusController::WeaponStatusController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "WeaponStatusController");
}
WeaponStatusController::~WeaponStatusController() = default;

// May return null when neither source has a loader, so callers test the result before using it.
ResourceManager* WeaponStatusController::Resources() const {
  if (resourceManager_ != nullptr) return resourceManager_;
  return AppRootResource();
}

void WeaponStatusController::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "WeaponStatusController");
  weapons_.clear();
  const std::vector<Data::WeaponStatusSaveData> saved = Store::LoadWeaponStatusData();
  ResourceManager* resources = Resources();
  if (const auto* master = PlayerDataManager::MasterData())
    PairSavedRows(master->WeaponStatusMasterDataList(), saved, [&](const auto& row, Data::WeaponStatusSaveData save) {
      auto icon = resources != nullptr ? resources->GetIconWeapon(row.FileName()) : nullptr;
      weapons_.push_back(std::make_unique<WeaponStatusData>(row, std::move(save), std::move(icon)));
    });
  // The clear above left equipment_ pointing at a destroyed weapon if one was set, so it is
  // assigned anew before anything reads it.
  equipment_ = EquipSavedOrDefault(weapons_, Store::LoadEquipmentId(), DefaultEquipmentId, "weapon");
  battleWeaponSprite_ = nullptr;
  battleWeaponFileName_.clear();
  if (equipment_ != nullptr && resources != nullptr) {
    battleWeaponSprite_ = resources->GetBattleWeapon(equipment_->BattleFileName());
    // The name is recorded only with a picture in hand, so it names what is held and can later be
    // released.
    if (battleWeaponSprite_) battleWeaponFileName_ = equipment_->BattleFileName();
  }
  std::vector<LevelUpItemStatusData*> items;
  for (const auto& w : weapons_) items.push_back(w.get());
  ClearDirty();
  LevelUpItemStatusController::Initialize(std::move(items), Store::LoadAssaultLevel());
  // Needs the base Initialize first, since that call hands over the saved assault level that
  // ItemPointLevel() is read for.
  assultRate_ = AssultRateOf(ItemPointLevel());
  OnItemPointLevelUp += [this] { assultRate_ = AssultRateOf(ItemPointLevel()); };
  UpdateTotalAttackValue();
  OnLevelUp += [this](int32_t) { UpdateTotalAttackValue(); };
}

Utility::NumeralEx WeaponStatusController::AssultRateOf(int32_t level) {
  // Without this case level 0 would give 1.1, as 1.175 to the power 0 is 1. Level 1 gives 1.175 /
  // 10 + 1 = 1.1175, and level 10 about 1.50.
  if (level <= 0) return Utility::NumeralEx(1);
  Utility::NumeralEx rate = Utility::NumeralEx::Pow(Utility::NumeralEx(AttackUpperRate), static_cast<double>(level));
  rate.Division(10.0f);
  rate.Add(int32_t{1});
  return rate;
}

bool WeaponStatusController::SetEquipmentId(int32_t equipmentId) {
  WeaponStatusData* item = nullptr;
  for (const auto& w : weapons_)
    if (w->Id() == equipmentId) item = w.get();
  if (item == nullptr || !item->Has()) return false;
  // Equipping the current weapon again succeeds without marking anything dirty or raising the
  // callback.
  if (equipment_ != nullptr && equipment_->Id() == equipmentId) return true;
  Dirty();
  // Set before the picture call, which reads equipment_ both to start the load and to judge its
  // result.
  equipment_ = item;
  SetEquipBattleWeaponSprite();
  OnChangeEquipment.Invoke();
  return true;
}

// Needs a non-null equipment_. Switching from A to B and back to A while B loads returns early
// here, as A's picture is still held, and B's result is then dropped in the callback.
void WeaponStatusController::SetEquipBattleWeaponSprite() {
  const std::string previous = battleWeaponSprite_ ? battleWeaponFileName_ : std::string();
  const std::string wanted = equipment_->BattleFileName();
  if (previous == wanted) return;
  ResourceManager* resources = Resources();
  if (resources == nullptr) return;
  std::weak_ptr<int> alive = alive_;
  resources->LoadBattleWeapon(wanted, [this, alive, wanted, resources](std::shared_ptr<ResourceManager::Sprite> sprite) {
    // Must come before any member is touched, because the controller may be gone by now.
    if (alive.expired()) return;
    // The player changed weapons again while this one loaded: the later request wins.
    if (equipment_ == nullptr || equipment_->BattleFileName() != wanted) return;
    // Two loads of the same picture can both land; the name test keeps the second from releasing
    // the picture just taken.
    if (battleWeaponSprite_ && !battleWeaponFileName_.empty() && battleWeaponFileName_ != wanted)
      resources->ReleaseBattleWeapon(battleWeaponFileName_);
    battleWeaponSprite_ = std::move(sprite);
    battleWeaponFileName_ = wanted;
    OnChangeBattleWeaponSprite.Invoke();
  });
}

WeaponStatusData* WeaponStatusController::GetHighestAttackData() const {
  WeaponStatusData* best = nullptr;
  for (const auto& w : weapons_)
    if (w->Has() && (best == nullptr || w->Attack() > best->Attack())) best = w.get();
  return best;
}

void WeaponStatusController::SetAttackRate(const std::map<int32_t, float>& valueList) {
  // Rates replace the old ones and do not build up. A weapon missing from the map keeps its
  // earlier rate.
  for (const auto& w : weapons_)
    if (const auto it = valueList.find(w->Id()); it != valueList.end()) w->SetAttackRate(it->second);
  // Done before the callback, so handlers read the new total.
  UpdateTotalAttackValue();
  OnAddAttackValue.Invoke();
}

void WeaponStatusController::UpdateTotalAttackValue() {
  float total = 0;
  for (const auto& w : weapons_)
    if (w->Has()) total += w->Attack();
  totalAttackValue_.SetValue(Utility::NumeralEx(total));
}

void WeaponStatusController::SaveWeaponData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "WeaponStatusController");
  if (!isDirty) return;
  std::vector<Data::WeaponStatusSaveData> rows;
  rows.reserve(weapons_.size());
  for (const auto& w : weapons_) rows.push_back(w->WeaponStatusSaveData());
  Store::SaveWeaponStatusData(rows);
  Store::SaveAssaultLevel(ItemPointLevel());
  Store::SaveEquipmentId(EquipmentId());
  // Comes last, so an exception from a store call leaves the state dirty and the next save tries
  // again.
  ClearDirty();
}

}  // namespace Orvane
