/*
 * Builds the rows of a level-up list in code and drives them: the objects and texts are created
 * first, then Initialize attaches data, listeners and button handlers. The stat row also needs
 * SetData, which may be called again to show another stat. In the two rows that sell levels, a tap
 * or hold step spends the currency and then raises the level, and a level-up callback leads back
 * to LevelUpReflesh, which redraws the row and keeps the effect going. Listeners capture the panel
 * and the data is held by raw pointer, so the data must outlive the panel, whose OnDestroy removes
 * them. The reincarnation row sells nothing and only hands its click to the caller.
 */
#include "screens/hero/levelup/LevelUpStatusPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/NumberUnit.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Build.h"
#include "shell/AppRootAccess.h"
#include "shell/CommonButton.h"
#include "shell/TextEx.h"
#include "state/characters/HeroStatusController.h"
#include "state/player/ItemStatusData.h"
#include "state/progression/ReincarnationController.h"
#include "store/master/MainGameDefine.h"
#include "terms/ScriptLocalization.h"
#include "ui/icons/SelectStatusButton.h"

namespace Orvane {

using platform::engine::GameObject;
using platform::engine::Vector2;
using Utility::NumeralEx;

namespace {

// The top of the doubling in HoldMultiplier, reached when the hold timer gets to 5 (2 to the power
// 5).
constexpr int kMaxHoldMultiplier = 32;

// Raycasts are turned off on the text so that a label lying over a button does not take its taps.
TextEx* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, float fontSize) {
  auto* text = GameObject::Create(name, parent)->AddComponent<TextEx>();
  text->GetTextLabelEx().SetRaycastTarget(false);
  text->LabelRect().SetSizeDelta(size);
  text->LabelRect().SetAnchoredPosition(at);
  text->SetFontSize(fontSize);
  return text;
}

// An empty container with no graphic of its own, used to switch or animate a group of children
// together.
GameObject* Part(GameObject* parent, const std::string& name, Vector2 size, Vector2 at = {}) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<platform::ui::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return go;
}

platform::ui::Image* Plate(GameObject* parent, const std::string& name, Vector2 size, platform::engine::Color color,
                           Vector2 at = {}) {
  auto* image = GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
  image->GetRectTransform().SetSizeDelta(size);
  image->GetRectTransform().SetAnchoredPosition(at);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

// Does nothing when the object behind the handle is gone, so callers can switch optional parts
// without checking.
void SetActive(const platform::engine::Handle<GameObject>& go, bool active) {
  if (GameObject* g = go.Get()) g->SetActive(active);
}

// Written as "not need > have", so an exact match is enough: 10 held against a cost of 10 passes,
// 9 does not.
bool AtLeast(const Utility::IReadOnlyNumeralEx& have, const NumeralEx& need) { return !(need > NumeralEx(have)); }

}  // namespace

// ---- shared ----

platform::ui::RectTransform* LevelUpPanelBase::GetRectTransform() {
  return GetGameObject().GetComponent<platform::ui::RectTransform>();
}

// Must run before the rows add their value texts, because they parent them to the Value object
// through valueAnimator_. The rectangle is reused when the object already has one and added
// otherwise. Back is created first so that the parts added later are drawn over it.
void LevelUpPanelBase::BuildCommon(GameObject& go, Vector2 size) {
  auto* rt = go.GetComponent<platform::ui::RectTransform>();
  if (rt == nullptr) rt = go.AddComponent<platform::ui::RectTransform>();
  rt->SetSizeDelta(size);
  Plate(&go, "Back", size, {0.16f, 0.13f, 0.22f, 0.92f});
  GameObject* value = Part(&go, "Value", {320, 100}, {60, 10});
  auto* animator = value->AddComponent<platform::ui::Animator>();
  animator->SetController(platform::ui::Node::Controller(ValueController));
  valueAnimator_ = animator;
}

// Works in whole steps of the timer: 0.9 gives 1, 1.0 gives 2, 2.7 gives 4, 4.9 gives 16, and 5 or
// more gives 32. The option is read on each call, so switching it takes effect at the next hold
// step.
int LevelUpPanelBase::HoldMultiplier() const {
  if (!isHighSpeedLevelUp_.Value()) return 1;
  const float whole = std::floor(std::max(0.0f, levelUpButtonPressTime_));
  // Leaving here for long holds keeps the shift count below at 4 or less, however large the timer
  // grows.
  if (whole >= 5) return kMaxHoldMultiplier;
  return std::min(kMaxHoldMultiplier, 1 << static_cast<int>(whole));
}

// With fromStart the state is played from time zero, so a quick series of level-ups replays the
// bounce instead of letting the running one finish.
void LevelUpPanelBase::PlayValue(const char* state, bool fromStart) {
  if (platform::ui::Animator* a = valueAnimator_.Get()) {
    if (fromStart)
      a->Play(state, 0, 0);
    else
      a->Play(state);
  }
}

