#pragma once
// Where the master tables' files come from: a queue that loads them by name and reports
// once it has run empty. The shell's asset queue implements it.
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Assets.h"

namespace Orvane::Utility {

class IMasterDataSource {
 public:
  virtual ~IMasterDataSource() = default;
  // Queues the table's file; completed gets its text, or nullptr when it cannot be loaded.
  virtual void RegisterMasterData(const std::string& fileName,
                                  std::function<void(std::shared_ptr<platform::assets::TextAsset>)> completed) = 0;
  // Runs once when the queue has run empty.
  virtual void SetCompleteAll(std::function<void()> complete) = 0;
  virtual void StartLoad() = 0;
};

}  // namespace Orvane::Utility
