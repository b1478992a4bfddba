/*
 * Builds the display texts of a skill line: its name, request, effect and value, and the change a
 * level-up brings. The texts are made in passes: the effect format keeps placeholders for colour
 * and number, is set into the request's text, and gets the current value last. Results are built
 * on first use and kept in the object, mostly behind has... flags. Initialize drops these results
 * and prepares perCountText, so it has to run again when the line's request changes and before the
 * per-count wording is read. Request rows are pointed to in the master data, not copied.
 */
#include "state/characters/SkillData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

#include "core/Define.h"
#include "core/Localization.h"
#include "core/NumberUnit.h"
#include "platform/l10n/Format.h"
#include "state/characters/SkillLinks.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace {

namespace Terms = ScriptLocalization;
using T = Orvane::SkillType;

// Composite formatting as the translated patterns expect it; a pattern that does not
// format (a broken translation) is shown as it stands rather than failing the screen.
std::string Fmt(std::string_view pattern, std::initializer_list<std::string_view> args) {
  // The views may point at temporaries in the caller's argument list. Those live until the call's
  // full expression ends, and the result is a string of its own, so nothing refers to them
  // afterwards.
  std::vector<platform::l10n::FormatArg> values;
  values.reserve(args.size());
  for (auto a : args) values.emplace_back(a);
  try {
    return platform::l10n::FormatArgs(pattern, values);
  } catch (const platform::l10n::FormatError&) {
    return std::string(pattern);
  }
}

// Gives the fewest digits that read back as the same float, so 0.1f is shown as 0.1 and not
// 0.100000001.
std::string Shortest(float value) { return fmt::format("{}", value); }

// The value truncated to a whole number, kept inside the integer range.
int64_t Truncated(float value) {
  // Handled first because a NaN would come through the clamp unchanged, and casting it to an
  // integer is undefined.
  if (std::isnan(value)) return 0;
  // The bound of 9.0e18 lies just below the 64-bit limit of about 9.22e18, so the cast always
  // fits, for infinities too. Truncation goes towards zero: 12.9 gives 12 and -12.9 gives -12.
  return static_cast<int64_t>(std::trunc(std::clamp(value, -9.0e18f, 9.0e18f)));
}

int32_t Num(T type) { return static_cast<int32_t>(type); }
// Both ends belong to the range.
bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

std::string SkillTerm(std::string_view key, int32_t number) {
  return Localization::GetText(LocalizeSheet::Skill, key, number);
}

std::string CategoryName(SpecialMoveCategory category) {
  return Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", static_cast<int32_t>(category));
}
std::string KnowledgeName(KnowledgeType knowledge) {
  return Localization::GetText(LocalizeSheet::Define, "Knowledge", static_cast<int32_t>(knowledge));
}
std::string MoveName(SpecialMoveType move) { return Data::SpecialMoveStatusMasterData::GetName(static_cast<int32_t>(move)); }

std::string ComradeName(ComradeType type) {
  // Without master data, or without a row of this type, the name is empty.
  if (const auto* master = PlayerDataManager::MasterData()) {
    for (const auto& row : master->ComradeStatusMasterDataList())
      if (row.Type() == type) return row.Name();
  }
  return {};
}

std::string Link(std::string_view linkId, std::string_view color, std::string_view label) {
  return Fmt(SkillData::ValueLinkFormat, {linkId, color, label});
}

// The enclosed, dot-separated list of clickable names.
template <class List, class LinkOf, class NameOf>
std::string NameList(std::string_view colorHtml, const List& list, LinkOf linkOf, NameOf nameOf) {
  // Two names come out as link, dot, link inside the enclosure. An empty list still gives the
  // enclosure, with nothing in it.
  std::string joined;
  const std::string dot = Terms::Common::UDotPoint();
  bool first = true;
  for (const auto& element : list) {
    if (!first) joined += dot;
    first = false;
    joined += Link(linkOf(element), colorHtml, nameOf(element));
  }
  return Fmt(Terms::Other::Enclose(), {joined});
}

