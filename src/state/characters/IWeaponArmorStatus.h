/*
 * Gives weapons and armour one interface for an item's value and level and one for the controller
 * that equips it, with defaults built on the pure calls: id 0 means nothing is equipped, and an
 * index lookup by status goes through its id.
 */
#pragma once
// How the equipment screens and the tutorial handle weapons and armour alike.
#include <cstdint>

#include "state/player/IItemStatusData.h"

namespace Orvane {

// Virtual, so a class that also reaches IItemStatusData another way holds it once.
class IWeaponArmorStatus : public virtual IItemStatusData {
 public:
  virtual float DefaultValue() const { return Value(); }
  virtual float Value() const = 0;
  virtual int32_t Level() const = 0;
  virtual bool IsPossibleLevelUp() const = 0;
};

class IWeaponArmorStatusController {
 public:
  virtual ~IWeaponArmorStatusController() = default;
  virtual IWeaponArmorStatus* EquipmentData() const = 0;
  virtual int32_t EquipmentId() const {
    const IWeaponArmorStatus* equipped = EquipmentData();
    return equipped != nullptr ? equipped->Id() : 0;
  }
  virtual bool SetEquipmentId(int32_t equipmentId) = 0;
  virtual IWeaponArmorStatus* GetHighestStatusData() const = 0;
  virtual int32_t GetDataIndex(int32_t id) const = 0;
  virtual int32_t GetDataIndex(const IWeaponArmorStatus& status) const { return GetDataIndex(status.Id()); }
};

}  // namespace Orvane
