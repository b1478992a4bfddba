/*
 * Holds the parts of the master rows that need more than a field access: unpacking bit masks,
 * looking up localized texts and naming the fields to read from JSON. Instance methods keep their
 * results in mutable members of the row, while the static lookups take an id or status type and
 * need no row. A row has to be filled before its lazy methods are called, since an unpacked list
 * is not refreshed when the mask behind it changes.
 */
#include "store/master/CharacterMasterData.h"

#include <nlohmann/json.hpp>

#include "store/master/MasterJson.h"
#include "store/master/MasterTextCache.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::Data {

// Unpacks the mask d on the first call and returns the stored list afterwards. The reference stays
// valid as long as the row does. With d = 5, bits 0 and 2 are set, so the list holds the knowledge
// types of values 1 and 3, in ascending order.
const std::vector<Orvane::KnowledgeType>& SkillRequestMasterData::KnowledgeTypeList() const {
  // A separate flag is needed because an empty list is a valid result: with d = 0 a test on
  // emptiness would run the loop again on every call.
  if (!hasKnowledgeTypeList_) {
    knowledgeTypeList.clear();
    for (int bit = 0; bit <= 5; ++bit) {
      if ((d >> bit) & 1) knowledgeTypeList.push_back(static_cast<Orvane::KnowledgeType>(bit + 1));
    }
    hasKnowledgeTypeList_ = true;
  }
  return knowledgeTypeList;
}

// Works like KnowledgeTypeList but without the shift by one: bit n is comrade n, and bit 0 is
// ignored. With e = 6, bits 1 and 2 are set, giving comrades 1 and 2.
const std::vector<Orvane::ComradeType>& SkillRequestMasterData::ComradeIdList() const {
  if (!hasComradeIdList_) {
    comradeIdList.clear();
    // The upper bound has to grow together with the comrade values: a set bit 13 would be skipped
    // without any notice.
    for (int n = 1; n <= 12; ++n) {
      if ((e >> n) & 1) comradeIdList.push_back(static_cast<Orvane::ComradeType>(n));
    }
    hasComradeIdList_ = true;
  }
  return comradeIdList;
}

// The row's own string is handed over as the cache, together with the sheet and the row's id. The
// Name methods below follow the same pattern, apart from the one for level-up statuses.
std::string WeaponStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Weapon, "", a); }
// For callers that have only an id: no row is needed and no row's cache is touched.
std::string WeaponStatusMasterData::GetName(int32_t id) { return GetMasterText(LocalizeSheet::Weapon, "", id); }
std::string ArmorStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Armor, "", a); }

std::string SpecialMoveStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::SpecialMove, "", a); }
// Several texts of one special move share the sheet and the id, so the third argument is what
// tells them apart. Each also has its own cache string; sharing one would mix up the texts.
std::string SpecialMoveStatusMasterData::Description() const {
  return CachedMasterText(description, LocalizeSheet::SpecialMove, "SpecialMoveDescription", a);
}
std::string SpecialMoveStatusMasterData::UnitName() const {
  return CachedMasterText(unit, LocalizeSheet::SpecialMove, "SpecialMoveUnit", a);
}
std::string SpecialMoveStatusMasterData::ActionName() const {
  return CachedMasterText(action, LocalizeSheet::SpecialMove, "SpecialMoveAction", a);
}
std::string SpecialMoveStatusMasterData::ResearchReinforceDescription1() const {
  return CachedMasterText(reinforce1, LocalizeSheet::SpecialMove, "SpecialMoveReinforce1", a);
}
std::string SpecialMoveStatusMasterData::ResearchReinforceDescription2() const {
  return CachedMasterText(reinforce2, LocalizeSheet::SpecialMove, "SpecialMoveReinforce2", a);
}
std::string SpecialMoveStatusMasterData::ResearchReinforceDescription3() const {
  return CachedMasterText(reinforce3, LocalizeSheet::SpecialMove, "SpecialMoveReinforce3", a);
}
std::string SpecialMoveStatusMasterData::GetName(int32_t id) { return GetMasterText(LocalizeSheet::SpecialMove, "", id); }
std::string SpecialMoveStatusMasterData::GetDescription(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveDescription", id);
}
std::string SpecialMoveStatusMasterData::GetUnitName(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveUnit", id);
}
std::string SpecialMoveStatusMasterData::GetActionName(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveAction", id);
}
std::string SpecialMoveStatusMasterData::GetReinforceDescription1(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveReinforce1", id);
}
std::string SpecialMoveStatusMasterData::GetReinforceDescription2(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveReinforce2", id);
}
std::string SpecialMoveStatusMasterData::GetReinforceDescription3(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveReinforce3", id);
}
// The fourth reinforcement text and the transform name below exist only as static lookups, so no
// row caches them.
std::string SpecialMoveStatusMasterData::GetReinforceDescription4(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveReinforce4", id);
}
std::string SpecialMoveStatusMasterData::GetTransformName(int32_t id) {
  return GetMasterText(LocalizeSheet::SpecialMove, "SpecialMoveTransform", id);
}

