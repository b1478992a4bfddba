/*
 * Builds new progress records with masked starting values and copies records to and from JSON
 * objects under single-letter keys. A masked record writes its seed beside its masked numbers, and
 * loading restores the seed before the fields. Loading begins with the StoredRecordTag constructor
 * and continues in ReadStored, while the other constructors serve new records. Summon rows need
 * one more step: the serializer at the end writes the concrete type's name and, on loading, picks
 * the class from it before the virtual ReadStored runs. A field must keep the same key, and stay
 * masked or plain, in both WriteStored and ReadStored.
 */
#include "store/records/ProgressRecords.h"

#include <cstring>

#include "core/Define.h"
#include "store/groups/StatusGroups.h"
#include "store/records/DeviceClock.h"
#include "store/records/MaskedRecord.h"

namespace Orvane::Data {
using detail::ReadMasked;
using detail::ReadSeed;
using detail::WriteSeed;
using record_json::Read;

namespace {
constexpr int32_t kZero = 0;
// The two zeros differ in width so that Mask is called with the type of the field it fills. A
// 64-bit field is unmasked as 64 bits by its accessor, so it has to be masked as 64 bits too.
constexpr int64_t kZero64 = 0;

// A secure int whose seed and value are 0, made once; stored values are copied into a
// copy of it so that reading never draws a seed.
const Utility::SecureValues::SecureInt& BlankSecureInt() {
  // The lambda runs once, on the first call, and the language makes concurrent first callers wait
  // for it. SetSeed and SetBaseValue replace both parts, so the result is the same whatever seed
  // the constructor began with.
  static const Utility::SecureValues::SecureInt blank = [] {
    Utility::SecureValues::SecureInt v(0);
    v.SetSeed(0);
    v.SetBaseValue(0);
    return v;
  }();
  return blank;
}
}  // namespace

// ---- StageSaveData ------------------------------------------------------------------

StageSaveData::StageSaveData() {
  // The starting 1 goes through Mask because the accessors unmask what they read. With a seed of
  // 6, masking stores 1 XOR 6 = 7, which Cycle reads back as 7 XOR 6 = 1; a bare 1 would read back
  // as 7.
  a = Mask(int32_t{1});
  b = Mask(int32_t{1});
}

// Passes 0 as the seed, so the untouched zero fields read as 0. Cycle and stage are therefore 0
// here, not 1, until ReadStored fills them.
StageSaveData::StageSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

// Writes the masked numbers as they lie in memory, with the seed next to them; nothing is unmasked
// on the way out. The same cycle can thus appear as different numbers in two files.
void StageSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

// The seed comes first because ReadMasked is handed the record, seed included, and because the
// accessors will later unmask these numbers with the seed the record then holds.
void StageSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  Read(in, "c", c);
}

// ---- AdventureSaveData --------------------------------------------------------------

AdventureSaveData::AdventureSaveData() : c(2, 0) {
  // The parentheses in c(2, 0) make two elements of 0; braces would make the elements 2 and 0. The
  // zeros below follow the field widths: a and h have 32 bits, while b, f and g have 64.
  a = Mask(kZero);
  b = Mask(kZero64);
  f = Mask(kZero64);
  g = Mask(kZero64);
  h = Mask(kZero);
}

// Leaves the comrade list empty instead of giving it two zeros, so a caller must not index it
// before ReadStored has run.
AdventureSaveData::AdventureSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void AdventureSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
  out["e"] = e;
  out["f"] = f;
  out["g"] = g;
  out["h"] = h;
}

void AdventureSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  // The list and the two flags are held unmasked, so they take Read, which is not given the record
  // and its seed.
  Read(in, "c", c);
  Read(in, "d", d);
  Read(in, "e", e);
  ReadMasked(*this, in, "f", f);
  ReadMasked(*this, in, "g", g);
  ReadMasked(*this, in, "h", h);
}

// ---- DungeonSaveData ----------------------------------------------------------------

DungeonSaveData::DungeonSaveData() {
  // The type, the two flags and the ad time keep the plain defaults of their declarations. The
  // three masked numbers cannot do that, since a raw 0 would read as the seed itself.
  b = Mask(kZero);
  c = Mask(kZero);
  d = Mask(kZero);
}

DungeonSaveData::DungeonSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void DungeonSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
  out["e"] = e;
  out["f"] = f;
  out["g"] = g;
}

void DungeonSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
  ReadMasked(*this, in, "d", d);
  Read(in, "e", e);
  // This 64-bit time is stored unmasked, unlike the 64-bit times of AdventureSaveData, and its
  // accessors use no Mask either.
  Read(in, "f", f);
  Read(in, "g", g);
}

// ---- TrainingSaveData and TrainingTimeSaveData --------------------------------------

TrainingSaveData::TrainingSaveData() {
  a = Mask(kZero);
  b = Mask(kZero);
}

TrainingSaveData::TrainingSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void TrainingSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void TrainingSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  Read(in, "c", c);
}

TrainingTimeSaveData::TrainingTimeSaveData() {
  a = Mask(kZero);
  b = Mask(kZero64);
  d = Mask(kZero64);
  e = Mask(kZero64);
}

TrainingTimeSaveData::TrainingTimeSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void TrainingTimeSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  // The keys go from "b" straight to "d", like the field names, and ReadStored expects the same
  // gap.
  out["d"] = d;
  out["e"] = e;
}

void TrainingTimeSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "d", d);
  ReadMasked(*this, in, "e", e);
}

// ---- CanningSaveData ----------------------------------------------------------------

CanningSaveData::CanningSaveData() {
  b = Mask(kZero);
  c = Mask(kZero64);
  d = Mask(kZero);
}

// Replaces the AttackUp default with the raw value 0, so a row being loaded does not start out
// with the type of a new record.
CanningSaveData::CanningSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}), a(static_cast<Orvane::CanningType>(0)) {}

void CanningSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
}

void CanningSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
  ReadMasked(*this, in, "d", d);
}

// ---- Summon rows --------------------------------------------------------------------

GachaSaveData::GachaSaveData(Orvane::GachaType gachaType) : f(gachaType) {
  // The secure count is created up front, so a new row is written with a "z" entry even if nobody
  // touches its added draws.
  z.emplace(0);
  SetLevel(1);
  SetCount(0);
  SetAddCount(0);
  const int64_t minute = DeviceClock::Minute();
  const int64_t second = DeviceClock::Second();
  const int64_t millisecond = DeviceClock::Millisecond();
  // The pool number is widened like the clock parts, so the products below are formed in 64 bits
  // and cut to 32 bits just once, at the end.
  const int64_t pool = static_cast<int32_t>(gachaType);
  // Wraps like 32-bit arithmetic for a pool number outside 1..4.
  SetSeed(static_cast<int32_t>(static_cast<uint32_t>(minute * 100000 + pool * second * 1000 + millisecond)));
}

// Takes nothing from the clock and leaves z empty. ReadStored supplies the draw seed, and a row
// without "z" gets its secure count later from EnsureAddCount.
GachaSaveData::GachaSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

// Creates the count on demand although the method is const, which the mutable z allows. Merely
// reading AddCount can therefore change a loaded row: it had no "z" before and will be written
// with one afterwards.
GachaSaveData::SecureInt& GachaSaveData::EnsureAddCount() const {
  if (!z) z.emplace(0);
  return *z;
}

int32_t GachaSaveData::AddCount() const { return EnsureAddCount().Value(); }
void GachaSaveData::SetAddCount(int32_t value) { EnsureAddCount().SetValue(value); }

GachaSaveData::SecureInt GachaSaveData::StoredSecureInt(const nlohmann::json& in, const char* field) {
  // Both parts are put in raw, without SetValue, so the stored masked number stays paired with the
  // seed it was stored with.
  SecureInt value = BlankSecureInt();
  // at throws when the field is absent, so the callers first check that it exists and holds an
  // object.
  const nlohmann::json& stored = in.at(field);
  int32_t masked = 0;
  int32_t seed = 0;
  Read(stored, "a", masked);
  Read(stored, "b", seed);
  value.SetBaseValue(masked);
  value.SetSeed(seed);
  return value;
}

void GachaSaveData::WriteSecureInt(nlohmann::json& out, const char* field, const SecureInt& value) {
  // The outer braces hold two pairs that start with a string, which the JSON library turns into an
  // object and not into an array.
  out[field] = nlohmann::json{{"a", value.BaseValue()}, {"b", value.Seed()}};
}

void GachaSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["f"] = f;
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  // An empty count is left out altogether, so loading and saving an old row without touching the
  // count does not add the key.
  if (z) WriteSecureInt(out, "z", *z);
}

void GachaSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "f", f);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
  // Cleared first so that a count from an earlier read cannot survive when the new row has none. A
  // "z" that is null or a bare number is treated as absent.
  z.reset();
  if (in.is_object() && in.contains("z") && in.at("z").is_object()) z = StoredSecureInt(in, "z");
}

