/*
 * Merges several skill managers into one view of the skills in force and answers the game's
 * questions about their values. Events of the status controllers arrive as update kinds; a kind
 * that some current skill reacts to makes every source recalculate, after which the ids and kinds
 * are merged and listeners are told once. Queries check the merged ids first and then add,
 * multiply or collect what the sources hold. The last part turns a skill's request row into the
 * content object that watches its condition, and keeps the skill icons.
 */
#include "state/characters/MainSkillManager.h"

#include <algorithm>

#include "core/SkillIconFileNameDefine.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/progression/ResearchDataController.h"

namespace Orvane {

namespace {
using U = SkillManager::SkillUpdateType;
using T = Orvane::SkillType;
using Utility::NumeralEx;
}  // namespace

const std::array<Orvane::SkillType, 7> MainSkillManager::RandomInvocationList = {
    T::CommonSpecialMoveRandomInvocation, T::UncommonSpecialMoveRandomInvocation,
    T::RareSpecialMoveRandomInvocation,   T::EpicSpecialMoveRandomInvocation,
    T::LegendSpecialMoveRandomInvocation, T::UltimateSpecialMoveRandomInvocation,
    T::GodSpecialMoveRandomInvocation};

MainSkillManager::MainSkillManager() { StateOrderLog::Record(StateOrderLog::Step::Create, "MainSkillManager"); }
MainSkillManager::~MainSkillManager() = default;

// Keeps the addresses of five controllers, which must outlive this object; armor, tactics and
// research serve only for their events. Run it once, and before contents are made: MakeContent
// falls back to a plain SkillContent while the matching pointer is null.
void MainSkillManager::Initialize(HeroStatusController& hero, ComradeStatusController& comrade,
                                  WeaponStatusController& weapon, ArmorStatusController& armor,
                                  SpecialMoveStatusController& specialMove, TacticsStatusController& tactics,
                                  ResearchDataController& research, GuardianStatusController& guardian) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "MainSkillManager");
  heroStatusController = &hero;
  comradeStatusController = &comrade;
  weaponStatusController = &weapon;
  specialMoveStatusController = &specialMove;
  guardianStatusController = &guardian;
  // While this is false, SkillTypeUpdate and OnSkillUpdate return at once, so an update of a
  // single source would not reach the merged set or the listeners.
  isSkillUpdate = true;
  // Builds one handler per kind. The auto&&... accepts whatever arguments an event carries, as
  // only the kind matters.
  auto on = [this](U kind) { return [this, kind](auto&&...) { SkillUpdate({kind}); }; };
  hero.OnLevelUpCallback += on(U::StatusLevel);
  hero.OnHeroLevelUpCallback += on(U::HeroLevel);
  comrade.OnComradeLevelUp += on(U::ComradeLevel);
  comrade.OnChangeKnowledge += on(U::Knowledge);
  weapon.OnLevelUp += on(U::WeaponLevel);
  weapon.OnItemPointLevelUp += on(U::AssultLevel);
  armor.OnLevelUp += on(U::ArmorLevel);
  armor.OnItemPointLevelUp += on(U::HeartLevel);
  specialMove.OnLevelUp += on(U::SpecialMoveLevel);
  specialMove.OnItemPointLevelUp += on(U::SmashLevel);
  tactics.OnLevelUp += on(U::TacticsLevel);
  tactics.OnItemPointLevelUp += on(U::StrategyLevel);
  specialMove.OnChangeEquipment += on(U::SpecialMoveEquip);
  specialMove.OnResearchLevelUp += on(U::SpecialMoveCategory);
  specialMove.OnChangeSpecialMoveCategory += on(U::SpecialMoveCategory);
  research.OnResearchPointLevelUp += on(U::ResearchLevel);
  guardian.OnLevelUp += on(U::GuardianLevel);
  guardian.OnSpiritPointLevelUp += on(U::SpiritLevel);
  guardian.OnChangeEquipment += on(U::GuardianEquip);
}

SkillManager& MainSkillManager::NewSkillManager() {
  // Held by unique_ptr, so the returned reference stays valid when the vector grows. A manager
  // takes part in the merged queries once it goes through AddSkillManager.
  sources_.push_back(std::make_unique<SkillManager>(*this));
  return *sources_.back();
}

