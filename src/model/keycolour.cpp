/*
 * Finds the colour drawn transparent for a definition; both definition overloads hand their
 * picture and transparent flag to the picture overload.
 */
#include "keycolour.h"

namespace zor {

std::optional<std::uint32_t> keyColour(const Picture &picture, int transparent)
{
    if (transparent != 1 || !picture.contains(1, 1))
        return std::nullopt;
    return picture.pixel(1, 1);
}

std::optional<std::uint32_t> keyColour(const Tfon1 &definition)
{
    return keyColour(definition.tilesPicture, definition.transparent);
}

std::optional<std::uint32_t> keyColour(const Tactive1 &definition)
{
    return keyColour(definition.sheet, definition.transparent);
}

} // namespace zor
