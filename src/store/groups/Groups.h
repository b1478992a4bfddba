#pragma once
// Every topic group of DataStore: the typed load and save operations of the 25 files.
#include "store/groups/AccountGroups.h"   // User, UserIdBackUp, UserSetting
#include "store/groups/ItemGroups.h"      // Item ... HiddenTreasure, Comrade
#include "store/groups/ProgressGroups.h"  // Stage ... Cooperation
#include "store/groups/StatusGroups.h"    // Login, LevelUpStatus, Gacha, Other, Collection, Shop, Tutorial, FriendInvitation
