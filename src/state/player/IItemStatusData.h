#pragma once
// Anything a screen shows as an item, whatever its kind.
#include <cstdint>
#include <memory>
#include <string>

#include "core/GameTypes.h"
#include "core/INumeralEx.h"
#include "platform/assets/Assets.h"

namespace Orvane {

class IItemStatusData {
 public:
  virtual ~IItemStatusData() = default;

  virtual int32_t Id() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual RarityType Rarity() const = 0;
  virtual std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const = 0;
  virtual bool Has() const = 0;
  // The text of an amount of this item.
  virtual std::string CountText(const Utility::IReadOnlyNumeralEx& count) const { return count.ToString(); }
  // The texts of an amount for reward lists.
  virtual void CountAndNameText(const Utility::IReadOnlyNumeralEx& count, std::string& countText,
                                std::string& nameText) const {
    countText = count.ToString();
    nameText = Name();
  }
  // Whether adding `value` would pass the item's cap.
  virtual bool OverCheck(const Utility::IReadOnlyNumeralEx& value) const = 0;
};

}  // namespace Orvane
