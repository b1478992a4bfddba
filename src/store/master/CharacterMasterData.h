/*
 * Gives typed access to JSON rows: public fields with short names hold the values as read, and
 * const methods give them out under readable names. Rows nest by value in vectors, so a comrade,
 * guardian or tactics row owns its skill and level rows. Name and description methods look texts
 * up and keep them in mutable members, and two bit masks are unpacked into lists the same way.
 * Skill rows derive from SkillMasterData, while weapons, armour, special moves and tactics derive
 * from ILevelUpItemMasterData. The free functions tie each row type to the JSON reader.
 */
#pragma once
// Master rows of the hero's stats, equipment, treasures, comrades, guardians,
// costumes, items and special statuses, with the skill rows they carry.
// Stored fields keep their short keys; the methods give them readable names.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Data::MasterJson {
// A forward declaration is enough because the functions below only return a reference to it, which
// spares includers of this header from pulling in MasterJson.h.
struct RowOps;
}

#include "core/types/CollectionType.h"
#include "core/types/ComradeType.h"
#include "core/types/CostumeType.h"
#include "core/types/GuardianAttackType.h"
#include "core/types/HeroStatusType.h"
#include "core/types/KnowledgeType.h"
#include "core/types/SpecialMoveCategory.h"
#include "core/types/ReleaseRequestType.h"
#include "store/master/MasterTypes.h"
#include "store/master/SkillMasterData.h"

namespace Orvane::Data {

// How the level-up item controllers read weapons, armour, special moves and tactics.
class ILevelUpItemMasterData {
 public:
  // Virtual so that a row deleted through a pointer to this interface is destroyed as its real
  // type.
  virtual ~ILevelUpItemMasterData() = default;
  virtual int32_t Id() const = 0;
  // Returned by value, like FileName() below. An override cannot change a std::string result to a
  // const reference, which is why the rows of this family copy their file name while other rows
  // return a reference.
  virtual std::string Name() const = 0;
  virtual Orvane::RarityType Rarity() const = 0;
  virtual int32_t MaxLevel() const = 0;
  virtual int32_t ExchangeQuantity() const = 0;
  virtual int32_t GetItemPoint() const = 0;
  virtual int32_t LevelUpItemPoint() const = 0;
  virtual int32_t LevelMaxBonusItemPoint() const = 0;
  virtual std::string FileName() const = 0;
};

// A condition row. d and e are bit masks that are unpacked on demand; the lists f, g and j are
// stored as lists and returned as they are.
class SkillRequestMasterData {
 public:
  int32_t a = 0;
  // The empty braces set an enum to the value 0, whichever name that value has, so a default-built
  // row has no undefined fields. The other enum fields here rely on the same rule.
  Orvane::SkillRequestType b{};
  float c = 0;
  int32_t d = 0;
  int32_t e = 0;
  std::vector<Orvane::SpecialMoveCategory> f;
  std::vector<int32_t> g;
  float h = 0;
  Orvane::HeroStatusType i{};
  std::vector<int32_t> j;

  int32_t Id() const { return a; }
  Orvane::SkillRequestType Type() const { return b; }
  float Value1() const { return c; }
  // Bit k of d stands for the knowledge type of value k + 1 (bits 0 to 5).
  const std::vector<Orvane::KnowledgeType>& KnowledgeTypeList() const;
  // Bit n of e stands for the comrade of value n (bits 1 to 12).
  const std::vector<Orvane::ComradeType>& ComradeIdList() const;
  const std::vector<Orvane::SpecialMoveCategory>& SpecialMoveCategoryList() const { return f; }
  const std::vector<int32_t>& MultiRequestIdList() const { return g; }
  float Value2() const { return h; }
  // The method has the same name as its type, so inside the class the plain name means the method.
  // The type therefore has to be written with Orvane:: in front. The same holds for methods such
  // as RarityType() and CostumeType() in the rows below.
  Orvane::HeroStatusType HeroStatusType() const { return i; }
  const std::vector<int32_t>& GuardianIdList() const { return j; }

