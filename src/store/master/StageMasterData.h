/*
 * Holds game balance tables as plain row objects: public fields with short names carry the values,
 * and accessors beside them give each value its meaning. The from_json overloads at the end are
 * the way in from JSON, and callers then read through the accessors. Larger rows nest smaller ones
 * by value, so enemy entries sit in waves and waves sit in stage, dungeon and ranking rows. Rows
 * with lottery rates or a skill id also implement ILotteryData or SkillMasterData, so shared code
 * can take them through those interfaces. A few const methods keep a result in a mutable member,
 * so reading a row may still write to it.
 */
#pragma once
// Master rows of stages and their enemy waves, enemies, dungeons, sacred boxes,
// reincarnation, the ranking battle, training, research and expeditions.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Data::MasterJson {
// A forward declaration is enough here because RowOps appears only as a reference return type.
// Code that looks inside the returned object needs the full definition.
struct RowOps;
}

#include "core/types/ReleaseRequestType.h"
#include "core/types/DungeonType.h"
#include "core/types/RankingClass.h"
#include "store/master/ILotteryData.h"
#include "store/master/MasterTypes.h"
#include "store/master/SkillMasterData.h"

namespace Orvane::Data {

// The seven overrides aa to ag are what a caller sees through ILotteryData; the other rates can be
// reached only through this type. Every number starts at 0, so a rate that is never filled reads
// as 0 and not as a neutral 1.
class StageStatusMasterData : public ILotteryData {
 public:
  int32_t a = 0;
  float c = 0;
  float d = 0;
  float e = 0;
  float f = 0;
  float g = 0;
  std::string h;
  float i = 0;
  float j = 0;
  float k = 0;
  float l = 0;
  int32_t m = 0;
  float aa = 0;
  float ab = 0;
  float ac = 0;
  float ad = 0;
  float ae = 0;
  float af = 0;
  float ag = 0;

  int32_t Cycle() const { return a; }
  float HitPointRate() const { return c; }
  float AttackRate() const { return d; }
  float GoldRate() const { return e; }
  float MatatabiRate() const { return f; }
  float ItemRate() const { return g; }
  const std::string& ColorCode() const { return h; }
  float OfflineGoldRate() const { return i; }
  float OfflineMatatabiRate() const { return j; }
  float BossHitPointRate() const { return k; }
  float BossAttackRate() const { return l; }
  int32_t StageNumber() const { return m; }
  float CommonRate() const override { return aa; }
  float UncommonRate() const override { return ab; }
  float RareRate() const override { return ac; }
  float EpicRate() const override { return ad; }
  float LegendRate() const override { return ae; }
  float UltimateRate() const override { return af; }
  float GodRate() const override { return ag; }

  // The cycle's name; with a language given, that language's text, leaving the
  // row's own kept name alone.
  std::string GetName(const std::string* overrideLanguage = nullptr) const;

 private:
  // Mutable so that the const GetName can keep its text here. A copy of the row takes along
  // whatever is already kept.
  mutable std::string name;
};

// One entry of a wave, tying an enemy id to a count. With a = 7 and b = 3, EnemyId() gives 7 and
// EnemyCount() gives 3, so the number of entries in a wave is not its number of enemies.
class EnemyAppearanceMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  float c = 0;
  float d = 0;
  int32_t EnemyId() const { return a; }
  int32_t EnemyCount() const { return b; }
  float Distance() const { return c; }
  float RandomRange() const { return d; }
};

// One wave of enemies.
class EnemyGroupMasterData {
 public:
  // An empty vector is a valid state and stands for a wave with no enemies, so check it before
  // taking the first entry. This type must stay defined above the stage, dungeon and ranking rows,
  // which hold it by value and need it complete.
  std::vector<EnemyAppearanceMasterData> a;
  const std::vector<EnemyAppearanceMasterData>& EnemyAppearanceDataList() const { return a; }
};

// A stage row carries its own rates for gold, matatabi, hit points and attack, under the same
// accessor names as StageStatusMasterData but in other fields. GoldRate() is d here and e there,
// so go through the accessors when moving code between the two.
class StageContentMasterData {
 public:
  int32_t a = 0;
  // Waves carry no number of their own, so the position in this vector is the only thing that
  // tells them apart. Sorting it or dropping an entry changes which wave is which.
  std::vector<EnemyGroupMasterData> b;
  // Held by value, so BossGroup() has an object to return even when no boss was filled in. In that
  // case its enemy list is empty, and that list is the thing to test.
  EnemyGroupMasterData c;
  float d = 0;
  float e = 0;
  float g = 0;
  float h = 0;
  float m = 0;
  std::string n;
  // Separate from a: Stage() returns a and StageNumber() returns o, and nothing in this class ties
  // the two together. Don't swap one for the other as a lookup key.
  int32_t o = 0;
  float p = 0;
  float q = 0;

