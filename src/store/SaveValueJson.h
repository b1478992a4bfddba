#pragma once
// JSON forms of the value types the save files hold beside plain numbers, texts and
// records: an optional is null when empty.
#include "platform/savefile/JsonOptional.h"
