#pragma once
// Glittering stars: a handful of stars light up above the field one every 0.05 battle
// seconds and dart, one every 0.1 s, at the nearest enemy in reach. Each use takes its own
// object, which goes back to its pool when its last star is spent.
#include <functional>
#include <vector>

#include "battle/core/BattleRigAnimation.h"
#include "battle/specialmoves/AttackObjectBase.h"
#include "battle/specialmoves/SpecialMoveInvocationBase.h"

namespace Orvane::MainGame {

class GlitteringStarsObject : public AttackObjectBase {
 public:
  static constexpr Rect RectHitBox{0, 0, 0.16f, 0.16f};
  static constexpr float AttackSpeed = 20.0f;
  static constexpr float AttackInterval = 0.1f;
  static constexpr float FadeInterval = 0.05f;
  static constexpr float FadeTime = 0.3f;

  enum class StarStatus { None = 0, FadeIn = 1, Wait = 2, Move = 3, Destroy = 4 };
  struct Star {
    BattleRigAnimation* starAnimation = nullptr;
    bool trail = false;
    int sortingOrder = 0;
    StarStatus status = StarStatus::None;
    float fadeTimer = 0;
    SoldierUnitBase* target = nullptr;
    Rect targetRect{};
    Vector3 worldPosition{};
  };

  void Attack(SoldierUnitBase* followUnit, float attackRange, int count);
  MainGame::AttackType AttackType() const override { return MainGame::AttackType::SpecialMove; }
  void OriginalInitialize() override;
  void Initialize() override;
  void ObjectUpdate() override;
  void ClearContent() override;
  void CopyFrom(const GlitteringStarsObject&) {}

  const std::vector<Star*>& ActiveStarList() const { return activeStarList_; }
  const std::vector<Star*>& StarPoolList() const { return starPoolList_; }
  // Stars made by this object over its life (spares are reused first).
  size_t MadeStarCount() const { return stars_.size(); }
  int HitCount() const { return hitCount_; }

 private:
  void GenerateStar();
  void StartStarFade(Star& star);
  void StartStarMove(Star& star, SoldierUnitBase& unit);
  void StepFade(Star& star);
  void StepMove(Star& star);
  void StarSpent(Star& star);
  Vector3 CameraPosition() const;

  platform::engine::GameObject* lightParent_ = nullptr;
  std::vector<std::unique_ptr<Star>> stars_;
  std::vector<Star*> starPoolList_;
  std::vector<Star*> activeStarList_;
  SoldierUnitBase* followUnit_ = nullptr;
  float attackInterval_ = 0;
  float fadeInterval_ = 0;
  float attackRange_ = 0;
  int hitCount_ = 0;
};

class GlitteringStarsInvocation final : public SpecialMoveInvocationBase {
 public:
  using SpecialMoveInvocationBase::SpecialMoveInvocationBase;
  bool IsForceAction() const override { return true; }

 protected:
  void Action() override;
};

}  // namespace Orvane::MainGame
