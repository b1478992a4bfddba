#include "battle/core/BattleUtility.h"

#include "battle/core/BattleObjectManager.h"
#include "battle/core/FieldManager.h"

namespace Orvane::MainGame {

BattleUtility::BattleUtility() : timeManager_(std::make_unique<BattleTimeManager>()) {}

BattleUtility::~BattleUtility() = default;

void BattleUtility::Initialize(ISpeedUpStatus& userStatus, Reference<bool> isBattle) {
  isBattle_ = std::move(isBattle);
  // Once per scene: a second call only takes the new view of the battle state, so the
  // clock's passes never run twice. A field or object pool set in since is set up then.
  if (field_ != nullptr && field_ != initializedField_) {
    initializedField_ = field_;
    field_->Initialize();
  }
  if (!initialized_) {
    initialized_ = true;
    timeManager_->Initialize(userStatus, *this);
  }
  if (battleObject_ != nullptr && battleObject_ != initializedBattleObject_) {
    initializedBattleObject_ = battleObject_;
    battleObject_->Initialize();
  }
}

}  // namespace Orvane::MainGame
