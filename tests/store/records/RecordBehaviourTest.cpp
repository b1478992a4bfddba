// What a newly made record holds, the summon rows that keep their concrete types through
// a save file, the previous-life item amounts, and where a load never runs constructor
// logic.
#include "store/groups/ProgressGroups.h"
#include "store/groups/SaveFixture.h"
#include "store/groups/StatusGroups.h"

namespace savetest {
namespace {

using namespace Orvane;
using namespace Orvane::Data;
using Json = nlohmann::json;
using Utility::IntegerEx;
using Utility::NumeralEx;

class RecordBehaviourTest : public SaveFixture {};

TEST_F(RecordBehaviourTest, NewRecordsHoldTheirDefaults) {
  GuardianStatusSaveData guardian;
  // Not every default is zero: a new guardian starts at level 1, and a new stage below at cycle 1,
  // stage 1.
  EXPECT_EQ(guardian.Level(), 1);
  EXPECT_EQ(guardian.Id(), 0);
  EXPECT_EQ(guardian.Quantity(), 0);

  StageSaveData stage;
  EXPECT_EQ(stage.Cycle(), 1);
  EXPECT_EQ(stage.Stage(), 1);
  EXPECT_FALSE(stage.IsLoop());

  AdventureSaveData adventure;
  EXPECT_EQ(adventure.AutoAdventureCount(), 0);
  // The list starts with two empty places, not with no entries, so both can be indexed at once.
  EXPECT_EQ(adventure.AdventureComradeList(), (std::vector<int32_t>{0, 0}));

  EXPECT_EQ(CostumeEquipSaveData().CostumeType(), CostumeType::All);
  EXPECT_EQ(CanningSaveData().CanningType(), CanningType::AttackUp);
  EXPECT_EQ(static_cast<int32_t>(NoticeIconSaveData().NoticeSetting()), 0);
  EXPECT_EQ(static_cast<int32_t>(NoticeIconSaveData().NoticeStatus()), 0);
  EXPECT_EQ(ComradeStatusSaveData().f, 0);

  RankingBattleSaveData league;
  EXPECT_EQ(league.NowRankingClass(), RankingClass::Beginner);
  EXPECT_EQ(league.HighestRankingClass(), RankingClass::Beginner);
  EXPECT_EQ(league.LastRankingClass(), RankingClass::Beginner);
  EXPECT_EQ(league.ClassChangeDirection(), RankingClassChangeDirectionType::None);
  EXPECT_EQ(league.Score().a, 0);
  EXPECT_EQ(league.Score().b, 0);
  EXPECT_EQ(league.LastScore().b, 0);

  ItemStatusSaveData item;
  EXPECT_EQ(item.FinQuantity().Value(), 0);
  EXPECT_EQ(item.InfQuantity().Value(), 0);
  EXPECT_EQ(SpecialStatusSaveData().LimitTime(), 0);
  EXPECT_EQ(ShopSaveData().SaleId(), 0);
  // A new record has no list at all, which is not the same as an empty one.
  EXPECT_EQ(PreviousLifeDungeonSaveData().PreviousLifeDungeonCharacterSaveDataList(), std::nullopt);
}

TEST_F(RecordBehaviourTest, EachNewRecordMasksWithItsOwnSeed) {
  KizunaBoostSaveData first;
  KizunaBoostSaveData second;
  first.SetLevel(5);
  second.SetLevel(5);
  // Both records hold level 5, so the stored values differ only because the seeds do. One seed
  // shared by the records would show equal values as equal numbers.
  EXPECT_NE(first.seed, second.seed);
  EXPECT_NE(first.b, second.b);
  for (const auto* r : {&first, &second}) {
    // Bits 31 and 63 of a seed stay clear, so neither the seed nor its low 32 bits taken as an
    // int32_t is negative.
    EXPECT_EQ(r->seed & (int64_t{1} << 31), 0);
    EXPECT_EQ(r->seed & (int64_t{1} << 62 << 1), 0);
  }
  // A zero is stored as the seed's low 32 bits.
  EXPECT_EQ(first.a, static_cast<int32_t>(first.seed));
  EXPECT_EQ(first.Level(), 5);
}

TEST_F(RecordBehaviourTest, HasIsAPositiveQuantity) {
  const struct {
    int32_t quantity;
    bool has;
  } cases[] = {{0, false}, {1, true}, {7, true}, {-1, false}};
  // Has compares with zero and does not just test for a non-zero value: -1 counts as not having
  // the item. It is asked through the interface, as code handling level-up items of several kinds
  // would see it.
  for (const auto& c : cases) {
    WeaponStatusSaveData weapon;
    weapon.SetQuantity(c.quantity);
    const ILevelUpItemSaveData& face = weapon;
    EXPECT_EQ(face.Has(), c.has) << c.quantity;
  }
}

TEST_F(RecordBehaviourTest, NewSummonRowsTakeTheirSeedFromTheDeviceClockAndTheGroupConstants) {
  FixDeviceClock(34, 56, 789);
  NormalGachaSaveData specialMove(GachaType::SpecialMove);
  // The seed is minute x 100000 + pool factor x second x 1000 + millisecond. For 34:56.789 and the
  // factor 2 that is 3,400,000 + 112,000 + 789 = 3,512,789.
  EXPECT_EQ(specialMove.Seed(), 34 * 100000 + 2 * 56 * 1000 + 789);
  EXPECT_EQ(specialMove.GachaType(), GachaType::SpecialMove);
  EXPECT_EQ(specialMove.Level(), 1);
  EXPECT_EQ(specialMove.Count(), 0);
  EXPECT_EQ(specialMove.AddCount(), 0);
  EXPECT_EQ(specialMove.AdGachaLotCount(), DS::Gacha::AdGachaMinCount);
  EXPECT_EQ(specialMove.AdRemainingCount(), DS::Gacha::AdGachaLotteryCount);
  EXPECT_EQ(specialMove.NextAdLotTime(), 0);
  EXPECT_EQ(specialMove.LostGachaCount(), 0);

  GuardianGachaSaveData guardian(GachaType::Guardian);
  // The guardian pool has the factor 4: 3,400,000 + 224,000 + 789 = 3,624,789, so at the same
  // moment it gets another seed than the pool above.
  EXPECT_EQ(guardian.Seed(), 34 * 100000 + 4 * 56 * 1000 + 789);
  EXPECT_EQ(guardian.RemainingCount(), 0);
  EXPECT_EQ(guardian.AdGachaLotCount(), DS::Gacha::GuardianAdGachaMinCount);
  // A new guardian row starts with no ad draws left, while a normal row starts with
  // AdGachaLotteryCount of them.
  EXPECT_EQ(guardian.AdRemainingCount(), 0);

  // At second 0 every pool shares minute x 100000 + millisecond; the largest seed fits.
  FixDeviceClock(12, 0, 345);
  // The pool factor multiplies the seconds and has no effect at 0: both seeds are 1,200,000 + 345
  // = 1,200,345.
  EXPECT_EQ(NormalGachaSaveData(GachaType::WeaponArmor).Seed(), NormalGachaSaveData(GachaType::Tactics).Seed());
  FixDeviceClock(59, 59, 999);
  // With the guardian factor this is 5,900,000 + 236,000 + 999.
  EXPECT_EQ(GuardianGachaSaveData(GachaType::Guardian).Seed(), 6'136'999);
}

TEST_F(RecordBehaviourTest, SummonRowsKeepTheirConcreteTypesThroughASaveFile) {
  FixDeviceClock(1, 2, 3);
  auto weaponArmor = std::make_shared<NormalGachaSaveData>(GachaType::WeaponArmor);
  weaponArmor->SetCount(120);
  weaponArmor->SetAddCount(15);
  weaponArmor->SetLostGachaCount(4);
  weaponArmor->SetNextAdLotTime(1'700'000'000);
  auto specialMove = std::make_shared<NormalGachaSaveData>(GachaType::SpecialMove);
  auto tactics = std::make_shared<NormalGachaSaveData>(GachaType::Tactics);
  auto guardian = std::make_shared<GuardianGachaSaveData>(GachaType::Guardian);
  guardian->SetRemainingCount(8);
  guardian->SetAdRemainingCount(2);
  // The order of this list is the order of the rows after the load, and the indexes below rely on
  // it.
  DS::Gacha::SaveGachaDataList({weaponArmor, specialMove, tactics, guardian});
  SyncAndReopen();

  // Another moment on the device clock: a load must not take a new clock seed.
  FixDeviceClock(40, 41, 42);
  const GachaSaveDataList rows = DS::Gacha::LoadGachaDataList();
  ASSERT_EQ(rows.size(), 4u);
  // The list holds base pointers, so the cast tells which class the load really made: it gives
  // null for any other.
  const auto* wa = dynamic_cast<const NormalGachaSaveData*>(rows[0].get());
  ASSERT_NE(wa, nullptr);
  EXPECT_EQ(wa->GachaType(), GachaType::WeaponArmor);
  EXPECT_EQ(wa->Seed(), weaponArmor->Seed());
  // Seed() is the draw seed and the seed field is the one that masks the row's values; both have
  // to come back from the file.
  EXPECT_EQ(wa->seed, weaponArmor->seed);
  EXPECT_EQ(wa->Count(), 120);
  EXPECT_EQ(wa->AddCount(), 15);
  EXPECT_EQ(wa->LostGachaCount(), 4);
  EXPECT_EQ(wa->NextAdLotTime(), 1'700'000'000);
  EXPECT_EQ(wa->z->Seed(), weaponArmor->z->Seed());  // the secure value keeps its own seed
  for (size_t i : {size_t{1}, size_t{2}}) EXPECT_NE(dynamic_cast<const NormalGachaSaveData*>(rows[i].get()), nullptr);
  const auto* g = dynamic_cast<const GuardianGachaSaveData*>(rows[3].get());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GachaType(), GachaType::Guardian);
  EXPECT_EQ(g->RemainingCount(), 8);
  EXPECT_EQ(g->AdRemainingCount(), 2);
  EXPECT_EQ(g->AdGachaLotCount(), DS::Gacha::GuardianAdGachaMinCount);
  // The saved seed is 100,000 + 8,000 + 3 = 108,003. A constructor run during the load would have
  // made 4,164,042 from the new clock and changed the draws to come.
  EXPECT_EQ(g->Seed(), guardian->Seed());

  // The stored value of AddCount is masked with the secure value's own seed.
  const Json stored = Stored(K::UserStatus).at("GachaSaveData");
  // The type name stored with the row is what lets a list of base pointers be rebuilt with the
  // right classes.
  EXPECT_EQ(stored.at(0).at("$type"), "NormalGachaSaveData");
  EXPECT_EQ(stored.at(3).at("$type"), "GuardianGachaSaveData");
  EXPECT_NE(stored.at(0).at("z").at("a"), 15);
}

TEST_F(RecordBehaviourTest, SummonRowsStoredWithoutSecureValuesReadZeroAndKeepWhatIsWritten) {
  // A row as an older file may hold it: no z, no h, and no type name.
  NormalGachaSaveData source(GachaType::Tactics);
  // The row is turned into JSON first and then stripped, so the rest of it is just what a real
  // save writes.
  Json row = source;
  row.erase("z");
  row.erase("h");
  row.erase("$type");
  Json guardianRow = GuardianGachaSaveData(GachaType::Guardian);
  guardianRow.erase("$type");
  DS::SaveData(K::UserStatus, "GachaSaveData", Json::array({row, guardianRow}));
  SyncAndReopen();

  GachaSaveDataList rows = DS::Gacha::LoadGachaDataList();
  ASSERT_EQ(rows.size(), 2u);
  auto* normal = dynamic_cast<NormalGachaSaveData*>(rows[0].get());
  ASSERT_NE(normal, nullptr);
  EXPECT_NE(dynamic_cast<GuardianGachaSaveData*>(rows[1].get()), nullptr);  // chosen by its pool
  EXPECT_EQ(normal->AddCount(), 0);
  EXPECT_EQ(normal->LostGachaCount(), 0);
  // The draw seed does not depend on the parts taken out, so it is still the one the source row
  // had.
  EXPECT_EQ(normal->Seed(), source.Seed());
  // The row was loaded without its secure values, so writing must work without them in the file.
  // The second save and reopen shows that the amounts are stored and not just held in memory.
  normal->SetAddCount(9);
  normal->SetLostGachaCount(2);
  DS::Gacha::SaveGachaDataList(rows);
  SyncAndReopen();
  rows = DS::Gacha::LoadGachaDataList();
  const auto* reread = dynamic_cast<const NormalGachaSaveData*>(rows[0].get());
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->AddCount(), 9);
  EXPECT_EQ(reread->LostGachaCount(), 2);
}

TEST_F(RecordBehaviourTest, ADamagedFieldCostsOnlyThatField) {
  ShopSaveData shop;
  shop.SetGroup(3);
  shop.SetBuyCount(2);
  // Two equal rows, of which only the first is damaged, so the second shows what an undamaged read
  // gives.
  Json stored = Json::array({shop, shop});
  stored[0]["c"] = "not a number";
  DS::SaveData(K::UserStatus, "ShopData", stored);
  const auto rows = DS::Shop::LoadShopSaveDataList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Group(), 3);
  // The count falls back to 0 while the group beside it stays 3, and the row is kept in the list,
  // so the rows after it do not move up.
  EXPECT_EQ(rows[0].BuyCount(), 0);
  EXPECT_EQ(rows[1].BuyCount(), 2);
}

TEST_F(RecordBehaviourTest, PreviousLifeItemAmountsFollowTheItemsNumberKind) {
  ItemStatusSaveData gold;
  gold.SetId(300002);  // gold: a big-number item
  // The number has a digit index besides its value, and both must come through the copy unchanged;
  // an integer amount could not carry the second.
  gold.SetInfQuantity(NumeralEx(int64_t{150000000}, int16_t{3}));
  PreviousLifeContentItemSaveData fromGold;
  fromGold.SetData(gold);
  EXPECT_EQ(fromGold.Id(), 300002);
  const auto goldValue = fromGold.Value();
  // Value() answers in the number kind that the item id calls for, and asking for the other kind
  // gives null. The assertion therefore has to come before the dereferences below.
  ASSERT_NE(goldValue->AsNumeralEx(), nullptr);
  EXPECT_EQ(goldValue->AsNumeralEx()->Value(), 150000000);
  EXPECT_EQ(goldValue->AsNumeralEx()->DigitIndex(), 3);

  ItemStatusSaveData ticket;
  ticket.SetId(300010);
  ticket.SetFinQuantity(IntegerEx(int64_t{42}));
  PreviousLifeContentItemSaveData fromTicket;
  fromTicket.SetData(ticket);
  const auto ticketValue = fromTicket.Value();
  ASSERT_NE(ticketValue->AsIntegerEx(), nullptr);
  EXPECT_EQ(ticketValue->AsIntegerEx()->Value(), 42);

  // Copying between rows re-masks with the receiving row's seed.
  PreviousLifeContentItemSaveData copy;
  // This overload takes another row instead of an item status and copies the id along with the
  // amount.
  copy.SetData(fromTicket);
  EXPECT_EQ(copy.IntegerValue().Value(), 42);
  EXPECT_EQ(copy.Id(), 300010);

  // Adding adds both amounts and leaves the id; a row of zeros changes nothing.
  copy.AddData(fromTicket);
  // The row is added to a copy of itself: 42 + 42 = 84. The id was set by the copy and is not
  // touched here.
  EXPECT_EQ(copy.IntegerValue().Value(), 84);
  copy.AddData(PreviousLifeContentItemSaveData());
  EXPECT_EQ(copy.IntegerValue().Value(), 84);
  EXPECT_EQ(copy.NumeralValue().Value(), 0);
  // AddData does not compare the ids: the gold row takes over the 84 tickets as an integer amount
  // and stays a gold row. Pairing rows of the same item is left to the caller.
  fromGold.AddData(copy);
  EXPECT_EQ(fromGold.Id(), 300002);
  EXPECT_EQ(fromGold.IntegerValue().Value(), 84);
}

}  // namespace
}  // namespace savetest
