/*
 * Holds plain value rows that carry master data from JSON to the rest of the game. A row starts
 * zeroed or empty, is filled by the from_json overload for its type, and is then read through
 * accessors that give the short field names a meaning. Nothing here checks a value or links one
 * row to another; ids, counts and flags are handed out as stored. Larger rows own their nested
 * item or enemy group rows by value, so copying a row copies its lists too.
 */
#pragma once
// Master rows of missions, quests, the season pass, the login bonus, the shop, the
// summon rate levels, cross-app and costume missions and comrade evolution quests.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Data::MasterJson {
// A forward declaration is enough because RowOps appears below only as a reference return type.
// The JSON header included above is the forward-declaring one for the same reason, which keeps the
// full parser out of every includer.
struct RowOps;
}

#include "core/types/MissionType.h"
#include "core/types/ReleaseRequestType.h"
#include "store/master/ILotteryData.h"
#include "store/master/MasterTypes.h"
#include "store/master/StageMasterData.h"

#include "core/CooperationDefine.h"

namespace Orvane::Data {

// This row has setters as well as getters, because a looping mission needs changed copies of a row
// and not just the loaded one. LoopAddValue is a float like MissionValue, so the two can be added
// without conversion.
class MissionMasterData {
 public:
  int32_t a = 0;
  Orvane::MissionType b{};
  float c = 0;
  int32_t d = 0;
  int32_t e = 0;
  bool f = false;
  float g = 0;

  // Has to be spelled out: declaring the two-argument constructor below removes the implicit
  // default one, and a row must exist empty before from_json can fill it.
  MissionMasterData() = default;
  // A loop copy: the target grows by LoopAddValue for each full pass already made.
  MissionMasterData(const MissionMasterData& missionMasterData, int32_t count);
  // The constructor with a count is not a copy constructor, since its second parameter has no
  // default. Plain copies therefore come from this line and keep the target value unchanged.
  MissionMasterData(const MissionMasterData&) = default;
  MissionMasterData& operator=(const MissionMasterData&) = default;

  int32_t Id() const { return a; }
  void SetId(int32_t v) { a = v; }
  // The accessor has the same name as its type, so inside the class the enum must be written with
  // its namespace. Unqualified, the name would find the method. The same holds for the other
  // accessors named after their enum.
  Orvane::MissionType MissionType() const { return b; }
  void SetMissionType(Orvane::MissionType v) { b = v; }
  float MissionValue() const { return c; }
  void SetMissionValue(float v) { c = v; }
  int32_t ItemId() const { return d; }
  void SetItemId(int32_t v) { d = v; }
  int32_t ItemCount() const { return e; }
  void SetItemCount(int32_t v) { e = v; }
  bool IsLoop() const { return f; }
  void SetIsLoop(bool v) { f = v; }
  float LoopAddValue() const { return g; }
  void SetLoopAddValue(float v) { g = v; }
};

// One quest with its goal, its reward and the condition that opens it. The goal here is an
// integer, while a mission row keeps its goal as a float.
class QuestMasterData {
 public:
  int32_t a = 0;
  Orvane::MissionType b{};
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  bool f = false;
  bool g = false;
  float h = 0;
  Orvane::ReleaseRequestType i{};
  int32_t j = 0;

  int32_t Id() const { return a; }
  Orvane::MissionType MissionType() const { return b; }
  int32_t QuestValue() const { return c; }
  int32_t ItemId() const { return d; }
  int32_t ItemCount() const { return e; }
  bool IsRepeat() const { return f; }
  bool IsAd() const { return g; }
  // Being a float, the sort key leaves room between whole numbers: a row with 1.5 sorts between
  // rows with 1 and 2. Nothing here prevents two rows from having equal keys.
  float Order() const { return h; }
  Orvane::ReleaseRequestType ReleaseRequestType() const { return i; }
  // Stored as an integer but returned as a float, the type ReleaseCondition::Value has. A float
  // holds whole numbers exactly up to 16777216; 16777217 would come back as 16777216.
  float ReleaseValue() const { return static_cast<float>(j); }
};

// Adds a day to the quest shape. The two completion flags are independent fields, so the type
// itself allows both, one or neither to be set.
class BeginnerQuestMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  Orvane::MissionType c{};
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;
  bool g = false;
  bool h = false;

  int32_t Id() const { return a; }
  int32_t Day() const { return b; }
  Orvane::MissionType MissionType() const { return c; }
  int32_t QuestValue() const { return d; }
  int32_t ItemId() const { return e; }
  int32_t ItemCount() const { return f; }
  bool IsDaysComplete() const { return g; }
  bool IsAllComplete() const { return h; }
};

