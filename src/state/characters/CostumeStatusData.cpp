/*
 * Decides who owns what within a costume set. The set keeps the save record of owned and seen
 * types, and its pieces pass grants and notices on to it while caching their own ownership flag. A
 * grant changes the record first, then refreshes the pieces concerned, then raises the set's
 * events. Evolution pieces bypass the record and follow a comrade's evolution count through a
 * subscription, so Detach has to be called before a set is dropped. Names and descriptions are
 * built on first request and then kept.
 */
#include "state/characters/CostumeStatusData.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "state/characters/ComradeStatusController.h"
#include "store/master/MasterText.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace {

bool Contains(const std::vector<CostumeType>& list, CostumeType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

// ---- every entry ----

std::string CostumeStatusData::CostumeTypeName(CostumeType costumeType) {
  return Data::GetMasterText(LocalizeSheet::Costume, "CostumeType", static_cast<int32_t>(costumeType));
}

std::string CostumeStatusData::OriginalName() const {
  // A separate flag marks the text as built, so an empty name is also kept and not looked up
  // again.
  if (!hasOriginalName_) {
    originalName_ = CostumeStatusMasterData().Name();
    hasOriginalName_ = true;
  }
  return originalName_;
}

std::string CostumeStatusData::Name() const {
  if (!hasName_) {
    name_ = MakeName();
    hasName_ = true;
  }
  return name_;
}

std::string CostumeStatusData::Description() const {
  if (!hasDescription_) {
    description_ = MakeDescription();
    hasDescription_ = true;
  }
  return description_;
}

// ---- pieces ----

SingleCostumeStatusData::SingleCostumeStatusData(CompleteSetCostumeStatusData& set,
                                                 const Data::CostumeFileMasterData& file,
                                                 std::shared_ptr<platform::assets::SpriteAsset> iconSprite)
    : CostumeStatusData(std::move(iconSprite)), set_(&set), file_(&file) {}

const Data::CostumeStatusMasterData& SingleCostumeStatusData::CostumeStatusMasterData() const {
  return set_->CostumeStatusMasterData();
}

void SingleCostumeStatusData::Add() { set_->Add(GetCostumeType()); }
bool SingleCostumeStatusData::IsNotice() const { return set_->IsNotice(GetCostumeType()); }
void SingleCostumeStatusData::SetNoticeOff() { set_->SetNoticeOff(GetCostumeType()); }
// Each piece carries the full value of the set's row, not a share of it: with 10 in the row, three
// pieces report 10 each.
int32_t SingleCostumeStatusData::GetItemPoint() const { return set_->CostumeStatusMasterData().FashionPoint(); }

// Ownership only ever turns on here, and the callback goes out at that one change. Further calls
// return at once, so they cannot announce the piece twice.
void SingleCostumeStatusData::UpdateHas() {
  if (has_) return;
  has_ = set_->IsHas(GetCostumeType());
  if (has_) OnHasCallback();
}

std::string SingleCostumeStatusData::MakeName() const {
  const std::string typeName = CostumeTypeName(GetCostumeType());
  try {
    return OriginalName() + platform::l10n::Format(ScriptLocalization::Other::Fit(), typeName);
  } catch (const platform::l10n::FormatError& e) {
    // A localized pattern that cannot be formatted costs only the type suffix; the piece still
    // gets its plain name.
    platform::engine::Log::Error(std::string("costume name: ") + e.what());
    return OriginalName();
  }
}

std::string SingleCostumeStatusData::MakeDescription() const {
  return Data::GetMasterText(LocalizeSheet::Costume, "CostumeDescription", Id()) + "\n\n" +
         CostumeTypeName(GetCostumeType());
}

EvolutionCostumeStatusData::EvolutionCostumeStatusData(CompleteSetCostumeStatusData& set,
                                                       const Data::CostumeFileMasterData& file,
                                                       std::shared_ptr<platform::assets::SpriteAsset> iconSprite,
                                                       ComradeStatusData* comrade)
    : SingleCostumeStatusData(set, file, std::move(iconSprite)), comrade_(comrade) {
  if (comrade_ != nullptr) evolutionSubscription_ = comrade_->OnEvolutionCallback.Add([this] { UpdateHas(); });
  // Picks up an evolution reached before the subscription existed. Inside a constructor the call
  // resolves to this class's version, so it compares evolution counts and does not look at the
  // save record.
  UpdateHas();
}

void EvolutionCostumeStatusData::UpdateHas() {
  if (Has() || comrade_ == nullptr) return;
  // Reaching the required count is enough: with 3 in the row, a comrade at 2 does not own the
  // look, while one at 3 or above does. Without a comrade the function has already returned and
  // the flag stays as it was.
  SetHasFlag(comrade_->EvolutionCount() >= Set().CostumeStatusMasterData().EvolutionCount());
  if (Has()) OnHasCallback();
}

// Can be called repeatedly, because the subscription number and the comrade are cleared. Ownership
// gained earlier is kept, but later evolutions no longer reach this piece.
void EvolutionCostumeStatusData::Detach() {
  if (comrade_ != nullptr && evolutionSubscription_ != 0) comrade_->OnEvolutionCallback.Remove(evolutionSubscription_);
  evolutionSubscription_ = 0;
  comrade_ = nullptr;
}

HeroCostumeStatusData::HeroCostumeStatusData(CompleteSetCostumeStatusData& set,
                                             const Data::CostumeFileMasterData& file,
                                             std::shared_ptr<platform::assets::SpriteAsset> iconSprite)
    : SingleCostumeStatusData(set, file, std::move(iconSprite)) {}

// In an evolution set the hero's piece counts as owned without any grant or callback.
bool HeroCostumeStatusData::Has() const {
  return SingleCostumeStatusData::Has() || Set().CostumeStatusMasterData().IsEvolutionCos();
}

void HeroCostumeStatusData::UpdateHas() {
  SingleCostumeStatusData::UpdateHas();
  // Asks the base class because the override above also answers true for evolution sets, where
  // nothing has been recorded.
  if (SingleCostumeStatusData::Has()) return;
  // Free once the set's other pieces are all owned; a set with no other piece gives
  // nothing for free.
  bool anyOther = false;
  // Goes through the master rows and the save record, not the piece objects, so it also works
  // while the set's constructor has built only some of them.
  for (const auto& row : Set().CostumeStatusMasterData().CostumeFileDataList()) {
    if (row.CostumeType() == CostumeType::Hero) continue;
    anyOther = true;
    if (!Set().IsHas(row.CostumeType())) return;
  }
  // Add records the type and calls this function again for the hero's piece. The base flag is then
  // set, so that second call stops at the check above.
  if (anyOther) Set().Add(CostumeType::Hero);
}

// ---- sets ----

CompleteSetCostumeStatusData::CompleteSetCostumeStatusData(ComradeStatusController& comradeStatusController,
                                                           const Data::CostumeStatusMasterData& costumeStatusMasterData,
                                                           Data::CostumeStatusSaveData costumeStatusSaveData,
                                                           std::shared_ptr<platform::assets::SpriteAsset> iconSprite)
    : CostumeStatusData(iconSprite), master_(&costumeStatusMasterData), save_(std::move(costumeStatusSaveData)) {
  for (const auto& file : master_->CostumeFileDataList()) {
    if (file.CostumeType() == CostumeType::Hero) {
      pieces_.push_back(std::make_unique<HeroCostumeStatusData>(*this, file, iconSprite));
      // The piece has to be in pieces_ first, because a free hero grant goes through Add, which
      // searches that list for the piece to refresh.
      pieces_.back()->UpdateHas();
    } else if (master_->IsEvolutionCos()) {
      // Evolution pieces check ownership in their own constructor, so unlike the other two kinds
      // they need no UpdateHas call here.
      ComradeStatusData* comrade = comradeStatusController.GetComrade(EnumExtension::GetComradeType(file.CostumeType()));
      pieces_.push_back(std::make_unique<EvolutionCostumeStatusData>(*this, file, iconSprite, comrade));
    } else {
      pieces_.push_back(std::make_unique<SingleCostumeStatusData>(*this, file, iconSprite));
      pieces_.back()->UpdateHas();
    }
  }
  // True when the set has more files than there are comrades: with 12 comrades, 13 files qualify
  // and 12 do not.
  isAllUnitCostume_ = comradeStatusController.ComradeStatusDataList().size() < master_->CostumeFileDataList().size();
}

// A set without pieces counts as owned here, while IsAnyHas answers false for it.
bool CompleteSetCostumeStatusData::Has() const {
  return std::all_of(pieces_.begin(), pieces_.end(), [](const auto& piece) { return piece->Has(); });
}

void CompleteSetCostumeStatusData::Add(CostumeType costumeType) {
  // Evolution looks cannot be granted; they follow the comrades alone, so neither the record nor
  // the events are touched.
  if (master_->IsEvolutionCos()) return;
  if (costumeType == CostumeType::All) {
    // All replaces the single entries, since IsHas takes it to cover every type: a list of Hero
    // and Comrade1 becomes just All.
    save_.SetHasList({CostumeType::All});
    for (const auto& piece : pieces_) piece->UpdateHas();
  } else {
    if (!Contains(save_.HasList(), costumeType)) save_.HasList().push_back(costumeType);
    for (const auto& piece : pieces_) {
      if (piece->GetCostumeType() != costumeType) continue;
      piece->UpdateHas();
      break;
    }
  }
  // Raised after the pieces are refreshed so that handlers read the new state, and raised again
  // even when the type was already owned.
  OnHas.Invoke(costumeType);
  OnNotice.Invoke(costumeType);
}

bool CompleteSetCostumeStatusData::IsHas(CostumeType costumeType) const {
  return Contains(save_.HasList(), CostumeType::All) || Contains(save_.HasList(), costumeType);
}

bool CompleteSetCostumeStatusData::IsAnyHas() const {
  return std::any_of(pieces_.begin(), pieces_.end(), [](const auto& piece) { return piece->Has(); });
}

bool CompleteSetCostumeStatusData::IsAllHas(const std::vector<CostumeType>* exclusionList) const {
  static const std::vector<CostumeType> kNone;
  const std::vector<CostumeType>& excluded = exclusionList != nullptr ? *exclusionList : kNone;
  auto isExcluded = [&](const auto& piece) { return Contains(excluded, piece->GetCostumeType()); };
  // With every piece excluded, the test below would be true without checking anything. An
  // evolution set that requires at least one evolution answers false instead.
  if (master_->IsEvolutionCos() && master_->EvolutionCount() > 0 &&
      std::all_of(pieces_.begin(), pieces_.end(), isExcluded))
    return false;
  return std::all_of(pieces_.begin(), pieces_.end(),
                     [&](const auto& piece) { return isExcluded(piece) || piece->Has(); });
}

bool CompleteSetCostumeStatusData::IsNotice(CostumeType costumeType) const {
  if (master_->IsEvolutionCos()) return false;
  // The notice of the whole set is kept under Hero, so marking either one as seen clears both.
  if (costumeType == CostumeType::All) costumeType = CostumeType::Hero;
  // NoticeList holds the types already seen, so a piece is new while it is owned and absent from
  // that list.
  return IsHas(costumeType) && !Contains(save_.NoticeList(), costumeType);
}

void CompleteSetCostumeStatusData::SetNoticeOff(CostumeType costumeType) {
  if (costumeType == CostumeType::All) costumeType = CostumeType::Hero;
  // The check keeps duplicates and types not yet owned out of the list; a piece obtained later can
  // then still show as new. The event goes out in either case.
  if (IsNotice(costumeType)) save_.NoticeList().push_back(costumeType);
  OnNotice.Invoke(costumeType);
}

bool CompleteSetCostumeStatusData::IsAnyId(int32_t id) const {
  if (Id() == id) return true;
  return std::any_of(pieces_.begin(), pieces_.end(), [id](const auto& piece) { return piece->Id() == id; });
}

bool CompleteSetCostumeStatusData::IsAnyId(const std::vector<int32_t>& idList) const {
  return std::any_of(idList.begin(), idList.end(), [this](int32_t id) { return IsAnyId(id); });
}

void CompleteSetCostumeStatusData::Detach() {
  // Only evolution pieces subscribe to a comrade, so the other kinds have nothing to release.
  for (const auto& piece : pieces_)
    if (auto* evolution = dynamic_cast<EvolutionCostumeStatusData*>(piece.get())) evolution->Detach();
}

std::string CompleteSetCostumeStatusData::MakeDescription() const {
  return Data::GetMasterText(LocalizeSheet::Costume, "CostumeDescription", Id());
}

}  // namespace Orvane
