// Each record reads its own short keys into the right accessors, ignores keys it
// does not know and leaves absent keys at their defaults.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MasterTestUtil.h"
#include "store/master/MasterDataManager.h"

using namespace Orvane;
using namespace Orvane::Data;

namespace {

// The numbers in a row mostly count upwards, so a key wired to its neighbour's accessor yields the
// neighbour's number: with "h", "i", "j" as 7, 8, 9, a LevelUpItemPoint read from "i" would be 8.
// The "zz" key belongs to no accessor and must not make the parse fail.
TEST(MasterRecordParsing, EquipmentRowsReadEveryKey) {
  auto w = ParseRow<WeaponStatusMasterData>(
      R"({"a":100003,"b":3,"c":1.5,"d":2.5,"e":60,"f":5,"g":"IconWeapon_0003","h":7,"i":8,"j":9,"k":"BattleWeapon_0003","zz":1})");
  EXPECT_EQ(w.Id(), 100003);
  // Enums arrive as plain numbers: 3 is Rare here, and rows further down use 2 for Uncommon, 5 for
  // Legend and 6 for Ultimate.
  EXPECT_EQ(w.Rarity(), RarityType::Rare);
  EXPECT_FLOAT_EQ(w.BaseAttack(), 1.5f);
  EXPECT_FLOAT_EQ(w.RisingAttack(), 2.5f);
  EXPECT_EQ(w.MaxLevel(), 60);
  EXPECT_EQ(w.ExchangeQuantity(), 5);
  EXPECT_EQ(w.FileName(), "IconWeapon_0003");
  EXPECT_EQ(w.LevelUpItemPoint(), 7);
  EXPECT_EQ(w.LevelMaxBonusItemPoint(), 8);
  EXPECT_EQ(w.GetItemPoint(), 9);
  EXPECT_EQ(w.BattleFileName(), "BattleWeapon_0003");

  auto a = ParseRow<ArmorStatusMasterData>(R"({"a":200001,"b":1,"c":50,"d":10,"e":60,"f":4,"g":"g","h":1,"i":2,"j":3})");
  // Reading through the shared item interface shows that a caller who holds only an
  // ILevelUpItemMasterData gets the values parsed into the concrete row. The reference copies
  // nothing, so `a` has to stay alive while it is used.
  const ILevelUpItemMasterData& item = a;
  EXPECT_EQ(item.Id(), 200001);
  EXPECT_FLOAT_EQ(a.BaseHitPoint(), 50);
  EXPECT_FLOAT_EQ(a.RisingHitPoint(), 10);
  EXPECT_EQ(item.ExchangeQuantity(), 4);
  EXPECT_EQ(item.LevelUpItemPoint(), 1);
  EXPECT_EQ(item.LevelMaxBonusItemPoint(), 2);
  EXPECT_EQ(item.GetItemPoint(), 3);

  // Two-letter keys replace some single letters here: "ca"/"cb", "da"/"db" and "ma"/"mb" each hold
  // a value and its rising part. The 99s under plain "c" and "m" are bait: a reader that looked
  // those up would deliver 99 where 1 and 11 are expected.
  auto s = ParseRow<SpecialMoveStatusMasterData>(
      R"({"a":400005,"b":2,"ca":1,"cb":2,"da":3,"db":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":"k","l":[1,5],"ma":11,"mb":12,"n":13,"z":true,"c":99,"m":99})");
  EXPECT_FLOAT_EQ(s.Common1(), 1);
  EXPECT_FLOAT_EQ(s.Common1Rising(), 2);
  EXPECT_FLOAT_EQ(s.Common2(), 3);
  EXPECT_FLOAT_EQ(s.Common2Rising(), 4);
  EXPECT_FLOAT_EQ(s.CoolTime(), 5);
  EXPECT_EQ(s.MaxLevel(), 6);
  EXPECT_EQ(s.ExchangeQuantity(), 7);
  EXPECT_EQ(s.GetItemPoint(), 8);
  EXPECT_EQ(s.LevelUpItemPoint(), 9);
  EXPECT_EQ(s.LevelMaxBonusItemPoint(), 10);
  // The list keeps the order of the row and turns each number into its enum: 1 is CatPad, 5 is
  // Magic.
  EXPECT_EQ(s.CategoryList(), (std::vector<SpecialMoveCategory>{SpecialMoveCategory::CatPad, SpecialMoveCategory::Magic}));
  EXPECT_FLOAT_EQ(s.AttackRate(), 11);
  EXPECT_FLOAT_EQ(s.AttackRateRising(), 12);
  EXPECT_FLOAT_EQ(s.AssistAttackRange(), 13);
  EXPECT_TRUE(s.IsItem());

