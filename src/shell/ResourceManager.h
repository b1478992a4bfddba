#pragma once
// Asset loading by key. Callers fill a queue with registrations and start it: at most
// MaxLoad loads run at a time, each finished load starts the next waiting one, and the
// completion action runs once the queue has run empty. Immediate loads start at once,
// outside that limit. Each key is loaded once: a request for a key in flight joins
// that load, a request for a loaded key is answered from the table. One release of a
// key frees it for every user (there is no reference count).
//
// A load the loader cannot start completes at once without an asset (logged), and a
// load that lands after its key was released hands its asset back to the loader and
// lets the queue go on, so a run always ends.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/ui/Fonts.h"
#include "shell/ResourceLoadData.h"
#include "store/master/MasterDataSource.h"

namespace Orvane {

namespace Utility {
class MasterDataManager;
}
class RigDataAssetManager;

// A sound file decoded once, when it loads; the clip outlives the asset for the
// players that still hold it.
class AudioClipAsset : public platform::assets::Asset {
 public:
  static constexpr const char* FileSuffix = ".wav";
  AudioClipAsset(std::string key, platform::audio::AudioClipPtr clip)
      : Asset(std::move(key), std::string()), clip_(std::move(clip)) {}
  const platform::audio::AudioClipPtr& Clip() const { return clip_; }
  void Destroy() override;
  // The reader the loader uses for sound files: none, with the reason, for bytes that
  // are no clip.
  static platform::assets::AssetPtr Read(const std::string& key, std::string bytes, std::string* error);

 private:
  platform::audio::AudioClipPtr clip_;
};

// A packaged font asset of the label renderer, by its name in the font data.
class LabelFontAsset : public platform::assets::Asset {
 public:
  LabelFontAsset(std::string key, platform::ui::FontAsset font) : Asset(std::move(key), std::string()), font_(std::move(font)) {}
  const platform::ui::FontAsset& Font() const { return font_; }

 private:
  platform::ui::FontAsset font_;
};

// A packaged text material (a font's own material or an outline preset), as the font
// data gave it when it loaded.
class MaterialAsset : public platform::assets::Asset {
 public:
  MaterialAsset(std::string key, platform::ui::TextMaterial material)
      : Asset(std::move(key), std::string()), material_(std::move(material)) {}
  const platform::ui::TextMaterial& Material() const { return material_; }

 private:
  platform::ui::TextMaterial material_;
};

class ResourceManager : public Utility::IMasterDataSource {
 public:
  static constexpr int MaxLoad = 100;
  static inline const std::string RankingBattleDopingFileName = "IconItem_0022";
  static inline const std::string SeasonPointFileName = "Icon_Rank_01";

  using Sprite = platform::assets::SpriteAsset;
  using Texture = platform::assets::TextureAsset;
  using TextAsset = platform::assets::TextAsset;
  using RigData = platform::rig::RigDataAsset;
  using AudioClip = const platform::audio::AudioClip;
  template <class T>
  using Callback = std::function<void(std::shared_ptr<T>)>;

  // Fonts and their materials have no files of their own: their keys are answered from
  // the font data (data/ui/fonts.json).
  static constexpr std::string_view LabelFontAssetPath = "Assets/AssetBundle/Font/{0}.asset";
  static constexpr std::string_view MaterialPath = "Assets/AssetBundle/FontMaterial/{0}.mat";

  explicit ResourceManager(platform::assets::AssetLoader& loader = platform::assets::AssetLoader::Instance());
  ~ResourceManager() override;
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Runs once when the queue has run empty; cleared before it runs.
  std::function<void()> completedAll;

  // ---- Families: register (queued), load (immediate), get, release ----
  void RegisterMasterData(const std::string& fileName, Callback<TextAsset> completed) override;
  std::shared_ptr<TextAsset> GetTextAsset(const std::string& keyName) const { return GetData<TextAsset>(keyName); }
  void ReleaseMasterData(const std::string& fileName);

  void RegisterBattleUnitRig(const std::string& fileName1, const std::string& fileName2, Callback<RigData> completed);
  void LoadBattleUnitRig(const std::string& fileName1, const std::string& fileName2, Callback<RigData> completed);
  std::shared_ptr<RigData> GetBattleUnitRig(const std::string& fileName1, const std::string& fileName2) const;
  void ReleaseBattleUnitRig(const std::string& fileName1, const std::string& fileName2);

