/*
 * Checks how guardians gain copies, grow, open slots and are placed, and what they add to the
 * hero. The first tests use one guardian built from a hand-made row. The later ones work on the
 * packaged guardians through a whole player, where grants, orbs, hero values and the save meet.
 * Position 0 is the main guardian and position n is sub slot n - 1 of that main guardian, so
 * changing the main one changes which subs count. A placement can therefore stay stored without
 * having any effect.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "state/characters/GuardianStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/StateFixture.h"
#include "store/groups/ItemGroups.h"

namespace state_test {
namespace {

using Orvane::GuardianStatusController;
using Orvane::GuardianStatusData;
using Orvane::SkillType;
namespace Data = Orvane::Data;

// A guardian of five limit breaks: base attack 100 (+10 a level, +20 a limit break),
// status hit points 200 (+40 a limit break) held at 500, orbs 10 a level up to 30, and
// sub slots open from the start, at limit break 1 and at limit break 9.
struct GuardianRow {
  Data::GuardianStatusMasterData row;
  // The growth fields are shares of the base value, not amounts: d = 0.1 on a base of 100 gives 10
  // a level. Level growth counts from level 1, so a guardian at level 1 without limit breaks has
  // just its base values.
  GuardianRow() {
    row.a = 600001;
    row.c = 100;
    row.d = 0.1f;
    row.v = 0.2f;
    row.e = 50;
    row.f = 0.1f;
    row.w = 0.1f;
    row.z = 200;
    row.aa = 0.0f;
    row.ab = 0.4f;
    row.ac = 500;
    row.i = 10;
    row.j = 1;
    row.x = 30;
    row.k = 100;
    row.s = 5;
    row.y = 10;
    row.u = 1.5f;
    row.o = {0, 1, 9};
    for (auto [skill, base] : {std::pair{1003, 4.0f}, std::pair{static_cast<int>(SkillType::AttackUp), 6.0f}}) {
      Data::GuardianSkillMasterData s;
      s.a = skill;
      s.b = base;
      s.c = 1.0f;
      row.p.push_back(s);
    }
  }
  // The limit break is the quantity minus one, so quantity 1 is owned without a break and 6 is
  // full. Quantity 0 means not owned.
  std::unique_ptr<GuardianStatusData> Make(int level, int quantity) const {
    Data::GuardianStatusSaveData save;
    save.SetId(row.Id());
    save.SetLevel(level);
    save.SetQuantity(quantity);
    return std::make_unique<GuardianStatusData>(row, save);
  }
};

TEST(GuardianCopies, EventsOfOneGrantComeInOrder) {
  const GuardianRow rows;
  auto g = rows.Make(0, 0);
  std::vector<std::string> seen;
  g->OnLevelUp += [&] { seen.push_back("level"); };
  g->OnLimitBreak += [&] { seen.push_back("limit break"); };
  g->OnHas += [&] { seen.push_back("has"); };
  g->OnPossibleOpenSlot += [&] { seen.push_back("slot"); };
  // Starts at -1 so that the 0 expected below shows the call wrote the surplus, not that the
  // variable was left alone.
  int64_t over = -1;
  // From nothing to two copies in one call, which triggers everything at once: it becomes owned,
  // reaches limit break 1, and with it slot 1 can be opened. Ownership is announced after level
  // and limit break, so its handlers see the final values.
  g->AddQuantity(2, over);
  EXPECT_EQ(seen, (std::vector<std::string>{"level", "limit break", "has", "slot"}));
  EXPECT_EQ(over, 0);
  EXPECT_EQ(g->Level(), 1) << "a saved level of 0 reads as 1 once owned";
  EXPECT_EQ(g->Orb(), NumeralEx(10)) << "the orb cost follows the level it became";
  EXPECT_EQ(g->LimitBreak(), 1);
  seen.clear();
  // Zero and negative counts must raise no event as well as leave the quantity alone.
  g->AddQuantity(0, over);
  g->AddQuantity(-4, over);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(g->Quantity(), 2) << "a negative count changes nothing";
  // With 2 owned and a cap of 6, four copies are used and the rest is surplus. Adding 2 to this
  // count directly would overflow, so the sum must not be formed in 64 bits.
  g->AddQuantity(std::numeric_limits<int64_t>::max(), over);
  EXPECT_EQ(g->Quantity(), 6);
  EXPECT_EQ(over, std::numeric_limits<int64_t>::max() - 4) << "the surplus is counted in 64 bits";
}

TEST(GuardianValues, LevelAndLimitBreakGrowTheBaseValues) {
  const GuardianRow rows;
  struct Case {
    int level, quantity;
    float attack, statusAttack, statusHp;
  };
  // Level 11 with 6 copies has five breaks: attack 100 x (1 + 10 x 0.1 + 5 x 0.2) = 300, status
  // attack 50 x (1 + 1 + 0.5) = 125. Status hit points would be 200 x (1 + 5 x 0.4) = 600 and stop
  // at 500. With two breaks they are 360, and levels alone never move them.
  for (const Case& c : {Case{1, 1, 100, 50, 200}, Case{3, 1, 120, 60, 200}, Case{1, 3, 140, 60, 360},
                        Case{11, 6, 300, 125, 500}, Case{100, 6, 1190, 570, 500}}) {
    auto g = rows.Make(c.level, c.quantity);
    EXPECT_FLOAT_EQ(g->GuardianAttack(), c.attack) << c.level << "/" << c.quantity;
    EXPECT_FLOAT_EQ(g->StatusAttack(), c.statusAttack) << c.level << "/" << c.quantity;
    EXPECT_FLOAT_EQ(g->StatusHp(), c.statusHp) << "status hit points stay at their cap";
  }
  auto g = rows.Make(1, 1);
  int updates = 0;
  g->OnUpdateStatusRate += [&] { ++updates; };
  // The second call passes the same rates and must raise no update. The factor 2 doubles the
  // attack to 200, and the factor -1 would make the hit points -200, which are held at 0.
  g->SetStatusRate(2, 1, -1);
  g->SetStatusRate(2, 1, -1);
  EXPECT_EQ(updates, 1);
  EXPECT_FLOAT_EQ(g->GuardianAttack(), 200);
  EXPECT_FLOAT_EQ(g->StatusHp(), 0) << "never below 0";
}

TEST(GuardianValues, OrbCostStaysAtItsCap) {
  const GuardianRow rows;
  auto g = rows.Make(1, 1);
  std::vector<int> costs;
  for (int i = 0; i < 6; ++i) {
    // The cost is read before each level-up, so the list starts with the cost at level 1. It grows
    // by 10 a level until the cap of 30 is reached at level 3.
    costs.push_back(static_cast<int>(static_cast<double>(g->Orb())));
    g->LevelUp();
  }
  EXPECT_EQ(costs, (std::vector<int>{10, 20, 30, 30, 30, 30}));
  auto top = rows.Make(100, 1);
  const NumeralEx before = top->Orb();
  top->LevelUp();
  EXPECT_EQ(top->Level(), 100) << "no level past the cap";
  EXPECT_EQ(top->Orb(), before);
}

TEST(GuardianSkills, SubGuardiansWeighTheirSkillsByKind) {
  const GuardianRow rows;
  // At level 3 each skill has grown twice by 1.0, so the plain values are 4 + 2 = 6 and 6 + 2 = 8.
  // A sub guardian turns them into 12 and 4.
  auto g = rows.Make(3, 1);
  const auto& skills = g->GuardianSkillDataList();
  ASSERT_EQ(skills.size(), 2u);
  EXPECT_EQ(skills[0]->GetSkillType(), SkillType::RareSpecialMoveRandomInvocation);
  EXPECT_EQ(skills[1]->GetSkillType(), SkillType::AttackUp);
  // Sub (the default): random invocations double, everything else half.
  EXPECT_FLOAT_EQ(skills[0]->Value(), 12);
  EXPECT_FLOAT_EQ(skills[1]->Value(), 4);
  g->SetMainFlag(true);
  EXPECT_FLOAT_EQ(skills[0]->Value(), 6);
  EXPECT_FLOAT_EQ(skills[1]->Value(), 8);
  // Back to sub before the texts are read. As a main guardian both values would be equal, and the
  // check would prove nothing.
  g->SetMainFlag(false);
  EXPECT_FLOAT_EQ(skills[0]->TextValue(), 6) << "texts show the unweighted value";
  EXPECT_FLOAT_EQ(skills[1]->TextValue(), 8);
  EXPECT_TRUE(skills[0]->IsValidity());
  EXPECT_FALSE(rows.Make(3, 0)->GuardianSkillDataList()[0]->IsValidity()) << "an unowned guardian grants nothing";
}

TEST(GuardianSlots, OpeningFollowsTheLimitBreak) {
  const GuardianRow rows;
  auto g = rows.Make(1, 1);
  EXPECT_FALSE(g->IsPossibleOpenSlot()) << "slot 0 needs no opening, slot 1 needs limit break 1";
  int opened = 0;
  g->OnOpenSlot += [&] { ++opened; };
  // All three are refused without an event: slot 1 needs a limit break this guardian lacks, and 3
  // and -1 lie outside its slots 0 to 2.
  g->OpenSlot(1);
  g->OpenSlot(3);
  g->OpenSlot(-1);
  EXPECT_EQ(opened, 0);
  int64_t over = 0;
  g->AddQuantity(1, over);
  EXPECT_TRUE(g->IsPossibleOpenSlot());
  g->OpenSlot(1);
  EXPECT_EQ(opened, 1);
  // Only slots opened by a call are listed. Slot 0 is free from the start and doesn't appear.
  EXPECT_EQ(g->OpenSlotIndexList(), (std::vector<int32_t>{1}));
  EXPECT_FALSE(g->IsPossibleOpenSlot()) << "slot 2 needs limit break 9";
}

class GuardianStateTest : public StateTest {
 protected:
  static constexpr int32_t A = 600001;
  static constexpr int32_t B = 600002;
  static constexpr int32_t C = 600003;

  Orvane::ItemStatusData& Orbs(PlayerDataManager& p) {
    return *p.GetItemStatusController().GetItemStatusData(Orvane::ItemType::GuardianOrb);
  }
  int64_t OrbCount(PlayerDataManager& p) { return IntegerEx(Orbs(p).RealQuantity()).Value(); }
  std::optional<Orvane::AddedItemData> Grant(PlayerDataManager& p, int32_t id, int64_t count) {
    return p.AddItem(id, IntegerEx(count), Orvane::PaymentType::Free);
  }
  // Returns null when the grant broke no limit. The note belongs to the grant result, so the
  // result has to be kept for as long as the pointer is used.
  static const Orvane::LimitBreakItemData* LimitBreakNote(const Orvane::AddedItemData& added) {
    for (const auto& o : added.AddedItemDataOptionList())
      if (auto* n = dynamic_cast<const Orvane::LimitBreakItemData*>(o.get())) return n;
    return nullptr;
  }
  static const Orvane::ChangeItemData* ChangeNote(const Orvane::AddedItemData& added) {
    for (const auto& o : added.AddedItemDataOptionList())
      if (auto* n = dynamic_cast<const Orvane::ChangeItemData*>(o.get())) return n;
    return nullptr;
  }
  // A with its first sub slot opened, B and C, all owned.
  GuardianStatusController& TwoGuardians(PlayerDataManager& p) {
    // Three guardians are granted. A has two copies and so limit break 1, while B and C are
    // single. C gets no slot opened, and the placement tests rely on that to close the sub slots
    // by making C the main guardian.
    Grant(p, A, 2);
    Grant(p, B, 1);
    Grant(p, C, 1);
    GuardianStatusController& g = p.GetGuardianStatusController();
    g.GetData(A)->OpenSlot(0);
    return g;
  }
};

TEST_F(GuardianStateTest, CopiesRaiseTheLimitBreakAndTurnIntoFreeOrbsPastTheCap) {
  PlayerDataManager& p = Open();
  GuardianStatusController& guardians = p.GetGuardianStatusController();
  int has = 0;
  guardians.OnHas += [&] { ++has; };
  auto first = Grant(p, A, 1);
  ASSERT_TRUE(first);
  EXPECT_TRUE(guardians.GetData(A)->Has());
  EXPECT_EQ(has, 1);
  EXPECT_EQ(guardians.HasGuardianCount(), 1);
  EXPECT_TRUE(first->AddedItemDataOptionList().empty()) << "a first copy breaks no limit";
  EXPECT_EQ(p.GetItemStatusData(A), guardians.GetData(A));

  auto more = Grant(p, A, 3);
  ASSERT_TRUE(more);
  const auto* note = LimitBreakNote(*more);
  ASSERT_NE(note, nullptr);
  // One copy plus three makes four, so the limit break goes from 0 to 3.
  EXPECT_EQ(note->NowLimitBreak, 3);
  EXPECT_EQ(note->LastLimitBreak, 0);
  EXPECT_FALSE(note->IsMaxLimitBreak);
  EXPECT_EQ(ChangeNote(*more), nullptr);

  // Nearly full: 4 copies and 3 more reach the cap of 6 and convert one.
  auto nearly = Grant(p, A, 3);
  ASSERT_TRUE(nearly);
  EXPECT_EQ(guardians.GetData(A)->Quantity(), 6);
  ASSERT_NE(LimitBreakNote(*nearly), nullptr);
  EXPECT_TRUE(LimitBreakNote(*nearly)->IsMaxLimitBreak);
  ASSERT_NE(ChangeNote(*nearly), nullptr);
  // The cast brings both sides to the same interface pointer, so this compares the identity of the
  // orb item and not its values.
  EXPECT_EQ(&ChangeNote(*nearly)->ChangeData(), static_cast<Orvane::IItemStatusData*>(&Orbs(p)));
  // Of the three copies two fill the guardian up, and the one left over turns into 10 orbs.
  EXPECT_EQ(NumeralEx(ChangeNote(*nearly)->ChangeItemCount()), NumeralEx(10));
  EXPECT_EQ(OrbCount(p), 10);

  // Full: every copy converts, and the limit break is not raised again.
  auto full = Grant(p, A, 3);
  ASSERT_TRUE(full);
  EXPECT_EQ(LimitBreakNote(*full), nullptr);
  ASSERT_NE(ChangeNote(*full), nullptr);
  EXPECT_EQ(NumeralEx(ChangeNote(*full)->ChangeItemCount()), NumeralEx(30));
  EXPECT_EQ(OrbCount(p), 40);
  EXPECT_EQ(guardians.GetData(A)->Quantity(), 6);

  // A count past the int range still converts in full.
  auto huge = Grant(p, A, int64_t{5'000'000'000});
  ASSERT_TRUE(huge);
  // Five billion copies at 10 orbs each. Both the count and the product are beyond 32 bits.
  EXPECT_EQ(NumeralEx(ChangeNote(*huge)->ChangeItemCount()), NumeralEx(int64_t{50'000'000'000}));

  const auto before = OrbCount(p);
  EXPECT_FALSE(Grant(p, B, -2));
  EXPECT_FALSE(guardians.GetData(B)->Has()) << "a negative count changes nothing";
  EXPECT_EQ(OrbCount(p), before);
  EXPECT_FALSE(Grant(p, 600099, 1)) << "no guardian, no grant";
}

TEST_F(GuardianStateTest, WithoutAMainGuardianNothingCountsButSubsStayPlaced) {
  PlayerDataManager& p = Open();
  GuardianStatusController& g = TwoGuardians(p);
  EXPECT_EQ(g.GuardianAttack(), NumeralEx(0));
  EXPECT_FLOAT_EQ(g.GuardianAttackSpeed(), 1);
  EXPECT_FALSE(g.AddEquipmentId(600004, 0)) << "not owned";
  ASSERT_TRUE(g.AddEquipmentId(A, 0));
  EXPECT_EQ(g.PossibleEquipCount(), 2) << "the main position and the opened slot 0";
  ASSERT_TRUE(g.AddEquipmentId(B, 1));
  // Only the main guardian is taken out. B stays at position 1, though without a main guardian no
  // sub slot is open and B has no effect.
  g.RemoveEquipmentId(A);
  EXPECT_FALSE(g.IsSetMainGuardian());
  EXPECT_EQ(g.GuardianAttack(), NumeralEx(0));
  EXPECT_FLOAT_EQ(g.GuardianAttackSpeed(), 1);
  EXPECT_EQ(g.StatusAttackRate(), NumeralEx(1));
  EXPECT_EQ(g.StatusHpRate(), NumeralEx(1));
  EXPECT_EQ(g.PossibleEquipCount(), 1);
  EXPECT_EQ(g.OpenSlotList(), (std::vector<bool>{true}));
  EXPECT_EQ(g.EquipCount(), 0);
  // Both flags start with the wrong answer, so the call has to write each of them. Being set and
  // being in effect are separate questions: B is still a sub by placement, but IsEquip clears both
  // flags.
  bool isMain = true, isSub = false;
  EXPECT_TRUE(g.IsSetting(B, isMain, isSub));
  EXPECT_FALSE(isMain);
  EXPECT_TRUE(isSub);
  EXPECT_FALSE(g.IsEquip(B, isMain, isSub));
  EXPECT_FALSE(isMain || isSub);
}

TEST_F(GuardianStateTest, SubsInOpenSlotsCountHalfAndClosedSlotsNothing) {
  PlayerDataManager& p = Open();
  GuardianStatusController& g = TwoGuardians(p);
  ASSERT_TRUE(g.AddEquipmentId(A, 0));
  ASSERT_TRUE(g.AddEquipmentId(B, -1)) << "no position given: the lowest free one";
  EXPECT_EQ(g.GetSettingIndex(B), 1);
  const GuardianStatusData& a = *g.GetData(A);
  const GuardianStatusData& b = *g.GetData(B);
  // The main guardian counts in full and a sub by half, divided by 100 to turn percent into a
  // factor. The two status rates add 1 because they multiply a hero value, while this total has no
  // base and is 0 with nobody placed.
  EXPECT_EQ(g.TotalGuardianAttack(), NumeralEx((a.GuardianAttack() + 0.5f * b.GuardianAttack()) / 100.0f));
  EXPECT_EQ(g.StatusAttackRate(), NumeralEx((a.StatusAttack() + 0.5f * b.StatusAttack()) / 100.0f + 1.0f));
  EXPECT_EQ(g.StatusHpRate(), NumeralEx((a.StatusHp() + 0.5f * b.StatusHp()) / 100.0f + 1.0f));
  const auto* stat = p.GetHeroStatusController().GetLevelUpData(Orvane::HeroStatusType::GuardianAttack);
  ASSERT_NE(stat, nullptr);
  EXPECT_EQ(g.GuardianAttack(), g.TotalGuardianAttack() * stat->Value());
  // The speed comes from the main guardian alone, so B has no share in it.
  EXPECT_FLOAT_EQ(g.GuardianAttackSpeed(), g.GuardainAttackSpeedRate() * a.AttackSpeed());
  bool isMain = false, isSub = false;
  EXPECT_TRUE(g.IsEquip(B, isMain, isSub));
  EXPECT_TRUE(isSub);
  EXPECT_TRUE(g.IsEquip(A, isMain, isSub));
  EXPECT_TRUE(isMain);
  EXPECT_TRUE(a.GuardianSkillDataList()[0]->IsMain());
  EXPECT_FALSE(b.GuardianSkillDataList()[0]->IsMain());

  // C as main has no slot open: B stays placed but counts for nothing.
  ASSERT_TRUE(g.AddEquipmentId(C, 0));
  // Taking position 0 pushes A out altogether, instead of moving it to a free slot. The slots now
  // follow C, which has none open.
  EXPECT_EQ(g.MainGuardian(), g.GetData(C));
  EXPECT_EQ(g.GetSettingIndex(A), -1) << "the guardian at the position is taken out";
  EXPECT_TRUE(g.IsSetting(B, isMain, isSub));
  EXPECT_TRUE(isSub);
  EXPECT_FALSE(g.IsEquip(B, isMain, isSub));
  EXPECT_EQ(g.EquipmentGuardianStatusDataList().size(), 1u);
  EXPECT_EQ(g.TotalGuardianAttack(), NumeralEx(g.GetData(C)->GuardianAttack() / 100.0f));
  // One flag for the main position and one for each of C's three sub slots.
  EXPECT_EQ(g.OpenSlotList(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(GuardianStateTest, ARefusedPlacementChangesNothing) {
  PlayerDataManager& p = Open();
  GuardianStatusController& g = TwoGuardians(p);
  ASSERT_TRUE(g.AddEquipmentId(A, 0));
  ASSERT_TRUE(g.AddEquipmentId(B, 1));
  ASSERT_TRUE(g.AddEquipmentId(C, 0));
  // One open position, and two placed (B at a slot closed under C).
  ASSERT_EQ(g.PossibleEquipCount(), 1);
  ASSERT_EQ(g.EquipCount(), 2);
  // Saving clears the dirty mark left by the placements above. Without it the later check could
  // not tell whether the refused call set it.
  p.SaveData(PlayerDataManager::SaveDataUpload::Not);
  ASSERT_FALSE(g.IsDirty());
  int changes = 0;
  g.OnChangeEquipment += [&] { ++changes; };
  // Both are copies, not references, so they keep the state from before the call.
  const auto setting = g.SettingGuardianStatusDataDictionary();
  const auto effective = g.EquipmentGuardianStatusDataList();
  // B is already placed. A refusal has to be decided before B is taken from position 1, or the
  // failed call would still lose it.
  EXPECT_FALSE(g.AddEquipmentId(B, 5));
  EXPECT_EQ(g.SettingGuardianStatusDataDictionary(), setting);
  EXPECT_EQ(g.EquipmentGuardianStatusDataList(), effective);
  EXPECT_FALSE(g.IsDirty());
  EXPECT_EQ(changes, 0);
}

TEST_F(GuardianStateTest, SwappingWithAnEmptyKeyMovesTheGuardian) {
  PlayerDataManager& p = Open();
  GuardianStatusController& g = TwoGuardians(p);
  ASSERT_TRUE(g.AddEquipmentId(A, 0));
  ASSERT_TRUE(g.AddEquipmentId(B, 1));
  // Position 3 is empty, so B just moves there. The old key must disappear and not stay behind
  // with an empty value.
  g.SwapIndexId(1, 3);
  EXPECT_EQ(g.GetSettingIndex(B), 3);
  EXPECT_FALSE(g.SettingGuardianStatusDataDictionary().contains(1));
  bool isMain = false, isSub = false;
  EXPECT_FALSE(g.IsEquip(B, isMain, isSub)) << "slot 2 is closed";
  // The same move applied to the main guardian: A becomes a sub and position 0 is left empty.
  // Swapping back restores it as main.
  g.SwapIndexId(0, 1);
  EXPECT_FALSE(g.IsSetMainGuardian());
  EXPECT_EQ(g.GetSettingIndex(A), 1);
  g.SwapIndexId(1, 0);
  EXPECT_EQ(g.MainGuardian(), g.GetData(A));
}

TEST_F(GuardianStateTest, CombatPointCountsThePlacedMainGuardian) {
  PlayerDataManager& p = Open();
  GuardianStatusController& g = TwoGuardians(p);
  // The combat point is worked out only on request, so it is calculated before each reading. All
  // guardians are owned by now, and the two figures differ only by the placement.
  p.CalculationCombatPoint();
  const NumeralEx none = p.CombatPoint().Value();
  ASSERT_TRUE(g.AddEquipmentId(A, 0));
  EXPECT_GT(g.GuardianAttack(), NumeralEx(0));
  p.CalculationCombatPoint();
  EXPECT_GT(p.CombatPoint().Value(), none);
}

TEST_F(GuardianStateTest, SpiritLevelRatesStartAtOneAndRiseWithTheLevel) {
  PlayerDataManager& p = Open();
  GuardianStatusController& g = p.GetGuardianStatusController();
  EXPECT_EQ(g.SpiritLevel(), 0);
  EXPECT_EQ(g.SpiritAttackRate(), NumeralEx(1));
  EXPECT_EQ(g.SpiritHitPointRate(), NumeralEx(1));
  int64_t last = 0, request = 0;
  EXPECT_FALSE(g.SpiritPointLevelUp(last, request));
  // 20 + 40 + 60 + 80 points: the 200 of the first level.
  for (int32_t id : {600001, 600002, 600003, 600004}) Grant(p, id, 1);
  EXPECT_TRUE(g.IsPossibleSpiritPointLevelUp());
  const auto value = [&p](Orvane::HeroStatusType type) {
    return static_cast<double>(p.GetHeroStatusController().GetLevelUpData(type)->Value());
  };
  // Both hero values are read before the level-up, since the new rates reach the hero's controller
  // within that call and no recalculation is asked for here.
  const NumeralEx attackBefore = p.GetHeroStatusController().GetLevelUpData(Orvane::HeroStatusType::Attack)->Value();
  const double hitPointBefore = value(Orvane::HeroStatusType::HitPoint);
  ASSERT_TRUE(g.SpiritPointLevelUp(last, request));
  EXPECT_NEAR(value(Orvane::HeroStatusType::HitPoint) / hitPointBefore, 1.112, 0.01)
      << "the hit points take the new rate at once";
  EXPECT_EQ(g.SpiritLevel(), 1);
  EXPECT_NEAR(static_cast<double>(g.SpiritAttackRate()), 1.1175, 1e-6);
  EXPECT_NEAR(static_cast<double>(g.SpiritHitPointRate()), 1.112, 1e-6);
  EXPECT_TRUE(g.IsDirty());
  EXPECT_GT(p.GetHeroStatusController().GetLevelUpData(Orvane::HeroStatusType::Attack)->Value(), attackBefore)
      << "the hero's attack takes the new rate";
}

TEST_F(GuardianStateTest, GuardiansPlacementSlotsAndSpiritLevelSurviveARestart) {
  std::string shown;
  {
    // These references belong to the player that Restart replaces. The inner block keeps them from
    // being used afterwards, and only the text in "shown" is carried out of it.
    PlayerDataManager& p = Open();
    GuardianStatusController& g = TwoGuardians(p);
    // Adds the one guardian the helper leaves out, so all four behind the first spirit level's
    // points are owned.
    for (int32_t id : {600004}) Grant(p, id, 1);
    g.GetData(A)->LevelUp();
    int64_t last = 0, request = 0;
    ASSERT_TRUE(g.SpiritPointLevelUp(last, request));
    ASSERT_TRUE(g.AddEquipmentId(A, 0));
    ASSERT_TRUE(g.AddEquipmentId(B, 1));
    // Moves B to position 3, leaving a gap at 1 and 2, so the save has to keep positions and not
    // just the order.
    g.SwapIndexId(1, 3);
    p.SaveData(PlayerDataManager::SaveDataUpload::Not);
    // The place in the list is the position, and 0 marks an empty one.
    EXPECT_EQ(Orvane::Data::DataStore::Guardian::LoadEquipmentIdList(), (std::vector<int32_t>{A, 0, 0, B}));
    // Position 3 is a closed slot, where B adds nothing. B is moved to the open slot for a moment
    // to record a total that includes it, then put back so the live state matches the save.
    g.SwapIndexId(3, 1);
    shown = NumeralEx(g.TotalGuardianAttack()).ToString();
    g.SwapIndexId(1, 3);
  }
  PlayerDataManager& p = Restart();
  GuardianStatusController& g = p.GetGuardianStatusController();
  EXPECT_EQ(g.GetSettingIndex(A), 0);
  EXPECT_EQ(g.GetSettingIndex(B), 3);
  EXPECT_EQ(g.SettingGuardianStatusDataDictionary().size(), 2u);
  const GuardianStatusData& a = *g.GetData(A);
  EXPECT_EQ(a.Level(), 2);
  EXPECT_EQ(a.Quantity(), 2);
  EXPECT_EQ(a.OpenSlotIndexList(), (std::vector<int32_t>{0}));
  EXPECT_EQ(g.SpiritLevel(), 1);
  EXPECT_NEAR(static_cast<double>(g.SpiritAttackRate()), 1.1175, 1e-6);
  EXPECT_EQ(g.HasGuardianCount(), 4);
  // The same move as before the restart. Equal totals show that the levels, copies and the opened
  // slot behind both guardians were loaded, and not only their positions.
  g.SwapIndexId(3, 1);
  EXPECT_EQ(NumeralEx(g.TotalGuardianAttack()).ToString(), shown);
}

}  // namespace
}  // namespace state_test
