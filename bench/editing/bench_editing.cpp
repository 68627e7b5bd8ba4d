// The cost of editing a background map and drawing what changed, without widgets.
//
//   bench_editing
//
// 1. Painting one cell and drawing it again into the map picture, on a 100 x 100-cell map of
//    32 x 32-pixel tiles against the same on a 10 x 10 map in the same run. Goal: at most
//    1.5 times (the cost must not grow with the map).
// 2. A fill of the whole 100 x 100 map (the changes, applying them, drawing the changed cells)
//    against rendering the whole map picture in the same run. Goal: at most 30 ms.
#include "../benchtiming.h"
#include "editing/definitiondefaults.h"
#include "editing/maprendering.h"
#include "editing/tilepainting.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace zor;
using zor::bench::medianMilliseconds;

namespace {

// A map of cells × cells cells of 32 x 32-pixel tiles from a set of 8 x 8 tiles.
std::unique_ptr<Tfon1> mapOf(int cells)
{
    constexpr int tile = 32;
    constexpr int tilesAcross = 8;
    auto definition = std::make_unique<Tfon1>(newFon("карта"));
    definition->tileCols = definition->tileRows = tilesAcross;
    definition->tilesWidth = definition->tilesHeight = tile * tilesAcross;
    definition->tilesPicture = Picture(tile * tilesAcross, tile * tilesAcross, 0x336699);
    definition->mapCols = definition->mapRows = cells;
    for (int row = 1; row <= cells; ++row) {
        for (int column = 1; column <= cells; ++column)
            definition->cells[row][column] = 1 + (row + column) % 2;
    }
    return definition;
}

// Paints cells of the map's middle row in turn with alternating tiles, drawing each again.
double paintOneCell(int cells)
{
    const std::unique_ptr<Tfon1> definition = mapOf(cells);
    Picture map = renderMapPicture(*definition);
    int step = 0;
    return medianMilliseconds(
        [&] {
            const MapCell cell{1 + step % cells, cells / 2};
            const CellChanges changes = paintCell(*definition, cell, 3 + step++ % 2);
            applyCellChanges(*definition, changes);
            renderMapCells(*definition, map, cell, cell);
        },
        2001);
}

} // namespace

int main()
{
    const double large = paintOneCell(100);
    const double small = paintOneCell(10);
    std::printf("paint one cell, 100 x 100 map: %.4f ms; 10 x 10 map: %.4f ms; ratio %.2f "
                "(goal <= 1.5)\n",
                large, small, large / small);

    const std::unique_ptr<Tfon1> definition = mapOf(100);
    for (int row = 1; row <= 100; ++row) {
        for (int column = 1; column <= 100; ++column)
            definition->cells[row][column] = 1;
    }
    Picture map = renderMapPicture(*definition);
    int tile = 1;
    const double fill = medianMilliseconds(
        [&] {
            tile = tile == 1 ? 2 : 1;
            const CellChanges changes = fillRegion(*definition, {50, 50}, tile);
            applyCellChanges(*definition, changes);
            renderMapCells(*definition, map, {1, 1}, {100, 100});
        },
        21);
    const double render = medianMilliseconds([&] { map = renderMapPicture(*definition); }, 21);
    std::printf("fill the whole 100 x 100 map: %.2f ms (goal <= 30); whole map render: %.2f ms; "
                "ratio %.2f\n",
                fill, render, fill / render);
    return 0;
}
