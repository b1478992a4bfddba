// The tutorial's look and its presentation steps: the narration dialog with the narrator,
// the dark overlay and its hole, controls lifted above it, the sunburst and the fingers.
#include <utility>

#include "core/AwaitExtensions.h"
#include "core/SoundDefine.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Build.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "shell/Dialogs.h"
#include "shell/TextEx.h"
#include "tutorial/TutorialAwait.h"
#include "tutorial/TutorialManager.h"

namespace Orvane {

using Sequence = platform::async::Sequence;

using platform::engine::GameObject;
using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::ui::Node;

namespace {

constexpr const char* HermitRigKey = "Assets/AssetBundle/UIEffect/TutorialHermit/TutorialHermit_RigData.asset";
constexpr const char* FingerController = "TutorialFinger";
constexpr const char* SunburstController = "TutorialSunburst";
constexpr const char* OverlayController = "TutorialOverlay";

}  // namespace

void TutorialManager::Awake() { BuildView(); }

void TutorialManager::BuildView() {
  // backBlack_ doubles as the mark that the view exists. Awake and Initialize both come here, and
  // whichever runs first builds it.
  if (backBlack_ != nullptr) return;
  GameObject& self = GetGameObject();
  Node root(self);
  root.Fill();
  auto* canvas = self.GetOrAddComponent<platform::ui::Canvas>();
  // GetSortingOrder reads this order back from the canvas, so changing it also moves the controls
  // lifted above the overlay.
  canvas->SetSortingOrder(OverlaySortingOrder);

  // The dark overlay takes every touch that no lifted control takes.
  Node black = root.Child("BackBlack").Fill().AddImage("Tutorial/Overlay", {0, 0, 0, 0.72f});
  black.AddAnimator(OverlayController, true);
  backBlack_ = black.Object().GetComponent<platform::ui::Image>();
  black.AddHole(nullptr);
  backBlackUnmask_ = black.Object().GetComponent<platform::ui::HoleMask>();
  // The hole has to start disabled, because SetBackblack takes an enabled hole as a reason to show
  // the overlay.
  backBlackUnmask_->SetEnabled(false);
  black.Active(false);

  Node overlap = root.Child("Overlap").Fill().AddImage("Tutorial/Overlap", {1, 1, 1, 0.08f});
  // The tint lies over the whole screen, so it must not catch touches meant for the lifted
  // control.
  overlap.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  overlap_ = &overlap.Active(false).Object();

  // The sunburst gets a layer of its own because lifted controls take their order from it: with
  // the sunburst at 110, a pointed-at control stands at 111.
  Node sunLayer = root.Child("SunburstLayer").Fill().SortAbove(SunburstSortingOrder);
  Node sun = sunLayer.Child("Sunburst").Box({420, 420}).AddImage("Tutorial/Sunburst", {1, 0.93f, 0.55f, 0.85f});
  sun.AddAnimator(SunburstController, true);
  sunburst_ = sun.Object().GetComponent<platform::ui::Image>();
  sunburst_->SetRaycastTarget(false);
  sunburstConstraint_ = sun.Object().AddComponent<platform::ui::PositionConstraint>();
  sun.Active(false);

  Node dialogLayer = root.Child("DialogLayer").Fill().SortAbove(DialogSortingOrder);
  Node dialog = dialogLayer.Child("TutorialDialog").Box({1000, 330}).AddAnimator("Dialog", true);
  Node window = dialog.Child("Window").Fill().AddImage("Tutorial/DialogWindow", {0.98f, 0.95f, 0.86f, 1});
  // Taps land on its screen button, which a typed shown text puts away.
  window.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  Node hermit = window.Child("HermitRig").Box({260, 260}, {-360, 40});
  hermit.AddRig(HermitRigKey, "Face", true);
  hermitRig_ = hermit.Object().GetComponent<platform::rig::SkeletonGraphic>();
  // The rig can be missing, and PlayHermit tests for that too, so the narration works without the
  // narrator.
  if (hermitRig_ != nullptr) hermitRig_->SetRaycastTarget(false);
  auto* text = window.Child("Text").Box({640, 250}, {130, 0}).Object().AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta({640, 250});
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->GetTextLabelEx().SetAlignment(platform::ui::TextAnchor::MiddleLeft);
  text->SetFontSize(40);
  text->SetColor({0.2f, 0.15f, 0.1f, 1});
  tutorialText_ = text;
  Node cursor = window.Child("NextCursor").Box({40, 40}, {450, -125}).AddImage("Tutorial/NextCursor", {0.8f, 0.4f, 0.2f, 1});
  cursor.Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  nextCursor_ = &cursor.Active(false).Object();
  Node tap = window.Child("ScreenButton").Fill().AddButton();
  screenButton_ = tap.Object().GetComponent<platform::ui::Button>();
  // The button starts inactive; OpenDialog and OpenDialogAsync switch it on for each text, since
  // an earlier text may have put it away.
  tap.Active(false);
  auto* base = dialog.Object().AddComponent<BaseDialog>();
  base->SetIsCover(false);
  base->SetIsBakckey(false);
  base->SetIsSound(false);
  // The animator was attached by AddAnimator when the dialog node was made, so this lookup depends
  // on that step having run.
  base->SetParts(dialog.Object().GetComponent<platform::ui::Animator>(), nullptr, nullptr, &window.Object());
  tutorialDialog_ = base;
  dialog.Active(false);

  Node fingers = root.Child("FingerLayer").Fill().SortAbove(FingerSortingOrder);
  // Home of both fingers. The moving finger can be lent to another parent, and
  // InactiveMoveFingerArrow brings it back here.
  fingerLayer_ = &fingers.Object();
  Node finger = fingers.Child("FingerArrow").Box({140, 140}).AddAnimator(FingerController, true).AddCanvasGroup(1, false);
  finger.Child("Finger").Box({120, 120}).AddImage("Tutorial/Finger", {1, 1, 1, 1})
      .Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  fingerArrow_ = finger.Object().GetComponent<platform::ui::Animator>();
  // The channel fade works on this group, so it reaches the pointing finger alone. The moving
  // finger below has a group too, but no pointer to it is kept, and a channel change leaves it as
  // it is.
  fingerCanvasGroup_ = finger.Object().GetComponent<platform::ui::CanvasGroup>();
  fingerArrowConstraint_ = finger.Object().AddComponent<platform::ui::PositionConstraint>();
  finger.Active(false);
  Node move = fingers.Child("MoveFinger").Box({140, 140}).AddAnimator(FingerController, true).AddCanvasGroup(1, false);
  move.Child("Finger").Box({120, 120}).AddImage("Tutorial/Finger", {1, 1, 1, 1})
      .Object().GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
  moveFingerAnimator_ = move.Object().GetComponent<platform::ui::Animator>();
  moveFingerConstraint_ = move.Object().AddComponent<platform::ui::PositionConstraint>();
  move.Active(false);
}

GameObject* TutorialManager::TutorialCanvas() const { return fingerLayer_; }

// ---- narration ----

void TutorialManager::PlayHermit(const char* animation) {
  if (hermitRig_ == nullptr) return;
  if (platform::rig::AnimationState* state = hermitRig_->GetAnimationState()) state->SetAnimation(0, animation, true);
}

// Keeps one listener at a time. Were the old one left connected, a tap would also run the previous
// text's action, such as closing the dialog under the new text. An id of 0 means none is
// connected.
void TutorialManager::ReplaceScreenListener(Action listener) {
  if (screenButton_ == nullptr) return;
  if (screenListener_ != 0) screenButton_->OnClick().Disconnect(screenListener_);
  screenListener_ = screenButton_->OnClick().Connect(std::move(listener));
}

void TutorialManager::SetDialog(std::string text, float positionY) {
  // Kept in a member because two later steps read it: the open action, which starts the typing,
  // and SpeakSkip, which shows the full text at once.
  dialogText_ = std::move(text);
  GameObject& dialog = tutorialDialog_->GetGameObject();
  if (auto* rect = dialog.GetComponent<platform::ui::RectTransform>()) {
    // Just the height changes; the dialog keeps its horizontal position.
    Vector2 at = rect->AnchoredPosition();
    at.y = positionY;
    rect->SetAnchoredPosition(at);
  }
  PlayHermit("Speak");
  // Set before the typing starts, so a tap while the dialog is still opening counts as a skip and
  // not as the tap that ends the text.
  isSpeak_ = true;
  // Typing ends: the narrator falls silent.
  auto typed = [this] {
    PlayHermit("Face");
    isSpeak_ = false;
    speakEndFrame_ = platform::engine::Time::FrameCount();
    // isShowText_ is read when the typing ends, so the callers have to set it before SetDialog.
    if (isShowText_ && screenButton_ != nullptr) screenButton_->GetGameObject().SetActive(false);
  };
  // An open dialog types at once, because there is no opening left to run the open action.
  if (dialog.ActiveSelf() && tutorialDialog_->IsOpen()) {
    tutorialText_->Animation(dialogText_, TypingDelay, SeDefine::Talk, typed);
    return;
  }
  // Clears the previous text, which would otherwise show while the dialog opens.
  tutorialText_->SetRichText("");
  // The text types only once the dialog stands open; set first, since a dialog still
  // closing stands open again at once.
  tutorialDialog_->SetOpenAction([this, typed] {
    tutorialText_->Animation(dialogText_, TypingDelay, SeDefine::Talk, typed);
    tutorialDialog_->SetOpenAction(nullptr);
  });
  tutorialDialog_->OpenDialog();
}

void TutorialManager::OpenDialog(std::string text, float positionY, bool isNextCursol) {
  if (nextCursor_ != nullptr) nextCursor_->SetActive(isNextCursol);
  isShowText_ = true;
  SetDialog(std::move(text), positionY);
  // Needed for each shown text, since the end of the previous one's typing switched the button
  // off.
  if (screenButton_ != nullptr) screenButton_->GetGameObject().SetActive(true);
  ReplaceScreenListener([this] { SpeakSkip(); });
}

Sequence TutorialManager::OpenDialogAsync(std::string text, float positionY, bool isClose) {
  if (backBlack_ != nullptr) backBlack_->GetGameObject().SetActive(true);
  isDialogBackblack_ = true;
  // Called after the flag is set, because SetBackblack works out the overlay's visibility from it.
  SetBackblack();
  if (sunburst_ != nullptr && fingerArrow_ != nullptr)
    sunburst_->GetGameObject().SetActive(fingerArrow_->GetGameObject().ActiveSelf());
  // Keeps the screen button active once typing ends; the tap that finishes this wait still has to
  // land on it.
  isShowText_ = false;
  SetDialog(std::move(text), positionY);
  // The cursor marks a text with another to follow, so it is hidden when this text closes the
  // dialog.
  if (nextCursor_ != nullptr) nextCursor_->SetActive(!isClose);
  platform::async::CompletionSource<void> tapped;
  if (screenButton_ != nullptr) screenButton_->GetGameObject().SetActive(true);
  // The listener holds a copy of the completion source that shares its state with the task awaited
  // below. A tap during typing completes the text, and the next one ends the wait: directly, or
  // from the close action when isClose is set.
  ReplaceScreenListener([this, tapped, isClose]() mutable {
    if (isSpeak_) {
      SpeakSkip();
    } else if (isClose) {
      CloseDialog([tapped]() mutable { tapped.TrySetResult(); });
    } else {
      tapped.TrySetResult();
    }
  });
  // No cancellation: a scene that ends first drops this wait with the manager.
  auto task = tapped.GetTask();
  co_await task;
}

void TutorialManager::SpeakSkip() {
  PlayHermit("Face");
  isSpeak_ = false;
  // Recorded so that TouchBegan does not take the skipping tap for a new touch in the same frame.
  speakEndFrame_ = platform::engine::Time::FrameCount();
  if (tutorialText_ == nullptr) return;
  // Before the dialog stands open the typing has not begun: it still types then.
  if (tutorialText_->IsAnimation()) {
    // The typing is stopped before the full text is set, so it cannot go on writing over it.
    tutorialText_->StopAnimation();
    tutorialText_->SetRichText(dialogText_);
  }
  if (isShowText_ && screenButton_ != nullptr) screenButton_->GetGameObject().SetActive(false);
}

// The overlay may outlast the dialog: clearing the flag hides it unless a lifted control or the
// hole still needs it.
void TutorialManager::CloseDialog(Action onCloseAction) {
  isDialogBackblack_ = false;
  SetBackblack();
  tutorialDialog_->SetCloseAction([this, onCloseAction = std::move(onCloseAction)] {
    // The button goes once the dialog has closed, and before the caller's action runs, so an
    // action that opens the next text can switch it on again.
    if (screenButton_ != nullptr) screenButton_->GetGameObject().SetActive(false);
    if (onCloseAction) onCloseAction();
  });
  tutorialDialog_->CloseDialog();
}

// ---- overlay and lifted controls ----

void TutorialManager::SetBackblack() {
  if (backBlack_ == nullptr) return;
  // Three independent reasons keep the overlay up: a lifted control, a waiting narration and an
  // open hole. Whoever changes one of them has to call this method again.
  const bool shown = !canvasList_.empty() || isDialogBackblack_ || backBlackUnmask_->Enabled();
  backBlack_->GetGameObject().SetActive(shown);
}

// One above the chosen layer: 101 for the overlay at 100, 111 for the sunburst at 110, and 1 when
// no canvas is found. CanvasDestroy also uses the number to tell which kind of lift a control is
// under.
int TutorialManager::GetSortingOrder(bool isSunburst) const {
  const platform::ui::Graphic* layer = isSunburst ? static_cast<platform::ui::Graphic*>(sunburst_) : backBlack_;
  const platform::ui::Canvas* canvas = layer != nullptr ? platform::ui::Canvas::Of(layer->GetGameObject()) : nullptr;
  return 1 + (canvas != nullptr ? canvas->SortingOrder() : 0);
}

// Returns whether the control was already lifted. A repeated lift keeps the first record, and with
// it the original sorting, and changes just the order.
bool TutorialManager::AddCanvas(GameObject* gameObject, bool isSunburst) {
  if (gameObject == nullptr) return false;
  const uint64_t key = gameObject->InstanceId();
  auto found = canvasList_.find(key);
  const bool present = found != canvasList_.end();
  if (!present) {
    LiftedCanvas lifted;
    platform::ui::Canvas* own = gameObject->GetComponent<platform::ui::Canvas>();
    // Three cases follow: a canvas of the control's own has its sorting saved, a missing one is
    // added, and one left from an earlier lift counts as added so that it is not mistaken for the
    // control's own.
    if (own != nullptr && !leftCanvases_.contains(key)) {
      // Borrowed: the control's own canvas, or one a lift of its list set.
      lifted.overrideSorting = own->OverrideSorting();
      lifted.sortingOrder = own->SortingOrder();
    } else if (own == nullptr) {
      own = gameObject->AddComponent<platform::ui::Canvas>();
      lifted.added = true;
    } else {
      lifted.added = true;
    }
    leftCanvases_.erase(key);
    own->SetOverrideSorting(true);
    lifted.canvas = own;
    found = canvasList_.emplace(key, lifted).first;
    // The new record is already in the list here, which is what makes the overlay appear.
    SetBackblack();
  }
  // Runs for repeated lifts too: a control first lifted to 101 moves to 111 when the finger points
  // at it. The handle gives null if the canvas is gone.
  if (platform::ui::Canvas* c = found->second.canvas.Get()) c->SetSortingOrder(GetSortingOrder(isSunburst));
  return present;
}

void TutorialManager::CanvasDestroy(GameObject* gameObject, bool isSunburst) {
  if (gameObject == nullptr) return;
  const uint64_t key = gameObject->InstanceId();
  auto found = canvasList_.find(key);
  if (found == canvasList_.end()) {
    // Only a canvas an earlier lift of this tutorial left behind goes; the control's own stays.
    if (leftCanvases_.erase(key) > 0)
      if (auto* c = gameObject->GetComponent<platform::ui::Canvas>()) platform::engine::Destroy(c);
    return;
  }
  platform::ui::Canvas* canvas = found->second.canvas.Get();
  // A release of the other kind is ignored. A control lifted to 101 and then raised to 111 by its
  // finger survives DestroyFrontObject, which looks for 101, and is put down by
  // InactiveFingerArrow, which looks for 111.
  if (canvas != nullptr && canvas->SortingOrder() != GetSortingOrder(isSunburst)) return;
  // Copied first, because erasing the entry invalidates the iterator the values are read through.
  const LiftedCanvas lifted = found->second;
  canvasList_.erase(found);
  if (canvas != nullptr) {
    // A borrowed canvas gets its saved sorting back. An added one stays, switched off and noted in
    // leftCanvases_, while the control is active in the scene, and is destroyed when it is not.
    if (!lifted.added) {
      canvas->SetOverrideSorting(lifted.overrideSorting);
      canvas->SetSortingOrder(lifted.sortingOrder);
    } else if (gameObject->ActiveInHierarchy()) {
      canvas->SetOverrideSorting(false);
      leftCanvases_.insert(key);
    } else {
      platform::engine::Destroy(canvas);
    }
  }
  SetBackblack();
}

void TutorialManager::SetFrontObject(GameObject* gameObject, bool isUnmask) {
  if (gameObject == nullptr) return;
  // With isUnmask the control keeps its own canvas and shows through a hole in the overlay. There
  // is one hole, so a new target replaces the previous one.
  if (isUnmask) {
    backBlackUnmask_->SetTarget(gameObject->GetComponent<platform::ui::RectTransform>());
    backBlackUnmask_->SetEnabled(true);
    SetBackblack();
  } else {
    AddCanvas(gameObject, false);
  }
  // Shows the sunburst again just when a finger is already pointing and its last call asked for
  // one.
  sunburst_->GetGameObject().SetActive(fingerArrow_->GetGameObject().ActiveSelf() && isActiveSunburst_);
}

void TutorialManager::DestroyFrontObject(GameObject* gameObject) {
  if (gameObject == nullptr) return;
  // Both ways of bringing a control forward are undone here, so the caller need not remember which
  // was used.
  CanvasDestroy(gameObject, false);
  platform::ui::RectTransform* target = backBlackUnmask_->Target();
  // The hole closes just for the control it points at; releasing another control leaves it open.
  if (target != nullptr && &target->GetGameObject() == gameObject) {
    backBlackUnmask_->SetTarget(nullptr);
    backBlackUnmask_->SetEnabled(false);
    SetBackblack();
  }
}

// ---- fingers ----

Vector2 TutorialManager::CenterOffset(const GameObject& gameObject) {
  const auto* rect = gameObject.GetComponent<platform::ui::RectTransform>();
  if (rect == nullptr) return {};
  const Vector2 pivot = rect->Pivot();
  const platform::engine::Rect r = rect->GetRect();
  const Vector2 size{r.width, r.height};
  const Vector3 scale = gameObject.GetTransform().LocalScale();
  // A pivot of (0, 1) on a 200 by 100 rect at scale 2 gives (200, -100), and a centred pivot gives
  // zero. The object's own scale is included but not its parents', so the offset is in the
  // parent's space.
  return {(0.5f - pivot.x) * size.x * scale.x, (0.5f - pivot.y) * size.y * scale.y};
}

void TutorialManager::SetPositionConstraint(platform::ui::PositionConstraint& constraint, GameObject& gameObject,
                                            Vector2 position) {
  platform::ui::ConstraintSource source;
  source.source = &gameObject;
  source.weight = 1;
  // Reuses slot 0 so that the constraint follows one object, however often it is pointed somewhere
  // new.
  if (constraint.SourceCount() > 0)
    constraint.SetSource(0, source);
  else
    constraint.AddSource(source);
  constraint.SetTranslationOffset({position.x, position.y, 0});
}

void TutorialManager::ResetPositionConstraint(platform::ui::PositionConstraint& constraint) {
  if (constraint.SourceCount() > 0) constraint.RemoveSource(0);
}

void TutorialManager::ActiveFingerArrow(GameObject* gameObject, Vector2 addPosition, float angle, bool isActiveSunburst,
                                        ChannelType activeChannel, bool isUnmask) {
  if (gameObject == nullptr) return;
  // Remembered for SetFrontObject, which decides later whether the sunburst returns.
  isActiveSunburst_ = isActiveSunburst;
  // Clears the previous pointing first. A control lifted by SetFrontObject keeps its canvas here,
  // because its order is that of the overlay and not of the sunburst.
  InactiveFingerArrow(gameObject);
  if (!isUnmask) AddCanvas(gameObject, true);
  // Has to follow AddCanvas: the first lift is what activates the overlay, and the sunburst shows
  // just while the overlay is active.
  sunburst_->GetGameObject().SetActive(isActiveSunburst && backBlack_->GetGameObject().ActiveSelf() && !isUnmask);
  overlap_->SetActive(!isUnmask);
  GameObject& finger = fingerArrow_->GetGameObject();
  finger.SetActive(true);
  fingerArrow_->Play("Animation");
  finger.GetTransform().SetLocalEulerAngles({0, 0, angle});
  const Vector2 center = CenterOffset(*gameObject);
  SetPositionConstraint(*sunburstConstraint_, *gameObject, center);
  // The finger stands off the centre by addPosition while the sunburst sits on it: centre (100,
  // 50) with (0, 80) added puts the finger at (100, 130).
  SetPositionConstraint(*fingerArrowConstraint_, *gameObject, {center.x + addPosition.x, center.y + addPosition.y});
  fingerChannelType_ = activeChannel;
  // Comes after the channel is stored, since the finger's visibility is worked out from it.
  StartFingerSequence(true);
}

void TutorialManager::InactiveFingerArrow(GameObject* gameObject) {
  // A null control ends this call early, but the lines below still hide the finger and the
  // sunburst.
  CanvasDestroy(gameObject, true);
  sunburst_->GetGameObject().SetActive(false);
  overlap_->SetActive(false);
  fingerArrow_->GetGameObject().SetActive(false);
  ResetPositionConstraint(*sunburstConstraint_);
  ResetPositionConstraint(*fingerArrowConstraint_);
}

void TutorialManager::StartFingerSequence(bool force) {
  // A running fade is stopped first; otherwise two fades could pull the alpha in opposite
  // directions.
  if (fingerSequence_.IsRunning()) platform::async::StopCoroutine(fingerSequence_);
  fingerSequence_ = {};
  // A finger with channel None shows in every channel, any other just while its own channel is
  // open.
  const bool shown = fingerChannelType_ == ChannelType::None || fingerChannelType_ == nowChannelType_;
  // Forced calls set the alpha at once, so a new finger does not fade in from the state the last
  // one left.
  if (force) {
    if (fingerCanvasGroup_ != nullptr) fingerCanvasGroup_->SetAlpha(shown ? 1.0f : 0.0f);
    return;
  }
  if (IsActiveAndEnabled()) fingerSequence_ = platform::async::StartCoroutine(*this, FingerSequence(shown));
}

Sequence TutorialManager::FingerSequence(bool isAdd) {
  platform::ui::CanvasGroup* group = fingerCanvasGroup_;
  if (group == nullptr) co_return;
  // At 5 per second a full fade takes 0.2 seconds, or four steps of 0.25 at 0.05 seconds a frame.
  // An alpha already at its end skips the loop.
  while (isAdd ? group->Alpha() < 1 : group->Alpha() > 0) {
    group->SetAlpha(group->Alpha() + (isAdd ? 1.0f : -1.0f) * FingerFadeSpeed * platform::engine::Time::DeltaTime());
    co_await platform::async::NextFrame();
  }
  // The last step can overshoot, so the exact end value is set here.
  group->SetAlpha(isAdd ? 1.0f : 0.0f);
}

void TutorialManager::ActiveMoveFingerArrow(GameObject* gameObject, GameObject* parent, Vector2 addPosition, float angle) {
  if (gameObject == nullptr) return;
  GameObject& finger = moveFingerAnimator_->GetGameObject();
  finger.SetActive(true);
  moveFingerAnimator_->Play("Animation");
  finger.GetTransform().SetLocalEulerAngles({0, 0, angle});
  if (parent != nullptr) finger.SetParent(parent, false);
  // Last among its siblings, the finger is drawn over the others in its new parent.
  finger.SetAsLastSibling();
  while (moveFingerConstraint_->SourceCount() > 0) moveFingerConstraint_->RemoveSource(0);
  // The constraint was emptied just above because InactiveMoveFingerArrow and Slide leave the
  // finger without setting it up for the next control.
  const Vector2 center = CenterOffset(*gameObject);
  platform::ui::ConstraintSource source;
  source.source = gameObject;
  source.weight = 1;
  moveFingerConstraint_->AddSource(source);
  moveFingerConstraint_->SetTranslationOffset({center.x + addPosition.x, center.y + addPosition.y, 0});
}

void TutorialManager::InactiveMoveFingerArrow() {
  GameObject& finger = moveFingerAnimator_->GetGameObject();
  // Taken back before it is hidden, so the finger does not stay under a parent that may be
  // destroyed with its own screen.
  finger.SetParent(fingerLayer_, false);
  finger.SetAsLastSibling();
  finger.SetActive(false);
}

// ---- compound steps ----

Sequence TutorialManager::SetFrontAndFingerArrow(GameObject* gameObject, Terms terms, Vector2 addPosition, float angle,
                                                 bool isActiveSunburst, bool isUnmask, ChannelType activeChannel) {
  // When the goal is already met nothing is shown, which spares the player a flash of overlay and
  // finger.
  if (terms()) co_return;
  SetFrontObject(gameObject, isUnmask);
  ActiveFingerArrow(gameObject, addPosition, angle, isActiveSunburst, activeChannel, isUnmask);
  TUTORIAL_AWAIT(WaitUntil(terms));
  // Both releases are needed: this one closes a hole, while a canvas raised for the finger is put
  // down by the next call.
  DestroyFrontObject(gameObject);
  InactiveFingerArrow(gameObject);
}

Sequence TutorialManager::SetMoveFingerArrow(GameObject* gameObject, GameObject* parent, Terms terms1, Terms terms2,
                                             Vector2 addPosition, float angle, bool* result) {
  ActiveMoveFingerArrow(gameObject, parent, addPosition, angle);
  // True is also the answer for a single condition, since that wait ends just when terms1 holds.
  // The variable lives in the coroutine's frame, so its address stays valid across the wait.
  bool value = true;
  // An empty terms2 has to be kept out of the two-condition wait, because calling an empty
  // function throws.
  if (terms2) {
    TUTORIAL_AWAIT(WaitUntil(terms1, terms2, &value));
  } else {
    TUTORIAL_AWAIT(WaitUntil(terms1));
  }
  InactiveMoveFingerArrow();
  if (result != nullptr) *result = value;
}

Sequence TutorialManager::Slide(GameObject* gameObject, GameObject* parent, FingureSlideType type, Terms terms) {
  while (moveFingerConstraint_->SourceCount() > 0) moveFingerConstraint_->RemoveSource(0);
  // Without a control the finger goes to the world origin.
  Vector3 point{};
  if (gameObject != nullptr) {
    const Vector2 center = CenterOffset(*gameObject);
    const Vector3 local = gameObject->GetTransform().LocalPosition();
    // The centre is worked out in the parent's space and then turned into a world position: local
    // (50, 0) plus offset (100, 50) gives (150, 50) before the parent's transform. Without a
    // parent the two are the same.
    const Vector3 at{local.x + center.x, local.y + center.y, local.z};
    const platform::engine::Transform* space = gameObject->GetTransform().Parent();
    point = space != nullptr ? space->TransformPoint(at) : at;
  }
  GameObject& finger = moveFingerAnimator_->GetGameObject();
  finger.SetActive(true);
  const char* state = "Animation";
  switch (type) {
    case FingureSlideType::Up: state = "SlideUp"; break;
    case FingureSlideType::Down: state = "SlideDown"; break;
    case FingureSlideType::Right: state = "SlideRight"; break;
    case FingureSlideType::Left: state = "SlideLeft"; break;
  }
  moveFingerAnimator_->Play(state);
  if (parent != nullptr) finger.SetParent(parent, false);
  finger.SetAsLastSibling();
  // Set after the change of parent, which would otherwise move the finger away from this world
  // position. The constraint was emptied at the start so that it cannot pull the finger back to a
  // control.
  finger.GetTransform().SetPosition(point);
  finger.GetTransform().SetLocalEulerAngles({0, 0, 0});
  // The finger is still showing when this wait ends; InactiveMoveFingerArrow is what hides it.
  TUTORIAL_AWAIT(WaitUntil(terms));
}

}  // namespace Orvane
