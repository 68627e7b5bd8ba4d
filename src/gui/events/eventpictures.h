#pragma once

#include <QPixmap>

namespace zor::gui {

// The pictures of the chooser's five condition categories (0..4): comparisons, the unused
// category, the level's start, keys, timers; 33 × 33.
QPixmap categoryPicture(int index);

// The header glyphs of the four general columns (1..4): special actions, sound, level
// switching, timers; each a picture on cyan with a black frame, 34 × 34.
QPixmap generalColumnGlyph(int column);

} // namespace zor::gui
