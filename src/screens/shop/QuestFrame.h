#pragma once
// The frame of the quest, pass and offer dialogs: a window that places its parts itself,
// with the kit's close button in its top right corner.
#include <string>

#include "shell/kit/DialogFrame.h"

namespace Orvane::QuestFrame {

Kit::DialogFrame Build(platform::engine::GameObject* parent, const std::string& name, Kit::Vector2 windowSize);

}  // namespace Orvane::QuestFrame
