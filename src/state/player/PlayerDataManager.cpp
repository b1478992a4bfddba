/*
 * Builds and runs the player's state as one object. Initialize wires the controllers together in
 * dependency order, starts the skill totals and then the combat point; SaveData lets the
 * controllers store their parts and writes them out in one sync. Grants of items come in through
 * the AddItem family and meet in Route, which picks the owning controller by item kind and
 * collects what was added. A purchase first asks about entries that would go over, one dialog
 * after another, before the buying starts. Unlock conditions are answered by IsRelease, and
 * ReleaseCallback waits for them by joining the controllers' events and asking IsRelease again
 * each time one fires.
 */
#include "state/player/PlayerDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "core/types/ComradeType.h"
#include "core/types/DungeonType.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "net/UserRestClient.h"
#include "core/GameTypes.h"
#include "state/player/ItemType.h"
#include "state/player/StateServices.h"
#include "store/DataStore.h"
#include "store/master/GameMasterData.h"
#include "store/master/MasterDataManager.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

// The pointer goes straight to the Utility holder and no member of this object keeps it.
void PlayerDataManager::SetMasterData(const Utility::MasterDataManager* masterData) {
  Utility::SetGivenMasterData(masterData);
}

const Utility::MasterDataManager* PlayerDataManager::MasterData() { return Utility::GameMasterData(); }

// Members are created in declaration order: the creation order, then the skill totals
// and the two reactive numbers.
PlayerDataManager::PlayerDataManager() = default;
// The destructor, with the rates and the combat point, is in PlayerDataManagerStatus.cpp.

void PlayerDataManager::Initialize(IAllyBattleSide* allySide, IEnemyBattleEvents* enemyEvents) {
  // The lookup happens when the lambda is called, not here. Its first call is in the gacha step,
  // after userStatusManager_.Initialize has run, and a new call must not be moved ahead of that.
  UserStatusManager& user = userStatusManager_;
  auto special = [&user](SpecialStatusType type) { return user.GetData(type); };
  // 1.
  allySide_ = allySide;
  // The controllers passed here exist as members but get their own Initialize only further down,
  // so their data is not ready at this point. The step still comes first because the later steps
  // ask this manager for their skill managers.
  mainSkillManager_.Initialize(heroStatusController_, comradeStatusController_, weaponStatusController_,
                               armorStatusController_, specialMoveStatusController_, tacticsStatusController_,
                               researchDataController_, guardianStatusController_);
  // 2-8.
  userStatusManager_.Initialize(comradeStatusController_, costumeStatusController_, rankingBattleDataController_);
  heroStatusController_.Initialize(user);
  // stageDataController_ is handed over before its own Initialize, here and in several steps
  // below. Code run inside these Initialize calls can't count on stage data yet.
  reincarnationController_.Initialize(heroStatusController_, stageDataController_);
  weaponStatusController_.Initialize();
  armorStatusController_.Initialize();
  // It receives the whole manager while many controllers are still waiting for their turn, so work
  // that needs them, such as the pack conversion below, has to be a separate later step.
  itemStatusController_.Initialize(*this);
  specialMoveStatusController_.Initialize();
  // 9-18.
  tacticsStatusController_.Initialize(mainSkillManager_.NewSkillManager());
  // The guardian orb entry is looked up while the arguments are built, so the item controller has
  // to be initialized before this call.
  guardianStatusController_.Initialize(heroStatusController_, itemStatusController_.GetItemStatusData(ItemType::GuardianOrb),
                                       mainSkillManager_.NewSkillManager());
  sacredTreasureStatusController_.Initialize(reincarnationController_, mainSkillManager_.NewSkillManager());
  // IsReincarnation() is asked here, during wiring, so reincarnationController_.Initialize has to
  // come earlier. The costume step below depends on the same order.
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
                                    canningController_, bastetBenefitsController_, enemyEvents);
  // The mission step above already took questDataController_, although quests are set up only now.
  // Quests take no mission controller, so the dependency runs one way.
  questDataController_.Initialize(user, heroStatusController_, comradeStatusController_, weaponStatusController_,
                                  armorStatusController_, specialMoveStatusController_, tacticsStatusController_,
                                  hiddenTreasureStatusController_, kizunaBoostController_, stageDataController_,
                                  dungeonDataController_, gachaDataController_, canningController_, enemyEvents);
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
  // 35. Unlock checks that need the whole state.
  heroStatusController_.ReleaseCheck(*this);
  // From here on the controllers get the whole manager and may ask about any other part of it,
  // which is why these calls follow the last Initialize.
  comradeStatusController_.ReleaseCheck(*this);
  dungeonDataController_.ReleaseCheck(*this);
  questDataController_.ReleaseCheckAndSetQuestProgress(*this);
  cooperationDataController_.SetPlayerDataManager(*this);
  costumeStatusController_.SetMissionProgress(*this, enemyEvents);
  // 36. Every source is registered: the totals start.
  mainSkillManager_.StartCalculation();
  mainSkillManager_.SkillUpdate();
  UpdateAllStatus();
  // 37. Subscribed before the combat point, so a re-total pushes the rates first.
  WireRatePushers();
  // 38. The can-boost and ad-benefit rates count only from their stage on.
  if (!IsRelease(ReleaseRequestType::StageProgress, static_cast<float>(ReleaseContentDefine::Canning)))
    ReleaseCallback(ReleaseRequestType::StageProgress, static_cast<float>(ReleaseContentDefine::Canning),
                    [this] {
                      // Both updates run once, on the first stage clear that brings the highest
                      // stage up to the Canning value. ReleaseCallback would run them at once for
                      // a stage already reached; the test above leaves that case out.
                      UpdateAttackRate();
                      UpdateHitPointRate();
                    });
  // 39.
  CalculationCombatPoint();
  // The first value is calculated before this wiring. It also has to exist before UserUpdate at
  // the end of Initialize, which sends combatPoint_ along.
  WireCombatPoint();
  // 40.
  FirstLoginSetting();
  WeeklyResetSetting();
  LoginBonusSetting();
  // 41.
  UserUpdate(false);
}

