/*
 * Builds a badge from a back image with a label on it, then colours and names it by category.
 */
#include "ui/icons/SpecialMoveCategoryIcon.h"

#include "core/ColorDefine.h"
#include "core/Localization.h"
#include "shell/TextEx.h"

namespace Orvane {

using platform::engine::GameObject;

// The component is added last and receives the finished image and label through SetParts.
SpecialMoveCategoryIcon* SpecialMoveCategoryIcon::Create(const std::string& name, GameObject* parent,
                                                         platform::engine::Vector2 size) {
  GameObject* root = GameObject::Create(name, parent);
  root->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(size);
  GameObject* back = GameObject::Create("BackImage", root);
  auto* image = back->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetAnchorMin({0, 0});
  image->GetRectTransform().SetAnchorMax({1, 1});
  image->GetRectTransform().SetSizeDelta({0, 0});
  image->SetRaycastTarget(false);
  auto* text = GameObject::Create("Text", back)->AddComponent<TextEx>();
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  text->SetAutoSizeType(AutoSizeType::WidthHeight);
  // Caps the automatic text size at 60% of the height: 24 for the default 40.
  text->SetMaxSize(size.y * 0.6f);
  text->LabelRect().SetAnchorMin({0, 0});
  text->LabelRect().SetAnchorMax({1, 1});
  // Makes the label 8 units narrower than the back image, so 112 at the default width of 120.
  text->LabelRect().SetSizeDelta({-8, 0});
  auto* icon = root->AddComponent<SpecialMoveCategoryIcon>();
  icon->SetParts(image, text);
  return icon;
}

void SpecialMoveCategoryIcon::SetParts(platform::ui::Image* backImage, TextEx* text) {
  backImage_ = backImage;
  text_ = text;
}

// Back and text are handled separately, so either may be missing. The back is switched on first
// because the label is its child and would stay hidden with it.
void SpecialMoveCategoryIcon::SetCategory(SpecialMoveCategory category) {
  if (platform::ui::Image* back = backImage_.Get()) {
    back->GetGameObject().SetActive(true);
    back->SetColor(ColorDefine::CategoryColor(category));
  }
  if (TextEx* text = text_.Get())
    text->SetText(Localization::GetText(LocalizeSheet::Define, "SpecialMoveCategory", static_cast<int32_t>(category)));
}

}  // namespace Orvane
