/*
 * Keeps the reincarnation count, derives the master row that belongs to it, and handles the
 * previous-life dungeon from its release to its reward. Initialize loads the saved state and,
 * while the dungeon is still locked, listens for hero level-ups to announce the release once.
 * Changes to the count and the clear mark only raise dirty flags that SaveReincarnation writes
 * later, whereas a reincarnation request is written at once. The clear reward compares the saved
 * previous life with the current treasures and trainings, so its amounts must be worked out before
 * those are raised.
 */
#include "state/progression/ReincarnationController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Define.h"
#include "core/TemporaryDataStorage.h"
#include "platform/engine/Log.h"
#include "shell/AppRootAccess.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "state/progression/StageDataController.h"
#include "state/progression/TrainingDataController.h"
#include "store/DataStore.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

// Ids that Define treats as infinite keep the full number in a box; for others the value passes
// through a double on its way to Define::GetValue.
std::unique_ptr<Utility::INumeralEx> AmountOf(int32_t id, const Utility::NumeralEx& value) {
  if (Define::IsInfinity(id)) return std::make_unique<Utility::NumeralExBox>(value);
  return Define::GetValue(id, static_cast<double>(value));
}

// Takes over ownership of the amount, which is moved into the item.
AddItemData Grant(int32_t id, std::unique_ptr<Utility::INumeralEx> amount) {
  AddItemData item(id);
  item.SetCount(std::move(amount));
  return item;
}

}  // namespace

ReincarnationController::ReincarnationController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "ReincarnationController");
}

// An exact row wins. Otherwise the row with count -1 holds the increments per further
// reincarnation, applied to the highest listed row. Without any ordinary row the result is empty,
// which callers must handle.
std::optional<Data::ReincarnationMasterData> ReincarnationController::MasterRowOf(
    const std::vector<Data::ReincarnationMasterData>& rows, int32_t count) {
  const Data::ReincarnationMasterData* last = nullptr;
  const Data::ReincarnationMasterData* inc = nullptr;
  for (const auto& row : rows) {
    if (row.ReincarnationCount() == count) return row;
    if (row.ReincarnationCount() == -1)
      inc = &row;
    else if (last == nullptr || row.ReincarnationCount() > last->ReincarnationCount())
      last = &row;
  }
  if (last == nullptr) return std::nullopt;
  // A count in a gap below the highest row, or beyond it without an increment row, falls back to
  // the highest row unchanged. With rows 0, 1 and 5, a count of 3 gets row 5.
  if (inc == nullptr || count < last->ReincarnationCount()) {
    platform::engine::Log::Error(fmt::format("reincarnation count {}: no row and nothing to extrapolate from", count));
    return last != nullptr ? std::optional(*last) : std::nullopt;
  }
  const int32_t d = count - last->ReincarnationCount();
  // The triangular number, in single precision as the table's designers computed it.
  const auto t = static_cast<int32_t>(std::ceil((static_cast<float>(d) * 0.5f) * static_cast<float>(d + 1)));
  // Hero levels grow evenly, stage ids by one more each time. Three past a last row with level 50
  // and stage 100, increments of 5 and 10 give level 65 and stage 100 + 30 + 6 = 136, in steps of
  // 11, 12 and 13.
  return Data::ReincarnationMasterData(
      count, last->PreviousDungeonPossibleHeroLevel() + inc->PreviousDungeonPossibleHeroLevel() * d,
      last->PreviousDungeonLevelStageId() + inc->PreviousDungeonLevelStageId() * d + t,
      last->PreviousDungeonGoldStageId() + inc->PreviousDungeonGoldStageId() * d + t,
      last->PossibleReincarnationHeroLevel() + inc->PossibleReincarnationHeroLevel() * d,
      last->OpenRankingBattleHeroLevel() + inc->OpenRankingBattleHeroLevel() * d);
}

// An id of 0 means no subscription, so repeated calls do nothing.
void ReincarnationController::UnsubscribeHero() {
  if (heroStatusController_ != nullptr && heroLevelUpId_ != 0)
    heroStatusController_->OnHeroLevelUpCallback.Remove(heroLevelUpId_);
  heroLevelUpId_ = 0;
}

