// Every save record through a real, encrypted save file: each value comes back through
// its accessors, each masked record keeps its seed, and the stored file never holds the
// plain value of a masked field.
#include <functional>
#include <set>
#include <type_traits>

#include "core/RandomS.h"
#include "store/groups/AccountGroups.h"
#include "store/groups/ItemGroups.h"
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

// One record's check, split into two closures so that records of unrelated types fit in one
// vector. The test runs the save of every probe first, then syncs and reopens, then runs each
// verify. The kind picks the stored document that is afterwards searched for the hidden values, so
// it must be the kind the save function really writes to; with another kind the search would pass
// without looking at the record.
struct Probe {
  std::string name;
  K kind;
  std::function<void()> save;
  std::function<void()> verify;
  // Masked values that must not appear as any number of the stored file.
  std::vector<int64_t> hidden;
};

// Compares seeds only for records derived from MemoryProtector. The branch has to be if constexpr:
// for other records it is discarded at compile time, so a type with no seed member still compiles
// and the call does nothing.
template <typename R>
void ExpectSameSeed(const R& loaded, const R& saved, const std::string& name) {
  // is_base_of_v takes R as deduced from the arguments, so the check covers the outer record only
  // and does not descend into rows nested inside it.
  if constexpr (std::is_base_of_v<Utility::MemoryProtector, R>) {
    EXPECT_EQ(loaded.seed, saved.seed) << name << ": the load drew a new seed";
  }
}

// Builds the probe for records that are saved and loaded as a list, using a list of one. R is
// named at each call, because the generic lambdas passed as fill and check give the compiler
// nothing to deduce it from; once R is fixed they convert to the std::function types.
template <typename R>
Probe ListProbe(std::string name, K kind, void (*save)(const std::vector<R>&), std::vector<R> (*load)(),
                std::function<void(R&)> fill, std::function<void(const R&)> check, std::vector<int64_t> hidden) {
  // Both closures capture by value, so a plain local would give each its own copy. The shared
  // pointer lets the save closure leave the record where the verify closure finds it. The optional
  // stays empty until save has run, so verify must never run first: it dereferences the optional
  // without a check.
  auto saved = std::make_shared<std::optional<R>>();
  // Name is copied into the probe and again into the verify closure, which outlives this function
  // and uses the name in its messages.
  return Probe{name, kind,
               [=] {
                 // The record is made when the probe's save runs, not when the list of probes is
                 // built. R needs a default constructor here.
                 R r;
                 // Fill comes before the copy below, so the copy holds the record exactly as it is
                 // handed to save, seed included.
                 fill(r);
                 *saved = r;
                 save({r});
               },
               [=] {
                 const std::vector<R> rows = load();
                 // ASSERT leaves the closure at once when the count is wrong, which keeps rows[0]
                 // from being read on an empty list.
                 ASSERT_EQ(rows.size(), 1u) << name;
                 check(rows[0]);
                 // The values alone would not show a record that was masked again with a new seed
                 // while loading, since the accessors would still return the right numbers.
                 // Comparing with the kept copy does.
                 ExpectSameSeed(rows[0], **saved, name);
               },
               std::move(hidden)};
}

// The counterpart of ListProbe for kinds that hold a single record: save takes the record itself
// and load returns it by value, so there is no row count to check. The sharing of the saved copy
// and the rule that save runs before verify are the same.
template <typename R>
Probe RecordProbe(std::string name, K kind, void (*save)(const R&), R (*load)(), std::function<void(R&)> fill,
                  std::function<void(const R&)> check, std::vector<int64_t> hidden) {
  auto saved = std::make_shared<std::optional<R>>();
  return Probe{name, kind,
               [=] {
                 R r;
                 fill(r);
                 *saved = r;
                 save(r);
               },
               [=] {
                 const R row = load();
                 check(row);
                 // The double dereference goes through the shared pointer and then the optional,
                 // which is filled by the save closure above.
                 ExpectSameSeed(row, **saved, name);
               },
               std::move(hidden)};
}

