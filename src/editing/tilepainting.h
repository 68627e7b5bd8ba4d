#pragma once

#include "model/project.h"

#include <vector>

namespace zor {

// A map cell, column and row counted from 1 as the definition's cells are.
struct MapCell
{
    int column = 0;
    int row = 0;

    bool operator==(const MapCell &) const = default;
};

// One cell that an edit changes, with its number before and after, so that an undo step can
// keep only what changed.
struct CellChange
{
    MapCell cell;
    int before = 0;
    int after = 0;

    bool operator==(const CellChange &) const = default;
};

using CellChanges = std::vector<CellChange>;

// Whether a cell lies on the map as it is shown (mapCols × mapRows). Cells beyond that keep
// their numbers but are not edited.
bool isOnMap(const Tfon1 &definition, MapCell cell);

// The cell under a point of the map view whose cells measure cellWidth × cellHeight pixels
// (pixel x belongs to column x div cellWidth + 1); it may lie off the map. Cells of no size
// hold no point: column and row are then 0.
MapCell cellAtPoint(int x, int y, int cellWidth, int cellHeight);

// The cells that the straight line between two points of the map view passes through, in
// order from the first point's cell to the second's; a cell only touched at a corner is not
// passed through. Empty when the cells have no size.
std::vector<MapCell> cellsAlongLine(int fromX, int fromY, int toX, int toY, int cellWidth,
                                    int cellHeight);

// What an edit would change; none of them changes the definition. Cells off the map and cells
// that already hold `tile` are left out.
CellChanges paintCell(const Tfon1 &definition, MapCell cell, int tile);
// Every cell on the map that the pointer passes between two positions, so that a fast drag
// leaves no gaps.
CellChanges paintStroke(const Tfon1 &definition, int fromX, int fromY, int toX, int toY,
                        int cellWidth, int cellHeight, int tile);
// The region of cells holding the same number as `start` that is connected to it through
// their sides, within the map.
CellChanges fillRegion(const Tfon1 &definition, MapCell start, int tile);
// The rectangle with the corners `corner` and `opposite`, clipped to the map.
CellChanges fillRectangle(const Tfon1 &definition, MapCell corner, MapCell opposite, int tile);

// Writes the changes' `after` numbers, or, undoing, their `before` numbers.
void applyCellChanges(Tfon1 &definition, const CellChanges &changes);
void revertCellChanges(Tfon1 &definition, const CellChanges &changes);

} // namespace zor
