#pragma once

#include "base/picture.h"
#include "editing/pixelrect.h"
#include "model/project.h"

namespace zor {

// A strip of equal frames side by side: frame width = rnd(strip width / frameCount), frame
// height = strip height; 0 without frames.
int frameWidth(int stripWidth, int frameCount);

// Where frame `frame` (from 1) lies on the strip: from x = (frame − 1) × frame width.
PixelRect frameRect(int stripWidth, int stripHeight, int frameCount, int frame);

// A frame as a picture of its own: white first, then what the strip holds there (a frame that
// reaches past the strip's right edge keeps white there).
Picture cutFrame(const Picture &strip, int frameCount, int frame);

// Cuts the strip's first frame out as the definition's preview and stores the frame size
// (previewWidth, previewHeight, frameWidth, frameHeight).
void cutPreview(Tactive1 &definition);

// A new frame count: the frame size follows it, and the preview is cut again from the strip,
// if there is one. The animation table keeps frame numbers above the new count.
void changeFrameCount(Tactive1 &definition, int frameCount);

// Strip pixels per box pixel where a strip is shown stretched in a box, proportions kept, from
// the box's left edge: the larger of the two sides' ratios. 0 when either has no size.
double stripBoxScale(int stripWidth, int stripHeight, int boxWidth, int boxHeight);

// The frame under a press at x in such a box: the press is scaled back to the strip, and the
// frame is trunc(strip x / (strip width / frameCount)) + 1, at most frameCount and at least 1.
// 0 when there is no strip or no frame.
int frameAtBoxPoint(double x, int stripWidth, int stripHeight, int boxWidth, int boxHeight,
                    int frameCount);

} // namespace zor
