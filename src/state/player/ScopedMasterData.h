#pragma once
// The master tables of a development scene, which may be opened before the title scene
// reads them: the tables the state already has when they hold what the scene needs,
// else the packaged ones, given to the state while this lives.
#include <functional>
#include <memory>

namespace Orvane {
namespace Utility {
class MasterDataManager;
}

class ScopedMasterData {
 public:
  using Enough = std::function<bool(const Utility::MasterDataManager&)>;
  explicit ScopedMasterData(const Enough& enough);
  ~ScopedMasterData();
  ScopedMasterData(const ScopedMasterData&) = delete;
  ScopedMasterData& operator=(const ScopedMasterData&) = delete;

  // The tables in use (never null).
  const Utility::MasterDataManager& Get() const { return *master_; }
  bool Owns() const { return owned_ != nullptr; }

 private:
  std::unique_ptr<Utility::MasterDataManager> owned_;
  const Utility::MasterDataManager* master_ = nullptr;
};

}  // namespace Orvane
