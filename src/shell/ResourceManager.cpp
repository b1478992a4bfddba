/*
 * Loads assets by key along two routes: a queue that is filled first and then run with a limited
 * number of loads in flight, and single loads that start at once. Both go through StartLoader and
 * Complete, which moves the entry from its list to the table of loaded entries and then runs its
 * callbacks. Append and Remove keep lists, in-flight maps and counters in step, so list changes
 * belong there. The family methods only turn file names into keys, and the last part picks the
 * game scene's assets from master data and the player's saves.
 */
#include "shell/ResourceManager.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/rig/RigBuilder.h"
#include "shell/AppRootAccess.h"
#include "shell/FontManager.h"
#include "shell/RigDataAssetManager.h"
#include "store/DataStore.h"
#include "store/groups/ItemGroups.h"
#include "store/master/MasterDataManager.h"
#include "core/EnumExtension.h"
#include "core/SkillIconFileNameDefine.h"

namespace Orvane {

using Define::AssetBundle::Format;
using Define::AssetBundle::LoadStatus;
using Define::AssetBundle::ResourceType;


namespace {

// Pads to at least two digits: 3 gives "03", 12 stays "12" and 120 keeps all three.
std::string TwoDigits(int number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", number);
  return buffer;
}

std::string BattleBGKey(const std::string& fileName, int number) {
  return Format(Define::AssetBundle::BattleBGPath, fileName, TwoDigits(number));
}

// The name a key template's {0} stands for; empty when the key does not fit it.
std::string NameIn(std::string_view keyTemplate, const std::string& key) {
  // With the template "a/{0}.b" the key "a/x.b" gives "x". The length test below is needed because
  // prefix and suffix could otherwise match the same characters: for "ab{0}bc" the key "abc"
  // starts and ends right, yet has 3 characters where more than 4 are needed.
  const auto at = keyTemplate.find("{0}");
  const auto prefix = keyTemplate.substr(0, at);
  const auto suffix = keyTemplate.substr(at + 3);
  if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix)) return {};
  return key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
}

std::string_view PrefixOf(std::string_view keyTemplate) { return keyTemplate.substr(0, keyTemplate.find("{0}")); }

platform::assets::AssetPtr ReadFontAsset(const std::string& key, std::string* error) {
  FontManager::EnsureFontData();
  const auto name = NameIn(ResourceManager::LabelFontAssetPath, key);
  const auto* font = name.empty() ? nullptr : platform::ui::Fonts::Instance().FindAsset(name);
  if (font == nullptr) {
    if (error) *error = "no font \"" + name + "\" in the font data";
    return nullptr;
  }
  return std::make_shared<LabelFontAsset>(key, *font);
}

platform::assets::AssetPtr ReadMaterial(const std::string& key, std::string* error) {
  FontManager::EnsureFontData();
  const auto name = NameIn(ResourceManager::MaterialPath, key);
  const auto* material = name.empty() ? nullptr : platform::ui::Fonts::Instance().FindMaterial(name);
  if (material == nullptr) {
    if (error) *error = "no material \"" + name + "\" in the font data";
    return nullptr;
  }
  return std::make_shared<MaterialAsset>(key, *material);
}

}  // namespace

ResourceManager::ResourceManager(platform::assets::AssetLoader& loader) : loader_(loader) {
  loader_.AddReader(platform::rig::RigDataAsset::FileSuffix, &platform::rig::RigDataAsset::Read);
  loader_.AddReader(AudioClipAsset::FileSuffix, &AudioClipAsset::Read);
  // Fonts and materials come out of the font data, so they are hooked up by the start of the key
  // and not by a file suffix. The prefix is cut from the same template that the Register methods
  // fill in, which keeps both sides in agreement.
  loader_.AddSource(std::string(PrefixOf(LabelFontAssetPath)), &ReadFontAsset);
  loader_.AddSource(std::string(PrefixOf(MaterialPath)), &ReadMaterial);
  // Screens built in code make their rig graphics by asset key.
  platform::rig::InstallRigBuilder();
}

ResourceManager::~ResourceManager() = default;

// Wraps a typed callback as one that takes the key. The asset is looked up only when the wrapper
// runs, which works because Complete files the entry before it calls back. A null callback still
// gives a callable wrapper, which then does nothing.
template <class T>
std::function<void(const std::string&)> ResourceManager::Deliver(Callback<T> completed) const {
  return [this, completed = std::move(completed)](const std::string& key) {
    if (completed) completed(GetData<T>(key));
  };
}

std::function<void(const std::string&)> ResourceManager::DeliverClip(Callback<AudioClip> completed) const {
  return [this, completed = std::move(completed)](const std::string& key) {
    if (completed) completed(GetAudioClip(key));
  };
}

