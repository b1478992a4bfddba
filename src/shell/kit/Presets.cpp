#include "shell/kit/Presets.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/l10n/Localizer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Localize.h"

namespace Orvane::Kit {

namespace {

// A column measures a label's height at the width the label has when asked; a label
// measured at a stale width is laid out again, but never more than this many times in
// a row, so a text that cannot settle does not lay its column out every frame.
constexpr int kMaxReflows = 2;

TextEx* Setup(Node& node, std::string text, TextStyle style, TextAnchor alignment) {
  auto* t = node.Object().GetOrAddComponent<TextEx>();
  t->GetTextLabelEx().SetRaycastTarget(false);
  t->GetTextLabelEx().SetAlignment(alignment);
  t->SetAutoSizeType(AutoSizeType::WidthHeight);
  t->SetColor(Theme::Current().ink);
  t->SetRichText(std::move(text));
  node.Object().GetOrAddComponent<LabelStyle>()->SetStyle(style);
  // In a column the column gives the width; the height follows the wrapped text.
  platform::engine::GameObject* parent = node.Object().Parent();
  if (parent && parent->GetComponent<platform::ui::VerticalLayoutGroup>())
    node.With<platform::ui::LayoutElement>([](platform::ui::LayoutElement& e) {
      if (e.MinWidth() < 0) e.SetMinWidth(0);
      if (e.FlexibleWidth() < 0) e.SetFlexibleWidth(1);
    });
  return t;
}

}  // namespace

void LabelStyle::Awake() {
  // After the label's localisation has set its text and the language's font, the style
  // sets its own size and font over them.
  if (auto* text = GetGameObject().GetComponent<TextEx>()) {
    localize_ = &text->Localize();
    localizeListener_ = text->Localize().LocalizeEvent().Connect([this] { Apply(); });
  }
}

void LabelStyle::OnDestroy() {
  if (platform::ui::Localize* l = localize_.Get()) l->LocalizeEvent().Disconnect(localizeListener_);
  localize_.Reset();
}

void LabelStyle::SetStyle(TextStyle style) {
  style_ = style;
  Apply();
}

void LabelStyle::SetLanguage(std::string language) {
  language_ = std::move(language);
  Apply();
}

void LabelStyle::Apply() {
  TextEx* text = GetGameObject().GetComponent<TextEx>();
  if (text == nullptr) return;
  const Theme& theme = Theme::Current();
  const TextLook& look = language_.empty() ? theme.Text(style_) : theme.Text(style_, language_);
  text->SetMaxSize(look.size);
  if (!look.font.empty() && text->GetTextLabelEx().Font() != look.font) text->GetTextLabelEx().SetFont(look.font);
  text->SetAutoSize();
  reflows_ = 0;
  platform::ui::MarkLayoutDirty(*this);
}

void LabelStyle::SetLayoutVertical() {
  auto* parent = GetGameObject().Parent();
  auto* column = parent ? parent->GetComponent<platform::ui::VerticalLayoutGroup>() : nullptr;
  if (column == nullptr || !column->Enabled() || !column->ChildControlHeight() || column->ChildForceExpandHeight()) return;
  // A height set by hand or shared out by flexibility is not the text's to correct.
  if (auto* e = GetGameObject().GetComponent<platform::ui::LayoutElement>();
      e && e->Enabled() && (e->PreferredHeight() >= 0 || e->MinHeight() >= 0 || e->FlexibleHeight() > 0))
    return;
  TextEx* text = GetGameObject().GetComponent<TextEx>();
  auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
  if (text == nullptr || rect == nullptr) return;
  text->CalculateLayoutInputVertical();
  if (std::fabs(text->preferredHeight() - rect->Size().y) <= 0.5f) {
    reflows_ = 0;
    return;
  }
  if (reflows_ < kMaxReflows) {
    reflow_ = true;
    SetFrameHooks(platform::engine::kEveryFrameHook);
  }
}

void LabelStyle::LateUpdate() {
  // Called only while a reflow waits.
  if (!reflow_) {
    SetFrameHooks(0);
    return;
  }
  reflow_ = false;
  ++reflows_;
  platform::ui::MarkLayoutDirty(*this);
}

Node Label(Node node, std::string text, TextStyle style, TextAnchor alignment) {
  Setup(node, std::move(text), style, alignment);
  return node;
}

Node LabelTerm(Node node, std::string term, TextStyle style, TextAnchor alignment) {
  TextEx* t = Setup(node, platform::l10n::Localizer::Instance().GetTranslation(term), style, alignment);
  t->Localize().SetTerm(std::move(term));
  return node;
}

void ApplyLook(CommonButton& button, ButtonStyle style) {
  const ButtonLook& look = Theme::Current().Button(style);
  if (!look.sprite.empty()) button.SetSprite(look.sprite);
  button.SetColor(look.color);
  button.SetTextColor(look.textColor);
  if (auto* rect = button.GetGameObject().GetComponent<platform::ui::RectTransform>()) rect->SetSizeDelta(look.size);
  Node(button.GetGameObject()).Prefer(look.size.x, look.size.y);
}

namespace {

Node MakeButton(platform::engine::GameObject* parent, std::string name, std::string text, std::function<void()> onClick,
                ButtonStyle style) {
  auto* button = CommonButton::Create(std::move(name), parent);
  ApplyLook(*button, style);
  button->SetText(std::move(text));
  if (onClick) button->SetClick(std::move(onClick));
  if (TextEx* label = button->ButtonText()) label->GetGameObject().AddComponent<LabelStyle>()->SetStyle(TextStyle::Body);
  return Node(button->GetGameObject());
}

}  // namespace

Node Button(const Node& parent, std::string name, std::string text, std::function<void()> onClick, ButtonStyle style) {
  return MakeButton(&parent.Object(), std::move(name), std::move(text), std::move(onClick), style);
}

Node Button(Node node, std::string text, std::function<void()> onClick, ButtonStyle style) {
  // The button is a template of its own (image, label, animator): it is made afresh
  // where the node stood.
  platform::engine::GameObject& stand = node.Object();
  platform::engine::GameObject* parent = stand.Parent();
  const size_t at = stand.SiblingIndex();
  std::string name = stand.Name();
  platform::engine::DestroyImmediate(&stand);
  Node button = MakeButton(parent, std::move(name), std::move(text), std::move(onClick), style);
  button.Object().SetSiblingIndex(at);
  return button;
}

Node ButtonTerm(const Node& parent, std::string name, std::string term, std::function<void()> onClick, ButtonStyle style) {
  Node node = Button(parent, std::move(name), platform::l10n::Localizer::Instance().GetTranslation(term), std::move(onClick), style);
  if (TextEx* label = node.Object().GetComponent<CommonButton>()->ButtonText()) label->Localize().SetTerm(std::move(term));
  return node;
}

}  // namespace Orvane::Kit