  int32_t Stage() const { return a; }
  const std::vector<EnemyGroupMasterData>& NormalGroupList() const { return b; }
  const EnemyGroupMasterData& BossGroup() const { return c; }
  float GoldRate() const { return d; }
  float MatatabiRate() const { return e; }
  float HitPointRate() const { return g; }
  float AttackRate() const { return h; }
  float OfflineItemAmount() const { return m; }
  const std::string& BackgroundFileName() const { return n; }
  int32_t StageNumber() const { return o; }
  float BossHitPointRate() const { return p; }
  float BossAttackRate() const { return q; }
};

class EnemyStatusMasterData {
 public:
  int32_t a = 0;
  Orvane::EnemyAttackType b{};
  float c = 0;
  float d = 0;
  float e = 0;
  float f = 0;
  std::string g;
  bool h = false;
  bool i = false;
  Orvane::EnemyDeadlyMotionType j{};
  std::string k;
  float l = 0;

  int32_t Id() const { return a; }
  // The return type needs its Orvane:: prefix because the method has the same name as the enum,
  // and inside the class the plain name means the method. EnemyDeadlyMotionType below needs it for
  // the same reason.
  Orvane::EnemyAttackType EnemyAttackType() const { return b; }
  float MaxHitPoint() const { return c; }
  float Attack() const { return d; }
  float AttackRange() const { return e; }
  float MoveSpeed() const { return f; }
  const std::string& FolderName() const { return g; }
  bool IsFly() const { return h; }
  bool IsBoss() const { return i; }
  Orvane::EnemyDeadlyMotionType EnemyDeadlyMotionType() const { return j; }
  const std::string& FileName() const { return k; }
  float Scale() const { return l; }
  // (FolderName, FileName), made on the first call and kept.
  const std::pair<std::string, std::string>& FolderFileName() const;

 private:
  // Tells a pair that has been made from one that has not, which the pair alone can't show, since
  // two empty strings are also a possible result. As the pair is kept, g and k must have their
  // final values before the first FolderFileName() call; a later change to them would not show in
  // it.
  mutable bool hasFolderFileName_ = false;
  mutable std::pair<std::string, std::string> folderFileName;
};

class DungeonStatusMasterData {
 public:
  Orvane::DungeonType a{};
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t g = 0;
  bool h = false;
  int32_t i = 0;
  int64_t j = 0;

  Orvane::DungeonType Type() const { return a; }
  int32_t ConsumItemId() const { return b; }
  int32_t GettingItemId() const { return c; }
  int32_t MaxLevel() const { return d; }
  int32_t AdCount() const { return e; }
  // The time is stored as a whole number and widened on the way out, so 30 comes back as 30.0f and
  // a fraction of a second can't be expressed in the row. Float holds whole numbers exactly up to
  // 16777216.
  float BattleTime() const { return static_cast<float>(g); }
  bool IsBossDirection() const { return h; }
  int32_t SortingOrder() const { return i; }
  int64_t AdMinuteInterval() const { return j; }
  std::string DungeonName() const;

 private:
  // Plays the same part for DungeonName() as the kept name in StageStatusMasterData: mutable, so
  // that a const call may store text in it.
  mutable std::string name;
};

// Has the same shape as a stage's waves plus boss group, but without rates. The accessor for the
// wave list is Group() here, while StageContentMasterData calls it NormalGroupList() and the
// ranking row NormalGroup().
class DungeonContentMasterData {
 public:
  int32_t a = 0;
  std::vector<EnemyGroupMasterData> b;
  EnemyGroupMasterData c;
  std::string d;

  int32_t Id() const { return a; }
  const std::vector<EnemyGroupMasterData>& Group() const { return b; }
  const EnemyGroupMasterData& BossGroup() const { return c; }
  const std::string& BackgroundFileName() const { return d; }
};

