#pragma once
// The inventory items: a saved ("real") quantity written to the save store and a
// shown ("game") quantity that counters display and that grants may raise later.
// Gems keep paid and free gems apart; packs are never held, granting one grants its
// contents.
#include <cstdint>
#include <memory>
#include <string>

#include "core/IntegerEx.h"
#include "core/NumeralEx.h"
#include "core/SecureValue.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/player/PaymentType.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {

class PlayerDataManager;

class ItemStatusData : public IItemStatusData {
 public:
  ItemStatusData(const Data::ItemStatusMasterData& masterData, std::shared_ptr<Data::ItemStatusSaveData> saveData);

  // IItemStatusData.
  int32_t Id() const override { return masterData_.Id(); }
  std::string Name() const override { return masterData_.Name(); }
  std::string Description() const override { return masterData_.Description(); }
  RarityType Rarity() const override { return masterData_.Rarity(); }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return iconSprite_; }
  bool Has() const override;
  bool OverCheck(const Utility::IReadOnlyNumeralEx& value) const override;

  const Data::ItemStatusMasterData& ItemStatusMasterData() const { return masterData_; }
  const Data::ItemStatusSaveData& ItemStatusSaveData() const { return *saveData_; }
  int32_t RecoveryCount() const { return masterData_.RecoveryCount(); }
  bool IsInfinity() const { return isInfinity_; }

  // The shown quantity: a NumeralEx for a big-number item, else an IntegerEx.
  const Utility::IReadOnlyNumeralEx& Quantity() const;
  // The text of the quantity as last announced (written when first read after it).
  const std::string& QuantityText() const;
  // The saved quantity.
  virtual Utility::NumeralEx RealQuantity() const;

  virtual void Set(const Utility::IReadOnlyNumeralEx& value);
  virtual void AddGame(const Utility::IReadOnlyNumeralEx& count);
  virtual void AddReal(const Utility::IReadOnlyNumeralEx& count, PaymentType paymentType);
  // Spends from both quantities; false, changing nothing, when the saved one is short.
  virtual bool Use(const Utility::IReadOnlyNumeralEx& count);
  void Add(const Utility::IReadOnlyNumeralEx& count, PaymentType paymentType);

  void Add(int32_t count, PaymentType paymentType) { Add(Utility::IntegerEx(count), paymentType); }
  void Add(double count, PaymentType paymentType) { Add(Utility::NumeralEx(count), paymentType); }
  void AddGame(int32_t count) { AddGame(Utility::IntegerEx(count)); }
  void AddGame(double count) { AddGame(Utility::NumeralEx(count)); }
  void AddReal(int32_t count, PaymentType paymentType) { AddReal(Utility::IntegerEx(count), paymentType); }
  void AddReal(double count, PaymentType paymentType) { AddReal(Utility::NumeralEx(count), paymentType); }
  bool Use(int32_t count) { return Use(Utility::IntegerEx(count)); }
  bool Use(double count) { return Use(Utility::NumeralEx(count)); }
  void Set(int32_t value) { Set(Utility::IntegerEx(value)); }
  void Set(double value) { Set(Utility::NumeralEx(value)); }

  void OnChangeGameQuantity();
  void OnChangeRealQuantity() { OnChangeRealQuantityCallback.Invoke(); }
  Callbacks<> OnChangeGameQuantityCallback;
  Callbacks<> OnChangeRealQuantityCallback;

 protected:
  // A negative amount would break the quantities' ranges (a negative spend would
  // grant): it is refused and logged.
  static bool IsNegative(const Utility::IReadOnlyNumeralEx& count, const char* operation, int32_t id);
  // An amount of a capped item, held at the cap so sums cannot overflow.
  static int64_t CappedCount(const Utility::IReadOnlyNumeralEx& count);
  void SetGameCount(int64_t value) { gameFin_.SetValue(value); }
  int64_t GameCount() const { return gameFin_.Value(); }
  int64_t FinCount() const { return saveData_->FinQuantity().Value(); }
  void SetFinCount(int64_t value) { saveData_->SetFinQuantity(Utility::IntegerEx(value)); }
  // The shown quantity held at the cap and at the saved quantity.
  void ClampGame();

  const Data::ItemStatusMasterData& masterData_;
  std::shared_ptr<Data::ItemStatusSaveData> saveData_;

 private:
  bool isInfinity_;
  Utility::NumeralExBox gameInf_;
  Utility::IntegerEx gameFin_;
  // The announced quantity, kept until its text is asked for: most announcements are
  // never shown.
  void KeepShownQuantity();
  Utility::NumeralEx shownInf_;
  Utility::IntegerEx shownFin_;
  mutable bool quantityTextStale_ = true;
  mutable std::string quantityText_;
  std::shared_ptr<platform::assets::SpriteAsset> iconSprite_;
};

class GemItemStatusData : public ItemStatusData {
 public:
  GemItemStatusData(const Data::ItemStatusMasterData& masterData, std::shared_ptr<Data::ItemStatusSaveData> saveData,
                    Utility::IntegerEx paidQuantity);

  Utility::IntegerEx PaidQuantity() const { return paidQuantity_.Value(); }
  Utility::IntegerEx FreeQuantity() const { return saveData_->FinQuantity(); }

  Utility::NumeralEx RealQuantity() const override;
  void Set(const Utility::IReadOnlyNumeralEx& value) override;
  void AddReal(const Utility::IReadOnlyNumeralEx& count, PaymentType paymentType) override;
  bool Use(const Utility::IReadOnlyNumeralEx& count) override;
  using ItemStatusData::AddReal;
  using ItemStatusData::Set;
  using ItemStatusData::Use;

 private:
  Utility::SecureValues::SecureIntegerEx paidQuantity_;
};

class PackItemStatusData : public ItemStatusData {
 public:
  PackItemStatusData(PlayerDataManager& playerDataManager, const Data::ItemStatusMasterData& masterData,
                     std::shared_ptr<Data::ItemStatusSaveData> saveData);

  std::string CountText(const Utility::IReadOnlyNumeralEx& count) const override;
  void CountAndNameText(const Utility::IReadOnlyNumeralEx& count, std::string& countText,
                        std::string& nameText) const override;
  bool OverCheck(const Utility::IReadOnlyNumeralEx& value) const override;
  void AddGame(const Utility::IReadOnlyNumeralEx& count) override;
  void AddReal(const Utility::IReadOnlyNumeralEx& count, PaymentType paymentType) override;
  using ItemStatusData::AddGame;
  using ItemStatusData::AddReal;

  // The amount of content that `count` packs grant.
  std::unique_ptr<Utility::INumeralEx> GetCount(const Utility::IReadOnlyNumeralEx& count) const;
  std::unique_ptr<Utility::INumeralEx> GetCount(int32_t count) const { return GetCount(Utility::IntegerEx(count)); }

  // Gold and matatabi packs: hours of offline income.
  bool IsIncomePack() const;
  // Grants a saved pack count as its contents and clears it. An income pack waits
  // while the stage yields no income; a pack whose content items are missing waits too.
  void ConvertSavedCount();

 private:
  bool IsContentPack() const;
  ItemStatusData* ContentItem(int32_t id) const;

  PlayerDataManager& playerDataManager_;
};

}  // namespace Orvane
