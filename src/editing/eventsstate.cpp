/*
 * Saves chosen events of the table together with the event count, and writes them back for undo
 * and redo. The constructor copies each event's condition, group and extra text, and turns its
 * four action families into sparse copies through keep. restore sets the count, then writes each
 * saved event over the same event number through putBack.
 */
#include "eventsstate.h"

namespace zor {
namespace {

// Text and code become sparse rows, while the counts are copied as a whole table.
template<typename Lists, typename Texts, typename Counts>
void keep(Lists &lists, const Texts &text, const Texts &code, const Counts &count)
{
    lists.text = decltype(lists.text)(text);
    lists.code = decltype(lists.code)(code);
    lists.count = count;
}

// restoreInto is given the whole column, and the counts are copied back alongside.
template<typename Lists, typename Texts, typename Counts>
void putBack(const Lists &lists, Texts &text, Texts &code, Counts &count)
{
    lists.text.restoreInto(text);
    lists.code.restoreInto(code);
    count = lists.count;
}

} // namespace

EventsState::EventsState(const Project &project, const std::vector<int> &events)
    : m_eventCount(project.eventCount)
{
    // Events are kept in the order given, and a number listed twice is saved and restored twice.
    for (int number : events) {
        const TEvent &from = project.events[number];
        Event &kept = m_events.emplace_back();
        kept.number = number;
        kept.condText = from.condText;
        kept.condCode = from.condCode;
        kept.group = from.group;
        kept.eventExtra = from.eventExtra;
        keep(kept.general, from.generalText, from.generalCode, from.generalCount);
        keep(kept.fon, from.fonText, from.fonCode, from.fonActCount);
        keep(kept.active, from.actText, from.actCode, from.actActCount);
        keep(kept.text, from.textText, from.textCode, from.textActCount);
    }
}

void EventsState::restore(Project &project) const
{
    // Only the saved events are rewritten; the others keep what the project holds.
    project.eventCount = m_eventCount;
    for (const Event &kept : m_events) {
        TEvent &to = project.events[kept.number];
        to.condText = kept.condText;
        to.condCode = kept.condCode;
        to.group = kept.group;
        to.eventExtra = kept.eventExtra;
        putBack(kept.general, to.generalText, to.generalCode, to.generalCount);
        putBack(kept.fon, to.fonText, to.fonCode, to.fonActCount);
        putBack(kept.active, to.actText, to.actCode, to.actActCount);
        putBack(kept.text, to.textText, to.textCode, to.textActCount);
    }
}

} // namespace zor