// Builds the probes in the order they will be saved and verified. Several of them share a kind,
// for example StageSaveData and DungeonSaveData under K::StageData. Because the saves all finish
// before the first verify, a save that wiped a neighbour's section of the same document would fail
// that neighbour's check. When adding a record, give it a number block of its own, as 12xxxxx for
// comrades and 13xxxxx for boosts, so that a hit in the search points to one record.
std::vector<Probe> AllRecords() {
  std::vector<Probe> p;
  // Equipment: the four kinds share the masked id, quantity and level.
  auto fillEquipment = [](auto& r) {
    // Three different numbers, so that two fields exchanged on the way to the file or back would
    // fail the check. They are also large enough not to be mistaken for the small counts and
    // indices a document may hold.
    r.SetId(1100001);
    r.SetQuantity(1100002);
    r.SetLevel(1100003);
  };
  auto checkEquipment = [](const auto& r) {
    EXPECT_EQ(r.Id(), 1100001);
    EXPECT_EQ(r.Quantity(), 1100002);
    EXPECT_EQ(r.Level(), 1100003);
  };
  // Must list the same numbers that fillEquipment sets. A value changed there but not here would
  // leave the search looking for a number that was never saved.
  const std::vector<int64_t> equipmentHidden{1100001, 1100002, 1100003};
  p.push_back(ListProbe<WeaponStatusSaveData>("WeaponStatusSaveData", K::WeaponStatus, DS::Weapon::SaveWeaponStatusData,
                                              DS::Weapon::LoadWeaponStatusData, fillEquipment, checkEquipment,
                                              equipmentHidden));
  p.push_back(ListProbe<ArmorStatusSaveData>("ArmorStatusSaveData", K::ArmorStatus, DS::Armor::SaveArmorStatusData,
                                             DS::Armor::LoadArmorStatusData, fillEquipment, checkEquipment,
                                             equipmentHidden));
  p.push_back(ListProbe<TacticsStatusSaveData>("TacticsStatusSaveData", K::TacticsStatus,
                                               DS::Tactics::SaveTacticsStatusData, DS::Tactics::LoadTacticsStatusData,
                                               fillEquipment, checkEquipment, equipmentHidden));
  // Adds the research level and the rate list to the shared equipment values. The lambdas capture
  // by value because they run after AllRecords has returned, when fillEquipment and checkEquipment
  // no longer exist.
  p.push_back(ListProbe<SpecialMoveStatusSaveData>(
      "SpecialMoveStatusSaveData", K::SpecialMoveStatus, DS::SpecialMove::SaveSpecialMoveStatusData,
      DS::SpecialMove::LoadSpecialMoveStatusData,
      [=](auto& r) {
        fillEquipment(r);
        r.SetResearchLevel(1100004);
        // 0.5 and 0.25 are exact in binary, so the list can be compared with plain equality after
        // its trip through the file. The rates are not in the hidden list, which holds integers
        // only.
        r.SetAddSuccessRateList({0.5f, 0.25f});
      },
      [=](const auto& r) {
        checkEquipment(r);
        EXPECT_EQ(r.ResearchLevel(), 1100004);
        EXPECT_EQ(r.AddSuccessRateList(), (std::vector<float>{0.5f, 0.25f}));
      },
      {1100001, 1100002, 1100003, 1100004}));
  p.push_back(ListProbe<ComradeStatusSaveData>(
      "ComradeStatusSaveData", K::ComradeStatus, DS::Comrade::SaveComradeStatusData, DS::Comrade::LoadComradeStatusData,
      [](auto& r) {
        // The type is not in the hidden list, unlike the level and the evolution count.
        r.SetType(ComradeType::Comrade7);
        r.SetLevel(1200001);
        // The order 2, 0, 5 is deliberate data for the check: a list that was sorted, or that lost
        // its zero entry, would no longer compare equal.
        r.SetEquipKnowledgeIndexList({2, 0, 5});
        r.SetIsOpen(true);
        r.SetEvolutionCount(1200002);
        r.SetIsKnowledgeNoticeFlag(true);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Type(), ComradeType::Comrade7);
        EXPECT_EQ(r.Level(), 1200001);
        EXPECT_EQ(r.EquipKnowledgeIndexList(), (std::vector<int32_t>{2, 0, 5}));
        EXPECT_TRUE(r.IsOpen());
        EXPECT_EQ(r.EvolutionCount(), 1200002);
        // The fill never touches f, so this checks that a field left at its default comes back as
        // 0 and takes nothing from its neighbours.
        EXPECT_EQ(r.f, 0);
        EXPECT_TRUE(r.IsKnowledgeNoticeFlag());
      },
      {1200001, 1200002}));
  // Goes into the same K::ComradeStatus document as the comrades above, through its own save and
  // load pair. Both sections must survive each other's save.
  p.push_back(ListProbe<KizunaBoostSaveData>(
      "KizunaBoostSaveData", K::ComradeStatus, DS::Comrade::SaveKizunaBoostData, DS::Comrade::LoadKizunaBoostData,
      [](auto& r) {
        r.SetId(1300001);
        r.SetLevel(1300002);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 1300001);
        EXPECT_EQ(r.Level(), 1300002);
      },
      {1300001, 1300002}));
  p.push_back(ListProbe<GuardianStatusSaveData>(
      "GuardianStatusSaveData", K::GuardianStatus, DS::Guardian::SaveGuardianStatusData,
      DS::Guardian::LoadGuardianStatusData,
      [](auto& r) {
        r.SetId(1400001);
        r.SetLevel(1400002);
        r.SetQuantity(1400003);
        // Slot indices are small numbers and are not searched for; 0 or 1 could turn up anywhere
        // in the document and would make the search meaningless.
        r.SetOpenSlotIndexList({0, 1});
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 1400001);
        EXPECT_EQ(r.Level(), 1400002);
        EXPECT_EQ(r.Quantity(), 1400003);
        EXPECT_EQ(r.OpenSlotIndexList(), (std::vector<int32_t>{0, 1}));
      },
      {1400001, 1400002, 1400003}));
  p.push_back(ListProbe<HiddenTreasureStatusSaveData>(
      "HiddenTreasureStatusSaveData", K::HiddenTreasureStatus, DS::HiddenTreasure::SaveHiddenTreasureStatusData,
      DS::HiddenTreasure::LoadHiddenTreasureStatusData,
      [](auto& r) {
        r.SetId(1500001);
        r.SetLevel(1500002);
        r.SetIsOpen(true);
        // The limit break has a number of its own next to the level, 1500003 against 1500002, so
        // reading one for the other fails.
        r.SetLimitBreak(1500003);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 1500001);
        EXPECT_EQ(r.Level(), 1500002);
        EXPECT_TRUE(r.IsOpen());
        EXPECT_EQ(r.LimitBreak(), 1500003);
      },
      {1500001, 1500002, 1500003}));
  p.push_back(ListProbe<SacredTreasureStatusSaveData>(
      "SacredTreasureStatusSaveData", K::SacredStatus, DS::SacredTreasure::SaveSacredTreasureStatusData,
      DS::SacredTreasure::LoadSacredTreasureStatusData,
      [](auto& r) {
        r.SetId(1600001);
        r.SetLevel(1600002);
        r.SetQuantity(1600003);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 1600001);
        EXPECT_EQ(r.Level(), 1600002);
        EXPECT_EQ(r.Quantity(), 1600003);
      },
      {1600001, 1600002, 1600003}));
  p.push_back(ListProbe<CostumeStatusSaveData>(
      "CostumeStatusSaveData", K::CostumeStatus, DS::Costume::SaveCostumeStatusData, DS::Costume::LoadCostumeStatusData,
      [](auto& r) {
        // The costume id is not in the hidden list, which is empty here. The values are still
        // compared, but the search of the stored document has nothing to look for.
        r.SetId(800003);
        // The owned list has two entries and the notice list one, with no type in common, so the
        // two lists cannot be exchanged unnoticed.
        r.SetHasList({CostumeType::Hero, CostumeType::Comrade12});
        r.SetNoticeList({CostumeType::All});
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 800003);
        EXPECT_EQ(r.HasList(), (std::vector<CostumeType>{CostumeType::Hero, CostumeType::Comrade12}));
        EXPECT_EQ(r.NoticeList(), (std::vector<CostumeType>{CostumeType::All}));
      },
      {}));
  // The second of three probes on K::CostumeStatus; the costume mission further down is the third.
  p.push_back(ListProbe<CostumeEquipSaveData>(
      "CostumeEquipSaveData", K::CostumeStatus, DS::Costume::SaveEquipmentList, DS::Costume::LoadEquipmentList,
      [](auto& r) {
        r.SetCostumeType(CostumeType::Comrade3);
        r.SetCostumeId(800004);
      },
      [](const auto& r) {
        EXPECT_EQ(r.CostumeType(), CostumeType::Comrade3);
        EXPECT_EQ(r.CostumeId(), 800004);
      },
      {}));
  p.push_back(ListProbe<CollectionSaveData>(
      "CollectionSaveData", K::UserStatus, DS::Collection::SaveCollectionDataList, DS::Collection::LoadCollectionDataList,
      [](auto& r) {
        r.SetId(1700001);
        r.SetLevel(1700002);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 1700001);
        EXPECT_EQ(r.Level(), 1700002);
      },
      {1700001, 1700002}));
  // The id is expected back but not searched for, while the quantity and the numeral's value are.
  // The numeral's digit index, 1234, is not in the hidden list either.
  p.push_back(ListProbe<ItemStatusSaveData>(
      "ItemStatusSaveData", K::ItemStatus, DS::Item::SaveItemStatusData, DS::Item::LoadItemStatusData,
      [](auto& r) {
        r.SetId(300005);
        // The braces fix the argument type as int64_t. The value 1800000001 still fits a signed
        // 32-bit integer, whose limit is 2147483647.
        r.SetFinQuantity(IntegerEx(int64_t{1800000001}));
        // The value and the digit index are separate parts and are checked separately below.
        // int16_t{1234} would not compile for a constant beyond 32767, so an unsuitable test value
        // is caught early.
        r.SetInfQuantity(NumeralEx(int64_t{987654321}, int16_t{1234}));
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 300005);
        EXPECT_EQ(r.FinQuantity().Value(), 1800000001);
        EXPECT_EQ(r.InfQuantity().Value(), 987654321);
        EXPECT_EQ(r.InfQuantity().DigitIndex(), 1234);
      },
      {1800000001LL, 987654321}));
  p.push_back(ListProbe<LevelUpStatusSaveData>(
      "LevelUpStatusSaveData", K::UserStatus, DS::LevelUpStatus::SaveLevelUpStatusData,
      DS::LevelUpStatus::LoadLevelUpStatusData,
      [](auto& r) {
        // The status type is compared after loading but not searched for; only the level is listed
        // as hidden.
        r.SetStatusType(HeroStatusType::CriticalAttack);
        r.SetLevel(1900001);
      },
      [](const auto& r) {
        EXPECT_EQ(r.StatusType(), HeroStatusType::CriticalAttack);
        EXPECT_EQ(r.Level(), 1900001);
      },
      {1900001}));
  p.push_back(ListProbe<SpecialStatusSaveData>(
      "SpecialStatusSaveData", K::SpecialStatus, DS::SpecialStatus::SaveSpecialStatusData,
      DS::SpecialStatus::LoadSpecialStatusData,
      [](auto& r) {
        r.SetId(900004);
        r.SetIsUnlimited(true);
        // Too large for 32 bits, so a narrowed field would be noticed: 1765432109876 less 411
        // times 4294967296 leaves 200551220, which is what a 32-bit field would give back.
        r.SetLimitTime(1'765'432'109'876LL);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 900004);
        EXPECT_TRUE(r.IsUnlimited());
        EXPECT_EQ(r.LimitTime(), 1'765'432'109'876LL);
      },
      {1765432109876LL}));

  // Progress, quests and shop.
  p.push_back(RecordProbe<StageSaveData>(
      "StageSaveData", K::StageData, DS::Stage::SaveStageSaveData, DS::Stage::LoadStageSaveData,
      [](auto& r) {
        // Cycle and stage differ by one, enough to show either being read in place of the other.
        r.SetCycle(2100001);
        r.SetStage(2100002);
        r.SetIsLoop(true);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Cycle(), 2100001);
        EXPECT_EQ(r.Stage(), 2100002);
        EXPECT_TRUE(r.IsLoop());
      },
      {2100001, 2100002}));
  p.push_back(ListProbe<AdventureSaveData>(
      "AdventureSaveData", K::Adventure, DS::Adventure::SaveAdventureData, DS::Adventure::LoadAdventureData,
      [](auto& r) {
        r.SetId(2200001);
        // The three times of this record end in 002, 003 and 004 and are otherwise equal, so only
        // the right field gives the right number. They also need more than 32 bits.
        r.SetStartTime(2'200'000'000'002LL);
        // The comrade list is compared in order but is not in the hidden list.
        r.SetAdventureComradeList({3, 9});
        r.SetIsAdventure(true);
        r.SetIsEfficient(true);
        r.SetEfficientStartTime(2'200'000'000'003LL);
        r.SetCalculationStartTime(2'200'000'000'004LL);
        r.SetAutoAdventureCount(2200005);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 2200001);
        EXPECT_EQ(r.StartTime(), 2'200'000'000'002LL);
        EXPECT_EQ(r.AdventureComradeList(), (std::vector<int32_t>{3, 9}));
        EXPECT_TRUE(r.IsAdventure());
        EXPECT_TRUE(r.IsEfficient());
        EXPECT_EQ(r.EfficientStartTime(), 2'200'000'000'003LL);
        EXPECT_EQ(r.CalculationStartTime(), 2'200'000'000'004LL);
        EXPECT_EQ(r.AutoAdventureCount(), 2200005);
      },
      {2200001, 2200000000002LL, 2200000000003LL, 2200000000004LL, 2200005}));
  // Shares K::StageData with StageSaveData, so the search for its hidden values also passes over
  // the stage record's numbers. The separate blocks, 21xxxxx and 23xxxxx, keep the two apart.
  p.push_back(ListProbe<DungeonSaveData>(
      "DungeonSaveData", K::StageData, DS::Stage::SaveDungeonDataList, DS::Stage::LoadDungeonDataList,
      [](auto& r) {
        r.SetType(DungeonType::BossRushDungeon);
        r.SetClearMaxLevel(2300001);
        r.SetRemainingAdCount(2300002);
        r.SetSelectLevel(2300003);
        r.SetIsDungeonSkip(true);
        // This time is compared after loading but is not among the hidden values, unlike the
        // levels and the count.
        r.SetAdUseTime(1'700'000'123);
        r.SetIsAdCountTime(true);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Type(), DungeonType::BossRushDungeon);
        EXPECT_EQ(r.ClearMaxLevel(), 2300001);
        EXPECT_EQ(r.RemainingAdCount(), 2300002);
        EXPECT_EQ(r.SelectLevel(), 2300003);
        EXPECT_TRUE(r.IsDungeonSkip());
        EXPECT_EQ(r.AdUseTime(), 1'700'000'123);
        EXPECT_TRUE(r.IsAdCountTime());
      },
      {2300001, 2300002, 2300003}));
  p.push_back(ListProbe<TrainingSaveData>(
      "TrainingSaveData", K::TrainingData, DS::Training::SaveTrainingData, DS::Training::LoadTrainingData,
      [](auto& r) {
        r.SetId(2400001);
        r.SetLevel(2400002);
        r.SetIsForceOpen(true);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 2400001);
        EXPECT_EQ(r.Level(), 2400002);
        EXPECT_TRUE(r.IsForceOpen());
      },
      {2400001, 2400002}));
  // The second section of K::TrainingData. Its id comes from another block than the
  // TrainingSaveData id, so rows from the wrong section would fail at the first comparison.
  p.push_back(ListProbe<TrainingTimeSaveData>(
      "TrainingTimeSaveData", K::TrainingData, DS::Training::SaveTrainingTimeData, DS::Training::LoadTrainingTimeDataList,
      [](auto& r) {
        r.SetId(2500001);
        r.SetTrainingTime(2'500'000'000'002LL);
        r.SetStartTime(2'500'000'000'003LL);
        r.SetAddTime(2'500'000'000'004LL);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 2500001);
        EXPECT_EQ(r.TrainingTime(), 2'500'000'000'002LL);
        EXPECT_EQ(r.StartTime(), 2'500'000'000'003LL);
        EXPECT_EQ(r.AddTime(), 2'500'000'000'004LL);
      },
      {2500001, 2500000000002LL, 2500000000003LL, 2500000000004LL}));
  p.push_back(ListProbe<CanningSaveData>(
      "CanningSaveData", K::UserStatus, DS::Other::SaveCanningDataList, DS::Other::LoadCanningDataList,
      [](auto& r) {
        // The type is an enum value and is only compared; the two counts and the end time are also
        // searched for in the file.
        r.SetCanningType(CanningType::AllSpecialMoveCoolTimeDown);
        r.SetCount(2600001);
        r.SetEndTime(2'600'000'000'002LL);
        r.SetFreeCount(2600003);
      },
      [](const auto& r) {
        EXPECT_EQ(r.CanningType(), CanningType::AllSpecialMoveCoolTimeDown);
        EXPECT_EQ(r.Count(), 2600001);
        EXPECT_EQ(r.EndTime(), 2'600'000'000'002LL);
        EXPECT_EQ(r.FreeCount(), 2600003);
      },
      {2600001, 2600000000002LL, 2600003}));
  // Shared by the daily and the beginner quests, which have the same three accessors. Both lists
  // go into K::QuestData with the same numbers, so a plain 2700001 written by either one is
  // reported under both names.
  auto fillQuest = [](auto& r) {
    r.SetId(2700001);
    r.SetValue(2700002);
    r.SetIsReceive(true);
  };
  auto checkQuest = [](const auto& r) {
    EXPECT_EQ(r.Id(), 2700001);
    EXPECT_EQ(r.Value(), 2700002);
    EXPECT_TRUE(r.IsReceive());
  };
  p.push_back(ListProbe<DailyQuestSaveData>("DailyQuestSaveData", K::QuestData, DS::Quest::SaveDailyQuestStatusData,
                                            DS::Quest::LoadDailyQuestStatusData, fillQuest, checkQuest,
                                            {2700001, 2700002}));
  p.push_back(ListProbe<BeginnerQuestSaveData>("BeginnerQuestSaveData", K::QuestData,
                                               DS::Quest::SaveBeginnerQuestDataList,
                                               DS::Quest::LoadBeginnerQuestDataList, fillQuest, checkQuest,
                                               {2700001, 2700002}));
  // Has a count where the other quests have a receive flag, so it needs its own fill and check. It
  // lies in the same K::QuestData document, with numbers from its own block.
  p.push_back(ListProbe<RepeatQuestSaveData>(
      "RepeatQuestSaveData", K::QuestData, DS::Quest::SaveRepeatQuestStatusData, DS::Quest::LoadRepeatQuestStatusData,
      [](auto& r) {
        r.SetId(2800001);
        r.SetValue(2800002);
        r.SetCount(2800003);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 2800001);
        EXPECT_EQ(r.Value(), 2800002);
        EXPECT_EQ(r.Count(), 2800003);
      },
      {2800001, 2800002, 2800003}));
  // Shares K::Pass with the reward rows below; the two lists are saved one after the other and
  // must both be there on loading.
  p.push_back(ListProbe<PassQuestSaveData>(
      "PassQuestSaveData", K::Pass, DS::Pass::SavePassQuestDataList, DS::Pass::LoadPassQuestDataList,
      [](auto& r) {
        r.SetId(2900001);
        r.SetValue(2900002);
        r.SetIsReceive(true);
        r.SetIsActive(true);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Id(), 2900001);
        EXPECT_EQ(r.Value(), 2900002);
        EXPECT_TRUE(r.IsReceive());
        EXPECT_TRUE(r.IsActive());
      },
      {2900001, 2900002}));
  // Only the rank is listed as hidden, as the other field is a flag and the search collects no
  // booleans.
  p.push_back(ListProbe<PassReceaveSaveData>(
      "PassReceaveSaveData", K::Pass, DS::Pass::SavePassReceaveSaveDataList, DS::Pass::LoadPassReceaveSaveDataList,
      [](auto& r) {
        r.SetRank(3000001);
        r.SetIsPass(true);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Rank(), 3000001);
        EXPECT_TRUE(r.IsPass());
      },
      {3000001}));
  p.push_back(RecordProbe<CostumeMissionSaveData>(
      "CostumeMissionSaveData", K::CostumeStatus, DS::Costume::SaveCostumeMissionData,
      DS::Costume::LoadCostumeMissionData,
      [](auto& r) {
        // A small number that is compared but not searched for. Today's progress and the total
        // progress are the hidden ones.
        r.SetToken(77);
        r.SetTodayProgress(3100001);
        r.SetProgress(3100002);
        r.SetIsRecieve(true);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Token(), 77);
        EXPECT_EQ(r.TodayProgress(), 3100001);
        EXPECT_EQ(r.Progress(), 3100002);
        EXPECT_TRUE(r.IsRecieve());
      },
      {3100001, 3100002}));
  p.push_back(ListProbe<ShopSaveData>(
      "ShopSaveData", K::UserStatus, DS::Shop::SaveShopSaveDataList, DS::Shop::LoadShopSaveDataList,
      [](auto& r) {
        r.SetGroup(3200001);
        r.SetVersion(3200002);
        r.SetBuyCount(3200003);
        r.SetToken(41);
        // A negative value has to come back with its sign. Like the token it is left out of the
        // hidden list, and -1 would be too common a number to search for.
        r.SetSaleId(-1);
      },
      [](const auto& r) {
        EXPECT_EQ(r.Group(), 3200001);
        EXPECT_EQ(r.Version(), 3200002);
        EXPECT_EQ(r.BuyCount(), 3200003);
        EXPECT_EQ(r.Token(), 41);
        EXPECT_EQ(r.SaleId(), -1);
      },
      {3200001, 3200002, 3200003}));
  // Sets all fifteen fields, the same number as the letters a to o that StoredFieldsTest expects
  // for this record. The hidden list is empty, so this probe checks the values and not the
  // masking.
  p.push_back(RecordProbe<RankingBattleSaveData>(
      "RankingBattleSaveData", K::RankingBattleData, DS::RankingBattle::SaveRankingBattleData,
      DS::RankingBattle::LoadRankingBattleData,
      [](auto& r) {
        r.SetIsEntry(true);
        r.SetIsDailyReward(true);
        r.SetAdBattleCount(2);
        r.SetGemBattleCount(3);
        // The current, highest and last class get three different values, so reading one in place
        // of another shows up.
        r.SetNowRankingClass(RankingClass::Platinum2);
        r.SetHighestRankingClass(RankingClass::CompetGod);
        r.SetIsClassUpReward(true);
        r.SetIsTopOrderReward(true);
        r.SetLastRankingClass(RankingClass::Silver);
        r.SetLastClassOrder(17);
        r.SetClassChangeDirection(RankingClassChangeDirectionType::RankDown);
        // The two scores differ in both parts, 123456789 with 5 against 223456789 with 6, so a
        // value paired with the other score's digit index is noticed.
        r.SetLastScore(NumeralEx(int64_t{123456789}, int16_t{5}));
        r.SetScore(NumeralEx(int64_t{223456789}, int16_t{6}));
        r.SetIsLastEntry(true);
        r.SetIsFirstEntry(true);
      },
      [](const auto& r) {
        EXPECT_TRUE(r.IsEntry());
        EXPECT_TRUE(r.IsDailyReward());
        EXPECT_EQ(r.AdBattleCount(), 2);
        EXPECT_EQ(r.GemBattleCount(), 3);
        EXPECT_EQ(r.NowRankingClass(), RankingClass::Platinum2);
        EXPECT_EQ(r.HighestRankingClass(), RankingClass::CompetGod);
        EXPECT_TRUE(r.IsClassUpReward());
        EXPECT_TRUE(r.IsTopOrderReward());
        EXPECT_EQ(r.LastRankingClass(), RankingClass::Silver);
        EXPECT_EQ(r.LastClassOrder(), 17);
        EXPECT_EQ(r.ClassChangeDirection(), RankingClassChangeDirectionType::RankDown);
        EXPECT_EQ(r.LastScore().Value(), 123456789);
        EXPECT_EQ(r.LastScore().DigitIndex(), 5);
        EXPECT_EQ(r.Score().Value(), 223456789);
        EXPECT_EQ(r.Score().DigitIndex(), 6);
        EXPECT_TRUE(r.IsLastEntry());
        EXPECT_TRUE(r.IsFirstEntry());
      },
      {}));
  // Two enum fields and no hidden values, so this probe comes down to the comparison after
  // loading.
  p.push_back(ListProbe<NoticeIconSaveData>(
      "NoticeIconSaveData", K::UserSetting, DS::UserSetting::SaveNoticeIconDataList,
      DS::UserSetting::LoadNoticeIconDataList,
      [](auto& r) {
        r.SetNoticeSetting(NoticeIconSetting::Character);
        r.SetNoticeStatus(NoticeIconStatus::Delete);
      },
      [](const auto& r) {
        EXPECT_EQ(r.NoticeSetting(), NoticeIconSetting::Character);
        EXPECT_EQ(r.NoticeStatus(), NoticeIconStatus::Delete);
      },
      {}));
  // The outer record is a set of lists, filled through accessors that return them for writing.
  // StoredFieldsTest shows a seed in the content rows and none in the outer record, so masking
  // here belongs to the rows.
  p.push_back(RecordProbe<PreviousLifeSaveData>(
      "PreviousLifeSaveData", K::Reincarnation, DS::Reincarnation::SavePreviousLifeData,
      DS::Reincarnation::LoadPreviousLifeData,
      [](auto& r) {
        // Builds one id and value row for the four lists that share this row type. Each call gets
        // new numbers, so a row that lands in the wrong list is recognised.
        auto content = [](int32_t id, int32_t value) {
          PreviousLifeContentSaveData c;
          c.SetId(id);
          c.SetValue(value);
          return c;
        };
        r.WeaponDataList().push_back(content(3300001, 3300002));
        r.ArmorDataList().push_back(content(3300003, 3300004));
        r.SpecialMoveDataList().push_back(content(3300005, 3300006));
        r.TacticsDataList().push_back(content(3300007, 3300008));
        // This list has a row type with a second value, so the helper above does not fit. The same
        // goes for the training rows with their flag and the item rows with their two quantities.
        PreviousLifeContent2SaveData hidden;
        hidden.SetId(3300009);
        hidden.SetValue(3300010);
        hidden.SetValue2(3300011);
        r.HiddenTreasureDataList().push_back(hidden);
        PreviousLifeContentFlagSaveData training;
        training.SetId(3300012);
        training.SetValue(3300013);
        training.SetFlag(true);
        r.TrainingDataList().push_back(training);
        PreviousLifeContentItemSaveData item;
        // The item id is not in the hidden list, and neither is the numeral's digit index, 20. The
        // numeral's value 334455667 and the integer 3300014 are.
        item.SetId(300002);
        item.SetNumeralValue(NumeralEx(int64_t{334455667}, int16_t{20}));
        item.SetIntegerValue(IntegerEx(int64_t{3300014}));
        r.ItemDataList().push_back(item);
      },
      [](const auto& r) {
        // The size is asserted before an index is used with square brackets. The lists read
        // through at(0) need no such check: on an empty list at throws, and the test fails without
        // reading past the end.
        ASSERT_EQ(r.WeaponDataList().size(), 1u);
        EXPECT_EQ(r.WeaponDataList()[0].Id(), 3300001);
        EXPECT_EQ(r.WeaponDataList()[0].Value(), 3300002);
        EXPECT_EQ(r.ArmorDataList().at(0).Value(), 3300004);
        EXPECT_EQ(r.SpecialMoveDataList().at(0).Id(), 3300005);
        EXPECT_EQ(r.TacticsDataList().at(0).Value(), 3300008);
        ASSERT_EQ(r.HiddenTreasureDataList().size(), 1u);
        EXPECT_EQ(r.HiddenTreasureDataList()[0].Value2(), 3300011);
        ASSERT_EQ(r.TrainingDataList().size(), 1u);
        EXPECT_EQ(r.TrainingDataList()[0].Value(), 3300013);
        EXPECT_TRUE(r.TrainingDataList()[0].Flag());
        ASSERT_EQ(r.ItemDataList().size(), 1u);
        EXPECT_EQ(r.ItemDataList()[0].Id(), 300002);
        EXPECT_EQ(r.ItemDataList()[0].NumeralValue().Value(), 334455667);
        EXPECT_EQ(r.ItemDataList()[0].IntegerValue().Value(), 3300014);
      },
      {3300001, 3300002, 3300003, 3300004, 3300005, 3300006, 3300007, 3300008, 3300009, 3300010, 3300011, 3300012, 3300013, 3300014, 334455667}));
  // Written by hand because load returns something that may be empty, which RecordProbe's load
  // signature does not allow. With no saved copy kept, there is no seed comparison for this
  // record.
  p.push_back(Probe{"PreviousLifeDungeonSaveData", K::Reincarnation,
                    [] {
                      PreviousLifeDungeonSaveData r;
                      r.SetWeaponId(100007);
                      PreviousLifeDungeonCharacterSaveData c;
                      c.SetId(4);
                      c.SetEvolutionCount(2);
                      c.SetCostumeId(800002);
                      // The character list is an optional inside the record; setting it here is
                      // what makes the has_value check on the way back meaningful.
                      r.SetPreviousLifeDungeonCharacterSaveDataList({c});
                      DS::Reincarnation::SavePreviousLifeDungeonData(r);
                    },
                    [] {
                      const auto r = DS::Reincarnation::LoadPreviousLifeDungeonData();
                      // Both optionals are asserted before they are dereferenced, first the record
                      // and then its character list. A failed ASSERT leaves the closure, so the
                      // lines after it can rely on the value.
                      ASSERT_TRUE(r.has_value());
                      EXPECT_EQ(r->WeaponId(), 100007);
                      ASSERT_TRUE(r->PreviousLifeDungeonCharacterSaveDataList().has_value());
                      const auto& party = *r->PreviousLifeDungeonCharacterSaveDataList();
                      ASSERT_EQ(party.size(), 1u);
                      EXPECT_EQ(party[0].Id(), 4);
                      EXPECT_EQ(party[0].EvolutionCount(), 2);
                      EXPECT_EQ(party[0].CostumeId(), 800002);
                    },
                    {}});
  // Also written by hand: the record is built from its id, while ListProbe default-constructs its
  // record and saves just one row.
  p.push_back(Probe{"RankingBattleShopSaveData", K::RankingBattleData,
                    [] {
                      RankingBattleShopSaveData r(31);
                      r.SetIsSale(true);
                      // Two rows, so that the order of the list is checked too. The second keeps
                      // the state its constructor gives it and must come back not sold, which
                      // shows that the first row's flag does not spread.
                      DS::RankingBattle::SaveRankingBattleShopDataList({r, RankingBattleShopSaveData(32)});
                    },
                    [] {
                      const auto rows = DS::RankingBattle::LoadRankingBattleShopDataList();
                      ASSERT_EQ(rows.size(), 2u);
                      EXPECT_EQ(rows[0].Id(), 31);
                      EXPECT_TRUE(rows[0].IsSale());
                      EXPECT_EQ(rows[1].Id(), 32);
                      EXPECT_FALSE(rows[1].IsSale());
                    },
                    {}});
  return p;
}

