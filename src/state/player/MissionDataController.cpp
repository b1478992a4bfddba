#include "state/player/MissionDataController.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/engine/Log.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/characters/HiddenTreasureStatusController.h"
#include "state/characters/KizunaBoostController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/QuestDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/BastetBenefitsController.h"
#include "state/progression/CanningController.h"
#include "state/progression/DungeonDataController.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/StageDataController.h"
#include "store/groups/ProgressGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace {

using M = MissionType;

// Over every owned item of the kind: the levels above the first.
int32_t LevelsGained(const LevelUpItemStatusController& controller) {
  int64_t sum = 0;
  for (const LevelUpItemStatusData* item : controller.LevelUpItemStatusDataList())
    if (item->Has()) sum += item->Level() - 1;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

MissionDataController::MissionDataController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "MissionDataController");
}

void MissionDataController::Initialize(UserStatusManager& userStatusManager, HeroStatusController& heroStatusController,
                                       ComradeStatusController& comradeStatusController,
                                       WeaponStatusController& weaponStatusController,
                                       ArmorStatusController& armorStatusController,
                                       SpecialMoveStatusController& specialMoveStatusController,
                                       TacticsStatusController& tacticsStatusController,
                                       HiddenTreasureStatusController& hiddenTreasureStatusController,
                                       KizunaBoostController& kizunaBoostController,
                                       StageDataController& stageDataController,
                                       DungeonDataController& dungeonDataController,
                                       QuestDataController& questDataController,
                                       GachaDataController& gachaDataController, CanningController& canningController,
                                       BastetBenefitsController& bastetBenefitsController,
                                       IEnemyBattleEvents* enemyEvents) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "MissionDataController");
  userStatusManager_ = &userStatusManager;
  heroStatusController_ = &heroStatusController;
  comradeStatusController_ = &comradeStatusController;
  weaponStatusController_ = &weaponStatusController;
  armorStatusController_ = &armorStatusController;
  specialMoveStatusController_ = &specialMoveStatusController;
  tacticsStatusController_ = &tacticsStatusController;
  hiddenTreasureStatusController_ = &hiddenTreasureStatusController;
  kizunaBoostController_ = &kizunaBoostController;
  stageDataController_ = &stageDataController;
  dungeonDataController_ = &dungeonDataController;
  questDataController_ = &questDataController;
  gachaDataController_ = &gachaDataController;
  canningController_ = &canningController;
  bastetBenefitsController_ = &bastetBenefitsController;
  enemyEvents_ = enemyEvents;

  missionMasterDataList_.clear();
  loopMasterDataList_.clear();
  if (const auto* master = PlayerDataManager::MasterData()) {
    for (const auto& row : master->MissionMasterDataList())
      (row.IsLoop() ? loopMasterDataList_ : missionMasterDataList_).push_back(row);
  }
  auto byId = [](const Data::MissionMasterData& a, const Data::MissionMasterData& b) { return a.Id() < b.Id(); };
  std::stable_sort(missionMasterDataList_.begin(), missionMasterDataList_.end(), byId);
  std::stable_sort(loopMasterDataList_.begin(), loopMasterDataList_.end(), byId);

  missionNumber_.SetValue(Data::DataStore::Quest::LoadMissionNumber());
  missionValue_.SetValue(Data::DataStore::Quest::LoadMissionValue());
  GetMissionData();
  Bind();
}

