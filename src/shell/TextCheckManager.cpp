/*
 * Builds a small scene for checking glyph coverage and runs it. BuildScene creates the widgets,
 * hands them to the manager through SetParts, and Start then wires the two buttons. The search
 * button sends the input text through MissingCharacters to the result and the log; the language
 * button opens a picker whose choice changes the shared user setting. Widgets are held through
 * handles and tested before use, so a destroyed widget is skipped.
 */
#include "shell/TextCheckManager.h"

#include <unordered_set>

#include "core/UserCommonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Graphics.h"
#include "shell/AppRootAccess.h"

namespace Orvane {

using platform::engine::GameObject;

namespace {

Utility::UserCommonManager* UserCommon() {
  return AppRootUserCommon();
}

// The shared look of the scene's plain texts. Raycasts are off so that a text laid over a control,
// such as the one inside the input field, does not take its clicks. Callers override the colour
// afterwards where they need another.
platform::ui::Text* MakeText(GameObject* parent, const char* name, platform::engine::Vector2 at,
                             platform::engine::Vector2 size) {
  auto* text = GameObject::Create(name, parent)->AddComponent<platform::ui::Text>();
  text->GetRectTransform().SetSizeDelta(size);
  text->GetRectTransform().SetAnchoredPosition(at);
  text->SetRaycastTarget(false);
  text->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  text->SetFontSize(40);
  text->SetColor({0.95f, 0.95f, 0.95f, 1});
  return text;
}

CommonButton* MakeButton(GameObject* parent, const char* name, const char* label, platform::engine::Vector2 at) {
  auto* button = CommonButton::Create(name, parent);
  button->GetGameObject().GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition(at);
  button->SetText(label);
  return button;
}

}  // namespace

// Must run before Start, which reads the button handles once to attach the click actions; a button
// handed over later would get none.
void TextCheckManager::SetParts(TextEx* baseText, platform::ui::InputField* searchTextField,
                                platform::ui::Text* searchTextPreview, CommonButton* searchButton,
                                platform::ui::Text* resultText, CommonButton* changeLanguageButton,
                                ChangeLanguageDialog* changeLanguageDialog, platform::ui::Text* currentLanguage) {
  baseText_ = baseText;
  searchTextField_ = searchTextField;
  searchTextPreview_ = searchTextPreview;
  searchButton_ = searchButton;
  resultText_ = resultText;
  changeLanguageButton_ = changeLanguageButton;
  changeLanguageDialog_ = changeLanguageDialog;
  currentLanguage_ = currentLanguage;
}

std::string TextCheckManager::LocalizeTypeName(LocalizeType type) {
  switch (type) {
    case LocalizeType::None: return "None";
    case LocalizeType::Japanese: return "Japanese";
    case LocalizeType::English: return "English";
    case LocalizeType::Korean: return "Korean";
    case LocalizeType::TraditionalChinese: return "TraditionalChinese";
    case LocalizeType::SimplifiedChinese: return "SimplifiedChinese";
  }
  // A value outside the named languages is shown as its number instead of being hidden, so a cast
  // 99 would read "99".
  return std::to_string(static_cast<int>(type));
}

void TextCheckManager::Start() {
  ShowCurrentLanguage();
  // The click actions capture a handle instead of this, because a button can outlive the manager;
  // a click after that does nothing.
  platform::engine::Handle<TextCheckManager> self = this;
  if (CommonButton* b = searchButton_.Get())
    b->SetClick([self] {
      if (TextCheckManager* m = self.Get()) m->Search();
    });
  if (CommonButton* b = changeLanguageButton_.Get())
    b->SetClick([self] {
      if (TextCheckManager* m = self.Get()) m->OpenChangeLanguage();
    });
}

void TextCheckManager::ShowCurrentLanguage() {
  Utility::UserCommonManager* common = UserCommon();
  // Without the user settings object the label reads None, the same as an unset language.
  const LocalizeType type = common ? common->Localize() : LocalizeType::None;
  if (platform::ui::Text* t = currentLanguage_.Get()) t->SetText(CurrentLanguageLabel + LocalizeTypeName(type));
}

std::string TextCheckManager::MissingCharacters(const std::string& text) const {
  TextEx* base = baseText_.Get();
  // With no base text the font name is empty, and the lookup is still made with that name.
  const std::string font = base ? base->GetTextLabelEx().Font() : std::string();
  auto& fonts = platform::ui::Fonts::Instance();
  std::unordered_set<char32_t> seen;
  std::u32string missing;
  for (char32_t cp : platform::ui::DecodeUtf8(text)) {
    // A character is marked as seen before its glyph is looked up, so a repeat costs no second
    // lookup whether or not the font has it. For "ABCA" in a font lacking A and C, the second A is
    // skipped here and the result is "AC".
    if (!seen.insert(cp).second) continue;
    if (!fonts.HasGlyph(font, cp)) missing.push_back(cp);
  }
  return platform::ui::EncodeUtf8(missing);
}

void TextCheckManager::Search() {
  platform::ui::InputField* field = searchTextField_.Get();
  // A missing input field counts as empty text, which clears the preview and the result instead of
  // leaving the last search on show.
  const std::string text = field ? field->Text() : std::string();
  if (platform::ui::Text* preview = searchTextPreview_.Get()) preview->SetText(text);
  const std::string missing = MissingCharacters(text);
  if (platform::ui::Text* result = resultText_.Get()) result->SetText(missing);
  platform::engine::Log::Info(MissingLogLabel + missing);
}

void TextCheckManager::OpenChangeLanguage() {
  ChangeLanguageDialog* dialog = changeLanguageDialog_.Get();
  Utility::UserCommonManager* common = UserCommon();
  if (dialog == nullptr) return;
  // The language at opening time is kept for the callback, which compares the choice with it and
  // not with the setting at the moment of choosing.
  const LocalizeType current = common ? common->Localize() : LocalizeType::None;
  platform::engine::Handle<TextCheckManager> self = this;
  platform::engine::Handle<ChangeLanguageDialog> picker = dialog;
  dialog->OpenDialog(current, [self, picker, current](LocalizeType chosen) {
    // Choosing the language already in use only closes the picker; the setting is not written and
    // the label is not refreshed.
    if (chosen == current) {
      if (ChangeLanguageDialog* d = picker.Get()) d->CloseDialog();
      return;
    }
    // The setting is written first because ShowCurrentLanguage reads it back. The settings object
    // is looked up again, as the callback may run long after the picker opened.
    if (Utility::UserCommonManager* c = UserCommon()) c->SetLocalize(chosen);
    if (TextCheckManager* m = self.Get()) m->ShowCurrentLanguage();
  });
}

void ScreenShotCapturer::Start() { platform::engine::Destroy(this); }

namespace TextCheck {

void BuildScene(platform::engine::Scene&) {
  GameObject* root = GameObject::Create("TextCheckCanvas");
  auto& rootRect = *root->AddComponent<platform::ui::RectTransform>();
  // Anchors at opposite corners with a zero size delta stretch the rectangle over its whole
  // parent; the background below uses the same setup.
  rootRect.SetAnchorMin({0, 0});
  rootRect.SetAnchorMax({1, 1});
  rootRect.SetSizeDelta({0, 0});
  root->AddComponent<platform::ui::Canvas>();
  auto* back = GameObject::Create("Background", root)->AddComponent<platform::ui::Image>();
  back->GetRectTransform().SetAnchorMin({0, 0});
  back->GetRectTransform().SetAnchorMax({1, 1});
  back->GetRectTransform().SetSizeDelta({0, 0});
  back->SetColor({0.12f, 0.14f, 0.2f, 1});
  back->SetRaycastTarget(false);

  auto* base = GameObject::Create("BaseText", root)->AddComponent<TextEx>();
  base->LabelRect().SetSizeDelta({900, 120});
  base->LabelRect().SetAnchoredPosition({0, 600});
  base->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  base->GetTextLabelEx().SetRaycastTarget(false);
  base->SetColor({0.95f, 0.95f, 0.95f, 1});
  base->SetText("TextCheck");
  platform::ui::Text* current = MakeText(root, "CurrentLanguage", {0, 480}, {900, 80});

  auto* fieldBack = GameObject::Create("SearchTextField", root)->AddComponent<platform::ui::Image>();
  fieldBack->GetRectTransform().SetSizeDelta({900, 100});
  fieldBack->GetRectTransform().SetAnchoredPosition({0, 300});
  fieldBack->SetColor({1, 1, 1, 1});
  // The input field sits on the same object as its white background, and the typed text is a child
  // of it, slightly smaller than the 900 by 100 box.
  auto* field = fieldBack->GetGameObject().AddComponent<platform::ui::InputField>();
  platform::ui::Text* typed = MakeText(&fieldBack->GetGameObject(), "Text", {0, 0}, {880, 90});
  typed->SetColor({0.1f, 0.1f, 0.1f, 1});
  platform::engine::Handle<platform::ui::Text> typedHandle = typed;
  // Mirrors each change of the input into the visible text at once, while the preview further down
  // changes only when Search runs.
  field->OnValueChanged().Connect([typedHandle](const std::string& text) {
    if (platform::ui::Text* t = typedHandle.Get()) t->SetText(text);
  });

  CommonButton* search = MakeButton(root, "SearchButton", "Search", {0, 160});
  platform::ui::Text* preview = MakeText(root, "SearchTextPreview", {0, 20}, {900, 120});
  platform::ui::Text* result = MakeText(root, "ResultText", {0, -180}, {900, 240});
  result->SetColor({1, 0.55f, 0.45f, 1});
  CommonButton* language = MakeButton(root, "ChangeLanguageButton", "Language", {0, -420});
  ChangeLanguageDialog* picker = ChangeLanguageDialog::Create(root);
  picker->Initialize();

  auto* manager = root->AddComponent<TextCheckManager>();
  // Preview, result and current language are all plain Text pointers, so swapping them here would
  // still compile; keep to the order of SetParts.
  manager->SetParts(base, field, preview, search, result, language, picker, current);
  root->AddComponent<ScreenShotCapturer>();
}

}  // namespace TextCheck

}  // namespace Orvane
