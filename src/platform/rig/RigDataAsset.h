#pragma once
// The rig data asset: the skeleton text, the atlases (atlas text, materials and their
// textures), the scale and the animation mix settings, read from our own JSON file
// "<name>_RigData.asset" or made at run time from copies of those parts. The skeleton
// data is read from the text on demand and kept until cleared.
//
// File format (every key but "skeleton" may be left out):
//   {"name": "Hero_001", "scale": 0.01,
//    "skeleton": {"bones": [{"name": "root", "parent": "", "x": 0, "y": 0}],
//                 "slots": [{"name": "Collision", "bone": "root", "attachment": "Collision"}],
//                 "attachments": [{"name": "Collision", "type": "boundingbox",
//                                  "vertices": [[-40, 0], [40, 0], [40, 120], [-40, 120]]}],
//                 "animations": [{"name": "Attack", "duration": 0.5,
//                                 "events": [{"name": "Attack", "time": 0.25, "int": 0}],
//                                 "attachments": [{"slot": "Weapon", "time": 0, "attachment": ""}]}]},
//    "atlases": [{"name": "Hero_001_Atlas", "text": "Hero_001.png\nsize: 64,64\n",
//                 "materials": [{"name": "Hero_001_Material",
//                                "texture": {"name": "Hero_001", "width": 64, "height": 64,
//                                            "color": "FFFFFFFF"}}]}],
//    "mix": {"from": ["Idle"], "to": ["Attack"], "duration": [0.1], "default": 0.2}}
// "skeleton" may also be the skeleton's JSON as a string.
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/rig/Skeleton.h"

namespace platform::rig {

// Reads a skeleton text (the "skeleton" object above); none, with the reason in
// `error`, when it is not one.
std::shared_ptr<RigData> ReadSkeletonData(const std::string& text, std::string* error = nullptr);

// One atlas: its text and the materials of its pages.
class AtlasAsset : public assets::LiveCounted<AtlasAsset> {
 public:
  AtlasAsset(std::shared_ptr<assets::TextAsset> atlasFile, std::vector<std::shared_ptr<assets::Material>> materials);
  // A runtime atlas from a text and materials, initialised at once when asked.
  static std::shared_ptr<AtlasAsset> CreateRuntimeInstance(std::shared_ptr<assets::TextAsset> atlasFile,
                                                           std::vector<std::shared_ptr<assets::Material>> materials,
                                                           bool initialize);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<assets::TextAsset>& AtlasFile() const { return atlasFile_; }
  const std::vector<std::shared_ptr<assets::Material>>& Materials() const { return materials_; }
  // Reads the page and region names of the text; false when a page has no material
  // with a texture.
  bool Initialize();
  bool IsInitialized() const { return initialized_; }
  // The names the text lists: pages (the lines ending in an image name) and regions.
  const std::vector<std::string>& Regions() const { return regions_; }
  // Drops the text and materials (destroying them is the owner's call).
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

 private:
  std::string name_;
  std::shared_ptr<assets::TextAsset> atlasFile_;
  std::vector<std::shared_ptr<assets::Material>> materials_;
  std::vector<std::string> regions_;
  bool initialized_ = false;
  bool destroyed_ = false;
};

class RigDataAsset : public assets::Asset, public assets::LiveCounted<RigDataAsset> {
 public:
  RigDataAsset(std::string key, std::shared_ptr<assets::TextAsset> skeletonJson,
               std::vector<std::shared_ptr<AtlasAsset>> atlasAssets, float scale);
  // A runtime rig from a skeleton text and atlases; its skeleton read at once when asked.
  static std::shared_ptr<RigDataAsset> CreateRuntimeInstance(std::shared_ptr<assets::TextAsset> skeletonJson,
                                                             std::vector<std::shared_ptr<AtlasAsset>> atlasAssets,
                                                             bool initialize, float scale = 1.0f);
  // The asset loader's reader of "_RigData.asset" files.
  static assets::AssetPtr Read(const std::string& key, std::string bytes, std::string* error);
  static constexpr const char* FileSuffix = "_RigData.asset";

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<assets::TextAsset>& SkeletonJson() const { return skeletonJson_; }
  const std::vector<std::shared_ptr<AtlasAsset>>& AtlasAssets() const { return atlasAssets_; }
  float Scale() const { return scale_; }

  // Mix settings: a duration per from/to pair of animations, and the default.
  std::vector<std::string> fromAnimation;
  std::vector<std::string> toAnimation;
  std::vector<float> duration;
  float defaultMix = 0.2f;

  // The skeleton read from the text, read on first use; none when the text holds no
  // skeleton (logged as a warning unless `quiet`).
  std::shared_ptr<const RigData> GetSkeletonData(bool quiet = false);
  bool HasSkeletonData() const { return skeletonData_ != nullptr; }
  // Forgets the read skeleton data; the next GetSkeletonData reads it again.
  void Clear() { skeletonData_.reset(); }
  // Drops the skeleton data, text and atlases (destroying those is the owner's call).
  void Destroy() override;

 private:
  std::string name_;
  std::shared_ptr<assets::TextAsset> skeletonJson_;
  std::vector<std::shared_ptr<AtlasAsset>> atlasAssets_;
  float scale_ = 1.0f;
  std::shared_ptr<const RigData> skeletonData_;
};

}  // namespace platform::rig