void LevelUpPanelBase::Sound(SeDefine se) {
  lastSound_ = se;
  PlayUISound(se);
}

// The sequence is stopped before the object is switched off; left running, it would go on to play
// its next animations on the hidden effect.
void LevelUpPanelBase::HideLevelUpEffect() {
  if (effectSequence_.IsRunning()) platform::async::StopCoroutine(effectSequence_);
  effectSequence_ = {};
  if (platform::rig::SkeletonGraphic* effect = levelUpEffect_.Get()) effect->GetGameObject().SetActive(false);
}

// Records the time of each level-up but starts the sequence only when the previous one is more
// than EffectKeepTime old. A running sequence reads the new time itself, so level-ups at 2.00,
// 2.08 and 2.15 share one effect that loops until just past 2.25.
void LevelUpPanelBase::SetLevelUpEffect() {
  const float now = static_cast<float>(platform::engine::Time::GameTime());
  // Must be worked out before levelUpTime_ is overwritten, or the gap would always be zero. An
  // inactive row records the time but starts no coroutine.
  const bool restart = now - levelUpTime_ > EffectKeepTime && GetGameObject().ActiveInHierarchy();
  levelUpTime_ = now;
  if (!restart) return;
  if (effectSequence_.IsRunning()) platform::async::StopCoroutine(effectSequence_);
  effectSequence_ = platform::async::StartCoroutine(*this, LevelUpEffectSequence());
}

// Plays the start animation once, loops the middle one while level-ups keep coming, then plays the
// end and hides the effect. The start runs to its end even after a single level-up; if the keep
// time has passed by then, the loop is left on its first check.
platform::async::Sequence LevelUpPanelBase::LevelUpEffectSequence() {
  // The object is looked up again through this handle after each wait, since it can be destroyed
  // between frames.
  platform::engine::Handle<platform::rig::SkeletonGraphic> handle = levelUpEffect_;
  auto play = [&handle](const char* name, bool loop) -> platform::rig::TrackEntry* {
    platform::rig::SkeletonGraphic* effect = handle.Get();
    platform::rig::AnimationState* state = effect != nullptr ? effect->GetAnimationState() : nullptr;
    if (state == nullptr) return nullptr;
    // Clearing the tracks drops the earlier entry, so a pointer from a previous play call must not
    // be used afterwards; the sequence only waits on the newest one.
    state->ClearTracks();
    platform::rig::TrackEntry* entry = state->SetAnimation(0, name, loop);
    // A zero-length update applies the new animation's first pose now instead of at the next
    // regular update.
    effect->Update(0);
    return entry;
  };
  // A rig without the animation counts as done at once, so the row never waits on art.
  auto done = [&handle](platform::rig::TrackEntry* entry) {
    // The handle is tested before the entry, because the entry belongs to the effect's animation
    // state and must not be read once the effect is gone.
    return handle.Get() == nullptr || entry == nullptr || entry->IsComplete();
  };
  if (platform::rig::SkeletonGraphic* effect = handle.Get()) effect->GetGameObject().SetActive(true);
  platform::rig::TrackEntry* entry = play(EffectStart, false);
  while (!done(entry)) co_await platform::async::NextFrame();
  play(EffectRoop, true);
  // levelUpTime_ is read anew on each frame; this is how SetLevelUpEffect prolongs the loop
  // without restarting it.
  while (static_cast<float>(platform::engine::Time::GameTime()) - levelUpTime_ <= EffectKeepTime)
    co_await platform::async::NextFrame();
  entry = play(EffectEnd, false);
  while (!done(entry)) co_await platform::async::NextFrame();
  if (platform::rig::SkeletonGraphic* effect = handle.Get()) effect->GetGameObject().SetActive(false);
  effectSequence_ = {};
}

// ---- stat row ----