void ReincarnationController::Initialize(HeroStatusController& heroStatusController,
                                         StageDataController& stageDataController) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "ReincarnationController");
  // Must run before the pointer is replaced, or a second Initialize would leave the handler
  // registered on the earlier hero controller.
  UnsubscribeHero();
  heroStatusController_ = &heroStatusController;
  stageDataController_ = &stageDataController;
  reincarnationCount_ = Data::DataStore::Reincarnation::LoadReincarnationCount();
  isClearPreviousLifeDungeon_ = Data::DataStore::Reincarnation::LoadClearPreviousLifeDungeon();
  previousLifeDungeonSaveData_ = Data::DataStore::Reincarnation::LoadPreviousLifeDungeonData();
  previousLifeSaveData_ = Data::DataStore::Reincarnation::LoadPreviousLifeData();
  const auto* master = PlayerDataManager::MasterData();
  masterData_ = master != nullptr ? MasterRowOf(master->ReincarnationMasterDataList(), reincarnationCount_)
                                  : std::nullopt;

  // Only a release that happens in play is announced; one already reached is read directly.
  if (!IsReleaseMemoryOfPreviousLifeDungeon() && !isClearPreviousLifeDungeon_ && reincarnationCount_ > 0) {
    // The handler may outlive this controller, so it checks the weak pointer before it touches any
    // member.
    std::weak_ptr<bool> alive = alive_;
    heroLevelUpId_ = heroStatusController.OnHeroLevelUpCallback.Add([this, alive] {
      if (alive.expired() || !IsReleaseMemoryOfPreviousLifeDungeon()) return;
      // Removed before the event goes out, so later level-ups do not announce the release again.
      UnsubscribeHero();
      OnReleaseDungeon.Invoke();
    });
  }

  if (Utility::TemporaryDataStorage* storage = AppRootStorage())
    storage->Add(TempKey::ReincarnationCount, reincarnationCount_);
  isDirty_ = false;
  isCountDirty_ = false;
}

void ReincarnationController::SaveReincarnation() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "ReincarnationController");
  // The count has its own flag because it is written separately from the clear mark; either can be
  // saved without the other.
  if (isCountDirty_) Data::DataStore::Reincarnation::SaveReincarnationCount(reincarnationCount_);
  isCountDirty_ = false;
  if (!isDirty_) return;
  Data::DataStore::Reincarnation::SaveClearPreviousLifeDungeon(isClearPreviousLifeDungeon_);
  isDirty_ = false;
}

void ReincarnationController::SetReincarnationCount(int32_t count) {
  if (count == reincarnationCount_) return;
  reincarnationCount_ = count;
  isCountDirty_ = true;
  const auto* master = PlayerDataManager::MasterData();
  // The row is replaced before the event, so listeners already read the values of the new count.
  masterData_ = master != nullptr ? MasterRowOf(master->ReincarnationMasterDataList(), count) : std::nullopt;
  OnChangeReincarnationCount.Invoke();
}

// True only while the dungeon is open and not yet cleared. A first life, with count 0, has no
// previous one to revisit.
bool ReincarnationController::IsReleaseMemoryOfPreviousLifeDungeon() const {
  if (isClearPreviousLifeDungeon_ || reincarnationCount_ < 1 || heroStatusController_ == nullptr) return false;
  return heroStatusController_->HeroLevel() >= PreviousLifeReleaseDungeonHeroLevel();
}

// Only records the request and raises the flag; no progress is reset here.
void ReincarnationController::StartReincarnation(bool /*isResetTutorial*/) {
  Data::DataStore::Reincarnation::SaveReincarnationReset(true);
  // The request must survive a kill before the next save pass.
  Data::DataStore::Sync(Data::DataStore::SaveFileKind::Reincarnation);
  isStartReincarnation_ = true;
}

// The mark is set before the event, so listeners already see the dungeon as closed. It reaches the
// store with the next SaveReincarnation.
void ReincarnationController::ClearMemoryOfPreviousLifeDungeon() {
  isClearPreviousLifeDungeon_ = true;
  isDirty_ = true;
  OnClearDungeon.Invoke();
}

// The entry price is 30 times the gold of the row's gold stage: 200 gold there makes 6000. Without
// a stage controller or master row it is 0.
Utility::NumeralEx ReincarnationController::GetPreviousLifeDungeonChallengeUseGold() const {
  if (stageDataController_ == nullptr || !masterData_) return Utility::NumeralEx(0);
  return stageDataController_->GetStageStatusData(masterData_->PreviousDungeonGoldStageId()).Gold * 30;
}

