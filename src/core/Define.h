#pragma once
// The game's fixed values and the small pure operations built on them. Define is a
// namespace so that other areas can add their own nested tables to it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/INumeralEx.h"
#include "platform/random/Random.h"

namespace Orvane::Define {

using Orvane::ItemKind;
using Orvane::LocalizeType;
using Orvane::SpriteTagType;

inline constexpr std::string_view AppVersion = "1.0.15";
inline constexpr float DefaultDpi = 440.0f;

// The first of the four words of a saved state of the app-wide generator.
struct RandomState {
  int32_t s0 = 0;
};

// The ids of the common items whose amounts are NumeralEx; every other amount is an
// IntegerEx.
inline constexpr int32_t InfinityItemIds[] = {300002, 300003, 300004, 300013, 300014, 300015,
                                              300016, 300017, 300018, 300019, 300024};

// "a.b.c" as a x 10000 + b x 100 + c; pieces past the third are ignored. Fewer than three
// pieces or a piece that is not a decimal integer throws std::invalid_argument.
int32_t CalcVersion(std::string_view version);

// The device's language. Japanese, Korean and the two Chinese scripts map to their own
// type; everything else, Chinese without a script included, is English.
LocalizeType GetSystemLocalizeType();
// The mapping by system-language name: "Japanese", "Korean", "ChineseTraditional",
// "ChineseSimplified"; any other name (such as "Chinese" or "French") is English.
LocalizeType LocalizeTypeFromSystemLanguage(std::string_view systemLanguage);
// Where the device's language name comes from. Until one is installed the process
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) is read.
void SetSystemLanguageSource(std::function<std::string()> source);
// The system-language name of a POSIX locale such as "ja_JP.UTF-8" or "zh_TW".
std::string SystemLanguageFromLocale(std::string_view locale);

// "" for Japanese, " " for every other language.
std::string LanguageSpace(LocalizeType localizeType);

ItemKind GetItemKind(int32_t id);
bool IsInfinity(int32_t id);

// A new amount of the item's number type holding the value: a NumeralEx for the
// big-number items, otherwise an IntegerEx (floating values truncated toward zero).
std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, int32_t value);
std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, int64_t value);
std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, float value);
std::unique_ptr<Utility::INumeralEx> GetValue(int32_t id, double value);
// Integers give an IntegerEx, floating values a NumeralEx.
std::unique_ptr<Utility::INumeralEx> GetValue(int32_t value);
std::unique_ptr<Utility::INumeralEx> GetValue(int64_t value);
std::unique_ptr<Utility::INumeralEx> GetValue(float value);
std::unique_ptr<Utility::INumeralEx> GetValue(double value);

int32_t GetSeed(const RandomState& state);
int32_t GetSeed(const platform::random::State& state);

// Decodes a skill id; an id that does not decode leaves the starting values (None,
// 100000, SpecialMoveType::None, None, None).
void GetSkillType(int32_t id, SkillType& skillType, int32_t& statusId, SpecialMoveType& specialMoveType,
                  SpecialMoveCategory& specialMoveCategory, KnowledgeType& knowledgeType);

// Rich-text tags of the text renderer. They only wrap: nothing is escaped or checked.
std::string SizeHtmlText(std::string_view text, int32_t size);
std::string SizeHtmlTextPercent(std::string_view text, float size);
std::string SizeHtmlTextRate(std::string_view text, float rate);
// color is RRGGBBAA; an empty color leaves the text unchanged.
std::string ColorHtmlText(std::string_view text, std::string_view color);
std::string ColorHtmlText(std::string_view text, float r, float g, float b, float a);
// Any colour type with float channels r, g, b, a from 0 to 1.
template <class Color>
  requires requires(const Color& c) { c.r; c.g; c.b; c.a; }
std::string ColorHtmlText(std::string_view text, const std::optional<Color>& color) {
  if (!color) return std::string(text);
  return ColorHtmlText(text, static_cast<float>(color->r), static_cast<float>(color->g),
                       static_cast<float>(color->b), static_cast<float>(color->a));
}
// The eight upper-case hexadecimal digits RRGGBBAA of a colour.
std::string ColorToHex(float r, float g, float b, float a);
std::string GetSpriteTag(SpriteTagType type);