 private:
  // Set after the first unpacking. Copying a row copies this flag and the list with it, so
  // changing d in a copy that was already unpacked still returns the old list.
  mutable bool hasKnowledgeTypeList_ = false;
  mutable std::vector<Orvane::KnowledgeType> knowledgeTypeList;
  mutable bool hasComradeIdList_ = false;
  mutable std::vector<Orvane::ComradeType> comradeIdList;
};

// Attack is given as a base and a rising value; the row does no arithmetic on them, so applying
// the level is up to the caller.
class WeaponStatusMasterData : public ILevelUpItemMasterData {
 public:
  int32_t a = 0;
  Orvane::RarityType b{};
  float c = 0;
  float d = 0;
  int32_t e = 0;
  int32_t f = 0;
  std::string g;
  int32_t h = 0;
  int32_t i = 0;
  int32_t j = 0;
  std::string k;

  int32_t Id() const override { return a; }
  Orvane::RarityType Rarity() const override { return b; }
  float BaseAttack() const { return c; }
  float RisingAttack() const { return d; }
  int32_t MaxLevel() const override { return e; }
  int32_t ExchangeQuantity() const override { return f; }
  std::string FileName() const override { return g; }
  int32_t LevelUpItemPoint() const override { return h; }
  int32_t LevelMaxBonusItemPoint() const override { return i; }
  int32_t GetItemPoint() const override { return j; }
  // A second file name, kept apart from the one FileName() returns through the interface; it can
  // be reached only through the concrete type.
  const std::string& BattleFileName() const { return k; }
  std::string Name() const override;
  static std::string GetName(int32_t id);

 private:
  // Mutable so that the const Name() can fill it. It is not a stored field and therefore stays out
  // of the JSON field list.
  mutable std::string name;
};

// Fields a to j line up with those of the weapon row, except that c and d are read as hit points
// instead of attack. There is no static lookup here, so getting an armour name from this class
// takes a row.
class ArmorStatusMasterData : public ILevelUpItemMasterData {
 public:
  int32_t a = 0;
  Orvane::RarityType b{};
  float c = 0;
  float d = 0;
  int32_t e = 0;
  int32_t f = 0;
  std::string g;
  int32_t h = 0;
  int32_t i = 0;
  int32_t j = 0;

  int32_t Id() const override { return a; }
  Orvane::RarityType Rarity() const override { return b; }
  float BaseHitPoint() const { return c; }
  float RisingHitPoint() const { return d; }
  int32_t MaxLevel() const override { return e; }
  int32_t ExchangeQuantity() const override { return f; }
  std::string FileName() const override { return g; }
  int32_t LevelUpItemPoint() const override { return h; }
  int32_t LevelMaxBonusItemPoint() const override { return i; }
  int32_t GetItemPoint() const override { return j; }
  std::string Name() const override;

 private:
  mutable std::string name;
};

// The letters differ from the weapon and armour rows: f is the maximum level here, where those
// rows use e, and h is GetItemPoint(), where those rows use j. Generic code should go through the
// interface and not through the fields.
class SpecialMoveStatusMasterData : public ILevelUpItemMasterData {
 public:
  int32_t a = 0;
  Orvane::RarityType b{};
  float ca = 0;
  float cb = 0;
  float da = 0;
  float db = 0;
  float e = 0;
  int32_t f = 0;
  int32_t g = 0;
  int32_t h = 0;
  int32_t i = 0;
  int32_t j = 0;
  std::string k;
  std::vector<Orvane::SpecialMoveCategory> l;
  float ma = 0;
  float mb = 0;
  float n = 0;
  bool z = false;