LevelUpStatusPanel* LevelUpStatusPanel::BuildOn(GameObject& go) {
  auto* panel = go.AddComponent<LevelUpStatusPanel>();
  panel->BuildCommon(go, Size);
  auto* icon = GameObject::Create("Icon", &go)->AddComponent<platform::ui::Image>();
  icon->GetRectTransform().SetSizeDelta({110, 110});
  icon->GetRectTransform().SetAnchoredPosition({-430, 0});
  icon->SetRaycastTarget(false);
  panel->iconSprite_ = icon;
  panel->statusNameText_ = Label(&go, "StatusNameText", {300, 50}, {-220, 32}, 34);
  panel->levelText_ = Label(&go, "LevelText", {300, 44}, {-220, -30}, 30);
  // Both value texts hang below the animated object, so the bounce moves them together and leaves
  // the icon, name and level still.
  GameObject* value = &panel->valueAnimator_->GetGameObject();
  panel->valueText_ = Label(value, "ValueText", {320, 56}, {0, 14}, 36);
  panel->addValueText_ = Label(value, "AddValueText", {320, 40}, {0, -32}, 26);

  auto* button = CommonButton::Create<CommonScrollButton>("Button", &go);
  if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    rt->SetSizeDelta({250, 120});
    rt->SetAnchoredPosition({355, 0});
  }
  // The row plays its own sound after each step, chosen by whether a level was bought.
  button->SetIsSe(false);
  // Without art the face draws as a tinted placeholder; dark enough for the white cost.
  button->SetColor(ButtonTint);
  panel->button_ = button;
  GameObject& b = button->GetGameObject();
  GameObject* gold = Part(&b, "Gold", {250, 120});
  Plate(gold, "GoldIcon", {44, 44}, {1, 0.85f, 0.2f, 1}, {-85, -18})->SetSprite("Icon/Gold");
  panel->goldText_ = Label(gold, "GoldText", {170, 50}, {25, -18}, 32);
  Label(gold, "Caption", {240, 40}, {0, 26}, 28)->SetText(ScriptLocalization::Common::Lv() + "UP");
  panel->goldButtonObject_ = gold;
  GameObject* max = Part(&b, "Max", {250, 120});
  TextEx* maxText = Label(max, "MaxText", {240, 60}, {}, 40);
  maxText->SetText(ScriptLocalization::Common::MAX());
  panel->maxButtonObject_ = max;
  GameObject* lock = Part(&b, "Lock", {250, 120});
  Plate(lock, "LockIcon", {60, 60}, {0.7f, 0.7f, 0.7f, 1})->SetSprite("Icon/Lock");
  panel->lockButtonObject_ = lock;

  GameObject* overlap = &Plate(&go, "LockOverlap", Size, {0, 0, 0, 0.55f})->GetGameObject();
  panel->openRequestText_ = Label(overlap, "OpenRequestText", {620, 60}, {-120, 0}, 30);
  panel->lockOverlapObject_ = overlap;
  // The lock overlap covers the row but not its button, which shows the lock itself.
  b.SetAsLastSibling();

  platform::ui::Node effect = platform::ui::Node(b).Child("LevelUpEffect").Box({260, 140}).AddRig(EffectRig);
  panel->levelUpEffect_ = effect.Object().GetComponent<platform::rig::SkeletonGraphic>();
  // The effect plays over the button and must not take its taps.
  if (platform::rig::SkeletonGraphic* graphic = panel->levelUpEffect_.Get()) graphic->SetRaycastTarget(false);
  // Hidden until the first level-up; LevelUpEffectSequence switches it on.
  effect.Object().SetActive(false);
  return panel;
}

// The panel BuildOn returns is not kept; code that needs it fetches the component from the built
// object.
void LevelUpStatusPanel::RegisterTemplate(const std::string& name) {
  platform::ui::Node::RegisterTemplate(name, [](platform::ui::Node& node) { BuildOn(node.Object()); });
}

// Sprite names do not always match the enumerator (HitPointRecovery uses HitPointRecover, the
// attack multipliers end in Rate), so they cannot be derived from it. Plain attack and any type
// not listed get the attack icon.
std::string LevelUpStatusPanel::IconSprite(HeroStatusType type) {
  switch (type) {
    case HeroStatusType::HitPoint:
      return "HeroStatus/HitPoint";
    case HeroStatusType::HitPointRecovery:
      return "HeroStatus/HitPointRecover";
    case HeroStatusType::AttackSpeed:
      return "HeroStatus/AttackSpeed";
    case HeroStatusType::CriticalRate:
      return "HeroStatus/CriticalRate";
    case HeroStatusType::CriticalAttack:
      return "HeroStatus/CriticalAttackRate";
    case HeroStatusType::SuperCriticalRate:
      return "HeroStatus/SuperCriticalRate";
    case HeroStatusType::SuperCriticalAttack:
      return "HeroStatus/SuperCriticalAttackRate";
    case HeroStatusType::GuardianAttack:
      return "HeroStatus/GuardianAttackRate";
    default:
      return "HeroStatus/Attack";
  }
}

// Binds what stays the same for the life of the cell; the stat itself comes through SetData. Meant
// to run once per panel: goldListener_ keeps a single registration, and OnDestroy can only remove
// that one.
void LevelUpStatusPanel::Initialize(platform::ui::ScrollRect* scroll, ItemStatusData* goldStatusData,
                                    MainGame::Reference<bool> isHighSpeedLevelUp) {
  goldStatusData_ = goldStatusData;
  isHighSpeedLevelUp_ = std::move(isHighSpeedLevelUp);
  if (goldStatusData_ != nullptr)
    goldListener_ = goldStatusData_->OnChangeGameQuantityCallback.Add([this] { CheckGold(); });
  if (CommonScrollButton* b = button_.Get()) {
    b->SetDelay(ButtonDelay);
    b->SetScroll(scroll);
    // The purchase runs first, so OnClick listeners already see its result. They are called after
    // a failed purchase too.
    b->SetUp([this] {
      OnClickLevelUp();
      OnClick.Invoke();
    });
    b->SetPress(
        [this] {
          OnPressLevelUp();
          OnPress.Invoke();
        },
        true, [this] { EndPress(); });
  }
  HideLevelUpEffect();
}

