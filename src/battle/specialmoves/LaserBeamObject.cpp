#include <algorithm>

#include "battle/core/BattleSound.h"
#include "battle/core/MoveCamera.h"
#include "battle/core/SoldierUnitBase.h"
#include "battle/specialmoves/LaserBeamInvocation.h"
#include "battle/specialmoves/SpecialMoveRigs.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

namespace {
// The beam's clock runs in ticks: each tick is one step of battle time, and speed-up
// runs more of them, so the volleys keep their battle-time pace.
float TickTime() {
  BattleUtility* utility = BattleUtility::Current();
  return utility != nullptr ? utility->Time().DeltaTime() : platform::engine::Time::DeltaTime();
}
// The runtime's bones carry no scale: the shadow keeps the height of a beam at scale 1.
constexpr float kShadowHeight = 0.5f;
}  // namespace

LaserBeamObject::PartsRefs& LaserBeamObject::Parts() {
  if (hasParts_) return parts_;
  hasParts_ = true;
  using platform::engine::GameObject;
  parts_.shadow = GameObject::Create("Shadow", &GetGameObject())->AddComponent<platform::ui::SpriteRenderer>();
  parts_.laser = SpecialMoveRigs::MakeRig(GetGameObject(), "LaserBeam");
  parts_.railgun = SpecialMoveRigs::MakeRig(GetGameObject(), "Railgun");
  for (BattleRigAnimation* rig : {parts_.laser, parts_.railgun}) rig->GetGameObject().SetActive(false);
  return parts_;
}

void LaserBeamObject::Initialize() {
  AttackObjectBase::Initialize();
  PartsRefs& p = Parts();
  // Each rig's box is its beam at scale 1: the drawn thickness is 4/7 of the laser's box
  // and 2/3 of the railgun's, brought to ScreenLaserBeamSize.
  const Rect laser = p.laser->GetCollision("Collision");
  const Rect railgun = p.railgun->GetCollision("Collision");
  if (laser.height > 0) normalDefaultScale_ = ScreenLaserBeamSize / (laser.height * 4 / 7);
  normalLaserWidth_ = laser.width * FieldManager::ScreenToFieldPositionRate.x;
  if (railgun.height > 0) railgunDefaultScale_ = ScreenLaserBeamSize / (railgun.height * 2 / 3);
  railgunLaserWidth_ = railgun.width * FieldManager::ScreenToFieldPositionRate.x;
}

void LaserBeamObject::Attack(Vector3 position, float time, float scale, float damageUpRate, bool isRailgun,
                             UpdateCallback updateCallback) {
  PartsRefs& p = Parts();
  isRailgun_ = isRailgun;
  p.laser->GetGameObject().SetActive(!isRailgun);
  p.railgun->GetGameObject().SetActive(isRailgun);
  BattleRigAnimation& rig = RigAnimation();
  rig.EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
    OnRigEvent(e.name);
  };
  rig.CompleteCallback = [this](BattleRigAnimation::TrackEntry& entry) { OnRigComplete(entry); };
  const float w = isRailgun ? railgunLaserWidth_ : normalLaserWidth_;
  const float s = isRailgun ? railgunDefaultScale_ : normalDefaultScale_;
  const float h = ScreenLaserBeamSize * scale * FieldManager::ScreenToFieldPositionRate.y;
  // Read from the rig that fires, so the last volley comes as the beam runs out.
  endTime_ = 0;
  if (const auto* end = rig.FindAnimation(AnimationNameEnd))
    for (const auto& e : end->events)
      if (e.name == EventNameAttackEnd) {
        endTime_ = e.time;
        break;
      }
  // Along x from the muzzle; thickness h in depth and height, centred on the muzzle.
  const float length = w * scale;
  hitArea_.Initialize(length, h, length * 0.5f, 0, h, -h * 0.5f);
  hitArea_.SetHeightCheck(true);
  SetCollision(&hitArea_);
  SetPosition(position);
  const float objectScale = s * scale;
  GetGameObject().GetTransform().SetLocalScale({objectScale, objectScale, 1});
  auto& shadow = p.shadow->GetGameObject().GetTransform();
  shadow.SetLocalPosition({0, objectScale > 0 ? -(position.y * FieldManager::FieldToScreenPositionRate.y) / objectScale : 0, 0});
  shadow.SetLocalScale({1, kShadowHeight, 1});
  p.shadow->GetGameObject().SetActive(true);

  time_ = time;
  damageUpRate_ = damageUpRate;
  updateCallback_ = std::move(updateCallback);
  isAttacking_ = false;
  isEndPlayed_ = false;
  isCollisionEnd_ = false;
  isFinishing_ = false;
  timer_ = time;
  hitClock_ = 0;
  damageMultiplier_.clear();
  // Without its rig the beam still fires and ends on its timer, rather than never.
  if (rig.FindAnimation(AnimationNameStart) == nullptr) {
    StartAttack();
    return;
  }
  SpecialMoveRigs::Play(rig, AnimationNameStart, false);
}

