/*
 * Binds a draw button to one gacha type and the item that pays for it. SetButton stores both data
 * objects, works out the price and subscribes to them: a quantity change reruns QuantityUpdate, a
 * lot count change reruns CountUpdate. A tap passes through OnTap, which hands the lot type to the
 * owner's action only while the price can be paid.
 */
#include "screens/shop/NormalGachaButton.h"

#include <string>

#include "core/ColorDefine.h"
#include "platform/ui/Build.h"
#include "screens/shop/ShopText.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/ItemStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace ui = platform::ui;

namespace {
constexpr platform::engine::Color kWhite{1, 1, 1, 1};
}

NormalGachaButton* NormalGachaButton::Create(const std::string& name, platform::engine::GameObject* parent) {
  auto* button = CommonButton::Create<NormalGachaButton>(name, parent);
  button->StatusDataList() = {{"Button/Possible", {1, 1, 1, 1}, ""},
                              {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"},
                              {"Button/Max", {1, 0.95f, 0.6f, 1}, ""}};
  ui::Node root(button->GetGameObject());
  root.Box({220, 110});
  Kit::Label(root.Child("CountText").Box({200, 40}, {0, 22}), "").Into(button->countText_);
  root.Child("ItemImage").Box({36, 36}, {-40, -24}).AddImage("IconItem_0001").Into(button->itemImage_);
  Kit::Label(root.Child("ConsumptionText").Box({120, 40}, {24, -24}), "").Into(button->consumptionText_);
  NoticeIcon* badge = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  ui::Node(badge->GetGameObject()).Box({40, 40}, {-6, -6}, {1, 1});
  button->SetBadge(badge);
  // The qualified call is needed: this class's own SetClick(Action) is empty, so a plain call
  // would drop the tap handler.
  button->CommonButton::SetClick([button] { button->OnTap(); });
  return button;
}

// The tap is this button's own; owners hand it a lot action instead.
void NormalGachaButton::SetClick(Action) {}

void NormalGachaButton::SetButton(NormalGachaData& gachaData, GachaLotType gachaLotType, ItemStatusData& itemStatusData,
                                  LotAction onClickCallback, ui::ScrollRect* scroll) {
  // Must come before the pointers below change, because the listeners are removed through the old
  // data objects. This also lets SetButton be called again without doubling them.
  Unsubscribe();
  gachaData_ = &gachaData;
  gachaLotType_ = gachaLotType;
  itemStatusData_ = &itemStatusData;
  onClickCallback_ = std::move(onClickCallback);
  consumptionCount_ = NormalGachaData::GetGachaNeedGemCount(gachaLotType);
  if (TextEx* text = consumptionText_.Get()) text->SetText(std::to_string(consumptionCount_));
  SetScroll(scroll);
  // Fills in both displays at once; the listeners added below then refresh them on later changes.
  QuantityUpdate();
  CountUpdate();
  platform::engine::Handle<NormalGachaButton> self(this);
  itemListener_ = itemStatusData.OnChangeGameQuantityCallback.Add([self] {
    if (NormalGachaButton* b = self.Get()) b->QuantityUpdate();
  });
  lotListener_ = gachaData.OnChangeLotCount.Add([self] {
    if (NormalGachaButton* b = self.Get()) b->CountUpdate();
  });
}

// False until SetButton has supplied the paying item.
bool NormalGachaButton::IsPossible() const {
  return itemStatusData_ != nullptr && !itemStatusData_->Quantity().IsSmall(static_cast<double>(consumptionCount_));
}

void NormalGachaButton::QuantityUpdate() {
  const bool possible = IsPossible();
  SetPossible(possible);
  if (TextEx* text = consumptionText_.Get()) text->SetColor(possible ? kWhite : ColorDefine::Red);
}

// Yellow marks a raised lot count, white the usual one.
void NormalGachaButton::CountUpdate() {
  if (gachaData_ == nullptr) return;
  if (TextEx* text = countText_.Get()) {
    text->SetText(ShopText::Format(ScriptLocalization::Common::LotteryCount(), gachaData_->GetGachaLotCount(gachaLotType_)));
    text->SetColor(gachaData_->IsGachaLotUp() ? ColorDefine::Yellow2 : kWhite);
  }
}

// Checks the price again at the tap itself, so a tap that cannot be paid never reaches the owner.
void NormalGachaButton::OnTap() {
  if (!IsPossible()) return;
  if (onClickCallback_) onClickCallback_(gachaLotType_);
}

// Safe to repeat, as the ids are zeroed afterwards. The data objects are held as raw pointers and
// must still exist here.
void NormalGachaButton::Unsubscribe() {
  if (itemStatusData_ != nullptr && itemListener_ != 0) itemStatusData_->OnChangeGameQuantityCallback.Remove(itemListener_);
  if (gachaData_ != nullptr && lotListener_ != 0) gachaData_->OnChangeLotCount.Remove(lotListener_);
  itemListener_ = lotListener_ = 0;
}

void NormalGachaButton::OnDestroy() {
  Unsubscribe();
}

}  // namespace Orvane
