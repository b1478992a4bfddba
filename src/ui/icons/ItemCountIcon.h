#pragma once
// An item icon with its count and a tap area that hands drags to the list it sits in.
#include <memory>
#include <string>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "platform/engine/Object.h"
#include "ui/icons/ItemIcon.h"

namespace Orvane {

class CommonScrollButton;
class TextEx;

class ItemCountIcon : public ItemIcon {
 public:
  // The icon's template with the count under it and the tap area over it.
  template <typename T = ItemCountIcon>
  static T* Create(const std::string& name, platform::engine::GameObject* parent, float size = 100) {
    return BuildOn<T>(*platform::engine::GameObject::Create(name, parent), size);
  }
  template <typename T = ItemCountIcon>
  static T* BuildOn(platform::engine::GameObject& go, float size = 100) {
    T* icon = ItemIcon::BuildOn<T>(go, size);
    icon->BuildCount(size);
    return icon;
  }
  // Registers the template of a list's cells under the name.
  static void RegisterTemplate(const std::string& name, float size = 100);

  using ItemIcon::SetData;
  virtual void SetData(const IItemStatusData* statusData, const Utility::IReadOnlyNumeralEx& count);
  virtual void SetCount(const Utility::IReadOnlyNumeralEx& count);
  // Hides a count of 1 or less (the count shown again by the same rule).
  void SetOnceNoneText(bool isOnceNoneText);
  // The count's renderer on or off, its object left as it is (a reveal hides counts until
  // the icon turns over).
  void SetCountTextEnabled(bool enabled);

  TextEx* CountText() const { return countText_.Get(); }
  Orvane::CommonScrollButton* GetCommonScrollButton() const { return commonScrollButton_.Get(); }
  const Utility::IReadOnlyNumeralEx& Count() const;
  bool IsOnceNoneText() const { return isOnceNoneText_; }
  void SetParts(TextEx* countText, Orvane::CommonScrollButton* button);

  // Ids whose count shows even when it is 1.
  static bool AlwaysShowsCount(int32_t id);

 private:
  void BuildCount(float size);

  platform::engine::Handle<TextEx> countText_;
  platform::engine::Handle<Orvane::CommonScrollButton> commonScrollButton_;
  bool isOnceNoneText_ = false;
  // The count last shown, a copy in its own number type (kept here, so the caller's
  // value may go).
  Utility::NumeralExBox numeralCount_;
  Utility::IntegerEx integerCount_;
  bool countIsInteger_ = false;
};

}  // namespace Orvane
