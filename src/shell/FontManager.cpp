#include "shell/FontManager.h"

#include "core/Localization.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Localizer.h"

namespace Orvane {

std::string FontManager::FontAssetNameOf(LocalizeType localizeType) {
  switch (localizeType) {
    case LocalizeType::Japanese:
      return "Font_JP";
    case LocalizeType::Korean:
      return "Font_KR";
    case LocalizeType::TraditionalChinese:
      return "Font_TW";
    case LocalizeType::SimplifiedChinese:
      return "Font_CN";
    default:
      return "Font_Default";
  }
}

void FontManager::SetFont(LocalizeType localizeType) {
  if (localizeType == current_) return;
  current_ = localizeType;
  fontAssetName_ = FontAssetNameOf(localizeType);
  for (int i = 0; i < OutlinePresetCount; ++i) {
    outlinePresets_[static_cast<size_t>(i)] = fontAssetName_ + "_Outline" + std::to_string(i + 1);
  }
  const std::string language(Localization::LanguageName(localizeType));
  if (!platform::l10n::Localizer::Instance().SetCurrentLanguage(language)) {
    platform::engine::Log::Error("no translations for the language " + language);
  }
}

}  // namespace Orvane
