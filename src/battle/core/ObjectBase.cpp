/*
 * Moves field objects one step at a time and ends pooled ones. Each move goes through the virtual
 * SetPosition, so a battle object is also re-sorted by its new depth.
 */
#include "battle/core/ObjectBase.h"

#include <utility>

#include "battle/core/BattleUtility.h"
#include "battle/core/Sorting.h"
#include "platform/engine/Time.h"

namespace Orvane::MainGame {

void ObjectBase::SetPosition(Vector3 position) { PlaceAt(position); }

void ObjectBase::Movement(float deltaTime) {
  // Gravity changes the speed before the move, so the same step already falls with it.
  if (isGravity_) velocity_.y += Gravity() * deltaTime;
  SetPosition(Position() +
              Vector3{velocity_.x * MoveDirection() * deltaTime, velocity_.y * deltaTime, velocity_.z * deltaTime});
}

void BattleObjectBase::SetPosition(Vector3 position) { PlaceAndSort(position); }

void BattleObjectBase::ObjectUpdate() {
  BattleUtility* utility = BattleUtility::Current();
  Movement(utility ? utility->Time().DeltaTime() : platform::engine::Time::DeltaTime());
}

void BattleObjectBase::Destroy() {
  GetGameObject().SetActive(false);
  OnDestroyCallback.Emit(*this);
  // The action is taken out of the member first: a pool's return may call ClearContent, which
  // empties that member while the action still runs. A second Destroy finds none to run.
  if (auto action = std::exchange(returnAction_, nullptr)) action(*this);
}

}  // namespace Orvane::MainGame
