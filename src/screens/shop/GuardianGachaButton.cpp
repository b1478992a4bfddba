/*
 * Shows and triggers one kind of guardian draw. SetButton binds the button to its data, lot type
 * and callback and subscribes RemainingUpdate to two data events, which rewrites the texts and the
 * possible state. A tap goes through OnTap, which checks the remaining draws and passes the lot
 * type to the callback; the draw itself is left to whoever supplied it.
 */
#include "screens/shop/GuardianGachaButton.h"

#include <string>

#include "core/ColorDefine.h"
#include "platform/ui/Build.h"
#include "screens/shop/ShopText.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace ui = platform::ui;

namespace {
constexpr platform::engine::Color kWhite{1, 1, 1, 1};
}

GuardianGachaButton* GuardianGachaButton::Create(const std::string& name, platform::engine::GameObject* parent) {
  auto* button = CommonButton::Create<GuardianGachaButton>(name, parent);
  button->StatusDataList() = {{"Button/Possible", {1, 1, 1, 1}, ""},
                              {"Button/Impossible", {0.8f, 0.8f, 0.8f, 1}, "Grey"},
                              {"Button/Max", {1, 0.95f, 0.6f, 1}, ""}};
  ui::Node root(button->GetGameObject());
  root.Box({220, 110});
  Kit::Label(root.Child("CountText").Box({200, 40}, {0, 22}), "").Into(button->countText_);
  Kit::Label(root.Child("ConsumptionText").Box({160, 40}, {0, -24}), "").Into(button->consumptionText_);
  NoticeIcon* badge = NoticeIcon::Create("NoticeIcon", &button->GetGameObject());
  ui::Node(badge->GetGameObject()).Box({40, 40}, {-6, -6}, {1, 1});
  button->SetBadge(badge);
  // The base version is named explicitly because this class's own SetClick drops its argument, and
  // a plain call would leave the button without this tap handler.
  button->CommonButton::SetClick([button] { button->OnTap(); });
  return button;
}

// Ignores the action so that the OnTap handler set in Create stays in place; callers pass theirs
// through SetButton.
void GuardianGachaButton::SetClick(Action) {}

void GuardianGachaButton::SetButton(GuardianGachaData& gachaData, GachaLotType gachaLotType, LotAction onClickCallback,
                                    ui::ScrollRect* scroll) {
  // Must run before gachaData_ is replaced, as the listeners are removed from the data it points
  // to.
  Unsubscribe();
  gachaData_ = &gachaData;
  gachaLotType_ = gachaLotType;
  onClickCallback_ = std::move(onClickCallback);
  SetScroll(scroll);
  RemainingUpdate();
  platform::engine::Handle<GuardianGachaButton> self(this);
  const auto refresh = [self] {
    if (GuardianGachaButton* b = self.Get()) b->RemainingUpdate();
  };
  lotListener_ = gachaData.OnChangeLotCount.Add(refresh);
  statusListener_ = gachaData.OnStatusUpdate.Add(refresh);
}

// With 0 draws left the text is a red 0/1, with 3 a white 3/1.
void GuardianGachaButton::RemainingUpdate() {
  if (gachaData_ == nullptr) return;
  const bool possible = IsPossible();
  SetPossible(possible);
  if (TextEx* text = consumptionText_.Get()) {
    text->SetText(ShopText::Format("{0}/1", gachaData_->RemainingCount()));
    text->SetColor(possible ? kWhite : ColorDefine::Red);
  }
  if (TextEx* text = countText_.Get()) {
    text->SetText(ShopText::Format(ScriptLocalization::Common::LotteryCount(), gachaData_->GetGachaLotCount(gachaLotType_)));
    text->SetColor(gachaData_->IsGachaLotUp() ? ColorDefine::Yellow2 : kWhite);
  }
}

// Reads the remaining count afresh, so a tap is refused at 0 whatever the button looks like.
void GuardianGachaButton::OnTap() {
  if (gachaData_ == nullptr || gachaData_->RemainingCount() < 1) return;
  if (onClickCallback_) onClickCallback_(gachaLotType_);
}

// Zeroed ids make a second call do nothing. The data must still exist here, so it has to outlive
// the subscription.
void GuardianGachaButton::Unsubscribe() {
  if (gachaData_ != nullptr) {
    if (lotListener_ != 0) gachaData_->OnChangeLotCount.Remove(lotListener_);
    if (statusListener_ != 0) gachaData_->OnStatusUpdate.Remove(statusListener_);
  }
  lotListener_ = statusListener_ = 0;
}

void GuardianGachaButton::OnDestroy() { Unsubscribe(); }

}  // namespace Orvane
