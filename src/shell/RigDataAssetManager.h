#pragma once
// The cache of rig data delivered by the asset queue: one list for battle units (hero
// and comrade costumes, enemies, guardians) and one for the character-direction rigs,
// each entry with a use flag. Repeated requests are answered from the lists; Organize
// releases what was not asked for since its last call (battle-unit rigs only once more
// than OrganizeThreshold are cached).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rig/RigDataAsset.h"

namespace Orvane {

class ResourceManager;

class RigDataAssetManager {
 public:
  using Asset = platform::rig::RigDataAsset;
  using AssetPtr = std::shared_ptr<Asset>;
  using Completed = std::function<void(AssetPtr)>;
  // Folder and file.
  using FileNamePair = std::pair<std::string, std::string>;
  // Battle-unit rigs are pruned only when more than this many are cached.
  static constexpr std::size_t OrganizeThreshold = 10;

  struct RigData {
    FileNamePair FoldierFileName;
    AssetPtr RigDataAsset;
    bool IsUse = false;
  };

  // Loads through `resource`; without one, through the app root's queue at each call.
  explicit RigDataAssetManager(ResourceManager* resource = nullptr) : resource_(resource) {}

  void RegisterBattleUnitRig(const std::string& fileName1, const std::string& fileName2, Completed completed);
  void LoadBattleUnitRig(const std::string& fileName1, const std::string& fileName2, Completed completed);
  void RegisterEnemyRig(const FileNamePair& foldierFileName, Completed completed);
  void LoadEnemyRig(const FileNamePair& foldierFileName, Completed completed);
  void LoadGuardianRig(const std::string& fileName, Completed completed);
  AssetPtr GetEnemyRig(const std::string& fileName);
  // None for a pair that is not cached.
  AssetPtr GetBattleUnitRig(const std::string& fileName1, const std::string& fileName2);
  AssetPtr GetBattleUnitRig(const FileNamePair& foldierFileName);
  void ReleaseBattleUnitRig(const std::string& fileName1, const std::string& fileName2);

  void RegisterCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2, Completed completed);
  void LoadCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2, Completed completed);
  AssetPtr GetCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2);
  AssetPtr GetCharacterDirectionRig(const FileNamePair& foldierFileName);
  void ReleaseCharacterDirectionRig(const std::string& fileName1, const std::string& fileName2);

  // Marks a cached pair used (true); otherwise caches the asset, when there is one,
  // marked used (false).
  bool UseBattleUnitRigData(const std::string& fileName1, const std::string& fileName2, AssetPtr asset);
  bool UseCharacterDirectionRigData(const std::string& fileName1, const std::string& fileName2, AssetPtr asset);

  // Empties both lists without releasing anything.
  void ClearList();
  void Organize();

  const std::vector<RigData>& BattleUnitRigDataList() const { return battleUnitRigDataList; }
  const std::vector<RigData>& CharacterDirectionRigDataList() const { return characterDirectionRigDataList; }

 private:
  ResourceManager* Resource() const;
  static RigData* Find(std::vector<RigData>& list, const FileNamePair& pair);
  static bool Use(std::vector<RigData>& list, const FileNamePair& pair, AssetPtr asset);
  // Register or load through the queue, caching what arrives.
  void Request(bool battleUnit, bool immediate, const std::string& fileName1, const std::string& fileName2,
               Completed completed);

  std::vector<RigData> battleUnitRigDataList;
  std::vector<RigData> characterDirectionRigDataList;
  ResourceManager* resource_ = nullptr;
  // Arrivals after this cache is gone find this expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Runtime copies of rig data: texts, materials and textures copied, so that each unit
// or screen owns its copy whatever becomes of the loaded source. Every copy is kept in
// one list until it is destroyed.
class RigDataAssetInstance {
 public:
  using AssetPtr = std::shared_ptr<platform::rig::RigDataAsset>;

  // A new copy; none for none.
  static AssetPtr Instantiate(const AssetPtr& asset);
  // Destroys a copy made here; none does nothing.
  static void Destroy(const AssetPtr& copy);
  static void AllDestroy();
  static const std::vector<AssetPtr>& RigDataAssetList() { return rigDataAssetList; }

 private:
  static inline std::vector<AssetPtr> rigDataAssetList;
};

}  // namespace Orvane
