#pragma once
// The interface font: the font asset of each language and five outline presets, whose
// working copies follow the prepared language's font. Choosing a language here also
// selects it in the translation tables, so the term table reads that language from
// then on. The font files and the presets are data (data/ui/fonts.json).
#include <array>
#include <filesystem>
#include <string>

#include "core/GameTypes.h"
#include "core/UserCommonHooks.h"
#include "platform/engine/Component.h"
#include "platform/ui/Fonts.h"

namespace Orvane {

class FontManager : public platform::engine::Behaviour, public Utility::IFontTarget {
 public:
  static constexpr int OutlinePresetCount = 5;
  enum class PresetType { Default = 0, Outline1 = 1, Outline2 = 2, Outline3 = 3, Outline4 = 4, Outline5 = 5 };

  // Reads the font assets and the outline templates once per process (again after a
  // reset); an unreadable file is logged and texts measure as empty.
  static void EnsureFontData();
  static bool LoadFontData(const std::filesystem::path& file, std::string* error);

  // Nothing happens when localizeType is already the prepared language.
  void SetFont(LocalizeType localizeType) override;
  // None until the first SetFont.
  LocalizeType GetLocalizeType() const { return localizeType_; }
  LocalizeType CurrentLocalizeType() const { return localizeType_; }

  // The language's font asset; the default font for None and unknown values.
  const platform::ui::FontAsset* GetFontAsset(LocalizeType localizeType) const;
  // The working copy of an outline preset; for Default (and unknown values) the
  // prepared language's font asset's own material.
  std::string GetFontPreset(PresetType presetType) const;

  static std::string Localize(LocalizeType localizeType);
  static std::string GetPresetName(PresetType presetType);
  static PresetType GetPresetType(const std::string& materialName);

  // The asset names of the eight fonts: jp, en, kr, tc, sc, th, ot, df.
  static std::string FontAssetNameOf(LocalizeType localizeType);
  const std::string& FontAssetName() const { return fontAssetName_; }
  // The working copies' material names, Outline1 first.
  const std::array<std::string, OutlinePresetCount>& OutlinePresetNames() const { return outline_; }
  // The outline templates' material names.
  static std::string OutlineTemplateName(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DestroyCopies();

  LocalizeType localizeType_ = LocalizeType::None;
  std::string fontAssetName_ = FontAssetNameOf(LocalizeType::None);
  std::array<std::string, OutlinePresetCount> outline_{};
};

}  // namespace Orvane