void LaserBeamObject::OnRigEvent(const std::string& name) {
  if (name == EventNameAttackStart) {
    if (!isAttacking_ && !isFinishing_) StartAttack();
  } else if (name == EventNameAttackEnd) {
    isCollisionEnd_ = true;
  }
}

void LaserBeamObject::OnRigComplete(BattleRigAnimation::TrackEntry& entry) {
  const std::string& name = entry.AnimationName();
  if (name == AnimationNameStart && !isEndPlayed_) {
    SpecialMoveRigs::Play(RigAnimation(), AnimationNameLoop, true);
  } else if (name == AnimationNameEnd) {
    // An end without its "AttackEnd" event still ends the beam.
    isCollisionEnd_ = true;
    if (isFinishing_) Destroy();
  }
}

void LaserBeamObject::StartAttack() {
  isAttacking_ = true;
  timer_ = time_;
  // The first volley at once.
  hitClock_ = HitInterval;
  damageMultiplier_.clear();
  StopSound();
  soundData_ = BattleSound::PlayBattleSe(SeDefine::LaserBeamLoop, 0.0f, true);
}

void LaserBeamObject::AttackStep() {
  if (isCollisionEnd_) {
    StopSound();
    isAttacking_ = false;
    isFinishing_ = true;
    if (updateCallback_) updateCallback_(0);
    const auto* entry = RigAnimation().FirstItem();
    if (entry == nullptr || (entry->AnimationName() == AnimationNameEnd && entry->IsComplete())) Destroy();
    return;
  }
  const float dt = TickTime();
  timer_ -= dt;
  hitClock_ += dt;
  if (updateCallback_) updateCallback_(timer_);
  if (hitClock_ >= HitInterval) {
    hitClock_ -= HitInterval;
    for (SoldierUnitBase* unit : GetHitUnits()) {
      const int32_t number = unit->Number();
      auto it = std::find_if(damageMultiplier_.begin(), damageMultiplier_.end(),
                             [number](const auto& m) { return m.first == number; });
      if (it == damageMultiplier_.end()) it = damageMultiplier_.insert(damageMultiplier_.end(), {number, 1.0f});
      MainGame::AttackParameter parameter = AttackParameter();
      parameter.AddAttackRate(Utility::NumeralEx(it->second));
      it->second *= damageUpRate_;
      AttackRelay relay(parameter);
      unit->ReceaveAttack(relay);
    }
    BattleUtility* utility = BattleUtility::Current();
    if (utility != nullptr && utility->Camera() != nullptr) utility->Camera()->Shake(HitInterval, 0.01f);
  }
  if (!isEndPlayed_ && timer_ - endTime_ <= 0) {
    isEndPlayed_ = true;
    if (RigAnimation().FindAnimation(AnimationNameEnd) != nullptr)
      SpecialMoveRigs::Play(RigAnimation(), AnimationNameEnd, false);
    else
      isCollisionEnd_ = true;
  }
}

void LaserBeamObject::ObjectUpdate() {
  // The beam stands where it was fired: no motion of its own.
  SpecialMoveRigs::Step(RigAnimation());
  if (!GetGameObject().ActiveSelf()) return;
  if (isAttacking_) AttackStep();
}

void LaserBeamObject::SetSortingOrder(int order) {
  PartsRefs& p = Parts();
  RigAnimation().SetSortingOrder(order + 1);
  p.shadow->SetSortingOrder(order);
}

void LaserBeamObject::StopSound() {
  if (auto sound = std::move(soundData_)) sound->Stop();
}

void LaserBeamObject::ClearContent() {
  AttackObjectBase::ClearContent();
  StopSound();
  isAttacking_ = false;
  isFinishing_ = false;
  updateCallback_ = nullptr;
  PartsRefs& p = Parts();
  for (BattleRigAnimation* rig : {p.laser, p.railgun}) {
    rig->ClearCallback();
    if (auto* state = rig->GetAnimationState()) state->ClearTracks();
    rig->GetGameObject().SetActive(false);
  }
}

}  // namespace Orvane::MainGame