// Add each source once: a second entry would count its values twice in GetValue and MultiplRate.
// The merge is hooked in before the notification because listeners may query the merged set.
void MainSkillManager::AddSkillManager(SkillManager& skillManager) {
  skillManager.OnSkillUpdateCallback += [this] { SkillTypeUpdate(); };
  skillManager.OnSkillUpdateCallback += [this] { OnSkillUpdate(); };
  skillManagerList.push_back(&skillManager);
  // Runs after the push so that the new source's first result is merged along with the others.
  skillManager.SkillUpdate();
}

void MainSkillManager::SkillUpdate() {
  // Each source's own callback would otherwise merge and notify again: five sources would mean
  // five rounds instead of the single one below. Until that merge, the merged set still shows the
  // old state.
  isSkillUpdate = false;
  for (SkillManager* source : skillManagerList) source->SkillUpdate();
  isSkillUpdate = true;
  SkillTypeUpdate();
  OnSkillUpdateCallback.Invoke();
}

void MainSkillManager::SkillUpdate(std::initializer_list<SkillUpdateType> typeList) {
  for (SkillUpdateType kind : typeList) {
    // The mask holds the kinds that current skills react to, so an event no skill depends on costs
    // one bit test. One hit is enough, since the full update covers the remaining kinds too.
    if ((skillUpdateTypeList & SkillManager::Bit(kind)) != 0) {
      SkillUpdate();
      return;
    }
  }
}

void MainSkillManager::SkillTypeUpdate() {
  if (!isSkillUpdate) return;
  // Rebuilt from empty, so ids and kinds that no source reports any longer drop out.
  skillIdList.clear();
  skillUpdateTypeList = 0;
  for (const SkillManager* source : skillManagerList) {
    for (int32_t id : source->SkillIdList()) skillIdList.insert(id);
    skillUpdateTypeList |= source->SkillUpdateTypeList();
  }
}

void MainSkillManager::OnSkillUpdate() {
  if (isSkillUpdate) OnSkillUpdateCallback.Invoke();
}

// ---- queries ----

std::vector<int32_t> MainSkillManager::SkillIdList() const {
  // Callers get a sorted copy, ascending whatever order the set keeps.
  std::vector<int32_t> ids(skillIdList.begin(), skillIdList.end());
  std::sort(ids.begin(), ids.end());
  return ids;
}

float MainSkillManager::GetValue(int32_t id) const {
  if (!IsContains(id)) return 0.0f;
  float sum = 0.0f;
  // Sources add up in percent points, so 20 and 50 make 70.
  for (const SkillManager* source : skillManagerList) sum += source->GetValue(id);
  return sum;
}

float MainSkillManager::MultiplRate(int32_t id) const {
  if (!IsContains(id)) return 1.0f;
  float rate = 1.0f;
  // Here the sources multiply: 20 and 50 give 1.2 * 1.5 = 1.8, where the sum would give 1.7. A
  // source without the id has to answer 0 to leave the product unchanged.
  for (const SkillManager* source : skillManagerList) rate *= source->GetValue(id) / 100.0f + 1.0f;
  return rate;
}

NumeralEx MainSkillManager::GetMultiplRate(int32_t id) const { return NumeralEx(MultiplRate(id)); }

std::vector<float> MainSkillManager::GetValues(int32_t id) const {
  std::vector<float> values;
  if (!IsContains(id)) return values;
  // Sources without the id get no entry, so positions in the result do not match those in
  // skillManagerList.
  for (const SkillManager* source : skillManagerList)
    if (source->IsContains(id)) values.push_back(source->GetValue(id));
  return values;
}

std::vector<float> MainSkillManager::GetParcents(int32_t id) const {
  std::vector<float> values = GetValues(id);
  // A value of 25 becomes 0.25 here and 1.25 in GetRates.
  for (float& v : values) v /= 100.0f;
  return values;
}

std::vector<float> MainSkillManager::GetRates(int32_t id) const {
  std::vector<float> values = GetParcents(id);
  for (float& v : values) v += 1.0f;
  return values;
}

MainSkillManager::ContentList MainSkillManager::GetContents(int32_t id) const {
  ContentList contents;
  if (!IsContains(id)) return contents;
  for (const SkillManager* source : skillManagerList) {
    const auto& list = source->ContentsOf(id);
    contents.insert(contents.end(), list.begin(), list.end());
  }
  return contents;
}

