/*
 * Keeps one borrowed pointer that overrides the app root's master data; setting null, or running
 * the registered reset, brings the fallback back.
 */
#include "store/master/GameMasterData.h"

#include "core/AppHooks.h"
#include "platform/engine/ProcessState.h"

namespace Orvane::Utility {

namespace {

// The function-local static is initialised on first use, whoever calls first.
const MasterDataManager*& Given() {
  static const MasterDataManager* given = nullptr;
  return given;
}

[[maybe_unused]] const bool kResetRegistered =
    platform::engine::ProcessState::Register("state.master_data", [] { Given() = nullptr; });

}  // namespace

void SetGivenMasterData(const MasterDataManager* masterData) { Given() = masterData; }

const MasterDataManager* GameMasterData() { return Given() ? Given() : AppHooks::RootMasterData(); }

}  // namespace Orvane::Utility
