#include "battle/core/ObjectBase.h"

#include <utility>

#include "battle/core/BattleUtility.h"
#include "battle/core/Sorting.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

void ObjectBase::SetPosition(Vector3 position) {
  position_ = position;
  // The drawn object keeps its own depth.
  const Vector3 screen = FieldManager::FieldToScreenPosition(position, 0);
  GetGameObject().GetTransform().SetPositionXY(screen.x, screen.y);
}

void ObjectBase::Movement(float deltaTime) {
  if (isGravity_) velocity_.y += Gravity() * deltaTime;
  SetPosition(Position() +
              Vector3{velocity_.x * MoveDirection() * deltaTime, velocity_.y * deltaTime, velocity_.z * deltaTime});
}

void BattleObjectBase::SetPosition(Vector3 position) {
  ObjectBase::SetPosition(position);
  SetSortingOrder(Sorting::Order(position.z));
}

void BattleObjectBase::ObjectUpdate() {
  BattleUtility* utility = BattleUtility::Current();
  Movement(utility ? utility->Time().DeltaTime() : platform::engine::Time::DeltaTime());
}

void BattleObjectBase::Destroy() {
  GetGameObject().SetActive(false);
  OnDestroyCallback.Emit(*this);
  if (auto action = std::exchange(returnAction_, nullptr)) action(*this);
}

}  // namespace Orvane::MainGame
