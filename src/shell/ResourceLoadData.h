#pragma once
// One load request of the resource manager, or a loaded asset.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/Define.h"
#include "platform/assets/Assets.h"

namespace Orvane {

class ResourceLoadData {
 public:
  Define::AssetBundle::LoadStatus Status = Define::AssetBundle::LoadStatus::None;
  Define::AssetBundle::ResourceType Type = Define::AssetBundle::ResourceType::None;
  // The asset key.
  std::string Name;
  // The loaded asset; none until loaded, and none when the load delivered nothing.
  platform::assets::AssetPtr Data;
  // Called with the key once the asset has arrived, in the order they were added.
  std::vector<std::function<void(const std::string&)>> Completed;

 private:
  friend class ResourceManager;
  using List = std::list<std::shared_ptr<ResourceLoadData>>;
  enum class Owner { None, Queue, Single };
  // Which list holds the entry, and where: a completion finds its entry in O(1) and
  // tells a released entry by Owner::None.
  Owner owner_ = Owner::None;
  List::iterator position_;
};

}  // namespace Orvane
