#pragma once
// The interface font: one font asset and five outline presets per language. Choosing a
// language here also selects it in the translation tables, so the term table reads
// that language from then on.
#include <array>
#include <string>

#include "core/GameTypes.h"
#include "platform/engine/Component.h"

namespace Orvane {

class FontManager : public platform::engine::Behaviour {
 public:
  static constexpr int OutlinePresetCount = 5;

  // Nothing happens when localizeType is already the current language.
  void SetFont(LocalizeType localizeType);
  // None until the first SetFont.
  LocalizeType CurrentLocalizeType() const { return current_; }
  const std::string& FontAssetName() const { return fontAssetName_; }
  const std::array<std::string, OutlinePresetCount>& OutlinePresetNames() const { return outlinePresets_; }

  // The font asset of a language; the default font for None and unknown values.
  static std::string FontAssetNameOf(LocalizeType localizeType);

 private:
  LocalizeType current_ = LocalizeType::None;
  std::string fontAssetName_ = FontAssetNameOf(LocalizeType::None);
  std::array<std::string, OutlinePresetCount> outlinePresets_{};
};

}  // namespace Orvane