// Each controller stores its own part first, and a single sync then writes the parts out. The
// result tells only whether that sync went through: the upload below doesn't change it, and an
// exception thrown by one of the controllers' save calls leaves this method, since those calls
// stand outside the try.
bool PlayerDataManager::SaveData(SaveDataUpload saveDataUpload) {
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
  bool written = true;
  try {
    // This has to stay behind the last controller's save call; a part stored after it would miss
    // this write.
    Data::DataStore::SyncTogether();
    platform::engine::Log::Debug("セーブ完了");
  } catch (const std::exception& e) {
    written = false;
    platform::engine::Log::Error(std::string("the save was not written; its changes stay marked for the next save: ") + e.what());
  }
  // Normal is held to the interval in UserUpdate and Force goes past it. Any other value saves
  // locally without an upload.
  if (saveDataUpload == SaveDataUpload::Normal) UserUpdate(false);
  if (saveDataUpload == SaveDataUpload::Force) UserUpdate(true);
  return written;
}

// Sends the save and a short summary of progress, at most once per interval unless forced.
// userUpdateTime_ is empty until the first send, so the first call always passes. With an interval
// of 60 and a last send at 100, a call at 130 returns, while one at 160 sends, because 60 is not
// less than 60.
void PlayerDataManager::UserUpdate(bool isForce) {
  const double now = platform::engine::Time::UnscaledTime();
  if (!isForce && userUpdateTime_ && now - *userUpdateTime_ < kUserUpdateInterval) return;
  // The time is noted before the requests go out, so a failed request does not shorten the wait,
  // and a forced send starts a new interval too.
  userUpdateTime_ = now;
  Network::UserRestClient::UploadSaveData([] { platform::engine::Log::Debug("セーブデータ送信"); }, nullptr, true);
  Network::UserRestClient::UserUpdate(heroStatusController_.MaxHeroLevel(), heroStatusController_.HeroLevel(),
                                      reincarnationController_.ReincarnationCount(), combatPoint_.Value(),
                                      stageDataController_.MaxStageId(), nullptr, nullptr, true);
}

