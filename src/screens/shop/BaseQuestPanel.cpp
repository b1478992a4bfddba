/*
 * Draws one quest row and keeps it in step with the quest data it is bound to. BuildParts creates
 * the widgets and stores handles to them, and Bind subscribes to the quest's claim and value
 * events. Both events lead to ContentReflesh, which reads the quest and passes plain values to the
 * virtual overload that does the drawing. Bind itself draws nothing, so the first picture comes
 * from OnEnable, an event or a direct call. A claim sequence still running when the row is
 * disabled or destroyed is settled through GetAllReward.
 */
#include "screens/shop/BaseQuestPanel.h"

#include <algorithm>

#include "core/ColorDefine.h"
#include "platform/engine/GameObject.h"
#include "services/AdButton.h"
#include "shell/GradationController.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "store/master/MainGameDefine.h"
#include "screens/shop/QuestText.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/GaugeAnimation.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

platform::ui::RectTransform* BaseQuestPanel::GetRectTransform() {
  return GetGameObject().GetComponent<ui::RectTransform>();
}

void BaseQuestPanel::BuildParts(ui::Node& n, BaseQuestPanel& panel) {
  n.Size(CellSize);
  ui::Node frame = n.Child("Frame");
  frame.Fill().AddImage(ImpossibleFrameSprite, {0.93f, 0.9f, 0.98f, 1});
  panel.frameImage_ = frame.Object().GetComponent<ui::Image>();
  Kit::Label(n.Child("QuestText").Box({520, 60}, {-90, 40}), "").Into(panel.questText_);
  ui::Node gauge = n.Child("Gauge");
  gauge.Box({420, 28}, {-140, -30}).AddImage({}, {0.2f, 0.2f, 0.25f, 1});
  ui::Node fill = gauge.Child("Fill");
  fill.Fill().AddFilledImage({}, ui::Image::FillMethod::Horizontal, 0, 0);
  panel.gaugeImage_ = fill.Object().GetComponent<ui::Image>();
  panel.gaugeGradation_ = fill.Object().AddComponent<GradationController>();
  Kit::Label(gauge.Child("Count").Fill(), "").Into(panel.gaugeCountText_);
  panel.gaugeAnimation_ = GaugeAnimation::Create("GaugeAnimation", &gauge.Object(), {420, 28});
  AdButton* button = CommonButton::Create<AdButton>("RewardButton", &n.Object());
  if (auto* rect = button->GetGameObject().GetComponent<ui::RectTransform>()) {
    rect->SetSizeDelta({200, 110});
    rect->SetAnchoredPosition({330, 0});
  }
  panel.rewardButton_ = button;
  ui::Node complete = n.Child("RewardComplete");
  complete.Box({200, 110}, {330, 0}).AddImage({}, {0.6f, 0.6f, 0.6f, 1});
  Kit::Label(complete.Child("Text").Fill(), ScriptLocalization::Common::Complete());
  panel.rewardCompleteObject_ = &complete.Object();
  ui::Node overlap = n.Child("CompleteOverlap");
  overlap.Fill().AddImage({}, {0, 0, 0, 0.35f});
  // The overlap fills the whole cell and is created after the button, so as a raycast target it
  // would take the taps meant for the parts below it.
  overlap.Object().GetComponent<ui::Image>()->SetRaycastTarget(false);
  panel.completeOverlap_ = &overlap.Object();
}

void BaseQuestPanel::Bind(std::shared_ptr<QuestPanelData> questData) {
  // Has to run before questData_ is replaced, because the stored ids belong to the events of the
  // old quest. Binding null therefore just detaches the row.
  Unbind();
  questData_ = std::move(questData);
  if (!questData_) return;
  // The quest data is shared and may outlive the row, so the listeners hold a handle and do
  // nothing once the row is gone.
  platform::engine::Handle<BaseQuestPanel> self(this);
  const auto refresh = [self] {
    if (BaseQuestPanel* alive = self.Get()) alive->ContentReflesh();
  };
  onGetRewardId_ = questData_->OnGetReward().Add(refresh);
  onValueId_ = questData_->OnValueChenge().Add(refresh);
}

void BaseQuestPanel::Unbind() {
  if (!questData_) return;
  questData_->OnGetReward().Remove(onGetRewardId_);
  questData_->OnValueChenge().Remove(onValueId_);
  // Only the listeners go; questData_ is kept, so the row can still be drawn from it after this
  // call.
  onGetRewardId_ = onValueId_ = 0;
}

