#pragma once

#include "eventitem.h"
#include "eventreferences.h"
#include "model/project.h"

#include <vector>

namespace zor {

// The event texts that a renumbering rewrote, as they were and as they became, so that undo and
// redo put them back exactly.
class RenumberedEvents
{
public:
    // Rewrites every condition and action of the event table for `renumbering`.
    RenumberedEvents(Project &project, const Renumbering &renumbering);

    void undo(Project &project) const;
    void redo(Project &project) const;

private:
    struct Change
    {
        ItemPlace place;
        EventItem before;
        EventItem after;
    };
    std::vector<Change> m_changes;
};

} // namespace zor
