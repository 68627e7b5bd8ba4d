/*
 * Turns pointer actions on a tile map into lists of cell changes, each holding the cell, its tile
 * before and its tile after, without changing the definition. A click, a dragged stroke walked
 * cell by cell, a flood fill and a rectangle each produce such a list. applyCellChanges writes the
 * after values and revertCellChanges the before values, so one list serves to both do and undo a
 * change. Cells are numbered from 1, indexed row then column, and only cells inside the map,
 * capped at maxMapSize each way, are recorded.
 */
#include "tilepainting.h"

#include <algorithm>
#include <cstdlib>

namespace zor {
namespace {

// Pointer positions and cell sizes beyond this are clamped to it, so that the products of the
// line walk stay within 64 bits.
constexpr long long farthest = 1LL << 24;

long long clampedToReach(long long value)
{
    return std::clamp(value, -farthest, farthest);
}

long long floorDiv(long long value, long long divisor)
{
    const long long quotient = value / divisor;
    // Rounds towards minus infinity for a positive divisor: -1 / 4 truncates to 0, and since 0 >
    // -1 the result is -1.
    return quotient * divisor > value ? quotient - 1 : quotient;
}

int sign(long long value)
{
    return (value > 0) - (value < 0);
}

void addChange(const Tfon1 &definition, MapCell cell, int tile, CellChanges &changes)
{
    const int before = definition.cells[cell.row][cell.column];
    // Cells that already hold the tile are left out, so an unchanged cell adds nothing to undo.
    if (before != tile)
        changes.push_back({cell, before, tile});
}

} // namespace

bool isOnMap(const Tfon1 &definition, MapCell cell)
{
    const int columns = std::min(definition.mapCols, maxMapSize);
    const int rows = std::min(definition.mapRows, maxMapSize);
    return cell.column >= 1 && cell.column <= columns && cell.row >= 1 && cell.row <= rows;
}

MapCell cellAtPoint(int x, int y, int cellWidth, int cellHeight)
{
    if (cellWidth < 1 || cellHeight < 1)
        return {};
    // Pixel -1 with 16-pixel cells lies in column 0, off the map, rather than in column 1.
    return {int(floorDiv(x, cellWidth)) + 1, int(floorDiv(y, cellHeight)) + 1};
}

std::vector<MapCell> cellsAlongLine(int fromX, int fromY, int toX, int toY, int cellWidth,
                                    int cellHeight)
{
    if (cellWidth < 1 || cellHeight < 1)
        return {};
    // The walk runs between pixel centres, in half pixels so that it stays in integers: a
    // point is 2p + 1, a cell 2 × its size wide.
    const long long width = 2 * clampedToReach(cellWidth);
    const long long height = 2 * clampedToReach(cellHeight);
    const long long ax = 2 * clampedToReach(fromX) + 1, ay = 2 * clampedToReach(fromY) + 1;
    const long long bx = 2 * clampedToReach(toX) + 1, by = 2 * clampedToReach(toY) + 1;
    const long long dx = std::llabs(bx - ax), dy = std::llabs(by - ay);
    const int stepX = sign(bx - ax), stepY = sign(by - ay);

    // Example: from (0, 0) to (20, 0) with 16 × 16 cells, ax is 1 and bx 41 against a cell 32
    // wide, so the walk goes from column 0 to 1, giving cells (1, 1) and (2, 1).
    long long column = floorDiv(ax, width), row = floorDiv(ay, height);
    const long long lastColumn = floorDiv(bx, width), lastRow = floorDiv(by, height);
    std::vector<MapCell> cells{{int(column) + 1, int(row) + 1}};
    while (column != lastColumn || row != lastRow) {
        // Compare the line's parameters at the next vertical and horizontal cell border:
        // |borderX − ax| / dx against |borderY − ay| / dy, cross-multiplied.
        const long long borderX = (stepX > 0 ? column + 1 : column) * width;
        const long long borderY = (stepY > 0 ? row + 1 : row) * height;
        const long long towardsX = stepX == 0 ? 1 : std::llabs(borderX - ax) * dy;
        const long long towardsY = stepY == 0 ? 1 : std::llabs(borderY - ay) * dx;
        // When both borders are reached together, at a corner, the column and row both advance in
        // one step, so the line passes diagonally without adding a cell beside the corner.
        if (stepY == 0 || (stepX != 0 && towardsX <= towardsY))
            column += stepX;
        if (stepX == 0 || (stepY != 0 && towardsY <= towardsX))
            row += stepY;
        cells.push_back({int(column) + 1, int(row) + 1});
    }
    return cells;
}

CellChanges paintCell(const Tfon1 &definition, MapCell cell, int tile)
{
    CellChanges changes;
    if (isOnMap(definition, cell))
        addChange(definition, cell, tile, changes);
    return changes;
}

CellChanges paintStroke(const Tfon1 &definition, int fromX, int fromY, int toX, int toY,
                        int cellWidth, int cellHeight, int tile)
{
    CellChanges changes;
    // Cells off the map are skipped but the walk goes on, so a stroke that leaves the map and
    // comes back paints both parts.
    for (const MapCell cell : cellsAlongLine(fromX, fromY, toX, toY, cellWidth, cellHeight)) {
        if (isOnMap(definition, cell))
            addChange(definition, cell, tile, changes);
    }
    return changes;
}

CellChanges fillRegion(const Tfon1 &definition, MapCell start, int tile)
{
    CellChanges changes;
    if (!isOnMap(definition, start))
        return changes;
    const int replaced = definition.cells[start.row][start.column];
    // Filling with the tile already there would change nothing.
    if (replaced == tile)
        return changes;
    Table<Table<bool, 1, maxMapSize>, 1, maxMapSize> seen;
    std::vector<MapCell> pending{start};
    // Cells are marked when queued, not when taken, so each is queued and recorded at most once.
    seen[start.row][start.column] = true;
    while (!pending.empty()) {
        const MapCell cell = pending.back();
        pending.pop_back();
        changes.push_back({cell, replaced, tile});
        for (const MapCell next :
             {MapCell{cell.column + 1, cell.row}, MapCell{cell.column - 1, cell.row},
              MapCell{cell.column, cell.row + 1}, MapCell{cell.column, cell.row - 1}}) {
            if (isOnMap(definition, next) && !seen[next.row][next.column] &&
                definition.cells[next.row][next.column] == replaced) {
                seen[next.row][next.column] = true;
                pending.push_back(next);
            }
        }
    }
    return changes;
}

CellChanges fillRectangle(const Tfon1 &definition, MapCell corner, MapCell opposite, int tile)
{
    CellChanges changes;
    const int left = std::max(std::min(corner.column, opposite.column), 1);
    // Clamped to the map's own counts; isOnMap below further limits them to maxMapSize.
    const int right = std::min(std::max(corner.column, opposite.column), definition.mapCols);
    const int top = std::max(std::min(corner.row, opposite.row), 1);
    const int bottom = std::min(std::max(corner.row, opposite.row), definition.mapRows);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (isOnMap(definition, {column, row}))
                addChange(definition, {column, row}, tile, changes);
        }
    }
    return changes;
}

void applyCellChanges(Tfon1 &definition, const CellChanges &changes)
{
    for (const CellChange &change : changes)
        definition.cells[change.cell.row][change.cell.column] = change.after;
}

void revertCellChanges(Tfon1 &definition, const CellChanges &changes)
{
    // Undone from the last change back, so a cell listed twice ends with its earliest before
    // value.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        definition.cells[change->cell.row][change->cell.column] = change->before;
}

} // namespace zor
