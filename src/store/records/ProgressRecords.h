/*
 * Holds the player's saved progress in memory as small records, which game code uses through
 * accessors and the save code converts through WriteStored and ReadStored. Constructing with
 * StoredRecordTag gives a bare record that expects ReadStored next; the other constructors give a
 * usable new one. In the masked records the seed kept by the MemoryProtector base is shared by the
 * accessors and the stored form, so a masked field and its seed must travel together. Most records
 * are plain values, whereas summon rows are polymorphic and live behind shared pointers, with a
 * JSON serializer of their own.
 */
#pragma once
// Saved rows of the stage position, expeditions, dungeons, trainings, timed can boosts,
// summons, quests, the season pass, the costume mission, the ranking league and its
// shop, the shop, the menu badges and the carry-over of a reincarnation.
//
// As in CharacterRecords.h: the public single-letter members are the stored fields;
// masked fields hold value XOR seed and are read through the accessors; a record read
// from a file keeps its stored seed and fields.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/INumeralEx.h"
#include "core/IntegerEx.h"
#include "core/MemoryProtector.h"
#include "core/NumeralEx.h"
#include "core/SecureValue.h"
#include "core/types/DungeonType.h"
#include "core/types/GachaType.h"
#include "core/types/RankingClass.h"
#include "store/records/CharacterRecords.h"
#include "store/records/RecordJson.h"
#include "store/records/SaveEnums.h"

namespace Orvane::Data {

// Cycle and stage are masked and the loop flag is not. Nothing here checks the numbers, so a
// caller can store 0 or a negative stage.
class StageSaveData final : public Utility::MemoryProtector {
 public:
  StageSaveData();  // cycle 1, stage 1, not looping
  explicit StageSaveData(StoredRecordTag);

  // Getter and setter call the same Mask because XOR undoes itself: with seed 12, the value 5 is
  // held as 9, and 9 XOR 12 gives 5 again. This pattern repeats in the masked accessors of the
  // other records.
  int32_t Cycle() const { return Mask(a); }
  void SetCycle(int32_t value) { a = Mask(value); }
  int32_t Stage() const { return Mask(b); }
  void SetStage(int32_t value) { b = Mask(value); }
  bool IsLoop() const { return c; }
  void SetIsLoop(bool value) { c = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  // The raw fields are public, but assigning to a masked one directly skips the mask. Setting a to
  // 5 under seed 12 would make Cycle return 9.
  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  bool c = false;
};

// Ids, counts and times are masked, while the comrade list and the two flags are plain. The three
// times are independent fields; setting one does not move the others.
class AdventureSaveData final : public Utility::MemoryProtector {
 public:
  AdventureSaveData();  // two comrade slots of 0
  explicit AdventureSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int64_t StartTime() const { return Mask(b); }
  void SetStartTime(int64_t value) { b = Mask(value); }
  // Gives direct access to the stored list, so a change made through the reference needs no setter
  // call. The reference is to the member itself and must not outlive the record.
  std::vector<int32_t>& AdventureComradeList() { return c; }
  const std::vector<int32_t>& AdventureComradeList() const { return c; }
  // Replaces the whole list, whatever its length; the two slots of a new record are a starting
  // state that no method here enforces.
  void SetAdventureComradeList(std::vector<int32_t> value) { c = std::move(value); }
  bool IsAdventure() const { return d; }
  void SetIsAdventure(bool value) { d = value; }
  bool IsEfficient() const { return e; }
  void SetIsEfficient(bool value) { e = value; }
  int64_t EfficientStartTime() const { return Mask(f); }
  void SetEfficientStartTime(int64_t value) { f = Mask(value); }
  int64_t CalculationStartTime() const { return Mask(g); }
  void SetCalculationStartTime(int64_t value) { g = Mask(value); }
  int32_t AutoAdventureCount() const { return Mask(h); }
  void SetAutoAdventureCount(int32_t value) { h = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int64_t b = 0;  // masked
  // Has no size of its own: the default constructor makes two entries, the StoredRecordTag
  // constructor none.
  std::vector<int32_t> c;
  bool d = false;
  bool e = false;
  int64_t f = 0;  // masked
  int64_t g = 0;  // masked
  int32_t h = 0;  // masked
};

// The clear level, the selected level and the remaining ad count are masked; the rest is plain.
// Setting a clear level does not adjust the selected level, so callers that change one must see to
// the other.
class DungeonSaveData final : public Utility::MemoryProtector {
 public:
  // Masks a 0 for the three protected numbers and leaves the type at None, so a new row needs
  // SetType before it stands for a dungeon.
  DungeonSaveData();
  explicit DungeonSaveData(StoredRecordTag);