namespace {

// Shared report for ids whose kind has no route, and for shown-only grants to kinds that keep no
// shown count.
void LogWrongId(int32_t id) { platform::engine::Log::Error(fmt::format("正しくないIDを確認 : {}", id)); }

// The amount of a request as a whole count, or none, logged, when it cannot be
// granted: missing, negative, or (for a special status) 0 or less. Counts beyond the
// int range are held at its maximum; a special status takes the 64-bit count.
std::optional<int64_t> WholeCount(const AddItemData& data, bool wide) {
  const Utility::INumeralEx* count = data.Count();
  if (count == nullptr) {
    platform::engine::Log::Error(fmt::format("grant of item {} has no amount", data.Id()));
    return std::nullopt;
  }
  const int64_t value = Utility::IntegerEx(*count).Value();
  // Zero is refused only for wide callers: a count of 0 gives none with wide set and 0 without it.
  // Sacred treasures are wide as well, so the rule covers them along with special statuses.
  if (value < 0 || (wide && value == 0)) {
    platform::engine::Log::Error(fmt::format("grant of {} to item {} refused", count->ToNormalString(), data.Id()));
    return std::nullopt;
  }
  // A narrow count of 3,000,000,000 comes back as 2,147,483,647, while a wide one is returned
  // unchanged. This limit is what allows narrow callers to cast the result to int32_t without
  // losing digits.
  if (!wide && value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return value;
}

}  // namespace

// Finds the entry that holds the amount of an item, whichever controller owns it. The pointer
// refers to the controller's own entry, not a copy, and is null for a kind without one, so callers
// have to test it.
IItemStatusData* PlayerDataManager::GetItemStatusData(int32_t id) {
  switch (Define::GetItemKind(id)) {
    case ItemKind::RankingBattleDoping:
      return &rankingBattleDataController_.GetDopingItemStatusData();
    case ItemKind::Common:
      return itemStatusController_.GetItemStatusData(id);
    case ItemKind::SpecialStatus:
      return userStatusManager_.GetData(id);
    case ItemKind::Weapon:
    case ItemKind::Armor:
      return GetLevelUpItemData(id);
    // Special moves take GetData here, while GetLevelUpItemData asks the same controller for
    // GetDataLevelUpData. For this kind the two methods use different lookups.
    case ItemKind::SpecialMove:
      return specialMoveStatusController_.GetData(id);
    case ItemKind::Tactics:
      return GetLevelUpItemData(id);
    case ItemKind::SacredTreasure:
      return sacredTreasureStatusController_.GetData(id);
    case ItemKind::Costume:
      return costumeStatusController_.GetData(id);
    case ItemKind::Guardian:
      return guardianStatusController_.GetData(id);
    // This entry can be missing; Route tests the same pointer before it grants points.
    case ItemKind::SeasonPoint:
      return passController_.GetSeasonPointStatusData();
    default:
      return nullptr;
  }
}

// Narrower than GetItemStatusData: it answers only for the four kinds that level up and gives null
// for the rest, even when they have an entry.
LevelUpItemStatusData* PlayerDataManager::GetLevelUpItemData(int32_t id) {
  switch (Define::GetItemKind(id)) {
    case ItemKind::Weapon:
      return weaponStatusController_.GetDataLevelUpData(id);
    case ItemKind::Armor:
      return armorStatusController_.GetDataLevelUpData(id);
    case ItemKind::SpecialMove:
      return specialMoveStatusController_.GetDataLevelUpData(id);
    case ItemKind::Tactics:
      return tacticsStatusController_.GetDataLevelUpData(id);
    default:
      return nullptr;
  }
}

// Handles the entries one by one, in list order. A break leaves only the switch, so a refused
// entry is logged or skipped and the next one still runs. Refused entries add no result, so
// results can be shorter than list and must not be matched to it by index. Grant::Game yields no
// results for any kind, and paymentType reaches only common items.
std::vector<AddedItemData> PlayerDataManager::Route(Grant grant, const std::vector<AddItemData>& list,
                                                    PaymentType paymentType) {
  std::vector<AddedItemData> results;
  for (const AddItemData& data : list) {
    switch (data.ItemKind()) {
      case ItemKind::Common: {
        // Common amounts are checked here but not passed through WholeCount: the controller gets
        // the entry with its own number, so the int limit of the other kinds is not applied. Zero
        // passes this test.
        const Utility::INumeralEx* count = data.Count();
        if (count == nullptr) {
          platform::engine::Log::Error(fmt::format("grant of item {} has no amount", data.Id()));
          break;
        }
        if (*count < 0) {
          platform::engine::Log::Error(fmt::format("grant of {} to item {} refused", count->ToNormalString(), data.Id()));
          break;
        }
        // Stays empty when the item controller reports nothing added, and then no result is
        // pushed.
        std::optional<AddedItemData> added;
        if (grant == Grant::Both) added = itemStatusController_.AddItem(data, paymentType);
        if (grant == Grant::Real) added = itemStatusController_.AddItemReal(data, paymentType);
        if (grant == Grant::Game) {
          itemStatusController_.AddItemGame(data);
          break;
        }
        if (added) results.push_back(std::move(*added));
        break;
      }
      case ItemKind::SpecialStatus: {
        if (grant == Grant::Game) {
          LogWrongId(data.Id());
          break;
        }
        // Wide, so the full 64-bit count is passed on and a grant of 0 is refused.
        const std::optional<int64_t> count = WholeCount(data, true);
        if (!count) break;
        if (auto added = userStatusManager_.AddItem(data.Id(), *count)) results.push_back(std::move(*added));
        break;
      }
      case ItemKind::RankingBattleDoping: {
        if (grant == Grant::Game) {
          LogWrongId(data.Id());
          break;
        }
        const std::optional<int64_t> count = WholeCount(data, false);
        if (!count) break;
        // The remaining time is taken before StartDopingEffect, because it is reported as the
        // amount held before the grant. With an end time of 1500 and now at 1200, left is 300;
        // with an end time of 900 the difference is -300 and left becomes 0.
        const int64_t now = StateServices::Now();
        const int64_t left = std::max<int64_t>(0, rankingBattleDataController_.DopingEffectEndTime() - now);
        rankingBattleDataController_.StartDopingEffect(now, static_cast<int32_t>(*count));
        results.emplace_back(rankingBattleDataController_.GetDopingItemStatusData(), static_cast<int32_t>(*count),
                             static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max())));
        break;
      }
      case ItemKind::SeasonPoint: {
        // The shown-only grant is one of its rows too.
        const std::optional<int64_t> count = WholeCount(data, false);
        // Without a season point entry nothing is granted in any mode, since the result below
        // needs that entry.
        if (!count || passController_.GetSeasonPointStatusData() == nullptr) break;
        const auto points = static_cast<int32_t>(*count);
        // The shown total: what the counter reads while earlier points are still flying.
        const int32_t before = passController_.GameTotalPoint();
        // before has to be read ahead of these calls, so that it leaves out the new points. With
        // 40 shown and 10 granted, the result carries 10 and 40.
        if (grant == Grant::Both) passController_.AddPoint(points);
        if (grant == Grant::Real) passController_.AddPointReal(points);
        if (grant == Grant::Game) {
          passController_.AddPointGame(points);
          break;
        }
        results.emplace_back(*passController_.GetSeasonPointStatusData(), points, before);
        break;
      }
      case ItemKind::Weapon:
      case ItemKind::Armor: {
        // Level-up items keep no separate shown count.
        if (grant == Grant::Game) {
          LogWrongId(data.Id());
          break;
        }
        const std::optional<int64_t> count = WholeCount(data, false);
        if (!count) break;
        // The cast gives both branches the common base type. Without it the two operands would be
        // different controller classes and the conditional expression would have no common type.
        LevelUpItemStatusController& owner = data.ItemKind() == ItemKind::Weapon
                                                 ? static_cast<LevelUpItemStatusController&>(weaponStatusController_)
                                                 : armorStatusController_;
        if (auto added = owner.AddItem(data.Id(), static_cast<int32_t>(*count))) results.push_back(std::move(*added));
        break;
      }
      case ItemKind::SpecialMove:
      case ItemKind::Tactics: {
        if (grant == Grant::Game) {
          LogWrongId(data.Id());
          break;
        }
        const std::optional<int64_t> count = WholeCount(data, false);
        if (!count) break;
        // Skill-fired moves are no items: the controller answers none for them.
        LevelUpItemStatusController& owner = data.ItemKind() == ItemKind::SpecialMove
                                                 ? static_cast<LevelUpItemStatusController&>(specialMoveStatusController_)
                                                 : tacticsStatusController_;
        if (auto added = owner.AddItem(data.Id(), static_cast<int32_t>(*count))) results.push_back(std::move(*added));
        break;
      }
      case ItemKind::SacredTreasure: {
        if (grant == Grant::Game) {
          LogWrongId(data.Id());
          break;
        }
        // Wide again: treasure counts are passed on in 64 bits, and a count of 0 is refused before
        // the controller sees it.
        const std::optional<int64_t> count = WholeCount(data, true);
        if (!count) break;
        if (auto added = sacredTreasureStatusController_.AddItem(data.Id(), *count)) results.push_back(std::move(*added));
        break;
      }
      case ItemKind::Guardian: {
        if (grant == Grant::Game) {
          LogWrongId(data.Id());
          break;
        }
        // WholeCount fits neither way here: its wide form refuses 0 and its narrow form cuts the
        // count at the int maximum. This test lets 0 through and keeps large counts whole.
        const Utility::INumeralEx* count = data.Count();
        if (count == nullptr || *count < 0) {
          platform::engine::Log::Error(fmt::format("grant of {} to guardian {} refused",
                                                   count != nullptr ? count->ToNormalString() : "nothing", data.Id()));
          break;
        }
        // Copies are counted in 64 bits: the surplus becomes orbs.
        if (auto added = guardianStatusController_.AddItem(data.Id(), Utility::IntegerEx(*count).Value()))
          results.push_back(std::move(*added));
        break;
      }
      case ItemKind::Costume: {
        if (grant == Grant::Game) {
          LogWrongId(data.Id());
          break;
        }
        const std::optional<int64_t> count = WholeCount(data, false);
        if (!count) break;
        if (auto added = costumeStatusController_.AddItem(data.Id(), static_cast<int32_t>(*count)))
          results.push_back(std::move(*added));
        break;
      }
      // An id that belongs to no kind costs only its own entry; the rest of the list is still
      // granted.
      case ItemKind::None:
      default:
        LogWrongId(data.Id());
        break;
    }
  }
  return results;
}

