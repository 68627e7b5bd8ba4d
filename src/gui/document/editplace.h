#pragma once

namespace zor::gui {

// Where an edit happened, so that after undo or redo the view that showed it can show it
// again: a level (its canvas), a definition (its editor), an event row, or the project as a
// whole (nothing in particular to show).
struct EditPlace
{
    enum Kind
    {
        Project,
        Level,
        Fon,
        Active,
        Event
    };
    Kind kind = Project;
    int number = 0;

    bool operator==(const EditPlace &) const = default;
};

} // namespace zor::gui