  // Nested rows have keys of their own: "a" is the open level, 10, in the "g" entry and the skill
  // number, 2, in the "h" entry, whatever it means in the row around them.
  auto t = ParseRow<TacticsStatusMasterData>(
      R"({"a":500002,"b":4,"c":40,"d":5,"e":6,"f":60,"g":[{"a":10,"b":3}],"h":[{"a":2,"b":20,"c":1.5,"d":0.5,"e":100}],"i":"IconTactics_0002","j":30})");
  EXPECT_EQ(t.MaxLevel(), 40);
  EXPECT_EQ(t.ExchangeQuantity(), 5);
  EXPECT_EQ(t.LevelUpItemPoint(), 6);
  EXPECT_EQ(t.LevelMaxBonusItemPoint(), 60);
  // A fatal check, because indexing [0] of an empty vector is undefined; the test ends here if the
  // list was not filled.
  ASSERT_EQ(t.RequestDataList().size(), 1u);
  EXPECT_EQ(t.RequestDataList()[0].OpenLevel(), 10);
  EXPECT_EQ(t.RequestDataList()[0].SkillRequestId(), 3);
  ASSERT_EQ(t.SkillDataList().size(), 1u);
  EXPECT_EQ(t.SkillDataList()[0].SkillNumber(), 2);
  EXPECT_EQ(t.SkillDataList()[0].SkillId(), 20);
  EXPECT_FLOAT_EQ(t.SkillDataList()[0].AddValue(), 0.5f);
  EXPECT_EQ(t.SkillDataList()[0].MaxLevel(), 100);
  EXPECT_EQ(t.FileName(), "IconTactics_0002");
  EXPECT_EQ(t.GetItemPoint(), 30);
}

