#pragma once
// Saved rows of the hero's stat levels, equipment, comrades and bond boosts, guardians,
// hidden and sacred treasures, costumes, collections, inventory items and timed boons.
//
// Stored fields are the public single-letter members, exactly as they lie in the file;
// the accessors give them meaning. Masked fields hold value XOR seed: read them through
// the accessors. A record built in code draws its seed and masks its defaults; a record
// read from a file keeps its stored seed and fields and is never re-masked.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/IntegerEx.h"
#include "core/MemoryProtector.h"
#include "core/NumeralEx.h"
#include "core/types/ComradeType.h"
#include "core/types/CostumeType.h"
#include "core/types/HeroStatusType.h"
#include "store/records/RecordJson.h"

namespace Orvane::Data {

// The face of the four equipment records to the level-up controllers.
class ILevelUpItemSaveData {
 public:
  virtual ~ILevelUpItemSaveData() = default;
  virtual int32_t Id() const = 0;
  virtual int32_t Quantity() const = 0;
  virtual void SetQuantity(int32_t value) = 0;
  virtual int32_t Level() const = 0;
  virtual void SetLevel(int32_t value) = 0;
  virtual bool Has() const { return Quantity() > 0; }

 protected:
  ILevelUpItemSaveData() = default;
  ILevelUpItemSaveData(const ILevelUpItemSaveData&) = default;
  ILevelUpItemSaveData& operator=(const ILevelUpItemSaveData&) = default;
};

// One owned equipment piece.
class LevelUpItemSaveData : public Utility::MemoryProtector, public ILevelUpItemSaveData {
 public:
  LevelUpItemSaveData();
  explicit LevelUpItemSaveData(StoredRecordTag);
  LevelUpItemSaveData(const LevelUpItemSaveData&) = default;
  LevelUpItemSaveData& operator=(const LevelUpItemSaveData&) = default;
  ~LevelUpItemSaveData() override = default;

  int32_t Id() const override { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Quantity() const override { return Mask(b); }
  void SetQuantity(int32_t value) override { b = Mask(value); }
  int32_t Level() const override { return Mask(c); }
  void SetLevel(int32_t value) override { c = Mask(value); }

  virtual void WriteStored(nlohmann::json& out) const;
  virtual void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked: item id
  int32_t b = 0;  // masked: copies held
  int32_t c = 0;  // masked: level
};

// One list type per equipment kind; no fields of their own.
class WeaponStatusSaveData final : public LevelUpItemSaveData {
 public:
  WeaponStatusSaveData() = default;
  explicit WeaponStatusSaveData(StoredRecordTag tag) : LevelUpItemSaveData(tag) {}
};

class ArmorStatusSaveData final : public LevelUpItemSaveData {
 public:
  ArmorStatusSaveData() = default;
  explicit ArmorStatusSaveData(StoredRecordTag tag) : LevelUpItemSaveData(tag) {}
};

class TacticsStatusSaveData final : public LevelUpItemSaveData {
 public:
  TacticsStatusSaveData() = default;
  explicit TacticsStatusSaveData(StoredRecordTag tag) : LevelUpItemSaveData(tag) {}
};

// A special move with its research state. There is no field e.
class SpecialMoveStatusSaveData final : public LevelUpItemSaveData {
 public:
  SpecialMoveStatusSaveData();
  explicit SpecialMoveStatusSaveData(StoredRecordTag tag) : LevelUpItemSaveData(tag) {}

  int32_t ResearchLevel() const { return Mask(d); }
  void SetResearchLevel(int32_t value) { d = Mask(value); }
  std::vector<float>& AddSuccessRateList() { return f; }
  const std::vector<float>& AddSuccessRateList() const { return f; }
  void SetAddSuccessRateList(std::vector<float> value) { f = std::move(value); }

  void WriteStored(nlohmann::json& out) const override;
  void ReadStored(const nlohmann::json& in) override;

  int32_t d = 0;          // masked: research level
  std::vector<float> f;   // success-rate bonuses of the research steps
};

class ComradeStatusSaveData final : public Utility::MemoryProtector {
 public:
  ComradeStatusSaveData();
  explicit ComradeStatusSaveData(StoredRecordTag);