// Raises the real and the shown amount together, for grants with no separate step that updates the
// display later.
std::vector<AddedItemData> PlayerDataManager::AddItem(const std::vector<AddItemData>& addItemDataList,
                                                      PaymentType paymentType) {
  return Route(Grant::Both, addItemDataList, paymentType);
}

// Route adds at most one result per entry, so a list of one gives either its result or none. None
// means the grant was refused or the owning controller reported nothing added.
std::optional<AddedItemData> PlayerDataManager::AddItem(const AddItemData& addItemData, PaymentType paymentType) {
  std::vector<AddedItemData> results = AddItem(std::vector<AddItemData>{addItemData}, paymentType);
  if (results.empty()) return std::nullopt;
  return std::move(results.front());
}

// Takes a big-number count, which the entry then owns as its own copy, so the caller's number is
// not tied to it.
std::optional<AddedItemData> PlayerDataManager::AddItem(int32_t id, const Utility::IntegerEx& count,
                                                        PaymentType paymentType) {
  AddItemData data(id);
  data.SetCount(std::make_unique<Utility::IntegerEx>(count));
  return AddItem(data, paymentType);
}

// Raises the real amount and leaves the shown one for a later AddItemGame. The difference exists
// only for common items and season points; for the other kinds Route does the same as in AddItem.
std::vector<AddedItemData> PlayerDataManager::AddItemReal(const std::vector<AddItemData>& addItemDataList,
                                                          PaymentType paymentType) {
  return Route(Grant::Real, addItemDataList, paymentType);
}

