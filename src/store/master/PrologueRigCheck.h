#pragma once
// The prologue's rig: where it lives, the story's animation for each language and the
// caption events the prologue scene reads, and the check the master tool runs on it.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Data::PrologueRig {

inline constexpr const char* Key = "Assets/AssetBundle/Prologue/Prologue_RigData.asset";
inline constexpr std::array<const char*, 3> Animations = {"JP_EN", "KR", "TW_CN"};
// One "Appear" and one "Desappear" event for each line of the Prologue sheet.
inline constexpr int CaptionCount = 24;
inline constexpr const char* AppearEvent = "Appear";
inline constexpr const char* DisappearEvent = "Desappear";

// The rig exists under `dataDir` and each of the three animations shows every caption:
// CaptionCount "Appear" events, each followed by its "Desappear" before the next.
// One line per problem.
std::vector<std::string> Check(const std::filesystem::path& dataDir);

}  // namespace Orvane::Data::PrologueRig