// Lets MainSkillRequestData return a reference when there is no row. Being static, it keeps one
// address for the life of the program, so a cached pointer to it stays valid.
const Data::SkillRequestMasterData& EmptyRow() {
  static const Data::SkillRequestMasterData row;
  return row;
}

// The pointer leads into the master data's list, and SkillData keeps it until ResetStatus, so
// lines have to be initialized again if that list is rebuilt.
const Data::SkillRequestMasterData* FindRow(int32_t id) {
  const auto* master = PlayerDataManager::MasterData();
  if (master == nullptr) return nullptr;
  for (const auto& row : master->SkillRequestMasterDataList())
    if (row.Id() == id) return &row;
  return nullptr;
}

}  // namespace

// Splits requests into two groups that are worded apart: these scale the value and go into
// perCountText, the others are conditions and go into the request text. They are the types for
// which the skill contents multiply the line's value.
bool SkillData::IsPerCountRequest(SkillRequestType type) {
  return type == SkillRequestType::KnowledgePerCount || type == SkillRequestType::SpecialMoveCategoryPerCount ||
         type == SkillRequestType::EmptySpecialMoveCount;
}

std::string SkillData::ColorCode(Color color) { return Sharp + Define::ColorToHex(color.r, color.g, color.b, color.a); }

// The reset comes first because it drops the cached rows; otherwise MainSkillRequestData would
// answer with the row of the earlier request id.
void SkillData::Initialize() {
  ResetStatus();
  const RequestRow& main = MainSkillRequestData();
  if (main.Type() == SkillRequestType::None) return;
  if (main.Type() == SkillRequestType::MultiRequest) {
    const auto& subs = SubSkillRequestDataList();
    bool firstMet = true;
    // Walks backwards so that the last per-count request gets the closing form and each earlier
    // one is put in front of what is already built. For per-count parts A, B and C the result
    // nests as (A, (B, C)), with only C in the closing form.
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
      if (!IsPerCountRequest((*it)->Type())) continue;
      std::string t = GetRequestText(**it, firstMet, ValueColor);
      // The text so far goes in as an argument, not as the pattern, so the placeholder it carries
      // for the effect survives this pass.
      if (!firstMet) t = Fmt(Terms::Skill::SkillRequest_MultiRequest(), {t, perCountText});
      perCountText = std::move(t);
      firstMet = false;
    }
  } else if (IsPerCountRequest(main.Type())) {
    perCountText = GetRequestText(main, true, ValueColor);
  }
}

// The flags matter as much as the strings: a flag left set would make its getter return the
// cleared text. skillName has no flag, since SkillName takes an empty string as not built.
void SkillData::ResetStatus() {
  skillName.clear();
  skillText.clear();
  formatText.clear();
  noneRequestformatText.clear();
  requestText.clear();
  requestFormatText.clear();
  textValue = 0;
  perCountText.clear();
  requestTextList.clear();
  mainSkillRequestData = nullptr;
  skillRequestDataList.clear();
  hasSkillText = hasFormatText = hasNoneRequestFormatText = false;
  hasRequestText = hasRequestFormatText = hasRequestTextList = hasSubRows = false;
}

// The result is never null, so callers can read Type() without a check.
const SkillData::RequestRow& SkillData::MainSkillRequestData() const {
  if (mainSkillRequestData == nullptr) {
    const RequestRow* row = FindRow(SkillRequestId());
    // A miss is cached too. If this is first asked before the master data is loaded, the line
    // keeps the empty row until the next ResetStatus.
    mainSkillRequestData = row != nullptr ? row : &EmptyRow();
  }
  return *mainSkillRequestData;
}

// Keeps the order of the id list, which sets the order of the wording. Ids without a row are left
// out, so the result can be shorter than MultiRequestIdList, and the entries are never null.
const std::vector<const SkillData::RequestRow*>& SkillData::SubSkillRequestDataList() const {
  if (!hasSubRows) {
    skillRequestDataList.clear();
    const RequestRow& main = MainSkillRequestData();
    if (main.Type() == SkillRequestType::MultiRequest) {
      for (int32_t id : main.MultiRequestIdList())
        if (const RequestRow* row = FindRow(id)) skillRequestDataList.push_back(row);
    }
    hasSubRows = true;
  }
  return skillRequestDataList;
}

