#pragma once
// An asset loader whose loads complete only when a test says so, one at a time and in
// any order; it counts the loads of each key and what is handed back.
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/rig/RigDataAsset.h"
#include "shell/ResourceManager.h"

class FakeAssetLoader : public platform::assets::AssetLoader {
 public:
  struct Load {
    std::string key;
    platform::assets::AssetType type;
    platform::assets::LoadCallback completed;
  };

  FakeAssetLoader() : AssetLoader(std::filesystem::temp_directory_path() / "orvane_fake_assets") {}

  using AssetLoader::Release;
  bool LoadAsync(const std::string& key, platform::assets::AssetType type,
                 platform::assets::LoadCallback completed) override {
    if (refused.count(key) != 0) return false;
    ++loads[key];
    pending.push_back({key, type, std::move(completed)});
    maxPending = std::max(maxPending, pending.size());
    return true;
  }
  void Release(const platform::assets::AssetPtr& asset) override {
    if (asset) {
      handedBack.push_back(asset->Key());
      asset->Destroy();
    }
  }

  // The asset a load of the key delivers: none for the keys in `empty`.
  platform::assets::AssetPtr Make(const Load& load) const {
    if (empty.count(load.key) != 0) return nullptr;
    if (load.key.ends_with(platform::rig::RigDataAsset::FileSuffix)) return MakeRig(load.key);
    if (load.key.ends_with(Orvane::AudioClipAsset::FileSuffix)) return MakeClip(load.key);
    if (load.type == platform::assets::AssetType::Sprite)
      return std::make_shared<platform::assets::SpriteAsset>(load.key, "sprite");
    return std::make_shared<platform::assets::TextAsset>(load.key, "text of " + load.key);
  }
  // A small rig with one 4 x 4 atlas page.
  static platform::assets::AssetPtr MakeRig(const std::string& key) {
    return platform::rig::RigDataAsset::Read(key, R"({"name": "Rig", "scale": 0.5,
      "skeleton": {"bones": [{"name": "root"}], "slots": [{"name": "Collision", "bone": "root",
                   "attachment": "Collision"}], "attachments": [{"name": "Collision", "type": "boundingbox",
                   "vertices": [[-1, 0], [1, 0], [1, 2], [-1, 2]]}]},
      "atlases": [{"name": "Atlas", "text": "Rig.png\nsize: 4,4\nBody\n",
                   "materials": [{"name": "Mat", "texture": {"name": "Tex", "width": 4, "height": 4,
                                                             "color": "FF0000FF"}}]}],
      "mix": {"from": ["Idle"], "to": ["Run"], "duration": [0.25], "default": 0.1}})", nullptr);
  }
  // A mono clip of clipSeconds[key] seconds (1 unless set) at 8 kHz, read as the loader
  // reads a sound file.
  platform::assets::AssetPtr MakeClip(const std::string& key) const {
    auto it = clipSeconds.find(key);
    const double seconds = it == clipSeconds.end() ? 1.0 : it->second;
    std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.25f);
    std::string error;
    return Orvane::AudioClipAsset::Read(key, platform::audio::EncodeWav16(8000, 1, samples), &error);
  }
  // Completes the pending load at `index`.
  void CompleteAt(std::size_t index) {
    Load load = std::move(pending[index]);
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
    load.completed(Make(load));
  }
  void CompleteKey(const std::string& key) {
    for (std::size_t i = 0; i < pending.size(); ++i) {
      if (pending[i].key == key) return CompleteAt(i);
    }
  }
  void CompleteRandom(std::mt19937& rng) {
    std::uniform_int_distribution<std::size_t> pick(0, pending.size() - 1);
    CompleteAt(pick(rng));
  }
  void CompleteAll() {
    while (!pending.empty()) CompleteAt(0);
  }

  std::vector<Load> pending;
  std::size_t maxPending = 0;
  std::map<std::string, int> loads;
  std::vector<std::string> handedBack;
  std::set<std::string> empty;
  std::set<std::string> refused;
  std::map<std::string, double> clipSeconds;
};
