/*
 * Answers rig requests from two lists and passes misses to the ResourceManager, whose arrivals are
 * cached before the caller hears of them. Requests, arrivals and lookups set an entry's use flag,
 * which Organize reads to choose what to release and then clears. The second half makes
 * independent runtime copies of rigs and tracks them in a static list, apart from the cache, until
 * they are destroyed.
 */
#include "shell/RigDataAssetManager.h"

#include <algorithm>

#include "platform/engine/ProcessState.h"
#include "shell/AppRootAccess.h"
#include "shell/ResourceManager.h"

namespace Orvane {

// Looked up at each call and not stored, so the app root's manager may appear or change after this
// cache is built. The result can be null, and callers check for it.
ResourceManager* RigDataAssetManager::Resource() const {
  if (resource_ != nullptr) return resource_;
  return AppRootResource();
}

// A linear scan in which both names must match in order. The pointer leads into the vector, so it
// must not be kept across an insertion or removal.
RigDataAssetManager::RigData* RigDataAssetManager::Find(std::vector<RigData>& list, const FileNamePair& pair) {
  for (auto& entry : list) {
    if (entry.FoldierFileName == pair) return &entry;
  }
  return nullptr;
}

// An entry already present keeps its own asset and the one passed in is dropped. A null asset is
// not cached, so a failed load leaves no entry and the next request tries again.
bool RigDataAssetManager::Use(std::vector<RigData>& list, const FileNamePair& pair, AssetPtr asset) {
  if (RigData* entry = Find(list, pair)) {
    entry->IsUse = true;
    return true;
  }
  if (asset) list.push_back({pair, std::move(asset), true});
  return false;
}

bool RigDataAssetManager::UseBattleUnitRigData(const std::string& fileName1, const std::string& fileName2,
                                               AssetPtr asset) {
  return Use(battleUnitRigDataList, {fileName1, fileName2}, std::move(asset));
}

bool RigDataAssetManager::UseCharacterDirectionRigData(const std::string& fileName1, const std::string& fileName2,
                                                       AssetPtr asset) {
  return Use(characterDirectionRigDataList, {fileName1, fileName2}, std::move(asset));
}

void RigDataAssetManager::Request(bool battleUnit, bool immediate, const std::string& fileName1,
                                  const std::string& fileName2, Completed completed) {
  auto& list = battleUnit ? battleUnitRigDataList : characterDirectionRigDataList;
  // On a hit the callback runs before this method returns, even for a registration. The asset is
  // passed by value, so the callback may change the list.
  if (RigData* cached = Find(list, {fileName1, fileName2})) {
    cached->IsUse = true;
    if (completed) completed(cached->RigDataAsset);
    return;
  }
  ResourceManager* resource = Resource();
  // With no manager to ask, the request still completes, at once and with no asset, so a caller
  // waiting for it is not left hanging.
  if (resource == nullptr) {
    if (completed) completed(nullptr);
    return;
  }
  // The lambda holds a bare this, and the weak pointer tells whether it may still be used. Once
  // the cache is gone the arrival skips the lists, but the caller's callback still gets its asset.
  std::weak_ptr<bool> alive = alive_;
  auto arrived = [this, alive, battleUnit, fileName1, fileName2, completed = std::move(completed)](AssetPtr asset) {
    if (!alive.expired()) {
      if (battleUnit) {
        // Caching takes a copy of the pointer before the callback receives the original by move.
        // If one pair was requested twice before it arrived, the first arrival adds the entry and
        // the second only marks it used.
        UseBattleUnitRigData(fileName1, fileName2, asset);
      } else {
        UseCharacterDirectionRigData(fileName1, fileName2, asset);
      }
    }
    if (completed) completed(std::move(asset));
  };
  if (battleUnit) {
    if (immediate) {
      resource->LoadBattleUnitRig(fileName1, fileName2, std::move(arrived));
    } else {
      // Registering only queues the entry; loading waits until the manager's queue is started.
      resource->RegisterBattleUnitRig(fileName1, fileName2, std::move(arrived));
    }
  } else if (immediate) {
    resource->LoadCharacterDirectionRig(fileName1, fileName2, std::move(arrived));
  } else {
    resource->RegisterCharacterDirectionRig(fileName1, fileName2, std::move(arrived));
  }
}

void RigDataAssetManager::RegisterBattleUnitRig(const std::string& fileName1, const std::string& fileName2,
                                                Completed completed) {
  Request(true, false, fileName1, fileName2, std::move(completed));
}
void RigDataAssetManager::LoadBattleUnitRig(const std::string& fileName1, const std::string& fileName2,
                                            Completed completed) {
  Request(true, true, fileName1, fileName2, std::move(completed));
}
void RigDataAssetManager::RegisterEnemyRig(const FileNamePair& pair, Completed completed) {
  RegisterBattleUnitRig(pair.first, pair.second, std::move(completed));
}
void RigDataAssetManager::LoadEnemyRig(const FileNamePair& pair, Completed completed) {
  LoadBattleUnitRig(pair.first, pair.second, std::move(completed));
}
// A guardian's name serves as both folder and file, so it shares the battle-unit list, and an
// entry, with any request for the same pair.
void RigDataAssetManager::LoadGuardianRig(const std::string& fileName, Completed completed) {
  LoadBattleUnitRig(fileName, fileName, std::move(completed));
}
RigDataAssetManager::AssetPtr RigDataAssetManager::GetEnemyRig(const std::string& fileName) {
  return GetBattleUnitRig(fileName, fileName);
}
RigDataAssetManager::AssetPtr RigDataAssetManager::GetBattleUnitRig(const std::string& fileName1,
                                                                    const std::string& fileName2) {
  RigData* entry = Find(battleUnitRigDataList, {fileName1, fileName2});
  if (entry == nullptr) return nullptr;
  // Reading counts as use, which protects the entry at the next pruning.
  entry->IsUse = true;
  return entry->RigDataAsset;
}
RigDataAssetManager::AssetPtr RigDataAssetManager::GetBattleUnitRig(const FileNamePair& pair) {
  return GetBattleUnitRig(pair.first, pair.second);
}
void RigDataAssetManager::ReleaseBattleUnitRig(const std::string& fileName1, const std::string& fileName2) {
  if (ResourceManager* resource = Resource()) resource->ReleaseBattleUnitRig(fileName1, fileName2);
  // The names are copied before the removal, so the comparison does not depend on arguments that
  // might refer to strings inside the list. The entry goes even when there is no manager to
  // release it.
  const FileNamePair pair{fileName1, fileName2};
  std::erase_if(battleUnitRigDataList, [&](const RigData& e) { return e.FoldierFileName == pair; });
}

void RigDataAssetManager::RegisterCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2,
                                                        Completed completed) {
  Request(false, false, fileName1, fileName2, std::move(completed));
}
void RigDataAssetManager::LoadCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2,
                                                    Completed completed) {
  Request(false, true, fileName1, fileName2, std::move(completed));
}
RigDataAssetManager::AssetPtr RigDataAssetManager::GetCharacterDirectionRig(const std::string& fileName1,
                                                                            const std::string& fileName2) {
  RigData* entry = Find(characterDirectionRigDataList, {fileName1, fileName2});
  if (entry == nullptr) return nullptr;
  entry->IsUse = true;
  return entry->RigDataAsset;
}
RigDataAssetManager::AssetPtr RigDataAssetManager::GetCharacterDirectionRig(const FileNamePair& pair) {
  return GetCharacterDirectionRig(pair.first, pair.second);
}
void RigDataAssetManager::ReleaseCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2) {
  if (ResourceManager* resource = Resource()) resource->ReleaseCharacterDirectionRig(fileName1, fileName2);
  const FileNamePair pair{fileName1, fileName2};
  std::erase_if(characterDirectionRigDataList, [&](const RigData& e) { return e.FoldierFileName == pair; });
}

