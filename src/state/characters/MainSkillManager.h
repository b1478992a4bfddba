/*
 * Answers passive-skill lookups by an int32_t key, with SkillType overloads that cast the enum to
 * that key and forward. Percents and plain rates are derived from GetValue, while multiplied rates
 * work from the separate sources. Sources sit in a list of plain pointers, some of them owned by a
 * second vector beside it. The status controllers are borrowed through Initialize, and listeners
 * learn of changes through OnSkillUpdateCallback.
 */
#pragma once
// The passive-skill totals over every skill source, in registration order: summed
// values, percents, rates and multiplied rates per skill key, the contents behind
// them, and the state changes that make them stale.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/NumeralEx.h"
#include "platform/assets/Assets.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/GuardianStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/SkillManager.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/Callbacks.h"
#include "state/player/StateOrderLog.h"

namespace Orvane {

// Used here only as reference parameters of Initialize, so incomplete types are enough. No pointer
// to these three is kept as a member, unlike the other five controllers.
class ArmorStatusController;
class ResearchDataController;
class TacticsStatusController;

using HeroStatusRequestSkillContent = HeroStatusRequestSkillContentT<HeroStatusController>;
using ComradeStatusRequestSkillContent = ComradeStatusRequestSkillContentT<ComradeStatusController>;
using SpecialMoveStatusRequestSkillContent = SpecialMoveStatusRequestSkillContentT<SpecialMoveStatusController>;
using WeaponStatusRequestSkillContent = WeaponStatusRequestSkillContentT<WeaponStatusController>;
using GuardianStatusRequestSkillContent = GuardianStatusRequestSkillContentT<GuardianStatusController>;

class MainSkillManager {
 public:
  using SkillUpdateType = SkillManager::SkillUpdateType;
  using ContentList = SkillManager::ContentList;
  using Sprite = platform::assets::SpriteAsset;
  // Looks up a loaded skill icon by file name; none when it is not loaded.
  using IconSource = std::function<std::shared_ptr<Sprite>(const std::string& fileName)>;

  // The special-move offsets from here to Reinforce4IdOffset sit 1000 apart, so their key families
  // stay disjoint only while the ids combined with them span at most 1000 values.
  static constexpr int32_t SpecialMoveDamageUpIdOffset = -299000;
  static constexpr int32_t SpecialMoveCoolTimeInvocationIdOffset = -298000;
  static constexpr int32_t SpecialMoveAdditionIdOffset = -297000;
  static constexpr int32_t SpecialMoveCoolTimeIdOffset = -296000;
  static constexpr int32_t SpecialMoveTransformIdOffset = -295000;
  static constexpr int32_t SpecialMoveComradeAttackInvocationIdOffset = -294000;
  static constexpr int32_t Reinforce4IdOffset = -293000;
  static constexpr int32_t SpecialMoveCategoryGrantIdOffset = 203000;
  static constexpr int32_t SpecialMoveCategoryDamageUpIdOffset = 201000;
  static constexpr int32_t SpecialMoveCategoryCoolTimeIdOffset = 202000;
  static constexpr int32_t KnowledgeEquipDamageUpIdOffset = 301000;
  static constexpr int32_t KnowledgeEquipSpeedUpIdOffset = 302000;
  static constexpr int32_t WeaponReinforceIdOffset = 301000;
  static constexpr int32_t GuardianDamageAttackUpIdOffset = -99000;
  static constexpr int32_t GuardianStatusAttackUpIdOffset = -98000;
  static constexpr int32_t GuardianStatusHpUpIdOffset = -97000;
  // Only declared here, so exactly one source file has to define it. Adding a type means raising
  // the 7 as well: std::array rejects surplus entries and fills missing ones with zero values.
  static const std::array<Orvane::SkillType, 7> RandomInvocationList;

  MainSkillManager();
  // Deleting the copy also suppresses the implicit moves, so the object keeps one address for its
  // whole life.
  MainSkillManager(const MainSkillManager&) = delete;
  MainSkillManager& operator=(const MainSkillManager&) = delete;
  ~MainSkillManager();

