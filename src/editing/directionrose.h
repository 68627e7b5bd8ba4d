#pragma once

#include "editing/pixelrect.h"

namespace zor {

// The rose of the eight directions, counted counter-clockwise from the right: 1 right,
// 2 up-right, 3 up, 4 up-left, 5 left, 6 down-left, 7 down, 8 down-right.
constexpr int roseSize = 130;

// The direction that a release at (x, y) on a rose of the given size picks. Within about
// 18 degrees of an axis (one side at least three times the other) the axis is picked, between
// them the diagonal. A release on the horizontal centre line picks right (1) or left (5), which
// runs through the middle of their markers; on the vertical one it picks up (3) above the
// centre and down (7) below. Only the centre itself keeps `current`.
int directionAtRosePoint(int x, int y, int current, int width = roseSize, int height = roseSize);

// How the rose is drawn: a 6 × 6 marker for each direction on a circle around the centre
// (65, 65), and a line from the centre to the inner end of the chosen direction's marker.
PixelRect roseMarker(int direction);
struct RosePoint
{
    int x = 0;
    int y = 0;

    bool operator==(const RosePoint &) const = default;
};
RosePoint roseCentre();
RosePoint roseNeedleEnd(int direction);

} // namespace zor
