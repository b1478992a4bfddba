/*
 * Hands out battle effects from a keyed pool, plays each one's animation once and takes it back
 * when the animation completes. GetEffect draws an object and marks it with the pool and key it
 * belongs to; the longer overloads also start an animation and set sorting and speed. The
 * completion handler set by SetAnimation raises OnComplete, gives the object back and deactivates
 * it. The create callbacks dress one template for each type, whose rig data CopyFrom passes on to
 * clones.
 */
#include "battle/core/EffectManager.h"

namespace Orvane::MainGame {

// Builds the component on first use and keeps the pointer, so the methods here can be called in
// any order, before Initialize too.
BattleRigAnimation& EffectObject::RigAnimation() {
  if (!rig_) rig_ = GetGameObject().GetOrAddComponent<BattleRigAnimation>();
  return *rig_;
}

void EffectObject::Initialize() { RigAnimation().Initialize(false, false); }

void EffectObject::SetRigData(std::shared_ptr<platform::rig::RigDataAsset> data) {
  RigAnimation().SetSkeletonDataAsset(std::move(data));
}

// An index outside the animation list starts nothing: the old tracks are already cleared, and the
// rig still goes back to its set-up pose.
void EffectObject::SetAnimation(int index) {
  BattleRigAnimation& rig = RigAnimation();
  if (auto* state = rig.GetAnimationState()) {
    state->ClearTracks();
    const auto& animations = state->Data().animations;
    if (index >= 0 && static_cast<size_t>(index) < animations.size())
      state->SetAnimation(0, &animations[static_cast<size_t>(index)], false);
  }
  SetAnimation();
}

void EffectObject::SetAnimation(const std::string& name) {
  BattleRigAnimation& rig = RigAnimation();
  if (auto* state = rig.GetAnimationState()) {
    state->ClearTracks();
    state->SetAnimation(0, name, false);
  }
  SetAnimation();
}

// Shared tail of the two overloads above, which choose the track first. The zero-length update
// after the pose reset advances no time. The handler is assigned, not added, so restarting an
// effect leaves one handler and not two.
void EffectObject::SetAnimation() {
  BattleRigAnimation& rig = RigAnimation();
  if (auto* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
  rig.Update(0.0f);
  rig.CompleteCallback = [this](platform::rig::TrackEntry&) {
    OnComplete.Emit();
    // The pool's return runs after every listener of this use has heard of it.
    if (pool_) ReturnToPool();
    // Comes last, and also runs for an effect that has no pool, which is then hidden but not
    // returned.
    GetGameObject().SetActive(false);
  };
}

void EffectObject::SetTimeScale(float timeScale) {
  if (auto* state = RigAnimation().GetAnimationState()) state->SetTimeScale(timeScale);
}

// Wipes what one use leaves behind: without it the next use would inherit the old speed and call
// the old listeners.
void EffectObject::ClearContent() {
  pool_ = nullptr;
  SetTimeScale(1.0f);
  RigAnimation().ClearCallback();
  OnComplete.Clear();
}

// The rig is copied only if the template has built one. The stored position and the transform's
// local position are separate values, so both are carried over.
void EffectObject::CopyFrom(const EffectObject& original) {
  if (original.rig_) SetRigData(original.rig_->SkeletonDataAsset());
  position_ = original.position_;
  GetGameObject().GetTransform().SetLocalPosition(original.GetGameObject().GetTransform().LocalPosition());
}

// The pool pointer is cleared before the object is handed over, so a second completion in the same
// use finds no pool and cannot return it twice.
void EffectObject::ReturnToPool() {
  EffectManager* pool = pool_;
  pool_ = nullptr;
  pool->ReturnObject(this, poolKey_);
}

// Starts no animation: a caller using this overload has to call SetAnimation itself, or nothing
// will complete and send the effect back.
EffectObject* EffectManager::GetEffect(EffectType effectType) {
  EffectObject* effect = GetObject(effectType);
  // Returned to the pool when its animation completes.
  effect->pool_ = this;
  effect->poolKey_ = effectType;
  return effect;
}

EffectObject* EffectManager::GetEffect(EffectType effectType, int sortingOrder, const std::string& sortingLayerName,
                                       float timeScale) {
  return GetEffect(effectType, sortingOrder, sortingLayerName, 0, timeScale);
}

EffectObject* EffectManager::GetEffect(EffectType effectType, int sortingOrder, const std::string& sortingLayerName,
                                       int index, float timeScale) {
  EffectObject* effect = GetEffect(effectType);
  effect->SetAnimation(index);
  effect->SetSortingOrder(sortingOrder);
  effect->SetSortingLayerName(sortingLayerName);
  effect->SetTimeScale(timeScale);
  return effect;
}

EffectObject* EffectManager::GetEffect(EffectType effectType, int sortingOrder, const std::string& sortingLayerName,
                                       const std::string& animationName, float timeScale) {
  EffectObject* effect = GetEffect(effectType);
  effect->SetAnimation(animationName);
  effect->SetSortingOrder(sortingOrder);
  effect->SetSortingLayerName(sortingLayerName);
  effect->SetTimeScale(timeScale);
  return effect;
}

std::string EffectManager::GetName(const EffectType& key) const {
  switch (key) {
    case EffectType::SlashEffect: return "SlashEffect";
    case EffectType::HitEffect: return "HitEffect";
    case EffectType::UnitDeadEffect: return "UnitDeadEffect";
    case EffectType::ReviveEffect: return "ReviveEffect";
    case EffectType::AvoidanceeEffect: return "AvoidanceeEffect";
    case EffectType::WithstandEffect: return "WithstandEffect";
  }
  // A value outside the enum is named by its number, so 7 becomes "7".
  return std::to_string(static_cast<int>(key));
}

void EffectManager::CreateOriginalCallback(EffectObject* original, const EffectType& key) {
  std::shared_ptr<platform::rig::RigDataAsset> data;
  switch (key) {
    case EffectType::SlashEffect: data = slashEffect; break;
    case EffectType::UnitDeadEffect: data = unitDeadEffect; break;
    case EffectType::ReviveEffect: data = reviveEffect; break;
    case EffectType::AvoidanceeEffect: data = avoidanceeEffect; break;
    case EffectType::WithstandEffect: data = withstandEffect; break;
    // HitEffect has no case of its own and lands here, together with any unknown key.
    default: data = hitEffect; break;
  }
  original->SetRigData(std::move(data));
  auto& transform = original->GetGameObject().GetTransform();
  Vector3 p = transform.LocalPosition();
  transform.SetLocalPosition({p.x, p.y, -1.0f});
  original->SetPosition(Vector3{0, 0, 0});
  // Raised last, so listeners receive a template that already has its rig and depth.
  OnCreateOriginal.Emit(original, key);
}

void EffectManager::CreateObjectCallback(EffectObject* instance, const EffectType&) { instance->Initialize(); }

}  // namespace Orvane::MainGame