// Builds the list without granting anything. Saved weapons, armor, special moves, tactics and
// items come back as they are; treasure and training levels already regained in this life are
// turned into fragments and protein.
std::vector<AddItemData> ReincarnationController::GetClearRewardList(PlayerDataManager& playerDataManager) const {
  std::vector<AddItemData> list;
  const Data::PreviousLifeSaveData& saved = previousLifeSaveData_;
  for (const auto* rows : {&saved.WeaponDataList(), &saved.ArmorDataList(), &saved.SpecialMoveDataList(),
                           &saved.TacticsDataList()})
    for (const auto& row : *rows) list.emplace_back(row.Id(), row.Value());
  for (const auto& row : saved.ItemDataList()) list.push_back(Grant(row.Id(), row.Value()));

  HiddenTreasureStatusController& treasures = playerDataManager.GetHiddenTreasureStatusController();
  Utility::NumeralEx fragments(0);
  int32_t knownRows = 0;
  for (const auto& row : saved.HiddenTreasureDataList()) {
    const HiddenTreasureStatusData* treasure = treasures.GetData(row.Id());
    if (treasure == nullptr) {
      platform::engine::Log::Warning(fmt::format("previous life: hidden treasure {} is not in the master data", row.Id()));
      continue;
    }
    ++knownRows;
    // The smaller value of both lives counts, for level and limit break separately. With level 12
    // now and 20 before, 12 is used; with 30 now, 20 is.
    fragments = fragments + treasure->GetUseHiddenTreasureFlagment(std::min(treasure->Level(), row.Value()),
                                                                   std::min(treasure->LimitBreak(), row.Value2()));
  }
  int32_t owned = 0;
  for (const auto& treasure : treasures.HiddenTreasureStatusDataList())
    if (treasure->Has()) ++owned;
  // Releases are counted the same way, by number instead of by treasure: 7 owned now against 5
  // known saved rows counts 5.
  fragments = fragments + treasures.GetReleaseUseFragmentCount(std::min(owned, knownRows));
  const auto fragmentId = static_cast<int32_t>(ItemType::HiddenTreasureFragment);
  if (fragments > 0) list.push_back(Grant(fragmentId, AmountOf(fragmentId, fragments)));

  TrainingDataController& trainings = playerDataManager.GetTrainingDataController();
  Utility::NumeralEx protein(0);
  for (const auto& row : saved.TrainingDataList()) {
    const TrainingData* training = trainings.GetTrainingData(row.Id());
    if (training == nullptr) {
      platform::engine::Log::Warning(fmt::format("previous life: training {} is not in the master data", row.Id()));
      continue;
    }
    protein = protein + training->GetUseProtein(std::min(training->Level(), row.Value()));
  }
  static constexpr auto proteinId = static_cast<int32_t>(ItemType::Protein);
  if (protein > 0) {
    // The saved items may already hold protein, so the amount is added to that entry: 500 saved
    // and 300 from trainings become one entry of 800.
    const auto it = std::find_if(list.begin(), list.end(), [](const AddItemData& i) { return i.Id() == proteinId; });
    if (it != list.end() && it->Count() != nullptr)
      it->Count()->Add(*AmountOf(proteinId, protein));
    else
      list.push_back(Grant(proteinId, AmountOf(proteinId, protein)));
  }
  return list;
}

std::vector<AddedItemData> ReincarnationController::GetClearReward(PlayerDataManager& playerDataManager) {
  // Has to come before the loops below. They raise the current levels, and the smaller-of-both
  // amounts would then also cover levels that were just given back.
  std::vector<AddItemData> list = GetClearRewardList(playerDataManager);

  HiddenTreasureStatusController& treasures = playerDataManager.GetHiddenTreasureStatusController();
  for (const auto& row : previousLifeSaveData_.HiddenTreasureDataList()) {
    HiddenTreasureStatusData* treasure = treasures.GetData(row.Id());
    if (treasure == nullptr) continue;
    // Already at least as far in both values, so nothing is raised and the treasure only needs
    // opening if it is not owned.
    if (treasure->Level() >= row.Value() && treasure->LimitBreak() >= row.Value2()) {
      if (!treasure->Has()) treasure->Open();
    } else {
      // Each value rises to the better of both lives and never drops. From level 12 and limit
      // break 3 now to 20 and 1 before, the raises are 8 and 0.
      treasure->ReincarnationLevelUp(std::max(treasure->Level(), row.Value()) - treasure->Level(),
                                     std::max(treasure->LimitBreak(), row.Value2()) - treasure->LimitBreak());
    }
  }
  treasures.Dirty();

  TrainingDataController& trainings = playerDataManager.GetTrainingDataController();
  for (const auto& row : previousLifeSaveData_.TrainingDataList()) {
    TrainingData* training = trainings.GetTrainingData(row.Id());
    if (training == nullptr) continue;
    // A training already past its old level gets a raise of 0, not a negative one; the call is
    // still made because it also passes on the saved flag.
    training->ReincarnationLevelUp(std::max(row.Value() - training->Level(), 0), row.Flag());
  }
  trainings.Dirty();

  return playerDataManager.AddItem(list, PaymentType::Free);
}

}  // namespace Orvane
