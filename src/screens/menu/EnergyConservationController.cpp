/*
 * Builds the overlay and runs it as a two-state machine driven by Update. While
 * isEnergyConservation_ is false, frames add to an idle timer that ends in Open; while it is true,
 * they refresh the readings and move the hold gauge, which ends in Close once full. Open and Close
 * switch the flag, the overlay's visibility and the sound volumes together. Create has to come
 * first, because Initialize wires up the widgets it built. The callbacks keep a Handle to the
 * controller and look it up when they run.
 */
#include "screens/menu/EnergyConservationController.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "core/RandomEx.h"
#include "core/Timer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/os/LocalNotifications.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/DialogManager.h"
#include "shell/SoundManager.h"
#include "shell/TextEx.h"
#include "shell/kit/Presets.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/StateServices.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/StageDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame {

namespace {

using platform::engine::GameObject;
using platform::ui::Image;
using platform::ui::Node;

// The mark's one state; its look is a short bounce.
std::shared_ptr<const platform::ui::AnimatorController> BattleNowController() {
  // Built on first use and shared from then on, so a further overlay reuses the same controller
  // and clip.
  static const std::shared_ptr<const platform::ui::AnimatorController> controller = [] {
    auto c = std::make_shared<platform::ui::AnimatorController>();
    c->AddClipState("Idle", 1.0f, true);
    platform::ui::AnimationClip bound;
    bound.name = EnergyConservationController::BattleNowStateName;
    bound.length = 0.5f;
    // Both axes get the same keys, so the mark scales evenly: from 1 up to 1.3 at 0.15 s, then
    // back to 1 at 0.5 s, where the clip ends.
    for (auto property : {platform::ui::CurveProperty::ScaleX, platform::ui::CurveProperty::ScaleY}) {
      platform::ui::AnimationCurve curve;
      curve.property = property;
      curve.keys = {{0, {1}}, {0.15f, {1.3f}}, {0.5f, {1}}};
      bound.curves.push_back(std::move(curve));
    }
    c->AddClip(std::move(bound));
    // The state takes the clip's own name, and that is the name BattleNowTextAnimation plays.
    c->AddState(0, EnergyConservationController::BattleNowStateName, EnergyConservationController::BattleNowStateName);
    return c;
  }();
  return controller;
}

// A light one-line text over the dark overlay.
TextEx* Label(Node node, float size) {
  auto* label = node.Object().AddComponent<TextEx>();
  label->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleCenter);
  // A text may lie over another widget, so it must not become the touch target itself.
  label->GetTextLabelEx().SetRaycastTarget(false);
  label->GetTextLabelEx().SetWordWrapping(false);
  label->SetFontSize(size);
  label->SetMaxSize(size);
  label->SetAutoSizeType(AutoSizeType::Width);
  label->SetColor({1, 1, 1, 1});
  return label;
}

// Without a dialog manager the answer is false, so the idle count is not held up.
bool WebViewShown() {
  DialogManager* dialogs = CurrentDialogManager();
  return dialogs != nullptr && dialogs->GetCurrentWebViewDailog() != nullptr;
}

}  // namespace

