#pragma once
// The animator controllers of the hero's equipment and sub-status screens: their names,
// the states the screens play and the events the screens wait for, and the check the
// master tool runs on them, so that a placeholder missing one of them fails the data
// check instead of leaving a slot, a presentation or a box stuck.
#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Data::HeroScreensAnimators {

// An equipment slot's opening ("Animation", calling the opening sound) and its rest.
inline constexpr const char* SlotOpenController = "SelectEquipSlotOpen";
inline constexpr const char* SlotOpenSoundEvent = "OpenSlotSe";

// The hidden treasure presentations; the release's "Start" ends by calling the hero's wait.
inline constexpr const char* LimitBreakController = "HiddenTreasureLimitBreak";
inline constexpr const char* ReleaseController = "HiddenTreasureRelease";
inline constexpr const char* PlayWaitAnimationEvent = "PlayWaitAnimation";

// The sub-status screens: a sacred box waiting and opening (its "StartOpen" event shows
// the treasure), the collection books, a collection panel's level-up and the sacred
// treasure dialog's spotlight.
inline constexpr const char* SacredBoxController = "SacredBoxOpen";
inline constexpr const char* SacredBoxWaitState = "DropWait";
inline constexpr const char* SacredBoxOpenState = "OpenAnimation";
inline constexpr const char* SacredBoxStartOpenEvent = "StartOpen";
inline constexpr const char* CollectionBookController = "CollectionBook";
inline constexpr const char* CollectionPanelController = "CollectionPanel";
inline constexpr const char* SpotlightController = "SacredTreasureSpotlight";
// A sacred treasure icon's level-up stars, resumed by the time since the level-up.
inline constexpr const char* SacredTreasureIconController = "SacredTreasureIcon";

struct ControllerNeed {
  const char* name;
  std::vector<std::string> states;
  std::vector<std::string> events;  // functions some clip calls
};

const std::vector<ControllerNeed>& Controllers();

// One line per problem.
std::vector<std::string> Check(const std::filesystem::path& dataDir);

}  // namespace Orvane::Data::HeroScreensAnimators
