#pragma once

#include "model/project.h"

namespace zor {

// The size of the map picture a definition renders to: mapCols × tile width by mapRows × tile
// height, in 64 bits so that no tile set or grid can overflow it.
struct MapPictureSize
{
    long long width = 0;
    long long height = 0;
};
MapPictureSize mapPictureSize(const Tfon1 &definition);

// Refuses, with a message, a definition whose map picture would pass the picture limits that
// the project reader applies; checked on the definition as a tile set, tile grid or map size
// change would leave it, before the change is made. (A strip needs no such check: its preview
// is one frame of a picture that was read within the same limits.)
void checkMapPictureSize(const Tfon1 &changed);

} // namespace zor
