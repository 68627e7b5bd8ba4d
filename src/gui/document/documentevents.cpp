/*
 * Turns each edit of the event table into an undo step. A public method checks its input and
 * returns without a step when nothing would change. Otherwise it hands a change function to
 * editEvents, editCell or editStates, which save only the touched part (the listed event rows, one
 * action cell, or the group names) and announce eventsChanged. Deleting and inserting whole events
 * instead apply the change at once and give pushDone a redo and an undo function, because both
 * shift every later row. Rows, action positions and groups are numbered from 1.
 */
#include "projectdocument.h"

#include "base/error.h"
#include "base/messages.h"
#include "editing/eventsstate.h"
#include "projectdocumentsteps.h"

#include <algorithm>
#include <memory>

namespace zor::gui {
namespace {

// The ten group names, saved for undo.
struct GroupNames
{
    Table<std::string, 1, groupCount> names;

    static GroupNames of(const Project &project) { return {project.groupNames}; }
    void restore(Project &project) const { project.groupNames = names; }
};

// One cell's actions, saved for undo: an action step keeps what its cell holds rather than
// its whole event.
struct CellActions
{
    ActionCell cell;
    std::vector<EventItem> actions;

    void restore(Project &project) const
    {
        // Deletes from the last action down to the first, so each position being deleted still
        // exists: a cell of 3 actions deletes 3, 2, 1, then the saved actions are appended in
        // their order.
        for (int k = int(cellActions(project, cell).size()); k >= 1; --k)
            deleteAction(project, cell, k);
        appendActions(project, cell, actions);
    }
};

} // namespace

// The event table.

template<typename Change>
void ProjectDocument::editEvents(const QString &text, int row, const std::vector<int> &events,
                                 Change change)
{
    // Saves only the rows listed in events, so a step touching rows 3 and 4 keeps those two rather
    // than the whole table; the place is the row a view should show again.
    editStates<EventsState>(
        text, {EditPlace::Event, row},
        [events](const Project &project) { return EventsState(project, events); }, change,
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

template<typename Change>
void ProjectDocument::editCell(const QString &text, const ActionCell &cell, Change change)
{
    // The saved state is the cell's action list alone, read by cellActions and put back by
    // CellActions::restore.
    editStates<CellActions>(
        text, {EditPlace::Event, cell.event},
        [cell](const Project &project) {
            return CellActions{cell, cellActions(project, cell)};
        },
        change, [](ProjectDocument &document) { emit document.eventsChanged(); });
}

// Returns the value perevod reports through stored, or 0 when the condition text is empty and no
// step is made.
int ProjectDocument::storeCondition(ChooserMode mode, int currentEvent, const EventItem &condition)
{
    if (condition.text.empty())
        return 0;
    // A new event goes in the row past the last, capped at maxEvents: with 5 events it is row 6,
    // and with maxEvents events it is maxEvents itself. Otherwise the row is currentEvent, which
    // must already exist or Error is thrown before any step.
    const bool newEvent = mode == ChooserMode::New;
    // A refused condition changes nothing and leaves no step.
    const int row = newEvent ? std::min(m_project->eventCount + 1, maxEvents) : currentEvent;
    if (!newEvent && (row < 1 || row > m_project->eventCount))
        throw Error(message(Msg::NoEvent, row));
    // Captured by reference so the result perevod gives inside the change reaches the caller.
    int stored = 0;
    editEvents(newEvent ? "Новое событие" : "Условие события", row, {row},
               [&](Project &project) { stored = perevod(project, mode, currentEvent, condition); });
    return stored;
}

void ProjectDocument::addAction(const ActionCell &cell, const EventItem &action, bool elseSwitch)
{
    // A refused action changes nothing and leaves no step.
    editCell("Новое действие", cell,
             [&](Project &project) { metka(project, cell, action, elseSwitch); });
}

void ProjectDocument::deleteAction(const ActionCell &cell, int position)
{
    const int count = int(cellActions(*m_project, cell).size());
    // Positions are 1-based; a position outside 1..count makes no step.
    if (position < 1 || position > count)
        return;
    editCell("Удаление действия", cell,
             [&](Project &project) { zor::deleteAction(project, cell, position); });
}

void ProjectDocument::replaceAction(const ActionCell &cell, int position, const EventItem &action)
{
    // Works on a copy whose edited list is written over the whole cell by CellActions::restore;
    // position 2 replaces element 1 of the copy, and an equal action makes no step.
    std::vector<EventItem> actions = cellActions(*m_project, cell);
    if (position < 1 || position > int(actions.size()) || actions[size_t(position - 1)] == action)
        return;
    actions[size_t(position - 1)] = action;
    editCell("Изменение действия", cell, [&](Project &project) {
        CellActions{cell, actions}.restore(project);
    });
}

void ProjectDocument::deleteLastEvent()
{
    // An empty table leaves nothing to remove and makes no step.
    const int last = m_project->eventCount;
    if (last < 1)
        return;
    editEvents("Удаление последнего события", last, {last},
               [](Project &project) { zor::deleteLastEvent(project); });
}

void ProjectDocument::setEventGroup(int event, int group)
{
    // An event outside 1..eventCount, or one already in that group, makes no step.
    if (event < 1 || event > m_project->eventCount || m_project->events[event].group == group)
        return;
    editEvents("Группа события", event, {event},
               [&](Project &project) { setGroup(project, event, group); });
}

void ProjectDocument::renameGroup(int group, const std::string &name)
{
    // Groups run 1..groupCount; an unchanged name makes no step.
    if (group < 1 || group > groupCount || m_project->groupNames[group] == name)
        return;
    // Row 0 names no event row; the saved state is all group names, taken by GroupNames::of.
    editStates<GroupNames>(
        "Название группы", {EditPlace::Event, 0}, &GroupNames::of,
        [&](Project &project) { project.groupNames[group] = name; },
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

void ProjectDocument::moveEventUp(int event)
{
    // Moving event 4 up swaps rows 3 and 4 through swapEvents(3); both rows are saved and the
    // place is row 3, where the event ends up.
    if (event >= 2 && event <= m_project->eventCount)
        editEvents("Перемещение события", event - 1, {event - 1, event},
                   [event](Project &project) { swapEvents(project, event - 1); });
}

void ProjectDocument::moveEventDown(int event)
{
    // Moving event 4 down swaps rows 4 and 5 through swapEvents(4) and points at row 5.
    if (event >= 1 && event < m_project->eventCount)
        editEvents("Перемещение события", event + 1, {event, event + 1},
                   [event](Project &project) { swapEvents(project, event); });
}

void ProjectDocument::deleteEvent(int event)
{
    if (event < 1 || event > m_project->eventCount)
        return;
    // The removed event is kept for undo; the step and its undo shift the later ones.
    auto removed = std::make_shared<TEvent>(m_project->events[event]);
    // The deletion happens here, before the step is pushed; its redo repeats it and its undo
    // inserts the kept copy back at the same row.
    zor::deleteEvent(*m_project, event);
    pushDone(
        "Удаление события", {EditPlace::Event, event},
        [event](Project &project) { zor::deleteEvent(project, event); },
        [event, removed](Project &project) { zor::insertEvent(project, event, *removed); },
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

void ProjectDocument::insertEvent(int at, const TEvent &copy)
{
    // Held by shared_ptr so the redo function can insert the same event each time it runs.
    auto inserted = std::make_shared<TEvent>(copy);
    // The insertion fills the row past the last event, which the removal on undo empties: what
    // that row held is kept, so that undo gives the table back exactly.
    const int past = m_project->eventCount + 1;
    // When the table is already full, past exceeds maxEvents and a default event is kept instead
    // of a row being read; with 7 events past is row 8.
    auto overwritten =
        std::make_shared<const TEvent>(past <= maxEvents ? m_project->events[past] : TEvent());
    zor::insertEvent(*m_project, at, *inserted);
    pushDone(
        "Вставка события", {EditPlace::Event, at},
        [at, inserted](Project &project) { zor::insertEvent(project, at, *inserted); },
        [at, past, overwritten](Project &project) {
            // Undo removes the inserted row first, then writes back what row past held before the
            // insertion.
            zor::deleteEvent(project, at);
            project.events[past] = *overwritten;
        },
        [](ProjectDocument &document) { emit document.eventsChanged(); });
}

void ProjectDocument::pasteActions(const ActionCell &cell, const std::vector<EventItem> &actions)
{
    // An empty paste makes no step.
    if (actions.empty())
        return;
    editCell("Вставка действий", cell,
             [&](Project &project) { appendActions(project, cell, actions); });
}

} // namespace zor::gui