  DungeonType Type() const { return a; }
  void SetType(DungeonType value) { a = value; }
  int32_t ClearMaxLevel() const { return Mask(b); }
  void SetClearMaxLevel(int32_t value) { b = Mask(value); }
  int32_t RemainingAdCount() const { return Mask(c); }
  void SetRemainingAdCount(int32_t value) { c = Mask(value); }
  int32_t SelectLevel() const { return Mask(d); }
  void SetSelectLevel(int32_t value) { d = Mask(value); }
  bool IsDungeonSkip() const { return e; }
  void SetIsDungeonSkip(bool value) { e = value; }
  // Reads the field without Mask, and the setter matches. Masking one of the two, or either
  // without the stored form, would change the meaning of times already saved.
  int64_t AdUseTime() const { return f; }
  void SetAdUseTime(int64_t value) { f = value; }
  bool IsAdCountTime() const { return g; }
  void SetIsAdCountTime(bool value) { g = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  DungeonType a = DungeonType::None;
  int32_t b = 0;  // masked
  int32_t c = 0;  // masked
  int32_t d = 0;  // masked
  bool e = false;
  int64_t f = 0;  // plain
  bool g = false;
};

// Joins a training id with its level; the force-open flag is separate, and setting it leaves the
// level as it is.
class TrainingSaveData final : public Utility::MemoryProtector {
 public:
  TrainingSaveData();
  // Leaves id and level at 0 under a zero seed, the state ReadStored expects to overwrite.
  explicit TrainingSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Level() const { return Mask(b); }
  void SetLevel(int32_t value) { b = Mask(value); }
  bool IsForceOpen() const { return c; }
  void SetIsForceOpen(bool value) { c = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  bool c = false;
};

// The timer of one running training. There is no field c.
class TrainingTimeSaveData final : public Utility::MemoryProtector {
 public:
  TrainingTimeSaveData();
  explicit TrainingTimeSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  // The training time, the start time and the added time are kept apart, and none of the setters
  // combines them. Code that wants an end or a remainder has to compute it from all the parts it
  // needs.
  int64_t TrainingTime() const { return Mask(b); }
  void SetTrainingTime(int64_t value) { b = Mask(value); }
  int64_t StartTime() const { return Mask(d); }
  void SetStartTime(int64_t value) { d = Mask(value); }
  int64_t AddTime() const { return Mask(e); }
  void SetAddTime(int64_t value) { e = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int64_t b = 0;  // masked
  // The field letters match the keys in the save file. Moving d and e up to fill the gap would
  // leave the values of existing files unread unless the old keys were still accepted.
  int64_t d = 0;  // masked
  int64_t e = 0;  // masked
};

// One row describes one type of boost: its count, its free count and the time it ends. The type is
// plain, and the other three are masked.
class CanningSaveData final : public Utility::MemoryProtector {
 public:
  CanningSaveData();
  explicit CanningSaveData(StoredRecordTag);

  // The method has the same name as the enum and hides it inside the class, so the enum is written
  // here as Orvane::CanningType.
  Orvane::CanningType CanningType() const { return a; }
  void SetCanningType(Orvane::CanningType value) { a = value; }
  int32_t Count() const { return Mask(b); }
  void SetCount(int32_t value) { b = Mask(value); }
  // The end is a 64-bit value while both counts have 32 bits. The Mask calls in the constructor
  // and the setter must keep the field's width.
  int64_t EndTime() const { return Mask(c); }
  void SetEndTime(int64_t value) { c = Mask(value); }
  int32_t FreeCount() const { return Mask(d); }
  void SetFreeCount(int32_t value) { d = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  // Applies to new rows; the StoredRecordTag constructor sets the raw value 0 instead.
  Orvane::CanningType a = Orvane::CanningType::AttackUp;
  int32_t b = 0;  // masked
  int64_t c = 0;  // masked
  int32_t d = 0;  // masked
};

// The state common to the four summon pools; never stored by itself. A stored list
// keeps each row's concrete type (NormalGachaSaveData or GuardianGachaSaveData).
class GachaSaveData : public Utility::MemoryProtector {
 public:
  using SecureInt = Utility::SecureValues::SecureInt;

  // Rows are held and destroyed through the base type, so the destructor is virtual.
  virtual ~GachaSaveData() = default;