std::optional<AddedItemData> PlayerDataManager::AddItemReal(const AddItemData& addItemData, PaymentType paymentType) {
  std::vector<AddedItemData> results = AddItemReal(std::vector<AddItemData>{addItemData}, paymentType);
  if (results.empty()) return std::nullopt;
  return std::move(results.front());
}

std::optional<AddedItemData> PlayerDataManager::AddItemReal(int32_t id, int32_t count, PaymentType paymentType) {
  return AddItemReal(AddItemData(id, count), paymentType);
}

// The second half of a grant made with AddItemReal. Route gives no results in this mode, so
// nothing is returned, and the payment type passed along is not read. Kinds other than common
// items and season points are logged as wrong ids, so the list should hold only those two.
void PlayerDataManager::AddItemGame(const std::vector<AddItemData>& addItemDataList) {
  Route(Grant::Game, addItemDataList, PaymentType::Free);
}

// Gathers the entries whose OverCheck objects to what the shop row contains, then hands them on
// for confirmation. Nothing is bought in this method itself: with no such entry ConfirmOverItems
// goes straight to buying.
void PlayerDataManager::OnPurchase(ShopItemType shopItemType) {
  const ShopData* shopData = shopDataController_.GetShopData(shopItemType);
  if (shopData == nullptr) {
    platform::engine::Log::Error(fmt::format("shop group {} has nothing on sale", static_cast<int32_t>(shopItemType)));
    return;
  }
  // The row's paid gems land on the gem entry too: its check counts them with the gem items.
  constexpr int32_t gemId = static_cast<int32_t>(ItemType::Gem);
  const Utility::IntegerEx gems = shopData->GetGemCount();
  // Gems are checked once, with the row's whole gem total. A row with two gem contents would
  // otherwise test that total twice and could ask the player the same question twice.
  bool gemChecked = false;
  std::vector<IItemStatusData*> overItems;
  // Contents without a status entry are passed over, so they never lead to a question.
  auto check = [&](int32_t id, const Utility::IntegerEx& count) {
    IItemStatusData* entry = GetItemStatusData(id);
    if (entry != nullptr && entry->OverCheck(count)) overItems.push_back(entry);
  };
  for (const Data::ShopItemData& content : shopData->ShopItemDataList()) {
    if (content.Id() != gemId) {
      check(content.Id(), Utility::IntegerEx(content.Count()));
    } else if (!gemChecked) {
      gemChecked = true;
      check(gemId, gems);
    }
  }
  // Covers a row that has paid gems but lists no gem item. With 100 paid gems and one weapon, the
  // loop checks just the weapon and the 100 gems are checked here.
  if (!gemChecked && gems.Value() > 0) check(gemId, gems);
  ConfirmOverItems(shopItemType, std::move(overItems), 0);
}

