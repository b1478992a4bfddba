#include "platform/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/config/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Log.h"

namespace platform::assets {

namespace {

bool IsTextExtension(const std::filesystem::path& path) {
  const auto ext = path.extension().string();
  return ext == ".json" || ext == ".txt" || ext == ".csv";
}

bool IsImageExtension(const std::filesystem::path& path) {
  const auto ext = path.extension().string();
  return ext == ".png" || ext == ".jpg";
}

std::vector<AssetLoader*>& LiveLoaders() {
  static std::vector<AssetLoader*> loaders;
  return loaders;
}

// Completes the waiting loads once per frame of the running engine.
class AssetFramePump : public platform::engine::EngineService {
 public:
  void OnFrameUpdate() override { AssetLoader::PumpAll(); }
};

// Loads complete before the async runtime's waits of the same frame.
[[maybe_unused]] const bool kPumpDeclared = platform::engine::DeclareService<AssetFramePump>("assets.pump", 100, platform::engine::kFrameUpdate);

}  // namespace

AssetLoader& AssetLoader::Instance() {
  static AssetLoader loader(platform::config::PackagedDataDir());
  static const bool registered = platform::engine::ProcessState::Register("assets.loader", [] {
    loader.ReleaseAll();
    loader.pending_.clear();
    loader.log_ = nullptr;
  });
  (void)registered;
  return loader;
}

AssetLoader::AssetLoader(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
  AddMapping("Assets/AssetBundle/", dataDir_ / "assets");
  AddMapping("Assets/AssetBundle/MasterData/", dataDir_ / "master");
  LiveLoaders().push_back(this);
}

AssetLoader::~AssetLoader() {
  auto& loaders = LiveLoaders();
  loaders.erase(std::remove(loaders.begin(), loaders.end(), this), loaders.end());
}

void AssetLoader::PumpAll() {
  // A copy: a callback may create or destroy loaders.
  const auto loaders = LiveLoaders();
  for (AssetLoader* loader : loaders) {
    const auto& live = LiveLoaders();
    if (std::find(live.begin(), live.end(), loader) != live.end() && loader->PendingCount() > 0) loader->Pump();
  }
}

void AssetLoader::AddMapping(std::string keyPrefix, std::filesystem::path folder) {
  for (auto& m : mappings_) {
    if (m.keyPrefix == keyPrefix) {
      m.folder = std::move(folder);
      return;
    }
  }
  mappings_.push_back({std::move(keyPrefix), std::move(folder)});
}

std::optional<std::filesystem::path> AssetLoader::MapKey(const std::string& key) const {
  const KeyMapping* best = nullptr;
  for (const auto& m : mappings_) {
    if (key.compare(0, m.keyPrefix.size(), m.keyPrefix) == 0 &&
        (best == nullptr || m.keyPrefix.size() > best->keyPrefix.size())) {
      best = &m;
    }
  }
  if (best == nullptr) return std::nullopt;
  const std::filesystem::path rest(key.substr(best->keyPrefix.size()));
  if (rest.empty() || rest.has_root_path()) return std::nullopt;
  for (const auto& part : rest) {
    if (part == ".." || part == ".") return std::nullopt;
  }
  return best->folder / rest;
}

void AssetLoader::LoadAsync(const std::string& key, AssetType type, LoadCallback completed) {
  pending_.push_back({key, type, std::move(completed)});
}

AssetPtr AssetLoader::LoadNow(const std::string& key, AssetType type) {
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  auto asset = Read(key, type);
  if (asset) loaded_[key] = asset;
  return asset;
}

void AssetLoader::Release(const std::string& key) { loaded_.erase(key); }

void AssetLoader::ReleaseAll() { loaded_.clear(); }

bool AssetLoader::IsLoaded(const std::string& key) const { return loaded_.count(key) != 0; }

void AssetLoader::Pump() {
  std::vector<Pending> batch;
  batch.swap(pending_);
  for (auto& p : batch) {
    auto asset = LoadNow(p.key, p.type);
    if (p.completed) p.completed(std::move(asset));
  }
}

AssetPtr AssetLoader::Read(const std::string& key, AssetType type) {
  const auto path = MapKey(key);
  if (!path) {
    Log("asset key not mapped: " + key);
    return nullptr;
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Log("asset not found: " + key + " (" + path->string() + ")");
    return nullptr;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    Log("asset unreadable: " + key);
    return nullptr;
  }
  std::string bytes = buffer.str();
  switch (type) {
    case AssetType::Text:
      return std::make_shared<TextAsset>(key, std::move(bytes));
    case AssetType::Sprite:
      return std::make_shared<SpriteAsset>(key, std::move(bytes));
    case AssetType::Binary:
      return std::make_shared<Asset>(key, std::move(bytes));
    case AssetType::Any:
      break;
  }
  if (IsTextExtension(*path)) return std::make_shared<TextAsset>(key, std::move(bytes));
  if (IsImageExtension(*path)) return std::make_shared<SpriteAsset>(key, std::move(bytes));
  return std::make_shared<Asset>(key, std::move(bytes));
}

void AssetLoader::Log(const std::string& message) const {
  if (log_) {
    log_(message);
  } else {
    platform::engine::Log::Error("assets: " + message);
  }
}

}  // namespace platform::assets
