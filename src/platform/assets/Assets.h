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

// What a load should yield: Sprite for an image, Any (a plain asset) picks by the
// file's kind.
enum class AssetType { Any, Text, Binary, Sprite };

// While an engine runs, every loader with loads waiting is pumped once per frame
// (after Update); without one, the owner calls Pump().

// A loaded asset: its key and the file's bytes. Destroy frees what it holds at once,
// whoever still points at it (as the engine does with an unloaded asset).
class Asset {
 public:
  Asset(std::string key, std::string bytes) : key_(std::move(key)), bytes_(std::move(bytes)) {}
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  const std::string& Key() const { return key_; }
  const std::string& Bytes() const { return bytes_; }
  bool IsDestroyed() const { return destroyed_; }
  virtual void Destroy();

 private:
  std::string key_;
  std::string bytes_;
  bool destroyed_ = false;
};

// A text file (JSON tables, word lists, rig texts).
class TextAsset : public Asset {
 public:
  using Asset::Asset;
  const std::string& Text() const { return Bytes(); }
  // A new text asset of the same name and text.
  std::shared_ptr<TextAsset> Clone() const;
};

// Counts the live objects of one kind, so tests can see that nothing is left over.
template <class T>
class LiveCounted {
 public:
  static std::size_t LiveCount() { return live_; }

 protected:
  LiveCounted() { ++live_; }
  ~LiveCounted() { Dead(); }
  LiveCounted(const LiveCounted&) = delete;
  LiveCounted& operator=(const LiveCounted&) = delete;
  // Counts the object out once, at its destruction or its Destroy, whichever is first.
  void Dead() {
    if (counted_) {
      counted_ = false;
      --live_;
    }
  }

 private:
  static inline std::size_t live_ = 0;
  bool counted_ = true;
};

// Pixels in memory, 32-bit RGBA, row by row. Images read from files keep their size
// without pixels (no decoder stands behind them yet).
class Texture : public LiveCounted<Texture> {
 public:
  Texture(std::string name, int width, int height, std::vector<uint32_t> pixels = {});
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  std::vector<uint32_t>& Pixels() { return pixels_; }
  // A new texture of the same name, size and pixels.
  std::shared_ptr<Texture> Clone() const;
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  bool destroyed_ = false;
};

// A material: a name and its main texture (shared with whatever else uses it).
class Material : public LiveCounted<Material> {
 public:
  explicit Material(std::string name, std::shared_ptr<Texture> mainTexture = nullptr)
      : name_(std::move(name)), mainTexture_(std::move(mainTexture)) {}
  const std::string& Name() const { return name_; }
  const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
  // A new material of the same name on the same texture.
  std::shared_ptr<Material> Clone() const;
  // Drops the texture (destroying it is the owner's call).
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 private:
  std::string name_;
  std::shared_ptr<Texture> mainTexture_;
  bool destroyed_ = false;
};

// An image loaded as a plain asset: a texture of the size its file's header gives.
class TextureAsset : public Asset {
 public:
  TextureAsset(std::string key, std::string bytes);
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void Destroy() override;

 private:
  std::shared_ptr<Texture> texture_;
};

// An image loaded as a sprite. The texture carries the size read from the file's header.
class SpriteAsset : public Asset, public LiveCounted<SpriteAsset> {
 public:
  SpriteAsset(std::string key, std::string bytes);
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // A new sprite of the same key, bytes and a copy of the texture.
  std::shared_ptr<SpriteAsset> Clone() const;
  void Destroy() override;

 private:
  std::shared_ptr<Texture> texture_;
};

using AssetPtr = std::shared_ptr<Asset>;
using LoadCallback = std::function<void(AssetPtr)>;
using LogSink = std::function<void(const std::string&)>;
// Makes the asset of a file of one kind from its bytes; none (with the reason in
// `error`) when the bytes do not hold one.
using AssetReader = std::function<AssetPtr(const std::string& key, std::string bytes, std::string* error)>;
// Makes the asset of a key that has no file of its own (an asset the data describes in
// a shared file); none, with the reason, for a key it does not know.
using AssetSource = std::function<AssetPtr(const std::string& key, std::string* error)>;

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
  virtual ~AssetLoader();
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  // Pumps every live loader (the engine's frame does this).
  static void PumpAll();

  const std::filesystem::path& DataDir() const { return dataDir_; }
  // Files whose key ends in `suffix` are made by `reader` when a plain asset is asked
  // for (rig data, for one); the longest matching suffix wins.
  void AddReader(std::string suffix, AssetReader reader);
  // Adds a mapping; the longest matching prefix wins.
  void AddMapping(std::string keyPrefix, std::filesystem::path folder);
  // Keys under `keyPrefix` are made by `source` instead of read from a file; they load
  // and complete as files do. A source's prefix wins over every folder mapping.
  void AddSource(std::string keyPrefix, AssetSource source);
  // The file a key maps to; none for an unmapped key or one that climbs out of its
  // folder ("..", absolute parts).
  std::optional<std::filesystem::path> MapKey(const std::string& key) const;

  // Asks for an asset; `completed` runs at a later Pump(), never inside this call.
  // A key already loaded and not released yields the same object again. A key that
  // maps to no file cannot start: logged, false, and `completed` never runs.
  virtual bool LoadAsync(const std::string& key, AssetType type, LoadCallback completed);
  // Loads now, without waiting for a frame (tools and tests).
  AssetPtr LoadNow(const std::string& key, AssetType type);
  // Destroys the loaded asset of a key; a later load reads the file again.
  void Release(const std::string& key);
  // Hands an asset back: releases its key when it is the loaded asset of that key,
  // otherwise destroys it alone.
  virtual void Release(const AssetPtr& asset);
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
  const AssetSource* SourceOf(const std::string& key) const;
  void Log(const std::string& message) const;

  std::filesystem::path dataDir_;
  std::vector<KeyMapping> mappings_;
  std::vector<std::pair<std::string, AssetReader>> readers_;
  std::vector<std::pair<std::string, AssetSource>> sources_;
  std::vector<Pending> pending_;
  std::map<std::string, AssetPtr> loaded_;
  LogSink log_;
};

}  // namespace platform::assets