// Asks about one entry per call and moves on only after a yes. With two entries the calls come
// with next at 0, 1 and 2, and the last one starts the purchase. An empty list starts it at once.
void PlayerDataManager::ConfirmOverItems(ShopItemType shopItemType, std::vector<IItemStatusData*> overItems,
                                         std::size_t next) {
  if (next >= overItems.size()) {
    StateServices::StartBuy(static_cast<int32_t>(shopItemType));
    return;
  }
  std::string body;
  try {
    // The text comes from localization, so its placeholders may not fit the argument. In that case
    // the dialog shows the raw text without the item name instead of ending the purchase.
    body = platform::l10n::Format(ScriptLocalization::Shop::CheckOverItem(), overItems[next]->Name());
  } catch (const platform::l10n::FormatError&) {
    body = ScriptLocalization::Shop::CheckOverItem();
  }
  // The answer can arrive after this manager is gone. The callback holds only a weak reference,
  // which doesn't keep lifetime_ alive, and tests it before it touches this or the entry pointers.
  std::weak_ptr<int> alive = lifetime_;
  StateServices::Confirm(ScriptLocalization::Common::Note(), body, ScriptLocalization::Common::No(),
                         ScriptLocalization::Common::Yes(),
                         [this, alive, shopItemType, overItems, next](bool yes) {
                           // A no ends the whole purchase, including the questions still to come.
                           if (!yes || alive.expired()) return;
                           ConfirmOverItems(shopItemType, overItems, next + 1);
                         });
}


namespace {

// One unlock action waiting for its condition: it fires at most once, leaving every
// event it joined first.
struct ReleaseWaiter {
  // met is asked again on every event, action is what the caller wants run, and leaves holds one
  // function for each joined event that takes the waiter off it again.
  std::function<bool()> met;
  std::function<void()> action;
  std::vector<std::function<void()>> leaves;
  bool fired = false;

  // Events can fire long before the condition holds, so an unmet condition simply leaves the
  // waiter in place. fired is set before anything else runs, so an event raised by the action
  // itself can't start it a second time. The action comes last, when the joined events have been
  // left.
  void Fire() {
    if (fired || !met()) return;
    fired = true;
    auto leaving = std::move(leaves);
    leaves.clear();
    for (auto& leave : leaving) leave();
    auto run = std::move(action);
    action = nullptr;
    if (run) run();
  }
};

// Puts the waiter on an event of any signature; the arguments are dropped because met reads the
// current state itself. The event's callback shares ownership of the waiter, and that is what
// keeps it alive after ReleaseCallback returns.
template <class... Args>
void Join(Callbacks<Args...>& list, const std::shared_ptr<ReleaseWaiter>& waiter) {
  const int64_t id = list.Add([waiter](Args...) { waiter->Fire(); });
  // The list is held by reference, so it has to stay at its address for as long as the waiter can
  // still fire.
  waiter->leaves.push_back([&list, id] { list.Remove(id); });
}

// The cast is unchecked; both callers test the range from AttackLevel to
// SuperCriticalAttackRateLevel first.
HeroStatusType StatTypeOf(ReleaseRequestType type) {
  // AttackLevel 1 .. SuperCriticalAttackRateLevel 8 name the stats of the same numbers.
  return static_cast<HeroStatusType>(static_cast<int32_t>(type));
}

// The last branch takes every remaining kind, so this may be called only with the four dungeon
// clear kinds, as both callers do.
DungeonType DungeonTypeOf(ReleaseRequestType type) {
  switch (type) {
    case ReleaseRequestType::GoldDungeonClear: return DungeonType::GoldDungeon;
    case ReleaseRequestType::MatatabiDungeonClear: return DungeonType::MatatabiDungeon;
    case ReleaseRequestType::TreasureDungeonClear: return DungeonType::TreasureDungeon;
    default: return DungeonType::BossRushDungeon;
  }
}

// Turns the distance from Comrade1Level into a comrade number starting at 1: Comrade1Level gives 0
// + 1 = 1, and a kind four places later gives 5. This needs the comrade level kinds to be numbered
// without gaps.
ComradeType ComradeTypeOf(ReleaseRequestType type) {
  return static_cast<ComradeType>(static_cast<int32_t>(type) - static_cast<int32_t>(ReleaseRequestType::Comrade1Level) + 1);
}

}  // namespace