void AudioClipAsset::Destroy() {
  clip_.reset();
  Asset::Destroy();
}

platform::assets::AssetPtr AudioClipAsset::Read(const std::string& key, std::string bytes, std::string* error) {
  // The clip's name is the file name without folder and extension, as the game names it.
  std::string name = key.substr(key.find_last_of('/') + 1);
  if (name.ends_with(FileSuffix)) name.resize(name.size() - std::char_traits<char>::length(FileSuffix));
  auto clip = platform::audio::AudioClip::FromWav(bytes, std::move(name), error);
  if (!clip) return nullptr;
  return std::make_shared<AudioClipAsset>(key, std::move(clip));
}

// ---- Families ---------------------------------------------------------------------

void ResourceManager::RegisterMasterData(const std::string& fileName, Callback<TextAsset> completed) {
  RegisterLoadData(Format(Define::AssetBundle::MasterDataPath, fileName), ResourceType::Text,
                   Deliver<TextAsset>(std::move(completed)));
}
void ResourceManager::ReleaseMasterData(const std::string& fileName) {
  ReleaseData(Format(Define::AssetBundle::MasterDataPath, fileName));
}

void ResourceManager::RegisterBattleUnitRig(const std::string& fileName1, const std::string& fileName2,
                                            Callback<RigData> completed) {
  RegisterLoadData(Format(Define::AssetBundle::BattleUnitRigPath, fileName1, fileName2), ResourceType::Rig,
                   Deliver<RigData>(std::move(completed)));
}
void ResourceManager::LoadBattleUnitRig(const std::string& fileName1, const std::string& fileName2,
                                        Callback<RigData> completed) {
  SingleLoadData(Format(Define::AssetBundle::BattleUnitRigPath, fileName1, fileName2), ResourceType::Rig,
                 Deliver<RigData>(std::move(completed)));
}
std::shared_ptr<ResourceManager::RigData> ResourceManager::GetBattleUnitRig(const std::string& fileName1,
                                                                            const std::string& fileName2) const {
  return GetRigData(Format(Define::AssetBundle::BattleUnitRigPath, fileName1, fileName2));
}
void ResourceManager::ReleaseBattleUnitRig(const std::string& fileName1, const std::string& fileName2) {
  ReleaseData(Format(Define::AssetBundle::BattleUnitRigPath, fileName1, fileName2));
}

void ResourceManager::RegisterCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2,
                                                    Callback<RigData> completed) {
  RegisterLoadData(Format(Define::AssetBundle::CharacterDirectionRigPath, fileName1, fileName2), ResourceType::Rig,
                   Deliver<RigData>(std::move(completed)));
}
void ResourceManager::LoadCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2,
                                                Callback<RigData> completed) {
  SingleLoadData(Format(Define::AssetBundle::CharacterDirectionRigPath, fileName1, fileName2), ResourceType::Rig,
                 Deliver<RigData>(std::move(completed)));
}
std::shared_ptr<ResourceManager::RigData> ResourceManager::GetCharacterDirectionRig(
    const std::string& fileName1, const std::string& fileName2) const {
  return GetRigData(Format(Define::AssetBundle::CharacterDirectionRigPath, fileName1, fileName2));
}
void ResourceManager::ReleaseCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2) {
  ReleaseData(Format(Define::AssetBundle::CharacterDirectionRigPath, fileName1, fileName2));
}

void ResourceManager::RegisterBattleBG(const std::string& fileName, int number, Callback<Texture> completed) {
  RegisterLoadData(BattleBGKey(fileName, number), ResourceType::Texture, Deliver<Texture>(std::move(completed)));
}
void ResourceManager::LoadBattleBG(const std::string& fileName, int number, Callback<Texture> completed) {
  SingleLoadData(BattleBGKey(fileName, number), ResourceType::Texture, Deliver<Texture>(std::move(completed)));
}
std::shared_ptr<ResourceManager::Texture> ResourceManager::GetBattleBG(const std::string& fileName, int number) const {
  return GetTexture(BattleBGKey(fileName, number));
}
void ResourceManager::ReleaseBattleBG(const std::string& fileName, int number) {
  ReleaseData(BattleBGKey(fileName, number));
}

// Defines Register and Get for a family whose key takes one file name. The key template is an
// argument of its own because it does not always follow the family's name: IconSpecial uses
// IconSpecialStatus.
#define ORVANE_SPRITE_FAMILY(name, path)                                                              \
  void ResourceManager::Register##name(const std::string& fileName, Callback<Sprite> completed) {     \
    RegisterLoadData(Format(Define::AssetBundle::path, fileName), ResourceType::Sprite,               \
                     Deliver<Sprite>(std::move(completed)));                                          \
  }                                                                                                   \
  std::shared_ptr<ResourceManager::Sprite> ResourceManager::Get##name(const std::string& fileName) const { \
    return GetSprite(Format(Define::AssetBundle::path, fileName));                                    \
  }
