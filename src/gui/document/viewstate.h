#pragma once

#include "model/project.h"

namespace zor::gui {

// What the studio shows and has chosen, beside the project's content: never an undo step,
// never stored in the project file, and kept when a project is replaced unless said otherwise.
struct ViewState
{
    // The level open in the level canvas (0: none). It follows its level when levels move or
    // go.
    int currentLevel = 0;
    // The definition the object editors show (0: none).
    int currentObject = 0;
    // The level canvas's zoom, in percent.
    int zoom = 100;
    // The layer the objects list shows (0: all).
    int layerFilter = 0;
    // The definition chosen for the next placement, and the level (0: none; it follows its level
    // as the current one does) and kind it is armed for: the next left click on that level's
    // canvas puts it down.
    int placeObject = 0;
    int armedLevel = 0;
    ObjectKind armedKind = ObjectKind::Fon;
};

} // namespace zor::gui
