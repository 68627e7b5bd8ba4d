/*
 * Finds which placed map or sprite of a level lies under a canvas point. Boxes are built in level
 * units from the placement's position and its definition's size, then scaled to the canvas by the
 * zoom. placementAt picks the tables of the requested kind and a box-building lambda, and hands
 * both to lastHit. lastHit scans the placements in index order and keeps the last one that
 * strictly holds the point.
 */
#include "canvashits.h"

#include "editing/canvasgeometry.h"
#include "editing/definitiondefaults.h"

#include <algorithm>

namespace zor {
namespace {

// Each of the four edges goes through levelToCanvas on its own, so the scaled box is built from
// scaled corners rather than from a scaled width and height.
CanvasRect scaled(int left, int top, int right, int bottom, int zoom)
{
    return {levelToCanvas(left, zoom), levelToCanvas(top, zoom), levelToCanvas(right, zoom),
            levelToCanvas(bottom, zoom)};
}

template<typename Placement, typename Definition, typename Box>
int lastHit(const Table<Placement, 1, maxPlacements> &placements, int count,
            const Table<Definition, 1, spareDefinition> &definitions, int definitionCount, int x,
            int y, int layer, Box box)
{
    int found = 0;
    // The count is clamped to maxPlacements, so a stored count above the table's size is cut off
    // at the last row.
    for (int index = 1; index <= std::min(count, maxPlacements); ++index) {
        const Placement &placement = placements[index];
        // A placement whose object number is below 1 or beyond the definitions in use has no
        // definition to size it, so it is skipped before the definitions table is read.
        if (placement.object < 1 || placement.object > std::min(definitionCount, maxDefinitions))
            continue;
        const Definition &definition = definitions[placement.object];
        // Layer 0 means any layer.
        if (layer != 0 && definition.layer != layer)
            continue;
        // There is no break, so a later index overwrites found. If placements 2 and 5 both hold
        // the point, 5 is returned.
        if (strictlyInside(box(placement, definition), x, y))
            found = index;
    }
    return found;
}

} // namespace

bool strictlyInside(const CanvasRect &box, int x, int y)
{
    return box.left < x && x < box.right && box.top < y && y < box.bottom;
}

// The width is the tile width times the map columns. For example, 16-pixel tiles in 10 columns
// placed at x 100 give a right edge of 260 in level units before scaling.
CanvasRect fonSelectionFrame(const Tfon2 &placement, const Tfon1 &definition, int zoom)
{
    return scaled(placement.x, placement.y,
                  tileWidth(definition) * definition.mapCols + placement.x,
                  tileHeight(definition) * definition.mapRows + placement.y, zoom);
}

CanvasRect activeFrame(const Tactive2 &placement, const Tactive1 &definition, int zoom)
{
    return scaled(placement.x, placement.y, placement.x + definition.previewWidth,
                  placement.y + definition.previewHeight, zoom);
}

int placementAt(const Project &project, ObjectKind kind, int level, int x, int y, int zoom,
                int layer)
{
    // Any kind other than Fon is searched among the active placements.
    if (kind == ObjectKind::Fon) {
        return lastHit(project.fonPlaced[level], project.levelFon[level].fonPlacedCount,
                       project.fonObjects, project.fonCount, x, y, layer,
                       [zoom](const Tfon2 &placement, const Tfon1 &definition) {
                           return fonSelectionFrame(placement, definition, zoom);
                       });
    }
    return lastHit(project.activePlaced[level], project.levelActive[level].activePlacedCount,
                   project.activeObjects, project.activeCount, x, y, layer,
                   [zoom](const Tactive2 &placement, const Tactive1 &definition) {
                       return activeFrame(placement, definition, zoom);
                   });
}

} // namespace zor
