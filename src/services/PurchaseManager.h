#pragma once
// In-app purchases whose receipts the game server confirms before anything is granted.
#include "platform/engine/Component.h"

namespace Orvane {

class PurchaseManager : public platform::engine::Behaviour {};

}  // namespace Orvane