  int32_t Id() const override { return a; }
  Orvane::RarityType Rarity() const override { return b; }
  // Common1, Common2 and AttackRate each come as a base value with a matching rising value in the
  // field ending in b.
  float Common1() const { return ca; }
  float Common1Rising() const { return cb; }
  float Common2() const { return da; }
  float Common2Rising() const { return db; }
  float CoolTime() const { return e; }
  int32_t MaxLevel() const override { return f; }
  int32_t ExchangeQuantity() const override { return g; }
  int32_t GetItemPoint() const override { return h; }
  int32_t LevelUpItemPoint() const override { return i; }
  int32_t LevelMaxBonusItemPoint() const override { return j; }
  std::string FileName() const override { return k; }
  // A special move can belong to several categories, or to none if the list is empty.
  const std::vector<Orvane::SpecialMoveCategory>& CategoryList() const { return l; }
  float AttackRate() const { return ma; }
  float AttackRateRising() const { return mb; }
  float AssistAttackRange() const { return n; }
  bool IsItem() const { return z; }

  std::string Name() const override;
  std::string Description() const;
  std::string UnitName() const;
  std::string ActionName() const;
  std::string ResearchReinforceDescription1() const;
  std::string ResearchReinforceDescription2() const;
  std::string ResearchReinforceDescription3() const;
  // The static versions take any id and need no row. They cover the same texts as the methods
  // above, plus a fourth reinforcement text and the transform name.
  static std::string GetName(int32_t id);
  static std::string GetDescription(int32_t id);
  static std::string GetUnitName(int32_t id);
  static std::string GetActionName(int32_t id);
  static std::string GetReinforceDescription1(int32_t id);
  static std::string GetReinforceDescription2(int32_t id);
  static std::string GetReinforceDescription3(int32_t id);
  static std::string GetReinforceDescription4(int32_t id);
  static std::string GetTransformName(int32_t id);

 private:
  // One string per text, because the texts are looked up independently and a row may have its name
  // cached long before its description.
  mutable std::string name;
  mutable std::string description;
  mutable std::string unit;
  mutable std::string action;
  mutable std::string reinforce1;
  mutable std::string reinforce2;
  mutable std::string reinforce3;
};

// Pairs a level with the id of a skill request; it stores only the id, so the caller has to find
// the request row.
class TacticsSkillRequestMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t OpenLevel() const { return a; }
  int32_t SkillRequestId() const { return b; }
};

// One skill of a tactics row. a is its number and b the skill id; both are int32_t, so the
// compiler does not notice if they are swapped.
class TacticsSkillMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  float c = 0;
  float d = 0;
  int32_t e = 0;
  int32_t SkillNumber() const { return a; }
  int32_t SkillId() const override { return b; }
  float BaseValue() const { return c; }
  float AddValue() const { return d; }
  int32_t MaxLevel() const { return e; }
};

// Has the level-up interface in common with weapons but no base stats of its own: what it gives
// comes from the nested skill list. MaxLevel() here belongs to the tactics, while every entry in
// SkillDataList() has a MaxLevel() of its own.
class TacticsStatusMasterData : public ILevelUpItemMasterData {
 public:
  int32_t a = 0;
  Orvane::RarityType b{};
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;
  std::vector<TacticsSkillRequestMasterData> g;
  std::vector<TacticsSkillMasterData> h;
  std::string i;
  int32_t j = 0;

  int32_t Id() const override { return a; }
  Orvane::RarityType Rarity() const override { return b; }
  int32_t MaxLevel() const override { return c; }
  int32_t ExchangeQuantity() const override { return d; }
  int32_t LevelUpItemPoint() const override { return e; }
  int32_t LevelMaxBonusItemPoint() const override { return f; }
  // Returns a reference into the row, which must outlive its use. The elements are held by value,
  // so copying one into a SkillMasterData object would cut off its derived fields; pass them on by
  // reference.
  const std::vector<TacticsSkillRequestMasterData>& RequestDataList() const { return g; }
  const std::vector<TacticsSkillMasterData>& SkillDataList() const { return h; }
  std::string FileName() const override { return i; }
  int32_t GetItemPoint() const override { return j; }
  std::string Name() const override;

 private:
  mutable std::string name;
};

// Adds a third value for limit breaks to the base and add values that the other treasure skill
// has.
class HiddenTreasureSkillMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
  int32_t SkillId() const override { return a; }
  float BaseValue() const { return b; }
  float AddValue() const { return c; }
  float LimitBreakAddValue() const { return d; }
};