// Answers from the current state, with nothing cached, so the waiters can ask again on each event.
// Most level and count kinds are met at value or above. The comrade release kinds, the Open kinds
// and GetSacredTreasure ignore value.
bool PlayerDataManager::IsRelease(ReleaseRequestType releaseRequestType, float value) const {
  using T = ReleaseRequestType;
  // Callers turn whole numbers into float first, so both sides are rounded alike. A level of
  // 16,777,217 becomes 16,777,216 as a float, and so does a required value of the same size, which
  // keeps the two equal.
  auto atLeast = [value](double have) { return have >= static_cast<double>(value); };
  // Needed only for the dungeon lookup below, whose entry is read and not changed.
  auto& self = const_cast<PlayerDataManager&>(*this);
  const int32_t raw = static_cast<int32_t>(releaseRequestType);
  if (raw >= static_cast<int32_t>(T::AttackLevel) && raw <= static_cast<int32_t>(T::SuperCriticalAttackRateLevel)) {
    // A stat without data counts as level 0, so it meets only a value of 0 or less.
    const HeroLevelUpStatusData* stat = heroStatusController_.GetLevelUpData(StatTypeOf(releaseRequestType));
    return atLeast(stat ? static_cast<float>(stat->Level()) : 0.0f);
  }
  if (raw >= static_cast<int32_t>(T::Comrade1Level) && raw <= static_cast<int32_t>(T::Comrade12Level))
    return atLeast(static_cast<float>(comradeStatusController_.GetComradeLevel(ComradeTypeOf(releaseRequestType))));
  auto specialActive = [this](SpecialStatusType type) {
    const SpecialStatusData* status = userStatusManager_.GetData(type);
    return status != nullptr && status->IsActive();
  };
  switch (releaseRequestType) {
    case T::HeroLevel:
      return atLeast(static_cast<float>(heroStatusController_.HeroLevel()));
    case T::StageProgress:
      return atLeast(static_cast<float>(stageDataController_.MaxStageId()));
    case T::GoldDungeonClear:
    case T::MatatabiDungeonClear:
    case T::TreasureDungeonClear:
    case T::BossRushDungeonClear: {
      const DungeonData* dungeon = self.dungeonDataController_.GetStatusData(DungeonTypeOf(releaseRequestType));
      return atLeast(static_cast<float>(dungeon ? dungeon->ClearMaxLevel() : 0));
    }
    case T::AssultLevel:
      return atLeast(static_cast<float>(weaponStatusController_.GetItemPointController().Level()));
    case T::HeartLevel:
      return atLeast(static_cast<float>(armorStatusController_.GetItemPointController().Level()));
    case T::SmashLevel:
      return atLeast(static_cast<float>(specialMoveStatusController_.ItemPointLevel()));
    case T::StrategyLevel:
      return atLeast(static_cast<float>(tacticsStatusController_.ItemPointLevel()));
    case T::Comrade11Release:
      return specialActive(SpecialStatusType::Comrade11Release);
    case T::Comrade12Release:
      return specialActive(SpecialStatusType::Comrade12Release);
    case T::Comrade10Release:
      return specialActive(SpecialStatusType::Comrade10Release);
    // Strictly greater, unlike the other counts: with value 5, mission number 5 is still not
    // enough and 6 is.
    case T::MissionProgress:
      return static_cast<float>(missionDataController_.MissionNumber()) > value;
    case T::ComradeCount:
      return atLeast(static_cast<float>(comradeStatusController_.OpenComradeCount()));
    case T::ChallengeDungeonDamage:
      return !dungeonDataController_.ChallengeDungeonHighestDamage().IsSmall(static_cast<double>(value));
    case T::GuardianCount:
      return atLeast(static_cast<float>(guardianStatusController_.HasGuardianCount()));
    case T::ReincarnationCount:
      return atLeast(static_cast<float>(reincarnationController_.ReincarnationCount()));
    case T::OpenLag:
      return researchDataController_.IsOpenLab();
    case T::OpenTraining:
      return trainingDataController_.IsOpenTraining();
    // A box still waiting to be opened counts as much as an owned treasure, which is why
    // ReleaseCallback joins two events for this kind.
    case T::GetSacredTreasure: {
      return sacredTreasureStatusController_.HasAnySacredTreasure() ||
             !sacredTreasureStatusController_.SacredTreasureBoxList().empty();
    }
    // The required level comes from the reincarnation controller and not from value.
    case T::OpenRankingBattle:
      return heroStatusController_.HeroLevel() >= reincarnationController_.OpenRankingBattleHeroLevel();
    case T::OpenCostume:
      return costumeStatusController_.IsOpenCostume();
    // Such a condition counts as met, so ReleaseCallback runs its action immediately.
    default:
      // None, and values that are no kind.
      return true;
  }
}

// Stops at the first unmet condition. An empty list is true, so something without conditions is
// open.
bool PlayerDataManager::IsReleaseAnd(const std::vector<ReleaseCondition>& conditions) const {
  for (const ReleaseCondition& c : conditions)
    if (!IsRelease(c)) return false;
  return true;
}

// Stops at the first met condition. An empty list is false here, the opposite of IsReleaseAnd.
bool PlayerDataManager::IsReleaseOr(const std::vector<ReleaseCondition>& conditions) const {
  for (const ReleaseCondition& c : conditions)
    if (IsRelease(c)) return true;
  return false;
}

