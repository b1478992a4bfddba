#pragma once
// The battle HUD's rigs and animator controllers: where they live, the animations,
// bones, states and events the HUD's widgets read, and the check the master tool runs
// on them, so that a placeholder missing one of them fails the data check.
#include <filesystem>
#include <string>
#include <string>
#include <vector>

namespace Orvane::Data::BattleHudRig {

// The stage fade's wipes: the covering wipe at index 4, the revealing one at index 5.
inline constexpr const char* StageFadeRig = "Assets/AssetBundle/UIEffect/StageFade/StageFade_RigData.asset";
inline constexpr int StageFadeAnimationCount = 6;
inline constexpr const char* TimeUpController = "TimeUpAnimation";
inline constexpr const char* TimeUpState = "TimeUpAnimation";

// The boss entrance: the direction rig's one animation with a bone for the boss and
// one for each box, and the timeline that reveals the boss and calls the direction.
inline constexpr const char* BossDirectionRig =
    "Assets/AssetBundle/UIEffect/BossAppearanceDirection/BossAppearanceDirection_RigData.asset";
inline constexpr const char* BossDirectionAnimation = "animation";
inline constexpr const char* BossDirectionBossBone = "Boss";
inline constexpr int BossDirectionBoxCount = 8;
inline std::string BossDirectionBoxBone(int index) { return "Box" + std::to_string(index); }
inline constexpr const char* BossDirectionController = "BossAppearanceDirection";
inline constexpr const char* BossDirectionState = "BossAppearanceDirection";
inline constexpr const char* StartBackgroundFadeEvent = "StartBackgroundFade";
inline constexpr const char* EnemyAttackAnimationEvent = "EnemyAttackAnimation";

// The speed-up flash and the combat point's rise and fall.
inline constexpr const char* SpeedUpController = "GameSpeedUpAnimation";
inline constexpr const char* CombatPointController = "UICombatPoint";

// The defeat screen: its opening and close, the event that starts the stars, and the
// star rig's one animation.
inline constexpr const char* HeroDeadController = "HeroDeadAnimation";
inline constexpr const char* StartStarAnimationEvent = "StartStarAnimation";
inline constexpr const char* HeroDeadStarRig = "Assets/AssetBundle/UIEffect/HeroDeadStar/HeroDeadStar_RigData.asset";
inline constexpr const char* HeroDeadStarAnimation = "animation";

// A special-move slot: idle and running looks.
inline constexpr const char* SpecialMoveButtonController = "SpecialMoveButton";

// The HUD's stage-name and stage-clear banners, each playing its one state.
inline constexpr const char* StageNameBannerController = "StageNameBanner";
inline constexpr const char* StageClearBannerController = "StageClearBanner";
inline constexpr const char* BannerState = "Animation";

struct RigRequirement {
  const char* key;
  std::vector<std::string> animations;
  std::vector<std::string> bones;
  int minimumAnimations = 0;
};

struct ControllerRequirement {
  const char* name;
  std::vector<std::string> states;
  std::vector<std::string> events;  // functions some clip calls
};

const std::vector<RigRequirement>& Rigs();
const std::vector<ControllerRequirement>& Controllers();

// One line per problem.
std::vector<std::string> Check(const std::filesystem::path& dataDir);

}  // namespace Orvane::Data::BattleHudRig
