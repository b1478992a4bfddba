/*
 * Opens a batch of treasure boxes one after another, with each box running its own opening. Create
 * builds the tree and Initialize hooks up the tap; StartAnimation then fills list_ through
 * TakeBox, places the boxes by Layout and starts one coroutine that opens them and, when the
 * content is taller than the view, another that scrolls after them. A box reports its progress
 * through isAnimation_ and isOpenAnimation_, which those coroutines poll. The show's own
 * isAnimation_ decides whether a tap skips or closes, and Close returns the boxes to pool_ for the
 * next show.
 */
#include "screens/hero/substatus/SacredBoxOpenAnimationScroll.h"

#include <algorithm>
#include <deque>

#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "shell/SoundManager.h"
#include "state/characters/SacredTreasureStatusController.h"
#include "state/player/StateServices.h"
#include "store/master/HeroScreensAnimatorCheck.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Vector2;
using platform::ui::Node;
namespace Anim = Data::HeroScreensAnimators;

namespace {

// A rarity without an entry in the table counts as kind 0, which SoundOf and BoxColour handle as
// their default case.
int KindOf(RarityType rarity) {
  const auto& table = SacredTreasureStatusController::TreasureBoxList;
  const auto it = table.find(rarity);
  return it == table.end() ? 0 : it->second;
}

SeDefine SoundOf(int kind) {
  switch (kind) {
    case 1: return SeDefine::EpicTreasureOpen;
    case 2: return SeDefine::UltimateTreasureOpen;
    default: return SeDefine::NormalTreasureOpen;
  }
}

// A null animator, one without a controller and one whose layer 0 lacks the state give false, so
// callers may use the animator right after a true.
bool HasState(const platform::ui::Animator* animator, const char* state) {
  const platform::ui::AnimatorController* c = animator != nullptr ? animator->RuntimeAnimatorController() : nullptr;
  return c != nullptr && c->FindState(0, state) != nullptr;
}

platform::engine::Color BoxColour(int kind) {
  switch (kind) {
    case 1: return {0.75f, 0.5f, 0.9f, 1};
    case 2: return {1, 0.55f, 0.55f, 1};
    default: return {0.7f, 0.55f, 0.35f, 1};
  }
}

}  // namespace

// ---- SacredBoxOpenAnimation ----

void SacredBoxOpenAnimation::SetData(SacredTreasureStatusData* data) {
  // A box from the pool may still have a coroutine from its last show, which would go on changing
  // the flags reset below.
  platform::async::StopCoroutine(opening_);
  boxKind_ = data != nullptr ? KindOf(data->Rarity()) : 0;
  if (platform::ui::Image* icon = itemIcon_.Get()) {
    // Data without a sprite leaves the former picture in place; the icon stays hidden either way
    // until the box opens.
    if (data != nullptr && data->IconSprite()) icon->SetSprite(data->IconSprite()->Key());
    icon->GetGameObject().SetActive(false);
  }
  if (platform::ui::Image* box = boxImage_.Get()) box->SetColor(BoxColour(boxKind_));
  isAnimation_ = false;
  isOpenAnimation_ = false;
  if (platform::ui::Animator* a = animator_.Get(); HasState(a, Anim::SacredBoxWaitState))
    a->Play(Anim::SacredBoxWaitState, 0, 0);
}

void SacredBoxOpenAnimation::PlayEffect() {
  auto* rig = dynamic_cast<platform::rig::SkeletonGraphic*>(effect_.Get());
  platform::rig::AnimationState* state = rig != nullptr ? rig->GetAnimationState() : nullptr;
  if (state == nullptr) return;
  // Old tracks go first so nothing of an earlier play mixes in. The pose is then reset and the new
  // animation applied at once, so the next frame drawn already belongs to this play.
  state->ClearTracks();
  state->SetAnimation(0, EffectAnimationName, false);
  rig->SetToSetupPose();
  if (platform::rig::Skeleton* skeleton = rig->GetSkeleton()) state->Apply(*skeleton);
}

