/*
 * Builds the grid's foreign-item messages one event at a time and keeps them until forget().
 * inCondition and inCell check the event and cell bounds first, then return text from the kept or
 * newly made EventMarks. Each mark is the foreignReason message together with the item's code. A
 * cell gathers the marks of its several actions, one a line, each after its quoted display text.
 */
#include "foreignmarks.h"

#include "base/messages.h"

#include <algorithm>

namespace zor {
namespace {

// One shared empty string, so an out-of-range lookup can still return a reference that outlives
// the call.
const std::string &nothingForeign()
{
    static const std::string none;
    return none;
}

std::string markOf(const EventItem &item, const ItemPlace &place)
{
    const std::string reason = foreignReason(item, place);
    return reason.empty() ? std::string() : message(Msg::ForeignMark, reason, item.code);
}

} // namespace

void ForeignMarks::forget()
{
    m_events.fill(std::nullopt);
}

const std::string &ForeignMarks::inCondition(const Project &project, int event)
{
    if (event < 1 || event > std::min(project.eventCount, maxEvents))
        return nothingForeign();
    return marks(project, event).condition;
}

const std::string &ForeignMarks::inCell(const Project &project, const ActionCell &cell)
{
    if (cell.event < 1 || cell.event > std::min(project.eventCount, maxEvents) || cell.object < 1 ||
        cell.object > maxActionObjects)
        return nothingForeign();
    const EventMarks &found = marks(project, cell.event);
    switch (cell.kind) {
    case ColumnKind::General:
        // General slots run from 1 to generalColumns only; a larger object, which the check above
        // lets through, gets no mark.
        return cell.object <= generalColumns ? found.general[size_t(cell.object)]
                                             : nothingForeign();
    case ColumnKind::Fon:
        return found.fon[size_t(cell.object)];
    case ColumnKind::Active:
        break;
    }
    return found.active[size_t(cell.object)];
}

const ForeignMarks::EventMarks &ForeignMarks::marks(const Project &project, int event)
{
    // The slot is the event number itself and slot 0 stays unused; both callers have already
    // checked the number against eventCount and maxEvents.
    std::optional<EventMarks> &kept = m_events[size_t(event)];
    if (kept)
        return *kept;
    EventMarks made;
    for (const ItemPlace &place : itemPlaces(project)) {
        if (place.event != event)
            continue;
        const EventItem item = itemAt(project, place);
        std::string mark = markOf(item, place);
        if (mark.empty())
            continue;
        std::string *cell = nullptr;
        switch (place.list) {
        case ItemList::Condition:
            made.condition = std::move(mark);
            continue;
        case ItemList::General:
            cell = &made.general[size_t(place.column)];
            break;
        case ItemList::Fon:
            cell = &made.fon[size_t(place.column)];
            break;
        case ItemList::Active:
            cell = &made.active[size_t(place.column)];
            break;
        // Text items get no mark, as EventMarks has no list for them.
        case ItemList::Text:
            continue;
        }
        *cell += (cell->empty() ? "" : "\n") + ("«" + item.text + "»: ") + mark;
    }
    kept = std::move(made);
    return *kept;
}

} // namespace zor
