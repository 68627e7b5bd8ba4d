#pragma once

namespace zor {

// The level canvas shows level pixel v at canvas pixel rnd(v × zoom / 100), zoom being a
// percentage from 10 to 200, and a canvas pixel p stands for level pixel rnd(p / (zoom / 100)).
constexpr int minZoom = 10;
constexpr int maxZoom = 200;

int levelToCanvas(int levelPixel, int zoom);
int canvasToLevel(int canvasPixel, int zoom);

// A level position snapped to the nearest multiple of the grid spacing (halves to the even
// multiple); the grid origin plays no part. A spacing below 1 leaves the position as it is.
int snapToGrid(int levelPixel, int spacing);

// Where a level position lands on the canvas, split so that pictures drawn at one offset can be
// reused at another: levelToCanvas(v + d, zoom) = origin + scaledDistance(phase, d, zoom) for
// every distance d. The origin is even (rounding halves to even must not see it), the phase is
// v × zoom modulo 200, 0..199; positions with the same phase share their rounding.
struct ScaledStart
{
    int origin = 0;
    int phase = 0;

    bool operator==(const ScaledStart &) const = default;
};
ScaledStart scaledStart(int levelPixel, int zoom);
int scaledDistance(int phase, int levelDistance, int zoom);

// The zoom that the canvas's track bar position 0..100 gives: 10 at 0, 100 at 50, 200 at 100.
int zoomOfTrackPosition(int position);

} // namespace zor
