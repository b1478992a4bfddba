#pragma once
// One queued asset load of the resource manager.
#include <functional>
#include <memory>
#include <string>

#include "core/Define.h"
#include "platform/assets/Assets.h"

namespace Orvane {

class ResourceLoadData {
 public:
  Define::AssetBundle::LoadStatus Status = Define::AssetBundle::LoadStatus::None;
  Define::AssetBundle::ResourceType Type = Define::AssetBundle::ResourceType::None;
  // The asset key.
  std::string Name;
  // The loaded asset; none until loaded, and none when the asset was missing.
  platform::assets::AssetPtr Data;
  // Called with the key once the load has finished.
  std::function<void(const std::string&)> Completed;
};

}  // namespace Orvane
