// The battle core's least forms live in their headers; this file gives the folder its
// place in the game library.
#include "battle/core/AllyUnitManager.h"
#include "battle/core/EnemyUnitManager.h"
