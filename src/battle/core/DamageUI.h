#pragma once
// The number that pops up at a unit for every hit it takes: "Miss" in grey for an
// avoided hit, else the damage in the short number form, red for a super-critical and
// yellow for a critical hit. It rises with a cubic ease-out over half a second of
// speed-up time, waits 0.6 s of battle time and hands itself back. Pooled: the pool
// shrinks it to nothing instead of deactivating it.
#include <functional>
#include <span>
#include <string>

#include "battle/core/AttackRelay.h"
#include "battle/core/ObjectBase.h"
#include "battle/core/ObjectManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Orvane {
class TextEx;
}

namespace Orvane::MainGame {

class ISoldierUnitManager;

class DamageUI : public platform::engine::Behaviour, public IUniquePoolObject {
 public:
  static constexpr float TextScale = 0.18f;
  static constexpr float WaitSeconds = 0.6f;
  static constexpr platform::engine::Color MissColor{0.5f, 0.5f, 0.5f, 1};

  // Scene reference; the pool gives every number its own.
  TextEx* text = nullptr;

  void SetDamage(const AttackRelay& attackRelay, Vector2 position, std::function<void()> onEnd);
  void SetActive(bool isActive) override;
  void ClearContent() override {}
  void CopyFrom(const DamageUI& from);

  // Rising or waiting; false once handed back.
  bool IsRunning() const { return phase_ != Phase::Idle; }
  Vector3 StartPosition() const { return start_; }
  Vector3 TargetPosition() const { return target_; }

 protected:
  void Update() override;

 private:
  enum class Phase { Idle, Rise, Wait };
  Phase phase_ = Phase::Idle;
  Vector3 start_{}, target_{};
  float timer_ = 0;
  float wait_ = 0;
  std::function<void()> onEnd_;
  std::string buffer_;  // the shown text, its room reused
};

// The pool of numbers (every one under the key false), fed by every unit either side adds.
class DamageUIManager : public ObjectManager<DamageUI, bool> {
 public:
  void Initialize(std::span<ISoldierUnitManager* const> soldierUnitManagerList);
  // Every number back.
  void Reflesh() { AllReturn(); }

 protected:
  void CreateOriginalCallback(DamageUI* original, const bool& key) override;
  std::string GetName(const bool&) const override { return "DamageUI"; }
};

}  // namespace Orvane::MainGame
