/*
 * Scales a definition's picture into the square events-grid glyph by nearest sampling, fitting the
 * longer side and centring the shorter one.
 */
#include "headerglyph.h"

#include "base/rounding.h"

namespace zor {

Picture headerGlyph(const Picture &picture)
{
    constexpr int n = headerGlyphSize;
    Picture glyph(n, n, 0);
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return glyph;
    // The longer side spans the glyph; the shorter is centred.
    const int longer = h <= w ? w : h;
    // For a 68 × 34 picture, the longer side is 68 and the short side spans 34 × 34 / 68 = 17, so
    // the offset is rnd(8.5) and the picture moves down by it.
    const int offset = rnd((n - double(h <= w ? h : w) * n / longer) / 2);
    const int dx = h <= w ? 0 : offset;
    const int dy = h <= w ? offset : 0;
    for (int y = 0; y <= n; ++y) {
        for (int x = 0; x <= n; ++x) {
            // Each glyph pixel reads the source at x × longer / n, so for that 68-wide picture
            // glyph column 17 reads source column 34.
            const int sourceX = rnd(double(x) * longer / n);
            const int sourceY = rnd(double(y) * longer / n);
            if (picture.contains(sourceX, sourceY) && glyph.contains(x + dx, y + dy))
                glyph.setPixel(x + dx, y + dy, picture.pixel(sourceX, sourceY));
        }
    }
    return glyph;
}

Picture headerGlyphOf(const Tfon1 &definition)
{
    // A map without a tiles picture gives the black glyph.
    if (definition.mapPicture.width() > 0 && definition.tilesPicture.width() > 0)
        return headerGlyph(definition.mapPicture);
    return headerGlyph({});
}

Picture headerGlyphOf(const Tactive1 &definition)
{
    return headerGlyph(definition.preview);
}

} // namespace zor
