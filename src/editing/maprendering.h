#pragma once

#include "editing/pixelrect.h"
#include "editing/tilepainting.h"
#include "model/project.h"

#include <cstdint>

namespace zor {

constexpr std::uint32_t emptyCellColour = 0xFFFFFF;
// A cell whose number names no tile of the set (above the tile count, possible after the tile
// grid was made smaller, or below 0 in a damaged file) is drawn magenta, crossed in black.
constexpr std::uint32_t missingTileColour = 0xFF00FF;
constexpr std::uint32_t missingTileCrossColour = 0x000000;

// tileCols × tileRows.
int tileCount(const Tfon1 &definition);

// Where tile `tile` (from 1) lies in the tile set: tiles are numbered row by row from the top
// left, each tileWidth × tileHeight. Empty for 0 and for numbers beyond the tile count.
PixelRect tileRect(const Tfon1 &definition, int tile);

bool isMissingTile(const Tfon1 &definition, int tile);

// The whole map as one picture of mapCols × tileWidth by mapRows × tileHeight pixels: each cell
// shows its tile, empty cells are white. Throws when that size passes the picture limits.
Picture renderMapPicture(const Tfon1 &definition);

// Renders the map and stores it as the editor does after every change: mapWidth and mapHeight
// take the picture's size, and the picture replaces mapPicture only when there is a tile set
// and the picture has a width (without one the old picture stays).
void storeMapPicture(Tfon1 &definition);

// Draws again the cells of the rectangle from `first` to `last` (clipped to the map) into a
// picture that renderMapPicture made, so that painting a cell redraws that cell only.
void renderMapCells(const Tfon1 &definition, Picture &map, MapCell first, MapCell last);

// Whether mapPicture is, in size, the rendering of the map with its tile set and grids as they
// are now, so that a change of some cells needs only those cells drawn again.
bool mapPictureFitsMap(const Tfon1 &definition);
// Brings mapPicture up to date after the cells `changed` changed: only they are drawn again
// when the picture fits the map, else the map is rendered and stored anew (storeMapPicture).
void refreshMapPicture(Tfon1 &definition, const std::vector<MapCell> &changed);
} // namespace zor
