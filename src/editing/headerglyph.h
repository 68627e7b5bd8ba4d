#pragma once

#include "base/picture.h"
#include "model/project.h"

namespace zor {

constexpr int headerGlyphSize = 34;

// A picture fitted into the black 34 × 34 glyph of an events grid column by its longer side,
// sampled at the nearest pixel (halves to even) and centred across the shorter one. Samples
// past the picture's edge and writes past the glyph's are dropped, so the glyph stays black
// there.
Picture headerGlyph(const Picture &picture);

// The glyph of a background definition (its map, when it has a map and tiles) or an active
// one (its first frame); black without a picture.
Picture headerGlyphOf(const Tfon1 &definition);
Picture headerGlyphOf(const Tactive1 &definition);

} // namespace zor
