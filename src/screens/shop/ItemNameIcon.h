#pragma once
// An item count icon with the item's name under it, as the shop's packs list their items.
#include <string>

#include "platform/engine/Object.h"
#include "ui/icons/ItemCountIcon.h"

namespace Orvane {

class TextEx;

class ItemNameIcon : public ItemCountIcon {
 public:
  static ItemNameIcon* Create(const std::string& name, platform::engine::GameObject* parent, float size = 100);

  using ItemCountIcon::SetData;
  // The count as a count icon shows it, then the item's own count and name texts for it.
  void SetCount(const Utility::IReadOnlyNumeralEx& count) override;

  TextEx* NameText() const { return nameText_.Get(); }

 private:
  platform::engine::Handle<TextEx> nameText_;
};

}  // namespace Orvane