class PassQuestMasterData {
 public:
  int32_t a = 0;
  Orvane::MissionType b{};
  int32_t c = 0;
  int32_t d = 0;
  bool e = false;

  int32_t Id() const { return a; }
  Orvane::MissionType MissionType() const { return b; }
  int32_t QuestValue() const { return c; }
  int32_t Value() const { return d; }
  bool IsPremiumPass() const { return e; }
};

// One rank of the pass with two separate rewards, each an item id with its own count. The id and
// the rank are separate values, so one must not be used to look up the other.
class PassMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  int32_t f = 0;
  std::string g;

  int32_t Id() const { return a; }
  int32_t Rank() const { return b; }
  int32_t NormalItemId() const { return c; }
  int32_t NormalItemCount() const { return d; }
  int32_t PassItemId() const { return e; }
  int32_t PassItemCount() const { return f; }
  const std::string& BackgroundFileName() const { return g; }
};

class LoginBonusItemData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t Id() const { return a; }
  int32_t Count() const { return b; }
};

// One day with any number of reward items. The list may be empty, so callers should loop over it
// and not read a first element unchecked.
class LoginBonusMasterData {
 public:
  int32_t a = 0;
  std::vector<LoginBonusItemData> b;
  int32_t Day() const { return a; }
  const std::vector<LoginBonusItemData>& LoginBonusItemDataList() const { return b; }
};

// Has the same shape as LoginBonusItemData but is a type of its own, so overload resolution picks
// a separate from_json and RowOpsOf for it.
class ShopItemData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  int32_t Id() const { return a; }
  int32_t Count() const { return b; }
};

class ShopMasterData {
 public:
  int32_t a = 0;
  int32_t b = 0;
  Orvane::ShopItemStatus c{};
  int32_t d = 0;
  std::vector<ShopItemData> e;
  int32_t f = 0;
  int32_t g = 0;
  int32_t h = 0;
  Orvane::ShopItemCategory i{};
  Orvane::ShopItemFrame j{};
  std::string k;
  std::string l;
  std::string m;
  std::string n;
  float o = 0;
  int64_t p = 0;
  int64_t q = 0;
  int64_t r = 0;

  int32_t Id() const { return a; }
  int32_t Group() const { return b; }
  Orvane::ShopItemStatus Status() const { return c; }
  // The stored field is 32 bits wide and is widened on return, as is PaidGemCount below. Callers
  // can do 64-bit arithmetic with the result, but a master file value must still fit in 32 bits.
  int64_t SaleCount() const { return d; }
  const std::vector<ShopItemData>& ShopItemDataList() const { return e; }
  int64_t PaidGemCount() const { return f; }
  int32_t PossibleBuyFlagItemId() const { return g; }
  int32_t ImpossibleBuyFlagItemId() const { return h; }
  Orvane::ShopItemCategory Category() const { return i; }
  Orvane::ShopItemFrame Frame() const { return j; }
  const std::string& TitleColor() const { return k; }
  const std::string& FrameTopColor() const { return l; }
  const std::string& FrameBottomColor() const { return m; }
  const std::string& AnimationName() const { return n; }
  float SortingPriority() const { return o; }
  // The three time values are passed on as raw 64-bit numbers. The row neither compares them with
  // a clock nor checks that the start comes before the end; that is up to the caller.
  int64_t SaleStartTime() const { return p; }
  int64_t SaleEndTime() const { return q; }
  int64_t PossibleBuyFlagTimeAdjust() const { return r; }
};

// Implements ILotteryData, so code that draws by rarity can take a level row without knowing its
// type. The seven rates are returned as loaded, and nothing here makes them add up to a fixed
// total.
class GachaEmissionRateMasterData : public ILotteryData {
 public:
  int32_t a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
  float e = 0;
  float f = 0;
  float g = 0;
  float h = 0;
  int32_t i = 0;

  int32_t Level() const { return a; }
  float CommonRate() const override { return b; }
  float UncommonRate() const override { return c; }
  float RareRate() const override { return d; }
  float EpicRate() const override { return e; }
  float LegendRate() const override { return f; }
  float UltimateRate() const override { return g; }
  float GodRate() const override { return h; }
  // Test IsLevelMax before comparing with this count. On the top level it is -1, so a test such as
  // "done >= count" would pass even with 0 done.
  int32_t LevelUpRequestCount() const { return i; }
  // -1 marks the top level.
  bool IsLevelMax() const { return i == -1; }
};