// Runs the callback once: immediately, before this method returns, if the condition already holds,
// otherwise from the event that makes it hold. Callers must therefore have everything the callback
// uses ready before they call.
void PlayerDataManager::ReleaseCallback(ReleaseRequestType releaseRequestType, float value,
                                        std::function<void()> releaseCallback) {
  using T = ReleaseRequestType;
  // Nothing is run or joined for this kind, even when IsRelease already answers true.
  if (releaseRequestType == T::OpenCostume) return;
  if (IsRelease(releaseRequestType, value)) {
    if (releaseCallback) releaseCallback();
    return;
  }
  auto waiter = std::make_shared<ReleaseWaiter>();
  waiter->met = [this, releaseRequestType, value] { return IsRelease(releaseRequestType, value); };
  waiter->action = std::move(releaseCallback);
  const int32_t raw = static_cast<int32_t>(releaseRequestType);
  if (raw >= static_cast<int32_t>(T::AttackLevel) && raw <= static_cast<int32_t>(T::SuperCriticalAttackRateLevel)) {
    // If the stat is missing, no event is joined. The waiter then ends with this call and the
    // callback never runs.
    if (HeroLevelUpStatusData* stat = heroStatusController_.GetLevelUpData(StatTypeOf(releaseRequestType)))
      Join(stat->OnLevelUpCallback, waiter);
    return;
  }
  if (raw >= static_cast<int32_t>(T::Comrade1Level) && raw <= static_cast<int32_t>(T::Comrade12Level)) {
    // One event serves all comrades, so it also fires for others; met checks the level of the
    // comrade asked for.
    Join(comradeStatusController_.OnComradeLevelUpCallback, waiter);
    return;
  }
  auto special = [&](SpecialStatusType type) {
    if (SpecialStatusData* status = userStatusManager_.GetData(type)) Join(status->OnChangeActive(), waiter);
  };
  // The event joined for a kind has to fire whenever the state read by IsRelease for that kind can
  // reach the value, and only after that state has changed. An event raised too early finds the
  // condition unmet, and the waiter goes on waiting for the next one.
  switch (releaseRequestType) {
    case T::HeroLevel: Join(heroStatusController_.OnHeroLevelUpCallback, waiter); break;
    case T::StageProgress: Join(stageDataController_.OnStageClear, waiter); break;
    case T::GoldDungeonClear:
    case T::MatatabiDungeonClear:
    case T::TreasureDungeonClear:
    case T::BossRushDungeonClear:
      if (DungeonData* dungeon = dungeonDataController_.GetStatusData(DungeonTypeOf(releaseRequestType)))
        Join(dungeon->OnDungeonClear, waiter);
      break;
    case T::AssultLevel: Join(weaponStatusController_.OnItemPointLevelUp, waiter); break;
    case T::HeartLevel: Join(armorStatusController_.OnItemPointLevelUp, waiter); break;
    case T::SmashLevel: Join(specialMoveStatusController_.OnItemPointLevelUp, waiter); break;
    case T::StrategyLevel: Join(tacticsStatusController_.OnItemPointLevelUp, waiter); break;
    case T::Comrade10Release: special(SpecialStatusType::Comrade10Release); break;
    case T::Comrade11Release: special(SpecialStatusType::Comrade11Release); break;
    case T::Comrade12Release: special(SpecialStatusType::Comrade12Release); break;
    case T::MissionProgress: Join(missionDataController_.OnClearMission, waiter); break;
    case T::ComradeCount: Join(comradeStatusController_.OnComradeOpen, waiter); break;
    case T::ChallengeDungeonDamage: Join(dungeonDataController_.OnUpdateChallengeDungeonHighestDamage, waiter); break;
    case T::GuardianCount: Join(guardianStatusController_.OnHas, waiter); break;
    // The count changes only through a reincarnation, which builds a new scene.
    case T::ReincarnationCount: break;
    case T::OpenLag: Join(researchDataController_.OnOpenLag, waiter); break;
    case T::OpenTraining: Join(trainingDataController_.OnOpenTraining, waiter); break;
    case T::GetSacredTreasure:
      // Whichever of the two events comes first with the condition met takes the waiter off both,
      // so the callback still runs once.
      Join(sacredTreasureStatusController_.OnHas, waiter);
      Join(sacredTreasureStatusController_.OnAddSacredBox, waiter);
      break;
    case T::OpenRankingBattle: Join(heroStatusController_.OnLevelUpCallback, waiter); break;
    // Not reached by kinds unknown to IsRelease: they count as met and have already returned
    // above.
    default: break;
  }
}

// Each condition is waited for on its own, so the callback can run once per condition and not once
// for the whole list. With three conditions of which one is already met, it runs now and up to two
// more times later. A callback that needs them all has to test that itself, for example with
// IsReleaseAnd.
void PlayerDataManager::ReleaseCallback(const std::vector<ReleaseCondition>& conditions,
                                        const std::function<void()>& releaseCallback) {
  for (const ReleaseCondition& c : conditions) ReleaseCallback(c, releaseCallback);
}

}  // namespace Orvane