  void RegisterCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2,
                                     Callback<RigData> completed);
  void LoadCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2,
                                 Callback<RigData> completed);
  std::shared_ptr<RigData> GetCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2) const;
  void ReleaseCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2);

  // Battle background layers; `number` is the layer, written with two digits.
  void RegisterBattleBG(const std::string& fileName, int number, Callback<Texture> completed);
  void LoadBattleBG(const std::string& fileName, int number, Callback<Texture> completed);
  std::shared_ptr<Texture> GetBattleBG(const std::string& fileName, int number) const;
  void ReleaseBattleBG(const std::string& fileName, int number);

#define ORVANE_SPRITE_FAMILY(name)                                                   \
  void Register##name(const std::string& fileName, Callback<Sprite> completed);     \
  std::shared_ptr<Sprite> Get##name(const std::string& fileName) const;
  ORVANE_SPRITE_FAMILY(IconCharacter)
  ORVANE_SPRITE_FAMILY(IconCos)
  ORVANE_SPRITE_FAMILY(BattleWeapon)
  ORVANE_SPRITE_FAMILY(IconWeapon)
  ORVANE_SPRITE_FAMILY(IconGuard)
  ORVANE_SPRITE_FAMILY(IconItem)
  ORVANE_SPRITE_FAMILY(ExceptionIconItem)
  ORVANE_SPRITE_FAMILY(IconSkill)
  ORVANE_SPRITE_FAMILY(IconTreasure)
  ORVANE_SPRITE_FAMILY(IconSpecial)
  ORVANE_SPRITE_FAMILY(IconSpecialMove)
  ORVANE_SPRITE_FAMILY(IconTactics)
  ORVANE_SPRITE_FAMILY(IconGuardian)
  ORVANE_SPRITE_FAMILY(IconSacred)
