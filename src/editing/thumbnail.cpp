/*
 * Shrinks or stretches a picture into a fixed square for the objects list by nearest sampling,
 * fitting its longer side and filling the rest with a colour.
 */
#include "thumbnail.h"

#include "base/rounding.h"

#include <algorithm>

namespace zor {

Picture thumbnail(const Picture &picture, int width, int height, std::uint32_t fill)
{
    Picture result(thumbnailSize, thumbnailSize, fill);
    // Without a size or pixels, the thumbnail is the fill colour alone.
    if (width <= 0 || height <= 0 || picture.isEmpty())
        return result;
    const auto sample = [&picture](int x, int y) {
        return picture.pixel(std::min(x, picture.width() - 1), std::min(y, picture.height() - 1));
    };
    const int n = thumbnailSize;
    // A square picture takes the else branch, with a full 40-row band.
    if (width < height) {
        // Fitted to the height: a band of columns.
        const int bandWidth = rnd(double(width) * n / height);
        const int left = rnd((n - bandWidth) / 2.0);
        for (int x = left; x < left + bandWidth; ++x) {
            const int sourceX = rnd(double(x - left) * height / n);
            for (int y = 0; y < n; ++y)
                result.setPixel(x, y, sample(sourceX, rnd(double(y) * height / n)));
        }
    } else {
        // Fitted to the width: a band of rows.
        const int bandHeight = rnd(double(height) * n / width);
        const int top = rnd((n - bandHeight) / 2.0);
        for (int y = top; y < top + bandHeight; ++y) {
            const int sourceY = rnd(double(y - top) * width / n);
            for (int x = 0; x < n; ++x)
                result.setPixel(x, y, sample(rnd(double(x) * width / n), sourceY));
        }
    }
    return result;
}

Picture thumbnailOf(const Tfon1 &definition)
{
    // The stored mapWidth and mapHeight set the sampling, not the picture's own size.
    return thumbnail(definition.mapPicture, definition.mapWidth, definition.mapHeight,
                     fonThumbnailFill);
}

Picture thumbnailOf(const Tactive1 &definition)
{
    return thumbnail(definition.preview, definition.previewWidth, definition.previewHeight,
                     activeThumbnailFill);
}

} // namespace zor
