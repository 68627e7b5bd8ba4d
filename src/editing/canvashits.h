#pragma once

#include "model/project.h"

namespace zor {

// A box on the level canvas in canvas pixels: left, top, right, bottom.
struct CanvasRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const CanvasRect &) const = default;
};

// Whether (x, y) lies strictly inside the box: a point on its border is outside.
bool strictlyInside(const CanvasRect &box, int x, int y);

// The sizes come from the definition (tile size by the tile geometry, the preview's size), the
// same values the canvas stores in the placement as it draws it.

// The frame drawn around a selected map, which is also where the map is hit: the whole map,
// tile width × mapCols wide. (A box 4 pixels per cell smaller left the bottom row and the
// right column of a map of 16-pixel tiles, its floor, impossible to pick.)
CanvasRect fonSelectionFrame(const Tfon2 &placement, const Tfon1 &definition, int zoom);
// A placed sprite is hit inside its preview's box, which is also its selection frame.
CanvasRect activeFrame(const Tactive2 &placement, const Tactive1 &definition, int zoom);

// The placement of a level that a press or release at canvas (x, y) finds: of those whose box
// holds the point strictly, the one with the highest index (drawn on top). With a layer other
// than 0 only placements of objects on that layer count. Placements naming no existing
// definition are never found. 0 when none is.
int placementAt(const Project &project, ObjectKind kind, int level, int x, int y, int zoom,
                int layer = 0);

} // namespace zor
