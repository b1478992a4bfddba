/*
 * Keeps the current language's font and its outline materials in step, and switches the
 * translations with them. The font file is read on first need and registers five outline templates
 * in the shared font store. SetFont then points the templates at the language's font and makes one
 * working copy of each, whose names GetFontPreset hands out. The copies belong to the manager,
 * which removes them at the next language change and when it is destroyed.
 */
#include "shell/FontManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Localization.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/l10n/Localizer.h"
#include "shell/AppRootAccess.h"

namespace Orvane {

namespace {

bool fontDataLoaded = false;
// Tells working copies of one generation from the next.
uint64_t copyGeneration = 0;
// Puts both values back to their start, so the font file is read again on the next need and copy
// numbers begin again at 1.
const bool kFontDataReset = platform::engine::ProcessState::Register("shell.font_data", [] {
  fontDataLoaded = false;
  copyGeneration = 0;
});

// Takes "#RRGGBB" or "#RRGGBBAA"; without the last pair alpha stays 1. "#FF8000" gives 1, 128/255
// (about 0.5), 0 and alpha 1. On failure out is left as it was.
bool ParseColor(const std::string& text, platform::engine::Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    const std::string byte = text.substr(i + 1, 2);
    char* end = nullptr;
    const long v = std::strtol(byte.c_str(), &end, 16);
    // Both characters must have been consumed, or the pair is not a number in base 16.
    if (end != byte.c_str() + 2) return false;
    ch[i / 2] = static_cast<float>(v) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

}  // namespace

// The index counts from 1, as the outline presets do: 1 gives "Label Outline1".
std::string FontManager::OutlineTemplateName(int index) { return "Label" + GetPresetName(static_cast<PresetType>(index)); }

bool FontManager::LoadFontData(const std::filesystem::path& file, std::string* error) {
  (void)kFontDataReset;
  auto& fonts = platform::ui::Fonts::Instance();
  if (!fonts.LoadFile(file, error)) return false;
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  // Parsing without exceptions turns malformed text into a discarded value that contains nothing,
  // so it ends in the same error as a missing section.
  const auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  const auto& outlines = doc.contains("outlines") ? doc["outlines"] : nlohmann::json();
  if (!outlines.is_array() || outlines.size() != OutlinePresetCount) {
    if (error) *error = file.string() + ": \"outlines\" needs five presets";
    return false;
  }
  for (int i = 0; i < OutlinePresetCount; ++i) {
    const auto& o = outlines[static_cast<size_t>(i)];
    platform::ui::TextMaterial m;
    m.name = OutlineTemplateName(i + 1);
    // The templates draw from the default font until SetFont names another.
    m.mainTexture = FontAssetNameOf(LocalizeType::None);
    const bool colorOk = o.contains("color") && o["color"].is_string() && ParseColor(o["color"].get<std::string>(), m.outlineColor);
    if (!colorOk || !o.contains("width") || !o["width"].is_number() || o["width"].get<float>() < 0) {
      if (error) *error = file.string() + ": outline " + std::to_string(i + 1) + " needs a colour #RRGGBB[AA] and a width";
      // Templates added before the faulty entry stay registered, but the data does not count as
      // loaded.
      return false;
    }
    m.outlineWidth = o["width"].get<float>();
    fonts.AddMaterial(std::move(m));
  }
  fontDataLoaded = true;
  return true;
}

void FontManager::EnsureFontData() {
  if (fontDataLoaded) return;
  std::string error;
  const auto file = platform::config::PackagedDataDir() / "ui" / "fonts.json";
  if (!LoadFontData(file, &error)) {
    platform::engine::Log::Error("font data not loaded: " + error);
    fontDataLoaded = true;  // reported once
  }
}

std::string FontManager::FontAssetNameOf(LocalizeType localizeType) {
  switch (localizeType) {
    case LocalizeType::Japanese: return "Font_JP";
    case LocalizeType::English: return "Font_EN";
    case LocalizeType::Korean: return "Font_KR";
    case LocalizeType::TraditionalChinese: return "Font_TW";
    case LocalizeType::SimplifiedChinese: return "Font_CN";
    default: return "Font_Default";
  }
}

const platform::ui::FontAsset* FontManager::GetFontAsset(LocalizeType localizeType) const {
  EnsureFontData();
  return platform::ui::Fonts::Instance().FindAsset(FontAssetNameOf(localizeType));
}

std::string FontManager::GetFontPreset(PresetType presetType) const {
  const int i = static_cast<int>(presetType);
  // Presets count from 1 and the array from 0. Before the first SetFont the copies have no names,
  // so an outline preset falls through to the font's own material.
  if (i >= 1 && i <= OutlinePresetCount && !outline_[static_cast<size_t>(i - 1)].empty())
    return outline_[static_cast<size_t>(i - 1)];
  if (const platform::ui::FontAsset* asset = GetFontAsset(localizeType_)) return asset->material;
  return {};
}

std::string FontManager::Localize(LocalizeType localizeType) {
  return std::string(Localization::LanguageName(localizeType));
}

std::string FontManager::GetPresetName(PresetType presetType) {
  const int i = static_cast<int>(presetType);
  if (presetType == PresetType::Default) return "";
  if (i >= 1 && i <= OutlinePresetCount) return " Outline" + std::to_string(i);
  return " " + std::to_string(i);
}

FontManager::PresetType FontManager::GetPresetType(const std::string& materialName) {
  // Searching for part of the name finds the preset of a template and of its copies alike: "Label
  // Outline2 (Instance 3)" gives preset 2.
  for (int i = 1; i <= OutlinePresetCount; ++i)
    if (materialName.find(GetPresetName(static_cast<PresetType>(i))) != std::string::npos)
      return static_cast<PresetType>(i);
  return PresetType::Default;
}

void FontManager::Awake() { EnsureFontData(); }

void FontManager::DestroyCopies() {
  auto& fonts = platform::ui::Fonts::Instance();
  for (std::string& name : outline_) {
    if (!name.empty()) fonts.RemoveMaterial(name);
    name.clear();
  }
}

void FontManager::SetFont(LocalizeType localizeType) {
  // Choosing the current language again keeps the copies, so material names already handed out
  // stay valid.
  if (localizeType == localizeType_) return;
  EnsureFontData();
  auto& fonts = platform::ui::Fonts::Instance();
  localizeType_ = localizeType;
  fonts.ClearGlyphCache(FontAssetNameOf(LocalizeType::None));
  fontAssetName_ = FontAssetNameOf(localizeType);
  // The font's own material and the five templates draw from its glyphs.
  if (const platform::ui::FontAsset* asset = fonts.FindAsset(fontAssetName_))
    if (platform::ui::TextMaterial* own = fonts.FindMaterial(asset->material)) own->mainTexture = fontAssetName_;
  // The old copies go before their names in outline_ are overwritten; afterwards nothing here
  // could find them to remove them.
  DestroyCopies();
  ++copyGeneration;
  for (int i = 0; i < OutlinePresetCount; ++i) {
    platform::ui::TextMaterial* templ = fonts.FindMaterial(OutlineTemplateName(i + 1));
    // Copied by value, so later changes to a copy leave its template alone. A missing template
    // gives a default material, which still gets a texture and a name.
    platform::ui::TextMaterial copy = templ ? *templ : platform::ui::TextMaterial{};
    if (templ) templ->mainTexture = fontAssetName_;
    copy.mainTexture = fontAssetName_;
    // The number rises with each font change, so a name from an earlier language does not match a
    // new copy.
    copy.name = OutlineTemplateName(i + 1) + " (Instance " + std::to_string(copyGeneration) + ")";
    outline_[static_cast<size_t>(i)] = copy.name;
    fonts.AddMaterial(std::move(copy));
  }
  const std::string language = Localize(localizeType);
  // A language without translations is only logged; the font change above stays in force.
  if (!platform::l10n::Localizer::Instance().SetCurrentLanguage(language)) {
    platform::engine::Log::Error("no translations for the language " + language);
  }
}

void FontManager::OnDestroy() {
  DestroyCopies();
  // The app root's own font manager leaves the texts in Japanese, as at first start.
  if (AppRootFont() == this) {
    SetFont(LocalizeType::Japanese);
    // SetFont makes five new copies unless the language was already Japanese, so they are removed
    // once more.
    DestroyCopies();
  }
}

}  // namespace Orvane
