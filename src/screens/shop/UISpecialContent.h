#pragma once
// The special and limited tabs of the shop: one pack panel per lineup group, hidden
// while it may not be bought, under the titles of its category, vertical packs of one
// category two to a row; the day's free gems below. Panels are kept for the scene; only
// the premium pass panel goes, once the season has ended.
#include <functional>
#include <string>
#include <vector>

#include "core/types/ShopItemType.h"
#include "net/records/ShopRecords.h"
#include "platform/async/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "screens/shop/ShopPanelFrame.h"
#include "screens/shop/SpecialItemPackPanel.h"
#include "shell/TextEx.h"
#include "store/master/MasterTypes.h"
#include "ui/channels/IChannelManager.h"

namespace Orvane {

class FreeGemPanel;
class ItemRewardDialog;
class ItemStatusIconControllerManager;
class PlayerDataManager;
class ShopData;

class UISpecialContent : public platform::engine::Behaviour, public IChannelContent {
 public:
  static constexpr float TopOffset = 60;
  static constexpr float BottomOffset = 40;
  static constexpr float Space = 7.5f;

  // One visible panel as the layout sees it, and where it goes.
  struct Slot {
    ShopItemCategory category = ShopItemCategory::Gem;
    ShopItemFrame frame = ShopItemFrame::Normal;
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;  // from the top of the content
  };
  struct Layout {
    std::vector<Slot> panels;
    // The category titles shown, with their distance from the top.
    std::vector<std::pair<ShopItemCategory, float>> titles;
    float freeGemY = -1;
    float contentHeight = 0;
  };
  // The positions of the visible panels, in list order; titleHeight of the categories
  // that have one, freeGemHeight < 0 without a free-gem panel.
  static Layout SortingPanelPosition(std::vector<Slot> panels, float titleHeight, float freeGemHeight);
  static bool HasTitle(ShopItemCategory category);

  static UISpecialContent* Create(platform::engine::GameObject* parent, const std::string& name, bool withFreeGems,
                                  ItemRewardDialog* itemRewardDialog);
  void Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* itemStatusIconControllerManager,
                  bool isSpecial);
  void SetData(const std::vector<Data::Network::ItemShopData>& entries);
  void ShopUpdate();
  void Open(int value = -1) override;
  void Close() override;

  const std::vector<SpecialItemPackPanel*>& SpecialItemPackPanelList() const { return specialItemPackPanelList_; }
  TextEx* NoneSaleItemText() const { return noneSaleItemText_.Get(); }
  FreeGemPanel* GetFreeGemPanel() const { return freeGemPanel_.Get(); }
  platform::engine::GameObject* CategoryTitle(ShopItemCategory category) const;
  platform::ui::ScrollRect* Scroll() const { return scroll_.Get(); }
  // The panel templates (one per frame kind) and the decoration names panels are made
  // from; the packaged table unless a test hands another before the first refresh.
  const ShopPanelFrames& SpecialItemPackPanelFrameList() const { return specialItemPackPanelFrameList_; }
  void SetSpecialItemPackPanelFrameList(ShopPanelFrames frames) { specialItemPackPanelFrameList_ = std::move(frames); }

 private:
  void GenerateSpecialItemPackPanel(int32_t group);
  void SortPanels();

  PlayerDataManager* playerDataManager_ = nullptr;
  platform::engine::Handle<platform::ui::ScrollRect> scroll_;
  platform::engine::Handle<platform::engine::GameObject> content_;
  platform::engine::Handle<platform::engine::GameObject> loading_;
  platform::engine::Handle<TextEx> noneSaleItemText_;
  platform::engine::Handle<FreeGemPanel> freeGemPanel_;
  platform::engine::Handle<ItemRewardDialog> itemRewardDialog_;
  std::vector<std::pair<ShopItemCategory, platform::engine::Handle<platform::engine::GameObject>>> titles_;
  std::vector<Data::Network::ItemShopData> itemShopDataList_;
  std::vector<SpecialItemPackPanel*> specialItemPackPanelList_;
  ShopPanelFrames specialItemPackPanelFrameList_;
};

}  // namespace Orvane