// The columns are not the same for each kind of dungeon. Only gold has a wall armor value, and the
// previous-life dungeon has a content id but neither a stage id nor a reward field, so a new kind
// has to be checked against all three lookups below.
class DungeonLevelMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  float e = 0;
  int32_t f = 0;
  int32_t g = 0;
  float h = 0;
  int32_t i = 0;
  int32_t j = 0;
  double k = 0;
  int32_t l = 0;
  int32_t m = 0;
  int32_t n = 0;
  int32_t o = 0;
  int32_t p = 0;
  double q = 0;
  int32_t r = 0;

  int32_t Level() const { return a; }
  int32_t GoldDungeonStageId() const { return b; }
  int32_t GoldDungeonWallArmor() const { return c; }
  int32_t GoldDungeonContentId() const { return d; }
  float GoldDungeonRewardRate() const { return e; }
  int32_t MatatabiDungeonStageId() const { return f; }
  int32_t MatatabiDungeonContentId() const { return g; }
  float MatatabiDungeonRewardRate() const { return h; }
  int32_t TreasureDungeonStageId() const { return i; }
  int32_t TreasureDungeonContentId() const { return j; }
  double TreasureDungeonRewardValue() const { return k; }
  int32_t BossRushDungeonStageId() const { return l; }
  int32_t BossRushDungeonContentId() const { return m; }
  // Stored as int32_t but returned as double, in line with the treasure and challenge values.
  // Every int32_t fits a double exactly, so nothing is lost.
  double BossRushDungeonRewardValue() const { return static_cast<double>(n); }
  int32_t ChallengeDungeonStageId() const { return o; }
  int32_t ChallengeDungeonContentId() const { return p; }
  double ChallengeDungeonRewardValue() const { return q; }
  int32_t PreviousLifeDungeonContentId() const { return r; }

  // One row holds every dungeon kind side by side; these pick the kind's value.
  int32_t GetStageId(Orvane::DungeonType dungeonType) const;
  int32_t GetContentId(Orvane::DungeonType dungeonType) const;
  // The reward fields behind this are float, int32_t and double, and double holds all of them
  // without loss. The accessors call the gold and matatabi numbers rates and the others values, so
  // the meaning of the result depends on the kind asked for.
  double GetRewardValue(Orvane::DungeonType dungeonType) const;
};

// Offers the same seven lottery rates as StageStatusMasterData, here from b to h. ItemCountRate()
// is not part of ILotteryData, so code that holds the row through that interface can't reach it.
class ChallengeDungeonRewardRateMasterData : public ILotteryData {
 public:
  int32_t a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
  float e = 0;
  float f = 0;
  float g = 0;
  float h = 0;
  float i = 0;

  int32_t Level() const { return a; }
  float CommonRate() const override { return b; }
  float UncommonRate() const override { return c; }
  float RareRate() const override { return d; }
  float EpicRate() const override { return e; }
  float LegendRate() const override { return f; }
  float UltimateRate() const override { return g; }
  float GodRate() const override { return h; }
  float ItemCountRate() const { return i; }
};

// The seven sacred-box weights of a row and their share of the row's total.
class SacredBoxValues {
 public:
  // The letters start at b because the derived rows add their own key as a. A derived field named
  // b to h would hide the one here, and the rates would go on using the hidden one.
  float b = 0;
  float c = 0;
  float d = 0;
  float e = 0;
  float f = 0;
  float g = 0;
  float h = 0;

  float CommonValue() const { return b; }
  float UncommonValue() const { return c; }
  float RareValue() const { return d; }
  float EpicValue() const { return e; }
  float LegendValue() const { return f; }
  float UltimateValue() const { return g; }
  float GodValue() const { return h; }
  float TotalValue() const;
  // A row whose values add up to 0 gives rates of 0 rather than NaN.
  float CommonRate() const { return Share(b); }
  // Only proportions matter for a share: values of 1 and 3 give rates that stand 1 to 3, and so do
  // 10 and 30. These are plain functions and not ILotteryData overrides, so a sacred-box row can't
  // be passed where that interface is wanted.
  float UncommonRate() const { return Share(c); }
  float RareRate() const { return Share(d); }
  float EpicRate() const { return Share(e); }
  float LegendRate() const { return Share(f); }
  float UltimateRate() const { return Share(g); }
  float GodRate() const { return Share(h); }

 private:
  float Share(float value) const;
};

