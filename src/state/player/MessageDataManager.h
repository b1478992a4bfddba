#pragma once
// The mailbox: the player's messages in saved order, each a saved row of the mailbox
// file with its attachments resolved into grant records (packs through their shop rows).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "state/player/AddItemData.h"
#include "store/records/MessageRecords.h"
#include "store/records/SaveEnums.h"

namespace Orvane {

class AdManager;

// One message over its saved row.
class MessageData {
 public:
  explicit MessageData(Data::MessageSaveData messageSaveData);
  // A message made on the device: no term, taken by receive-all, texts from the terms.
  MessageData(int32_t id, Orvane::MessageType messageType, const std::vector<Data::MessageItemSaveData>& items,
              bool isAd);

  const Data::MessageSaveData& MessageSaveData() const { return messageSaveData_; }
  int64_t TermTime() const { return messageSaveData_.TermTime(); }
  int64_t ReceiveDate() const { return messageSaveData_.ReceiveDate(); }
  bool IsCollectivelyRecieve() const { return messageSaveData_.IsCollectivelyRecieve(); }
  Orvane::MessageType MessageType() const { return messageSaveData_.MessageType(); }
  bool IsAd() const { return messageSaveData_.IsAd(); }
  std::string TitleText() const { return messageSaveData_.TitleText(); }
  std::string BodyText() const { return messageSaveData_.BodyText(); }
  bool IsExistItem() const { return !messageSaveData_.Items().empty(); }
  // Entries of the resolved list: equal ids count once.
  int32_t ItemCount() const { return static_cast<int32_t>(itemDataList_.size()); }

  // The attachments that are not packs, as attached.
  std::vector<AddItemData> GetItemOnlyList() const { return itemOnlyDataList_; }
  // Every attachment with packs expanded and equal ids merged.
  std::vector<AddItemData> GetItemList() const { return itemDataList_; }
  // The shop row ids of the packs whose rows exist.
  std::vector<int32_t> GetPackIdList() const { return packIdList_; }
  // For each pack of GetPackIdList, the contents of its copies after the first (a pack
  // of 2: its contents once): the shop's purchase pays one copy, these the rest.
  const std::vector<std::vector<AddItemData>>& GetPackCopyList() const { return packCopyList_; }

 private:
  void Resolve();

  Data::MessageSaveData messageSaveData_;
  std::vector<AddItemData> itemOnlyDataList_;
  std::vector<AddItemData> itemDataList_;
  std::vector<std::vector<AddItemData>> packCopyList_;
  std::vector<int32_t> packIdList_;
};

class MessageDataManager {
 public:
  static constexpr int32_t LocalMessageId = -1;
  static constexpr int32_t LocalAdMessageId = -2;
  static constexpr int32_t OfferwallMessageId = -3;
  static constexpr int32_t GemItemId = 300001;

  MessageDataManager();
  ~MessageDataManager();
  MessageDataManager(const MessageDataManager&) = delete;
  MessageDataManager& operator=(const MessageDataManager&) = delete;

  // The list = one message per saved row, in order.
  void Initialize();
  const std::vector<std::shared_ptr<MessageData>>& MessageDataList() const { return messageDataList_; }
  void AddMessageData(std::shared_ptr<MessageData> messageData);
  // Removes that very message (by identity); one not in the list changes nothing but
  // still counts as a change.
  void ReceaveMessageData(const std::shared_ptr<MessageData>& messageData);
  void ReceaveMessageData(const std::vector<std::shared_ptr<MessageData>>& messageDataList);
  // Some message can go with "receive all": it may, it carries items, and it needs no
  // video or the player skips videos.
  bool IsPossibleAllReceave() const;
  // Whether "receive all" takes that message.
  bool IsAllReceaveTarget(const MessageData& messageData) const;
  // The badge: some message needs no video, or videos are skipped and any is there.
  bool IsActiveNoticeIcon() const;
  // The day's two local gem messages replace yesterday's ones.
  void ResetDailyMessage();
  void Dirty() { isDirty_ = true; }
  bool IsDirty() const { return isDirty_; }
  // Writes the rows when changed (the root's save).
  void SaveMessageData();

  // The free-gem buttons' action: opens the offerwall, takes what the player earned
  // there and credits it as a gem message. Returns at once; a call while one runs is
  // ignored, so one visit cannot credit twice.
  void ShowOfferwall();
  // The same through a given ad service (a tool's, when no app root runs).
  void ShowOfferwall(AdManager& ads);
  bool IsShowingOfferwall() const { return *showingOfferwall_; }
  // Appends the offerwall message with that many gems and writes the mailbox file at
  // once: the service has already taken the currency. 0 or less adds nothing.
  void AddOfferwallReward(int32_t reward);

  platform::engine::Signal<>& OnChangeStatus() { return onChangeStatus_; }

 private:
  std::vector<std::shared_ptr<MessageData>> messageDataList_;
  bool isDirty_ = false;
  platform::engine::Signal<> onChangeStatus_;
  // Shared with a running offerwall visit, which may outlive this manager.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::shared_ptr<bool> showingOfferwall_ = std::make_shared<bool>(false);
};

}  // namespace Orvane
