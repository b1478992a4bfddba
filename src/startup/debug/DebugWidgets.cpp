/*
 * Makes the labels, buttons, fields and dialogs of the debug screens, so that those screens share
 * one look and one font rule. Texts built here pass through InJapanese, including the content and
 * buttons of an opened dialog. The widgets belong to the parent object given, and callers get
 * plain pointers to them. Format fills the numbered text patterns before they are shown.
 */
#include <string>

#include "core/GameClock.h"
#include "core/UserCommonManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Widgets.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/FontManager.h"
#include "shell/kit/Presets.h"
#include "shell/AppRootAccess.h"
#include "shell/TextEx.h"
#include "startup/debug/DebugTexts.h"
#include "store/DataStore.h"

namespace Orvane::DebugWidgets {

using platform::engine::GameObject;

namespace {

// The texts are Japanese whatever the language: they take the Japanese font, which
// has their characters.
void InJapanese(TextEx* text) {
  // The LabelStyle component doubles as the mark that a text has been handled, so a second call
  // adds no second one. Null is accepted, which lets callers pass a lookup's result straight in.
  if (text == nullptr || text->GetGameObject().GetComponent<Kit::LabelStyle>() != nullptr) return;
  text->GetGameObject().AddComponent<Kit::LabelStyle>()->SetLanguage(FontManager::Localize(LocalizeType::Japanese));
}

void InJapanese(StandardCommonDialog* dialog) {
  if (dialog == nullptr) return;
  InJapanese(dialog->ContentText());
  for (int i = 0; i < dialog->ButtonCount(); ++i)
    if (CommonButton* b = dialog->GetButton(i)) InJapanese(b->ButtonText());
}

}  // namespace

std::string Format(const char* pattern, const std::string& first, const std::string& second) {
  std::string out = pattern;
  // Each placeholder is replaced once, at its first place, {0} before {1}. With "3" and "boss",
  // "{0}: {1}" becomes "3: {1}" and then "3: boss". A pattern without a placeholder is left as it
  // is, so an unused second value does no harm.
  for (const auto& [slot, value] : {std::pair<std::string, const std::string*>{"{0}", &first}, {"{1}", &second}}) {
    const size_t at = out.find(slot);
    if (at != std::string::npos) out.replace(at, slot.size(), *value);
  }
  return out;
}

TextEx* Label(GameObject* parent, const std::string& name, const std::string& text, platform::engine::Vector2 at,
              platform::engine::Vector2 size, float fontSize) {
  auto* label = GameObject::Create(name, parent)->AddComponent<TextEx>();
  label->LabelRect().SetSizeDelta(size);
  label->LabelRect().SetAnchoredPosition(at);
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->SetFontSize(fontSize);
  label->SetColor({0, 0, 0, 1});
  // One line, shrunk to its box when longer.
  label->GetTextLabelEx().SetWordWrapping(false);
  label->SetAutoSizeType(AutoSizeType::Width);
  label->SetText(text);
  InJapanese(label);
  return label;
}

CommonButton* Button(GameObject* parent, const std::string& name, const std::string& text, platform::engine::Vector2 at,
                     platform::engine::Vector2 size) {
  auto* button = CommonButton::Create(name, parent);
  auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  button->SetText(text);
  InJapanese(button->ButtonText());
  return button;
}

platform::ui::InputField* Field(GameObject* parent, const std::string& name, platform::engine::Vector2 at,
                                platform::engine::Vector2 size, int characterLimit) {
  auto* back = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  back->GetRectTransform().SetSizeDelta(size);
  back->GetRectTransform().SetAnchoredPosition(at);
  back->SetColor({1, 1, 1, 1});
  auto* field = back->GetGameObject().AddComponent<platform::ui::InputField>();
  field->SetCharacterLimit(characterLimit);
  // The text box is smaller than the white back by 8 on each side and 4 above and below: a 400 by
  // 60 field gets a label of 384 by 52.
  TextEx* shown = Label(&back->GetGameObject(), "Text", {}, {0, 0}, {size.x - 16, size.y - 8}, 30);
  platform::engine::Handle<TextEx> handle = shown;
  // The field's listener copies each change into the label. It holds a handle, so a change after
  // the label is gone is ignored.
  field->OnValueChanged().Connect([handle](const std::string& text) {
    if (TextEx* t = handle.Get()) t->SetText(text);
  });
  return field;
}

void OpenDialog0(const std::string& body, std::function<void()> onClosed) {
  DialogManager* dialogs = AppRootDialog();
  if (dialogs == nullptr) {
    // Without a dialog manager the closing action runs at once, so a flow that waits for it goes
    // on. OpenDialog2 gives no answer in that case, and nothing the user has not confirmed
    // happens.
    if (onClosed) onClosed();
    return;
  }
  InJapanese(dialogs->OpenDialog0({}, body, std::move(onClosed)));
}

void OpenDialog2(const std::string& body, std::function<void(bool)> onAnswer) {
  DialogManager* dialogs = AppRootDialog();
  if (dialogs == nullptr) return;
  InJapanese(dialogs->OpenDialog2({}, body, DebugText::No, DebugText::Yes, true, true, std::move(onAnswer)));
}

void AfterSaveChanged() {
  Data::DataStore::ResetSettings();
  if (Utility::UserCommonManager* user = Utility::GameClock()) user->StatusUpdate();
}

}  // namespace Orvane::DebugWidgets
