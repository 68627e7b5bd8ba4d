#include "pixelrect.h"

#include <algorithm>

namespace zor {

void copyPixels(const Picture &from, PixelRect source, Picture &to, int toX, int toY)
{
    // Clip against both pictures once, so the copy itself needs no checks.
    const int left = std::max({source.x, 0, source.x - toX});
    const int top = std::max({source.y, 0, source.y - toY});
    const int right =
        std::min({source.x + source.width, from.width(), source.x + to.width() - toX});
    const int bottom =
        std::min({source.y + source.height, from.height(), source.y + to.height() - toY});
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            to.setPixel(toX + x - source.x, toY + y - source.y, from.pixel(x, y));
    }
}

void fillPixels(Picture &picture, PixelRect area, std::uint32_t colour)
{
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, picture.width());
    const int bottom = std::min(area.y + area.height, picture.height());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            picture.setPixel(x, y, colour);
    }
}

} // namespace zor
