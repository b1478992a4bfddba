/*
 * Turns version strings, locale names, ids, colours and asset names into the values and texts the
 * game works with. The only state that can change is a pair of installable sources, one for the
 * language name and one for the screen density; setters replace them, and lookups call them each
 * time, with a fallback when none is installed. Ids are split by numeric range: an item's range
 * gives its kind, which helps decide the number type of its amounts, and a skill id splits into a
 * base and a remainder. Unreadable version text throws, while unknown ids and locales fall back to
 * defaults.
 */
#include "core/Define.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "core/CSharpMath.h"
#include "core/IntegerEx.h"
#include "core/NumeralEx.h"

namespace Orvane::Define {

using Utility::IntegerEx;
using Utility::NumeralEx;
using Utility::NumeralExBox;

// Cuts the text at its dots into three numbers and folds them into one: "1.0.15" gives 1 x 10000 +
// 0 x 100 + 15 = 10015.
int32_t CalcVersion(std::string_view version) {
  int32_t parts[3] = {0, 0, 0};
  size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    // After the last piece pos is one past the end, so "1.2" fails here on the third round. "1.2."
    // gets through with pos equal to the size and fails below on its empty piece.
    if (pos > version.size()) throw std::invalid_argument("version needs three numbers: " + std::string(version));
    size_t dot = version.find('.', pos);
    if (dot == std::string_view::npos) dot = version.size();
    const std::string_view piece = version.substr(pos, dot - pos);
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    // White space around a piece and a leading plus sign are accepted, as the integer
    // parser of the game accepts them (a server text may end in a line break).
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (first != last && isSpace(*first)) ++first;
    while (first != last && isSpace(last[-1])) --last;
    // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, parts[i]);
    // The three tests catch an empty piece, a number too large for int32_t or no number at all,
    // and leftover characters as in "15b".
    if (first == last || ec != std::errc() || ptr != last) {
      throw std::invalid_argument("version piece is not a number: " + std::string(version));
    }
    pos = dot + 1;
  }
  // Out-of-range pieces wrap around like every integer sum of the game.
  namespace CS = Utility::CSharpMath;
  // Results compare in version order while the second and third pieces stay within 0 to 99;
  // 1.0.100 and 1.1.0 both give 10100.
  return CS::WrapAdd(CS::WrapAdd(CS::WrapMul(parts[0], int32_t{10000}), CS::WrapMul(parts[1], int32_t{100})), parts[2]);
}

// ---- device ----

namespace {

// The static sits inside a function so that it is built on first use, which lets a static
// initializer elsewhere install a source at any time. The setter assigns through the returned
// reference.
std::function<std::string()>& SystemLanguageSource() {
  static std::function<std::string()> source;
  return source;
}

std::function<float()>& ScreenDpiSource() {
  static std::function<float()> source;
  return source;
}

// The first variable that is set and not empty wins. With none, the empty result ends up as
// English.
std::string LocaleFromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return v;
  }
  return {};
}

}  // namespace

std::string SystemLanguageFromLocale(std::string_view locale) {
  // LANGUAGE may list several, separated by colons: the first one counts.
  locale = locale.substr(0, locale.find(':'));
  // Drops the encoding and modifier: "ja_JP.UTF-8" becomes "ja_JP".
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string lower(locale);
  // Lower case and underscores let "zh-Hant-TW" and "zh_hant_tw" match the same tests. The
  // parameter is unsigned char because std::tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return static_cast<char>(c == '-' ? '_' : std::tolower(c));
  });
  const std::string_view l = lower;
  const std::string_view lang = l.substr(0, l.find('_'));
  if (lang == "ja") return "Japanese";
  if (lang == "ko") return "Korean";
  if (lang == "zh") {
    // Regions are compared with the whole string, so they count only when no script is named:
    // "zh_hans_hk" is not "zh_hk" and goes on to the simplified test.
    if (l.find("hant") != std::string_view::npos || l == "zh_tw" || l == "zh_hk" || l == "zh_mo") {
      return "ChineseTraditional";
    }
    if (l.find("hans") != std::string_view::npos || l == "zh_cn" || l == "zh_sg") return "ChineseSimplified";
    // Neither script is known; LocalizeTypeFromSystemLanguage has no entry for this name and
    // answers English.
    return "Chinese";
  }
  return "English";
}

