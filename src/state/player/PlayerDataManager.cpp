#include "state/player/PlayerDataManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "net/UserRestClient.h"
#include "shell/Director.h"
#include "core/GameTypes.h"
#include "store/DataStore.h"

namespace Orvane {

namespace {

const Utility::MasterDataManager*& GivenMasterData() {
  static const Utility::MasterDataManager* masterData = nullptr;
  return masterData;
}

[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("state.master_data", [] { GivenMasterData() = nullptr; });

}  // namespace

void PlayerDataManager::SetMasterData(const Utility::MasterDataManager* masterData) { GivenMasterData() = masterData; }

const Utility::MasterDataManager* PlayerDataManager::MasterData() {
  if (const auto* given = GivenMasterData()) return given;
  if (Utility::SingletonBehaviour<Director>::IsNull()) return nullptr;
  return Director::I()->MasterData();
}

// Members are created in declaration order: the creation order, then the skill totals
// and the two reactive numbers.
PlayerDataManager::PlayerDataManager() = default;

void PlayerDataManager::Initialize(MainGame::AllyUnitManager* allyUnitManager,
                                   MainGame::EnemyUnitManager* enemyUnitManager) {
  UserStatusManager& user = userStatusManager_;
  auto special = [&user](SpecialStatusType type) { return user.GetSpecialStatusData(type); };
  // 1.
  allyUnitManager_ = allyUnitManager;
  mainSkillManager_.Initialize(heroStatusController_, comradeStatusController_, weaponStatusController_,
                               armorStatusController_, specialMoveStatusController_, tacticsStatusController_,
                               researchDataController_, guardianStatusController_);
  // 2-8.
  userStatusManager_.Initialize(comradeStatusController_, costumeStatusController_, rankingBattleDataController_);
  heroStatusController_.Initialize(user);
  reincarnationController_.Initialize(heroStatusController_, stageDataController_);
  weaponStatusController_.Initialize();
  armorStatusController_.Initialize();
  itemStatusController_.Initialize(*this);
  specialMoveStatusController_.Initialize();
  // 9-18.
  tacticsStatusController_.Initialize(mainSkillManager_.NewSkillManager());
  guardianStatusController_.Initialize(heroStatusController_, itemStatusController_.GetItemStatusData(ItemType::GuardianOrb),
                                       mainSkillManager_.NewSkillManager());
  sacredTreasureStatusController_.Initialize(reincarnationController_, mainSkillManager_.NewSkillManager());
  gachaDataController_.Initialize(reincarnationController_, stageDataController_,
                                  reincarnationController_.IsReincarnation(), special(SpecialStatusType::GachaCountUp1),
                                  special(SpecialStatusType::GachaCountUp2), special(SpecialStatusType::GachaLevelBoost));
  comradeStatusController_.Initialize(stageDataController_, mainSkillManager_.NewSkillManager());
  costumeStatusController_.Initialize(comradeStatusController_, reincarnationController_.IsReincarnation());
  kizunaBoostController_.Initialize(comradeStatusController_, mainSkillManager_.NewSkillManager());
  trainingDataController_.Initialize(user, heroStatusController_, itemStatusController_,
                                     mainSkillManager_.NewSkillManager());
  researchDataController_.Initialize(itemStatusController_, specialMoveStatusController_,
                                     special(SpecialStatusType::ResearchRateUp),
                                     special(SpecialStatusType::ResearchFailureRisingSuccessRateUp));
  hiddenTreasureStatusController_.Initialize(mainSkillManager_.NewSkillManager(),
                                             special(SpecialStatusType::HiddenTreasureFragmentDiscount));
  // 19-22.
  stageDataController_.Initialize(reincarnationController_, sacredTreasureStatusController_);
  dungeonDataController_.Initialize(reincarnationController_, stageDataController_, user);
  adventureDataController_.Initialize(user);
  offlineRewardController_.Initialize();
  // Saved gold and matatabi packs are hours of offline income: only now are the stage
  // and its income known.
  itemStatusController_.ConvertSavedIncomePacks();
  // 23-25.
  canningController_.Initialize(user, stageDataController_);
  bastetBenefitsController_.Initialize(stageDataController_);
  rankingBattleDataController_.Initialize(heroStatusController_, stageDataController_, reincarnationController_, user,
                                          mainSkillManager_.NewSkillManager());
  // 26-28.
  missionDataController_.Initialize(user, heroStatusController_, comradeStatusController_, weaponStatusController_,
                                    armorStatusController_, specialMoveStatusController_, tacticsStatusController_,
                                    hiddenTreasureStatusController_, kizunaBoostController_, stageDataController_,
                                    dungeonDataController_, questDataController_, gachaDataController_,
                                    canningController_, bastetBenefitsController_, enemyUnitManager);
  questDataController_.Initialize(user, heroStatusController_, comradeStatusController_, weaponStatusController_,
                                  armorStatusController_, specialMoveStatusController_, tacticsStatusController_,
                                  hiddenTreasureStatusController_, kizunaBoostController_, stageDataController_,
                                  dungeonDataController_, gachaDataController_, canningController_, enemyUnitManager);
  collectionDataController_.Initialize(mainSkillManager_.NewSkillManager(), weaponStatusController_,
                                       armorStatusController_, specialMoveStatusController_, tacticsStatusController_);
  // 29-34.
  shopDataController_.Initialize();
  passController_.Initialize(questDataController_, special(SpecialStatusType::PremiumPass));
  messageDataManager_.Initialize();
  tutorialDataController_.Initialize();
  stageCharacteristicsController_.Initialize(mainSkillManager_, mainSkillManager_.NewSkillManager(),
                                             rankingBattleDataController_);
  cooperationDataController_.Initialize();
  // 35.
  cooperationDataController_.SetPlayerDataManager(*this);
  // 36. Every source is registered: the totals start.
  mainSkillManager_.StartCalculation();
  mainSkillManager_.SkillUpdate();
  // The skill-based values now, and again at every re-total.
  PushSkillValues();
  mainSkillManager_.OnSkillUpdateCallback.Add([this] { PushSkillValues(); });
  // 41.
  UserUpdate(false);
}

void PlayerDataManager::PushSkillValues() {
  stageDataController_.AddBossBattleTime(
      mainSkillManager_.GetValue(static_cast<int32_t>(SkillType::DungeonAndBossBattleAddTime)));
}

void PlayerDataManager::SaveData(SaveDataUpload saveDataUpload) {
  weaponStatusController_.SaveWeaponData();
  armorStatusController_.SaveArmorData();
  itemStatusController_.SaveItemData();
  specialMoveStatusController_.SaveSpecialMoveData();
  tacticsStatusController_.SaveTacticsData();
  guardianStatusController_.SaveGuardianData();
  sacredTreasureStatusController_.SaveSacredTreasureData();
  costumeStatusController_.SaveCostumeData();
  heroStatusController_.SaveStatusData();
  comradeStatusController_.SaveComradeData();
  kizunaBoostController_.SaveKizunaBoostData();
  trainingDataController_.SaveTrainingData();
  researchDataController_.SaveResearchData();
  hiddenTreasureStatusController_.SaveTreasureData();
  gachaDataController_.SaveGachaData();
  adventureDataController_.SaveAdventureData();
  missionDataController_.SaveMissionData();
  questDataController_.SaveQuestData();
  collectionDataController_.SaveCollectionData();
  stageDataController_.SaveStageData();
  dungeonDataController_.SaveDungeonData();
  offlineRewardController_.SaveOfflineRewardData();
  canningController_.SaveCanningData();
  bastetBenefitsController_.SaveBastetBenefitsData();
  rankingBattleDataController_.SaveRankingData();
  userStatusManager_.SaveUserData();
  reincarnationController_.SaveReincarnation();
  messageDataManager_.SaveMessageData();
  shopDataController_.SaveShopData();
  passController_.SavePassData();
  tutorialDataController_.SaveTutorial();
  cooperationDataController_.SaveCooperationData();
  Data::DataStore::Sync();
  platform::engine::Log::Debug("セーブ完了");
  if (saveDataUpload == SaveDataUpload::Normal) UserUpdate(false);
  if (saveDataUpload == SaveDataUpload::Force) UserUpdate(true);
}

void PlayerDataManager::UserUpdate(bool isForce) {
  const double now = platform::engine::Time::UnscaledTime();
  if (!isForce && userUpdateTime_ && now - *userUpdateTime_ < kUserUpdateInterval) return;
  userUpdateTime_ = now;
  Network::UserRestClient::UploadSaveData([] { platform::engine::Log::Debug("セーブデータ送信"); }, nullptr, true);
  Network::UserRestClient::UserUpdate(heroStatusController_.MaxHeroLevel(), heroStatusController_.HeroLevel(),
                                      reincarnationController_.ReincarnationCount(), combatPoint_.Value(),
                                      stageDataController_.MaxStageId(), nullptr, nullptr, true);
}

bool PlayerDataManager::IsRelease(ReleaseRequestType releaseRequestType, float value) const {
  using T = ReleaseRequestType;
  switch (releaseRequestType) {
    case T::None:
      return true;
    case T::StageProgress:
      return static_cast<float>(stageDataController_.MaxStageId()) >= value;
    case T::MissionProgress:
      return static_cast<float>(missionDataController_.MissionNumber()) > value;
    case T::Comrade11Release:
    case T::Comrade12Release:
    case T::Comrade10Release:
    case T::OpenLag:
    case T::OpenTraining:
    case T::GetSacredTreasure:
    case T::OpenRankingBattle:
    case T::OpenCostume:
      return QueryValue(releaseRequestType) != 0.0f;
    default:
      break;
  }
  const auto raw = static_cast<int32_t>(releaseRequestType);
  if (raw >= static_cast<int32_t>(T::AttackLevel) && raw <= static_cast<int32_t>(T::OpenCostume)) {
    return QueryValue(releaseRequestType) >= value;
  }
  return true;
}

}  // namespace Orvane
