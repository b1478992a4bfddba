/*
 * Adds a count label and a tap area to an item icon and decides when the count is visible.
 * BuildCount, SetData and SetOnceNoneText all end in SetCount, which keeps a copy of the number
 * and then updates the label. That makes SetCount the one place where the visibility rule is
 * applied.
 */
#include "ui/icons/ItemCountIcon.h"

#include "core/Define.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemType.h"

namespace Orvane {

using platform::engine::GameObject;

bool ItemCountIcon::AlwaysShowsCount(int32_t id) {
  switch (static_cast<ItemType>(id)) {
    case ItemType::LargeGold:
    case ItemType::LargeMatatabi:
    case ItemType::SuperLargeGold:
    case ItemType::SuperLargeMatatabi:
      return true;
    default:
      return Define::GetItemKind(id) == ItemKind::SpecialStatus;
  }
}

void ItemCountIcon::RegisterTemplate(const std::string& name, float size) {
  // The size is captured by value because the builder runs after this function has returned.
  platform::ui::Node::RegisterTemplate(name, [size](platform::ui::Node& node) { BuildOn<ItemCountIcon>(node.Object(), size); });
}

void ItemCountIcon::BuildCount(float size) {
  GameObject& root = GetGameObject();
  auto* text = GameObject::Create("CountText", &root)->AddComponent<TextEx>();
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::LowerRight);
  // For size 100 the font is 26 and the label 32 high. The anchors span the parent's width, so the
  // -8 in SetSizeDelta makes the label 92 wide on a parent 100 wide.
  text->SetFontSize(size * 0.26f);
  text->SetAutoSizeType(AutoSizeType::WidthHeight);
  text->SetMaxSize(size * 0.26f);
  auto& rect = text->LabelRect();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetSizeDelta({-size * 0.08f, size * 0.32f});
  rect.SetAnchoredPosition({0, size * 0.02f});
  auto* button = CommonButton::Create<CommonScrollButton>("CommonScrollButton", &root);
  if (platform::ui::Image* back = button->GetGameObject().GetComponent<platform::ui::Image>())
    back->SetColor({1, 1, 1, 0});
  auto* area = button->GetGameObject().GetComponent<platform::ui::RectTransform>();
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  area->SetSizeDelta({0, 0});
  area->SetAnchoredPosition({0, 0});
  SetParts(text, button);
  SetCount(numeralCount_);
}

void ItemCountIcon::SetParts(TextEx* countText, Orvane::CommonScrollButton* button) {
  countText_ = countText;
  commonScrollButton_ = button;
}

// Returns a reference to the icon's own storage, so its value changes with the next SetCount and
// it must not outlive the icon.
const Utility::IReadOnlyNumeralEx& ItemCountIcon::Count() const {
  if (countIsInteger_) return integerCount_;
  return numeralCount_;
}

void ItemCountIcon::SetData(const IItemStatusData* statusData, const Utility::IReadOnlyNumeralEx& count) {
  ItemIcon::SetData(statusData);
  SetCount(count);
}

void ItemCountIcon::SetCount(const Utility::IReadOnlyNumeralEx& count) {
  // SetOnceNoneText and BuildCount pass the stored count back in. Comparing addresses keeps it
  // from being copied onto itself and leaves countIsInteger_ as it was.
  if (&count != &numeralCount_ && &count != &integerCount_) {
    countIsInteger_ = count.Kind() == Utility::NumeralKind::Integer;
    if (countIsInteger_)
      integerCount_.Set(&count);
    else
      numeralCount_.Set(&count);
  }
  const Utility::IReadOnlyNumeralEx& kept = Count();
  TextEx* text = countText_.Get();
  if (text == nullptr) return;
  GameObject& textObject = text->GetGameObject();
  // With isOnceNoneText_ set, a count of 1 is hidden and 2 is shown; without it even 0 is shown.
  // This runs before the data check, so an icon without data still follows the rule but keeps its
  // old text.
  textObject.SetActive(kept.IsLarge(1.0) || !isOnceNoneText_);
  const IItemStatusData* data = StatusData();
  if (data == nullptr) return;
  text->SetText(data->CountText(kept));
  // Comes last to override the rule above: a LargeGold count of 1 stays visible even with
  // isOnceNoneText_ set.
  if (AlwaysShowsCount(data->Id())) textObject.SetActive(true);
}

void ItemCountIcon::SetOnceNoneText(bool isOnceNoneText) {
  isOnceNoneText_ = isOnceNoneText;
  SetCount(Count());
}

void ItemCountIcon::SetCountTextEnabled(bool enabled) {
  if (TextEx* text = countText_.Get()) text->SetIsEnabled(enabled);
}

}  // namespace Orvane
