#pragma once
// The items-received dialog: a title over a centred grid of the granted items with their
// counts, a reward sound by the best rarity, and a tap to close; the close action runs
// once it has closed. It grants nothing: the caller granted first. Rows and icons are
// made on demand and kept, so repeated openings make no new objects once the largest
// list so far has been shown.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/NumeralEx.h"
#include "core/SoundDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Layout.h"
#include "shell/TaskDialog.h"
#include "shell/TextEx.h"
#include "state/player/AddItemData.h"

namespace platform::ui {
class ScrollRect;
}

namespace Orvane {

class CommonButton;
class IItemStatusData;
class ItemCountIcon;
class PlayerDataManager;

class ItemRewardDialog : public TaskDialog {
 public:
  using Action = std::function<void()>;
  static constexpr int WidthMaxCount = 5;
  static constexpr int WidthMinCount = 3;
  static constexpr float IconSize = 96.0f;

  // One row of icons under the list's content.
  class HorizontalPanel {
   public:
    using Entry = std::pair<const IItemStatusData*, const Utility::IReadOnlyNumeralEx*>;
    HorizontalPanel(platform::engine::GameObject& itemPanel, platform::engine::GameObject* sunburstParent);
    // Null or empty hides the row.
    void SetItem(const std::vector<Entry>* addItemDatas);
    ItemCountIcon* GenerateItemIcon();
    platform::engine::GameObject& GetGameObject() const { return *object_; }
    const std::vector<ItemCountIcon*>& ItemCountIconList() const { return itemCountIconList_; }

   private:
    platform::engine::GameObject* object_ = nullptr;
    platform::ui::HorizontalLayoutGroup* horizontalLayoutGroup_ = nullptr;
    platform::engine::GameObject* sunburstParent_ = nullptr;
    std::vector<ItemCountIcon*> itemCountIconList_;
  };

  static ItemRewardDialog* Create(platform::engine::GameObject* parent);
  void Initialize(PlayerDataManager& playerDataManager);

  void OpenDialog(const AddItemData& addItemData, Action onCloseAction, bool isPlaySe);
  void OpenDialog(const std::string& title, const AddItemData& addItemData, Action onCloseAction, bool isPlaySe);
  void OpenDialog(const std::vector<AddItemData>& addItemDataList, Action onCloseAction, bool isPlaySe);
  void OpenDialog(const std::string& title, const std::vector<AddItemData>& dataList, Action onCloseAction,
                  bool isPlaySe);
  using TaskDialog::OpenDialog;

  // The rows of a list of n entries (5 a row, the last at least 3 when there are several).
  static std::vector<int> RowSizes(int n);
  // The list as shown: packs replaced by what they give.
  std::vector<AddItemData> Expand(const std::vector<AddItemData>& list) const;
  // The sound a list calls for.
  SeDefine RewardSe(const std::vector<AddItemData>& passed, const std::vector<AddItemData>& shown) const;

  // One listed line: the item id and the amount.
  static std::string ItemLine(const AddItemData& data);
  // The list as the caller passed it.
  const std::vector<AddItemData>& Items() const { return items_; }
  // The list as shown, packs expanded.
  const std::vector<AddItemData>& ShownItems() const { return shown_; }
  // Where flying icons of the listed items start.
  platform::engine::Vector2 IconPosition() const;
  TextEx* TitleText() const { return title_.Get(); }
  // The button over the whole dialog that closes it (shown with fewer than six rows).
  CommonButton* Button() const { return frontButton_.Get(); }
  platform::ui::ScrollRect* Scroll() const { return scroll_.Get(); }
  platform::ui::LayoutElement* ScrollLayoutElement() const { return scrollLayoutElement_.Get(); }
  const std::vector<std::unique_ptr<HorizontalPanel>>& HorizontalPanelList() const { return horizontalPanelList_; }
  float VerticalSpacing() const { return verticalSpacing_; }
  // The reward sound of the last opening; None when it played none.
  SeDefine LastRewardSe() const { return lastRewardSe_; }
  // Rows and icons made so far.
  int CreatedObjectCount() const;

 protected:
  // The opener's action runs once, on this close only.
  void OnCloseAction() override;

 private:
  Action onCloseAction_;
  std::vector<AddItemData> items_;
  std::vector<AddItemData> shown_;
  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<TextEx> title_;
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<platform::ui::LayoutElement> scrollLayoutElement_;
  platform::engine::Handle<platform::engine::GameObject> content_;
  platform::engine::Handle<platform::engine::GameObject> sunburstParent_;
  platform::engine::Handle<CommonButton> frontButton_;
  std::vector<std::unique_ptr<HorizontalPanel>> horizontalPanelList_;
  float verticalSpacing_ = 10.0f;
  SeDefine lastRewardSe_ = SeDefine::None;
};

}  // namespace Orvane
