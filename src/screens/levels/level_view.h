// The parts of a level screen's view, for every kind of package.
#pragma once

#include "screens/levels/level_list_handler.h"

// The header and the grid, without the scenery.
void BuildLevelList(LevelListHandler& handler, std::string levelTemplate);
// For the pool's templates: furnishes the tile's object.
void BuildLevelTile(LevelTile& tile);
