#pragma once
// Pooled one-shot battle effects that go back to their pool when their animation
// completes.
#include <memory>
#include <string>

#include "battle/core/BattleRigAnimation.h"
#include "battle/core/ObjectBase.h"
#include "battle/core/ObjectManager.h"
#include "platform/rig/RigDataAsset.h"

namespace Orvane::MainGame {

enum class EffectType {
  SlashEffect = 0,
  HitEffect = 1,
  UnitDeadEffect = 2,
  ReviveEffect = 3,
  AvoidanceeEffect = 4,
  WithstandEffect = 5,
};

class EffectManager;

class EffectObject : public ObjectBase, public IPoolObject {
 public:
  platform::engine::Signal<> OnComplete;

  BattleRigAnimation& RigAnimation();
  int SortingOrder() { return RigAnimation().SortingOrder(); }
  void SetSortingOrder(int order) { RigAnimation().SetSortingOrder(order); }
  const std::string& SortingLayerName() { return RigAnimation().GetMeshRenderer().sortingLayerName; }
  void SetSortingLayerName(std::string name) { RigAnimation().GetMeshRenderer().sortingLayerName = std::move(name); }

  // Builds the rig, keeping one already built.
  void Initialize();
  void SetRigData(std::shared_ptr<platform::rig::RigDataAsset> data);
  // Plays the animation once on track 0 (by number or name), from the set-up pose;
  // its completion raises OnComplete and then deactivates the effect.
  void SetAnimation(int index);
  void SetAnimation(const std::string& name);
  void SetAnimation();
  void SetTimeScale(float timeScale);
  void ClearContent() override;
  // A clone takes the template's rig, placement and depth.
  void CopyFrom(const EffectObject& original);

 private:
  friend class EffectManager;
  void ReturnToPool();
  BattleRigAnimation* rig_ = nullptr;
  EffectManager* pool_ = nullptr;
  EffectType poolKey_ = EffectType::HitEffect;
};

class EffectManager : public ObjectManager<EffectObject, EffectType> {
 public:
  std::shared_ptr<platform::rig::RigDataAsset> slashEffect, hitEffect, unitDeadEffect, reviveEffect, avoidanceeEffect,
      withstandEffect;

  EffectObject* GetEffect(EffectType effectType);
  EffectObject* GetEffect(EffectType effectType, int sortingOrder, const std::string& sortingLayerName,
                          float timeScale);
  EffectObject* GetEffect(EffectType effectType, int sortingOrder, const std::string& sortingLayerName, int index,
                          float timeScale);
  EffectObject* GetEffect(EffectType effectType, int sortingOrder, const std::string& sortingLayerName,
                          const std::string& animationName, float timeScale);
  void Reflesh() { AllReturn(); }

 protected:
  std::string GetName(const EffectType& key) const override;
  void CreateOriginalCallback(EffectObject* original, const EffectType& key) override;
  void CreateObjectCallback(EffectObject* instance, const EffectType& key) override;
};

}  // namespace Orvane::MainGame