// ---- request texts ----

std::string SkillData::GetRequestText(const RequestRow& data, bool isEnd, std::string_view requestColor) {
  using R = SkillRequestType;
  const int32_t type = static_cast<int32_t>(data.Type());
  std::string key = isEnd ? "SkillRequest_End_" : "SkillRequest_";
  // With a single type, the total, each and any conditions mean the same, so they share the plain
  // wording.
  const bool oneKnowledge = data.KnowledgeTypeList().size() == 1;
  const bool oneCategory = data.SpecialMoveCategoryList().size() == 1;
  switch (data.Type()) {
    case R::HeroLevel: case R::ComradeLevel: case R::HeroStatusLevel: key += "Level"; break;
    case R::KnowledgeTotalCount: key += oneKnowledge ? "Count" : "TotalCount"; break;
    case R::KnowledgeEachCountUpward: key += oneKnowledge ? "Count" : "EachCountUpward"; break;
    case R::KnowledgeAnyCount: key += oneKnowledge ? "Count" : "AnyCount"; break;
    case R::KnowledgePerCount: key += "PerCount"; break;
    case R::ComradeEquip: case R::GuardianEquip: key += "Equip"; break;
    case R::SpecialMoveCategoryTotalCount: key += oneCategory ? "EquipCount" : "EquipTotalCount"; break;
    case R::SpecialMoveCategoryEachCountUpward: key += oneCategory ? "EquipCount" : "EquipEachCountUpward"; break;
    case R::SpecialMoveCategoryPerCount: key += "EquipPerCount"; break;
    case R::ComradeLevelCount: key += "ComradeLevelCount"; break;
    case R::SpecialMoveLevelCount: case R::WeaponLevelCount: key += "LevelCount"; break;
    case R::KnowledgeEachCountMatch: key += oneKnowledge ? "CountMatch" : "EachCountMatch"; break;
    case R::EmptySpecialMoveCount: key += "EmptySpecialMoveCount"; break;
    case R::GuardianNotEquip: key += "NotEquip"; break;
    case R::GuardianSortie: key += "Sortie"; break;
    default: break;
  }
  const std::string term = Localization::GetText(LocalizeSheet::Skill, key);
  // Types outside 1 to 19 take no arguments. Without this exit they would reach the default case
  // below and be formatted as knowledge counts.
  if (!In(type, 1, 19)) return term;
  const std::string v1 = Shortest(data.Value1());
  const std::string v2 = Shortest(data.Value2());
  switch (data.Type()) {
    case R::HeroLevel:
      // In all these calls the second argument is Index0 itself. It puts a placeholder back into
      // the result, where the effect text is filled in by a later pass.
      return Fmt(term, {requestColor, Index0, v1, Define::GetSpriteTag(SpriteTagType::Hero)});
    case R::ComradeLevel:
      return Fmt(term, {requestColor, Index0, v1, GetComrade(requestColor, data.ComradeIdList())});
    case R::ComradeEquip:
      return Fmt(term, {requestColor, Index0, GetKnowledge(requestColor, data.KnowledgeTypeList()),
                        GetComrade(requestColor, data.ComradeIdList())});
    case R::SpecialMoveCategoryTotalCount:
    case R::SpecialMoveCategoryEachCountUpward:
    case R::SpecialMoveCategoryPerCount:
      return Fmt(term, {requestColor, Index0, v1, GetSpecialMoveCategoryType(requestColor, data.SpecialMoveCategoryList())});
    case R::HeroStatusLevel:
      return Fmt(term, {requestColor, Index0, v1, Data::LevelUpStatusMasterData::GetName(data.HeroStatusType())});
    case R::ComradeLevelCount:
      // The level (Value2) comes before the number (Value1), the reverse of the row's order. For 3
      // comrades at level 50 the pattern receives 50 and then 3.
      return Fmt(term, {requestColor, Index0, v2, v1});
    case R::SpecialMoveLevelCount:
      return Fmt(term, {requestColor, Index0, v2, v1, Terms::Common::SpecialMove()});
    case R::WeaponLevelCount:
      return Fmt(term, {requestColor, Index0, v2, v1, Terms::Common::Weapon()});
    case R::EmptySpecialMoveCount:
      return Fmt(term, {requestColor, Index0, v1});
    case R::GuardianEquip:
    case R::GuardianNotEquip:
    case R::GuardianSortie:
      return Fmt(term, {requestColor, Index0, GetGuardian(requestColor, data.GuardianIdList())});
    default:  // the knowledge counts
      return Fmt(term, {requestColor, Index0, v1, GetKnowledge(requestColor, data.KnowledgeTypeList())});
  }
}