// Not part of the level-up interface: it counts fragments and collector points instead of item
// points, and it has no maximum level.
class HiddenTreasureStatusMasterData {
 public:
  int32_t a = 0;
  std::vector<HiddenTreasureSkillMasterData> b;
  int32_t c = 0;
  int32_t d = 0;
  float e = 0;
  int32_t f = 0;
  int32_t g = 0;
  std::string h;
  float i = 0;
  int32_t j = 0;
  int32_t k = 0;
  float l = 0;

  int32_t Id() const { return a; }
  const std::vector<HiddenTreasureSkillMasterData>& SkillList() const { return b; }
  int32_t SkillRequestId() const { return c; }
  // The base is an integer while the two rising values are floats, so a sum of them is a float.
  // For instance, 10 + 2.5 * 3 gives 17.5, and the row leaves any rounding to the caller.
  int32_t BaseFragment() const { return d; }
  float RisingFragment() const { return e; }
  int32_t Group() const { return f; }
  int32_t LevelUpCollectorPoint() const { return g; }
  const std::string& FileName() const { return h; }
  float Rate() const { return i; }
  int32_t GetCollectorPoint() const { return j; }
  int32_t LimitBreakRisingPoint() const { return k; }
  float LimitBreakRigingFragment() const { return l; }
  std::string Name() const;

 private:
  mutable std::string name;
};

class SacredTreasureSkillMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  float b = 0;
  float c = 0;
  int32_t SkillId() const override { return a; }
  float BaseValue() const { return b; }
  float AddValue() const { return c; }
};

// Has a rarity and a maximum level, unlike the hidden treasure row, but stores no point or
// fragment costs.
class SacredTreasureStatusMasterData {
 public:
  int32_t a = 0;
  Orvane::RarityType b{};
  std::vector<SacredTreasureSkillMasterData> c;
  int32_t d = 0;
  std::string e;

  int32_t Id() const { return a; }
  Orvane::RarityType RarityType() const { return b; }
  const std::vector<SacredTreasureSkillMasterData>& SacredTreasureMasterDataList() const { return c; }
  int32_t MaxLevel() const { return d; }
  const std::string& FileName() const { return e; }
  std::string Name() const;

 private:
  mutable std::string name;
};

// Row and skill in one: a is the collection's own id and c the id of its skill. Id() and SkillId()
// return the same type, so take care which one is passed on.
class CollectionMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  Orvane::CollectionType b{};
  int32_t c = 0;
  float d = 0;
  float e = 0;
  std::vector<int32_t> f;

  int32_t Id() const { return a; }
  Orvane::CollectionType CollectionType() const { return b; }
  int32_t SkillId() const override { return c; }
  float BaseValue() const { return d; }
  float RisingValue() const { return e; }
  // Ids only; the rows they refer to have to be looked up by the caller.
  const std::vector<int32_t>& CollectionIdList() const { return f; }
  std::string Name() const;

 private:
  mutable std::string name;
};

// Identified by its status type and not by a number, so it has no Id() method, and its name is
// looked up by that type.
class LevelUpStatusMasterData {
 public:
  // The largest int32_t, returned by MaxLevel() when d is -1; a stored 500 is returned as 500.
  // Comparing a level with it is fine, but adding 1 to it would overflow.
  static constexpr int32_t LevelMaxValue = 2147483647;

  Orvane::HeroStatusType a{};
  float b = 0;
  float c = 0;
  int32_t d = 0;
  float e = 0;
  float f = 0;
  Orvane::ReleaseRequestType g{};
  int32_t h = 0;

  Orvane::HeroStatusType StatusType() const { return a; }
  float BaseValue() const { return b; }
  float RisingValue() const { return c; }
  // -1 stored means no cap.
  int32_t MaxLevel() const { return d == -1 ? LevelMaxValue : d; }
  float BaseGold() const { return e; }
  float RisingGold() const { return f; }
  Orvane::ReleaseRequestType ReleaseRequestType() const { return g; }
  // Stored as an integer and converted for the caller. A float holds whole numbers exactly only up
  // to 16777216, so 16777217 comes back as 16777216.
  float ReleaseValue() const { return static_cast<float>(h); }
  std::string Name() const;
  static std::string GetName(Orvane::HeroStatusType statusType);

