#pragma once

#include <cstddef>

namespace zor {

// What a file may make the program allocate. A damaged or hostile file is refused at these
// limits, before anything is allocated for it. The capacities of the project's tables are in
// model/project.h.

// Each side of a picture, and all of its pixels.
constexpr int maxPictureSide = 65535;
constexpr long long maxPicturePixels = 64LL * 1024 * 1024;

// One line of a text file, without its line end.
constexpr std::size_t maxLineLength = std::size_t{64} * 1024;

// Whether a picture of this size may be made; each side is checked on its own first, so the
// product cannot overflow.
constexpr bool pictureSizeAllowed(long long width, long long height)
{
    return width >= 0 && height >= 0 && width <= maxPictureSide && height <= maxPictureSide &&
           width * height <= maxPicturePixels;
}

} // namespace zor
