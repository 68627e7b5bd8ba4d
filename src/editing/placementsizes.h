#pragma once

#include "model/project.h"

namespace zor {

// Placements carry copies of their definition's sizes (tile size of a map, preview size of a
// sprite), which the project file stores and the generated game reads; a new placement takes
// them from its definition, so that drawing never has to write them.

// A new placement of a definition at (x, y), its label the definition's name.
Tfon2 placedFon(const Tfon1 &definition, int object, int x, int y);
Tactive2 placedActive(const Tactive1 &definition, int object, int x, int y);

} // namespace zor