 private:
  mutable std::string name;
};

// The one row type here with setters and a filling constructor, so it can also be built or
// adjusted in code and not only read from JSON.
class ComradeLevelMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  Orvane::ReleaseRequestType d{};
  int32_t e = 0;

  // Has to be declared because the constructor below suppresses the implicit one, and a row that
  // is read through from_json into a vector must be default-constructible.
  ComradeLevelMasterData() = default;
  // The first three arguments are plain integers, so a wrong order compiles; they go to a, b and c
  // in the order given.
  ComradeLevelMasterData(int32_t levelLimit, int32_t adjustLevel, int32_t requestEvolutionCount,
                         Orvane::ReleaseRequestType releaseRequestType, int32_t requestValue)
      : a(levelLimit), b(adjustLevel), c(requestEvolutionCount), d(releaseRequestType), e(requestValue) {}

  int32_t LevelLimit() const { return a; }
  void SetLevelLimit(int32_t v) { a = v; }
  int32_t AdjustLevel() const { return b; }
  void SetAdjustLevel(int32_t v) { b = v; }
  int32_t RequestEvolutionCount() const { return c; }
  void SetRequestEvolutionCount(int32_t v) { c = v; }
  Orvane::ReleaseRequestType RequestType() const { return d; }
  void SetRequestType(Orvane::ReleaseRequestType v) { d = v; }
  int32_t RequestValue() const { return e; }
  void SetRequestValue(int32_t v) { e = v; }
};

// A step of a comrade's attack rate: the level needed and the rate that goes with it. Which step
// applies is decided by the caller.
class ComradeLevelAttackMasterData {
 public:
  int32_t a = 0;
  float b = 0;
  int32_t RequestLevel() const { return a; }
  float AttackRate() const { return b; }
};

// Ties a required level to an evolution quest. The quest name is looked up with b and cached in
// the row.
class ComradeEvolutionMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t RequestLevel() const { return a; }
  int32_t EvolutionQuestId() const { return b; }
  std::string QuestName() const;

 private:
  mutable std::string name;
};

// A skill identified by a knowledge type instead of a number. ValueLimit() is only reported: the
// row does not clamp the base or rising value to it.
class KnowledgeStatusMasterData : public SkillMasterData {
 public:
  Orvane::KnowledgeType a{};
  int32_t b = 0;
  float c = 0;
  float d = 0;
  float e = 0;
  Orvane::KnowledgeType Knowledge() const { return a; }
  int32_t SkillId() const override { return b; }
  float BaseValue() const { return c; }
  float RisingValue() const { return d; }
  float ValueLimit() const { return e; }
};

// The root of a comrade's data. Knowledge skills, evolutions, level limits and attack steps are
// nested lists owned by this row, so references taken from them end with it.
class ComradeStatusMasterData {
 public:
  Orvane::ComradeType a{};
  std::vector<float> b;
  std::vector<KnowledgeStatusMasterData> f;
  float g = 0;
  std::vector<ComradeEvolutionMasterData> h;
  int32_t i = 0;
  int32_t j = 0;
  std::string k;
  std::string l;
  Orvane::ReleaseRequestType m{};
  float n = 0;
  float o = 0;
  int32_t p = 0;
  float q = 0;
  std::vector<ComradeLevelMasterData> r;
  float s = 0;
  float t = 0;
  std::vector<ComradeLevelAttackMasterData> u;

