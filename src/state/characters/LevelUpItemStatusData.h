#pragma once
// One weapon, armour, special move or tactic: its master and save rows, the copies
// received, the level they have bought, and the surplus that exchanges into the next
// item of its kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemPointController.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {

class LevelUpItemStatusData : public IItemPointData, public virtual IItemStatusData {
 public:
  // The cap of the copies an item keeps.
  static constexpr int32_t MaxQuantity = 999999999;

  LevelUpItemStatusData() = default;
  LevelUpItemStatusData(const LevelUpItemStatusData&) = delete;
  LevelUpItemStatusData& operator=(const LevelUpItemStatusData&) = delete;
  ~LevelUpItemStatusData() override = default;

  virtual const Data::ILevelUpItemMasterData& MasterData() const = 0;
  virtual Data::ILevelUpItemSaveData& SaveData() = 0;
  virtual const Data::ILevelUpItemSaveData& SaveData() const = 0;

  // IItemPointData
  bool Has() const override { return TotalQuantity() > 0; }
  int32_t Level() const override { return SaveData().Level(); }
  // A row below 1 reads as 1.
  int32_t MaxLevel() const override;
  bool IsMaxLevel() const override { return Level() >= MaxLevel(); }
  int32_t GetItemPoint() const override { return MasterData().GetItemPoint(); }
  int32_t LevelUpItemPoint() const override { return MasterData().LevelUpItemPoint(); }
  int32_t LevelMaxBonusItemPoint() const override { return MasterData().LevelMaxBonusItemPoint(); }

  // IItemStatusData
  int32_t Id() const override { return MasterData().Id(); }
  std::string Name() const override { return MasterData().Name(); }
  RarityType Rarity() const override { return MasterData().Rarity(); }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return iconSprite_; }
  bool OverCheck(const Utility::IReadOnlyNumeralEx& value) const override;

  // Copies one exchange gives away; a row below 1 never exchanges.
  int32_t ExchangeQuantity() const { return MasterData().ExchangeQuantity(); }
  // Every copy received minus the copies exchanges gave away.
  int32_t TotalQuantity() const { return SaveData().Quantity(); }
  // The copies gathered towards the next level, or the surplus at the maximum.
  int32_t Quantity() const { return TotalQuantity() - RequestPreviousTotalCount(); }

  // Clamps the saved level to the maximum; the concrete constructors call it.
  void Initialize();
  // Receives copies, capped at MaxQuantity; a count below 1 changes nothing.
  void AddQuantity(int32_t count);
  // Raises the level as far as the copies allow.
  bool LevelUp(int32_t& start, int32_t& end);
  // Gives the surplus away in whole batches; the number of batches.
  int32_t Exchange();

  // Copies needed in all to pass the current level.
  int32_t LevelUpRequestTotalCount() const;
  // Copies the current level asks for on its own.
  int32_t LevelUpRequestCount() const;
  // Copies needed in all to reach the current level.
  int32_t RequestPreviousTotalCount() const;
  virtual bool IsPossibleLevelUp() const;
  bool IsPossibleExchange() const;

  // The copies-per-level table shared by every item: what level `index` asks for, and
  // the sum up to it.
  static int32_t RequestCountAt(int32_t index);
  static int32_t RequestTotalCountAt(int32_t index);

  Callbacks<> OnHas;
  Callbacks<> OnLevelUp;
  Callbacks<> OnChangeQuantity;

 protected:
  void SetIconSprite(std::shared_ptr<platform::assets::SpriteAsset> sprite) { iconSprite_ = std::move(sprite); }

 private:
  std::shared_ptr<platform::assets::SpriteAsset> iconSprite_;
};

}  // namespace Orvane