LocalizeType LocalizeTypeFromSystemLanguage(std::string_view systemLanguage) {
  if (systemLanguage == "Japanese") return LocalizeType::Japanese;
  if (systemLanguage == "Korean") return LocalizeType::Korean;
  if (systemLanguage == "ChineseTraditional") return LocalizeType::TraditionalChinese;
  if (systemLanguage == "ChineseSimplified") return LocalizeType::SimplifiedChinese;
  return LocalizeType::English;
}

// An empty function removes the source and brings back the environment lookup. No lock guards the
// sources, so install them before other threads read them.
void SetSystemLanguageSource(std::function<std::string()> source) { SystemLanguageSource() = std::move(source); }

LocalizeType GetSystemLocalizeType() {
  const auto& source = SystemLanguageSource();
  const std::string name = source ? source() : SystemLanguageFromLocale(LocaleFromEnvironment());
  return LocalizeTypeFromSystemLanguage(name);
}

void SetScreenDpiSource(std::function<float()> source) { ScreenDpiSource() = std::move(source); }

// Scales against the 440 dpi reference: an offset of 10 becomes 20 on a 220 dpi screen and 5 on an
// 880 dpi one.
float CalculationDpi(float offset) {
  const auto& source = ScreenDpiSource();
  const float dpi = source ? source() : 0.0f;
  // Written as a negated comparison so that NaN is caught along with zero and negative densities,
  // before the division.
  if (!(dpi > 0.0f)) return offset;
  return DefaultDpi / dpi * offset;
}

std::string LanguageSpace(LocalizeType localizeType) {
  return localizeType == LocalizeType::Japanese ? std::string() : std::string(" ");
}

// ---- items ----

ItemKind GetItemKind(int32_t id) {
  // The two negative ids are matched exactly, then the thresholds run from high to low, so the
  // first one reached is the right range: 300013 passes the 400000 test and stops at Common.
  // Reversing the order would make all large ids weapons. Other ids below 100000 give None.
  if (id == -2) return ItemKind::SeasonPoint;
  if (id == -1) return ItemKind::RankingBattleDoping;
  if (id >= 900000) return ItemKind::SpecialStatus;
  if (id >= 800000) return ItemKind::Costume;
  if (id >= 700000) return ItemKind::SacredTreasure;
  if (id >= 600000) return ItemKind::Guardian;
  if (id >= 500000) return ItemKind::Tactics;
  if (id >= 400000) return ItemKind::SpecialMove;
  if (id >= 300000) return ItemKind::Common;
  if (id >= 200000) return ItemKind::Armor;
  if (id >= 100000) return ItemKind::Weapon;
  return ItemKind::None;
}

bool IsInfinity(int32_t id) {
  // An id added to InfinityItemIds takes effect only within 300000 to 399999, because other kinds
  // leave here.
  if (GetItemKind(id) != ItemKind::Common) return false;
  return std::find(std::begin(InfinityItemIds), std::end(InfinityItemIds), id) != std::end(InfinityItemIds);
}

std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, int32_t value) {
  if (IsInfinity(id)) return std::make_unique<NumeralExBox>(static_cast<double>(value));
  return std::make_unique<IntegerEx>(value);
}

std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, int64_t value) {
  // A double holds integers exactly only up to 2^53, so larger amounts of these items are rounded.
  if (IsInfinity(id)) return std::make_unique<NumeralExBox>(static_cast<double>(value));
  return std::make_unique<IntegerEx>(value);
}

std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, float value) {
  if (IsInfinity(id)) return std::make_unique<NumeralExBox>(static_cast<double>(value));
  return std::make_unique<IntegerEx>(value);
}

std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, double value) {
  if (IsInfinity(id)) return std::make_unique<NumeralExBox>(value);
  return std::make_unique<IntegerEx>(value);
}

// Without an id the argument's type alone decides, so GetValue(5) and GetValue(5.0) return
// different number types.
std::unique_ptr<Utility::INumeralEx> GetValue(int32_t value) { return std::make_unique<IntegerEx>(value); }
std::unique_ptr<Utility::INumeralEx> GetValue(int64_t value) { return std::make_unique<IntegerEx>(value); }
std::unique_ptr<Utility::INumeralEx> GetValue(float value) {
  return std::make_unique<NumeralExBox>(static_cast<double>(value));
}
std::unique_ptr<Utility::INumeralEx> GetValue(double value) { return std::make_unique<NumeralExBox>(value); }

int32_t GetSeed(const RandomState& state) { return state.s0; }
int32_t GetSeed(const platform::random::State& state) { return static_cast<int32_t>(state.s0); }

// ---- skills ----

