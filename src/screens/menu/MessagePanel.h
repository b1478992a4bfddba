#pragma once
// The mailbox's list: one row a message, newest first, with its title, up to five of its
// items, a video mark and the time left; a tap opens the message.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/TextEx.h"
#include "ui/lists/CommonInfinityScroll.h"
#include "ui/lists/InfinityScrollChild.h"

namespace Orvane {

class CommonScrollButton;
class ItemCountIcon;
class MessageData;
class PlayerDataManager;

class MessagePanel : public platform::engine::Behaviour, public IInfinityScrollChild {
 public:
  platform::ui::RectTransform* GetRectTransform() override;
  using OnClick = std::function<void(const std::shared_ptr<MessageData>&)>;
  static constexpr const char* TemplateName = "MessagePanel";
  static constexpr int IconCount = 5;
  static constexpr float IconSize = 82.0f;
  static void RegisterTemplate();

  void Initialize(OnClick onClickCallback, platform::ui::ScrollRect* scroll);
  void SetData(const std::shared_ptr<MessageData>& messageData, PlayerDataManager& playerDataManager);
  // "Common/More" with the largest whole unit of the seconds left; empty at a year or
  // more and below a second.
  static std::string LimitText(int64_t secondsLeft);

  const std::shared_ptr<Orvane::MessageData>& Message() const { return messageData_; }
  CommonScrollButton* Button() const { return button_.Get(); }
  platform::engine::GameObject* AdContent() const { return adContent_.Get(); }
  platform::engine::GameObject* MessageOnlyImage() const { return messageOnlyImage_.Get(); }
  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* DayLimitText() const { return dayLimitText_.Get(); }
  const std::vector<ItemCountIcon*>& ItemCountIconList() const { return itemCountIconList_; }

 private:
  OnClick onClick_;
  std::shared_ptr<Orvane::MessageData> messageData_;
  platform::engine::Handle<CommonScrollButton> button_;
  platform::engine::Handle<platform::engine::GameObject> adContent_;
  platform::engine::Handle<platform::engine::GameObject> messageOnlyImage_;
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<TextEx> dayLimitText_;
  std::vector<ItemCountIcon*> itemCountIconList_;
};

class MessagePanelScroll : public Utility::CommonInfinityScroll<MessagePanel> {
 public:
  static MessagePanelScroll* Create(platform::engine::GameObject* parent, platform::engine::Vector2 viewSize);
  void Initialize(PlayerDataManager& playerDataManager, MessagePanel::OnClick onClick);
  void SetData(const std::vector<std::shared_ptr<MessageData>>& list);

  const std::vector<std::shared_ptr<MessageData>>& MessageSaveDataList() const { return messageSaveDataList_; }
  TextEx* NoneMessageText() const { return noneMessageText_.Get(); }
  // The shown row of a message, or none.
  MessagePanel* RowOf(const MessageData* message) const;

 private:
  using Utility::CommonInfinityScroll<MessagePanel>::Initialize;
  void ChangeStatus(MessagePanel* panel, int index);
  void InitializePanel(const std::vector<MessagePanel*>& panels);

  PlayerDataManager* playerDataManager_ = nullptr;
  MessagePanel::OnClick onClick_;
  std::vector<std::shared_ptr<Orvane::MessageData>> messageSaveDataList_;
  platform::engine::Handle<TextEx> noneMessageText_;
};

}  // namespace Orvane
