/*
 * Builds the main screen's guardian lottery button and keeps it in step with the lottery data and
 * the highest stage. Create makes the widgets, then Initialize binds the controllers and
 * subscribes to their events. StatusUpdate repaints from the data, while SetActive tracks the
 * earned flag and plays the effect when that flag rises. While the effect runs, draws and stage
 * changes are not painted, and EndEffect catches up with one StatusUpdate.
 */
#include "screens/shop/TopGuardianGachaButton.h"

#include <string>

#include "core/SoundDefine.h"
#include "platform/async/Waits.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "screens/shop/ShopText.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/NoticeIcon.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/progression/GachaDataController.h"
#include "state/progression/ReincarnationController.h"
#include "state/progression/StageDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

TopGuardianGachaButton* TopGuardianGachaButton::Create(GameObject* parent) {
  auto* button = Build<TopGuardianGachaButton>(parent, "TopGuardianGachaButton");
  GameObject& go = button->GetGameObject();
  if (auto* image = go.GetComponent<ui::Image>()) button->buttonImageList_.emplace_back(image);
  ui::Node(go).Child("ProgressText").Box({200, 36}, {0, -4}, {0.5f, 0}).With<TextEx>([](TextEx& t) {
    t.SetFontSize(24);
    t.GetTextLabelEx().SetRaycastTarget(false);
  }).Into(button->progressText_);
  NoticeIcon* badge = NoticeIcon::Create("NoticeIcon", &go);
  ui::Node(badge->GetGameObject()).Box({48, 48}, {-8, -8}, {1, 1});
  button->noticeIcon_ = badge;
  // The earned effect: a light over the button while the animator's state runs.
  ui::Node effect = ui::Node(go).Child("Effect").Box({180, 180}).AddRig(EffectRig);
  if (auto* rig = effect.Object().GetComponent<platform::rig::SkeletonGraphic>()) {
    rig->SetRaycastTarget(false);
    button->effect_ = rig;
  }
  button->effectObject_ = &effect.Object();
  effect.Object().SetActive(false);
  auto* animator = go.AddComponent<ui::Animator>();
  animator->SetController(ui::Node::Controller(ControllerName));
  // The animator is enabled only for the effect, and Playing takes a disabled animator as the
  // effect's end.
  animator->SetEnabled(false);
  button->animator_ = animator;
  return button;
}

int32_t TopGuardianGachaButton::MaxStageIdOf(int32_t s, bool isReincarnation) {
  // If the span were 10, s = 37 would give 37 - 7 - 1 = 29 and s = 40 would give 39. A stage below
  // the span, such as 7, gives -1, the same as without a reincarnation.
  return isReincarnation ? s - (s % GachaDataController::AddGuardianGachaSpan) - 1 : -1;
}

void TopGuardianGachaButton::Initialize(ReincarnationController& reincarnationController,
                                        StageDataController& stageDataController, GuardianGachaData* guardianGachaData) {
  // Drops the handlers of an earlier call, so a second Initialize does not leave an event handled
  // twice.
  Unsubscribe();
  reincarnationController_ = &reincarnationController;
  stageDataController_ = &stageDataController;
  guardianGachaData_ = guardianGachaData;
  maxStageId_ = MaxStageIdOf(reincarnationController.SacredTreasureAndGuardianGachaMaxStageId(),
                             reincarnationController.IsReincarnation());
  // Without lottery data nothing is subscribed and StatusUpdate returns at once, so the button
  // keeps the look it has.
  if (guardianGachaData_ == nullptr) return;
  SetActive(guardianGachaData_->IsRemaining());
  // SetActive does nothing when the flag is unchanged, so the first state is painted here in that
  // case too.
  StatusUpdate();
  platform::engine::Handle<TopGuardianGachaButton> self(this);
  // StatusUpdate comes first because it can switch the game object on, and SetActive plays the
  // effect only on an object active in the hierarchy.
  const auto earned = [self] {
    if (TopGuardianGachaButton* b = self.Get()) {
      b->StatusUpdate();
      b->SetActive(true);
    }
  };
  // Passed over in mid-effect, as EndEffect repaints from the data afterwards.
  const auto refresh = [self] {
    if (TopGuardianGachaButton* b = self.Get(); b != nullptr && !b->isAnimation_) b->StatusUpdate();
  };
  GuardianGachaData* data = guardianGachaData_;
  const int64_t a = data->OnAddGachaCount.Add(earned);
  const int64_t b = data->OnStatusUpdate.Add(earned);
  const int64_t c = data->OnLottery.Add([refresh](int32_t) { refresh(); });
  const int64_t d = stageDataController.OnChangeMaxStage.Add(refresh);
  // The raw pointers are used again in Unsubscribe, so the lottery data and the stage controller
  // must live until then.
  releases_.push_back([data, a, b, c] {
    data->OnAddGachaCount.Remove(a);
    data->OnStatusUpdate.Remove(b);
    data->OnLottery.Remove(c);
  });
  releases_.push_back([stages = &stageDataController, d] { stages->OnChangeMaxStage.Remove(d); });
}

