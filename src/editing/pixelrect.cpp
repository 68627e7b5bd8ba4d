/*
 * Copies and fills rectangles of picture pixels, clipping each rectangle to the pictures first so
 * that the row loops touch only pixels that exist.
 */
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
    // An empty height needs no check here: the row loop simply does not run.
    if (left >= right)
        return;
    for (int y = top; y < bottom; ++y)
        std::copy_n(from.row(y) + left, right - left,
                    to.writableRow(toY + y - source.y) + toX + left - source.x);
}

void fillPixels(Picture &picture, PixelRect area, std::uint32_t colour)
{
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, picture.width());
    const int bottom = std::min(area.y + area.height, picture.height());
    if (left >= right)
        return;
    for (int y = top; y < bottom; ++y)
        std::fill_n(picture.writableRow(y) + left, right - left, colour);
}

} // namespace zor
