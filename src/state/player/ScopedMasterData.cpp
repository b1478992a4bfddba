/*
 * Lends the packaged master tables to the player state and the unlock conditions when the tables
 * already set do not satisfy the caller, and withdraws them on destruction.
 */
#include "state/player/ScopedMasterData.h"

#include <fstream>
#include <sstream>
#include <string>

#include "core/Define.h"
#include "platform/config/Settings.h"
#include "platform/engine/Log.h"
#include "state/player/PlayerDataManager.h"
#include "store/master/MasterDataManager.h"
#include "store/master/ReleaseContentDefine.h"

namespace Orvane {

ScopedMasterData::ScopedMasterData(const Enough& enough) {
  master_ = PlayerDataManager::MasterData();
  // Leaving here keeps owned_ null, which tells the destructor there is nothing to undo.
  if (master_ != nullptr && enough(*master_)) return;
  owned_ = std::make_unique<Utility::MasterDataManager>();
  for (const auto& [kind, name] : Define::MasterData::MasterDataList()) {
    std::ifstream in(platform::config::PackagedDataDir() / "master" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // A table that fails is logged and the remaining ones are still loaded.
    if (!owned_->SetMasterData(kind, text.str(), &error))
      platform::engine::Log::Error("master table " + name + " does not load: " + error);
  }
  PlayerDataManager::SetMasterData(owned_.get());
  // The unlock conditions read the same rows.
  ReleaseContentDefine::ResetDerivedConditions();
  ReleaseContentDefine::SetMasterData(owned_.get());
  master_ = owned_.get();
}

ScopedMasterData::~ScopedMasterData() {
  if (!owned_) return;
  // Cleared only while it still points here, so tables set by someone else meanwhile stay.
  if (PlayerDataManager::MasterData() == owned_.get()) PlayerDataManager::SetMasterData(nullptr);
  ReleaseContentDefine::SetMasterData(nullptr);
  ReleaseContentDefine::ResetDerivedConditions();
}

}  // namespace Orvane