  ComradeType Type() const { return a; }
  void SetType(ComradeType value) { a = value; }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }
  std::vector<int32_t>& EquipKnowledgeIndexList() { return c; }
  const std::vector<int32_t>& EquipKnowledgeIndexList() const { return c; }
  void SetEquipKnowledgeIndexList(std::vector<int32_t> value) { c = std::move(value); }
  bool IsOpen() const { return d; }
  void SetIsOpen(bool value) { d = value; }
  int32_t EvolutionCount() const { return Mask(e); }
  void SetEvolutionCount(int32_t value) { e = Mask(value); }
  bool IsKnowledgeNoticeFlag() const { return g; }
  void SetIsKnowledgeNoticeFlag(bool value) { g = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  ComradeType a = ComradeType::None;
  int32_t b = 0;           // masked: level
  std::vector<int32_t> c;  // equipped knowledge indexes, in slot order
  bool d = false;          // unlocked
  int32_t e = 0;           // masked: evolutions
  int32_t f = 0;           // stored, never written: always 0
  bool g = false;          // knowledge badge pending
};

class KizunaBoostSaveData final : public Utility::MemoryProtector {
 public:
  KizunaBoostSaveData();
  explicit KizunaBoostSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
};

class GuardianStatusSaveData final : public Utility::MemoryProtector {
 public:
  GuardianStatusSaveData();  // level 1
  explicit GuardianStatusSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }
  int32_t Quantity() const { return Mask(c); }
  void SetQuantity(int32_t value) { c = Mask(value); }
  std::vector<int32_t>& OpenSlotIndexList() { return d; }
  const std::vector<int32_t>& OpenSlotIndexList() const { return d; }
  void SetOpenSlotIndexList(std::vector<int32_t> value) { d = std::move(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  int32_t c = 0;  // masked
  std::vector<int32_t> d;
};

class HiddenTreasureStatusSaveData final : public Utility::MemoryProtector {
 public:
  HiddenTreasureStatusSaveData();
  explicit HiddenTreasureStatusSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }
  bool IsOpen() const { return c; }
  void SetIsOpen(bool value) { c = value; }
  int32_t LimitBreak() const { return Mask(d); }
  void SetLimitBreak(int32_t value) { d = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  bool c = false;
  int32_t d = 0;  // masked
};

class SacredTreasureStatusSaveData final : public Utility::MemoryProtector {
 public:
  SacredTreasureStatusSaveData();
  explicit SacredTreasureStatusSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }
  int32_t Quantity() const { return Mask(c); }
  void SetQuantity(int32_t value) { c = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  int32_t c = 0;  // masked
};

// A costume and its owners. Plain record: no seed, nothing masked.
class CostumeStatusSaveData final {
 public:
  CostumeStatusSaveData() = default;
  explicit CostumeStatusSaveData(StoredRecordTag) {}

  int32_t Id() const { return a; }
  void SetId(int32_t value) { a = value; }
  // The wearers who own it; All (99) means every wearer.
  std::vector<CostumeType>& HasList() { return b; }
  const std::vector<CostumeType>& HasList() const { return b; }
  void SetHasList(std::vector<CostumeType> value) { b = std::move(value); }
  std::vector<CostumeType>& NoticeList() { return c; }
  const std::vector<CostumeType>& NoticeList() const { return c; }
  void SetNoticeList(std::vector<CostumeType> value) { c = std::move(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;
  std::vector<CostumeType> b;
  std::vector<CostumeType> c;
};

// The costume a wearer has put on. Plain record.
class CostumeEquipSaveData final {
 public:
  CostumeEquipSaveData() = default;  // wearer All until set
  explicit CostumeEquipSaveData(StoredRecordTag) : a(Orvane::CostumeType::Hero) {}

  Orvane::CostumeType CostumeType() const { return a; }
  void SetCostumeType(Orvane::CostumeType value) { a = value; }
  int32_t CostumeId() const { return b; }
  void SetCostumeId(int32_t value) { b = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  Orvane::CostumeType a = Orvane::CostumeType::All;
  int32_t b = 0;
};

class CollectionSaveData final : public Utility::MemoryProtector {
 public:
  CollectionSaveData();
  explicit CollectionSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
};

// The saved quantity of one inventory item: FinQuantity for bounded items, InfQuantity
// for the big-number set; the other stays 0.
class ItemStatusSaveData final : public Utility::MemoryProtector {
 public:
  ItemStatusSaveData();
  explicit ItemStatusSaveData(StoredRecordTag);

  int32_t Id() const { return a; }
  void SetId(int32_t value) { a = value; }
  Utility::IntegerEx FinQuantity() const { return Mask(b); }
  void SetFinQuantity(const Utility::IntegerEx& value) { b = Mask(value); }
  Utility::NumeralEx InfQuantity() const { return Mask(c); }
  void SetInfQuantity(const Utility::NumeralEx& value) { c = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;           // plain: item id
  Utility::IntegerEx b;    // masked
  Utility::NumeralEx c;    // masked
};

class LevelUpStatusSaveData final : public Utility::MemoryProtector {
 public:
  LevelUpStatusSaveData();
  explicit LevelUpStatusSaveData(StoredRecordTag);

  HeroStatusType StatusType() const { return a; }
  void SetStatusType(HeroStatusType value) { a = value; }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  HeroStatusType a = HeroStatusType::None;
  int32_t b = 0;  // masked
};

// A timed or unlimited boon. There is no field b.
class SpecialStatusSaveData final : public Utility::MemoryProtector {
 public:
  SpecialStatusSaveData();
  explicit SpecialStatusSaveData(StoredRecordTag);

  int32_t Id() const { return a; }
  void SetId(int32_t value) { a = value; }
  bool IsUnlimited() const { return c; }
  void SetIsUnlimited(bool value) { c = value; }
  // End time in seconds of the game clock.
  int64_t LimitTime() const { return Mask(d); }
  void SetLimitTime(int64_t value) { d = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;   // plain
  bool c = false;
  int64_t d = 0;   // masked
};

}  // namespace Orvane::Data
