#pragma once
// Costume entries: a set (one master row) and its pieces, one per unit it dresses. A
// set's id is a multiple of 100; an entry's id is the set's id plus its costume type
// (All, 99, for the set itself). The pieces a set holds decide its ownership.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/types/CostumeType.h"
#include "state/player/Callbacks.h"
#include "state/player/IItemStatusData.h"
#include "state/player/ItemPointController.h"
#include "store/master/CharacterMasterData.h"
#include "store/records/CharacterRecords.h"

namespace Orvane {

class ComradeStatusController;
class ComradeStatusData;
class CompleteSetCostumeStatusData;

class CostumeStatusData : public IItemStatusData {
 public:
  explicit CostumeStatusData(std::shared_ptr<platform::assets::SpriteAsset> iconSprite)
      : iconSprite_(std::move(iconSprite)) {}
  CostumeStatusData(const CostumeStatusData&) = delete;
  CostumeStatusData& operator=(const CostumeStatusData&) = delete;

  int32_t Id() const override { return OriginalId() + static_cast<int32_t>(GetCostumeType()); }
  int32_t OriginalId() const { return CostumeStatusMasterData().Id(); }
  // The set's name.
  std::string OriginalName() const;
  std::string Name() const override;
  std::string Description() const override;
  RarityType Rarity() const override { return RarityType::None; }
  std::shared_ptr<platform::assets::SpriteAsset> IconSprite() const override { return iconSprite_; }
  // An owned costume is full, whatever the count.
  bool OverCheck(const Utility::IReadOnlyNumeralEx& /*value*/) const override { return Has(); }

  virtual const Data::CostumeStatusMasterData& CostumeStatusMasterData() const = 0;
  virtual CostumeType GetCostumeType() const = 0;
  virtual void Add() = 0;
  virtual bool IsNotice() const = 0;
  virtual void SetNoticeOff() = 0;

  // The type's display name (Costume sheet, "CostumeType").
  static std::string CostumeTypeName(CostumeType costumeType);

 protected:
  // The texts of this kind, before caching.
  virtual std::string MakeName() const = 0;
  virtual std::string MakeDescription() const = 0;

 private:
  std::shared_ptr<platform::assets::SpriteAsset> iconSprite_;
  // Each text is looked up once; the name and the set's name are kept apart.
  mutable std::string originalName_, name_, description_;
  mutable bool hasOriginalName_ = false, hasName_ = false, hasDescription_ = false;
};

// One piece: a unit's costume of a set, and a point source of the fashion level.
class SingleCostumeStatusData : public CostumeStatusData, public IItemPointData {
 public:
  SingleCostumeStatusData(CompleteSetCostumeStatusData& set, const Data::CostumeFileMasterData& file,
                          std::shared_ptr<platform::assets::SpriteAsset> iconSprite);

  const Data::CostumeStatusMasterData& CostumeStatusMasterData() const override;
  CostumeType GetCostumeType() const override { return file_->CostumeType(); }
  bool Has() const override { return has_; }
  void Add() override;
  bool IsNotice() const override;
  void SetNoticeOff() override;

  int32_t Level() const override { return 0; }
  int32_t MaxLevel() const override { return 0; }
  int32_t GetItemPoint() const override;
  int32_t LevelUpItemPoint() const override { return 0; }
  int32_t LevelMaxBonusItemPoint() const override { return 0; }

  const std::string& RigFolderName() const { return file_->RigFolderName(); }
  const std::string& RigFileName() const { return file_->RigFileName(); }
  const std::string& DirectionRigFolderName() const { return file_->DirectionRigFolderName(); }
  const std::string& DirectionRigFileName() const { return file_->DirectionRigFileName(); }
  const std::string& IconFileName() const { return file_->IconFileName(); }
  CompleteSetCostumeStatusData& Set() const { return *set_; }

