#pragma once
// The reincarnation direction's rigs: where they live, the events the direction's
// sequences read (how many of each, by index), the hero figure's animation and the two
// colours of its material, and the check the master tool runs on them.
#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Data::ReincarnationRig {

inline constexpr const char* DirectionRig =
    "Assets/AssetBundle/UIEffect/ReincarnationDirection/ReincarnationDirection_RigData.asset";
inline constexpr const char* DirectionAnimation = "animation";
inline constexpr const char* HeroRig = "Assets/AssetBundle/UIEffect/ReincarnationHero/ReincarnationHero_RigData.asset";
inline constexpr const char* HeroAnimation = "Wait";
inline constexpr const char* BlackColor = "_Black";
inline constexpr const char* MainColor = "_Color";

inline constexpr const char* ScreenEvent = "Screen";
inline constexpr const char* CatEvent = "Cat";
inline constexpr const char* BackLightEvent = "BackLight";
inline constexpr const char* AppearEvent = "Appear";
inline constexpr const char* CompleteEvent = "Reincarnation";

struct EventNeed {
  const char* name;
  int count;
};
// The fewest events of each name the sequences index.
const std::vector<EventNeed>& EventNeeds();

// One line per problem; the data folder holds assets/ (the asset keys' root).
std::vector<std::string> Check(const std::filesystem::path& dataDir);

}  // namespace Orvane::Data::ReincarnationRig
