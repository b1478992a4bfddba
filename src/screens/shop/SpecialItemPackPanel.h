#pragma once
// One item pack offer of the shop's pack tabs (and of the club offer): built from its
// frame's template in the panel frame table, it shows the pack's title with the purchase
// counter, its items, the store price (and the former one), a countdown to the end of
// its purchase period and the decoration its shop row names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/ItemNameIcon.h"
#include "screens/shop/ShopPanelFrame.h"
#include "shell/TextEx.h"
#include "store/master/MasterTypes.h"

namespace platform::ui {
class Image;
class LayoutGroup;
}  // namespace platform::ui

namespace Orvane {

class CommonScrollButton;
class GradationController;
class IItemStatusData;
class ItemCountIcon;
class ItemStatusDialogManager;
class PlayerDataManager;
class ShopData;

class SpecialItemPackPanel : public platform::engine::Behaviour {
 public:
  // The panel of the frame's template: its size, icons and optional parts.
  static SpecialItemPackPanel* Create(platform::engine::GameObject* parent, const ShopPanelFrame& frame);
  // Size in percent of the purchase counter in the title.
  static int SaleCountSize(ShopItemFrame frame) { return frame == ShopItemFrame::Vertical1 ? 100 : 70; }

  // `decoration` names the decoration to place (empty for none).
  void Initialize(platform::ui::ScrollRect* scroll, std::function<void()> onClick,
                  ItemStatusDialogManager* itemStatusDialogManager,
                  const std::vector<const IItemStatusData*>& itemStatusDataList, const ShopData& shopData,
                  const std::string& decoration = {});
  // The pack's items as the player data manager gives them, in pack order.
  static std::vector<const IItemStatusData*> ItemsOf(PlayerDataManager& player, const ShopData& shopData);
  void SetPassData(const IItemStatusData* itemStatusData, int64_t limitTime, std::function<void()> onClickButton);
  void DataUpdate();
  void SetSize();
  void SetLimitText();

  ShopItemFrame Frame() const { return template_.frame; }
  const ShopPanelFrame& Template() const { return template_; }
  const ShopData* GetShopData() const { return shopData_; }
  TextEx* TitleText() const { return titleText_.Get(); }
  TextEx* DiscriptionText() const { return discriptionText_.Get(); }
  TextEx* LimitText() const { return limitText_.Get(); }
  TextEx* FormerSaleText() const { return formerSaleText_.Get(); }
  platform::ui::Image* TitleImage() const { return titleImage_.Get(); }
  GradationController* PanelGradation() const { return panelGradation_.Get(); }
  platform::engine::GameObject* AnimationParent() const { return animationParent_.Get(); }
  platform::ui::LayoutGroup* GetLayoutGroup() const { return layoutGroup_.Get(); }
  ItemCountIcon* MainItemIcon() const { return mainItemIcon_.Get(); }
  CommonScrollButton* SaleButton() const { return saleButton_.Get(); }
  const std::vector<ItemNameIcon*>& ItemIcons() const { return itemNameIconList_; }
  int64_t LimitTime() const { return limitTime_; }
  // False when the set-up stopped at an item the frame has no icon for.
  bool IsInitialized() const { return initialized_; }
  float Width() const;
  float Height() const;

 protected:
  // A panel refreshed while its tab was hidden takes its height once shown.
  void OnEnable() override {
    SetSize();
    SetLimitText();
  }
  void OnDisable() override;

 private:
  void ShowLimitText();

  ShopPanelFrame template_;
  platform::engine::Handle<platform::ui::Image> titleImage_;
  platform::engine::Handle<GradationController> panelGradation_;
  platform::engine::Handle<TextEx> titleText_;
  platform::engine::Handle<TextEx> discriptionText_;
  platform::engine::Handle<TextEx> limitText_;
  platform::engine::Handle<TextEx> formerSaleText_;
  platform::engine::Handle<CommonScrollButton> saleButton_;
  platform::engine::Handle<platform::engine::GameObject> animationParent_;
  platform::engine::Handle<platform::ui::LayoutGroup> layoutGroup_;
  platform::engine::Handle<ItemCountIcon> mainItemIcon_;
  std::vector<ItemNameIcon*> itemNameIconList_;
  std::function<void()> onClick_;
  std::function<void()> onClickMainIcon_;
  const ShopData* shopData_ = nullptr;
  int64_t limitTime_ = 0;
  bool isDirty_ = false;
  bool initialized_ = false;
  platform::async::DisposablePtr countdown_;
};

}  // namespace Orvane