// Words the conditions only and skips per-count requests. The result is used as a pattern for the
// effect, so when no condition remains it is the bare placeholder, which lets the effect through
// unchanged.
std::string SkillData::GetRequestText(bool isFormat, std::string_view requestColorCode) const {
  const RequestRow& main = MainSkillRequestData();
  if (SkillRequestId() == 0 || main.Type() == SkillRequestType::None) return std::string(Index0);
  std::string s;
  if (main.Type() == SkillRequestType::MultiRequest) {
    const auto& subs = SubSkillRequestDataList();
    bool firstMet = true;
    // Built from the back, as in Initialize: `isFormat` selects the closing form for the last
    // condition alone. With condition A, a per-count request and condition B, the text starts with
    // B and then becomes (A, B).
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
      if (IsPerCountRequest((*it)->Type())) continue;
      if (firstMet) {
        s = GetRequestText(**it, isFormat, requestColorCode);
        firstMet = false;
      } else {
        s = Fmt(Terms::Skill::SkillRequest_MultiRequest(), {GetRequestText(**it, false, requestColorCode), s});
      }
    }
  } else if (!IsPerCountRequest(main.Type())) {
    s = GetRequestText(main, isFormat, requestColorCode);
  }
  if (s.empty()) return std::string(Index0);
  return s;
}

std::string SkillData::GetRequestFormatText(Color color) const { return GetRequestFormatText(ColorCode(color)); }

std::string SkillData::RequestText() const {
  // Answers with an empty string, where GetRequestText would give the bare placeholder, which is
  // meant for formatting and not for display.
  if (MainSkillRequestData().Type() == SkillRequestType::None) return {};
  if (!hasRequestText) {
    requestText = GetRequestText(false, RequestValueColor);
    hasRequestText = true;
  }
  return requestText;
}

// Unlike RequestText this is never replaced by an empty string, because FormatText uses it as the
// pattern into which the effect goes.
std::string SkillData::RequestFormatText() const {
  if (!hasRequestFormatText) {
    requestFormatText = GetRequestText(true, RequestValueColor);
    hasRequestFormatText = true;
  }
  return requestFormatText;
}

const std::vector<std::pair<int32_t, std::string>>& SkillData::RequestTextList() const {
  if (hasRequestTextList) return requestTextList;
  // Set before the early return below, so an empty list for a line without a request is remembered
  // as well.
  hasRequestTextList = true;
  requestTextList.clear();
  const RequestRow& main = MainSkillRequestData();
  if (main.Type() == SkillRequestType::None) return requestTextList;
  if (main.Type() == SkillRequestType::MultiRequest) {
    for (const RequestRow* row : SubSkillRequestDataList()) {
      if (IsPerCountRequest(row->Type())) continue;
      bool seen = false;
      // A row named twice by a multi request is listed once, at its first position; rows are told
      // apart by id, not by text.
      for (const auto& entry : requestTextList) seen = seen || entry.first == row->Id();
      if (!seen) requestTextList.emplace_back(row->Id(), GetRequestText(*row, false, RequestValueColor));
    }
  } else if (!IsPerCountRequest(main.Type())) {
    requestTextList.emplace_back(SkillRequestId(), RequestText());
  }
  // The reference is to the cached list, so its contents last until ResetStatus clears them.
  return requestTextList;
}

// ---- name lists ----

std::string SkillData::GetSpecialMoveType(std::string_view colorHtml, SpecialMoveType specialMoveType) {
  // One move in the same enclosed and linked shape that NameList gives to whole lists.
  const auto id = static_cast<int32_t>(specialMoveType);
  return Fmt(Terms::Other::Enclose(), {Link(SkillLinks::GetStatusLinkText(id), colorHtml, MoveName(specialMoveType))});
}