// statusData_ doubles as the flag that the three listeners are registered, so calling this on an
// unbound cell does nothing.
void LevelUpStatusPanel::Unbind() {
  if (statusData_ == nullptr) return;
  statusData_->OnChangeValueCallback.Remove(valueListener_);
  statusData_->OnLevelUpCallback.Remove(levelUpListener_);
  statusData_->OnChangeGold.Remove(changeGoldListener_);
  statusData_ = nullptr;
}

// Points a recycled cell at another stat. The old listeners go first, otherwise changes of the
// previous stat would still redraw this cell. Null only unbinds and leaves the last texts on
// screen.
void LevelUpStatusPanel::SetData(HeroLevelUpStatusData* data) {
  Unbind();
  statusData_ = data;
  if (data == nullptr) return;
  valueListener_ = data->OnChangeValueCallback.Add([this] { TotalValueReflesh(); });
  levelUpListener_ = data->OnLevelUpCallback.Add([this](int32_t) { LevelUpReflesh(); });
  changeGoldListener_ = data->OnChangeGold.Add([this] { GoldUpdate(); });
  if (TextEx* t = statusNameText_.Get()) t->SetText(data->Name());
  if (platform::ui::Image* i = iconSprite_.Get()) i->SetSprite(IconSprite(data->StatusType()));
  const bool rate =
      data->StatusType() == HeroStatusType::CriticalRate || data->StatusType() == HeroStatusType::SuperCriticalRate;
  // Needed for reuse: TotalValueReflesh touches this text only for the two rate stats, so a cell
  // that showed a rate before would keep the old bonus next to another stat.
  if (TextEx* t = addValueText_.Get()) t->GetGameObject().SetActive(rate);
  Reflesh();
  TotalValueReflesh();
  CheckGold();
  PlayValue(AnimationStay, false);
  // Clears what the previous stat left behind, so that its recent level-up neither holds back the
  // effect of the new one nor keeps playing on it.
  levelUpTime_ = 0;
  HideLevelUpEffect();
}

// Chooses between three faces: locked, buyable and at maximum. Locked wins, because the maximum
// counts only for an open stat.
void LevelUpStatusPanel::Reflesh() {
  HeroLevelUpStatusData* data = statusData_;
  if (data == nullptr) return;
  const bool open = data->IsOpen();
  const bool max = data->IsLevelMax();
  if (TextEx* t = levelText_.Get()) {
    t->SetText(ScriptLocalization::Common::Lv() + std::to_string(data->Level()));
    t->GetGameObject().SetActive(open);
  }
  if (CommonScrollButton* b = button_.Get()) b->SetIsEnable(open && !max);
  SetActive(goldButtonObject_, open && !max);
  SetActive(maxButtonObject_, open && max);
  SetActive(lockButtonObject_, !open);
  SetActive(lockOverlapObject_, !open);
  CommonScrollButton* b = button_.Get();
  if (open && max) {
    if (b != nullptr) {
      b->SetSprite(MaxButtonSprite);
      // CheckGold returns early at the maximum, so a lack material set before the last level has
      // to be replaced here. The locked branch does the same for a reused cell.
      b->SetMaterial({});
    }
  } else if (open) {
    // The material is left alone in this state: CheckGold sets it by affordability, and both
    // SetData and LevelUpReflesh call it alongside this method.
    if (b != nullptr) b->SetSprite(DefaultButtonSprite);
    GoldTextUpdate();
  } else {
    if (b != nullptr) {
      b->SetSprite(DefaultButtonSprite);
      b->SetMaterial({});
    }
    if (TextEx* t = openRequestText_.Get())
      t->SetRichText(
          MainGame::MainGameDefine::GetReleaseText(data->ReleaseRequestType(), data->ReleaseValue(), true, false));
  }
}

