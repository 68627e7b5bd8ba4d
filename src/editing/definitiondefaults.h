#pragma once

#include "model/project.h"

namespace zor {

// Definitions as the object editors can show them without changing them: the counts whose
// controls start at 1 (tile grid, map size, frame count, speeds, layer) are at least 1, and an
// empty property reads "0". Values above a control's range are kept: a loaded file's tile grid
// stays as its pictures were cut. Applied when a definition is created or a project loaded,
// never when an editor opens.
void normaliseDefinition(Tfon1 &definition);
void normaliseDefinition(Tactive1 &definition);
void normaliseDefinitions(Project &project);

// A new definition as its editor starts it.
Tfon1 newFon(const std::string &name);
Tactive1 newActive(const std::string &name);

// Tile and frame geometry: tile width = rnd(tile-set width / tileCols) and so on; 0 while the
// definition has no picture or no grid.
int tileWidth(const Tfon1 &definition);
int tileHeight(const Tfon1 &definition);

// Placements carry their definition's tile size (background) or preview size (active), which
// the game data is written from; these bring them up to date after a definition changed, on
// every level.
void refreshPlacementSizes(Project &project, ObjectKind kind, int slot);
void refreshPlacementSizes(Project &project);

} // namespace zor