ORVANE_SPRITE_FAMILY(IconCharacter, IconCharacterPath)
ORVANE_SPRITE_FAMILY(IconCos, IconCosPath)
ORVANE_SPRITE_FAMILY(BattleWeapon, BattleWeaponPath)
ORVANE_SPRITE_FAMILY(IconWeapon, IconWeaponPath)
ORVANE_SPRITE_FAMILY(IconGuard, IconGuardPath)
ORVANE_SPRITE_FAMILY(IconItem, IconItemPath)
ORVANE_SPRITE_FAMILY(ExceptionIconItem, ExceptionIconItemPath)
ORVANE_SPRITE_FAMILY(IconSkill, IconSkillPath)
ORVANE_SPRITE_FAMILY(IconTreasure, IconTreasurePath)
ORVANE_SPRITE_FAMILY(IconSpecial, IconSpecialStatus)
ORVANE_SPRITE_FAMILY(IconSpecialMove, IconSpecialMovePath)
ORVANE_SPRITE_FAMILY(IconTactics, IconTacticsPath)
ORVANE_SPRITE_FAMILY(IconGuardian, IconGuardianPath)
ORVANE_SPRITE_FAMILY(IconSacred, IconSacredPath)
#undef ORVANE_SPRITE_FAMILY

void ResourceManager::LoadIconCharacter(const std::string& fileName, Callback<Sprite> completed) {
  SingleLoadData(Format(Define::AssetBundle::IconCharacterPath, fileName), ResourceType::Sprite,
                 Deliver<Sprite>(std::move(completed)));
}
void ResourceManager::LoadBattleWeapon(const std::string& fileName, Callback<Sprite> completed) {
  SingleLoadData(Format(Define::AssetBundle::BattleWeaponPath, fileName), ResourceType::Sprite,
                 Deliver<Sprite>(std::move(completed)));
}
void ResourceManager::ReleaseIconCharacter(const std::string& fileName) {
  ReleaseData(Format(Define::AssetBundle::IconCharacterPath, fileName));
}
void ResourceManager::ReleaseIconCos(const std::string& fileName) {
  ReleaseData(Format(Define::AssetBundle::IconCosPath, fileName));
}
void ResourceManager::ReleaseBattleWeapon(const std::string& fileName) {
  ReleaseData(Format(Define::AssetBundle::BattleWeaponPath, fileName));
}

void ResourceManager::RegisterBgm(const std::string& fileName, Callback<AudioClip> completed) {
  RegisterLoadData(Format(Define::AssetBundle::BgmPath, fileName), ResourceType::Audio,
                   DeliverClip(std::move(completed)));
}
std::shared_ptr<ResourceManager::AudioClip> ResourceManager::GetBgm(const std::string& fileName) const {
  return GetAudioClip(Format(Define::AssetBundle::BgmPath, fileName));
}
void ResourceManager::ReleaseBgm(const std::string& fileName) { ReleaseData(Format(Define::AssetBundle::BgmPath, fileName)); }
void ResourceManager::RegisterSe(const std::string& fileName, Callback<AudioClip> completed) {
  RegisterLoadData(Format(Define::AssetBundle::SePath, fileName), ResourceType::Audio,
                   DeliverClip(std::move(completed)));
}
std::shared_ptr<ResourceManager::AudioClip> ResourceManager::GetSe(const std::string& fileName) const {
  return GetAudioClip(Format(Define::AssetBundle::SePath, fileName));
}
void ResourceManager::ReleaseSe(const std::string& fileName) { ReleaseData(Format(Define::AssetBundle::SePath, fileName)); }

// ResourceType::None makes StartLoader ask for any asset type; the key's prefix leads to the
// source added in the constructor.
void ResourceManager::RegisterLabelFontAsset(const std::string& fontName, Callback<LabelFontAsset> completed) {
  RegisterLoadData(Format(LabelFontAssetPath, fontName), ResourceType::None, Deliver<LabelFontAsset>(std::move(completed)));
}
void ResourceManager::LoadLabelFontAsset(const std::string& fontName, Callback<LabelFontAsset> completed) {
  SingleLoadData(Format(LabelFontAssetPath, fontName), ResourceType::None, Deliver<LabelFontAsset>(std::move(completed)));
}
void ResourceManager::RegisterMaterial(const std::string& materialName, Callback<MaterialAsset> completed) {
  RegisterLoadData(Format(MaterialPath, materialName), ResourceType::None, Deliver<MaterialAsset>(std::move(completed)));
}
void ResourceManager::LoadMaterial(const std::string& materialName, Callback<MaterialAsset> completed) {
  SingleLoadData(Format(MaterialPath, materialName), ResourceType::None, Deliver<MaterialAsset>(std::move(completed)));
}

