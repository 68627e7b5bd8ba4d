/*
 * Renders a background definition's map into one picture by copying each cell's tile out of the
 * tile set, and keeps that picture current. storeMapPicture renders the whole shown grid.
 * refreshMapPicture redraws only the changed cells while mapPictureFitsMap finds that the stored
 * picture matches the grid and tile size, and otherwise renders everything again. Negative or
 * too-high tile numbers are drawn as a crossed magenta cell.
 */
#include "maprendering.h"

#include "editing/definitiondefaults.h"

#include <algorithm>
#include <utility>

namespace zor {
namespace {

int shownColumns(const Tfon1 &definition)
{
    // A grid wider than maxMapSize is cut off there and a negative count shows nothing, so the
    // cell loops stay inside the cell table.
    return std::clamp(definition.mapCols, 0, maxMapSize);
}

int shownRows(const Tfon1 &definition)
{
    return std::clamp(definition.mapRows, 0, maxMapSize);
}

void drawMissingTile(Picture &map, PixelRect cell)
{
    fillPixels(map, cell, missingTileColour);
    // Both diagonals, stepped along the longer side so that they have no gaps.
    const int steps = std::max(cell.width, cell.height);
    for (int step = 0; step < steps; ++step) {
        // Example: a 4 × 2 cell takes 4 steps, marking x 0, 1, 2, 3 at y 0, 0, 1, 1, and the
        // mirrored x 3, 2, 1, 0 for the other diagonal.
        const int x = step * cell.width / steps;
        const int y = step * cell.height / steps;
        fillPixels(map, {cell.x + x, cell.y + y, 1, 1}, missingTileCrossColour);
        fillPixels(map, {cell.x + cell.width - 1 - x, cell.y + y, 1, 1}, missingTileCrossColour);
    }
}

} // namespace

int tileCount(const Tfon1 &definition)
{
    return std::max(definition.tileCols, 0) * std::max(definition.tileRows, 0);
}

PixelRect tileRect(const Tfon1 &definition, int tile)
{
    if (tile < 1 || tile > tileCount(definition))
        return {};
    const int width = tileWidth(definition);
    const int height = tileHeight(definition);
    // tileCols is at least 1 here, because a tile within the count needs a non-empty grid; with
    // tileCols 4, tile 6 lies at column 1, row 1.
    const int column = (tile - 1) % definition.tileCols;
    const int row = (tile - 1) / definition.tileCols;
    return {column * width, row * height, width, height};
}

bool isMissingTile(const Tfon1 &definition, int tile)
{
    // Tile 0 is not missing: it marks an empty cell.
    return tile < 0 || tile > tileCount(definition);
}

Picture renderMapPicture(const Tfon1 &definition)
{
    Picture map(shownColumns(definition) * tileWidth(definition),
                shownRows(definition) * tileHeight(definition), emptyCellColour);
    renderMapCells(definition, map, {1, 1}, {shownColumns(definition), shownRows(definition)});
    return map;
}

void storeMapPicture(Tfon1 &definition)
{
    Picture map = renderMapPicture(definition);
    definition.mapWidth = map.width();
    definition.mapHeight = map.height();
    if (definition.tilesWidth > 0 && definition.mapWidth > 0)
        definition.mapPicture = std::move(map);
}

void renderMapCells(const Tfon1 &definition, Picture &map, MapCell first, MapCell last)
{
    const int width = tileWidth(definition);
    const int height = tileHeight(definition);
    for (int row = std::max(first.row, 1); row <= std::min(last.row, shownRows(definition));
         ++row) {
        for (int column = std::max(first.column, 1);
             column <= std::min(last.column, shownColumns(definition)); ++column) {
            const PixelRect cell{(column - 1) * width, (row - 1) * height, width, height};
            const int tile = definition.cells[row][column];
            if (isMissingTile(definition, tile)) {
                drawMissingTile(map, cell);
                continue;
            }
            // Empty cells are white, and so is what lies beyond the tile set where its size
            // was rounded up to whole tiles.
            const PixelRect source = tileRect(definition, tile);
            const Picture &tiles = definition.tilesPicture;
            // Tile 0 gives an empty source rectangle, so the copy below draws nothing and the cell
            // stays white; a tile lying partly past the tile set is whitened first and then gets
            // only the pixels the set holds.
            if (tile == 0 || source.x + source.width > tiles.width() ||
                source.y + source.height > tiles.height())
                fillPixels(map, cell, emptyCellColour);
            copyPixels(tiles, source, map, cell.x, cell.y);
        }
    }
}

bool mapPictureFitsMap(const Tfon1 &definition)
{
    const Picture &map = definition.mapPicture;
    // With no tile set width the picture never fits, so refreshMapPicture falls back to a full
    // render.
    return definition.tilesWidth > 0 && !map.isEmpty() &&
           map.width() == shownColumns(definition) * tileWidth(definition) &&
           map.height() == shownRows(definition) * tileHeight(definition) &&
           definition.mapWidth == map.width() && definition.mapHeight == map.height();
}

void refreshMapPicture(Tfon1 &definition, const std::vector<MapCell> &changed)
{
    if (!mapPictureFitsMap(definition)) {
        storeMapPicture(definition);
        return;
    }
    for (const MapCell &cell : changed)
        renderMapCells(definition, definition.mapPicture, cell, cell);
}

} // namespace zor