  // Re-evaluates ownership; an owned piece stays owned.
  virtual void UpdateHas();
  void OnHasCallback() { OnHas.Invoke(); }

  Callbacks<> OnHas;

 protected:
  std::string MakeName() const override;
  std::string MakeDescription() const override;
  void SetHasFlag(bool has) { has_ = has; }

 private:
  CompleteSetCostumeStatusData* set_;
  const Data::CostumeFileMasterData* file_;
  bool has_ = false;
};

// A comrade's look of an evolution set: owned once the comrade has evolved far enough.
class EvolutionCostumeStatusData final : public SingleCostumeStatusData {
 public:
  EvolutionCostumeStatusData(CompleteSetCostumeStatusData& set, const Data::CostumeFileMasterData& file,
                             std::shared_ptr<platform::assets::SpriteAsset> iconSprite, ComradeStatusData* comrade);
  // Granting changes nothing: evolving does.
  void Add() override {}
  void UpdateHas() override;
  // Leaves the comrade's evolution event (a set dropped before the scene ends).
  void Detach();

 private:
  ComradeStatusData* comrade_;
  int64_t evolutionSubscription_ = 0;
};

// The hero's piece: free once every other piece of its set is owned.
class HeroCostumeStatusData final : public SingleCostumeStatusData {
 public:
  HeroCostumeStatusData(CompleteSetCostumeStatusData& set, const Data::CostumeFileMasterData& file,
                        std::shared_ptr<platform::assets::SpriteAsset> iconSprite);
  // In an evolution set the hero's look is always there.
  bool Has() const override;
  void UpdateHas() override;
};

// A costume set: the entry for all its pieces at once.
class CompleteSetCostumeStatusData final : public CostumeStatusData {
 public:
  // The icon is the set's, shared by its pieces.
  CompleteSetCostumeStatusData(ComradeStatusController& comradeStatusController,
                               const Data::CostumeStatusMasterData& costumeStatusMasterData,
                               Data::CostumeStatusSaveData costumeStatusSaveData,
                               std::shared_ptr<platform::assets::SpriteAsset> iconSprite);

  const Data::CostumeStatusMasterData& CostumeStatusMasterData() const override { return *master_; }
  CostumeType GetCostumeType() const override { return CostumeType::All; }
  // Every piece owned (true for a set without pieces).
  bool Has() const override;
  void Add() override { Add(CostumeType::All); }
  void Add(CostumeType costumeType);
  bool IsHas(CostumeType costumeType) const;
  bool IsAnyHas() const;
  // Complete when every piece is owned or of an excluded type; an evolution set above
  // count 0 whose every piece is excluded is not.
  bool IsAllHas(const std::vector<CostumeType>* exclusionList) const;
  bool IsAllUnitCostume() const { return master_->IsEvolutionCos() || isAllUnitCostume_; }
  bool IsNotice() const override { return IsNotice(CostumeType::All); }
  bool IsNotice(CostumeType costumeType) const;
  void SetNoticeOff() override { SetNoticeOff(CostumeType::All); }
  void SetNoticeOff(CostumeType costumeType);
  bool IsAnyId(int32_t id) const;
  bool IsAnyId(const std::vector<int32_t>& idList) const;

  const std::vector<std::unique_ptr<SingleCostumeStatusData>>& CostumeStatusDataList() const { return pieces_; }
  const Data::CostumeStatusSaveData& SaveData() const { return save_; }
  // Leaves every outside event (a set dropped before the scene ends).
  void Detach();

  Callbacks<CostumeType> OnHas;
  Callbacks<CostumeType> OnNotice;

 protected:
  std::string MakeName() const override { return OriginalName(); }
  std::string MakeDescription() const override;

 private:
  const Data::CostumeStatusMasterData* master_;
  Data::CostumeStatusSaveData save_;
  std::vector<std::unique_ptr<SingleCostumeStatusData>> pieces_;
  bool isAllUnitCostume_ = false;
};

}  // namespace Orvane