std::string TacticsStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Tactics, "", a); }
std::string HiddenTreasureStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::HiddenTreasure, "", a); }
std::string SacredTreasureStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::SacredTreasure, "", a); }
std::string CollectionMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Collection, "", a); }
// a is an enum here, so it is cast to the integer id that the lookup takes.
std::string ComradeStatusMasterData::Name() const {
  return CachedMasterText(name, LocalizeSheet::Comrade, "", static_cast<int>(a));
}
// Keyed by b, the evolution quest id, and not by a, which is the required level in this row.
std::string ComradeEvolutionMasterData::QuestName() const {
  return CachedMasterText(name, LocalizeSheet::Comrade, "ComradeEvolution", b);
}
std::string GuardianStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Guardian, "", a); }
std::string GuardianStatusMasterData::GetName(int32_t id) { return GetMasterText(LocalizeSheet::Guardian, "", id); }
std::string CostumeStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Costume, "", a); }
std::string CostumeStatusMasterData::GetName(int32_t id) { return GetMasterText(LocalizeSheet::Costume, "", id); }
std::string ItemStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::Item, "", a); }
std::string ItemStatusMasterData::Description() const {
  return CachedMasterText(description, LocalizeSheet::Item, "ItemDescription", a);
}
std::string SpecialStatusMasterData::Name() const { return CachedMasterText(name, LocalizeSheet::SpecialStatus, "", a); }
std::string SpecialStatusMasterData::Description() const {
  return CachedMasterText(description, LocalizeSheet::SpecialStatus, "SpecialStatusDescription", a);
}

// Does not use the master text sheets: the text comes from ScriptLocalization through GetName. An
// empty string marks the name as not looked up yet, so an empty result would be looked up again on
// the next call. Once filled, the row keeps its first text.
std::string LevelUpStatusMasterData::Name() const {
  if (name.empty()) name = GetName(a);
  return name;
}

// Maps a status type to its shared UI term. Types without a case of their own fall to the default
// and read as Attack, so a new status type needs a case here or it will be shown under that name.
std::string LevelUpStatusMasterData::GetName(Orvane::HeroStatusType statusType) {
  using T = Orvane::HeroStatusType;
  switch (statusType) {
    case T::HitPoint: return ScriptLocalization::Common::HP();
    case T::HitPointRecovery: return ScriptLocalization::Common::HPRecovery();
    case T::AttackSpeed: return ScriptLocalization::Common::AttackSpeed();
    case T::CriticalRate: return ScriptLocalization::Common::CriticalRate();
    case T::CriticalAttack: return ScriptLocalization::Common::CriticalAttack();
    case T::SuperCriticalRate: return ScriptLocalization::Common::SuperCriticalRate();
    case T::SuperCriticalAttack: return ScriptLocalization::Common::SuperCriticalAttack();
    case T::GuardianAttack: return ScriptLocalization::Common::GuardianAttack();
    default: return ScriptLocalization::Common::Attack();
  }
}


// The blocks from here on name the public stored fields of each type, in the order of declaration,
// and leave out the private caches. A field added to a class has to be added to its block as well,
// or it keeps its in-class default after reading.
ORVANE_MASTER_ROW(SkillRequestMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
}

ORVANE_MASTER_ROW(WeaponStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
}

ORVANE_MASTER_ROW(ArmorStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
}