NumeralEx MainSkillManager::GetWeaponAttackUpValue(int32_t id) const {
  // Built on the sum and not on GetMultiplRate: sources with 20 and 30 give 1.5 rather than 1.56.
  // The three guardian getters below work alike.
  return NumeralEx(GetValue(id + WeaponReinforceIdOffset) / 100.0f + 1.0f);
}
NumeralEx MainSkillManager::GetGuardianDamageAttackUpValue(int32_t id) const {
  return NumeralEx(GetValue(id + GuardianDamageAttackUpIdOffset) / 100.0f + 1.0f);
}
NumeralEx MainSkillManager::GetGuardianStatusAttackUpValue(int32_t id) const {
  return NumeralEx(GetValue(id + GuardianStatusAttackUpIdOffset) / 100.0f + 1.0f);
}
NumeralEx MainSkillManager::GetGuardianStatusHpUpValue(int32_t id) const {
  return NumeralEx(GetValue(id + GuardianStatusHpUpIdOffset) / 100.0f + 1.0f);
}

NumeralEx MainSkillManager::GetSpecialMoveDamageUpValue(SpecialMoveType move) const {
  // Skills tied to one move have the move's number plus an offset as their id, with a separate
  // offset for each effect, so the lookup needs no table.
  return GetMultiplRate(static_cast<int32_t>(move) + SpecialMoveDamageUpIdOffset);
}
float MainSkillManager::GetSpecialMoveAdditionValue(SpecialMoveType move) const {
  return GetValue(static_cast<int32_t>(move) + SpecialMoveAdditionIdOffset);
}
NumeralEx MainSkillManager::GetSpecialMoveCoolTimeRate(SpecialMoveType move) const {
  // A negative value shortens the time: a single source with -20 gives a factor of 0.8.
  return GetMultiplRate(static_cast<int32_t>(move) + SpecialMoveCoolTimeIdOffset);
}
bool MainSkillManager::IsSpecialMoveTransform(SpecialMoveType move) const {
  return IsContains(static_cast<int32_t>(move) + SpecialMoveTransformIdOffset);
}
bool MainSkillManager::IsSpecialMoveTransform(SpecialMoveType move, float& rate) const {
  const int32_t key = static_cast<int32_t>(move) + SpecialMoveTransformIdOffset;
  // Written even when no source has the skill, so the return value has to decide whether the rate
  // means anything.
  rate = GetValue(key) / 100.0f;
  return IsContains(key);
}
bool MainSkillManager::IsSpecialMoveReinforce4(SpecialMoveType move, float& value) const {
  const int32_t key = static_cast<int32_t>(move) + Reinforce4IdOffset;
  value = GetValue(key);
  return IsContains(key);
}

MainSkillManager::ContentList MainSkillManager::GetSpecialMoveInvocationList() const {
  ContentList contents;
  // Undefined numbers inside the range are skipped. A move numbered past 400023 would add nothing
  // to the list until the bound is raised.
  for (int32_t move = 400001; move <= 400023; ++move) {
    if (!IsDefined(static_cast<SpecialMoveType>(move))) continue;
    const int32_t coolTime = move + SpecialMoveCoolTimeInvocationIdOffset;
    const int32_t comrade = move + SpecialMoveComradeAttackInvocationIdOffset;
    const bool hasCoolTime = IsContains(coolTime);
    const bool hasComrade = IsContains(comrade);
    if (!hasCoolTime && !hasComrade) continue;
    // Results come out by move, then by source, with a source's cool-time contents ahead of its
    // comrade-attack ones.
    for (const SkillManager* source : skillManagerList) {
      if (hasCoolTime) {
        const auto& list = source->ContentsOf(coolTime);
        contents.insert(contents.end(), list.begin(), list.end());
      }
      if (hasComrade) {
        const auto& list = source->ContentsOf(comrade);
        contents.insert(contents.end(), list.begin(), list.end());
      }
    }
  }
  return contents;
}

MainSkillManager::ContentList MainSkillManager::GetRandomSpecialMoveInvocationList() const {
  ContentList contents;
  // The order of RandomInvocationList sets the order of the result.
  for (T type : RandomInvocationList) {
    const auto add = GetContents(type);
    contents.insert(contents.end(), add.begin(), add.end());
  }
  return contents;
}