// Rate stats show the base value and, in a second text, the added rate as a percentage; the text
// is hidden at zero. The critical attack stats show their whole value as a percentage, and the
// others show it unscaled.
void LevelUpStatusPanel::TotalValueReflesh() {
  HeroLevelUpStatusData* data = statusData_;
  if (data == nullptr) return;
  TextEx* value = valueText_.Get();
  switch (data->StatusType()) {
    case HeroStatusType::CriticalRate:
    case HeroStatusType::SuperCriticalRate: {
      if (value != nullptr) value->SetText(NumberUnit::ToReadableString(data->BaseValue(), false, true));
      const NumeralEx rate = data->ValueRate();
      const bool shown = rate > NumeralEx(0);
      if (TextEx* add = addValueText_.Get()) {
        add->GetGameObject().SetActive(shown);
        // The rate is a fraction: 0.05 is formatted as 5.
        if (shown) add->SetText(NumberUnit::ToReadableString(rate * 100, true, true));
      }
      break;
    }
    case HeroStatusType::CriticalAttack:
    case HeroStatusType::SuperCriticalAttack:
      // A multiplier of 1.5 is formatted as 150.
      if (value != nullptr) value->SetText(NumberUnit::ToReadableString(data->Value() * 100, false, true));
      break;
    default:
      if (value != nullptr) value->SetText(NumberUnit::ToReadableString(data->Value()));
      break;
  }
}

void LevelUpStatusPanel::GoldTextUpdate() {
  if (statusData_ == nullptr) return;
  if (TextEx* t = goldText_.Get()) t->SetText(NumberUnit::ToReadableString(statusData_->Gold()));
}

// The price changed, so both its text and its affordability colour have to follow; a change of the
// gold held needs only CheckGold.
void LevelUpStatusPanel::GoldUpdate() {
  GoldTextUpdate();
  CheckGold();
}

// False while nothing is bound, so callers need not check the binding first.
bool LevelUpStatusPanel::IsAffordable() const {
  const HeroLevelUpStatusData* data = statusData_;
  if (data == nullptr || goldStatusData_ == nullptr || data->IsLevelMax() || !data->IsOpen()) return false;
  return AtLeast(goldStatusData_->Quantity(), data->Gold());
}

// Returns without touching anything for a locked or maxed stat, where Reflesh decides how the
// button looks.
void LevelUpStatusPanel::CheckGold() {
  HeroLevelUpStatusData* data = statusData_;
  if (data == nullptr || goldStatusData_ == nullptr || data->IsLevelMax() || !data->IsOpen()) return;
  const bool affordable = IsAffordable();
  if (TextEx* t = goldText_.Get()) t->SetColor(affordable ? GoldDefaultColor : GoldLackColor);
  if (CommonScrollButton* b = button_.Get()) b->SetMaterial(affordable ? std::string() : std::string(HsvS0Material));
}

// Stops at the first level that cannot be paid and keeps those already bought. With 100 gold, a
// count of 4 and costs of 40, 45 and 50, two levels are bought, 15 gold is left and the result is
// true. IsOpen is not tested here; Reflesh disables the button of a locked stat.
bool LevelUpStatusPanel::LevelUp(int levelUpCount) {
  HeroLevelUpStatusData* data = statusData_;
  if (data == nullptr || goldStatusData_ == nullptr) return false;
  int bought = 0;
  for (int i = 0; i < levelUpCount && !data->IsLevelMax(); ++i) {
    // Read again on each pass because every level has its own price, and kept in a copy so that
    // the amount compared is the amount spent.
    const NumeralEx cost = data->Gold();
    if (!AtLeast(goldStatusData_->Quantity(), cost)) break;
    // Can fail although the comparison passed, since the spend checks the saved amount. The level
    // is added only after the payment succeeded.
    if (!goldStatusData_->Use(cost)) break;
    data->LevelUpGoldCalculationOnly();
    ++bought;
  }
  // Applies the whole batch at once, so the loop does only the payment and the gold calculation.
  // It is also called with 0 when nothing was bought.
  data->LevelStatusUpdate(bought);
  return bought > 0;
}

void LevelUpStatusPanel::OnClickLevelUp() {
  if (LevelUp(levelUpSpeed_)) {
    Sound(SeDefine::Reinforce1);
    return;
  }
  Sound(SeDefine::CommonButtonBeep);
  OnGoldLacking.Invoke();
}

void LevelUpStatusPanel::OnPressLevelUp() {
  // The timer grows at twice real time, so the multiplier peaks after about 2.5 seconds of summed
  // frame time.
  levelUpButtonPressTime_ += platform::engine::Time::DeltaTime() * 2;
  // With a speed of 10 and the timer at 2.4 the multiplier is 4, so one step tries for 40 levels.
  // Buying only some of them still counts as success.
  if (LevelUp(levelUpSpeed_ * HoldMultiplier())) {
    Sound(SeDefine::Reinforce1);
    return;
  }
  // A step that buys nothing drops the multiplier back to 1, so the next one starts small again.
  levelUpButtonPressTime_ = 0;
  Sound(SeDefine::CommonButtonBeep);
  OnGoldLacking.Invoke();
}

