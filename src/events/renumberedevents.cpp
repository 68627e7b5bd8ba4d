/*
 * Applies a renumbering to each event condition and action and records only the items it changed,
 * with their old and new texts, so that undo and redo rewrite exactly those places.
 */
#include "renumberedevents.h"

namespace zor {

RenumberedEvents::RenumberedEvents(Project &project, const Renumbering &renumbering)
{
    for (const ItemPlace &place : itemPlaces(project)) {
        EventItem before = itemAt(project, place);
        EventItem after = renumberedItem(before, itemKindAt(place), renumbering);
        // Unchanged items are neither written nor recorded.
        if (after == before)
            continue;
        setItemAt(project, place, after);
        m_changes.push_back({place, std::move(before), std::move(after)});
    }
}

void RenumberedEvents::undo(Project &project) const
{
    for (const Change &change : m_changes)
        setItemAt(project, change.place, change.before);
}

void RenumberedEvents::redo(Project &project) const
{
    for (const Change &change : m_changes)
        setItemAt(project, change.place, change.after);
}

} // namespace zor