  // The pool is plain, which lets the JSON serializer read it from a row that lacks a type name
  // before the row exists. The method hides the enum's name, hence the qualified type.
  Orvane::GachaType GachaType() const { return f; }
  void SetGachaType(Orvane::GachaType value) { f = value; }
  int32_t Level() const { return Mask(a); }
  void SetLevel(int32_t value) { a = Mask(value); }
  int32_t Count() const { return Mask(b); }
  void SetCount(int32_t value) { b = Mask(value); }
  // The seed for the draws, held in c. It is unrelated to the seed that masks the fields of this
  // record, and z carries yet another one of its own.
  int32_t Seed() const { return Mask(c); }
  void SetSeed(int32_t value) { c = Mask(value); }
  // Draws credited on top of Count. A row stored without one gets a secure 0 on first use.
  int32_t AddCount() const;
  void SetAddCount(int32_t value);

  // The stored name of the concrete record type.
  virtual const char* StoredTypeName() const = 0;
  // Returns an independent row of the same concrete type. Copying the shared pointer instead would
  // leave two lists changing one row.
  virtual std::shared_ptr<GachaSaveData> Clone() const = 0;

  // Writes the seed and the common fields. An override has to call this version as well, or the
  // row loses its seed and its masked numbers can no longer be read back.
  virtual void WriteStored(nlohmann::json& out) const;
  virtual void ReadStored(const nlohmann::json& in);

  Orvane::GachaType f = Orvane::GachaType::None;
  int32_t a = 0;                 // masked
  int32_t b = 0;                 // masked
  int32_t c = 0;                 // masked
  mutable std::optional<SecureInt> z;  // own seed; stored as {"a": masked, "b": seed}

 protected:
  // z, the record's seed, the pool, level 1, count 0, AddCount 0, then the draw seed
  // from the device clock: minute x 100000 + pool x second x 1000 + millisecond.
  explicit GachaSaveData(Orvane::GachaType gachaType);
  explicit GachaSaveData(StoredRecordTag);
  // Copying is protected so that outside code cannot copy a row as its bare base and drop the
  // subclass fields. The subclasses make their own copying public, and Clone relies on that.
  GachaSaveData(const GachaSaveData&) = default;
  GachaSaveData& operator=(const GachaSaveData&) = default;

  // These two helpers define the stored form of a secure int, and the subclasses share them. The
  // reader requires the field to be present, so check for it first.
  static SecureInt StoredSecureInt(const nlohmann::json& in, const char* field);
  static void WriteSecureInt(nlohmann::json& out, const char* field, const SecureInt& value);
  // Returns a reference into z, which stays valid until z is reset or the row is destroyed;
  // ReadStored resets it.
  SecureInt& EnsureAddCount() const;
};

// A pool whose extra draws come from video ads on a timer (WeaponArmor, SpecialMove,
// Tactics).
class NormalGachaSaveData final : public GachaSaveData {
 public:
  // This string is written to save files and compared on loading. If it changed, rows saved under
  // the old name would be reported as unknown, though they would still be read with this class.
  static constexpr const char* kStoredTypeName = "NormalGachaSaveData";

  explicit NormalGachaSaveData(Orvane::GachaType gachaType);
  // Leaves h and z empty and the other numbers at 0, with no ad counts preset as in the
  // constructor for a new row.
  explicit NormalGachaSaveData(StoredRecordTag tag) : GachaSaveData(tag) {}
  NormalGachaSaveData(const NormalGachaSaveData&) = default;
  NormalGachaSaveData& operator=(const NormalGachaSaveData&) = default;

  // The ad lot count is in d here, but in e in the guardian class, so the raw fields of the two
  // classes must not be treated alike.
  int32_t AdGachaLotCount() const { return Mask(d); }
  void SetAdGachaLotCount(int32_t value) { d = Mask(value); }
  int32_t AdRemainingCount() const { return Mask(e); }
  void SetAdRemainingCount(int32_t value) { e = Mask(value); }
  int64_t NextAdLotTime() const { return Mask(g); }
  void SetNextAdLotTime(int64_t value) { g = Mask(value); }
  // Draws set aside until the summon count is rebuilt.
  int32_t LostGachaCount() const;
  void SetLostGachaCount(int32_t value);