// length letters and digits from the operating system's secure random source; 0 or
// less gives "". The app-wide generator is neither used nor advanced.
std::string CreatePassword(int32_t length);

// DefaultDpi / the screen's dpi x offset; the offset unchanged when the screen reports
// no density.
float CalculationDpi(float offset);
// Where the screen density comes from; until one is installed it reports 0.
void SetScreenDpiSource(std::function<float()> source);

namespace AssetBundle {

enum class LoadStatus : int32_t { None = 0, Wait = 1, Load = 2, Complete = 3 };
enum class ResourceType : int32_t { None = 0, Texture = 1, Sprite = 2, Rig = 3, Text = 4, Audio = 5 };

struct AssetGroupData {
  std::string folderPath;
  std::string fileName;  // a regular expression over the names in the folder
  std::string groupName;
  bool isFolder = false;

  const std::string& FolderPath() const { return folderPath; }
  void SetFolderPath(std::string v) { folderPath = std::move(v); }
  const std::string& FileName() const { return fileName; }
  void SetFileName(std::string v) { fileName = std::move(v); }
  const std::string& GroupName() const { return groupName; }
  void SetGroupName(std::string v) { groupName = std::move(v); }
  bool IsFolder() const { return isFolder; }
  void SetIsFolder(bool v) { isFolder = v; }
};

// How the packaged asset files are grouped, in table order.
const std::vector<AssetGroupData>& AssetGroupDefine();

// Key templates; {0} and {1} are filled by the asset loader.
inline constexpr std::string_view BattleUnitRigPath = "Assets/AssetBundle/BattleUnitRig/{0}/{1}_RigData.asset";
inline constexpr std::string_view CharacterDirectionRigPath =
    "Assets/AssetBundle/CharacterDirectionRig/{0}/{1}_RigData.asset";
inline constexpr std::string_view BattleBGPath = "Assets/AssetBundle/BattleBG/{0}/{0}_{1}.png";
inline constexpr std::string_view IconCharacterPath = "Assets/AssetBundle/IconCharacter/{0}.png";
inline constexpr std::string_view IconCosPath = "Assets/AssetBundle/IconCos/{0}.png";
inline constexpr std::string_view BattleWeaponPath = "Assets/AssetBundle/BattleWeapon/{0}.png";
inline constexpr std::string_view IconWeaponPath = "Assets/AssetBundle/IconWeapon/{0}.png";
inline constexpr std::string_view IconGuardPath = "Assets/AssetBundle/IconGuard/{0}.png";
inline constexpr std::string_view IconItemPath = "Assets/AssetBundle/IconItem/{0}.png";
inline constexpr std::string_view ExceptionIconItemPath = "Assets/AssetBundle/ExceptionItemIcon/{0}.png";
inline constexpr std::string_view IconSpecialMovePath = "Assets/AssetBundle/IconSmash/{0}.png";
inline constexpr std::string_view IconTacticsPath = "Assets/AssetBundle/IconTactics/{0}.png";
inline constexpr std::string_view IconGuardianPath = "Assets/AssetBundle/IconGuardian/{0}.png";
inline constexpr std::string_view IconSacredPath = "Assets/AssetBundle/IconSacredTreasure/{0}.png";
inline constexpr std::string_view IconSkillPath = "Assets/AssetBundle/IconSkill/{0}.png";
inline constexpr std::string_view IconTreasurePath = "Assets/AssetBundle/IconTreasure/{0}.png";
inline constexpr std::string_view IconSpecialStatus = "Assets/AssetBundle/IconSpecial/{0}.png";
inline constexpr std::string_view MasterDataPath = "Assets/AssetBundle/MasterData/{0}.json";
inline constexpr std::string_view BgmPath = "Assets/AssetBundle/Sound/{0}.wav";
inline constexpr std::string_view SePath = "Assets/AssetBundle/Sound/{0}.wav";

// A template with {0} (and {1}) filled in, each placeholder as often as it occurs.
std::string Format(std::string_view keyTemplate, std::string_view arg0, std::string_view arg1 = {});

}  // namespace AssetBundle

}  // namespace Orvane::Define