EnergyConservationController* EnergyConservationController::Create(GameObject* parent) {
  Node root = Node::Under(parent, "EnergyConservation");
  root.Fill();
  auto* c = root.Object().AddComponent<EnergyConservationController>();

  // The overlay takes every tap, so nothing of the game underneath can be touched.
  Node overlay = root.Child("Parent").Fill().AddImage({}, {0, 0, 0, 1}).SortAbove(OverlaySortingOrder);
  c->parent_ = &overlay.Object();

  // The battery: a dim case, its fill, and the percentage over them.
  Node battery = overlay.Child("Battery").Box({240, 110}, {0, -260}, {0.5f, 1});
  battery.AddImage({}, {1, 1, 1, 0.12f});
  battery.Object().GetComponent<Image>()->SetRaycastTarget(false);
  battery.Child("BatteryImage")
      .Fill()
      .AddFilledImage({}, Image::FillMethod::Horizontal, Image::kFillLeftOrBottom, 1, NormalColor)
      .Into(c->batteryImage_);
  c->batteryImage_->SetRaycastTarget(false);
  c->batteryText_ = Label(battery.Child("BatteryText").Fill(), 56);
  c->timeText_ = Label(overlay.Child("TimeText").Box({800, 240}, {0, 220}), 180);
  c->stageNameText_ = Label(overlay.Child("StageNameText").Box({1000, 120}, {0, 40}), 48);

  Node mark = overlay.Child("BattleNow").Box({300, 24}, {0, -120}).AddImage({}, {1, 1, 1, 0.5f});
  mark.Object().GetComponent<Image>()->SetRaycastTarget(false);
  c->battleNowAnimator_ = mark.Object().AddComponent<platform::ui::Animator>();
  c->battleNowAnimator_->SetController(BattleNowController());
  c->battleNowAnimator_->SetUpdateMode(platform::ui::Animator::UpdateMode::UnscaledTime);

  // The hold-to-exit button with its two gauge pictures over it.
  Node exit = overlay.Child("Exit").Box({360, 360}, {0, 320}, {0.5f, 0});
  Kit::Button(exit, "Button", std::string()).Fill().Into(c->button_);
  if (CommonButton* button = c->button_.Get()) {
    // Dim like the rest: the screen is to draw little.
    if (auto* face = button->GetGameObject().GetComponent<Image>()) face->SetColor({0.18f, 0.18f, 0.2f, 1});
    // Its click sound would break the silence.
    button->SetIsSe(false);
    button->SetIsCover(false);
  }
  exit.Child("HeroMask").Fill().AddFilledImage({}, Image::FillMethod::Vertical, Image::kFillLeftOrBottom, 0,
                                                {1, 0.85f, 0.4f, 0.6f}).Into(c->heroMaskImage_);
  exit.Child("HermitMask").Fill().AddFilledImage({}, Image::FillMethod::Vertical, Image::kFillLeftOrBottom, 0,
                                                  {0.6f, 0.9f, 1, 0.6f}).Into(c->hermitMaskImage_);
  // The masks are added after the button and lie over it: if they took touches, they would catch
  // the hold meant for the button.
  for (Image* mask : {c->heroMaskImage_.Get(), c->hermitMaskImage_.Get()}) mask->SetRaycastTarget(false);

  overlay.Object().SetActive(false);
  return c;
}

// Meant for one call per controller, since a second one would add both subscriptions again.
void EnergyConservationController::Initialize(PlayerDataManager& playerDataManager,
                                              StageDataController& stageDataController) {
  playerDataManager_ = &playerDataManager;
  stageDataController_ = &stageDataController;
  // The subscriptions outlive nothing: a destroyed controller leaves them inert.
  platform::engine::Handle<EnergyConservationController> self = this;
  playerDataManager.GetUserStatusManager().OnChangeAutoEnergyConservation.Add([self] {
    if (EnergyConservationController* c = self.Get()) c->ResetAutoEnergyConservationTimer();
  });
  stageDataController.OnChangeStage.Add([self] {
    if (EnergyConservationController* c = self.Get()) c->SetStageNameText();
  });
  if (CommonButton* button = button_.Get()) {
    // The release callback clears the flag but keeps the gauge, which then drains frame by frame.
    // A new hold that comes quickly enough goes on from what is left.
    button->SetPress(
        PressTime,
        [self] {
          if (EnergyConservationController* c = self.Get()) c->OnPress();
        },
        true,
        [self] {
          if (EnergyConservationController* c = self.Get()) c->isPress_ = false;
        });
  }
  SetGaugeImage(heroMaskImage_.Get());
  // Relies on playerDataManager_ being set above: without it Close would return before restoring
  // the volumes and saving.
  Close();
}

void EnergyConservationController::Open() {
  // Close leaves the gauge full, so it is emptied here to make every exit need a complete hold.
  gauge_ = 0;
  isEnergyConservation_ = true;
  isPress_ = false;
  SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
  if (GameObject* p = parent_.Get()) p->SetActive(true);
  // Both pictures stay hidden until OnPress picks one. gaugeImage_ still points at the last one
  // used, which harmlessly gets its fill written while hidden.
  if (Image* hero = heroMaskImage_.Get()) hero->GetGameObject().SetActive(false);
  if (Image* hermit = hermitMaskImage_.Get()) hermit->GetGameObject().SetActive(false);
  autoEnergyConservationTimer_ = 0;
  SetStageNameText();
  // A set flag means that a loop from an earlier Open still has its timer pending; starting
  // another would run two loops side by side.
  if (!isBattleNowAnimation_) BattleNowTextAnimation();
  // Fills in the readings without waiting for the next frame. It cannot close the overlay again,
  // because the gauge is 0 and no press is active.
  UpdateEnergyConservation();
  if (SoundManager* sound = StateServices::Sound()) {
    sound->SetBgmVolume(0);
    sound->SetBattleSeVolume(0);
    sound->SetUISeVolume(0);
  }
}