std::string SkillData::GetSpecialMoveCategoryType(std::string_view colorHtml, const std::vector<SpecialMoveCategory>& list) {
  return NameList(colorHtml, list, SkillLinks::GetSpecialMoveCategoryLinkText, CategoryName);
}

std::string SkillData::GetKnowledge(std::string_view colorHtml, const std::vector<KnowledgeType>& list) {
  return NameList(colorHtml, list, SkillLinks::GetKnowledgeLinkText, KnowledgeName);
}

std::string SkillData::GetWeapon(std::string_view colorHtml, const std::vector<int32_t>& weaponIdList) {
  return NameList(colorHtml, weaponIdList, SkillLinks::GetStatusLinkText, Data::WeaponStatusMasterData::GetName);
}

std::string SkillData::GetGuardian(std::string_view colorHtml, const std::vector<int32_t>& guardianIdList) {
  return NameList(colorHtml, guardianIdList, SkillLinks::GetStatusLinkText, Data::GuardianStatusMasterData::GetName);
}

std::string SkillData::GetComrade(std::string_view colorHtml, const std::vector<ComradeType>& list) {
  return NameList(colorHtml, list, SkillLinks::GetComradeLinkText, ComradeName);
}

// ---- effect, value and name ----

std::string SkillData::NoneRequestFormatText() const {
  // The result still has two open places, the colour first and the number second, which
  // GetSkillText and GetNoneRequestSkillText fill. New branches have to keep that order.
  if (hasNoneRequestFormatText) return noneRequestformatText;
  const T type = GetSkillType();
  const int32_t n = Num(type);
  // Passed as an argument, this format goes in whole with both placeholders intact.
  const std::string_view V = ValueColorFormat;
  // Puts `x` where the number would go and leaves the colour open. With Index1 plus a unit as `x`,
  // the unit falls inside the coloured part, next to the number.
  auto Vx = [&](const std::string& x) { return Fmt(ValueColorFormat, {Index0, x}); };
  auto D = [&] { return SkillTerm("Skill", n); };
  auto M = [&] { return GetSpecialMoveType(ValueColor, SkillSpecialMove()); };
  auto C = [&] { return GetSpecialMoveCategoryType(ValueColor, {SkillSpecialMoveCategory()}); };
  auto K = [&] { return GetKnowledge(ValueColor, {SkillKnowledge()}); };
  // The braces make a list with one element, the id; they do not ask for a list of StatusId()
  // elements.
  auto W = [&] { return GetWeapon(ValueColor, {StatusId()}); };
  auto G = [&] { return GetGuardian(ValueColor, {StatusId()}); };
  const std::string second = Terms::Common::Second();
  const std::string times = Terms::Common::Times();
  const auto move = static_cast<int32_t>(SkillSpecialMove());
  std::string f;
  // Types whose unit is added in this function are shown by ToReadableString as a plain shortest
  // number. The two functions have to agree, or a unit would be missing or appear beside a
  // differently formatted number.
  if (In(n, 1001, 1007)) {
    f = Fmt(D(), {Vx(std::string(Index1) + second)});
  } else if (type == T::OneTimeAvoidance) {
    f = Fmt(D(), {Vx(std::string(Index1) + times)});
  } else if (type == T::SkillSpecialMoveAttackUp || type == T::SkillSpecialMoveCoolTime) {
    f = Fmt(SkillLinks::GetLinkText(D()), {V});
  } else if (type == T::SpecialMoveDamageUp) {
    f = Fmt(Terms::Skill::Skill_DamageValue(), {V, M()});
  } else if (type == T::SpecialMoveCoolTimeInvocation) {
    f = Fmt(Terms::Skill::Skill_CoolTimeInvocation(), {Vx(std::string(Index1) + second), M()});
  } else if (type == T::SpecialMoveAddition) {
    f = Fmt(Terms::Skill::Skill_Addition(), {V, M(), Data::SpecialMoveStatusMasterData::GetActionName(move)});
  } else if (type == T::SpecialMoveCoolTime) {
    f = Fmt(Terms::Skill::Skill_CoolTime(), {V, M()});
  } else if (type == T::SpecialMoveTransform) {
    // The transform name takes the number's place, so only the colour remains open and the line's
    // value does not appear.
    f = Fmt(Terms::Skill::Skill_Transform(),
            {Fmt(Terms::Other::Enclose(), {Vx(Data::SpecialMoveStatusMasterData::GetTransformName(move))}), M()});
  } else if (type == T::SpecialMoveComradeAttackInvocation) {
    f = Fmt(Terms::Skill::Skill_ComradeAttackInvocation(), {Vx(std::string(Index1) + times), M()});
  } else if (type == T::Reinforce4) {
    const std::string r = SkillLinks::GetLinkText(Data::SpecialMoveStatusMasterData::GetReinforceDescription4(move));
    // The move's own description has the places for colour and number, so they are handed over
    // directly and not through ValueColorFormat. This move also gets seconds after the number,
    // matching its case in ToReadableString.
    if (move == 400004)
      f = Fmt(r, {Index0, std::string(Index1) + second});
    else if (move == 400014)
      f = Fmt(r, {Index0, Index1});
    else
      f = r;
  } else if (type == T::SpecialMoveCategoryDamageUp) {
    f = Fmt(Terms::Skill::Skill_DamageValue(), {V, C()});
  } else if (type == T::SpecialMoveCategoryCoolTime) {
    f = Fmt(Terms::Skill::Skill_CoolTime(), {V, C()});
  } else if (type == T::SpecialMoveCategoryGrant) {
    // A grant has no amount, so no place for colour or number is passed on.
    f = Fmt(Terms::Skill::SkillName_AllSpecialMoveGrant(), {C()});
  } else if (type == T::KnowledgeEquipDamageUp || type == T::KnowledgeEquipSpeedUp) {
    f = Fmt(D(), {V, K()});
  } else if (type == T::WeaponReinforce) {
    f = Fmt(Terms::Skill::Skill_AttackValue(), {V, W()});
  } else if (type == T::GuardianDamageAttackUp || type == T::GuardianStatusAttackUp || type == T::GuardianStatusHpUp) {
    f = Fmt(D(), {V, G()});
  } else {
    f = Fmt(D(), {V});
  }
  noneRequestformatText = std::move(f);
  hasNoneRequestFormatText = true;
  return noneRequestformatText;
}

