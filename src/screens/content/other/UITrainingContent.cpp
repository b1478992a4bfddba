/*
 * Shows the training tree as a zoomable, scrollable map and starts trainings that are paid for
 * with protein. Create builds the widgets, Initialize binds the player data, lays out the tree and
 * subscribes to changes, and Open refreshes the screen. The selected panel drives what surrounds
 * the map: ButtonUpdate derives price, time and button state from it, and OnStartTraining spends
 * the protein and plays TrainingStartAnimation, whose end callback opens the dialog of current
 * trainings. Zoom and scroll are two tweens advanced in Update; they share the content's position
 * and a single hold on the back key.
 */
#include "screens/content/other/UITrainingContent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/AnimatorExtension.h"
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/NumberUnit.h"
#include "core/UserCommonManager.h"
#include "platform/engine/Time.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "screens/content/other/TrainingNowDialog.h"
#include "screens/content/other/TrainingPanel.h"
#include "shell/AppRootAccess.h"
#include "shell/BackKeyManager.h"
#include "shell/OverlayManager.h"
#include "shell/kit/Presets.h"
#include "state/characters/HeroStatusController.h"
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
using platform::engine::Vector2;
using platform::ui::Node;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr const char* kBackgroundTexture = "ui/training/background";
constexpr float kBackgroundTextureWidth = 512;

// Rounds to one decimal, so 0.84 becomes 8.4, then 8, then 0.8. The zoom code compares and steps
// scales in tenths, and rounding on every step keeps float error from adding up.
float RoundOne(float value) { return static_cast<float>(std::round(static_cast<double>(value) * 10.0) / 10.0); }

// Holding exactly the price is enough. A missing protein item counts as not affordable, so callers
// need no null check of their own.
bool Affordable(const ItemStatusData* protein, const TrainingData& t) {
  return protein != nullptr && protein->Quantity() >= static_cast<double>(t.ProteinCount());
}

// A rig view of the hero or a comrade, drawn by its own skeleton graphic.
CharacterRigGraphic* MakeRigView(Node& parent, const char* name, Vector2 size, Vector2 at) {
  Node view = Node::Under(parent, name);
  view.Box(size, at);
  auto* rig = view.Object().AddComponent<platform::rig::SkeletonGraphic>();
  // The view is decoration; as a raycast target it would catch pointer input meant for whatever
  // lies behind it.
  rig->SetRaycastTarget(false);
  auto* graphic = view.Object().AddComponent<CharacterRigGraphic>();
  graphic->SetRigGraphic(rig);
  return graphic;
}

// A connector line under the content, behind the nodes: dots repeat every 4 units.
platform::ui::RawImage* MakeLine(platform::engine::GameObject& content, const TrainingTreeLine& line, bool tiled) {
  Node node = Node::Under(&content, "Line");
  node.Anchors({0, 1}, {0, 1}).Size({line.length, 2}).At(line.center);
  node.AddRawImage(TrainingPanel::DotLineSprite, {0, 0, tiled ? line.length * 0.25f : 1, 1},
                   tiled ? ColorDefine::LightBlue1 : ColorDefine::Yellow2);
  // Index 0 is the content's background, which Create adds first. Inserting at 1 puts the line
  // just above it and pushes the hero icon and earlier lines up, so the line stays behind them.
  node.Object().SetSiblingIndex(1);
  // A vertical line is built lying flat, with its length as the width, and is then turned by a
  // quarter.
  if (line.vertical) node.Object().GetTransform().SetLocalEulerAngles({0, 0, 90});
  auto* image = node.Object().GetComponent<platform::ui::RawImage>();
  image->SetRaycastTarget(false);
  return image;
}
}  // namespace

// ---- TrainingStartAnimation ----

