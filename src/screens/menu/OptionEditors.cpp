/*
 * Builds four modal editors in code and wires their widgets to the player's state. A dialog passes
 * through three stages: Create lays out the widgets and leaves the object inactive, Initialize
 * connects the managers and the taps, and OpenDialog loads the current values and shows it. Edits
 * stay in the dialog's members until the decision button hands them on, though sound edits are
 * also played at once so that they can be heard. Callbacks that touch a dialog capture a Handle
 * and look it up when they run, so a late call after the dialog is gone does nothing.
 */
#include "screens/menu/OptionEditors.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "platform/async/Task.h"
#include "platform/ui/Build.h"
#include "platform/ui/Layout.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/FadeManager.h"
#include "shell/SoundManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/ComradeStatusController.h"
#include "state/characters/ComradeStatusData.h"
#include "state/characters/CostumeStatusController.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/MissionDataController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/TutorialDataController.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/ReleaseContentDefine.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::Option {

using platform::engine::GameObject;
using platform::engine::Handle;
namespace C = ScriptLocalization::Common;

namespace {

// Labels of the layout that the translations have no terms for.
constexpr const char* kSoundTitle = "Sound";
constexpr const char* kBattleSe = "Battle";
constexpr const char* kOtherSe = "Other";
constexpr const char* kSwitchTitle = "Settings";
constexpr const char* kNoticeSwitch = "Notifications";
constexpr const char* kShakeSwitch = "Screen shake";
constexpr const char* kSavingSwitch = "Auto power saving";
constexpr const char* kHighSpeedSwitch = "High-speed level-up";
constexpr const char* kTrackingEntry = "Tracking";
constexpr const char* kCharacterTitle = "Favourite";
// Text size given to Define::SizeHtmlText for the question that confirms switching the tutorials
// on.
constexpr int kTutorialCheckSize = 20;

// The whole percent a volume shows, 0.996 as 99.
int Percent(float volume) { return static_cast<int>(std::floor(volume * 100)); }


// Takes the title before the size, the reverse of DialogFrame::Build, so the Create methods read
// name, title, size.
Kit::DialogFrame Frame(GameObject* parent, const char* name, const std::string& title, Kit::Vector2 size) {
  return Kit::DialogFrame::Build(parent, name, size, title);
}

// Builds a bar whose slider runs over whole percents, 0 to 100, while the rest of the sound dialog
// works with volumes from 0 to 1. The two scales meet in two places: Percent on the way in and the
// division by 100 in ChangeSoundDialog::Initialize on the way out.
platform::ui::Slider* VolumeSlider(Kit::Node row) {
  Kit::Node bar = row.Child("Slider").Prefer(420, 60).AddImage({}, {0.3f, 0.3f, 0.3f, 1});
  Kit::Node fill = bar.Child("Fill").Fill().AddImage({}, {0.95f, 0.7f, 0.2f, 1});
  // The fill lies over the bar, so it must not catch the touches meant for the slider on the bar.
  fill.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  auto* slider = bar.Object().AddComponent<platform::ui::Slider>();
  slider->SetMinValue(0);
  slider->SetMaxValue(100);
  slider->SetWholeNumbers(true);
  slider->SetFillRect(&fill.Rect());
  return slider;
}

}  // namespace

// ---- Sound dialog ----

ChangeSoundDialog* ChangeSoundDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Frame(parent, "ChangeSoundDialog", std::string(kSoundTitle), {900, 900});
  auto* d = frame.root.Object().AddComponent<ChangeSoundDialog>();
  frame.body.Column(24, {32, 32, 24, 24});
  // Takes the two handles by reference, so one call both builds a row and fills the dialog's own
  // members for it.
  const auto row = [&](const char* name, const std::string& label, Handle<platform::ui::Slider>& slider,
                       Handle<TextEx>& text) {
    Kit::Node r = frame.body.Child(name).Row(16).Prefer(820, 70);
    Kit::Label(r.Child("Label").Prefer(200, 60), label);
    slider = VolumeSlider(r);
    Kit::Label(r.Child("Volume").Prefer(140, 60), {}).Into(text);
  };
  row("BGM", C::BGM(), d->bgmSlider_, d->bgmVolumeText_);
  row("BattleSE", std::string(kBattleSe), d->battleSeSlider_, d->battleSeVolumeText_);
  row("OtherSE", std::string(kOtherSe), d->otherSeSlider_, d->otherSeVolumeText_);
  Kit::Node music = frame.body.Child("Music").Row(16).Prefer(820, 100);
  Kit::Button(music, "leftButton", "<").Prefer(120, 90).Into(d->leftButton_);
  Kit::Label(music.Child("bgmText").Prefer(400, 80), {}).Into(d->bgmText_);
  Kit::Button(music, "rightButton", ">").Prefer(120, 90).Into(d->rightButton_);
  // The badge hangs under the music row. RefreshBadge decides whether it shows, first at the end
  // of Initialize.
  d->noticeIcon_ = NoticeIcon::Create("NoticeIcon", &music.Object());
  Kit::Button(frame.body, "decisionButton", C::OK(), {}, Kit::ButtonStyle::Yes).Into(d->decisionButton_);
  frame.Bind(*d);
  // The dialog starts hidden.
  d->GetGameObject().SetActive(false);
  return d;
}