TEST(MasterRecordParsing, CharacterRowsReadEveryKey) {
  auto c = ParseRow<ComradeStatusMasterData>(R"({"a":7,"b":[1.5,2],"c":1,"d":2,"e":3,
      "f":[{"a":3,"b":12,"c":1,"d":0.5,"e":50}],"g":1.2,"h":[{"a":50,"b":701}],"i":2,"j":3,"k":"rig","l":"icon",
      "m":9,"n":40,"o":0.01,"p":2,"q":1000,"r":[{"a":100,"b":10,"c":1,"d":9,"e":50}],"s":10,"t":1.05,
      "u":[{"a":50,"b":1.5}]})");
  // The "a" of this row is an enum rather than a free number: 7 gives Comrade7, and a row without
  // it gives None, as the defaults test shows.
  EXPECT_EQ(c.Type(), ComradeType::Comrade7);
  // Whole numbers are accepted for floats: the 2 in "b" has no decimal point.
  EXPECT_EQ(c.AttackRateList(), (std::vector<float>{1.5f, 2.0f}));
  ASSERT_EQ(c.KnowledgeDataList().size(), 1u);
  EXPECT_EQ(c.KnowledgeDataList()[0].Knowledge(), KnowledgeType::Water);
  EXPECT_EQ(c.KnowledgeDataList()[0].SkillId(), 12);
  EXPECT_FLOAT_EQ(c.KnowledgeDataList()[0].ValueLimit(), 50);
  // 1.2 has no exact binary form. The float comparison allows a few units in the last place, where
  // an exact comparison with the double 1.2 would fail.
  EXPECT_FLOAT_EQ(c.BaseAttackSpeed(), 1.2f);
  EXPECT_EQ(c.EvolutionDataList()[0].RequestLevel(), 50);
  EXPECT_EQ(c.EvolutionDataList()[0].EvolutionQuestId(), 701);
  EXPECT_EQ(c.ForteAdventureId(), 2);
  EXPECT_EQ(c.WeakAdventureId(), 3);
  EXPECT_EQ(c.RigFileName(), "rig");
  EXPECT_EQ(c.IconFileName(), "icon");
  EXPECT_EQ(c.ReleaseRequestType(), ReleaseRequestType::HeroLevel);
  EXPECT_FLOAT_EQ(c.ReleaseValue(), 40);
  EXPECT_FLOAT_EQ(c.RisingAttackSpeed(), 0.01f);
  EXPECT_EQ(c.AttackCount(), 2);
  EXPECT_FLOAT_EQ(c.ReleaseUseGold(), 1000);
  // Binding to an element relies on LevelDataList returning the stored list; with a list returned
  // by value the reference would dangle after this statement.
  const auto& level = c.LevelDataList()[0];
  EXPECT_EQ(level.LevelLimit(), 100);
  EXPECT_EQ(level.AdjustLevel(), 10);
  EXPECT_EQ(level.RequestEvolutionCount(), 1);
  // The nested "d" uses the same enum as the outer "m", and 9 is HeroLevel in both. The values
  // that go with them differ, 50 here and 40 outside, so a mix-up of the two levels shows.
  EXPECT_EQ(level.RequestType(), ReleaseRequestType::HeroLevel);
  EXPECT_EQ(level.RequestValue(), 50);
  EXPECT_FLOAT_EQ(c.BaseMatatabi(), 10);
  EXPECT_FLOAT_EQ(c.RisingMatatabiRate(), 1.05f);
  EXPECT_EQ(c.ComradeLevelAttackDataList()[0].RequestLevel(), 50);
  EXPECT_FLOAT_EQ(c.ComradeLevelAttackDataList()[0].AttackRate(), 1.5f);

  // This record can also be built in code. The arguments fill a to e in order, and four of them
  // are passed as plain integers, so the compiler would not notice a swapped pair among those; the
  // distinct values do.
  ComradeLevelMasterData built(150, 20, 2, ReleaseRequestType::StageProgress, 30);
  EXPECT_EQ(built.a, 150);
  EXPECT_EQ(built.b, 20);
  EXPECT_EQ(built.c, 2);
  EXPECT_EQ(built.d, ReleaseRequestType::StageProgress);
  EXPECT_EQ(built.e, 30);

  // After "z" the keys go on with "aa", "ab" and "ac". Apart from the enum under "t", the plain
  // numbers count up from "i", so BaseStatusHp, 17, has to come from "z" and MaxStatusHp, 20, from
  // "ac". No expectation matches the 99s under "g" and "h".
  auto g = ParseRow<GuardianStatusMasterData>(R"({"a":600002,"b":5,"c":1,"d":2,"e":3,"f":4,"g":99,"h":99,"i":5,"j":6,"k":7,
      "l":8,"m":9,"n":10,"o":[1,20],"p":[{"a":36,"b":1,"c":2,"d":7}],"q":"q","r":"r","s":11,"t":2,"u":12,"v":13,"w":14,
      "x":15,"y":16,"z":17,"aa":18,"ab":19,"ac":20})");
  // The accessor has the same name as the enum. Outside the class, RarityType:: still means the
  // enum, so both can stand in one line; the same holds for GuardianAttackType below.
  EXPECT_EQ(g.RarityType(), RarityType::Legend);
  EXPECT_FLOAT_EQ(g.LevelRisingStatusAttack(), 4);
  EXPECT_FLOAT_EQ(g.BaseGuardianOrbUseValue(), 5);
  EXPECT_FLOAT_EQ(g.RisingGuardianOrbUseValue(), 6);
  EXPECT_EQ(g.MaxLevel(), 7);
  EXPECT_EQ(g.GetItemPoint(), 8);
  EXPECT_EQ(g.LevelUpItemPoint(), 9);
  EXPECT_EQ(g.LevelMaxBonusItemPoint(), 10);
  EXPECT_EQ(g.OpenSlotLevelList(), (std::vector<int32_t>{1, 20}));
  EXPECT_EQ(g.GuardianSkillMasterDataList()[0].SkillRequestId(), 7);
  EXPECT_EQ(g.FileName(), "q");
  EXPECT_EQ(g.RigName(), "r");
  EXPECT_EQ(g.MaxLimitBreak(), 11);
  EXPECT_EQ(g.GuardianAttackType(), GuardianAttackType::MediumShoot);
  EXPECT_FLOAT_EQ(g.AttackSpeed(), 12);
  EXPECT_FLOAT_EQ(g.LimitBreakRisingGuardianAttack(), 13);
  EXPECT_FLOAT_EQ(g.LimitBreakRisingStatusAttack(), 14);
  EXPECT_FLOAT_EQ(g.MaxGuardianOrbUseValue(), 15.0f);
  EXPECT_EQ(g.OverLimitBreakGetOrb(), 16);
  EXPECT_FLOAT_EQ(g.BaseStatusHp(), 17);
  EXPECT_FLOAT_EQ(g.LevelRisingStatusHp(), 18);
  EXPECT_FLOAT_EQ(g.LimitBreakRisingStatusHp(), 19);
  EXPECT_FLOAT_EQ(g.MaxStatusHp(), 20);

  // "Dk" is read, "d" is not a key of this row.
  auto cos = ParseRow<CostumeStatusMasterData>(R"({"a":800002,"b":[{"a":99,"b":"b","c":"c","d":"d","e":"e","f":"f"}],
      "c":20,"d":5,"e":true,"f":1,"g":"g","h":"h","i":"i","j":"j","k":1767225600,"Dk":42})");
  // The file entries reuse the letters of the row around them: the inner "e" and "f" are file
  // names, while the outer "e" is a flag and the outer "f" a count.
  EXPECT_EQ(cos.CostumeFileDataList()[0].CostumeType(), CostumeType::All);
  EXPECT_EQ(cos.CostumeFileDataList()[0].DirectionRigFileName(), "e");
  EXPECT_EQ(cos.CostumeFileDataList()[0].IconFileName(), "f");
  EXPECT_EQ(cos.FashionPoint(), 20);
  EXPECT_TRUE(cos.IsEvolutionCos());
  EXPECT_EQ(cos.EvolutionCount(), 1);
  EXPECT_EQ(cos.IconFileNale(), "g");
  EXPECT_EQ(cos.FloorColorCode(), "j");
  EXPECT_EQ(cos.ReleaseUnixTime(), 1767225600);
  EXPECT_EQ(cos.Dk, 42);

  auto k = ParseRow<KizunaBoostMasterData>(R"({"a":3,"b":7,"c":0.5,"d":10,"e":2,"f":1,"g":4,"h":1.5,"i":[2,6],"j":true})");
  EXPECT_EQ(k.SkillId(), 7);
  EXPECT_EQ(k.ConsumPoint(), 2);
  // The two positions differ, 1 from "f" and 4 from "g", so swapped axes would be noticed.
  EXPECT_EQ(k.XPosition(), 1);
  EXPECT_EQ(k.YPosition(), 4);
  EXPECT_FLOAT_EQ(k.BaseValue(), 1.5f);
  EXPECT_EQ(k.ConnectIdList(), (std::vector<int32_t>{2, 6}));
  EXPECT_TRUE(k.IsRare());
}