NormalGachaSaveData::NormalGachaSaveData(Orvane::GachaType gachaType) : GachaSaveData(gachaType) {
  // The base constructor has already chosen the record's seed and set the common fields, so these
  // setters mask with the final seed.
  SetAdGachaLotCount(DataStore::Gacha::AdGachaMinCount);
  SetAdRemainingCount(DataStore::Gacha::AdGachaLotteryCount);
  SetNextAdLotTime(0);
  h.emplace(0);
}

NormalGachaSaveData::SecureInt& NormalGachaSaveData::EnsureLostGachaCount() const {
  if (!h) h.emplace(0);
  return *h;
}

int32_t NormalGachaSaveData::LostGachaCount() const { return EnsureLostGachaCount().Value(); }
void NormalGachaSaveData::SetLostGachaCount(int32_t value) { EnsureLostGachaCount().SetValue(value); }

void NormalGachaSaveData::WriteStored(nlohmann::json& out) const {
  // The base part writes the seed, the pool and the common fields. The keys "a", "b", "c", "f" and
  // "z" belong to it, so a subclass must not reuse them.
  GachaSaveData::WriteStored(out);
  out["d"] = d;
  out["e"] = e;
  out["g"] = g;
  if (h) WriteSecureInt(out, "h", *h);
}

void NormalGachaSaveData::ReadStored(const nlohmann::json& in) {
  // Has to run before the reads below, because the base restores the seed that d, e and g were
  // masked with.
  GachaSaveData::ReadStored(in);
  ReadMasked(*this, in, "d", d);
  ReadMasked(*this, in, "e", e);
  ReadMasked(*this, in, "g", g);
  // Follows the same rule as z in the base: an old value is dropped, and a missing or non-object
  // entry leaves h empty until its first use.
  h.reset();
  if (in.is_object() && in.contains("h") && in.at("h").is_object()) h = StoredSecureInt(in, "h");
}

GuardianGachaSaveData::GuardianGachaSaveData(Orvane::GachaType gachaType) : GachaSaveData(gachaType) {
  SetRemainingCount(0);
  SetAdGachaLotCount(DataStore::Gacha::GuardianAdGachaMinCount);
  SetAdRemainingCount(0);
}

void GuardianGachaSaveData::WriteStored(nlohmann::json& out) const {
  GachaSaveData::WriteStored(out);
  // Guardian rows use the same three keys as normal rows for other values: "d" is the remaining
  // count here but the ad lot count there. The type name decides which reading applies.
  out["d"] = d;
  out["e"] = e;
  out["g"] = g;
}

void GuardianGachaSaveData::ReadStored(const nlohmann::json& in) {
  GachaSaveData::ReadStored(in);
  ReadMasked(*this, in, "d", d);
  ReadMasked(*this, in, "e", e);
  ReadMasked(*this, in, "g", g);
}

// ---- Quests and the pass ------------------------------------------------------------

QuestProgressSaveData::QuestProgressSaveData() {
  // Daily and beginner quests both start from this constructor, with id and value at a masked 0
  // and the reward not received.
  a = Mask(kZero);
  b = Mask(kZero);
}

QuestProgressSaveData::QuestProgressSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void QuestProgressSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void QuestProgressSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  Read(in, "c", c);
}

RepeatQuestSaveData::RepeatQuestSaveData() {
  a = Mask(kZero);
  b = Mask(kZero);
  c = Mask(kZero);
}

RepeatQuestSaveData::RepeatQuestSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void RepeatQuestSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void RepeatQuestSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
}

PassQuestSaveData::PassQuestSaveData() {
  a = Mask(kZero);
  b = Mask(kZero);
}

PassQuestSaveData::PassQuestSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void PassQuestSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
}

void PassQuestSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  Read(in, "c", c);
  Read(in, "d", d);
}

// The pass flag is plain and keeps its false default, so the rank is the one field to mask.
PassReceaveSaveData::PassReceaveSaveData() { a = Mask(kZero); }

PassReceaveSaveData::PassReceaveSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void PassReceaveSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
}

void PassReceaveSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  Read(in, "b", b);
}

// ---- CostumeMissionSaveData and ShopSaveData ----------------------------------------

CostumeMissionSaveData::CostumeMissionSaveData() {
  // The token is plain and keeps its default of 0; the two progress numbers are masked.
  b = Mask(kZero);
  c = Mask(kZero);
}

CostumeMissionSaveData::CostumeMissionSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void CostumeMissionSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
}

void CostumeMissionSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  Read(in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
  Read(in, "d", d);
}

ShopSaveData::ShopSaveData() {
  a = Mask(kZero);
  b = Mask(kZero);
  c = Mask(kZero);
}

ShopSaveData::ShopSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void ShopSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  // The token and the sale id are written in the clear, and "d" is skipped just as in the class.
  out["e"] = e;
  out["f"] = f;
}

void ShopSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
  Read(in, "e", e);
  Read(in, "f", f);
}

// ---- Ranking league, badges ---------------------------------------------------------

void RankingBattleSaveData::WriteStored(nlohmann::json& out) const {
  // This record has no seed, so the values go out as the accessors return them.
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
  out["e"] = e;
  out["f"] = f;
  out["g"] = g;
  out["h"] = h;
  out["i"] = i;
  out["j"] = j;
  out["k"] = k;
  out["l"] = l;
  out["m"] = m;
  out["n"] = n;
  out["o"] = o;
}

void RankingBattleSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
  Read(in, "c", c);
  Read(in, "d", d);
  Read(in, "e", e);
  Read(in, "f", f);
  Read(in, "g", g);
  Read(in, "h", h);
  Read(in, "i", i);
  Read(in, "j", j);
  Read(in, "k", k);
  Read(in, "l", l);
  Read(in, "m", m);
  Read(in, "n", n);
  Read(in, "o", o);
}

void RankingBattleShopSaveData::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;
}

void RankingBattleShopSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
}

void NoticeIconSaveData::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;
}

void NoticeIconSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
}

// ---- Carry-over of a reincarnation --------------------------------------------------

PreviousLifeContentSaveData::PreviousLifeContentSaveData() {
  a = Mask(kZero);
  b = Mask(kZero);
}

PreviousLifeContentSaveData::PreviousLifeContentSaveData(StoredRecordTag) : MemoryProtector(int64_t{0}) {}

void PreviousLifeContentSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
}

void PreviousLifeContentSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
}

// The base constructor runs first, so c is masked with the same seed as the id and the first
// value.
PreviousLifeContent2SaveData::PreviousLifeContent2SaveData() { c = Mask(kZero); }

void PreviousLifeContent2SaveData::WriteStored(nlohmann::json& out) const {
  PreviousLifeContentSaveData::WriteStored(out);
  // Joins the seed, "a" and "b" that the base wrote into the same object.
  out["c"] = c;
}

void PreviousLifeContent2SaveData::ReadStored(const nlohmann::json& in) {
  PreviousLifeContentSaveData::ReadStored(in);
  ReadMasked(*this, in, "c", c);
}

void PreviousLifeContentFlagSaveData::WriteStored(nlohmann::json& out) const {
  PreviousLifeContentSaveData::WriteStored(out);
  out["c"] = c;
}

void PreviousLifeContentFlagSaveData::ReadStored(const nlohmann::json& in) {
  PreviousLifeContentSaveData::ReadStored(in);
  // The same key holds a masked number in PreviousLifeContent2SaveData and a plain flag here, so
  // the two row kinds cannot be read as each other.
  Read(in, "c", c);
}

PreviousLifeContentItemSaveData::PreviousLifeContentItemSaveData() {
  a = Mask(kZero);
  // The big number and the integer have their own zero types, because each field is masked and
  // unmasked as a whole value of its type.
  b = Mask(Utility::NumeralEx(int64_t{0}, int16_t{0}));
  c = Mask(Utility::IntegerEx(int64_t{0}));
}

PreviousLifeContentItemSaveData::PreviousLifeContentItemSaveData(StoredRecordTag)
    : MemoryProtector(int64_t{0}) {}

std::unique_ptr<Utility::INumeralEx> PreviousLifeContentItemSaveData::Value() const {
  // The id alone picks the amount; the other amount is ignored even if it is not 0. Each call
  // returns a new object owned by the caller.
  if (Define::IsInfinity(Id())) return std::make_unique<Utility::NumeralExBox>(NumeralValue());
  return std::make_unique<Utility::IntegerEx>(IntegerValue());
}

// Goes through the accessors because the two records have different seeds in general. A value 10
// masked with seed 3 is held as 9; copied raw into a record with seed 5 it would read as 9 XOR 5 =
// 12.
void PreviousLifeContentItemSaveData::SetData(const ItemStatusSaveData& item) {
  SetId(item.Id());
  SetNumeralValue(item.InfQuantity());
  SetIntegerValue(item.FinQuantity());
}

