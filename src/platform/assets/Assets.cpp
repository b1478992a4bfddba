/*
 * Resolves asset keys to sources or files, makes typed assets of them and keeps these by key until
 * they are released. LoadAsync only queues a load and wakes the frame pump; the pump's frame calls
 * PumpAll, which pumps the live loaders, and Pump runs LoadNow and then the callback. LoadNow
 * answers from loaded_ or turns to Read, which tries a source, then the mapped file with a reader
 * or a built-in kind. Nothing here locks, so loaders and their callbacks belong on one thread.
 */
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

// A function-local static, so it exists before the first loader adds itself. It is built inside
// that loader's constructor and therefore outlives a static loader such as the one in Instance.
std::vector<AssetLoader*>& LiveLoaders() {
  static std::vector<AssetLoader*> loaders;
  return loaders;
}

// Completes the waiting loads once per frame of the running engine. It leaves the frame
// while no loader has a load waiting; LoadAsync brings it back.
class AssetFramePump : public platform::engine::EngineService {
 public:
  void OnFrameUpdate() override {
    AssetLoader::PumpAll();
    const auto& live = LiveLoaders();
    // Counted after the pumping, because a callback may have queued another load; resting then
    // would leave that load waiting.
    if (std::none_of(live.begin(), live.end(), [](const AssetLoader* l) { return l->PendingCount() > 0; }))
      Rest(platform::engine::kFrameUpdate);
  }
  void LoadWaits() { Wake(platform::engine::kFrameUpdate); }
};

// Width and height from a PNG file's header; 0 x 0 when it is not one.
std::pair<int, int> PngSize(const std::string& bytes) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes cover the signature (8), the chunk's length and type (4 each), the width at 16 and
  // the height at 20, so word() stays inside the string.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  auto word = [&](std::size_t at) {
    uint32_t v = 0;
    // PNG numbers are big-endian: the bytes 00 00 01 00 give 256. The cast keeps bytes from 0x80
    // up from being sign-extended.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v > 0x7fffffffu ? 0 : static_cast<int>(v);
  };
  return {word(16), word(20)};
}

// Loads complete before the async runtime's waits of the same frame.
[[maybe_unused]] const bool kPumpDeclared = platform::engine::DeclareService<AssetFramePump>("assets.pump", 100, platform::engine::kFrameUpdate);

}  // namespace

void Asset::Destroy() {
  destroyed_ = true;
  // Swapping with an empty string gives the buffer back, which clear() need not do. The key stays,
  // as Release still asks for it.
  std::string().swap(bytes_);
}

std::shared_ptr<TextAsset> TextAsset::Clone() const { return std::make_shared<TextAsset>(Key(), Text()); }

Texture::Texture(std::string name, int width, int height, std::vector<uint32_t> pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Clone() const { return std::make_shared<Texture>(name_, width_, height_, pixels_); }

void Texture::Destroy() {
  destroyed_ = true;
  std::vector<uint32_t>().swap(pixels_);
  Dead();
}

std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(name_, mainTexture_); }

void Material::Destroy() {
  destroyed_ = true;
  mainTexture_.reset();
  Dead();
}

SpriteAsset::SpriteAsset(std::string key, std::string bytes) : Asset(std::move(key), std::move(bytes)) {
  // Read from Bytes(), since the parameter has been moved into the base. A file that is not a PNG,
  // a .jpg for one, gets a 0 x 0 texture.
  const auto [width, height] = PngSize(Bytes());
  texture_ = std::make_shared<Texture>(Key(), width, height);
}

TextureAsset::TextureAsset(std::string key, std::string bytes) : Asset(std::move(key), std::move(bytes)) {
  const auto [width, height] = PngSize(Bytes());
  texture_ = std::make_shared<Texture>(Key(), width, height);
}

void TextureAsset::Destroy() {
  // Destroys the texture itself and not just this reference, so others who hold it see it as
  // destroyed.
  if (texture_) texture_->Destroy();
  texture_.reset();
  Asset::Destroy();
}