TEST(MasterRecordParsing, TreasureHeroAndItemRowsReadEveryKey) {
  auto h = ParseRow<HiddenTreasureStatusMasterData>(
      R"({"a":4,"b":[{"a":5,"b":1,"c":2,"d":3}],"c":2,"d":10,"e":1.2,"f":2,"g":5,"h":"h","i":0.5,"j":11,"k":12,"l":1.1})");
  // The treasure's own "a" is 4 and its skill's "a" is 5; a SkillId of 4 would mean that the outer
  // row had been read.
  EXPECT_EQ(h.SkillList()[0].SkillId(), 5);
  EXPECT_FLOAT_EQ(h.SkillList()[0].LimitBreakAddValue(), 3);
  EXPECT_EQ(h.SkillRequestId(), 2);
  EXPECT_EQ(h.BaseFragment(), 10);
  EXPECT_FLOAT_EQ(h.RisingFragment(), 1.2f);
  EXPECT_EQ(h.Group(), 2);
  EXPECT_EQ(h.LevelUpCollectorPoint(), 5);
  EXPECT_FLOAT_EQ(h.Rate(), 0.5f);
  EXPECT_EQ(h.GetCollectorPoint(), 11);
  EXPECT_EQ(h.LimitBreakRisingPoint(), 12);
  EXPECT_FLOAT_EQ(h.LimitBreakRigingFragment(), 1.1f);

  auto s = ParseRow<SacredTreasureStatusMasterData>(R"({"a":700002,"b":2,"c":[{"a":9,"b":1,"c":0.5}],"d":20,"e":"e"})");
  EXPECT_EQ(s.RarityType(), RarityType::Uncommon);
  // AddValue is "c" in this skill entry, whereas the hidden treasure's LimitBreakAddValue above is
  // "d". The two entry types look alike but cannot stand in for each other.
  EXPECT_FLOAT_EQ(s.SacredTreasureMasterDataList()[0].AddValue(), 0.5f);
  EXPECT_EQ(s.MaxLevel(), 20);

  auto col = ParseRow<CollectionMasterData>(R"({"a":3,"b":2,"c":14,"d":1,"e":0.5,"f":[400001,400002]})");
  EXPECT_EQ(col.CollectionType(), CollectionType::SpecialMove);
  EXPECT_EQ(col.SkillId(), 14);
  EXPECT_FLOAT_EQ(col.RisingValue(), 0.5f);
  EXPECT_EQ(col.CollectionIdList().size(), 2u);

  auto lv = ParseRow<LevelUpStatusMasterData>(R"({"a":4,"b":1,"c":0.01,"d":200,"e":10,"f":1.07,"g":9,"h":10})");
  EXPECT_EQ(lv.StatusType(), HeroStatusType::AttackSpeed);
  EXPECT_EQ(lv.MaxLevel(), 200);
  EXPECT_FLOAT_EQ(lv.RisingGold(), 1.07f);
  // A release condition is a type and a value under separate keys, and the letters differ by
  // record: "g" and "h" here, "m" and "n" for a comrade.
  EXPECT_EQ(lv.ReleaseRequestType(), ReleaseRequestType::HeroLevel);
  EXPECT_FLOAT_EQ(lv.ReleaseValue(), 10.0f);

  auto req = ParseRow<SkillRequestMasterData>(
      R"({"a":8,"b":100,"c":1.5,"d":0,"e":0,"f":[1,3],"g":[1,6],"h":2.5,"i":1,"j":[600001]})");
  // The number 100 selects MultiRequest, and the id list is under "g". Value1 and Value2 are not
  // neighbours: they come from "c" and "h".
  EXPECT_EQ(req.Type(), SkillRequestType::MultiRequest);
  EXPECT_FLOAT_EQ(req.Value1(), 1.5f);
  EXPECT_EQ(req.SpecialMoveCategoryList().size(), 2u);
  EXPECT_EQ(req.MultiRequestIdList(), (std::vector<int32_t>{1, 6}));
  EXPECT_FLOAT_EQ(req.Value2(), 2.5f);
  EXPECT_EQ(req.HeroStatusType(), HeroStatusType::Attack);
  EXPECT_EQ(req.GuardianIdList(), (std::vector<int32_t>{600001}));

  auto item = ParseRow<ItemStatusMasterData>(R"({"a":300005,"b":2,"c":true,"d":3,"e":"x","f":"IconItem_0005","g":true})");
  EXPECT_TRUE(item.IsTicket());
  EXPECT_EQ(item.RecoveryCount(), 3);
  EXPECT_EQ(item.FileName(), "IconItem_0005");
  EXPECT_TRUE(item.IsItemPack());

  // A letter has no common meaning across records. Here "b" is the file name and "c" the rarity,
  // while for a weapon "b" is the rarity and "c" the base attack, so a key list cannot be carried
  // over from one record to another.
  auto sp = ParseRow<SpecialStatusMasterData>(R"({"a":900006,"b":"f","c":6,"d":true,"e":11})");
  EXPECT_EQ(sp.FileName(), "f");
  EXPECT_EQ(sp.Rarity(), RarityType::Ultimate);
  EXPECT_TRUE(sp.IsInfinityItem());
  EXPECT_EQ(sp.SubjectId(), 11);
}

