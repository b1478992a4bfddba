/*
 * Builds and drives two dialogs: one for the trainings in progress, and a child that plays the
 * result of a collected one. Create builds the parts hidden, Initialize must follow to bind the
 * player's data, and OnEnable refreshes the view when the dialog is shown. A row number stands at
 * once for a panel, a gauge and a place in the controller's training list, and selectIndex_ is the
 * row the buttons act on. Player actions change the controller first and refresh the view
 * afterwards, while Update follows the clock and reports trainings that end by themselves through
 * onUpdate_.
 */
#include "screens/content/other/TrainingNowDialog.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/AnimatorExtension.h"
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/IntegerEx.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "screens/content/other/TrainingPanel.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/DialogManager.h"
#include "shell/GradationController.h"
#include "shell/kit/Presets.h"
#include "state/characters/MainSkillManager.h"
#include "state/player/ItemStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/player/ItemType.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/SpecialStatusData.h"
#include "state/player/UserStatusManager.h"
#include "state/progression/TrainingDataController.h"
#include "terms/ScriptLocalization.h"

namespace Orvane::MainGame::UIOther::UITraining {

using platform::engine::Color;
using platform::ui::Node;

namespace {
constexpr Color kWhite{1, 1, 1, 1};

// Falls back to 0 when there is no user manager. The value then stays the same from frame to
// frame, so the clock step in Update has no change to react to.
int64_t Now() {
  Utility::UserCommonManager* user = AppRootUserCommon();
  return user != nullptr ? user->NowTimeValue() : 0;
}

// The handle is null when there is no sound manager, so callers test it before they stop the
// sound.
SoundManager::Handle PlayUiSe(SeDefine se, float delay = 0) {
  if (SoundManager* sound = CurrentSoundManager()) return sound->PlayUISe(se, delay);
  return nullptr;
}
}  // namespace

// ---- TrainingCompleteDialog ----

TrainingCompleteDialog* TrainingCompleteDialog::Create(platform::engine::GameObject* parent) {
  // The root fills its parent and is itself the button, so a tap anywhere on it reaches OnTap. The
  // click handler may hold the plain dialog pointer because button and dialog sit on the same
  // object.
  Node root = Node::Under(parent, "TrainingCompleteDialog");
  root.Fill().AddImage("", {0, 0, 0, 0.7f}).AddButton().AddCanvasGroup();
  auto* dialog = root.Object().AddComponent<TrainingCompleteDialog>();
  root.AddAnimator(ControllerName, true);
  dialog->animator_ = root.Object().GetComponent<platform::ui::Animator>();
  if (auto* button = root.Object().GetComponent<platform::ui::Button>())
    button->OnClick().Connect([dialog] { dialog->OnTap(); });
  Node panel = Node::Under(root, "Panel");
  panel.Box({800, 400});
  Kit::Label(Node::Under(panel, "SkillName").Box({600, 50}, {0, 120}), "").Into(dialog->skillNameText_);
  Kit::Label(Node::Under(panel, "Value").Box({200, 50}, {-160, 40}), "").Into(dialog->valueText_);
  Kit::Label(Node::Under(panel, "Arrow").Box({80, 50}, {0, 40}), ">");
  Kit::Label(Node::Under(panel, "NextValue").Box({200, 50}, {160, 40}), "").Into(dialog->nextValueText_);
  Kit::Label(Node::Under(panel, "Level").Box({300, 50}, {0, -40}), "").Into(dialog->levelText_);
  root.Object().SetActive(false);
  return dialog;
}

// Expects a training that has already been completed, so Level() and Value() are the new figures.
// The view starts one level back and SetNowLevel later moves it on: with Level() at 5 it opens
// showing 4 and ends showing 5.
void TrainingCompleteDialog::OpenDialog(TrainingData* trainingData, std::function<void()> onCloseAction) {
  trainingData_ = trainingData;
  onCloseAction_ = std::move(onCloseAction);
  GetGameObject().SetActive(true);
  if (trainingData_ != nullptr) {
    std::string name = trainingData_->RequestFormatText();
    // The skill name goes in where the localized text has its first "{0}"; a text without that
    // mark is shown as it is.
    if (const size_t at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, trainingData_->SkillName());
    if (TextEx* t = skillNameText_.Get()) t->SetRichText(name);
    if (TextEx* t = valueText_.Get()) t->SetText(NumberUnit::ToReadableString(trainingData_->GetLastValue(), true, true));
    if (TextEx* t = nextValueText_.Get()) t->SetText(NumberUnit::ToReadableString(trainingData_->Value(), true, true));
    SetLevel(trainingData_->Level() - 1);
  }
  // Set before the clip is played, because the callback below moves on to Stay only from Start.
  // Once a tap has skipped ahead, a late callback therefore cannot pull the state back from End to
  // Stay.
  animationType_ = AnimationType::Start;
  if (platform::ui::Animator* a = animator_.Get()) {
    // The callback runs later, so it holds a handle and checks it instead of keeping a bare
    // pointer to a dialog that may be gone by then.
    platform::engine::Handle<TrainingCompleteDialog> self(this);
    AnimatorExtension::PlayCallback(*a, AnimationNameStart, [self] {
      if (TrainingCompleteDialog* d = self.Get(); d != nullptr && d->animationType_ == AnimationType::Start)
        d->animationType_ = AnimationType::Stay;
    });
  }
  // Stopped before the handle is overwritten; afterwards the earlier sound could no longer be
  // reached from here.
  if (soundData_) soundData_->Stop();
  soundData_ = PlayUiSe(SeDefine::CompleteTraining);
}

// Lets the animation choose the moment at which the level steps up. True tells the caller that the
// event was handled; other names are left to it.
bool TrainingCompleteDialog::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != "SetNowLevel") return false;
  SetNowLevel();
  return true;
}

