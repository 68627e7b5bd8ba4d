#pragma once

#include "editing/canvashits.h"
#include "model/project.h"

#include <optional>
#include <vector>

namespace zor {

// The trajectory editor adds points 1..20; the table holds more only for loaded files.
constexpr int maxEditedPathPoints = 20;
// The trajectories the editor offers: those the generated game uses.
constexpr int firstEditedPath = 1;
constexpr int lastEditedPath = 10;

struct CanvasPoint
{
    int x = 0;
    int y = 0;

    bool operator==(const CanvasPoint &) const = default;
};

// The square drawn around a trajectory point: 3 canvas pixels each way from the point's zoomed
// position, each corner rounded by itself. The square covers the pixels from its left up to,
// but not including, its right (likewise top and bottom).
CanvasRect pathPointSquare(const PathPoint &point, int zoom);
// The top-left corner of the point's number label: 10 canvas pixels right of and below the
// point's canvas position.
CanvasPoint pathLabelOrigin(const PathPoint &point, int zoom);
// The point (1..pointCount) whose square covers canvas pixel (x, y); where squares overlap the
// highest number, drawn last, wins. 0 when none does.
int pathPointAt(const Trajectory &path, int x, int y, int zoom);

// Successor field 1, 2 or 3 (dirA, dirB, dirC) of a point.
int &successorField(Trajectory &path, int point, int which);
int successorField(const Trajectory &path, int point, int which);

// Adds a point at `at` after the last one, with no successors. The point before it, where it
// names no successor, gets the new point as its first, so that a path drawn point by point
// runs as drawn.
void appendPathPoint(Trajectory &path, PathPoint at);

// A link from one point to a successor it names.
struct PathLink
{
    int from = 0;
    int to = 0;

    bool operator==(const PathLink &) const = default;
};

// The links of a trajectory in point order, each successor field in turn: only successors that
// name another existing point, each pair once. (A successor may name a point removed later or
// a number never used; the game skips those, so nothing is drawn for them.)
std::vector<PathLink> pathLinks(const Trajectory &path);

// A thin arrow between two points' canvas positions, in canvas pixels: the shaft from
// `tail` to `tip` leaves a gap around both squares, and the head's two barbs end at `left` and
// `right`.
struct LinkArrow
{
    double tailX = 0;
    double tailY = 0;
    double tipX = 0;
    double tipY = 0;
    double leftX = 0;
    double leftY = 0;
    double rightX = 0;
    double rightY = 0;
};

// None when the points are too close on the canvas for an arrow between their squares.
std::optional<LinkArrow> linkArrow(const PathPoint &from, const PathPoint &to, int zoom);
// A box of canvas pixels that holds the whole arrow as drawn, smoothing included; it ends
// just past the arrow's right and bottom.
CanvasRect arrowBounds(const LinkArrow &arrow);

} // namespace zor