class SacredBoxDropMasterData : public SacredBoxValues {
 public:
  int32_t a = 0;
  // Lies outside the seven weights and so has no place in the shares. Left unfilled, it is the
  // enumerator with value 0, which can't be told from a rarity set to that value.
  Orvane::RarityType i{};
  int32_t StageId() const { return a; }
  Orvane::RarityType NeverGottenRarity() const { return i; }
};

class SacredBoxAdjustMasterData : public SacredBoxValues {
 public:
  int32_t a = 0;
  int32_t ReincarnationCount() const { return a; }
};

class ReincarnationMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;

  // Declaring the constructor below removes the implicit default one, so it is asked for again
  // here. nlohmann's get<T>() needs it, because it creates an empty row before passing it to
  // from_json.
  ReincarnationMasterData() = default;
  // All six arguments are int32_t, so two swapped ones compile without a word. For example (2,
  // 100, 30, 40, 150, 200) gives count 2, previous-dungeon hero level 100, level stage 30, gold
  // stage 40, reincarnation level 150 and ranking battle level 200.
  ReincarnationMasterData(int32_t reincarnationCount, int32_t possibleHeroLevel, int32_t levelStageId,
                          int32_t goldStageId, int32_t possibleReincarnationLevel, int32_t openRankingBattleLevel)
      : a(reincarnationCount),
        b(possibleHeroLevel),
        c(levelStageId),
        d(goldStageId),
        e(possibleReincarnationLevel),
        f(openRankingBattleLevel) {}

  int32_t ReincarnationCount() const { return a; }
  // This is the one row type here with setters. They store the value as given, with no range check
  // and no effect on the other fields.
  void SetReincarnationCount(int32_t v) { a = v; }
  int32_t PreviousDungeonPossibleHeroLevel() const { return b; }
  void SetPreviousDungeonPossibleHeroLevel(int32_t v) { b = v; }
  int32_t PreviousDungeonLevelStageId() const { return c; }
  void SetPreviousDungeonLevelStageId(int32_t v) { c = v; }
  int32_t PreviousDungeonGoldStageId() const { return d; }
  void SetPreviousDungeonGoldStageId(int32_t v) { d = v; }
  int32_t PossibleReincarnationHeroLevel() const { return e; }
  void SetPossibleReincarnationHeroLevel(int32_t v) { e = v; }
  int32_t OpenRankingBattleHeroLevel() const { return f; }
  void SetOpenRankingBattleHeroLevel(int32_t v) { f = v; }
};

class RankingBattleMasterData : public SkillMasterData {
 public:
  Orvane::RankingClass a{};
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;
  int32_t g = 0;
  int32_t h = 0;
  int32_t i = 0;
  int32_t j = 0;
  int32_t k = 0;
  // The four lines form a grid. The first letter is the place (a first, b second, c third, d the
  // shared band 4 to 10) and the second is the column (a and b the first item's id and count, c
  // and d the second's). So cb is the count of the first item for third place.
  int32_t aa = 0, ab = 0, ac = 0, ad = 0;
  int32_t ba = 0, bb = 0, bc = 0, bd = 0;
  int32_t ca = 0, cb = 0, cc = 0, cd = 0;
  int32_t da = 0, db = 0, dc = 0, dd = 0;

  Orvane::RankingClass Ranking() const { return a; }
  int32_t ClassUpOrder() const { return b; }
  int32_t ClassDownOrder() const { return c; }
  int32_t BattleReward() const { return d; }
  int32_t ClassUpRewardItemId() const { return e; }
  int32_t ClassUpRewardItemCount() const { return f; }
  int32_t EveryDayRewardItemId() const { return g; }
  int32_t EveryDayRewardItemCount() const { return h; }
  // The skill id goes through the SkillMasterData interface, while Value() below is declared
  // without override. That value is stored as an integer, so 5 comes back as 5.0f and the row
  // can't hold a fraction.
  int32_t SkillId() const override { return i; }
  float Value() const { return static_cast<float>(j); }
  int32_t StageId() const { return k; }
  int32_t Order1ItemId1() const { return aa; }
  int32_t Order1ItemCount1() const { return ab; }
  int32_t Order1ItemId2() const { return ac; }
  int32_t Order1ItemCount2() const { return ad; }
  int32_t Order2ItemId1() const { return ba; }
  int32_t Order2ItemCount1() const { return bb; }
  int32_t Order2ItemId2() const { return bc; }
  int32_t Order2ItemCount2() const { return bd; }
  int32_t Order3ItemId1() const { return ca; }
  int32_t Order3ItemCount1() const { return cb; }
  int32_t Order3ItemId2() const { return cc; }
  int32_t Order3ItemCount2() const { return cd; }
  int32_t Order4_10ItemId1() const { return da; }
  int32_t Order4_10ItemCount1() const { return db; }
  int32_t Order4_10ItemId2() const { return dc; }
  int32_t Order4_10ItemCount2() const { return dd; }
};

