#pragma once

#include "base/picture.h"

namespace zor {

// A rectangle of a picture's pixels: left, top, width and height.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect &) const = default;
};

// Copies the pixels of `from` inside `source` to `to` with the rectangle's top left at
// (toX, toY), unscaled. Pixels that lie outside either picture are skipped: a rectangle that
// reaches past its picture copies only what is there.
void copyPixels(const Picture &from, PixelRect source, Picture &to, int toX, int toY);

// Fills the part of `area` that lies inside the picture.
void fillPixels(Picture &picture, PixelRect area, std::uint32_t colour);

} // namespace zor