// Every integer anywhere in a stored document.
void CollectNumbers(const Json& j, std::set<int64_t>& out) {
  // True for signed and unsigned integers alike, but not for floats or booleans, so those never
  // enter the set. The search therefore covers integer fields only.
  if (j.is_number_integer()) out.insert(j.get<int64_t>());
  if (j.is_structured()) {
    // Iterating over an object visits its values and not its keys. The recursion ends at plain
    // values and at empty arrays or objects.
    for (const Json& child : j) CollectNumbers(child, out);
  }
}
// Gathers the numbers once per document, so that the test can look up a probe's hidden values
// without walking the document again for each of them.
std::set<int64_t> NumbersIn(const Json& j) {
  std::set<int64_t> out;
  CollectNumbers(j, out);
  return out;
}

// Adds nothing to SaveFixture; it gives the test below its own suite name.
class RecordRoundTripTest : public SaveFixture {};

TEST_F(RecordRoundTripTest, EveryRecordComesBackFromTheFileWithItsSeedAndNoPlainMaskedValueIsStored) {
  const std::vector<Probe> probes = AllRecords();
  // All saves run before the first load. Saving and verifying one probe at a time would miss a
  // later save that damages an earlier record of the same kind.
  for (const Probe& probe : probes) probe.save();
  // Has to stand between the saves and the verifies, since the records are meant to be read back
  // from the file.
  SyncAndReopen();
  // Loading must not draw masking seeds: the seed source is left where it was.
  Utility::RandomS::Ran() = platform::random::SystemRandom(7);
  for (const Probe& probe : probes) {
    // The expectations in the fill and check lambdas do not name their record; the trace adds the
    // name to any failure inside this pass.
    SCOPED_TRACE(probe.name);
    // A failed ASSERT in a verify closure ends only that closure. The seed and storage checks
    // below still run for the record, and the loop goes on to the next one.
    probe.verify();
    // Compares the next number of the shared source with the first number of a fresh source
    // started from 7. If loading had drawn once, the shared source would already be at its second
    // number and the two would differ.
    EXPECT_EQ(Utility::RandomS::Ran().Next(), platform::random::SystemRandom(7).Next())
        << probe.name << ": loading drew a seed";
    // The comparison above has itself drawn a number, so the source is put back before the next
    // probe. This also keeps a load that did draw from failing the probes after it.
    Utility::RandomS::Ran() = platform::random::SystemRandom(7);
    // Covers the whole document of this kind, including sections written by other probes, and not
    // just this record's own rows.
    const std::set<int64_t> stored = NumbersIn(Stored(probe.kind));
    for (int64_t value : probe.hidden) {
      // A hit means the number stands somewhere in the document as it was set. For probes with an
      // empty hidden list the loop does not run.
      EXPECT_EQ(stored.count(value), 0u) << probe.name << " stores " << value << " unmasked";
    }
  }
}

}  // namespace
}  // namespace savetest
