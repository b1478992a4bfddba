#pragma once
// One message opened: its title, its full text, its items in rows split as the
// items-received dialog splits them, and the button that receives it (after a video for
// a video message, unless the player may skip videos).
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/Sequence.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Layout.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"
#include "state/player/AddItemData.h"

namespace platform::ui {
class ScrollRect;
}

namespace Orvane {

class AdButton;
class ItemCountIcon;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class MessageData;
class PlayerDataManager;

// The items-received dialog titled for mail, then the icons flying from it; ends once
// they are off (at once for an empty list or no dialog).
platform::async::Task<void> ShowMessageReceipt(ItemRewardDialog* itemRewardDialog,
                                               ItemStatusIconControllerManager* iconControllerManager,
                                               const std::vector<AddItemData>& items);

class MessageDescriptionDialog : public BaseDialog {
 public:
  static constexpr float IconSize = 82.0f;
  static constexpr float ItemBodyHeight = 410.0f;
  static constexpr float TextOnlyBodyHeight = 316.0f;

  // One row of icons under the item rows.
  class HorizontalPanel {
   public:
    explicit HorizontalPanel(platform::engine::GameObject& itemPanel);
    // An empty list hides the row.
    void SetItem(const std::vector<AddItemData>& items, PlayerDataManager& playerDataManager);
    platform::engine::GameObject& GetGameObject() const { return *object_; }
    const std::vector<ItemCountIcon*>& ItemCountIconList() const { return itemCountIconList_; }

   private:
    platform::engine::GameObject* object_ = nullptr;
    std::vector<ItemCountIcon*> itemCountIconList_;
  };

  static MessageDescriptionDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconControllerManager,
                  ItemRewardDialog* itemRewardDialog);
  void OpenDialog(std::shared_ptr<MessageData> messageData);
  using BaseDialog::OpenDialog;

  const std::shared_ptr<MessageData>& Message() const { return messageData_; }
  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* MessageText() const { return messageText_.Get(); }
  AdButton* Button() const { return button_.Get(); }
  float BodyHeight() const;
  platform::ui::LayoutElement* ItemScrollLayoutElement() const { return itemIconScrollLayoutElement_.Get(); }
  platform::ui::ScrollRect* ItemScroll() const { return itemIconScroll_.Get(); }
  const std::vector<std::unique_ptr<HorizontalPanel>>& HorizontalPanelList() const { return horizontalPanelList_; }
  float VerticalSpacing() const { return verticalSpacing_; }
  bool IsReceiving() const { return isReceiving_; }

 private:
  void Receive();
  platform::async::Sequence ReceiveSequence(std::shared_ptr<MessageData> message);

  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<ItemStatusIconControllerManager> iconControllerManager_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  std::shared_ptr<MessageData> messageData_;
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<TextEx> messageText_;
  platform::engine::Handle<platform::ui::LayoutElement> scrollElement_;
  platform::engine::Handle<platform::ui::ScrollRect> itemIconScroll_;
  platform::engine::Handle<platform::ui::LayoutElement> itemIconScrollLayoutElement_;
  platform::engine::Handle<platform::engine::GameObject> itemContent_;
  platform::engine::Handle<AdButton> button_;
  std::vector<std::unique_ptr<HorizontalPanel>> horizontalPanelList_;
  float verticalSpacing_ = 10.0f;
  bool isReceiving_ = false;
};

}  // namespace Orvane