void GetSkillType(int32_t id, SkillType& skillType, int32_t& statusId, SpecialMoveType& specialMoveType,
                  SpecialMoveCategory& specialMoveCategory, KnowledgeType& knowledgeType) {
  // The outputs are reset first, so a branch that rejects the id can simply write nothing and no
  // caller value survives.
  skillType = SkillType::None;
  statusId = 100000;
  specialMoveType = SpecialMoveType::None;
  specialMoveCategory = SpecialMoveCategory::None;
  knowledgeType = KnowledgeType::None;
  // For negative ids the remainder keeps the id's sign; such ids fall in the first range.
  const int32_t low = Utility::CSharpMath::Rem(id, 1000);
  // An id is a base in thousands plus a detail: 101005 splits into low 5 and base 101000.
  const int32_t base = id - low;
  if (id < 100000) {
    // Plain skill types carry no detail, so the whole id is the type.
    if (IsDefined(static_cast<SkillType>(id))) skillType = static_cast<SkillType>(id);
  } else if (id < 200000) {
    const auto move = static_cast<SpecialMoveType>(400000 + low);
    // Checked before either write, so the type and its detail are set together or not at all.
    // 101005 gives move 400005; 101024 gives 400024, which is undefined, and the defaults stay.
    if (IsDefined(move)) {
      skillType = static_cast<SkillType>(base);
      specialMoveType = move;
    }
  } else if (id < 300000) {
    const auto category = static_cast<SpecialMoveCategory>(low);
    // The remainder is the category itself: 201003 gives base 201000 and category 3, while 201009
    // is rejected.
    if (IsDefined(category)) {
      skillType = static_cast<SkillType>(base);
      specialMoveCategory = category;
    }
  } else if (id < 400000) {
    const auto knowledge = static_cast<KnowledgeType>(low);
    if (IsDefined(knowledge)) {
      skillType = static_cast<SkillType>(base);
      knowledgeType = knowledge;
    }
  } else if (id < 500000) {
    // From here on nothing is looked up, and the remainder becomes a status id: 401250 gives type
    // 401000 and status 100250.
    skillType = static_cast<SkillType>(base);
    statusId = 100000 + low;
  } else {
    skillType = static_cast<SkillType>(base);
    // The same split with another status range: 502004 gives type 502000 and status 600004.
    statusId = 600000 + low;
  }
}

// ---- rich text ----

std::string SizeHtmlText(std::string_view text, int32_t size) { return fmt::format("<size={}>{}</size>", size, text); }

std::string SizeHtmlTextPercent(std::string_view text, float size) {
  // The shortest text that reads back as the same float: 80 for 80.0, 62.5 for 62.5.
  return fmt::format("<size={}%>{}</size>", size, text);
}

// The rate is a fraction: 0.625 writes "62.5%".
std::string SizeHtmlTextRate(std::string_view text, float rate) { return SizeHtmlTextPercent(text, rate * 100.0f); }

std::string ColorHtmlText(std::string_view text, std::string_view color) {
  // The number sign is added below, so color comes without one.
  if (color.empty()) return std::string(text);
  return fmt::format("<color=#{}>{}</color>", color, text);
}

std::string ColorToHex(float r, float g, float b, float a) {
  const auto channel = [](float v) {
    // Clamping keeps each channel within two digits, so the text has exactly eight. Halves round
    // up: 1, 0.5, 0, 1 gives FF8000FF.
    const float c = std::clamp(v, 0.0f, 1.0f);
    return static_cast<unsigned>(std::lround(c * 255.0f));
  };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(r), channel(g), channel(b), channel(a));
}

std::string ColorHtmlText(std::string_view text, float r, float g, float b, float a) {
  return ColorHtmlText(text, ColorToHex(r, g, b, a));
}

std::string GetSpriteTag(SpriteTagType type) { return fmt::format("<sprite={}>", static_cast<int32_t>(type)); }

std::string CreatePassword(int32_t length) {
  static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string password;
  // A negative length must leave before the casts to size_t, which would turn it into a huge
  // count.
  if (length <= 0) return password;
  password.reserve(static_cast<size_t>(length));
  // An account password: drawn from the operating system's secure source, not from the
  // app-wide generator, whose state is seeded and saved for summons and so guessable.
  std::random_device device;
  constexpr uint32_t kSize = static_cast<uint32_t>(kAlphabet.size());
  // UINT32_MAX % 62 is 3, so the limit is 4294967292, a multiple of 62. Below it the remainders
  // are equally frequent; the four values from there up are drawn again, as they would favour the
  // first letters.
  constexpr uint32_t kLimit = UINT32_MAX - UINT32_MAX % kSize;  // uniform: reject the tail
  while (password.size() < static_cast<size_t>(length)) {
    const uint32_t v = static_cast<uint32_t>(device());
    if (v >= kLimit) continue;
    password.push_back(kAlphabet[v % kSize]);
  }
  return password;
}

