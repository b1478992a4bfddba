#include "state/player/MessageDataManager.h"

#include "platform/async/Task.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Format.h"
#include "services/AdManager.h"
#include "shell/DialogManager.h"
#include "shell/Director.h"
#include "state/player/StateOrderLog.h"
#include "store/groups/ProgressGroups.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace async = platform::async;
namespace MessageStore = Data::DataStore::Message;
using platform::engine::Log;

MessageData::MessageData(Data::MessageSaveData messageSaveData) : messageSaveData_(std::move(messageSaveData)) {}

MessageData::MessageData(int32_t id, Orvane::MessageType messageType,
                         const std::vector<Data::MessageItemSaveData>& items, bool isAd)
    : messageSaveData_(id, messageType, items, isAd) {}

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
  if (!Utility::SingletonBehaviour<Director>::IsNull())
    if (DialogManager* dialogs = Director::I()->Dialog())
      dialogs->OpenDialog0(ScriptLocalization::Message::OfferwallMessageTitle2(),
                           platform::l10n::Format(ScriptLocalization::Message::OfferwallMessageBody(), reward),
                           nullptr, true, false);
}

}  // namespace

void MessageDataManager::ShowOfferwall() {
  if (*showingOfferwall_) return;
  if (Utility::SingletonBehaviour<Director>::IsNull() || !Director::I()->Ad()) {
    Log::Error("offerwall: no app root to open it from");
    return;
  }
  AdManager& ads = *Director::I()->Ad();
  *showingOfferwall_ = true;
  auto showing = showingOfferwall_;
  auto visit = async::Run(ads, [&ads, this, alive = alive_, showing] { return OfferwallVisit(ads, this, alive, showing); });
  // A visit ended by the app root's end frees the next one.
  visit.ContinueWith([showing](const async::Task<void>&) { *showing = false; });
  visit.Forget();
}

}  // namespace Orvane
