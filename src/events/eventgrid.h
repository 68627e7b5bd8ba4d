#pragma once

#include "eventtable.h"
#include "model/project.h"

#include <optional>

namespace zor {

// The columns of the event grid: number, condition, group, then one column per object that
// can carry actions (or the four general columns).
struct EventGridLayout
{
    static constexpr int fixedColumns = 3;
    static constexpr int rowHeight = 25;
    static constexpr int glyphSize = 34;

    ColumnKind kind = ColumnKind::General;
    int objectColumns = 0;
    // Objects of the shown kind beyond the last that can carry actions: they get no column.
    int objectsWithoutColumn = 0;

    int columnCount() const { return fixedColumns + objectColumns; }
    static int columnWidth(int column);
    // The cell of an action column; none for the fixed columns and beyond the last column.
    std::optional<ActionCell> cell(int event, int column) const;
};

// The layout for the general columns switch and the kind of objects the objects list shows.
EventGridLayout eventGridLayout(const Project &project, bool generalColumns, ObjectKind shown);

} // namespace zor