// Call it once per dialog: a second call would overwrite noticeListener_, and OnDestroy could then
// remove just the later subscription. The manager is kept by address and used again in OnDestroy,
// so it must outlive the dialog.
void ChangeSoundDialog::Initialize(UserStatusManager& userStatusManager) {
  userStatusManager_ = &userStatusManager;
  Handle<ChangeSoundDialog> self(this);
  // Pairs a slider with the setter for its volume. The slider reports 0 to 100 and the setter
  // wants 0 to 1, so a drag to 55 arrives as 0.55.
  const auto bind = [&](platform::ui::Slider* slider, void (ChangeSoundDialog::*set)(float)) {
    if (slider != nullptr)
      slider->OnValueChanged().Connect([self, set](float value) {
        if (ChangeSoundDialog* d = self.Get()) (d->*set)(value / 100);
      });
  };
  bind(bgmSlider_.Get(), &ChangeSoundDialog::SetBGMVolume);
  bind(battleSeSlider_.Get(), &ChangeSoundDialog::SetBattleSEVolume);
  bind(otherSeSlider_.Get(), &ChangeSoundDialog::SetOtherSEVolume);
  if (CommonButton* b = decisionButton_.Get())
    b->SetClick([self] {
      ChangeSoundDialog* d = self.Get();
      if (d == nullptr) return;
      // The values go out before the dialog closes, as plain copies of what the setters last
      // stored. An empty callback is allowed and just closes the dialog.
      if (d->onDecision_) d->onDecision_(d->bgmVolume_, d->battleSeVolume_, d->otherSeVolume_, d->selectBgm_);
      d->CloseDialog();
    });
  if (CommonButton* b = leftButton_.Get())
    b->SetClick([self] {
      if (ChangeSoundDialog* d = self.Get()) d->StepBgm(-1);
    });
  if (CommonButton* b = rightButton_.Get())
    b->SetClick([self] {
      if (ChangeSoundDialog* d = self.Get()) d->StepBgm(1);
    });
  // The listener id is kept so that OnDestroy can unsubscribe. Changes to other notice settings
  // are ignored.
  noticeListener_ = static_cast<uint64_t>(userStatusManager.OnChangeNoticeData.Add([self](NoticeIconSetting setting) {
    if (ChangeSoundDialog* d = self.Get(); d != nullptr && setting == NoticeIconSetting::Bgm) d->RefreshBadge();
  }));
  // The listener reports just later changes, so the present state has to be read once here.
  RefreshBadge();
}

// Unsubscribes from the manager, which may live on after the dialog. Without Initialize the
// pointer is null and nothing is removed.
void ChangeSoundDialog::OnDestroy() {
  if (userStatusManager_ != nullptr && noticeListener_ != 0)
    userStatusManager_->OnChangeNoticeData.Remove(static_cast<int64_t>(noticeListener_));
  BaseDialog::OnDestroy();
}

// Reads the state from the manager afresh and keeps no copy. The badge stays off until a manager
// is set.
void ChangeSoundDialog::RefreshBadge() {
  if (NoticeIcon* badge = noticeIcon_.Get())
    badge->SetActive(userStatusManager_ != nullptr && userStatusManager_->IsShowNotice(NoticeIconSetting::Bgm));
}

// Moves the choice by one track and wraps round at both ends. BgnList must not be empty, since its
// size is the divisor.
void ChangeSoundDialog::StepBgm(int step) {
  const int count = static_cast<int>(SoundManager::BgnList.size());
  // Using either arrow counts as having seen the music notice, so its status is set to Delete.
  if (userStatusManager_ != nullptr) userStatusManager_->SetNoticeStatus(NoticeIconSetting::Bgm, NoticeIconStatus::Delete);
  // The remainder of a negative number is negative in C++, hence the added count. With 5 tracks,
  // stepping back from 0 gives -1 % 5 = -1, then -1 + 5 = 4, the last track; stepping on from 4
  // gives 5 % 5 = 0.
  SetSelectBgm(((selectBgm_ + step) % count + count) % count);
}

