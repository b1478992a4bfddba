/*
 * Lends summoned units out by type and steps them while they are out. GetUnit puts a unit on the
 * hand-out list, ObjectUpdate advances the rigs and shadows of the listed units, and ReturnUnit or
 * AllReturnUnit takes units off the list and gives them back to the pool. A unit gets its look
 * from its table row when the pool creates it. Completion and event callbacks pass through the
 * unit, which holds them back once its owner's guard has expired.
 */
#include "battle/specialmoves/SpecialMoveSummonUnitManager.h"

#include <algorithm>

#include "battle/core/BattleUtility.h"
#include "battle/core/FieldManager.h"
#include "battle/core/Sorting.h"
#include "battle/specialmoves/SpecialMoveRigs.h"

namespace Orvane::MainGame {

namespace {
// rigY and rigScale place the rig child and the shadow sizes become the shadow child's scale. The
// shadow's x follows followBone, with shadowOffsetX added.
struct UnitRow {
  SpecialMoveSummonUnit::UnitType type;
  const char* name;
  float rigY;
  float rigScale;
  float shadowWidth, shadowHeight;
  const char* followBone;
  float shadowOffsetX;
};
constexpr UnitRow kRows[] = {
    {SpecialMoveSummonUnit::UnitType::Cannon, "Cannon", -0.1f, 1, 1.17f, 1.6f, "CannonMain", 0},
    {SpecialMoveSummonUnit::UnitType::LaserBeamMachine, "LaserBeamMachine", 0.34f, 1, 1.17f, 1.6f, "Machine", 0.08f},
    {SpecialMoveSummonUnit::UnitType::Sludge, "Sludge", 0.335f, 1, 1, 1, "root", 0},
    {SpecialMoveSummonUnit::UnitType::Dragon, "Dragon", 0, 1, 2.9f, 2.9f, "Main2", -0.19f},
    {SpecialMoveSummonUnit::UnitType::RailgunMachine, "RailgunMachine", 0.447f, 1.4f, 1.84f, 2, "Machine", 0.0079f},
};
// Null for None and for values outside the table; both callers check for it.
const UnitRow* RowOf(SpecialMoveSummonUnit::UnitType type) {
  for (const UnitRow& row : kRows)
    if (row.type == type) return &row;
  return nullptr;
}
}  // namespace

const char* SpecialMoveSummonUnit::TypeName(UnitType unitType) {
  const UnitRow* row = RowOf(unitType);
  return row != nullptr ? row->name : "";
}

// Made on first use. The two rig callbacks are installed once and forward to onComplete_ and
// onEvent_, so SetAnimation only has to swap those members.
BattleRigAnimation& SpecialMoveSummonUnit::RigAnimation() {
  if (rigAnimation_ == nullptr) {
    auto* child = platform::engine::GameObject::Create("Rig", &GetGameObject());
    rigAnimation_ = child->AddComponent<BattleRigAnimation>();
    rigAnimation_->SetType(BattleRigAnimation::UpdateType::SelfUpdate);
    rigAnimation_->GetMeshRenderer().sortingLayerName = Sorting::Unit;
    rigAnimation_->CompleteCallback = [this](BattleRigAnimation::TrackEntry& entry) {
      // SetAnimation plays on track 0, so a completion on another track is not the one the owner
      // waits for.
      if (entry.TrackIndex() != 0 || !onComplete_ || OwnerGone()) return;
      // Copied (small, no allocation): the callback may start the next play, which
      // replaces it; a looping play keeps it for its next pass.
      OnComplete done = onComplete_;
      done();
    };
    rigAnimation_->EventCallback = [this](BattleRigAnimation::TrackEntry&, const BattleRigAnimation::EventData& e) {
      if (onEvent_ && !OwnerGone()) {
        // Copied like the completion: the handler may call SetAnimation, which replaces onEvent_
        // while it is still running.
        OnEvent handler = onEvent_;
        handler(e);
      }
    };
  }
  return *rigAnimation_;
}

platform::engine::GameObject& SpecialMoveSummonUnit::Shadow() {
  if (shadow_ == nullptr) shadow_ = platform::engine::GameObject::Create("Shadow", &GetGameObject());
  return *shadow_;
}

void SpecialMoveSummonUnit::Initialize() {
  RigAnimation().SetType(BattleRigAnimation::UpdateType::SelfUpdate);
  Shadow();
}

void SpecialMoveSummonUnit::SetUnitType(UnitType unitType) {
  if (unitType == unitType_) return;
  const UnitRow* row = RowOf(unitType);
  if (row == nullptr) return;
  unitType_ = unitType;
  SetRigData(SpecialMoveRigs::Get(row->name));
  auto& rig = RigAnimation().GetGameObject().GetTransform();
  rig.SetLocalPosition({0, row->rigY, 0});
  rig.SetLocalScale({row->rigScale, row->rigScale, 1});
  Shadow().GetTransform().SetLocalScale({row->shadowWidth, row->shadowHeight, 1});
  // Looked up after SetRigData, because the bone has to come from the rig just set. If it is not
  // found, ObjectUpdate takes 0 as its x.
  shadowFollowBone_ = RigAnimation().GetBone(row->followBone);
  GetGameObject().SetName(row->name);
  shadowOffsetX_ = row->shadowOffsetX;
}

void SpecialMoveSummonUnit::SetRigData(std::shared_ptr<platform::rig::RigDataAsset> rigData) {
  BattleRigAnimation& rig = RigAnimation();
  // Null data keeps the rig as it is, but the tracks below are cleared all the same.
  if (rigData != nullptr) rig.SetRigData(std::move(rigData));
  if (auto* state = rig.GetAnimationState()) state->ClearTracks();
}

// The callbacks are replaced before the state check, so a play without callbacks drops those of
// the play before it, even when the rig has no animation state. With isClear false, the tracks and
// the current pose are left for the new animation to start from.
void SpecialMoveSummonUnit::SetAnimation(const std::string& name, bool loop, bool isClear, OnComplete onComplete,
                                         OnEvent onEvent) {
  BattleRigAnimation& rig = RigAnimation();
  onComplete_ = std::move(onComplete);
  onEvent_ = std::move(onEvent);
  platform::rig::AnimationState* state = rig.GetAnimationState();
  if (state == nullptr) return;
  if (isClear) state->ClearTracks();
  state->SetAnimation(0, name, loop);
  if (isClear)
    if (auto* skeleton = rig.GetSkeleton()) skeleton->SetToSetupPose();
  rig.Update(0.0f);
}

// Scales the bone by the rig child, adds the child's local offset, converts to field units and
// adds the unit's position. For a rig scale of 1.4 and a rigY of 0.447 under an unscaled parent, a
// bone at y 1 gives 1 * 1.4 + 0.447 = 1.847 before the field rate is applied. A missing bone
// counts as the rig's origin; z is the unit's own.
Vector3 SpecialMoveSummonUnit::GetBonePosition(const std::string& name, bool isUpdate) {
  (void)isUpdate;  // bone world positions are computed on demand
  BattleRigAnimation& rig = RigAnimation();
  platform::rig::Bone* bone = rig.GetBone(name);
  const platform::engine::Vector2 world = bone != nullptr ? bone->WorldPosition() : platform::engine::Vector2{};
  const auto& t = rig.GetGameObject().GetTransform();
  const Vector3 scale = t.LossyScale();
  const Vector3 local = t.LocalPosition();
  const Vector3 p = Position();
  return Vector3{p.x + (world.x * scale.x + local.x) * FieldManager::ScreenToFieldPositionRate.x,
                 p.y + (world.y * scale.y + local.y) * FieldManager::ScreenToFieldPositionRate.y, p.z};
}

void SpecialMoveSummonUnit::SetPosition(Vector3 position) {
  PlaceAt(position);
  // Depth decides the drawing order, so it is renewed with each new position.
  RigAnimation().SetSortingOrder(Sorting::Order(position.z));
}

void SpecialMoveSummonUnit::ObjectUpdate() {
  SpecialMoveRigs::Step(RigAnimation());
  // Read after the rig step, so the shadow follows this tick's pose. A Dragon bone at x 0.5 puts
  // the shadow at 0.5 - 0.19 = 0.31; its y and z stay.
  const float x = shadowFollowBone_ != nullptr ? shadowFollowBone_->WorldPosition().x : 0.0f;
  auto& shadow = Shadow().GetTransform();
  Vector3 local = shadow.LocalPosition();
  local.x = x + shadowOffsetX_;
  shadow.SetLocalPosition(local);
}

void SpecialMoveSummonUnit::ClearContent() {
  onComplete_ = nullptr;
  onEvent_ = nullptr;
  ownerGuard_.reset();
  // Has to go with the guard: an emptied weak pointer counts as expired, and with the flag still
  // set the next user's callbacks would be held back.
  hasGuard_ = false;
  // Tests the member instead of calling RigAnimation(), which would create a rig just to clear it.
  if (rigAnimation_ != nullptr)
    if (auto* state = rigAnimation_->GetAnimationState()) state->ClearTracks();
}

SpecialMoveSummonUnit* SpecialMoveSummonUnitManager::GetUnit(UnitType unitType) {
  SpecialMoveSummonUnit* unit = GetObject(unitType);
  specialMoveSummonUnitList_.push_back(unit);
  return unit;
}

void SpecialMoveSummonUnitManager::ReturnUnit(SpecialMoveSummonUnit* unit) {
  auto it = std::find(specialMoveSummonUnitList_.begin(), specialMoveSummonUnitList_.end(), unit);
  // A unit that is not out is ignored, so a second return does not put it in the pool twice.
  if (it == specialMoveSummonUnitList_.end()) return;
  specialMoveSummonUnitList_.erase(it);
  ReturnObject(unit, unit->Type());
}

void SpecialMoveSummonUnitManager::ObjectUpdate() {
  // A step can run a callback that returns units, so the index is checked again each time. If the
  // step at index 2 of three units returns two of them, index 1 is skipped and index 0 is still
  // stepped.
  for (size_t i = specialMoveSummonUnitList_.size(); i-- > 0;)
    if (i < specialMoveSummonUnitList_.size()) specialMoveSummonUnitList_[i]->ObjectUpdate();
}

void SpecialMoveSummonUnitManager::AllReturnUnit() {
  for (SpecialMoveEffect* effect : {hotWindEffect.Get(), lionEffect.Get(), tornadoEffect.Get()})
    if (effect != nullptr) effect->Clear();
  // The hand-out list goes too: a unit left in it would be stepped while pooled, and
  // twice once handed out again.
  specialMoveSummonUnitList_.clear();
  AllReturn();
}

std::string SpecialMoveSummonUnitManager::GetName(const UnitType& key) const {
  return SpecialMoveSummonUnit::TypeName(key);
}

void SpecialMoveSummonUnitManager::CreateOriginalCallback(SpecialMoveSummonUnit* original, const UnitType& key) {
  original->Initialize();
  ObjectManager::CreateOriginalCallback(original, key);
}

void SpecialMoveSummonUnitManager::CreateObjectCallback(SpecialMoveSummonUnit* instance, const UnitType& key) {
  instance->Initialize();
  // GetUnit does not apply the type again, and ReturnUnit uses it as the pool key, so a unit has
  // to keep the type it gets here.
  instance->SetUnitType(key);
}

}  // namespace Orvane::MainGame
