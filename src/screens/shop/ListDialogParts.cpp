#include "screens/shop/ListDialogParts.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Stretch.h"
#include "shell/Dialogs.h"

namespace Orvane {

using platform::engine::GameObject;

ListDialogParts BuildListDialog(const char* name, GameObject* parent, const std::string& buttonText) {
  ListDialogParts parts;
  GameObject* go = GameObject::Create(name, parent);
  parts.root = go;
  platform::ui::Stretch(*go->AddComponent<platform::ui::RectTransform>());
  parts.animator = go->AddComponent<platform::ui::Animator>();
  parts.animator->SetUpdateMode(platform::ui::Animator::UpdateMode::UnscaledTime);
  parts.animator->SetController(BaseDialog::DialogController());
  auto* dim = GameObject::Create("CloseScreen", go)->AddComponent<platform::ui::Image>();
  platform::ui::Stretch(dim->GetRectTransform());
  dim->SetColor({0, 0, 0, 0.55f});
  parts.closeScreen = dim->GetGameObject().AddComponent<platform::ui::Button>();
  auto* windowImage = GameObject::Create("Window", go)->AddComponent<platform::ui::Image>();
  windowImage->GetRectTransform().SetSizeDelta({900, 1000});
  windowImage->SetColor({0.96f, 0.93f, 0.86f, 1});
  parts.window = &windowImage->GetGameObject();
  auto text = [&parts](const char* label, platform::engine::Vector2 size, platform::engine::Vector2 at, float maxSize) {
    auto* t = GameObject::Create(label, parts.window)->AddComponent<TextEx>();
    t->LabelRect().SetSizeDelta(size);
    t->LabelRect().SetAnchoredPosition(at);
    t->GetTextLabelEx().SetRaycastTarget(false);
    t->SetAutoSizeType(AutoSizeType::WidthHeight);
    t->SetMaxSize(maxSize);
    t->SetColor({0.15f, 0.12f, 0.1f, 1});
    return t;
  };
  parts.title = text("Title", {820, 90}, {0, 430}, 48);
  parts.title->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  parts.body = text("Body", {820, 680}, {0, 0}, 36);
  parts.button = CommonButton::Create("Button", parts.window);
  auto& rect = *parts.button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  rect.SetSizeDelta({360, 110});
  rect.SetAnchoredPosition({0, -420});
  parts.button->SetText(buttonText);
  return parts;
}

}  // namespace Orvane
