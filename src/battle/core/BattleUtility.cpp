#include "battle/core/BattleUtility.h"

#include "battle/core/BattleObjectManager.h"
#include "battle/core/FieldManager.h"

namespace Orvane::MainGame {

BattleUtility::BattleUtility() : timeManager_(std::make_unique<BattleTimeManager>()) {}

BattleUtility::~BattleUtility() = default;

void BattleUtility::Initialize(ISpeedUpStatus& userStatus, Reference<bool> isBattle) {
  isBattle_ = std::move(isBattle);
  // Once per scene: a second call only takes the new view of the battle state, so the
  // clock's passes never run twice.
  if (initialized_) return;
  initialized_ = true;
  if (field_) field_->Initialize();
  timeManager_->Initialize(userStatus, *this);
  if (battleObject_) battleObject_->Initialize();
}

}  // namespace Orvane::MainGame
