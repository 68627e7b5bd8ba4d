/*
 * Builds a new placement of a map or sprite definition, copying the tile size or preview size the
 * definition holds at that moment.
 */
#include "placementsizes.h"

#include "editing/definitiondefaults.h"

namespace zor {

Tfon2 placedFon(const Tfon1 &definition, int object, int x, int y)
{
    return {x, y, object, definition.name, tileWidth(definition), tileHeight(definition)};
}

Tactive2 placedActive(const Tactive1 &definition, int object, int x, int y)
{
    return {x, y, object, definition.name, definition.previewWidth, definition.previewHeight};
}

} // namespace zor
