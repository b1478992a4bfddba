#pragma once
// The boss entrance: the direction rig carries the boss (drawn from its own rig data)
// and its shadow running in and attacking, the stage's sacred boxes beside it; the
// direction's timeline reveals the boss from a black silhouette and, at its moments,
// starts the boss background fade and the boss's attack. A previous-life boss holds the
// previous life's weapon and is tinted blue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "platform/assets/Assets.h"
#include "platform/async/Sequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/RigDataAsset.h"
#include "platform/rig/Skeleton.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphics.h"
#include "state/progression/StageType.h"

namespace Orvane {
class PlayerDataManager;
}

namespace Orvane::MainGame {

class BattleBossAppearanceDirection : public platform::engine::Behaviour,
                                      public platform::ui::IAnimatedProperties,
                                      public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* Attack = "Attack";
  static constexpr const char* Run = "Run";
  static constexpr const char* ColorProperty = "color";
  using SpritePtr = std::shared_ptr<platform::assets::SpriteAsset>;
  // Loads a battle weapon picture by file name; the callback may come later.
  using WeaponLoader = std::function<void(const std::string& fileName, std::function<void(SpritePtr)> done)>;

  // The direction rig, the boss and its shadow, the eight box images on their bones,
  // under `parent`, hidden.
  static BattleBossAppearanceDirection* Create(platform::engine::GameObject* parent);

  // Scene references.
  struct References {
    platform::rig::BoneFollowerGraphic* rigBoneFollower = nullptr;
    platform::rig::SkeletonGraphic* appearanceDirection = nullptr;
    platform::rig::SkeletonGraphic* enemyRig = nullptr;
    platform::rig::SkeletonGraphic* enemyRigShadow = nullptr;
    std::vector<platform::ui::Image*> sacredTreasureBoxList;
    std::vector<platform::rig::BoneFollowerGraphic*> sacredTreasureBoneList;
    std::string normalBox = "UI/SacredBox_Normal";
    std::string epicBox = "UI/SacredBox_Epic";
    std::string ultimateBox = "UI/SacredBox_Ultimate";
    platform::ui::Animator* timeline = nullptr;
  };
  void SetReferences(References references) { refs_ = std::move(references); }
  const References& Refs() const { return refs_; }

  void Initialize(PlayerDataManager& playerDataManager);
  // The previous life's weapon id, when a previous life was saved (the manager's by default).
  void SetPreviousLifeWeaponId(std::function<std::optional<int32_t>()> weaponId) { previousLifeWeaponId_ = std::move(weaponId); }
  // The resource manager's battle weapon pictures by default.
  void SetWeaponLoader(WeaponLoader loader) { weaponLoader_ = std::move(loader); }

  platform::async::Sequence StartDirection(EnemyType enemyType, std::shared_ptr<platform::rig::RigDataAsset> enemyRigData,
                                           std::vector<RarityType> rarityTypeList,
                                           std::function<void()> onStartBackgroundFade);
  void EnemyAttackAnimation();
  void StartBackgroundFade();
  platform::async::Sequence WaitForAnimationTrackComplete(platform::rig::TrackEntry* trackEntry,
                                                           platform::engine::Color rigColor);

  platform::engine::Color GetColor() const { return color_; }
  const std::shared_ptr<platform::assets::Material>& WeaponMaterial() const { return weaponMaterial_; }

  // Timeline hooks.
  bool SetAnimatedColor(const std::string& name, platform::engine::Color value) override;
  bool OnAnimationEvent(const std::string& functionName, int intParameter) override;

 private:
  void PutPreviousLifeWeapon();

  References refs_;
  platform::engine::Color color_{0, 0, 0, 1};
  PlayerDataManager* playerDataManager_ = nullptr;
  std::function<std::optional<int32_t>()> previousLifeWeaponId_;
  WeaponLoader weaponLoader_;
  std::shared_ptr<platform::assets::Material> weaponMaterial_;
  std::function<void()> onStartBackgroundFade_;
};

}  // namespace Orvane::MainGame