void MissionDataController::Bind() {
  stageDataController_->OnChangeStage.Add([this] { ValueUpdate({M::StageProgress}); });
  for (int32_t stat = 1; stat <= 8; ++stat) {
    if (HeroLevelUpStatusData* data = heroStatusController_->GetLevelUpData(static_cast<HeroStatusType>(stat))) {
      const auto type = static_cast<M>(stat + 1);
      data->OnLevelUpCallback.Add([this, type](int32_t) { ValueUpdate({type}); });
    }
  }
  if (enemyEvents_ != nullptr)
    enemyEvents_->OnEnemyDefeated().Add([this, alive = std::weak_ptr<bool>(alive_)](MainGame::SoldierUnitBase&) {
      if (!alive.expired()) ValueUpdate(1, {M::EnemyClash});
    });
  for (int32_t kind = 1; kind <= 5; ++kind) {
    DungeonData* dungeon = dungeonDataController_->GetStatusData(static_cast<DungeonType>(kind));
    if (dungeon == nullptr) continue;
    const auto counting = static_cast<M>(10 + kind);
    const auto progress = static_cast<M>(45 + kind);
    dungeon->OnDungeonClear.Add([this, counting, progress, kind](int32_t count) {
      ValueUpdate(count, {counting});
      if (kind <= 4) ValueUpdate({progress});
    });
  }
  for (int32_t c = 1; c <= 10; ++c) {
    if (ComradeStatusData* comrade = comradeStatusController_->GetComrade(c)) {
      const auto type = static_cast<M>(15 + c);
      comrade->OnLevelUpCallback.Add([this, type] { ValueUpdate({type, M::ComradeLevel}); });
    }
  }
  weaponStatusController_->OnItemPointLevelUp.Add([this] { ValueUpdate({M::AssauleLevel}); });
  armorStatusController_->OnItemPointLevelUp.Add([this] { ValueUpdate({M::HeartLevel}); });
  specialMoveStatusController_->OnItemPointLevelUp.Add([this] { ValueUpdate({M::SmashLevel}); });
  tacticsStatusController_->OnItemPointLevelUp.Add([this] { ValueUpdate({M::StrategyLevel}); });
  hiddenTreasureStatusController_->OnCollectorLevelUp.Add([this] { ValueUpdate({M::CollectorLevel}); });
  for (int32_t kind = 1; kind <= 3; ++kind) {
    if (GachaData* gacha = gachaDataController_->GetGachaData(static_cast<GachaType>(kind))) {
      const auto type = static_cast<M>(31 + kind);
      gacha->OnLottery.Add([this, type](int32_t) { ValueUpdate({type, M::Summon}); });
    }
  }
  bastetBenefitsController_->OnChangeCount.Add([this] { ValueUpdate({M::AdVideoCount}); });
  kizunaBoostController_->OnLevelUpCallback.Add([this] { ValueUpdate({M::KizunaboostReinforceCount}); });
  hiddenTreasureStatusController_->OnOpen.Add([this] { ValueUpdate({M::HiddenTreasureReleaseCount}); });
  hiddenTreasureStatusController_->OnLevelUp.Add([this] { ValueUpdate({M::HiddenTreasureReinforceCount}); });
  canningController_->OnChangeActiveStatus.Add([this] { ValueUpdate({M::CanningCount}); });
  questDataController_->OnDailyChangePossibleGetReward.Add([this] { ValueUpdate({M::DailyQuest}); });
  weaponStatusController_->OnLevelUp.Add([this](int32_t) { ValueUpdate({M::WeaponArmorLevelUp}); });
  armorStatusController_->OnLevelUp.Add([this](int32_t) { ValueUpdate({M::WeaponArmorLevelUp}); });
  specialMoveStatusController_->OnLevelUp.Add([this](int32_t) { ValueUpdate({M::SpecialMoveLevelUp}); });
  tacticsStatusController_->OnLevelUp.Add([this](int32_t) { ValueUpdate({M::TacticsLevelUp}); });
}

void MissionDataController::SaveMissionData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "MissionDataController");
  // Every save brings the store up to date; a value it already holds is not written
  // again, so an unchanged save rewrites no file.
  namespace Quest = Data::DataStore::Quest;
  if (Quest::LoadMissionNumber() != MissionNumber()) Quest::SaveMissionNumber(MissionNumber());
  if (Quest::LoadMissionValue() != MissionValue()) Quest::SaveMissionValue(MissionValue());
}

void MissionDataController::GetMissionData() {
  const int32_t number = MissionNumber();
  const auto chainRow = std::find_if(missionMasterDataList_.begin(), missionMasterDataList_.end(),
                                     [number](const Data::MissionMasterData& r) { return r.Id() == number; });
  hasMission_ = true;
  if (chainRow != missionMasterDataList_.end()) {
    nowMissionData_ = *chainRow;
  } else {
    const bool pastChain = !missionMasterDataList_.empty() && number > missionMasterDataList_.back().Id();
    if (pastChain && !loopMasterDataList_.empty()) {
      const int64_t offset = int64_t{number} - missionMasterDataList_.back().Id() - 1;
      const auto loopCount = static_cast<int64_t>(loopMasterDataList_.size());
      nowMissionData_ = Data::MissionMasterData(loopMasterDataList_[static_cast<size_t>(offset % loopCount)],
                                                static_cast<int32_t>(offset / loopCount));
    } else {
      // The master data changed under the saved number: nothing to play or complete.
      hasMission_ = false;
      nowMissionData_ = Data::MissionMasterData();
      if (!missingLogged_) {
        missingLogged_ = true;
        platform::engine::Log::Error(
            pastChain ? fmt::format("mission {}: past the chain, but the master data has no loop rows", number)
                      : fmt::format("mission {}: no mission row of that number", number));
      }
    }
  }
  ValueUpdate(0);
}

bool MissionDataController::IsComplete() const {
  if (!hasMission_) return false;
  if (MissionType() == M::ComradeLevel) return MissionValue() >= ComradeCount;
  return RequestMissionValue() <= static_cast<float>(MissionValue());
}

void MissionDataController::NextMission() {
  if (!IsComplete()) return;
  const int32_t number = MissionNumber();
  const auto next = std::find_if(missionMasterDataList_.begin(), missionMasterDataList_.end(),
                                 [number](const Data::MissionMasterData& r) { return r.Id() > number; });
  if (next != missionMasterDataList_.end())
    SetMissionNumber(next->Id());
  else if (number < std::numeric_limits<int32_t>::max())
    SetMissionNumber(number + 1);
  SetMissionValue(0);
  GetMissionData();
  OnClearMission.Invoke();
}

