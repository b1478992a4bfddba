#include "shell/ResourceManager.h"

#include <algorithm>

namespace Orvane {

using Define::AssetBundle::LoadStatus;
using Define::AssetBundle::ResourceType;

ResourceManager::ResourceManager(platform::assets::AssetLoader& loader) : loader_(loader) {}

void ResourceManager::RegisterMasterData(const std::string& fileName,
                                         std::function<void(std::shared_ptr<platform::assets::TextAsset>)> completed) {
  const std::string key = Define::AssetBundle::Format(Define::AssetBundle::MasterDataPath, fileName);
  Register(key, ResourceType::Text);
  // This load's own result: a key kept from an earlier load must not stand in for a
  // file that is missing now.
  std::weak_ptr<ResourceLoadData> data = loadList_.back();
  loadList_.back()->Completed = [data, completed = std::move(completed)](const std::string&) {
    auto self = data.lock();
    if (completed) {
      completed(self ? std::dynamic_pointer_cast<platform::assets::TextAsset>(self->Data) : nullptr);
    }
  };
}

void ResourceManager::Register(const std::string& key, ResourceType type,
                               std::function<void(const std::string&)> completed) {
  auto data = std::make_shared<ResourceLoadData>();
  data->Status = LoadStatus::Wait;
  data->Type = type;
  data->Name = key;
  data->Completed = std::move(completed);
  loadList_.push_back(std::move(data));
}

void ResourceManager::StartLoad() {
  loadCount_ = loadList_.size();
  if (loadList_.empty()) {
    CheckAllLoaded();
    return;
  }
  const auto running = static_cast<std::size_t>(std::count_if(
      loadList_.begin(), loadList_.end(), [](const auto& d) { return d->Status == LoadStatus::Load; }));
  for (std::size_t i = running; i < MaxLoadCount; ++i) LoadNext();
}

void ResourceManager::LoadNext() {
  auto it = std::find_if(loadList_.begin(), loadList_.end(),
                         [](const auto& d) { return d->Status == LoadStatus::Wait; });
  if (it == loadList_.end()) return;
  auto data = *it;
  data->Status = LoadStatus::Load;
  std::weak_ptr<bool> alive = alive_;
  auto type = data->Type == ResourceType::Text     ? platform::assets::AssetType::Text
              : data->Type == ResourceType::Sprite ? platform::assets::AssetType::Sprite
                                                   : platform::assets::AssetType::Any;
  LoadAssetAsync(loadList_, data, type, [this, alive] {
    if (alive.expired()) return;
    LoadNext();
    CheckAllLoaded();
  });
}

void ResourceManager::CheckAllLoaded() {
  if (!loadList_.empty() || !completedAll) return;
  auto action = std::move(completedAll);
  completedAll = nullptr;
  action();
}

void ResourceManager::LoadAssetAsync(LoadList& dataList, std::shared_ptr<ResourceLoadData> data,
                                     std::function<void()> complete) {
  const auto type = data->Type == ResourceType::Sprite ? platform::assets::AssetType::Sprite
                                                       : platform::assets::AssetType::Any;
  LoadAssetAsync(dataList, std::move(data), type, std::move(complete));
}

void ResourceManager::LoadAssetAsync(LoadList& dataList, std::shared_ptr<ResourceLoadData> data,
                                     platform::assets::AssetType type, std::function<void()> complete) {
  std::weak_ptr<bool> alive = alive_;
  const std::string key = data->Name;
  loader_.LoadAsync(key, type, [this, alive, &dataList, data, complete = std::move(complete)](
                                   platform::assets::AssetPtr asset) {
    if (alive.expired()) return;
    auto it = std::find(dataList.begin(), dataList.end(), data);
    if (it == dataList.end()) return;  // cleared while loading
    if (asset) data->Data = std::move(asset);
    data->Status = LoadStatus::Complete;
    dataList.erase(it);
    // A key loaded again takes the newer result, unless that found nothing.
    auto [slot, inserted] = loaded_.emplace(data->Name, data);
    if (!inserted && data->Data) slot->second = data;
    if (data->Completed) data->Completed(data->Name);
    if (complete) complete();
  });
}

void ResourceManager::Release(const std::string& keyName) {
  loaded_.erase(keyName);
  loader_.Release(keyName);
}

}  // namespace Orvane
