#pragma once
// The player's combat point and heart point on the battle HUD; a change shows the
// signed difference with an up or down animation.
#include <string>

#include "core/NumeralEx.h"
#include "platform/async/Disposable.h"
#include "platform/async/Reactive.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"

namespace Orvane {
class PlayerDataManager;
class TextEx;
}  // namespace Orvane

namespace Orvane::MainGame {

class UICombatPoint : public platform::engine::Behaviour {
 public:
  static constexpr const char* AttackAnimationNameUp = "AttackUpAnimation";
  static constexpr const char* AttackAnimationNameDown = "AttackDownAnimation";
  static constexpr const char* HeartAnimationNameUp = "HeartUpAnimation";
  static constexpr const char* HeartAnimationNameDown = "HeartDownAnimation";
  using Value = platform::async::ReactiveProperty<Utility::NumeralEx>;

  // The counter, its texts and its animator under `parent`.
  static UICombatPoint* Create(platform::engine::GameObject* parent);

  struct References {
    platform::ui::Animator* animator = nullptr;
    TextEx* combatPointText = nullptr;
    TextEx* heartPointText = nullptr;
    TextEx* upCombatPointText = nullptr;
    TextEx* downCombatPointText = nullptr;
  };
  void SetReferences(References refs) { refs_ = refs; }
  const References& Refs() const { return refs_; }

  void Initialize(PlayerDataManager& playerDataManager);
  void Initialize(Value& combatPoint, Value& heartPoint);
  void UpdateCombatPoint();
  void UpdateHeartPoint();

 protected:
  void OnDestroy() override;

 private:
  void Show(const Value& value, Utility::NumeralEx& last, const char* up, const char* down, TextEx* text);

  References refs_;
  Value* combatPoint_ = nullptr;
  Value* heartPoint_ = nullptr;
  Utility::NumeralEx lastCombatPoint_;
  Utility::NumeralEx lastHeartPoint_;
  platform::async::CompositeDisposable subscriptions_;
};

}  // namespace Orvane::MainGame