// ---- Lists ------------------------------------------------------------------------

void ResourceManager::Append(List& list, ResourceLoadData::Owner owner, const EntryPtr& entry) {
  // The queue holds entries in flight in front and waiting ones behind, with firstWait_ at the
  // first waiting one or at the end. A new entry goes last, so firstWait_ changes only if nothing
  // was waiting. queuedKeys_ counts entries per key, because a key may be registered more than
  // once.
  list.push_back(entry);
  entry->owner_ = owner;
  entry->position_ = std::prev(list.end());
  if (owner == ResourceLoadData::Owner::Queue) {
    ++queuedKeys_[entry->Name];
    if (firstWait_ == loadDataList_.end()) firstWait_ = entry->position_;
  }
}

// Takes an entry off its list and undoes what Append and the start of a load recorded for it. An
// entry that is already off is left alone, so a second call cannot lower the counters twice.
// Callbacks are not run here.
void ResourceManager::Remove(const EntryPtr& entry) {
  if (entry->owner_ == ResourceLoadData::Owner::None) return;
  if (entry->owner_ == ResourceLoadData::Owner::Queue) {
    // Steps on before the erase, or firstWait_ would be left pointing at a freed node.
    if (firstWait_ == entry->position_) ++firstWait_;
    if (entry->Status == LoadStatus::Load) {
      --loadingCount_;
      // The map holds raw pointers: a record left behind would dangle once the entry is gone, and
      // a later request for the key would join it. The comparison makes sure the record is this
      // entry's own.
      if (auto it = queueLoading_.find(entry->Name); it != queueLoading_.end() && it->second == entry.get()) {
        queueLoading_.erase(it);
      }
    }
    // A key registered twice counts 2; the first removal leaves 1 and the second takes the key
    // out.
    if (auto it = queuedKeys_.find(entry->Name); it != queuedKeys_.end() && --it->second <= 0) queuedKeys_.erase(it);
    // The caller may have passed the list's own pointer, as ClearLoadList does with front(). The
    // erase destroys that pointer, so position is copied and the owner cleared first, and entry is
    // not touched afterwards.
    auto position = entry->position_;
    entry->owner_ = ResourceLoadData::Owner::None;
    loadDataList_.erase(position);
  } else {
    if (entry->Status == LoadStatus::Load) {
      if (auto it = singleLoading_.find(entry->Name); it != singleLoading_.end() && it->second == entry.get()) {
        singleLoading_.erase(it);
      }
    }
    auto position = entry->position_;
    entry->owner_ = ResourceLoadData::Owner::None;
    singleLoadDataList_.erase(position);
  }
}

void ResourceManager::HandBack(const platform::assets::AssetPtr& asset) {
  if (asset) loader_.Release(asset);
}

// ---- Queue --------------------------------------------------------------------------

void ResourceManager::RegisterLoadData(const std::string& keyName, ResourceType resourceType,
                                       std::function<void(const std::string&)> completed) {
  // Only queues the request; it loads after StartLoad, or when a running queue reaches it. The key
  // is not checked here: LoadResourceData deals with duplicates and loaded keys when the entry's
  // turn comes.
  auto entry = std::make_shared<ResourceLoadData>();
  entry->Status = LoadStatus::Wait;
  entry->Type = resourceType;
  entry->Name = keyName;
  if (completed) entry->Completed.push_back(std::move(completed));
  Append(loadDataList_, ResourceLoadData::Owner::Queue, entry);
}

void ResourceManager::StartLoad() {
  maxLoadCount_ = static_cast<int>(loadDataList_.size());
  running_ = true;
  // An empty queue has no completion to wait for, so its end is reported here, before the call
  // returns.
  if (maxLoadCount_ == 0) {
    running_ = false;
    OnCompleteLoadAll();
    return;
  }
  // Each call starts at most one load, so this opens up to MaxLoad of them; after that a finished
  // load brings on the next.
  const int starts = std::min(MaxLoad, maxLoadCount_);
  for (int i = 0; i < starts; ++i) LoadResourceData();
}