void PreviousLifeContentItemSaveData::SetData(const PreviousLifeContentItemSaveData& data) {
  SetId(data.Id());
  SetNumeralValue(data.NumeralValue());
  SetIntegerValue(data.IntegerValue());
}

// Each sum is formed from unmasked values and masked again on storing, since adding masked numbers
// would give a wrong total. Passing the record itself doubles both amounts.
void PreviousLifeContentItemSaveData::AddData(const PreviousLifeContentItemSaveData& data) {
  SetNumeralValue(NumeralValue() + data.NumeralValue());
  SetIntegerValue(IntegerValue() + data.IntegerValue());
}

void PreviousLifeContentItemSaveData::WriteStored(nlohmann::json& out) const {
  WriteSeed(*this, out);
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void PreviousLifeContentItemSaveData::ReadStored(const nlohmann::json& in) {
  ReadSeed(*this, in);
  ReadMasked(*this, in, "a", a);
  ReadMasked(*this, in, "b", b);
  ReadMasked(*this, in, "c", c);
}

void PreviousLifeSaveData::WriteStored(nlohmann::json& out) const {
  // "a" to "d" hold lists of the same type, so the compiler would not notice two of them being
  // swapped between writing and reading.
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
  out["d"] = d;
  out["e"] = e;
  out["f"] = f;
  out["g"] = g;
}

void PreviousLifeSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
  Read(in, "c", c);
  Read(in, "d", d);
  Read(in, "e", e);
  Read(in, "f", f);
  Read(in, "g", g);
}

void PreviousLifeDungeonCharacterSaveData::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;
  out["c"] = c;
}

void PreviousLifeDungeonCharacterSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
  Read(in, "c", c);
}

void PreviousLifeDungeonSaveData::WriteStored(nlohmann::json& out) const {
  out["a"] = a;
  out["b"] = b;  // null while none
}

void PreviousLifeDungeonSaveData::ReadStored(const nlohmann::json& in) {
  Read(in, "a", a);
  Read(in, "b", b);
}

}  // namespace Orvane::Data

namespace nlohmann {

void adl_serializer<std::shared_ptr<Orvane::Data::GachaSaveData>>::to_json(
    json& j, const std::shared_ptr<Orvane::Data::GachaSaveData>& row) {
  // An empty pointer becomes null, which from_json turns back into an empty pointer, so a list
  // keeps its length and positions.
  if (!row) {
    j = nullptr;
    return;
  }
  // Starts from a fresh object, so nothing left in j can mix with the row. The virtual WriteStored
  // then adds the fields of the concrete class.
  j = json::object();
  j["$type"] = row->StoredTypeName();
  row->WriteStored(j);
}

std::shared_ptr<Orvane::Data::GachaSaveData> adl_serializer<std::shared_ptr<Orvane::Data::GachaSaveData>>::from_json(
    const json& j) {
  using namespace Orvane::Data;
  if (j.is_null()) return nullptr;
  // 302 is the JSON library's own number for a type mismatch, so callers that catch its type_error
  // also catch this case.
  if (!j.is_object()) throw json::type_error::create(302, "a stored summon row must be an object", &j);
  std::string type;
  record_json::Read(j, "$type", type);
  if (type.empty()) {
    // A row without its type name: the pool decides, as the summon set-up would.
    Orvane::GachaType pool = Orvane::GachaType::None;
    // The pool is stored unmasked, so it can be read before the seed. Any pool other than
    // Guardian, None included, selects the normal type.
    record_json::Read(j, "f", pool);
    type = pool == Orvane::GachaType::Guardian ? GuardianGachaSaveData::kStoredTypeName
                                               : NormalGachaSaveData::kStoredTypeName;
  }
  std::shared_ptr<GachaSaveData> row;
  if (type == GuardianGachaSaveData::kStoredTypeName) {
    row = std::make_shared<GuardianGachaSaveData>(kStoredRecord);
  } else {
    // An unknown name is reported but does not stop loading; the row is read with the normal
    // layout.
    if (type != NormalGachaSaveData::kStoredTypeName) {
      record_json::ReportField("$type", "unknown summon row type " + type + ", read as " +
                                            NormalGachaSaveData::kStoredTypeName);
    }
    row = std::make_shared<NormalGachaSaveData>(kStoredRecord);
  }
  // The virtual call reaches the subclass version, so the concrete class has to be settled before
  // this point.
  row->ReadStored(j);
  return row;
}

}  // namespace nlohmann
