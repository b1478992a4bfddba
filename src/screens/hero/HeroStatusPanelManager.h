#pragma once
// The level-up channel lives with its rows in levelup/.
#include "screens/hero/levelup/HeroStatusPanelManager.h"