  // Keeps the controllers the request contents read and subscribes their change events.
  void Initialize(HeroStatusController& hero, ComradeStatusController& comrade, WeaponStatusController& weapon,
                  ArmorStatusController& armor, SpecialMoveStatusController& specialMove,
                  TacticsStatusController& tactics, ResearchDataController& research,
                  GuardianStatusController& guardian);

  // A new source counted in these totals; it lives as long as the totals.
  SkillManager& NewSkillManager();
  void AddSkillManager(SkillManager& skillManager);
  // Counts the registered list rather than sources_, so managers owned elsewhere are included.
  std::size_t SkillManagerCount() const { return skillManagerList.size(); }
  // This is the live list, not a copy: registering another source while iterating over it can
  // invalidate the iterators.
  const std::vector<SkillManager*>& SkillManagerList() const { return skillManagerList; }

  bool IsStartCalculation() const { return isStartCalculation; }
  // A one-way switch: calling it again changes nothing, and no public method turns the flag off.
  void StartCalculation() { isStartCalculation = true; }

  // Re-totals every source, then notifies once.
  void SkillUpdate();
  // Re-totals every source when any of the kinds is one a counted content watches.
  void SkillUpdate(std::initializer_list<SkillUpdateType> typeList);
  void SkillTypeUpdate();
  void OnSkillUpdate();

  // Reads the stored key set without asking the sources, so the answer is as current as the last
  // time that set was filled.
  bool IsContains(int32_t id) const { return skillIdList.contains(id); }
  // Every key some source holds, in ascending order.
  std::vector<int32_t> SkillIdList() const;
  float GetValue(int32_t id) const;
  // A total of 25 reads as 0.25 here.
  float GetParcent(int32_t id) const { return GetValue(id) / 100.0f; }
  // A total of 25 gives 1.25, an absent bonus of 0 gives the neutral factor 1, and -20 gives 0.8.
  // The bonuses are summed before the conversion, so they do not compound.
  float GetRate(int32_t id) const { return GetValue(id) / 100.0f + 1.0f; }
  // Compounds from source to source, unlike GetRate: two sources totalling 10 and 20 give 1.1 *
  // 1.2 = 1.32, where GetRate gives 1.30 for their sum of 30.
  Utility::NumeralEx GetMultiplRate(int32_t id) const;
  std::vector<float> GetValues(int32_t id) const;
  std::vector<float> GetParcents(int32_t id) const;
  std::vector<float> GetRates(int32_t id) const;
  ContentList GetContents(int32_t id) const;

  // Each overload in this group forwards to its int32_t form, so a change made there reaches both
  // and the two cannot disagree.
  bool IsContains(Orvane::SkillType type) const { return IsContains(Key(type)); }
  float GetValue(Orvane::SkillType type) const { return GetValue(Key(type)); }
  float GetParcent(Orvane::SkillType type) const { return GetParcent(Key(type)); }
  float GetRate(Orvane::SkillType type) const { return GetRate(Key(type)); }
  Utility::NumeralEx GetMultiplRate(Orvane::SkillType type) const { return GetMultiplRate(Key(type)); }
  std::vector<float> GetValues(Orvane::SkillType type) const { return GetValues(Key(type)); }
  std::vector<float> GetParcents(Orvane::SkillType type) const { return GetParcents(Key(type)); }
  std::vector<float> GetRates(Orvane::SkillType type) const { return GetRates(Key(type)); }
  ContentList GetContents(Orvane::SkillType type) const { return GetContents(Key(type)); }