// Writes the level followed by the maximum, or by the infinity text for a training without one.
// The colour depends on the data's own level: with Level() at 5, a shown 4 is white and a shown 5
// is yellow, so the step up is also a change of colour.
void TrainingCompleteDialog::SetLevel(int32_t level) {
  if (trainingData_ == nullptr) return;
  const std::string maximum =
      trainingData_->IsInfinite() ? ScriptLocalization::Common::UInfinity() : std::to_string(trainingData_->MaxLevel());
  const std::string shown = Define::ColorHtmlText(std::to_string(level), level == trainingData_->Level()
                                                                              ? std::optional<Color>(ColorDefine::Yellow2)
                                                                              : std::optional<Color>(kWhite));
  if (TextEx* t = levelText_.Get())
    t->SetRichText(shown + Define::SizeHtmlText(Define::ColorHtmlText(ScriptLocalization::Common::USlash() + maximum, "BDDBED"), 21));
}

void TrainingCompleteDialog::SetNowLevel() {
  if (trainingData_ != nullptr) SetLevel(trainingData_->Level());
}

// One tap skips the opening, the next one closes. Taps during the closing animation do nothing, so
// Finish is not started twice.
void TrainingCompleteDialog::OnTap() {
  platform::ui::Animator* a = animator_.Get();
  switch (animationType_) {
    case AnimationType::Start:
      // The direction jumps to its end: the level shows as it will stay.
      if (a != nullptr) {
        // Normalized time 1 is the end of the clip, and the zero-length Update applies that pose
        // at once instead of on the next frame. The clip's own level event is not relied on here:
        // SetNowLevel is called directly below.
        a->Play(AnimationNameStart, 0, 1);
        a->Update(0);
      }
      if (soundData_) soundData_->Stop();
      SetNowLevel();
      animationType_ = AnimationType::Stay;
      break;
    case AnimationType::Stay: {
      // Changed before the closing clip starts, so a second tap during it falls into the End case.
      animationType_ = AnimationType::End;
      if (a == nullptr) {
        Finish();
        break;
      }
      platform::engine::Handle<TrainingCompleteDialog> self(this);
      AnimatorExtension::PlayCallback(*a, AnimationNameEnd, [self] {
        if (TrainingCompleteDialog* d = self.Get()) d->Finish();
      });
      break;
    }
    case AnimationType::End:
      break;
  }
}

