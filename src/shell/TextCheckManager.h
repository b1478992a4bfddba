#pragma once
// A development scene, never loaded by the game's own flow (orvane --scene TextCheck):
// it lists the characters of a text that the current language's label font lacks, and
// switches the language to try another font.
#include <string>

#include "core/GameTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"

namespace Orvane {

class TextCheckManager : public platform::engine::Behaviour {
 public:
  static constexpr const char* CurrentLanguageLabel = "現在の言語:";
  static constexpr const char* MissingLogLabel = "不足文字：";

  void SetParts(TextEx* baseText, platform::ui::InputField* searchTextField, platform::ui::Text* searchTextPreview,
                CommonButton* searchButton, platform::ui::Text* resultText, CommonButton* changeLanguageButton,
                ChangeLanguageDialog* changeLanguageDialog, platform::ui::Text* currentLanguage);

  // The characters of text the label's font lacks, each once, in the order they first
  // appear.
  std::string MissingCharacters(const std::string& text) const;
  // The search button's action: the input shown in the preview and its missing
  // characters in the result and the log.
  void Search();
  void OpenChangeLanguage();

  static std::string LocalizeTypeName(LocalizeType type);

  platform::ui::Text* ResultText() const { return resultText_.Get(); }
  platform::ui::Text* CurrentLanguage() const { return currentLanguage_.Get(); }
  platform::ui::Text* SearchTextPreview() const { return searchTextPreview_.Get(); }
  platform::ui::InputField* SearchTextField() const { return searchTextField_.Get(); }
  ChangeLanguageDialog* LanguageDialog() const { return changeLanguageDialog_.Get(); }
  TextEx* BaseText() const { return baseText_.Get(); }

 protected:
  void Start() override;

 private:
  void ShowCurrentLanguage();

  platform::engine::Handle<TextEx> baseText_;
  platform::engine::Handle<platform::ui::InputField> searchTextField_;
  platform::engine::Handle<platform::ui::Text> searchTextPreview_;
  platform::engine::Handle<CommonButton> searchButton_;
  platform::engine::Handle<platform::ui::Text> resultText_;
  platform::engine::Handle<CommonButton> changeLanguageButton_;
  platform::engine::Handle<ChangeLanguageDialog> changeLanguageDialog_;
  platform::engine::Handle<platform::ui::Text> currentLanguage_;
};

// Used in the development scenes only; it removes itself when it starts.
class ScreenShotCapturer : public platform::engine::Behaviour {
 protected:
  void Start() override;
};

namespace TextCheck {
// The scene TextCheck: the label, the input with its preview, the result, the two
// buttons and the language picker.
void BuildScene(platform::engine::Scene& scene);
}  // namespace TextCheck

}  // namespace Orvane