// Only a change of the flag counts. Falling just clears it, which lets the next earned draw play
// the effect again.
void TopGuardianGachaButton::SetActive(bool isActive) {
  if (isActive_ == isActive) return;
  isActive_ = isActive;
  if (!isActive) return;
  isAnimation_ = true;
  ++effectPlays_;
  ui::Animator* animator = animator_.Get();
  if (animator == nullptr || !GetGameObject().ActiveInHierarchy()) {
    // Nothing can play (hidden): the effect's event and end come at once.
    AnimatorStatusUpdate();
    EndEffect();
    return;
  }
  animator->SetEnabled(true);
  animator->Play(EffectState, 0, 0);
  // Playing ends as soon as another state is current, so the effect's state is entered before the
  // coroutine starts.
  animator->Update(0);
  if (GameObject* effect = effectObject_.Get()) effect->SetActive(true);
  if (platform::rig::SkeletonGraphic* rig = effect_.Get())
    if (platform::rig::AnimationState* state = rig->GetAnimationState()) {
      // Tracks and pose are reset so that a replay does not carry on from where the last one
      // stopped.
      state->ClearTracks();
      rig->SetToSetupPose();
      state->SetAnimation(0, EffectAnimation, false);
      rig->Update(0);
    }
  platform::async::StartCoroutine(*this, Playing());
}

platform::async::Sequence TopGuardianGachaButton::Playing() {
  // A missing or disabled animator, or one that has moved to another state, also counts as ended,
  // so isAnimation_ cannot hang on a state that never finishes.
  platform::async::WaitUntil ended([this] {
    ui::Animator* a = animator_.Get();
    if (a == nullptr || !a->Enabled()) return true;
    const ui::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return !info.IsName(EffectState) || info.normalizedTime >= 1;
  });
  co_await ended;
  EndEffect();
}

void TopGuardianGachaButton::EndEffect() {
  if (ui::Animator* a = animator_.Get()) a->SetEnabled(false);
  if (GameObject* effect = effectObject_.Get()) effect->SetActive(false);
  isAnimation_ = false;
  StatusUpdate();
}

bool TopGuardianGachaButton::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != StatusUpdateEvent) return false;
  AnimatorStatusUpdate();
  return true;
}

void TopGuardianGachaButton::AnimatorStatusUpdate() {
  StatusUpdate();
  PlayUISound(SeDefine::GetGuardianGacha);
}

void TopGuardianGachaButton::StatusUpdate() {
  if (guardianGachaData_ == nullptr || stageDataController_ == nullptr) return;
  const bool earned = guardianGachaData_->IsRemaining();
  for (auto& image : buttonImageList_)
    if (ui::Image* i = image.Get()) i->SetMaterial(earned ? std::string() : std::string(GrayMaterial));
  if (CommonButton* button = Button()) button->SetIsEnable(earned);
  if (NoticeIcon* badge = noticeIcon_.Get()) badge->SetActive(earned);
  const int32_t maxStage = stageDataController_->MaxStageId();
  if (TextEx* text = progressText_.Get()) {
    text->GetGameObject().SetActive(!earned);
    // At stage 37 with a span of 10 this would read 7 of 10.
    text->SetText(ShopText::Format("{0}{1}{2}", maxStage % GachaDataController::AddGuardianGachaSpan,
                                   ScriptLocalization::Common::USlash(), GachaDataController::AddGuardianGachaSpan));
  }
  // With maxStageId_ at 29, the button shows up to stage 29 even with nothing earned, and from
  // stage 30 only while a draw is earned.
  GetGameObject().SetActive(maxStage <= maxStageId_ || earned);
  // This call goes no deeper, since SetActive(false) clears the flag and returns.
  if (!earned && isActive_) SetActive(false);
}

void TopGuardianGachaButton::Unsubscribe() {
  for (auto& release : releases_) release();
  releases_.clear();
}

void TopGuardianGachaButton::OnDestroy() { Unsubscribe(); }

}  // namespace Orvane