void MissionDataController::ValueUpdate(int32_t value, std::initializer_list<Orvane::MissionType> missionTypes) {
  if (std::find(missionTypes.begin(), missionTypes.end(), MissionType()) == missionTypes.end()) return;
  ValueUpdate(value);
}

void MissionDataController::ValueUpdate(int32_t value) {
  const M type = MissionType();
  const auto number = static_cast<int32_t>(type);
  if (type >= M::EnemyClash && type <= M::ChallengeDungeon)
    SetMissionValue(Clamped(int64_t{MissionValue()} + value));
  else if (number >= 1 && number <= 49 && stageDataController_ != nullptr)
    SetMissionValue(LevelValue(type));
  OnValueChenge.Invoke();
}

int32_t MissionDataController::LevelValue(Orvane::MissionType type) const {
  const auto number = static_cast<int32_t>(type);
  switch (type) {
    case M::StageProgress: return stageDataController_->MaxStageId();
    case M::HeroAttackLevel:
    case M::HeroHitPointLevel:
    case M::HeroHitPointRecoveryLevel:
    case M::HeroAttackSpeedLevel:
    case M::HeroCriticalRateLevel:
    case M::HeroCriticalAttackRateLevel:
    case M::HeroSuperCriticalRateLevel:
    case M::HeroSuperCriticalAttackRateLevel: {
      const auto* data = heroStatusController_->GetLevelUpData(static_cast<HeroStatusType>(number - 1));
      return data != nullptr ? data->Level() : 0;
    }
    case M::ComradeLevel: {
      int32_t count = 0;
      for (const ComradeStatusData& comrade : comradeStatusController_->ComradeStatusDataList())
        if (static_cast<float>(comrade.Level()) >= RequestMissionValue()) ++count;
      return count;
    }
    case M::AssauleLevel: return weaponStatusController_->ItemPointLevel();
    case M::HeartLevel: return armorStatusController_->ItemPointLevel();
    case M::SmashLevel: return specialMoveStatusController_->ItemPointLevel();
    case M::StrategyLevel: return tacticsStatusController_->ItemPointLevel();
    case M::CollectorLevel: return hiddenTreasureStatusController_->CollectorLevel();
    case M::WeaponArmorSummon:
    case M::SpecialMoveSummon:
    case M::TacticsSummon: {
      const GachaData* gacha = gachaDataController_->GetGachaData(static_cast<GachaType>(number - 31));
      return gacha != nullptr ? gacha->TotalCount() : 0;
    }
    case M::LoginCount: return userStatusManager_->LoginCount();
    case M::AdVideoCount: return bastetBenefitsController_->AdCount();
    case M::KizunaboostReinforceCount: {
      int64_t sum = 0;
      for (const KizunaBoostData& node : kizunaBoostController_->KizunaBoostDataList()) sum += node.Level();
      return Clamped(sum);
    }
    case M::HiddenTreasureReleaseCount: {
      int32_t count = 0;
      for (const auto& treasure : hiddenTreasureStatusController_->HiddenTreasureStatusDataList())
        if (treasure->Has()) ++count;
      return count;
    }
    case M::HiddenTreasureReinforceCount: {
      int64_t sum = 0;
      for (const auto& treasure : hiddenTreasureStatusController_->HiddenTreasureStatusDataList())
        if (treasure->Has()) sum += treasure->Level() - 1;
      return Clamped(sum);
    }
    case M::CanningCount: return canningController_->TotalCount();
    case M::Summon: {
      int64_t sum = 0;
      for (int32_t kind = 1; kind <= 3; ++kind)
        if (const GachaData* gacha = gachaDataController_->GetGachaData(static_cast<GachaType>(kind)))
          sum += gacha->TotalCount();
      return Clamped(sum);
    }
    case M::DailyQuest: return questDataController_->DailyReceiveCount();
    case M::WeaponArmorLevelUp:
      return Clamped(int64_t{LevelsGained(*weaponStatusController_)} + LevelsGained(*armorStatusController_));
    case M::SpecialMoveLevelUp: return LevelsGained(*specialMoveStatusController_);
    case M::TacticsLevelUp: return LevelsGained(*tacticsStatusController_);
    case M::GoldDungeonClearProgress:
    case M::MatatabiDungeonClearProgress:
    case M::TreasureDungeonClearProgress:
    case M::BossRushDungeonClearProgress: {
      const DungeonData* dungeon = dungeonDataController_->GetStatusData(static_cast<DungeonType>(number - 45));
      return dungeon != nullptr ? dungeon->ClearMaxLevel() : 0;
    }
    default: break;
  }
  if (type >= M::Comrade1Level && type <= M::Comrade10Level) {
    const ComradeStatusData* comrade = comradeStatusController_->GetComrade(number - 15);
    return comrade != nullptr ? comrade->Level() : 0;
  }
  return MissionValue();
}

}  // namespace Orvane