void RigDataAssetManager::ClearList() {
  // Use flags go with the entries, and a later request for any of these pairs goes to the resource
  // manager again.
  battleUnitRigDataList.clear();
  characterDirectionRigDataList.clear();
}

void RigDataAssetManager::Organize() {
  // With 10 entries or fewer nothing is released and the flags stay set, so use adds up between
  // prunings. With 11 entries of which 3 are unused, those 3 go and the other 8 have their flags
  // cleared; the next call then finds 8 and leaves them alone.
  if (battleUnitRigDataList.size() > OrganizeThreshold) {
    // Names are gathered first because each release erases from the list being walked.
    std::vector<FileNamePair> unused;
    for (const auto& e : battleUnitRigDataList) {
      if (!e.IsUse) unused.push_back(e.FoldierFileName);
    }
    for (const auto& pair : unused) ReleaseBattleUnitRig(pair.first, pair.second);
    for (auto& e : battleUnitRigDataList) e.IsUse = false;
  }
  // Direction rigs have no threshold: an entry used once survives the next call, which clears its
  // flag, and is released by the one after unless it was used again.
  std::vector<FileNamePair> unused;
  for (const auto& e : characterDirectionRigDataList) {
    if (!e.IsUse) unused.push_back(e.FoldierFileName);
  }
  for (const auto& pair : unused) ReleaseCharacterDirectionRig(pair.first, pair.second);
  for (auto& e : characterDirectionRigDataList) e.IsUse = false;
}