void EnergyConservationController::Close() {
  isEnergyConservation_ = false;
  // A headless Update may have dropped the hook while the overlay was on, and the idle count needs
  // it back.
  SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
  autoEnergyConservationTimer_ = 0;
  if (GameObject* p = parent_.Get()) p->SetActive(false);
  // Before Initialize there is no player state to take volumes from or to save.
  if (playerDataManager_ == nullptr) return;
  playerDataManager_->GetUserStatusManager().UpdateSoundVolume();
  playerDataManager_->SaveData(PlayerDataManager::SaveDataUpload::Not);
}

void EnergyConservationController::SetStageType(StageType stageType) {
  stageType_ = stageType;
  // Leaving a normal stage discards the time gathered so far: after 170 idle seconds and a visit
  // to another stage type, the count starts at 0 again, not 10 seconds short of opening.
  if (stageType != StageType::Normal) autoEnergyConservationTimer_ = 0;
}

void EnergyConservationController::SetStageNameText() {
  // The test is on the controller's own object, not the overlay, so a stage change also updates
  // the name while the overlay is hidden.
  if (!GetGameObject().ActiveInHierarchy() || stageDataController_ == nullptr) return;
  if (TextEx* text = stageNameText_.Get()) text->SetRichText(stageDataController_->GetStageName());
}

// A null image hides both pictures and leaves no gauge to draw; gauge_ itself is not changed.
void EnergyConservationController::SetGaugeImage(Image* image) {
  if (Image* hero = heroMaskImage_.Get()) hero->GetGameObject().SetActive(hero == image);
  if (Image* hermit = hermitMaskImage_.Get()) hermit->GetGameObject().SetActive(hermit == image);
  gaugeImage_ = image;
  if (image != nullptr) image->SetFillAmount(gauge_);
}

void EnergyConservationController::BattleNowTextAnimation() {
  platform::ui::Animator* animator = battleNowAnimator_.Get();
  // Ends the loop and clears the flag, so that the next Open can start it again. ActiveSelf asks
  // about the mark's own switch, so hiding the overlay in Close does not end the loop.
  if (animator == nullptr || !animator->GetGameObject().ActiveSelf()) {
    isBattleNowAnimation_ = false;
    return;
  }
  animator->Play(BattleNowStateName, 0, 0);
  platform::engine::Handle<EnergyConservationController> self = this;
  // Counts unscaled time, like the animator, so the rhythm does not depend on the game's speed.
  Utility::Timer::WaitTimeUnscaled(BattleNowInterval, &GetGameObject(), [self] {
    if (EnergyConservationController* c = self.Get()) c->BattleNowTextAnimation();
  });
  isBattleNowAnimation_ = true;
}

void EnergyConservationController::Update() {
  if (!isEnergyConservation_) {
    UpdateAutoEnergyConservation();
    return;
  }
  // This call may run Close and clear the flag, which is why the flag is read again below:
  // otherwise the hook Close has just restored could be dropped.
  UpdateEnergyConservation();
  // Headless only (in a window the battery and the clock are shown each frame): with
  // the overlay on, no hold and an empty gauge, a frame writes the same empty fill
  // again. The controller leaves the update pass until a press, Open or Close.
  if (platform::engine::IsHeadless() && isEnergyConservation_ && !isPress_ && gauge_ == 0)
    SetFrameHooks(FrameHooks() & ~platform::engine::kUpdateHook);
}