class RankingStageContentMasterData {
 public:
  int32_t a = 0;
  std::vector<EnemyGroupMasterData> b;
  EnemyGroupMasterData c;
  std::string d;

  int32_t Id() const { return a; }
  const std::vector<EnemyGroupMasterData>& NormalGroup() const { return b; }
  const EnemyGroupMasterData& BossGroup() const { return c; }
  const std::string& BackgroundFileName() const { return d; }
};

// Defined before RankingSkillMasterData, which holds two of these by value and needs the complete
// type.
class RankingSkillContentMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  // The length is not fixed by the type and may be 0, so check the size before indexing.
  std::vector<float> c;
  int32_t SkillRequestId() const { return a; }
  int32_t SkillId() const override { return b; }
  const std::vector<float>& SkillValueList() const { return c; }
};

class RankingSkillMasterData {
 public:
  int32_t a = 0;
  // Positive and negative sides have the same type, so the compiler won't notice if they are mixed
  // up. Both objects always exist; an unfilled side shows as ids of 0 and an empty value list.
  RankingSkillContentMasterData b;
  RankingSkillContentMasterData c;
  int32_t Id() const { return a; }
  const RankingSkillContentMasterData& Positive() const { return b; }
  const RankingSkillContentMasterData& Negative() const { return c; }
};

class RankingShopMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;
  int32_t g = 0;
  int32_t h = 0;
  float i = 0;
  int32_t j = 0;

  int32_t Id() const { return a; }
  int32_t Group1() const { return b; }
  int32_t GroupCount() const { return c; }
  int32_t SaleItemId() const { return d; }
  int32_t SaleItemCount() const { return e; }
  int32_t UseItemId() const { return f; }
  int32_t UseItemCount() const { return g; }
  // The type is kept as a raw integer and converted on each call. The cast doesn't check that the
  // number matches a named enumerator, so a switch on the result needs a path for other values.
  Orvane::ReleaseRequestType ReleaseRequestType() const { return static_cast<Orvane::ReleaseRequestType>(h); }
  float ReleaseRequestValue() const { return i; }
  int32_t Group2() const { return j; }
};

// Base and rising numbers come in pairs for value, training time and item count. The row only
// hands them out separately; working out the amount for a given level is left to the caller.
class TrainingMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  float c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;
  float h = 0;
  int32_t i = 0;
  int32_t j = 0;
  int32_t k = 0;
  int32_t l = 0;
  float m = 0;
  float n = 0;

  int32_t Id() const { return a; }
  int32_t SkillId() const override { return b; }
  float RisingValue() const { return c; }
  int32_t MaxLevel() const { return d; }
  int32_t BaseItemCount() const { return e; }
  int32_t ConnectId() const { return f; }
  float BaseValue() const { return h; }
  int32_t BaseTrainingTime() const { return i; }
  int32_t RisingTrainingTime() const { return j; }
  int32_t RisingItemCount() const { return k; }
  int32_t NeedHeroLevel() const { return l; }
  float Order() const { return m; }
  float ChildPositionRate() const { return n; }
};

class ResearchMaterialData {
 public:
  int32_t a = 0;
  // A double can go far beyond the int32_t range and still holds whole numbers exactly up to
  // 9007199254740992 (2 to the power 53). Casting it to int32_t can overflow.
  double b = 0;
  int32_t ItemId() const { return a; }
  double ItemCount() const { return b; }
};

// Carries no level or id, so an entry is known only by its position in ResearchMasterData's list,
// and that order has to be kept.
class ResearchDetailData {
 public:
  std::vector<ResearchMaterialData> a;
  float b = 0;
  float c = 0;
  int32_t d = 0;
  const std::vector<ResearchMaterialData>& ResearchMaterialDataList() const { return a; }
  float BaseSuccessValue() const { return b; }
  float RisingSuccessValue() const { return c; }
  int32_t GetPoint() const { return d; }
};