std::shared_ptr<SpriteAsset> SpriteAsset::Clone() const {
  auto copy = std::make_shared<SpriteAsset>(Key(), Bytes());
  // Replaces the texture the constructor made from the header, so a changed name or pixels carry
  // over. A destroyed sprite has none to clone, and its copy keeps a 0 x 0 one.
  if (texture_) copy->texture_ = texture_->Clone();
  return copy;
}

void SpriteAsset::Destroy() {
  if (texture_) texture_->Destroy();
  texture_.reset();
  Asset::Destroy();
  Dead();
}

AssetLoader& AssetLoader::Instance() {
  static AssetLoader loader(platform::config::PackagedDataDir());
  // The registered callback drops loaded assets, waiting loads and the log sink; the dropped
  // loads' callbacks never run. Mappings, readers and sources stay.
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
  // The sound clips are made by the build, not supplied with the data.
  AddMapping("Assets/AssetBundle/Sound/", platform::config::BuildDataDir() / "Sound");
  LiveLoaders().push_back(this);
}

AssetLoader::~AssetLoader() {
  auto& loaders = LiveLoaders();
  loaders.erase(std::remove(loaders.begin(), loaders.end(), this), loaders.end());
}

void AssetLoader::PumpAll() {
  // Most frames nobody waits: no copy is made then.
  const auto& now = LiveLoaders();
  if (std::none_of(now.begin(), now.end(), [](const AssetLoader* l) { return l->PendingCount() > 0; })) return;
  // A copy: a callback may create or destroy loaders.
  const auto loaders = LiveLoaders();
  for (AssetLoader* loader : loaders) {
    const auto& live = LiveLoaders();
    // Looked up again each time, because an earlier callback may have destroyed this loader; the
    // copied pointer is compared before it is followed. Loaders created meanwhile wait for the
    // next call.
    if (std::find(live.begin(), live.end(), loader) != live.end() && loader->PendingCount() > 0) loader->Pump();
  }
}

void AssetLoader::AddReader(std::string suffix, AssetReader reader) {
  for (auto& r : readers_) {
    if (r.first == suffix) {
      r.second = std::move(reader);
      return;
    }
  }
  readers_.emplace_back(std::move(suffix), std::move(reader));
}

void AssetLoader::AddMapping(std::string keyPrefix, std::filesystem::path folder) {
  // A known prefix gets the new folder, so the constructor's three mappings can be redirected.
  // Assets already loaded stay as they are.
  for (auto& m : mappings_) {
    if (m.keyPrefix == keyPrefix) {
      m.folder = std::move(folder);
      return;
    }
  }
  mappings_.push_back({std::move(keyPrefix), std::move(folder)});
}

void AssetLoader::AddSource(std::string keyPrefix, AssetSource source) {
  for (auto& s : sources_) {
    if (s.first == keyPrefix) {
      s.second = std::move(source);
      return;
    }
  }
  sources_.emplace_back(std::move(keyPrefix), std::move(source));
}

const AssetSource* AssetLoader::SourceOf(const std::string& key) const {
  const std::pair<std::string, AssetSource>* best = nullptr;
  for (const auto& s : sources_) {
    // A key equal to the prefix names nothing under it and finds no source. Prefixes are unique in
    // the list, so two matches never have the same length.
    if (key.size() > s.first.size() && key.compare(0, s.first.size(), s.first) == 0 &&
        (best == nullptr || s.first.size() > best->first.size())) {
      best = &s;
    }
  }
  return best != nullptr ? &best->second : nullptr;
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
  // An empty rest is the prefix itself, not a file, and a rooted rest could replace the folder in
  // the join below.
  if (rest.empty() || rest.has_root_path()) return std::nullopt;
  for (const auto& part : rest) {
    // Tested per path component: "a..b.json" passes, "a/../b.json" does not.
    if (part == ".." || part == ".") return std::nullopt;
  }
  return best->folder / rest;
}

bool AssetLoader::LoadAsync(const std::string& key, AssetType type, LoadCallback completed) {
  // Only the mapping is checked here. A mapped file that does not exist is still queued and
  // completes with nullptr.
  if (SourceOf(key) == nullptr && !MapKey(key)) {
    Log("asset key not mapped: " + key);
    return false;
  }
  pending_.push_back({key, type, std::move(completed)});
  if (auto* e = platform::engine::Engine::Current())
    if (auto* pump = e->TryGetService<AssetFramePump>()) pump->LoadWaits();
  return true;
}