// Runs from the data's level-up callback, so the row reacts the same way whoever raised the level.
// The value text is not redrawn here; it follows OnChangeValueCallback.
void LevelUpStatusPanel::LevelUpReflesh() {
  CheckGold();
  Reflesh();
  PlayValue(AnimationValueBound, true);
  SetLevelUpEffect();
}

// Clearing the pointers after removal makes a second call harmless and stops the other methods at
// their null checks.
void LevelUpStatusPanel::OnDestroy() {
  Unbind();
  if (goldStatusData_ != nullptr) goldStatusData_->OnChangeGameQuantityCallback.Remove(goldListener_);
  goldStatusData_ = nullptr;
}

// ---- brilliance row ----

BrillianceAttackStatusPanel* BrillianceAttackStatusPanel::Create(GameObject* parent) {
  GameObject* go = GameObject::Create("BrillianceAttackStatusPanel", parent);
  go->AddComponent<platform::ui::RectTransform>();
  auto* panel = go->AddComponent<BrillianceAttackStatusPanel>();
  panel->BuildCommon(*go, LevelUpStatusPanel::Size);
  auto* icon = Plate(go, "Icon", {110, 110}, {1, 0.95f, 0.6f, 1}, {-430, 0});
  icon->SetSprite("HeroStatus/BrillianceAttack");
  panel->levelText_ = Label(go, "LevelText", {300, 44}, {-220, -30}, 30);
  panel->valueText_ = Label(&panel->valueAnimator_->GetGameObject(), "ValueText", {320, 56}, {0, 0}, 36);
  SelectStatusButton* button = SelectStatusButton::Create("Button", go);
  if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    rt->SetSizeDelta({250, 120});
    rt->SetAnchoredPosition({355, 0});
  }
  button->SetIsSe(false);
  panel->button_ = button;
  GameObject& b = button->GetGameObject();
  Plate(&b, "MackerelIcon", {44, 44}, {0.6f, 0.8f, 1, 1}, {-85, -18})->SetSprite("Icon/BoiledMackerel");
  panel->mackerelText_ = Label(&b, "MackerelText", {170, 50}, {25, -18}, 32);
  Label(&b, "Caption", {240, 40}, {0, 26}, 28)->SetText(ScriptLocalization::Common::Lv() + "UP");
  // Has the button's size and position and is created after it, so it covers the button once
  // Reflesh switches it on.
  GameObject* max = Part(go, "LevelMax", {250, 120}, {355, 0});
  Label(max, "MaxText", {240, 60}, {}, 40)->SetText(ScriptLocalization::Common::MAX());
  panel->levelMaxObject_ = max;
  platform::ui::Node effect = platform::ui::Node(b).Child("LevelUpEffect").Box({260, 140}).AddRig(EffectRig);
  panel->levelUpEffect_ = effect.Object().GetComponent<platform::rig::SkeletonGraphic>();
  // The effect plays over the button and must not take its taps.
  if (platform::rig::SkeletonGraphic* graphic = panel->levelUpEffect_.Get()) graphic->SetRaycastTarget(false);
  effect.Object().SetActive(false);
  go->SetActive(false);
  return panel;
}

// This row is not recycled, so its level-up listener is registered once and stays until OnDestroy.
// The first draw is done here by hand, because the listeners fire only on later changes.
void BrillianceAttackStatusPanel::Initialize(HeroStatusController* heroStatusController,
                                             ItemStatusData* mackerelStatusData,
                                             MainGame::Reference<bool> isHighSpeedLevelUp,
                                             platform::ui::ScrollRect* scroll) {
  heroStatusController_ = heroStatusController;
  mackerelStatusData_ = mackerelStatusData;
  isHighSpeedLevelUp_ = std::move(isHighSpeedLevelUp);
  if (mackerelStatusData_ != nullptr)
    mackerelListener_ = mackerelStatusData_->OnChangeGameQuantityCallback.Add([this] { CheckMackerel(); });
  if (SelectStatusButton* b = button_.Get()) {
    b->SetScroll(scroll);
    b->SetDelay(LevelUpStatusPanel::ButtonDelay);
    b->SetUp([this] { OnClickLevelUp(); });
    b->SetPress([this] { OnPressLevelUp(); }, true, [this] { EndPress(); });
  }
  if (heroStatusController_ != nullptr)
    levelUpListener_ = heroStatusController_->OnBrillianceAttackLevelUpCallback.Add([this] { LevelUpReflesh(); });
  Reflesh();
  ValueReflesh();
  CheckMackerel();
  PlayValue(AnimationStay, false);
  levelUpTime_ = 0;
  HideLevelUpEffect();
}

