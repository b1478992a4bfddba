/*
 * Works out what a skill line is worth and whether its request currently holds, with one class
 * template per kind of controller. Contents keep bare pointers to the line, the controller and the
 * request row and store no results, so a change in any of them shows at the next call. Per-count
 * requests act through Value and count as met whatever the steps; the other tested types act
 * through IsContentValidity and leave the value alone. MultiRequestSkillContent joins contents by
 * summing AddValue and requiring each to be valid. The pointed-to objects are not owned and have
 * to outlive the content.
 */
#pragma once
// A skill line as the totals count it: the line joined with its activation request,
// evaluated afresh against the live state on every query. The request contents read
// their controller only through the members named here, so any controller offering
// them (the game's, or a test's) serves.
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "state/characters/SkillData.h"

namespace Orvane {

// The accessors use the line pointer without a null check, so a line has to be set before any of
// them is called. Copying is off, so holders of a content share the one object.
class SkillContent {
 public:
  SkillContent(const SkillData* skillData, int32_t id) : Id(id), skillData_(skillData) {}
  virtual ~SkillContent() = default;
  SkillContent(const SkillContent&) = delete;
  SkillContent& operator=(const SkillContent&) = delete;

  // The id of the request row the content was made for; 0 when there is none.
  int32_t Id = 0;
  const SkillData* GetSkillData() const { return skillData_; }
  // Replaces the pointer of this content alone. The contents inside a multi request keep their own
  // pointers and have to be set one by one.
  void SetSkillData(const SkillData* skillData) { skillData_ = skillData; }

  // Serves requests that do not scale the line. AddValue goes through this virtual call, so a
  // content that leaves it as it is adds 0 to a multi request.
  virtual float Value() const { return skillData_->Value(); }
  // The request holds.
  virtual bool IsContentValidity() const { return true; }
  // The contents a multi request combines; none for the others.
  virtual std::span<const std::shared_ptr<SkillContent>> SubContents() const { return {}; }

  // This content, or else the first sub content in order, that is a T.
  template <class T>
  bool IsType(const T*& content) const {
    content = dynamic_cast<const T*>(this);
    if (content != nullptr) return true;
    // The inner call deduces the same T from the type of `content`, so nested multi requests are
    // searched depth first. A sub content that fails leaves `content` null for the next one.
    for (const auto& sub : SubContents())
      if (sub && sub->IsType(content)) return true;
    content = nullptr;
    return false;
  }

  // What the request adds to the line's own value.
  float AddValue() const { return Value() - skillData_->Value(); }
  Orvane::SkillType GetSkillType() const { return skillData_->GetSkillType(); }
  int32_t StatusId() const { return skillData_->StatusId(); }
  SpecialMoveType SkillSpecialMove() const { return skillData_->SkillSpecialMove(); }
  SpecialMoveCategory SkillSpecialMoveCategory() const { return skillData_->SkillSpecialMoveCategory(); }
  KnowledgeType SkillKnowledge() const { return skillData_->SkillKnowledge(); }
  bool IsDataValidity() const { return skillData_->IsValidity(); }
  // The request is evaluated only for a line its owner grants.
  bool IsValidity() const { return IsDataValidity() && IsContentValidity(); }

