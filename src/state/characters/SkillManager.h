#pragma once
// One feature's skill source: its owners, which of them count now, and the totals of
// their counted contents per skill key. Registered with the passive-skill totals.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "state/characters/ISkillParent.h"
#include "state/characters/SkillContent.h"
#include "state/player/Callbacks.h"

namespace Orvane {

class MainSkillManager;

class SkillManager {
 public:
  // The state changes that can make a source's totals stale.
  enum class SkillUpdateType : int32_t {
    StatusLevel = 0,
    HeroLevel = 1,
    ComradeLevel = 2,
    Knowledge = 3,
    WeaponLevel = 4,
    ArmorLevel = 5,
    SpecialMoveLevel = 6,
    TacticsLevel = 7,
    GuardianLevel = 8,
    SpecialMoveEquip = 9,
    SpecialMoveCategory = 10,
    GuardianEquip = 11,
    AssultLevel = 12,
    HeartLevel = 13,
    SmashLevel = 14,
    StrategyLevel = 15,
    ResearchLevel = 16,
    SpiritLevel = 17,
  };
  // A set of change kinds, one bit each.
  using SkillUpdateTypeSet = uint32_t;
  static constexpr SkillUpdateTypeSet Bit(SkillUpdateType type) { return 1u << static_cast<uint32_t>(type); }

  using ContentList = std::vector<std::shared_ptr<SkillContent>>;

  // Registers itself with the totals.
  explicit SkillManager(MainSkillManager& mainSkillManager);
  SkillManager(const SkillManager&) = delete;
  SkillManager& operator=(const SkillManager&) = delete;

  MainSkillManager* Parent() const { return mainSkillManager; }

  // Makes the owner's contents and makes it this source's only owner.
  void SetSkillData(ISkillParent& skillParent);
  // The same for every owner in order; owners are then found by Id.
  void SetSkillData(const std::vector<ISkillParent*>& skillParentList);

  // Which owners count; none of these re-totals.
  void SetSkillEquip(const std::vector<int32_t>& idList);
  void AddSkillEquip(const std::vector<int32_t>& idList);
  void AddSkillEquip(int32_t id);
  void RemoveSkillEquip(const std::vector<int32_t>& idList);
  void RemoveSkillEquip(int32_t id);
  void ClearSkillEquip();

  // Re-totals this source (nothing before the totals start calculating) and notifies.
  void SkillUpdate();
  // Counts one content; false when it is not valid.
  bool AddValue(const std::shared_ptr<SkillContent>& data);
  void AddSkillUpdateTypeByRequest(const SkillContent& skillContent, const Data::SkillRequestMasterData& requestData);

  bool IsContains(int32_t id) const { return valueTotalList.contains(id); }
  float GetValue(int32_t id) const;
  float GetValue(Orvane::SkillType skillType) const { return GetValue(static_cast<int32_t>(skillType)); }
  // A new list of the counted contents of a key; empty when none.
  ContentList GetContents(int32_t id) const;
  // The counted contents of a key, without copying.
  const ContentList& ContentsOf(int32_t id) const;
  std::vector<int32_t> SkillIdList() const;
  SkillUpdateTypeSet SkillUpdateTypeList() const { return skillUpdateTypeList; }
  const std::vector<int32_t>& EquipList() const { return equipOrder; }

  Callbacks<> OnSkillUpdateCallback;

  static const ContentList EmptyList;

 private:
  void CountOwner(ISkillParent& owner);

  MainSkillManager* mainSkillManager;
  std::unordered_map<int32_t, ISkillParent*> skillParentList;
  // The counted owners in the order they were marked.
  std::vector<int32_t> equipOrder;
  std::unordered_set<int32_t> equipList;
  std::unordered_map<int32_t, float> valueTotalList;
  std::unordered_map<int32_t, ContentList> contentsList;
  SkillUpdateTypeSet skillUpdateTypeList = 0;
};

}  // namespace Orvane