class ResearchMasterData {
 public:
  Orvane::RarityType a{};
  std::vector<ResearchDetailData> b;
  Orvane::RarityType Rarity() const { return a; }
  const std::vector<ResearchDetailData>& DetailDataList() const { return b; }
};

class AdventureMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t Id() const { return a; }
  int32_t ItemId() const { return b; }
  int32_t MaxItemCount() const { return c; }
  int32_t GetItemCount1Hour() const { return d; }
  int32_t OpenItemCount() const { return e; }
  std::string Name() const;

 private:
  // Mutable for the const Name(), as with the other kept names in these rows.
  mutable std::string name;
};

// nlohmann finds these overloads by argument-dependent lookup, so they must stay in the namespace
// of the row types. In RowOpsOf the pointer serves to pick the overload by type. A new row derived
// from one of these rows would silently match its parent's overloads, so give it its own pair.
void from_json(const nlohmann::json& j, StageStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const StageStatusMasterData*);
void from_json(const nlohmann::json& j, EnemyAppearanceMasterData& r);
const MasterJson::RowOps& RowOpsOf(const EnemyAppearanceMasterData*);
void from_json(const nlohmann::json& j, EnemyGroupMasterData& r);
const MasterJson::RowOps& RowOpsOf(const EnemyGroupMasterData*);
void from_json(const nlohmann::json& j, StageContentMasterData& r);
const MasterJson::RowOps& RowOpsOf(const StageContentMasterData*);
void from_json(const nlohmann::json& j, EnemyStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const EnemyStatusMasterData*);
void from_json(const nlohmann::json& j, DungeonStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const DungeonStatusMasterData*);
void from_json(const nlohmann::json& j, DungeonContentMasterData& r);
const MasterJson::RowOps& RowOpsOf(const DungeonContentMasterData*);
void from_json(const nlohmann::json& j, DungeonLevelMasterData& r);
const MasterJson::RowOps& RowOpsOf(const DungeonLevelMasterData*);
void from_json(const nlohmann::json& j, ChallengeDungeonRewardRateMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ChallengeDungeonRewardRateMasterData*);
// SacredBoxValues has no overload of its own here, so the inherited weights b to h have to be
// covered by the overloads of the two derived rows.
void from_json(const nlohmann::json& j, SacredBoxDropMasterData& r);
const MasterJson::RowOps& RowOpsOf(const SacredBoxDropMasterData*);
void from_json(const nlohmann::json& j, SacredBoxAdjustMasterData& r);
const MasterJson::RowOps& RowOpsOf(const SacredBoxAdjustMasterData*);
void from_json(const nlohmann::json& j, ReincarnationMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ReincarnationMasterData*);
void from_json(const nlohmann::json& j, RankingBattleMasterData& r);
const MasterJson::RowOps& RowOpsOf(const RankingBattleMasterData*);
void from_json(const nlohmann::json& j, RankingStageContentMasterData& r);
const MasterJson::RowOps& RowOpsOf(const RankingStageContentMasterData*);
void from_json(const nlohmann::json& j, RankingSkillContentMasterData& r);
const MasterJson::RowOps& RowOpsOf(const RankingSkillContentMasterData*);
void from_json(const nlohmann::json& j, RankingSkillMasterData& r);
const MasterJson::RowOps& RowOpsOf(const RankingSkillMasterData*);
void from_json(const nlohmann::json& j, RankingShopMasterData& r);
const MasterJson::RowOps& RowOpsOf(const RankingShopMasterData*);
void from_json(const nlohmann::json& j, TrainingMasterData& r);
const MasterJson::RowOps& RowOpsOf(const TrainingMasterData*);
// Nested types need their own overload as well, since nlohmann converts a std::vector one element
// at a time through the element type's from_json.
void from_json(const nlohmann::json& j, ResearchMaterialData& r);
const MasterJson::RowOps& RowOpsOf(const ResearchMaterialData*);
void from_json(const nlohmann::json& j, ResearchDetailData& r);
const MasterJson::RowOps& RowOpsOf(const ResearchDetailData*);
void from_json(const nlohmann::json& j, ResearchMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ResearchMasterData*);
void from_json(const nlohmann::json& j, AdventureMasterData& r);
const MasterJson::RowOps& RowOpsOf(const AdventureMasterData*);

}  // namespace Orvane::Data