 private:
  const SkillData* skillData_;
};

namespace SkillContentDetail {

// Elements of the controllers' lists may be held by value or by pointer.
template <class E>
const auto& Deref(const E& element) {
  // The result refers to the argument itself or to what it points at, so it must not be kept
  // longer than that. Pointers are followed unchecked and have to be non-null.
  if constexpr (std::is_pointer_v<E>) {
    return *element;
  } else if constexpr (requires { element.get(); *element; }) {
    // Having both get() and operator* marks a smart pointer. An element with only one of them,
    // such as a std::optional, is passed through as it is.
    return *element;
  } else {
    return element;
  }
}

// Whole steps of `count` by `step`; a step of 0 or less gives none, and a step so small
// that the steps pass the integer range gives the largest count.
inline int64_t Steps(float count, float step) {
  // Written as a negated comparison so that a NaN step, for which every comparison is false, also
  // ends here.
  if (!(step > 0)) return 0;
  // Rounds down rather than towards zero: 7 by 3 gives 2, and -1 by 2 gives -1.
  const double steps = std::floor(static_cast<double>(count) / static_cast<double>(step));
  if (std::isnan(steps)) return 0;
  // The limits are tested before the cast because converting a double that does not fit the
  // integer type is undefined. The result stays in the 32-bit range but is returned as 64-bit,
  // which leaves callers room to add several.
  if (steps >= 2147483647.0) return 2147483647;
  if (steps <= -2147483648.0) return -2147483648LL;
  return static_cast<int64_t>(steps);
}

// A key missing from the map counts as 0. The iterator is not used after the call, so a map that a
// controller returns by value can be passed straight in.
template <class Map, class Key>
int32_t CountOf(const Map& map, Key key) {
  const auto it = map.find(key);
  return it == map.end() ? 0 : static_cast<int32_t>(it->second);
}

}  // namespace SkillContentDetail

// Hero level and hero stat level. Reads HeroLevel() and LevelUpStatusDataList() (stat
// type -> data with Level()).
template <class Controller>
class HeroStatusRequestSkillContentT : public SkillContent {
 public:
  HeroStatusRequestSkillContentT(Controller* controller, const SkillData* skillData, int32_t id,
                                 const Data::SkillRequestMasterData* row)
      : SkillContent(skillData, id), heroStatusController(controller), skillRequestMasterData(row) {}

  // Thresholds are inclusive: with Value1 at 30, level 30 passes and 29 does not.
  bool IsContentValidity() const override {
    const auto& row = *skillRequestMasterData;
    switch (row.Type()) {
      case SkillRequestType::HeroLevel:
        return static_cast<float>(heroStatusController->HeroLevel()) >= row.Value1();
      case SkillRequestType::HeroStatusLevel: {
        // The reference keeps a list returned by value alive to the end of the block, and makes
        // find and end work on the same container.
        const auto& list = heroStatusController->LevelUpStatusDataList();
        const auto it = list.find(row.HeroStatusType());
        // A stat with no entry is taken as level 0, which still meets a Value1 of 0 or less.
        const float level = it == list.end() ? 0.0f : static_cast<float>(SkillContentDetail::Deref(it->second).Level());
        return level >= row.Value1();
      }
      default:
        return true;
    }
  }

 private:
  Controller* heroStatusController;
  const Data::SkillRequestMasterData* skillRequestMasterData;
};

// Knowledge counts and comrade conditions. Reads KnowleadgeCountList() (knowledge type
// -> count) and ComradeStatusDataList() (each with Type(), Level() and
// EquipKnowledgeStatusDataList(), whose entries answer SkillKnowledge()).
template <class Controller>
class ComradeStatusRequestSkillContentT : public SkillContent {
 public:
  ComradeStatusRequestSkillContentT(Controller* controller, const SkillData* skillData, int32_t id,
                                    const Data::SkillRequestMasterData* row)
      : SkillContent(skillData, id), comradeStatusController(controller), skillRequestMasterData(row) {}

  // Steps are taken for each knowledge type separately and then added, so remainders are not
  // pooled. With Value1 3, counts 5 and 4 give 1 + 1 = 2 steps, and a line worth 10 becomes 20.
  // Too few for a single step makes the value 0, not the request invalid.
  float Value() const override {
    const auto& row = *skillRequestMasterData;
    if (row.Type() != SkillRequestType::KnowledgePerCount) return SkillContent::Value();
    // 64-bit, because each type can contribute up to the 32-bit maximum.
    int64_t steps = 0;
    for (KnowledgeType type : row.KnowledgeTypeList())
      steps += SkillContentDetail::Steps(static_cast<float>(Count(type)), row.Value1());
    return GetSkillData()->Value() * static_cast<float>(steps);
  }