void BaseQuestPanel::ContentReflesh() {
  if (!questData_) return;
  ContentReflesh(questData_->IsReceive(), questData_->IsPossibleGetReward(), questData_->Value(),
                 static_cast<float>(questData_->QuestValue()));
}

void BaseQuestPanel::StayAnimation() {
  if (GaugeAnimation* gauge = gaugeAnimation_.Get()) gauge->Clear();
  if (questData_) questData_->ClearAnimation();
}

std::string BaseQuestPanel::CountText(int32_t value, float questValue, bool valueOver) {
  // For value 7 and target 5, the shown number is 7 with valueOver and 5 without. Below the
  // target, as with 3 of 5, the flag makes no difference.
  const float shown = (static_cast<float>(value) < questValue || valueOver) ? static_cast<float>(value) : questValue;
  return QuestText::FloatText(shown) + ScriptLocalization::Common::USlash() + QuestText::FloatText(questValue);
}

void BaseQuestPanel::ContentReflesh(bool isReceive, bool isPossibleGetReward, int32_t value, float questValue) {
  // Events that reach a hidden row are dropped here without loss, since OnEnable draws the current
  // values again.
  if (!GetGameObject().ActiveInHierarchy()) return;
  if (GameObject* o = completeOverlap_.Get()) o->SetActive(isReceive);
  if (GameObject* o = rewardCompleteObject_.Get()) o->SetActive(isReceive);
  if (AdButton* button = rewardButton_.Get()) {
    button->GetGameObject().SetActive(!isReceive);
    // During a claim sequence the button is disabled but keeps its normal material, because the
    // grey one depends on isPossibleGetReward alone.
    button->SetIsEnable(isPossibleGetReward && !(questData_ && questData_->IsAnimation()));
    button->SetMaterial(isPossibleGetReward ? std::string() : std::string(GrayMaterial));
  }
  if (GradationController* g = gaugeGradation_.Get()) {
    if (isPossibleGetReward)
      g->SetColor(ColorDefine::LevelUpItemGaugeMaxTopColor, ColorDefine::LevelUpItemGaugeMaxBottomColor);
    else
      g->SetColor(ColorDefine::LevelUpItemGaugeDefaultTopColor, ColorDefine::LevelUpItemGaugeDefaultBottomColor);
  }
  if (ui::Image* frame = frameImage_.Get()) frame->SetSprite(isPossibleGetReward ? PossibleFrameSprite : ImpossibleFrameSprite);
  // A value of 30 against a target of 120 fills 0.25, and anything past the target stops at 1. A
  // target of 0 counts as full, which also avoids the division.
  if (ui::Image* fill = gaugeImage_.Get())
    fill->SetFillAmount(questValue > 0 ? std::clamp(static_cast<float>(value) / questValue, 0.0f, 1.0f) : 1.0f);
  if (TextEx* count = gaugeCountText_.Get()) count->SetText(CountText(value, questValue, IsValueOver()));
  if (TextEx* text = questText_.Get()) text->SetRichText(GetText());
}

std::string BaseQuestPanel::QuestText(MissionType type, int32_t questValue) {
  const std::string term = QuestText::Term(type);
  // For stage quests the target identifies a stage, so its name and number go into the text
  // instead of the raw value. Other kinds insert the number if their term has a place for it, or
  // use the term unchanged.
  if (type == MissionType::StageProgress)
    return QuestText::Fill(term, {MainGame::MainGameDefine::GetStageNameAndNumber(questValue, false)});
  if (QuestText::IsTargetFormatted(type)) return QuestText::Fill(term, {questValue});
  return term;
}

std::string BaseQuestPanel::GetText() const {
  if (!questData_) return {};
  return QuestText(questData_->MissionType(), questData_->QuestValue());
}

void BaseQuestPanel::OnEnable() {
  if (!questData_) return;
  // Comes before the redraw because the button's enabled state depends on IsAnimation; drawn
  // first, the row could keep a button disabled by a sequence that has just been cleared.
  StayAnimation();
  ContentReflesh();
}

void BaseQuestPanel::OnDisable() {
  // A claim sequence cut short hands over all that is left at once.
  if (questData_ && questData_->IsAnimation()) questData_->GetAllReward();
}

void BaseQuestPanel::OnDestroy() {
  if (questData_) {
    // Tested again here for a sequence that is still running at this point. All calls on the
    // quest, Unbind included, need questData_, which stays set throughout.
    if (questData_->IsAnimation()) questData_->GetAllReward();
    questData_->ResetAnimationCallback(this);
  }
  Unbind();
}

}  // namespace Orvane
