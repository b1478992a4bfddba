/*
 * Adds up the values of a source's skill contents under integer keys and gathers the kinds of
 * state change tied to them. SetSkillData builds the contents and stores them in their owners, the
 * equip methods choose which owner ids count, and SkillUpdate then rebuilds the totals. It passes
 * each marked owner to CountOwner, which feeds its contents to AddValue, and that fills the value,
 * content and change-kind members together. Changing owners or marks leaves the old totals
 * readable until SkillUpdate runs.
 */
#include "state/characters/SkillManager.h"

#include <algorithm>

#include "state/characters/MainSkillManager.h"

namespace Orvane {

namespace {

using U = SkillManager::SkillUpdateType;
using T = Orvane::SkillType;

// Bits({SpecialMoveEquip, SpecialMoveCategory}) sets bits 9 and 10, so 512 + 1024 = 1536.
constexpr SkillManager::SkillUpdateTypeSet Bits(std::initializer_list<U> kinds) {
  SkillManager::SkillUpdateTypeSet set = 0;
  for (U kind : kinds) set |= SkillManager::Bit(kind);
  return set;
}

// The change kinds a request of this kind reads.
SkillManager::SkillUpdateTypeSet RequestKinds(SkillRequestType type) {
  using R = SkillRequestType;
  switch (type) {
    case R::HeroLevel: return Bits({U::HeroLevel});
    case R::HeroStatusLevel: return Bits({U::StatusLevel});
    case R::KnowledgeTotalCount:
    case R::KnowledgeEachCountUpward:
    case R::KnowledgePerCount:
    case R::ComradeEquip:
    case R::KnowledgeEachCountMatch:
    case R::KnowledgeAnyCount: return Bits({U::Knowledge});
    case R::ComradeLevel:
    case R::ComradeLevelCount: return Bits({U::ComradeLevel});
    case R::SpecialMoveCategoryTotalCount:
    case R::SpecialMoveCategoryEachCountUpward:
    case R::SpecialMoveCategoryPerCount: return Bits({U::SpecialMoveEquip, U::SpecialMoveCategory});
    case R::SpecialMoveLevelCount: return Bits({U::SpecialMoveLevel});
    case R::EmptySpecialMoveCount: return Bits({U::SpecialMoveEquip});
    case R::WeaponLevelCount: return Bits({U::WeaponLevel});
    case R::GuardianEquip:
    case R::GuardianNotEquip:
    case R::GuardianSortie: return Bits({U::GuardianEquip});
    // MultiRequest lands here too and gives 0; AddSkillUpdateTypeByRequest expands it into its
    // rows first.
    default: return 0;
  }
}

}  // namespace

// Shared result for keys without contents, so ContentsOf can return a reference even on a miss.
const SkillManager::ContentList SkillManager::EmptyList;

SkillManager::SkillManager(MainSkillManager& main) : mainSkillManager(&main) { main.AddSkillManager(*this); }

void SkillManager::SetSkillData(ISkillParent& skillParent) {
  ContentList contents;
  for (const SkillData* line : skillParent.SkillDataList())
    contents.push_back(mainSkillManager->GetSkillContent(*line, line->MainSkillRequestData()));
  skillParent.SetSkillContent(std::move(contents));
  // Only the owner's address is kept, so it must outlive its entry here. Marked ids are left
  // alone.
  skillParentList.clear();
  skillParentList.emplace(skillParent.Id(), &skillParent);
}

void SkillManager::SetSkillData(const std::vector<ISkillParent*>& parents) {
  std::unordered_map<int32_t, ISkillParent*> byId;
  for (ISkillParent* parent : parents) {
    ContentList contents;
    for (const SkillData* line : parent->SkillDataList())
      contents.push_back(mainSkillManager->GetSkillContent(*line, line->MainSkillRequestData()));
    parent->SetSkillContent(std::move(contents));
    // With duplicate ids the first owner stays in the map; a later one still receives its contents
    // but is not found by SkillUpdate.
    byId.emplace(parent->Id(), parent);
  }
  skillParentList = std::move(byId);
}

void SkillManager::SetSkillEquip(const std::vector<int32_t>& idList) {
  ClearSkillEquip();
  AddSkillEquip(idList);
}

void SkillManager::AddSkillEquip(const std::vector<int32_t>& idList) {
  for (int32_t id : idList) AddSkillEquip(id);
}

void SkillManager::AddSkillEquip(int32_t id) {
  // The set rejects an id already marked, so a repeated add keeps its first position and no owner
  // counts twice.
  if (equipList.insert(id).second) equipOrder.push_back(id);
}

void SkillManager::RemoveSkillEquip(const std::vector<int32_t>& idList) {
  for (int32_t id : idList) RemoveSkillEquip(id);
}

void SkillManager::RemoveSkillEquip(int32_t id) {
  // Set and vector hold the same ids, so after a successful erase the find cannot miss. A change
  // to one without the other would break this.
  if (equipList.erase(id) != 0) equipOrder.erase(std::find(equipOrder.begin(), equipOrder.end(), id));
}

void SkillManager::ClearSkillEquip() {
  equipList.clear();
  equipOrder.clear();
}

void SkillManager::SkillUpdate() {
  // Before calculation starts, the old totals stay and the callback does not run.
  if (!mainSkillManager->IsStartCalculation()) return;
  valueTotalList.clear();
  contentsList.clear();
  skillUpdateTypeList = 0;
  for (int32_t id : equipOrder) {
    const auto it = skillParentList.find(id);
    // An id may be marked before its owner is set; until then it is skipped.
    if (it == skillParentList.end() || it->second == nullptr) continue;
    CountOwner(*it->second);
  }
  // Runs after all owners are counted, so listeners read finished totals.
  OnSkillUpdateCallback.Invoke();
}

void SkillManager::CountOwner(ISkillParent& owner) {
  const ContentList& contents = owner.SkillContentList();
  if (!owner.IsRequestConnection()) {
    // Without a chain the result of AddValue is ignored: an invalid content does not hold back the
    // others.
    for (const auto& content : contents)
      if (content) AddValue(content);
    return;
  }
  // A chain: the numbers in the order they first occur, each counted whole, and none
  // after a number one of whose contents did not count.
  std::vector<int32_t> numbers;
  for (const auto& content : contents) {
    if (!content) continue;
    const int32_t number = content->GetSkillData()->SkillNumber();
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }
  for (int32_t number : numbers) {
    bool all = true;
    // AddValue stands left of && so that it still runs after a failure. With numbers 1, 1, 2 and
    // the first content invalid, the second 1 is counted, then the chain stops before 2.
    for (const auto& content : contents)
      if (content && content->GetSkillData()->SkillNumber() == number) all = AddValue(content) && all;
    if (!all) return;
  }
}

bool SkillManager::AddValue(const std::shared_ptr<SkillContent>& data) {
  const T type = data->GetSkillType();
  // Counts nothing but returns true, so an empty type does not break a chain.
  if (type == T::None) return true;
  if (!data->IsValidity()) return false;
  const int32_t n = static_cast<int32_t>(type);
  int32_t key = n;
  SkillUpdateTypeSet kinds = 0;
  if (n >= 5001 && n <= 5006) {
    static constexpr U kLevels[] = {U::AssultLevel, U::HeartLevel, U::SmashLevel,
                                    U::StrategyLevel, U::ResearchLevel, U::SpiritLevel};
    // The type's offset picks the kind: 5003 gives index 2, SmashLevel. The table order must
    // follow the type numbers.
    kinds = Bit(kLevels[n - 5001]);
  } else if ((n >= 6001 && n <= 6006) || (n >= 6101 && n <= 6106)) {
    kinds = Bit(U::SpecialMoveEquip);
  } else if (n >= 8001 && n <= 8004) {
    static constexpr U kTotals[] = {U::WeaponLevel, U::ArmorLevel, U::SpecialMoveLevel, U::TacticsLevel};
    kinds = Bit(kTotals[n - 8001]);
  } else if (n >= 101000 && n <= 107000 && n % 1000 == 0) {
    // Types bound to a target get a key per target, so each has its own total: 101000 with move
    // number 3 gives 3 - 299000 = -298997.
    key = static_cast<int32_t>(data->SkillSpecialMove()) + (n - 400000);
  } else if (n == 201000 || n == 202000 || n == 203000) {
    key = static_cast<int32_t>(data->SkillSpecialMoveCategory()) + n;
    kinds = Bit(U::SpecialMoveCategory);
  } else if (n == 301000 || n == 302000) {
    key = static_cast<int32_t>(data->SkillKnowledge()) + n;
    kinds = Bit(U::Knowledge);
  } else if (n == 401000) {
    key = data->StatusId() + MainSkillManager::WeaponReinforceIdOffset;
  } else if (n == 501000 || n == 502000 || n == 503000) {
    // For example, 501000 with status id 12 gives 12 - 99000 = -98988.
    key = data->StatusId() + (n - 600000);
  }
  skillUpdateTypeList |= kinds;
  AddSkillUpdateTypeByRequest(*data, data->GetSkillData()->MainSkillRequestData());
  skillUpdateTypeList |= Bit(U::SpecialMoveCategory);
  // A new key starts at 0, and contents sharing a key add up.
  valueTotalList[key] += data->Value();
  contentsList[key].push_back(data);
  return true;
}

void SkillManager::AddSkillUpdateTypeByRequest(const SkillContent& skillContent,
                                               const Data::SkillRequestMasterData& requestData) {
  if (requestData.Type() == SkillRequestType::MultiRequest) {
    // The multi row itself names no kind, so the kinds of its listed rows are joined. A multi
    // request among those rows would add nothing, as it is not expanded again.
    for (const auto* row : skillContent.GetSkillData()->SubSkillRequestDataList())
      skillUpdateTypeList |= RequestKinds(row->Type());
    return;
  }
  skillUpdateTypeList |= RequestKinds(requestData.Type());
}

float SkillManager::GetValue(int32_t id) const {
  const auto it = valueTotalList.find(id);
  // A missing key and a total of zero both read as 0; IsContains tells them apart.
  return it == valueTotalList.end() ? 0.0f : it->second;
}

SkillManager::ContentList SkillManager::GetContents(int32_t id) const { return ContentsOf(id); }

// The reference points into the map that SkillUpdate clears, so don't hold it across an update;
// GetContents returns a copy for that.
const SkillManager::ContentList& SkillManager::ContentsOf(int32_t id) const {
  const auto it = contentsList.find(id);
  return it == contentsList.end() ? EmptyList : it->second;
}

std::vector<int32_t> SkillManager::SkillIdList() const {
  std::vector<int32_t> ids;
  ids.reserve(valueTotalList.size());
  // The ids come in hash map order, which is unspecified; sort them where order matters.
  for (const auto& [id, value] : valueTotalList) ids.push_back(id);
  return ids;
}

}  // namespace Orvane