void SacredBoxOpenAnimation::StartAnimation() {
  // Set before the coroutine starts, because OnAnimationEvent and StartOpen test it and
  // OpeningSequence takes a box with it cleared as finished.
  isAnimation_ = true;
  PlayEffect();
  platform::async::StopCoroutine(opening_);
  opening_ = platform::async::StartCoroutine(*this, Opening());
}

platform::async::Sequence SacredBoxOpenAnimation::Opening() {
  platform::ui::Animator* animator = animator_.Get();
  if (!HasState(animator, Anim::SacredBoxOpenState)) {
    // Without an open state, fixed times stand in for the clip: the box opens at 0.35 s and the
    // opening ends 0.25 s later, at 0.6 s.
    co_await platform::async::WaitForSeconds(OpenMomentTime);
    StartOpen();
    co_await platform::async::WaitForSeconds(OpenEndTime - OpenMomentTime);
    isAnimation_ = false;
    co_return;
  }
  // The clip's event opens the box; its end ends the opening.
  animator->Play(Anim::SacredBoxOpenState, 0, 0);
  // Evaluates the animator now, so that the open state is current when the wait below first looks;
  // otherwise its name test could end the wait at once.
  animator->Update(0);
  Handle<platform::ui::Animator> held(animator);
  // Ends when the clip has played through, when the animator has moved to another state or when it
  // no longer exists.
  platform::async::WaitUntil ended([held] {
    platform::ui::Animator* a = held.Get();
    if (a == nullptr) return true;
    const platform::ui::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return !info.IsName(Anim::SacredBoxOpenState) || info.normalizedTime >= 1;
  });
  co_await ended;
  // A clip without the event still shows what the box held.
  if (!isOpenAnimation_) StartOpen();
  // Cleared after the late StartOpen above, which plays its sound only while this flag is set.
  isAnimation_ = false;
}

// Returns true for its own event even when it ignores it. The flags keep the event from opening a
// box twice or from acting after ForceAnimationComplete.
bool SacredBoxOpenAnimation::OnAnimationEvent(const std::string& functionName, int) {
  if (functionName != Anim::SacredBoxStartOpenEvent) return false;
  if (isAnimation_ && !isOpenAnimation_) StartOpen();
  return true;
}

void SacredBoxOpenAnimation::StartOpen() {
  isOpenAnimation_ = true;
  if (platform::ui::Image* icon = itemIcon_.Get()) icon->GetGameObject().SetActive(true);
  // Outside a running opening the icon appears without a sound. The counter goes up even when
  // there is no sound manager.
  if (!isAnimation_) return;
  ++openSounds_;
  if (SoundManager* sound = StateServices::Sound()) sound->PlayUISe(SoundOf(boxKind_));
}

// Works at whatever stage the box is in, even before its turn has come. isAnimation_ is cleared
// before the clip is moved, so a start event fired by that move plays no sound.
void SacredBoxOpenAnimation::ForceAnimationComplete() {
  platform::async::StopCoroutine(opening_);
  isAnimation_ = false;
  isOpenAnimation_ = true;
  // Every box shows its opened look at once.
  if (platform::ui::Animator* a = animator_.Get(); HasState(a, Anim::SacredBoxOpenState)) {
    a->Play(Anim::SacredBoxOpenState, 0, 1);
    a->Update(0);
  }
  if (platform::ui::Image* icon = itemIcon_.Get()) icon->GetGameObject().SetActive(true);
}

// ---- SacredBoxShowTrigger ----

platform::ui::ScrollRect* SacredBoxShowTrigger::ScrollingView() const {
  // A disabled scroll view counts as none. StartAnimation disables it when the boxes fit, which
  // turns the drag handlers below into no-ops.
  platform::ui::ScrollRect* view = view_.Get();
  return view != nullptr && view->Enabled() ? view : nullptr;
}