// Remembers the values in force, shows them and starts the preview. The default members must be
// set from the arguments here, because OnClickCloseButton has nothing else to go back to.
void ChangeSoundDialog::OpenDialog(float bgm, float battleSe, float otherSe, int selectBgm, Decision onDecision) {
  onDecision_ = std::move(onDecision);
  defaultBgmVolume_ = bgm;
  defaultBattleSeVolume_ = battleSe;
  defaultOtherSeVolume_ = otherSe;
  defaultSelectBgm_ = selectBgm;
  // Sets the sliders without raising their event. The slider holds a floored percent, so a
  // notification would write that back as the volume: 0.555 would show as 55 and return as 0.55,
  // changing the setting without a touch.
  const auto set = [](platform::ui::Slider* slider, float volume) {
    if (slider != nullptr) slider->SetValueWithoutNotify(static_cast<float>(Percent(volume)));
  };
  set(bgmSlider_.Get(), bgm);
  set(battleSeSlider_.Get(), battleSe);
  set(otherSeSlider_.Get(), otherSe);
  // The setters get the exact volumes, not the floored slider values, and also fill the texts and
  // the sound manager.
  SetBGMVolume(bgm);
  SetBattleSEVolume(battleSe);
  SetOtherSEVolume(otherSe);
  if (SoundManager* sound = CurrentSoundManager()) {
    DialogManager* dialogs = CurrentDialogManager();
    // The loading dialog goes up before the load starts, so that the completion callback has
    // something to take down even if it runs early.
    if (dialogs != nullptr) dialogs->ShowLoadingDialogManual();
    // The whole list is registered because the arrows can reach any track in it.
    // OnClickCloseButton clears the tracks it does not keep.
    sound->RegisterBgm(std::vector<BgmDefine>(SoundManager::BgnList.begin(), SoundManager::BgnList.end()));
    sound->StartLoadSound([] {
      // The manager is looked up again here, since the load may finish after this method has
      // returned.
      if (DialogManager* d = CurrentDialogManager()) d->HideLoadingDialogManual();
    });
  }
  // Comes after the registration because it starts playing the chosen track.
  SetSelectBgm(selectBgm);
  BaseDialog::OpenDialog();
}

// Stores the volume, applies it to the running sound and rewrites the text. It serves slider
// drags, opening and cancelling alike, so the three stay in step. The volume is not clamped here;
// the sliders keep their own input within 0 to 1.
void ChangeSoundDialog::SetBGMVolume(float volume) {
  bgmVolume_ = volume;
  if (SoundManager* sound = CurrentSoundManager()) sound->SetBgmVolume(volume);
  if (TextEx* t = bgmVolumeText_.Get()) t->SetText(std::to_string(Percent(volume)) + C::UPercent());
}

void ChangeSoundDialog::SetBattleSEVolume(float volume) {
  battleSeVolume_ = volume;
  if (SoundManager* sound = CurrentSoundManager()) sound->SetBattleSeVolume(volume);
  if (TextEx* t = battleSeVolumeText_.Get()) t->SetText(std::to_string(Percent(volume)) + C::UPercent());
}

// The value called "other" in this dialog is the sound manager's UI effect volume.
void ChangeSoundDialog::SetOtherSEVolume(float volume) {
  otherSeVolume_ = volume;
  if (SoundManager* sound = CurrentSoundManager()) sound->SetUISeVolume(volume);
  if (TextEx* t = otherSeVolumeText_.Get()) t->SetText(std::to_string(Percent(volume)) + C::UPercent());
}

// Clamps an index from outside, for example a stored 9 with 5 tracks becomes 4, while StepBgm has
// already wrapped its own. The list must hold at least one track, or the upper bound would fall
// below the lower one.
void ChangeSoundDialog::SetSelectBgm(int index) {
  const int count = static_cast<int>(SoundManager::BgnList.size());
  selectBgm_ = std::clamp(index, 0, count - 1);
  // The index counts from 0 and the text from 1, so index 0 is shown as track 1.
  if (TextEx* t = bgmText_.Get()) t->SetText(C::BGM() + " " + std::to_string(selectBgm_ + 1));
  if (SoundManager* sound = CurrentSoundManager())
    sound->PlayBgm(SoundManager::BgnList[static_cast<size_t>(selectBgm_)], 0.0f, true, 1.0f);
}

// Undoes the preview. The edits were applied to the sound manager as they were made, so closing
// alone would leave them in force.
void ChangeSoundDialog::OnClickCloseButton() {
  SetBGMVolume(defaultBgmVolume_);
  SetBattleSEVolume(defaultBattleSeVolume_);
  SetOtherSEVolume(defaultOtherSeVolume_);
  const int count = static_cast<int>(SoundManager::BgnList.size());
  const int kept = std::clamp(defaultSelectBgm_, 0, count - 1);
  if (SoundManager* sound = CurrentSoundManager()) {
    // The kept track is started before the others are cleared, so the track being previewed is no
    // longer the current one when its data goes.
    sound->PlayBgm(SoundManager::BgnList[static_cast<size_t>(kept)], 0.0f, true, 1.0f);
    std::vector<BgmDefine> others;
    for (int i = 0; i < count; ++i)
      if (i != kept) others.push_back(SoundManager::BgnList[static_cast<size_t>(i)]);
    sound->ClearBgm(others);
  }
  // Set directly and not through SetSelectBgm, which would start the same track a second time.
  selectBgm_ = kept;
  CloseDialog();
}

