#pragma once
// The costume shop list of the boutique: one panel per costume the event sells, with its
// name, icon and backdrop colours, up to two characters wearing it (stepped in pairs),
// the event's remaining time and a buy button that starts a store purchase.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/types/CostumeType.h"
#include "core/types/ShopItemType.h"
#include "platform/async/Reactive.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "screens/comrade/CostumePreview.h"
#include "shell/CommonButton.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "ui/icons/SelectStatusButton.h"
#include "ui/lists/CommonInfinityScroll.h"

namespace Orvane {
class CostumeStatusController;
class CostumeStatusData;
class PlayerDataManager;
}  // namespace Orvane

namespace Orvane::MainGame::UI {

class CostumeShopPanelScroll;

class CostumeShopPanel : public platform::engine::Behaviour {
 public:
  static constexpr int CharacterCount = 2;
  static constexpr const char* TemplateName = "CostumeShopPanel";
  static constexpr platform::engine::Vector2 CellSize{900, 540};
  static void RegisterTemplate();

  // One character place: its rig, loading figure and shadow shown together.
  struct CharacterRig {
    platform::engine::Handle<CostumePreview> preview;
    void SetActive(bool active);
  };

  void Initialize(CostumeStatusController& controller, platform::ui::ScrollRect* scroll, std::function<void()> onClick);
  void SetData(CostumeStatusData* data, int index);
  void RigReflesh();
  void SetCharaRig();
  void UpdateCostumeTypeList();
  std::vector<CostumeType> GetCostumeTypeList() const;
  void SetButton();
  void SetCostumePossibleList(const std::vector<CostumeType>& list) { costumePossibleList_ = list; }
  void SetRigData(size_t rig, CostumeType costumeType);
  void StepRight();
  void StepLeft();

  platform::ui::RectTransform* GetRectTransform() { return GetGameObject().GetComponent<platform::ui::RectTransform>(); }
  CostumeStatusData* StatusData() const { return statusData_; }
  int Index() const { return index_; }
  int RigIndex() const { return rigIndex_; }
  void SetRigIndex(int index) { rigIndex_ = index; }
  const std::vector<CostumeType>& CostumeTypeList() const { return costumeTypeList_; }
  CostumePreview* Rig(size_t i) const { return characterRigList_[i].preview.Get(); }
  SelectStatusButton* SellingButton() const { return sellingButton_.Get(); }
  CommonButton* LeftButton() const { return leftButton_.Get(); }
  CommonButton* RightButton() const { return rightButton_.Get(); }
  TextEx* RemainingTimeText() const { return shopRemainingTimeText_.Get(); }
  TextEx* NameText() const { return costumeNameText_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Drop();

  CostumeStatusController* costumeStatusController_ = nullptr;
  std::vector<CostumeType> costumePossibleList_;
  std::vector<CostumeType> costumeTypeList_;
  int rigIndex_ = 0;
  int index_ = -1;
  CostumeStatusData* statusData_ = nullptr;
  bool isInitialized_ = false;
  platform::async::DisposablePtr disposable_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  CharacterRig characterRigList_[3];
  platform::engine::Handle<GradationController> backGradation_;
  platform::engine::Handle<platform::ui::Image> floorImage_, costumeIconImage_;
  platform::engine::Handle<TextEx> costumeNameText_, shopRemainingTimeText_;
  platform::engine::Handle<CommonButton> leftButton_, rightButton_;
  platform::engine::Handle<SelectStatusButton> sellingButton_;
};

class CostumeShopPanelScroll : public Utility::CommonInfinityScroll<CostumeShopPanel> {
 public:
  // The store item sold at each shop-list position. Empty: no costume is on sale yet.
  static const std::vector<ShopItemType>& CostumeShopItemTypeList();

  static CostumeShopPanelScroll* Create(platform::engine::GameObject* parent);
  using CommonInfinityScroll::Initialize;
  void Initialize(PlayerDataManager& playerDataManager);
  void UpdateCostumePossibleList();
  void Open();
  void OnChangeInfo(CostumeShopPanel* panel, int index);
  void OnBuyCostume(int index);
  // The items to sell in place of the list above (a test's list).
  void SetCostumeShopItemTypeList(std::vector<ShopItemType> list) { itemTypeList_ = std::move(list); }
  // How a purchase starts; by default the app's store purchase.
  void SetBuy(std::function<void(ShopItemType)> buy) { buy_ = std::move(buy); }

  const std::vector<CostumeType>& CostumePossibleList() const { return costumePossibleList_; }
  std::vector<CostumeShopPanel*> Panels() const;

 protected:
  void OnDestroy() override;

 private:
  PlayerDataManager* playerDataManager_ = nullptr;
  CostumeStatusController* costumes_ = nullptr;
  std::vector<CostumeType> costumePossibleList_;
  std::vector<ShopItemType> itemTypeList_ = CostumeShopItemTypeList();
  std::function<void(ShopItemType)> buy_;
  std::vector<std::function<void()>> unsubscribe_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane::MainGame::UI