  Utility::NumeralEx GetWeaponAttackUpValue(int32_t id) const;
  Utility::NumeralEx GetGuardianDamageAttackUpValue(int32_t id) const;
  Utility::NumeralEx GetGuardianStatusAttackUpValue(int32_t id) const;
  Utility::NumeralEx GetGuardianStatusHpUpValue(int32_t id) const;
  Utility::NumeralEx GetSpecialMoveDamageUpValue(SpecialMoveType move) const;
  float GetSpecialMoveAdditionValue(SpecialMoveType move) const;
  Utility::NumeralEx GetSpecialMoveCoolTimeRate(SpecialMoveType move) const;
  bool IsSpecialMoveTransform(SpecialMoveType move) const;
  // Read rate only when the result is true; nothing declared here fixes its value otherwise.
  bool IsSpecialMoveTransform(SpecialMoveType move, float& rate) const;
  bool IsSpecialMoveReinforce4(SpecialMoveType move, float& value) const;
  ContentList GetSpecialMoveInvocationList() const;
  ContentList GetRandomSpecialMoveInvocationList() const;
  std::vector<SpecialMoveCategory> GetSpecialMoveCategoryGrantList() const;
  bool IsContainsSpecialMoveCategoryGrant(SpecialMoveCategory category) const;
  Utility::NumeralEx GetSpecialMoveCategoryDamageUpValue(const std::vector<SpecialMoveCategory>& categories) const;
  Utility::NumeralEx GetSpecialMoveCategoryCoolTimeRate(const std::vector<SpecialMoveCategory>& categories) const;
  Utility::NumeralEx GetKnowledgeEquipDamageUp(const std::vector<KnowledgeType>& types) const;
  float GetKnowledgeEquipSpeedUp(const std::vector<KnowledgeType>& types) const;
  Utility::NumeralEx GetRaritySpecialMoveDamageUpRate(RarityType rarity) const;
  Utility::NumeralEx GetSlotSpecialMoveDamageUpRate(int32_t slotIndex) const;
  Utility::NumeralEx GetSlotSpecialMoveCoolTimeRate(int32_t slotIndex) const;

  // The content counting one line with its request row.
  std::shared_ptr<SkillContent> GetSkillContent(const SkillData& skillData,
                                                const Data::SkillRequestMasterData& requestData) const;

  // The icon "IconSkill_" + the id in six digits, looked up once and kept, absent or not.
  std::shared_ptr<Sprite> GetSkillIcon(int32_t id);
  // Where icons come from; by default the app root's asset loader.
  void SetIconSource(IconSource source) { iconSource_ = std::move(source); }

  // Static, so it depends on the type alone and can be called before any source is registered.
  static RarityType GetRarity(Orvane::SkillType type);

  // Carries no arguments, so a subscriber has to query the totals itself to find out what changed.
  Callbacks<> OnSkillUpdateCallback;

 private:
  static int32_t Key(Orvane::SkillType type) { return static_cast<int32_t>(type); }
  // The product over the sources of (total / 100 + 1), in float.
  float MultiplRate(int32_t id) const;
  std::shared_ptr<SkillContent> MakeContent(const SkillData& skillData, const Data::SkillRequestMasterData& row,
                                            bool isSubRow) const;

  // Held through unique_ptr so that growing the vector never moves a manager; references from
  // NewSkillManager and the pointers in skillManagerList stay valid.
  std::vector<std::unique_ptr<SkillManager>> sources_;
  // Plain pointers keep nothing alive: an entry that sources_ does not own must outlive its use
  // through this list.
  std::vector<SkillManager*> skillManagerList;
  // Unordered, which is why SkillIdList has to sort to give its ascending result.
  std::unordered_set<int32_t> skillIdList;
  SkillManager::SkillUpdateTypeSet skillUpdateTypeList = 0;
  // Id 42 is looked up as "IconSkill_000042". A null value means the icon was tried and absent,
  // which differs from a key never tried. SetIconSource leaves these entries in place, so a new
  // source affects only ids not yet looked up.
  std::unordered_map<int32_t, std::shared_ptr<Sprite>> skillIconList;
  // These five are borrowed and stay null until Initialize, so contents that read them must not be
  // evaluated earlier.
  HeroStatusController* heroStatusController = nullptr;
  ComradeStatusController* comradeStatusController = nullptr;
  WeaponStatusController* weaponStatusController = nullptr;
  SpecialMoveStatusController* specialMoveStatusController = nullptr;
  GuardianStatusController* guardianStatusController = nullptr;
  bool isSkillUpdate = false;
  bool isStartCalculation = false;
  // Whatever the callable captures must live as long as this object or until another source
  // replaces it.
  IconSource iconSource_;
};

}  // namespace Orvane