// ---- Switch dialog ----

SetSwitchDialog* SetSwitchDialog::Create(GameObject* parent) {
  // The content sits in a masked view and grows downwards from the top edge, with its height
  // following its rows. The view is at once the scroll area and the layout element whose height
  // LayoutUpdate adjusts.
  Kit::DialogFrame frame = Frame(parent, "SetSwitchDialog", std::string(kSwitchTitle), {900, 1000});
  auto* d = frame.root.Object().AddComponent<SetSwitchDialog>();
  frame.body.Column(16, {24, 24, 16, 24});
  Kit::Node view = frame.body.Child("scroll").Prefer(840, MaxScrollSize).AddMask();
  Kit::Node content = view.Child("Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Column(12);
  content.With<platform::ui::ContentSizeFitter>([](platform::ui::ContentSizeFitter& f) {
    f.SetVerticalFit(platform::ui::ContentSizeFitter::FitMode::PreferredSize);
  });
  view.AddScrollView(&content.Rect(), false, true);
  view.Into(d->scroll_);
  view.Into(d->scrollElement_);
  d->content_ = &content.Rect();
  // The order matters: row i becomes switches_[i] and answers to the SwitchType with value i + 1.
  // The third row, for example, is AutoEnergyConservation, whatever its object name says.
  // Reordering the rows without the enum would swap settings.
  const std::pair<const char*, std::string> rows[] = {{"activeNoticeButton", std::string(kNoticeSwitch)},
                                                      {"shakeScreenButton", std::string(kShakeSwitch)},
                                                      {"adventureGachaButton", std::string(kSavingSwitch)},
                                                      {"highSpeedLevelUpButton", std::string(kHighSpeedSwitch)}};
  for (size_t i = 0; i < 4; ++i) {
    Kit::Node row = content.Child(std::string(rows[i].first) + "Row").Row(16).Prefer(800, 110);
    Kit::Label(row.Child("Label").Prefer(560, 90), rows[i].second, Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft);
    SliderButton* s = SliderButton::Create(rows[i].first, &row.Object());
    Kit::Node(s->GetGameObject()).Prefer(160, 60);
    d->switches_[i] = s;
  }
  // The tracking entry shares the look of the switch rows but stays out of switches_, so it never
  // enters selectList_.
  Kit::Node tracking = content.Child("trackingPanel").Row(16).Prefer(800, 110);
  Kit::Label(tracking.Child("Label").Prefer(560, 90), std::string(kTrackingEntry), Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft);
  SliderButton* trackingButton = SliderButton::Create("trackingButton", &tracking.Object());
  Kit::Node(trackingButton->GetGameObject()).Prefer(160, 60);
  d->trackingButton_ = trackingButton;
  d->trackingPanel_ = &tracking.Object();
  Kit::Button(frame.body, "decisionButton", C::OK(), {}, Kit::ButtonStyle::Yes).Into(d->decisionButton_);
  frame.Bind(*d);
  d->GetGameObject().SetActive(false);
  return d;
}

// Maps the enum to the array by subtracting one: HighSpeedLevelUp (4) gives slot 3. None gives -1
// and returns null, as does a value past the last switch.
SliderButton* SetSwitchDialog::Switch(SwitchType type) const {
  const int i = static_cast<int>(type) - 1;
  return i >= 0 && i < 4 ? switches_[static_cast<size_t>(i)].Get() : nullptr;
}

void SetSwitchDialog::Initialize() {
  Handle<SetSwitchDialog> self(this);
  for (int t = 1; t <= 4; ++t)
    if (SliderButton* s = Switch(static_cast<SwitchType>(t)))
      s->SetClick([self, type = static_cast<SwitchType>(t)](bool on) {
        SetSwitchDialog* d = self.Get();
        if (d == nullptr) return;
        if (on)
          d->selectList_.insert(type);
        else
          d->selectList_.erase(type);
      });
  if (CommonButton* b = decisionButton_.Get())
    b->SetClick([self] {
      SetSwitchDialog* d = self.Get();
      if (d == nullptr) return;
      // The list holds just the switches that are on, in enum order. A type missing from it means
      // off.
      if (d->onDecision_) d->onDecision_(std::vector<SwitchType>(d->selectList_.begin(), d->selectList_.end()));
      d->CloseDialog();
    });
  if (SliderButton* tracking = trackingButton_.Get()) {
    // The entry borrows the switch widget but acts as a plain button: it is set to off here and a
    // tap raises OnClickTrackingButton without using the reported state.
    tracking->SetIsNormalButton(true);
    tracking->SetOn(false);
    tracking->SetClick([self](bool) {
      if (SetSwitchDialog* d = self.Get(); d != nullptr && d->OnClickTrackingButton) d->OnClickTrackingButton();
    });
  }
  LayoutUpdate();
}

// Replaces the whole selection, so edits left from an earlier opening that was cancelled are
// dropped. The set also removes duplicates: {3, 1, 3} becomes {1, 3}.
void SetSwitchDialog::OpenDialog(const std::vector<SwitchType>& switches, Decision onDecision) {
  onDecision_ = std::move(onDecision);
  selectList_ = std::set<SwitchType>(switches.begin(), switches.end());
  for (int t = 1; t <= 4; ++t)
    if (SliderButton* s = Switch(static_cast<SwitchType>(t))) s->SetOn(selectList_.count(static_cast<SwitchType>(t)) != 0);
  // Runs before the dialog is shown, so the height is already adjusted when it appears.
  TrackingPanelUpdate();
  BaseDialog::OpenDialog();
}

// Shrinks the view to its content when that is short and caps it at MaxScrollSize otherwise. A
// content height of 500 gives a view of 500 without scrolling, 700 gives 610 with scrolling, and
// exactly 610 falls in the scrolling branch.
void SetSwitchDialog::LayoutUpdate() {
  platform::ui::RectTransform* content = content_.Get();
  platform::ui::LayoutElement* element = scrollElement_.Get();
  platform::ui::ScrollRect* scroll = scroll_.Get();
  if (content == nullptr || element == nullptr) return;
  // The layout has to be rebuilt first, or the height read next could be from before a row was
  // shown or hidden.
  platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  const float height = content->GetRect().height;
  if (MaxScrollSize > height) {
    // The viewport's height offset is nil here: the view is the viewport.
    element->SetPreferredHeight(height);
    if (scroll != nullptr) scroll->SetVertical(false);
  } else {
    element->SetPreferredHeight(MaxScrollSize);
    if (scroll != nullptr) scroll->SetVertical(true);
  }
}

// Hides the tracking panel and closes the gap it leaves. An inactive panel returns early, which
// saves a layout rebuild on repeated calls from opening, focus and pause.
void SetSwitchDialog::TrackingPanelUpdate() {
  GameObject* panel = trackingPanel_.Get();
  if (panel == nullptr || !panel->ActiveSelf()) return;
  panel->SetActive(false);
  LayoutUpdate();
}

// The panel is checked on gaining and on losing focus alike, as the argument is not used.
void SetSwitchDialog::OnApplicationFocus(bool) { TrackingPanelUpdate(); }
void SetSwitchDialog::OnApplicationPause(bool) { TrackingPanelUpdate(); }

// ---- Tutorial switch ----

TutorialSwitchDialog* TutorialSwitchDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Frame(parent, "TutorialSwitchDialog", C::Tutorial(), {900, 600});
  auto* d = frame.root.Object().AddComponent<TutorialSwitchDialog>();
  frame.body.Column(24, {32, 32, 24, 24});
  Kit::Node row = frame.body.Child("Row").Row(16).Prefer(800, 110);
  Kit::Label(row.Child("Label").Prefer(560, 90), C::Tutorial(), Kit::TextStyle::Body, Kit::TextAnchor::MiddleLeft);
  SliderButton* s = SliderButton::Create("tutorialButton", &row.Object());
  Kit::Node(s->GetGameObject()).Prefer(160, 60);
  d->tutorialButton_ = s;
  Kit::Button(frame.body, "decisionButton", C::OK(), {}, Kit::ButtonStyle::Yes).Into(d->decisionButton_);
  frame.Bind(*d);
  d->GetGameObject().SetActive(false);
  return d;
}

