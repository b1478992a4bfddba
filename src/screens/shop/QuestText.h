#pragma once
// The texts of a quest or mission row by its progress kind, and the safe filling of a
// translated pattern.
#include <string>
#include <string_view>
#include <vector>

#include "core/types/MissionType.h"
#include "platform/l10n/Format.h"

namespace Orvane::QuestText {

// The kind's term unformatted; `allComrades` names the every-comrade form of
// ComradeLevel (the mission button's). Empty for None and unknown kinds.
std::string Term(MissionType type, bool allComrades = false);
// True for the kinds whose term holds the target: the dungeon floors and their progress.
bool IsTargetFormatted(MissionType type);
// The pattern filled in; a broken translation is logged and shown bare.
std::string Fill(const std::string& pattern, const std::vector<platform::l10n::FormatArg>& args);
// The target as a single-precision float prints: 5 as "5", 2.5 as "2.5".
std::string FloatText(float value);

}  // namespace Orvane::QuestText