TrainingStartAnimation* TrainingStartAnimation::Create(platform::engine::GameObject* parent) {
  // Builds a dimmed overlay that fills its parent and is itself the button, so a click on the
  // overlay skips the animation. It starts inactive and is shown by StartAnimation.
  Node root = Node::Under(parent, "TrainingStartAnimation");
  root.Fill().AddImage("", {0, 0, 0, 0.7f}).AddButton().AddCanvasGroup();
  auto* animation = root.Object().AddComponent<TrainingStartAnimation>();
  root.AddAnimator(ControllerName, true);
  animation->animator_ = root.Object().GetComponent<platform::ui::Animator>();
  if (auto* button = root.Object().GetComponent<platform::ui::Button>())
    button->OnClick().Connect([animation] { animation->Skip(); });
  animation->heroAnimation_ = MakeRigView(root, "HeroAnimation", {320, 320}, {0, -120});
  animation->trainingButton_ = TrainingPanel::Create("TrainingButton", &root.Object());
  if (auto* rect = animation->trainingButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({0, 260});
  root.Object().SetActive(false);
  return animation;
}

// The training panel here only displays the chosen training: it gets no click callback and no
// scroll view, and is disabled. StartAnimation fills in its data later.
void TrainingStartAnimation::Initialize(PlayerDataManager& playerDataManager) {
  if (TrainingPanel* panel = trainingButton_.Get()) {
    panel->Initialize(playerDataManager.GetItemStatusController().GetItemStatusData(ItemType::Protein),
                      &playerDataManager.GetMainSkillManager(), nullptr, nullptr);
    panel->SetTrainingNow(false);
    panel->SetIsEnable(false);
  }
  if (CharacterRigGraphic* hero = heroAnimation_.Get()) {
    hero->Initialize(playerDataManager.GetCostumeStatusController());
    hero->ForceRigUpdate();
    hero->SetAnimation(CharacterRigGraphic::AnimationType::Attack, true);
  }
}

// Takes over the close action, which runs once when the clip ends or the player skips. An action
// still pending from an earlier run is replaced without being called.
void TrainingStartAnimation::StartAnimation(TrainingData* trainingData, std::function<void()> onCloseAction) {
  onCloseAction_ = std::move(onCloseAction);
  // Stops the sound of a previous run first, since the handle to it is about to be overwritten and
  // could not be used to stop it afterwards.
  if (startSoundData_) startSoundData_->Stop();
  startSoundData_ = CurrentSoundManager() != nullptr
                        ? CurrentSoundManager()->PlayUISe(SeDefine::StartTraining, StartSeDelay, false, 1.0f)
                        : nullptr;
  GetGameObject().SetActive(true);
  if (platform::ui::Animator* a = animator_.Get()) {
    platform::engine::Handle<TrainingStartAnimation> self(this);
    // The handle covers an overlay destroyed before the clip ends, and the active check covers one
    // that was skipped or hidden by closing the tab. In both cases Finish is not called from here.
    AnimatorExtension::PlayCallback(*a, AnimationNameStart, [self] {
      if (TrainingStartAnimation* d = self.Get(); d != nullptr && d->GetGameObject().ActiveSelf()) d->Finish();
    });
  }
  if (TrainingPanel* panel = trainingButton_.Get()) panel->SetData(trainingData);
}

// Does nothing once the overlay is hidden. Unlike the natural end of the clip, a skip also stops
// the start sound, which may still be playing or waiting for its delay.
void TrainingStartAnimation::Skip() {
  if (!GetGameObject().ActiveSelf()) return;
  if (startSoundData_) startSoundData_->Stop();
  Finish();
}

void TrainingStartAnimation::Finish() {
  GetGameObject().SetActive(false);
  // The action is moved out and the member cleared before the call, so it cannot run twice, and an
  // action that starts the animation again can store a new one without it being wiped here.
  std::function<void()> run = std::move(onCloseAction_);
  onCloseAction_ = nullptr;
  if (run) run();
}

// ---- UITrainingContent ----

std::optional<float> UITrainingContent::NextScrollScale(float now, bool zoomin) {
  // Steps from the rounded scale, not the raw one, so 1.0 and a value a hair beside it give the
  // same next step. Returns nothing when that step would leave the allowed range, which ScrollZoom
  // takes as a refusal.
  const float current = RoundOne(now);
  const float next = RoundOne(current + (zoomin ? ScrollStep : -ScrollStep));
  // The margin of 0.001 lets a step that lands on a limit pass despite float error.
  if (next < ScrollScaleMin - 0.001f || next > ScrollScaleMax + 0.001f) return std::nullopt;
  return next;
}

// Only builds the hierarchy and fills the handles; the zoom, start and dungeon buttons get their
// click actions in Initialize. The order of creation is the drawing order, which is why the black
// panel and the dialogs come last.
UITrainingContent* UITrainingContent::Create(platform::engine::GameObject* parent) {
  Node root = Node::Under(parent, "Training");
  root.Fill();
  auto* tab = root.Object().AddComponent<UITrainingContent>();
  Node view = Node::Under(root, "Scroll");
  view.Box(ViewportSize, {0, 60}).AddImage("", {0.08f, 0.1f, 0.2f, 1}).AddMask();
  Node content = Node::Under(view, "Content");
  content.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Pivot({0.5f, 0.5f}).Size(ViewportSize);
  // Must stay the content's first child, because the connector lines are inserted at sibling index
  // 1, directly above it.
  Node::Under(content, "Background").Fill().AddRawImage(kBackgroundTexture).Into(tab->background_);
  view.AddScrollView(&content.Rect(), true, true);
  tab->scrollView_ = view.Object().GetComponent<platform::ui::ScrollRect>();
  tab->content_ = &content.Rect();
  Node hero = Node::Under(content, "HeroIcon");
  hero.Anchors({0, 1}, {0, 1}).Size({90, 90}).AddImage("ui/training/hero_icon");
  tab->heroIcon_ = &hero.Object();
  Kit::Label(Node::Under(hero, "Level").Box({120, 30}, {0, -56}), "").Into(tab->heroLevelText_);

  Node status = Node::Under(root, "Status");
  status.Box({1000, 200}, {0, -600}).AddImage("", {0.15f, 0.18f, 0.32f, 1});
  tab->statusParent_ = &status.Object();
  Kit::Label(Node::Under(status, "HaveProtein").Box({300, 40}, {-330, 60}), "").Into(tab->haveProteinText_);
  Kit::Label(Node::Under(status, "TrainingTime").Box({300, 40}, {-330, 0}), "").Into(tab->trainingTimeText_);
  Node shorting = Node::Under(status, "ShortingIcon");
  shorting.Box({32, 32}, {-150, 0}).AddImage("ui/training/shorting");
  tab->shortingIcon_ = &shorting.Object();
  Node::Under(status, "ProteinIcon").Box({40, 40}, {-480, -60}).AddImage("ui/items/300013").Into(tab->proteinIcon_);
  Kit::Label(Node::Under(status, "UseProtein").Box({300, 40}, {-330, -60}), "").Into(tab->useProteinText_);
  Node levelMax = Node::Under(status, "LevelMax");
  Kit::Label(levelMax.Box({200, 40}, {250, 60}), ScriptLocalization::Common::MAX());
  tab->levelMaxObject_ = &levelMax.Object();
  tab->startTrainingButton_ = SelectStatusButton::Create("StartTrainingButton", &status.Object());
  tab->startTrainingButton_.Get()->SetText(ScriptLocalization::Common::Training());
  if (auto* rect = tab->startTrainingButton_.Get()->GetGameObject().GetComponent<platform::ui::RectTransform>())
    rect->SetAnchoredPosition({250, -20});
  tab->noticeIcon_ = NoticeIcon::Create("Badge", &tab->startTrainingButton_.Get()->GetGameObject());

  tab->zoominButton_ = SelectStatusButton::Create("ZoominButton", &root.Object());
  tab->zoomoutButton_ = SelectStatusButton::Create("ZoomoutButton", &root.Object());
  tab->zoominButton_.Get()->SetText("+");
  tab->zoomoutButton_.Get()->SetText("-");
  tab->dungeonButton_ = CommonButton::Create("DungeonButton", &root.Object());
  tab->dungeonButton_.Get()->SetText(ScriptLocalization::Common::Dungeon());
  const std::pair<CommonButton*, Vector2> places[] = {{tab->zoominButton_.Get(), {420, 540}},
                                                      {tab->zoomoutButton_.Get(), {420, 440}},
                                                      {tab->dungeonButton_.Get(), {-380, 540}}};
  for (const auto& [button, at] : places)
    if (auto* rect = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition(at);

  tab->heroAnimation_ = MakeRigView(root, "HeroAnimation", {220, 220}, {-380, -420});
  tab->comradeAnimation_ = MakeRigView(root, "ComradeAnimation", {180, 180}, {-200, -440});
  Node black = Node::Under(root, "BlackPanel");
  black.Fill().AddImage("", {0, 0, 0, 0.6f}).AddButton().Active(false);
  tab->blackPanel_ = &black.Object();
  tab->trainingNowDialog_ = TrainingNowDialog::Create(&root.Object());
  tab->trainingStartAnimation_ = TrainingStartAnimation::Create(&root.Object());
  tab->noticeDialog_ = NoticeDialog::Create(&root.Object());
  return tab;
}

// Meant to run once per tab: the sorted list, the panels and the listeners are appended to, not
// replaced. The references taken from the player data are kept as raw pointers, so that data has
// to outlive their use here.
void UITrainingContent::Initialize(PlayerDataManager& playerDataManager, std::function<void()> onClickDungeonButton) {
  player_ = &playerDataManager;
  heroStatusController_ = &playerDataManager.GetHeroStatusController();
  trainingController_ = &playerDataManager.GetTrainingDataController();
  proteinStatusData_ = playerDataManager.GetItemStatusController().GetItemStatusData(ItemType::Protein);
  UserStatusManager& statuses = playerDataManager.GetUserStatusManager();
  std::weak_ptr<bool> alive = alive_;
  // Wraps a handler so that it is skipped once the shared flag of this tab has been freed, since
  // the handlers capture a raw this.
  auto guard = [alive](auto f) {
    return [alive, f] {
      if (!alive.expired()) f();
    };
  };
  // Registers a handler and remembers the event with its id, which OnDestroy needs to remove it
  // again.
  auto listen = [this](Callbacks<>& event, std::function<void()> handler) {
    listeners_.emplace_back(&event, event.Add(std::move(handler)));
  };
  if (SpecialStatusData* parallel = statuses.GetData(SpecialStatusType::ParallelTraining))
    listen(parallel->OnChangeActive(), guard([this] { SetNoticeIcon(); }));

  for (TrainingData& t : trainingController_->TrainingDataList()) sortDataList_.push_back(&t);
  // The stable sort keeps trainings with equal order in the sequence of the controller's list, so
  // the tree is laid out the same way each time.
  std::stable_sort(sortDataList_.begin(), sortDataList_.end(),
                   [](const TrainingData* a, const TrainingData* b) { return a->Order() < b->Order(); });
  BuildTree();
  // Restores the stored zoom. It has to come before the position below, which is computed from the
  // scale now in effect.
  SetScrollContentScale(trainingController_->ScrollScale(), true);
  if (platform::ui::RectTransform* content = content_.Get()) {
    const Vector2 size = layout_.contentSize;
    content->SetAnchorMin({0.5f, 0.5f});
    content->SetAnchorMax({0.5f, 0.5f});
    content->SetSizeDelta(size);
    const float scale = ContentScale();
    // Centers the hero horizontally and aligns the top of the content with the top of the
    // viewport. With a viewport 1000 high and scaled content 3000 high, y is (1000 - 3000) / 2 =
    // -1000, which moves the centered content down until its upper edge meets the viewport's.
    content->SetAnchoredPosition({(size.x * 0.5f - layout_.heroPosition.x) * scale,
                                  (ViewportSize.y - size.y * scale) * 0.5f});
  }
  if (platform::ui::RawImage* background = background_.Get())
    background->SetUvRect({0, 0, layout_.contentSize.x / kBackgroundTextureWidth, layout_.contentSize.y / 400});
  if (SelectStatusButton* b = zoominButton_.Get()) b->SetClick(guard([this] { ScrollZoom(true); }));
  if (SelectStatusButton* b = zoomoutButton_.Get()) b->SetClick(guard([this] { ScrollZoom(false); }));
  UpdateProteinCount();
  if (proteinStatusData_ != nullptr) {
    listen(proteinStatusData_->OnChangeGameQuantityCallback, guard([this] { UpdateProteinCount(); }));
    // The badge has its own listener because UpdateProteinCount returns early while the tab is
    // hidden, whereas the badge is still to be kept current then.
    listen(proteinStatusData_->OnChangeGameQuantityCallback, guard([this] { SetNoticeIcon(); }));
  }
  if (SelectStatusButton* b = startTrainingButton_.Get()) b->SetClick(guard([this] { OnStartTraining(); }));
  if (CommonButton* b = dungeonButton_.Get()) b->SetClick(std::move(onClickDungeonButton));
  if (TrainingNowDialog* dialog = trainingNowDialog_.Get())
    dialog->Initialize(
        playerDataManager,
        guard([this] {
          ButtonUpdate();
          AnimationUpdate();
        }),
        guard([this] {
          // The panel is opened before the notice: opening it closes the dialog of current
          // trainings and lifts the status area, so that a further training can be chosen and
          // started.
          OpenBlackPanel();
          if (NoticeDialog* notice = noticeDialog_.Get()) notice->OpenDialog(NoticeDialog::NoticeDialogType::AddTraining);
        }));
  if (TrainingStartAnimation* start = trainingStartAnimation_.Get()) start->Initialize(playerDataManager);
  if (CharacterRigGraphic* hero = heroAnimation_.Get()) {
    hero->Initialize(playerDataManager.GetCostumeStatusController());
    hero->ForceRigUpdate();
  }
  if (CharacterRigGraphic* comrade = comradeAnimation_.Get()) {
    comrade->Initialize(playerDataManager.GetCostumeStatusController());
    comrade->SetCostumeType(CostumeType::Comrade1, CharacterRigGraphic::AnimationType::Wait, nullptr);
  }
  AnimationUpdate();
  // No panel is selected yet, so ButtonUpdate returns early and cannot mark the trainings that are
  // already under way. This loop sets those marks directly.
  for (auto& handle : trainingPanelList_)
    if (TrainingPanel* panel = handle.Get(); panel != nullptr && panel->GetTrainingData() != nullptr)
      panel->SetTrainingNow(IsRunning(panel->GetTrainingData()->Id()));
  SetNoticeIcon();
  listen(heroStatusController_->OnHeroLevelUpCallback, guard([this] { SetNoticeIcon(); }));
  listen(trainingController_->OnChangeStatus, guard([this] { SetNoticeIcon(); }));
  timeShortingData_ = statuses.GetData(SpecialStatusType::TrainingTimeShorting1);
  if (timeShortingData_ != nullptr) listen(timeShortingData_->OnChangeActive(), guard([this] { UpdateTimeTextColor(); }));
  // The event only reports later changes, so the present state is applied once by hand. A missing
  // status counts as inactive.
  UpdateTimeTextColor();
  listen(trainingController_->OnChangeTrainingTimeRate, guard([this] { ButtonUpdate(); }));
  proteinDiscountData_ = statuses.GetData(SpecialStatusType::ProteinDiscount1);
  listen(trainingController_->OnChangeProteinRate, guard([this] { UpdateProteinIcon(); }));
}

// Turns the sorted trainings into layout input, then creates lines and panels from the result. A
// node's input field is an index into sortDataList_, so the inputs must be pushed in exactly that
// order and the list must not be reordered afterwards.
void UITrainingContent::BuildTree() {
  std::vector<TrainingTreeInput> inputs;
  for (const TrainingData* t : sortDataList_)
    inputs.push_back({t->Id(), t->SourceData() != nullptr ? t->ConnectId() : 0, t->Order(), t->ChildPositionRate()});
  layout_ = TrainingTreeLayout::Build(inputs);
  platform::ui::RectTransform* content = content_.Get();
  if (content == nullptr) return;
  platform::engine::GameObject& contentObject = content->GetGameObject();
  if (auto* hero = heroIcon_.Get())
    if (auto* rect = hero->GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition(layout_.heroPosition);
  // Lines are grouped by the node that owns them, so that each panel receives its own images in
  // SetPlace. Lines with a negative owner belong to no panel and get the clear-line sprite at
  // once.
  std::vector<std::vector<platform::ui::RawImage*>> nodeLines(layout_.nodes.size());
  for (const TrainingTreeLine& line : layout_.lines) {
    platform::ui::RawImage* image = MakeLine(contentObject, line, line.owner >= 0);
    if (line.owner >= 0) nodeLines[static_cast<size_t>(line.owner)].push_back(image);
    else image->SetTexture(TrainingPanel::ClearLineSprite);
  }
  std::weak_ptr<bool> alive = alive_;
  for (size_t i = 0; i < layout_.nodes.size(); ++i) {
    const TrainingTreeNode& node = layout_.nodes[i];
    TrainingData* data = sortDataList_[node.input];
    TrainingPanel* panel = TrainingPanel::Create("TrainingPanel" + std::to_string(data->Id()), &contentObject);
    platform::engine::Handle<TrainingPanel> handle(panel);
    panel->Initialize(proteinStatusData_, &player_->GetMainSkillManager(),
                      [this, alive, handle] {
                        if (!alive.expired()) SetSelectData(handle.Get());
                      },
                      scrollView_.Get());
    panel->SetPlace(node.position, nodeLines[i]);
    panel->SetData(data);
    trainingPanelList_.push_back(handle);
  }
}

// Reads only x, as SetScrollContentScale sets x and y to the same value. Without a content it
// reports 1, the neutral scale.
float UITrainingContent::ContentScale() const {
  const platform::ui::RectTransform* content = content_.Get();
  return content != nullptr ? content->GetGameObject().GetTransform().LocalScale().x : 1.0f;
}

TrainingData* UITrainingContent::SelectTrainingData() const {
  const TrainingPanel* panel = selectTrainingButton_.Get();
  return panel != nullptr ? panel->GetTrainingData() : nullptr;
}

TrainingPanel* UITrainingContent::PanelOf(int32_t trainingId) const {
  for (const auto& handle : trainingPanelList_)
    if (TrainingPanel* panel = handle.Get(); panel != nullptr && panel->GetTrainingData() != nullptr &&
                                             panel->GetTrainingData()->Id() == trainingId)
      return panel;
  return nullptr;
}

// True for each training in the controller's time list. That list can also hold trainings whose
// time is up, as SetNoticeIcon looks for those in it, so this does not mean that time is still
// running.
bool UITrainingContent::IsRunning(int32_t id) const {
  if (trainingController_ == nullptr) return false;
  for (const auto& t : trainingController_->TrainingTimeDataList())
    if (t->Id() == id) return true;
  return false;
}

void UITrainingContent::Open(int) {
  // Activation comes first because UpdateProteinCount at the end does nothing unless the object is
  // active in the hierarchy.
  GetGameObject().SetActive(true);
  if (TextEx* text = heroLevelText_.Get(); text != nullptr && heroStatusController_ != nullptr)
    text->SetRichText(Define::SizeHtmlText(ScriptLocalization::Common::Lv(), 26) +
                      std::to_string(heroStatusController_->HeroLevel()));
  // A scroll tween switches the view off while it runs. It is enabled here before ScrollAnimation,
  // which may switch it off again for a new tween.
  if (platform::ui::ScrollRect* view = scrollView_.Get()) view->SetEnabled(true);
  if (trainingController_ != nullptr && trainingController_->IsTraining())
    if (TrainingNowDialog* dialog = trainingNowDialog_.Get()) dialog->Open();
  if (isOpenSelectPossibleReinforce_) SelectOnOpening();
  // The selection has to be settled before this line, since the map travels to the selected panel.
  // With nothing selected the call returns without moving.
  ScrollAnimation(selectTrainingButton_.Get());
  ButtonUpdate();
  AnimationUpdate();
  UpdateProteinCount();
}

// Hides the start animation directly, so its close action does not run. Nothing is lost on screen,
// as the next Open opens the dialog and refreshes buttons and animations itself.
void UITrainingContent::Close() {
  GetGameObject().SetActive(false);
  if (TrainingStartAnimation* start = trainingStartAnimation_.Get()) start->GetGameObject().SetActive(false);
  if (TrainingNowDialog* dialog = trainingNowDialog_.Get()) dialog->Close();
}

bool UITrainingContent::IsOpenDialog() {
  const TrainingStartAnimation* start = trainingStartAnimation_.Get();
  const TrainingNowDialog* dialog = trainingNowDialog_.Get();
  return (start != nullptr && start->GetGameObject().ActiveSelf()) || (dialog != nullptr && dialog->IsAnimation());
}

// Picks the first selection and clears its flag, so later openings keep what the player chose. The
// panels are searched in layout order, and each pass runs only while nothing has been found.
void UITrainingContent::SelectOnOpening() {
  isOpenSelectPossibleReinforce_ = false;
  TrainingPanel* found = nullptr;
  auto first = [&](auto&& accept) -> TrainingPanel* {
    for (const auto& handle : trainingPanelList_)
      if (TrainingPanel* panel = handle.Get(); panel != nullptr && panel->GetTrainingData() != nullptr &&
                                               accept(*panel->GetTrainingData()))
        return panel;
    return nullptr;
  };
  // First choice is an active training below its cap that the player can pay for, with finite
  // trainings ahead of infinite ones.
  for (bool infinite : {false, true}) {
    if (found != nullptr) break;
    found = first([&](const TrainingData& t) {
      return t.IsInfinite() == infinite && t.IsActive() && !t.IsMaxLevel() && Affordable(proteinStatusData_, t);
    });
  }
  // Next comes any active training regardless of price, in the order finite below the cap,
  // infinite below the cap, finite at the cap, infinite at the cap. If none is active, the
  // training with id 1 is taken.
  for (bool max : {false, true})
    for (bool infinite : {false, true}) {
      if (found != nullptr) break;
      found = first([&](const TrainingData& t) { return t.IsMaxLevel() == max && t.IsInfinite() == infinite && t.IsActive(); });
    }
  if (found == nullptr) found = PanelOf(1);
  if (found != nullptr) SetSelectData(found);
}

void UITrainingContent::SetSelectData(TrainingPanel* panel) {
  if (panel == nullptr) return;
  // Deselecting before selecting matters when the same panel is clicked again: it is switched off
  // and then on, and so ends up selected.
  if (TrainingPanel* previous = selectTrainingButton_.Get()) previous->SetSelect(false);
  selectTrainingButton_ = panel;
  panel->SetSelect(true);
  ButtonUpdate();
}

void UITrainingContent::HoldBackKey(bool hold) {
  // Repeated calls with the same value are dropped, so one SetDisabled is matched by one
  // ResetDisabled even when zoom and scroll both ask for the hold.
  if (hold == backKeyHeld_) return;
  backKeyHeld_ = hold;
  BackKeyManager* backKey = CurrentBackKeyManager();
  if (backKey == nullptr) return;
  if (hold) backKey->SetDisabled(this);
  else backKey->ResetDisabled(this);
}

// Starts a tween that brings the panel to the middle of the viewport, or as near as the content's
// edges allow. Update does the moving.
void UITrainingContent::ScrollAnimation(TrainingPanel* panel) {
  platform::ui::RectTransform* content = content_.Get();
  if (panel == nullptr || content == nullptr || panel->GetTrainingData() == nullptr) return;
  const int node = layout_.NodeOf(static_cast<size_t>(
      std::find(sortDataList_.begin(), sortDataList_.end(), panel->GetTrainingData()) - sortDataList_.begin()));
  if (node < 0) return;
  const Vector2 n = layout_.nodes[static_cast<size_t>(node)].position;
  const Vector2 c = layout_.contentSize;
  const float s = ContentScale();
  // The furthest the centered content may shift before an edge would enter the viewport. Scaled
  // content 1600 wide in a viewport 1000 wide gives 300 to either side; content smaller than the
  // viewport gives 0 and stays centered.
  const float limitX = std::max(0.0f, (c.x * s - ViewportSize.x) / 2);
  const float limitY = std::max(0.0f, (c.y * s - ViewportSize.y) / 2);
  // Node positions count from the content's top left corner with y negative downwards, while the
  // content moves about its center. In content 2000 wide and high, a node at (500, -300) gives
  // (500, -700) at scale 1, before clamping.
  const Vector2 target{std::clamp((c.x * 0.5f - n.x) * s, -limitX, limitX),
                       std::clamp((-n.y - c.y * 0.5f) * s, -limitY, limitY)};
  const Vector2 from = content->AnchoredPosition();
  // Within one unit on both axes no tween is started, so neither the back key nor the scroll view
  // is blocked for a move nobody would see.
  if (std::abs(from.x - target.x) <= 1 && std::abs(from.y - target.y) <= 1) return;
  HoldBackKey(true);
  if (platform::ui::ScrollRect* view = scrollView_.Get()) {
    // Ends any leftover glide and locks out dragging, as either would compete with the tween for
    // the content's position.
    view->StopMovement();
    view->SetEnabled(false);
  }
  scroll_ = Tween{0, s, s, from, target};
}

// Starts one zoom step and returns whether it began. A click during a running zoom, or one past
// the limits, is refused.
bool UITrainingContent::ScrollZoom(bool zoomin) {
  if (zoom_.has_value()) return false;
  const float now = RoundOne(ContentScale());
  const std::optional<float> next = NextScrollScale(now, zoomin);
  if (!next.has_value()) return false;
  platform::ui::RectTransform* content = content_.Get();
  if (content == nullptr) return false;
  if (platform::ui::ScrollRect* view = scrollView_.Get()) view->StopMovement();
  const Vector2 from = content->AnchoredPosition();
  // Scaling the offset by the same ratio as the content keeps the point at the viewport's center
  // in place. Going from 1.0 to 0.8 with an offset of 100 ends at 80.
  zoom_ = Tween{0, now, *next, from, {from.x * *next / now, from.y * *next / now}};
  HoldBackKey(true);
  // Covers the screen for the length of the zoom; Update takes the cover away with the same key
  // when the tween ends.
  if (OverlayManager* overlay = CurrentOverlayManager()) overlay->SetEnableCover(this);
  return true;
}

// Applies a scale equally to x and y, leaves z alone, and marks each zoom button as impossible at
// its limit. Update passes isSave as false for the steps in between, so only the final scale of a
// zoom is stored.
void UITrainingContent::SetScrollContentScale(float scale, bool isSave) {
  if (platform::ui::RectTransform* content = content_.Get()) {
    auto& transform = content->GetGameObject().GetTransform();
    platform::engine::Vector3 local = transform.LocalScale();
    transform.SetLocalScale({scale, scale, local.z});
  }
  if (SelectStatusButton* b = zoominButton_.Get()) b->SetPossible(scale < ScrollScaleMax - 0.001f, false);
  if (SelectStatusButton* b = zoomoutButton_.Get()) b->SetPossible(scale > ScrollScaleMin + 0.001f, false);
  if (isSave && trainingController_ != nullptr) trainingController_->SetScrollScale(scale);
}

void UITrainingContent::Update() {
  const float dt = platform::engine::Time::DeltaTime();
  platform::ui::RectTransform* content = content_.Get();
  if (zoom_.has_value() && content != nullptr) {
    Tween& z = *zoom_;
    // A quarter sine wave: fast at first, slowing towards the end. Halfway through the time it
    // gives about 0.71 of the distance.
    const float k = std::clamp(std::sin(z.timer / ZoomTime * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
    SetScrollContentScale(z.fromScale + (z.toScale - z.fromScale) * k, false);
    content->SetAnchoredPosition({z.from.x + (z.to.x - z.from.x) * k, z.from.y + (z.to.y - z.from.y) * k});
    z.timer += dt;
    if (z.timer >= ZoomTime) {
      // Sets the exact end values, because the last drawn step generally falls short of them, and
      // stores the scale.
      SetScrollContentScale(z.toScale, true);
      content->SetAnchoredPosition(z.to);
      zoom_.reset();
      // The hold on the back key is shared, so it is kept if a scroll is still running; the scroll
      // branch below does the same for a running zoom.
      HoldBackKey(scroll_.has_value());
      if (OverlayManager* overlay = CurrentOverlayManager()) overlay->ResetEnableCover(this);
    }
  }
  if (scroll_.has_value() && content != nullptr) {
    Tween& s = *scroll_;
    if (s.timer < ScrollTime) {
      s.timer += dt;
      // A cubic ease-out: at 0 seconds t is -1 and k is 0, at 0.25 t is -0.5 and k is 0.875, and
      // at 0.5 k reaches 1. The clamp holds it there for later times.
      const float t = s.timer * 2 - 1;
      const float k = std::clamp(t * t * t + 1, 0.0f, 1.0f);
      content->SetAnchoredPosition({s.from.x + (s.to.x - s.from.x) * k, s.from.y + (s.to.y - s.from.y) * k});
      // The position is written directly while the view is disabled, so listeners of the scroll
      // view are told of the movement explicitly.
      if (platform::ui::ScrollRect* view = scrollView_.Get()) view->RaiseValueChanged();
    } else {
      content->SetAnchoredPosition(s.to);
      scroll_.reset();
      HoldBackKey(zoom_.has_value());
      if (platform::ui::ScrollRect* view = scrollView_.Get()) view->SetEnabled(true);
    }
  }
}

// Checks price and free training slots again at the moment of the click, and starts the training
// only if the protein was really taken.
void UITrainingContent::OnStartTraining() {
  TrainingData* t = SelectTrainingData();
  if (t == nullptr || trainingController_ == nullptr || proteinStatusData_ == nullptr) return;
  if (!Affordable(proteinStatusData_, *t) || trainingController_->IsMaxTraining()) return;
  if (proteinStatusData_->Use(static_cast<double>(t->ProteinCount()))) {
    trainingController_->StartTraining(t->Id());
    std::weak_ptr<bool> alive = alive_;
    if (TrainingStartAnimation* start = trainingStartAnimation_.Get())
      start->StartAnimation(t, [this, alive] {
        if (alive.expired()) return;
        ButtonUpdate();
        AnimationUpdate();
        if (TrainingNowDialog* dialog = trainingNowDialog_.Get()) dialog->Open();
        // The second call is needed because the visibility of the rig views depends on whether the
        // dialog is active, and Open has just been called on it.
        AnimationUpdate();
      });
    CloseBlackPanel();
  }
  SetNoticeIcon();
}

// Refreshes everything that depends on the selection or on which trainings are under way. Without
// a selected training it returns at once, leaving the texts and the panel marks as they are.
void UITrainingContent::ButtonUpdate() {
  TrainingData* t = SelectTrainingData();
  if (t == nullptr || trainingController_ == nullptr) return;
  for (auto& handle : trainingPanelList_)
    if (TrainingPanel* panel = handle.Get(); panel != nullptr && panel->GetTrainingData() != nullptr) {
      const bool running = IsRunning(panel->GetTrainingData()->Id());
      // Only panels whose state differs are touched, so an unchanged one is not set again on each
      // refresh.
      if (panel->IsTraining() != running) panel->SetTrainingNow(running);
    }
  if (auto* max = levelMaxObject_.Get()) max->SetActive(t->IsMaxLevel());
  if (CommonButton* dungeon = dungeonButton_.Get()) dungeon->GetGameObject().SetActive(!trainingController_->IsTraining());
  const bool affordable = Affordable(proteinStatusData_, *t);
  if (SelectStatusButton* start = startTrainingButton_.Get())
    start->SetPossible(affordable && !t->IsMaxLevel() && t->IsActive() && !IsRunning(t->Id()), false);
  // The rate shortens or lengthens the base time and the fraction is dropped: a time of 1001 at a
  // rate of 0.75 is 750.75 and is shown as 750.
  if (TextEx* text = trainingTimeText_.Get())
    text->SetText(Utility::UserCommonManager::GetTimeFormatHour(static_cast<int64_t>(
        std::floor(static_cast<double>(trainingController_->TrainingTimeRate()) * static_cast<double>(t->TrainingTime())))));
  if (TextEx* text = useProteinText_.Get()) {
    text->SetText(NumberUnit::ToReadableString(static_cast<double>(t->ProteinCount()), false, false));
    // Red for too little protein takes precedence over the discount color, so a discounted price
    // the player still cannot pay is red.
    text->SetColor(!affordable ? ColorDefine::Red
                   : proteinDiscountData_ != nullptr && proteinDiscountData_->IsActive() ? ColorDefine::Yellow2
                                                                                         : kWhite);
  }
}

void UITrainingContent::UpdateTimeTextColor() {
  const bool active = timeShortingData_ != nullptr && timeShortingData_->IsActive();
  if (TextEx* text = trainingTimeText_.Get()) text->SetColor(active ? ColorDefine::Yellow2 : kWhite);
  if (auto* icon = shortingIcon_.Get()) icon->SetActive(active);
}

void UITrainingContent::UpdateProteinIcon() {
  if (platform::ui::Image* icon = proteinIcon_.Get())
    icon->SetSprite(proteinDiscountData_ != nullptr && proteinDiscountData_->IsActive() ? "ui/items/900030"
                                                                                        : "ui/items/300013");
  ButtonUpdate();
  SetNoticeIcon();
}

// The count is skipped while the tab is hidden; Open calls this again after activating it. The
// buttons are refreshed from here only when no training is under way.
void UITrainingContent::UpdateProteinCount() {
  if (!GetGameObject().ActiveInHierarchy() || proteinStatusData_ == nullptr) return;
  if (TextEx* text = haveProteinText_.Get()) text->SetText(proteinStatusData_->QuantityText());
  if (trainingController_ != nullptr && !trainingController_->IsTraining()) ButtonUpdate();
}

void UITrainingContent::SetNoticeIcon() {
  NoticeIcon* badge = noticeIcon_.Get();
  if (badge == nullptr || trainingController_ == nullptr) return;
  // A finished training comes first: even with all slots taken the badge must light up for it.
  // Only then do full slots turn the badge off, and otherwise it shows whether a training could be
  // started now.
  for (const auto& t : trainingController_->TrainingTimeDataList())
    if (t->IsEndTraining()) {
      badge->SetActive(true);
      return;
    }
  if (trainingController_->IsMaxTraining()) {
    badge->SetActive(false);
    return;
  }
  badge->SetActive(trainingController_->IsPossibleTraining(proteinStatusData_));
}

// The figures attack while at least one training is unfinished and wait otherwise, which includes
// an empty list. They are hidden while the dialog of current trainings is active.
void UITrainingContent::AnimationUpdate() {
  bool attack = false;
  if (trainingController_ != nullptr)
    for (const auto& t : trainingController_->TrainingTimeDataList()) attack = attack || !t->IsEndTraining();
  animationType_ = attack ? CharacterRigGraphic::AnimationType::Attack : CharacterRigGraphic::AnimationType::Wait;
  const TrainingNowDialog* dialog = trainingNowDialog_.Get();
  const bool shown = dialog == nullptr || !dialog->GetGameObject().ActiveSelf();
  for (CharacterRigGraphic* view : {heroAnimation_.Get(), comradeAnimation_.Get()})
    if (view != nullptr) view->GetGameObject().SetActive(shown);
  // Track 0 is set again only when the animation changes, so a running loop is not restarted.
  if (shownAnimation_ == animationType_) return;
  shownAnimation_ = animationType_;
  for (CharacterRigGraphic* view : {heroAnimation_.Get(), comradeAnimation_.Get()})
    if (view != nullptr) view->SetAnimation(animationType_, true);
}

// Dims the tab so that a further training can be started from the status area. A click on the
// dimmed part goes back to the dialog.
void UITrainingContent::OpenBlackPanel() {
  platform::engine::GameObject* black = blackPanel_.Get();
  platform::engine::GameObject* status = statusParent_.Get();
  if (black == nullptr || status == nullptr) return;
  black->SetActive(true);
  if (auto* button = black->GetComponent<platform::ui::Button>()) {
    // The button outlives each opening, so old handlers are cleared first; otherwise every opening
    // would add another one.
    button->OnClick().Clear();
    std::weak_ptr<bool> alive = alive_;
    button->OnClick().Connect([this, alive] {
      if (alive.expired()) return;
      CloseBlackPanel();
      if (TrainingNowDialog* dialog = trainingNowDialog_.Get()) dialog->Open();
    });
  }
  // The status area stays usable above the dimming.
  status->SetParent(black->Parent(), false);
  status->SetAsLastSibling();
  if (TrainingNowDialog* dialog = trainingNowDialog_.Get()) dialog->Close();
}

// Does nothing when the panel is not open, which lets OnStartTraining call it after every start.
void UITrainingContent::CloseBlackPanel() {
  platform::engine::GameObject* black = blackPanel_.Get();
  platform::engine::GameObject* status = statusParent_.Get();
  if (black == nullptr || status == nullptr || !black->ActiveSelf()) return;
  status->SetParent(&GetGameObject(), false);
  status->SetAsLastSibling();
  // The status area was just moved to the front, so the dialog is lifted after it to lie on top
  // again.
  if (TrainingNowDialog* dialog = trainingNowDialog_.Get()) dialog->GetGameObject().SetAsLastSibling();
  black->SetActive(false);
}

void UITrainingContent::OnDestroy() {
  *alive_ = false;
  // The cast back from void* is valid because the listen helper in Initialize stores only
  // addresses of Callbacks<> objects. The events belong to the player data, not to this tab, so
  // the handlers have to be taken out here.
  for (auto& [event, id] : listeners_) static_cast<Callbacks<>*>(event)->Remove(id);
  listeners_.clear();
  // A tab destroyed in the middle of a tween would otherwise leave the back key disabled, with
  // nothing left to release it.
  HoldBackKey(false);
}

}  // namespace Orvane::MainGame::UIOther::UITraining