// ---- Runtime copies -------------------------------------------------------------------

namespace {
[[maybe_unused]] const bool kCopiesReset =
    platform::engine::ProcessState::Register("shell.rig_copies", [] { RigDataAssetInstance::AllDestroy(); });
}  // namespace

// Null atlases and materials are skipped, so the copy can hold fewer than the source, while a
// missing text or texture stays missing.
RigDataAssetInstance::AssetPtr RigDataAssetInstance::Instantiate(const AssetPtr& source) {
  if (!source || source->IsDestroyed()) return nullptr;
  using platform::assets::Material;
  std::vector<std::shared_ptr<platform::rig::AtlasAsset>> atlases;
  for (const auto& atlas : source->AtlasAssets()) {
    if (!atlas) continue;
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& material : atlas->Materials()) {
      if (!material) continue;
      auto copy = material->Clone();
      // Each material gets its own texture clone, because Destroy destroys the texture of every
      // material in a copy; a shared one would take the source's texture with it.
      copy->SetMainTexture(material->MainTexture() ? material->MainTexture()->Clone() : nullptr);
      materials.push_back(std::move(copy));
    }
    auto text = atlas->AtlasFile() ? atlas->AtlasFile()->Clone() : nullptr;
    auto runtime = platform::rig::AtlasAsset::CreateRuntimeInstance(std::move(text), std::move(materials), true);
    runtime->SetName(atlas->Name());
    atlases.push_back(std::move(runtime));
  }
  auto skeleton = source->SkeletonJson() ? source->SkeletonJson()->Clone() : nullptr;
  auto copy =
      platform::rig::RigDataAsset::CreateRuntimeInstance(std::move(skeleton), std::move(atlases), false, source->Scale());
  copy->fromAnimation = source->fromAnimation;
  copy->toAnimation = source->toAnimation;
  copy->duration = source->duration;
  copy->defaultMix = source->defaultMix;
  copy->SetName(source->Name());
  // Asked for only after the mix settings and name are in place, so that whatever is built here
  // can take them into account.
  copy->GetSkeletonData(true);
  // The list shares ownership, so a copy stays alive after its user drops the pointer, until
  // Destroy or AllDestroy removes it.
  rigDataAssetList.push_back(copy);
  return copy;
}

// Pass only results of Instantiate: the textures, materials and texts reached from the argument
// are destroyed too, which would ruin a loaded source for its other users. Parts go before their
// owners, since they are reached through them, and the list entry goes last.
void RigDataAssetInstance::Destroy(const AssetPtr& copy) {
  if (!copy) return;
  copy->Clear();
  for (const auto& atlas : copy->AtlasAssets()) {
    if (!atlas) continue;
    for (const auto& material : atlas->Materials()) {
      if (!material) continue;
      if (material->MainTexture()) material->MainTexture()->Destroy();
      material->Destroy();
    }
    if (atlas->AtlasFile()) atlas->AtlasFile()->Destroy();
    atlas->Destroy();
  }
  if (copy->SkeletonJson()) copy->SkeletonJson()->Destroy();
  copy->Destroy();
  std::erase(rigDataAssetList, copy);
}

void RigDataAssetInstance::AllDestroy() {
  // Iterates over a copy of the list because each Destroy erases from the original.
  const auto snapshot = rigDataAssetList;
  for (const auto& copy : snapshot) Destroy(copy);
}

}  // namespace Orvane