// The paired fields ca/cb, da/db and ma/mb are separate entries, so both halves of a pair have to
// be listed.
ORVANE_MASTER_ROW(SpecialMoveStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(ca);
  ORVANE_MASTER_READ(cb);
  ORVANE_MASTER_READ(da);
  ORVANE_MASTER_READ(db);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
  ORVANE_MASTER_READ(l);
  ORVANE_MASTER_READ(ma);
  ORVANE_MASTER_READ(mb);
  ORVANE_MASTER_READ(n);
  ORVANE_MASTER_READ(z);
}

ORVANE_MASTER_ROW(TacticsSkillRequestMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

ORVANE_MASTER_ROW(TacticsSkillMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

// g and h are vectors of the two row types listed just above, whose own blocks name the fields of
// their elements.
ORVANE_MASTER_ROW(TacticsStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
}

ORVANE_MASTER_ROW(HiddenTreasureSkillMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
}

// b holds nested skill rows; the remaining entries are plain values of the treasure itself.
ORVANE_MASTER_ROW(HiddenTreasureStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
  ORVANE_MASTER_READ(l);
}

ORVANE_MASTER_ROW(SacredTreasureSkillMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
}

ORVANE_MASTER_ROW(SacredTreasureStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

ORVANE_MASTER_ROW(CollectionMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
}

// d is read as stored, so a value of -1 stays in the field and is turned into the cap only by
// MaxLevel().
ORVANE_MASTER_ROW(LevelUpStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
}

ORVANE_MASTER_ROW(ComradeLevelMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

ORVANE_MASTER_ROW(ComradeLevelAttackMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

ORVANE_MASTER_ROW(ComradeEvolutionMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
}

ORVANE_MASTER_ROW(KnowledgeStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

// The letters jump from b to f because the class has no c, d or e. The nested lists f, h, r and u
// take their elements from the row types listed above.
ORVANE_MASTER_ROW(ComradeStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
  ORVANE_MASTER_READ(l);
  ORVANE_MASTER_READ(m);
  ORVANE_MASTER_READ(n);
  ORVANE_MASTER_READ(o);
  ORVANE_MASTER_READ(p);
  ORVANE_MASTER_READ(q);
  ORVANE_MASTER_READ(r);
  ORVANE_MASTER_READ(s);
  ORVANE_MASTER_READ(t);
  ORVANE_MASTER_READ(u);
}

ORVANE_MASTER_ROW(KizunaBoostMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
}

ORVANE_MASTER_ROW(GuardianSkillMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
}

// The letters g and h do not exist in this type, and after z the names go on with aa, ab and ac.
ORVANE_MASTER_ROW(GuardianStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
  ORVANE_MASTER_READ(l);
  ORVANE_MASTER_READ(m);
  ORVANE_MASTER_READ(n);
  ORVANE_MASTER_READ(o);
  ORVANE_MASTER_READ(p);
  ORVANE_MASTER_READ(q);
  ORVANE_MASTER_READ(r);
  ORVANE_MASTER_READ(s);
  ORVANE_MASTER_READ(t);
  ORVANE_MASTER_READ(u);
  ORVANE_MASTER_READ(v);
  ORVANE_MASTER_READ(w);
  ORVANE_MASTER_READ(x);
  ORVANE_MASTER_READ(y);
  ORVANE_MASTER_READ(z);
  ORVANE_MASTER_READ(aa);
  ORVANE_MASTER_READ(ab);
  ORVANE_MASTER_READ(ac);
}

ORVANE_MASTER_ROW(CostumeFileMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
}

// There is no d in this type. Dk is a field of its own and is not another spelling of k.
ORVANE_MASTER_ROW(CostumeStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(e);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
  ORVANE_MASTER_READ(h);
  ORVANE_MASTER_READ(i);
  ORVANE_MASTER_READ(j);
  ORVANE_MASTER_READ(k);
  ORVANE_MASTER_READ(Dk);
}

// The type has no e, so f follows d; the letters are names and not positions.
ORVANE_MASTER_ROW(ItemStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(f);
  ORVANE_MASTER_READ(g);
}

ORVANE_MASTER_ROW(SpecialStatusMasterData) {
  ORVANE_MASTER_READ(a);
  ORVANE_MASTER_READ(b);
  ORVANE_MASTER_READ(c);
  ORVANE_MASTER_READ(d);
  ORVANE_MASTER_READ(e);
}

}  // namespace Orvane::Data
