/*
 * Extends the item count icon with a small name label below it, and fills the label and the count
 * text from the item's own data when the count is set.
 */
#include "screens/shop/ItemNameIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Build.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/IItemStatusData.h"

namespace Orvane {

ItemNameIcon* ItemNameIcon::Create(const std::string& name, platform::engine::GameObject* parent, float size) {
  auto* icon = ItemCountIcon::Create<ItemNameIcon>(name, parent, size);
  platform::ui::Node text = platform::ui::Node::Under(&icon->GetGameObject(), "NameText");
  text.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size({size * 0.4f, size * 0.3f}).At({0, -2});
  Kit::Label(text, "", Kit::TextStyle::Small).Into(icon->nameText_);
  if (TextEx* t = icon->nameText_.Get()) t->GetTextLabelEx().SetRaycastTarget(false);
  return icon;
}

void ItemNameIcon::SetCount(const Utility::IReadOnlyNumeralEx& count) {
  ItemCountIcon::SetCount(count);
  const IItemStatusData* data = StatusData();
  // Without item data the base class's count stands and the name keeps its last text.
  if (data == nullptr) return;
  std::string countText;
  std::string nameText;
  data->CountAndNameText(Count(), countText, nameText);
  if (TextEx* name = nameText_.Get()) name->SetText(nameText);
  if (TextEx* text = CountText()) {
    // A count the base class hid stays hidden, and an empty text hides it too.
    text->GetGameObject().SetActive(text->GetGameObject().ActiveSelf() && !countText.empty());
    text->SetText(countText);
  }
}

}  // namespace Orvane