std::string SkillData::FormatText() const {
  if (!hasFormatText) {
    // The effect is an argument to the request's pattern, so its placeholders for colour and
    // number are carried over unfilled.
    formatText = Fmt(RequestFormatText(), {NoneRequestFormatText()});
    hasFormatText = true;
  }
  return formatText;
}

std::string SkillData::GetSkillText() const {
  const float value = TextValue();
  // This is the one cached text that depends on the live value, so it compares the value as well
  // as its flag. When the value goes from 10 to 12 only the last pass is repeated; the formats
  // stay cached.
  if (!hasSkillText || value != textValue) {
    textValue = value;
    skillText = Fmt(FormatText(), {GetValueColor(textValue, GetSkillType()), ToReadableString(textValue)});
    hasSkillText = true;
  }
  return skillText;
}

std::string SkillData::GetNoneRequestSkillText(bool isSkillOnly, bool isNewline) const {
  return GetNoneRequestSkillText(GetValueColor(TextValue(), GetSkillType()), TextValue(), isSkillOnly, isNewline);
}

std::string SkillData::GetNoneRequestSkillText(std::string_view color, float value, bool isSkillOnly,
                                               bool isNewline) const {
  std::string e = Fmt(NoneRequestFormatText(), {color, ToReadableString(value)});
  // perCountText is made by Initialize and not on demand. Before that has run it is empty, and the
  // effect comes back without its per-count wording.
  if (perCountText.empty() || isSkillOnly) return e;
  // The break is added to the effect before wrapping, so it falls at the place where the per-count
  // text takes the effect in, not at the start of the result.
  if (isNewline) e = "\n" + e;
  return Fmt(perCountText, {e});
}

