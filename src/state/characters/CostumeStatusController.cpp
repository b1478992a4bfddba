/*
 * Tracks which costume sets and pieces are owned, which piece each unit wears, the fashion level
 * fed by owned pieces, and the progress of a timed mission. Initialize has to run first: it joins
 * the master table with the saved rows into sets, builds lists of raw pointers into those sets,
 * and then requests the files of the worn pieces. A grant enters through AddItem, is recorded by
 * the set, and comes back through the set's OnHas, which refreshes points and mission state.
 * Changes raise the dirty flag, and SaveCostumeData writes only while it is raised. File loads are
 * matched to the worn piece by id when they finish.
 */
#include "state/characters/CostumeStatusController.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/TemporaryDataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"
#include "shell/RigDataAssetManager.h"
#include "shell/SpriteInstantiate.h"
#include "state/BattleEvents.h"
#include "state/characters/ComradeStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateOrderLog.h"
#include "state/player/StateServices.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"

namespace Orvane {

namespace Store = Data::DataStore::Costume;

namespace {

// The app root's rig cache and icons; without them nothing loads.
class RootFileLoader final : public ICostumeFileLoader {
 public:
  // When the app root has no rig cache, done is dropped without being called, so the files already
  // held for the unit stay in place and no change event is raised. The other two loads behave the
  // same way.
  void LoadBattleUnitRig(const std::string& folder, const std::string& file, std::function<void(RigPtr)> done) override {
    if (RigDataAssetManager* rigs = AppRootRigDataAsset()) rigs->LoadBattleUnitRig(folder, file, std::move(done));
  }
  void LoadCharacterDirectionRig(const std::string& folder, const std::string& file,
                                 std::function<void(RigPtr)> done) override {
    if (RigDataAssetManager* rigs = AppRootRigDataAsset()) rigs->LoadCharacterDirectionRig(folder, file, std::move(done));
  }
  void LoadIconCharacter(const std::string& file, std::function<void(SpritePtr)> done) override {
    if (ResourceManager* resources = AppRootResource()) resources->LoadIconCharacter(file, std::move(done));
  }
};

// The pointer lives inside a function so that it is built on first use, whatever order the static
// objects of the program are initialized in.
std::shared_ptr<ICostumeFileLoader>& GivenLoader() {
  static std::shared_ptr<ICostumeFileLoader> loader;
  return loader;
}

// Registered during static initialization. When the reset runs, the given loader is released and
// Loader() falls back to the app root's.
[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("state.costume_files", [] { GivenLoader().reset(); });

// Chosen anew on every call, so a loader given later serves the next request without touching the
// ones already under way.
ICostumeFileLoader& Loader() {
  static RootFileLoader root;
  if (GivenLoader()) return *GivenLoader();
  return root;
}

// All is left out on purpose of this list: EquipCostume expands All by calling itself for each
// type here, and an All entry would make that recursion endless.
constexpr CostumeType kUnitTypes[] = {
    CostumeType::Hero,     CostumeType::Comrade1,  CostumeType::Comrade2,  CostumeType::Comrade3, CostumeType::Comrade4,
    CostumeType::Comrade5, CostumeType::Comrade6,  CostumeType::Comrade7,  CostumeType::Comrade8, CostumeType::Comrade9,
    CostumeType::Comrade10, CostumeType::Comrade11, CostumeType::Comrade12};

// Returns a default record when there is no storage, nothing is stored under the key, or the
// stored value has another type. Initialize can then compare tokens and read the shop list without
// a separate check for a missing mission.
Data::Network::CostumeMissionHeldData StoredHeldMission() {
  Utility::TemporaryDataStorage* storage = StateServices::Storage();
  if (storage == nullptr) return {};
  try {
    return storage->Get<Data::Network::CostumeMissionHeldData>(TempKey::CostumeMissionData, {});
  } catch (const std::bad_any_cast&) {
    platform::engine::Log::Error("the stored costume mission is of another type");
    return {};
  }
}

}  // namespace

CostumeStatusController::CostumeStatusController() {
  StateOrderLog::Record(StateOrderLog::Step::Create, "CostumeStatusController");
}

CostumeStatusController::~CostumeStatusController() {
  *alive_ = false;
  // The rigs and icons here are runtime copies made by the load callbacks, so this controller has
  // to destroy them itself. Callbacks still pending test whether alive_ has expired, which happens
  // once the members are destroyed.
  for (auto& [type, file] : files_) {
    RigDataAssetInstance::Destroy(file.unitRigData);
    RigDataAssetInstance::Destroy(file.directionRigData);
    SpriteInstantiate::Destroy(file.iconSprite);
  }
}

void CostumeStatusController::SetFileLoader(std::shared_ptr<ICostumeFileLoader> loader) {
  GivenLoader() = std::move(loader);
}

// The bonus grows by a factor of AttackUpperRate per level and is added to a base of 1. Level 1
// gives 1.175 / 10 + 1 = 1.1175, and level 2 gives 1.380625 / 10 + 1 = about 1.138. Level 0 is
// handled apart because the formula would already give 1.1 there.
float CostumeStatusController::FashionAttackRateOf(int32_t level) {
  if (level <= 0) return 1.0f;
  return std::pow(AttackUpperRate, static_cast<float>(level)) / 10.0f + 1.0f;
}

void CostumeStatusController::Initialize(ComradeStatusController& comradeStatusController, bool /*isReincarnation*/) {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "CostumeStatusController");
  const auto* master = PlayerDataManager::MasterData();
  // 1. The open flag and the shop notice are kept across starts.
  std::vector<Data::CostumeStatusSaveData> saved = Store::LoadCostumeStatusData();
  isOpenCostume_ = Store::LoadOpenFlag();
  isShopNotice_ = Store::LoadShopNoticeFlag();
  mission_ = Store::LoadCostumeMissionData();
  // 2. Only the first shop entry counts.
  held_ = StoredHeldMission();
  if (held_.ShopList().size() > 1) held_.SetShopList({held_.ShopList().front()});
  // 3. A new mission period starts from nothing, written at once.
  if (held_.Token() != mission_.Token()) {
    // The notice is raised only on a change from off to on, so listeners hear nothing when an
    // earlier period's notice is still showing.
    if (!isShopNotice_) {
      isShopNotice_ = true;
      Dirty();
      OnShopNotice.Invoke();
    }
    Data::CostumeMissionSaveData fresh;
    fresh.SetToken(held_.Token());
    fresh.SetTodayProgress(0);
    fresh.SetProgress(0);
    fresh.SetIsRecieve(false);
    mission_ = fresh;
    Store::SaveCostumeMissionData(mission_);
  }
  // 4.
  for (auto& set : sets_) set->Detach();
  // The sets are detached before they are destroyed, because the comrades' evolution callbacks
  // capture the pieces. The flat list holds raw pointers into the same sets and has to be emptied
  // along with them.
  sets_.clear();
  costumeStatusDataList_.clear();
  std::vector<int32_t> shopIds;
  for (const auto& shop : held_.ShopList()) shopIds.push_back(shop.Id());
  ResourceManager* resources = AppRootResource();
  const int64_t now = StateServices::Now();
  if (master != nullptr) {
    for (const auto& row : master->CostumeMasterDataList()) {
      // A set without a saved row keeps this record, which carries its id and nothing owned. If
      // several saved rows share the id, the first one wins.
      Data::CostumeStatusSaveData save;
      save.SetId(row.Id());
      for (const auto& s : saved)
        if (s.Id() == row.Id()) {
          save = s;
          break;
        }
      auto icon = resources != nullptr ? resources->GetIconCos(row.IconFileNale()) : nullptr;
      // Each set sits behind a unique_ptr because its pieces keep a pointer back to it, and that
      // address must not move when sets_ grows. The set also keeps a pointer to the master row, so
      // the table has to outlive it.
      auto set = std::make_unique<CompleteSetCostumeStatusData>(comradeStatusController, row, std::move(save), icon);
      // A set stays hidden until its release time unless some piece is owned, or the set or one of
      // its pieces is the mission reward or in the shop. With a release time of 1000, an unowned
      // set outside both is skipped at 999 and included at 1000.
      if (!set->IsAnyHas() && !set->IsAnyId(held_.MissionRewardId()) && !set->IsAnyId(shopIds) &&
          now < row.ReleaseUnixTime()) {
        // The set is destroyed on continue, so its evolution pieces must first let go of the
        // comrades' callbacks.
        set->Detach();
        continue;
      }
      // Attached after construction, so ownership restored from the save does not mark the
      // controller dirty or reach its listeners as a new grant.
      set->OnHas += [this](CostumeType) { OnSetHas(); };
      set->OnNotice += [this](CostumeType) {
        Dirty();
        OnNotice.Invoke();
      };
      // The set goes in ahead of its pieces. GetData returns the first match, so the set would win
      // if a piece had the same id.
      costumeStatusDataList_.push_back(set.get());
      for (const auto& piece : set->CostumeStatusDataList()) {
        costumeStatusDataList_.push_back(piece.get());
        // An evolution look comes with no grant: its points count from that moment too.
        piece->OnHas += [this] { UpdateFashionPoint(); };
      }
      sets_.push_back(std::move(set));
    }
  }
  // 5.
  evolutionList_.clear();
  for (const auto& set : sets_)
    if (set->CostumeStatusMasterData().IsEvolutionCos())
      for (const auto& piece : set->CostumeStatusDataList()) evolutionList_.push_back(piece.get());
  // GetEquipData walks this list from the back, so ascending ids make the owned look with the
  // highest id the default one.
  std::stable_sort(evolutionList_.begin(), evolutionList_.end(),
                   [](const auto* a, const auto* b) { return a->Id() < b->Id(); });
  // 6.
  std::vector<const IItemPointData*> sources;
  for (const auto& set : sets_)
    for (const auto& piece : set->CostumeStatusDataList()) sources.push_back(piece.get());
  fashionController_.Initialize(sources, Store::LoadFashionLevel(), FashionFirstRequestPoint, FashionAddPoint);
  // 7.
  fashionAttackRate_ = FashionAttackRateOf(FashionLevel());
  fashionController_.OnLevelUp += [this] {
    // The rate is renewed before OnFashionLevelUp goes out, so a listener that reads
    // FashionAttackRate gets the value of the new level.
    fashionAttackRate_ = FashionAttackRateOf(FashionLevel());
    Dirty();
    OnFashionLevelUp.Invoke();
  };
  // 8.
  equipRows_ = Store::LoadEquipmentList();
  // Must follow the steps above: choosing a worn piece reads the saved rows, the flat list and the
  // evolution list.
  UpdateCostumeData();
  // 9. A type the mission table lacks holds no mission.
  missionMaster_ = nullptr;
  if (master != nullptr)
    for (const auto& row : master->CostumeMissionMasterDataList())
      if (row.CostumeMissionType() == held_.CostumeMissionType()) {
        // Points at the row in the master table, which therefore has to stay loaded as long as
        // this controller uses it.
        missionMaster_ = &row;
        break;
      }
}

// Runs after the set has refreshed its pieces, so the point total and the reward check below see
// the new ownership.
void CostumeStatusController::OnSetHas() {
  Dirty();
  UpdateFashionPoint();
  // Owning the reward set by any means counts as having received the reward.
  if (!mission_.IsRecieve())
    if (const CostumeStatusData* reward = GetData(held_.MissionRewardId() / 100 * 100 + 99))
      mission_.SetIsRecieve(reward->Has());
  OnHas.Invoke();
}

void CostumeStatusController::UpdateFashionPoint() {
  fashionController_.UpdateLevelUpItemPoint();
  // The level-up flag follows the new total at once.
  int64_t last = 0;
  int64_t request = 0;
  fashionController_.RequestLevelUpTotalPoint(last, request);
}

CostumeStatusData* CostumeStatusController::GetData(int32_t id) const {
  for (CostumeStatusData* entry : costumeStatusDataList_)
    if (entry->Id() == id) return entry;
  return nullptr;
}

Data::CostumeEquipSaveData* CostumeStatusController::EquipRow(CostumeType costumeType) {
  for (auto& row : equipRows_)
    if (row.CostumeType() == costumeType) return &row;
  return nullptr;
}

const Data::CostumeEquipSaveData* CostumeStatusController::EquipRow(CostumeType costumeType) const {
  for (const auto& row : equipRows_)
    if (row.CostumeType() == costumeType) return &row;
  return nullptr;
}

std::optional<int32_t> CostumeStatusController::EquipRowId(CostumeType costumeType) const {
  if (const auto* row = EquipRow(costumeType)) return row->CostumeId();
  return std::nullopt;
}

SingleCostumeStatusData* CostumeStatusController::GetEquipData(CostumeType costumeType) const {
  if (const auto* row = EquipRow(costumeType)) {
    // The lookup keeps the hundreds of the saved id and puts the type's number in the last two
    // digits, so a row may hold the id of the set or of another piece in it. With a type numbered
    // 4, both 1299 and 1203 lead to 1204. The cast turns away an entry that is a whole set.
    auto* piece = dynamic_cast<SingleCostumeStatusData*>(GetData(row->CostumeId(), costumeType));
    if (piece != nullptr && piece->Has()) return piece;
  }
  // Reached when there is no saved row, or its piece is unknown or not owned. The row itself is
  // left as it is, so it takes effect again once the piece is owned.
  for (auto it = evolutionList_.rbegin(); it != evolutionList_.rend(); ++it)
    if ((*it)->GetCostumeType() == costumeType && (*it)->Has()) return *it;
  return nullptr;
}

SingleCostumeStatusData* CostumeStatusController::GetEvolutionData(int32_t evolutionCount,
                                                                   CostumeType costumeType) const {
  for (SingleCostumeStatusData* piece : evolutionList_)
    if (piece->CostumeStatusMasterData().EvolutionCount() == evolutionCount && piece->GetCostumeType() == costumeType)
      return piece;
  return nullptr;
}

ICostumeFileLoader::RigPtr CostumeStatusController::GetUnitRigData(CostumeType costumeType) const {
  const auto it = files_.find(costumeType);
  return it != files_.end() ? it->second.unitRigData : nullptr;
}

ICostumeFileLoader::RigPtr CostumeStatusController::GetDirectionRigData(CostumeType costumeType) const {
  const auto it = files_.find(costumeType);
  return it != files_.end() ? it->second.directionRigData : nullptr;
}

ICostumeFileLoader::SpritePtr CostumeStatusController::GetIconSprite(CostumeType costumeType) const {
  const auto it = files_.find(costumeType);
  return it != files_.end() ? it->second.iconSprite : nullptr;
}

// Wears a piece only if it exists in the set and is owned. With All, each unit is tested on its
// own, so a partly owned set dresses the units it can and leaves the others unchanged.
void CostumeStatusController::EquipCostume(int32_t id, CostumeType costumeType) {
  if (costumeType == CostumeType::All) {
    for (CostumeType type : kUnitTypes) EquipCostume(id, type);
    return;
  }
  CostumeStatusData* entry = GetData(id, costumeType);
  if (entry == nullptr || !entry->Has()) return;
  Data::CostumeEquipSaveData* row = EquipRow(costumeType);
  if (row == nullptr) {
    Data::CostumeEquipSaveData added;
    added.SetCostumeType(costumeType);
    added.SetCostumeId(id);
    equipRows_.push_back(added);
  }
  entry->SetNoticeOff();
  // The notice handler may not touch the rows, but look the row up again anyway.
  EquipRow(costumeType)->SetCostumeId(id);
  Dirty();
  UpdateCostumeData(costumeType);
  OnChangeEquip.Invoke(costumeType);
}

// Without rows, each unit falls back to its latest owned evolution look. The rows are cleared
// before the loop because the update reads them, and OnChangeEquip goes out for every unit, even
// one whose piece stays the same.
void CostumeStatusController::ResetCostume() {
  equipRows_.clear();
  Dirty();
  for (CostumeType type : kUnitTypes) {
    UpdateCostumeData(type);
    OnChangeEquip.Invoke(type);
  }
}

void CostumeStatusController::UpdateCostumeData() {
  for (CostumeType type : kUnitTypes) UpdateCostumeData(type);
}

// Requests the three files of the worn piece if it differs from the one last requested. A unit
// with nothing to wear keeps its present files.
void CostumeStatusController::UpdateCostumeData(CostumeType costumeType) {
  CostumeFileData& file = files_[costumeType];
  const SingleCostumeStatusData* piece = GetEquipData(costumeType);
  if (piece == nullptr || piece->Id() == file.id) return;
  // Set before the loads start: a repeated call for the same piece then requests nothing, and a
  // callback that runs at once already finds its id current. If a unit changes from 1204 to 1304
  // while loading, results for 1204 no longer match and are dropped.
  file.id = piece->Id();
  const int32_t id = piece->Id();
  std::weak_ptr<bool> alive = alive_;
  // A load counts only while the same piece is still worn.
  auto current = [this, alive, costumeType, id]() -> CostumeFileData* {
    // Has to come before any use of files_, since the captured this is dangling once the
    // controller is gone.
    if (alive.expired()) return nullptr;
    CostumeFileData& f = files_[costumeType];
    return f.id == id ? &f : nullptr;
  };
  Loader().LoadBattleUnitRig(piece->RigFolderName(), piece->RigFileName(),
                             [this, current, costumeType](ICostumeFileLoader::RigPtr asset) {
                               CostumeFileData* f = current();
                               if (f == nullptr) return;
                               // The old copy is kept until the new asset has arrived, so the
                               // getters go on returning the previous rig during the load. The
                               // event follows the swap, so a listener reads the new one.
                               RigDataAssetInstance::Destroy(f->unitRigData);
                               f->unitRigData = RigDataAssetInstance::Instantiate(asset);
                               OnChangeUnitRigData.Invoke(costumeType);
                             });
  Loader().LoadCharacterDirectionRig(piece->DirectionRigFolderName(), piece->DirectionRigFileName(),
                                     [this, current, costumeType](ICostumeFileLoader::RigPtr asset) {
                                       CostumeFileData* f = current();
                                       if (f == nullptr) return;
                                       RigDataAssetInstance::Destroy(f->directionRigData);
                                       f->directionRigData = RigDataAssetInstance::Instantiate(asset);
                                       OnChangeDirectionRigData.Invoke(costumeType);
                                     });
  Loader().LoadIconCharacter(piece->IconFileName(), [this, current, costumeType](ICostumeFileLoader::SpritePtr asset) {
    CostumeFileData* f = current();
    if (f == nullptr) return;
    SpriteInstantiate::Destroy(f->iconSprite);
    f->iconSprite = SpriteInstantiate::Instantiate(asset);
    OnChangeIconSprite.Invoke(costumeType);
  });
}

// Gives nullopt for an id that is not in the list. A positive count grants the costume once,
// however large it is, because a costume is either owned or not.
std::optional<AddedItemData> CostumeStatusController::AddItem(int32_t id, int32_t count) {
  CostumeStatusData* entry = GetData(id);
  if (entry == nullptr) return std::nullopt;
  // Built before Add, so that the last argument tells whether the costume was owned before this
  // grant.
  AddedItemData result(*entry, count, entry->Has() ? 1 : 0);
  if (count > 0) entry->Add();
  return result;
}

void CostumeStatusController::SetShopNoticeFlag(bool flag) {
  if (flag == isShopNotice_) return;
  isShopNotice_ = flag;
  Dirty();
  OnShopNotice.Invoke();
}

int32_t CostumeStatusController::MissionTargetValue() const {
  return missionMaster_ != nullptr ? missionMaster_->TargetValue() : 0;
}

int32_t CostumeStatusController::MissionOneDayMaxProgress() const {
  return missionMaster_ != nullptr ? missionMaster_->OneDayMaxProgress() : 0;
}

int32_t CostumeStatusController::MissionTotalProgress() const {
  // Added in 64 bits so that two large values cannot overflow before the cap. With a target of 10,
  // 8 from earlier days and 3 today give 11, which is returned as 10.
  const int64_t total = static_cast<int64_t>(mission_.TodayProgress()) + mission_.Progress();
  return static_cast<int32_t>(std::min<int64_t>(total, MissionTargetValue()));
}

void CostumeStatusController::SetIsRecieveMission(bool value) {
  mission_.SetIsRecieve(value);
  Dirty();
}

// The end second itself still belongs to the mission.
bool CostumeStatusController::IsHeldMission() const {
  return missionMaster_ != nullptr && held_.EndTime() >= StateServices::Now();
}

// Without a mission row both target and total are 0, so the first comparison holds; IsHeldMission
// is what refuses the reward in that case.
bool CostumeStatusController::IsPossibleGetMissionReward() const {
  return MissionTotalProgress() >= MissionTargetValue() && !IsRecieveMission() && IsHeldMission();
}

void CostumeStatusController::SetMissionProgress(int32_t value) {
  if (!IsHeldMission() || IsTodayComplete()) return;
  Dirty();
  // Today's progress is capped at the daily limit and cannot go down. With a limit of 5 and 3
  // reached, a value of 9 gives 5 and a value of 2 leaves 3.
  mission_.SetTodayProgress(std::max(mission_.TodayProgress(), std::min(value, MissionOneDayMaxProgress())));
  OnChangeMissionProgress.Invoke();
}

void CostumeStatusController::RecieveMissionReward() {
  mission_.SetIsRecieve(true);
  // Kept even when no grant follows before the next save.
  Dirty();
  OnChangeMissionProgress.Invoke();
}

// Moves today's progress into the earlier days, which leaves their sum unchanged and opens the
// daily limit again: 8 and 3 become 11 and 0.
void CostumeStatusController::DailyReset() {
  mission_.SetProgress(mission_.Progress() + mission_.TodayProgress());
  mission_.SetTodayProgress(0);
  Dirty();
}

void CostumeStatusController::SetMissionProgress(PlayerDataManager& playerDataManager,
                                                 IEnemyBattleEvents* enemyEvents) {
  if (isHooked_) return;
  // Set before the checks, so a later call does nothing even when this one found no mission to
  // hook.
  isHooked_ = true;
  if (!IsHeldMission() || IsRecieveMission() || IsPossibleGetMissionReward()) return;
  std::weak_ptr<bool> alive = alive_;
  // The subscriptions made below are not removed by the destructor, so each callback checks that
  // the controller still exists before it touches it.
  auto add = [this, alive](int32_t count) {
    if (!alive.expired()) AddMissionProgress(count);
  };
  switch (held_.CostumeMissionType()) {
    case CostumeMissionType::DailyQuest: {
      QuestDataController& quests = playerDataManager.GetQuestDataController();
      auto count = [this, alive, &quests] {
        if (alive.expired()) return;
        // Counts the whole list afresh each time and passes on a total, unlike the other sources,
        // which add to the progress. Repeated events therefore cannot count a quest twice.
        int32_t done = 0;
        for (const IQuestData* quest : quests.DailyQuestDataList())
          if (quest != nullptr && (quest->IsPossibleGetReward() || quest->IsReceive())) ++done;
        SetMissionProgress(done);
      };
      if (!playerDataManager.GetUserStatusManager().IsNormalFirstLogin()) count();
      quests.OnDailyChangePossibleGetReward += count;
      break;
    }
    case CostumeMissionType::HitAttack:
      if (enemyEvents != nullptr) enemyEvents->OnEnemyHit() += [add](const EnemyHit&) { add(1); };
      break;
    case CostumeMissionType::WeaponArmorGacha:
    case CostumeMissionType::SpecialMoveGacha: {
      const GachaType type = held_.CostumeMissionType() == CostumeMissionType::WeaponArmorGacha ? GachaType::WeaponArmor
                                                                                                 : GachaType::SpecialMove;
      if (GachaData* pool = playerDataManager.GetGachaDataController().GetGachaData(type)) pool->OnLottery += add;
      break;
    }
    case CostumeMissionType::GoldDungeon:
    case CostumeMissionType::MatatabiDungeon:
    case CostumeMissionType::BossRushDungeon: {
      const CostumeMissionType mission = held_.CostumeMissionType();
      const DungeonType type = mission == CostumeMissionType::GoldDungeon       ? DungeonType::GoldDungeon
                               : mission == CostumeMissionType::MatatabiDungeon ? DungeonType::MatatabiDungeon
                                                                                : DungeonType::BossRushDungeon;
      if (DungeonData* dungeon = playerDataManager.GetDungeonDataController().GetStatusData(type))
        dungeon->OnDungeonClear += add;
      break;
    }
    case CostumeMissionType::EnemyClash:
      if (enemyEvents != nullptr) enemyEvents->OnEnemyDefeated() += [add](MainGame::SoldierUnitBase&) { add(1); };
      break;
    case CostumeMissionType::EnemyClashBySpecialMove:
      if (enemyEvents != nullptr)
        enemyEvents->OnEnemyHit() += [add](const EnemyHit& hit) {
          // One hit has to meet both conditions: a special move that leaves the enemy alive adds
          // nothing, nor does a defeat by an ordinary hit.
          if (hit.bySpecialMove && hit.defeated) add(1);
        };
      break;
    case CostumeMissionType::None:
    default:
      break;
  }
}

void CostumeStatusController::SaveCostumeData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "CostumeStatusController");
  if (!isDirty_) return;
  Store::SaveCostumeMissionData(mission_);
  std::vector<Data::CostumeStatusSaveData> rows;
  // Evolution sets are left out because their ownership is worked out from the comrades' evolution
  // counts at each start.
  for (const auto& set : sets_)
    if (!set->CostumeStatusMasterData().IsEvolutionCos()) rows.push_back(set->SaveData());
  Store::SaveCostumeStatusData(rows);
  Store::SaveFashionLevel(FashionLevel());
  Store::SaveEquipmentList(equipRows_);
  Store::SaveShopNoticeFlag(isShopNotice_);
  isDirty_ = false;
}

}  // namespace Orvane
