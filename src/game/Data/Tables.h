#pragma once

// Every row type of the game's tables.

#include "game/Data/TableConfig.h"
#include "game/Data/TableDrop.h"
#include "game/Data/TableFinalZombie.h"
#include "game/Data/TableOffer.h"
#include "game/Data/TableSector.h"
#include "game/Data/TableStore.h"
#include "game/Data/TableUpgrade.h"
#include "game/Data/TableWeapon.h"
