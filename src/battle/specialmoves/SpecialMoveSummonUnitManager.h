#pragma once
// The units special moves bring onto the field (cannon, laser and railgun machines,
// sludge, dragon), pooled by type, and the three full-screen effects the running moves
// share. The kinds take a unit, animate it and give it back; the move manager steps
// the units every tick and takes everything back when the battle restarts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/ObjectBase.h"
#include "battle/core/ObjectManager.h"
#include "battle/specialmoves/SpecialMoveEffect.h"

namespace Orvane::MainGame {

class SpecialMoveSummonUnit : public ObjectBase, public IPoolObject {
 public:
  enum class UnitType { None = 0, Cannon = 1, LaserBeamMachine = 2, Sludge = 3, Dragon = 4, RailgunMachine = 5 };
  using OnComplete = std::function<void()>;
  using OnEvent = std::function<void(const platform::rig::EventData&)>;

  // The rig name of a type ("Cannon" and so on), or empty outside the table.
  static const char* TypeName(UnitType unitType);

  void Initialize();
  // Applies the type's row; the same type again, None or a value outside the table
  // changes nothing.
  void SetUnitType(UnitType unitType);
  void SetRigData(std::shared_ptr<platform::rig::RigDataAsset> rigData);
  void SetAnimation(const std::string& name, bool loop, bool isClear, OnComplete onComplete = nullptr,
                    OnEvent onEvent = nullptr);
  // The callbacks run only while `guard` lives (the kind that set them may go first).
  void SetOwnerGuard(std::weak_ptr<bool> guard) {
    ownerGuard_ = std::move(guard);
    hasGuard_ = true;
  }
  // A bone in field units, from the unit's position.
  Vector3 GetBonePosition(const std::string& name, bool isUpdate);
  using ObjectBase::SetPosition;
  void SetPosition(Vector3 position) override;
  void ObjectUpdate();
  void ClearContent() override;

  UnitType Type() const { return unitType_; }
  BattleRigAnimation& RigAnimation();
  platform::engine::GameObject& Shadow();
  float ShadowOffsetX() const { return shadowOffsetX_; }
  platform::rig::Bone* ShadowFollowBone() const { return shadowFollowBone_; }

 private:
  BattleRigAnimation* rigAnimation_ = nullptr;
  platform::engine::GameObject* shadow_ = nullptr;
  UnitType unitType_ = UnitType::None;
  float shadowOffsetX_ = 0;
  platform::rig::Bone* shadowFollowBone_ = nullptr;
  // Completion and events of the current play; replaced by the next.
  OnComplete onComplete_;
  OnEvent onEvent_;
  bool OwnerGone() const { return hasGuard_ && ownerGuard_.expired(); }
  std::weak_ptr<bool> ownerGuard_;
  bool hasGuard_ = false;
};

class SpecialMoveSummonUnitManager : public ObjectManager<SpecialMoveSummonUnit, SpecialMoveSummonUnit::UnitType> {
 public:
  using UnitType = SpecialMoveSummonUnit::UnitType;

  // Set in the scene.
  // Handles: at scene teardown the effects may go before the moves that hold them.
  platform::engine::Handle<SpecialMoveEffect> hotWindEffect;
  platform::engine::Handle<SpecialMoveEffect> lionEffect;
  platform::engine::Handle<SpecialMoveEffect> tornadoEffect;
  SpecialMoveEffect* HotWindEffect() const { return hotWindEffect.Get(); }
  SpecialMoveEffect* LionEffect() const { return lionEffect.Get(); }
  SpecialMoveEffect* TornadoEffect() const { return tornadoEffect.Get(); }

  SpecialMoveSummonUnit* GetUnit(UnitType unitType);
  void ReturnUnit(SpecialMoveSummonUnit* unit);
  void ObjectUpdate();
  // Effects cleared, every unit still out back in the pool.
  void AllReturnUnit();
  const std::vector<SpecialMoveSummonUnit*>& SpecialMoveSummonUnitList() const { return specialMoveSummonUnitList_; }

 protected:
  std::string GetName(const UnitType& key) const override;
  void CreateObjectCallback(SpecialMoveSummonUnit* instance, const UnitType& key) override;
  void CreateOriginalCallback(SpecialMoveSummonUnit* original, const UnitType& key) override;

 private:
  std::vector<SpecialMoveSummonUnit*> specialMoveSummonUnitList_;
};

}  // namespace Orvane::MainGame
