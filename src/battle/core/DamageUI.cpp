#include "battle/core/DamageUI.h"

#include <algorithm>

#include "battle/core/BattleUtility.h"
#include "battle/core/ISoldierUnitManager.h"
#include "battle/core/SoldierUnitBase.h"
#include "core/ColorDefine.h"
#include "core/NumberUnit.h"
#include "platform/random/Random.h"
#include "shell/TextEx.h"

namespace Orvane::MainGame {

void DamageUI::CopyFrom(const DamageUI&) {
  // Each number draws its own text.
  text = GetGameObject().GetComponent<TextEx>();
  if (text == nullptr) text = GetGameObject().AddComponent<TextEx>();
}

void DamageUI::SetDamage(const AttackRelay& attackRelay, Vector2 position, std::function<void()> onEnd) {
  if (attackRelay.IsAvoidance()) {
    buffer_ = "Miss";
    if (text != nullptr) text->SetColor(MissColor);
  } else {
    buffer_ = NumberUnit::ToReadableString(attackRelay.Damage(), false, false);
    const platform::engine::Color color = attackRelay.IsSuperCritical() ? ColorDefine::Red
                                          : attackRelay.IsCritical()     ? ColorDefine::Yellow1
                                                                         : platform::engine::Color{1, 1, 1, 1};
    if (text != nullptr) text->SetColor(color);
  }
  if (text != nullptr) text->SetText(buffer_);
  start_ = Vector3{position.x, position.y, 0};
  GetGameObject().GetTransform().SetPosition(start_);
  GetGameObject().SetAsLastSibling();
  // x first, then y.
  auto& random = platform::random::App();
  const float dx = random.Range(-0.2f, 0.2f);
  const float dy = random.Range(0.2f, 0.4f);
  target_ = Vector3{start_.x + dx, start_.y + dy, 0};
  timer_ = 0;
  wait_ = WaitSeconds;
  onEnd_ = std::move(onEnd);
  phase_ = Phase::Rise;
}

void DamageUI::Update() {
  if (phase_ == Phase::Idle) return;
  BattleUtility* utility = BattleUtility::Current();
  if (phase_ == Phase::Rise) {
    if (timer_ < 1) {
      timer_ += 2 * (utility != nullptr ? utility->Time().SpeedUpDeltaTime() : 0.0f);
      const float u = timer_ - 1;
      const float t = std::clamp(u * u * u + 1, 0.0f, 1.0f);
      GetGameObject().GetTransform().SetPosition(
          Vector3{start_.x + (target_.x - start_.x) * t, start_.y + (target_.y - start_.y) * t, 0});
      return;
    }
    // The wait's first look is in the frame the rise ended.
    phase_ = Phase::Wait;
  }
  // Battle seconds: shortened by speed-up, frozen while no battle runs.
  const float before = wait_;
  if (before > 0 && BattleUtility::IsBattleNow()) wait_ -= utility->Time().SpeedUpDeltaTime();
  if (before > 0) return;
  phase_ = Phase::Idle;
  std::function<void()> onEnd = std::move(onEnd_);
  onEnd_ = nullptr;
  if (onEnd) onEnd();
}

void DamageUI::SetActive(bool isActive) {
  if (text != nullptr) text->SetFontSize(isActive ? TextScale : 0.0f);
  if (!isActive) phase_ = Phase::Idle;
}

void DamageUIManager::Initialize(std::span<ISoldierUnitManager* const> soldierUnitManagerList) {
  for (ISoldierUnitManager* side : soldierUnitManagerList) {
    if (side == nullptr) continue;
    side->OnAddUnit().Add([this](SoldierUnitBase& unit) {
      unit.OnReceaveDamageCallback.Add([this, &unit](const AttackRelay& relay) {
        DamageUI* number = GetObject(false);
        const Vector3 c = unit.WorldCenter();
        number->SetDamage(relay, Vector2{c.x, c.y + 0.5f}, [this, number] { ReturnObject(number, false); });
      });
    });
  }
}

void DamageUIManager::CreateOriginalCallback(DamageUI* original, const bool& key) {
  if (original->text == nullptr) original->CopyFrom(*original);
  ObjectManager::CreateOriginalCallback(original, key);
}

}  // namespace Orvane::MainGame
