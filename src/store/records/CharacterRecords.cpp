/*
 * Builds save records for character progress and items and moves them to and from JSON. Most
 * records hold a seed and some masked fields: the default constructor masks the starting values,
 * WriteStored puts out the seed and the fields as they are held, and ReadStored takes the seed
 * back before any masked field. The StoredRecordTag constructors skip the masking and are meant to
 * be followed by ReadStored. The costume records have neither seed nor masks. The one-letter JSON
 * keys are the save format, so renaming one cuts off data already stored.
 */
#include "store/records/CharacterRecords.h"

#include "store/records/MaskedRecord.h"

namespace Orvane::Data {
using detail::ReadMasked;
using detail::ReadSeed;
using detail::WriteSeed;
using record_json::Read;

// ---- LevelUpItemSaveData and the equipment kinds -----------------------------------

LevelUpItemSaveData::LevelUpItemSaveData() {
  // The braces fix the type passed to Mask, which has to suit the field; other records here pass
  // int64_t or a number class instead.
  a = Mask(int32_t{0});
  b = Mask(int32_t{0});
  c = Mask(int32_t{0});
}

// Starts from a seed of 0 and masks nothing, so the fields hold no usable values until ReadStored
// has run.
LevelUpItemSaveData::LevelUpItemSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void LevelUpItemSaveData::WriteStored(nlohmann::json& out) const {
  // The seed has to go out with the fields, because they are written in their masked form and
  // can't be read back without it.
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void LevelUpItemSaveData::ReadStored(const nlohmann::json& in) {
  // Must stay first: ReadMasked is handed this record and depends on the seed that belongs to the
  // stored values.
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
}

// The base constructor has already run and masked a to c, so d joins them under the same seed.
SpecialMoveStatusSaveData::SpecialMoveStatusSaveData() { d = Mask(int32_t{0}); }

void SpecialMoveStatusSaveData::WriteStored(nlohmann::json& out) const {
  // The base call writes the seed as well as a, b and c, so the seed is not written again here.
  // Keys added below must differ from the base's, since assigning to an existing key replaces its
  // value.
  LevelUpItemSaveData::WriteStored(out);
  out["d"] = d;
  out["f"] = f;
}

void SpecialMoveStatusSaveData::ReadStored(const nlohmann::json& in) {
  // Has to come before d is read, because the base call is what restores the seed. The field f is
  // plain and doesn't depend on it.
  LevelUpItemSaveData::ReadStored(in);
  ReadMasked(*this, in, "d", d);
  Read(in, "f", f);
}

// ---- ComradeStatusSaveData ----------------------------------------------------------

ComradeStatusSaveData::ComradeStatusSaveData() {
  // Only b and e are masked in this record; the other five fields are plain. Turning a plain field
  // into a masked one means changing both this constructor and ReadStored, while its line in
  // WriteStored looks the same either way.
  b = Mask(int32_t{0});
  e = Mask(int32_t{0});
}

ComradeStatusSaveData::ComradeStatusSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void ComradeStatusSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
  out["e"] = e;
  out["f"] = f;
  out["g"] = g;
}

void ComradeStatusSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "a", a);
  ReadMasked(*this, in, "b", b);
  Read(in, "c", c);
  Read(in, "d", d);
  ReadMasked(*this, in, "e", e);
  Read(in, "f", f);
  Read(in, "g", g);
}

// ---- KizunaBoostSaveData ------------------------------------------------------------

KizunaBoostSaveData::KizunaBoostSaveData() {
  a = Mask(int32_t{0});
  b = Mask(int32_t{0});
}

KizunaBoostSaveData::KizunaBoostSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void KizunaBoostSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
}

void KizunaBoostSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
}

// ---- GuardianStatusSaveData ---------------------------------------------------------

GuardianStatusSaveData::GuardianStatusSaveData() {
  a = Mask(int32_t{0});
  // The only starting value in these constructors that isn't 0: a new record begins with a = 0, b
  // = 1 and c = 0. The tag constructor below doesn't set this 1, so there b comes from the stored
  // data.
  b = Mask(int32_t{1});
  c = Mask(int32_t{0});
}

GuardianStatusSaveData::GuardianStatusSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void GuardianStatusSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
}

void GuardianStatusSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
  Read(in, "d", d);
}

// ---- HiddenTreasureStatusSaveData ---------------------------------------------------

HiddenTreasureStatusSaveData::HiddenTreasureStatusSaveData() {
  a = Mask(int32_t{0});
  b = Mask(int32_t{0});
  d = Mask(int32_t{0});
}

HiddenTreasureStatusSaveData::HiddenTreasureStatusSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void HiddenTreasureStatusSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  // Plain, though it sits between masked fields, so it is read back with Read and not ReadMasked.
  out["c"] = c;
  out["d"] = d;
}

void HiddenTreasureStatusSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  Read(in, "c", c);
  ReadMasked(*this, in, "d", d);
}

// ---- SacredTreasureStatusSaveData ---------------------------------------------------

SacredTreasureStatusSaveData::SacredTreasureStatusSaveData() {
  a = Mask(int32_t{0});
  b = Mask(int32_t{0});
  c = Mask(int32_t{0});
}

SacredTreasureStatusSaveData::SacredTreasureStatusSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void SacredTreasureStatusSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void SacredTreasureStatusSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
}

// ---- Costume records (plain) --------------------------------------------------------

void CostumeStatusSaveData::WriteStored(nlohmann::json& out) const {
  // No seed is written, as no field here is masked. Masking one would mean adding the seed to both
  // directions first.
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void CostumeStatusSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
  Read(in, "c", c);
}

void CostumeEquipSaveData::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;
}

void CostumeEquipSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
}

// ---- CollectionSaveData -------------------------------------------------------------

CollectionSaveData::CollectionSaveData() {
  a = Mask(int32_t{0});
  b = Mask(int32_t{0});
}

CollectionSaveData::CollectionSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void CollectionSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
}

void CollectionSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
}

// ---- ItemStatusSaveData -------------------------------------------------------------

ItemStatusSaveData::ItemStatusSaveData() {
  b = Mask(Utility::IntegerEx(int64_t{0}));
  // The two arguments have different widths, int64_t and int16_t, and both types are spelled out
  // so that the intended NumeralEx constructor is chosen.
  c = Mask(Utility::NumeralEx(int64_t{0}, int16_t{0}));
}

ItemStatusSaveData::ItemStatusSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void ItemStatusSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void ItemStatusSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
}

// ---- LevelUpStatusSaveData ----------------------------------------------------------

LevelUpStatusSaveData::LevelUpStatusSaveData() { b = Mask(int32_t{0}); }

LevelUpStatusSaveData::LevelUpStatusSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void LevelUpStatusSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
}

void LevelUpStatusSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "a", a);
  ReadMasked(*this, in, "b", b);
}

// ---- SpecialStatusSaveData ----------------------------------------------------------

SpecialStatusSaveData::SpecialStatusSaveData() { d = Mask(int64_t{0}); }

SpecialStatusSaveData::SpecialStatusSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void SpecialStatusSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  // The keys go from a to c, and nothing is stored under b, so don't count on an unbroken run of
  // letters.
  out["c"] = c;
  out["d"] = d;
}

void SpecialStatusSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "a", a);
  Read(in, "c", c);
  ReadMasked(*this, in, "d", d);
}

}  // namespace Orvane::Data