void SacredBoxShowTrigger::OnInitializePotentialDrag(platform::ui::PointerEventData& e) {
  if (platform::ui::ScrollRect* view = ScrollingView()) view->OnInitializePotentialDrag(e);
}

void SacredBoxShowTrigger::OnBeginDrag(platform::ui::PointerEventData& e) {
  if (platform::ui::ScrollRect* view = ScrollingView()) view->OnBeginDrag(e);
}

void SacredBoxShowTrigger::OnDrag(platform::ui::PointerEventData& e) {
  if (platform::ui::ScrollRect* view = ScrollingView()) view->OnDrag(e);
}

void SacredBoxShowTrigger::OnEndDrag(platform::ui::PointerEventData& e) {
  if (platform::ui::ScrollRect* view = ScrollingView()) view->OnEndDrag(e);
}

// ---- SacredBoxOpenAnimationScroll ----

SacredBoxOpenAnimationScroll* SacredBoxOpenAnimationScroll::Create(const std::string& name, GameObject* parent) {
  Node root = Node::Under(parent, name);
  root.Fill().AddImage({}, {0, 0, 0, 0.8f});
  auto* show = root.Object().AddComponent<SacredBoxOpenAnimationScroll>();
  Node view = root.Child("View");
  view.Box({730, 1200}).AddMask();
  Node content = view.Child("Content");
  // 690 is ContentHeight for one row; StartAnimation sets the real height and anchors for its
  // boxes.
  content.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size({730, 690});
  view.AddScrollView(&content.Rect(), false, true);
  show->scroll_ = view.Object().GetComponent<platform::ui::ScrollRect>();
  // Created after the view, so this transparent button lies over the boxes and takes the touches;
  // the trigger on the same object passes drags on to the view.
  Node screen = root.Child("ScreenButton");
  screen.Fill().AddImage({}, {1, 1, 1, 0}).AddButton();
  show->screenButton_ = screen.Object().GetComponent<platform::ui::Button>();
  screen.Object().AddComponent<SacredBoxShowTrigger>()->SetView(show->scroll_.Get());
  root.Object().SetActive(false);
  return show;
}

void SacredBoxOpenAnimationScroll::Initialize() {
  Handle<SacredBoxOpenAnimationScroll> self(this);
  if (platform::ui::Button* button = screenButton_.Get()) {
    // Clearing first keeps a repeated Initialize from connecting the tap twice, which would skip
    // and close with one touch.
    button->OnClick().Clear();
    button->OnClick().Connect([self] {
      if (SacredBoxOpenAnimationScroll* s = self.Get()) s->OnScreenTap();
    });
  }
}

// Fills rows of four, then evens out the last two until they differ by at most one: five goes from
// 4, 1 to 3, 2 and nine from 4, 4, 1 to 4, 3, 2. A count of zero or less gives no rows.
std::vector<int> SacredBoxOpenAnimationScroll::Rows(int count) {
  std::vector<int> rows;
  for (int left = count; left > 0; left -= WidthItemMaxCount) rows.push_back(std::min(left, WidthItemMaxCount));
  if (count > WidthItemMaxCount)
    while (rows.size() >= 2 && rows[rows.size() - 2] >= rows.back() + 2) {
      --rows[rows.size() - 2];
      ++rows.back();
    }
  return rows;
}

std::vector<Vector2> SacredBoxOpenAnimationScroll::Layout(int count) {
  std::vector<Vector2> at;
  const std::vector<int> rows = Rows(count);
  for (size_t r = 0; r < rows.size(); ++r) {
    const float y = AnimationIconStartPosition.y + AnimationIconPositionDistance.y * static_cast<float>(r);
    // A short row moves right by half a step for each missing box, which centres it under a full
    // one. For five boxes the row of three starts at 102 + 73 = 175 and the row of two at 102 +
    // 146 = 248, both centred on x 321.
    const float x0 = AnimationIconStartPosition.x +
                     AnimationIconPositionDistance.x * 0.5f * static_cast<float>(WidthItemMaxCount - rows[r]);
    for (int i = 0; i < rows[r]; ++i) at.push_back({x0 + AnimationIconPositionDistance.x * static_cast<float>(i), y});
  }
  return at;
}

