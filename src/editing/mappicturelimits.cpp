/*
 * Computes the pixel size of a definition's whole map picture, and refuses with a thrown Error,
 * carrying the grid, tile size, picture size and limits, any definition whose size
 * pictureSizeAllowed rejects.
 */
#include "mappicturelimits.h"

#include "base/error.h"
#include "base/filelimits.h"
#include "base/messages.h"
#include "editing/definitiondefaults.h"

namespace zor {

MapPictureSize mapPictureSize(const Tfon1 &definition)
{
    // Each side is widened before the product, so the multiplication itself happens in 64 bits.
    return {static_cast<long long>(definition.mapCols) * tileWidth(definition),
            static_cast<long long>(definition.mapRows) * tileHeight(definition)};
}

void checkMapPictureSize(const Tfon1 &changed)
{
    const MapPictureSize size = mapPictureSize(changed);
    if (!pictureSizeAllowed(size.width, size.height))
        throw Error(message(Msg::MapPictureTooLarge, changed.mapCols, changed.mapRows,
                            tileWidth(changed), tileHeight(changed), size.width, size.height,
                            maxPictureSide, maxPicturePixels));
}

} // namespace zor