// ---- asset keys ----

namespace AssetBundle {

// Built once on first call and shared by reference. Some folders serve several groups, so a file's
// group depends on folder and name pattern together, and two Sound rows share the group SE.
const std::vector<AssetGroupData>& AssetGroupDefine() {
  static const std::vector<AssetGroupData> groups = {
      {"AssetBundle/BattleUnitRig/", "BattleCharacter_[0-9]{6,6}$", "ComradeRig", true},
      {"AssetBundle/CharacterDirectionRig/", "CharacterDirection_[0-9]{6,6}$", "CharacterDirectionRig", true},
      {"AssetBundle/BattleUnitRig/", "BattleEnemy_[0-9]{4,4}$", "EnemyRig", true},
      {"AssetBundle/BattleUnitRig/", "BattleGuardian_[0-9]{4,4}$", "GuardianRig", true},
      {"AssetBundle/BattleBG/", "BattleBG_[0-9]{4,4}$", "BattleBG", true},
      {"AssetBundle/IconCharacter/", "IconCharacter_[0-9]{8,8}.png$", "IconCharacter", false},
      {"AssetBundle/IconCos/", "IconCos_.*.png$", "IconCos", false},
      {"AssetBundle/BattleWeapon/", "BattleWeapon_[0-9]{4,4}.png$", "BattleWeapon", false},
      {"AssetBundle/IconWeapon/", "IconWeapon_[0-9]{4,4}.png$", "IconWeapon", false},
      {"AssetBundle/IconGuard/", "IconGuard_[0-9]{4,4}.png$", "IconGuard", false},
      {"AssetBundle/IconItem/", "IconItem_[0-9]{4,4}.png$", "IconItem", false},
      {"AssetBundle/IconSkill/", "IconSkill_[0-9]{6,6}.png$", "IconSkill", false},
      {"AssetBundle/IconSmash/", "IconSmash_[0-9]{6,6}.png$", "IconSpecialMove", false},
      {"AssetBundle/IconTactics/", "IconTactics_[0-9]{4,4}.png$", "IconTactics", false},
      {"AssetBundle/IconGuardian/", "IconGuardian_[0-9]{4,4}.png$", "IconGuardian", false},
      {"AssetBundle/IconSacredTreasure/", "IconSacredTreasure_[0-9]{4,4}.png$", "IconSacredTreasure", false},
      {"AssetBundle/IconTreasure/", "IconTreasure_[0-9]{4,4}.png$", "IconTreasure", false},
      {"AssetBundle/IconSpecial/", ".*.png$", "IconSpecial", false},
      {"AssetBundle/MasterData/", ".*.json$", "MasterData", false},
      {"AssetBundle/Sound/", "BGM.*.wav$", "BGM", false},
      {"AssetBundle/Sound/", "OP_.*.wav$", "SE", false},
      {"AssetBundle/Sound/", "SE.*.wav$", "SE", false},
      {"AssetBundle/ExceptionItemIcon/", ".*.png$", "ExceptionItemIcon", false},
  };
  return groups;
}

// Makes one pass over the template and never rescans inserted text, so a "{1}" inside arg0 stays
// as it is. BattleBGPath with "BattleBG_0001" and "2" ends in "BattleBG_0001/BattleBG_0001_2.png".
std::string Format(std::string_view keyTemplate, std::string_view arg0, std::string_view arg1) {
  std::string out;
  out.reserve(keyTemplate.size() + 2 * (arg0.size() + arg1.size()));
  for (size_t i = 0; i < keyTemplate.size(); ++i) {
    // The length test keeps both look-aheads inside the template; other braces, such as "{2}", are
    // copied literally.
    if (keyTemplate[i] == '{' && i + 2 < keyTemplate.size() && keyTemplate[i + 2] == '}' &&
        (keyTemplate[i + 1] == '0' || keyTemplate[i + 1] == '1')) {
      out.append(keyTemplate[i + 1] == '0' ? arg0 : arg1);
      // Together with the loop's own step this passes the three placeholder characters.
      i += 2;
    } else {
      out.push_back(keyTemplate[i]);
    }
  }
  return out;
}

}  // namespace AssetBundle

}  // namespace Orvane::Define