  Orvane::ComradeType Type() const { return a; }
  // Plain floats without ids, so an entry is known only by its position in the list; check the
  // size before indexing.
  const std::vector<float>& AttackRateList() const { return b; }
  const std::vector<KnowledgeStatusMasterData>& KnowledgeDataList() const { return f; }
  float BaseAttackSpeed() const { return g; }
  const std::vector<ComradeEvolutionMasterData>& EvolutionDataList() const { return h; }
  int32_t ForteAdventureId() const { return i; }
  int32_t WeakAdventureId() const { return j; }
  const std::string& RigFileName() const { return k; }
  const std::string& IconFileName() const { return l; }
  Orvane::ReleaseRequestType ReleaseRequestType() const { return m; }
  // Stored as a float already, so unlike the level-up status row no conversion takes place.
  // ReleaseUseGold() is a separate value held in q.
  float ReleaseValue() const { return n; }
  float RisingAttackSpeed() const { return o; }
  int32_t AttackCount() const { return p; }
  float ReleaseUseGold() const { return q; }
  const std::vector<ComradeLevelMasterData>& LevelDataList() const { return r; }
  float BaseMatatabi() const { return s; }
  float RisingMatatabiRate() const { return t; }
  const std::vector<ComradeLevelAttackMasterData>& ComradeLevelAttackDataList() const { return u; }
  std::string Name() const;

 private:
  mutable std::string name;
};

// A node with a position and links to other nodes by id. The letters do not follow the usual
// order: the rising value is in c, and the base value comes much later, in h.
class KizunaBoostMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  float c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;
  int32_t g = 0;
  float h = 0;
  std::vector<int32_t> i;
  bool j = false;

  int32_t Id() const { return a; }
  int32_t SkillId() const override { return b; }
  float RisingValue() const { return c; }
  int32_t MaxLevel() const { return d; }
  int32_t ConsumPoint() const { return e; }
  int32_t XPosition() const { return f; }
  int32_t YPosition() const { return g; }
  float BaseValue() const { return h; }
  // The ids of connected nodes. The row does not check that they exist or that a link is stored on
  // both sides.
  const std::vector<int32_t>& ConnectIdList() const { return i; }
  bool IsRare() const { return j; }
};

// Stores a skill request id per skill, where the hidden treasure stores one for the whole row.
class GuardianSkillMasterData : public SkillMasterData {
 public:
  int32_t a = 0;
  float b = 0;
  float c = 0;
  int32_t d = 0;
  int32_t SkillId() const override { return a; }
  float BaseValue() const { return b; }
  float AddValue() const { return c; }
  int32_t SkillRequestId() const { return d; }
};

// Has item point methods with the same names as the level-up interface but does not derive from
// it, so a guardian cannot be passed where ILevelUpItemMasterData is expected.
class GuardianStatusMasterData {
 public:
  int32_t a = 0;
  Orvane::RarityType b{};
  float c = 0;
  float d = 0;
  float e = 0;
  float f = 0;
  float i = 0;
  float j = 0;
  int32_t k = 0;
  int32_t l = 0;
  int32_t m = 0;
  int32_t n = 0;
  std::vector<int32_t> o;
  std::vector<GuardianSkillMasterData> p;
  std::string q;
  std::string r;
  int32_t s = 0;
  Orvane::GuardianAttackType t{};
  float u = 0;
  float v = 0;
  float w = 0;
  int32_t x = 0;
  int32_t y = 0;
  float z = 0;
  float aa = 0;
  float ab = 0;
  float ac = 0;