// Runs once the button has been held for PressTime. While the gauge is still draining from an
// earlier hold the picture stays, so the draw happens only from an empty gauge.
void EnergyConservationController::OnPress() {
  // A fresh hold draws the picture anew.
  if (gauge_ <= 0)
    SetGaugeImage(Utility::RandomEx::Lottery(HermitMaskRate) ? hermitMaskImage_.Get() : heroMaskImage_.Get());
  isPress_ = true;
  SetFrameHooks(FrameHooks() | platform::engine::kUpdateHook);
}

void EnergyConservationController::ShowDeviceState() {
  // The percentage rounds up: a level of 0.561 gives 56.1, less the small margin, and shows as 57.
  const float level = platform::engine::Application::BatteryLevel();
  const platform::engine::BatteryStatus status = platform::engine::Application::GetBatteryStatus();
  // A hair under the whole percent: a level of 0.57 read as 0.5700001 still shows 57.
  const int percent = static_cast<int>(std::ceil(static_cast<double>(level) * 100.0 - 1e-4));
  // Written only when it reads differently: each write refits the label's size and
  // lays it out again, every frame the overlay is on.
  if (TextEx* text = batteryText_.Get()) {
    std::string shown = fmt::format("{}{}", percent, ScriptLocalization::Common::UPercent());
    if (shown != text->Text()) text->SetText(std::move(shown));
  }
  if (Image* image = batteryImage_.Get()) {
    image->SetFillAmount(level);
    // Charging wins over the level, so a charging battery at 10% is green. The low mark itself
    // counts as low: exactly 0.2 while discharging is red.
    if (status == platform::engine::BatteryStatus::Charging) image->SetColor(ChargingColor);
    else if (status == platform::engine::BatteryStatus::Full || level > LowBatteryLevel) image->SetColor(NormalColor);
    else image->SetColor(LowColor);
  }

  // Whole minutes of local time: 09:05:40 is cut to 09:05:00 and shown as "09:05". dateTime_
  // starts empty and so differs from any minute, which makes the first call write the text.
  const int64_t minute = platform::os::LocalTicksNow() / (60 * platform::os::kTicksPerSecond);
  if (dateTime_ != minute) {
    dateTime_ = minute;
    const platform::os::CivilTime local = platform::os::CivilFromTicks(minute * 60 * platform::os::kTicksPerSecond);
    if (TextEx* text = timeText_.Get()) text->SetText(fmt::format("{:02}:{:02}", local.hour, local.minute));
  }
}

void EnergyConservationController::UpdateEnergyConservation() {
  // Headless the overlay is never seen: the battery and the clock only show what the
  // device reads, and nothing reads them back. The hold gauge below closes the overlay
  // (and saves), so it runs.
  if (!platform::engine::IsHeadless()) ShowDeviceState();

  const float delta = platform::engine::Time::UnscaledDeltaTime();
  // Filling takes one second on top of the 0.2 s of PressTime, so leaving takes a hold of about
  // 1.2 s. Draining is five times faster: a gauge of 0.5 is empty 0.1 s after release.
  if (isPress_) gauge_ += GaugeAddValue * delta;
  else gauge_ = std::max(0.0f, gauge_ + GaugeDecValue * delta);
  // The last step can overshoot 1, so the picture's fill is capped while gauge_ keeps the raw
  // value for the test below.
  if (Image* image = gaugeImage_.Get()) image->SetFillAmount(std::min(gauge_, 1.0f));
  if (gauge_ >= 1) Close();
}

// Each early return freezes the timer without clearing it, so a tutorial or a web view only
// interrupts the count, which later goes on from the same value.
void EnergyConservationController::UpdateAutoEnergyConservation() {
  if (playerDataManager_ == nullptr) return;
  if (!playerDataManager_->GetUserStatusManager().IsAutoEnergyConservation()) return;
  if (stageType_ != StageType::Normal) return;
  if (playerDataManager_->GetTutorialDataController().IsTutorial() || WebViewShown()) return;
  // A held pointer keeps the timer at 0, so the 180 seconds run from the last frame with a touch.
  // The count uses DeltaTime, not the unscaled time of the exit gauge.
  if (platform::engine::Input::PointerHeld()) autoEnergyConservationTimer_ = 0;
  else autoEnergyConservationTimer_ += platform::engine::Time::DeltaTime();
  if (autoEnergyConservationTimer_ >= AutoEnergyConservationTime) Open();
}

}  // namespace Orvane::MainGame
