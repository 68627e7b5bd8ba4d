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

// The zoom that the canvas's track bar position 0..100 gives: 10 at 0, 100 at 50, 200 at 100.
int zoomOfTrackPosition(int position);

} // namespace zor
