#pragma once
// The equipment channel lives with its contents.
#include "screens/hero/equipment/UIHeroStatusManager.h"
