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

int zoomOfTrackPosition(int position)
{
    return position <= 50 ? rnd(position * 1.8 + 10) : 2 * position;
}

} // namespace zor
