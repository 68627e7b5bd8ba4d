/*
 * Lays out the event grid: three fixed columns, then either the general columns or one column per
 * object of the shown kind, capped at maxActionObjects. cell maps a grid column back to the object
 * whose actions it shows.
 */
#include "eventgrid.h"

#include <algorithm>

namespace zor {

int EventGridLayout::columnWidth(int column)
{
    switch (column) {
    case 0:
        return 33;
    case 1:
        return 237;
    case 2:
        return 93;
    default:
        return 33;
    }
}

std::optional<ActionCell> EventGridLayout::cell(int event, int column) const
{
    // Action columns start right after the fixed ones, so column 3 is object 1 and column 4 is
    // object 2.
    const int object = column - fixedColumns + 1;
    if (object < 1 || object > objectColumns)
        return std::nullopt;
    return ActionCell{event, kind, object};
}

EventGridLayout eventGridLayout(const Project &project, bool generalColumns, ObjectKind shown)
{
    if (generalColumns)
        return {ColumnKind::General, zor::generalColumns, 0};
    const int count = shown == ObjectKind::Fon ? project.fonCount : project.activeCount;
    const int columns = std::min(count, maxActionObjects);
    return {shown == ObjectKind::Fon ? ColumnKind::Fon : ColumnKind::Active, columns,
            count - columns};
}

} // namespace zor
