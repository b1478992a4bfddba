/*
 * Turns granted items into icons flying to the controller for their id, and for some kinds adds
 * the amount to the game-side state along the way. The AddItemGame overloads end in FlyEntry,
 * which picks icon id, icon number and adding by item kind; AddItemDirection ends in FlyDirection,
 * which just sends icons. While the component is active, lists run as coroutines that space out
 * their entries and count themselves in running_; otherwise they are worked through at once.
 * TryGetController links ids to controllers on first use.
 */
#include "ui/rewards/ItemStatusIconControllerManager.h"

#include "core/Define.h"
#include "core/IntegerEx.h"
#include "platform/assets/Assets.h"
#include "platform/async/Waits.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/CostumeStatusData.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/PassController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"

namespace Orvane {

namespace {
constexpr int32_t kLotItemFirst = 300020;
constexpr int32_t kLotItemLast = 300022;
}  // namespace

// Plain pointers are stored, so the controllers and the player data have to outlive this object's
// use of them.
void ItemStatusIconControllerManager::Initialize(std::map<int, MoveUIIconController*> settingMoveUIIconControllerList,
                                                 PlayerDataManager* playerDataManager) {
  settingMoveUIIconControllerList_ = std::move(settingMoveUIIconControllerList);
  playerDataManager_ = playerDataManager;
}

// Controllers from the settings and the fallback are linked to an id on demand, so they are set
// here directly as well; one reached twice just gets the same value again.
void ItemStatusIconControllerManager::SetSe(SeDefine se) {
  MoveUIIconControllerManager<int>::SetSe(se);
  for (auto& [id, controller] : settingMoveUIIconControllerList_)
    if (controller != nullptr) controller->SetSe(se);
  if (otherController_ != nullptr) otherController_->SetSe(se);
}

// An id listed in the settings uses that entry even if it is null, and then fails; the fallback
// serves ids that are not listed. A found controller is stored under the id, which also holds for
// items without a sprite: they still succeed, with no picture added.
bool ItemStatusIconControllerManager::TryGetController(int id, MoveUIIconController*& controller) {
  if (MoveUIIconControllerManager<int>::TryGetController(id, controller)) return true;
  auto it = settingMoveUIIconControllerList_.find(id);
  controller = it != settingMoveUIIconControllerList_.end() ? it->second : otherController_;
  if (controller == nullptr) return false;
  moveUIIconControllerList_[id] = controller;
  // Each id flies its own picture, also where it shares a target with others.
  const IItemStatusData* item = playerDataManager_ != nullptr ? playerDataManager_->GetItemStatusData(id) : nullptr;
  auto sprite = item != nullptr ? item->IconSprite() : nullptr;
  if (sprite) controller->AddSprite(std::to_string(id), sprite->Key());
  return true;
}

int ItemStatusIconControllerManager::IconCount(const Utility::IReadOnlyNumeralEx* count) {
  return count != nullptr ? IconCount(Utility::NumeralEx(*count)) : 0;
}

// The cap is applied before narrowing: a count of 5,000,000,000 would not fit an int32_t, but
// MaxIconCount is what gets converted.
int ItemStatusIconControllerManager::IconCount(const Utility::NumeralEx& count) {
  return static_cast<int32_t>(Utility::NumeralEx::Min(count, Utility::NumeralEx(MaxIconCount)));
}

bool ItemStatusIconControllerManager::Runs() const { return IsActiveAndEnabled(); }

void ItemStatusIconControllerManager::AddItemGame(const std::vector<AddItemData>& addItemDataList,
                                                  platform::engine::Vector2 position, bool isPlaySe) {
  if (addItemDataList.empty()) return;
  if (!Runs()) {
    // No frames to wait on: the entries are shown one after another at once.
    for (const AddItemData& data : addItemDataList) FlyEntry(data, position, isPlaySe);
    return;
  }
  platform::async::StartCoroutine(*this, GrantFlight(addItemDataList, position, isPlaySe));
}

void ItemStatusIconControllerManager::AddItemGame(const AddItemData& data, platform::engine::Vector2 position) {
  AddItemGame(std::vector<AddItemData>{data}, position, true);
}

void ItemStatusIconControllerManager::AddItemGame(int32_t id, const Utility::INumeralEx& count,
                                                  platform::engine::Vector2 position) {
  AddItemData data(id);
  // The caller keeps its count; the entry gets a clone, which the flight can go on using after
  // this call returns.
  data.SetCount(count.Clone());
  AddItemGame(data, position);
}

void ItemStatusIconControllerManager::AddItemGameAndReal(const std::vector<AddItemData>& addItemDataList,
                                                         platform::engine::Vector2 position) {
  // The real grant is made in full before any icon starts, so it does not depend on the flight
  // running to its end.
  if (playerDataManager_ != nullptr) playerDataManager_->AddItemReal(addItemDataList, PaymentType::Free);
  AddItemGame(addItemDataList, position, true);
}

void ItemStatusIconControllerManager::AddItemGameAndReal(int32_t id, const Utility::INumeralEx& count,
                                                         platform::engine::Vector2 position) {
  AddItemData data(id);
  data.SetCount(count.Clone());
  AddItemGameAndReal(std::vector<AddItemData>{data}, position);
}

void ItemStatusIconControllerManager::AddItemDirection(const DirectionList& addItemDataList,
                                                       platform::engine::Vector2 position) {
  if (addItemDataList.empty()) return;
  if (!Runs()) {
    for (const auto& [id, count] : addItemDataList) FlyDirection(id, count, position);
    return;
  }
  platform::async::StartCoroutine(*this, DirectionFlight(addItemDataList, position));
}

// List and position are taken by value, since the coroutine resumes after the caller's own objects
// may be gone.
platform::async::Sequence ItemStatusIconControllerManager::GrantFlight(std::vector<AddItemData> list,
                                                                      platform::engine::Vector2 position,
                                                                      bool isPlaySe) {
  ++running_;
  // Lowers the count when the coroutine frame goes, so a flight stopped during a wait is also
  // taken off running_.
  struct Done {
    size_t& running;
    ~Done() { --running; }
  } done{running_};
  for (const AddItemData& data : list) {
    FlyEntry(data, position, isPlaySe);
    // The wait follows the last entry too: three entries start at 0, 1 and 2 times EntryWait, and
    // running_ drops at 3.
    co_await platform::async::WaitForSeconds(EntryWait);
  }
}

// Same pacing and counting as GrantFlight, again on its own copy of the list.
platform::async::Sequence ItemStatusIconControllerManager::DirectionFlight(DirectionList list,
                                                                          platform::engine::Vector2 position) {
  ++running_;
  struct Done {
    size_t& running;
    ~Done() { --running; }
  } done{running_};
  for (const auto& [id, count] : list) {
    FlyDirection(id, count, position);
    co_await platform::async::WaitForSeconds(EntryWait);
  }
}

// An entry without a count, or a manager without player data, is dropped silently. Only the season
// point and common cases change state here; the rest just send icons.
void ItemStatusIconControllerManager::FlyEntry(const AddItemData& data, platform::engine::Vector2 position,
                                               bool isPlaySe) {
  const Utility::INumeralEx* count = data.Count();
  if (count == nullptr || playerDataManager_ == nullptr) return;
  const int32_t id = data.Id();
  const int n = IconCount(count);
  switch (data.ItemKind()) {
    case ItemKind::SeasonPoint: {
      PassController* pass = &playerDataManager_->GetPassController();
      // The full count goes along with the capped icon number, so the cap limits the pictures and
      // not the amount handed over. The callback keeps a bare pointer to the pass controller,
      // which must outlive the flight.
      ValueAdditionGenerateIcon(id, position, *count, n, IconDelay, isPlaySe,
                                [pass](const Utility::INumeralEx& share) {
                                  pass->AddPointGame(static_cast<int32_t>(Utility::NumeralEx(share)));
                                },
                                nullptr);
      return;
    }
    case ItemKind::RankingBattleDoping:
      // One icon whatever the count.
      GenerateIcon(id, position, 1, IconDelay, 0, isPlaySe, nullptr);
      return;
    case ItemKind::Common: {
      ItemStatusData* item = playerDataManager_->GetItemStatusController().GetItemStatusData(id);
      if (item == nullptr) return;
      // These three ids, both ends included, are added in one go with no icon.
      if (id >= kLotItemFirst && id <= kLotItemLast) {
        item->AddGame(*count);
        return;
      }
      ValueAdditionGenerateIcon(id, position, *count, n, IconDelay, isPlaySe,
                                [item](const Utility::INumeralEx& share) { item->AddGame(share); }, nullptr);
      return;
    }
    case ItemKind::Costume: {
      const CostumeStatusData* costume = playerDataManager_->GetCostumeStatusController().GetData(id);
      if (costume == nullptr) return;
      // The icon goes out under the costume's OriginalId, not the granted id, so that is the id a
      // controller is looked up for.
      GenerateIcon(costume->OriginalId(), position, n, IconDelay, 0, isPlaySe, nullptr);
      return;
    }
    case ItemKind::SpecialStatus: {
      const SpecialStatusData* status = playerDataManager_->GetUserStatusManager().GetData(id);
      if (status == nullptr) return;
      // The status type serves as the icon id, so different statuses of one type share a target
      // and a picture.
      GenerateIcon(static_cast<int32_t>(status->Type()), position, 1, IconDelay, 0, isPlaySe, nullptr);
      return;
    }
    default:
      GenerateIcon(id, position, n, IconDelay, 0, isPlaySe, nullptr);
      return;
  }
}

// The kind is worked out from the id, as a pair of id and count carries nothing else. Nothing is
// added to the player's state, and the sound is always asked for.
void ItemStatusIconControllerManager::FlyDirection(int32_t id, const Utility::NumeralEx& count,
                                                   platform::engine::Vector2 position) {
  switch (Define::GetItemKind(id)) {
    case ItemKind::RankingBattleDoping:
      GenerateIcon(id, position, 1, IconDelay, 0, true, nullptr);
      return;
    case ItemKind::SpecialStatus: {
      // Player data is needed in this case alone, to find the status type; without it, or for an
      // unknown status, nothing flies.
      const SpecialStatusData* status =
          playerDataManager_ != nullptr ? playerDataManager_->GetUserStatusManager().GetData(id) : nullptr;
      if (status == nullptr) return;
      GenerateIcon(static_cast<int32_t>(status->Type()), position, 1, IconDelay, 0, true, nullptr);
      return;
    }
    default:
      GenerateIcon(id, position, IconCount(count), IconDelay, 0, true, nullptr);
      return;
  }
}

}  // namespace Orvane