AssetPtr AssetLoader::LoadNow(const std::string& key, AssetType type) {
  // The type is not compared: a key loaded as Text and then asked for as Binary yields the same
  // TextAsset.
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  auto asset = Read(key, type);
  // A failure is not kept, so the next request tries the file or source again.
  if (asset) loaded_[key] = asset;
  return asset;
}

void AssetLoader::Release(const std::string& key) {
  auto it = loaded_.find(key);
  if (it == loaded_.end()) return;
  // The local pointer keeps the asset alive past the erase, also when `key` is a reference to the
  // asset's own key.
  AssetPtr asset = std::move(it->second);
  loaded_.erase(it);
  if (asset) asset->Destroy();
}

void AssetLoader::Release(const AssetPtr& asset) {
  if (!asset) return;
  // Compared by pointer as well as key: a clone carries the same key, and handing it back must not
  // destroy the loaded original.
  if (auto it = loaded_.find(asset->Key()); it != loaded_.end() && it->second == asset) {
    Release(asset->Key());
    return;
  }
  asset->Destroy();
}

void AssetLoader::ReleaseAll() {
  auto loaded = std::move(loaded_);
  loaded_.clear();
  for (auto& [key, asset] : loaded) {
    if (asset) asset->Destroy();
  }
}

bool AssetLoader::IsLoaded(const std::string& key) const { return loaded_.count(key) != 0; }

void AssetLoader::Pump() {
  std::vector<Pending> batch;
  // Swapped out, so a load queued by a callback goes into the fresh pending_ and not into the
  // vector being walked.
  batch.swap(pending_);
  for (auto& p : batch) {
    auto asset = LoadNow(p.key, p.type);
    if (p.completed) p.completed(std::move(asset));
  }
}

AssetPtr AssetLoader::Read(const std::string& key, AssetType type) {
  // A key with a source never falls back to a file, even when the source yields none.
  if (const AssetSource* source = SourceOf(key)) {
    std::string error;
    AssetPtr asset = (*source)(key, &error);
    if (!asset) Log("asset not found: " + key + (error.empty() ? "" : " (" + error + ")"));
    return asset;
  }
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
  // An empty file sets the fail bit of buffer, not of the input, and so still yields an asset,
  // with no bytes.
  buffer << in.rdbuf();
  if (in.bad()) {
    Log("asset unreadable: " + key);
    return nullptr;
  }
  std::string bytes = buffer.str();
  if (type == AssetType::Any) {
    const AssetReader* reader = nullptr;
    std::size_t best = 0;
    for (const auto& [suffix, r] : readers_) {
      // For "x.rig.json", a reader for ".rig.json" (9) beats one for ".json" (5) in either order
      // of adding. With >= an empty suffix can serve as the catch-all.
      if (suffix.size() >= best && key.size() >= suffix.size() &&
          key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0) {
        reader = &r;
        best = suffix.size();
      }
    }
    if (reader != nullptr) {
      std::string error;
      // The bytes are moved into the reader, so its failure is final and no built-in kind is tried
      // after it.
      AssetPtr asset = (*reader)(key, std::move(bytes), &error);
      if (!asset) Log("asset unreadable: " + key + (error.empty() ? "" : " (" + error + ")"));
      return asset;
    }
  }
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
  // Extensions are compared exactly, so a ".PNG" file becomes a plain Asset.
  if (IsTextExtension(*path)) return std::make_shared<TextAsset>(key, std::move(bytes));
  if (IsImageExtension(*path)) return std::make_shared<TextureAsset>(key, std::move(bytes));
  return std::make_shared<Asset>(key, std::move(bytes));
}

void AssetLoader::Log(const std::string& message) const {
  // A sink replaces the engine's error log and gets the message without the "assets: " prefix.
  if (log_) {
    log_(message);
  } else {
    platform::engine::Log::Error("assets: " + message);
  }
}

}  // namespace platform::assets