void ResourceManager::LoadResourceData() {
  for (;;) {
    // Entries in flight stay in the list until they complete, so an empty list means that nothing
    // is waiting and nothing is under way.
    if (loadDataList_.empty()) {
      running_ = false;
      OnCompleteLoadAll();
      return;
    }
    if (loadingCount_ >= MaxLoad) return;
    if (firstWait_ == loadDataList_.end()) return;
    // A copy of the pointer, not a reference: Remove destroys the list's own, and the entry is
    // still used after that.
    EntryPtr entry = *firstWait_;
    if (auto it = queueLoading_.find(entry->Name); it != queueLoading_.end()) {
      // Joins the load in flight.
      auto& into = it->second->Completed;
      into.insert(into.end(), std::make_move_iterator(entry->Completed.begin()),
                  std::make_move_iterator(entry->Completed.end()));
      entry->Completed.clear();
      Remove(entry);
      continue;
    }
    if (loadedDataList_.count(entry->Name) != 0) {
      // Off the queue before the callbacks run, so one that registers, releases or clears meets a
      // queue without this entry. The next round reads the queue anew for the same reason.
      Remove(entry);
      auto callbacks = std::move(entry->Completed);
      for (auto& callback : callbacks) {
        if (callback) callback(entry->Name);
      }
      continue;
    }
    // Moving firstWait_ on puts the entry among those in flight. Status, count and record must all
    // be set before StartLoader, since a start that fails completes the entry at once and Remove
    // then undoes them.
    ++firstWait_;
    entry->Status = LoadStatus::Load;
    ++loadingCount_;
    queueLoading_[entry->Name] = entry.get();
    if (StartLoader(entry, true)) return;
    // It could not start: it has completed without an asset; try the next one.
  }
}

void ResourceManager::SingleLoadData(const std::string& keyName, ResourceType resourceType,
                                     std::function<void(const std::string&)> completed) {
  // A loaded key is answered at once, so the callback can run before this call returns. That holds
  // too for an entry whose load delivered no asset: Complete files it all the same, and it is not
  // tried again until the key is released.
  if (loadedDataList_.count(keyName) != 0) {
    if (completed) completed(keyName);
    return;
  }
  auto entry = std::make_shared<ResourceLoadData>();
  entry->Status = LoadStatus::Wait;
  entry->Type = resourceType;
  entry->Name = keyName;
  if (completed) entry->Completed.push_back(std::move(completed));
  Append(singleLoadDataList_, ResourceLoadData::Owner::Single, entry);
  SingleLoadResourceData(entry);
}

void ResourceManager::SingleLoadResourceData(const EntryPtr& entry) {
  // The key may be in flight on either route. The callbacks then move to that entry and this one
  // goes, so they share its fate: if it is released before the asset arrives, they are not called.
  ResourceLoadData* into = nullptr;
  if (auto it = queueLoading_.find(entry->Name); it != queueLoading_.end()) {
    into = it->second;
  } else if (auto single = singleLoading_.find(entry->Name); single != singleLoading_.end()) {
    into = single->second;
  }
  if (into != nullptr) {
    into->Completed.insert(into->Completed.end(), std::make_move_iterator(entry->Completed.begin()),
                           std::make_move_iterator(entry->Completed.end()));
    entry->Completed.clear();
    Remove(entry);
    return;
  }
  if (loadedDataList_.count(entry->Name) != 0) {
    Remove(entry);
    auto callbacks = std::move(entry->Completed);
    for (auto& callback : callbacks) {
      if (callback) callback(entry->Name);
    }
    return;
  }
  entry->Status = LoadStatus::Load;
  // Neither checks MaxLoad nor raises loadingCount_: a single load starts however busy the queue
  // is.
  singleLoading_[entry->Name] = entry.get();
  StartLoader(entry, false);
}

bool ResourceManager::StartLoader(const EntryPtr& entry, bool continueQueue) {
  const auto type =
      entry->Type == ResourceType::Sprite ? platform::assets::AssetType::Sprite : platform::assets::AssetType::Any;
  // The loader may call back after this object is gone, so the callback tests alive before it
  // touches any member. The captured entry pointer keeps the entry itself in existence, which lets
  // OnLoaded read the owner of one that was released meanwhile.
  std::weak_ptr<bool> alive = alive_;
  const bool started =
      loader_.LoadAsync(entry->Name, type, [this, alive, entry, continueQueue](platform::assets::AssetPtr asset) {
        if (alive.expired()) return;
        OnLoaded(entry, std::move(asset), continueQueue);
      });
  if (!started) {
    platform::engine::Log::Error("アセットの読み込み失敗 :" + entry->Name);
    // Finishes without an asset, so that the callbacks still run and the entry does not hold up
    // the queue. The false result tells LoadResourceData to go on by itself, as no completion will
    // do it.
    Complete(entry, nullptr);
  }
  return started;
}