  int32_t Id() const { return a; }
  Orvane::RarityType RarityType() const { return b; }
  // Guardian attack, status attack and status HP each have a base, a level and a limit-break
  // value. The limit-break parts are stored further down, in v, w and ab, so the fields of one
  // stat are not next to each other.
  float BaseGuardianAttack() const { return c; }
  float LevelRisingGuardianAttack() const { return d; }
  float BaseStatusAttack() const { return e; }
  float LevelRisingStatusAttack() const { return f; }
  float BaseGuardianOrbUseValue() const { return i; }
  float RisingGuardianOrbUseValue() const { return j; }
  int32_t MaxLevel() const { return k; }
  int32_t GetItemPoint() const { return l; }
  int32_t LevelUpItemPoint() const { return m; }
  int32_t LevelMaxBonusItemPoint() const { return n; }
  const std::vector<int32_t>& OpenSlotLevelList() const { return o; }
  const std::vector<GuardianSkillMasterData>& GuardianSkillMasterDataList() const { return p; }
  const std::string& FileName() const { return q; }
  const std::string& RigName() const { return r; }
  int32_t MaxLimitBreak() const { return s; }
  Orvane::GuardianAttackType GuardianAttackType() const { return t; }
  float AttackSpeed() const { return u; }
  float LimitBreakRisingGuardianAttack() const { return v; }
  float LimitBreakRisingStatusAttack() const { return w; }
  // x is stored as an integer and converted so that it can be compared with the float base and
  // rising orb values without a cast.
  float MaxGuardianOrbUseValue() const { return static_cast<float>(x); }
  int32_t OverLimitBreakGetOrb() const { return y; }
  float BaseStatusHp() const { return z; }
  float LevelRisingStatusHp() const { return aa; }
  float LimitBreakRisingStatusHp() const { return ab; }
  // Given out as stored: BaseStatusHp() and the rising values are not limited by it here.
  float MaxStatusHp() const { return ac; }
  std::string Name() const;
  static std::string GetName(int32_t id);

 private:
  mutable std::string name;
};

// The files for one costume type. Folder and file names are kept apart for both rigs, and joining
// them into a path is left to the caller.
class CostumeFileMasterData {
 public:
  Orvane::CostumeType a{};
  std::string b;
  std::string c;
  std::string d;
  std::string e;
  std::string f;
  Orvane::CostumeType CostumeType() const { return a; }
  const std::string& RigFolderName() const { return b; }
  const std::string& RigFileName() const { return c; }
  const std::string& DirectionRigFolderName() const { return d; }
  const std::string& DirectionRigFileName() const { return e; }
  const std::string& IconFileName() const { return f; }
};

// One costume with a list of file sets, each marked with its costume type. The position in the
// list is not tied to the type, so search by CostumeType() and not by index.
class CostumeStatusMasterData {
 public:
  int32_t a = 0;
  std::vector<CostumeFileMasterData> b;
  int32_t c = 0;
  bool e = false;
  int32_t f = 0;
  std::string g;
  std::string h;
  std::string i;
  std::string j;
  int64_t k = 0;
  // Read from the row but used by nothing.
  int64_t Dk = 0;

  int32_t Id() const { return a; }
  const std::vector<CostumeFileMasterData>& CostumeFileDataList() const { return b; }
  int32_t FashionPoint() const { return c; }
  bool IsEvolutionCos() const { return e; }
  int32_t EvolutionCount() const { return f; }
  const std::string& IconFileNale() const { return g; }
  const std::string& BackgroundTopColorCode() const { return h; }
  const std::string& BackgroundBottomColorCode() const { return i; }
  const std::string& FloorColorCode() const { return j; }
  // 64 bits wide, so times beyond 2147483647, the int32_t limit, are held without overflow.
  int64_t ReleaseUnixTime() const { return k; }
  std::string Name() const;
  static std::string GetName(int32_t id);

 private:
  mutable std::string name;
};

// Two flags, c and g, mark tickets and item packs. They are stored independently, so the row
// itself does not rule out that both are set.
class ItemStatusMasterData {
 public:
  int32_t a = 0;
  Orvane::RarityType b{};
  bool c = false;
  int32_t d = 0;
  std::string f;
  bool g = false;

  int32_t Id() const { return a; }
  Orvane::RarityType Rarity() const { return b; }
  bool IsTicket() const { return c; }
  int32_t RecoveryCount() const { return d; }
  const std::string& FileName() const { return f; }
  bool IsItemPack() const { return g; }
  std::string Name() const;
  std::string Description() const;

 private:
  // Two caches because the name and the description are separate texts under the same item id.
  mutable std::string name;
  mutable std::string description;
};