// Looks the controller up at each call and returns null before Initialize, which the callers
// check.
TutorialDataController* TutorialSwitchDialog::GetTutorialDataController() const {
  return playerDataManager_ != nullptr ? &playerDataManager_->GetTutorialDataController() : nullptr;
}

void TutorialSwitchDialog::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  Handle<TutorialSwitchDialog> self(this);
  if (SliderButton* s = tutorialButton_.Get())
    s->SetClick([self](bool on) {
      if (TutorialSwitchDialog* d = self.Get()) d->isOn_ = on;
    });
  if (CommonButton* b = decisionButton_.Get())
    b->SetClick([self] {
      if (TutorialSwitchDialog* d = self.Get()) d->Decide();
    });
}

void TutorialSwitchDialog::OpenDialog() {
  BaseDialog::OpenDialog();
  TutorialDataController* tutorials = GetTutorialDataController();
  // Reads the stored setting again at each opening, so a switch flipped and then abandoned does
  // not linger.
  isOn_ = tutorials != nullptr && tutorials->IsPlayTutorial();
  if (SliderButton* s = tutorialButton_.Get()) s->SetOn(isOn_);
}

// Decides for Decide which tutorials may be reset. Types without a case count as reached, so their
// completion is never cleared.
bool TutorialSwitchDialog::IsReached(TutorialType type) const {
  if (playerDataManager_ == nullptr) return false;
  PlayerDataManager& p = *playerDataManager_;
  switch (type) {
    case TutorialType::StartTutorial: {
      const MissionDataController& missions = p.GetMissionDataController();
      // The first non-looping stage mission with a value of 20 or more marks the point. If that
      // row has id 35, mission number 34 is not there yet and 35 is. The result depends on the
      // order of the list, and without such a row the answer is false.
      for (const auto& row : missions.MissionMasterDataList())
        if (row.MissionType() == MissionType::StageProgress && row.MissionValue() >= 20 && !row.IsLoop())
          return missions.MissionNumber() >= row.Id();
      return false;
    }
    case TutorialType::RankingBattleTutorial:
      return p.GetHeroStatusController().HeroLevel() >= p.GetReincarnationController().OpenRankingBattleHeroLevel();
    case TutorialType::HeroDeadTutorial: return true;
    case TutorialType::KizunaBoostTutorial: return p.IsRelease(ReleaseContentDefine::KizunaContent);
    case TutorialType::TacticsTutorial: return p.IsRelease(ReleaseContentDefine::TacticsContent());
    case TutorialType::KnowledgeTutorial: {
      const auto& comrades = p.GetComradeStatusController().ComradeStatusDataList();
      // One comrade evolved at least once is enough; an empty list gives false.
      return std::any_of(comrades.begin(), comrades.end(), [](const ComradeStatusData& c) { return c.EvolutionCount() > 0; });
    }
    case TutorialType::HiddenTreasureTutorial:
    case TutorialType::HiddenTreasureDungeonTutorial: return p.IsRelease(ReleaseContentDefine::HiddenTreasureContent);
    case TutorialType::TrainingTutorial: return p.IsRelease(ReleaseContentDefine::TrainingContent);
    case TutorialType::AdventureTutorial: return p.IsRelease(ReleaseContentDefine::AdventureContent);
    case TutorialType::LabTutorial: return p.IsRelease(ReleaseContentDefine::LabContent);
    case TutorialType::ChallengeDungeonTutorial: {
      const auto& list = ReleaseContentDefine::DungeonContentList();
      auto it = list.find(DungeonType::ChallengeDungeon);
      // The dungeon may be absent from the list or have a null entry. Both count as not reached.
      return it != list.end() && it->second != nullptr && p.IsRelease(*it->second);
    }
    default: return true;
  }
}

