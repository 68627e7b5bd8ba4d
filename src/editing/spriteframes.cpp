/*
 * Splits a sprite strip into equal frames, cuts the first frame out as the definition's preview,
 * and maps presses on a scaled display of the strip back to frame numbers.
 */
#include "spriteframes.h"

#include "base/rounding.h"

#include <algorithm>
#include <cmath>

namespace zor {

int frameWidth(int stripWidth, int frameCount)
{
    // Rounded, so frames can fall short of or overrun the strip: 100 pixels in 6 frames gives 17,
    // and frame 6 spans 85 to 102.
    return frameCount > 0 ? rnd(double(stripWidth) / frameCount) : 0;
}

PixelRect frameRect(int stripWidth, int stripHeight, int frameCount, int frame)
{
    const int width = frameWidth(stripWidth, frameCount);
    return {(frame - 1) * width, 0, width, stripHeight};
}

Picture cutFrame(const Picture &strip, int frameCount, int frame)
{
    const PixelRect source = frameRect(strip.width(), strip.height(), frameCount, frame);
    Picture cut(source.width, source.height, 0xFFFFFF);
    copyPixels(strip, source, cut, 0, 0);
    return cut;
}

void cutPreview(Tactive1 &definition)
{
    definition.preview = cutFrame(definition.sheet, definition.frameCount, 1);
    // The stored sizes come from the cut picture, so they match the preview exactly.
    definition.previewWidth = definition.frameWidth = definition.preview.width();
    definition.previewHeight = definition.frameHeight = definition.preview.height();
}

void changeFrameCount(Tactive1 &definition, int frameCount)
{
    definition.frameCount = frameCount;
    definition.frameWidth = frameWidth(definition.sheet.width(), frameCount);
    definition.frameHeight = definition.sheet.height();
    // Cut again whenever there is a strip, not only while the preview has a width: a count so
    // high that the frames round to no width would otherwise leave the preview empty for good.
    if (!definition.sheet.isEmpty())
        cutPreview(definition);
}

double stripBoxScale(int stripWidth, int stripHeight, int boxWidth, int boxHeight)
{
    if (stripWidth < 1 || stripHeight < 1 || boxWidth < 1 || boxHeight < 1)
        return 0;
    // Example: a 300 × 50 strip in a 150 × 50 box gives max(2, 1) = 2.
    return std::max(double(stripWidth) / boxWidth, double(stripHeight) / boxHeight);
}

int frameAtBoxPoint(double x, int stripWidth, int stripHeight, int boxWidth, int boxHeight,
                    int frameCount)
{
    const double scale = stripBoxScale(stripWidth, stripHeight, boxWidth, boxHeight);
    if (scale <= 0 || frameCount < 1)
        return 0;
    // Uses the unrounded frame width; with a scale of 2, a press at 100 is strip x 200, and at 300
    // / 3 = 100 pixels per frame that is frame 3.
    const double frame = std::trunc(x * scale / (double(stripWidth) / frameCount)) + 1;
    return int(std::clamp(frame, 1.0, double(frameCount)));
}

} // namespace zor
