/*
 * Edits a project's event table, whose events sit 1-based in project.events up to
 * project.eventCount, each holding a condition and per-cell action lists stored as parallel
 * display-text and code arrays with a count. Every cell access goes through cellLists, which
 * checks the event and column and hands back references to those three members, so callers edit
 * them in place; for a const project the references are read-only. Conditions enter through
 * perevod, actions through metka and appendActions, and whole rows are moved by the swap, insert
 * and delete functions. Each check throws Error before anything is changed.
 */
#include "eventtable.h"

#include "base/error.h"
#include "base/messages.h"

#include <string>
#include <type_traits>
#include <utility>

namespace zor {
namespace {

// A cell's lists, writable or (for a const project) read-only.
template<typename Texts, typename Count>
struct Lists
{
    // Arrays indexed by 1-based position; only positions 1..count are in use.
    Texts &text;
    Texts &code;
    Count &count;
};
using CellLists = Lists<ActionTexts, int>;

// Valid events are 1..eventCount; slot 0 and the slots past the count are refused.
void checkEvent(const Project &project, int event)
{
    if (event < 1 || event > project.eventCount)
        throw Error(message(Msg::NoEvent, event));
}

TEvent &existingEvent(Project &project, int event)
{
    checkEvent(project, event);
    return project.events[event];
}

// The capacity test comes first, so an object beyond maxActionObjects gets the cannot-carry
// message even when the project has that object.
void checkObject(int object, int count, Msg cannotCarryActions, Msg missing)
{
    if (object > maxActionObjects)
        throw Error(message(cannotCarryActions, maxActionObjects, object));
    if (object < 1 || object > count)
        throw Error(message(missing, object));
}

// The member types are taken from the event's own arrays, so with a const Project they become
// const references and cellActions shares this code with the writers.
template<typename P>
auto cellLists(P &project, const ActionCell &cell)
{
    checkEvent(project, cell.event);
    auto &event = project.events[cell.event];
    using Found = Lists<std::remove_reference_t<decltype(event.generalText[1])>,
                        std::remove_reference_t<decltype(event.generalCount[1])>>;
    const int object = cell.object;
    switch (cell.kind) {
    case ColumnKind::General:
        if (object < 1 || object > generalColumns)
            throw Error(message(Msg::NoGeneralColumn, object));
        return Found{event.generalText[object], event.generalCode[object],
                     event.generalCount[object]};
    case ColumnKind::Fon:
        checkObject(object, project.fonCount, Msg::FonObjectCannotCarryActions, Msg::NoFonObject);
        return Found{event.fonText[object], event.fonCode[object], event.fonActCount[object]};
    case ColumnKind::Active:
        checkObject(object, project.activeCount, Msg::ActiveObjectCannotCarryActions,
                    Msg::NoActiveObject);
        return Found{event.actText[object], event.actCode[object], event.actActCount[object]};
    }
    // Reached only for a ColumnKind value outside the three cases.
    throw Error(message(Msg::UnknownColumnKind));
}

void emptyList(ActionTexts &text, ActionTexts &code, int &count)
{
    text = {};
    code = {};
    count = 0;
}

// Object index 0 and the text-object lists are cleared too; the condition, group and other event
// fields are left as they are.
void emptyActionLists(TEvent &event)
{
    for (int g = 1; g <= generalColumns; ++g)
        emptyList(event.generalText[g], event.generalCode[g], event.generalCount[g]);
    for (int o = 0; o <= maxActionObjects; ++o) {
        emptyList(event.fonText[o], event.fonCode[o], event.fonActCount[o]);
        emptyList(event.actText[o], event.actCode[o], event.actActCount[o]);
        emptyList(event.textText[o], event.textCode[o], event.textActCount[o]);
    }
}

} // namespace

int perevod(Project &project, ChooserMode mode, int currentEvent, const EventItem &condition)
{
    // Empty display text means the chooser was cancelled, and the table stays untouched.
    if (condition.text.empty())
        return 0;
    if (mode == ChooserMode::New) {
        if (project.eventCount >= maxEvents)
            throw Error(message(Msg::TooManyEvents, maxEvents));
        const int slot = project.eventCount + 1;
        TEvent &event = project.events[slot];
        // The slot past the end is not assumed empty (deleteLastEvent leaves its condition there),
        // so its action lists are cleared and the fields below set.
        emptyActionLists(event);
        event.group = 0;
        event.condText = condition.text;
        event.condCode = condition.code;
        event.eventExtra = "event";
        project.eventCount = slot;
        return slot;
    }
    TEvent &event = existingEvent(project, currentEvent);
    if (mode == ChooserMode::Dob) {
        event.condText += " и " + condition.text;
        event.condCode += "&" + condition.code;
    } else {
        event.condText = condition.text;
        event.condCode = condition.code;
    }
    return currentEvent;
}

void metka(Project &project, const ActionCell &cell, const EventItem &action, bool elseSwitch)
{
    const CellLists lists = cellLists(project, cell);
    if (lists.count >= maxActions)
        throw Error(message(Msg::TooManyActions, maxActions));
    // Positions are 1-based, so the new action goes to count + 1; count grows only after both
    // texts are written.
    const int n = lists.count + 1;
    lists.text[n] = elseSwitch ? "иначе " + action.text : action.text;
    // The code prefix closes the preceding block and opens an else block.
    lists.code[n] = elseSwitch ? "}else{" + action.code : action.code;
    lists.count = n;
}

void deleteAction(Project &project, const ActionCell &cell, int position)
{
    const CellLists lists = cellLists(project, cell);
    if (position < 1 || position > lists.count)
        throw Error(message(Msg::NoAction, position));
    // Example: count 3, position 1: slots 2 and 3 move to 1 and 2, slot 3 is cleared and count
    // becomes 2.
    for (int k = position; k < lists.count; ++k) {
        lists.text[k] = std::move(lists.text[k + 1]);
        lists.code[k] = std::move(lists.code[k + 1]);
    }
    lists.text[lists.count].clear();
    lists.code[lists.count].clear();
    --lists.count;
}

void deleteLastEvent(Project &project)
{
    // No-op on an empty table.
    if (project.eventCount < 1)
        return;
    // Only the action lists are emptied; the condition stays in the slot until perevod overwrites
    // it.
    emptyActionLists(project.events[project.eventCount]);
    --project.eventCount;
}

void setGroup(Project &project, int event, int group)
{
    if (group < 1 || group > groupCount)
        throw Error(message(Msg::NoGroup, group));
    existingEvent(project, event).group = group;
}

std::vector<EventItem> cellActions(const Project &project, const ActionCell &cell)
{
    const auto lists = cellLists(project, cell);
    std::vector<EventItem> actions;
    for (int k = 1; k <= lists.count; ++k)
        actions.push_back({lists.text[k], lists.code[k]});
    return actions;
}

void appendActions(Project &project, const ActionCell &cell, const std::vector<EventItem> &actions)
{
    const CellLists lists = cellLists(project, cell);
    // Checked before any append, so a batch that does not fit adds nothing.
    if (lists.count + int(actions.size()) > maxActions)
        throw Error(message(Msg::TooManyActions, maxActions));
    for (const EventItem &action : actions) {
        ++lists.count;
        lists.text[lists.count] = action.text;
        lists.code[lists.count] = action.code;
    }
}

void swapEvents(Project &project, int upper)
{
    checkEvent(project, upper);
    // upper + 1 must exist as well, so upper can be at most eventCount - 1.
    checkEvent(project, upper + 1);
    std::swap(project.events[upper], project.events[upper + 1]);
}

void deleteEvent(Project &project, int event)
{
    checkEvent(project, event);
    for (int k = event; k < project.eventCount; ++k)
        project.events[k] = std::move(project.events[k + 1]);
    // The vacated last slot is reset to a default TEvent.
    project.events[project.eventCount] = TEvent();
    --project.eventCount;
}

void insertEvent(Project &project, int at, const TEvent &copy)
{
    if (project.eventCount >= maxEvents)
        throw Error(message(Msg::TooManyEvents, maxEvents));
    if (at < 1 || at > project.eventCount + 1)
        throw Error(message(Msg::NoEvent, at));
    // Moving from the end backwards shifts each record before its slot is overwritten; with at =
    // eventCount + 1 nothing moves and copy is appended.
    for (int k = project.eventCount; k >= at; --k)
        project.events[k + 1] = std::move(project.events[k]);
    project.events[at] = copy;
    ++project.eventCount;
}

} // namespace zor