// Has three outcomes: an unchanged value just closes the dialog, switching off is stored at once,
// and switching on asks first. Both changes end by fading to the GameLoading scene.
void TutorialSwitchDialog::Decide() {
  TutorialDataController* tutorials = GetTutorialDataController();
  // deciding_ blocks further taps while the question is open or the fade is running.
  if (tutorials == nullptr || deciding_) return;
  if (isOn_ == tutorials->IsPlayTutorial()) {
    CloseDialog();
    return;
  }
  if (!isOn_) {
    deciding_ = true;
    tutorials->SetPlayTutorial(false);
    FadeToScene(SceneName::GameLoading);
    return;
  }
  DialogManager* dialogs = CurrentDialogManager();
  // Returns before deciding_ is set, so the button still works on a later tap.
  if (dialogs == nullptr) return;
  deciding_ = true;
  Handle<TutorialSwitchDialog> self(this);
  dialogs->OpenDialog2(C::Tutorial(), Define::SizeHtmlText(C::TutorialActiveCheck(), kTutorialCheckSize), C::No(),
                       C::Yes(), true, true, [self](bool yes) {
                         TutorialSwitchDialog* d = self.Get();
                         if (d == nullptr) return;
                         TutorialDataController* t = d->GetTutorialDataController();
                         // A refusal puts the switch back to off, the stored value at this point,
                         // and frees the button. The dialog itself stays open.
                         if (!yes || t == nullptr) {
                           d->deciding_ = false;
                           d->isOn_ = false;
                           if (SliderButton* s = d->tutorialButton_.Get()) s->SetOn(false);
                           return;
                         }
                         t->SetPlayTutorial(true);
                         // Only tutorials whose starting point still lies ahead are reset.
                         // deciding_ stays true from here on, since the scene is being left.
                         for (TutorialType type : TutorialDataController::PlayTutorialList)
                           if (!d->IsReached(type)) t->SetTutorialReset(type);
                         FadeToScene(SceneName::GameLoading);
                       });
}

// ---- Favourite character ----

