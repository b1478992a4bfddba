#pragma once
// The dialogs the menu opens beside itself: the friend invitation and the cross-app
// cooperation.
#include "screens/menu/AppCooperationDialog.h"
#include "screens/menu/FriendInvitationDialog.h"
