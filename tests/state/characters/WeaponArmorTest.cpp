/*
 * Tests weapons and armour: their rate curves and values by level, the rules for equipping, the
 * battle picture that follows the equipped weapon, and what survives a restart. The value tests
 * work on static functions and hand-made rows. The others open a player, add items and equip by
 * id, since an item has to be owned before it can be equipped. Picture loads finish only when the
 * test completes them on the fake loader, which lets it choose their order. The loading tests
 * write ids or rows straight to the store and then restart.
 */
#include "shell/FakeAssetLoader.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"

namespace state_test {
namespace {

using Orvane::ArmorStatusController;
using Orvane::WeaponStatusController;

// Rates are NumeralEx values; the comparison macros below need plain doubles.
double D(const NumeralEx& n) { return static_cast<double>(n); }

TEST(WeaponArmorRates, AssaultAndHeartRatesByLevel) {
  EXPECT_DOUBLE_EQ(D(WeaponStatusController::AssultRateOf(0)), 1);
  // 1 + 1.175^level / 10: level 2 gives 1 + 1.380625 / 10, about 1.138. Level 0 is exactly 1 and
  // does not follow the formula.
  EXPECT_NEAR(D(WeaponStatusController::AssultRateOf(1)), 1.1175, 1e-6);
  EXPECT_NEAR(D(WeaponStatusController::AssultRateOf(2)), 1 + 1.175 * 1.175 / 10, 1e-6);
  // Widened from float on purpose: over 100 multiplications the small gap between 1.12f and 1.12
  // would grow.
  const double f = 1.12f;      // single precision, as the rows
  const double g = 1.12f - 0.01f;
  struct Case {
    int32_t level;
    double rate;
  };
  // Unlike the weapon curve, level 0 follows the formula: 1 + 1 / 10 = 1.1. The factor is 1.12 for
  // the first 100 levels and falls by 0.01 for the next block, so level 101 is the first to
  // multiply by 1.11. The levels sit on both sides of that border.
  const Case cases[] = {
      {0, 1.1},
      {1, 1.112},
      {2, 1 + f * f / 10},
      {100, 1 + std::pow(f, 100) / 10},
      {101, 1 + std::pow(f, 100) * g / 10},
      {150, 1 + std::pow(f, 100) * std::pow(g, 50) / 10},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(D(ArmorStatusController::HeartRateOf(c.level)), c.rate, c.rate * 1e-6) << c.level;
  // The factor stops falling at 1.05 (reached by the eighth block).
  const double late = D(ArmorStatusController::HeartRateOf(1000)) - 1;
  const double previous = D(ArmorStatusController::HeartRateOf(900)) - 1;
  EXPECT_NEAR(late / previous, std::pow(1.05f, 100), std::pow(1.05, 100) * 1e-5);
}

TEST(WeaponArmorValues, AttackAndHitPointsByLevelAndRate) {
  Orvane::Data::WeaponStatusMasterData row;
  row.a = 100001;
  row.c = 10;   // base attack
  row.d = 0.5f; // rising
  row.e = 10;
  row.f = 5;
  Orvane::Data::WeaponStatusSaveData save;
  save.SetId(100001);
  save.SetLevel(1);
  save.SetQuantity(1);
  Orvane::WeaponStatusData weapon(row, save, nullptr);
  EXPECT_FLOAT_EQ(weapon.DefaultAttack(), 10);
  save.SetLevel(3);
  Orvane::WeaponStatusData third(row, save, nullptr);
  EXPECT_FLOAT_EQ(third.DefaultAttack(), 20);
  third.SetAttackRate(1.2f);
  // The set rate multiplies the default attack: 20 * 1.2 = 24. DefaultAttack and DefaultValue keep
  // 20.
  EXPECT_FLOAT_EQ(third.Attack(), 24);
  // AttackRate is not the getter for SetAttackRate: 1.2 was set, and 1.24 comes back.
  EXPECT_FLOAT_EQ(third.AttackRate(), 1.24f);
  EXPECT_FLOAT_EQ(third.DefaultValue(), 20);
  EXPECT_FLOAT_EQ(third.Value(), 24);
  EXPECT_EQ(third.Description(), "24");

  Orvane::Data::ArmorStatusMasterData armorRow;
  armorRow.a = 200001;
  armorRow.c = 50;
  armorRow.d = 0.2f;
  armorRow.e = 10;
  Orvane::Data::ArmorStatusSaveData armorSave;
  armorSave.SetId(200001);
  armorSave.SetLevel(4);
  armorSave.SetQuantity(1);
  Orvane::ArmorStatusData armor(armorRow, armorSave, nullptr);
  EXPECT_FLOAT_EQ(armor.HitPoint(), 80);
  EXPECT_FLOAT_EQ(armor.HitPointRate(), 1.8f);
}

class WeaponArmorTest : public StateTest {};

TEST_F(WeaponArmorTest, EquippingTakesOnlyOwnedItemsAndTheSameOneChangesNothing) {
  PlayerDataManager& p = Open();
  WeaponStatusController& weapons = p.GetWeaponStatusController();
  ArmorStatusController& armors = p.GetArmorStatusController();
  // The default is equipped without being owned; ownership is checked when equipping, not for this
  // starting state.
  EXPECT_EQ(weapons.EquipmentId(), 100001);  // nothing saved: the default
  EXPECT_EQ(armors.EquipmentId(), 200001);
  int changes = 0;
  weapons.OnChangeEquipment += [&] { ++changes; };
  EXPECT_FALSE(weapons.SetEquipmentId(100002));  // not owned
  EXPECT_FALSE(weapons.SetEquipmentId(999));     // no such weapon
  EXPECT_FALSE(weapons.IsDirty());
  weapons.AddItem(100001, 1);
  weapons.AddItem(100002, 1);
  // Clears the mark left by adding items, so that IsDirty below tells about the equip calls alone.
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  // Asking for the equipped weapon counts as success but raises no event and leaves nothing to
  // save.
  EXPECT_TRUE(weapons.SetEquipmentId(100001));  // already equipped
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(weapons.IsDirty());
  EXPECT_TRUE(weapons.SetEquipmentId(100002));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(weapons.IsDirty());
  EXPECT_EQ(weapons.EquipmentWeaponData()->Id(), 100002);
  // The highest owned item: the stronger of the two; none when nothing is owned.
  EXPECT_EQ(weapons.GetHighestAttackData()->Id(), 100002);
  EXPECT_EQ(armors.GetHighestHitPointData(), nullptr);
  armors.AddItem(200001, 1);
  EXPECT_TRUE(armors.SetEquipmentId(200001));
  EXPECT_FALSE(armors.SetEquipmentId(200002));
}

TEST_F(WeaponArmorTest, EqualAttacksGoToTheEarlierWeaponAndRatesReachTheTotal) {
  PlayerDataManager& p = Open();
  WeaponStatusController& weapons = p.GetWeaponStatusController();
  weapons.AddItem(100001, 1);
  weapons.AddItem(100002, 1);
  // Both attacks are read before any rate is set, because their quotient is the rate that lifts
  // the first weapon to the second.
  const float a1 = weapons.WeaponStatusDataList()[0]->Attack();
  const float a2 = weapons.WeaponStatusDataList()[1]->Attack();
  // Rates that bring both to the same attack.
  int added = 0;
  weapons.OnAddAttackValue += [&] { ++added; };
  weapons.SetAttackRate({{100001, a2 / a1}});
  EXPECT_EQ(added, 1);
  EXPECT_FLOAT_EQ(weapons.WeaponStatusDataList()[0]->Attack(), a2);
  // On a tie the earlier weapon in the list is kept, so a later one has to be strictly stronger to
  // win.
  EXPECT_EQ(weapons.GetHighestAttackData()->Id(), 100001);
  // The total sums the owned weapons with their rates applied: two at a2 each. Weapons not owned
  // add nothing.
  EXPECT_NEAR(D(weapons.TotalAttackValue()), 2.0 * a2, 1e-3);
}

TEST_F(WeaponArmorTest, ASupersededBattlePictureIsDroppedAndTheLastRequestWins) {
  PlayerDataManager& p = Open();
  FakeAssetLoader loader;
  Orvane::ResourceManager resources(loader);
  WeaponStatusController& weapons = p.GetWeaponStatusController();
  // The controller gets a plain pointer to a local, so resources and the loader behind it must
  // live as long as weapons are equipped here.
  weapons.SetResourceManager(&resources);
  for (int32_t id : {100001, 100002, 100003, 100004}) weapons.AddItem(id, 1);
  int pictures = 0;
  weapons.OnChangeBattleWeaponSprite += [&] { ++pictures; };
  ASSERT_TRUE(weapons.SetEquipmentId(100002));
  ASSERT_TRUE(weapons.SetEquipmentId(100003));
  // One load for each of the two equips; setting the resource manager asked for no picture of the
  // weapon already equipped.
  ASSERT_EQ(loader.pending.size(), 2u);
  // The newer request lands first, so the older one arrives when its weapon is no longer equipped.
  loader.CompleteKey("Assets/AssetBundle/BattleWeapon/BattleWeapon_0003.png");
  EXPECT_EQ(pictures, 1);
  loader.CompleteKey("Assets/AssetBundle/BattleWeapon/BattleWeapon_0002.png");  // superseded: dropped
  EXPECT_EQ(pictures, 1);
  ASSERT_NE(weapons.BattleWeaponSprite(), nullptr);
  EXPECT_EQ(weapons.BattleWeaponSprite()->Key(), "Assets/AssetBundle/BattleWeapon/BattleWeapon_0003.png");
  // Back to the first: its picture replaces the third's, which is released.
  ASSERT_TRUE(weapons.SetEquipmentId(100001));
  loader.CompleteAll();
  EXPECT_EQ(pictures, 2);
  EXPECT_EQ(weapons.BattleWeaponSprite()->Key(), "Assets/AssetBundle/BattleWeapon/BattleWeapon_0001.png");
  // The lookup now comes back empty, which shows that the controller gave up its hold on the
  // replaced picture.
  EXPECT_FALSE(resources.GetBattleWeapon("BattleWeapon_0003"));
  // Back to the weapon whose picture is shown: the change is announced, nothing loads,
  // and the load still in flight for the other one is dropped when it lands.
  int changes = 0;
  weapons.OnChangeEquipment += [&] { ++changes; };
  ASSERT_TRUE(weapons.SetEquipmentId(100004));
  ASSERT_EQ(loader.pending.size(), 1u);
  ASSERT_TRUE(weapons.SetEquipmentId(100001));
  EXPECT_EQ(changes, 2);
  // Still only the load for 100004: the picture of 100001 is already held and is not requested
  // again.
  EXPECT_EQ(loader.pending.size(), 1u);
  loader.CompleteAll();
  EXPECT_EQ(pictures, 2);
  EXPECT_EQ(weapons.BattleWeaponSprite()->Key(), "Assets/AssetBundle/BattleWeapon/BattleWeapon_0001.png");
}

TEST_F(WeaponArmorTest, ItemsLevelsQuantitiesAndEquipmentSurviveSaveAndRestart) {
  PlayerDataManager& p = Open();
  WeaponStatusController& weapons = p.GetWeaponStatusController();
  ArmorStatusController& armors = p.GetArmorStatusController();
  weapons.AddItem(100001, 30);
  weapons.AddItem(100002, 7);
  armors.AddItem(200003, 12);
  std::vector<Orvane::LevelUpItemStatusController::LevelUpData> levels;
  std::vector<Orvane::LevelUpItemStatusController::ExchangeData> exchanges;
  weapons.AllLevelUp(levels, exchanges);
  armors.AllLevelUp(levels, exchanges);
  ASSERT_TRUE(weapons.SetEquipmentId(100002));
  ASSERT_TRUE(armors.SetEquipmentId(200003));
  // Captures id, level and total quantity in list order, so a changed order fails the comparison
  // as well.
  auto snapshot = [](const auto& list) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> rows;
    for (const auto& item : list) rows.emplace_back(item->Id(), item->Level(), item->TotalQuantity());
    return rows;
  };
  // Taken after levelling and before the save, so the restarted player is compared with raised
  // levels and not with starting values.
  const auto weaponRows = snapshot(weapons.WeaponStatusDataList());
  const auto armorRows = snapshot(armors.ArmorStatusDataList());
  const int32_t totalLevel = weapons.TotalLevel();
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  const auto files = Files();
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  EXPECT_EQ(Files(), files);  // a second save without change writes nothing

  PlayerDataManager& again = Restart();
  EXPECT_EQ(snapshot(again.GetWeaponStatusController().WeaponStatusDataList()), weaponRows);
  EXPECT_EQ(snapshot(again.GetArmorStatusController().ArmorStatusDataList()), armorRows);
  EXPECT_EQ(again.GetWeaponStatusController().EquipmentId(), 100002);
  EXPECT_EQ(again.GetArmorStatusController().EquipmentId(), 200003);
  EXPECT_EQ(again.GetWeaponStatusController().TotalLevel(), totalLevel);
  EXPECT_GT(totalLevel, 2);
}

TEST_F(WeaponArmorTest, ASavedIdThatNamesNoItemEquipsTheDefault) {
  // Written past SetEquipmentId, which would refuse 123 as no weapon.
  Orvane::Data::DataStore::Weapon::SaveEquipmentId(123);
  Orvane::Data::DataStore::Armor::SaveEquipmentId(200003);
  Orvane::Data::DataStore::Sync();
  ClearLog();
  PlayerDataManager& p = Restart();
  EXPECT_EQ(p.GetWeaponStatusController().EquipmentId(), 100001);
  // Loading asks only that the id names an item: 200003 is kept although this test never adds that
  // armour.
  EXPECT_EQ(p.GetArmorStatusController().EquipmentId(), 200003);
  EXPECT_TRUE(Logged("saved weapon 123 is no weapon; 100001 is equipped"));
  EXPECT_FALSE(Logged("is no armour"));
}

TEST_F(WeaponArmorTest, TheFirstSavedRowOfAnIdCountsAndRowsOfNoWeaponAreDropped) {
  auto row = [](int32_t id, int32_t level) {
    Orvane::Data::WeaponStatusSaveData r;
    r.SetId(id);
    r.SetLevel(level);
    r.SetQuantity(1);
    return r;
  };
  // 100002 appears twice, with levels 5 and 9, and stands before 100001, so one list tests
  // duplicates, an unknown id and the order.
  Orvane::Data::DataStore::Weapon::SaveWeaponStatusData({row(100002, 5), row(999999, 3), row(100002, 9), row(100001, 2)});
  Orvane::Data::DataStore::Sync();
  PlayerDataManager& p = Restart();
  const WeaponStatusController& weapons = p.GetWeaponStatusController();
  EXPECT_EQ(weapons.GetDataLevelUpData(100002)->Level(), 5);
  EXPECT_EQ(weapons.GetDataLevelUpData(100001)->Level(), 2);
  // A weapon without a saved row still exists in the list, at level 1 and not owned.
  EXPECT_EQ(weapons.GetDataLevelUpData(100003)->Level(), 1);
  EXPECT_FALSE(weapons.GetDataLevelUpData(100003)->Has());
  // The unknown row leaves no entry behind, so looking it up gives null.
  EXPECT_EQ(weapons.GetDataLevelUpData(999999), nullptr);
  EXPECT_EQ(weapons.WeaponStatusDataList().front()->Id(), 100001);  // master order
}

}  // namespace
}  // namespace state_test