void ResourceManager::OnLoaded(const EntryPtr& entry, platform::assets::AssetPtr asset, bool continueQueue) {
  if (entry->owner_ == ResourceLoadData::Owner::None || entry->Status != LoadStatus::Load) {
    // Released or cleared while it loaded: the asset goes back, and the queue goes on
    // when its run still does.
    HandBack(asset);
    // Remove has already freed this load's slot, so another can start. The call also matters for
    // the end: if the last entry was released in flight, it finds the list empty and runs the
    // all-complete action.
    if (continueQueue && running_) LoadResourceData();
    return;
  }
  // Has to come before the next load: it takes the entry off the list and lowers loadingCount_. In
  // the other order LoadResourceData could find all slots taken and start nothing, or miss that
  // the queue is finished.
  Complete(entry, std::move(asset));
  if (continueQueue) LoadResourceData();
}

void ResourceManager::Complete(const EntryPtr& entry, platform::assets::AssetPtr asset) {
  if (asset) entry->Data = std::move(asset);
  // Must come before the status changes, because Remove lowers loadingCount_ and clears the
  // in-flight record only for an entry in status Load. The table comes next and the callbacks
  // last, since those made by Deliver look the asset up there.
  Remove(entry);
  entry->Status = LoadStatus::Complete;
  loadedDataList_.emplace(entry->Name, entry);
  auto callbacks = std::move(entry->Completed);
  entry->Completed.clear();
  for (auto& callback : callbacks) {
    if (callback) callback(entry->Name);
  }
}

void ResourceManager::OnCompleteLoadAll() {
  if (!completedAll) return;
  // Cleared before the call, so the action runs once and can itself set the next one without
  // losing it afterwards.
  auto action = std::move(completedAll);
  completedAll = nullptr;
  action();
}

void ResourceManager::ClearLoadList() {
  while (!loadDataList_.empty()) Remove(loadDataList_.front());
  while (!singleLoadDataList_.empty()) Remove(singleLoadDataList_.front());
  // With the count at 0 LoadProgress gives 1, and with running_ off an asset that still arrives is
  // handed back without waking the queue.
  maxLoadCount_ = 0;
  running_ = false;
}

// ---- Release ------------------------------------------------------------------------

void ResourceManager::ReleaseData(const std::string& keyName) {
  // Drops the key wherever it stands: waiting, in flight or loaded. Open requests end without
  // their callbacks, and an asset still in flight is handed back by OnLoaded when it arrives. The
  // count spares a walk through the queue when it has no entry for the key.
  if (queuedKeys_.count(keyName) != 0) {
    for (auto it = loadDataList_.begin(); it != loadDataList_.end();) {
      // Steps on before Remove erases the node, and holds a pointer of its own so the entry
      // outlives the list's one.
      EntryPtr entry = *it++;
      if (entry->Name == keyName) Remove(entry);
    }
  }
  for (auto it = singleLoadDataList_.begin(); it != singleLoadDataList_.end();) {
    EntryPtr entry = *it++;
    if (entry->Name == keyName) Remove(entry);
  }
  if (auto it = loadedDataList_.find(keyName); it != loadedDataList_.end()) {
    auto asset = std::move(it->second->Data);
    loadedDataList_.erase(it);
    HandBack(asset);
  }
}

// Hands back the loaded assets whose key is not queued. With a and b loaded and b and c queued, a
// goes, b stays to be answered from the table, and only c is left to load. With an empty queue
// everything loaded goes, so the registering has to come first.
void ResourceManager::ReleaseNoneRegistrationData() {
  // Keys are gathered first, because erasing during the walk would invalidate the iterator in use.
  std::vector<std::string> keys;
  for (const auto& [key, entry] : loadedDataList_) {
    if (queuedKeys_.count(key) == 0) keys.push_back(key);
  }
  for (const auto& key : keys) {
    auto it = loadedDataList_.find(key);
    if (it == loadedDataList_.end()) continue;
    auto asset = std::move(it->second->Data);
    loadedDataList_.erase(it);
    HandBack(asset);
  }
}

void ResourceManager::ReleaseAllData() {
  // The table is emptied before any asset goes back; clear() follows because a moved-from
  // container is not guaranteed to be empty. Loads in flight lose their entries in ClearLoadList,
  // and OnLoaded hands their assets back on arrival.
  auto loaded = std::move(loadedDataList_);
  loadedDataList_.clear();
  ClearLoadList();
  for (auto& [key, entry] : loaded) HandBack(entry->Data);
}