class CooperationMissionMasterData {
 public:
  int32_t a = 0;
  CooperationDefine::CooperationAppTitle b{};
  int32_t c = 0;
  int32_t d = 0;
  CooperationDefine::CooperationMissionKind e{};

  int32_t Id() const { return a; }
  void SetId(int32_t v) { a = v; }
  CooperationDefine::CooperationAppTitle Title() const { return b; }
  void SetTitle(CooperationDefine::CooperationAppTitle v) { b = v; }
  int32_t ItemId() const { return c; }
  void SetItemId(int32_t v) { c = v; }
  int32_t ItemCount() const { return d; }
  void SetItemCount(int32_t v) { d = v; }
  CooperationDefine::CooperationMissionKind MissionKind() const { return e; }
  void SetMissionKind(CooperationDefine::CooperationMissionKind v) { e = v; }
};

// Has no Id(), unlike most rows here, so a lookup has to go by the mission type. The type does not
// enforce that only one row exists for each mission type.
class CostumeMissionMasterData {
 public:
  Orvane::CostumeMissionType a{};
  int32_t b = 0;
  int32_t c = 0;
  Orvane::CostumeMissionType CostumeMissionType() const { return a; }
  int32_t OneDayMaxProgress() const { return b; }
  int32_t TargetValue() const { return c; }
};

// Holds its enemy groups by value, which is why the stage row header is included and not just
// forward declared. The normal groups may be an empty list, while the boss group is a single
// object that exists even in a row that was never filled.
class ComradeEvolutionQuestMasterData {
 public:
  int32_t a = 0;
  std::vector<EnemyGroupMasterData> b;
  EnemyGroupMasterData c;
  int32_t d = 0;
  float e = 0;
  std::string f;

  int32_t Id() const { return a; }
  const std::vector<EnemyGroupMasterData>& NormalGroup() const { return b; }
  const EnemyGroupMasterData& BossGroup() const { return c; }
  int32_t StrongStageId() const { return d; }
  float BattleTime() const { return e; }
  const std::string& BackgroundFileName() const { return f; }
};

// These overloads must stay in the namespace of the row types, because the JSON library finds
// from_json by argument-dependent lookup. RowOpsOf is overloaded on the pointer type, which lets
// generic code ask for the operations of a row type without having a row. A new row type in this
// header needs both declarations.
void from_json(const nlohmann::json& j, MissionMasterData& r);
const MasterJson::RowOps& RowOpsOf(const MissionMasterData*);
void from_json(const nlohmann::json& j, QuestMasterData& r);
const MasterJson::RowOps& RowOpsOf(const QuestMasterData*);
void from_json(const nlohmann::json& j, BeginnerQuestMasterData& r);
const MasterJson::RowOps& RowOpsOf(const BeginnerQuestMasterData*);
void from_json(const nlohmann::json& j, PassQuestMasterData& r);
const MasterJson::RowOps& RowOpsOf(const PassQuestMasterData*);
void from_json(const nlohmann::json& j, PassMasterData& r);
const MasterJson::RowOps& RowOpsOf(const PassMasterData*);
void from_json(const nlohmann::json& j, LoginBonusItemData& r);
const MasterJson::RowOps& RowOpsOf(const LoginBonusItemData*);
void from_json(const nlohmann::json& j, LoginBonusMasterData& r);
const MasterJson::RowOps& RowOpsOf(const LoginBonusMasterData*);
void from_json(const nlohmann::json& j, ShopItemData& r);
const MasterJson::RowOps& RowOpsOf(const ShopItemData*);
void from_json(const nlohmann::json& j, ShopMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ShopMasterData*);
void from_json(const nlohmann::json& j, GachaEmissionRateMasterData& r);
const MasterJson::RowOps& RowOpsOf(const GachaEmissionRateMasterData*);
void from_json(const nlohmann::json& j, CooperationMissionMasterData& r);
const MasterJson::RowOps& RowOpsOf(const CooperationMissionMasterData*);
void from_json(const nlohmann::json& j, CostumeMissionMasterData& r);
const MasterJson::RowOps& RowOpsOf(const CostumeMissionMasterData*);
void from_json(const nlohmann::json& j, ComradeEvolutionQuestMasterData& r);
const MasterJson::RowOps& RowOpsOf(const ComradeEvolutionQuestMasterData*);

}  // namespace Orvane::Data