NyaSelectButton* NyaSelectButton::Create(const std::string& name, GameObject* parent) {
  auto* b = CommonButton::Create<NyaSelectButton>(name, parent);
  Kit::Node root(b->GetGameObject());
  root.Size({150, 170});
  // The background is the button's own image, if it has one; UpdateData greys it for closed
  // characters.
  if (platform::ui::Image* back = b->GetGameObject().GetComponent<platform::ui::Image>()) b->backImage_ = back;
  root.Child("iconImage").Box({120, 120}, {0, 14}).AddImage().Into(b->iconImage_);
  Kit::Label(root.Child("levelText").Box({150, 36}, {0, -64}), {}, Kit::TextStyle::Small).Into(b->levelText_);
  // UpdateData reaches this badge as the parent of evolutionText, so the text must stay its direct
  // child.
  Kit::Node badge = root.Child("EvolutionBadge").Box({48, 48}, {54, 62}).AddImage({}, {0.9f, 0.3f, 0.3f, 1});
  Kit::Label(badge.Child("evolutionText").Fill(), {}, Kit::TextStyle::Small).Into(b->evolutionText_);
  b->lockImage_ = &root.Child("lockImage").Box({60, 60}).AddImage({}, {0.2f, 0.2f, 0.2f, 0.9f}).Object();
  b->shadow_ = &root.Child("shadow").Fill().AddImage({}, {0, 0, 0, 0.35f}).Object();
  b->setFrameImage_ = &root.Child("setFrameImage").Fill().AddImage({}, {1, 0.85f, 0.2f, 0.5f}).Object();
  b->setText_ = &Kit::Label(root.Child("setText").Box({150, 36}, {0, 70}), "SET", Kit::TextStyle::Small).Object();
  // These overlays cover parts of the button, so they must let taps through to it.
  for (GameObject* o : {b->lockImage_.Get(), b->shadow_.Get(), b->setFrameImage_.Get(), b->setText_.Get()})
    if (auto* g = o->GetComponent<platform::ui::Graphic>()) g->SetRaycastTarget(false);
  return b;
}

// The hero form: id 0, no comrade and no evolution. The other source pointer is cleared so that
// UpdateData sees a single one, and the fields are set before it reads them.
void NyaSelectButton::Initialize(CostumeStatusController& costumes, HeroStatusController& hero, bool isForceOpen) {
  costumeStatusController_ = &costumes;
  heroStatusController_ = &hero;
  comradeStatusData_ = nullptr;
  isForceOpen_ = isForceOpen;
  id_ = 0;
  UpdateData();
}

// The comrade form keeps the address of the data, so that object must outlive the button. In
// return, UpdateData sees new levels without another Initialize.
void NyaSelectButton::Initialize(CostumeStatusController& costumes, const ComradeStatusData& comrade, bool isForceOpen) {
  costumeStatusController_ = &costumes;
  heroStatusController_ = nullptr;
  comradeStatusData_ = &comrade;
  isForceOpen_ = isForceOpen;
  id_ = comrade.Id();
  UpdateData();
}

// The hero is open in any case. A comrade is open through its own data or through the flag given
// at Initialize, which does not change until the next Initialize.
bool NyaSelectButton::IsOpen() const {
  return heroStatusController_ != nullptr || isForceOpen_ || (comradeStatusData_ != nullptr && comradeStatusData_->IsOpen());
}

void NyaSelectButton::OnEnable() {
  CommonButton::OnEnable();
  // Catches up with changes made while the button was inactive. It may also run before Initialize,
  // when the pointers are null; the button then shows as closed.
  UpdateData();
}

// Redraws the button from the sources. A closed character keeps its icon but tinted black, so just
// the outline shows, with the level hidden and the lock visible.
void NyaSelectButton::UpdateData() {
  const bool open = IsOpen();
  const platform::engine::Color white{1, 1, 1, 1};
  if (platform::ui::Image* back = backImage_.Get()) back->SetColor(open ? white : platform::engine::Color{0.5f, 0.5f, 0.5f, 1});
  if (platform::ui::Image* icon = iconImage_.Get()) {
    icon->SetColor(open ? white : platform::engine::Color{0, 0, 0, 1});
    if (costumeStatusController_ != nullptr)
      if (const auto sprite = costumeStatusController_->GetIconSprite(static_cast<CostumeType>(id_))) icon->SetSprite(sprite->Key());
  }
  int32_t level = 0;
  int32_t evolution = 0;
  if (heroStatusController_ != nullptr) level = heroStatusController_->HeroLevel();
  if (comradeStatusData_ != nullptr) {
    level = comradeStatusData_->Level();
    evolution = comradeStatusData_->EvolutionCount();
  }
  if (TextEx* t = levelText_.Get()) {
    t->GetGameObject().SetActive(open);
    t->SetText(C::Lv() + std::to_string(level));
  }
  if (TextEx* t = evolutionText_.Get()) {
    t->SetText(std::to_string(evolution));
    if (GameObject* badge = t->GetGameObject().Parent())
      badge->SetActive(open && heroStatusController_ == nullptr && evolution > 0);
  }
  if (GameObject* lock = lockImage_.Get()) lock->SetActive(!open);
}

