/*
 * Builds the mission button and keeps it in step with the player's mission controller. Create
 * makes the widgets empty; Initialize binds the player data, fills them in and listens to
 * OnValueChenge, which reruns MissionUpdate for the text, badge and pressable state. The reward's
 * icon and count are refreshed separately by DataUpdate, on Initialize and after a paid-out press.
 * Before Initialize there is no controller, and the update and click methods return without doing
 * anything.
 */
#include "screens/shop/MissionButton.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "core/NumberUnit.h"
#include "platform/ui/Build.h"
#include "screens/shop/QuestText.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/AddItemData.h"
#include "state/player/IItemStatusData.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MainGameDefine.h"
#include "ui/rewards/ItemStatusIconControllerManager.h"

namespace Orvane {

namespace ui = platform::ui;

MissionButton* MissionButton::Create(platform::engine::GameObject* parent) {
  MissionButton* made = Build<MissionButton>(parent, "MissionButton");
  CommonButton* button = made->Button();
  button->SetText("");
  platform::engine::GameObject* root = &button->GetGameObject();
  if (auto* rect = root->GetComponent<ui::RectTransform>()) rect->SetSizeDelta({360, 110});
  ui::Node node(*root);
  Kit::Label(node.Child("MissionText").Box({250, 100}, {-50, 0}), "").Into(made->missionText_);
  ui::Node reward = node.Child("RewardImage");
  reward.Box({60, 60}, {145, 10}).AddImage();
  made->rewardImage_ = reward.Object().GetComponent<ui::Image>();
  made->rewardImage_.Get()->SetRaycastTarget(false);
  Kit::Label(node.Child("RewardText").Box({100, 30}, {145, -35}), "").Into(made->rewardText_);
  made->icon_ = NoticeIcon::Create("NoticeIcon", root);
  if (auto* rect = made->icon_.Get()->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({165, 40});
  return made;
}

// Null until Initialize has set the player data, so callers test this result instead of
// playerDataManager_.
MissionDataController* MissionButton::GetMissionDataController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetMissionDataController() : nullptr;
}

void MissionButton::Initialize(PlayerDataManager& playerDataManager, ItemStatusIconControllerManager* iconManager) {
  // Reaches the controller through the manager of an earlier call, so it must run before
  // playerDataManager_ is replaced; otherwise the old controller would keep its listener.
  if (MissionDataController* old = GetMissionDataController()) old->OnValueChenge.Remove(valueChangeId_);
  playerDataManager_ = &playerDataManager;
  iconManager_ = iconManager;
  // Both callbacks hold a handle instead of this, so one that runs after the button is gone finds
  // null and does nothing.
  platform::engine::Handle<MissionButton> self(this);
  if (CommonButton* button = Button()) button->SetClick([self] {
    if (MissionButton* alive = self.Get()) alive->OnClickButton();
  });
  DataUpdate();
  MissionUpdate();
  valueChangeId_ = playerDataManager.GetMissionDataController().OnValueChenge.Add([self] {
    if (MissionButton* alive = self.Get()) alive->MissionUpdate();
  });
}

void MissionButton::OnDestroy() {
  if (MissionDataController* mission = GetMissionDataController()) mission->OnValueChenge.Remove(valueChangeId_);
  valueChangeId_ = 0;
  PlaceholderButton::OnDestroy();
}

void MissionButton::DataUpdate() {
  MissionDataController* mission = GetMissionDataController();
  if (mission == nullptr) return;
  if (TextEx* text = rewardText_.Get()) text->SetText(NumberUnit::ToReadableString(mission->ItemCount()));
  if (ui::Image* image = rewardImage_.Get()) {
    // An item without status data or a sprite sets an empty key, so the previous reward's icon key
    // does not stay on the image.
    const IItemStatusData* item = playerDataManager_->GetItemStatusData(mission->ItemId());
    const auto sprite = item != nullptr ? item->IconSprite() : nullptr;
    image->SetSprite(sprite ? sprite->Key() : std::string());
  }
}

std::string MissionButton::GetText() const {
  MissionDataController* mission = GetMissionDataController();
  return mission != nullptr ? QuestText::Term(mission->MissionType(), true) : std::string();
}

// The enabled state and badge are set before the text is looked up, so they stay right even
// without a text widget. The text then takes one of four forms by mission type, each starting with
// the mission number, as in "7.".
void MissionButton::MissionUpdate() {
  MissionDataController* mission = GetMissionDataController();
  if (mission == nullptr) return;
  const bool complete = mission->IsComplete();
  if (CommonButton* button = Button()) button->SetIsEnable(complete);
  if (NoticeIcon* badge = icon_.Get()) badge->SetActive(complete);
  TextEx* text = missionText_.Get();
  if (text == nullptr) return;
  const std::string prefix = fmt::format("{}.", mission->MissionNumber());
  const std::string term = GetText();
  const MissionType type = mission->MissionType();
  const float target = mission->RequestMissionValue();
  if (type == MissionType::StageProgress) {
    // The target is a stage number held as a float; the cast drops any fraction, and the stage's
    // name stands in for the number in the term.
    const int32_t stage = static_cast<int32_t>(target);
    text->SetRichText(prefix + QuestText::Fill(term, {MainGame::MainGameDefine::GetStageNameAndNumber(stage, true)}));
    return;
  }
  if (QuestText::IsTargetFormatted(type)) {
    text->SetText(prefix + QuestText::Fill(term, {QuestText::FloatText(target)}));
    return;
  }
  // Here the target fills the term, while the rate counts the mission value against ComradeCount
  // and not against the target.
  if (type == MissionType::ComradeLevel) {
    text->SetText(prefix + QuestText::Fill(term, {QuestText::FloatText(target)}) +
                  QuestText::Fill(RateFormat, {mission->MissionValue(), MissionDataController::ComradeCount}));
    return;
  }
  // The term and the rate are joined before filling, so both draw on the same two values: a
  // mission value of 3 and a target text of "10" end the line in "3/10".
  text->SetText(QuestText::Fill(prefix + term + " " + RateFormat,
                                {mission->MissionValue(), QuestText::FloatText(target)}));
}

void MissionButton::OnClickButton() {
  MissionDataController* mission = GetMissionDataController();
  if (mission == nullptr || !mission->IsComplete()) return;
  // The reward is read from the current mission, so the list must be built before NextMission
  // moves on.
  const std::vector<AddItemData> list{AddItemData(mission->ItemId(), mission->ItemCount())};
  const platform::engine::Vector3 at = GetGameObject().GetTransform().Position();
  // With a live icon manager the grant goes through it and starts at the button's position;
  // without one the items go straight to the player data, so the reward is given either way.
  if (ItemStatusIconControllerManager* icons = iconManager_.Get())
    icons->AddItemGameAndReal(list, {at.x, at.y});
  else
    playerDataManager_->AddItem(list, PaymentType::Free);
  mission->NextMission();
  DataUpdate();
}

}  // namespace Orvane
