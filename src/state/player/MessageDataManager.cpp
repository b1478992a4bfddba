#include "state/player/MessageDataManager.h"

#include "platform/async/Task.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "services/AdManager.h"
#include "shell/DialogManager.h"
#include "shell/AppRootAccess.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "store/master/MasterDataManager.h"
#include "core/UserCommonManager.h"
#include "state/player/StateOrderLog.h"
#include "store/groups/ProgressGroups.h"
#include "terms/ScriptLocalization.h"

#include <algorithm>
#include <limits>

namespace Orvane {

namespace async = platform::async;
namespace MessageStore = Data::DataStore::Message;
using platform::engine::Log;

MessageData::MessageData(Data::MessageSaveData messageSaveData) : messageSaveData_(std::move(messageSaveData)) {
  Resolve();
}

MessageData::MessageData(int32_t id, Orvane::MessageType messageType,
                         const std::vector<Data::MessageItemSaveData>& items, bool isAd)
    : messageSaveData_(id, messageType, items, isAd) {
  Resolve();
}

namespace {

const Data::ShopMasterData* FindShopRow(int32_t id) {
  const Utility::MasterDataManager* master = PlayerDataManager::MasterData();
  if (master == nullptr) return nullptr;
  for (const Data::ShopMasterData& row : master->ShopMasterDataList())
    if (row.Id() == id) return &row;
  return nullptr;
}

// A pack of many can name more than an int holds: the product is held at the range.
int32_t PackCount(int64_t count, int64_t packs) {
  const int64_t product = count * packs;
  return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void MessageData::Resolve() {
  auto merge = [this](int32_t id, int32_t count) {
    auto same = std::find_if(itemDataList_.begin(), itemDataList_.end(), [id](const AddItemData& a) { return a.Id() == id; });
    if (same != itemDataList_.end() && same->Count() != nullptr)
      same->Count()->Add(count);
    else if (same == itemDataList_.end())
      itemDataList_.emplace_back(id, count);
  };
  for (const Data::MessageItemSaveData& item : messageSaveData_.Items()) {
    if (!item.IsPackItem()) {
      itemOnlyDataList_.emplace_back(item.Id(), item.Quantity());
      merge(item.Id(), item.Quantity());
      continue;
    }
    const Data::ShopMasterData* row = FindShopRow(item.PackItemId());
    if (row == nullptr) {
      Log::Error("mail " + messageSaveData_.Id() + ": pack " + std::to_string(item.PackItemId()) + " names no shop row");
      continue;
    }
    std::vector<AddItemData>& copies = packCopyList_.emplace_back();
    for (const Data::ShopItemData& content : row->ShopItemDataList()) {
      merge(content.Id(), PackCount(content.Count(), item.Quantity()));
      if (item.Quantity() > 1) copies.emplace_back(content.Id(), PackCount(content.Count(), item.Quantity() - 1));
    }
    // The row's paid gems come once per pack mail, not per pack.
    if (row->PaidGemCount() > 0) merge(MessageDataManager::GemItemId, PackCount(row->PaidGemCount(), 1));
    packIdList_.push_back(item.PackItemId());
  }
}

MessageDataManager::MessageDataManager() { StateOrderLog::Record(StateOrderLog::Step::Create, "MessageDataManager"); }

MessageDataManager::~MessageDataManager() { *alive_ = false; }

void MessageDataManager::Initialize() {
  StateOrderLog::Record(StateOrderLog::Step::Initialize, "MessageDataManager");
  messageDataList_.clear();
  for (Data::MessageSaveData& row : MessageStore::LoadMessageList())
    messageDataList_.push_back(std::make_shared<MessageData>(std::move(row)));
}

void MessageDataManager::AddMessageData(std::shared_ptr<MessageData> messageData) {
  messageDataList_.push_back(std::move(messageData));
  isDirty_ = true;
  onChangeStatus_.Emit();
}

void MessageDataManager::ReceaveMessageData(const std::shared_ptr<MessageData>& messageData) {
  std::erase(messageDataList_, messageData);
  isDirty_ = true;
  onChangeStatus_.Emit();
}

void MessageDataManager::ReceaveMessageData(const std::vector<std::shared_ptr<MessageData>>& messageDataList) {
  for (const auto& message : messageDataList) std::erase(messageDataList_, message);
  isDirty_ = true;
  onChangeStatus_.Emit();
}

namespace {

bool IsAdSkip() {
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  return clock != nullptr && clock->IsAdSkip();
}

}  // namespace

bool MessageDataManager::IsAllReceaveTarget(const MessageData& m) const {
  return m.IsCollectivelyRecieve() && m.IsExistItem() && (!m.IsAd() || IsAdSkip());
}

bool MessageDataManager::IsPossibleAllReceave() const {
  return std::any_of(messageDataList_.begin(), messageDataList_.end(),
                     [this](const auto& m) { return IsAllReceaveTarget(*m); });
}

bool MessageDataManager::IsActiveNoticeIcon() const {
  if (IsAdSkip() && !messageDataList_.empty()) return true;
  return std::any_of(messageDataList_.begin(), messageDataList_.end(), [](const auto& m) { return !m->IsAd(); });
}

void MessageDataManager::ResetDailyMessage() {
  std::erase_if(messageDataList_, [](const auto& m) { return m->MessageType() == Orvane::MessageType::Local; });
  messageDataList_.push_back(std::make_shared<MessageData>(
      LocalMessageId, Orvane::MessageType::Local, std::vector<Data::MessageItemSaveData>{{GemItemId, 300}}, false));
  messageDataList_.push_back(std::make_shared<MessageData>(
      LocalAdMessageId, Orvane::MessageType::Local, std::vector<Data::MessageItemSaveData>{{GemItemId, 1000}}, true));
  onChangeStatus_.Emit();
  isDirty_ = true;
}

void MessageDataManager::SaveMessageData() {
  StateOrderLog::Record(StateOrderLog::Step::Save, "MessageDataManager");
  if (!isDirty_) return;
  std::vector<Data::MessageSaveData> rows;
  rows.reserve(messageDataList_.size());
  for (const auto& message : messageDataList_) rows.push_back(message->MessageSaveData());
  MessageStore::SaveMessageList(rows);
  isDirty_ = false;
}

void MessageDataManager::AddOfferwallReward(int32_t reward) {
  if (reward <= 0) return;
  AddMessageData(std::make_shared<MessageData>(OfferwallMessageId, Orvane::MessageType::Offerwall,
                                               std::vector<Data::MessageItemSaveData>{{GemItemId, reward}}, false));
  // Written now: a stop before the next save would otherwise lose currency the
  // service has already taken.
  SaveMessageData();
  MessageStore::Sync();
}

namespace {

async::Task<void> OfferwallVisit(AdManager& ads, MessageDataManager* manager, std::shared_ptr<bool> alive,
                                 std::shared_ptr<bool> showing) {
  co_await ads.RequestOfferwall();
  const int32_t reward = co_await ads.PayOfferwallReward();
  *showing = false;
  if (reward <= 0) co_return;
  if (!*alive) {
    // The mailbox is gone (the game scene ended): keep the gems in the saved list.
    Log::Error("the mailbox closed during an offerwall visit; its reward goes to the saved list");
    auto rows = MessageStore::LoadMessageList();
    rows.emplace_back(MessageDataManager::OfferwallMessageId, Orvane::MessageType::Offerwall,
                      std::vector<Data::MessageItemSaveData>{{MessageDataManager::GemItemId, reward}}, false);
    MessageStore::SaveMessageList(rows);
    MessageStore::Sync();
    co_return;
  }
  manager->AddOfferwallReward(reward);
  if (DialogManager* dialogs = AppRootDialog())
    dialogs->OpenDialog0(ScriptLocalization::Message::OfferwallMessageTitle2(),
                         platform::l10n::Format(ScriptLocalization::Message::OfferwallMessageBody(), reward), nullptr,
                         true, false);
}

}  // namespace

void MessageDataManager::ShowOfferwall() {
  if (*showingOfferwall_) return;
  AdManager* ads = AppRootAd();
  if (ads == nullptr) {
    Log::Error("offerwall: no app root to open it from");
    return;
  }
  ShowOfferwall(*ads);
}

void MessageDataManager::ShowOfferwall(AdManager& ads) {
  if (*showingOfferwall_) return;
  *showingOfferwall_ = true;
  auto showing = showingOfferwall_;
  auto visit = async::Run(ads, [&ads, this, alive = alive_, showing] { return OfferwallVisit(ads, this, alive, showing); });
  // A visit ended by its ad service's end frees the next one.
  visit.ContinueWith([showing](const async::Task<void>&) { *showing = false; });
  visit.Forget();
}

}  // namespace Orvane