// Levels count from zero but are shown from one, so level 0 reads as 1; the cast widens the number
// before one is added. The button is only switched off here; below the maximum its state comes
// from CheckMackerel.
void BrillianceAttackStatusPanel::Reflesh() {
  if (heroStatusController_ == nullptr) return;
  if (TextEx* t = levelText_.Get())
    t->SetText(ScriptLocalization::Common::Lv() +
               std::to_string(static_cast<int64_t>(heroStatusController_->BrillianceAttackLevel()) + 1));
  const bool max = heroStatusController_->IsBrillianceAttackLevelMax();
  SetActive(levelMaxObject_, max);
  if (max)
    if (SelectStatusButton* b = button_.Get()) b->SetPossible(false);
}

void BrillianceAttackStatusPanel::ValueReflesh() {
  if (heroStatusController_ == nullptr) return;
  // The rate is a multiplier and only the part above 1 is shown: 1.25 becomes 25.
  const NumeralEx bonus = (heroStatusController_->BrillianceAttackRate() - 1) * 100;
  if (TextEx* t = valueText_.Get()) t->SetText(NumberUnit::ToReadableString(bonus, true, true));
}

// Redraws the "held/needed" text, its colour and the button together, so they agree. With 7 held
// and 10 needed the text reads 7/10 in the lack colour. At the maximum it returns early and leaves
// the button as Reflesh set it.
void BrillianceAttackStatusPanel::CheckMackerel() {
  if (heroStatusController_ == nullptr || mackerelStatusData_ == nullptr) return;
  if (heroStatusController_->IsBrillianceAttackLevelMax()) return;
  const Utility::IReadOnlyNumeralEx& shown = mackerelStatusData_->Quantity();
  const bool affordable = AtLeast(shown, NumeralEx(HeroStatusController::BrillianceAttackLevelUpUseMackerel));
  if (TextEx* t = mackerelText_.Get()) {
    t->SetText(fmt::format("{}/{}", NumberUnit::ToReadableString(shown),
                           HeroStatusController::BrillianceAttackLevelUpUseMackerel));
    t->SetColor(affordable ? MackerelDefaultColor : MackerelLackColor);
  }
  if (SelectStatusButton* b = button_.Get())
    b->SetStatus(affordable ? SelectStatusButton::PossibleIndex : SelectStatusButton::ImpossibleIndex, true);
}

// The price is the same at every level, unlike in the stat row. The payment comes before the
// level, so a refused spend grants nothing.
bool BrillianceAttackStatusPanel::LevelUp() {
  if (heroStatusController_ == nullptr || mackerelStatusData_ == nullptr) return false;
  if (heroStatusController_->IsBrillianceAttackLevelMax()) return false;
  const NumeralEx cost(HeroStatusController::BrillianceAttackLevelUpUseMackerel);
  if (!AtLeast(mackerelStatusData_->Quantity(), cost)) return false;
  if (!mackerelStatusData_->Use(cost)) return false;
  heroStatusController_->BrillianceAttackLevelUp();
  // Has to be called here, since LevelUpReflesh redraws the level and the cost but not the bonus.
  ValueReflesh();
  return true;
}

void BrillianceAttackStatusPanel::OnClickLevelUp() {
  if (LevelUp()) {
    Sound(SeDefine::Reinforce1);
    return;
  }
  Sound(SeDefine::CommonButtonBeep);
  OnMackerelLacking.Invoke();
}

void BrillianceAttackStatusPanel::OnPressLevelUp() {
  // Slower than the stat row: at 1.5 times real time the full multiplier takes about 3.3 seconds
  // of summed frame time.
  levelUpButtonPressTime_ += platform::engine::Time::DeltaTime() * HoldGrowth;
  const int k = HoldMultiplier();
  // LevelUp stands left of the || in the loop so that it runs on every pass; with the operands
  // swapped, the first success would skip all further purchases. At a multiplier of 32 and 10
  // mackerel a level, one step can spend 320.
  bool any = false;
  // Every call pays for itself; the calls go on after a failed one.
  for (int i = 0; i < k; ++i) any = LevelUp() || any;
  if (any) {
    Sound(SeDefine::Reinforce1);
    return;
  }
  levelUpButtonPressTime_ = 0;
  Sound(SeDefine::CommonButtonBeep);
  OnMackerelLacking.Invoke();
}

// At the maximum CheckMackerel does nothing and Reflesh then shows the max plate and disables the
// button, so the last level ends in the right state.
void BrillianceAttackStatusPanel::LevelUpReflesh() {
  CheckMackerel();
  Reflesh();
  PlayValue(AnimationValueBound, true);
  SetLevelUpEffect();
}

void BrillianceAttackStatusPanel::OnDestroy() {
  if (mackerelStatusData_ != nullptr) mackerelStatusData_->OnChangeGameQuantityCallback.Remove(mackerelListener_);
  if (heroStatusController_ != nullptr)
    heroStatusController_->OnBrillianceAttackLevelUpCallback.Remove(levelUpListener_);
  mackerelStatusData_ = nullptr;
  heroStatusController_ = nullptr;
}

