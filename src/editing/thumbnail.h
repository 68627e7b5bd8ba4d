#pragma once

#include "base/picture.h"
#include "model/project.h"

#include <cstdint>

namespace zor {

constexpr int thumbnailSize = 40;
constexpr std::uint32_t fonThumbnailFill = 0xFFFF00;    // cyan, 0x00BBGGRR
constexpr std::uint32_t activeThumbnailFill = 0xFFFFFF; // white

// The objects list's 40 × 40 picture of a definition: its picture fitted into the square by
// its longer side, the band centred on the fill colour. Sample positions round halves to even,
// so they can fall one pixel past the picture's edge; those take the last column or row. A
// picture smaller than its stored size `width` × `height` is read the same way.
Picture thumbnail(const Picture &picture, int width, int height, std::uint32_t fill);

// The thumbnail of a background definition (its map) or an active one (its preview).
Picture thumbnailOf(const Tfon1 &definition);
Picture thumbnailOf(const Tactive1 &definition);

} // namespace zor