// Pooled boxes are used first, and handles whose box no longer exists are dropped on the way; a
// new box is built when none is left.
SacredBoxOpenAnimation* SacredBoxOpenAnimationScroll::TakeBox() {
  while (!pool_.empty()) {
    Handle<SacredBoxOpenAnimation> box = pool_.back();
    pool_.pop_back();
    if (box) return box.Get();
  }
  platform::ui::ScrollRect* view = scroll_.Get();
  Node box = Node::Under(view != nullptr ? &view->Content()->GetGameObject() : &GetGameObject(), "SacredBox");
  box.Anchors({0, 1}, {0, 1}).Size({130, 130});
  Node image = box.Child("Box");
  image.Box({120, 110}).AddImage();
  Node icon = box.Child("Icon");
  icon.Box({90, 90}, {0, 20}).AddImage();
  Node effect = box.Child("Effect").Box({200, 200}).AddRig(SacredBoxOpenAnimation::EffectRig);
  box.AddAnimator(Anim::SacredBoxController);
  auto* made = box.Object().AddComponent<SacredBoxOpenAnimation>();
  made->SetParts(icon.Object().GetComponent<platform::ui::Image>(), image.Object().GetComponent<platform::ui::Image>(),
                 box.Object().GetComponent<platform::ui::Animator>());
  if (auto* rig = effect.Object().GetComponent<platform::rig::SkeletonGraphic>()) {
    rig->SetRaycastTarget(false);
    made->SetEffect(rig);
  }
  return made;
}

void SacredBoxOpenAnimationScroll::StartAnimation(const std::vector<SacredTreasureStatusData*>& list,
                                                  std::function<void()> onCloseCallback) {
  onCloseCallback_ = std::move(onCloseCallback);
  GetGameObject().SetActive(true);
  isAnimation_ = true;
  const std::vector<Vector2> at = Layout(static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) {
    SacredBoxOpenAnimation* box = TakeBox();
    box->GetGameObject().SetActive(true);
    // Boxes are appended, so list_ must be empty when a show starts; Close sees to that.
    list_.emplace_back(box);
    box->SetData(list[i]);
    if (platform::ui::RectTransform* rect = box->LayoutRect()) rect->SetAnchoredPosition(at[i]);
  }
  const int rows = static_cast<int>(Rows(static_cast<int>(list.size())).size());
  if (platform::ui::ScrollRect* view = scroll_.Get()) {
    platform::ui::RectTransform* content = view->Content();
    const float height = ContentHeight(std::max(rows, 1));
    const float viewport = view->GetGameObject().GetComponent<platform::ui::RectTransform>()->GetRect().height;
    // In the 1200-high view from Create, four rows need 690 + 3 * 150 = 1140 and sit centred with
    // scrolling off; five need 1290, so the content hangs from the top and scrolls.
    const bool tall = height > viewport;
    content->SetAnchorMin({0.5f, tall ? 1.0f : 0.5f});
    content->SetAnchorMax({0.5f, tall ? 1.0f : 0.5f});
    content->SetPivot({0.5f, tall ? 1.0f : 0.5f});
    content->SetSizeDelta({730, height});
    content->SetAnchoredPosition({0, 0});
    view->SetEnabled(tall);
  }
  opening_ = platform::async::StartCoroutine(*this, OpeningSequence());
  if (IsScrollEnabled()) follow_ = platform::async::StartCoroutine(*this, FollowSequence());
}

bool SacredBoxOpenAnimationScroll::IsScrollEnabled() const {
  platform::ui::ScrollRect* view = scroll_.Get();
  return view != nullptr && view->Enabled();
}

