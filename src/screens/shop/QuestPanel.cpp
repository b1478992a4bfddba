/*
 * Shows one quest in a recyclable row and carries out its claim. A daily claim is made here and
 * reported through the two actions given to Initialize. A repeat claim only starts the quest's
 * sequence, which calls back StepAction per claim and EndAction when it finishes. SetData moves
 * the row, and the hosting of that sequence, from one quest to the next.
 */
#include "screens/shop/QuestPanel.h"

#include "core/Define.h"
#include "core/SoundDefine.h"
#include "platform/engine/GameObject.h"
#include "services/AdButton.h"
#include "services/AdVideo.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"
#include "state/player/IItemStatusData.h"
#include "ui/icons/ItemCountIcon.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane {

namespace ui = platform::ui;

void QuestPanel::RegisterTemplate() {
  ui::Node::RegisterTemplate(TemplateName, [](ui::Node& n) {
    auto* panel = n.Object().AddComponent<QuestPanel>();
    BuildParts(n, *panel);
    ItemCountIcon* icon = ItemCountIcon::Create("ItemCountIcon", &n.Object(), 100);
    if (auto* rect = icon->GetGameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({150, 0});
    panel->itemCountIcon_ = icon;
  });
}

void QuestPanel::Initialize(RewardAction onGetReward, Action animationEndCallback, ui::ScrollRect* scroll) {
  onGetReward_ = std::move(onGetReward);
  animationEndCallback_ = std::move(animationEndCallback);
  AdButton* button = rewardButton_.Get();
  if (button == nullptr) return;
  platform::engine::Handle<QuestPanel> self(this);
  // The handle turns a late button callback into a no-op once the row is gone.
  button->SetUpReward(isRepeat_ ? AdVideo::None : AdVideo::DailyQuest, [self] {
    if (QuestPanel* alive = self.Get()) alive->OnClaim();
  });
  button->SetScroll(scroll);
}

void QuestPanel::OnClaim() {
  if (!questData_) return;
  if (isRepeat_) {
    questData_->StartAnimation();
    return;
  }
  // A refused claim stops here, so a second press grants nothing.
  if (!questData_->GetReward()) return;
  if (onGetReward_) onGetReward_(questData_->ItemId(), questData_->ItemCount());
  // Goes last: in the quest lists it re-sorts and may bind this row to another quest.
  if (animationEndCallback_) animationEndCallback_();
}

void QuestPanel::SetData(std::shared_ptr<QuestPanelData> questData, const IItemStatusData* itemStatusData,
                         bool isRepeat) {
  // Set before Bind and the refresh, so IsValueOver already answers for the new quest.
  isRepeat_ = isRepeat;
  std::shared_ptr<QuestPanelData> previous = questData_;
  Unbind();
  // Only a different quest is detached. When the same quest is set again, SetAnimationCallback
  // below carries its sequence on with the wait that was left.
  if (previous && previous != questData) previous->ResetAnimationCallback(this);
  questData_ = questData;
  if (!questData_) return;
  if (ItemCountIcon* icon = itemCountIcon_.Get()) {
    const std::unique_ptr<Utility::INumeralEx> count =
        Define::GetValue(questData_->ItemId(), static_cast<int64_t>(questData_->ItemCount().Value()));
    icon->SetData(itemStatusData, *count);
  }
  if (AdButton* button = rewardButton_.Get()) {
    button->SetAd(questData_->IsAd());
    button->SetSprite(questData_->IsAd() ? AdQuestSprite : NormalQuestSprite);
  }
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->Clear();
  Bind(questData_);
  ContentReflesh();
  platform::engine::Handle<QuestPanel> self(this);
  // Comes after the refresh because a quest in mid-sequence resumes inside this call and may claim
  // straight away.
  questData_->SetAnimationCallback(
      this,
      [self](int32_t id, const Utility::INumeralEx& count) {
        if (QuestPanel* alive = self.Get()) alive->StepAction(id, count);
      },
      [self] {
        if (QuestPanel* alive = self.Get()) alive->EndAction();
      });
}

// The reward is passed on even while the row is hidden; only the gauge and the sound need it
// visible.
void QuestPanel::StepAction(int32_t id, const Utility::INumeralEx& count) {
  if (onGetReward_) onGetReward_(id, count);
  if (!GetGameObject().ActiveInHierarchy()) return;
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->PlayAnimation();
  if (SoundManager* sound = AppRootSound()) sound->PlayUISe(SeDefine::GetRewardRare);
}

// Refreshes first, since the end action may give the row another quest.
void QuestPanel::EndAction() {
  ContentReflesh();
  if (animationEndCallback_) animationEndCallback_();
}

// Falls back to the row's own position when there is no icon.
platform::engine::Vector2 QuestPanel::RewardPositioin() const {
  const ItemCountIcon* icon = itemCountIcon_.Get();
  const platform::engine::Vector3 p =
      icon != nullptr ? icon->GetGameObject().GetTransform().Position() : GetGameObject().GetTransform().Position();
  return {p.x, p.y};
}

}  // namespace Orvane