  // The row's lists may be empty: the "each" style checks then pass, the "any" check fails, and a
  // total is compared as 0.
  bool IsContentValidity() const override {
    using R = SkillRequestType;
    const auto& row = *skillRequestMasterData;
    const float v1 = row.Value1();
    const auto& types = row.KnowledgeTypeList();
    switch (row.Type()) {
      case R::KnowledgeTotalCount: {
        int32_t sum = 0;
        // A type listed twice is added twice.
        for (KnowledgeType type : types) sum += Count(type);
        return static_cast<float>(sum) >= v1;
      }
      case R::KnowledgeEachCountUpward:
        for (KnowledgeType type : types)
          if (!(static_cast<float>(Count(type)) >= v1)) return false;
        return true;
      // The comparison is exact, so a fractional Value1 such as 2.5 is not matched by any whole
      // count.
      case R::KnowledgeEachCountMatch:
        for (KnowledgeType type : types)
          if (static_cast<float>(Count(type)) != v1) return false;
        return true;
      case R::KnowledgeAnyCount:
        for (KnowledgeType type : types)
          if (static_cast<float>(Count(type)) >= v1) return true;
        return false;
      case R::ComradeLevel:
        for (ComradeType type : row.ComradeIdList()) {
          const auto* comrade = Find(type);
          if (comrade == nullptr || !(static_cast<float>(comrade->Level()) >= v1)) return false;
        }
        return true;
      // Every listed comrade has to carry every listed knowledge; spreading them over several
      // comrades is not enough. A comrade that Find does not return fails the request even when no
      // knowledge is listed.
      case R::ComradeEquip:
        for (ComradeType type : row.ComradeIdList()) {
          const auto* comrade = Find(type);
          if (comrade == nullptr) return false;
          for (KnowledgeType knowledge : types) {
            bool has = false;
            for (const auto& k : comrade->EquipKnowledgeStatusDataList())
              has = has || SkillContentDetail::Deref(k).SkillKnowledge() == knowledge;
            if (!has) return false;
          }
        }
        return true;
      // Value2 is the level to reach and Value1 the number of comrades that must reach it. With
      // Value1 3 and Value2 50, levels 60, 50 and 40 give a count of 2, so the request fails.
      case R::ComradeLevelCount: {
        int32_t count = 0;
        for (const auto& c : comradeStatusController->ComradeStatusDataList())
          if (static_cast<float>(SkillContentDetail::Deref(c).Level()) >= row.Value2()) ++count;
        return static_cast<float>(count) >= v1;
      }
      // KnowledgePerCount arrives here as well, since it is expressed through Value.
      default:
        return true;
    }
  }

 private:
  int32_t Count(KnowledgeType type) const {
    return SkillContentDetail::CountOf(comradeStatusController->KnowleadgeCountList(), type);
  }
  // The comrade of a type; none when the controller has no such comrade.
  auto Find(ComradeType type) const -> const std::remove_cvref_t<decltype(SkillContentDetail::Deref(
      *std::declval<Controller&>().ComradeStatusDataList().begin()))>* {
    // The first match wins. The returned pointer can lead into the controller's list, so a list
    // holding its elements by value has to be returned by reference, or the pointer would dangle
    // once the loop ends.
    for (const auto& c : comradeStatusController->ComradeStatusDataList()) {
      const auto& comrade = SkillContentDetail::Deref(c);
      if (comrade.Type() == type) return &comrade;
    }
    // The return type is spelled out above because &comrade and nullptr would deduce to different
    // types.
    return nullptr;
  }

  Controller* comradeStatusController;
  const Data::SkillRequestMasterData* skillRequestMasterData;
};

// Category counts, levels and empty slots of the special moves. Reads
// CategoryCountList() (category -> count), EquipmentSpecialMoveDataList(),
// SpecialMoveStatusDataList() (each with Level()) and PossibleEquipCount().
template <class Controller>
class SpecialMoveStatusRequestSkillContentT : public SkillContent {
 public:
  SpecialMoveStatusRequestSkillContentT(Controller* controller, const SkillData* skillData, int32_t id,
                                        const Data::SkillRequestMasterData* row)
      : SkillContent(skillData, id), specialMoveStatusController(controller), skillRequestMasterData(row) {}

