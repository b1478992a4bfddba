#pragma once
// Queued asset loading by key: loads are registered, then started together with at
// most MaxLoadCount running at a time; each finished load starts the next waiting
// one, and the all-loaded action runs once the queue is empty.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "shell/ResourceLoadData.h"

namespace Orvane {

class ResourceManager {
 public:
  static constexpr std::size_t MaxLoadCount = 100;
  using LoadList = std::vector<std::shared_ptr<ResourceLoadData>>;

  explicit ResourceManager(platform::assets::AssetLoader& loader = platform::assets::AssetLoader::Instance());
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Runs once when the queue has emptied; cleared before it runs.
  std::function<void()> completedAll;

  // Queues the text asset of one master table; `completed` gets the asset, or none
  // when the file could not be loaded.
  void RegisterMasterData(const std::string& fileName,
                          std::function<void(std::shared_ptr<platform::assets::TextAsset>)> completed);
  // Queues any asset by key.
  void Register(const std::string& key, Define::AssetBundle::ResourceType type,
                std::function<void(const std::string&)> completed = {});
  void StartLoad();

  // The loaded asset of a key; none when the key is unknown or holds no asset.
  // Throws std::runtime_error when the asset is not a T.
  template <class T>
  std::shared_ptr<T> GetData(const std::string& keyName) const {
    auto it = loaded_.find(keyName);
    if (it == loaded_.end() || !it->second->Data) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(it->second->Data);
    if (!typed) throw std::runtime_error("asset is not of the requested type: " + keyName);
    return typed;
  }
  std::shared_ptr<platform::assets::TextAsset> GetTextAsset(const std::string& keyName) const {
    return GetData<platform::assets::TextAsset>(keyName);
  }
  std::shared_ptr<platform::assets::SpriteAsset> GetSprite(const std::string& keyName) const {
    return GetData<platform::assets::SpriteAsset>(keyName);
  }

  // Starts the load of `data` as a T. When it completes while `data` is still in
  // `dataList`, the asset is stored, `data` moves from the list to the loaded
  // assets, and data.Completed then `complete` are called.
  template <class T>
  void LoadAssetAsync(LoadList& dataList, std::shared_ptr<ResourceLoadData> data, std::function<void()> complete = {}) {
    LoadAssetAsync(dataList, std::move(data), AssetTypeOf<T>(), std::move(complete));
  }
  // Sprite for a sprite load, otherwise by the file's kind.
  void LoadAssetAsync(LoadList& dataList, std::shared_ptr<ResourceLoadData> data, std::function<void()> complete = {});

  // Drops a loaded key here and in the asset loader.
  void Release(const std::string& keyName);

  // The number of loads the last StartLoad found queued, and how many remain.
  std::size_t LoadCount() const { return loadCount_; }
  std::size_t RemainingCount() const { return loadList_.size(); }
  platform::assets::AssetLoader& Loader() { return loader_; }

 private:
  template <class T>
  static platform::assets::AssetType AssetTypeOf() {
    if constexpr (std::is_same_v<T, platform::assets::TextAsset>) return platform::assets::AssetType::Text;
    if constexpr (std::is_same_v<T, platform::assets::SpriteAsset>) return platform::assets::AssetType::Sprite;
    return platform::assets::AssetType::Any;
  }
  void LoadAssetAsync(LoadList& dataList, std::shared_ptr<ResourceLoadData> data, platform::assets::AssetType type,
                      std::function<void()> complete);
  void LoadNext();
  void CheckAllLoaded();

  platform::assets::AssetLoader& loader_;
  LoadList loadList_;
  std::map<std::string, std::shared_ptr<ResourceLoadData>> loaded_;
  std::size_t loadCount_ = 0;
  // Callbacks still pending when the manager goes away find this expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
