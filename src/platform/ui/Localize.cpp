/*
 * Puts the current language's strings and font name onto the Text of the same object, and holds
 * one language subscription from enable until disable or destruction, because the callback
 * captures this.
 */
#include "platform/ui/Localize.h"

#include "platform/engine/GameObject.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Text.h"

namespace platform::ui {

Localize::~Localize() { Unsubscribe(); }

void Localize::OnLocalize() {
  auto& l = l10n::Localizer::Instance();
  if (Text* label = GetGameObject().GetComponent<Text>()) {
    if (!term_.empty())
      if (std::string t = l.GetTranslation(term_); !t.empty()) label->SetText(std::move(t));
    if (!secondaryTerm_.empty())
      if (std::string font = l.GetTranslation(secondaryTerm_); !font.empty()) label->SetFont(std::move(font));
  }
  ++applied_;
  localizeEvent_.Emit();
}

void Localize::OnEnable() {
  if (listener_ == 0)
    listener_ = l10n::Localizer::Instance().SubscribeLanguageChanged([this](const std::string&) {
      if (IsActiveAndEnabled()) OnLocalize();
    });
  OnLocalize();
}

void Localize::OnDisable() { Unsubscribe(); }

void Localize::Unsubscribe() {
  // Zero means no subscription, so a disable followed by the destructor unsubscribes once.
  if (listener_ != 0) l10n::Localizer::Instance().UnsubscribeLanguageChanged(listener_);
  listener_ = 0;
}

}  // namespace platform::ui