TEST(MasterRecordParsing, StageAndTimedContentRowsReadEveryKey) {
  // The letters jump from "m" to "aa": StageNumber, 10, is the last single letter, and the rates
  // go on from CommonRate, 11, to GodRate, 17. No expectation matches the 99 under "b".
  auto st = ParseRow<StageStatusMasterData>(R"({"a":2,"b":99,"c":1,"d":2,"e":3,"f":4,"g":5,"h":"FFFFFFFF","i":6,"j":7,"k":8,
      "l":9,"m":10,"aa":11,"ab":12,"ac":13,"ad":14,"ae":15,"af":16,"ag":17})");
  EXPECT_EQ(st.Cycle(), 2);
  EXPECT_FLOAT_EQ(st.HitPointRate(), 1);
  EXPECT_FLOAT_EQ(st.ItemRate(), 5);
  EXPECT_FLOAT_EQ(st.OfflineMatatabiRate(), 7);
  EXPECT_FLOAT_EQ(st.BossAttackRate(), 9);
  EXPECT_EQ(st.StageNumber(), 10);
  EXPECT_FLOAT_EQ(st.CommonRate(), 11);
  EXPECT_FLOAT_EQ(st.GodRate(), 17);

  // A group is an object that wraps its enemy list in one key, so "b" is a list of such objects
  // and "c" a single one. The second group has no enemies and still counts, hence a size of 2.
  auto sc = ParseRow<StageContentMasterData>(R"({"a":3,"b":[{"a":[{"a":1001,"b":3,"c":2.5,"d":0.5}]},{"a":[]}],
      "c":{"a":[{"a":2001,"b":1,"c":4,"d":0}]},"d":1,"e":2,"g":3,"h":4,"m":5,"n":"BG","o":6,"p":7,"q":8})");
  ASSERT_EQ(sc.NormalGroupList().size(), 2u);
  const auto& appearance = sc.NormalGroupList()[0].EnemyAppearanceDataList()[0];
  EXPECT_EQ(appearance.EnemyId(), 1001);
  EXPECT_EQ(appearance.EnemyCount(), 3);
  EXPECT_FLOAT_EQ(appearance.Distance(), 2.5f);
  EXPECT_FLOAT_EQ(appearance.RandomRange(), 0.5f);
  EXPECT_EQ(sc.BossGroup().EnemyAppearanceDataList()[0].EnemyId(), 2001);
  EXPECT_FLOAT_EQ(sc.MatatabiRate(), 2);
  EXPECT_FLOAT_EQ(sc.HitPointRate(), 3);
  EXPECT_FLOAT_EQ(sc.OfflineItemAmount(), 5);
  EXPECT_EQ(sc.StageNumber(), 6);
  EXPECT_FLOAT_EQ(sc.BossAttackRate(), 8);

  auto en = ParseRow<EnemyStatusMasterData>(
      R"({"a":1005,"b":5,"c":1,"d":2,"e":3,"f":4,"g":"folder","h":true,"i":true,"j":1,"k":"file","l":1.5})");
  EXPECT_EQ(en.EnemyAttackType(), EnemyAttackType::DragonflyShoot);
  EXPECT_TRUE(en.IsFly());
  EXPECT_TRUE(en.IsBoss());
  EXPECT_EQ(en.EnemyDeadlyMotionType(), EnemyDeadlyMotionType::NoneMove);
  // The folder comes from "g" and the file from "k"; the row hands them out together as one pair.
  EXPECT_EQ(en.FolderFileName().first, "folder");
  EXPECT_EQ(en.FolderFileName().second, "file");
  // Equal addresses mean that the accessor returns a reference to one stored pair instead of
  // building a new one, so a caller may keep the reference as long as the row lives.
  EXPECT_EQ(&en.FolderFileName(), &en.FolderFileName());

  auto ds = ParseRow<DungeonStatusMasterData>(R"({"a":4,"b":300008,"c":300013,"d":100,"e":2,"g":90,"h":true,"i":4,"j":60})");
  EXPECT_EQ(ds.Type(), DungeonType::BossRushDungeon);
  EXPECT_EQ(ds.ConsumItemId(), 300008);
  EXPECT_EQ(ds.GettingItemId(), 300013);
  EXPECT_FLOAT_EQ(ds.BattleTime(), 90.0f);
  EXPECT_EQ(ds.AdMinuteInterval(), 60);

  // In the two-letter keys the first digit of the value is the group and the second the place
  // within it: 33 is the third key of the third group, "cc". In a group the first key is ItemId1,
  // the third ItemId2 and the fourth ItemCount2.
  auto rb = ParseRow<RankingBattleMasterData>(R"({"a":13,"b":1,"c":2,"d":3,"e":4,"f":5,"g":6,"h":7,"i":28,"j":9,"k":10,
      "aa":11,"ab":12,"ac":13,"ad":14,"ba":21,"bb":22,"bc":23,"bd":24,"ca":31,"cb":32,"cc":33,"cd":34,
      "da":41,"db":42,"dc":43,"dd":44})");
  EXPECT_EQ(rb.Ranking(), RankingClass::CompetG);
  EXPECT_EQ(rb.EveryDayRewardItemCount(), 7);
  EXPECT_EQ(rb.SkillId(), 28);
  EXPECT_FLOAT_EQ(rb.Value(), 9.0f);
  EXPECT_EQ(rb.StageId(), 10);
  EXPECT_EQ(rb.Order1ItemCount2(), 14);
  EXPECT_EQ(rb.Order2ItemId1(), 21);
  EXPECT_EQ(rb.Order3ItemId2(), 33);
  EXPECT_EQ(rb.Order4_10ItemCount2(), 44);

  // Both halves share one layout. Skill 28 is taken from the positive half and request 4 from the
  // negative one, so exchanging "b" and "c" would give 24 and 0 instead.
  auto rs = ParseRow<RankingSkillMasterData>(R"({"a":1,"b":{"a":0,"b":28,"c":[5,10]},"c":{"a":4,"b":24,"c":[-5]}})");
  EXPECT_EQ(rs.Positive().SkillId(), 28);
  EXPECT_EQ(rs.Positive().SkillValueList(), (std::vector<float>{5, 10}));
  EXPECT_EQ(rs.Negative().SkillRequestId(), 4);

  auto shop = ParseRow<RankingShopMasterData>(R"({"a":4,"b":2,"c":1,"d":600001,"e":1,"f":300012,"g":5000,"h":38,"i":1.5,"j":7})");
  EXPECT_EQ(shop.ReleaseRequestType(), ReleaseRequestType::ReincarnationCount);
  // The value is a float whatever the type, even for a count: 1.5 is kept and not cut to 1.
  EXPECT_FLOAT_EQ(shop.ReleaseRequestValue(), 1.5f);
  EXPECT_EQ(shop.Group2(), 7);

  auto tr = ParseRow<TrainingMasterData>(
      R"({"a":6,"b":20,"c":0.2,"d":50,"e":3,"f":4,"g":99,"h":0.5,"i":1200,"j":120,"k":2,"l":60,"m":4,"n":0.5})");
  EXPECT_EQ(tr.ConnectId(), 4);
  EXPECT_FLOAT_EQ(tr.BaseValue(), 0.5f);
  EXPECT_EQ(tr.BaseTrainingTime(), 1200);
  EXPECT_EQ(tr.RisingTrainingTime(), 120);
  EXPECT_EQ(tr.RisingItemCount(), 2);
  EXPECT_EQ(tr.NeedHeroLevel(), 60);
  EXPECT_FLOAT_EQ(tr.ChildPositionRate(), 0.5f);

  auto re = ParseRow<ResearchMasterData>(R"({"a":3,"b":[{"a":[{"a":300016,"b":12345678901.5}],"b":80,"c":2,"d":10}]})");
  EXPECT_EQ(re.Rarity(), RarityType::Rare);
  // The amount needs a double: it exceeds any 32-bit integer, and a float, whose steps are 1024
  // wide at this size, would turn 12345678901.5 into 12345678848.
  EXPECT_DOUBLE_EQ(re.DetailDataList()[0].ResearchMaterialDataList()[0].ItemCount(), 12345678901.5);
  EXPECT_EQ(re.DetailDataList()[0].GetPoint(), 10);

  auto ad = ParseRow<AdventureMasterData>(R"({"a":2,"b":300015,"c":200,"d":20,"e":100})");
  EXPECT_EQ(ad.MaxItemCount(), 200);
  EXPECT_EQ(ad.GetItemCount1Hour(), 20);
  EXPECT_EQ(ad.OpenItemCount(), 100);

  auto rc = ParseRow<ReincarnationMasterData>(R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6})");
  // The constructor takes its arguments in the order of the keys "a" to "f". All six values
  // differ, so an accessor that disagrees between the parsed and the built row points to a swapped
  // argument.
  ReincarnationMasterData built(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(rc.PreviousDungeonGoldStageId(), 4);
  EXPECT_EQ(rc.OpenRankingBattleHeroLevel(), 6);
  EXPECT_EQ(built.PreviousDungeonLevelStageId(), rc.PreviousDungeonLevelStageId());
  EXPECT_EQ(built.PossibleReincarnationHeroLevel(), rc.PossibleReincarnationHeroLevel());
}

