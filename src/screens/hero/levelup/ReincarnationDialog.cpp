/*
 * Builds and runs the dialog from its first page to the load of the title scene. Create makes the
 * widgets and leaves the object inactive; Initialize then binds the main buttons, resets the state
 * and reads the rig events, so it must run before the first opening. SetPage drives the
 * explanation, and the reincarnate button leads through ConfirmFlow to StartDirection. There five
 * coroutines run side by side, timed by one shared clock, TrackTime. Two flags steer input:
 * confirming_ blocks a second confirmation and closing, and isAnimation_ decides whether a screen
 * tap skips the direction or leaves it.
 */
#include "screens/hero/levelup/ReincarnationDialog.h"

#include <algorithm>
#include <limits>

#include "core/AwaitExtensions.h"
#include "core/Localization.h"
#include "core/SceneManager.h"
#include "core/SceneName.h"
#include "core/UrlDefine.h"
#include "platform/assets/Assets.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Waits.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/DialogManager.h"
#include "shell/Dialogs.h"
#include "shell/FadeManager.h"
#include "shell/kit/DialogFrame.h"
#include "shell/kit/Presets.h"
#include "state/characters/ArmorStatusController.h"
#include "state/characters/SpecialMoveStatusController.h"
#include "state/characters/TacticsStatusController.h"
#include "state/characters/WeaponStatusController.h"
#include "state/player/PlayerDataManager.h"
#include "state/player/TutorialDataController.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/ReincarnationRigCheck.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

using platform::async::Sequence;
using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::engine::Vector3;
namespace Rig = Data::ReincarnationRig;

