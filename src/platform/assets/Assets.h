#pragma once
// Packaged assets by key. A key is the asset's path in the packaged game
// ("Assets/AssetBundle/MasterData/LevelUpStatus.json"); the loader maps it to a
// file under the data folder and delivers it asynchronously: a load asked for in
// one frame completes at a later Pump(), which the frame loop calls once per frame.
// A missing or unreadable asset completes as none (nullptr) and is logged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::assets {

// What a load should yield. Any picks by the file's extension.
enum class AssetType { Any, Text, Binary, Sprite };

// While an engine runs, every loader with loads waiting is pumped once per frame
// (after Update); without one, the owner calls Pump().

// A loaded asset: its key and the file's bytes.
class Asset {
 public:
  Asset(std::string key, std::string bytes) : key_(std::move(key)), bytes_(std::move(bytes)) {}
  virtual ~Asset() = default;
  const std::string& Key() const { return key_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string key_;
  std::string bytes_;
};

// A text file (JSON tables, word lists).
class TextAsset : public Asset {
 public:
  using Asset::Asset;
  const std::string& Text() const { return Bytes(); }
};

// An image. No decoder stands behind it yet: the bytes are kept for the renderer.
class SpriteAsset : public Asset {
 public:
  using Asset::Asset;
};

using AssetPtr = std::shared_ptr<Asset>;
using LoadCallback = std::function<void(AssetPtr)>;
using LogSink = std::function<void(const std::string&)>;

// One prefix of keys and the folder its files live in.
struct KeyMapping {
  std::string keyPrefix;
  std::filesystem::path folder;
};

class AssetLoader {
 public:
  // The loader of the game, over the packaged data folder.
  static AssetLoader& Instance();

  // Maps "Assets/AssetBundle/MasterData/..." to <dataDir>/master/, the sound clips
  // "Assets/AssetBundle/Sound/..." to Sound/ of the build's data folder
  // (config::BuildDataDir) and every other "Assets/AssetBundle/..." key to
  // <dataDir>/assets/.
  explicit AssetLoader(std::filesystem::path dataDir);
  ~AssetLoader();
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // Pumps every live loader (the engine's frame does this).
  static void PumpAll();

  const std::filesystem::path& DataDir() const { return dataDir_; }
  // Adds a mapping; the longest matching prefix wins.
  void AddMapping(std::string keyPrefix, std::filesystem::path folder);
  // The file a key maps to; none for an unmapped key or one that climbs out of its
  // folder ("..", absolute parts).
  std::optional<std::filesystem::path> MapKey(const std::string& key) const;

  // Asks for an asset; `completed` runs at a later Pump(), never inside this call.
  // A key already loaded and not released yields the same object again.
  void LoadAsync(const std::string& key, AssetType type, LoadCallback completed);
  // Loads now, without waiting for a frame (tools and tests).
  AssetPtr LoadNow(const std::string& key, AssetType type);
  // Drops the loader's hold on a key; a later load reads the file again.
  void Release(const std::string& key);
  void ReleaseAll();
  bool IsLoaded(const std::string& key) const;

  // Completes the loads asked for before this call. Loads asked for by those
  // callbacks complete at the next Pump().
  void Pump();
  std::size_t PendingCount() const { return pending_.size(); }

  void SetLogSink(LogSink sink) { log_ = std::move(sink); }

 private:
  struct Pending {
    std::string key;
    AssetType type;
    LoadCallback completed;
  };
  AssetPtr Read(const std::string& key, AssetType type);
  void Log(const std::string& message) const;

  std::filesystem::path dataDir_;
  std::vector<KeyMapping> mappings_;
  std::vector<Pending> pending_;
  std::map<std::string, AssetPtr> loaded_;
  LogSink log_;
};

}  // namespace platform::assets
