/*
 * Works out the canvas geometry of a trajectory: the square and label at each point, which point a
 * click hits, the links named by each point's three successor fields, and the arrow drawn for each
 * link. Level positions are scaled by the zoom percentage. appendPathPoint keeps a path that is
 * drawn point by point linked in drawing order.
 */
#include "pathgeometry.h"

#include "base/rounding.h"
#include "editing/canvasgeometry.h"

#include <algorithm>
#include <cmath>

namespace zor {
namespace {

constexpr double squareHalf = 3;
constexpr int labelOffset = 10;
// The shaft stops this far from both points' positions, clear of their squares (whose corners
// lie 4.3 pixels out).
constexpr double arrowGap = 5;
constexpr double headLength = 7;
constexpr double headHalfWidth = 3;

// Path is Trajectory or const Trajectory.
template<typename Path>
auto &fieldOf(Path &path, int point, int which)
{
    // Any value other than 1 or 2 selects dirC.
    return which == 1 ? path.dirA[point] : which == 2 ? path.dirB[point] : path.dirC[point];
}

double zoomed(int levelPixel, int zoom)
{
    // zoom is a percentage: level pixel 15 at zoom 200 gives 30.0, unrounded.
    return double(levelPixel) * zoom / 100;
}

} // namespace

CanvasRect pathPointSquare(const PathPoint &point, int zoom)
{
    const double cx = zoomed(point.x, zoom);
    const double cy = zoomed(point.y, zoom);
    // With the point at canvas 30.0 the square spans 27 to 33, covering pixels 27 to 32.
    return {rnd(cx - squareHalf), rnd(cy - squareHalf), rnd(cx + squareHalf), rnd(cy + squareHalf)};
}

CanvasPoint pathLabelOrigin(const PathPoint &point, int zoom)
{
    return {levelToCanvas(point.x, zoom) + labelOffset, levelToCanvas(point.y, zoom) + labelOffset};
}

int pathPointAt(const Trajectory &path, int x, int y, int zoom)
{
    // Counting down makes the highest-numbered point win; the count is capped at maxPoints so that
    // a loaded count cannot index past the table.
    for (int point = std::min(path.pointCount, maxPoints); point >= 1; --point) {
        const CanvasRect square = pathPointSquare(path.points[point], zoom);
        if (square.left <= x && x < square.right && square.top <= y && y < square.bottom)
            return point;
    }
    return 0;
}

int &successorField(Trajectory &path, int point, int which)
{
    return fieldOf(path, point, which);
}

int successorField(const Trajectory &path, int point, int which)
{
    return fieldOf(path, point, which);
}

void appendPathPoint(Trajectory &path, PathPoint at)
{
    const int point = ++path.pointCount;
    path.points[point] = at;
    // Cleared so the new point starts with no successors, whatever the slot held.
    path.dirA[point] = path.dirB[point] = path.dirC[point] = 0;
    const int before = point - 1;
    // The first point has no predecessor to link.
    if (before >= 1 && path.dirA[before] == 0 && path.dirB[before] == 0 && path.dirC[before] == 0)
        path.dirA[before] = point;
}

std::vector<PathLink> pathLinks(const Trajectory &path)
{
    const int count = std::min(path.pointCount, maxPoints);
    std::vector<PathLink> links;
    for (int point = 1; point <= count; ++point) {
        for (int to : {path.dirA[point], path.dirB[point], path.dirC[point]}) {
            const PathLink link{point, to};
            // Self-links, numbers outside 1..count and repeats are dropped; if dirA and dirB of
            // point 2 both name 3, the link (2, 3) appears once.
            if (to >= 1 && to <= count && to != point &&
                std::find(links.begin(), links.end(), link) == links.end())
                links.push_back(link);
        }
    }
    return links;
}

std::optional<LinkArrow> linkArrow(const PathPoint &from, const PathPoint &to, int zoom)
{
    const double fromX = zoomed(from.x, zoom);
    const double fromY = zoomed(from.y, zoom);
    const double dx = zoomed(to.x, zoom) - fromX;
    const double dy = zoomed(to.y, zoom) - fromY;
    const double length = std::hypot(dx, dy);
    // At 17 canvas pixels or less, the shaft between the two gaps is no longer than the head.
    if (length <= 2 * arrowGap + headLength)
        return std::nullopt;
    const double ux = dx / length;
    const double uy = dy / length;
    // Example at zoom 100 from (0, 0) to (30, 0): tail at x 5, tip at 25, head base at 18, barbs
    // at (18, -3) and (18, 3).
    const double tipX = fromX + ux * (length - arrowGap);
    const double tipY = fromY + uy * (length - arrowGap);
    const double baseX = tipX - ux * headLength;
    const double baseY = tipY - uy * headLength;
    // The head's barbs lie across the shaft, on its left and right as it points.
    return LinkArrow{fromX + ux * arrowGap,
                     fromY + uy * arrowGap,
                     tipX,
                     tipY,
                     baseX + uy * headHalfWidth,
                     baseY - ux * headHalfWidth,
                     baseX - uy * headHalfWidth,
                     baseY + ux * headHalfWidth};
}

CanvasRect arrowBounds(const LinkArrow &arrow)
{
    const auto [left, right] = std::minmax({arrow.tailX, arrow.tipX, arrow.leftX, arrow.rightX});
    const auto [top, bottom] = std::minmax({arrow.tailY, arrow.tipY, arrow.leftY, arrow.rightY});
    // A smoothed line of one pixel spreads into the pixels beside it.
    return {int(std::floor(left)) - 1, int(std::floor(top)) - 1, int(std::ceil(right)) + 1,
            int(std::ceil(bottom)) + 1};
}

} // namespace zor