std::string SkillData::GetNoneRequestSkillText(Color color, float value, bool isSkillOnly, bool isNewline) const {
  return GetNoneRequestSkillText(ColorCode(color), value, isSkillOnly, isNewline);
}

std::string SkillData::ToReadableString(float value) const {
  const T type = GetSkillType();
  const int32_t n = Num(type);
  // These numbers are followed by seconds or times that NoneRequestFormatText has already placed,
  // so no unit is added.
  const bool shortest = In(n, 1001, 1007) || type == T::OneTimeAvoidance || type == T::SpecialMoveCoolTimeInvocation ||
                        type == T::SpecialMoveComradeAttackInvocation ||
                        (type == T::Reinforce4 && SkillSpecialMove() == static_cast<SpecialMoveType>(400004));
  if (shortest) return Shortest(value);
  if (In(n, 4001, 4004)) return NumberUnit::ToReadableString(value, true, false);
  // The fraction is cut off first, so 12.9 is shown as 12 and not rounded up.
  if (In(n, 9001, 9006)) return NumberUnit::ToReadableString(Truncated(value), true, false);
  // These types use the general effect format, which brings no unit of its own, so the seconds are
  // attached to the number.
  if (type == T::DungeonAndBossBattleAddTime || type == T::RankingBattleAddTime)
    return NumberUnit::ToReadableString(value, true, false) + Terms::Common::Second();
  switch (type) {
    case T::Revive: case T::ArmorStatusAffectAttack: case T::GuardianAttackAffectAttack:
    case T::GuardianAttackAffectComradeAttack: case T::WeaponAttackAffectAttack:
    case T::GuardianAttackAffectSpecialMoveDamage: case T::WeaponTotalAttackAttackUp:
      return NumberUnit::ToReadableString(value, false, true);
    // The unit name is itself a pattern with a place for the number, so the unit can stand before
    // or after it.
    case T::SpecialMoveAddition:
      return Fmt(Data::SpecialMoveStatusMasterData::GetUnitName(static_cast<int32_t>(SkillSpecialMove())),
                 {NumberUnit::ToReadableString(value, true, false)});
    default:
      return NumberUnit::ToReadableString(value, true, true);
  }
}

std::string_view SkillData::GetValueColor(float value, Orvane::SkillType skillType) {
  const int32_t n = Num(skillType);
  switch (skillType) {
    // For these types a decrease is the gain: a cool time of -10 takes ValueColor and +10 takes
    // NegativeValueColor. Zero takes ValueColor in both directions.
    case T::AllSpecialMoveCoolTime: case T::Defence: case T::EnemySpeedDown: case T::TrainingTimeShorting:
    case T::HeroUseGoldRate: case T::ComradeUseMatatabiRate: case T::SkillSpecialMoveCoolTime:
    case T::SpecialMoveCoolTime: case T::SpecialMoveCategoryCoolTime:
      return value <= 0 ? ValueColor : NegativeValueColor;
    case T::Reinforce4:
      return ValueColor;
    default:
      break;
  }
  // The same reversed rule, chosen by number range; types in neither group follow the ordinary
  // sign below.
  if (In(n, 6101, 6106)) return value <= 0 ? ValueColor : NegativeValueColor;
  return value >= 0 ? ValueColor : NegativeValueColor;
}