bool MainSkillManager::IsContainsSpecialMoveCategoryGrant(SpecialMoveCategory category) const {
  return IsContains(static_cast<int32_t>(category) + SpecialMoveCategoryGrantIdOffset);
}

std::vector<SpecialMoveCategory> MainSkillManager::GetSpecialMoveCategoryGrantList() const {
  std::vector<SpecialMoveCategory> list;
  // Categories are tried in ascending order, which is also the order of the result; one numbered
  // above 5 would not be found.
  for (int32_t c = 1; c <= 5; ++c)
    if (IsContainsSpecialMoveCategoryGrant(static_cast<SpecialMoveCategory>(c)))
      list.push_back(static_cast<SpecialMoveCategory>(c));
  return list;
}

NumeralEx MainSkillManager::GetSpecialMoveCategoryDamageUpValue(const std::vector<SpecialMoveCategory>& categories) const {
  NumeralEx value(1.0);
  for (SpecialMoveCategory c : categories) {
    int32_t n = 0;
    // Without the controller the count stays 0 and only the category's own rate applies.
    if (specialMoveStatusController != nullptr)
      n = SkillContentDetail::CountOf(specialMoveStatusController->CategoryCountList(), c);
    value = value * GetMultiplRate(static_cast<int32_t>(c) + SpecialMoveCategoryDamageUpIdOffset);
    // The count bonuses stack: a count of 3 multiplies in the skills for counts 1, 2 and 3, and a
    // count above 6 adds nothing more. The ids of these skills must be consecutive, and the same
    // ids serve every category.
    for (int32_t k = 1; k <= std::min(n, 6); ++k)
      value = value * GetMultiplRate(static_cast<int32_t>(T::SpecialMoveCategoryCount1AttackUp) - 1 + k);
  }
  return value;
}

NumeralEx MainSkillManager::GetSpecialMoveCategoryCoolTimeRate(const std::vector<SpecialMoveCategory>& categories) const {
  NumeralEx value(1.0);
  for (SpecialMoveCategory c : categories)
    value = value * GetMultiplRate(static_cast<int32_t>(c) + SpecialMoveCategoryCoolTimeIdOffset);
  return value;
}

