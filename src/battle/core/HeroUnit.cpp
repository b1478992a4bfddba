/*
 * Drives the hero's cycle of running, stopping at an enemy and striking, along with the hits he
 * takes and his weapon and level-up looks. ObjectUpdate picks the target each tick and starts an
 * attack, the end of the attack animation either repeats it or sets him running again, and Attack
 * deals the damage. ReceaveAttack spends the avoidance, withstand and revive counts that Reflesh
 * resets. Handlers registered with outside controllers hold a weak reference to alive_, so they do
 * nothing once the hero is gone.
 */
#include "battle/core/HeroUnit.h"

#include <cfloat>
#include <cmath>
#include <iterator>

#include "battle/core/BattleSound.h"
#include "battle/core/BattleUtility.h"
#include "battle/core/EffectManager.h"
#include "battle/core/MoveCamera.h"
#include "core/ColorDefine.h"
#include "platform/assets/Assets.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/random/Random.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/Skeleton.h"
#include "shell/RigDataAssetManager.h"
#include "state/characters/WeaponStatusController.h"

namespace Orvane::MainGame {

namespace {
// Level-ups closer together than this share one sparkle.
constexpr double kReinforceGap = 0.1;
constexpr const char* kSpriteShader = "Sprites/Default";
}  // namespace

// The base class is built before the members, so the sprite's key is read before the pointer is
// moved into sprite_.
SpriteAttachment::SpriteAttachment(std::shared_ptr<platform::assets::SpriteAsset> sprite,
                                   std::shared_ptr<platform::assets::Material> material)
    : Attachment(platform::rig::AttachmentData{sprite != nullptr ? sprite->Key() : std::string(),
                                               platform::rig::AttachmentType::Region,
                                               {}}),
      sprite_(std::move(sprite)),
      material_(std::move(material)) {}

HeroUnit::HeroUnit() = default;

// The controllers may be gone before the hero: their handlers only see it has died.
HeroUnit::~HeroUnit() { *alive_ = false; }

void HeroUnit::OnDestroy() {
  if (weaponMaterial_) weaponMaterial_->Destroy();
}

// May be called again with other sources: each old handler is removed before the new one is added,
// so a level-up or weapon change is not handled twice. The previous sources must still exist then,
// as the removal goes through the kept pointers. A null argument leaves that look out.
void HeroUnit::SetLooks(BattleRigAnimation* reinforceEffect, Callbacks<int32_t>* onLevelUp,
                        WeaponStatusController* weaponStatusController) {
  reinforceTime_ = 0;
  reinforceEffect_ = reinforceEffect;
  if (reinforceEffect_ != nullptr) {
    reinforceEffect_->Initialize(false, true);
    reinforceEffect_->SetNormalUpdate(true);
    platform::engine::GameObject& sparkle = reinforceEffect_->GetGameObject();
    sparkle.SetParent(&GetGameObject(), false);
    sparkle.GetTransform().SetLocalPosition(Vector3{0, 0, 0});
    sparkle.GetTransform().SetLocalScale(Vector3{1, 1, 1});
  }
  if (levelUpSource_ != nullptr) levelUpSource_->Remove(levelUpId_);
  levelUpSource_ = onLevelUp;
  if (levelUpSource_ != nullptr)
    levelUpId_ = levelUpSource_->Add([this, alive = std::weak_ptr<bool>(alive_)](int32_t) {
      if (auto a = alive.lock(); a && *a) SetReinforceEffect();
    });
  if (weaponSource_ != nullptr) weaponSource_->OnChangeBattleWeaponSprite.Remove(weaponId_);
  weaponSource_ = weaponStatusController;
  if (weaponSource_ != nullptr) {
    // The slot is looked up on every call because UpdateRigData can replace the skeleton. The
    // first call shows the current weapon without waiting for a change.
    auto showWeapon = [this] {
      platform::rig::Skeleton* skeleton = RigAnimation().GetSkeleton();
      SetWeapon(skeleton != nullptr ? skeleton->FindSlot(WeaponSlotName) : nullptr, weaponSource_->BattleWeaponSprite());
    };
    showWeapon();
    weaponId_ = weaponSource_->OnChangeBattleWeaponSprite.Add([showWeapon, alive = std::weak_ptr<bool>(alive_)] {
      if (auto a = alive.lock(); a && *a) showWeapon();
    });
  }
}

// One material serves every weapon, and only its texture changes. A missing slot or sprite leaves
// the attachment as it was.
void HeroUnit::SetWeapon(platform::rig::Slot* slot, std::shared_ptr<platform::assets::SpriteAsset> sprite) {
  if (!weaponMaterial_) weaponMaterial_ = std::make_shared<platform::assets::Material>(kSpriteShader);
  if (slot == nullptr || sprite == nullptr) return;
  weaponMaterial_->SetMainTexture(sprite->GetTexture());
  RigAnimation().SetCustomAttachment(slot, std::make_shared<SpriteAttachment>(sprite, weaponMaterial_));
}

void HeroUnit::SetReinforceEffect() {
  const double now = platform::engine::Time::GameTime();
  // The gap is measured from the previous level-up, not from the start of the sparkle. With
  // level-ups at 10.00, 10.05 and 10.12 s only the first starts a sequence; the others just move
  // reinforceTime_ forward and so prolong its loop.
  if (now - reinforceTime_ > kReinforceGap && reinforceEffect_ != nullptr)
    platform::async::StartCoroutine(*this, ReinforceEffectSequence());
  reinforceTime_ = now;
}

platform::async::Sequence HeroUnit::PlayReinforceOnce(const char* animationName) {
  platform::rig::AnimationState* state = reinforceEffect_->GetAnimationState();
  platform::rig::TrackEntry* entry = state != nullptr ? state->SetAnimation(0, animationName, false) : nullptr;
  // A missing state or animation ends the step at once, so the sequence goes on instead of waiting
  // forever.
  if (entry == nullptr) co_return;
  // A later sparkle that took the rig over ends this wait too; the entry is read only
  // while it is still the track's current one.
  co_await platform::async::WaitUntil([this, state, entry] {
    return reinforceEffect_->GetAnimationState() != state || state->GetCurrent(0) != entry || entry->IsComplete();
  });
}

platform::async::Sequence HeroUnit::ReinforceEffectSequence() {
  // Each sequence takes a number and compares it after every wait. When a newer one has started,
  // the older stops there; otherwise it would play its ending over the new sparkle and then hide
  // it.
  const uint64_t run = ++reinforceRun_;
  BattleRigAnimation& sparkle = *reinforceEffect_;
  // Order and layer are copied from the hero at each start, keeping the sparkle just in front of
  // him even if his own have changed.
  sparkle.SetSortingOrder(SortingOrder() + 1);
  sparkle.GetMeshRenderer().sortingLayerName = RigAnimation().GetMeshRenderer().sortingLayerName;
  sparkle.GetGameObject().SetActive(true);
  sparkle.Initialize(true, true);  // a fresh state from the set-up pose
  co_await PlayReinforceOnce("Start");
  if (run != reinforceRun_) co_return;
  if (platform::rig::AnimationState* state = sparkle.GetAnimationState()) state->SetAnimation(0, "Roop", true);
  // Loops until more than 0.1 s have passed since the latest level-up: with the last one at 10.12
  // s, "End" begins after 10.22 s.
  co_await platform::async::WaitWhile(
      [this] { return platform::engine::Time::GameTime() - reinforceTime_ <= kReinforceGap; });
  if (run != reinforceRun_) co_return;
  co_await PlayReinforceOnce("End");
  if (run != reinforceRun_) co_return;
  sparkle.GetGameObject().SetActive(false);
}

void HeroUnit::Initialize(ISoldierUnitManager* opponentUnitManager, HeroStatusController& heroStatusController) {
  opponentUnitManager_ = opponentUnitManager;
  heroParameter_.Initialize(heroStatusController);
  AfterInitialize();
}

void HeroUnit::Initialize(ISoldierUnitManager* opponentUnitManager, const HeroStatusRecords& records) {
  opponentUnitManager_ = opponentUnitManager;
  heroParameter_.Initialize(records);
  AfterInitialize();
}

// Both Initialize overloads end here, after heroParameter_ is filled, because the move speed is
// read from it.
void HeroUnit::AfterInitialize() {
  SoldierUnitBase::Initialize();
  SetVelocityX(heroParameter_.MoveSpeed());
  StartAnimation(UnitState::Movement, true, false);
  RigAnimation().CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { OnAnimationComplete(); };
  // The hero's hit flash is red; other units flash white.
  SetFillColor(ColorDefine::Red);
}

void HeroUnit::ObjectUpdate() {
  // The target is chosen anew each tick and is null when no enemy is within attack range, so the
  // other methods must allow for its absence.
  targetUnit_ = opponentUnitManager_ != nullptr
                    ? opponentUnitManager_->GetLeaderUnit(*this, heroParameter_.AttackRange())
                    : nullptr;
  if (targetUnit_ != nullptr) {
    // A swing under way is not restarted. If the target vanishes during one, neither branch acts
    // and OnAnimationComplete sets the hero running when the animation ends.
    if (State() != UnitState::Attack) {
      SetVelocityX(0);
      StartAttack();
    }
  } else if (State() != UnitState::Movement && State() != UnitState::Attack) {
    SetVelocityX(heroParameter_.MoveSpeed());
    StartAnimation(UnitState::Movement, true, false);
  }
  // The base step sets the attack's time scale first thing (it reads only the clock and
  // the buffs before): a call here would set the same scale once more.
  SoldierUnitBase::ObjectUpdate();
}

void HeroUnit::StartAttack() {
  StartAnimation(UnitState::Attack, true, false);
  AnimationUpdate();
  // Only the slash effects are drawn here; the damage comes from Attack. In all-enemy mode every
  // enemy in range gets an effect, otherwise just the target.
  if (isAllEnemyAttack_ && opponentUnitManager_ != nullptr) {
    for (SoldierUnitBase* unit : opponentUnitManager_->GetRangeUnits(*this, heroParameter_.AttackRange()))
      SlashEffect(*unit);
  } else if (targetUnit_ != nullptr) {
    SlashEffect(*targetUnit_);
  }
}

void HeroUnit::OnAnimationComplete() {
  if (State() != UnitState::Attack) return;
  if (targetUnit_ != nullptr) {
    StartAttack();
    return;
  }
  SetVelocityX(heroParameter_.MoveSpeed());
  StartAnimation(UnitState::Movement, true, true);
}

void HeroUnit::Attack() {
  // The target may have gone since the swing began; then the strike has no damage, shake or sound.
  if (State() == UnitState::Movement || targetUnit_ == nullptr) return;
  attackParameter_.Initialize(heroParameter_);
  attackParameter_.SetAttackRate(heroParameter_.NormalAttackDamageRate());
  if (isAllEnemyAttack_ && opponentUnitManager_ != nullptr) {
    // Each enemy in range takes its own hit, drawn apart. The range result is copied:
    // a hit's listeners may query again.
    const auto range = opponentUnitManager_->GetRangeUnits(*this, heroParameter_.AttackRange());
    SoldierUnitBase* units[64];
    size_t n = 0;
    for (SoldierUnitBase* u : range)
      if (n < std::size(units)) units[n++] = u;
    for (size_t i = 0; i < n; ++i) {
      // Each enemy gets a fresh copy, so whatever one hit changes in the parameter does not carry
      // over to the next.
      MainGame::AttackParameter copy = attackParameter_;
      AttackRelay relay(copy);
      units[i]->ReceaveAttack(relay);
    }
  } else {
    AttackRelay relay(attackParameter_);
    targetUnit_->ReceaveAttack(relay);
  }
  BattleUtility* utility = BattleUtility::Current();
  if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(0.1f, 0.05f);
  static constexpr SeDefine kSounds[] = {SeDefine::HeroAttack1, SeDefine::HeroAttack2, SeDefine::HeroAttack3};
  BattleSound::Play(kSounds[platform::random::App().Range(0, 3)]);
}

void HeroUnit::PlaceEffect(int effectType) {
  BattleUtility* utility = BattleUtility::Current();
  if (utility == nullptr || utility->Effect() == nullptr) return;
  EffectObject* effect = utility->Effect()->GetEffect(static_cast<EffectType>(effectType), SortingOrder() + 1,
                                                      RigAnimation().GetMeshRenderer().sortingLayerName, 1.0f);
  effect->SetPosition(Position());
}

// A hit on a dead or invincible hero is dropped before anything is counted. The order after that
// matters: avoidance, damage, withstand, revive, listeners, and only then buffs or death.
void HeroUnit::ReceaveAttack(AttackRelay& attackRelay) {
  if (!IsAlive() || isHeroInvincible_.Value()) return;
  const bool guarded = oneTimeAvoidanceUseCount_ < oneTimeAvoidanceCount_;
  if (guarded) {
    // Full avoidance holds just for this hit's damage calculation and is set back to 0 below. The
    // use is counted whether or not the hit would have missed anyway.
    heroParameter_.SetAvoidance(1);
    ++oneTimeAvoidanceUseCount_;
    PlaceEffect(static_cast<int>(EffectType::AvoidanceeEffect));
  }
  const Utility::NumeralEx damage = attackRelay.GetDamage(heroParameter_, BuffManager());
  heroParameter_.Damage(damage);
  if (guarded) heroParameter_.SetAvoidance(0);
  // Withstanding comes before reviving, so one lethal hit does not spend both. With one withstand
  // entry of 1.5 and one revive entry of 0.5, the first lethal hit leaves 1% hit points and an
  // attack rate of 1.5, the second revives him at half, and the third kills him.
  if (!IsAlive() && static_cast<size_t>(withstandCount_) < withstandAndAttackUpList_.size()) {
    heroParameter_.SetHitPointRate(0.01f);
    ++withstandCount_;
    UpdateUnitConditionAttackRate();
    PlaceEffect(static_cast<int>(EffectType::WithstandEffect));
  }
  if (!IsAlive() && static_cast<size_t>(reviveCount_) < reviveHitPointRateList_.size()) {
    heroParameter_.SetHitPointRate(reviveHitPointRateList_[static_cast<size_t>(reviveCount_)]);
    ++reviveCount_;
    PlaceEffect(static_cast<int>(EffectType::ReviveEffect));
  }
  // Called after the rescues, so listeners see the hit points that finally remain.
  ReceaveDamageCallback(attackRelay);
  if (IsAlive()) {
    Resist();
    BuffManager().StartBuff(attackRelay);
  } else {
    UnitDead();
  }
}

void HeroUnit::UnitDead() {
  SoldierUnitBase::UnitDead();
  BattleRigAnimation& rig = RigAnimation();
  // The battle tick scales the attack animation's speed; the death has to play at normal speed.
  if (platform::rig::AnimationState* state = rig.GetAnimationState()) state->SetTimeScale(1);
  // The death plays out after the battle ticks stop.
  rig.SetNormalUpdate(true);
}

// Goes straight to death without a hit, so neither withstanding nor reviving can step in.
void HeroUnit::Defeat() {
  isDefeat_ = true;
  UnitDead();
}

void HeroUnit::Reflesh() {
  isDefeat_ = false;
  heroParameter_.SetHitPointRate(1);
  targetUnit_ = nullptr;
  oneTimeAvoidanceUseCount_ = 0;
  reviveCount_ = 0;
  withstandCount_ = 0;
  // Must follow the reset of withstandCount_: with a count of 0 the rate returns to 1.
  UpdateUnitConditionAttackRate();
  SetVelocityX(heroParameter_.MoveSpeed());
  StartAnimation(UnitState::Movement, true, false);
  // Undoes what UnitDead switched on, so that the battle tick drives the rig again.
  RigAnimation().SetNormalUpdate(false);
}

// Multiplies the entries used so far: a list of 1.5 and 2 gives 1.5 after the first withstand and
// 3 after the second. The result is rebuilt from 1 each time, so repeated calls do not compound.
void HeroUnit::UpdateUnitConditionAttackRate() {
  float rate = 1;
  for (int i = 0; i < withstandCount_ && static_cast<size_t>(i) < withstandAndAttackUpList_.size(); ++i)
    rate *= withstandAndAttackUpList_[static_cast<size_t>(i)];
  SetUnitConditionAttackRate(rate);
}

void HeroUnit::UpdateRigData(std::shared_ptr<platform::rig::RigDataAsset> data) {
  // The current animation's name, loop flag and time are copied out first, because the track entry
  // belongs to the state that the new rig replaces.
  BattleRigAnimation& rig = RigAnimation();
  std::string name;
  bool loop = true;
  float time = 0;
  if (platform::rig::AnimationState* state = rig.GetAnimationState())
    if (const platform::rig::TrackEntry* entry = state->GetCurrent(0)) {
      name = entry->AnimationName();
      loop = entry->Loop();
      time = entry->TrackTime();
    }
  // Kept until the new rig is in place, then destroyed, so the rig is not left on a destroyed
  // asset.
  const auto old = rig.SkeletonDataAsset();
  ForgetRigParts();
  rig.SetRigData(RigDataAssetInstance::Instantiate(data));
  RigDataAssetInstance::Destroy(old);
  if (platform::rig::AnimationState* state = rig.GetAnimationState()) {
    state->ClearTracks();
    // If the new rig lacks the animation, it stays in its set-up pose.
    if (!name.empty() && rig.FindAnimation(name) != nullptr) state->SetAnimation(0, name, loop);
    if (auto* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
    // Advances the restarted animation by the saved time, so a costume change in mid-run or
    // mid-swing carries on from the same point.
    rig.Update(time);
  }
  // The new rig's bones and attack animation are looked up afresh.
  SoldierUnitBase::Initialize();
  RigAnimation().CompleteCallback = [this](BattleRigAnimation::TrackEntry&) { OnAnimationComplete(); };
}

}  // namespace Orvane::MainGame
