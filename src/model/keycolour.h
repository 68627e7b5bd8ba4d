#pragma once

#include "model/project.h"

#include <cstdint>
#include <optional>

namespace zor {

// The colour that the game draws transparent in a definition's picture (its tile set or sprite
// sheet): with `transparent` 1, the colour of the pixel at column 1, row 1 (counted from 0);
// none otherwise, or when the picture has no such pixel.
std::optional<std::uint32_t> keyColour(const Picture &picture, int transparent);
std::optional<std::uint32_t> keyColour(const Tfon1 &definition);
std::optional<std::uint32_t> keyColour(const Tactive1 &definition);

} // namespace zor