void NyaSelectButton::SetSelect(bool isSelect) {
  // The chosen button is disabled because a tap on it would change nothing, and a closed one
  // because it cannot be chosen.
  SetIsEnable(!isSelect && IsOpen());
  if (GameObject* o = shadow_.Get()) o->SetActive(!isSelect);
  if (GameObject* o = setFrameImage_.Get()) o->SetActive(isSelect);
  if (GameObject* o = setText_.Get()) o->SetActive(isSelect);
}

ChangeNyaDialog* ChangeNyaDialog::Create(GameObject* parent) {
  Kit::DialogFrame frame = Frame(parent, "ChangeNyaDialog", std::string(kCharacterTitle), {940, 1200});
  auto* d = frame.root.Object().AddComponent<ChangeNyaDialog>();
  frame.body.Column(16, {24, 24, 16, 24});
  // The cell size equals the root size that NyaSelectButton::Create sets; change both together.
  Kit::Node grid = frame.body.Child("Grid").Prefer(840, 900).Grid({150, 170}, {16, 16}, 5);
  for (int i = 0; i < ButtonCount; ++i) d->nyaSelectButton_[static_cast<size_t>(i)] =
      NyaSelectButton::Create("nyaSelectButton" + std::to_string(i), &grid.Object());
  Kit::Button(frame.body, "decisionButton", C::OK(), {}, Kit::ButtonStyle::Yes).Into(d->decisionButton_);
  frame.Bind(*d);
  d->GetGameObject().SetActive(false);
  return d;
}

// The id is used directly as the index: 0 is the hero and 1 to 12 are the comrades. Other ids give
// null, which the callers skip.
NyaSelectButton* ChangeNyaDialog::Button(int id) const {
  return id >= 0 && id < ButtonCount ? nyaSelectButton_[static_cast<size_t>(id)].Get() : nullptr;
}

void ChangeNyaDialog::Initialize(PlayerDataManager& playerDataManager) {
  playerDataManager_ = &playerDataManager;
  CostumeStatusController& costumes = playerDataManager.GetCostumeStatusController();
  if (NyaSelectButton* hero = Button(0)) hero->Initialize(costumes, playerDataManager.GetHeroStatusController(), true);
  for (const ComradeStatusData& comrade : playerDataManager.GetComradeStatusController().ComradeStatusDataList())
    if (NyaSelectButton* b = Button(comrade.Id()))
      b->Initialize(costumes, comrade, IsOpen(static_cast<CostumeType>(comrade.Id())));
  Handle<ChangeNyaDialog> self(this);
  for (int i = 0; i < ButtonCount; ++i)
    if (NyaSelectButton* b = Button(i))
      b->SetClick([self, i] {
        if (ChangeNyaDialog* d = self.Get()) d->SetSelect(i);
      });
}

// Three tiers: the hero is open once a manager is set, 1 to 10 need an open comrade or a
// reincarnation, and 11 and 12 need an active release status on top. For example, comrade 11 stays
// closed after a reincarnation while Comrade11Release is missing or inactive.
bool ChangeNyaDialog::IsOpen(CostumeType costumeType) const {
  if (playerDataManager_ == nullptr) return false;
  const int id = static_cast<int>(costumeType);
  if (id == 0) return true;
  if (id < 1 || id > 12) return false;
  const ComradeStatusData* comrade = playerDataManager_->GetComradeStatusController().GetComrade(id);
  const bool open = (comrade != nullptr && comrade->IsOpen()) || playerDataManager_->GetReincarnationController().IsReincarnation();
  if (id <= 10) return open;
  const SpecialStatusData* status = playerDataManager_->GetUserStatusManager().GetData(
      id == 11 ? SpecialStatusType::Comrade11Release : SpecialStatusType::Comrade12Release);
  return open && status != nullptr && status->IsActive();
}

// Shows the given character as chosen and hands the final choice to the callback. The callback
// reads selectId_ at the moment of the tap, so it gets the last character picked.
void ChangeNyaDialog::OpenDialog(int id, std::function<void(int)> onDecision) {
  SetSelect(id);
  onDecision_ = std::move(onDecision);
  Handle<ChangeNyaDialog> self(this);
  if (CommonButton* b = decisionButton_.Get())
    b->SetClick([self] {
      ChangeNyaDialog* d = self.Get();
      if (d == nullptr) return;
      if (d->onDecision_) d->onDecision_(d->selectId_);
      d->CloseDialog();
    });
  for (int i = 0; i < ButtonCount; ++i)
    if (NyaSelectButton* b = Button(i)) b->UpdateData();
  SetSelect(id);
  BaseDialog::OpenDialog();
}

// Goes over the whole row of buttons so that at most one is marked. The id is stored as given; one
// outside 0 to 12 leaves no button marked.
void ChangeNyaDialog::SetSelect(int id) {
  selectId_ = id;
  for (int i = 0; i < ButtonCount; ++i)
    if (NyaSelectButton* b = Button(i)) b->SetSelect(i == id);
}

}  // namespace Orvane::MainGame::Option