// Here b is the file name and c the rarity, while in the item row above b is the rarity, so code
// that uses the fields cannot be carried over between the two.
class SpecialStatusMasterData {
 public:
  int32_t a = 0;
  std::string b;
  Orvane::RarityType c{};
  bool d = false;
  int32_t e = 0;

  int32_t Id() const { return a; }
  const std::string& FileName() const { return b; }
  Orvane::RarityType Rarity() const { return c; }
  bool IsInfinityItem() const { return d; }
  int32_t SubjectId() const { return e; }
  std::string Name() const;
  std::string Description() const;

 private:
  mutable std::string name;
  mutable std::string description;
};

// nlohmann::json finds from_json through the namespace of the row type, so these functions must
// stay in Orvane::Data next to the classes. Without a declaration visible here, a vector of such
// rows could not be read in another source file.
void from_json(const nlohmann::json& j, SkillRequestMasterData& r);
// The pointer's type selects the overload, which lets generic code get the operations of a row
// type without having a row. A new row type needs both declarations here and its field block in
// the source file.
const MasterJson::RowOps& RowOpsOf(const SkillRequestMasterData*);
void from_json(const nlohmann::json& j, WeaponStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const WeaponStatusMasterData*);
void from_json(const nlohmann::json& j, ArmorStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ArmorStatusMasterData*);
void from_json(const nlohmann::json& j, SpecialMoveStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const SpecialMoveStatusMasterData*);
void from_json(const nlohmann::json& j, TacticsSkillRequestMasterData& r);
const MasterJson::RowOps& RowOpsOf(const TacticsSkillRequestMasterData*);
void from_json(const nlohmann::json& j, TacticsSkillMasterData& r);
const MasterJson::RowOps& RowOpsOf(const TacticsSkillMasterData*);
void from_json(const nlohmann::json& j, TacticsStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const TacticsStatusMasterData*);
void from_json(const nlohmann::json& j, HiddenTreasureSkillMasterData& r);
const MasterJson::RowOps& RowOpsOf(const HiddenTreasureSkillMasterData*);
void from_json(const nlohmann::json& j, HiddenTreasureStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const HiddenTreasureStatusMasterData*);
void from_json(const nlohmann::json& j, SacredTreasureSkillMasterData& r);
const MasterJson::RowOps& RowOpsOf(const SacredTreasureSkillMasterData*);
void from_json(const nlohmann::json& j, SacredTreasureStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const SacredTreasureStatusMasterData*);
void from_json(const nlohmann::json& j, CollectionMasterData& r);
const MasterJson::RowOps& RowOpsOf(const CollectionMasterData*);
void from_json(const nlohmann::json& j, LevelUpStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const LevelUpStatusMasterData*);
void from_json(const nlohmann::json& j, ComradeLevelMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ComradeLevelMasterData*);
void from_json(const nlohmann::json& j, ComradeLevelAttackMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ComradeLevelAttackMasterData*);
void from_json(const nlohmann::json& j, ComradeEvolutionMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ComradeEvolutionMasterData*);
void from_json(const nlohmann::json& j, KnowledgeStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const KnowledgeStatusMasterData*);
void from_json(const nlohmann::json& j, ComradeStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ComradeStatusMasterData*);
void from_json(const nlohmann::json& j, KizunaBoostMasterData& r);
const MasterJson::RowOps& RowOpsOf(const KizunaBoostMasterData*);
void from_json(const nlohmann::json& j, GuardianSkillMasterData& r);
const MasterJson::RowOps& RowOpsOf(const GuardianSkillMasterData*);
void from_json(const nlohmann::json& j, GuardianStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const GuardianStatusMasterData*);
void from_json(const nlohmann::json& j, CostumeFileMasterData& r);
const MasterJson::RowOps& RowOpsOf(const CostumeFileMasterData*);
void from_json(const nlohmann::json& j, CostumeStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const CostumeStatusMasterData*);
void from_json(const nlohmann::json& j, ItemStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ItemStatusMasterData*);
void from_json(const nlohmann::json& j, SpecialStatusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const SpecialStatusMasterData*);

}  // namespace Orvane::Data