#undef ORVANE_SPRITE_FAMILY
  void LoadIconCharacter(const std::string& fileName, Callback<Sprite> completed);
  void LoadBattleWeapon(const std::string& fileName, Callback<Sprite> completed);
  void ReleaseIconCharacter(const std::string& fileName);
  void ReleaseIconCos(const std::string& fileName);
  void ReleaseBattleWeapon(const std::string& fileName);

  // Music and effect clips share one key format: a clip of one name is one key.
  void RegisterBgm(const std::string& fileName, Callback<AudioClip> completed);
  std::shared_ptr<AudioClip> GetBgm(const std::string& fileName) const;
  void ReleaseBgm(const std::string& fileName);
  void RegisterSe(const std::string& fileName, Callback<AudioClip> completed);
  std::shared_ptr<AudioClip> GetSe(const std::string& fileName) const;
  void ReleaseSe(const std::string& fileName);

  // ---- Core ----
  // Appends a waiting entry to the queue; duplicates are merged when dispatched.
  void RegisterLoadData(const std::string& keyName, Define::AssetBundle::ResourceType resourceType,
                        std::function<void(const std::string&)> completed);
  // Starts up to MaxLoad of the queue's entries; with none, completes at once.
  void StartLoad() override;
  void SetCompleteAll(std::function<void()> complete) override { completedAll = std::move(complete); }
  // Drops every waiting and running entry (their callbacks never run); loaded assets stay.
  void ClearLoadList();
  // Loads at once, outside the queue; a loaded key calls back before this returns.
  void SingleLoadData(const std::string& keyName, Define::AssetBundle::ResourceType resourceType,
                      std::function<void(const std::string&)> completed);

  // The loaded asset of a key; none when the key is not loaded or holds no asset.
  // Throws std::runtime_error when the asset is not a T.
  template <class T>
  std::shared_ptr<T> GetData(const std::string& keyName) const {
    auto it = loadedDataList_.find(keyName);
    if (it == loadedDataList_.end() || !it->second->Data || it->second->Data->IsDestroyed()) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(it->second->Data);
    if (!typed) throw std::runtime_error("asset is not of the requested type: " + keyName);
    return typed;
  }
  std::shared_ptr<RigData> GetRigData(const std::string& keyName) const { return GetData<RigData>(keyName); }
  std::shared_ptr<Texture> GetTexture(const std::string& keyName) const { return GetData<Texture>(keyName); }
  std::shared_ptr<Sprite> GetSprite(const std::string& keyName) const { return GetData<Sprite>(keyName); }
  // The decoded clip of a loaded sound file.
  std::shared_ptr<AudioClip> GetAudioClip(const std::string& keyName) const {
    auto asset = GetData<AudioClipAsset>(keyName);
    return asset ? asset->Clip() : nullptr;
  }

  std::shared_ptr<LabelFontAsset> GetLabelFontAsset(const std::string& keyName) const {
    return GetData<LabelFontAsset>(keyName);
  }
  std::shared_ptr<MaterialAsset> GetMaterial(const std::string& keyName) const { return GetData<MaterialAsset>(keyName); }
  // Font assets by their names in the font data ("Font_JP"); materials by theirs
  // ("Label Outline1", "Font_JP Material").
  void RegisterLabelFontAsset(const std::string& fontName, Callback<LabelFontAsset> completed);
  void LoadLabelFontAsset(const std::string& fontName, Callback<LabelFontAsset> completed);
  void RegisterMaterial(const std::string& materialName, Callback<MaterialAsset> completed);
  void LoadMaterial(const std::string& materialName, Callback<MaterialAsset> completed);

  // Drops every entry of the key from both lists and hands its loaded asset back.
  void ReleaseData(const std::string& keyName);
  // Hands back every loaded asset whose key has no entry in the queue.
  void ReleaseNoneRegistrationData();
  void ReleaseAllData();

  // Registers everything the game scene needs (icons, the equipped costumes' rigs and
  // character icons, skill icons, the equipped weapon's battle image) and hands back
  // whatever else is loaded. Does not start the queue. The first form uses the app
  // root's master data and rig cache.
  void GameNecessaryResourceRegister();
  void GameNecessaryResourceRegister(const Utility::MasterDataManager& masterData, RigDataAssetManager& rigCache);

  // 1 before any run; else the share of the last StartLoad's entries that have left the queue.
  float LoadProgress() const;

  // For tools and tests: the keys loaded, in no order; the entries queued; the queue's
  // loads in flight.
  std::vector<std::string> LoadedKeys() const;
  std::vector<std::string> QueuedKeys() const;
  bool IsLoaded(const std::string& keyName) const { return loadedDataList_.count(keyName) != 0; }
  std::size_t RemainingCount() const { return loadDataList_.size(); }
  // The number of queue entries at the last StartLoad.
  std::size_t LoadCount() const { return static_cast<std::size_t>(maxLoadCount_); }
  std::size_t SingleLoadCount() const { return singleLoadDataList_.size(); }
  int LoadingCount() const { return loadingCount_; }
  platform::assets::AssetLoader& Loader() { return loader_; }

 private:
  using EntryPtr = std::shared_ptr<ResourceLoadData>;
  using List = ResourceLoadData::List;

  template <class T>
  std::function<void(const std::string&)> Deliver(Callback<T> completed) const;
  std::function<void(const std::string&)> DeliverClip(Callback<AudioClip> completed) const;
  void LoadResourceData();
  void SingleLoadResourceData(const EntryPtr& entry);
  // Starts the loader on the entry; false when it could not start.
  bool StartLoader(const EntryPtr& entry, bool continueQueue);
  void OnLoaded(const EntryPtr& entry, platform::assets::AssetPtr asset, bool continueQueue);
  // Moves the entry out of its list into the table and runs its callbacks.
  void Complete(const EntryPtr& entry, platform::assets::AssetPtr asset);
  void OnCompleteLoadAll();
  void Append(List& list, ResourceLoadData::Owner owner, const EntryPtr& entry);
  void Remove(const EntryPtr& entry);
  void HandBack(const platform::assets::AssetPtr& asset);

  platform::assets::AssetLoader& loader_;
  List singleLoadDataList_;
  List loadDataList_;
  std::unordered_map<std::string, EntryPtr> loadedDataList_;
  int maxLoadCount_ = 0;

  // The queue keeps its waiting entries after the running ones, so the first waiting
  // entry is one step away; the running entries and the keys in flight are counted in
  // hash tables.
  List::iterator firstWait_ = loadDataList_.end();
  int loadingCount_ = 0;
  std::unordered_map<std::string, ResourceLoadData*> queueLoading_;
  std::unordered_map<std::string, ResourceLoadData*> singleLoading_;
  std::unordered_map<std::string, int> queuedKeys_;
  // A run goes from StartLoad until the queue runs empty or is cleared.
  bool running_ = false;
  // Loader callbacks that land after this manager is gone find this expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orvane