// The object is hidden before the close action runs, and that order matters: the action may call
// TrainingNowDialog::Close, which is refused while this dialog is still active.
void TrainingCompleteDialog::Finish() {
  GetGameObject().SetActive(false);
  animationType_ = AnimationType::Start;
  // The action is moved out and the member cleared before the call, so an action that opens this
  // dialog again can store a new one without it being wiped afterwards.
  std::function<void()> run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

// ---- TrainingNowDialog ----

TrainingNowDialog* TrainingNowDialog::Create(platform::engine::GameObject* parent) {
  // Builds the whole tree in code and leaves it inactive. No player data is read here; texts,
  // gauges and handlers that depend on it are filled in by Initialize and the update methods.
  Node root = Node::Under(parent, "TrainingNowDialog");
  root.Fill().AddImage("", {0, 0, 0, 0.6f}).AddButton().AddAnimator("Dialog", true);
  auto* dialog = root.Object().AddComponent<TrainingNowDialog>();
  dialog->SetParts(root.Object().GetComponent<platform::ui::Animator>(),
                   root.Object().GetComponent<platform::ui::Button>(), nullptr, nullptr);
  Node window = Node::Under(root, "Window");
  window.Box({900, 1100}, {0, 0}).AddImage("", {0.12f, 0.16f, 0.3f, 1});
  Kit::Label(Node::Under(window, "TrainingNow").Box({600, 60}, {0, 500}), ScriptLocalization::Common::TrainingNow())
      .Into(dialog->trainingNowText_);
  Node range = Node::Under(window, "ProteinRange");
  // The mask cuts the falling sprites off at the edges of this box, and its size also gives
  // SpawnProtein and Update their top and bottom.
  range.Box({800, 420}, {0, 180}).AddMask();
  dialog->proteinRange_ = &range.Object();
  for (int i = 0; i < ParallelMax; ++i) {
    // Rows go downwards in steps of 150: row 0 sits at -80, row 1 at -230. Panel and gauge share
    // the same y, so both halves of a row line up.
    const float y = -80.0f - 150.0f * static_cast<float>(i);
    TrainingPanel* panel = TrainingPanel::Create("TrainingPanel" + std::to_string(i), &window.Object());
    if (auto* rect = panel->GetGameObject().GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({-220, y});
    dialog->trainingPanelList_.emplace_back(panel);
    TrainingGauge gauge;
    Node parentNode = Node::Under(window, "Gauge" + std::to_string(i));
    parentNode.Box({340, 40}, {220, y}).AddImage("", {0, 0, 0, 0.5f});
    gauge.gaugeParent = &parentNode.Object();
    // The fill stays white: its gradient carries the colours.
    Node::Under(parentNode, "Fill")
        .Fill()
        .AddFilledImage("", platform::ui::Image::FillMethod::Horizontal, 0, 0, {1, 1, 1, 1})
        .With<GradationController>()
        .Into(gauge.gaugeImage)
        .Into(gauge.gradation);
    Kit::Label(Node::Under(parentNode, "Time").Fill(), "").Into(gauge.timeText);
    gauge.noticeIcon = NoticeIcon::Create("Badge", &parentNode.Object());
    dialog->trainingGaugeList_.push_back(std::move(gauge));
  }
  Node gemGroup = Node::Under(window, "GemGroup");
  gemGroup.Box({300, 50}, {250, 470});
  dialog->gemGroup_ = &gemGroup.Object();
  Kit::Label(Node::Under(gemGroup, "GemCount").Fill(), "").Into(dialog->gemText_);
  dialog->shortenButton_ = CommonButton::Create<AdButton>("ShortenButton", &window.Object());
  dialog->doneNowButton_ = SelectStatusButton::Create("DoneNowButton", &window.Object());
  dialog->doneNowDopingButton_ = SelectStatusButton::Create("DoneNowDopingButton", &window.Object());
  dialog->completeButton_ = CommonButton::Create("CompleteButton", &window.Object());
  dialog->plusButton_ = CommonButton::Create("PlusButton", &window.Object());
  // The gem button and the doping button share one place on purpose, since ButtonUpdate shows one
  // of them at a time.
  const std::pair<CommonButton*, platform::engine::Vector2> places[] = {
      {dialog->shortenButton_.Get(), {-220, -440}}, {dialog->doneNowButton_.Get(), {220, -440}},
      {dialog->doneNowDopingButton_.Get(), {220, -440}}, {dialog->completeButton_.Get(), {0, -440}},
      {dialog->plusButton_.Get(), {380, -80}}};
  for (const auto& [button, at] : places)
    if (auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition(at);
  dialog->completeButton_.Get()->SetText(ScriptLocalization::Common::Complete());
  dialog->plusButton_.Get()->SetText("+");
  dialog->plusBadge_ = NoticeIcon::Create("Badge", &dialog->plusButton_.Get()->GetGameObject());
  Node hero = Node::Under(root, "HeroAnimation");
  hero.Box({220, 220}, {0, 250});
  auto* rig = hero.Object().AddComponent<platform::rig::SkeletonGraphic>();
  // The hero is only a picture; with raycasts off it does not take taps meant for what lies behind
  // it.
  rig->SetRaycastTarget(false);
  auto* heroView = hero.Object().AddComponent<CharacterRigGraphic>();
  heroView->SetRigGraphic(rig);
  dialog->heroAnimation_ = heroView;
  // Being a child of this root, the result dialog disappears with it, but its own active flag
  // stays set until OnDisable clears it.
  dialog->completeDialog_ = TrainingCompleteDialog::Create(&root.Object());
  root.Object().SetActive(false);
  return dialog;
}

// Connects the parts to the player's data and must run before the dialog is opened; until
// trainingController_ is set, OnEnable and Update return at once. The item pointers may be null,
// and the code that uses them checks for that.
void TrainingNowDialog::Initialize(PlayerDataManager& playerDataManager, std::function<void()> onUpdate,
                                   std::function<void()> onAddTraining) {
  player_ = &playerDataManager;
  if (CharacterRigGraphic* hero = heroAnimation_.Get()) {
    hero->Initialize(playerDataManager.GetCostumeStatusController());
    hero->ForceRigUpdate();
  }
  onUpdate_ = std::move(onUpdate);
  onAddTraining_ = std::move(onAddTraining);
  trainingController_ = &playerDataManager.GetTrainingDataController();
  ItemStatusController& items = playerDataManager.GetItemStatusController();
  gem_ = items.GetItemStatusData(ItemType::Gem);
  protein_ = items.GetItemStatusData(ItemType::Protein);
  doping_ = items.GetItemStatusData(ItemType::MuscleDoping);
  // Handlers hold a weak reference to alive_ and do nothing once it has expired. Without that
  // check, an event or click arriving after the dialog is gone would run on a dead this.
  std::weak_ptr<bool> alive = alive_;
  auto guard = [alive](auto f) {
    return [alive, f] {
      if (!alive.expired()) f();
    };
  };
  if (gem_ != nullptr)
    listeners_.emplace_back(&gem_->OnChangeGameQuantityCallback,
                            gem_->OnChangeGameQuantityCallback.Add(guard([this] { UpdateGemCount(); })));
  UpdateGemCount();
  if (doping_ != nullptr)
    listeners_.emplace_back(&doping_->OnChangeGameQuantityCallback,
                            doping_->OnChangeGameQuantityCallback.Add(guard([this] {
                              // A hidden dialog skips the refresh; OnEnable goes through
                              // DataUpdate to ButtonUpdate and catches up when it is shown again.
                              if (GetGameObject().ActiveInHierarchy()) ButtonUpdate();
                            })));
  if (SpecialStatusData* parallel = playerDataManager.GetUserStatusManager().GetData(SpecialStatusType::ParallelTraining))
    parallel->OnChangeActive().Add(guard([this] { DataUpdate(); }));
  if (AdButton* shorten = shortenButton_.Get())
    shorten->SetClickReward(AdVideo::TrainingShorting, guard([this] { OnTrainingShorting(); }));
  if (CommonButton* b = completeButton_.Get()) b->SetClick(guard([this] { OnCompleteTraining(); }));
  if (SelectStatusButton* b = doneNowButton_.Get())
    b->SetClick(guard([this] { platform::async::Run(*this, [this] { return TrainingCompleteGemShortAsync(); }).Forget(); }));
  if (SelectStatusButton* b = doneNowDopingButton_.Get())
    b->SetClick(guard([this] {
      platform::async::Run(*this, [this] { return TrainingCompleteMuscleDopingShortAsync(); }).Forget();
    }));
  if (TrainingCompleteDialog* complete = completeDialog_.Get()) complete->Initialize(&playerDataManager.GetMainSkillManager());
  // The index is captured by value, so each panel selects its own row.
  for (size_t i = 0; i < trainingPanelList_.size(); ++i)
    if (TrainingPanel* panel = trainingPanelList_[i].Get())
      panel->Initialize(protein_, &playerDataManager.GetMainSkillManager(),
                        guard([this, i] { Select(static_cast<int>(i)); }), nullptr);
  // Adding a training is not done here: the dialog closes, lets its owner refresh, and then hands
  // over through onAddTraining_.
  if (CommonButton* b = plusButton_.Get())
    b->SetClick(guard([this] {
      Close();
      if (onUpdate_) onUpdate_();
      if (onAddTraining_) onAddTraining_();
    }));
  if (protein_ != nullptr)
    listeners_.emplace_back(&protein_->OnChangeGameQuantityCallback,
                            protein_->OnChangeGameQuantityCallback.Add(guard([this] { UpdatePlusButtonNoticeIcon(); })));
}

// A repeated call on an open dialog is ignored. Both conditions are needed, since the object can
// be active without counting as open.
void TrainingNowDialog::Open() {
  if (GetGameObject().ActiveSelf() && IsOpen()) return;
  OpenDialog();
}

void TrainingNowDialog::Close() {
  if (GetGameObject().ActiveInHierarchy()) {
    CloseDialog();
    return;
  }
  // Hidden with its tab: no animation can run, so it closes at once.
  isOpen_ = false;
  // The normal close is not run on this path, so the back key entry is taken out by hand; left in
  // place, the key would still be answered by a hidden dialog.
  if (BackKeyManager* backKey = CurrentBackKeyManager()) backKey->RemoveBackKeyCallback(Obj());
  GetGameObject().SetActive(false);
}

// Refused while the result dialog is up, so that its close action is still there to decide whether
// this dialog refreshes or closes.
void TrainingNowDialog::CloseDialog() {
  if (IsAnimation()) return;
  BaseDialog::CloseDialog();
}

bool TrainingNowDialog::IsAnimation() const {
  const TrainingCompleteDialog* complete = completeDialog_.Get();
  return complete != nullptr && complete->GetGameObject().ActiveSelf();
}

// Null means there is no controller or no such row. The pointer belongs to the controller's list,
// so code that waits or completes a training keeps the id and looks the entry up again.
TrainingTimeData* TrainingNowDialog::SelectData() const {
  if (trainingController_ == nullptr) return nullptr;
  const auto& list = trainingController_->TrainingTimeDataList();
  if (selectIndex_ < 0 || selectIndex_ >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(selectIndex_)].get();
}

// A training whose time is up can still be in the list, waiting to be collected, so an entry
// counts as running only while it has not ended.
bool TrainingNowDialog::AnyRunning() const {
  if (trainingController_ == nullptr) return false;
  for (const auto& t : trainingController_->TrainingTimeDataList())
    if (!t->IsEndTraining()) return true;
  return false;
}

// Brings everything up to date after a time hidden. DataUpdate has to come before GaugeUpdate
// because it gives the gauges their training ids, and CheckTraining refills the watch list that
// OnDisable emptied.
void TrainingNowDialog::OnEnable() {
  if (trainingController_ == nullptr) return;
  if (trainingController_->TrainingTimeDataList().size() <= 1) selectIndex_ = 0;
  DataUpdate();
  GaugeUpdate();
  UpdateGemCount();
  CheckTraining();
  if (!AnyRunning()) ClearProteins();
  // Starting with a full timer lets the first sprite fall on the next Update instead of a whole
  // interval later.
  spawnTimer_ = ProteinSpawnInterval;
}

void TrainingNowDialog::OnDisable() {
  BaseDialog::OnDisable();
  // Cleared here because IsAnimation reads the object's own flag: left active, the result dialog
  // would still block CloseDialog when this one is shown again.
  if (TrainingCompleteDialog* complete = completeDialog_.Get()) complete->GetGameObject().SetActive(false);
  watching_.clear();
}

void TrainingNowDialog::OnDestroy() {
  BaseDialog::OnDestroy();
  *alive_ = false;
  // Each id is valid only for the event it came from, so the two are stored together. The items
  // that own these events must still exist here, and an event of another type than Callbacks<>
  // must not be put in the list.
  for (auto& [event, id] : listeners_) static_cast<Callbacks<>*>(event)->Remove(id);
  listeners_.clear();
}

void TrainingNowDialog::Select(int index) {
  selectIndex_ = index;
  DataUpdate();
}

// Lays the controller's list out over the rows: row i shows entry i, and rows past the end are
// hidden. Without a training it changes nothing.
void TrainingNowDialog::DataUpdate() {
  if (trainingController_ == nullptr || !trainingController_->IsTraining()) return;
  const auto& running = trainingController_->TrainingTimeDataList();
  const size_t n = running.size();
  // The list may have become shorter since the choice was made: with row 1 selected and one
  // training left, the choice falls back to row 0. This has to happen before the panels and
  // buttons are updated, since both use the index.
  if (selectIndex_ >= static_cast<int>(n)) selectIndex_ = 0;
  for (size_t i = 0; i < trainingGaugeList_.size(); ++i) {
    TrainingGauge& gauge = trainingGaugeList_[i];
    TrainingPanel* panel = i < trainingPanelList_.size() ? trainingPanelList_[i].Get() : nullptr;
    if (i < n) {
      gauge.trainingId = running[i]->Id();
      if (auto* parent = gauge.gaugeParent.Get()) parent->SetActive(true);
      GaugeUpdate(gauge);
      if (panel != nullptr) {
        panel->SetData(trainingController_->GetTrainingData(running[i]->Id()));
        panel->GetGameObject().SetActive(true);
        // With a single training there is nothing to choose, so its panel is neither enabled nor
        // marked as selected.
        panel->SetIsEnable(n > 1);
        panel->SetSelect(n >= 2 && static_cast<int>(i) == selectIndex_);
      }
    } else {
      // Zero marks a gauge without a training, and GaugeUpdate skips such a gauge.
      gauge.trainingId = 0;
      if (auto* parent = gauge.gaugeParent.Get()) parent->SetActive(false);
      if (NoticeIcon* badge = gauge.noticeIcon.Get()) badge->SetActive(false);
      if (panel != nullptr) panel->GetGameObject().SetActive(false);
    }
  }
  if (CommonButton* plus = plusButton_.Get())
    plus->GetGameObject().SetActive(trainingController_->IsTraining() && !trainingController_->IsMaxTraining());
  UpdatePlusButtonNoticeIcon();
  ButtonUpdate();
  AnimationUpdate();
}

// Shows the elapsed share of the training's time and what is left of it. With start 1000, end 1600
// and the clock at 1150, the fill is 150 / 600 = 0.25 and the text shows the remaining 450. An
// ended training gets a full bar, its own colours, the completion text and the badge.
void TrainingNowDialog::GaugeUpdate(TrainingGauge& gauge) {
  if (gauge.trainingId == 0 || trainingController_ == nullptr) return;
  const TrainingTimeData* t = trainingController_->GetRunningTraining(gauge.trainingId);
  if (t == nullptr) return;
  const bool ended = t->IsEndTraining();
  const int64_t span = t->EndTime() - t->StartTime();
  // An empty or negative span counts as full, which also avoids a division by zero. The clamp
  // further down covers a clock that reads outside the span.
  const float fill = ended || span <= 0 ? 1.0f
                                        : static_cast<float>(t->TrainingNowTime() - t->StartTime()) / static_cast<float>(span);
  gauge.topColor = ended ? TrainingGauge::TrainingEndTopColor : TrainingGauge::TrainingTopColor;
  gauge.bottomColor = ended ? TrainingGauge::TrainingEndBottomColor : TrainingGauge::TrainingBottomColor;
  if (platform::ui::Image* image = gauge.gaugeImage.Get()) image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  if (GradationController* gradation = gauge.gradation.Get()) gradation->SetColor(gauge.topColor, gauge.bottomColor);
  if (TextEx* text = gauge.timeText.Get())
    text->SetText(ended ? ScriptLocalization::Common::Complete()
                        : Utility::UserCommonManager::GetTimeFormatHour(t->EndTime() - t->TrainingNowTime()));
  if (NoticeIcon* badge = gauge.noticeIcon.Get()) badge->SetActive(ended);
}

void TrainingNowDialog::GaugeUpdate() {
  for (TrainingGauge& gauge : trainingGaugeList_) GaugeUpdate(gauge);
}

// Rebuilds the list of trainings whose end Update still has to notice. Those already ended are
// left out, so they do not set off that refresh.
void TrainingNowDialog::CheckTraining() {
  if (trainingController_ == nullptr || !trainingController_->IsTraining()) return;
  watching_.clear();
  for (const auto& t : trainingController_->TrainingTimeDataList())
    if (!t->IsEndTraining()) watching_.push_back(t->Id());
  // The current second counts as handled, so Update waits for the clock to change before it
  // refreshes again.
  lastTick_ = Now();
}

// Fits the buttons to the selected training alone. An ended one offers only completion; a running
// one offers shortening plus one way to finish now, where a held doping item takes the place of
// the gem price.
void TrainingNowDialog::ButtonUpdate() {
  const TrainingTimeData* t = SelectData();
  if (t == nullptr || trainingController_ == nullptr) return;
  auto show = [](auto* c, bool on) {
    if (c != nullptr) c->GetGameObject().SetActive(on);
  };
  const bool ended = t->IsEndTraining();
  if (auto* group = gemGroup_.Get()) group->SetActive(!ended);
  show(shortenButton_.Get(), !ended);
  show(completeButton_.Get(), ended);
  if (ended) {
    show(doneNowButton_.Get(), false);
    show(doneNowDopingButton_.Get(), false);
    return;
  }
  if (AdButton* shorten = shortenButton_.Get()) {
    const int32_t max = trainingController_->MaxShortingCount();
    const int32_t used = trainingController_->TrainingShortCount();
    shorten->SetIsEnable(used < max);
    shorten->SetMaterial(used < max ? "" : TrainingPanel::GrayMaterial);
    // Shows the uses left out of the maximum: with 3 allowed and 1 used it reads 2 of 3. The lower
    // bound keeps the number from going negative should the used count exceed the maximum.
    shorten->SetText(std::to_string(std::max(0, max - used)) + ScriptLocalization::Common::USlash() + std::to_string(max));
  }
  const bool hasDoping = doping_ != nullptr && doping_->Has();
  show(doneNowButton_.Get(), !hasDoping);
  show(doneNowDopingButton_.Get(), hasDoping);
  if (hasDoping) {
    if (SelectStatusButton* b = doneNowDopingButton_.Get()) {
      b->SetPossible(true, false);
      // Held amount against the one that is needed, so a held amount of 4 reads 4/1.
      b->SetText(fmt::format("{}/1", doping_->QuantityText()));
    }
  } else if (SelectStatusButton* b = doneNowButton_.Get()) {
    const int64_t price = t->UseGemCount();
    // A price that cannot be paid turns the text red and marks the button as not possible. The
    // same test is made again when the button is used.
    const bool possible = gem_ != nullptr && gem_->Quantity() >= static_cast<double>(price);
    b->SetPossible(possible, false);
    b->SetText(std::to_string(price));
    b->SetTextColor(possible ? kWhite : ColorDefine::Red);
  }
}

// Also refreshes the buttons, because whether the gem price can be paid depends on this amount.
// Update calls it when the clock moves on, which keeps the shown price current as well.
void TrainingNowDialog::UpdateGemCount() {
  if (!GetGameObject().ActiveInHierarchy() || gem_ == nullptr) return;
  if (TextEx* text = gemText_.Get()) text->SetText(gem_->Quantity().ToNormalString());
  if (trainingController_ != nullptr && trainingController_->IsTraining()) ButtonUpdate();
}

void TrainingNowDialog::UpdatePlusButtonNoticeIcon() {
  NoticeIcon* badge = plusBadge_.Get();
  if (badge == nullptr || trainingController_ == nullptr) return;
  // The badge keeps its state in these cases. It sits on the plus button, which DataUpdate hides
  // once no further training fits.
  if (!GetGameObject().ActiveInHierarchy() || !trainingController_->IsTraining() || trainingController_->IsMaxTraining())
    return;
  badge->SetActive(trainingController_->IsPossibleTraining(protein_));
}

// Shared ending of the shortcuts, run after the controller has changed. The watch list is rebuilt
// last, so a training finished by a shortcut is no longer waited for in Update.
void TrainingNowDialog::AfterChange() {
  ButtonUpdate();
  GaugeUpdate();
  AnimationUpdate();
  CheckTraining();
}

void TrainingNowDialog::OnTrainingShorting() {
  TrainingTimeData* t = SelectData();
  if (t == nullptr || trainingController_ == nullptr) return;
  // Earned after the day's uses ran out (another screen, a day change): ignored.
  if (trainingController_->TrainingShortCount() >= trainingController_->MaxShortingCount()) return;
  trainingController_->TrainingShort(t->Id());
  AfterChange();
}

// Asks first, then pays, then finishes the training. The checks before the question only avoid a
// pointless dialog; those after it decide, since time has passed in between.
platform::async::Task<void> TrainingNowDialog::TrainingCompleteGemShortAsync() {
  TrainingTimeData* t = SelectData();
  if (t == nullptr || gem_ == nullptr || gem_->Quantity() < static_cast<double>(t->UseGemCount())) co_return;
  // The id is kept across the wait instead of the pointer, as the entry may have left the list by
  // the time the answer comes.
  const int32_t id = t->Id();
  const std::string price = Define::ColorHtmlText(
      fmt::format(fmt::runtime(ScriptLocalization::Common::Gems()), t->UseGemCount()), std::optional<Color>(ColorDefine::Red));
  const std::string body = fmt::format(fmt::runtime(ScriptLocalization::Common::TrainingDoneNowDetail()), price);
  std::weak_ptr<bool> alive = alive_;
  const bool yes = co_await AskAsync(body);
  // The weak reference is tested first: if it has expired, reading trainingController_ would
  // already touch a destroyed dialog.
  if (alive.expired() || !yes || trainingController_ == nullptr) co_return;
  // The clock ran on while the dialog was open: the price is read again.
  TrainingTimeData* now = trainingController_->GetRunningTraining(id);
  // A training that was collected or ran out during the question costs no gems.
  if (now == nullptr || now->IsEndTraining()) co_return;
  // Payment comes before completion, so a failed payment leaves the training running.
  if (!gem_->Use(static_cast<double>(now->UseGemCount()))) co_return;
  trainingController_->TrainingCompleteShort(id);
  AfterChange();
}

// Follows the same steps as the gem version, but the cost is fixed at one item, so there is no
// price to read again after the question.
platform::async::Task<void> TrainingNowDialog::TrainingCompleteMuscleDopingShortAsync() {
  TrainingTimeData* t = SelectData();
  if (t == nullptr || doping_ == nullptr || !doping_->Has()) co_return;
  const int32_t id = t->Id();
  const std::string item = Define::ColorHtmlText(
      fmt::format(fmt::runtime(ScriptLocalization::Other::Enclose()), doping_->Name()), std::optional<Color>(ColorDefine::Red));
  const std::string body = fmt::format(fmt::runtime(ScriptLocalization::Common::TrainingDoneNowDetail()), item);
  std::weak_ptr<bool> alive = alive_;
  const bool yes = co_await AskAsync(body);
  if (alive.expired() || !yes || trainingController_ == nullptr) co_return;
  TrainingTimeData* now = trainingController_->GetRunningTraining(id);
  if (now == nullptr || now->IsEndTraining()) co_return;
  if (!doping_->Use(1)) co_return;
  trainingController_->TrainingCompleteShort(id);
  AfterChange();
}

// The text is taken by value because a coroutine can still be waiting after the caller's string is
// gone. A set confirm_ answers in place of the dialog manager, and with neither of them the answer
// is no, so nothing is spent.
platform::async::Task<bool> TrainingNowDialog::AskAsync(std::string body) {
  const std::string title = ScriptLocalization::Common::Training();
  if (confirm_) co_return co_await confirm_(title, body);
  DialogManager* dialogs = CurrentDialogManager();
  if (dialogs == nullptr) co_return false;
  co_return co_await dialogs->OpenDialog2Anync(title, body, ScriptLocalization::Common::No(),
                                               ScriptLocalization::Common::Yes());
}

// Collects the selected training and then shows its result. The controller is updated before the
// result dialog opens, which is why that dialog counts one level back.
void TrainingNowDialog::OnCompleteTraining() {
  TrainingTimeData* t = SelectData();
  if (t == nullptr || !t->IsEndTraining() || trainingController_ == nullptr) return;
  // Copied out before TrainingComplete, which may remove the entry that t points to.
  const int32_t id = t->Id();
  trainingController_->TrainingComplete(id);
  selectIndex_ = 0;
  CheckTraining();
  if (onUpdate_) onUpdate_();
  TrainingCompleteDialog* complete = completeDialog_.Get();
  std::weak_ptr<bool> alive = alive_;
  // Runs once the result dialog is hidden, or at once if there is none. Remaining trainings are
  // laid out anew in their rows; after the last one, the sprites are cleared and the dialog
  // closes.
  auto onClose = [this, alive] {
    if (alive.expired()) return;
    if (trainingController_->IsTraining()) {
      DataUpdate();
      GaugeUpdate();
    } else {
      ClearProteins();
      Close();
    }
  };
  if (complete != nullptr) complete->OpenDialog(trainingController_->GetTrainingData(id), onClose);
  else onClose();
}

void TrainingNowDialog::AnimationUpdate() {
  // At rest once every running training has ended, at work otherwise.
  bool allEnded = trainingController_ != nullptr;
  if (trainingController_ != nullptr)
    for (const auto& t : trainingController_->TrainingTimeDataList()) allEnded = allEnded && t->IsEndTraining();
  const std::string name = allEnded ? AnimationNameWait2 : AnimationNameWait;
  heroAnimationName_ = name;
  if (CharacterRigGraphic* hero = heroAnimation_.Get())
    if (platform::rig::AnimationState* state = hero->AnimationState()) {
      const platform::rig::TrackEntry* current = state->GetCurrent(0);
      // The loop is set only when the name differs. This method runs on many refreshes, and
      // setting the same animation again would start it over each time.
      if (current == nullptr || current->AnimationName() != name) state->SetAnimation(0, name, true);
    }
  // The dots run while a training is still at work.
  if (TextEx* text = trainingNowText_.Get()) {
    if (allEnded) {
      text->StopDotAnimation();
      text->SetText(ScriptLocalization::Common::TrainingNow());
    } else {
      text->StartDotAnimation(ScriptLocalization::Common::TrainingNow());
    }
  }
}

// Hides the falling sprites and puts them in the pool for reuse; entries whose image no longer
// exists are simply dropped.
void TrainingNowDialog::ClearProteins() {
  for (Fall& fall : proteinImageList_)
    if (platform::ui::Image* image = fall.image.Get()) {
      image->GetGameObject().SetActive(false);
      proteinImagePoolList_.emplace_back(image);
    }
  proteinImageList_.clear();
}

void TrainingNowDialog::SpawnProtein() {
  platform::engine::GameObject* range = proteinRange_.Get();
  if (range == nullptr) return;
  const platform::engine::Vector2 size = range->GetComponent<platform::ui::RectTransform>()->Size();
  platform::ui::Image* image = nullptr;
  // Pool entries are handles that may have lost their image, so they are taken off until a live
  // one turns up. A new sprite is built only if the pool runs empty.
  while (image == nullptr && !proteinImagePoolList_.empty()) {
    image = proteinImagePoolList_.back().Get();
    proteinImagePoolList_.pop_back();
  }
  auto& random = platform::random::App();
  if (image == nullptr) {
    Node node = Node::Under(range, "Recipe");
    node.Box({80, 80}).Scale(0.5f).AddImage(ProteinSprite).Into(image);
    node.Object().GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(random.Range(0, 360))});
  }
  image->GetGameObject().SetActive(true);
  // Starts on the top edge at a random point across the width: in a box of 800 by 420, x lies
  // between -400 and 400 and y is 210.
  if (auto* rect = image->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({random.Range(-size.x / 2, size.x / 2), size.y / 2});
  proteinImageList_.push_back({image, random.Range(0, 2) == 0});
}

// Does two separate jobs: the gauges and the watch for ended trainings move with the clock, while
// the sprites move with frame time.
void TrainingNowDialog::Update() {
  if (trainingController_ == nullptr) return;
  const float dt = platform::engine::Time::DeltaTime();
  // The gauges follow the clock's seconds; a training that ends refreshes the tab once.
  const int64_t now = Now();
  if (now != lastTick_ && !watching_.empty()) {
    lastTick_ = now;
    GaugeUpdate();
    UpdateGemCount();
    bool ended = false;
    // An id that is no longer found counts as done too. Removing it here makes each end show up
    // once, and two trainings ending in the same second share a single refresh.
    std::erase_if(watching_, [&](int32_t id) {
      const TrainingTimeData* t = trainingController_->GetRunningTraining(id);
      const bool done = t == nullptr || t->IsEndTraining();
      ended = ended || done;
      return done;
    });
    if (ended) {
      ButtonUpdate();
      AnimationUpdate();
      if (onUpdate_) onUpdate_();
    }
  }
  // New sprites appear only while a training is at work; those already falling continue to the
  // bottom after the last one ends.
  if (AnyRunning()) {
    spawnTimer_ += dt;
    if (spawnTimer_ >= ProteinSpawnInterval) {
      spawnTimer_ = 0;
      SpawnProtein();
    }
  }
  const float bottom = proteinRange_.Get() != nullptr
                           ? -proteinRange_.Get()->GetComponent<platform::ui::RectTransform>()->Size().y / 2
                           : 0;
  // The index moves on only when the entry stays. After an erase the next entry has taken the same
  // place, and advancing would skip it.
  for (size_t i = 0; i < proteinImageList_.size();) {
    Fall& fall = proteinImageList_[i];
    platform::ui::Image* image = fall.image.Get();
    auto* rect = image != nullptr ? image->GetGameObject().GetComponent<platform::ui::RectTransform>() : nullptr;
    if (rect == nullptr) {
      proteinImageList_.erase(proteinImageList_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    platform::engine::Vector2 p = rect->AnchoredPosition();
    // A sprite above the lower edge is moved and turned; one that has reached it is hidden and
    // pooled on the following pass. In a box 420 high that edge is at -210.
    if (p.y > bottom) {
      p.y -= ProteinFallSpeed * dt;
      rect->SetAnchoredPosition(p);
      auto& transform = image->GetGameObject().GetTransform();
      platform::engine::Vector3 euler = transform.LocalEulerAngles();
      euler.z += (fall.direction ? 1.0f : -1.0f) * ProteinTurnSpeed * dt;
      transform.SetLocalEulerAngles(euler);
      ++i;
      continue;
    }
    image->GetGameObject().SetActive(false);
    proteinImagePoolList_.emplace_back(image);
    proteinImageList_.erase(proteinImageList_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Orvane::MainGame::UIOther::UITraining
