/*
 * Maps a release point on the direction rose to one of eight directions, and gives where each
 * direction's marker and needle are drawn. Picking works from the offset to the centre of the
 * given size, while drawing uses fixed coordinates for a rose of roseSize.
 */
#include "directionrose.h"

#include "base/rounding.h"

#include <array>
#include <cstdlib>

namespace zor {
namespace {

constexpr int markerSize = 6;
// Top left of each direction's marker and the inner end of its needle, directions 1..8.
constexpr std::array<RosePoint, 8> markerCorners{
    {{112, 62}, {97, 27}, {62, 12}, {27, 27}, {12, 62}, {27, 97}, {62, 112}, {97, 97}}};
constexpr std::array<RosePoint, 8> needleEnds{
    {{112, 65}, {98, 32}, {65, 18}, {32, 32}, {18, 65}, {32, 98}, {65, 112}, {98, 98}}};

// For a direction outside 1 to 8, the marker is an empty rectangle and the needle ends at the
// centre.
bool isDirection(int direction)
{
    return direction >= 1 && direction <= int(markerCorners.size());
}

} // namespace

int directionAtRosePoint(int x, int y, int current, int width, int height)
{
    // The centre is rounded with rnd; for a width of 130 it is 65.
    const int dx = x - rnd(width / 2.0);
    const int dy = y - rnd(height / 2.0);
    if (dx == 0 && dy == 0)
        return current;
    const double across = std::abs(dx);
    const double along = std::abs(dy);
    const bool right = dx >= 0;
    // Dividing by 3 compares the sides without computing an angle. For example, dx 2 and dy 9 give
    // 3 ≥ 2, so the vertical axis wins, and dy > 0, which is below the centre, picks 7.
    if (along / 3 >= across)
        return dy > 0 ? 7 : 3;
    if (across / 3 >= along)
        return right ? 1 : 5;
    // Between the axes, the quadrant decides, with dx 0 counting as the right side.
    if (dy > 0)
        return right ? 8 : 6;
    return right ? 2 : 4;
}

PixelRect roseMarker(int direction)
{
    if (!isDirection(direction))
        return {};
    const RosePoint corner = markerCorners[size_t(direction - 1)];
    return {corner.x, corner.y, markerSize, markerSize};
}

RosePoint roseCentre()
{
    return {rnd(roseSize / 2.0), rnd(roseSize / 2.0)};
}

RosePoint roseNeedleEnd(int direction)
{
    return isDirection(direction) ? needleEnds[size_t(direction - 1)] : roseCentre();
}

} // namespace zor