float ResourceManager::LoadProgress() const {
  if (maxLoadCount_ < 1) return 1.0f;
  // Counts entries, not bytes, and one in flight still counts as open: 10 at the start and 4 left
  // give 1 - 4/10 = 0.6.
  return 1.0f - static_cast<float>(loadDataList_.size()) / static_cast<float>(maxLoadCount_);
}

std::vector<std::string> ResourceManager::LoadedKeys() const {
  std::vector<std::string> keys;
  keys.reserve(loadedDataList_.size());
  for (const auto& [key, entry] : loadedDataList_) keys.push_back(key);
  return keys;
}

// In queue order, entries in flight included, with a key listed once for each of its entries.
std::vector<std::string> ResourceManager::QueuedKeys() const {
  std::vector<std::string> keys;
  keys.reserve(loadDataList_.size());
  for (const auto& entry : loadDataList_) keys.push_back(entry->Name);
  return keys;
}

// ---- The game scene's assets --------------------------------------------------------

void ResourceManager::GameNecessaryResourceRegister() {
  Utility::MasterDataManager* master = AppRootMasterData();
  RigDataAssetManager* rigs = AppRootRigDataAsset();
  if (master == nullptr || rigs == nullptr) {
    platform::engine::Log::Error("the game's assets need the app root's master data and rig cache");
    return;
  }
  GameNecessaryResourceRegister(*master, *rigs);
}

namespace {

using Data::CostumeFileMasterData;
using Data::CostumeStatusMasterData;

// The count must match exactly: with evolution rows for 1 and 3, asking for 2 gives null. The
// result points into rows, so it is valid only as long as the vector is unchanged.
const CostumeStatusMasterData* EvolutionCostume(const std::vector<CostumeStatusMasterData>& rows, int count) {
  for (const auto& row : rows) {
    if (row.IsEvolutionCos() && row.EvolutionCount() == count) return &row;
  }
  return nullptr;
}

// Accepts a null row, so the result of EvolutionCostume can be passed straight in.
const CostumeFileMasterData* FileRow(const CostumeStatusMasterData* row, CostumeType type) {
  if (row == nullptr) return nullptr;
  for (const auto& file : row->CostumeFileDataList()) {
    if (file.CostumeType() == type) return &file;
  }
  return nullptr;
}

}  // namespace