platform::async::Sequence SacredBoxOpenAnimationScroll::OpeningSequence() {
  co_await platform::async::WaitForSeconds(FirstWait);
  for (size_t i = 0; i < list_.size(); ++i) {
    if (SacredBoxOpenAnimation* box = list_[i].Get()) box->StartAnimation();
    co_await platform::async::WaitForSeconds(StepWait);
  }
  for (;;) {
    // The boxes run on their own coroutines, so the show waits until none reports an opening; a
    // destroyed box counts as done. From then on a tap closes instead of skipping.
    const bool opening = std::any_of(list_.begin(), list_.end(), [](const Handle<SacredBoxOpenAnimation>& b) {
      return b.Get() != nullptr && b->IsAnimation();
    });
    if (!opening) break;
    co_await platform::async::NextFrame();
  }
  isAnimation_ = false;
}

platform::async::Sequence SacredBoxOpenAnimationScroll::FollowSequence() {
  for (size_t i = 0; i < list_.size(); ++i) {
    while (list_[i].Get() != nullptr && !list_[i]->IsOpenAnimation()) co_await platform::async::NextFrame();
    platform::ui::ScrollRect* view = scroll_.Get();
    SacredBoxOpenAnimation* box = list_[i].Get();
    if (view == nullptr || box == nullptr) co_return;
    const float y = box->LayoutRect()->AnchoredPosition().y;
    const float h = view->GetGameObject().GetComponent<platform::ui::RectTransform>()->GetRect().height;
    // Puts the box's position 150 above the view's lower edge. With a height of 1200, a sixth-row
    // box at y -1095 gives 45, while a fifth-row one at -945 gives -105 and needs no move.
    const float target = -(y + h - 150);
    platform::ui::RectTransform* content = view->Content();
    const float start = content->AnchoredPosition().y;
    // The view moves only downwards: later boxes of the same row give the same target, and a
    // player who has dragged further isn't pulled back.
    if (!(start < target)) continue;
    float elapsed = 0;
    while (elapsed < FollowTime) {
      const float u = elapsed / FollowTime;
      // Cubic ease-out: halfway through the time, u = 0.5 gives 1 - 0.125 = 0.875 of the way.
      const float f = std::clamp(1 + (u - 1) * (u - 1) * (u - 1), 0.0f, 1.0f);
      content->SetAnchoredPosition({content->AnchoredPosition().x, start + f * (target - start)});
      co_await platform::async::NextFrame();
      elapsed += platform::engine::Time::DeltaTime();
    }
    content->SetAnchoredPosition({content->AnchoredPosition().x, target});
  }
}

void SacredBoxOpenAnimationScroll::SkipAnimation() {
  // Both sequences stop before the boxes are completed; the opening one would otherwise go on to
  // start the remaining boxes again.
  platform::async::StopCoroutine(opening_);
  platform::async::StopCoroutine(follow_);
  for (auto& box : list_)
    if (SacredBoxOpenAnimation* b = box.Get()) b->ForceAnimationComplete();
  isAnimation_ = false;
}

void SacredBoxOpenAnimationScroll::OnScreenTap() {
  if (isAnimation_)
    SkipAnimation();
  else
    Close();
}

void SacredBoxOpenAnimationScroll::Close() {
  // A second call on a closed show returns here, so the close callback doesn't run twice.
  if (!GetGameObject().ActiveSelf()) return;
  platform::async::StopCoroutine(opening_);
  platform::async::StopCoroutine(follow_);
  for (auto& box : list_)
    if (SacredBoxOpenAnimation* b = box.Get()) {
      b->GetGameObject().SetActive(false);
      pool_.push_back(box);
    }
  list_.clear();
  isAnimation_ = false;
  GetGameObject().SetActive(false);
  // Runs last and from a local, so the callback may start a new show: that call finds list_ empty
  // and can store its own callback while this one is still running.
  if (auto done = std::move(onCloseCallback_)) done();
}

}  // namespace Orvane