namespace {

// Gives exactly a at t = 0 and b at t = 1, so a finished span lands on its end value. It does not
// clamp t; Span does that before calling.
float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
ReincarnationDialog::Color Lerp(ReincarnationDialog::Color a, ReincarnationDialog::Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
void SetScale(GameObject* object, float scale) {
  if (object != nullptr) object->GetTransform().SetLocalScale({scale, scale, 1});
}

constexpr ReincarnationDialog::Color kWhite{1, 1, 1, 1};
constexpr ReincarnationDialog::Color kBlack{0, 0, 0, 1};
constexpr ReincarnationDialog::Color kClearWhite{1, 1, 1, 0};
constexpr ReincarnationDialog::Color kShadowEnd{0, 0, 0, 0.25f};

struct TimedSound {
  SeDefine se;
  float delay;
};
// All four are started together in StartDirection, each with its own delay, so the table order is
// not the playing order: Reincarnation2 (1.07) comes before Reincarnation1 (2.33). The delays are
// fixed numbers and do not follow the rig's events.
constexpr TimedSound kSounds[] = {
    {SeDefine::Reincarnation1, 2.3333333f},
    {SeDefine::Reincarnation2, 1.0666667f},
    {SeDefine::Reincarnation3, 4.4666667f},
    {SeDefine::Reincarnation4, 7.6666665f},
};
// The layout's own labels; the translations have no terms for them.
constexpr const char* kNextLabel = "Next";
constexpr const char* kReincarnateLabel = "Reincarnate";
constexpr const char* kCompleteLabel = "Reincarnated!";
// Both lengths are added to the time of the complete event on the rig's track: 0.13333 to come in
// and 0.066667 to settle, about 0.2 together.
constexpr float kCompleteShow = 0.13333f;
constexpr float kCompleteSettle = 0.066667f;

}  // namespace

ReincarnationDialog* ReincarnationDialog::Create(GameObject* parent) {
  Kit::DialogFrame::Options options;
  options.title = false;
  options.closeButton = false;
  options.column = false;
  options.closeScreenCloses = false;
  Kit::DialogFrame frame = Kit::DialogFrame::Build(parent, "ReincarnationDialog", {900, 1100}, {}, options);
  auto* dialog = frame.root.Object().AddComponent<ReincarnationDialog>();
  // The click lambdas hold this handle and test it on each tap, so a tap that outlives the dialog
  // does nothing.
  Handle<ReincarnationDialog> self(dialog);

  // The background lies under everything the dialog shows.
  Kit::Node background = frame.closeScreen.Child("BackgroundGradation").Fill().AddImage();
  background.With<GradationController>().Into(dialog->backgroundGradation_);

  Kit::Node window = frame.window;
  dialog->dialogParent_ = &window.Rect();
  Kit::Node group = window.Child("DiscriptionStatusGroup").Fill().AddCanvasGroup(1, true);
  group.Into(dialog->discriptionStatusGroup_);
  Kit::Label(group.Child("text1").Box({780, 420}, {0, 120}), {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft)
      .Into(dialog->text1_);
  Kit::Label(group.Child("text2").Box({780, 200}, {0, -200}), {}, Kit::TextStyle::Body, Kit::TextAnchor::UpperLeft)
      .Into(dialog->text2_);
  // A tap on the texts shows the page in full.
  group.Child("skipButton").Box({800, 700}, {0, 60}).AddImage({}, {1, 1, 1, 0}).AddButton([self] {
    // The current page has already been counted in animationPage_, so setting it again takes
    // SetPage's untyped branch, which stops the typing and puts in the whole text.
    if (ReincarnationDialog* d = self.Get()) d->SetPage(d->page_);
  }).Into(dialog->skipButton_);
  Kit::Node buttons = group.Child("Buttons").Box({860, 140}, {0, 100}, {0.5f, 0});
  SelectStatusButton* back = SelectStatusButton::Create("backButton", &buttons.Object());
  Kit::Node(back->GetGameObject()).Box({200, 110}, {-320, 0});
  back->SetText(ScriptLocalization::Common::Return());
  dialog->backButton_ = back;
  SelectStatusButton* next = SelectStatusButton::Create("nextButton", &buttons.Object());
  Kit::Node(next->GetGameObject()).Box({200, 110}, {320, 0});
  next->SetText(kNextLabel);
  dialog->nextButton_ = next;
  // No click is given here; Initialize binds this button, next, back and the info button. Only the
  // skip and screen buttons get their handlers in Create.
  Kit::Button(buttons, "bottuon", kReincarnateLabel, {}, Kit::ButtonStyle::Yes)
      .Box({300, 120}, {0, 0})
      .Into(dialog->bottuon_);
  Kit::Button(group, "previousLifeDungeonInfoButton", "?").Box({90, 90}, {-70, -60}, {1, 1})
      .Into(dialog->previousLifeDungeonInfoButton_);

  // The direction, over the explanation.
  Kit::Node direction = frame.root.Child("Direction").Fill();
  direction.Child("reincarnationAnimation").Box({1080, 1080}).AddRig(Rig::DirectionRig)
      .Into(dialog->reincarnationAnimation_);
  direction.Child("circle2Animation").Box({700, 700}).AddRig(Rig::DirectionRig).Into(dialog->circle2Animation_);
  direction.Child("circle1Animation").Box({700, 700}).AddRig(Rig::DirectionRig).Into(dialog->circle1Animation_);
  direction.Child("dustAnimation").Box({1080, 1080}).AddRig(Rig::DirectionRig).Into(dialog->dustAnimation_);
  // The circles and the dust are pure decoration and must not catch taps meant for the screen
  // button.
  for (auto* decoration : {dialog->circle1Animation_.Get(), dialog->circle2Animation_.Get(), dialog->dustAnimation_.Get()})
    if (decoration != nullptr) decoration->SetRaycastTarget(false);
  Kit::Node hero = direction.Child("heroParent").Box({400, 500}, {0, 60});
  dialog->heroParent_ = &hero.Object();
  Kit::Node heroGroup = hero.Child("heroCanvasGroup").Fill().AddCanvasGroup(1, false);
  heroGroup.Into(dialog->heroCanvasGroup_);
  heroGroup.Child("heroShadowImage").Box({300, 60}, {0, -220}).AddImage({}, {0, 0, 0, 0.25f}).Into(dialog->heroShadowImage_);
  heroGroup.Child("heroAnimation").Box({400, 500}).AddRig(Rig::HeroRig, Rig::HeroAnimation, true)
      .Into(dialog->heroAnimation_);
  Kit::Label(direction.Child("completeText").Box({900, 160}, {0, -420}), kCompleteLabel,
             Kit::TextStyle::Title)
      .Into(dialog->completeText_);
  // Fills the whole direction area with a fully transparent image, so a tap anywhere on it counts.
  // Initialize hides it and StartDirection shows it, which keeps it from covering the page
  // buttons.
  direction.Child("screenButton").Fill().AddImage({}, {1, 1, 1, 0}).AddButton([self] {
    if (ReincarnationDialog* d = self.Get()) d->OnClickScreenButton();
  }).Into(dialog->screenButton_);

  frame.Bind(*dialog);
  dialog->GetGameObject().SetActive(false);
  return dialog;
}

void ReincarnationDialog::Initialize(PlayerDataManager* playerDataManager) {
  // 1.
  playerDataManager_ = playerDataManager;
  Handle<ReincarnationDialog> self(this);
  if (CommonButton* b = bottuon_.Get())
    b->SetClick([self] {
      if (ReincarnationDialog* d = self.Get(); d != nullptr && !d->confirming_) {
        // Set before the coroutine starts, so a second tap cannot open a second question.
        // ConfirmFlow clears it when it ends without a reincarnation; after an answer it stays
        // set, which also keeps CloseDialog from closing.
        d->confirming_ = true;
        platform::async::Run(*d, [d] { return d->ConfirmFlow(); }).Forget();
      }
    });
  if (SelectStatusButton* b = nextButton_.Get())
    b->SetClick([self] {
      // May ask for page 4; SetPage clamps it to 3. On the last page a tap therefore shows that
      // page in full instead of moving on.
      if (ReincarnationDialog* d = self.Get()) d->SetPage(d->page_ + 1);
    });
  if (SelectStatusButton* b = backButton_.Get())
    b->SetClick([self] {
      if (ReincarnationDialog* d = self.Get()) {
        if (d->page_ <= 1)
          d->CloseDialog();
        else
          d->SetPage(d->page_ - 1);
      }
    });
  if (CommonButton* b = previousLifeDungeonInfoButton_.Get())
    b->SetClick([] {
      if (DialogManager* dialogs = CurrentDialogManager()) dialogs->OpenWebView(UrlDefine::ReincarnationHelpPage(), false);
    });
  // 2.
  if (platform::ui::Button* b = screenButton_.Get()) b->GetGameObject().SetActive(false);
  if (TextEx* t = completeText_.Get()) t->GetGameObject().SetActive(false);
  page_ = 1;
  animationPage_ = 0;
  // Read once, before this dialog can start a reincarnation, so the texts keep to the earlier
  // state even after ConfirmFlow calls StartReincarnation.
  isReincarnation_ = playerDataManager_ != nullptr && playerDataManager_->GetReincarnationController().IsReincarnation();
  // 3.
  if (auto* g = reincarnationAnimation_.Get()) g->GetGameObject().SetActive(false);
  if (auto* group = discriptionStatusGroup_.Get()) {
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
  }
  if (auto* group = heroCanvasGroup_.Get()) group->SetAlpha(1);
  SetBackground(BackTopStart, BackBottomStart);
  // 4.
  std::shared_ptr<platform::assets::Material> material;
  if (auto* hero = heroAnimation_.Get()) {
    if (const auto& asset = hero->SkeletonDataAsset(); asset != nullptr)
      for (const auto& atlas : asset->AtlasAssets())
        if (atlas != nullptr && !atlas->Materials().empty() && atlas->Materials().front() != nullptr) {
          // The colours are written to a clone, so the material of the shared atlas asset keeps
          // its own. The first atlas with a usable front material is taken; if there is none, an
          // empty material stands in so that the colours still have a place to live.
          material = atlas->Materials().front()->Clone();
          break;
        }
    if (auto* state = hero->GetAnimationState()) state->SetAnimation(0, Rig::HeroAnimation, true);
  }
  if (material == nullptr) material = std::make_shared<platform::assets::Material>("ReincarnationHero_Material");
  colorChangeMaterial_ = std::make_shared<platform::rig::MaterialInstance>(std::move(material));
  // Black at alpha 1 over white makes the hero start as a solid black silhouette, see
  // ApplyHeroTint.
  colorChangeMaterial_->SetColor(Rig::BlackColor, kBlack);
  colorChangeMaterial_->SetColor(Rig::MainColor, kWhite);
  ApplyHeroTint();
  // 5.
  eventTimelineList_.clear();
  if (auto* g = reincarnationAnimation_.Get())
    if (const platform::rig::RigData* data = g->GetRigData())
      if (const platform::rig::AnimationData* animation = data->FindAnimation(Rig::DirectionAnimation))
        eventTimelineList_ = animation->events;
  // EventTime counts events of one name by position, so the list has to be in time order. The
  // stable sort keeps events with equal times in the order of the rig data.
  std::stable_sort(eventTimelineList_.begin(), eventTimelineList_.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
}

void ReincarnationDialog::OpenDialog() {
  TaskDialog::OpenDialog();
  // On a fresh opening page_ is 1 and animationPage_ is 0, so the first page is typed. This
  // follows the base call, so the dialog is opened before its text starts.
  SetPage(page_);
}

void ReincarnationDialog::CloseDialog() {
  // Once the reincarnation has begun, the only way on is the tap to the title.
  if (confirming_) return;
  if (TextEx* t = text1_.Get()) t->StopAnimation();
  if (TextEx* t = text2_.Get()) t->StopAnimation();
  TaskDialog::CloseDialog();
  // These two values together make the next opening type from page 1; with animationPage_ left at
  // 3, every page would appear at once.
  page_ = 1;
  animationPage_ = 0;
}

// An earlier reincarnation changes the main text of page 1 only; pages 2 and 3 use the common
// entry with the page number as its index.
std::string ReincarnationDialog::Text1Of(int page) const {
  if (page == 1 && isReincarnation_) return Localization::GetText(LocalizeSheet::Reincarnation, "Reincarnation_2", 1);
  return Localization::GetText(LocalizeSheet::Reincarnation, "Reincarnation_1", page);
}

// Gives an empty string where a page has no second text. SetPage takes that as the sign to hide
// text2 and go straight to the button.
std::string ReincarnationDialog::Text2Of(int page) const {
  if (page == 2 && isReincarnation_) return Localization::GetText(LocalizeSheet::Reincarnation, "Reincarnation_2", 2);
  return {};
}

void ReincarnationDialog::ShowButtonAtLastPage() {
  if (CommonButton* b = bottuon_.Get()) b->GetGameObject().SetActive(page_ == MaxPage);
}

// Types a page the first time it is reached and shows it in full after that. animationPage_ holds
// the highest page typed since the opening: 1 is typed, Next types 2, Back shows 1 at once since 1
// is not above 2, Next shows 2 at once, and Next again types 3.
void ReincarnationDialog::SetPage(int nextPage) {
  // 1.
  page_ = std::clamp(nextPage, 1, MaxPage);
  // 2.
  const std::string first = Text1Of(page_);
  const std::string second = Text2Of(page_);
  TextEx* t1 = text1_.Get();
  TextEx* t2 = text2_.Get();
  if (t1 != nullptr) t1->StopAnimation();
  if (t2 != nullptr) t2->StopAnimation();
  Handle<ReincarnationDialog> self(this);
  // Kept by value for the callbacks, which compare it with page_ when they run. A callback from a
  // page that has since been left must not bring up text2 or the button on the page now shown.
  const int typedPage = page_;
  if (page_ > animationPage_) {
    // 3.
    animationPage_ = page_;
    // The second text and the button wait their turn: text1 is typed first, then text2 if there is
    // one, and the button comes last and on page 3 alone.
    if (t2 != nullptr) t2->GetGameObject().SetActive(false);
    if (CommonButton* b = bottuon_.Get()) b->GetGameObject().SetActive(false);
    if (t1 != nullptr)
      t1->Animation(first, TypeDelay, SeDefine::Talk, [self, second, typedPage] {
        ReincarnationDialog* d = self.Get();
        if (d == nullptr || d->page_ != typedPage) return;
        TextEx* t2 = d->text2_.Get();
        if (second.empty() || t2 == nullptr) {
          d->ShowButtonAtLastPage();
          return;
        }
        t2->GetGameObject().SetActive(true);
        t2->Animation(second, TypeDelay, SeDefine::Talk, [self, typedPage] {
          if (ReincarnationDialog* d = self.Get(); d != nullptr && d->page_ == typedPage) d->ShowButtonAtLastPage();
        });
      });
  } else {
    // 4.
    if (t1 != nullptr) t1->SetText(first);
    if (t2 != nullptr) {
      t2->SetText(second);
      t2->GetGameObject().SetActive(!second.empty());
    }
    ShowButtonAtLastPage();
  }
  // 5. The button stays tappable on the last page; the page only stays where it is.
  if (SelectStatusButton* b = nextButton_.Get())
    b->SetStatus(page_ < MaxPage ? SelectStatusButton::PossibleIndex : SelectStatusButton::ImpossibleIndex, true, false);
}

// Runs from the tap on the reincarnate button to the start of the direction. Up to the answer it
// can still end without effect, and each such exit clears confirming_ so the button and closing
// work again. After the answer there is no way back.
platform::async::Task<void> ReincarnationDialog::ConfirmFlow() {
  DialogManager* dialogs = CurrentDialogManager();
  if (dialogs == nullptr || playerDataManager_ == nullptr) {
    confirming_ = false;
    co_return;
  }
  // 1. The back key presses the first button, No.
  auto answer = std::make_shared<bool>(true);
  StandardCommonDialog* question = dialogs->OpenDialog2(
      {}, ScriptLocalization::Reincarnation::ReincarnationTutorial(), ScriptLocalization::Common::No(),
      ScriptLocalization::Common::Yes(), true, true, [answer](bool value) { *answer = value; });
  // Without a close button the question has to be settled by one of its two answers.
  question->SetActiveCloseButton(false);
  question_ = question;
  // 2.
  auto closed = AwaitExtension::CreateCompletionTask(*question);
  // The flow goes on when the question has closed, not at the press of a button; the answer is
  // then read from the shared value.
  question->SetCloseAction([closed]() mutable { closed.TrySetResult(); });
  try {
    co_await closed.GetTask();
  } catch (const platform::async::OperationCanceledException&) {
    // Destroyed unanswered: nothing is saved or flagged.
    confirming_ = false;
    co_return;
  }
  answer_ = *answer;
  // The first forced save stores the state before anything is changed. The flag, the tutorial
  // switch and the level-ups follow, and the second forced save stores them together, so it must
  // stay behind all three.
  PlayerDataManager& player = *playerDataManager_;
  // 3.
  player.SaveData(PlayerDataManager::SaveDataUpload::Force);
  // 4.
  player.GetReincarnationController().StartReincarnation(answer_);
  // 5.
  player.GetTutorialDataController().SetPlayTutorial(answer_);
  // 6.
  {
    // AllLevelUp needs both lists as arguments, but this flow shows no level-up results, so they
    // are dropped at the end of the block.
    std::vector<LevelUpItemStatusController::LevelUpData> levelUps;
    std::vector<LevelUpItemStatusController::ExchangeData> exchanges;
    player.GetWeaponStatusController().AllLevelUp(levelUps, exchanges);
    player.GetArmorStatusController().AllLevelUp(levelUps, exchanges);
    player.GetSpecialMoveStatusController().AllLevelUp(levelUps, exchanges);
    player.GetTacticsStatusController().AllLevelUp(levelUps, exchanges);
  }
  // 7.
  player.SaveData(PlayerDataManager::SaveDataUpload::Force);
  // 8., 9.
  StartDirection();
}

// Puts the rig at the start of its animation before the sequences begin. The order matters: with
// an empty track TrackTime gives the largest float, and every span would jump to its end values at
// once.
void ReincarnationDialog::StartDirection() {
  isAnimation_ = true;
  if (auto* g = reincarnationAnimation_.Get()) {
    g->GetGameObject().SetActive(true);
    if (!g->Valid() && g->SkeletonDataAsset()) g->Initialize(true);
    if (auto* state = g->GetAnimationState()) {
      // Clearing the track and playing without a loop gives one run from time 0, which the event
      // times are measured against.
      state->ClearTracks();
      state->SetAnimation(0, Rig::DirectionAnimation, false);
    }
    if (auto* skeleton = g->GetSkeleton()) skeleton->SetToSetupPose();
    g->Update(0);
  }
  platform::async::StartCoroutine(*this, ScreenScaleSequence());
  platform::async::StartCoroutine(*this, CatScaleSequence());
  platform::async::StartCoroutine(*this, CatColorSequence());
  platform::async::StartCoroutine(*this, BackColorSequence());
  platform::async::StartCoroutine(*this, CompleteTextSequence());
  if (platform::ui::Button* b = screenButton_.Get()) b->GetGameObject().SetActive(true);
  SoundManager* sound = CurrentSoundManager();
  // Sound comes last, so leaving here costs nothing but the sounds; the sequences and the screen
  // button are already running.
  if (sound == nullptr) return;
  // The scene's sound only: the stored volume settings stay as they are.
  sound->SetBattleSeVolume(0);
  sound->SetBgmVolume(0);
  for (const TimedSound& s : kSounds)
    if (SoundManager::Handle handle = sound->PlayUISe(s.se, s.delay, false, 1.0f)) soundDataList_.push_back(handle);
}

// Has two meanings. While the direction plays, a tap skips to its end, but only when
// IsReincarnation holds; otherwise it is ignored until CompleteTextSequence clears isAnimation_.
// Once the flag is down, a tap leaves for the title scene.
void ReincarnationDialog::OnClickScreenButton() {
  if (isAnimation_) {
    // The count is unchanged until the title applies the reset.
    if (playerDataManager_ == nullptr || !playerDataManager_->GetReincarnationController().IsReincarnation()) return;
    // Advances by the whole animation length, which takes the track to its end or past it from any
    // position. The sequences are not stopped: they find their end times reached and apply their
    // final values themselves.
    if (auto* g = reincarnationAnimation_.Get())
      if (auto* state = g->GetAnimationState())
        if (platform::rig::TrackEntry* entry = state->GetCurrent(0)) g->Update(entry->AnimationEnd());
    for (const auto& handle : soundDataList_)
      if (handle) handle->Stop();
    isAnimation_ = false;
    return;
  }
  // Hidden first, so that more taps during the fade cannot start a second load.
  if (platform::ui::Button* b = screenButton_.Get()) b->GetGameObject().SetActive(false);
  // Captures nothing of the dialog, so it can run at the end of the fade whatever has become of
  // the dialog. Without a fade manager it runs at once.
  const auto load = [] {
    if (Utility::SceneManager* scenes = AppRootScene()) scenes->LoadScene(SceneName::GameLoading);
  };
  if (FadeManager* fade = AppRootFade())
    fade->FadeOut(load, FadeTime, false);
  else
    load();
}

float ReincarnationDialog::TrackTime() const {
  if (auto* g = reincarnationAnimation_.Get())
    if (auto* state = g->GetAnimationState())
      if (platform::rig::TrackEntry* entry = state->GetCurrent(0)) return entry->TrackTime();
  // The largest float lets every wait and span finish at once when there is no track, where a
  // small value would leave them waiting forever.
  return std::numeric_limits<float>::max();
}

// The index counts from 0 among events of the same name; others are passed over without raising
// it. With A at 1.0, B at 1.5 and A at 2.0, index 1 of A gives 2.0.
float ReincarnationDialog::EventTime(const char* name, size_t index) const {
  size_t seen = 0;
  for (const auto& e : eventTimelineList_)
    if (e.name == name && seen++ == index) return e.time;
  return 0;
}

bool ReincarnationDialog::HasEvent(const char* name, size_t index) const {
  return std::count_if(eventTimelineList_.begin(), eventTimelineList_.end(),
                       [name](const auto& e) { return e.name == name; }) > static_cast<std::ptrdiff_t>(index);
}

// Spans are named before they are awaited: GCC 12 may destroy a temporary of a co_await
// expression twice, and the lambdas hold handles.
Sequence ReincarnationDialog::Span(float start, float end, std::function<void(float)> apply) {
  // apply is also called on the frames before start, with 0, so a span holds its start values from
  // the moment it is awaited. With start 2 and end 4, time 1 gives 0, time 2.5 gives 0.25 and time
  // 4 gives 1 and ends it. If both events are missing, both times are 0 and the span ends on its
  // first pass.
  while (true) {
    const float time = TrackTime();
    if (time >= end) {
      apply(1);
      co_return;
    }
    // An end at or before the start gives 1 instead of a division by zero or a negative length.
    apply(end > start ? std::clamp((time - start) / (end - start), 0.0f, 1.0f) : 1.0f);
    co_await platform::async::NextFrame();
  }
}

Sequence ReincarnationDialog::ScreenScaleSequence() {
  platform::ui::RectTransform* frame = dialogParent_.Get();
  platform::ui::CanvasGroup* group = discriptionStatusGroup_.Get();
  if (frame == nullptr || group == nullptr) co_return;
  // Done before the first wait, so the page buttons take no taps while the explanation fades out.
  group->SetBlocksRaycasts(false);
  const Vector2 at = frame->AnchoredPosition();
  const float height = frame->SizeDelta().y;
  // With a frame of 1100 and a dialog of 1920 the growth is (1920 + 50 - 1540) / 1.4, about 307,
  // so the end height is about 1407, which scaled by 1.4 gives 1970. With a dialog of 1000 the
  // growth would be negative, and the height stays 1100.
  const float endHeight = EndHeight(height, GetGameObject().GetComponent<platform::ui::RectTransform>()->GetRect().height);
  const Handle<platform::ui::RectTransform> frameHandle(frame);
  const Handle<platform::ui::CanvasGroup> groupHandle(group);
  // The start values are captured once and each frame is worked out from them, so rounding does
  // not add up. The handles are tested on each frame, as the frame or the group may be gone by
  // then.
  Sequence span = Span(EventTime(Rig::ScreenEvent, 0), EventTime(Rig::ScreenEvent, 1), [=](float t) {
    platform::ui::RectTransform* f = frameHandle.Get();
    platform::ui::CanvasGroup* g = groupHandle.Get();
    if (f == nullptr || g == nullptr) return;
    SetScale(&f->GetGameObject(), Lerp(1.0f, FrameScale, t));
    f->SetAnchoredPosition({at.x, Lerp(at.y, 0.0f, t)});
    f->SetSizeDelta({f->SizeDelta().x, Lerp(height, endHeight, t)});
    g->SetAlpha(1 - t);
  });
  co_await span;
}

Sequence ReincarnationDialog::CatScaleSequence() {
  const auto scale = [this](float from, float to) {
    return [this, from, to](float t) { SetScale(heroParent_.Get(), Lerp(from, to, t)); };
  };
  Sequence first = Span(EventTime(Rig::CatEvent, 0), EventTime(Rig::CatEvent, 1), scale(1.0f, 1.05f));
  co_await first;
  // Starts from the 1.05 the first span ended on, so the size does not jump. It runs from event 1
  // to event 3, across event 2, where CatColorSequence begins the fade.
  Sequence second = Span(EventTime(Rig::CatEvent, 1), EventTime(Rig::CatEvent, 3), scale(1.05f, 0.9f));
  co_await second;
}

Sequence ReincarnationDialog::CatColorSequence() {
  platform::ui::Image* shadow = heroShadowImage_.Get();
  const auto setShadow = [this](Color c) {
    if (platform::ui::Image* s = heroShadowImage_.Get()) s->SetColor(c);
  };
  // Span 1: the silhouette lights up.
  Color from = shadow != nullptr ? shadow->GetColor() : kWhite;
  // The shadow turns white but keeps its alpha: the black at 0.25 set in Create becomes white at
  // 0.25.
  Color to{1, 1, 1, from.a};
  Sequence first = Span(EventTime(Rig::CatEvent, 0), EventTime(Rig::CatEvent, 1), [=, this](float t) {
    // The black both lightens and loses alpha. Halfway it is 0.5 grey at alpha 0.5, which over
    // white gives a tint of 0.75.
    SetBlackColor(Lerp(kBlack, kClearWhite, t));
    setShadow(Lerp(from, to, t));
  });
  co_await first;
  // Span 2: the figure fades away.
  from = heroShadowImage_.Get() != nullptr ? heroShadowImage_.Get()->GetColor() : kWhite;
  to = {from.r, from.g, from.b, 0};
  Sequence second = Span(EventTime(Rig::CatEvent, 2), EventTime(Rig::CatEvent, 3), [=, this](float t) {
    SetMainColor(Lerp(kWhite, kClearWhite, t));
    setShadow(Lerp(from, to, t));
  });
  co_await second;
  // Brings back the silhouette while it cannot be seen: the main colour's alpha is 0, and that
  // alone sets the alpha of the tint.
  SetBlackColor(kBlack);
  SetMainColor(kClearWhite);
  setShadow(to);
  // The new figure waits hidden for the back light.
  const float backLight = EventTime(Rig::BackLightEvent, 0);
  while (TrackTime() < backLight) co_await platform::async::NextFrame();
  // The group takes over the hiding, as the next line makes the main colour opaque again. Span 3
  // then needs to raise just the group's alpha, and the figure comes in black, since the black
  // colour is still at alpha 1.
  if (auto* group = heroCanvasGroup_.Get()) group->SetAlpha(0);
  SetMainColor(kWhite);
  if (auto* circle = circle2Animation_.Get()) circle->GetGameObject().SetActive(false);
  // Span 3: it appears.
  Sequence third = Span(EventTime(Rig::AppearEvent, 0), EventTime(Rig::AppearEvent, 1), [=, this](float t) {
    if (auto* group = heroCanvasGroup_.Get()) group->SetAlpha(t);
    // Ends on the same black at alpha 0.25 that the shadow was created with.
    setShadow(Lerp({0, 0, 0, 0}, kShadowEnd, t));
    if (auto* circle = circle1Animation_.Get()) circle->SetColor(Lerp(kClearWhite, kWhite, t));
  });
  co_await third;
  if (auto* hero = heroAnimation_.Get()) hero->GetGameObject().SetActive(true);
}

Sequence ReincarnationDialog::BackColorSequence() {
  Sequence first = Span(EventTime(Rig::BackLightEvent, 0), EventTime(Rig::BackLightEvent, 1), [this](float t) {
    SetBackground(Lerp(BackTopStart, BackTopEnd, t), Lerp(BackBottomStart, BackBottomEnd, t));
  });
  co_await first;
  // Goes back from the end colours to the start colours, so the background finishes as Initialize
  // set it.
  Sequence second = Span(EventTime(Rig::BackLightEvent, 1), EventTime(Rig::BackLightEvent, 2), [this](float t) {
    SetBackground(Lerp(BackTopEnd, BackTopStart, t), Lerp(BackBottomEnd, BackBottomStart, t));
  });
  co_await second;
}

// Keeps the text active but transparent at three times its size until the complete event, then
// brings it in, and at the end marks the direction as finished.
Sequence ReincarnationDialog::CompleteTextSequence() {
  TextEx* text = completeText_.Get();
  if (text == nullptr) co_return;
  text->GetGameObject().SetActive(true);
  text->SetAlpha(0);
  const float at = EventTime(Rig::CompleteEvent, 0);
  const auto set = [this](float alpha, float scale) {
    if (TextEx* t = completeText_.Get()) {
      t->SetAlpha(alpha);
      SetScale(&t->GetGameObject(), scale);
    }
  };
  set(0, 3);
  while (TrackTime() < at) co_await platform::async::NextFrame();
  // Shrinks past the final size, from 3 to 0.9, while fading in; the second span brings it back up
  // to 1. Halfway through the first the alpha is 0.5 and the scale 1.95.
  Sequence first = Span(at, at + kCompleteShow, [set](float t) { set(t, Lerp(3.0f, 0.9f, t)); });
  co_await first;
  Sequence second = Span(at + kCompleteShow, at + kCompleteShow + kCompleteSettle,
                [set](float t) { set(1, Lerp(0.9f, 1.0f, t)); });
  co_await second;
  // From here a tap on the screen leads to the title scene instead of skipping.
  isAnimation_ = false;
}

// Falls back to the starting colour when there is no material, as before Initialize and after
// OnDestroy; MainColor does the same with white.
ReincarnationDialog::Color ReincarnationDialog::BlackColor() const {
  return colorChangeMaterial_ ? colorChangeMaterial_->GetColor(Rig::BlackColor) : kBlack;
}

ReincarnationDialog::Color ReincarnationDialog::MainColor() const {
  return colorChangeMaterial_ ? colorChangeMaterial_->GetColor(Rig::MainColor) : kWhite;
}

// The material only stores the colour; the hero changes on screen through ApplyHeroTint, so both
// setters have to end with it.
void ReincarnationDialog::SetBlackColor(Color c) {
  if (colorChangeMaterial_) colorChangeMaterial_->SetColor(Rig::BlackColor, c);
  ApplyHeroTint();
}

void ReincarnationDialog::SetMainColor(Color c) {
  if (colorChangeMaterial_) colorChangeMaterial_->SetColor(Rig::MainColor, c);
  ApplyHeroTint();
}

void ReincarnationDialog::ApplyHeroTint() {
  // The desktop draws the material's two colours as one tint: black over the colour by
  // the black's alpha.
  auto* hero = heroAnimation_.Get();
  if (hero == nullptr) return;
  const Color black = BlackColor();
  const Color main = MainColor();
  // At black alpha 1 the result is the black colour, at 0 the main colour unchanged. The alpha
  // comes from the main colour alone, so fading the black never makes the hero transparent.
  hero->SetColor({Lerp(main.r, black.r, black.a), Lerp(main.g, black.g, black.a), Lerp(main.b, black.b, black.a), main.a});
}

void ReincarnationDialog::SetBackground(Color top, Color bottom) {
  // The colours are kept here as well, so the getters answer even when the gradation object is
  // gone.
  backTop_ = top;
  backBottom_ = bottom;
  if (GradationController* g = backgroundGradation_.Get()) g->SetColor(top, bottom);
}

void ReincarnationDialog::OnDestroy() {
  // The material was cloned or made by Initialize for this dialog, so the dialog destroys it
  // itself. Once the pointer is reset, the colour setters skip the material and the getters use
  // their fallbacks.
  if (colorChangeMaterial_ && colorChangeMaterial_->GetMaterial()) colorChangeMaterial_->GetMaterial()->Destroy();
  colorChangeMaterial_.reset();
  TaskDialog::OnDestroy();
}

}  // namespace Orvane