TEST(MasterRecordParsing, QuestShopAndRewardRowsReadEveryKey) {
  auto m = ParseRow<MissionMasterData>(R"({"a":5,"b":32,"c":1,"d":300001,"e":100,"f":true,"g":2.5})");
  EXPECT_EQ(m.MissionType(), MissionType::WeaponArmorSummon);
  EXPECT_EQ(m.ItemCount(), 100);
  EXPECT_TRUE(m.IsLoop());
  EXPECT_FLOAT_EQ(m.LoopAddValue(), 2.5f);

  auto q = ParseRow<QuestMasterData>(R"({"a":5,"b":11,"c":1,"d":300005,"e":1,"f":true,"g":true,"h":5,"i":21,"j":12})");
  EXPECT_EQ(q.MissionType(), MissionType::GoldDungeon);
  EXPECT_TRUE(q.IsRepeat());
  EXPECT_TRUE(q.IsAd());
  EXPECT_EQ(q.ReleaseRequestType(), ReleaseRequestType::MissionProgress);
  // The 21 under "i" stands between the release type in "h" and its value in "j"; a reader that
  // took type and value for neighbours would return 21 instead of 12.
  EXPECT_FLOAT_EQ(q.ReleaseValue(), 12.0f);

  auto bq = ParseRow<BeginnerQuestMasterData>(R"({"a":71,"b":7,"c":41,"d":35,"e":300002,"f":7000,"g":true,"h":true})");
  EXPECT_EQ(bq.Day(), 7);
  // The mission type is "c" here because "b" holds the day; in the mission and quest rows above it
  // is "b". The numbers come from the same enum in all three.
  EXPECT_EQ(bq.MissionType(), MissionType::Summon);
  EXPECT_EQ(bq.QuestValue(), 35);
  EXPECT_TRUE(bq.IsDaysComplete());
  EXPECT_TRUE(bq.IsAllComplete());

  auto pq = ParseRow<PassQuestMasterData>(R"({"a":4,"b":36,"c":5,"d":200,"e":true})");
  EXPECT_EQ(pq.Value(), 200);
  EXPECT_TRUE(pq.IsPremiumPass());

  auto pass = ParseRow<PassMasterData>(R"({"a":3,"b":3,"c":300001,"d":10,"e":300020,"f":1,"g":"bg"})");
  EXPECT_EQ(pass.Rank(), 3);
  // The row names two items, 300001 under "c" and 300020 under "e"; PassItemId is the second.
  EXPECT_EQ(pass.PassItemId(), 300020);
  EXPECT_EQ(pass.BackgroundFileName(), "bg");

  auto lb = ParseRow<LoginBonusMasterData>(R"({"a":7,"b":[{"a":300001,"b":100},{"a":300024,"b":10}]})");
  EXPECT_EQ(lb.Day(), 7);
  // Checking the second entry shows that the list keeps its order: the first would give 100.
  EXPECT_EQ(lb.LoginBonusItemDataList()[1].Count(), 10);

  auto shop = ParseRow<ShopMasterData>(R"({"a":1,"b":2,"c":3,"d":-1,"e":[{"a":300001,"b":60}],"f":2147483647,"g":4,"h":5,
      "i":6,"j":10,"k":"k","l":"l","m":"m","n":"n","o":1.5,"p":100,"q":200,"r":300})");
  EXPECT_EQ(shop.Status(), ShopItemStatus::Weekly2);
  // The sale count is signed, and -1 has to come through unchanged.
  EXPECT_EQ(shop.SaleCount(), -1);
  // This is the largest value of a signed 32-bit integer, so it must neither overflow nor be
  // rounded on the way through the parser.
  EXPECT_EQ(shop.PaidGemCount(), 2147483647);
  EXPECT_EQ(shop.ShopItemDataList()[0].Count(), 60);
  EXPECT_EQ(shop.ImpossibleBuyFlagItemId(), 5);
  EXPECT_EQ(shop.Category(), ShopItemCategory::TrainingPack);
  EXPECT_EQ(shop.Frame(), ShopItemFrame::NormalMask);
  EXPECT_EQ(shop.AnimationName(), "n");
  EXPECT_EQ(shop.SaleEndTime(), 200);
  EXPECT_EQ(shop.PossibleBuyFlagTimeAdjust(), 300);

  auto coop = ParseRow<CooperationMissionMasterData>(R"({"a":3,"b":201,"c":300001,"d":50,"e":12})");
  EXPECT_EQ(coop.Title(), CooperationDefine::CooperationAppTitle::Quince);
  EXPECT_EQ(coop.MissionKind(), CooperationDefine::CooperationMissionKind::Weekly);

  auto cm = ParseRow<CostumeMissionMasterData>(R"({"a":9,"b":100,"c":1000})");
  EXPECT_EQ(cm.CostumeMissionType(), CostumeMissionType::EnemyClashBySpecialMove);
  EXPECT_EQ(cm.TargetValue(), 1000);

  // Groups and enemies nest as in the stage content row, with a list under "b" and a single group
  // under "c". The enemy entries leave out "c" and "d", which must not stop the row from parsing.
  auto ceq = ParseRow<ComradeEvolutionQuestMasterData>(
      R"({"a":101,"b":[{"a":[{"a":1002,"b":3}]}],"c":{"a":[{"a":2002,"b":1}]},"d":11,"e":60,"f":"BG"})");
  EXPECT_EQ(ceq.NormalGroup()[0].EnemyAppearanceDataList()[0].EnemyId(), 1002);
  EXPECT_EQ(ceq.StrongStageId(), 11);
  EXPECT_FLOAT_EQ(ceq.BattleTime(), 60.0f);
}