  const char* StoredTypeName() const override { return kStoredTypeName; }
  // The copy constructor takes the masked fields, z and h as they are together with the base part,
  // so nothing is masked again.
  std::shared_ptr<GachaSaveData> Clone() const override { return std::make_shared<NormalGachaSaveData>(*this); }
  void WriteStored(nlohmann::json& out) const override;
  void ReadStored(const nlohmann::json& in) override;

  int32_t d = 0;  // masked
  int32_t e = 0;  // masked
  // This field has 64 bits because it holds a time; the guardian class stores a 32-bit count under
  // the same key.
  int64_t g = 0;  // masked
  // Mutable so that the const LostGachaCount can create it on first use. Like z it has its own
  // seed, and it is left out of the file while empty.
  mutable std::optional<SecureInt> h;

 private:
  SecureInt& EnsureLostGachaCount() const;
};

// The guardian pool.
class GuardianGachaSaveData final : public GachaSaveData {
 public:
  // The exact name matters more here than for the normal class. If it changed, rows saved under
  // the old name would fall back to NormalGachaSaveData, and the remaining count in "d" would then
  // be taken for an ad lot count.
  static constexpr const char* kStoredTypeName = "GuardianGachaSaveData";

  explicit GuardianGachaSaveData(Orvane::GachaType gachaType);
  explicit GuardianGachaSaveData(StoredRecordTag tag) : GachaSaveData(tag) {}
  GuardianGachaSaveData(const GuardianGachaSaveData&) = default;
  GuardianGachaSaveData& operator=(const GuardianGachaSaveData&) = default;

  // A count of its own, which the normal class does not have. Setting it leaves the ad counts and
  // the common Count alone.
  int32_t RemainingCount() const { return Mask(d); }
  void SetRemainingCount(int32_t value) { d = Mask(value); }
  int32_t AdGachaLotCount() const { return Mask(e); }
  void SetAdGachaLotCount(int32_t value) { e = Mask(value); }
  int32_t AdRemainingCount() const { return Mask(g); }
  void SetAdRemainingCount(int32_t value) { g = Mask(value); }

  const char* StoredTypeName() const override { return kStoredTypeName; }
  std::shared_ptr<GachaSaveData> Clone() const override { return std::make_shared<GuardianGachaSaveData>(*this); }
  void WriteStored(nlohmann::json& out) const override;
  void ReadStored(const nlohmann::json& in) override;