  // decltype(auto) passes on exactly what the controller returns, a reference or a value, without
  // adding a copy.
  decltype(auto) EquipmentSpecialMoveDataList() const { return specialMoveStatusController->EquipmentSpecialMoveDataList(); }
  decltype(auto) CategoryCountList() const { return specialMoveStatusController->CategoryCountList(); }
  const std::vector<SpecialMoveCategory>& RequestSpecialMoveCategoryList() const {
    return skillRequestMasterData->SpecialMoveCategoryList();
  }

  // Unlike the knowledge counts, the categories are summed before the steps are taken, so
  // remainders combine: with Value1 3, counts 5 and 4 make 9 and give 3 steps.
  float Value() const override {
    using R = SkillRequestType;
    const auto& row = *skillRequestMasterData;
    int64_t steps = 0;
    if (row.Type() == R::SpecialMoveCategoryPerCount) {
      steps = SkillContentDetail::Steps(static_cast<float>(CategorySum()), row.Value1());
    } else if (row.Type() == R::EmptySpecialMoveCount) {
      // The size is made signed before the subtraction; otherwise an int slot count would be
      // converted to unsigned and could wrap. With 6 slots, 4 moves equipped and Value1 1 there
      // are 2 steps, so a line worth 5 gives 10.
      const auto equipped = static_cast<int32_t>(std::size(specialMoveStatusController->EquipmentSpecialMoveDataList()));
      steps = SkillContentDetail::Steps(
          static_cast<float>(specialMoveStatusController->PossibleEquipCount() - equipped), row.Value1());
    } else {
      return SkillContent::Value();
    }
    return GetSkillData()->Value() * static_cast<float>(steps);
  }

  bool IsContentValidity() const override {
    using R = SkillRequestType;
    const auto& row = *skillRequestMasterData;
    switch (row.Type()) {
      case R::SpecialMoveCategoryTotalCount:
        return static_cast<float>(CategorySum()) >= row.Value1();
      case R::SpecialMoveCategoryEachCountUpward:
        for (SpecialMoveCategory c : row.SpecialMoveCategoryList())
          if (!(static_cast<float>(SkillContentDetail::CountOf(CategoryCountList(), c)) >= row.Value1())) return false;
        return true;
      // As with comrades, Value2 is the level and Value1 the number of moves that must reach it.
      case R::SpecialMoveLevelCount: {
        int32_t count = 0;
        for (const auto& m : specialMoveStatusController->SpecialMoveStatusDataList())
          if (static_cast<float>(SkillContentDetail::Deref(m).Level()) >= row.Value2()) ++count;
        return static_cast<float>(count) >= row.Value1();
      }
      default:
        return true;
    }
  }

 private:
  // A category listed twice is added twice, and one missing from the controller's map adds 0.
  int32_t CategorySum() const {
    int32_t sum = 0;
    for (SpecialMoveCategory c : skillRequestMasterData->SpecialMoveCategoryList())
      sum += SkillContentDetail::CountOf(CategoryCountList(), c);
    return sum;
  }

  Controller* specialMoveStatusController;
  const Data::SkillRequestMasterData* skillRequestMasterData;
};

// Weapons at a level. Reads LevelUpItemStatusDataList() (each with Level()).
template <class Controller>
class WeaponStatusRequestSkillContentT : public SkillContent {
 public:
  WeaponStatusRequestSkillContentT(Controller* controller, const SkillData* skillData, int32_t id,
                                   const Data::SkillRequestMasterData* row)
      : SkillContent(skillData, id), weaponStatusController(controller), skillRequestMasterData(row) {}