TEST(MasterRecordParsing, AbsentKeysKeepDefaultsAndNullCountsAsAbsent) {
  // The JSON library throws when null is converted to a string, so the record has to skip null
  // itself before it converts; "k" then stays empty like a key that is not there.
  auto w = ParseRow<WeaponStatusMasterData>(R"({"a":100001,"k":null})");
  EXPECT_EQ(w.Id(), 100001);
  EXPECT_EQ(w.Rarity(), RarityType::None);
  EXPECT_EQ(w.MaxLevel(), 0);
  EXPECT_EQ(w.BattleFileName(), "");
  auto c = ParseRow<ComradeStatusMasterData>("{}");
  EXPECT_EQ(c.Type(), ComradeType::None);
  EXPECT_TRUE(c.LevelDataList().empty());
  auto sc = ParseRow<StageContentMasterData>("{}");
  // Even a row without "c" has a boss group, an empty one, so its list can be read without a check
  // for presence.
  EXPECT_TRUE(sc.BossGroup().EnemyAppearanceDataList().empty());
  auto shop = ParseRow<ShopMasterData>("{}");
  // The default category is a real one, Gem, and not a none value: a shop row that lacks the key
  // looks like a gem item.
  EXPECT_EQ(shop.Category(), ShopItemCategory::Gem);
  EXPECT_EQ(shop.SaleEndTime(), 0);
}

TEST(MasterRecordParsing, WrongValueTypesFailNamingTheKey) {
  struct Case {
    const char* text;
    const char* key;
  };
  // The expected keys include their quotation marks, since a bare a or l would match almost any
  // message. In the last case the list's second element is wrong, and the message has to name the
  // list's key.
  const Case cases[] = {
      {R"({"a":"100001"})", "\"a\""},
      {R"({"k":5})", "\"k\""},
      {R"({"l":[1,"x"]})", "\"l\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A try block is used because the message is needed too. An exception of another type, such as
    // the JSON library's own type error, is not caught here and fails the test.
    try {
      ParseRow<SpecialMoveStatusMasterData>(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
  // Both texts are valid JSON, so the parser accepts them and the refusal comes from the record: a
  // row must be an object, and so must each entry of a nested list.
  EXPECT_THROW(ParseRow<SpecialMoveStatusMasterData>("[1,2]"), std::invalid_argument);
  EXPECT_THROW(ParseRow<TacticsStatusMasterData>(R"({"g":[5]})"), std::invalid_argument);
}

}  // namespace
