/*
 * Maps between level and canvas pixels for a zoom percentage, snaps positions to a grid, and turns
 * the track bar position into a zoom, rounding through rnd.
 */
#include "canvasgeometry.h"

#include "base/rounding.h"

namespace zor {

int levelToCanvas(int levelPixel, int zoom)
{
    return rnd(double(levelPixel) * zoom / 100);
}

int canvasToLevel(int canvasPixel, int zoom)
{
    return rnd(canvasPixel / (zoom / 100.0));
}

int snapToGrid(int levelPixel, int spacing)
{
    if (spacing < 1)
        return levelPixel;
    return spacing * rnd(double(levelPixel) / spacing);
}

ScaledStart scaledStart(int levelPixel, int zoom)
{
    const long long scaled = static_cast<long long>(levelPixel) * zoom;
    long long pairs = scaled / 200;
    // Division truncates toward zero, so a negative remainder steps down one pair: v -3 at zoom
    // 100 gives -300, so pairs -2, origin -4, phase 100.
    if (scaled % 200 < 0)
        --pairs;
    return {static_cast<int>(2 * pairs), static_cast<int>(scaled - 200 * pairs)};
}

int scaledDistance(int phase, int levelDistance, int zoom)
{
    return rnd((phase + static_cast<double>(levelDistance) * zoom) / 100);
}

int zoomOfTrackPosition(int position)
{
    // 0 gives 10, 50 gives 100, 100 gives 200.
    return position <= 50 ? rnd(position * 1.8 + 10) : 2 * position;
}

} // namespace zor