  // Three 32-bit counts, all masked with the seed that the base class reads and writes.
  int32_t d = 0;  // masked
  int32_t e = 0;  // masked
  int32_t g = 0;  // masked
};

// The summon rows as the save file holds them; each row keeps its concrete type.
using GachaSaveDataList = std::vector<std::shared_ptr<GachaSaveData>>;

// A daily or beginner quest (same layout).
class QuestProgressSaveData : public Utility::MemoryProtector {
 public:
  // The id and the value are masked; the received flag is plain. Raising the value never sets the
  // flag, so the caller records a claimed reward itself.
  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Value() const { return Mask(b); }
  void SetValue(int32_t value) { b = Mask(value); }
  bool IsReceive() const { return c; }
  void SetIsReceive(bool value) { c = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  bool c = false;

 protected:
  // Construction is protected, so this layout exists just as part of one of its subclasses.
  QuestProgressSaveData();
  explicit QuestProgressSaveData(StoredRecordTag);
  QuestProgressSaveData(const QuestProgressSaveData&) = default;
  QuestProgressSaveData& operator=(const QuestProgressSaveData&) = default;
  // Protected and not virtual: deleting a quest through a pointer to this base does not compile,
  // so no virtual destructor is needed.
  ~QuestProgressSaveData() = default;
};

// Adds no field, and its JSON looks like that of a beginner quest. The separate type still keeps
// the compiler from accepting one kind where the other is wanted.
class DailyQuestSaveData final : public QuestProgressSaveData {
 public:
  // The base constructor does the work, so a new quest has a masked id of 0 and needs SetId before
  // it can be found by id.
  DailyQuestSaveData() = default;
  explicit DailyQuestSaveData(StoredRecordTag tag) : QuestProgressSaveData(tag) {}
};

class BeginnerQuestSaveData final : public QuestProgressSaveData {
 public:
  BeginnerQuestSaveData() = default;
  explicit BeginnerQuestSaveData(StoredRecordTag tag) : QuestProgressSaveData(tag) {}
};

// Has a count where the daily and beginner quests have a received flag. The value and the count
// are independent here; code that completes a round has to update both.
class RepeatQuestSaveData final : public Utility::MemoryProtector {
 public:
  RepeatQuestSaveData();
  explicit RepeatQuestSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Value() const { return Mask(b); }
  void SetValue(int32_t value) { b = Mask(value); }
  int32_t Count() const { return Mask(c); }
  void SetCount(int32_t value) { c = Mask(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  // All three fields are masked, so a raw 0 means 0 just while the seed is 0.
  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  int32_t c = 0;  // masked
};

// Uses the quest layout with one more flag, but does not derive from QuestProgressSaveData, so
// code written for that base does not accept it.
class PassQuestSaveData final : public Utility::MemoryProtector {
 public:
  PassQuestSaveData();
  explicit PassQuestSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Value() const { return Mask(b); }
  void SetValue(int32_t value) { b = Mask(value); }
  bool IsReceive() const { return c; }
  void SetIsReceive(bool value) { c = value; }
  // Independent of IsReceive: neither setter touches the other flag.
  bool IsActive() const { return d; }
  void SetIsActive(bool value) { d = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  bool c = false;
  bool d = false;
};

// One claimed season-pass reward.
class PassReceaveSaveData final : public Utility::MemoryProtector {
 public:
  PassReceaveSaveData();
  explicit PassReceaveSaveData(StoredRecordTag);

  // The rank alone does not identify a claim. The same rank can occur twice, once with IsPass true
  // and once with it false, so compare both.
  int32_t Rank() const { return Mask(a); }
  void SetRank(int32_t value) { a = Mask(value); }
  bool IsPass() const { return b; }
  void SetIsPass(bool value) { b = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  bool b = false;
};

// The token says which mission the progress belongs to and is plain; both progress numbers are
// masked.
class CostumeMissionSaveData final : public Utility::MemoryProtector {
 public:
  CostumeMissionSaveData();
  explicit CostumeMissionSaveData(StoredRecordTag);

  int32_t Token() const { return a; }
  // Changes the token and nothing else. Progress and the received flag keep their old values until
  // the caller resets them.
  void SetToken(int32_t value) { a = value; }
  // Kept apart from Progress: setting today's number does not add it to the total.
  int32_t TodayProgress() const { return Mask(b); }
  void SetTodayProgress(int32_t value) { b = Mask(value); }
  int32_t Progress() const { return Mask(c); }
  void SetProgress(int32_t value) { c = Mask(value); }
  bool IsRecieve() const { return d; }
  void SetIsRecieve(bool value) { d = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // plain
  int32_t b = 0;  // masked
  int32_t c = 0;  // masked
  bool d = false;
};

// The purchase state of one shop entry group. There is no field d.
class ShopSaveData final : public Utility::MemoryProtector {
 public:
  ShopSaveData();
  explicit ShopSaveData(StoredRecordTag);

  int32_t Group() const { return Mask(a); }
  void SetGroup(int32_t value) { a = Mask(value); }
  int32_t Version() const { return Mask(b); }
  void SetVersion(int32_t value) { b = Mask(value); }
  int32_t BuyCount() const { return Mask(c); }
  void SetBuyCount(int32_t value) { c = Mask(value); }
  // Held without a mask, unlike the group, version and buy count, and setting it does not reset
  // the buy count.
  int32_t Token() const { return e; }
  void SetToken(int32_t value) { e = value; }
  // The master row offered now; -1 when none is.
  int32_t SaleId() const { return f; }
  void SetSaleId(int32_t value) { f = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
  int32_t c = 0;  // masked
  int32_t e = 0;  // plain
  // Starts at 0 under both constructors, so the -1 for no offer has to be set explicitly.
  int32_t f = 0;  // plain
};

// The player's state in the ranking league. Plain record.
class RankingBattleSaveData final {
 public:
  RankingBattleSaveData() = default;
  // Sets the three classes to None, where a new record has Beginner. Just these three differ; the
  // other fields start the same in both cases.
  explicit RankingBattleSaveData(StoredRecordTag) : e(RankingClass::None), f(RankingClass::None), i(RankingClass::None) {}

  bool IsEntry() const { return a; }
  void SetIsEntry(bool value) { a = value; }
  bool IsDailyReward() const { return b; }
  void SetIsDailyReward(bool value) { b = value; }
  int32_t AdBattleCount() const { return c; }
  void SetAdBattleCount(int32_t value) { c = value; }
  int32_t GemBattleCount() const { return d; }
  void SetGemBattleCount(int32_t value) { d = value; }
  RankingClass NowRankingClass() const { return e; }
  // Does not raise the highest class. A caller that promotes the player has to compare the two and
  // call SetHighestRankingClass as well.
  void SetNowRankingClass(RankingClass value) { e = value; }
  RankingClass HighestRankingClass() const { return f; }
  void SetHighestRankingClass(RankingClass value) { f = value; }
  bool IsClassUpReward() const { return g; }
  void SetIsClassUpReward(bool value) { g = value; }
  bool IsTopOrderReward() const { return h; }
  void SetIsTopOrderReward(bool value) { h = value; }
  RankingClass LastRankingClass() const { return i; }
  void SetLastRankingClass(RankingClass value) { i = value; }
  int32_t LastClassOrder() const { return j; }
  void SetLastClassOrder(int32_t value) { j = value; }
  RankingClassChangeDirectionType ClassChangeDirection() const { return k; }
  void SetClassChangeDirection(RankingClassChangeDirectionType value) { k = value; }
  // Returns a reference to the member, so it shows the new number after SetLastScore and must not
  // be kept longer than the record.
  const Utility::NumeralEx& LastScore() const { return l; }
  void SetLastScore(const Utility::NumeralEx& value) { l = value; }
  const Utility::NumeralEx& Score() const { return m; }
  void SetScore(const Utility::NumeralEx& value) { m = value; }
  bool IsLastEntry() const { return n; }
  void SetIsLastEntry(bool value) { n = value; }
  bool IsFirstEntry() const { return o; }
  void SetIsFirstEntry(bool value) { o = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  bool a = false;
  bool b = false;
  int32_t c = 0;
  int32_t d = 0;
  RankingClass e = RankingClass::Beginner;
  RankingClass f = RankingClass::Beginner;
  bool g = false;
  bool h = false;
  RankingClass i = RankingClass::Beginner;
  int32_t j = 0;
  RankingClassChangeDirectionType k = RankingClassChangeDirectionType::None;
  // Both scores start as an explicit zero built from a 64-bit and a 16-bit part, and they need no
  // mask because the record has no seed.
  Utility::NumeralEx l{int64_t{0}, int16_t{0}};
  Utility::NumeralEx m{int64_t{0}, int16_t{0}};
  bool n = false;
  bool o = false;
};

// One entry of the ranking-battle shop's lineup. Plain record.
class RankingBattleShopSaveData final {
 public:
  // There is no default constructor: a lineup entry needs an id or the StoredRecordTag, so calls
  // such as resize on a vector of entries do not compile. A new entry is not on sale.
  explicit RankingBattleShopSaveData(int32_t id) : a(id) {}
  explicit RankingBattleShopSaveData(StoredRecordTag) {}

  int32_t Id() const { return a; }
  void SetId(int32_t value) { a = value; }
  bool IsSale() const { return b; }
  void SetIsSale(bool value) { b = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;
  bool b = false;
};

// The state of one menu badge. A new record holds 0 in both fields, outside both sets.
class NoticeIconSaveData final {
 public:
  NoticeIconSaveData() = default;
  explicit NoticeIconSaveData(StoredRecordTag) {}

  // Until SetNoticeSetting is called, a comparison with the named settings finds no match, so a
  // switch over them needs to allow for 0.
  NoticeIconSetting NoticeSetting() const { return a; }
  void SetNoticeSetting(NoticeIconSetting value) { a = value; }
  NoticeIconStatus NoticeStatus() const { return b; }
  void SetNoticeStatus(NoticeIconStatus value) { b = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  NoticeIconSetting a = static_cast<NoticeIconSetting>(0);
  NoticeIconStatus b = static_cast<NoticeIconStatus>(0);
};

// ---- Carry-over of a reincarnation ------------------------------------------------

class PreviousLifeContentSaveData : public Utility::MemoryProtector {
 public:
  // Starts with a masked id and value of 0. The subclasses build on this constructor and mask
  // their extra number with the seed it leaves behind.
  PreviousLifeContentSaveData();
  explicit PreviousLifeContentSaveData(StoredRecordTag);
  PreviousLifeContentSaveData(const PreviousLifeContentSaveData&) = default;
  PreviousLifeContentSaveData& operator=(const PreviousLifeContentSaveData&) = default;
  // With copying and the destructor declared, the class has no move operations of its own and
  // moving copies instead, which costs little for a few numbers.
  virtual ~PreviousLifeContentSaveData() = default;

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  int32_t Value() const { return Mask(b); }
  void SetValue(int32_t value) { b = Mask(value); }

  // Virtual so that a subclass can add its field to the same object; both subclasses call this
  // version first. No type name is written, so the reader must know the row type from the list it
  // is in.
  virtual void WriteStored(nlohmann::json& out) const;
  virtual void ReadStored(const nlohmann::json& in);

  int32_t a = 0;  // masked
  int32_t b = 0;  // masked
};

// Adds a second number. Putting such a row into a list of PreviousLifeContentSaveData copies just
// the base part and loses it.
class PreviousLifeContent2SaveData final : public PreviousLifeContentSaveData {
 public:
  PreviousLifeContent2SaveData();
  explicit PreviousLifeContent2SaveData(StoredRecordTag tag) : PreviousLifeContentSaveData(tag) {}

  int32_t Value2() const { return Mask(c); }
  void SetValue2(int32_t value) { c = Mask(value); }

  void WriteStored(nlohmann::json& out) const override;
  void ReadStored(const nlohmann::json& in) override;

  // Masked with the seed of the base class, so it is valid just after the base part has been
  // constructed or read.
  int32_t c = 0;  // masked
};

class PreviousLifeContentFlagSaveData final : public PreviousLifeContentSaveData {
 public:
  // The defaulted constructor is enough because the added flag is plain and needs no mask.
  PreviousLifeContentFlagSaveData() = default;
  explicit PreviousLifeContentFlagSaveData(StoredRecordTag tag) : PreviousLifeContentSaveData(tag) {}

  bool Flag() const { return c; }
  void SetFlag(bool value) { c = value; }

  void WriteStored(nlohmann::json& out) const override;
  void ReadStored(const nlohmann::json& in) override;

  bool c = false;
};

// Keeps two amounts for one item, a big number and an integer, and both are saved whichever one
// Value returns. The id decides between them, so change the id and the amounts together.
class PreviousLifeContentItemSaveData final : public Utility::MemoryProtector {
 public:
  PreviousLifeContentItemSaveData();
  explicit PreviousLifeContentItemSaveData(StoredRecordTag);

  int32_t Id() const { return Mask(a); }
  void SetId(int32_t value) { a = Mask(value); }
  // Returns an unmasked copy. Changing that copy has no effect on the record until it is passed to
  // SetNumeralValue.
  Utility::NumeralEx NumeralValue() const { return Mask(b); }
  void SetNumeralValue(const Utility::NumeralEx& value) { b = Mask(value); }
  Utility::IntegerEx IntegerValue() const { return Mask(c); }
  void SetIntegerValue(const Utility::IntegerEx& value) { c = Mask(value); }
  // NumeralValue for an item of the big-number set, IntegerValue for any other.
  std::unique_ptr<Utility::INumeralEx> Value() const;

  void SetData(const ItemStatusSaveData& item);
  // Copies the id and both amounts, unlike AddData, which keeps this row's id.
  void SetData(const PreviousLifeContentItemSaveData& data);
  // Adds both amounts of the other row; the id is neither compared nor changed.
  void AddData(const PreviousLifeContentItemSaveData& data);

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;          // masked
  // This field and the next have no starting value here. The default constructor masks a zero into
  // each, and ReadStored fills them on the loading path.
  Utility::NumeralEx b;   // masked
  Utility::IntegerEx c;   // masked
};

// Everything a reincarnation hands on to the next life. Plain record.
class PreviousLifeSaveData final {
 public:
  PreviousLifeSaveData() = default;
  explicit PreviousLifeSaveData(StoredRecordTag) {}

  // The writable reference lets rows be added in place, while SetWeaponDataList replaces the whole
  // list and invalidates references to the old rows. The other lists work the same way.
  std::vector<PreviousLifeContentSaveData>& WeaponDataList() { return a; }
  const std::vector<PreviousLifeContentSaveData>& WeaponDataList() const { return a; }
  void SetWeaponDataList(std::vector<PreviousLifeContentSaveData> value) { a = std::move(value); }
  std::vector<PreviousLifeContentSaveData>& ArmorDataList() { return b; }
  const std::vector<PreviousLifeContentSaveData>& ArmorDataList() const { return b; }
  void SetArmorDataList(std::vector<PreviousLifeContentSaveData> value) { b = std::move(value); }
  std::vector<PreviousLifeContentSaveData>& SpecialMoveDataList() { return c; }
  const std::vector<PreviousLifeContentSaveData>& SpecialMoveDataList() const { return c; }
  void SetSpecialMoveDataList(std::vector<PreviousLifeContentSaveData> value) { c = std::move(value); }
  std::vector<PreviousLifeContentSaveData>& TacticsDataList() { return d; }
  const std::vector<PreviousLifeContentSaveData>& TacticsDataList() const { return d; }
  void SetTacticsDataList(std::vector<PreviousLifeContentSaveData> value) { d = std::move(value); }
  std::vector<PreviousLifeContent2SaveData>& HiddenTreasureDataList() { return e; }
  const std::vector<PreviousLifeContent2SaveData>& HiddenTreasureDataList() const { return e; }
  void SetHiddenTreasureDataList(std::vector<PreviousLifeContent2SaveData> value) { e = std::move(value); }
  std::vector<PreviousLifeContentFlagSaveData>& TrainingDataList() { return f; }
  const std::vector<PreviousLifeContentFlagSaveData>& TrainingDataList() const { return f; }
  void SetTrainingDataList(std::vector<PreviousLifeContentFlagSaveData> value) { f = std::move(value); }
  std::vector<PreviousLifeContentItemSaveData>& ItemDataList() { return g; }
  const std::vector<PreviousLifeContentItemSaveData>& ItemDataList() const { return g; }
  void SetItemDataList(std::vector<PreviousLifeContentItemSaveData> value) { g = std::move(value); }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  // The record has no seed of its own; each row in the lists carries the one its numbers are
  // masked with. The element types are fixed per list, which is why rows are stored without type
  // names.
  std::vector<PreviousLifeContentSaveData> a;
  std::vector<PreviousLifeContentSaveData> b;
  std::vector<PreviousLifeContentSaveData> c;
  std::vector<PreviousLifeContentSaveData> d;
  std::vector<PreviousLifeContent2SaveData> e;
  std::vector<PreviousLifeContentFlagSaveData> f;
  std::vector<PreviousLifeContentItemSaveData> g;
};

// Three plain numbers with no seed, so the fields can be read and copied directly.
class PreviousLifeDungeonCharacterSaveData final {
 public:
  PreviousLifeDungeonCharacterSaveData() = default;
  explicit PreviousLifeDungeonCharacterSaveData(StoredRecordTag) {}

  int32_t Id() const { return a; }
  void SetId(int32_t value) { a = value; }
  int32_t EvolutionCount() const { return b; }
  void SetEvolutionCount(int32_t value) { b = value; }
  int32_t CostumeId() const { return c; }
  void SetCostumeId(int32_t value) { c = value; }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
};

// The party the previous-life dungeon fields. Plain record.
class PreviousLifeDungeonSaveData final {
 public:
  PreviousLifeDungeonSaveData() = default;
  explicit PreviousLifeDungeonSaveData(StoredRecordTag) {}

  int32_t WeaponId() const { return a; }
  void SetWeaponId(int32_t value) { a = value; }
  // None until set; setting stores a copy of the given list.
  const std::optional<std::vector<PreviousLifeDungeonCharacterSaveData>>& PreviousLifeDungeonCharacterSaveDataList()
      const {
    return b;
  }
  // Setting an empty list still counts as set, which differs from the initial none. No method here
  // goes back to none; ReadStored or the public field can.
  void SetPreviousLifeDungeonCharacterSaveDataList(const std::vector<PreviousLifeDungeonCharacterSaveData>& value) {
    b = value;
  }

  void WriteStored(nlohmann::json& out) const;
  void ReadStored(const nlohmann::json& in);

  int32_t a = 0;
  std::optional<std::vector<PreviousLifeDungeonCharacterSaveData>> b;
};

}  // namespace Orvane::Data

// The summon rows are stored with their concrete type's name under "$type".
namespace nlohmann {
// The serializer is chosen by the static type of the pointer. A shared pointer to one of the
// subclasses does not use it, so convert it to a pointer to GachaSaveData before storing.
template <>
struct adl_serializer<std::shared_ptr<Orvane::Data::GachaSaveData>> {
  // Writes null for an empty pointer and otherwise an object that holds the type name next to the
  // row's fields.
  static void to_json(json& j, const std::shared_ptr<Orvane::Data::GachaSaveData>& row);
  // Returns a newly made row, or an empty pointer for null, so code that walks a loaded list must
  // expect empty entries. Anything that is neither null nor an object throws.
  static std::shared_ptr<Orvane::Data::GachaSaveData> from_json(const json& j);
};
}  // namespace nlohmann