std::string SkillData::SkillName() const {
  // A non-empty name serves as the cached mark, so a lookup that gives an empty string is tried
  // again on the next call.
  if (!skillName.empty()) return skillName;
  const T type = GetSkillType();
  const std::string moveName = MoveName(SkillSpecialMove());
  std::string name;
  switch (type) {
    case T::SpecialMoveDamageUp: name = Fmt(Terms::Skill::SkillName_DamageValue(), {moveName}); break;
    case T::SpecialMoveCoolTimeInvocation:
    case T::SpecialMoveComradeAttackInvocation: name = Fmt(Terms::Skill::SkillName_Invocation(), {moveName}); break;
    case T::SpecialMoveAddition: name = Fmt(Terms::Skill::SkillName_Addition(), {moveName}); break;
    case T::SpecialMoveCoolTime: name = Fmt(Terms::Skill::SkillName_CoolTime(), {moveName}); break;
    case T::SpecialMoveTransform: name = Fmt(Terms::Skill::SkillName_Transform(), {moveName}); break;
    case T::Reinforce4: name = Fmt(Terms::Skill::SkillName_Reinforce(), {moveName}); break;
    case T::SpecialMoveCategoryDamageUp:
      name = Fmt(Terms::Skill::SkillName_DamageValue(), {CategoryName(SkillSpecialMoveCategory())});
      break;
    case T::SpecialMoveCategoryCoolTime:
      name = Fmt(Terms::Skill::SkillName_CoolTime(), {CategoryName(SkillSpecialMoveCategory())});
      break;
    case T::KnowledgeEquipDamageUp:
    // The name pattern is looked up by the type's number, so both types share this code and still
    // get their own wording.
    case T::KnowledgeEquipSpeedUp:
      name = Fmt(SkillTerm("SkillName", Num(type)), {KnowledgeName(SkillKnowledge())});
      break;
    case T::WeaponReinforce:
      name = Fmt(Terms::Skill::SkillName_Reinforce(), {Data::WeaponStatusMasterData::GetName(StatusId())});
      break;
    case T::GuardianDamageAttackUp:
    case T::GuardianStatusAttackUp:
    case T::GuardianStatusHpUp:
      name = Fmt(SkillTerm("SkillName", Num(type)), {Data::GuardianStatusMasterData::GetName(StatusId())});
      break;
    default:
      name = SkillTerm("SkillName", Num(type));
      break;
  }
  skillName = name;
  return name;
}

// At the top level the result is the current state alone; otherwise it is the state before, an
// arrow and the state after. Only the part after the arrow takes `color`.
std::string SkillData::ChangeValue(int32_t level, bool isMaxLevel, float nextValue, std::string_view color) const {
  const T type = GetSkillType();
  const int32_t n = Num(type);
  const auto move = static_cast<int32_t>(SkillSpecialMove());
  const float current = TextValue();
  auto colored = [&](const std::string& text) { return Define::ColorHtmlText(text, color); };
  auto arrow = [&](const std::string& before, const std::string& after) { return before + " → " + colored(after); };
  if (In(n, 1001, 1007) || type == T::SpecialMoveCoolTimeInvocation || type == T::SpecialMoveComradeAttackInvocation) {
    const std::string unit =
        type == T::SpecialMoveComradeAttackInvocation ? Terms::Common::Times() : Terms::Common::Second();
    auto S = [&](float x) { return Shortest(x) + unit; };
    if (isMaxLevel) return S(current);
    // At level 0 there is no current amount to show, so a dash takes its place. With seconds as
    // the unit, going from 3 to 2.5 shows 3 and 2.5, each with its unit.
    return arrow(level == 0 ? std::string("-") : S(current), S(nextValue));
  }
  if (type == T::SpecialMoveAddition) {
    const std::string unitName = Data::SpecialMoveStatusMasterData::GetUnitName(move);
    auto U = [&](float x) { return Fmt(unitName, {Shortest(x)}); };
    if (isMaxLevel) return U(current);
    return arrow(U(current), U(nextValue));
  }
  // The change is from one name to another, so neither the current value nor `nextValue` is used.
  if (type == T::SpecialMoveTransform) {
    const std::string transform = Data::SpecialMoveStatusMasterData::GetTransformName(move);
    if (isMaxLevel) return transform;
    return arrow(MoveName(SkillSpecialMove()), transform);
  }
  if (type == T::Reinforce4) {
    // The description is used as it stands, with no link and no colour or number filled in, unlike
    // in NoneRequestFormatText.
    const std::string r = Data::SpecialMoveStatusMasterData::GetReinforceDescription4(move);
    if (isMaxLevel) return r;
    return arrow("-", r);
  }
  // The remaining types share one number format, with the same options ToReadableString uses for
  // Revive and its group, whatever unit the effect text gives them.
  auto P = [](float x) { return NumberUnit::ToReadableString(x, false, true); };
  if (isMaxLevel) return P(current);
  return arrow(P(current), P(nextValue));
}

}  // namespace Orvane
