#pragma once
// File names of the skill icons.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::SkillIconFileNameDefine {

inline constexpr std::string_view FileInitialName = "IconSkill_";

// The icon of a skill id: the prefix and the id in six digits with leading zeros.
std::string FileName(int32_t skillId);
// The 68 icons the resource check loads.
const std::vector<std::string>& SkillIconFileNameList();

}  // namespace Orvane::SkillIconFileNameDefine
