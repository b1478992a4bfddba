/*
 * Binds the shared level-up buttons and gauge to the controller that a subclass supplies, and
 * redraws them after each level-up. The all-items button runs the controller's batch level-up and
 * hands its results to AllLevelUp, which refreshes gauge, button and icon list. The item-point
 * button only asks the controller and draws nothing itself. SetLevelUpParts has to come before
 * Initialize, which binds just the parts it finds and skips an empty one.
 */
#include "screens/hero/equipment/UILevelUpItemContent.h"

#include "core/ColorDefine.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::UIHeroStatus {

namespace {
constexpr platform::engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void UILevelUpItemContent::SetLevelUpParts(const Parts& parts) {
  reinforceIconScroll_ = parts.reinforceIconScroll;
  allLevelUpButton_ = parts.allLevelUpButton;
  itemPointLevelUpButton_ = parts.itemPointLevelUpButton;
  itemPointLevelGauge_ = parts.itemPointLevelGauge;
}

void UILevelUpItemContent::Initialize() {
  // The callbacks hold a handle instead of this and look the component up on each call, so a click
  // does nothing once Get() gives null.
  platform::engine::Handle<UILevelUpItemContent> self(this);
  if (SelectStatusButton* all = allLevelUpButton_.Get())
    all->SetClick([self] {
      if (UILevelUpItemContent* c = self.Get()) c->OnClickAllLevelUpButton();
    });
  if (SelectStatusButton* point = itemPointLevelUpButton_.Get()) {
    point->SetClick([self] {
      if (UILevelUpItemContent* c = self.Get()) c->ItemPointLevelUp();
    });
    // The standard long press: after 0.3 s, then every 0.04 s while held and enabled.
    point->SetPress(
        [self] {
          if (UILevelUpItemContent* c = self.Get()) c->ItemPointLevelUp();
        },
        true);
  }
  // Without a controller the gauge stays unbound, though the buttons above are bound all the same.
  if (PointControllerLevelGauge* gauge = itemPointLevelGauge_.Get())
    if (Orvane::LevelUpItemStatusController* controller = GetLevelUpItemStatusController())
      gauge->Initialize(&controller->GetItemPointController());
  // SetGauge is virtual, so this first draw also runs a subclass's override; whatever that
  // override reads has to be set before Initialize.
  SetGauge(false);
}

void UILevelUpItemContent::ItemPointLevelUp() {
  Orvane::LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (controller == nullptr) return;
  // The controller needs somewhere to write both point values; they are dropped here.
  int64_t lastRequestPoint = 0, requestPoint = 0;
  controller->ItemPointLevelUp(lastRequestPoint, requestPoint);
}

void UILevelUpItemContent::SetAllLevelUpButton() {
  SelectStatusButton* button = allLevelUpButton_.Get();
  Orvane::LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (button == nullptr || controller == nullptr) return;
  bool possible = false;
  // One item that can level up or be exchanged is enough, so the search stops there. An empty list
  // leaves the button not possible.
  for (const LevelUpItemStatusData* item : controller->LevelUpItemStatusDataList())
    if (item->IsPossibleLevelUp() || item->IsPossibleExchange()) {
      possible = true;
      break;
    }
  button->SetPossible(possible);
}

void UILevelUpItemContent::SetGauge(bool isAnimation) {
  if (PointControllerLevelGauge* gauge = itemPointLevelGauge_.Get()) gauge->GaugeUpdate(isAnimation);
  SelectStatusButton* button = itemPointLevelUpButton_.Get();
  Orvane::LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (button == nullptr || controller == nullptr) return;
  // Both branches set state, text and colour, so nothing of the previous look stays when the level
  // reaches its maximum or a controller below it is shown.
  if (controller->IsItemPointMaxLevel()) {
    button->SetStatus(SelectStatusButton::MaxIndex, false, false);
    button->SetText(ScriptLocalization::Common::MAX());
    button->SetTextColor(ColorDefine::Yellow2);
  } else {
    button->SetPossible(controller->IsPossibleItemPointLevelUp());
    button->SetText(ScriptLocalization::Common::LevelUp());
    button->SetTextColor(kWhite);
  }
}

// The controller has already levelled the item when this runs; only the display is brought up to
// date here.
void UILevelUpItemContent::LevelUp(const LevelUpData* levelUpData, const ExchangeData* exchangeData) {
  SetGauge(false);
  SetAllLevelUpButton();
  if (ReinforceLevelUpItemIconScroll* list = reinforceIconScroll_.Get()) list->OnLevelUp(levelUpData, exchangeData);
}

void UILevelUpItemContent::AllLevelUp(const std::vector<LevelUpData>& levelUpDataList,
                                      const std::vector<ExchangeData>& exchangeDataList) {
  // The batch passes true for the gauge animation, where a single level-up passes false.
  SetGauge(true);
  SetAllLevelUpButton();
  if (ReinforceLevelUpItemIconScroll* list = reinforceIconScroll_.Get()) list->OnLevelUp(levelUpDataList, exchangeDataList);
}

void UILevelUpItemContent::OnClickAllLevelUpButton() {
  Orvane::LevelUpItemStatusController* controller = GetLevelUpItemStatusController();
  if (controller == nullptr) return;
  std::vector<LevelUpData> levelUps;
  std::vector<ExchangeData> exchanges;
  // The results go on to AllLevelUp even when both lists come back empty.
  controller->AllLevelUp(levelUps, exchanges);
  AllLevelUp(levelUps, exchanges);
}

}  // namespace Orvane::MainGame::UIHeroStatus
