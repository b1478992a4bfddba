/*
 * Builds the gold counter, the hero level panel and the level-up effects as object trees in code,
 * then keeps them in step with game data or with an elapsed time handed in. The counter and the
 * panel subscribe to callbacks of the data they show, and drop those subscriptions when they are
 * rebound or destroyed. The effects hold no data binding: a caller starts them with the time
 * already elapsed, and they either join the animation at that point or go to their resting state.
 * Parts are held through handles and tested before use, so a part that is gone is skipped.
 */
#include "ui/widgets/Counters.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "core/NumberUnit.h"
#include "core/SoundDefine.h"
#include "platform/async/Waits.h"
#include "platform/config/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "shell/AppRootAccess.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusData.h"
#include "terms/ScriptLocalization.h"

namespace Orvane {

using platform::engine::GameObject;
namespace Common = ScriptLocalization::Common;

namespace {
// The map lives inside the function so that it exists from the first use on, whatever the order in
// which static objects of different files are built.
std::map<std::string, std::shared_ptr<const platform::ui::AnimatorController>>& Controllers() {
  static std::map<std::string, std::shared_ptr<const platform::ui::AnimatorController>> controllers;
  return controllers;
}
// The registration is a side effect of initializing this constant. Clearing the map drops only the
// cache's own references; a controller still shared elsewhere lives on, and the next request for
// its file loads it anew.
const bool kResetRegistered =
    platform::engine::ProcessState::Register("ui.widget_controllers", [] { Controllers().clear(); });

// Makes a child text that ignores raycasts, so it does not catch input meant for what lies beneath
// it.
TextEx* Label(GameObject& parent, const char* name, platform::engine::Vector2 size, platform::engine::Vector2 at,
              float fontSize) {
  auto* text = GameObject::Create(name, &parent)->AddComponent<TextEx>();
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->SetFontSize(fontSize);
  return text;
}

// Turns degrees into the radians that std::sin and std::cos expect; 85 degrees becomes about
// 1.4835.
float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

std::shared_ptr<const platform::ui::AnimatorController> WidgetController(const char* file) {
  (void)kResetRegistered;
  // The reference points into the map, so the assignment below fills the cache entry itself. A
  // failed load leaves the entry null, which means the next call for that file tries again and
  // logs again, and callers can receive null.
  auto& slot = Controllers()[file];
  if (!slot) {
    std::string error;
    slot = platform::ui::AnimatorController::LoadFile(platform::config::PackagedDataDir() / "ui" / "animators" / file,
                                                      &error);
    if (!slot) platform::engine::Log::Error(std::string("the animator ") + file + " does not load: " + error);
  }
  return slot;
}

// ---- GoldText ----

GoldText* GoldText::Create(const std::string& name, GameObject* parent) {
  // The big number and the "DownGold" label are siblings under one root. The label's text is a
  // child of the object with the canvas group and the animator, so both act on the text as a
  // whole.
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({300, 60});
  auto* counter = go->AddComponent<GoldText>();
  auto* numeral = GameObject::Create("NumeralText", go)->AddComponent<NumeralText>();
  numeral->LabelRect().SetSizeDelta({300, 60});
  numeral->GetTextLabelEx().SetRaycastTarget(false);
  numeral->SetFontSize(40);
  counter->numeralText_ = numeral;
  GameObject* label = GameObject::Create("DownGold", go);
  label->AddComponent<platform::ui::RectTransform>()->SetAnchoredPosition({0, -50});
  // The label starts fully transparent, and no code here raises the alpha again; that is left to
  // the animator.
  label->AddComponent<platform::ui::CanvasGroup>()->SetAlpha(0);
  auto* animator = label->AddComponent<platform::ui::Animator>();
  animator->SetController(WidgetController("GoldText.json"));
  counter->animator_ = animator;
  counter->downGoldText_ = Label(*label, "DownGoldText", {300, 40}, {0, 0}, 30);
  counter->downGoldText_->SetColor({1, 0.35f, 0.3f, 1});
  return counter;
}

// Can be called again to change the source, or with null to unbind; the number last shown then
// stays. The first amount is set without counting, since there is no earlier value to count from.
void GoldText::SetGoldStatusData(ItemStatusData* goldStatusData) {
  // The old listener must go before gold_ is overwritten, because its id means something only to
  // the callback list that issued it. An id of 0 stands for no subscription.
  if (gold_ != nullptr && listener_ != 0) gold_->OnChangeGameQuantityCallback.Remove(listener_);
  gold_ = goldStatusData;
  listener_ = 0;
  if (gold_ == nullptr) return;
  lastQuantity_ = Utility::NumeralEx(gold_->Quantity());
  if (NumeralText* text = numeralText_.Get()) text->SetNumeral(lastQuantity_);
  listener_ = gold_->OnChangeGameQuantityCallback.Add([this] { OnChange(); });
  SetFrameHooks(platform::engine::kEveryFrameHook);
}

// Runs at each announced change, gains included. lastQuantity_ is deliberately not updated here:
// 500 falling to 300 and then 250 in one frame gives differences of -200 and then -250. A gain in
// the same frame is netted too: 500 to 600 to 550 shows no loss, as 500 is not above 550.
void GoldText::OnChange() {
  // The amount is taken again at the ends of frames from now on.
  SetFrameHooks(platform::engine::kEveryFrameHook);
  const Utility::NumeralEx now(gold_->Quantity());
  if (lastQuantity_ > now) {
    // Measured against the end of the last frame: spendings within one frame show as one.
    if (TextEx* text = downGoldText_.Get()) text->SetText(NumberUnit::ToReadableString(now - lastQuantity_, true, false));
    // Setting the timer back is enough to prolong an open label, because the running sequence
    // tests it each frame. A second spending 1 s after the first closes the label about 2.75 s
    // after the first. A new sequence is started only when none runs and the counter is active.
    animationStartTime_ = 0;
    if (!sequence_.IsRunning() && IsActiveAndEnabled())
      sequence_ = platform::async::StartCoroutine(*this, LabelSequence());
  }
  if (NumeralText* text = numeralText_.Get()) text->SetNumeralAnimation(now, CountTime, 0);
}

// Takes the amount that the next frame's changes are compared with, then switches the hook off
// until OnChange or a new binding asks for it again.
void GoldText::OnEndOfFrame() {
  if (gold_ != nullptr) lastQuantity_ = Utility::NumeralEx(gold_->Quantity());
  // The amount changes only with an announcement: until the next one, every end of
  // frame would take the same value again.
  SetFrameHooks(0);
}

// Opens the label, waits until the timer reaches OpenTime, then closes it. The timer is a member
// and not a local so that OnChange can wind it back during the wait.
platform::async::Sequence GoldText::LabelSequence() {
  if (platform::ui::Animator* a = animator_.Get()) a->Play(OpenAnimationName, 0, 0);
  while (animationStartTime_ < OpenTime) {
    co_await platform::async::NextFrame();
    // The time is added after the wait, so the frame in which the label opens does not count
    // towards its time.
    animationStartTime_ += platform::engine::Time::DeltaTime();
  }
  if (platform::ui::Animator* a = animator_.Get()) a->Play(CloseAnimationName, 0, 0);
  // Letting go of the handle marks the label as closed, so the next spending starts a fresh
  // sequence.
  sequence_ = {};
}

// The listener captures this, so it has to be removed before the counter goes away while the gold
// lives on.
void GoldText::OnDestroy() {
  if (gold_ != nullptr && listener_ != 0) gold_->OnChangeGameQuantityCallback.Remove(listener_);
  listener_ = 0;
}

// ---- HeroLevelPanel ----

HeroLevelPanel* HeroLevelPanel::Create(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta({420, 110});
  auto* panel = go->AddComponent<HeroLevelPanel>();
  GameObject* icon = GameObject::Create("HeroIcon", go);
  auto* iconImage = icon->AddComponent<platform::ui::Image>();
  iconImage->GetRectTransform().SetSizeDelta({100, 100});
  iconImage->GetRectTransform().SetAnchoredPosition({-160, 0});
  iconImage->SetSprite("Icon/Hero");
  iconImage->SetRaycastTarget(false);
  auto* iconAnimator = icon->AddComponent<platform::ui::Animator>();
  iconAnimator->SetController(WidgetController("HeroIcon.json"));
  panel->iconAnimator_ = iconAnimator;
  panel->levelText_ = Label(*go, "LevelText", {300, 50}, {50, 25}, 36);
  auto* back = GameObject::Create("LevelGaugeBack", go)->AddComponent<platform::ui::Image>();
  back->GetRectTransform().SetSizeDelta({300, 24});
  back->GetRectTransform().SetAnchoredPosition({50, -25});
  back->SetColor({0.15f, 0.1f, 0.2f, 1});
  back->SetRaycastTarget(false);
  // The gauge has the same rectangle as its background and is created after it, so it is drawn on
  // top. It must be of the Filled type for the fill amount set in LevelUpdate to show.
  auto* gauge = GameObject::Create("LevelGauge", go)->AddComponent<platform::ui::Image>();
  gauge->GetRectTransform().SetSizeDelta({300, 24});
  gauge->GetRectTransform().SetAnchoredPosition({50, -25});
  gauge->SetType(platform::ui::Image::Type::Filled);
  gauge->SetColor({0.4f, 0.85f, 1, 1});
  gauge->SetRaycastTarget(false);
  panel->levelGauge_ = gauge;
  // The flash is a child of the gauge with the gauge's size, so it covers the full bar and not
  // just the filled part.
  panel->gaugeAnimation_ = GaugeAnimation::Create("GaugeAnimation", &gauge->GetGameObject(), {300, 24});
  return panel;
}

// Can be called again for another hero: OnDestroy serves here as the unsubscribe step, and it must
// run while hero_ still points to the old one.
void HeroLevelPanel::Initialize(HeroStatusController& heroStatusController) {
  OnDestroy();
  hero_ = &heroStatusController;
  LevelUpdate(heroStatusController);
  gaugeListener_ = hero_->OnHeroLevelGaugeUpCallback.Add([this] {
    // The level is compared before LevelUpdate overwrites heroLevel_. Swapping the two lines would
    // make them equal each time, and the sound would not play.
    if (heroLevel_ != hero_->HeroLevel()) PlayUISound(SeDefine::Reinforce2);
    LevelUpdate(*hero_);
  });
  levelListener_ = hero_->OnHeroLevelUpCallback.Add([this] {
    if (GaugeAnimation* flash = gaugeAnimation_.Get()) flash->PlayAnimation();
    if (platform::ui::Animator* icon = iconAnimator_.Get()) icon->Play(IconAnimationName, 0, 0);
  });
}

void HeroLevelPanel::LevelUpdate(const HeroStatusController& heroStatusController) {
  heroLevel_ = heroStatusController.HeroLevel();
  if (TextEx* text = levelText_.Get()) text->SetText(Common::Lv() + std::to_string(heroLevel_));
  if (platform::ui::Image* gauge = levelGauge_.Get()) gauge->SetFillAmount(heroStatusController.HeroLevelNextRate());
}

// The ids are zeroed after removal, so a later call, such as destruction after a repeated
// Initialize, does not remove the same listener twice.
void HeroLevelPanel::OnDestroy() {
  if (hero_ == nullptr) return;
  if (gaugeListener_ != 0) hero_->OnHeroLevelGaugeUpCallback.Remove(gaugeListener_);
  if (levelListener_ != 0) hero_->OnHeroLevelUpCallback.Remove(levelListener_);
  gaugeListener_ = levelListener_ = 0;
}

// ---- LevelUpEffect ----

GameObject* LevelUpEffect::BuildTemplate(const std::string& name, GameObject* parent, float size) {
  // Builds only the objects; Create then adds the effect component and wires it. The child names
  // must match those WireTemplate searches for. The glow is 1.3 times the icon, 156 for a size of
  // 120, so it stands out beyond the frame, and it starts transparent.
  GameObject* go = GameObject::Create(name, parent);
  auto* glow = go->AddComponent<platform::ui::Image>();
  glow->GetRectTransform().SetSizeDelta({size * 1.3f, size * 1.3f});
  glow->SetColor({1, 0.95f, 0.5f, 0});
  glow->SetRaycastTarget(false);
  go->AddComponent<platform::ui::Animator>()->SetController(WidgetController("LevelUpEffect.json"));
  auto* frame = GameObject::Create("LevelUpEffectFrame", go)->AddComponent<platform::ui::Image>();
  frame->GetRectTransform().SetSizeDelta({size, size});
  frame->SetRaycastTarget(false);
  auto* rig = GameObject::Create("LevelUpEffectRig", go)->AddComponent<platform::rig::SkeletonGraphic>();
  rig->SetRaycastTarget(false);
  return go;
}

void LevelUpEffect::WireTemplate() {
  GameObject& go = GetGameObject();
  levelUpEffectAnimation_ = go.GetComponent<platform::ui::Animator>();
  if (GameObject* frame = go.FindChild("LevelUpEffectFrame")) levelUpEffectFrame_ = frame->GetComponent<platform::ui::Image>();
  if (GameObject* rig = go.FindChild("LevelUpEffectRig"))
    levelUpEffectRig_ = rig->GetComponent<platform::rig::SkeletonGraphic>();
}

void LevelUpEffect::Start() { Initialize(); }

// Start and StartEffect both come here, so an effect started before its Start is still set up. The
// clip is looked up once; if it is not found, the effect counts as initialized all the same and
// later starts end in Stay. The clip pointer does not own the clip, which belongs to the
// controller.
void LevelUpEffect::Initialize() {
  if (isInitialize_) return;
  levelUpAnimationClip_ = nullptr;
  if (platform::ui::Animator* a = levelUpEffectAnimation_.Get())
    if (const platform::ui::AnimatorController* c = a->RuntimeAnimatorController())
      levelUpAnimationClip_ = c->FindClip(AnimationNameLevelUp);
  isInitialize_ = true;
  Stay();
}

float LevelUpEffect::ClipLength() const { return levelUpAnimationClip_ != nullptr ? levelUpAnimationClip_->length : 0; }

// Resting state: the animator is played only while the component is active, but the rig is hidden
// either way.
void LevelUpEffect::Stay() {
  if (IsActiveAndEnabled())
    if (platform::ui::Animator* a = levelUpEffectAnimation_.Get()) a->Play(AnimationNameStay, 0, 0);
  if (platform::rig::SkeletonGraphic* rig = levelUpEffectRig_.Get()) rig->GetGameObject().SetActive(false);
}

void LevelUpEffect::SetSprite(const std::string& sprite) {
  if (platform::ui::Image* frame = levelUpEffectFrame_.Get()) frame->SetSprite(sprite);
}

// Clears the tracks first so that nothing of an earlier run is left, including its completion
// handler.
void LevelUpEffect::Restart(platform::rig::SkeletonGraphic& rig, float elapsedTime, std::function<void()> onComplete) {
  rig.GetGameObject().SetActive(true);
  platform::rig::AnimationState* state = rig.GetAnimationState();
  platform::rig::TrackEntry* entry = state != nullptr ? (state->ClearTracks(), state->SetAnimation(0, RigAnimationName, false))
                                                      : nullptr;
  if (entry == nullptr) {
    // Nothing to play: the glow has nothing to show.
    if (onComplete) onComplete();
    return;
  }
  if (platform::rig::Skeleton* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
  // The handler is connected before the time is advanced, so a start so late that the update
  // passes the end still reports completion.
  entry->Complete().Connect([done = std::move(onComplete)](platform::rig::TrackEntry&) {
    if (done) done();
  });
  rig.Update(elapsedTime);
}

// Joins the effect elapsedTime seconds after its beginning. The length test also catches a clip of
// length 0, which would otherwise be a divisor below.
void LevelUpEffect::StartEffect(float elapsedTime) {
  Initialize();
  if (!IsActiveAndEnabled()) return;
  if (!HasClip() || elapsedTime >= ClipLength()) {
    Stay();
    return;
  }
  if (platform::ui::Animator* a = levelUpEffectAnimation_.Get()) {
    // Play takes a fraction of the clip: 0.2 s into a clip of 0.5 s gives 0.4. The update by 0
    // then applies that pose without moving time on.
    a->Play(AnimationNameLevelUp, 0, elapsedTime / ClipLength());
    a->Update(0);
  }
  if (platform::rig::SkeletonGraphic* rig = levelUpEffectRig_.Get()) {
    // The callback runs later, when the rig may be gone, so it holds a handle and asks again.
    platform::engine::Handle<platform::rig::SkeletonGraphic> alive(rig);
    Restart(*rig, elapsedTime, [alive] {
      if (auto* r = alive.Get()) r->GetGameObject().SetActive(false);
    });
  }
}

// ---- LevelUpAndExchangeEffect ----

void LevelUpAndExchangeEffect::WireTemplate() {
  // The exchange rig is created here and not in BuildTemplate, so the plain effect goes without
  // it. The count text is its child and travels with it.
  LevelUpEffect::WireTemplate();
  GameObject& go = GetGameObject();
  auto* exchange = GameObject::Create("ExchangeEffect", &go)->AddComponent<platform::rig::SkeletonGraphic>();
  exchange->SetRaycastTarget(false);
  exchangeEffect_ = exchange;
  exchangeCountText_ = Label(exchange->GetGameObject(), "ExchangeCountText", {160, 40}, {0, 30}, 30);
}

// Stores the sine and cosine of the end angle, about 0.996 and 0.087, which scale the arc. The
// base call then reaches the Stay of this class, which hides the exchange as well.
void LevelUpAndExchangeEffect::Initialize() {
  if (!exchangeInitialized_) {
    exchangeInitialized_ = true;
    exchangePositionXRate_ = std::sin(Radians(ExchangeEffectAngle));
    exchangePositionYRate_ = std::cos(Radians(ExchangeEffectAngle));
  }
  LevelUpEffect::Initialize();
}

void LevelUpAndExchangeEffect::HideExchange() {
  if (platform::rig::SkeletonGraphic* exchange = exchangeEffect_.Get()) exchange->GetGameObject().SetActive(false);
  if (TextEx* text = exchangeCountText_.Get()) text->GetGameObject().SetActive(false);
}

void LevelUpAndExchangeEffect::Stay() {
  LevelUpEffect::Stay();
  HideExchange();
}

// The two times run independently, and the effect rests only when both are past the clip. With a 1
// s clip, a level-up time of 1.2 and an exchange time of 0.4, the level-up rig is hidden, the
// exchange joins at 0.4, and the animator follows the smaller time, 0.4.
void LevelUpAndExchangeEffect::StartEffect(platform::engine::Vector2 exchangeEffectTargetPosition,
                                           float levelUpElapsedTime, float exchangeElapsedTime, int exchangeCount) {
  exchangeEffectTargetPosition_ = exchangeEffectTargetPosition;
  Initialize();
  if (!IsActiveAndEnabled()) return;
  const float length = ClipLength();
  if (!HasClip() || (levelUpElapsedTime >= length && exchangeElapsedTime >= length)) {
    Stay();
    return;
  }
  if (platform::ui::Animator* a = EffectAnimator())
    a->Play(AnimationNameLevelUp, 0, std::min(levelUpElapsedTime, exchangeElapsedTime) / length);
  if (platform::rig::SkeletonGraphic* rig = Rig()) {
    if (levelUpElapsedTime < length) {
      platform::engine::Handle<platform::rig::SkeletonGraphic> alive(rig);
      Restart(*rig, levelUpElapsedTime, [alive] {
        if (auto* r = alive.Get()) r->GetGameObject().SetActive(false);
      });
    } else {
      rig->GetGameObject().SetActive(false);
    }
  }
  platform::rig::SkeletonGraphic* exchange = exchangeEffect_.Get();
  if (exchange == nullptr) return;
  if (exchangeElapsedTime >= length) {
    HideExchange();
    return;
  }
  TextEx* text = exchangeCountText_.Get();
  if (text != nullptr) {
    // HideExchange switches the text off separately from its parent, and Restart switches only the
    // rig on, so the text needs its own activation.
    text->GetGameObject().SetActive(true);
    text->SetText(Common::UPlus() + std::to_string(exchangeCount));
  }
  // Placed before the restart so that the exchange does not appear at the spot where its last run
  // ended.
  SetExchangeEffectPosition(exchangeElapsedTime);
  platform::engine::Handle<LevelUpAndExchangeEffect> self(this);
  Restart(*exchange, exchangeElapsedTime, [self] {
    if (auto* e = self.Get()) e->HideExchange();
  });
}

// Moves along an elliptical quarter-like arc from the origin to the target, and the clamp holds it
// there afterwards. Halfway, at 1/6 s, the angle is 42.5 degrees: x has covered about 68 percent
// and y about 29, so it sets out sideways and then climbs. Initialize must have run, since x is
// divided by the stored sine.
void LevelUpAndExchangeEffect::SetExchangeEffectPosition(float elapsedTime) {
  const float theta = std::clamp(ExchangeEffectAngle * elapsedTime / ExchangeEffectTime, 0.0f, ExchangeEffectAngle);
  const float r = Radians(theta);
  const platform::engine::Vector2 at{exchangeEffectTargetPosition_.x * std::sin(r) / exchangePositionXRate_,
                                     exchangeEffectTargetPosition_.y * (1 - std::cos(r)) / (1 - exchangePositionYRate_)};
  if (platform::rig::SkeletonGraphic* exchange = exchangeEffect_.Get())
    exchange->GetTransform().SetLocalPosition({at.x, at.y, 0});
}

// Takes the position from the rig's own track time rather than a separate clock, so the arc stays
// in step with the animation, even after a start part-way.
void LevelUpAndExchangeEffect::LateUpdate() {
  platform::rig::SkeletonGraphic* exchange = exchangeEffect_.Get();
  if (exchange == nullptr || !exchange->GetGameObject().ActiveSelf()) return;
  if (platform::rig::AnimationState* state = exchange->GetAnimationState())
    if (platform::rig::TrackEntry* entry = state->GetCurrent(0)) SetExchangeEffectPosition(entry->TrackTime());
}

}  // namespace Orvane
