#pragma once
// Defined with the game constants, beside the skill types that decode into it.
#include "core/GameTypes.h"