NumeralEx MainSkillManager::GetKnowledgeEquipDamageUp(const std::vector<KnowledgeType>& types) const {
  NumeralEx value(1.0);
  for (std::size_t i = 0; i < types.size(); ++i) {
    // The search covers only the entries before i, so a repeated type is skipped: Fire, Fire,
    // Water applies Fire once and Water once.
    if (std::find(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(i), types[i]) !=
        types.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    value = value * GetMultiplRate(static_cast<int32_t>(types[i]) + KnowledgeEquipDamageUpIdOffset);
  }
  return value;
}

float MainSkillManager::GetKnowledgeEquipSpeedUp(const std::vector<KnowledgeType>& types) const {
  float value = 0.0f;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (std::find(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(i), types[i]) !=
        types.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    // Adds fractions starting from 0, unlike the damage rate above: 10 and 15 for two types give
    // 0.25, an increase and not a factor.
    value += GetValue(static_cast<int32_t>(types[i]) + KnowledgeEquipSpeedUpIdOffset) / 100.0f;
  }
  return value;
}

NumeralEx MainSkillManager::GetRaritySpecialMoveDamageUpRate(RarityType rarity) const {
  const auto r = static_cast<int32_t>(rarity);
  // Outside 1 to 7 the rate stays neutral and no id is looked up. Rarity 3 reads id 1103.
  if (r < 1 || r > 7) return NumeralEx(1.0);
  return GetMultiplRate(1100 + r);
}

NumeralEx MainSkillManager::GetSlotSpecialMoveDamageUpRate(int32_t slotIndex) const {
  // Slots count from 0 while the ids start at 6001, so slot 2 reads 6003 and slot 5 reads 6006.
  // The cool-time rates below use 6101 to 6106 in the same way.
  if (slotIndex < 0 || slotIndex > 5) return NumeralEx(1.0);
  return GetMultiplRate(6001 + slotIndex);
}

NumeralEx MainSkillManager::GetSlotSpecialMoveCoolTimeRate(int32_t slotIndex) const {
  if (slotIndex < 0 || slotIndex > 5) return NumeralEx(1.0);
  return GetMultiplRate(6101 + slotIndex);
}

// ---- contents ----

std::shared_ptr<SkillContent> MainSkillManager::GetSkillContent(const SkillData& skillData,
                                                                const Data::SkillRequestMasterData& requestData) const {
  // Starts at the top level, where a multi request may still open its list of rows.
  return MakeContent(skillData, requestData, false);
}

// Picks the content class by the row's type and gives it the controller that knows the condition.
// The contents receive the addresses of skillData and, for the single kinds, of the row, so both
// must outlive them. A kind whose controller is not set leaves the switch and gets the plain
// content at the end.
std::shared_ptr<SkillContent> MainSkillManager::MakeContent(const SkillData& skillData,
                                                            const Data::SkillRequestMasterData& row,
                                                            bool isSubRow) const {
  using R = SkillRequestType;
  const int32_t id = row.Id();
  switch (row.Type()) {
    case R::HeroLevel:
    case R::HeroStatusLevel:
      if (heroStatusController)
        return std::make_shared<HeroStatusRequestSkillContent>(heroStatusController, &skillData, id, &row);
      break;
    case R::KnowledgeTotalCount:
    case R::KnowledgeEachCountUpward:
    case R::KnowledgePerCount:
    case R::ComradeLevel:
    case R::ComradeEquip:
    case R::ComradeLevelCount:
    case R::KnowledgeEachCountMatch:
    case R::KnowledgeAnyCount:
      if (comradeStatusController)
        return std::make_shared<ComradeStatusRequestSkillContent>(comradeStatusController, &skillData, id, &row);
      break;
    case R::SpecialMoveCategoryTotalCount:
    case R::SpecialMoveCategoryEachCountUpward:
    case R::SpecialMoveCategoryPerCount:
    case R::SpecialMoveLevelCount:
    case R::EmptySpecialMoveCount:
      if (specialMoveStatusController)
        return std::make_shared<SpecialMoveStatusRequestSkillContent>(specialMoveStatusController, &skillData, id, &row);
      break;
    case R::WeaponLevelCount:
      if (weaponStatusController)
        return std::make_shared<WeaponStatusRequestSkillContent>(weaponStatusController, &skillData, id, &row);
      break;
    case R::GuardianEquip:
    case R::GuardianNotEquip:
    case R::GuardianSortie:
      if (guardianStatusController)
        return std::make_shared<GuardianStatusRequestSkillContent>(guardianStatusController, &skillData, id, &row);
      break;
    case R::MultiRequest:
      // The rows a multi request lists are plain kinds; one that is itself a multi
      // request would list the same rows again, so it counts as no condition.
      if (!isSubRow) {
        std::vector<std::shared_ptr<SkillContent>> subs;
        // Each listed row becomes a content of its own, in list order; passing true ends the
        // recursion after this one step.
        for (const auto* sub : skillData.SubSkillRequestDataList()) subs.push_back(MakeContent(skillData, *sub, true));
        return std::make_shared<MultiRequestSkillContent>(std::move(subs), &skillData, id);
      }
      break;
    default:
      break;
  }
  return std::make_shared<SkillContent>(&skillData, id);
}

std::shared_ptr<MainSkillManager::Sprite> MainSkillManager::GetSkillIcon(int32_t id) {
  // An icon is fetched on the first request for its id and shared from then on.
  if (const auto it = skillIconList.find(id); it != skillIconList.end()) return it->second;
  const std::string fileName = SkillIconFileNameDefine::FileName(id);
  std::shared_ptr<Sprite> icon;
  // A source set here takes the place of the app's resources and is asked with the same file name.
  if (iconSource_) {
    icon = iconSource_(fileName);
  } else if (ResourceManager* resource = AppRootResource()) {
    icon = resource->GetIconSkill(fileName);
  }
  skillIconList.emplace(id, icon);
  return icon;
}

RarityType MainSkillManager::GetRarity(Orvane::SkillType type) {
  const auto n = static_cast<int32_t>(type);
  // Types 1001 to 1007 map to rarities 1 to 7, so 1004 gives 4; other types have none.
  if (n >= 1001 && n <= 1007) return static_cast<RarityType>(n - 1000);
  return RarityType::None;
}

}  // namespace Orvane
