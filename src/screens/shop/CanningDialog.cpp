/*
 * Builds the can panels and the ad-view gauge, then binds them to data that the caller owns.
 * Create makes the objects without data, Initialize hands the data over, and OpenDialog refreshes
 * the panels on showing. A panel asks its CanningData whether the boost runs and derives button,
 * frame, time text and animation from the answer. While it runs, a clock subscription updates the
 * remaining time and notices the end; hiding the panel drops the subscription and showing it
 * checks again.
 */
#include "screens/shop/CanningDialog.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "core/ColorDefine.h"
#include "core/NumeralEx.h"
#include "core/SoundDefine.h"
#include "core/UserCommonManager.h"
#include "platform/l10n/Format.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "services/AdButton.h"
#include "shell/AnimatorCallback.h"
#include "shell/AppRootAccess.h"
#include "shell/SoundManager.h"
#include "shell/kit/Presets.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/StateServices.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/BastetBenefitsController.h"
#include "state/progression/CanningController.h"
#include "state/progression/CanningData.h"
#include "terms/ScriptLocalization.h"
#include "ui/widgets/LevelGauges.h"

namespace Orvane {

namespace ui = platform::ui;
using platform::engine::GameObject;

namespace {
constexpr platform::engine::Color kOffFrame{0.8f, 0.8f, 0.8f, 1};
constexpr platform::engine::Color kOnFrame{1.0f, 0.85f, 0.3f, 1};

// Takes the Count of the rows in table order as the step list for a gauge: rows with counts 5, 20
// and 50 give {5, 20, 50}.
template <class Rows>
std::vector<int64_t> Thresholds(const Rows& rows) {
  std::vector<int64_t> counts;
  for (const auto& row : rows) counts.push_back(row.Count);
  return counts;
}
}  // namespace

// ---- CanningPanel ----

CanningPanel* CanningPanel::Create(GameObject* parent, const std::string& name) {
  ui::Node root = ui::Node::Under(parent, name).Prefer(-1, 200).AddImage({}, kOffFrame);
  auto* panel = root.Object().AddComponent<CanningPanel>();
  panel->frameImage_ = root.Object().GetComponent<ui::Image>();
  ui::Node can = root.Child("Canning").Box({150, 150}, {-300, 0}).AddImage("UI/Canning", {1, 1, 1, 1});
  can.AddAnimator(AnimatorName);
  panel->canningAnimator_ = can.Object().AddComponent<AnimatorCallback>();
  Kit::Label(root.Child("StatusText").Box({420, 60}, {40, 50}), {}, Kit::TextStyle::RowTitle).Into(panel->statusText_);
  Kit::Label(root.Child("NowBuffTimeText").Box({300, 50}, {40, -10}), {}, Kit::TextStyle::Small)
      .Into(panel->nowBuffTimeText_);
  AdButton* button = CommonButton::Create<AdButton>("AdButton", &root.Object());
  ui::Node(button->GetGameObject()).Box({240, 90}, {300, -40});
  button->SetText(ScriptLocalization::Common::Get());
  panel->adButton_ = button;
  ui::Node ignore = root.Child("IgnoreObject").Box({90, 40}, {300, 30}).AddImage({}, {0.2f, 0.7f, 0.3f, 1});
  panel->ignoreObject_ = &ignore.Object();
  ui::Node autoUpdate = root.Child("AutoUpdateObject").Box({240, 40}, {300, 30}).AddImage({}, {0.3f, 0.5f, 0.9f, 1});
  panel->autoUpdateObject_ = &autoUpdate.Object();
  panel->pointLevelGauge_ = PointLevelGauge::Create("PointLevelGauge", &root.Object(), 300);
  ui::Node(panel->pointLevelGauge_.Get()->GetGameObject()).Box({420, 50}, {-30, -70});
  panel->pointLevelGauge_.Get()->SetGaugeGradation(ColorDefine::Yellow1, ColorDefine::Orange2);
  // Over the can, hidden until a start plays it.
  ui::Node effect = root.Child("StartAnimation").Box({200, 200}, {-300, 0}).AddRig(StartEffectRig);
  panel->startAnimation_ = effect.Object().GetComponent<platform::rig::SkeletonGraphic>();
  effect.Active(false);
  return panel;
}

// Until this has run, canningData_ is null and the other methods return early or treat the boost
// as stopped. Both pointers are kept but not owned, so the data must outlive its use here; a null
// renewal status counts as inactive.
void CanningPanel::Initialize(CanningData& canningData, SpecialStatusData* canningAutoUpdateData) {
  canningData_ = &canningData;
  canningAutoUpdateData_ = canningAutoUpdateData;
  // The video is found by adding 9 to the can's type number, so type number 2 asks for video
  // number 11. The two enums must stay in step, or a panel asks for a different video.
  if (AdButton* button = adButton_.Get())
    button->SetClickReward(static_cast<AdVideo>(static_cast<int32_t>(canningData.CanningType()) + 9),
                           [this] { StartBuff(); });
  AdButtonUpdate();
  DataUpdate();
  if (PointLevelGauge* gauge = pointLevelGauge_.Get())
    gauge->Initialize(canningData.Count(), Thresholds(CanningController::BuffList), 0, false, [this] { DataUpdate(); });
}

bool CanningPanel::IsRunning() const { return canningData_ != nullptr && canningData_->IsValidity(); }
bool CanningPanel::IsAutoUpdate() const { return canningAutoUpdateData_ != nullptr && canningAutoUpdateData_->IsActive(); }

// Derives the looks from the data and keeps no state, so it can run after any change. With the
// boost stopped, no renewal and a free use left, the button is enabled with both ad settings on;
// once the boost runs, the button is disabled and the frame turns gold.
void CanningPanel::AdButtonUpdate() {
  if (canningData_ == nullptr) return;
  const bool running = IsRunning(), autoUpdate = IsAutoUpdate(), free = canningData_->FreeCount() > 0;
  if (AdButton* button = adButton_.Get()) {
    button->SetIsEnable(!running && !autoUpdate);
    button->SetAd(!running);
    button->SetAdIgnore(free);
  }
  if (ui::Image* frame = frameImage_.Get()) frame->SetColor(running ? kOnFrame : kOffFrame);
  // Both marks sit at {300, 30}, so the free-use mark gives way to the renewal mark. It also goes
  // while the boost runs, when the button can't be used.
  if (GameObject* ignore = ignoreObject_.Get()) ignore->SetActive(!autoUpdate && free && !running);
  if (GameObject* mark = autoUpdateObject_.Get()) mark->SetActive(autoUpdate);
}

void CanningPanel::DataUpdate() {
  if (canningData_ == nullptr) return;
  std::string term;
  switch (canningData_->CanningType()) {
    case CanningType::AttackUp: term = ScriptLocalization::Common::CanningStatusAttackUp(); break;
    case CanningType::AllSpecialMoveCoolTimeDown: term = ScriptLocalization::Common::CanningStatusCoolTime(); break;
    case CanningType::GoldMatatabiUp: term = ScriptLocalization::Common::CanningStatusGoldMatatabi(); break;
  }
  const std::string value = Utility::NumeralEx(static_cast<double>(canningData_->Value())).ToString() +
                            ScriptLocalization::Common::UPercent();
  // A type without a case above leaves the term empty, and the text is then cleared instead of
  // formatted.
  if (TextEx* text = statusText_.Get())
    text->SetRichText(term.empty() ? std::string() : platform::l10n::Format(term, "<color=#FF0000>" + value + "</color>"));
}

// Shows the boost's end time minus the shared clock's present time. A stopped boost hides the text
// object, so no old time stays on view.
void CanningPanel::NowTextUpdate() {
  TextEx* text = nowBuffTimeText_.Get();
  const Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (text == nullptr || canningData_ == nullptr) return;
  text->GetGameObject().SetActive(IsRunning());
  if (IsRunning() && clock != nullptr)
    text->SetText(platform::l10n::Format(ScriptLocalization::Common::More(),
                                         Utility::UserCommonManager::GetTimeFormatMinute(canningData_->EndTime() -
                                                                                         clock->NowTimeValue())));
}

// Can be called repeatedly; the emptied pointer is also what IsTimerRunning reports.
void CanningPanel::Drop() {
  if (disposable_) disposable_->Dispose();
  disposable_.reset();
}

// The earlier subscription is dropped first, so a panel holds one at most. A stopped boost or a
// missing clock leaves it with none.
void CanningPanel::CheckNowTime() {
  Drop();
  Utility::UserCommonManager* clock = StateServices::UserCommon();
  if (clock == nullptr || !IsRunning()) return;
  platform::engine::Handle<CanningPanel> self(this);
  disposable_ = clock->NowTime().Subscribe([self](const int64_t&) {
    CanningPanel* alive = self.Get();
    if (alive == nullptr || !alive->GetGameObject().ActiveInHierarchy()) return;
    alive->NowTextUpdate();
    // While the boost runs, a tick changes just the time text. The first tick that finds it ended
    // also resets the button, returns the can to "Stay" and ends the subscription, so this is done
    // once per run.
    if (alive->IsRunning()) return;
    alive->AdButtonUpdate();
    alive->SetAnimation();
    alive->Drop();
  });
}

void CanningPanel::SetAnimation() {
  if (AnimatorCallback* a = canningAnimator_.Get()) a->Play(IsRunning() ? "Loop" : "Stay");
}

std::string CanningPanel::StateName() const {
  AnimatorCallback* a = canningAnimator_.Get();
  return a != nullptr ? a->GetCurrentAnimatorStateInfo(0).name : std::string();
}

void CanningPanel::StartBuff() {
  if (canningData_ == nullptr) return;
  if (SoundManager* sound = AppRootSound()) sound->PlayUISe(SeDefine::StartCanning);
  // Comes before the updates below because they ask IsRunning. If CheckNowTime ran earlier, it
  // would see a stopped boost and not subscribe.
  canningData_->StartBuff();
  if (PointLevelGauge* gauge = pointLevelGauge_.Get()) gauge->GaugeUpdate(true, canningData_->Count());
  AdButtonUpdate();
  CheckNowTime();
  NowTextUpdate();
  SetAnimation();
  PlayStartEffect();
}

// Plays the one-shot effect over the can. The object is made active first, and hidden again either
// when the track completes or at once if there is no animation to play.
void CanningPanel::PlayStartEffect() {
  platform::rig::SkeletonGraphic* effect = startAnimation_.Get();
  if (effect == nullptr) return;
  effect->GetGameObject().SetActive(true);
  platform::rig::AnimationState* state = effect->GetAnimationState();
  platform::rig::TrackEntry* entry =
      state != nullptr ? (state->ClearTracks(), state->SetAnimation(0, StartEffectAnimation, false)) : nullptr;
  if (entry == nullptr) {
    effect->GetGameObject().SetActive(false);
    return;
  }
  if (platform::rig::Skeleton* skeleton = effect->GetSkeleton()) skeleton->SetToSetupPose();
  platform::engine::Handle<platform::rig::SkeletonGraphic> shown(effect);
  entry->Complete().Connect([shown](platform::rig::TrackEntry&) {
    if (platform::rig::SkeletonGraphic* alive = shown.Get()) alive->GetGameObject().SetActive(false);
  });
  effect->Update(0);
}

void CanningPanel::PanelUpdate() {
  if (canningData_ != nullptr)
    if (PointLevelGauge* gauge = pointLevelGauge_.Get()) gauge->GaugeUpdate(false, canningData_->Count());
  NowTextUpdate();
  AdButtonUpdate();
  DataUpdate();
}

// Hiding dropped the subscription, so a boost that still runs is subscribed again here. An effect
// cut off by hiding may not have reached its completion callback, so it is hidden now.
void CanningPanel::OnEnable() {
  CheckNowTime();
  SetAnimation();
  if (platform::rig::SkeletonGraphic* effect = startAnimation_.Get()) effect->GetGameObject().SetActive(false);
}

void CanningPanel::OnDisable() { Drop(); }
void CanningPanel::OnDestroy() { Drop(); }

// ---- CanningDialog ----

CanningDialog* CanningDialog::Create(GameObject* parent) {
  CanningDialog* dialog = Build<CanningDialog>(parent, "CanningDialog");
  ui::Node window(*dialog->Obj());
  // Three panels of height 200 with two gaps of 12 fill the box exactly: 3 * 200 + 2 * 12 = 624.
  ui::Node list = window.Child("Panels").Box({860, 624}, {0, 80}).IgnoreLayout().Column(12);
  // The order matters: Initialize pairs these panels by index with its own list of can types.
  const char* names[] = {"AttackCanningPanel", "CoolTimeCanningPanel", "DropCanningPanel"};
  for (size_t i = 0; i < 3; ++i) dialog->panels_[i] = CanningPanel::Create(&list.Object(), names[i]);
  dialog->videoCountGauge_ = PointLevelGauge::Create("VideoCountGauge", dialog->Obj(), 520);
  ui::Node(dialog->videoCountGauge_.Get()->GetGameObject()).Box({640, 50}, {0, -268}).IgnoreLayout();
  dialog->videoCountGauge_.Get()->SetGaugeGradation(ColorDefine::LightBlue1, ColorDefine::Blue2);
  Kit::Label(window.Child("BastetBenefitsAttackText").Box({300, 40}, {-160, -310}).IgnoreLayout(), {}, Kit::TextStyle::Small)
      .Into(dialog->bastetBenefitsAttackText_);
  Kit::Label(window.Child("BastetBenefitsHPText").Box({300, 40}, {160, -310}).IgnoreLayout(), {}, Kit::TextStyle::Small)
      .Into(dialog->bastetBenefitsHPText_);
  return dialog;
}

void CanningDialog::Initialize(CanningController& canningController, BastetBenefitsController& bastetBenefitsController,
                               UserStatusManager& userStatusManager) {
  canningController_ = &canningController;
  bastetBenefitsController_ = &bastetBenefitsController;
  userStatusManager_ = &userStatusManager;
  SpecialStatusData* autoUpdate = userStatusManager.GetData(SpecialStatusType::CanningAutoUpdate);
  const CanningType types[] = {CanningType::AttackUp, CanningType::AllSpecialMoveCoolTimeDown, CanningType::GoldMatatabiUp};
  for (size_t i = 0; i < 3; ++i)
    if (CanningData* data = canningController.GetCanningData(types[i]))
      if (CanningPanel* panel = panels_[i].Get()) panel->Initialize(*data, autoUpdate);
  if (PointLevelGauge* gauge = videoCountGauge_.Get())
    gauge->Initialize(bastetBenefitsController.AdCount(), Thresholds(BastetBenefitsController::BenefitsDataList), 0,
                      false, [this] { SetBastetBeneBuffRateText(); });
  // An id of 0 means no listener. Taking the old one off first keeps a repeated call with the same
  // controller from adding a second.
  if (adCountId_ != 0) bastetBenefitsController.OnChangeCount.Remove(adCountId_);
  // Moves the gauge alone. The rate texts are read from the gauge's level, so they are refreshed
  // by the callback given to the gauge above.
  adCountId_ = bastetBenefitsController.OnChangeCount.Add([this] {
    if (PointLevelGauge* gauge = videoCountGauge_.Get())
      if (bastetBenefitsController_ != nullptr) gauge->GaugeUpdate(true, bastetBenefitsController_->AdCount());
  });
  SetBastetBeneBuffRateText();
}

// The listener captures this, so it has to leave the controller before the dialog is gone.
void CanningDialog::OnDestroy() {
  if (adCountId_ != 0 && bastetBenefitsController_ != nullptr) bastetBenefitsController_->OnChangeCount.Remove(adCountId_);
  adCountId_ = 0;
  PlaceholderDialog::OnDestroy();
}

int32_t CanningDialog::VideoLevel() const {
  const PointLevelGauge* gauge = videoCountGauge_.Get();
  return gauge != nullptr ? gauge->Level() : 0;
}

// The rates are multipliers and the texts show the gain in percent: 1.25 gives 1.25 * 100 - 100 =
// 25, and 1 gives 0. Both start at 1, so a rate left untouched by GetBuffValue shows no gain.
void CanningDialog::SetBastetBeneBuffRateText() {
  if (bastetBenefitsController_ == nullptr) return;
  float attack = 1, hp = 1;
  bastetBenefitsController_->GetBuffValue(VideoLevel(), attack, hp);
  const auto percent = [](float rate) {
    return Utility::NumeralEx(static_cast<double>(rate * 100.0f - 100.0f)).ToString();
  };
  if (TextEx* t = bastetBenefitsAttackText_.Get()) t->SetText(percent(attack));
  if (TextEx* t = bastetBenefitsHPText_.Get()) t->SetText(percent(hp));
}

void CanningDialog::OpenDialog() {
  // Opened first: the panels' buttons wake with the dialog and are set after that.
  PlaceholderDialog::OpenDialog();
  SpecialStatusData* autoUpdate =
      userStatusManager_ != nullptr ? userStatusManager_->GetData(SpecialStatusType::CanningAutoUpdate) : nullptr;
  for (const auto& panel : panels_)
    if (CanningPanel* p = panel.Get()) {
      // Set before PanelUpdate, which reads this status for the button and the renewal mark; the
      // other way round they would follow the previous opening's status.
      p->SetAutoUpdateData(autoUpdate);
      p->PanelUpdate();
    }
}

}  // namespace Orvane