void ResourceManager::GameNecessaryResourceRegister(const Utility::MasterDataManager& masterData,
                                                    RigDataAssetManager& rigCache) {
  // 1. The cache forgets its rigs; they stay loaded, and those asked for again below
  //    are answered from the table.
  rigCache.ClearList();

  // 2. Every item kind's icons.
  for (const auto& row : masterData.WeaponStatusMasterDataList()) RegisterIconWeapon(row.FileName(), nullptr);
  for (const auto& row : masterData.ArmorStatusMasterDataList()) RegisterIconGuard(row.FileName(), nullptr);
  for (const auto& row : masterData.ItemStatusMasterDataList()) RegisterIconItem(row.FileName(), nullptr);
  for (const auto& row : masterData.SpecialMoveStatusMasterDataList()) RegisterIconSpecialMove(row.FileName(), nullptr);
  for (const auto& row : masterData.TacticsStatusMasterDataList()) RegisterIconTactics(row.FileName(), nullptr);
  for (const auto& row : masterData.GuardianStatusMasterDataList()) RegisterIconGuardian(row.FileName(), nullptr);
  for (const auto& row : masterData.SacredTreasureStatusMasterDataList()) RegisterIconSacred(row.FileName(), nullptr);
  for (const auto& row : masterData.CostumeMasterDataList()) RegisterIconCos(row.IconFileNale(), nullptr);
  for (const auto& row : masterData.SpecialStatusMasterDataList()) {
    if (!row.IsInfinityItem()) RegisterIconSpecial(row.FileName(), nullptr);
  }
  for (const auto& row : masterData.HiddenTreasureStatusMasterDataList()) RegisterIconTreasure(row.FileName(), nullptr);

  // 3. What the player owns and wears.
  const auto comrades = Data::DataStore::Comrade::LoadComradeStatusData();
  const auto costumes = Data::DataStore::Costume::LoadCostumeStatusData();
  const auto equipped = Data::DataStore::Costume::LoadEquipmentList();
  const auto& costumeRows = masterData.CostumeMasterDataList();

  // 4-5. One look per wearer, hero first.
  for (int value = static_cast<int>(CostumeType::Hero); value <= static_cast<int>(CostumeType::Comrade12); ++value) {
    // Relies on the enum values from Hero to Comrade12 following each other without a gap.
    const auto type = static_cast<CostumeType>(value);
    const bool isComrade = type != CostumeType::Hero;
    const ComradeType comradeType = EnumExtension::GetComradeType(type);
    const Data::ComradeStatusSaveData* comrade = nullptr;
    for (const auto& row : comrades) {
      if (row.Type() == comradeType) {
        comrade = &row;
        break;
      }
    }
    const int comradeCount = comrade != nullptr ? comrade->EvolutionCount() : 0;

    const CostumeFileMasterData* file = nullptr;
    bool chosen = false;
    const Data::CostumeEquipSaveData* wearing = nullptr;
    for (const auto& e : equipped) {
      if (e.CostumeType() == type) {
        wearing = &e;
        break;
      }
    }
    if (wearing != nullptr) {
      // Integer division drops the last two digits: 1203 / 100 is 12, and times 100 gives 1200.
      // Both the saved row and the master row are looked up by this base id.
      const int baseId = wearing->CostumeId() / 100 * 100;
      const Data::CostumeStatusSaveData* saved = nullptr;
      for (const auto& c : costumes) {
        if (c.Id() == baseId) {
          saved = &c;
          break;
        }
      }
      const CostumeStatusMasterData* master = nullptr;
      for (const auto& row : costumeRows) {
        if (row.Id() == baseId) {
          master = &row;
          break;
        }
      }
      // Limits an evolution costume to the comrade's own evolution. If the worn one has count 3
      // and the comrade is at 1, the row for 1 is taken; at 3 or more the worn row stays; without
      // a saved comrade it is the row for 0. The list of owned costumes is not consulted in this
      // case.
      if (isComrade && master != nullptr && master->IsEvolutionCos()) {
        const CostumeStatusMasterData* row = master;
        if (comrade != nullptr && comrade->EvolutionCount() < master->EvolutionCount()) {
          row = EvolutionCostume(costumeRows, comrade->EvolutionCount());
        } else if (comrade == nullptr) {
          row = EvolutionCostume(costumeRows, 0);
        }
        file = FileRow(row, type);
        chosen = true;
      } else if (saved != nullptr && master != nullptr) {
        // Other costumes, and whatever the hero wears, count only if the save lists them for this
        // wearer or for All. If not, chosen stays false and the fallback below applies.
        const auto& has = saved->HasList();
        if (std::find(has.begin(), has.end(), type) != has.end() ||
            std::find(has.begin(), has.end(), CostumeType::All) != has.end()) {
          file = FileRow(master, type);
          chosen = true;
        }
      }
    }
    // Reached with nothing equipped, with a costume that is not owned, or with a row that has no
    // file for this wearer. The fallback is the evolution costume for the comrade's count, or for
    // 0 with the hero.
    if (!chosen || file == nullptr) {
      file = FileRow(EvolutionCostume(costumeRows, isComrade ? comradeCount : 0), type);
    }
    // A wearer without a file is logged and left out; the others still get theirs.
    if (file == nullptr) {
      platform::engine::Log::Error("no costume file for wearer " + std::to_string(value));
      continue;
    }
    rigCache.RegisterBattleUnitRig(file->RigFolderName(), file->RigFileName(), nullptr);
    rigCache.RegisterCharacterDirectionRig(file->DirectionRigFolderName(), file->DirectionRigFileName(), nullptr);
    RegisterIconCharacter(file->IconFileName(), nullptr);
  }

  // 6-7. The two exception icons and every skill icon.
  RegisterExceptionIconItem(RankingBattleDopingFileName, nullptr);
  RegisterExceptionIconItem(SeasonPointFileName, nullptr);
  for (const auto& name : SkillIconFileNameDefine::SkillIconFileNameList()) RegisterIconSkill(name, nullptr);

  // 8. The equipped weapon's battle image, or the first weapon's.
  const int weaponId = Data::DataStore::Weapon::LoadEquipmentId();
  const Data::WeaponStatusMasterData* weapon = nullptr;
  const Data::WeaponStatusMasterData* smallest = nullptr;
  for (const auto& row : masterData.WeaponStatusMasterDataList()) {
    // One pass finds both candidates. "First" means the smallest id, not the first row: with ids
    // 7, 3 and 5 and an equipped id of 9, weapon 3 is taken.
    if (row.Id() == weaponId && weapon == nullptr) weapon = &row;
    if (smallest == nullptr || row.Id() < smallest->Id()) smallest = &row;
  }
  if (weapon == nullptr) weapon = smallest;
  // Null here means that the master list is empty. New registrations belong above the release that
  // follows, which would hand back a loaded asset that is not queued by then.
  if (weapon != nullptr) RegisterBattleWeapon(weapon->BattleFileName(), nullptr);

  // 9. Whatever was not asked for again goes back.
  ReleaseNoneRegistrationData();
}

}  // namespace Orvane