  bool IsContentValidity() const override {
    const auto& row = *skillRequestMasterData;
    // Weapons take part in this one type; Value2 is the weapon level and Value1 how many weapons
    // must reach it.
    if (row.Type() != SkillRequestType::WeaponLevelCount) return true;
    int32_t count = 0;
    for (const auto& w : weaponStatusController->LevelUpItemStatusDataList())
      if (static_cast<float>(SkillContentDetail::Deref(w).Level()) >= row.Value2()) ++count;
    return static_cast<float>(count) >= row.Value1();
  }

 private:
  Controller* weaponStatusController;
  const Data::SkillRequestMasterData* skillRequestMasterData;
};

// Guardian slots. Reads IsEquip(id, isMain, isSub).
template <class Controller>
class GuardianStatusRequestSkillContentT : public SkillContent {
 public:
  GuardianStatusRequestSkillContentT(Controller* controller, const SkillData* skillData, int32_t id,
                                     const Data::SkillRequestMasterData* row)
      : SkillContent(skillData, id), guardianStatusController(controller), skillRequestMasterData(row) {}

  const std::vector<int32_t>& RequestGuardianIdList() const { return skillRequestMasterData->GuardianIdList(); }

  bool IsContentValidity() const override {
    using R = SkillRequestType;
    const auto& ids = RequestGuardianIdList();
    // Both flags are filled in by IsEquip and reused for the next id, so IsEquip has to write them
    // on every call; otherwise the answer for one guardian would carry over to the next.
    bool isMain = false;
    bool isSub = false;
    switch (skillRequestMasterData->Type()) {
      case R::GuardianEquip:
        // Only the sub flag decides, so a guardian that is equipped as main alone does not meet
        // this request. An empty id list passes, here and for GuardianNotEquip.
        for (int32_t id : ids) {
          guardianStatusController->IsEquip(id, isMain, isSub);
          if (!isSub) return false;
        }
        return true;
      case R::GuardianNotEquip:
        for (int32_t id : ids) {
          guardianStatusController->IsEquip(id, isMain, isSub);
          if (isSub) return false;
        }
        return true;
      case R::GuardianSortie:
        // Sortie looks at the first id and ignores the others; with no id there is nothing that
        // could be in the main slot.
        if (ids.empty()) return false;
        guardianStatusController->IsEquip(ids.front(), isMain, isSub);
        return isMain;
      default:
        return true;
    }
  }

 private:
  Controller* guardianStatusController;
  const Data::SkillRequestMasterData* skillRequestMasterData;
};

// All of several requests on one line: valid while every one holds, worth the line's
// value plus what each adds.
class MultiRequestSkillContent : public SkillContent {
 public:
  // The entries must be non-null, because Value and IsContentValidity follow them unchecked. They
  // should be made for the same line as this content, since AddValue measures each against its own
  // line.
  MultiRequestSkillContent(std::vector<std::shared_ptr<SkillContent>> skillContentList, const SkillData* skillData,
                           int32_t id)
      : SkillContent(skillData, id), skillContentList_(std::move(skillContentList)) {}

  const std::vector<std::shared_ptr<SkillContent>>& SkillContentList() const { return skillContentList_; }
  std::span<const std::shared_ptr<SkillContent>> SubContents() const override { return skillContentList_; }

  float Value() const override {
    // Additions are summed, not multiplied. For a line worth 10 with parts of 3 and 2 steps, the
    // parts are worth 30 and 20 and add 20 and 10, giving 40. Parts that are plain conditions add
    // 0.
    float value = GetSkillData()->Value();
    for (const auto& sub : skillContentList_) value += sub->AddValue();
    return value;
  }
  bool IsContentValidity() const override {
    // Asks for the request alone and not for IsValidity, as the line's own validity is tested once
    // by the outer content. An empty list holds.
    for (const auto& sub : skillContentList_)
      if (!sub->IsContentValidity()) return false;
    return true;
  }

 private:
  std::vector<std::shared_ptr<SkillContent>> skillContentList_;
};

}  // namespace Orvane