// ---- reincarnation row ----

ReincarnationStatusPanel* ReincarnationStatusPanel::Create(GameObject* parent) {
  GameObject* go = GameObject::Create("ReincarnationStatusPanel", parent);
  go->AddComponent<platform::ui::RectTransform>()->SetSizeDelta(LevelUpStatusPanel::Size);
  auto* panel = go->AddComponent<ReincarnationStatusPanel>();
  Plate(go, "Back", LevelUpStatusPanel::Size, {0.25f, 0.12f, 0.3f, 0.92f});
  Plate(go, "Icon", {110, 110}, {0.9f, 0.6f, 1, 1}, {-430, 0})->SetSprite("HeroStatus/Reincarnation");
  panel->statusText_ = Label(go, "StatusText", {FirstWidth, 50}, {-170, 30}, FirstFontSize);
  panel->stageText_ = Label(go, "StageText", {400, 44}, {-140, -30}, 26);
  SelectStatusButton* button = SelectStatusButton::Create("Button", go);
  if (auto* rt = button->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
    rt->SetSizeDelta({250, 120});
    rt->SetAnchoredPosition({355, 0});
  }
  Plate(&button->GetGameObject(), "ReincarnationIcon", {70, 70}, {0.9f, 0.6f, 1, 1})->SetSprite("Icon/Reincarnation");
  panel->button_ = button;
  // Created after the button, so the cover lies over the whole row including it, unlike in the
  // stat row, where the button stays on top.
  GameObject* cover = &Plate(go, "LockCover", LevelUpStatusPanel::Size, {0, 0, 0, 0.55f})->GetGameObject();
  panel->lockText_ = Label(cover, "LockText", {620, 60}, {-120, 0}, 30);
  panel->lockCover_ = cover;
  go->SetActive(false);
  return panel;
}

platform::ui::RectTransform* ReincarnationStatusPanel::GetRectTransform() {
  return GetGameObject().GetComponent<platform::ui::RectTransform>();
}

// Draws the row for the state at the time of the call. No listener is registered, so it has to be
// called again after a reincarnation to change the texts.
void ReincarnationStatusPanel::Initialize(ReincarnationController* reincarnationController,
                                          platform::ui::ScrollRect* scroll, std::function<void()> onClickCallback) {
  if (SelectStatusButton* b = button_.Get()) {
    b->SetScroll(scroll);
    b->SetClick(std::move(onClickCallback));
  }
  // The click and scroll are already bound at this point, so the button keeps its handler even
  // without a controller.
  if (reincarnationController == nullptr) return;
  if (TextEx* t = lockText_.Get())
    t->SetRichText(MainGame::MainGameDefine::GetReleaseText(
        ReleaseRequestType::HeroLevel, static_cast<float>(reincarnationController->PossibleReincarnationHeroLevel()),
        true, false));
  TextEx* status = statusText_.Get();
  TextEx* stage = stageText_.Get();
  if (reincarnationController->IsReincarnation()) {
    if (status != nullptr) {
      // Both branches set the sizes and the width, so a repeated call never keeps values from the
      // other state.
      status->SetMaxSize(ReincarnatedFontSize);
      status->SetFontSize(ReincarnatedFontSize);
      // Only the width changes; the label keeps the height of 50 it got in Create.
      const Vector2 size = status->LabelRect().SizeDelta();
      status->LabelRect().SetSizeDelta({ReincarnatedWidth, size.y});
      status->SetText(ScriptLocalization::Common::GetGuardianGachaSacredTreasure());
    }
    if (stage != nullptr) {
      stage->GetGameObject().SetActive(true);
      // The pattern is localized text known only at run time, so fmt cannot check it while
      // compiling and throws if a translation has a malformed placeholder.
      stage->SetRichText(fmt::format(fmt::runtime(ScriptLocalization::Common::UpTo()),
                                     MainGame::MainGameDefine::GetStageNameAndNumber(
                                         reincarnationController->SacredTreasureAndGuardianGachaMaxStageId(), true)));
    }
  } else {
    if (status != nullptr) {
      status->SetMaxSize(FirstFontSize);
      status->SetFontSize(FirstFontSize);
      const Vector2 size = status->LabelRect().SizeDelta();
      status->LabelRect().SetSizeDelta({FirstWidth, size.y});
      status->SetText(ScriptLocalization::Common::ChanceGettingSacredTreasure());
    }
    if (stage != nullptr) stage->GetGameObject().SetActive(false);
  }
}

// The cover and the button always change together, so a locked row shows its requirement text and
// its button is marked not possible.
void ReincarnationStatusPanel::SetClickPossible(bool value) {
  if (GameObject* cover = lockCover_.Get()) cover->SetActive(!value);
  if (SelectStatusButton* b = button_.Get()) b->SetPossible(value);
}

}  // namespace Orvane
