#pragma once
// The channel lives with its screens.
#include "screens/content/other/UIOtherManager.h"
